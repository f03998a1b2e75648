// MCS-51 options dialog.
#include "Mcs51ConfigForm.h"

#include "OptionString.h"

TMcs51ConfigForm::TMcs51ConfigForm(QWidget* parent, int language, const TIniFile& processorFile)
    : TConfigForm(parent, language)
{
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

void TMcs51ConfigForm::apply(std::string_view text)
{
    options::forEachItem(text, [this](std::string_view key, std::string_view value) {
        if (key == "PROCTYPE")
            selectChoice(std::string(value));
        else if (key == "SFRRESERVED")
            CheckBox1->setChecked(options::flagValue(value));
        else if (key == "BITRESERVED")
            CheckBox2->setChecked(options::flagValue(value));
    });
}

// Without any variant in the file, the processor stays what it was.
TMcs51Settings TMcs51ConfigForm::settings() const
{
    TMcs51Settings s;
    s.procType = choice();
    s.sfrReserved = CheckBox1->isChecked();
    s.bitReserved = CheckBox2->isChecked();
    return s;
}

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
