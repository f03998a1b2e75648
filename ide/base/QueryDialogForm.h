// The question box of the IDE: a question beside the question icon and the buttons Ja, Nein and
// Abbrechen (or only Ja and Nein).
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TQueryDialog : public QDialog {
public:
    // Dialog results, as the callers compare them.
    static constexpr int kYes = 6;
    static constexpr int kNo = 7;
    static constexpr int kCancel = 3;

    explicit TQueryDialog(QWidget* parent = nullptr);
    // withCancel: three buttons at x 8, 96, 184; without: Ja and Nein at x 40 and 152.
    void Prepare(const QString& question, const QString& caption, bool withCancel);

    QLabel* Question;
    QLabel* QuestionImg;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    // The button and icon names follow a translation installed after the box was made.
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
