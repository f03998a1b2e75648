// The settings file: every section of a hand-written file, defaults for what it lacks, quoted values,
// the file history, the text styles derived from the colours, and a write that never loses the file.
#include <gtest/gtest.h>

#include <QFile>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "GlobalOptionsUnit.h"
#include "TestSupport.h"

namespace {

// Written as a user's file could look: some keys of every section, others missing.
const char* const kHandWritten =
    "[Editor]\r\n"
    "TabLength=8\r\n"
    "FixedTabs=1\r\n"
    "SyntaxHilite=0\r\n"
    "VerticalDivider=7\r\n" // any non-zero integer is true
    "VerticalDividerPos=abc\r\n" // no number: the default
    "Font=\" Courier New \"\r\n"
    "FontSize=12\r\n"
    "[Assembler]\r\n"
    "ASMOptions=\"PROCTYPE=Z80180;PREDEFIO=1;\"\r\n"
    "DLLName=\"TGT_Z80.DLL\"\r\n"
    "SearchPath=\"inc; lib \"\r\n"
    "[FGColors]\r\n"
    "TYPE2=255\r\n"
    "TYPE18=16777215\r\n"
    "[BGColors]\r\n"
    "TYPE2=65280\r\n"
    "TYPE18=8388608\r\n"
    "[BOLDstyled]\r\n"
    "TYPE2=1\r\n"
    "[ITALICstyled]\r\nTYPE3=1\r\n[UNDERLINEstyled]\r\nTYPE4=1\r\n[STRIKEOUTstyled]\r\nTYPE5=1\r\n"
    "[FileIO]\r\n"
    "BackupGenerations=5\r\n"
    "ReopenFileName=\"/home/j\xFCrgen/prog.asm\"\r\n" // Windows-1252 from the other system
    "FileOpenPath=/src/ \r\n"
    "MultipleInstances=1\r\n"
    "[EpromEmulator_TGT_TEST.SO]\r\n"
    "CommandLine=emu -l *.hex\r\n"
    "ResidentCommand=1\r\n"
    "DOSName=0\r\n"
    "[EpromEmulator_TGT_GONE.DLL]\r\n"
    "CommandLine=kept as it is\r\n"
    "[FileHistory]\r\n"
    "Filename0=\"/p/a.asm\"\r\nFileType0=0\r\nFilename1=\"/p/x.APJ\"\r\nFileType1=1\r\n"
    "[Window]\r\n"
    "Left=100\r\nMaximized=1\r\n"
    "[Print]\r\n"
    "Columns=2\r\n"
    "[Help]\r\n"
    "AutoUpdate=1\r\n"
    "[ToolBars]\r\n"
    "ToolBarFind=0\r\n"
    "[Unknown]\r\n"
    "Key=stays\r\n";

std::string settingsPath(const TTempDir& dir) { return dir.file("orbil.INI"); }

} // namespace

TEST(GlobalOptions, ReadsAHandWrittenFileWithDefaultsForWhatItLacks)
{
    TTempDir dir;
    writeFile(settingsPath(dir), kHandWritten);
    TTestHost host; // the test back-ends: TGT_TEST.so and others
    TGlobalOptions s(&host, settingsPath(dir));
    EXPECT_EQ(s.TabLength, 8);
    EXPECT_TRUE(s.FixedTabs);
    EXPECT_FALSE(s.SyntaxHilite);
    EXPECT_TRUE(s.VerticalDivider);
    EXPECT_EQ(s.VerticalDividerPos, 70);
    EXPECT_EQ(s.Font, " Courier New ");
    EXPECT_EQ(s.FontSize, 12);
    EXPECT_EQ(s.UndoSteps, 100);
    EXPECT_EQ(s.RedrawIdleTime, 30);
    EXPECT_EQ(s.ASMOptions, "PROCTYPE=Z80180;PREDEFIO=1;");
    EXPECT_EQ(s.DLLName, "TGT_Z80.DLL");
    EXPECT_EQ(s.SearchPath, "inc; lib ");
    EXPECT_EQ(s.ParserOptions, "");
    EXPECT_EQ(s.TextColor(2), 255);
    EXPECT_EQ(s.BackgroundColor(2), 65280);
    EXPECT_EQ(s.TextColor(7), 0);
    EXPECT_EQ(s.BackgroundColor(7), 16777215);
    EXPECT_EQ(s.Style(2), 1);
    EXPECT_EQ(s.Style(3), 2);
    EXPECT_EQ(s.Style(4), 4);
    EXPECT_EQ(s.Style(5), 8);
    EXPECT_EQ(s.Style(130), s.Style(2)); // n is masked to 0..127
    EXPECT_EQ(s.BackupGenerations, 5);
    EXPECT_TRUE(s.CreateBackups);
    EXPECT_TRUE(s.CompactOnSave);
    EXPECT_EQ(s.ReopenFileName, QString::fromUtf8("/home/jürgen/prog.asm"));
    EXPECT_EQ(s.FileOpenPath, "/src/");
    EXPECT_TRUE(s.MultipleInstances);
    EXPECT_EQ(s.Left, 100);
    EXPECT_EQ(s.Top, 20);
    EXPECT_EQ(s.Width, 600);
    EXPECT_EQ(s.EditHeight, 400);
    EXPECT_TRUE(s.Maximized);
    EXPECT_EQ(s.PrintFontName, " Courier New "); // the print font defaults to the editor font
    EXPECT_EQ(s.PrintFontSize, 12);
    EXPECT_EQ(s.Columns, 2);
    EXPECT_TRUE(s.ColumnLine);
    EXPECT_TRUE(s.AutoUpdate);
    EXPECT_EQ(s.UpdateIdleTime, 15);
    EXPECT_FALSE(s.ToolBarFind);
    EXPECT_TRUE(s.ToolBarFile);
    EXPECT_EQ(s.FileHistory.SlotPath(0), "/p/a.asm");
    EXPECT_EQ(s.FileHistory.SlotKind(1), TFileHistory::TKind::Project);
    EXPECT_EQ(s.FileHistory.SlotPath(2), "");

    const TEpromEmulatorConfig emu = s.EpromEmulator.Config("tgt_test.so");
    EXPECT_EQ(emu.CommandLine, "emu -l *.hex");
    EXPECT_TRUE(emu.ResidentCommand);
    EXPECT_FALSE(emu.DOSName);
    EXPECT_EQ(s.EpromEmulator.DisplayText("TGT_TEST.so"), "Test");
    EXPECT_TRUE(s.EpromEmulator.Config("TGT_TESTW2.so").DOSName); // a back-end without a section
    EXPECT_THROW(s.EpromEmulator.Config("TGT_GONE.DLL"), std::out_of_range);
}

TEST(GlobalOptions, WithoutAFileEveryKeyHasItsDefault)
{
    TTempDir dir;
    TTestHost host;
    TGlobalOptions s(&host, settingsPath(dir));
    EXPECT_EQ(s.Left, 20);
    EXPECT_EQ(s.Top, 20);
    EXPECT_EQ(s.Width, 600);
    EXPECT_TRUE(s.ToolBarFile && s.ToolBarEdit && s.ToolBarFind && s.ToolBarAssembler && s.ToolBarHelp);
    EXPECT_TRUE(s.SyntaxHilite);
    EXPECT_TRUE(s.CreateBackups);
    EXPECT_EQ(s.BackupGenerations, 2);
    EXPECT_EQ(s.Font, "Courier New");
    EXPECT_EQ(s.TabLength, 10);
    EXPECT_FALSE(s.AutoSave);
    EXPECT_EQ(s.AutoSaveTime, 10);
    EXPECT_EQ(s.TextColor(0), 0);
    EXPECT_EQ(s.BackgroundColor(0), 16777215);
    // The selection stands out even without a file: white on blue.
    EXPECT_EQ(s.FontList().FontColorOf(0x80), QColor(Qt::white));
    EXPECT_EQ(s.FontList().BrushOf(0x80), QColor(Qt::blue));
}

// Without a DLLName key the first F9 must find a back-end: the Z80 one when installed, else the
// first installed one in name order; a value written empty stays empty.
TEST(GlobalOptions, AMissingBackEndKeyChoosesAnInstalledBackEnd)
{
    struct TCase {
        const char* name;
        const char* settings; // nullptr: no settings file at all
        std::string programDirectory;
        const char* expected;
    };
    TTempDir empty;
    const TCase cases[] = {
        {"no file, real back-ends", nullptr, ORBIL_BIN_DIR, "TGT_Z80.so"},
        {"no key, real back-ends", "[Assembler]\r\nASMOptions=\"\"\r\n", ORBIL_BIN_DIR, "TGT_Z80.so"},
        {"no file, no Z80 back-end", nullptr, ORBIL_TEST_BACKEND_DIR, "TGT_TEST.so"},
        {"no file, no back-end", nullptr, empty.path() + "/", ""},
        {"written empty", "[Assembler]\r\nDLLName=\"\"\r\n", ORBIL_BIN_DIR, ""},
        {"written", "[Assembler]\r\nDLLName=\"TGT_51.so\"\r\n", ORBIL_BIN_DIR, "TGT_51.so"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        if (c.settings)
            writeFile(settingsPath(dir), c.settings);
        TTestHost host(c.programDirectory);
        TGlobalOptions s(&host, settingsPath(dir));
        EXPECT_EQ(s.DLLName, c.expected);
    }
    EXPECT_EQ(TGlobalOptions::defaultBackend({"TGT_48.so", "tgt_z80.SO", "TGT_AVR.so"}), "tgt_z80.SO");
    EXPECT_EQ(TGlobalOptions::defaultBackend({"TGT_48.so", "TGT_51.so"}), "TGT_48.so");
}

// A damaged file's numbers beyond what the program works with give the defaults, as text does: a
// tab of two billion blanks would exhaust the memory when a file with tabs opens.
TEST(GlobalOptions, NumbersBeyondTheirRangeGiveTheDefaults)
{
    struct TCase {
        const char* section;
        const char* key;
        const char* value;
        int TLocalOptions::*field;
        int expected;
    };
    const TCase cases[] = {
        {"Editor", "TabLength", "2000000000", &TLocalOptions::TabLength, 10},
        {"Editor", "TabLength", "0", &TLocalOptions::TabLength, 10},
        {"Editor", "TabLength", "250", &TLocalOptions::TabLength, 250},
        {"Editor", "FontSize", "-3", &TLocalOptions::FontSize, 10},
        {"Editor", "UndoSteps", "99999999", &TLocalOptions::UndoSteps, 100},
        {"Editor", "VerticalDividerPos", "1023", &TLocalOptions::VerticalDividerPos, 1023},
        {"FileIO", "BackupGenerations", "10", &TLocalOptions::BackupGenerations, 2},
        {"Print", "Columns", "1000", &TLocalOptions::Columns, 1},
        {"Print", "FontSize", "0", &TLocalOptions::PrintFontSize, 10}, // the editor's size, as when missing
        {"Help", "FontSize", "99", &TLocalOptions::HelpFontSize, 10},
        {"Window", "Width", "100000000", &TLocalOptions::Width, 100000000}, // the windows keep it on the desktop
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        TTempDir dir;
        writeFile(settingsPath(dir), std::string("[") + c.section + "]\r\n" + c.key + "=" + c.value + "\r\n");
        TTestHost host;
        TGlobalOptions s(&host, settingsPath(dir));
        EXPECT_EQ(s.*c.field, c.expected);
    }
}

TEST(GlobalOptions, WritesEveryKeyAndKeepsWhatItDoesNotKnow)
{
    TTempDir dir;
    writeFile(settingsPath(dir), kHandWritten);
    TTestHost host;
    {
        TGlobalOptions s(&host, settingsPath(dir));
        s.FileSavePath = " /with blanks/ ";
        s.SetTextColor(19, 0x123456);
    } // written when it goes
    const std::string text = readFile(settingsPath(dir));
    EXPECT_NE(text.find("Font=\" Courier New \"\r\n"), std::string::npos);
    EXPECT_NE(text.find("FileOpenPath=/src/\r\n"), std::string::npos);           // bare
    EXPECT_NE(text.find("ReopenFileName=\"/home/j\xC3\xBCrgen/prog.asm\"\r\n"), std::string::npos); // UTF-8 now
    EXPECT_NE(text.find("[EpromEmulator_TGT_GONE.DLL]\r\nCommandLine=kept as it is\r\n"), std::string::npos);
    EXPECT_NE(text.find("[Unknown]\r\nKey=stays\r\n"), std::string::npos);
    EXPECT_NE(text.find("VerticalDividerPos=70\r\n"), std::string::npos);
    EXPECT_NE(text.find("[EpromEmulator_TGT_TEST.SO]\r\nCommandLine=emu -l *.hex\r\nResidentCommand=1\r\nDOSName=0\r\n"),
              std::string::npos);

    TGlobalOptions again(&host, settingsPath(dir));
    EXPECT_EQ(again.FileSavePath, "/with blanks/"); // bare values lose their outer blanks
    EXPECT_EQ(again.TextColor(19), 0x123456);
    EXPECT_EQ(again.Font, " Courier New ");
    EXPECT_EQ(again.ReopenFileName, QString::fromUtf8("/home/jürgen/prog.asm"));
}

TEST(GlobalOptions, TheProgramWritesTheFileOnceAtItsEnd)
{
    TTempDir dir;
    TTestHost host;
    auto s = std::make_unique<TGlobalOptions>(&host, settingsPath(dir));
    s->ReopenFileName = "/w/a.asm";
    EXPECT_TRUE(s->Save());
    ASSERT_NE(readFile(settingsPath(dir)).find("/w/a.asm"), std::string::npos);
    writeFile(settingsPath(dir), kHandWritten); // changed by hand after the write
    s.reset();
    EXPECT_EQ(readFile(settingsPath(dir)), kHandWritten); // not written a second time

    // Without a Save() the destructor writes.
    s = std::make_unique<TGlobalOptions>(&host, settingsPath(dir));
    s->ReopenFileName = "/w/b.asm";
    s.reset();
    EXPECT_NE(readFile(settingsPath(dir)).find("/w/b.asm"), std::string::npos);
}

TEST(GlobalOptions, AFailedWriteKeepsTheOldFileAndIsToldOnce)
{
    TTempDir dir;
    writeFile(settingsPath(dir), kHandWritten);
    TTestHost host;
    auto s = std::make_unique<TGlobalOptions>(&host, settingsPath(dir));
    // The name now taken by a folder: nothing can be written there.
    std::filesystem::rename(settingsPath(dir), dir.file("saved.INI"));
    std::filesystem::create_directory(settingsPath(dir));
    EXPECT_FALSE(s->Save());
    EXPECT_EQ(s->lastError(), "Is a directory");
    s.reset(); // the destructor does not try again
    EXPECT_TRUE(std::filesystem::is_directory(settingsPath(dir)));
    EXPECT_EQ(readFile(dir.file("saved.INI")), kHandWritten);
}

TEST(GlobalOptions, SettingsFileLocation)
{
    // Program directories as a build tree, a copy with its own settings and an installed tree
    // (writable: root runs it) lay them out.
    TTempDir root;
    writeFile(root.file("build/CMakeCache.txt"), "");
    writeFile(root.file("build/bin/orbil"), "");
    writeFile(root.file("stick/orbil/orbil.INI"), "[Editor]\r\n");
    writeFile(root.file("usr/lib/orbil/orbil"), "");
    writeFile(root.file("usr/lib/orbil/help/index.html"), "");
    const std::string config = root.file("config");
    const std::string home = root.file("home");
    const char* const saved[] = {"ORBIL_INI", "XDG_CONFIG_HOME", "HOME"};
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;
    for (const char* name : saved)
        environment.emplace_back(name, std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt);
    ::setenv("HOME", home.c_str(), 1);

    const struct {
        const char* ini;        // ORBIL_INI, nullptr: unset
        const char* xdg;        // XDG_CONFIG_HOME, nullptr: unset
        std::string programDir;
        std::string expected;
    } cases[] = {
        {"/somewhere/my.INI", config.c_str(), root.file("usr/lib/orbil"), "/somewhere/my.INI"},
        {nullptr, config.c_str(), root.file("build/bin"), root.file("build/bin/orbil.INI")},
        {nullptr, config.c_str(), root.file("stick/orbil"), root.file("stick/orbil/orbil.INI")},
        {nullptr, config.c_str(), root.file("usr/lib/orbil"), config + "/orbil/orbil.INI"},
        {nullptr, nullptr, root.file("usr/lib/orbil"), home + "/.config/orbil/orbil.INI"},
        {nullptr, "relative/config", root.file("usr/lib/orbil"), home + "/.config/orbil/orbil.INI"},
        {nullptr, config.c_str(), root.file("missing"), config + "/orbil/orbil.INI"},
        {"", config.c_str(), "", config + "/orbil/orbil.INI"},
    };
    for (const auto& c : cases) {
        c.ini ? ::setenv("ORBIL_INI", c.ini, 1) : ::unsetenv("ORBIL_INI");
        c.xdg ? ::setenv("XDG_CONFIG_HOME", c.xdg, 1) : ::unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(TGlobalOptions::settingsFilePath(QString::fromStdString(c.programDir)), c.expected) << c.programDir;
    }
    // The running test lies in a build tree: its settings go beside it.
    ::unsetenv("ORBIL_INI");
    const std::string path = TGlobalOptions::settingsFilePath();
    EXPECT_EQ(path, std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/orbil.INI");

    for (const auto& [name, value] : environment)
        value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
}

TEST(FileHistory, NewestFirstMatchedExactly)
{
    TFileHistory h;
    for (const char* p : {"/a.asm", "/b.asm", "/c.asm", "/d.asm", "/e.asm"})
        h.AddFile(p);
    EXPECT_EQ(h.SlotPath(0), "/e.asm");
    EXPECT_EQ(h.SlotPath(4), "/a.asm");
    h.AddProject("/f.APJ"); // a sixth distinct path: the oldest goes
    EXPECT_EQ(h.SlotPath(0), "/f.APJ");
    EXPECT_EQ(h.SlotKind(0), TFileHistory::TKind::Project);
    EXPECT_EQ(h.SlotPath(4), "/b.asm");
    h.AddFile("/c.asm"); // moves to the top
    EXPECT_EQ(h.SlotPath(0), "/c.asm");
    EXPECT_EQ(h.SlotPath(1), "/f.APJ");
    EXPECT_EQ(h.SlotPath(2), "/e.asm");
    EXPECT_EQ(h.SlotPath(3), "/d.asm");
    EXPECT_EQ(h.SlotPath(4), "/b.asm");
    h.AddFile("/C.ASM"); // another file on Linux: the oldest goes
    EXPECT_EQ(h.SlotPath(0), "/C.ASM");
    EXPECT_EQ(h.SlotPath(4), "/d.asm");
    h.Clear();
    EXPECT_EQ(h.SlotPath(0), "");
}

TEST(EditFontList, StylesFollowTheColourSettings)
{
    TLocalOptions s;
    s.SetTextColor(4, 0x0000FF);       // red
    s.SetBackgroundColor(4, 0x00FF00); // green
    s.SetStyle(4, 1 | 8);
    s.SetTextColor(18, 0xFFFFFF);
    s.SetBackgroundColor(18, 0x800000); // navy
    s.SetFont("DejaVu Sans Mono");
    s.SetFontSize(11);
    const TEditFontList& f = s.FontList();
    EXPECT_EQ(f.Count(), 14);
    EXPECT_EQ(f.FontColorOf(4), QColor(255, 0, 0));
    EXPECT_EQ(f.BrushOf(4), QColor(0, 255, 0));
    EXPECT_TRUE(f.FontOf(4).bold());
    EXPECT_TRUE(f.FontOf(4).strikeOut());
    EXPECT_FALSE(f.FontOf(4).italic());
    EXPECT_EQ(f.FontColorOf(0x84), QColor(Qt::white)); // the selected variant: element 18
    EXPECT_EQ(f.BrushOf(0x84), QColor(0, 0, 128));
    EXPECT_EQ(f.BrushOf(0x80 | 20), QColor(0, 0, 128)); // beyond the entries: entry 0
    EXPECT_EQ(f.FontOf(3).family(), "DejaVu Sans Mono");
    EXPECT_EQ(f.FontOf(0x83).pointSize(), 11);
    TLocalOptions copy(s);
    EXPECT_EQ(copy.FontList().BrushOf(4), QColor(0, 255, 0));
}

// The language of the windows: a value of the file in any case and with blanks, or the system's
// language when the file names none or something else.
TEST(GlobalOptions, LanguageComesFromTheFileOrTheSystem)
{
    const struct {
        const char* line;
        QString language;
    } cases[] = {
        {"Language=EN\r\n", "EN"},
        {"Language= de \r\n", "DE"},
        {"Language=en\r\n", "EN"},
        {"Language=FR\r\n", TLocalOptions::SystemLanguage()},
        {"", TLocalOptions::SystemLanguage()},
    };
    for (const auto& c : cases) {
        TTempDir dir;
        writeFile(settingsPath(dir), std::string("[Editor]\r\n") + c.line);
        TTestHost host;
        TGlobalOptions s(&host, settingsPath(dir));
        EXPECT_EQ(s.Language, c.language) << c.line;
        EXPECT_EQ(s.MessageLanguage(), c.language == "DE" ? 1 : 0);
    }
}
