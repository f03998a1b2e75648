// Options dialog frame.
#include "ConfigForm.h"

#include <QHBoxLayout>

#include "Ansi.h"
#include "QtAnsi.h"

namespace {
// One set of captions per language, chosen in the constructor.
struct TCaptions {
    const char* window;
    const char* processor;
    const char* processorAccelerated;
    const char* options;
    const char* ok;
    const char* cancel;
};
constexpr TCaptions kGerman{"Assembleroptionen", "Prozessor", "&Prozessor", "Optionen", "OK", "Abbrechen"};
constexpr TCaptions kEnglish{"Assembler options", "Processor", "&Processor", "Options", "OK", "Cancel"};
} // namespace

QString TConfigForm::ansiText(const char* text) { return fromAnsi(text); }

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the default window
// buttons.
TConfigForm::TConfigForm(QWidget* parent, int language, bool processorAccelerator)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), language_(language)
{
    const TCaptions& c = language == 1 ? kGerman : kEnglish;
    setObjectName("TConfigForm");
    setWindowTitle(ansiText(c.window));
    setModal(true);

    // The "&" caption lets the keyboard shortcut move focus into the group, that is, to ComboBox1.
    GroupBox1 = new QGroupBox(ansiText(processorAccelerator ? c.processorAccelerated : c.processor), this);
    GroupBox1->setObjectName("GroupBox1");
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName("ComboBox1");
    auto* processorLayout = new QVBoxLayout(GroupBox1);
    processorLayout->addWidget(ComboBox1);

    GroupBox2 = new QGroupBox(ansiText(c.options), this);
    GroupBox2->setObjectName("GroupBox2");
    optionsLayout_ = new QVBoxLayout(GroupBox2);

    BitBtn1 = new QPushButton(ansiText(c.ok), this);
    BitBtn1->setObjectName("BitBtn1");
    // As the default button, OK is triggered by Enter.
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(ansiText(c.cancel), this);
    BitBtn2->setObjectName("BitBtn2");
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addLayout(buttons);
    // The dialog takes the layout's size and cannot be resized by the user. Controls added after
    // construction therefore grow it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The count includes the new box, which already has GroupBox2 as parent, so the first box added is
// named "CheckBox1".
QCheckBox* TConfigForm::addCheckBox(const char* german, const char* english)
{
    auto* box = new QCheckBox(ansiText(language_ == 1 ? german : english), GroupBox2);
    box->setObjectName(QString("CheckBox%1").arg(GroupBox2->findChildren<QCheckBox*>().size()));
    optionsLayout_->addWidget(box);
    return box;
}

// This counts every combo box of the dialog, including ComboBox1 and the new one, so the first box
// added is named "ComboBox2".
QComboBox* TConfigForm::addComboBox()
{
    auto* box = new QComboBox(GroupBox2);
    box->setObjectName(QString("ComboBox%1").arg(findChildren<QComboBox*>().size()));
    optionsLayout_->addWidget(box);
    return box;
}

// names_ and the list items stay parallel by index, which choice() relies on. Names are
// upper-cased; display texts are shown as given.
void TConfigForm::setChoices(const std::vector<std::pair<std::string, std::string>>& entries)
{
    names_.clear();
    ComboBox1->clear();
    for (const auto& [name, text] : entries) {
        names_.push_back(ansi::upper(name));
        ComboBox1->addItem(ansiText(text.c_str()));
    }
}

// The name matches regardless of letter case. On a miss the first entry is selected; with an empty
// list the index becomes -1 and the name is kept in unlisted_ for choice().
void TConfigForm::selectChoice(const std::string& name)
{
    const std::string upper = ansi::upper(name);
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == upper) {
            ComboBox1->setCurrentIndex(static_cast<int>(i));
            unlisted_.clear();
            return;
        }
    }
    ComboBox1->setCurrentIndex(names_.empty() ? -1 : 0);
    unlisted_ = names_.empty() ? upper : std::string();
}

// The index is -1 only when the list has no entries.
std::string TConfigForm::choice() const
{
    const int index = ComboBox1->currentIndex();
    return index >= 0 ? names_[static_cast<std::size_t>(index)] : unlisted_;
}
