// The environment options dialog: every setting it edits reaches the settings on OK and none on
// Abbrechen, the ranges and visibility rules, the colour grid, the custom colours and the previews.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <string>

#include "DialogTestSupport.h"
#include "EditFontList.h"
#include "GlobalOptionsUnit.h"
#include "HiliteClasses.h"
#include "IniFile.h"
#include "OptionsDialog.h"

namespace {

// Literal texts with umlauts are converted from UTF-8.
QString u(const char* text) { return QString::fromUtf8(text); }

// Every key the settings write, as one text.
std::string iniText(const TLocalOptions& settings)
{
    // Writes the settings into an in-memory ini file and joins every section and key as
    // "[section]\nkey=value\n". Two settings objects can then be compared as text, which proves
    // that Abbrechen touched nothing at all.
    TIniFile file;
    settings.write(file);
    std::string text;
    for (const std::string& section : file.sectionNames()) {
        text += "[" + section + "]\n";
        for (const auto& [key, value] : file.entries(section))
            text += key + "=" + value + "\n";
    }
    return text;
}

// Settings as they start: the defaults and one file in the history.
TLocalOptions startSettings()
{
    TLocalOptions settings;
    settings.FileHistory.AddFile("/tmp/a.asm");
    settings.Language = "DE";
    return settings;
}

void clickCell(TColorGrid* grid, int index, Qt::MouseButton button)
{
    // Clicks the centre of a grid cell; the left button sets the text colour and the right button
    // the background.
    QTest::mouseClick(grid, button, Qt::NoModifier, grid->CellRect(index).center());
}

// Colours are stored as 0x00BBGGRR, so pure red is 0x0000FF. Lime, 0x00FF00, reads the same in
// either byte order.
int red() { return 0x0000FF; }   // as the settings write a colour (0x00BBGGRR)
int green() { return 0x00FF00; } // the grid's lime

// One row per setting. `name` becomes the test name suffix. `changed` must be false on
// startSettings() and true once `change` has been applied.
struct TSettingCase {
    const char* name;
    std::function<void(TOptionsDialog&)> change;
    std::function<bool(const TLocalOptions&)> changed; // the setting holds the new value
};

// The Font case picks the last family in the combo and checks both the stored name and entry 0 of
// the derived font list, so the font list must be rebuilt as well.
const TSettingCase kSettingCases[] = {
    {"Font", [](TOptionsDialog& d) { d.FontCombo->setCurrentIndex(d.FontCombo->count() - 1); },
     [](const TLocalOptions& s) { return s.Font != "Courier New" && s.FontList().Entries[0].Font.family() == s.Font; }},
    {"FontSize", [](TOptionsDialog& d) { d.FontSizeEdit->setValue(14); },
     [](const TLocalOptions& s) { return s.FontSize == 14; }},
    {"VerticalDivider", [](TOptionsDialog& d) { d.DividerBox->setChecked(true); },
     [](const TLocalOptions& s) { return s.VerticalDivider; }},
    {"VerticalDividerPos", [](TOptionsDialog& d) { d.DividerPosEdit->setValue(99); },
     [](const TLocalOptions& s) { return s.VerticalDividerPos == 99; }},
    {"FixedTabs", [](TOptionsDialog& d) { d.AutoTabsBox->setChecked(false); },
     [](const TLocalOptions& s) { return s.FixedTabs; }},
    {"TabLength", [](TOptionsDialog& d) { d.TabLengthEdit->setValue(4); },
     [](const TLocalOptions& s) { return s.TabLength == 4; }},
    {"Language", [](TOptionsDialog& d) { d.LanguageCombo->setCurrentIndex(d.LanguageCombo->findText("English")); },
     [](const TLocalOptions& s) { return s.Language == "EN"; }},
    {"UndoSteps", [](TOptionsDialog& d) { d.UndoStepsEdit->setValue(500); },
     [](const TLocalOptions& s) { return s.UndoSteps == 500; }},
    {"GlobalBookmarks", [](TOptionsDialog& d) { d.GlobalBookmarksBox->setChecked(true); },
     [](const TLocalOptions& s) { return s.GlobalBookmarks; }},
    {"CompleteProjectOpen", [](TOptionsDialog& d) { d.CompleteProjectOpenBox->setChecked(false); },
     [](const TLocalOptions& s) { return !s.CompleteProjectOpen; }},
    {"CompactOnSave", [](TOptionsDialog& d) { d.CompactOnSaveBox->setChecked(false); },
     [](const TLocalOptions& s) { return !s.CompactOnSave; }},
    {"CreateBackups", [](TOptionsDialog& d) { d.CreateBackupsBox->setChecked(false); },
     [](const TLocalOptions& s) { return !s.CreateBackups; }},
    {"BackupGenerations", [](TOptionsDialog& d) { d.GenerationsEdit->setValue(5); },
     [](const TLocalOptions& s) { return s.BackupGenerations == 5; }},
    {"AutoSave", [](TOptionsDialog& d) { d.AutoSaveBox->setChecked(true); },
     [](const TLocalOptions& s) { return s.AutoSave; }},
    {"AutoSaveTime", [](TOptionsDialog& d) { d.AutoSaveTimeEdit->setValue(30); },
     [](const TLocalOptions& s) { return s.AutoSaveTime == 30; }},
    {"ReopenFileOnStart", [](TOptionsDialog& d) { d.ReopenFileBox->setChecked(true); },
     [](const TLocalOptions& s) { return s.ReopenFileOnStart; }},
    {"ReopenProjectOnStart", [](TOptionsDialog& d) { d.ReopenProjectBox->setChecked(true); },
     [](const TLocalOptions& s) { return s.ReopenProjectOnStart; }},
    {"MultipleInstances", [](TOptionsDialog& d) { d.MultipleInstancesBox->setChecked(true); },
     [](const TLocalOptions& s) { return s.MultipleInstances; }},
    {"FileHistory", [](TOptionsDialog& d) { d.ClearHistoryButton->click(); },
     [](const TLocalOptions& s) { return s.FileHistory.SlotPath(0).isEmpty(); }},
    {"TextColor", [](TOptionsDialog& d) { d.SelectElement(hilite::kComment); clickCell(d.ColorGrid, 9, Qt::LeftButton); },
     [](const TLocalOptions& s) { return s.TextColor(hilite::kComment) == red(); }},
    {"BackgroundColor",
     [](TOptionsDialog& d) { d.SelectElement(hilite::kComment); clickCell(d.ColorGrid, 10, Qt::RightButton); },
     [](const TLocalOptions& s) { return s.BackgroundColor(hilite::kComment) == green(); }},
    {"Bold", [](TOptionsDialog& d) { d.SelectElement(hilite::kNumber); d.BoldBox->setChecked(true); },
     [](const TLocalOptions& s) { return s.Style(hilite::kNumber) == fontstyle::kBold; }},
    {"Italic", [](TOptionsDialog& d) { d.SelectElement(hilite::kNumber); d.ItalicBox->setChecked(true); },
     [](const TLocalOptions& s) { return s.Style(hilite::kNumber) == fontstyle::kItalic; }},
    {"Underline", [](TOptionsDialog& d) { d.SelectElement(hilite::kNumber); d.UnderlineBox->setChecked(true); },
     [](const TLocalOptions& s) { return s.Style(hilite::kNumber) == fontstyle::kUnderline; }},
    {"MoreColorsText",
     [](TOptionsDialog& d) {
         d.SelectElement(hilite::kString);
         // The chooseColor hook stands in for the colour dialog. QColor(0x12, 0x34, 0x56) in the
         // 0x00BBGGRR layout is stored as 0x563412.
         d.chooseColor = [](const QColor&) { return QColor(0x12, 0x34, 0x56); };
         d.MoreColorsButton->click();
     },
     [](const TLocalOptions& s) { return s.TextColor(hilite::kString) == 0x563412; }},
    {"MoreColorsBackground",
     [](TOptionsDialog& d) {
         d.SelectElement(hilite::kString);
         d.chooseColor = [](const QColor&) { return QColor(0x12, 0x34, 0x56); };
         // A right click on "Weitere Farben" aims the chosen colour at the background instead of
         // the text.
         QTest::mouseClick(d.MoreColorsButton, Qt::RightButton);
     },
     [](const TLocalOptions& s) { return s.BackgroundColor(hilite::kString) == 0x563412; }},
    {"UserDefColors",
     [](TOptionsDialog& d) {
         // The hook returns an invalid colour, so no element colour changes, but it fills custom
         // colour slot 2 first. Slot 2 is letter C, and RGB AB CD EF is written as EFCDAB, giving
         // "ColorC=EFCDAB".
         d.chooseColor = [](const QColor&) {
             QColorDialog::setCustomColor(2, QColor(0xAB, 0xCD, 0xEF));
             return QColor();
         };
         d.MoreColorsButton->click();
     },
     [](const TLocalOptions& s) { return s.UserDefColors.contains("ColorC=EFCDAB"); }},
    {"SyntaxHilite", [](TOptionsDialog& d) { d.SyntaxHiliteBox->setChecked(false); },
     [](const TLocalOptions& s) { return !s.SyntaxHilite; }},
    {"SymbolCheck", [](TOptionsDialog& d) { d.SymbolCheckBox->setChecked(true); },
     [](const TLocalOptions& s) { return s.SymbolCheck; }},
    {"RedrawIdleTime", [](TOptionsDialog& d) { d.RedrawIdleEdit->setValue(50); },
     [](const TLocalOptions& s) { return s.RedrawIdleTime == 50; }},
    {"AutoUpdate", [](TOptionsDialog& d) { d.AutoUpdateBox->setChecked(true); },
     [](const TLocalOptions& s) { return s.AutoUpdate; }},
    {"UpdateIdleTime", [](TOptionsDialog& d) { d.UpdateIdleEdit->setValue(20); },
     [](const TLocalOptions& s) { return s.UpdateIdleTime == 20; }},
    {"HelpFontSize", [](TOptionsDialog& d) { d.HelpFontSizeEdit->setValue(14); },
     [](const TLocalOptions& s) { return s.HelpFontSize == 14; }},
};

class EverySetting : public ::testing::TestWithParam<TSettingCase> {};

TEST_P(EverySetting, ReachesTheSettingsOnOkAndNotOnAbbrechen)
{
    // Each case runs twice, once with OK and once with Abbrechen, each time on a fresh dialog and
    // fresh settings.
    for (const bool ok : {true, false}) {
        TOptionsDialog dialog;
        TLocalOptions settings = startSettings();
        // QColorDialog's custom colours are shared by the whole process. Resetting slot 2 and
        // clearing UserDefColors makes the UserDefColors case start unchanged whatever ran before.
        QColorDialog::setCustomColor(2, Qt::white);
        settings.UserDefColors.clear();
        const std::string before = iniText(settings);
        // The precondition ensures that a change is actually detectable for this case.
        ASSERT_FALSE(GetParam().changed(settings));
        bool accepted = !ok;
        answerModalDialog([&] { accepted = dialog.Execute(settings); },
                          [&](QWidget*) {
                              GetParam().change(dialog);
                              // Edits show up at once in the dialog's scratch copy; only OK copies
                              // them into `settings`.
                              EXPECT_TRUE(GetParam().changed(dialog.Scratch()));
                              (ok ? dialog.OkButton : dialog.CancelButton)->click();
                          });
        EXPECT_EQ(accepted, ok);
        if (ok)
            EXPECT_TRUE(GetParam().changed(settings));
        else
            EXPECT_EQ(iniText(settings), before);
    }
}

// Each case is named after its setting, e.g.
// OptionsDialog/EverySetting.ReachesTheSettingsOnOkAndNotOnAbbrechen/FontSize.
INSTANTIATE_TEST_SUITE_P(OptionsDialog, EverySetting, ::testing::ValuesIn(kSettingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The dialog is loaded and shown without Execute, so the tests drive the widgets directly and read
// the results from Scratch(). The fixture's `settings` stays untouched unless a test reloads it.
struct OptionsDialog : ::testing::Test {
    TOptionsDialog dialog;
    TLocalOptions settings = startSettings();
    void SetUp() override
    {
        dialog.Load(settings);
        dialog.show();
    }
};

TEST_F(OptionsDialog, CaptionPagesAndButtons)
{
    EXPECT_EQ(dialog.windowTitle(), "Optionen");
    // There are four tabs, and the help context follows the current tab: 6, 5, 7 and 8 in tab
    // order.
    ASSERT_EQ(dialog.Pages->count(), 4);
    const char* pages[] = {"Editoroptionen", "Öffnen/Sichern", "Editorfarben", "Syntaxhilfen"};
    const int contexts[] = {6, 5, 7, 8};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dialog.Pages->tabText(i), u(pages[i]));
        dialog.Pages->setCurrentIndex(i);
        EXPECT_EQ(dialog.HelpContext(), contexts[i]);
    }
    EXPECT_EQ(dialog.OkButton->text(), "OK");
    EXPECT_EQ(dialog.CancelButton->text(), "Abbrechen");
    ASSERT_NE(dialog.HelpButton, nullptr);
    EXPECT_EQ(dialog.MultipleInstancesBox->toolTip(), u("Wenn ausgewählt, kann Orbil mehrmals gestartet werden. "));
    EXPECT_EQ(dialog.ReopenFileBox->text(), u("Letze Datei &wieder öffnen"));
    // Every visible button, spin box, combo box and list must expose a non-empty accessible name.
    // Qt's internal children, whose object names start with "qt_", are skipped. Each failure names
    // the widget's class and object name.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
             qobject_cast<QListWidget*>(w)) && !w->isHidden() && !w->objectName().startsWith("qt_")) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(a, nullptr);
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
    }
}

TEST_F(OptionsDialog, Ranges)
{
    struct TRange {
        QSpinBox* edit;
        int low, high, step;
    };
    const TRange ranges[] = {
        {dialog.FontSizeEdit, 6, 72, 1},        {dialog.DividerPosEdit, 1, 1023, 1}, {dialog.TabLengthEdit, 2, 250, 1},
        {dialog.UndoStepsEdit, 1, 32768, 1},    {dialog.GenerationsEdit, 1, 9, 1},   {dialog.AutoSaveTimeEdit, 1, 60, 1},
        {dialog.RedrawIdleEdit, 5, 300, 1},     {dialog.UpdateIdleEdit, 5, 30, 1},   {dialog.HelpFontSizeEdit, 8, 18, 2},
    };
    // The help font size is the only range stepping by 2, from 8 to 18.
    for (const TRange& r : ranges) {
        EXPECT_EQ(r.edit->minimum(), r.low) << r.edit->objectName().toStdString();
        EXPECT_EQ(r.edit->maximum(), r.high) << r.edit->objectName().toStdString();
        EXPECT_EQ(r.edit->singleStep(), r.step) << r.edit->objectName().toStdString();
    }
    // QSpinBox clamps 1000 to the maximum of 250, and the scratch copy takes the clamped value.
    dialog.TabLengthEdit->setValue(1000);
    EXPECT_EQ(dialog.Scratch().TabLength, 250);
}

TEST_F(OptionsDialog, ControlsShownOnlyWhileTheirBoxIsChecked)
{
    struct TRule {
        QCheckBox* box;
        std::vector<QWidget*> shown;
    };
    const TRule rules[] = {
        {dialog.DividerBox, {dialog.DividerPosEdit, dialog.DividerPosLabel}},
        {dialog.CreateBackupsBox, {dialog.GenerationsEdit, dialog.GenerationsLabel}},
        {dialog.AutoSaveBox, {dialog.AutoSaveTimeEdit, dialog.AutoSaveEveryLabel, dialog.AutoSaveMinutesLabel}},
        {dialog.AutoUpdateBox, {dialog.UpdateIdleEdit, dialog.UpdateIdleLabel, dialog.UpdateIdleUnitLabel}},
    };
    // Each box is set on, off, then on again, so both transitions are checked and hiding proves
    // reversible. isHidden tests the widget's own hidden flag.
    for (const TRule& rule : rules)
        for (const bool on : {true, false, true}) {
            rule.box->setChecked(on);
            for (QWidget* w : rule.shown)
                EXPECT_EQ(!w->isHidden(), on) << rule.box->objectName().toStdString();
        }
}

TEST_F(OptionsDialog, ClearHistoryDisablesItselfAndStartsDisabledWithoutHistory)
{
    // Clicking disables the button but clears only the scratch copy; the fixture's settings keep
    // their entry. Loading settings with an empty history leaves the button disabled from the
    // start.
    EXPECT_TRUE(dialog.ClearHistoryButton->isEnabled());
    dialog.ClearHistoryButton->click();
    EXPECT_FALSE(dialog.ClearHistoryButton->isEnabled());
    EXPECT_FALSE(settings.FileHistory.SlotPath(0).isEmpty());
    dialog.Load(TLocalOptions());
    EXPECT_FALSE(dialog.ClearHistoryButton->isEnabled());
}

TEST_F(OptionsDialog, ElementListSortedByNameFirstSelected)
{
    ASSERT_EQ(dialog.ElementList->count(), kTextElementCount);
    // The names must be strictly ascending, so no two elements may share a name.
    for (int row = 1; row < dialog.ElementList->count(); ++row)
        EXPECT_LT(dialog.ElementList->item(row - 1)->text(), dialog.ElementList->item(row)->text());
    EXPECT_EQ(dialog.ElementList->currentRow(), 0);
    EXPECT_EQ(dialog.CurrentElement(), hilite::kInstruction); // "Assemblerbefehle"
}

TEST_F(OptionsDialog, SelectingAnElementShowsItsColoursAndStyle)
{
    // Red is grid cell 9 and 0xFFFF00, aqua in the 0x00BBGGRR layout, is cell 14. The dialog is
    // reloaded so that it picks these values up.
    settings.SetTextColor(hilite::kRegister, red());
    settings.SetBackgroundColor(hilite::kRegister, 0xFFFF00); // aqua
    settings.SetStyle(hilite::kRegister, fontstyle::kBold | fontstyle::kUnderline);
    dialog.Load(settings);
    dialog.SelectElement(hilite::kRegister);
    EXPECT_EQ(dialog.ColorGrid->TextIndex(), 9);
    EXPECT_EQ(dialog.ColorGrid->BackgroundIndex(), 14);
    EXPECT_TRUE(dialog.BoldBox->isChecked());
    EXPECT_FALSE(dialog.ItalicBox->isChecked());
    EXPECT_TRUE(dialog.UnderlineBox->isChecked());
    // Switching to the plain element must replace all three indicators with that element's own
    // values rather than keep the previous ones.
    dialog.SelectElement(hilite::kPlain);
    EXPECT_EQ(dialog.ColorGrid->TextIndex(), 0);
    EXPECT_EQ(dialog.ColorGrid->BackgroundIndex(), 15);
    EXPECT_FALSE(dialog.BoldBox->isChecked());
}

TEST_F(OptionsDialog, GridClicksSetTextAndBackground)
{
    dialog.SelectElement(hilite::kComment);
    // Blue, cell 12, is stored as 0xFF0000 and yellow, cell 11, as 0x00FFFF. The background click
    // leaves the text colour as it was.
    clickCell(dialog.ColorGrid, 12, Qt::LeftButton); // blue
    EXPECT_EQ(dialog.Scratch().TextColor(hilite::kComment), 0xFF0000);
    EXPECT_EQ(dialog.ColorGrid->TextIndex(), 12);
    clickCell(dialog.ColorGrid, 11, Qt::RightButton); // yellow
    EXPECT_EQ(dialog.Scratch().BackgroundColor(hilite::kComment), 0x00FFFF);
    EXPECT_EQ(dialog.ColorGrid->BackgroundIndex(), 11);
    EXPECT_EQ(dialog.Scratch().TextColor(hilite::kComment), 0xFF0000);
}

TEST_F(OptionsDialog, TextColourOnlyAndUnstyledElements)
{
    for (int n = 0; n < kTextElementCount; ++n) {
        dialog.SelectElement(n);
        // Elements 14, 19 and 21 allow only a text colour, so the grid and "Weitere Farben" right
        // clicks leave their background unchanged. Bold and underline are enabled only for
        // elements below 14.
        const bool textOnly = n == 14 || n == 19 || n == 21;
        EXPECT_EQ(dialog.ColorGrid->BackgroundAllowed(), !textOnly) << n;
        EXPECT_EQ(dialog.BoldBox->isEnabled(), n < 14) << n;
        EXPECT_EQ(dialog.UnderlineBox->isEnabled(), n < 14) << n;
        const int before = dialog.Scratch().BackgroundColor(n);
        clickCell(dialog.ColorGrid, 4, Qt::RightButton);
        dialog.chooseColor = [](const QColor&) { return QColor(1, 2, 3); };
        // For the other elements the background ends as QColor(1, 2, 3), stored as 0x030201,
        // overwriting the grid click before it.
        QTest::mouseClick(dialog.MoreColorsButton, Qt::RightButton);
        if (textOnly)
            EXPECT_EQ(dialog.Scratch().BackgroundColor(n), before) << n;
        else
            EXPECT_EQ(dialog.Scratch().BackgroundColor(n), 0x030201) << n;
    }
}

TEST_F(OptionsDialog, ColourDialogStartsWithTheElementsColour)
{
    dialog.SelectElement(hilite::kNumber);
    // The colour dialog must start from the current element's colours: purple, cell 5, is 0x800080
    // for the left click, and silver, cell 8, is 0xC0C0C0 for the right click. The hook returns an
    // invalid colour, so nothing is changed.
    clickCell(dialog.ColorGrid, 5, Qt::LeftButton);  // purple
    clickCell(dialog.ColorGrid, 8, Qt::RightButton); // silver
    QColor asked;
    dialog.chooseColor = [&](const QColor& initial) {
        asked = initial;
        return QColor();
    };
    dialog.MoreColorsButton->click();
    EXPECT_EQ(asked, QColor(0x80, 0x00, 0x80));
    QTest::mouseClick(dialog.MoreColorsButton, Qt::RightButton);
    EXPECT_EQ(asked, QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(OptionsDialog, CustomColoursGoToTheColourDialogAndBack)
{
    // Letters map to slots A=0 … P=15, and each value is in 0x00BBGGRR, so 0000FF is red and
    // FF0000 is blue. The text read back always has exactly 16 entries, A to P, so neither the
    // malformed item nor ColorZ adds one.
    TOptionsDialog::LoadCustomColors("ColorA=0000FF,ColorP=FF0000,nonsense,ColorZ=123456");
    EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::red));
    EXPECT_EQ(QColorDialog::customColor(15), QColor(Qt::blue));
    const QString text = TOptionsDialog::CustomColorsText();
    EXPECT_TRUE(text.startsWith("ColorA=0000FF,ColorB=")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(",ColorP=FF0000")) << text.toStdString();
    EXPECT_EQ(text.count(','), 15);
}

TEST_F(OptionsDialog, DividerPreviewShowsTheLine)
{
    // On page 2, Editorfarben, the preview must show the divider in red at mid-height 40 pixels in
    // from its right edge. A pixel near the top, left of the line, keeps element 0's white
    // background.
    dialog.Pages->setCurrentIndex(2);
    dialog.SelectElement(hilite::kDivider);
    clickCell(dialog.ColorGrid, 9, Qt::LeftButton); // red line
    const QImage image = dialog.ElementPreview->grab().toImage();
    const int x = image.width() - 1 - 40;
    EXPECT_EQ(image.pixelColor(x, image.height() / 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(x - 5, 2), QColor(Qt::white)); // element 0's background
}

// A preview redraws after a change: the time from the change to the paint is printed.
TEST_F(OptionsDialog, PreviewsRepaintWhenAValueChanges)
{
    struct TRepaint {
        const char* what;
        int page;
        TPreviewBox* preview;
        std::function<void()> change;
    };
    const TRepaint cases[] = {
        {"font name", 0, dialog.FontPreview, [&] { dialog.FontCombo->setCurrentIndex(dialog.FontCombo->count() - 1); }},
        {"font size", 0, dialog.FontPreview, [&] { dialog.FontSizeEdit->setValue(20); }},
        {"text colour", 2, dialog.ElementPreview, [&] { clickCell(dialog.ColorGrid, 9, Qt::LeftButton); }},
        {"background", 2, dialog.ElementPreview, [&] { clickCell(dialog.ColorGrid, 10, Qt::RightButton); }},
        {"bold", 2, dialog.ElementPreview, [&] { dialog.BoldBox->setChecked(true); }},
        {"element", 2, dialog.ElementPreview, [&] { dialog.SelectElement(hilite::kHelpText); }},
    };
    for (const TRepaint& c : cases) {
        dialog.Pages->setCurrentIndex(c.page);
        // Pending paints from the page switch are flushed first, so they are not taken for the
        // change's repaint.
        QApplication::processEvents();
        const int before = c.preview->PaintCount();
        QElapsedTimer timer;
        timer.start();
        c.change();
        // Only a paint within 2000 ms is asserted; the printed time is for reading and is never
        // checked.
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.preview->PaintCount() > before; }, 2000)) << c.what;
        std::printf("preview redraw after %s change: %lld ms\n", c.what, static_cast<long long>(timer.elapsed()));
    }
}

TEST_F(OptionsDialog, FontListHoldsFixedPitchFamiliesAndTheSettingsName)
{
    // Entry 0 is the name from the settings and is exempt from the check. Every later entry must
    // be a fixed-pitch family.
    ASSERT_GE(dialog.FontCombo->count(), 2);
    EXPECT_EQ(dialog.FontCombo->currentText(), "Courier New");
    for (int i = 1; i < dialog.FontCombo->count(); ++i)
        EXPECT_TRUE(QFontDatabase::isFixedPitch(dialog.FontCombo->itemText(i))) << dialog.FontCombo->itemText(i).toStdString();
}

// Pictures of the four pages for looking at (ORBIL_SCREENSHOTS names a folder).
TEST_F(OptionsDialog, PagesDrawn)
{
    // Images are saved only when ORBIL_SCREENSHOTS is set; otherwise the test just checks that
    // every page renders.
    const QString folder = qEnvironmentVariable("ORBIL_SCREENSHOTS");
    settings.FileHistory.AddFile("/tmp/b.asm");
    settings.SetTextColor(hilite::kUnknownSymbol, red());
    dialog.Load(settings);
    // With these boxes checked, their dependent controls are visible in the pictures.
    dialog.DividerBox->setChecked(true);
    dialog.AutoSaveBox->setChecked(true);
    dialog.AutoUpdateBox->setChecked(true);
    for (int i = 0; i < 4; ++i) {
        dialog.Pages->setCurrentIndex(i);
        if (i == 2)
            dialog.SelectElement(hilite::kUnknownSymbol);
        const QImage image = dialog.grab().toImage();
        EXPECT_FALSE(image.isNull());
        if (!folder.isEmpty())
            image.save(QStringLiteral("%1/options-page%2.png").arg(folder).arg(i));
    }
    // Every element's preview, one below the other, and the font list as it drops down.
    const QSize size = dialog.ElementPreview->size();
    // Each element's preview is drawn into its own band of one preview height, in element order.
    QImage strip(size.width(), size.height() * kTextElementCount, QImage::Format_RGB32);
    QPainter painter(&strip);
    for (int n = 0; n < kTextElementCount; ++n) {
        dialog.SelectElement(n);
        painter.drawPixmap(0, n * size.height(), dialog.ElementPreview->grab());
    }
    painter.end();
    dialog.Pages->setCurrentIndex(0);
    dialog.FontCombo->showPopup();
    // The dropped-down font list must be at least 300 pixels wide.
    EXPECT_GE(dialog.FontCombo->view()->width(), 300);
    const QImage list = dialog.FontCombo->view()->grab().toImage();
    dialog.FontCombo->hidePopup();
    if (!folder.isEmpty()) {
        strip.save(folder + "/options-elements.png");
        list.save(folder + "/options-fontlist.png");
    }
}

} // namespace

namespace {

// The colour dialog itself: it opens with the element's colour and its custom colours, and what it
// ends with goes back into the scratch copy.
TEST(OptionsColourDialog, OpensWithTheColourAndKeepsTheCustomColours)
{
    // Uses the real QColorDialog rather than the chooseColor hook.
    TOptionsDialog dialog;
    TLocalOptions settings;
    settings.UserDefColors = "ColorA=00FF00";
    settings.SetTextColor(hilite::kString, red());
    dialog.Load(settings);
    dialog.show();
    dialog.SelectElement(hilite::kString);
    answerModalDialog([&] { dialog.MoreColorsButton->click(); },
                      [&](QWidget* shown) {
                          auto* colours = qobject_cast<QColorDialog*>(shown);
                          ASSERT_NE(colours, nullptr);
                          EXPECT_EQ(colours->currentColor(), QColor(Qt::red));
                          // "ColorA=00FF00" loads lime into slot 0, and the dialog opens at the
                          // element's red.
                          EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::green));
                          QColorDialog::setCustomColor(1, QColor(Qt::blue));
                          colours->setCurrentColor(QColor(Qt::yellow));
                          colours->accept();
                      });
    // Accepting yellow stores 0x00FFFF. The saved custom colours then keep slot A and add blue in
    // slot B as FF0000.
    EXPECT_EQ(dialog.Scratch().TextColor(hilite::kString), 0x00FFFF);
    EXPECT_TRUE(dialog.Scratch().UserDefColors.startsWith("ColorA=00FF00,ColorB=FF0000,"))
        << dialog.Scratch().UserDefColors.toStdString();
}

} // namespace
