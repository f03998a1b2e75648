// Z80 options dialog.
#include "Z80ConfigForm.h"


// The processor combo is filled in kZ80Types order, so its index casts straight to TZ80Type. The
// final ComboBox1Change call sets which controls are visible at the start.
TZ80ConfigForm::TZ80ConfigForm(QWidget* parent, int language) : TConfigForm(parent, language)
{
    for (const TZ80TypeName& type : kZ80Types)
        ComboBox1->addItem(type.description);
    CheckBox1 = addCheckBox("Erweiterte Syntax", "Enhanced sntax");
    CheckBox2 = addCheckBox("Undokumentierte Befehle", "Undocumented instructions");
    CheckBox3 = addCheckBox("On-Chip I/O Register vordef.", "On-chip I/O registers predef.");
    ComboBox2 = addComboBox();
    for (const char* item : {"00h...3Fh", "40h...7Fh", "80h...BFh", "C0h...FFh"})
        ComboBox2->addItem(item);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    ComboBox1Change();
}

void TZ80ConfigForm::ComboBox1Change()
{
    // Index 0 is the plain Z80. The undocumented box is shown only for it and is cleared when
    // hidden; the I/O box is shown only for the Z180 types.
    const bool z80 = ComboBox1->currentIndex() == 0;
    CheckBox2->setVisible(z80);
    if (!z80)
        CheckBox2->setChecked(false);
    CheckBox3->setVisible(!z80);
    CheckBox3Click();
}

// The base combo is visible only while the I/O box is both visible and checked.
void TZ80ConfigForm::CheckBox3Click() { ComboBox2->setVisible(!CheckBox3->isHidden() && CheckBox3->isChecked()); }

void TZ80ConfigForm::load(const TZ80Settings& s)
{
    ComboBox1->setCurrentIndex(static_cast<int>(s.type));
    CheckBox1->setChecked(s.extendedSyntax);
    CheckBox2->setChecked(s.undocInstr);
    CheckBox3->setChecked(s.predefIO != 0);
    // PREDEFIO 1..4 maps to combo index 0..3. With 0, the index falls back to 0 and the unchecked
    // box hides the combo.
    ComboBox2->setCurrentIndex(s.predefIO > 0 ? s.predefIO - 1 : 0);
    // This is called directly because currentIndexChanged does not fire when the index is
    // unchanged, and visibility must still follow the loaded type and I/O box.
    ComboBox1Change();
}

void TZ80ConfigForm::apply(std::string_view text)
{
    // Keys present in the string override the controls, and keys it lacks keep the control values.
    // No correction is made here, so the dialog shows what the string says.
    TZ80Settings s = controls();
    s.apply(text);
    load(s);
}

TZ80Settings TZ80ConfigForm::controls() const
{
    TZ80Settings s;
    s.type = static_cast<TZ80Type>(ComboBox1->currentIndex());
    s.extendedSyntax = CheckBox1->isChecked();
    s.undocInstr = CheckBox2->isChecked();
    // The combo index is stored plus one; for example, "80h...BFh" at index 2 becomes PREDEFIO 3.
    s.predefIO = CheckBox3->isChecked() ? ComboBox2->currentIndex() + 1 : 0;
    return s;
}

TZ80Settings TZ80ConfigForm::settings() const
{
    TZ80Settings s = controls();
    // The type-dependent correction is applied only to the result returned on OK.
    s.correct();
    return s;
}

// This is the entry the back-end finds by the name in kZ80DialogEntry. On cancel it returns false
// and leaves settings unchanged.
extern "C" __attribute__((visibility("default"))) bool ORBIL_DIALOG_Z80(TZ80Settings& settings, const std::string& options,
                                                                      QWidget* parent, int32_t language)
{
    TZ80ConfigForm form(parent, language);
    form.load(settings);
    form.apply(options);
    if (form.exec() != QDialog::Accepted)
        return false;
    settings = form.settings();
    return true;
}
