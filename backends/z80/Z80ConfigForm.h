// Options dialog of the Z80 back-end.
#pragma once

#include <string_view>

#include "ConfigForm.h"
#include "Z80Settings.h"

class TZ80ConfigForm : public TConfigForm {
public:
    TZ80ConfigForm(QWidget* parent, int language);

    // Sets the controls from settings, then from every key of an options string.
    void load(const TZ80Settings& settings);
    void apply(std::string_view options);
    // The settings the controls describe.
    // The settings as chosen, corrected for the type (OK).
    TZ80Settings settings() const;
    // The controls as they stand.
    TZ80Settings controls() const;

    QCheckBox* CheckBox1; // extended syntax
    QCheckBox* CheckBox2; // undocumented instructions (Z80 only)
    QCheckBox* CheckBox3; // predefined on-chip I/O registers (Z180 only)
    QComboBox* ComboBox2; // I/O base

private:
    void ComboBox1Change();
    void CheckBox3Click();
};
