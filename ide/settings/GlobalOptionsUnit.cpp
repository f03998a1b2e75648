// The settings file of the IDE.
#include "GlobalOptionsUnit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QtGlobal>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

#include "HostApplication.h"
#include "OptionString.h"
#include "ParserExports.h"
#include "QtAnsi.h"
#include "SettingsText.h"

// The display names of the colour classes, indexed by element number in the order of the
// TYPE0..TYPE21 keys and of FGColors and BGColors; QT_TRANSLATE_NOOP only marks them for
// translation. The array has kTextElementCount slots, so a new element needs its name here.
const std::array<const char*, kTextElementCount> kTextElementNames = {
    QT_TRANSLATE_NOOP("Orbil", "Normaler Text"),
    QT_TRANSLATE_NOOP("Orbil", "Zeilennummern"),
    QT_TRANSLATE_NOOP("Orbil", "Labels/Symbole"),
    QT_TRANSLATE_NOOP("Orbil", "Pseudobefehle"),
    QT_TRANSLATE_NOOP("Orbil", "Assemblerbefehle"),
    QT_TRANSLATE_NOOP("Orbil", "Macros"),
    QT_TRANSLATE_NOOP("Orbil", "Operatoren"),
    QT_TRANSLATE_NOOP("Orbil", "Zahlen"),
    QT_TRANSLATE_NOOP("Orbil", "Zeichenketten"),
    QT_TRANSLATE_NOOP("Orbil", "Sprungbedingungen"),
    QT_TRANSLATE_NOOP("Orbil", "Register"),
    QT_TRANSLATE_NOOP("Orbil", "Kommentare"),
    QT_TRANSLATE_NOOP("Orbil", "Zeile mit Fehler"),
    QT_TRANSLATE_NOOP("Orbil", "Zeile mit Warnung"),
    QT_TRANSLATE_NOOP("Orbil", "Markiertes Symbol"),
    QT_TRANSLATE_NOOP("Orbil", "Fehler im Meldungsfenster"),
    QT_TRANSLATE_NOOP("Orbil", "Warnung im Meldungsfenster"),
    QT_TRANSLATE_NOOP("Orbil", "Hinweis im Meldungsfenster"),
    QT_TRANSLATE_NOOP("Orbil", "Markierung/Ausgewählter Text"),
    QT_TRANSLATE_NOOP("Orbil", "Vertikale Trennlinie"),
    QT_TRANSLATE_NOOP("Orbil", "Hilfefenster: Text"),
    QT_TRANSLATE_NOOP("Orbil", "Hilfefenster: Querverweis"),
};

namespace {

// All three channels at full value.
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlue = 0xFF0000; // colour values are 0x00BBGGRR

// One integer key: its section, its name and the TLocalOptions member it fills, so read and write
// share one table and loop over it.
struct TIntKey {
    const char* section;
    const char* key;
    // A pointer to member: this->*field reaches the member of the object at hand.
    int TLocalOptions::*field;
    // The values the program works with (the ranges of the dialogs that edit them); a value of a
    // damaged file beyond them (a tab of two billion blanks) gives the default, as text does.
    int low = INT_MIN, high = INT_MAX;
};
struct TBoolKey {
    const char* section;
    const char* key;
    bool TLocalOptions::*field;
};
struct TStringKey {
    const char* section;
    const char* key;
    QString TLocalOptions::*field;
    bool quoted; // written between double quotes, so that blanks at either end survive
};

// Keys without bounds (the window's position and sizes) take any integer. Print FontSize is read
// again after this table to fall back on the editor's size.
const TIntKey kIntKeys[] = {
    {"Editor", "TabLength", &TLocalOptions::TabLength, 2, 250},
    {"Editor", "VerticalDividerPos", &TLocalOptions::VerticalDividerPos, 1, 1023},
    {"Editor", "FontSize", &TLocalOptions::FontSize, 6, 72},
    {"Editor", "RedrawIdleTime", &TLocalOptions::RedrawIdleTime, 5, 300},
    {"Editor", "UndoSteps", &TLocalOptions::UndoSteps, 1, 32768},
    {"FileIO", "BackupGenerations", &TLocalOptions::BackupGenerations, 1, 9},
    {"FileIO", "AutoSaveTime", &TLocalOptions::AutoSaveTime, 1, 60},
    {"Window", "Left", &TLocalOptions::Left},
    {"Window", "Top", &TLocalOptions::Top},
    {"Window", "Width", &TLocalOptions::Width},
    {"Window", "EditHeight", &TLocalOptions::EditHeight},
    {"Print", "FontSize", &TLocalOptions::PrintFontSize, 4, 127},
    {"Print", "TopBorder", &TLocalOptions::TopBorder, 0, 1000},
    {"Print", "BottomBorder", &TLocalOptions::BottomBorder, 0, 1000},
    {"Print", "LeftBorder", &TLocalOptions::LeftBorder, 0, 1000},
    {"Print", "RightBorder", &TLocalOptions::RightBorder, 0, 1000},
    {"Print", "HeadlineBorder", &TLocalOptions::HeadlineBorder, 0, 50},
    {"Print", "BottomlineBorder", &TLocalOptions::BottomlineBorder, 0, 50},
    {"Print", "Columns", &TLocalOptions::Columns, 1, 8},
    {"Print", "ColumnSpace", &TLocalOptions::ColumnSpace, 0, 100},
    {"Help", "FontSize", &TLocalOptions::HelpFontSize, 8, 18},
    {"Help", "UpdateIdleTime", &TLocalOptions::UpdateIdleTime, 5, 30},
    {"Help", "Width", &TLocalOptions::HelpWidth},
};

// Written as "1" or "0"; read as any integer, nonzero meaning true.
const TBoolKey kBoolKeys[] = {
    {"Editor", "FixedTabs", &TLocalOptions::FixedTabs},
    {"Editor", "GlobalBookmarks", &TLocalOptions::GlobalBookmarks},
    {"Editor", "SyntaxHilite", &TLocalOptions::SyntaxHilite},
    {"Editor", "SymbolCheck", &TLocalOptions::SymbolCheck},
    {"Editor", "VerticalDivider", &TLocalOptions::VerticalDivider},
    {"FileIO", "CompleteProjectOpen", &TLocalOptions::CompleteProjectOpen},
    {"FileIO", "CompactOnSave", &TLocalOptions::CompactOnSave},
    {"FileIO", "CreateBackups", &TLocalOptions::CreateBackups},
    {"FileIO", "AutoSave", &TLocalOptions::AutoSave},
    {"FileIO", "ReopenFileOnStart", &TLocalOptions::ReopenFileOnStart},
    {"FileIO", "ReopenProjectOnStart", &TLocalOptions::ReopenProjectOnStart},
    {"FileIO", "MultipleInstances", &TLocalOptions::MultipleInstances},
    {"Window", "Maximized", &TLocalOptions::Maximized},
    {"Print", "Headline", &TLocalOptions::Headline},
    {"Print", "PageNumbers", &TLocalOptions::PageNumbers},
    {"Print", "LineNumbers", &TLocalOptions::LineNumbers},
    {"Print", "SyntaxHilite", &TLocalOptions::PrintSyntaxHilite},
    {"Print", "SyntaxColors", &TLocalOptions::SyntaxColors},
    {"Print", "LineBreak", &TLocalOptions::LineBreak},
    {"Print", "ColumnLine", &TLocalOptions::ColumnLine},
    {"Print", "Landscape", &TLocalOptions::Landscape},
    {"Help", "AutoUpdate", &TLocalOptions::AutoUpdate},
    {"Help", "Visible", &TLocalOptions::HelpVisible},
    {"ToolBars", "ToolBarFile", &TLocalOptions::ToolBarFile},
    {"ToolBars", "ToolBarEdit", &TLocalOptions::ToolBarEdit},
    {"ToolBars", "ToolBarFind", &TLocalOptions::ToolBarFind},
    {"ToolBars", "ToolBarAssembler", &TLocalOptions::ToolBarAssembler},
    {"ToolBars", "ToolBarHelp", &TLocalOptions::ToolBarHelp},
};

// Quoted values keep blanks at either end; the others are written bare.
const TStringKey kStringKeys[] = {
    {"Editor", "Font", &TLocalOptions::Font, true},
    {"Editor", "UserDefColors", &TLocalOptions::UserDefColors, true},
    {"Editor", "Language", &TLocalOptions::Language, false},
    {"Assembler", "ASMOptions", &TLocalOptions::ASMOptions, true},
    {"Assembler", "ParserOptions", &TLocalOptions::ParserOptions, true},
    {"Assembler", "DLLName", &TLocalOptions::DLLName, true},
    {"Assembler", "SearchPath", &TLocalOptions::SearchPath, true},
    {"FileIO", "ReopenFileName", &TLocalOptions::ReopenFileName, true},
    {"FileIO", "ReopenProjectName", &TLocalOptions::ReopenProjectName, true},
    {"FileIO", "FileOpenPath", &TLocalOptions::FileOpenPath, false},
    {"FileIO", "FileSavePath", &TLocalOptions::FileSavePath, false},
    {"FileIO", "ProjectOpenPath", &TLocalOptions::ProjectOpenPath, false},
    {"FileIO", "ProjectSavePath", &TLocalOptions::ProjectSavePath, false},
    {"Print", "FontName", &TLocalOptions::PrintFontName, false},
};

// The colour and style sections: one value per element, keys TYPE0..TYPE21.
const char* const kColorSections[] = {"FGColors", "BGColors"};
// Indexed 0..3 by read and write in the order of the fontstyle bits 1, 2, 4, 8.
const char* const kStyleSections[] = {"BOLDstyled", "ITALICstyled", "UNDERLINEstyled", "STRIKEOUTstyled"};

// typeKey(3) gives "TYPE3".
std::string typeKey(int n) { return "TYPE" + std::to_string(n); }

// Writes value only on success: a missing key or a text that is not an integer returns false and
// leaves the caller's default in place.
bool readInt(const TIniFile& file, const char* section, const std::string& key, int& value)
{
    int v = 0;
    if (!file.hasKey(section, key) || !options::intValue(file.readString(section, key), v))
        return false;
    value = v;
    return true;
}

// Any nonzero integer is true, e.g. "2"; a missing or unreadable key keeps the default.
void readBool(const TIniFile& file, const char* section, const std::string& key, bool& value)
{
    int v = 0;
    if (readInt(file, section, key, v))
        value = v != 0;
}

// Wraps the text in double quotes as given.
std::string quotedValue(const std::string& value) { return "\"" + value + "\""; }

// A colour value of the settings (0x00BBGGRR, or a system colour with the top bit set) as a colour.
QColor colorOf(int value)
{
    // A negative value has the top bit set: a system colour, whose low byte picks which one.
    if (value < 0) {
        // The system colours that settings files from the other system may hold.
        switch (value & 0xFF) {
        case 5: return Qt::white;                 // window
        case 13: return QColor(0x00, 0x00, 0x80); // highlight
        case 15: return QColor(0xC0, 0xC0, 0xC0); // button face
        default: return Qt::black;                // window text, highlight text on dark
        }
    }
    // Low byte red, then green, then blue: 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// File history

void TFileHistory::add(const QString& path, TKind kind)
{
    // Paths are compared exactly: on Linux two names that differ in letter case are two files.
    std::size_t position = kSlots - 1;
    // Without a match the position is the last slot, so a new path pushes every slot down one and
    // the oldest falls off.
    for (std::size_t i = 0; i < kSlots; ++i)
        if (paths_[i] == path)
            position = i; // the last slot that matches
    // Copies from the end towards the front, so each slot is read before it is overwritten; with
    // A, B, C, D adding C gives C, A, B, D.
    for (std::size_t i = position; i > 0; --i) {
        paths_[i] = paths_[i - 1];
        kinds_[i] = kinds_[i - 1];
    }
    paths_[0] = path;
    kinds_[0] = kind;
}

void TFileHistory::Clear()
{
    // Empty paths of kind File.
    paths_.fill(QString());
    kinds_.fill(TKind::File);
}

void TFileHistory::read(const TIniFile& file)
{
    Clear();
    for (int i = 0; i < kSlots; ++i) {
        // Every slot is read; a missing FileType keeps the slot a file.
        paths_[static_cast<std::size_t>(i)] = decodeSettingsText(file.readString("FileHistory", "Filename" + std::to_string(i)));
        bool project = false;
        readBool(file, "FileHistory", "FileType" + std::to_string(i), project);
        kinds_[static_cast<std::size_t>(i)] = project ? TKind::Project : TKind::File;
    }
}

void TFileHistory::write(TIniFile& file) const
{
    for (int i = 0; i < kSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // Paths are quoted so that blanks at either end survive; the kind is "1" for a project,
        // "0" for a file.
        file.writeString("FileHistory", "Filename" + std::to_string(i), quotedValue(encodeSettingsText(paths_[slot])));
        file.writeString("FileHistory", "FileType" + std::to_string(i), kinds_[slot] == TKind::Project ? "1" : "0");
    }
}

// ---------------------------------------------------------------------------------------------
// EPROM emulator configurations

int TEpromEmulatorOptions::indexOf(const QString& library) const
{
    // Keys are stored upper-cased, so a library name matches in any letter case.
    const QString key = library.toUpper();
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key)
            return static_cast<int>(i);
    return -1;
}

std::size_t TEpromEmulatorOptions::index(const QString& library) const
{
    const int i = indexOf(library);
    // DisplayText, Config and SetConfig all go through here and throw std::out_of_range for a
    // library not in the installed list; a caller asks indexOf first or catches.
    if (i < 0)
        throw std::out_of_range("back-end library not installed: " + library.toStdString());
    return static_cast<std::size_t>(i);
}

const QString& TEpromEmulatorOptions::DisplayText(const QString& library) const { return texts_[index(library)]; }

const TEpromEmulatorConfig& TEpromEmulatorOptions::Config(const QString& library) const
{
    return configs_[index(library)];
}

void TEpromEmulatorOptions::SetConfig(const QString& library, const TEpromEmulatorConfig& config)
{
    configs_[index(library)] = config;
}

void TEpromEmulatorOptions::read(const TIniFile& file, const std::vector<std::pair<QString, QString>>& backends)
{
    // Rebuilt from the back-end list alone: only installed back-ends get an entry, and the
    // sections of others stay untouched in the file because Save loads it before writing.
    keys_.clear();
    texts_.clear();
    configs_.clear();
    for (const auto& [library, family] : backends) {
        // One section per library, upper-cased: "lib.so" reads section "EpromEmulator_LIB.SO".
        const std::string section = "EpromEmulator_" + library.toUpper().toStdString();
        TEpromEmulatorConfig c;
        c.CommandLine = decodeSettingsText(file.readString(section, "CommandLine"));
        // Missing flags keep the defaults of a fresh TEpromEmulatorConfig.
        readBool(file, section.c_str(), "ResidentCommand", c.ResidentCommand);
        readBool(file, section.c_str(), "DOSName", c.DOSName);
        // keys_, texts_ and configs_ run in parallel: one index names one back-end in all three.
        keys_.push_back(library.toUpper());
        texts_.push_back(family);
        configs_.push_back(c);
    }
}

void TEpromEmulatorOptions::write(TIniFile& file) const
{
    // Writes only the installed back-ends; the file's other sections stay as loaded.
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const std::string section = "EpromEmulator_" + keys_[i].toStdString();
        file.writeString(section, "CommandLine", encodeSettingsText(configs_[i].CommandLine));
        file.writeString(section, "ResidentCommand", configs_[i].ResidentCommand ? "1" : "0");
        file.writeString(section, "DOSName", configs_[i].DOSName ? "1" : "0");
    }
}

// ---------------------------------------------------------------------------------------------
// Settings

TLocalOptions::TLocalOptions()
{
    // 0 is black in 0x00BBGGRR: black text on white for every element.
    FGColors.fill(0);
    BGColors.fill(kWhite);
    // The selection in its own colours: white on blue, as a fresh style entry has it (black on white
    // would hide the selection of a program started without a settings file).
    FGColors[kSelectionElement] = kWhite;
    BGColors[kSelectionElement] = kBlue;
    // Builds the style list from these defaults so that it matches the arrays from the start.
    rebuildFontList();
}

std::size_t TLocalOptions::element(int n)
{
    // The low 7 bits, as in a style index byte: 0x83 is element 3, and a number past the last
    // element falls back to element 0.
    const int masked = n & 0x7F;
    return masked < kTextElementCount ? static_cast<std::size_t>(masked) : 0;
}

int TLocalOptions::Style(int n) const
{
    const std::size_t e = element(n);
    // Combines the four flags into fontstyle bits: bold and underline give 5.
    return (BOLDstyled[e] ? fontstyle::kBold : 0) | (ITALICstyled[e] ? fontstyle::kItalic : 0) |
           (UNDERLINEstyled[e] ? fontstyle::kUnderline : 0) | (STRIKEOUTstyled[e] ? fontstyle::kStrikeOut : 0);
}

void TLocalOptions::SetTextColor(int n, int color)
{
    FGColors[element(n)] = color;
    // Each setter changes the array, then the style list entry, so the two never drift apart.
    updateEntry(static_cast<int>(element(n)));
}

void TLocalOptions::SetBackgroundColor(int n, int color)
{
    BGColors[element(n)] = color;
    updateEntry(static_cast<int>(element(n)));
}

void TLocalOptions::SetStyle(int n, int style)
{
    const std::size_t e = element(n);
    // Each bit test becomes a bool: style 6 sets italic and underline only.
    BOLDstyled[e] = style & fontstyle::kBold;
    ITALICstyled[e] = style & fontstyle::kItalic;
    UNDERLINEstyled[e] = style & fontstyle::kUnderline;
    STRIKEOUTstyled[e] = style & fontstyle::kStrikeOut;
    updateEntry(static_cast<int>(e));
}

void TLocalOptions::SetFont(const QString& name)
{
    Font = name;
    // Passed on to every entry of the style list.
    fontList_.SetFontName(name);
}

void TLocalOptions::SetFontSize(int size)
{
    FontSize = size;
    fontList_.SetFontSize(size);
}

void TLocalOptions::updateEntry(int n)
{
    // The selection element has no entry of its own: its colours go to the selected variant of
    // every entry.
    if (n == kSelectionElement) {
        fontList_.SetSelectionColors(colorOf(FGColors[kSelectionElement]), colorOf(BGColors[kSelectionElement]));
        return;
    }
    // Elements from kFontListElements on live only in the arrays; each entry's selected colours
    // come from the selection element.
    if (n < kFontListElements)
        fontList_.SetEntry(n, Style(n), colorOf(FGColors[static_cast<std::size_t>(n)]),
                           colorOf(FGColors[kSelectionElement]), colorOf(BGColors[static_cast<std::size_t>(n)]),
                           colorOf(BGColors[kSelectionElement]));
}

void TLocalOptions::rebuildFontList()
{
    // A fresh list; its family and size are set before the entries because SetEntry adds new
    // entries with them.
    fontList_ = TEditFontList();
    fontList_.FontName = Font;
    fontList_.FontSize = FontSize;
    for (int n = 0; n < kFontListElements; ++n)
        updateEntry(n);
}

QString TLocalOptions::SystemLanguage()
{
    // A German system locale gives "DE", any other "EN".
    return QLocale::system().language() == QLocale::German ? QStringLiteral("DE") : QStringLiteral("EN");
}

void TLocalOptions::read(const TIniFile& file)
{
    // Saved across the reset: the history is read again below, and the emulator entries come from
    // the back-end list, which only the constructor knows.
    const TFileHistory history = FileHistory;
    const TEpromEmulatorOptions emulators = EpromEmulator;
    *this = TLocalOptions(); // every key not in the file keeps its default
    FileHistory = history;
    EpromEmulator = emulators;
    // An integer outside its key's range is ignored and the default stays: a TabLength of 0 keeps
    // the default.
    for (const TIntKey& k : kIntKeys)
        if (int v = 0; readInt(file, k.section, k.key, v) && v >= k.low && v <= k.high)
            this->*k.field = v;
    for (const TBoolKey& k : kBoolKeys)
        readBool(file, k.section, k.key, this->*k.field);
    // Only keys present in the file replace their defaults.
    for (const TStringKey& k : kStringKeys)
        if (file.hasKey(k.section, k.key))
            this->*k.field = decodeSettingsText(file.readString(k.section, k.key));
    // " de " becomes "DE"; anything other than DE or EN gives the system's language.
    Language = Language.trimmed().toUpper();
    if (Language != QLatin1String("DE") && Language != QLatin1String("EN"))
        Language = SystemLanguage();
    // The print font defaults to the editor font.
    if (!file.hasKey("Print", "FontName"))
        PrintFontName = Font;
    // Must follow the integer loop, which has read the editor's FontSize and kept the print size's
    // default for a value out of range: a file value of 200 differs from what was stored, so the
    // print size becomes the editor's.
    if (int v = 0; !readInt(file, "Print", "FontSize", v) || v != PrintFontSize)
        PrintFontSize = FontSize; // missing, or beyond its range
    for (int n = 0; n < kTextElementCount; ++n) {
        const auto e = static_cast<std::size_t>(n);
        // Colours take any integer; negative ones are system colours that colorOf resolves.
        readInt(file, kColorSections[0], typeKey(n), FGColors[e]);
        readInt(file, kColorSections[1], typeKey(n), BGColors[e]);
        readBool(file, kStyleSections[0], typeKey(n), BOLDstyled[e]);
        readBool(file, kStyleSections[1], typeKey(n), ITALICstyled[e]);
        readBool(file, kStyleSections[2], typeKey(n), UNDERLINEstyled[e]);
        readBool(file, kStyleSections[3], typeKey(n), STRIKEOUTstyled[e]);
    }
    // Clears the history before reading, so the copy kept above is replaced.
    FileHistory.read(file);
    // Last, so the style list shows the colours and styles just read.
    rebuildFontList();
}

void TLocalOptions::write(TIniFile& file) const
{
    // Every key is written, defaults included.
    for (const TIntKey& k : kIntKeys)
        file.writeString(k.section, k.key, std::to_string(this->*k.field));
    for (const TBoolKey& k : kBoolKeys)
        file.writeString(k.section, k.key, this->*k.field ? "1" : "0");
    for (const TStringKey& k : kStringKeys) {
        const std::string value = encodeSettingsText(this->*k.field);
        file.writeString(k.section, k.key, k.quoted ? quotedValue(value) : value);
    }
    for (int n = 0; n < kTextElementCount; ++n) {
        const auto e = static_cast<std::size_t>(n);
        file.writeString(kColorSections[0], typeKey(n), std::to_string(FGColors[e]));
        file.writeString(kColorSections[1], typeKey(n), std::to_string(BGColors[e]));
        file.writeString(kStyleSections[0], typeKey(n), BOLDstyled[e] ? "1" : "0");
        file.writeString(kStyleSections[1], typeKey(n), ITALICstyled[e] ? "1" : "0");
        file.writeString(kStyleSections[2], typeKey(n), UNDERLINEstyled[e] ? "1" : "0");
        file.writeString(kStyleSections[3], typeKey(n), STRIKEOUTstyled[e] ? "1" : "0");
    }
    // The emulator sections, then the history.
    EpromEmulator.write(file);
    FileHistory.write(file);
}

// ---------------------------------------------------------------------------------------------
// The program's settings object

std::string TGlobalOptions::settingsFilePath()
{
    // /proc/self/exe names the running executable; its canonical path resolves symbolic links, so
    // the directory is the executable's real one.
    return settingsFilePath(QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).absolutePath());
}

std::string TGlobalOptions::settingsFilePath(const QString& programDir)
{
    // A non-empty ORBIL_INI names the file outright.
    if (const char* named = std::getenv("ORBIL_INI"); named && *named)
        return named;
    // The program directory holds the file only when it is writable and already has an orbil.INI
    // or lies in a CMake build tree (a CMakeCache.txt one level up).
    if (!programDir.isEmpty() && ::access(QFile::encodeName(programDir).constData(), W_OK) == 0) {
        const QDir dir(programDir);
        if (QFileInfo::exists(dir.filePath("orbil.INI")) || QFileInfo::exists(dir.filePath("../CMakeCache.txt")))
            return dir.filePath("orbil.INI").toStdString();
    }
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules require; the fallback
    // is ~/.config.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + "/.config";
    return (config + "/orbil/orbil.INI").toStdString();
}

TGlobalOptions::TGlobalOptions(THostApplication* app, std::string path) : path_(std::move(path))
{
    // Checked before loading, so a missing file marks the first start.
    firstStart_ = !QFileInfo::exists(QString::fromStdString(path_));
    TIniFile file;
    file.load(path_);
    read(file);
    TStringList files, families;
    // Fills two parallel lists: the library file and the family text of each installed back-end,
    // at the same index.
    PARSER_ENUMFAMILIES(files, families, app);
    std::vector<std::pair<QString, QString>> backends;
    std::vector<QString> installed;
    for (std::size_t i = 0; i < files.count(); ++i) {
        backends.emplace_back(decodeSettingsText(files.line(i)), fromAnsi(families.line(i)));
        installed.push_back(backends.back().first);
    }
    // After read, which kept the old emulator entries, because the back-end list is known only
    // here.
    EpromEmulator.read(file, backends);
    // A first start (or a file that never named a back-end) assembles with an installed back-end
    // right away; a value written empty on purpose stays empty.
    if (!file.hasKey("Assembler", "DLLName"))
        DLLName = defaultBackend(installed);
}

QString TGlobalOptions::defaultBackend(const std::vector<QString>& installed)
{
    // The preferred back-end in any letter case, else the first installed one, else empty when
    // none is installed.
    for (const QString& name : installed)
        if (name.compare(QLatin1String(kPreferredBackend), Qt::CaseInsensitive) == 0)
            return name;
    return installed.empty() ? QString() : installed.front();
}

TGlobalOptions::~TGlobalOptions()
{
    // Saves on destruction only when Save was not called; saved_ is set even by a failed Save, so
    // a failure is not retried here.
    if (!saved_)
        Save();
}

bool TGlobalOptions::Save()
{
    // The file as it is now, so that sections of back-ends no longer installed and keys of other
    // versions stay as they were.
    TIniFile file;
    // Loads the file as it is, so that write replaces only the keys this code knows.
    file.load(path_);
    write(file);
    // Creates the directory of the file, e.g. ~/.config/orbil, when it does not exist yet.
    QDir().mkpath(QFileInfo(QString::fromStdString(path_)).absolutePath());
    saved_ = true;
    std::string error;
    if (file.save(path_, &error))
        return true;
    // The save's error text, kept in lastError_ for the caller to show.
    lastError_ = QString::fromStdString(error);
    return false;
}
