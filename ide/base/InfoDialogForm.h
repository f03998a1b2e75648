// The message box of the IDE: a text beside one of four icons and an OK button.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The size a message label needs for its text, at least the designed size: wider for a long word
// (a path) or a long caption in the title bar (up to 560 pixels), then taller for more lines.
QSize MessageLabelSize(const QLabel& label, const QString& caption, QSize designed);

class TInfoDialog : public QDialog {
public:
    enum TInfoKind { SearchFailed = 0, Info = 1, Error = 2, Warning = 3 };

    explicit TInfoDialog(QWidget* parent = nullptr);
    // Caption, text and the icon of the kind; the OK button gets the focus.
    void Prepare(const QString& caption, const QString& text, int kind);

    QLabel* Label1;
    QLabel* SearchFailImg;
    QLabel* InfoImg;
    QLabel* WarningImg;
    QLabel* ErrorImg;
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* event) override;
    // The button and icon names follow a translation installed after the box was made.
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
