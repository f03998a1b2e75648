// Options dialog of the AVR back-end: the devices of the processor file and the label options.
#pragma once

#include <string_view>

#include "AvrSettings.h"
#include "ConfigForm.h"
#include "IniFile.h"

class TAvrConfigForm : public TConfigForm {
public:
    TAvrConfigForm(QWidget* parent, int language, const TIniFile& processorFile);

    void load(const TAvrSettings& settings);
    void apply(std::string_view options);
    TAvrSettings settings() const;

    QCheckBox* CheckBox1; // I/O register names and other labels
    QCheckBox* CheckBox2; // I/O bit names
    QCheckBox* CheckBox3; // status flags

};
