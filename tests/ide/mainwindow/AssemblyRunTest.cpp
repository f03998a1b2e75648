// Assembly runs from the main window: which file and option set a run takes, the build number, the
// editor's unsaved text handed to the engine in memory with the user's files left alone (after a
// clean run, a run with errors, an engine failure and an aborted run, seen by a second program that
// watches the folder), the messages taken from memory, the listing and label table after a run, and
// the batch switch /A.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <memory>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "CodeEditorForm.h"
#include "CodeEditorMainForm.h"
#include "DialogTestSupport.h"
#include "AsmInfoForm.h"
#include "FindAddressDialogForm.h"
#include "GlobalOptionsUnit.h"
#include "MessageHelpers.h"

namespace fs = std::filesystem;

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
QString u(const char* text) { return QString::fromUtf8(text); }

// A program folder whose back-ends can be switched between the real ones and the test back-ends.
class TSwitchableHost : public TGuiHost {
public:
    TSwitchableHost() : TGuiHost(ORBIL_BIN_DIR) {}
    std::string programDirectory() const override { return directory; }
    std::string directory = ORBIL_BIN_DIR;
};

struct AssemblyRunFixture : ::testing::Test {
    AssemblyRunFixture()
    {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.file("share")));
        settings = std::make_unique<TGlobalOptions>(&host, dir.file("orbil.ini"));
        settings->DLLName = "TGT_Z80.so";
        settings->Language = "DE"; // the engine's messages below are German, whatever the system's language
        settings->ASMOptions = "";
        settings->ParserOptions = "";
        form = std::make_unique<TAsmCodeEditMainForm>(*settings, &host);
        form->chooseSaveFile = [this](const QString&, const QString&, const QString&) { return saveAnswer; };
        form->show();
        QApplication::processEvents();
    }
    ~AssemblyRunFixture() override
    {
        form.reset();
        settings.reset();
    }
    QString file(const std::string& name, const std::string& text)
    {
        writeFile(dir.file(name), text);
        return q(dir.file(name));
    }
    TCodeEditForm& editor() { return *form->Editor(); }
    // The files of the folder, by name, without the settings and the desktop's folder.
    std::set<std::string> files()
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.is_regular_file() && entry.path().filename() != "orbil.ini")
                names.insert(entry.path().filename().string());
        return names;
    }

    TTempDir dir;
    TSwitchableHost host;
    TMessageDialogs dialogs;
    std::unique_ptr<TGlobalOptions> settings;
    std::unique_ptr<TAsmCodeEditMainForm> form;
    QString saveAnswer;
};

using AssemblyRun = AssemblyRunFixture;

const std::string kProgram = "        ORG 0\r\nstart:  LD A,value\r\n        JP start\r\n        INCLUDE \"inc.asm\"\r\n";

} // namespace

// What a second program watching a folder sees: the names of the files written, created, moved or
// deleted there, as inotify reports them.
class TFolderWatcher {
public:
    explicit TFolderWatcher(const std::string& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        ::inotify_add_watch(fd_, folder.c_str(),
                            IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB);
    }
    ~TFolderWatcher() { ::close(fd_); }
    TFolderWatcher(const TFolderWatcher&) = delete;
    TFolderWatcher& operator=(const TFolderWatcher&) = delete;
    std::set<std::string> touched()
    {
        std::set<std::string> names;
        alignas(inotify_event) char buffer[65536];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                if (reinterpret_cast<inotify_event*>(p)->len > 0)
                    names.insert(reinterpret_cast<inotify_event*>(p)->name);
        return names;
    }

private:
    int fd_;
};

TEST_F(AssemblyRun, TheEngineReadsWhatTheEditorShowsAndTheDiskStaysAsItWas)
{
    const QString main = file("prog.asm", kProgram);
    const QString inc = file("inc.asm", "; value comes later\r\n");
    form->OpenPath(inc);
    editor().InsertText(0, 0, {"value:  EQU 42", ""}); // unsaved: only the editor defines it
    form->OpenPath(main);
    const auto before = files();

    form->Action("ActionAssemblerAssemble")->trigger();
    EXPECT_TRUE(form->SuccessFlag);
    EXPECT_EQ(form->LastRun().ErrorsReported, 0);
    EXPECT_EQ(form->LastRun().BuildNumber, -1); // no project
    EXPECT_EQ(readFile(dir.file("prog.BIN")), std::string("\x3E\x2A\xC3\x00\x00", 5));
    EXPECT_EQ(readFile(dir.file("inc.asm")), "; value comes later\r\n");
    EXPECT_TRUE(editor().IsModifiedFile(inc));
    for (const std::string& name : files())
        EXPECT_TRUE(before.count(name) || name == "prog.BIN" || name == "prog.ERR") << name; // no .$$$ left
    EXPECT_TRUE(form->Action("ActionAssemblerInfo")->isEnabled());
    EXPECT_FALSE(form->Action("ActionFindNextError")->isEnabled()); // no messages

    // The same with an error: the messages are listed, the disk is put back all the same.
    editor().SelectTab(editor().IndexOfFile(inc));
    editor().InsertText(0, 0, {"        LD A,(IX+200)", ""});
    form->Action("ActionAssemblerAssemble")->trigger();
    EXPECT_FALSE(form->SuccessFlag);
    EXPECT_GT(form->LastRun().ErrorsReported, 0);
    EXPECT_EQ(readFile(dir.file("inc.asm")), "; value comes later\r\n");
    EXPECT_GT(editor().ListBox1->count(), 0);
    EXPECT_EQ(editor().ListBox1->Kind(0), 'E');
    EXPECT_TRUE(form->Action("ActionFindNextError")->isEnabled());
    EXPECT_FALSE(fileExists(dir.file("inc.asm.$$$")));
    EXPECT_FALSE(fileExists(dir.file("prog.asm.$$$")));
}

TEST_F(AssemblyRun, AProgramWatchingTheFolderSeesOnlyTheOutputsWritten)
{
    const QString main = file("prog.asm", kProgram);
    const QString inc = file("inc.asm", "; value comes later\r\n");
    // A copy an older version left behind after a crash is the user's to keep.
    writeFile(dir.file("prog.asm.$$$"), "saved before the crash\r\n");
    form->OpenPath(inc);
    editor().InsertText(0, 0, {"value:  EQU 42", ""});
    form->OpenPath(main);
    editor().InsertText(0, 0, {"; unsaved", ""});
    TFolderWatcher watcher(dir.path());
    form->Action("ActionAssemblerAssemble")->trigger();
    EXPECT_TRUE(form->SuccessFlag);
    EXPECT_EQ(readFile(dir.file("prog.BIN")), std::string("\x3E\x2A\xC3\x00\x00", 5));
    for (const std::string& name : watcher.touched())
        EXPECT_TRUE(name == "prog.BIN" || name == "prog.ERR" || name.rfind(".prog.", 0) == 0) << name; // outputs only
    EXPECT_EQ(readFile(dir.file("prog.asm")), kProgram);
    EXPECT_EQ(readFile(dir.file("prog.asm.$$$")), "saved before the crash\r\n");
}

TEST_F(AssemblyRun, TheMessagesComeFromMemoryWhenTheResultFileCannotBeWritten)
{
    file("prog.asm", "        LD A,(IX+200)\r\n");
    fs::create_directory(dir.file("prog.ERR")); // in the way of the result file
    form->OpenPath(q(dir.file("prog.asm")));
    form->Action("ActionAssemblerAssemble")->trigger();
    EXPECT_FALSE(form->SuccessFlag);
    TMessageList& list = *editor().ListBox1;
    ASSERT_EQ(list.count(), 2); // the error, and why the result file is missing
    std::set<QString> files;
    for (int row = 0; row < list.count(); ++row) {
        EXPECT_EQ(list.Kind(row), 'E');
        files.insert(list.File(row));
        if (list.File(row) == q(dir.file("prog.asm"))) {
            EXPECT_EQ(list.Line(row), 1);
            EXPECT_TRUE(list.Text(row).contains("(E10068)")) << list.Text(row).toStdString();
            EXPECT_FALSE(list.Text(row).startsWith("Unknown error")); // the back-end's own text
        }
    }
    EXPECT_EQ(files, (std::set<QString>{q(dir.file("prog.asm")), q(dir.file("prog.ERR"))}));
    EXPECT_TRUE(fs::is_directory(dir.file("prog.ERR")));
}

TEST_F(AssemblyRun, ListingAndLabelTableOpenAfterTheRun)
{
    settings->ParserOptions = "LISTING=1;LABELTAB=1;";
    file("inc.asm", "value:  EQU 1\r\n");
    form->OpenPath(file("prog.asm", kProgram));
    form->Action("ActionAssemblerAssemble")->trigger();
    ASSERT_TRUE(form->LastRun().ListingWritten);
    ASSERT_TRUE(editor().IsOpen(q(dir.file("prog.LST"))));
    EXPECT_FALSE(editor().LinesOfFile(q(dir.file("prog.LST")))->IsAssembler);
    EXPECT_EQ(editor().CurrentFileName(), q(dir.file("prog.asm"))); // the next F9 takes the source
    EXPECT_TRUE(editor().FindSymbol1->isEnabled());
    ASSERT_NE(editor().SymbolTable.Find("START"), nullptr);
    EXPECT_EQ(editor().SymbolTable.Find("START")->value, "0");

    form->Action("ActionAssemblerSyntaxCheck")->trigger(); // no output, the listing stays as it was
    EXPECT_FALSE(form->LastRun().ListingWritten);
    EXPECT_TRUE(form->SuccessFlag);
}

TEST_F(AssemblyRun, TheProjectDecidesMainFileOptionsAndBuildNumber)
{
    file("inc.asm", "value:  EQU 1\r\n");
    const QString main = file("main.asm", kProgram);
    const QString member = file("inc2.asm", "; member\r\n");
    const QString outside = file("other.asm", "        NOP\r\n");
    TProject& p = form->Project();
    p.Add(main);
    p.Add(member);
    p.MainFile = 0;
    p.DLLName = "TGT_Z80.so";
    p.ParserOptions = "LISTING=1;";
    p.BuildNumber = 7;
    p.VersionMajor = 2;
    p.VersionMinor = 3;
    p.Modified = false;

    // The current file outside the project: it is assembled with the defaults (no listing), no build.
    form->OpenPath(outside);
    form->Action("ActionAssemblerAssemble")->trigger();
    EXPECT_EQ(QFile::decodeName(QByteArray::fromStdString(form->LastRun().OutputBase)), q(dir.file("other")));
    EXPECT_FALSE(form->LastRun().ListingWritten);
    EXPECT_EQ(form->LastRun().BuildNumber, -1);
    EXPECT_EQ(p.BuildNumber, 7);
    EXPECT_FALSE(p.Modified);

    // A member that is not the main file: the main file with the project's options, build + 1.
    form->OpenPath(member);
    form->Action("ActionAssemblerAssemble")->trigger();
    EXPECT_EQ(QFile::decodeName(QByteArray::fromStdString(form->LastRun().OutputBase)), q(dir.file("main")));
    EXPECT_TRUE(form->LastRun().ListingWritten);
    EXPECT_EQ(p.BuildNumber, 8);
    EXPECT_TRUE(p.Modified);
    EXPECT_EQ(form->LastRun().BuildNumber, 8);
    EXPECT_EQ(form->LastRun().VersionMajor, 2);
    EXPECT_EQ(form->LastRun().VersionMinor, 3);

    form->Action("ActionAssemblerSyntaxCheck")->trigger(); // a check never counts
    EXPECT_EQ(p.BuildNumber, 8);
    p.BuildNumber = 2147483647; // the last number is kept
    form->Action("ActionAssemblerAssemble")->trigger();
    EXPECT_EQ(p.BuildNumber, 2147483647);
    p.AutoIncrement = false;
    p.BuildNumber = 1;
    form->Action("ActionAssemblerAssemble")->trigger();
    EXPECT_EQ(p.BuildNumber, 1);
}

TEST_F(AssemblyRun, AFailingSetupOrACancelledSaveRunsNothing)
{
    settings->DLLName = "TGT_NONE.so";
    form->OpenPath(file("prog.asm", "        NOP\r\n"));
    auto shown = answerDialogs([&] { form->Action("ActionAssemblerAssemble")->trigger(); }, {"BitBtn1"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.startsWith(u("Laden des Assemblers fehlgeschlagen: "))) << shown[0].text.toStdString();
    EXPECT_FALSE(form->SuccessFlag);
    EXPECT_FALSE(fileExists(dir.file("prog.asm.$$$")));
    EXPECT_FALSE(fileExists(dir.file("prog.BIN")));

    settings->DLLName = "TGT_Z80.so";
    form->Action("ActionFileNew")->trigger();
    saveAnswer.clear(); // the save dialog of the unnamed file is cancelled
    TASMSpecialInfo info;
    EXPECT_EQ(form->RunAssembler(info), 1);
    EXPECT_EQ(info.ErrorsReported, 0);
    saveAnswer = q(dir.file("saved.asm"));
    EXPECT_EQ(form->RunAssembler(info), 0); // saved first, then assembled
    EXPECT_TRUE(fileExists(dir.file("saved.BIN")));
}

TEST_F(AssemblyRun, AnEngineFailureIsShownAndTheIdeGoesOn)
{
    host.directory = ORBIL_TEST_BACKEND_DIR;
    settings->DLLName = "TGT_TEST.so";
    const QString source = file("crash.asm", "        TNOP\r\n        TERR CRASH\r\n");
    form->OpenPath(source);
    editor().InsertText(0, 0, {"; edited", ""});
    auto shown = answerDialogs([&] { form->Action("ActionAssemblerAssemble")->trigger(); }, {"BitBtn1"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains("test back-end failure")) << shown[0].text.toStdString();
    ASSERT_GT(editor().ListBox1->count(), 0); // the run's messages are listed as well
    EXPECT_EQ(editor().ListBox1->Line(0), 3);
    EXPECT_FALSE(form->AssemblyRunning());
    EXPECT_FALSE(form->SuccessFlag);
    EXPECT_EQ(readFile(dir.file("crash.asm")), "        TNOP\r\n        TERR CRASH\r\n");
    EXPECT_FALSE(fileExists(dir.file("crash.asm.$$$")));
    EXPECT_TRUE(form->Action("ActionFileSave")->isEnabled()); // the run-disabled actions are back

    // The engine takes the next run.
    editor().DeleteRange(2, 0, 2, 18);
    form->Action("ActionAssemblerAssemble")->trigger();
    EXPECT_TRUE(form->SuccessFlag) << editor().ListBox1->count() << " "
                                   << (editor().ListBox1->count() ? editor().ListBox1->Text(0).toStdString() : "");
}

TEST_F(AssemblyRun, TheBatchSwitchAssemblesAndEndsOnlyOnSuccess)
{
    file("inc.asm", "value:  EQU 5\r\n");
    file("prog.asm", kProgram);
    file("bad.asm", "        LD A,\r\n");
    EXPECT_TRUE(form->ApplyCommandLine({"/A", "prog.asm"}, q(dir.path())));
    EXPECT_TRUE(fileExists(dir.file("prog.BIN")));
    EXPECT_FALSE(form->ApplyCommandLine({"/A", "bad.asm"}, q(dir.path())));
    EXPECT_GT(editor().ListBox1->count(), 0); // the messages are there to read
}

TEST_F(AssemblyRun, FindAddressGoesToTheLineThatMadeTheCode)
{
    form->OpenPath(file("prog.asm", "        ORG 100h\r\n        NOP\r\n        NOP\r\n        LD A,1\r\n"));
    form->findAddressDialog().AddressEdit->setText("102h");
    auto shown = answerDialogs([&] { form->Action("ActionFindAddress")->trigger(); }, {"OkButton"});
    EXPECT_EQ(shown.size(), 1u); // the address dialog only
    EXPECT_EQ(editor().Current()->CaretLine, 3);
    EXPECT_FALSE(fileExists(dir.file("prog.BIN"))); // a search writes nothing

    form->findAddressDialog().AddressEdit->setText("$0FFF");
    shown = answerDialogs([&] { form->Action("ActionFindAddress")->trigger(); }, {"OkButton", "BitBtn1"});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].caption, "Adresse suchen");
    EXPECT_EQ(shown[1].text, "Die gesuchte Adresse wurde nicht gefunden.");
}

TEST_F(AssemblyRun, StartenAssemblesAndStartsTheConfiguredEmulator)
{
    form->OpenPath(file("prog.asm", "        NOP\r\n"));
    EXPECT_FALSE(form->Action("ActionAssemblerRun")->isEnabled()); // no command line yet
    TEpromEmulatorConfig emulator;
    emulator.CommandLine = "cp *.BIN " + q(dir.file("copy.bin")); // an "emulator" that takes a copy
    emulator.DOSName = false;
    settings->EpromEmulator.SetConfig("TGT_Z80.so", emulator);
    form->UpdateActionStates();
    ASSERT_TRUE(form->Action("ActionAssemblerRun")->isEnabled());
    form->Action("ActionAssemblerRun")->trigger();
    EXPECT_EQ(form->infoForm().StatusLabel->text(), u("Erfolgreich übersetzt und im EPROM-Emulator gestartet."));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fileExists(dir.file("copy.bin")); }, 5000)); // it got the output file
    EXPECT_EQ(readFile(dir.file("copy.bin")), readFile(dir.file("prog.BIN")));

    // With errors the emulator is not started.
    editor().InsertText(0, 0, {"        LD A,", ""});
    form->Action("ActionAssemblerRun")->trigger();
    EXPECT_EQ(form->infoForm().StatusLabel->text(), u("Der Sourcecode enthielt Fehler."));
    form->Action("ActionAssemblerSyntaxCheck")->trigger();
    EXPECT_EQ(form->infoForm().CodeSizeLabel->text(), "n.a.");
}

TEST_F(AssemblyRun, AnAbortedRunLeavesTheDiskAlone)
{
    std::string program;
    for (int i = 0; i < 2000; ++i)
        program += "        NOP\r\n";
    const QString source = file("big.asm", program);
    form->OpenPath(source);
    editor().InsertText(0, 0, {"; edited", ""});
    bool clicked = false;
    host.onMessages = [&] { // Abbruch in the engine's progress window, during the run
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!clicked && w->objectName() == "TFSDialog" && w->isVisible()) {
                EXPECT_TRUE(form->AssemblyRunning());
                EXPECT_FALSE(form->Action("ActionFileSave")->isEnabled()); // run-disabled meanwhile
                child<QPushButton>(w, "BitBtn1")->click();
                clicked = true;
            }
    };
    form->Action("ActionAssemblerAssemble")->trigger();
    host.onMessages = nullptr;
    ASSERT_TRUE(clicked);
    EXPECT_FALSE(form->SuccessFlag);
    EXPECT_TRUE(editor().ListBox1->Text(0).startsWith("Abbruch durch Benutzer"));
    EXPECT_EQ(readFile(dir.file("big.asm")), program);
    EXPECT_FALSE(fileExists(dir.file("big.asm.$$$")));
    EXPECT_TRUE(editor().IsModifiedFile(source));
    EXPECT_TRUE(form->Action("ActionFileSave")->isEnabled());
}

// Every run answers in the editor's status bar, a clean one too; the answer stays until the next
// run or the next edit of the text.
TEST_F(AssemblyRun, EveryRunTellsItsOutcomeInTheStatusBarUntilTheNextEdit)
{
    // The listing reloaded after the run keeps the outcome; with warnings on, the run's closing
    // line is no warning.
    settings->ParserOptions = "LISTING=1;LABELTAB=1;WARNINGS=1;";
    file("inc.asm", "value:  EQU 1\r\n");
    form->OpenPath(file("prog.asm", kProgram));
    const QLabel* panel = editor().findChild<QLabel*>("StatusPanel3");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->accessibleName(), u("Ergebnis des letzten Laufs"));
    EXPECT_EQ(panel->text(), "");

    struct TCase {
        const char* name;
        const char* command;
        const char* dll;
        std::vector<std::string> program;
        std::size_t dialogs; // message boxes the run shows
        const char* expected; // %1 errors, %2 warnings, %3 bytes as the run counted them
    };
    const std::vector<std::string> clean = {"        ORG 0", "start:  LD A,value", "        JP start",
                                            "        INCLUDE \"inc.asm\""};
    const TCase cases[] = {
        {"clean", "ActionAssemblerAssemble", "TGT_Z80.so", clean, 0, "Übersetzt: 0 Fehler, 0 Warnungen, 5 Bytes"},
        {"errors", "ActionAssemblerAssemble", "TGT_Z80.so", {"        LD A,", "        JP nowhere"}, 0,
         "Fehlgeschlagen: %1 Fehler, %2 Warnungen"},
        {"check", "ActionAssemblerSyntaxCheck", "TGT_Z80.so", clean, 0, "Geprüft: 0 Fehler, 0 Warnungen"},
        {"no back-end", "ActionAssemblerAssemble", "TGT_NONE.so", clean, 1, "Nicht übersetzt: Assembler nicht geladen"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        settings->DLLName = c.dll;
        editor().Current()->Document.ReplaceLines(c.program);
        editor().InsertText(0, 0, {"; " + std::string(c.name), ""});
        EXPECT_EQ(panel->text(), ""); // the edit cleared the last outcome
        const auto shown = answerDialogs([&] { form->Action(c.command)->trigger(); }, {"BitBtn1"});
        EXPECT_EQ(shown.size(), c.dialogs);
        QString expected = u(c.expected);
        if (expected.contains("%1")) {
            EXPECT_GT(form->LastRun().ErrorsReported, 0);
            expected = expected.arg(form->LastRun().ErrorsReported).arg(form->LastRun().WarningsReported);
        }
        EXPECT_EQ(panel->text(), expected);
        EXPECT_EQ(panel->toolTip(), expected); // in full when a narrow window cuts the panel off
        EXPECT_EQ(editor().RunOutcome(), expected);
    }
    editor().InsertText(0, 0, {"; a comment", ""});
    EXPECT_EQ(panel->text(), "");
    EXPECT_EQ(panel->toolTip(), "");
}

// Every family's example project opens, and F9 assembles its main file with the project's own
// back-end and options, whatever the settings say, and writes the main file's .BIN.
TEST_F(AssemblyRun, EachExampleProjectAssemblesWithItsOwnBackEnd)
{
    fs::copy(ORBIL_SOURCE_DIR "examples", dir.file("examples"), fs::copy_options::recursive);
    struct TCase {
        const char* project;
        const char* main;
        const char* dll;
    };
    const TCase cases[] = {
        {"z80/crc16.APJ", "z80/crc16", "TGT_Z80.so"},
        {"8051/blink.APJ", "8051/blink", "TGT_51.so"},
        {"avr/blink.APJ", "avr/blink", "TGT_AVR.so"},
        {"8048/patterns.APJ", "8048/patterns", "TGT_48.so"},
    };
    settings->DLLName = "TGT_48.so"; // the projects must not depend on the default
    settings->ASMOptions = "PROCTYPE=UNKNOWN;";
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.project);
        const std::string base = dir.file("examples/") + c.main;
        EXPECT_TRUE(answerDialogs([&] { form->OpenPath(q(dir.file("examples/") + c.project)); }, {}).empty());
        ASSERT_EQ(form->Project().Path, q(dir.file("examples/") + c.project));
        ASSERT_TRUE(form->Project().HasMainFile());
        EXPECT_EQ(form->Project().DLLName, c.dll);
        EXPECT_EQ(form->RunLibrary(), c.dll);
        const auto shown = answerDialogs([&] { form->Action("ActionAssemblerAssemble")->trigger(); }, {});
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(form->SuccessFlag) << editor().RunOutcome().toStdString();
        EXPECT_EQ(editor().RunOutcome(), u("Übersetzt: 0 Fehler, 0 Warnungen, %1 Bytes").arg(fs::file_size(base + ".BIN")));
        EXPECT_GT(fs::file_size(base + ".BIN"), 0u); // the closing line of the run counts as no warning
        EXPECT_TRUE(fs::exists(base + ".LST"));
    }
}
