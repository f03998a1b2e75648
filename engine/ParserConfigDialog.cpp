// Engine options dialog.
#include "ParserConfigDialog.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QVBoxLayout>
#include <dlfcn.h>

#include "Ansi.h"
#include "BackendExports.h"
#include "OptionString.h"
#include "QtAnsi.h"

namespace {

// One set of dialog texts per language; an '&' in a caption marks its keyboard accelerator in Qt,
// and the field order must match the aggregate initialisers below.
struct TCaptions {
    const char* form;
    const char* family;
    const char* options;
    const char* labels;
    const char* labelStandard;
    const char* labelColumn1;
    const char* optionsGroup;
    const char* listing;
    const char* listingMacros;
    const char* labelTable;
    const char* warnings;
    const char* intelHex;
    const char* symbols;
    const char* specialChars;
    const char* ok;
    const char* cancel;
};
// Used only when language is 1; every other value gets kEnglish.
constexpr TCaptions kGerman{"Konfiguration", "Prozessorfamilie", "&Optionen", "Labelerkennung", "&Standard (:)",
                            "&Erstes Zeichen in Zeile", "Optionen", "&Listing erzeugen", "&Makros in Listing ausgeben",
                            "Label&tabelle erzeugen", "&Warnungen ausgeben", "Intel\xAE-&HEX Datei erzeugen",
                            "Labels/Symbole", "Sonderzeichen &zulassen", "OK", "Abbrechen"};
constexpr TCaptions kEnglish{"Configuration", "Processor family", "&Options", "Label recognition", "&Standard (:)",
                             "&First character in line", "Options", "Generate &Listing", "Show &macros in listing",
                             "Generate label &table", "Show &warnings", "Generate Intel\xAE-&HEX file", "Labels/Symbols",
                             "&Allow special characters", "OK", "Cancel"};

// Messages of the "Options" button.
constexpr const char* kNoConfigureDialog = "Failed to show configuration dialog of ";
// Both button messages are English whatever the language, with the back-end path appended.
constexpr const char* kLoadFailed = "Failed to load DLL ";

// File name upper-cased and trimmed, a ".DLL" name read as the ".so" of the same back-end.
std::string comparableName(std::string name)
{
    // An all-blank name becomes empty: find_first_not_of gives npos, so erase(0, npos) clears it,
    // and the second erase then removes nothing.
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    ansi::toUpperInPlace(name);
    // Example: " asm.dll " becomes "ASM.SO" and so matches a choice named "asm.so".
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".DLL") == 0)
        name.replace(name.size() - 4, 4, ".SO");
    return name;
}

// The box is parented to the group, gets an object name and joins the given layout; the returned
// pointer is only for later access.
QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption, QLayout* layout)
{
    auto* box = new QCheckBox(fromAnsi(caption), parent);
    box->setObjectName(name);
    layout->addWidget(box);
    return box;
}

} // namespace

// The customize hint drops the default title-bar buttons and keeps only the title.
TParserConfigForm::TParserConfigForm(QWidget* parent, int32_t language, THostApplication* app)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), language_(language), app_(app)
{
    // Only the label texts depend on the language; widget object names are the same for both.
    const TCaptions& c = language == 1 ? kGerman : kEnglish;
    setObjectName("TParserConfigForm");
    setWindowTitle(fromAnsi(c.form));

    GroupBox1 = new QGroupBox(fromAnsi(c.family), this);
    GroupBox1->setObjectName("GroupBox1");
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName("ComboBox1");
    Button1 = new QPushButton(fromAnsi(c.options), GroupBox1);
    Button1->setObjectName("Button1");
    auto* familyLayout = new QHBoxLayout(GroupBox1);
    familyLayout->addWidget(ComboBox1, 1);
    familyLayout->addWidget(Button1);

    RadioGroup1 = new QGroupBox(fromAnsi(c.labels), this);
    RadioGroup1->setObjectName("RadioGroup1");
    auto* radioLayout = new QVBoxLayout(RadioGroup1);
    RadioButton0 = new QRadioButton(fromAnsi(c.labelStandard), RadioGroup1);
    RadioButton0->setObjectName("RadioButton0");
    RadioButton1 = new QRadioButton(fromAnsi(c.labelColumn1), RadioGroup1);
    RadioButton1->setObjectName("RadioButton1");
    radioLayout->addWidget(RadioButton0);
    radioLayout->addWidget(RadioButton1);
    // Standard label mode is the default until setEngineOptions reads a LABELMODE item.
    RadioButton0->setChecked(true);

    GroupBox2 = new QGroupBox(fromAnsi(c.optionsGroup), this);
    GroupBox2->setObjectName("GroupBox2");
    auto* optionLayout = new QVBoxLayout(GroupBox2);
    // The checkbox numbers do not follow their visual order; the flags tables in setEngineOptions
    // and engineOptions tie each box to its option key.
    CheckBox1 = checkBox(GroupBox2, "CheckBox1", c.listing, optionLayout);
    CheckBox5 = checkBox(GroupBox2, "CheckBox5", c.listingMacros, optionLayout);
    CheckBox2 = checkBox(GroupBox2, "CheckBox2", c.labelTable, optionLayout);
    CheckBox3 = checkBox(GroupBox2, "CheckBox3", c.warnings, optionLayout);
    CheckBox4 = checkBox(GroupBox2, "CheckBox4", c.intelHex, optionLayout);

    GroupBox3 = new QGroupBox(fromAnsi(c.symbols), this);
    GroupBox3->setObjectName("GroupBox3");
    auto* symbolLayout = new QVBoxLayout(GroupBox3);
    CheckBox6 = checkBox(GroupBox3, "CheckBox6", c.specialChars, symbolLayout);

    BitBtn1 = new QPushButton(fromAnsi(c.ok), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(fromAnsi(c.cancel), this);
    BitBtn2->setObjectName("BitBtn2");
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Only the listing box drives another control: the macros box is enabled just while a listing
    // is requested.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });

    auto* left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addWidget(RadioGroup1);
    left->addWidget(GroupBox3);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(GroupBox2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);
    setMinimumSize(360, 204);
    // Sets the macros box's initial state, which starts disabled because the listing box starts
    // unchecked.
    CheckBox1Click();
}

// Keeps a copy of the choices because backendFile() and Button1Click later read fileName and path
// by combo index.
void TParserConfigForm::setBackends(const std::vector<TBackendChoice>& choices, const std::string& backendFile)
{
    choices_ = choices;
    ComboBox1->clear();
    // The first entry is the fallback when no file name matches; with several matches the last one
    // wins.
    int selected = choices_.empty() ? -1 : 0;
    const std::string wanted = comparableName(backendFile);
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        ComboBox1->addItem(fromAnsi(choices_[i].family));
        if (comparableName(choices_[i].fileName) == wanted)
            selected = static_cast<int>(i);
    }
    // An index of -1 leaves nothing selected, which backendFile() and Button1Click both treat as
    // no back-end.
    ComboBox1->setCurrentIndex(selected);
}

void TParserConfigForm::setEngineOptions(const std::string& options)
{
    // Keys other than the seven below are ignored, and a later item for the same key overrides an
    // earlier one.
    options::forEachItem(options, [this](std::string_view key, std::string_view value) {
        if (key == "LABELMODE") {
            int mode = 0;
            (options::intValue(value, mode) && mode == 1 ? RadioButton1 : RadioButton0)->setChecked(true);
            return;
        }
        const std::pair<const char*, QCheckBox*> flags[] = {{"LISTING", CheckBox1},  {"LISTINGMACROS", CheckBox5},
                                                            {"LABELTAB", CheckBox2}, {"WARNINGS", CheckBox3},
                                                            {"INTELHEX", CheckBox4}, {"EXTENDEDSYMBOLS", CheckBox6}};
        for (const auto& [name, box] : flags)
            if (key == name)
                box->setChecked(options::flagValue(value));
    });
    // Qt emits clicked only on user interaction, not on setChecked, so the macros box is updated
    // here by hand.
    CheckBox1Click();
}

std::string TParserConfigForm::engineOptions() const
{
    // Every key is written each time, disabled macros box included, e.g.
    // "LABELMODE=0;LISTING=1;LISTINGMACROS=0;LABELTAB=0;WARNINGS=1;INTELHEX=0;EXTENDEDSYMBOLS=0;".
    std::string s = RadioButton1->isChecked() ? "LABELMODE=1;" : "LABELMODE=0;";
    const std::pair<const char*, QCheckBox*> flags[] = {{"LISTING", CheckBox1},  {"LISTINGMACROS", CheckBox5},
                                                        {"LABELTAB", CheckBox2}, {"WARNINGS", CheckBox3},
                                                        {"INTELHEX", CheckBox4}, {"EXTENDEDSYMBOLS", CheckBox6}};
    for (const auto& [name, box] : flags)
        s += std::string(name) + (box->isChecked() ? "=1;" : "=0;");
    return s;
}

std::string TParserConfigForm::backendFile() const
{
    const int index = ComboBox1->currentIndex();
    // An empty result means no family is selected; the export then keeps the caller's file name.
    return index >= 0 ? choices_[static_cast<std::size_t>(index)].fileName : std::string();
}

// The back-end's own options dialog, on the options string this dialog keeps.
void TParserConfigForm::Button1Click()
{
    // The library is opened afresh on each press and unloaded before returning, so no back-end
    // stays loaded while the dialog is open.
    const int index = ComboBox1->currentIndex();
    if (index < 0)
        return;
    const std::string& path = choices_[static_cast<std::size_t>(index)].path;
    // RTLD_NOW resolves all of the library's symbols at load time, so an incomplete back-end fails
    // here with a message rather than during the call; RTLD_LOCAL keeps its symbols away from
    // later loads.
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        QMessageBox::warning(this, windowTitle(), fromAnsi(kLoadFailed + path));
        return;
    }
    // The back-end gets the options string this dialog keeps, together with the host and the
    // language.
    if (const auto configure = reinterpret_cast<TAsmConfigure>(::dlsym(library, "ASM_CONFIGURE")))
        configure(backendOptions_, app_, language_);
    else
        QMessageBox::warning(this, windowTitle(), fromAnsi(kNoConfigureDialog + path));
    ::dlclose(library);
}

// Runs the dialog modally on the caller's three strings and writes them back only when it is
// accepted.
extern "C" __attribute__((visibility("default"))) bool ORBIL_DIALOG_PARSER_CONFIGURE(
    std::string& engineOptions, std::string& backendFile, std::string& backendOptions,
    const std::vector<TBackendChoice>& choices, THostApplication* app, int32_t language)
{
    // Without a host application the dialog has no parent window.
    TParserConfigForm form(app ? app->parentWindow() : nullptr, language, app);
    form.setBackends(choices, backendFile);
    form.setEngineOptions(engineOptions);
    form.setBackendOptions(backendOptions);
    // Cancelling returns false and leaves all three strings untouched.
    if (form.exec() != QDialog::Accepted)
        return false;
    engineOptions = form.engineOptions();
    backendOptions = form.backendOptions();
    if (const std::string chosen = form.backendFile(); !chosen.empty())
        backendFile = chosen; // without any back-end the name stays
    return true;
}
