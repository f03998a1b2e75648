// Optionen → Umgebung from the main window: OK hands the new settings to the editor, its bookmarks
// and the syntax help window; Abbrechen changes nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "CodeEditorForm.h"
#include "CodeEditorMainForm.h"
#include "CommandRegistry.h"
#include "DialogTestSupport.h"
#include "GlobalOptionsUnit.h"
#include "HiliteClasses.h"
#include "MessageHelpers.h"
#include "OptionsDialog.h"
#include "SyntaxHelpForm.h"

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

struct OptionsFlow : ::testing::Test {
    OptionsFlow() : host(ORBIL_BIN_DIR)
    {
        // Points the XDG data location into the temporary directory before the settings and main
        // window exist, so anything they resolve through it lands there.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.file("share")));
        settings = std::make_unique<TGlobalOptions>(&host, dir.file("orbil.ini"));
        // The main window keeps the settings object it is built from, so the settings must outlive
        // it; the destructor relies on that order.
        form = std::make_unique<TAsmCodeEditMainForm>(*settings, &host);
        // Showing the window and running the event loop once gives the widgets real geometry
        // before the tests read line heights or grab images.
        form->show();
        QApplication::processEvents();
        // Opens a file of two CRLF-terminated comment lines so that editor() has an editor to
        // return.
        writeFile(dir.file("a.asm"), "; one\r\n; two\r\n");
        form->OpenPath(q(dir.file("a.asm")));
    }
    ~OptionsFlow() override
    {
        // The form goes first because it was built on *settings and &host; settings goes next,
        // while host and dir are still alive.
        form.reset();
        settings.reset();
    }
    // Dereferences the main window's current editor, which exists because the constructor opened
    // a.asm.
    TCodeEditForm& editor() { return *form->Editor(); }
    // Umgebung, the dialog changed by `change`, then OK or Abbrechen.
    void options(const std::function<void(TOptionsDialog&)>& change, bool ok)
    {
        // Triggers Optionen → Umgebung. The second callable receives the modal widget that
        // appears, checks that it is a TOptionsDialog, applies `change`, and closes it with OK or
        // Abbrechen.
        answerModalDialog([&] { form->Action(TCommand::OptionsEnvironment)->trigger(); },
                          [&](QWidget* shown) {
                              auto* dialog = dynamic_cast<TOptionsDialog*>(shown);
                              ASSERT_NE(dialog, nullptr);
                              change(*dialog);
                              (ok ? dialog->OkButton : dialog->CancelButton)->click();
                          });
    }

    // Declared before host and the settings, so dir.file() is usable in the constructor body.
    TTempDir dir;
    TGuiHost host;
    TMessageDialogs dialogs;
    std::unique_ptr<TGlobalOptions> settings;
    std::unique_ptr<TAsmCodeEditMainForm> form;
};

TEST_F(OptionsFlow, TheCommandIsEnabledAndOpensTheDialog)
{
    // The action is reached here by its object name, while options() reaches it through the
    // TCommand value.
    EXPECT_TRUE(form->Action("ActionOptionsEnvironment")->isEnabled());
    options([](TOptionsDialog& d) { EXPECT_EQ(d.windowTitle(), "Optionen"); }, false);
}

TEST_F(OptionsFlow, OkGivesTheEditorItsNewFontAbbrechenDoesNot)
{
    const int height = editor().LineHeight();
    // A cancelled font size of 24 leaves the stored default of 10 and the editor's line height
    // unchanged. The same edit confirmed with OK is stored and makes the lines strictly taller.
    options([](TOptionsDialog& d) { d.FontSizeEdit->setValue(24); }, false);
    EXPECT_EQ(settings->FontSize, 10);
    EXPECT_EQ(editor().LineHeight(), height);
    options([](TOptionsDialog& d) { d.FontSizeEdit->setValue(24); }, true);
    EXPECT_EQ(settings->FontSize, 24);
    EXPECT_GT(editor().LineHeight(), height);
}

TEST_F(OptionsFlow, ColoursChangedAndCancelledLeaveTheEditorAsItWas)
{
    const int before = settings->TextColor(hilite::kComment);
    options([](TOptionsDialog& d) {
        d.SelectElement(hilite::kComment);
        // A left click sets the text colour; the change is then cancelled.
        QTest::mouseClick(d.ColorGrid, Qt::LeftButton, Qt::NoModifier, d.ColorGrid->CellRect(9).center());
    }, false);
    EXPECT_EQ(settings->TextColor(hilite::kComment), before);
    EXPECT_EQ(editor().Settings().FontList().Entries[hilite::kComment].FontColor, colorFromSetting(before));
}

TEST_F(OptionsFlow, GlobalBookmarksSwitchedOnRemoveEveryBookmark)
{
    editor().ToggleBookmark(3);
    ASSERT_TRUE(editor().BookmarkSet(3));
    options([](TOptionsDialog& d) { d.UndoStepsEdit->setValue(7); }, true);
    EXPECT_TRUE(editor().BookmarkSet(3)); // other settings keep them
    options([](TOptionsDialog& d) { d.GlobalBookmarksBox->setChecked(true); }, true);
    EXPECT_TRUE(settings->GlobalBookmarks);
    EXPECT_FALSE(editor().BookmarkSet(3));
}

TEST_F(OptionsFlow, ListeLoeschenThenAbbrechenKeepsTheHistory)
{
    // Gives the history an entry in slot 0, so a cancelled "Liste löschen" can be seen to keep it
    // and a confirmed one to empty it.
    settings->FileHistory.AddFile("/tmp/x.asm");
    options([](TOptionsDialog& d) { d.ClearHistoryButton->click(); }, false);
    EXPECT_EQ(settings->FileHistory.SlotPath(0), "/tmp/x.asm");
    options([](TOptionsDialog& d) { d.ClearHistoryButton->click(); }, true);
    EXPECT_TRUE(settings->FileHistory.SlotPath(0).isEmpty());
}

TEST_F(OptionsFlow, TheHelpWindowTakesItsColours)
{
    // The help window must be shown for grab() to render it with the new colours.
    form->HelpWindow()->show();
    options([](TOptionsDialog& d) {
        d.SelectElement(hilite::kHelpText);
        // A right click sets the background colour, here for the help text element.
        QTest::mouseClick(d.ColorGrid, Qt::RightButton, Qt::NoModifier, d.ColorGrid->CellRect(14).center()); // aqua
    }, true);
    QApplication::processEvents();
    const QImage page = form->HelpWindow()->grab().toImage();
    int aqua = 0;
    // Samples every fourth pixel in each direction and counts exact matches with Qt::cyan; a
    // single match passes the test.
    for (int y = 0; y < page.height(); y += 4)
        for (int x = 0; x < page.width(); x += 4)
            aqua += page.pixelColor(x, y) == QColor(Qt::cyan);
    EXPECT_GT(aqua, 0);
}

TEST_F(OptionsFlow, SymbolCheckFollowsTheSetting)
{
    // Switches symbol checking on and then off with OK. After the second OK the setting is false
    // and the editor reports no running check.
    options([](TOptionsDialog& d) { d.SymbolCheckBox->setChecked(true); }, true);
    EXPECT_TRUE(settings->SymbolCheck);
    options([](TOptionsDialog& d) { d.SymbolCheckBox->setChecked(false); }, true);
    EXPECT_FALSE(settings->SymbolCheck);
    EXPECT_FALSE(editor().SymbolCheckRunning());
}

} // namespace
