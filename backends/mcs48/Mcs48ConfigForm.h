// Options dialog of the MCS-48 back-end.
#pragma once

#include <string_view>

#include "ConfigForm.h"
#include "Mcs48Settings.h"

class TMcs48ConfigForm : public TConfigForm {
public:
    TMcs48ConfigForm(QWidget* parent, int language);

    void load(const TMcs48Settings& settings);
    void apply(std::string_view options);
    TMcs48Settings settings() const;

    QCheckBox* CheckBox1; // conditional jumps across page boundaries
    QCheckBox* CheckBox2; // immediate data with "#"
};
