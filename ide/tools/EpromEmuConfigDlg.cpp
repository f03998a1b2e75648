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
#include <vector>

#include "ContextHelp.h"
#include "DialogButtons.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "Oem.h"
#include "UiText.h"
#include "ToolTexts.h"

namespace {

// Strips the mnemonic '&' so accessible names read as plain words.
QString plain(const char* caption) { return uiText(caption).remove('&'); }

} // namespace

bool TOemValidator::IsOemCharacter(QChar c)
{
    // Each UTF-16 code unit is checked on its own.
    return oem::isOemCharacter(c.unicode());
}

QValidator::State TOemValidator::validate(QString& input, int&) const
{
    // Every character must pass. Invalid, rather than Intermediate, makes the line edit reject the
    // keystroke or paste as a whole. Empty input is Acceptable, because all_of is true on an empty
    // range.
    return std::all_of(input.begin(), input.end(), IsOemCharacter) ? Acceptable : Invalid;
}

TEpromEmuConfigDlg::TEpromEmuConfigDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("EpromEmuConfigDlg");
    setModal(true);
    setWindowTitle(uiText(tooltext::kEmuDialogCaption));
    setAccessibleName(uiText(tooltext::kEmuDialogCaption));

    auto* familyLabel = new QLabel(uiText(tooltext::kEmuFamily), this);
    FamilyCombo = new QComboBox(this);
    FamilyCombo->setObjectName("FamilyCombo");
    FamilyCombo->setAccessibleName(plain(tooltext::kEmuFamily));
    // The buddy lets the label's mnemonic move focus to the combo.
    familyLabel->setBuddy(FamilyCombo);

    auto* group = new QGroupBox(uiText(tooltext::kEmuGroup), this);
    auto* commandLabel = new QLabel(uiText(tooltext::kEmuCommandLine), group);
    CommandEdit = new QLineEdit(group);
    CommandEdit->setObjectName("CommandEdit");
    CommandEdit->setAccessibleName(plain(tooltext::kEmuCommandLine));
    CommandEdit->setToolTip(uiText(tooltext::kEmuCommandHint));
    // The validator is parented to the edit, so it is deleted with it.
    CommandEdit->setValidator(new TOemValidator(CommandEdit));
    CommandEdit->setMinimumWidth(380);
    commandLabel->setBuddy(CommandEdit);
    auto* note = new QLabel(uiText(tooltext::kEmuNote), group);
    note->setWordWrap(true);
    // Builds one option check box in the group; the accessible name is its caption without '&'.
    auto box = [group](const char* caption, const char* hint, const char* name) {
        auto* b = new QCheckBox(uiText(caption), group);
        b->setObjectName(name);
        b->setAccessibleName(plain(caption));
        b->setToolTip(uiText(hint));
        return b;
    };
    ResidentBox = box(tooltext::kEmuResident, tooltext::kEmuResidentHint, "ResidentBox");
    DOSNameBox = box(tooltext::kEmuDosName, tooltext::kEmuDosNameHint, "DOSNameBox");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(commandLabel);
    groupLayout->addWidget(CommandEdit);
    groupLayout->addWidget(note);
    groupLayout->addWidget(ResidentBox);
    groupLayout->addWidget(DOSNameBox);

    const TDialogButtons buttons = OkCancelButtons(this, true);
    OkButton = buttons.ok;
    CancelButton = buttons.cancel;
    HelpButton = buttons.help;
    AttachContextHelp(this, HelpButton, helpcontext::kEpromEmulator);
    // Accepted goes to OkClick instead of accept, so the '*' check runs before the dialog can
    // close.
    connect(buttons.box, &QDialogButtonBox::accepted, this, [this] { OkClick(); });
    // clear() and addItem() in Execute emit currentIndexChanged. The guard keeps those signals
    // from storing or showing fields; Execute calls showFamily itself once the list is built.
    connect(FamilyCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!filling_)
            FamilyChange(index);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(familyLabel);
    layout->addWidget(FamilyCombo);
    layout->addWidget(group);
    layout->addWidget(buttons.box);
}

bool TEpromEmuConfigDlg::Execute(TEpromEmulatorOptions& options)
{
    // All edits go to this copy; `options` changes only on acceptance.
    scratch_.Assign(options);
    // With no family there is nothing to edit, so the dialog is never shown.
    if (scratch_.Count() == 0) {
        ShowInfo(uiText(tooltext::kEmuConfigCaption), uiText(tooltext::kEmuNoBackend), TInfoDialog::Error);
        return false;
    }
    filling_ = true;
    FamilyCombo->clear();
    for (int i = 0; i < scratch_.Count(); ++i)
        FamilyCombo->addItem(scratch_.DisplayText(scratch_.Key(i)), scratch_.Key(i));
    FamilyCombo->setCurrentIndex(0);
    filling_ = false;
    // Sets shown_ to 0 and loads the first family's fields.
    showFamily(0);
    CommandEdit->setFocus();
    const bool accepted = exec() == QDialog::Accepted;
    if (accepted)
        options.Assign(scratch_);
    // Reset after each run, so a FamilyChange outside Execute stores nothing into the old scratch
    // copy.
    shown_ = -1;
    return accepted;
}

void TEpromEmuConfigDlg::FamilyChange(int index)
{
    // Storing must come first, because showFamily overwrites the fields.
    storeFields();
    showFamily(index);
}

void TEpromEmuConfigDlg::OkClick()
{
    // The shown family's latest edits must be in scratch_ before the check reads it.
    storeFields();
    // The family shown first, then the others: a command line of any family that was edited and
    // left without its placeholder would fail at Starten.
    std::vector<int> order{shown_};
    // e.g. with three families and shown_ 1, the order is 1, 0, 2.
    for (int i = 0; i < scratch_.Count(); ++i)
        if (i != shown_)
            order.push_back(i);
    for (const int i : order) {
        const QString& line = scratch_.Config(scratch_.Key(i)).CommandLine;
        // An empty line passes; it means no emulator for that family.
        if (!line.isEmpty() && !line.contains('*')) {
            if (i != shown_)
                FamilyCombo->setCurrentIndex(i);
            ShowInfo(uiText(tooltext::kEmuConfigCaption), uiText(tooltext::kEmuNeedsStar), TInfoDialog::Warning);
            CommandEdit->setFocus();
            return;
        }
    }
    // Reached only when every family's line is empty or has a '*'.
    accept();
}

void TEpromEmuConfigDlg::storeFields()
{
    // Before the first showFamily of a run, shown_ is -1 and there is nothing to store.
    if (shown_ < 0 || shown_ >= scratch_.Count())
        return;
    // Built fresh from the widgets: any other member of the config takes its default value.
    TEpromEmulatorConfig config;
    config.CommandLine = CommandEdit->text();
    config.DOSName = DOSNameBox->isChecked();
    config.ResidentCommand = ResidentBox->isChecked();
    scratch_.SetConfig(scratch_.Key(shown_), config);
}

void TEpromEmuConfigDlg::showFamily(int index)
{
    // Ignores -1, which a cleared combo reports.
    if (index < 0 || index >= scratch_.Count())
        return;
    shown_ = index;
    const TEpromEmulatorConfig& config = scratch_.Config(scratch_.Key(index));
    CommandEdit->setText(config.CommandLine);
    ResidentBox->setChecked(config.ResidentCommand);
    DOSNameBox->setChecked(config.DOSName);
}
