// The settings of the IDE: TLocalOptions holds every value of the settings file with its default,
// the text styles derived from the colour settings, the file history and the EPROM emulator
// configurations. TGlobalOptions is the program's one settings object: it reads the file when it is
// created and writes it when it goes. Dialogs edit a TLocalOptions copy and assign it back on OK.
#pragma once

#include <QString>
#include <array>
#include <string>
#include <vector>

#include "EditFontList.h"
#include "IniFile.h"

class THostApplication;

constexpr int kTextElementCount = 22;
// Elements 0..13 are editor text classes, kept in step with the font list.
constexpr int kFontListElements = 14;
constexpr int kSelectionElement = 18;

// Display names of the text elements, by number (UTF-8).
extern const std::array<const char*, kTextElementCount> kTextElementNames;

// The five most recent files and projects, slot 0 the newest.
class TFileHistory {
public:
    static constexpr int kSlots = 5;
    enum class TKind { File = 0, Project = 1 };

    void AddFile(const QString& path) { add(path, TKind::File); }
    void AddProject(const QString& path) { add(path, TKind::Project); }
    const QString& SlotPath(int slot) const { return paths_[static_cast<std::size_t>(slot)]; }
    TKind SlotKind(int slot) const { return kinds_[static_cast<std::size_t>(slot)]; }
    void Clear();
    void Assign(const TFileHistory& other) { *this = other; }

    void read(const TIniFile& file);
    void write(TIniFile& file) const;

private:
    void add(const QString& path, TKind kind);
    std::array<QString, kSlots> paths_;
    std::array<TKind, kSlots> kinds_{};
};

struct TEpromEmulatorConfig {
    QString CommandLine;
    bool DOSName = true;
    bool ResidentCommand = false;
};

// The emulator command line of every installed back-end, keyed by the library's file name.
class TEpromEmulatorOptions {
public:
    int Count() const { return static_cast<int>(keys_.size()); }
    const QString& Key(int i) const { return keys_.at(static_cast<std::size_t>(i)); }
    // The display text (the back-end's family) of a library; std::out_of_range when not installed.
    const QString& DisplayText(const QString& library) const;
    const TEpromEmulatorConfig& Config(const QString& library) const;
    void SetConfig(const QString& library, const TEpromEmulatorConfig& config);
    bool Contains(const QString& library) const { return indexOf(library) >= 0; }
    void Assign(const TEpromEmulatorOptions& other) { *this = other; }

    // Fills the lists with the back-ends and their families and reads their sections.
    void read(const TIniFile& file, const std::vector<std::pair<QString, QString>>& backends);
    void write(TIniFile& file) const;

private:
    int indexOf(const QString& library) const;
    std::size_t index(const QString& library) const;
    std::vector<QString> keys_, texts_;
    std::vector<TEpromEmulatorConfig> configs_;
};

class TLocalOptions {
public:
    TLocalOptions();
    TLocalOptions(const TLocalOptions& other) = default;
    TLocalOptions& operator=(const TLocalOptions& other) = default;
    virtual ~TLocalOptions() = default;

    void Assign(const TLocalOptions& other) { *this = other; }

    // Every key of the settings file; missing keys and values that are no numbers give defaults.
    void read(const TIniFile& file);
    // Writes every key into the file's contents; other sections and keys stay as they are.
    void write(TIniFile& file) const;

    // Element accessors (n masked to 0..127; elements beyond 21 read as element 0). The setters keep
    // the font list in step.
    int TextColor(int n) const { return FGColors[element(n)]; }
    int BackgroundColor(int n) const { return BGColors[element(n)]; }
    int Style(int n) const;
    void SetTextColor(int n, int color);
    void SetBackgroundColor(int n, int color);
    void SetStyle(int n, int style);
    void SetFont(const QString& name);
    void SetFontSize(int size);
    const TEditFontList& FontList() const { return fontList_; }

    // [Editor]
    int TabLength = 10;
    bool FixedTabs = false;
    bool GlobalBookmarks = false;
    bool SyntaxHilite = true;
    bool SymbolCheck = false;
    bool VerticalDivider = false;
    int VerticalDividerPos = 70;
    QString Font = QStringLiteral("Courier New");
    int FontSize = 10;
    int RedrawIdleTime = 30;
    int UndoSteps = 100;
    QString UserDefColors;
    // The language of the windows and of the engine's messages: "DE" or "EN" (taken at the next start).
    QString Language = SystemLanguage();
    bool English() const { return Language == QLatin1String("EN"); }
    // The engine's and the back-ends' code of that language (1 = German).
    int MessageLanguage() const { return English() ? 0 : 1; }
    // "DE" when the system's locale is German, else "EN": the language when the file names none.
    static QString SystemLanguage();
    // [Assembler]
    QString ASMOptions, ParserOptions, DLLName, SearchPath;
    // [FGColors] [BGColors] [BOLDstyled] [ITALICstyled] [UNDERLINEstyled] [STRIKEOUTstyled]
    std::array<int, kTextElementCount> FGColors{};
    std::array<int, kTextElementCount> BGColors{};
    std::array<bool, kTextElementCount> BOLDstyled{}, ITALICstyled{}, UNDERLINEstyled{}, STRIKEOUTstyled{};
    // [FileIO]
    bool CompleteProjectOpen = true;
    bool CompactOnSave = true;
    bool CreateBackups = true;
    int BackupGenerations = 2;
    bool AutoSave = false;
    int AutoSaveTime = 10;
    bool ReopenFileOnStart = false;
    QString ReopenFileName;
    bool ReopenProjectOnStart = false;
    QString ReopenProjectName;
    bool MultipleInstances = false;
    QString FileOpenPath, FileSavePath, ProjectOpenPath, ProjectSavePath;
    // [Window]
    int Left = 20, Top = 20, Width = 600, EditHeight = 400;
    bool Maximized = false;
    // [Print]
    QString PrintFontName = QStringLiteral("Courier New");
    int PrintFontSize = 10;
    bool Headline = false, PageNumbers = false, LineNumbers = false, PrintSyntaxHilite = false,
         SyntaxColors = false, LineBreak = false;
    int TopBorder = 10, BottomBorder = 10, LeftBorder = 10, RightBorder = 10, HeadlineBorder = 5,
        BottomlineBorder = 5, Columns = 1, ColumnSpace = 10;
    bool ColumnLine = true, Landscape = false;
    // [Help]
    int HelpFontSize = 10;
    bool AutoUpdate = false;
    int UpdateIdleTime = 15;
    // The syntax help window: shown when the program ended, and its width beside the editor.
    bool HelpVisible = false;
    int HelpWidth = 300;
    // [ToolBars]
    bool ToolBarFile = true, ToolBarEdit = true, ToolBarFind = true, ToolBarAssembler = true, ToolBarHelp = true;

    TFileHistory FileHistory;
    TEpromEmulatorOptions EpromEmulator;

private:
    static std::size_t element(int n);
    void rebuildFontList();
    void updateEntry(int n);

    TEditFontList fontList_;
};

// The program's settings object.
class TGlobalOptions : public TLocalOptions {
public:
    // Reads the settings file (path: settingsFilePath()); app lets the engine list the back-ends.
    explicit TGlobalOptions(THostApplication* app, std::string path = settingsFilePath());
    // Writes the settings file unless Save() did.
    ~TGlobalOptions() override;
    TGlobalOptions(const TGlobalOptions&) = delete;
    TGlobalOptions& operator=(const TGlobalOptions&) = delete;

    // Writes now; false (with the reason in lastError()) when the file cannot be written. The
    // program calls it once at its end, and the destructor then leaves the file as it is (a failure
    // is reported once, and the file written once).
    bool Save();
    const std::string& Path() const { return path_; }
    // No settings file existed when the program started: the windows take their first-start layout.
    bool FirstStart() const { return firstStart_; }
    const QString& lastError() const { return lastError_; }

    // Where the settings file lives: ORBIL_INI when set; else orbil.INI in the program directory
    // when that folder is writable and either holds an orbil.INI already (a copy the user keeps
    // with its settings, e.g. on a stick) or is a build tree's bin folder (CMakeCache.txt in its
    // parent); else $XDG_CONFIG_HOME/orbil/orbil.INI (~/.config/orbil/). An installed program
    // therefore never writes into its program directory, not even when root runs it.
    static std::string settingsFilePath();
    // The same for a given program directory.
    static std::string settingsFilePath(const QString& programDir);

    // The back-end a settings file without a DLLName key stands for: kPreferredBackend when it is
    // installed, else the first installed one (the list is in name order), else none.
    static constexpr const char* kPreferredBackend = "TGT_Z80.so";
    static QString defaultBackend(const std::vector<QString>& installed);

private:
    std::string path_;
    QString lastError_;
    bool saved_ = false; // Save() was called, successfully or not
    bool firstStart_ = false;
};
