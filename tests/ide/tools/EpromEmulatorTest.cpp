// The EPROM emulator: the command built from a configured line, starting it, and the dialog that
// edits the line of every family.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <stdexcept>

#include "DialogTestSupport.h"
#include "EpromEmuConfigDlg.h"
#include "EpromEmulator.h"
#include "IniFile.h"
#include "MessageHelpers.h"

namespace {

// Converts a UTF-8 literal to QString, so the expected German texts with umlauts, "ß" and
// guillemets compare character for character.
QString u(const char* text) { return QString::fromUtf8(text); }
// Converts the std::string paths that the temporary-folder helpers return.
QString q(const std::string& text) { return QString::fromStdString(text); }

// Output names that a shell would take apart or run.
const QString kNastyName = "a;b $(touch x) `touch y` 'q' \"d\" & c";

// Sets only the three fields that these tests vary; every other field of TEpromEmulatorConfig
// keeps its default.
TEpromEmulatorConfig config(const QString& line, bool resident = false, bool dosName = false)
{
    TEpromEmulatorConfig c;
    c.CommandLine = line;
    c.ResidentCommand = resident;
    c.DOSName = dosName;
    return c;
}

// Two families; TGT_51 has a command line in the settings file.
TEpromEmulatorOptions twoFamilies(const char* z80Line = "")
{
    // The settings text uses CRLF line ends. The Z80 section takes its line from the argument and
    // names no DOSName, while the TGT_51 section sets DOSName=0; the dialog test later sees the
    // Z80 box checked and the TGT_51 box clear.
    TIniFile ini;
    ini.parse(std::string("[EpromEmulator_TGT_Z80.SO]\r\nCommandLine=") + z80Line +
              "\r\n[EpromEmulator_TGT_51.SO]\r\nCommandLine=emu51 *.hex\r\nDOSName=0\r\n");
    TEpromEmulatorOptions options;
    // Each pair is a back-end file and its family name; the dialog test finds the families in the
    // combo in this order, Z80 first.
    options.read(ini, {{"TGT_Z80.SO", "Z80"}, {"TGT_51.SO", "MCS-51"}});
    return options;
}

// Runs a command and returns what it printed.
QString run(const TEmulatorCommand& command, const QString& folder)
{
    // Starts the program directly, with no shell, in the given folder. A process that fails to
    // start or runs longer than 10 seconds fails the test but still returns whatever it printed.
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(command.program, command.arguments);
    EXPECT_TRUE(process.waitForFinished(10000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Each test built on this fixture gets its own dir, which the DOS-name tests write their files
// into.
struct TFixture : ::testing::Test {
    TMessageDialogs dialogs;
    TTempDir dir;
};

using EpromEmulator = TFixture;
using EpromEmuConfig = TFixture;

} // namespace

TEST(EmulatorCommand, BuiltFromTheConfiguredLine)
{
    // Each case gives a configured line, the output path without its extension, and the program
    // and arguments expected. Outside the shell the line splits at runs of blanks, each "*"
    // becomes the path, and the first word is the program, so "*.sh" runs "/p/PROG.sh". The user's
    // double quotes only group words and are removed, and no quotes are added. A resident line
    // goes whole to "/bin/sh -c" with the path in single quotes; a quote inside the name becomes
    // '\'' as in "/p/it'\''s.bin".
    const struct {
        TEpromEmulatorConfig config;
        QString base;
        QString program;
        QStringList arguments;
    } cases[] = {
        {config("emu.exe -l *.hex /go"), "/p/PROG", "emu.exe", {"-l", "/p/PROG.hex", "/go"}},
        {config("emu *.hex"), "/p/PROG", "emu", {"/p/PROG.hex"}},
        {config("emu * /go"), "/p/PROG", "emu", {"/p/PROG", "/go"}},
        {config("*.sh"), "/p/PROG", "/p/PROG.sh", {}},
        {config("  emu   -l   *.hex  "), "/p/PROG", "emu", {"-l", "/p/PROG.hex"}},
        // Blanks in the folder: one argument, no quotes added.
        {config("emu -l *.hex /go"), "/my dir/PROG", "emu", {"-l", "/my dir/PROG.hex", "/go"}},
        // The user's quotes around the file, or part of a word.
        {config("emu \"*.hex\" /go"), "/my dir/PROG", "emu", {"/my dir/PROG.hex", "/go"}},
        {config("emu -f\"*.hex\""), "/my dir/PROG", "emu", {"-f/my dir/PROG.hex"}},
        {config("emu -f*.hex"), "/p/PROG", "emu", {"-f/p/PROG.hex"}},
        {config("emu *.$$$;x"), "/p/PROG", "emu", {"/p/PROG.$$$;x"}}, // no shell: ";" is a character
        {config("\"my emu\" -x \"a b\" *.bin"), "/p/PROG", "my emu", {"-x", "a b", "/p/PROG.bin"}},
        // Whatever the name holds, it stays one argument.
        {config("emu -l *.hex /go"), "/t/" + kNastyName, "emu", {"-l", "/t/" + kNastyName + ".hex", "/go"}},
        {config("emu \"*.hex\""), "/t/" + kNastyName, "emu", {"/t/" + kNastyName + ".hex"}},
        // A resident command runs in the shell with the file in single quotes.
        {config("copy *.bin lpt1", true), "/p/PROG", "/bin/sh", {"-c", "copy '/p/PROG.bin' lpt1"}},
        {config("copy *.bin>lpt1", true), "/p/PROG", "/bin/sh", {"-c", "copy '/p/PROG.bin'>lpt1"}},
        {config("cat \"*.bin\" > /dev/null", true), "/p/PROG", "/bin/sh", {"-c", "cat '/p/PROG.bin' > /dev/null"}},
        {config("cat *.bin", true), "/p/it's", "/bin/sh", {"-c", "cat '/p/it'\\''s.bin'"}},
        {config("echo $(cat *.bin) \"x\"", true), "/p/PROG", "/bin/sh", {"-c", "echo $(cat '/p/PROG.bin') \"x\""}},
        {config("cat \"$(echo \"*.bin\")\"", true), "/p/PROG", "/bin/sh", {"-c", "cat \"$(echo '/p/PROG.bin')\""}},
        {config("emu -f\"*.hex\"x", false), "/p/PROG", "emu", {"-f/p/PROG.hexx"}},
        {config("echo 'a' \"b\" \\\\ *", true), "/p/PROG", "/bin/sh", {"-c", "echo 'a' \"b\" \\\\ '/p/PROG'"}},
    };
    for (const auto& c : cases) {
        QString error;
        // The result is optional; on failure the reason is written to error.
        const auto command = BuildEmulatorCommand(c.config, c.base, error);
        ASSERT_TRUE(command.has_value()) << c.config.CommandLine.toStdString() << ": " << error.toStdString();
        EXPECT_EQ(command->program, c.program) << c.config.CommandLine.toStdString();
        EXPECT_EQ(command->arguments, c.arguments) << c.config.CommandLine.toStdString();
        // A successful build must leave error empty, not merely ignore it.
        EXPECT_TRUE(error.isEmpty());
    }
}

TEST(EmulatorCommand, RefusesWhatCannotBeStartedSafely)
{
    // Both refusal texts are compared exactly, so any wording change in the code must be made here
    // too.
    const QString faulty =
        u("Die EPROM-Emulator Konfiguration ist fehlerhaft. Das Programm konnte nicht geladen werden!");
    const QString quoted = u("Das Sternchen * steht im residenten Befehl in Anführungszeichen, einem Kommentar oder "
                             "einer Ersetzung der Shell. Dort kann der Dateiname nicht sicher eingesetzt werden.");
    // A line without "*" gets the general "faulty" message, even when it is resident. A DOS-name
    // config whose file is missing names that file. In a resident line, "*" inside a word in
    // double quotes, single quotes, backticks, ${...}, after a backslash, after "#" or in a
    // here-document gets the "quoted" message. A lone "*.bin" in double quotes is still accepted,
    // as the first test shows.
    const struct {
        TEpromEmulatorConfig config;
        QString error;
    } cases[] = {
        {config("emu"), faulty},
        {config(""), faulty},
        {config("copy lpt1", true), faulty},
        {config("emu *.hex", false, true), u("Die Datei «/nicht/da/PROG.hex» existiert nicht.")},
        // Where the shell would read the name as code or not as one word.
        {config("cat \"x*.bin\"", true), quoted},
        {config("cat 'x*.bin'", true), quoted},
        {config("cat `*.bin`", true), quoted},
        {config("echo ${x:-*.bin}", true), quoted},
        {config("echo \\*.bin", true), quoted},
        {config("echo # *.bin", true), quoted},
        {config("cat <<E\n*.bin\nE", true), quoted},
    };
    for (const auto& c : cases) {
        QString error;
        // The base path is expected not to exist, so the DOS-name case fails with
        // "/nicht/da/PROG.hex" in its message.
        EXPECT_FALSE(BuildEmulatorCommand(c.config, "/nicht/da/PROG", error).has_value())
            << c.config.CommandLine.toStdString();
        EXPECT_EQ(error, c.error) << c.config.CommandLine.toStdString();
    }
}

TEST_F(EpromEmulator, DosNamePassesAnExistingFileAsItIs)
{
    const QString base = q(dir.file("PROG"));
    // The file is left empty because only its existence is checked.
    writeFile(dir.file("PROG.hex"), "");
    QString error;
    const auto command = BuildEmulatorCommand(config("emu -l *.hex", false, true), base, error);
    ASSERT_TRUE(command.has_value()) << error.toStdString();
    EXPECT_EQ(command->arguments, (QStringList{"-l", base + ".hex"}));
    // The same error variable is reused; the failed build overwrites it with the name of the
    // missing ".bin" file.
    EXPECT_FALSE(BuildEmulatorCommand(config("emu -l *.bin", false, true), base, error).has_value());
    EXPECT_EQ(error, u("Die Datei «") + base + u(".bin» existiert nicht."));
}

// Runs real commands on a file whose name holds shell syntax, once through the resident shell path
// and once directly. Every case must print the full path, or the file's contents for the pipe
// case. At the end, only that one file may sit in the folder, which shows that neither "$(touch
// x)" nor "`touch y`" from the name ever ran.
TEST_F(EpromEmulator, NoShellTakesTheNameApart)
{
    const QString folder = q(dir.path());
    const QString base = folder + "/" + kNastyName;
    const QString file = base + ".bin";
    // "Inhalt" is what the piped case reads and upper-cases to "<INHALT>".
    writeFile(file.toStdString(), "Inhalt");
    const struct {
        const char* line;
        bool resident;
        QString printed;
    } cases[] = {
        {"printf %s *.bin", true, file},
        {"printf %s \"*.bin\"", true, file},
        {"printf '<%s>' \"$(cat *.bin)\" | tr a-z A-Z", true, "<INHALT>"},
        {"printf %s *.bin", false, file},
        {"printf [%s] \"*.bin\"", false, "[" + file + "]"},
    };
    for (const auto& c : cases) {
        QString error;
        // DOS name is on in every case, so the build also checks that the file written above
        // exists.
        const auto command = BuildEmulatorCommand(config(c.line, c.resident, true), base, error);
        ASSERT_TRUE(command.has_value()) << c.line << ": " << error.toStdString();
        // printf "%s" adds no newline, so the output must equal the path exactly.
        EXPECT_EQ(run(*command, folder), c.printed) << c.line;
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{kNastyName + ".bin"}); // no "x", no "y"
}

TEST_F(EpromEmulator, StartShowsWhyItFailed)
{
    // The starter stands in for launching a process; it records "program arg1|arg2" and returns
    // works, so both outcomes can be tested without running anything.
    TEpromEmulatorOptions options = twoFamilies();
    options.SetConfig("TGT_Z80.SO", config("emu -l *.hex"));
    QStringList started;
    bool works = true;
    auto starter = [&](const QString& program, const QStringList& arguments) {
        started << program + " " + arguments.join('|');
        return works;
    };
    bool result = false;
    // The family key is given in lower case here and found anyway. The empty list passed in and
    // the empty result mean that no message box may appear on success.
    EXPECT_TRUE(answerDialogs([&] { result = StartEpromEmulator(options, "tgt_z80.so", "/p/PROG", starter); }, {})
                    .empty());
    EXPECT_TRUE(result);
    EXPECT_EQ(started, QStringList{"emu -l|/p/PROG.hex"});

    // When the starter reports failure, StartEpromEmulator returns false and shows exactly one
    // message captioned "Starten".
    works = false;
    auto shown = answerDialogs([&] { result = StartEpromEmulator(options, "TGT_Z80.SO", "/p/PROG", starter); },
                               {"BitBtn1"});
    EXPECT_FALSE(result);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Starten");
    EXPECT_EQ(shown[0].text, "Die Kommandozeile zum Starten des Programms konnte nicht ausgeführt werden");

    started.clear();
    // A line without "*" cannot be built; the build's own message is shown, and the starter must
    // not be called at all.
    options.SetConfig("TGT_Z80.SO", config("emu"));
    shown = answerDialogs([&] { result = StartEpromEmulator(options, "TGT_Z80.SO", "/p/PROG", starter); }, {"BitBtn1"});
    EXPECT_FALSE(result);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Starten");
    EXPECT_EQ(shown[0].text,
              u("Die EPROM-Emulator Konfiguration ist fehlerhaft. Das Programm konnte nicht geladen werden!"));
    EXPECT_TRUE(started.empty());

    // A family that is not installed is not reported with a message but throws std::out_of_range.
    EXPECT_THROW(StartEpromEmulator(options, "TGT_AVR.SO", "/p/PROG", starter), std::out_of_range);
}

// True only for an installed family whose line is not empty; the lookup ignores case.
TEST(EmulatorConfigured, NeedsAnInstalledFamilyWithACommandLine)
{
    const TEpromEmulatorOptions options = twoFamilies();
    EXPECT_FALSE(EmulatorConfigured(options, "TGT_Z80.SO")); // empty line
    EXPECT_TRUE(EmulatorConfigured(options, "tgt_51.so"));
    EXPECT_FALSE(EmulatorConfigured(options, "TGT_AVR.SO")); // not installed
}

TEST_F(EpromEmuConfig, FamiliesKeepTheirOwnFields)
{
    // The button and box captions, the tooltip prefix and the disabled help button are checked
    // before Execute.
    TEpromEmuConfigDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "EPROM-Emulator Konfigurieren");
    EXPECT_EQ(dialog.ResidentBox->text(), "&COMMAND.COM residenter Befehl (z.B. COPY)");
    EXPECT_EQ(dialog.DOSNameBox->text(), u("&DOS-Dateinamen übergeben"));
    EXPECT_FALSE(dialog.HelpButton->isEnabled());
    EXPECT_TRUE(dialog.CommandEdit->toolTip().startsWith("Geben Sie hier das Kommando ein"));

    TEpromEmulatorOptions options = twoFamilies();
    bool accepted = false;
    // answerModalDialog runs Execute and drives the open dialog from the second lambda. The dialog
    // keeps a working copy of each family: switching the combo stores the fields of the family
    // being left and loads those of the one chosen, and options changes only on OK.
    answerModalDialog([&] { accepted = dialog.Execute(options); },
                      [&](QWidget*) {
                          ASSERT_EQ(dialog.FamilyCombo->count(), 2);
                          EXPECT_EQ(dialog.FamilyCombo->itemText(0), "Z80");
                          EXPECT_EQ(dialog.FamilyCombo->itemText(1), "MCS-51");
                          EXPECT_EQ(dialog.CommandEdit->text(), "");
                          EXPECT_TRUE(dialog.DOSNameBox->isChecked());
                          EXPECT_FALSE(dialog.ResidentBox->isChecked());
                          dialog.CommandEdit->setText("copy *.bin lpt1");
                          dialog.ResidentBox->setChecked(true);
                          // Leaving Z80 keeps its edited line and resident flag in the copy;
                          // TGT_51 then shows its own values from the settings.
                          dialog.FamilyCombo->setCurrentIndex(1);
                          EXPECT_EQ(dialog.CommandEdit->text(), "emu51 *.hex");
                          EXPECT_FALSE(dialog.DOSNameBox->isChecked());
                          EXPECT_FALSE(dialog.ResidentBox->isChecked());
                          dialog.DOSNameBox->setChecked(true);
                          dialog.FamilyCombo->setCurrentIndex(0);
                          EXPECT_EQ(dialog.CommandEdit->text(), "copy *.bin lpt1");
                          EXPECT_TRUE(dialog.ResidentBox->isChecked());
                          // Nothing reaches options while the dialog is open.
                          EXPECT_EQ(options.Config("TGT_Z80.SO").CommandLine, ""); // only the copy changed
                          dialog.OkButton->click();
                      });
    EXPECT_TRUE(accepted);
    // OK writes back every family, including the DOS-name box ticked for TGT_51 while it was
    // shown.
    EXPECT_EQ(options.Config("TGT_Z80.SO").CommandLine, "copy *.bin lpt1");
    EXPECT_TRUE(options.Config("TGT_Z80.SO").ResidentCommand);
    EXPECT_EQ(options.Config("TGT_51.SO").CommandLine, "emu51 *.hex");
    EXPECT_TRUE(options.Config("TGT_51.SO").DOSName);
}

TEST_F(EpromEmuConfig, OkWantsThePlaceholderAndAbbrechenDropsTheEdits)
{
    const QString warning = u("Die Kommandozeile muß ein Sternchen * als Platzhalter für die zu startende Binärdatei "
                              "enthalten");
    TEpromEmulatorOptions options = twoFamilies();
    TEpromEmuConfigDlg dialog;
    bool accepted = false;
    answerModalDialog([&] { accepted = dialog.Execute(options); },
                      [&](QWidget*) {
                          dialog.CommandEdit->setText("emu");
                          // OK with a line lacking "*" shows one warning and leaves the dialog
                          // open.
                          auto shown = answerDialogs([&] { dialog.OkButton->click(); }, {"BitBtn1"});
                          ASSERT_EQ(shown.size(), 1u);
                          EXPECT_EQ(shown[0].caption, "EPROM-Emulator Konfiguration");
                          EXPECT_EQ(shown[0].text, warning);
                          EXPECT_TRUE(dialog.isVisible());
                          // A family left without its placeholder is shown again.
                          dialog.FamilyCombo->setCurrentIndex(1);
                          // The faulty family is Z80, not the shown TGT_51, so OK switches the
                          // combo back to index 0 and shows its text again.
                          shown = answerDialogs([&] { dialog.OkButton->click(); }, {"BitBtn1"});
                          ASSERT_EQ(shown.size(), 1u);
                          EXPECT_EQ(shown[0].text, warning);
                          EXPECT_TRUE(dialog.isVisible());
                          EXPECT_EQ(dialog.FamilyCombo->currentIndex(), 0);
                          EXPECT_EQ(dialog.CommandEdit->text(), "emu");
                          // An empty line passes the check; only a non-empty line needs the
                          // placeholder.
                          dialog.CommandEdit->setText("");
                          EXPECT_TRUE(answerDialogs([&] { dialog.OkButton->click(); }, {}).empty());
                      });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(options.Config("TGT_Z80.SO").CommandLine, "");

    // The same dialog is opened again, now starting from the options saved by the first OK.
    answerModalDialog([&] { accepted = dialog.Execute(options); },
                      [&](QWidget*) {
                          dialog.CommandEdit->setText("emu *.hex");
                          dialog.FamilyCombo->setCurrentIndex(1);
                          dialog.CommandEdit->setText("");
                          // Cancel discards the edits of both families, including the TGT_51 line
                          // cleared in the dialog.
                          dialog.CancelButton->click();
                      });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(options.Config("TGT_Z80.SO").CommandLine, "");
    EXPECT_EQ(options.Config("TGT_51.SO").CommandLine, "emu51 *.hex");
}

TEST_F(EpromEmuConfig, WithoutBackEndsThereIsNothingToConfigure)
{
    TEpromEmulatorOptions none;
    TEpromEmuConfigDlg dialog;
    bool accepted = true;
    // With no families, Execute shows one message and returns false; the test answers only that
    // message and opens no modal dialog.
    const auto shown = answerDialogs([&] { accepted = dialog.Execute(none); }, {"BitBtn1"});
    EXPECT_FALSE(accepted);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "EPROM-Emulator Konfiguration");
    EXPECT_EQ(shown[0].text, u("Es ist keine Assembler-DLL installiert, daher kann der EPROM-Emulator nicht "
                               "konfiguriert werden."));
}

TEST(OemValidator, AcceptsOnlyCodePage850)
{
    // A text is accepted only when every character is in code page 850: ASCII, German letters,
    // "É", box drawing and "¤" pass, while "€", "‰" and a CJK character are Invalid.
    TOemValidator validator;
    const struct {
        const char* text;
        QValidator::State state;
    } cases[] = {
        {"copy *.bin lpt1", QValidator::Acceptable},
        {"emu -l *.hex ä ß É ░ ¤", QValidator::Acceptable},
        {"emu €", QValidator::Invalid}, // Windows-1252 has it, 850 not
        {"emu ‰", QValidator::Invalid},
        {"emu 中", QValidator::Invalid},
    };
    for (const auto& c : cases) {
        QString text = u(c.text);
        int pos = 0;
        EXPECT_EQ(validator.validate(text, pos), c.state) << c.text;
    }
}
