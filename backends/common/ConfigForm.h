// The options dialog frame every back-end shares: a processor drop-down list, a group of option
// check boxes, OK and Cancel. Each back-end adds its own controls and rules.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

class TConfigForm : public QDialog {
public:
    // language 1 = German captions; processorAccelerator gives GroupBox1 its "&" shortcut.
    TConfigForm(QWidget* parent, int language, bool processorAccelerator = false);

    QCheckBox* addCheckBox(const char* german, const char* english);
    QComboBox* addComboBox();
    int language() const { return language_; }
    // Windows-1252 text of a back-end as a QString.
    static QString ansiText(const char* text);

    QGroupBox* GroupBox1;
    QComboBox* ComboBox1;
    QGroupBox* GroupBox2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

private:
    QVBoxLayout* optionsLayout_;
    int language_;
};
