// The search dialog and the controls it shares with the replace dialog.
#include "SearchDialogForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ContextHelp.h"
#include "DialogButtons.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "UiText.h"
#include "SearchTexts.h"
#include "TextSearch.h"

namespace {

// Accessible names are the captions without the '&' that marks the keyboard shortcut.
QString accessible(const char* caption) { return uiText(caption).remove('&'); }

QCheckBox* checkBox(const char* caption, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(uiText(caption), parent);
    box->setObjectName(name);
    box->setAccessibleName(accessible(caption));
    return box;
}

// A radio group of two items; the first is checked.
QGroupBox* radioGroup(const char* caption, const char* name, const char* first, const char* second,
                      QRadioButton*& firstButton, QRadioButton*& secondButton, QWidget* parent)
{
    // The two radio buttons share the group box as parent, so Qt makes them mutually exclusive and
    // only one can be checked.
    auto* group = new QGroupBox(uiText(caption), parent);
    group->setObjectName(name);
    group->setAccessibleName(accessible(caption));
    firstButton = new QRadioButton(uiText(first), group);
    firstButton->setAccessibleName(accessible(first));
    secondButton = new QRadioButton(uiText(second), group);
    secondButton->setAccessibleName(accessible(second));
    firstButton->setChecked(true);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(firstButton);
    layout->addWidget(secondButton);
    return group;
}

} // namespace

// Lists every item of the combo box in order. The edit text is included only if it was added as an
// item.
QStringList HistoryOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Stacks the shared controls: the search label and combo box, the options group, and a row of the
// three radio groups. Subclasses insert their widgets into Layout and OptionsLayout and append
// their own button box. The fixed size constraint makes the dialog fit those contents.
TSearchOptionsDialog::TSearchOptionsDialog(const char* caption, QWidget* parent) : QDialog(parent), caption_(caption)
{
    setModal(true);
    setWindowTitle(uiText(caption));
    setAccessibleName(uiText(caption));
    Label1 = new QLabel(uiText(srchtext::kSearchFor), this);
    Label1->setObjectName("Label1");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    // NoInsert keeps typed text out of the history; items are added only through Remember after a
    // confirmed run.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMinimumWidth(300);
    ComboBox1->setAccessibleName(accessible(srchtext::kSearchFor));
    Label1->setBuddy(ComboBox1);

    GroupBox1 = new QGroupBox(uiText(srchtext::kOptions), this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setAccessibleName(uiText(srchtext::kOptions));
    CheckBox1 = checkBox(srchtext::kMatchCase, "CheckBox1", GroupBox1);
    CheckBox2 = checkBox(srchtext::kWholeWords, "CheckBox2", GroupBox1);
    OptionsLayout = new QVBoxLayout(GroupBox1);
    OptionsLayout->addWidget(CheckBox1);
    OptionsLayout->addWidget(CheckBox2);

    RadioGroup1 = radioGroup(srchtext::kDirection, "RadioGroup1", srchtext::kForward, srchtext::kBackward, Forward,
                             Backward, this);
    RadioGroup2 = radioGroup(srchtext::kRange, "RadioGroup2", srchtext::kSelectedRange, srchtext::kWholeText,
                             SelectedRange, WholeText, this);
    RadioGroup3 = radioGroup(srchtext::kStart, "RadioGroup3", srchtext::kFromCaret, srchtext::kFromBeginning, FromCaret,
                             FromBeginning, this);
    // Makes whole text the default range, overriding the helper's first-item default. Direction
    // keeps forward and start keeps from caret.
    WholeText->setChecked(true);
    Forward->setObjectName("Forward");
    Backward->setObjectName("Backward");
    SelectedRange->setObjectName("SelectedRange");
    WholeText->setObjectName("WholeText");
    FromCaret->setObjectName("FromCaret");
    FromBeginning->setObjectName("FromBeginning");

    Layout = new QVBoxLayout(this);
    Layout->addWidget(Label1);
    Layout->addWidget(ComboBox1);
    Layout->addWidget(GroupBox1);
    auto* groups = new QHBoxLayout;
    groups->addWidget(RadioGroup1);
    groups->addWidget(RadioGroup2);
    groups->addWidget(RadioGroup3);
    Layout->addLayout(groups);
    Layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Each radio pair sets exactly one of its two bits, so the result always names a direction, a
// range and a start.
int TSearchOptionsDialog::GetOptions() const
{
    int options = 0;
    if (CheckBox1->isChecked())
        options |= searchopt::kMatchCase;
    if (CheckBox2->isChecked())
        options |= searchopt::kWholeWords;
    options |= Forward->isChecked() ? searchopt::kForward : searchopt::kBackward;
    options |= SelectedRange->isChecked() ? searchopt::kSelection : searchopt::kWholeText;
    options |= FromCaret->isChecked() ? searchopt::kFromCaret : searchopt::kFromBeginning;
    return options;
}

// A missing bit picks the other button of its pair: without kForward the search goes backward,
// without kWholeText it uses the selected range, without kFromBeginning it starts from the caret.
void TSearchOptionsDialog::SetOptions(int options)
{
    CheckBox1->setChecked(options & searchopt::kMatchCase);
    CheckBox2->setChecked(options & searchopt::kWholeWords);
    (options & searchopt::kForward ? Forward : Backward)->setChecked(true);
    (options & searchopt::kWholeText ? WholeText : SelectedRange)->setChecked(true);
    (options & searchopt::kFromBeginning ? FromBeginning : FromCaret)->setChecked(true);
}

// An identical item, matched exactly and case-sensitively, is selected. Otherwise no item is
// selected and the text goes into the edit field only, so it joins the history only through
// Confirm.
void TSearchOptionsDialog::SetSearchText(const QString& text)
{
    const int index = ComboBox1->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        ComboBox1->setCurrentIndex(index);
        return;
    }
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(text);
}

QString TSearchOptionsDialog::GetSearchText() const { return ComboBox1->currentText(); }

void TSearchOptionsDialog::SetRangeEnabled(bool enabled) { RadioGroup2->setEnabled(enabled); }

// Appends the text only when no identical item exists, so duplicates are never added. Adding an
// item can make it current and change the edit text, so the typed text is saved and put back.
void TSearchOptionsDialog::Remember(QComboBox* box, const QString& text)
{
    if (box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        const QString edited = box->currentText();
        box->addItem(text);
        box->setEditText(edited);
    }
}

// The shared accept path. An empty search text shows a message and keeps the dialog open with
// focus on the search field. Otherwise the search text and any subclass history are stored, and
// the dialog closes with the given result.
void TSearchOptionsDialog::Confirm(int result)
{
    const QString text = GetSearchText();
    if (text.isEmpty()) {
        ShowInfo(uiText(caption_), uiText(srchtext::kEmptySearchText), TInfoDialog::SearchFailed);
        ComboBox1->setFocus();
        return;
    }
    Remember(ComboBox1, text);
    RememberMore();
    done(result);
}

// On every show the search field gets focus with its text selected, so typing replaces the
// proposed text.
void TSearchOptionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ComboBox1->setFocus();
    ComboBox1->lineEdit()->selectAll();
}

// Adds only a button box to the shared controls. The Search button closes the dialog through
// Confirm with Accepted.
TSearchDialog::TSearchDialog(QWidget* parent) : TSearchOptionsDialog(srchtext::kSearchCaption, parent)
{
    setObjectName("SearchDialog");
    const TDialogButtons buttons = OkCancelButtons(this, true);
    BitBtn1 = buttons.ok;
    BitBtn1->setText(uiText(srchtext::kSearchButton));
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setAccessibleName(uiText(srchtext::kSearchButton));
    BitBtn2 = buttons.cancel;
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setAccessibleName(BitBtn2->text().remove('&'));
    BitBtn3 = buttons.help;
    BitBtn3->setObjectName("BitBtn3");
    BitBtn3->setAccessibleName(BitBtn3->text().remove('&'));
    AttachContextHelp(this, BitBtn3, helpcontext::kSearch);
    connect(buttons.box, &QDialogButtonBox::accepted, this, [this] { Confirm(QDialog::Accepted); });
    Layout->addWidget(buttons.box);
}
