// The replace dialog.
#include "ReplaceDialogForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ContextHelp.h"
#include "DialogButtons.h"
#include "UiText.h"
#include "SearchTexts.h"
#include "TextSearch.h"

// Builds on the search dialog's controls. The replacement label and combo box are inserted at
// positions 2 and 3 of the shared layout, right after the search label and combo box. The
// confirmation check box joins the options group.
TReplaceDialog::TReplaceDialog(QWidget* parent) : TSearchOptionsDialog(srchtext::kReplaceCaption, parent)
{
    setObjectName("ReplaceDialog");
    Label2 = new QLabel(uiText(srchtext::kReplaceWith), this);
    Label2->setObjectName("Label2");
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->setAccessibleName(uiText(srchtext::kReplaceWith).remove('&'));
    Label2->setBuddy(ComboBox2);
    Layout->insertWidget(2, Label2);
    Layout->insertWidget(3, ComboBox2);

    CheckBox3 = new QCheckBox(uiText(srchtext::kConfirm), GroupBox1);
    CheckBox3->setObjectName("CheckBox3");
    CheckBox3->setAccessibleName(uiText(srchtext::kConfirm).remove('&'));
    // Confirmation starts checked.
    CheckBox3->setChecked(true);
    OptionsLayout->addWidget(CheckBox3);

    // Passing true gives a help button, which becomes BitBtn4 and opens the replace help context.
    const TDialogButtons buttons = OkCancelButtons(this, true);
    BitBtn1 = buttons.ok;
    BitBtn1->setText(uiText(srchtext::kReplaceButton));
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setAccessibleName(uiText(srchtext::kReplaceButton).remove('&'));
    BitBtn2 = buttons.box->addButton(uiText(srchtext::kReplaceAllButton), QDialogButtonBox::ActionRole);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setAccessibleName(uiText(srchtext::kReplaceAllButton).remove('&'));
    BitBtn3 = buttons.cancel;
    BitBtn3->setObjectName("BitBtn3");
    BitBtn3->setAccessibleName(BitBtn3->text().remove('&'));
    BitBtn4 = buttons.help;
    BitBtn4->setObjectName("BitBtn4");
    BitBtn4->setAccessibleName(BitBtn4->text().remove('&'));
    AttachContextHelp(this, BitBtn4, helpcontext::kReplace);
    // Both replace buttons go through Confirm. It refuses an empty search text, stores both
    // histories and closes the dialog with Accepted or kReplaceAll, which exec then returns.
    connect(buttons.box, &QDialogButtonBox::accepted, this, [this] { Confirm(QDialog::Accepted); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Confirm(kReplaceAll); });
    Layout->addWidget(buttons.box);
}

// Adds kConfirm to the shared options when the check box is ticked. SetOptions reads the same bit
// back, so restoring saved options also restores this setting.
int TReplaceDialog::GetOptions() const
{
    return TSearchOptionsDialog::GetOptions() | (CheckBox3->isChecked() ? searchopt::kConfirm : 0);
}

void TReplaceDialog::SetOptions(int options)
{
    TSearchOptionsDialog::SetOptions(options);
    CheckBox3->setChecked(options & searchopt::kConfirm);
}

QString TReplaceDialog::GetReplaceText() const { return ComboBox2->currentText(); }

// Stores a non-empty replacement in its own history. An empty replacement may still be used, but
// it is never stored.
void TReplaceDialog::RememberMore()
{
    const QString text = GetReplaceText();
    if (!text.isEmpty())
        Remember(ComboBox2, text);
}
