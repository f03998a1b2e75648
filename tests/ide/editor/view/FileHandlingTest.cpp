// Files in and out of the editor: bytes kept as they are, line ends, tabs, blank compaction, reload,
// automatic backups, the file at the caret, and saving that never loses a source.
#include "EditorFixture.h"

#include <QFileInfo>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DialogTestSupport.h"
#include "EditorFileIO.h"

namespace fs = std::filesystem;

namespace {

std::string allBytes()
{
    std::string bytes;
    for (int c = 0x80; c <= 0xFF; ++c)
        bytes.push_back(static_cast<char>(c));
    return bytes;
}

// File access as an ordinary user for the calling thread, also for root (whose file access rights
// would otherwise pass any permission).
struct TUnprivilegedFiles {
    TUnprivilegedFiles()
    {
        if (::geteuid() == 0)
            ::setfsuid(65534);
    }
    ~TUnprivilegedFiles()
    {
        if (::geteuid() == 0)
            ::setfsuid(0);
    }
};

// Files cannot grow beyond a limit while it lives: writes past it fail as on a full disk.
struct TFileSizeLimit {
    explicit TFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old);
        previous = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
    }
    rlimit old{};
    void (*previous)(int) = nullptr;
};

using FileHandling = EditorFixture;

} // namespace

TEST_F(FileHandling, LoadsAndSavesBytesAndLineEnds)
{
    const struct {
        const char* name;
        std::string disk;
        std::vector<std::string> lines;
        std::string saved;
    } cases[] = {
        {"crlf.asm", "a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
        {"lf.asm", "a\nb\n", {"a", "b"}, "a\r\nb\r\n"},
        {"cr.asm", "a\rb\r", {"a", "b"}, "a\r\nb\r\n"},
        {"mixed.asm", "a\r\nb\nc\rd", {"a", "b", "c", "d"}, "a\r\nb\r\nc\r\nd\r\n"}, // no final line end
        {"empty.asm", "", {""}, "\r\n"},
        {"blanks.asm", "x   \r\n   \r\n y \r\n", {"x   ", "   ", " y "}, "x\r\n\r\n y\r\n"}, // compacted
        {"cp1252.asm", "; " + allBytes() + "\r\n", {"; " + allBytes()}, "; " + allBytes() + "\r\n"},
        {"tabs.asm", "\tX\r\nabc\tY\r\n", {"          X", "abc       Y"}, "          X\r\nabc       Y\r\n"},
    };
    for (const auto& c : cases) {
        TEditDataEntry& e = open(c.disk, c.name);
        EXPECT_EQ(e.LinesCopy(), c.lines) << c.name;
        EXPECT_FALSE(e.Document.Modified());
        form->SaveCurrent(QString::fromStdString(dir.file(c.name)));
        EXPECT_EQ(readFile(dir.file(c.name)), c.saved) << c.name;
    }
    settings.CompactOnSave = false;
    open("keep  \r\n", "keep.asm");
    form->SaveCurrent(QString::fromStdString(dir.file("keep.asm")));
    EXPECT_EQ(readFile(dir.file("keep.asm")), "keep  \r\n");
    // A tab at position 4 becomes seven blanks with TabLength 10.
    EXPECT_EQ(expandTabs(std::string("abc\tX"), 10), "abc       X");
    EXPECT_EQ(expandTabs(std::string("abc\tX"), 4), "abc X");
}

TEST_F(FileHandling, SaveUnderANewNameKeepsPermissionsAndLinks)
{
    TEditDataEntry& e = open("x\r\n", "prog.TXT", false);
    ::chmod(dir.file("prog.TXT").c_str(), 0640);
    form->SaveCurrent(QString::fromStdString(dir.file("prog.TXT")));
    struct stat st {};
    ::stat(dir.file("prog.TXT").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    form->SaveCurrent(QString::fromStdString(dir.file("renamed.asm")));
    EXPECT_EQ(e.FilePath, QString::fromStdString(dir.file("renamed.asm")));
    EXPECT_TRUE(e.IsAssembler); // saved as .ASM
    EXPECT_EQ(form->TabControl1->tabText(0), "renamed.asm");
    // Saving through a symbolic link replaces the file it names; the link stays.
    fs::create_symlink(dir.file("renamed.asm"), dir.file("link.asm"));
    open("old\r\n", "link.asm");
    form->InsertText(0, 0, {"new "});
    form->SaveCurrent(QString::fromStdString(dir.file("link.asm")));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.asm")));
    EXPECT_EQ(readFile(dir.file("renamed.asm")), "new old\r\n");
}

TEST_F(FileHandling, AFullDiskOrAnUnwritableFolderLosesNothing)
{
    const std::string original = "; the source\r\n" + std::string(4000, 'x') + "\r\n";
    TEditDataEntry& e = open(original);
    form->InsertText(0, 0, {std::string(20000, 'y')}); // now bigger than the space left
    {
        TFileSizeLimit full(8192);
        try {
            form->SaveCurrent(QString::fromStdString(dir.file("prog.asm")));
            ADD_FAILURE() << "saving into a full file system succeeded";
        } catch (const EEditorFileError& failure) {
            // With the system's reason.
            EXPECT_EQ(failure.message(), QString::fromUtf8("Fehler beim Schreiben der Datei «") +
                                             ShortenPath(QString::fromStdString(dir.file("prog.asm")), 50) + "»: " +
                                             QString::fromStdString(std::make_error_code(std::errc::file_too_large).message()));
        }
    }
    EXPECT_EQ(readFile(dir.file("prog.asm")), original);
    EXPECT_TRUE(e.Document.Modified());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1); // no temporary file

    ::chmod(dir.path().c_str(), 0555);
    {
        TUnprivilegedFiles user;
        EXPECT_THROW(form->SaveCurrent(QString::fromStdString(dir.file("prog.asm"))), EEditorFileError);
        // Saving under a new name that cannot be written leaves the tab with its old name.
        EXPECT_THROW(form->SaveCurrent(QString::fromStdString(dir.file("other.asm"))), EEditorFileError);
        EXPECT_EQ(e.FilePath, QString::fromStdString(dir.file("prog.asm")));
        EXPECT_EQ(form->TabControl1->tabText(0), "prog.asm");
    }
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(readFile(dir.file("prog.asm")), original);
    EXPECT_TRUE(e.Document.Modified());
    form->SaveCurrent(QString::fromStdString(dir.file("prog.asm")));
    EXPECT_FALSE(e.Document.Modified());
    EXPECT_EQ(readFile(dir.file("prog.asm")).substr(0, 20000), std::string(20000, 'y'));
}

TEST_F(FileHandling, ReloadAsksWhenTheCopyWasChanged)
{
    TEditDataEntry& e = open("disk\r\n");
    form->InsertText(0, 0, {"edited "});
    writeFile(dir.file("prog.asm"), "changed on disk\r\n");
    const QString name = QString::fromStdString(dir.file("prog.asm"));
    answerModalDialog([&] { form->OpenFile(name, true, TCodeEditForm::kAskReload); },
                      [](QWidget* dialog) { click(dialog, "BitBtn2"); }); // Nein: the edit stays
    EXPECT_EQ(e.Line(0), "edited disk");
    answerModalDialog([&] { form->OpenFile(name, true, TCodeEditForm::kAskReload); },
                      [](QWidget* dialog) { click(dialog, "BitBtn1"); });
    EXPECT_EQ(e.Line(0), "changed on disk");
    EXPECT_FALSE(e.Document.Modified());
    EXPECT_FALSE(e.Undo.CanUndo());
    form->InsertText(0, 0, {"again "});
    form->OpenFile(name, true, TCodeEditForm::kReload); // no question
    EXPECT_EQ(e.Line(0), "changed on disk");
    // A file that does not exist opens empty under its name; saving creates it.
    form->OpenFile(QString::fromStdString(dir.file("new.asm")), true, TCodeEditForm::kActivate);
    EXPECT_EQ(form->Current()->LineCount(), 1);
    form->SaveCurrent(QString::fromStdString(dir.file("new.asm")));
    EXPECT_EQ(readFile(dir.file("new.asm")), "\r\n");
}

TEST_F(FileHandling, AutomaticBackupsInGenerations)
{
    settings.AutoSave = true;
    settings.AutoSaveTime = 1;
    settings.BackupGenerations = 3;
    open("v1\r\n", "F.ASM");
    const QString path = QString::fromStdString(dir.file("F.ASM"));
    for (const char* text : {"v2", "v3", "v4"}) {
        form->Current()->Document.BeginEdit(ukInput);
        form->Current()->Document.SetLine(0, text);
        form->Current()->Document.EndEdit();
        form->AutosaveTimerTimer(); // one minute
    }
    EXPECT_EQ(readFile(dir.file("F.ASM.AUTOSAVED")), "v4\r\n");
    EXPECT_EQ(readFile(dir.file("F.ASM.2.AUTOSAVED")), "v3\r\n");
    EXPECT_EQ(readFile(dir.file("F.ASM.3.AUTOSAVED")), "v2\r\n");
    EXPECT_EQ(readFile(dir.file("F.ASM")), "v1\r\n"); // the file itself is not written
    EXPECT_TRUE(form->Current()->Document.Modified());
    EXPECT_EQ(form->StatusPanels[2]->text(),
              QString::fromUtf8("Automatisch gesichert als «") + ShortenPath(autosaveName(path, 1), 60) + QString::fromUtf8("»"));
    form->OpenFile(QString(), true, TCodeEditForm::kActivate);
    form->AutosaveTimerTimer();
    EXPECT_EQ(form->StatusPanels[2]->text(),
              QString::fromUtf8("Automatische Sicherung nicht möglich - Kein Dateiname vorhanden"));
}

TEST_F(FileHandling, OpensTheFileNamedAtTheCaret)
{
    TTempDir data; // the desktop's recent files go here
    ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    writeFile(dir.file("macros.inc"), "; macros\r\n");
    TEditDataEntry& e = open(" INCLUDE \"macros.inc\"\r\n INCLUDE other.asm\r\n");
    e.CaretLine = 0;
    e.CaretCol = 13; // inside the quotes
    form->OpenFileAtCursor();
    EXPECT_EQ(form->CurrentFileName(), QString::fromStdString(dir.file("macros.inc")));
    EXPECT_EQ(settings.FileHistory.SlotPath(0), QString::fromStdString(dir.file("macros.inc")));
    // A name that is no file: the open dialog is offered with the name.
    form->SelectTab(0);
    e.CaretLine = 1;
    e.CaretCol = 12;
    QString offered;
    form->chooseFileToOpen = [&](const QString& preset) {
        offered = preset;
        return QString();
    };
    form->OpenFileAtCursor();
    EXPECT_EQ(offered, QString::fromStdString(dir.file("other.asm")));
    EXPECT_EQ(form->TabCount(), 2);
    EXPECT_NE(readFile(data.file("recently-used.xbel")).find("macros.inc"), std::string::npos);
    ::unsetenv("XDG_DATA_HOME");
}
