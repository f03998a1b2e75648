// The engine's windows, shown offscreen: the options dialog through PARSER_CONFIGURE and the
// progress window of a run with its Abort button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "ParserExports.h"
#include "DialogTestSupport.h"

namespace {

// Runs PARSER_CONFIGURE; `act` gets the dialog once it is shown and decides how it closes.
void configure(std::string& engine, std::string& backend, std::string& backendOptions, int language,
               const std::function<void(QWidget*)>& act)
{
    // The host is created with ORBIL_BIN_DIR, the folder in which the back-ends named in these
    // tests (TGT_51.so, TGT_Z80.so) are expected.
    TGuiHost host(ORBIL_BIN_DIR);
    // PARSER_CONFIGURE blocks inside the modal dialog, so `act` must close it with one of its
    // buttons or the call never returns.
    answerModalDialog([&] { PARSER_CONFIGURE(engine, backend, backendOptions, &host, language); }, act);
}

} // namespace

TEST(EngineDialogs, CaptionsAndTheMacrosCheckBox)
{
    // Language 1 gives the German captions, and LISTING=0 with LISTINGMACROS=1 yields a macros box
    // that is checked but disabled. The back-end is given in lower case; the combo box still finds
    // it, and it comes back in the case the engine knows.
    std::string engine = "LABELMODE=1;LISTING=0;LISTINGMACROS=1;WARNINGS=1;", backend = "tgt_51.so", options = "";
    configure(engine, backend, options, 1, [](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Konfiguration");
        EXPECT_EQ(child<QGroupBox>(d, "GroupBox1")->title(), "Prozessorfamilie");
        EXPECT_EQ(child<QPushButton>(d, "Button1")->text(), "&Optionen");
        EXPECT_EQ(child<QCheckBox>(d, "CheckBox4")->text(), "Intel\u00ae-&HEX Datei erzeugen");
        EXPECT_EQ(child<QComboBox>(d, "ComboBox1")->currentText(), "8051"); // letter case of the name aside
        // With LABELMODE=1 the first radio button is the one expected to be checked.
        EXPECT_TRUE(child<QRadioButton>(d, "RadioButton1")->isChecked());
        auto* listing = child<QCheckBox>(d, "CheckBox1");
        auto* macros = child<QCheckBox>(d, "CheckBox5");
        EXPECT_FALSE(macros->isEnabled()); // only with a listing
        EXPECT_TRUE(macros->isChecked());
        // Checking the listing box enables the macros box; the second click turns the listing off
        // again, so the result still holds LISTING=0.
        listing->click();
        EXPECT_TRUE(macros->isEnabled());
        listing->click();
        // BitBtn1 is OK. It writes every key in a fixed order, and the keys missing from the input
        // (LABELTAB, INTELHEX, EXTENDEDSYMBOLS) come out as 0.
        child<QPushButton>(d, "BitBtn1")->click();
    });
    // The disabled macros box is still written.
    EXPECT_EQ(engine, "LABELMODE=1;LISTING=0;LISTINGMACROS=1;LABELTAB=0;WARNINGS=1;INTELHEX=0;EXTENDEDSYMBOLS=0;");
    EXPECT_EQ(backend, "TGT_51.so");
}

TEST(EngineDialogs, CancelLeavesTheStringsEvenAfterTheBackEndDialog)
{
    // The engine string lacks most keys, so a Cancel that completed or rewrote it would show in
    // the check below.
    std::string engine = "LISTING=1;", backend = "TGT_Z80.so", options = "PROCTYPE=Z80CPU;";
    configure(engine, backend, options, 0, [](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Configuration");
        // The back-end's own dialog: confirm it with the Z180, then cancel the engine's.
        QTimer::singleShot(0, [] {
            QWidget* inner = QApplication::activeModalWidget();
            ASSERT_NE(inner, nullptr);
            child<QComboBox>(inner, "ComboBox1")->setCurrentIndex(2);
            child<QPushButton>(inner, "BitBtn1")->click();
        });
        child<QPushButton>(d, "Button1")->click();
        // Changing the family after the inner dialog was confirmed, then pressing BitBtn2
        // (Cancel), must leave all three strings as passed in, including the back-end options the
        // inner OK produced.
        child<QComboBox>(d, "ComboBox1")->setCurrentIndex(0);
        child<QPushButton>(d, "BitBtn2")->click();
    });
    EXPECT_EQ(engine, "LISTING=1;");
    EXPECT_EQ(backend, "TGT_Z80.so");
    EXPECT_EQ(options, "PROCTYPE=Z80CPU;");
}

TEST(EngineDialogs, OkTakesTheBackEndOptionsOfItsDialog)
{
    std::string engine = "", backend = "TGT_Z80.so", options = "PROCTYPE=Z80CPU;";
    configure(engine, backend, options, 0, [](QWidget* d) {
        QTimer::singleShot(0, [] {
            QWidget* inner = QApplication::activeModalWidget();
            // Index 1 of the back-end's processor list is expected to give PROCTYPE=HD64180,
            // together with the full set of that dialog's keys.
            child<QComboBox>(inner, "ComboBox1")->setCurrentIndex(1);
            child<QPushButton>(inner, "BitBtn1")->click();
        });
        child<QPushButton>(d, "Button1")->click();
        // The engine's OK takes over the options confirmed in the inner dialog. It also fills the
        // empty engine string with all seven keys at 0.
        child<QPushButton>(d, "BitBtn1")->click();
    });
    EXPECT_EQ(options, "PROCTYPE=HD64180;PREDEFIO=0;EXTENDEDSYNTAX=1;UNDOCINSTR=0;");
    EXPECT_EQ(engine, "LABELMODE=0;LISTING=0;LISTINGMACROS=0;LABELTAB=0;WARNINGS=0;INTELHEX=0;EXTENDEDSYMBOLS=0;");
}

TEST(EngineDialogs, AbortInTheProgressWindowEndsTheRun)
{
    TTempDir dir;
    std::string source;
    // 2000 lines give each pass many processMessages calls, so the handler meets the progress
    // window while "Pass 1" is running.
    for (int i = 0; i < 2000; ++i)
        source += " NOP\n";
    writeFile(dir.file("main.asm"), source);
    TGuiHost host(ORBIL_BIN_DIR);
    ASSERT_EQ(PARSER_SETUP("WARNINGS=0;", "", "TGT_Z80.so", "", &host), 0);
    bool clicked = false;
    // Runs from the engine's message processing during the run. It finds the visible top-level
    // progress window by its object name and fails the test if none is shown.
    host.onMessages = [&] {
        QWidget* progress = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "TFSDialog" && w->isVisible())
                progress = w;
        ASSERT_NE(progress, nullptr) << "the progress window is not shown";
        EXPECT_EQ(child<QPushButton>(progress, "BitBtn1")->text(), "Abort");
        // Abort is clicked only once, the first time the title reads "Pass 1"; later calls only
        // check that the window is still there.
        if (!clicked && progress->windowTitle() == "Pass 1") {
            child<QPushButton>(progress, "BitBtn1")->click();
            clicked = true;
        }
    };
    TASMSpecialInfo info;
    PARSER_ASSEMBLE(dir.file("main.asm"), &host, 0, &info);
    PARSER_CLEAR();
    EXPECT_TRUE(clicked);
    // The pass has closed its files when the run reports the break.
    EXPECT_EQ(readFile(dir.file("main.ERR")), "1 E 20 0 0 ?\r\n");
    // The break is the only error counted; the unfinished pass adds nothing.
    EXPECT_EQ(info.ErrorsReported, 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == "TFSDialog") << "the progress window is freed at the end";
}

int main(int argc, char** argv)
{
    // The offscreen platform has to be chosen before QApplication is constructed, so the windows
    // work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // One QApplication serves all tests and must exist before any widget is created.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
