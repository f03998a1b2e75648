// The engine options dialog: the processor family (with the back-end's own options behind
// "Options"), the label mode and the engine's option flags.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

#include "EngineDialogs.h"

class TParserConfigForm : public QDialog {
public:
    TParserConfigForm(QWidget* parent, int32_t language, THostApplication* app);

    // Fills the family list and selects the entry of the back-end file (letter case aside).
    void setBackends(const std::vector<TBackendChoice>& choices, const std::string& backendFile);
    // Sets the controls from an engine options string, item by item.
    void setEngineOptions(const std::string& options);
    void setBackendOptions(const std::string& options) { backendOptions_ = options; }

    std::string engineOptions() const;
    const std::string& backendOptions() const { return backendOptions_; }
    std::string backendFile() const;

    QGroupBox* GroupBox1;
    QComboBox* ComboBox1;
    QPushButton* Button1;
    QGroupBox* RadioGroup1;
    QRadioButton *RadioButton0, *RadioButton1;
    QGroupBox* GroupBox2;
    QCheckBox *CheckBox1, *CheckBox5, *CheckBox2, *CheckBox3, *CheckBox4;
    QGroupBox* GroupBox3;
    QCheckBox* CheckBox6;
    QPushButton *BitBtn1, *BitBtn2;

private:
    void Button1Click();
    void CheckBox1Click() { CheckBox5->setEnabled(CheckBox1->isChecked()); }

    int32_t language_;
    THostApplication* app_;
    std::vector<TBackendChoice> choices_;
    std::string backendOptions_;
};
