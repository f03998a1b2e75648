// Options dialog of the MCS-51 back-end: the variants of the processor file and the label options.
#pragma once

#include <string_view>

#include "ConfigForm.h"
#include "IniFile.h"
#include "Mcs51Settings.h"

class TMcs51ConfigForm : public TConfigForm {
public:
    TMcs51ConfigForm(QWidget* parent, int language, const TIniFile& processorFile);

    void load(const TMcs51Settings& settings);
    void apply(std::string_view options);
    TMcs51Settings settings() const;

    QCheckBox* CheckBox1; // SFR names
    QCheckBox* CheckBox2; // SFR bit names

};
