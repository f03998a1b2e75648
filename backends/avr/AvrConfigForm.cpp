// AVR options dialog.
#include "AvrConfigForm.h"

// The processor list comes from the entries of the file's DEVICES section. The three check boxes
// are added in this order, so addCheckBox names them CheckBox1 to CheckBox3, matching the fields.
TAvrConfigForm::TAvrConfigForm(QWidget* parent, int language, const TIniFile& processorFile)
    : TConfigForm(parent, language, true)
{
    setChoices(processorFile.entries("DEVICES"));
    CheckBox1 = addCheckBox("Vordefinierte Labels f\xFCr &I/O-Register etc.", "Predefined labels for &I/O registers etc.");
    CheckBox2 = addCheckBox("Vordefinierte Labels f\xFCr I/O-Register-&Bits", "Predefined labels for I/O register &bits");
    CheckBox3 = addCheckBox("Vordefinierte Labels f\xFCr SREG-&Flags", "Predefined labels for SREG &flags");
}

void TAvrConfigForm::load(const TAvrSettings& s)
{
    selectChoice(s.procType);
    CheckBox1->setChecked(s.predefIO);
    CheckBox2->setChecked(s.predefBitIO);
    CheckBox3->setChecked(s.predefFlags);
}

// Starting from the controls' current state means keys that are absent from the text keep their
// dialog values. A PROCTYPE that is not in the list makes selectChoice fall back to the first
// entry.
void TAvrConfigForm::apply(std::string_view text)
{
    TAvrSettings s = settings();
    s.parse(text); // a PROCTYPE selects its entry again
    load(s);
}

// Without any device in the file, the device stays what it was.
TAvrSettings TAvrConfigForm::settings() const
{
    TAvrSettings s;
    s.procType = choice();
    s.predefIO = CheckBox1->isChecked();
    s.predefBitIO = CheckBox2->isChecked();
    s.predefFlags = CheckBox3->isChecked();
    return s;
}

// load comes before apply, so the options string overrides the stored settings. settings is
// written only when the dialog is accepted; on any other result it is left untouched and false is
// returned.
extern "C" __attribute__((visibility("default"))) bool ORBIL_DIALOG_AVR(TAvrSettings& settings, const std::string& options,
                                                                       const TIniFile& processorFile, QWidget* parent,
                                                                       int32_t language)
{
    TAvrConfigForm form(parent, language, processorFile);
    form.load(settings);
    form.apply(options);
    if (form.exec() != QDialog::Accepted)
        return false;
    settings = form.settings();
    return true;
}
