// The EPROM emulator dialog.
#include "EpromEmuConfigDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <vector>

#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "WorkbenchTexts.h"

namespace {

// Every dialog text is a UTF-8 byte string.
QString utf8(const char* text) { return QString::fromUtf8(text); }

// The characters of code page 850 above ASCII, bytes 80h..FFh.
constexpr std::array<char16_t, 128> kCp850High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Accessible names drop the "&" mnemonic marker: a caption "&X" gives "X".
QString plain(const char* caption) { return utf8(caption).remove('&'); }

} // namespace

// Every code unit below 0x80 is accepted. Above that, only a character listed in the table is
// accepted.
bool TOemValidator::IsOemCharacter(QChar c)
{
    return c.unicode() < 0x80 || std::find(kCp850High.begin(), kCp850High.end(), c.unicode()) != kCp850High.end();
}

// Any character outside the set makes the text Invalid rather than Intermediate, so the line edit
// refuses the keystroke or paste. Empty text is Acceptable, because all_of over an empty range is
// true.
QValidator::State TOemValidator::validate(QString& input, int&) const
{
    return std::all_of(input.begin(), input.end(), IsOemCharacter) ? Acceptable : Invalid;
}

TEpromEmuConfigDlg::TEpromEmuConfigDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("EpromEmuConfigDlg");
    setModal(true);
    setWindowTitle(utf8(wbtext::kEmuDialogCaption));
    setAccessibleName(utf8(wbtext::kEmuDialogCaption));

    auto* familyLabel = new QLabel(utf8(wbtext::kEmuFamily), this);
    FamilyCombo = new QComboBox(this);
    FamilyCombo->setObjectName("FamilyCombo");
    FamilyCombo->setAccessibleName(plain(wbtext::kEmuFamily));
    familyLabel->setBuddy(FamilyCombo);

    auto* group = new QGroupBox(utf8(wbtext::kEmuGroup), this);
    auto* commandLabel = new QLabel(utf8(wbtext::kEmuCommandLine), group);
    CommandEdit = new QLineEdit(group);
    CommandEdit->setObjectName("CommandEdit");
    CommandEdit->setAccessibleName(plain(wbtext::kEmuCommandLine));
    CommandEdit->setToolTip(utf8(wbtext::kEmuCommandHint));
    // The validator is parented to the edit and is deleted with it.
    CommandEdit->setValidator(new TOemValidator(CommandEdit));
    CommandEdit->setMinimumWidth(380);
    commandLabel->setBuddy(CommandEdit);
    auto* note = new QLabel(utf8(wbtext::kEmuNote), group);
    note->setWordWrap(true);
    // The check boxes share caption, accessible name and tooltip handling. Each gets an object
    // name for lookup.
    auto box = [group](const char* caption, const char* hint, const char* name) {
        auto* b = new QCheckBox(utf8(caption), group);
        b->setObjectName(name);
        b->setAccessibleName(plain(caption));
        b->setToolTip(utf8(hint));
        return b;
    };
    ResidentBox = box(wbtext::kEmuResident, wbtext::kEmuResidentHint, "ResidentBox");
    DOSNameBox = box(wbtext::kEmuDosName, wbtext::kEmuDosNameHint, "DOSNameBox");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(commandLabel);
    groupLayout->addWidget(CommandEdit);
    groupLayout->addWidget(note);
    groupLayout->addWidget(ResidentBox);
    groupLayout->addWidget(DOSNameBox);

    auto* buttons = new QDialogButtonBox(this);
    OkButton = buttons->addButton(utf8(wbtext::kOk), QDialogButtonBox::AcceptRole);
    OkButton->setObjectName("OkButton");
    OkButton->setDefault(true);
    CancelButton = buttons->addButton(utf8(wbtext::kCancel), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName("CancelButton");
    // The help file comes with the help system; until then its button cannot work and is disabled.
    HelpButton = buttons->addButton(utf8(wbtext::kHelp), QDialogButtonBox::HelpRole);
    HelpButton->setObjectName("HelpButton");
    HelpButton->setEnabled(false);
    // OK goes through OkClick rather than accept, so a missing placeholder can keep the dialog
    // open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OkClick(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // While Execute rebuilds the list, clear, addItem and setCurrentIndex all emit
    // currentIndexChanged. The guard keeps FamilyChange from storing or showing until the list is
    // complete; Execute then shows family 0 itself.
    connect(FamilyCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!filling_)
            FamilyChange(index);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(familyLabel);
    layout->addWidget(FamilyCombo);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

// All editing happens on scratch_, a copy. The caller's options change only on OK, so Cancel
// discards the edits of every family. With no family the error box appears and false is returned
// without showing the dialog. Setting shown_ to -1 afterwards makes storeFields do nothing until
// showFamily runs again.
bool TEpromEmuConfigDlg::Execute(TEpromEmulatorOptions& options)
{
    scratch_.Assign(options);
    if (scratch_.Count() == 0) {
        ShowInfo(utf8(wbtext::kEmuConfigCaption), utf8(wbtext::kEmuNoBackend), TInfoDialog::Error);
        return false;
    }
    filling_ = true;
    FamilyCombo->clear();
    for (int i = 0; i < scratch_.Count(); ++i)
        FamilyCombo->addItem(scratch_.DisplayText(scratch_.Key(i)), scratch_.Key(i));
    FamilyCombo->setCurrentIndex(0);
    filling_ = false;
    showFamily(0);
    CommandEdit->setFocus();
    const bool accepted = exec() == QDialog::Accepted;
    if (accepted)
        options.Assign(scratch_);
    shown_ = -1;
    return accepted;
}

// The fields must be stored before the switch. showFamily sets shown_ to the new index first, so
// the reverse order would write the old family's fields into the new one.
void TEpromEmuConfigDlg::FamilyChange(int index)
{
    storeFields();
    showFamily(index);
}

// storeFields runs first, so the family on screen is checked with its current fields. An empty
// command line is allowed. With three families and family 1 shown, the order checked is 1, 0, 2.
// Selecting a faulty family that is not shown triggers FamilyChange, which stores the shown one
// and displays the faulty one, so the focus lands on its command line.
void TEpromEmuConfigDlg::OkClick()
{
    storeFields();
    // The family shown first, then the others: a command line of any family that was edited and
    // left without its placeholder would fail at Starten.
    std::vector<int> order{shown_};
    for (int i = 0; i < scratch_.Count(); ++i)
        if (i != shown_)
            order.push_back(i);
    for (const int i : order) {
        const QString& line = scratch_.Config(scratch_.Key(i)).CommandLine;
        if (!line.isEmpty() && !line.contains('*')) {
            if (i != shown_)
                FamilyCombo->setCurrentIndex(i);
            ShowInfo(utf8(wbtext::kEmuConfigCaption), utf8(wbtext::kEmuNeedsStar), TInfoDialog::Warning);
            CommandEdit->setFocus();
            return;
        }
    }
    accept();
}

// When no family is shown, as with shown_ -1 before the first showFamily, nothing is stored. A
// fresh config is built from the three fields and replaces the shown family's entry.
void TEpromEmuConfigDlg::storeFields()
{
    if (shown_ < 0 || shown_ >= scratch_.Count())
        return;
    TEpromEmulatorConfig config;
    config.CommandLine = CommandEdit->text();
    config.DOSName = DOSNameBox->isChecked();
    config.ResidentCommand = ResidentBox->isChecked();
    scratch_.SetConfig(scratch_.Key(shown_), config);
}

// An index out of range, such as -1 from an emptied combo box, leaves shown_ and the fields
// unchanged.
void TEpromEmuConfigDlg::showFamily(int index)
{
    if (index < 0 || index >= scratch_.Count())
        return;
    shown_ = index;
    const TEpromEmulatorConfig& config = scratch_.Config(scratch_.Key(index));
    CommandEdit->setText(config.CommandLine);
    ResidentBox->setChecked(config.ResidentCommand);
    DOSNameBox->setChecked(config.DOSName);
}
