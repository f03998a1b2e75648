// The go-to-line dialog "Zeile suchen": a line number from 1 up to the line count.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

class TFindLineDialog : public QDialog {
public:
    explicit TFindLineDialog(QWidget* parent = nullptr);

    QLabel* Label1;
    QSpinBox* SpinEdit1;
    QPushButton* OkButton;
    QPushButton* CancelButton;

protected:
    void showEvent(QShowEvent* event) override;
};
