// MCS-51 options dialog.
#include "Mcs51ConfigForm.h"

TMcs51ConfigForm::TMcs51ConfigForm(QWidget* parent, int language, const TIniFile& processorFile)
    : TConfigForm(parent, language)
{
    // The variants come from the file's PROCTYPES section, the same section the back-end lists.
    setChoices(processorFile.entries("PROCTYPES"));
    CheckBox1 = addCheckBox("SFR Namen als Symbole vordefiniert", "SFR names predefined as symbols");
    CheckBox2 = addCheckBox("SFR Einzelbit-Namen als Symbole vordef.", "SFR single bit names predefined as symbols");
}

void TMcs51ConfigForm::load(const TMcs51Settings& s)
{
    selectChoice(s.procType);
    CheckBox1->setChecked(s.sfrReserved);
    CheckBox2->setChecked(s.bitReserved);
}

// The options text is parsed on top of the form's current values, and the result is shown again
// through load.
void TMcs51ConfigForm::apply(std::string_view text)
{
    TMcs51Settings s = settings();
    s.parse(text); // a PROCTYPE selects its entry again
    load(s);
}

// Without any variant in the file, the processor stays what it was.
TMcs51Settings TMcs51ConfigForm::settings() const
{
    // A default-constructed object is filled only from the three controls.
    TMcs51Settings s;
    s.procType = choice();
    s.sfrReserved = CheckBox1->isChecked();
    s.bitReserved = CheckBox2->isChecked();
    return s;
}

// Loads settings first and then the options text, so fields the text sets override those settings.
// A cancelled dialog returns false and leaves settings unchanged.
extern "C" __attribute__((visibility("default"))) bool ORBIL_DIALOG_MCS51(TMcs51Settings& settings,
                                                                         const std::string& options,
                                                                         const TIniFile& processorFile,
                                                                         QWidget* parent, int32_t language)
{
    TMcs51ConfigForm form(parent, language, processorFile);
    form.load(settings);
    form.apply(options);
    if (form.exec() != QDialog::Accepted)
        return false;
    settings = form.settings();
    return true;
}
