// MCS-48 options dialog.
#include "Mcs48ConfigForm.h"

TMcs48ConfigForm::TMcs48ConfigForm(QWidget* parent, int language) : TConfigForm(parent, language)
{
    // Items follow kMcs48Types order, so the combo index equals the TMcs48Type value that load()
    // and settings() convert.
    for (const TMcs48TypeName& type : kMcs48Types)
        ComboBox1->addItem(type.description);
    CheckBox1 = addCheckBox("Bedingte Spr\xFCnge \xFC" "ber Seitengrenzen", "Conditional jumps across page boundaries");
    CheckBox2 = addCheckBox("Direkte Daten mit #-Zeichen", "Direct data with # character");
}

void TMcs48ConfigForm::load(const TMcs48Settings& s)
{
    ComboBox1->setCurrentIndex(static_cast<int>(s.type));
    CheckBox1->setChecked(s.crossPageJumps);
    CheckBox2->setChecked(s.immediateNeedsHash);
}

void TMcs48ConfigForm::apply(std::string_view text)
{
    // Starts from what the form shows, so options absent from the text keep the loaded values.
    TMcs48Settings s = settings();
    s.parse(text); // the same name mapping as the assembly settings
    load(s);
}

TMcs48Settings TMcs48ConfigForm::settings() const
{
    TMcs48Settings s;
    const int index = ComboBox1->currentIndex();
    // Index -1, meaning nothing is selected, falls back to type 0.
    s.type = static_cast<TMcs48Type>(index < 0 ? 0 : index);
    s.crossPageJumps = CheckBox1->isChecked();
    s.immediateNeedsHash = CheckBox2->isChecked();
    return s;
}

// Shows the settings with the option text applied over them. settings is written only on Accepted;
// a false result leaves it untouched.
extern "C" __attribute__((visibility("default"))) bool ORBIL_DIALOG_MCS48(TMcs48Settings& settings,
                                                                         const std::string& options, QWidget* parent,
                                                                         int32_t language)
{
    TMcs48ConfigForm form(parent, language);
    form.load(settings);
    form.apply(options);
    if (form.exec() != QDialog::Accepted)
        return false;
    settings = form.settings();
    return true;
}
