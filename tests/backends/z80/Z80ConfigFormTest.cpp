// The Z80 options dialog through ASM_CONFIGURE, shown offscreen and answered by a timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <functional>

#include "BackendEntryPoints.h"
#include "DialogTestSupport.h"

namespace {

// Runs ASM_CONFIGURE; `act` gets the dialog once it is shown and decides how it closes.
std::string configure(std::string options, int language, const std::function<void(QWidget*)>& act)
{
    // The options are taken by value and returned, so the caller sees exactly what ASM_CONFIGURE
    // wrote into them.
    TGuiHost host;
    answerModalDialog([&] { ASM_CONFIGURE(options, &host, language); }, act);
    return options;
}

} // namespace

TEST(Z80ConfigForm, CaptionsPerLanguage)
{
    // Each callback ends by pressing BitBtn2 (cancel) after checking the captions.
    configure("", 1, [](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Assembleroptionen");
        EXPECT_EQ(child<QGroupBox>(d, "GroupBox1")->title(), "Prozessor");
        EXPECT_EQ(child<QCheckBox>(d, "CheckBox1")->text(), "Erweiterte Syntax");
        EXPECT_EQ(child<QPushButton>(d, "BitBtn2")->text(), "Abbrechen");
        click(d, "BitBtn2");
    });
    configure("", 0, [](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Assembler options");
        EXPECT_EQ(child<QCheckBox>(d, "CheckBox2")->text(), "Undocumented instructions");
        EXPECT_EQ(child<QComboBox>(d, "ComboBox1")->itemText(2), "Z80180/Z8L180/Z8S180");
        click(d, "BitBtn2");
    });
}

TEST(Z80ConfigForm, ProcessorChoiceShowsItsOptions)
{
    configure("PROCTYPE=Z80CPU;UNDOCINSTR=1;", 0, [](QWidget* d) {
        auto* type = child<QComboBox>(d, "ComboBox1");
        auto* undoc = child<QCheckBox>(d, "CheckBox2");
        auto* predef = child<QCheckBox>(d, "CheckBox3");
        auto* base = child<QComboBox>(d, "ComboBox2");
        EXPECT_TRUE(undoc->isVisible());
        EXPECT_TRUE(undoc->isChecked());
        EXPECT_FALSE(predef->isVisible());
        EXPECT_FALSE(base->isVisible());
        // Choosing index 1 hides the undocumented checkbox and clears it, then shows the I/O
        // checkbox. The base combo appears only once that checkbox is checked.
        type->setCurrentIndex(1);
        EXPECT_FALSE(undoc->isVisible());
        EXPECT_FALSE(undoc->isChecked());
        EXPECT_TRUE(predef->isVisible());
        EXPECT_FALSE(base->isVisible());
        predef->click();
        EXPECT_TRUE(base->isVisible());
        click(d, "BitBtn2");
    });
}

TEST(Z80ConfigForm, OkWritesTheWholeOptionsString)
{
    // Resets the assembly copy first, so the label check after OK shows the change.
    ASM_SETUPOPTIONS("PROCTYPE=Z80CPU;EXTENDEDSYNTAX=1;UNDOCINSTR=0;PREDEFIO=0;");
    const std::string result = configure("PROCTYPE=Z80180;PREDEFIO=3;", 0, [](QWidget* d) {
        EXPECT_TRUE(child<QComboBox>(d, "ComboBox2")->isVisible());
        // PREDEFIO=3 opens with the base combo at index 2.
        EXPECT_EQ(child<QComboBox>(d, "ComboBox2")->currentIndex(), 2);
        child<QCheckBox>(d, "CheckBox1")->setChecked(false);
        click(d, "BitBtn1");
    });
    // OK keeps the given keys and appends EXTENDEDSYNTAX and UNDOCINSTR. UNDOCINSTR is 0 because
    // the Z80180 hides that option.
    EXPECT_EQ(result, "PROCTYPE=Z80180;PREDEFIO=3;EXTENDEDSYNTAX=0;UNDOCINSTR=0;");
    // The assembly copy took the new settings.
    TStringList labels;
    ASM_FILLPREDEFLABELS(labels);
    ASSERT_EQ(labels.count(), 57u);
    // With PREDEFIO=3 the I/O block starts at 128.
    EXPECT_EQ(labels.line(0), "CNTLA0=128");
    // Restores the plain Z80 settings for later tests.
    ASM_SETUPOPTIONS("PROCTYPE=Z80CPU;EXTENDEDSYNTAX=1;UNDOCINSTR=0;PREDEFIO=0;");
}

TEST(Z80ConfigForm, CancelChangesNothing)
{
    ASM_SETUPOPTIONS("PROCTYPE=Z80CPU;EXTENDEDSYNTAX=1;UNDOCINSTR=0;PREDEFIO=0;");
    const std::string result = configure("PROCTYPE=HD64180;", 0, [](QWidget* d) {
        // The processor choice changes in the dialog, but cancel discards it.
        child<QComboBox>(d, "ComboBox1")->setCurrentIndex(2);
        click(d, "BitBtn2");
    });
    EXPECT_EQ(result, "PROCTYPE=HD64180;");
    TStringList commands;
    ASM_FILLCOMMANDLIST(commands);
    // 90 = 67 + 23, so the assembly copy remained the plain Z80 preset before the dialog.
    EXPECT_EQ(commands.count(), 67u + 23u); // still the plain Z80
}

TEST(Z80ConfigForm, NoDialogWithoutAGui)
{
    std::string options = "PROCTYPE=Z80180;";
    TTestHost host; // hasGui() is false
    ASM_CONFIGURE(options, &host, 0);
    EXPECT_EQ(options, "PROCTYPE=Z80180;");
}

int main(int argc, char** argv)
{
    // The platform must be chosen before QApplication is constructed, so that dialogs open without
    // a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Returns non-zero when any test fails.
    return RUN_ALL_TESTS();
}
