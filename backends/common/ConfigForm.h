// The options dialog frame every back-end shares: a processor drop-down list, a group of option
// check boxes, OK and Cancel. Each back-end adds its own controls and rules.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>
#include <utility>
#include <vector>

class TConfigForm : public QDialog {
public:
    // language 1 = German captions; processorAccelerator gives GroupBox1 its "&" shortcut.
    TConfigForm(QWidget* parent, int language, bool processorAccelerator = false);

    QCheckBox* addCheckBox(const char* german, const char* english);
    QComboBox* addComboBox();

    // ComboBox1 as a list of named entries (name = display text, as a processor file lists them).
    void setChoices(const std::vector<std::pair<std::string, std::string>>& entries);
    // Selects the entry of a name (letter case aside), else the first.
    void selectChoice(const std::string& name);
    // The name of the selected entry; without any entry the name last asked for.
    std::string choice() const;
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
    std::vector<std::string> names_; // upper case, in list order
    std::string unlisted_;
    int language_;
};
