// The find-address dialog: asks for the code address whose source line Adresse suchen looks for.
#pragma once

#include <QDialog>
#include <cstdint>

class QLineEdit;
class QPushButton;

class TFindAddressDialog : public QDialog {
public:
    explicit TFindAddressDialog(QWidget* parent = nullptr);

    // Reads an address: from a "$" on as hexadecimal with "$"; else after a "#" as hexadecimal;
    // else, when there is an "H" (either case), the text before it as hexadecimal; else the text as
    // decimal; leading blanks do not count. On failure `error` is the message the dialog shows.
    static bool ParseAddress(const QString& text, int32_t& value, QString& error);

    // The address entered, after the dialog was closed with OK.
    int32_t Address() const { return address_; }

    // OK: accepts a valid address, else shows why and stays open.
    void OkClick();

    QLineEdit* AddressEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int32_t address_ = 0;
};
