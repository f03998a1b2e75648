// The main window: its command registry, menus and tool bars, the enabled states, the command line, and
// the file and project flows with every question and what is written or closed after each answer.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <memory>
#include <set>
#include <csignal>

#include "Backups.h"
#include "CodeEditorForm.h"
#include "CodeEditorMainForm.h"
#include "CodePrinter.h"
#include "CommandRegistry.h"
#include "ProgramHelpForm.h"
#include "DialogTestSupport.h"
#include "EditorPaintBox.h"
#include "GlobalOptionsUnit.h"
#include "MessageHelpers.h"
#include "ParserExports.h"
#include "SyntaxHelpForm.h"

namespace {

// Both helpers build QStrings: u reads UTF-8 literals such as umlaut captions, and q converts the
// std::string paths the temporary folder hands out.
QString u(const char* text) { return QString::fromUtf8(text); }
QString q(const std::string& text) { return QString::fromStdString(text); }

// The described action table, written out here and not taken from the program, and the redo
// command this program adds after the undo command.
struct TExpectedAction {
    // Object name used with form->Action to look the action up.
    const char* name;
    // Menu text with its "&" accelerator, compared with QAction::text.
    const char* caption;
    // Expected tool tip; an empty hint is not checked.
    const char* hint;
    // In QKeySequence::PortableText form, such as "Ctrl+F2"; empty means no shortcut.
    const char* shortcut;
    // Window title of the tool bar that carries the action; empty means it is on none.
    const char* bar;
    bool run; // disabled while an assembly runs
};
// 49 rows. The 23 marked run match the count that
// AnAssemblyRunDisablesExactlyTheTwentyThreeRunActions checks against the registry's refused
// commands.
const TExpectedAction kExpected[] = {
    {"ActionFileNew", "&Neu", "Neue Assembler-Datei", "", "Datei", false},
    {"ActionFileNewText", "Neue &Textdatei", "Neue Textdatei", "", "Datei", false},
    {"ActionFileNewProject", "Neues P&rojekt", "", "", "", true},
    {"ActionFileOpen", "Ö&ffnen...", "Datei öffnen", "", "Datei", false},
    {"ActionFileProjectOpen", "&Projekt öffnen...", "Projekt öffnen", "", "Datei", true},
    {"ActionFileSave", "&Speichern", "Datei speichern", "Ctrl+F2", "Datei", true},
    {"ActionFileSaveAs", "Speichern &unter...", "", "Shift+F2", "", true},
    {"ActionFileSaveProject", "Pro&jekt speichern", "Projekt speichern", "", "Datei", true},
    {"ActionFileSaveProjectAs", "Proje&kt speichern unter...", "", "", "", true},
    {"ActionFileSaveAll", "&Alles speichern", "Alles speichern", "F2", "Datei", true},
    {"ActionFileClose", "S&chließen", "", "Shift+F4", "", true},
    {"ActionFilePrint", "&Drucken...", "Drucken", "", "Datei", false},
    {"ActionFilePrintSetup", "Drucker&einrichtung...", "", "", "", false},
    {"ActionFileExit", "&Beenden", "", "Alt+F4", "", true},
    {"ActionFileHistory", "ActionFileHistory", "", "", "", true},
    {"ActionEditUndo", "&Rückgängig", "Rückgängig", "Ctrl+Z", "Bearbeiten", false},
    {"ActionEditRedo", "&Wiederherstellen", "", "Ctrl+Shift+Z", "", false},
    {"ActionEditCut", "&Ausschneiden", "Ausschneiden", "Ctrl+X", "Bearbeiten", false},
    {"ActionEditCopy", "&Kopieren", "Kopieren", "Ctrl+C", "Bearbeiten", false},
    {"ActionEditPaste", "&Einfügen", "Einfügen", "Ctrl+V", "Bearbeiten", false},
    {"ActionEditClear", "&Löschen", "Löschen", "", "Bearbeiten", false},
    {"ActionEditSelectAll", "Alles &markieren", "", "", "", false},
    {"ActionEditIndent", "Bereich einrü&cken", "", "Ctrl++", "", false},
    {"ActionEditUnIndent", "Einrückung au&fheben", "", "Ctrl+-", "", false},
    {"ActionEditANSI2OEM", "ANS&I-nach-OEM Konvertierung", "", "", "", false},
    {"ActionEditOEM2ANSI", "&OEM-nach-ANSI Konvertierung", "", "", "", false},
    {"ActionFindSearch", "&Suchen...", "Suchen", "Ctrl+F", "Suchen", false},
    {"ActionFindReplace", "&Ersetzen...", "Ersetzen", "Ctrl+R", "Suchen", false},
    {"ActionFindNext", "&Weitersuchen", "Weitersuchen", "F3", "Suchen", false},
    {"ActionFindNextError", "Nächster &Fehler", "Nächsten Fehler suchen", "F5", "Suchen", true},
    {"ActionFindAddress", "&Adresse suchen...", "", "", "", true},
    {"ActionFindLine", "&Zeile suchen...", "", "", "", false},
    {"ActionAssemblerAssemble", "&Übersetzen", "Übersetzen", "F9", "Assembler", true},
    {"ActionAssemblerRun", "&Starten", "Starten", "Ctrl+F9", "Assembler", true},
    {"ActionAssemblerSyntaxCheck", "S&yntaxprüfung", "Syntaxprüfung", "F8", "Assembler", true},
    {"ActionAssemblerInfo", "&Information", "", "Shift+F8", "", false},
    {"ActionProjectFileManagement", "&Dateiverwaltung...", "", "", "", true},
    {"ActionProjectAddFile", "Aktuelle Datei &zufügen", "Aktuelle Datei zum Projekt hinzufügen", "", "Datei", true},
    {"ActionProjectAssemblerOptions", "&Assembler-Optionen...", "", "", "", true},
    {"ActionOptionsEnvironment", "&Umgebung...", "", "", "", false},
    {"ActionOptionsEPROMEmulator", "&EPROM-Emulator...", "", "", "", true},
    {"ActionOptionsASMDefaults", "&Assembler-Defaultoptionen...", "", "", "", true},
    {"ActionOptionsASMDefSearchPath", "Default-&Suchpfad...", "", "", "", true},
    {"ActionHelpContents", "&Editor und Umgebung", "Hilfe über Editor und Umgebung", "", "Hilfe", false},
    {"ActionHelpReference", "&Allgemeine Referenz", "Allgemeine Referenz", "", "Hilfe", false},
    {"ActionHelpProcessorRef", "&Prozessorreferenz", "", "", "", false},
    {"ActionHelpKeyword", "&Schlüsselwort", "Schlüsselwort-Hilfe", "F1", "Hilfe", true},
    {"ActionHelpSyntax", "S&yntaxhilfe", "Syntaxhilfe", "Ctrl+F1", "Hilfe", false},
    {"ActionHelpInfo", "&Info...", "", "", "", true},
};

struct MainFormFixture : ::testing::Test {
    MainFormFixture() : host(ORBIL_BIN_DIR)
    {
        // Points the XDG user data directory into the temporary folder, so whatever the program
        // stores there stays out of the real home.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.file("share")));
        writeFile(dir.file("orbil.ini"), ""); // not a first start: the windows keep their usual places
        settings = std::make_unique<TGlobalOptions>(&host, dir.file("orbil.ini"));
        // Two generations: SaveRotatesTheBackupGenerations expects A.ASM.BAK and A.2.ASM.BAK and
        // no third one.
        settings->BackupGenerations = 2;
        settings->Language = "DE"; // the German windows, whatever the system speaks
        form = std::make_unique<TAsmCodeEditMainForm>(*settings, &host);
        // Records each save dialog as "title|folder|proposed name" and returns saveAnswer. Tests
        // clear saveAnswer to make the dialog come back empty, as a cancelled one would.
        form->chooseSaveFile = [this](const QString& title, const QString& folder, const QString& name) {
            saveDialogs.push_back(title + "|" + folder + "|" + name);
            return saveAnswer;
        };
        // Project dialogs share the same recorder and answers, so saveDialogs lists project saves
        // as well.
        form->chooseSaveProject = form->chooseSaveFile;
        form->chooseOpenFile = [this](const QString&) { return openAnswer; };
        form->chooseOpenProject = form->chooseOpenFile;
        form->resize(600, form->height());
        form->show();
        QApplication::processEvents();
    }
    ~MainFormFixture() override
    {
        form.reset(); // before the settings it refers to
        settings.reset();
    }

    // Writes the text into the temporary folder and returns the full path.
    QString file(const std::string& name, const std::string& text = "; text\r\n")
    {
        writeFile(dir.file(name), text);
        return q(dir.file(name));
    }
    TCodeEditForm& editor() { return *form->Editor(); }
    void type(const std::string& text) { editor().InsertText(0, 0, {text}); }
    // The open editor files by name without folder.
    QStringList openFiles()
    {
        QStringList names;
        // Names as the tabs carry them, so an unnamed file appears as, for example,
        // "NONAME1.ASM*".
        for (int i = 0; i < editor().TabCount(); ++i)
            names << QFileInfo(editor().FileNameAt(i)).fileName();
        return names;
    }
    // Index in menu bar order: 0 Datei, 3 Ansicht, 4 Projekt, as MenusHoldTheirCommandsInOrder
    // lists them.
    QMenu* menu(int index) { return form->menuBar()->actions()[index]->menu(); }
    // A source long enough that the engine hands control to the host during its run, opened.
    QString openLongSource()
    {
        std::string program;
        for (int i = 0; i < 500; ++i)
            program += "        NOP\r\n";
        const QString path = file("long.asm", program);
        form->OpenPath(path);
        return path;
    }
    // Übersetzen of the current file, with `during` called once from inside the run.
    void insideRun(const std::function<void()>& during)
    {
        settings->DLLName = "TGT_Z80.so";
        settings->ParserOptions = "";
        bool called = false;
        // The host calls onMessages repeatedly while the engine runs; the flag makes `during` run
        // only on the first call.
        host.onMessages = [&] {
            if (!called) {
                called = true;
                during();
            }
        };
        form->Action(TCommand::AssemblerAssemble)->trigger();
        // Cleared right after the run, because the callback holds references to `called` and
        // `during`, which go out of scope when this function returns.
        host.onMessages = nullptr;
        // Fails when the host never called back during the run, in which case none of the checks
        // inside `during` ran.
        EXPECT_TRUE(called) << "no run";
    }
    // A file dropped on a window as the desktop delivers it.
    void drop(QWidget* window, const QString& path)
    {
        QMimeData data;
        // The file arrives as a file URL, the way a desktop drag carries it; the enter event comes
        // first, as in a real drag, then the drop.
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }

    // Declared first and so destroyed last: the temporary folder outlives the form and settings
    // that write into it.
    TTempDir dir;
    TGuiHost host;
    TMessageDialogs dialogs;
    std::unique_ptr<TGlobalOptions> settings;
    std::unique_ptr<TAsmCodeEditMainForm> form;
    QStringList saveDialogs;
    QString saveAnswer, openAnswer;
};

using MainForm = MainFormFixture;

} // namespace

TEST_F(MainForm, EveryActionHasItsCaptionHintShortcutAndToolBar)
{
    // The action count equals the table's rows, so an action added to the program fails here until
    // its row is added.
    ASSERT_EQ(form->actions().size(), static_cast<qsizetype>(std::size(kExpected)));
    for (const TExpectedAction& row : kExpected) {
        SCOPED_TRACE(row.name);
        const QAction* action = form->Action(row.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), u(row.caption));
        if (*row.hint) {
            EXPECT_EQ(action->toolTip(), u(row.hint));
        }
        // An action without a shortcut yields an empty string here, which matches the table's "".
        EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), u(row.shortcut));
        QString bar;
        // Looks at all five bars; `bar` stays empty when none of them carries the action.
        for (int i = 0; i < 5; ++i)
            if (form->ToolBar(i)->actions().contains(action))
                bar = form->ToolBar(i)->windowTitle();
        EXPECT_EQ(bar, u(row.bar));
    }
}

TEST_F(MainForm, ToolBarsCarryTheirButtonsInOrder)
{
    const std::vector<std::vector<const char*>> buttons = {
        {"ActionFileNew", "ActionFileNewText", "ActionFileOpen", "ActionFileProjectOpen", "ActionFileSave",
         "ActionFileSaveProject", "ActionFileSaveAll", "ActionProjectAddFile", "ActionFilePrint"},
        {"ActionEditUndo", "ActionEditCut", "ActionEditCopy", "ActionEditPaste", "ActionEditClear"},
        {"ActionFindSearch", "ActionFindReplace", "ActionFindNext", "ActionFindNextError"},
        {"ActionAssemblerAssemble", "ActionAssemblerRun", "ActionAssemblerSyntaxCheck"},
        {"ActionHelpContents", "ActionHelpReference", "ActionHelpKeyword", "ActionHelpSyntax"}};
    const char* captions[] = {"Datei", "Bearbeiten", "Suchen", "Assembler", "Hilfe"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(form->ToolBar(i)->windowTitle(), captions[i]);
        QStringList names;
        for (const QAction* a : form->ToolBar(i)->actions())
            names << a->objectName();
        QStringList expected;
        for (const char* name : buttons[static_cast<std::size_t>(i)])
            expected << name;
        EXPECT_EQ(names, expected);
    }
}

TEST_F(MainForm, EveryCommandHasOneIdAndOneObjectName)
{
    const auto rows = TCommandRegistry::Rows();
    ASSERT_EQ(rows.size(), kCommandCount);
    std::set<std::string> names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].objectName);
        // The id equals the row's position, so Rows()[id] finds a command's row directly.
        EXPECT_EQ(static_cast<std::size_t>(rows[i].id), i);
        // insert().second is false for a name already seen, which flags a duplicate object name.
        EXPECT_TRUE(names.insert(rows[i].objectName).second);
        QAction* action = form->Action(rows[i].id);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->objectName(), rows[i].objectName);
        EXPECT_EQ(form->Action(rows[i].objectName), action);
    }
    // An unknown name gives a null pointer rather than some other action.
    EXPECT_EQ(form->Action("ActionNone"), nullptr);
}

TEST_F(MainForm, MenusToolBarsAndEditorKeysAreBuiltFromTheRegistry)
{
    // An entry as the user sees it: caption and shortcut, "-" for a separator.
    auto entry = [](const QAction* a) {
        return a->isSeparator() ? QString("-") : a->text() + " " + a->shortcut().toString(QKeySequence::PortableText);
    };
    // Menu index 3, Ansicht, is left out of this check.
    const std::pair<int, TMenu> menus[] = {{0, TMenu::File},      {1, TMenu::Edit},    {2, TMenu::Find},
                                           {4, TMenu::Project},   {5, TMenu::Assembler}, {6, TMenu::Options},
                                           {7, TMenu::Help}};
    std::multiset<std::string> inMenus;
    for (const auto& [index, which] : menus) {
        QStringList expected;
        for (const TCommandRow* row : TCommandRegistry::MenuRows(which)) {
            if (row->menuPlace.separatorBefore)
                expected << "-";
            expected << u(row->caption) + " " + row->shortcut;
        }
        QStringList built;
        // Only the leading entries are compared, because after the registry's commands the File
        // menu has a separator and the recent-entry area.
        for (const QAction* a : menu(index)->actions().mid(0, expected.size())) {
            built << entry(a);
            if (!a->isSeparator())
                inMenus.insert(a->objectName().toStdString());
        }
        EXPECT_EQ(built, expected) << menu(index)->title().toStdString();
    }
    // Every command of the bar is in exactly one menu, but the recent entries' placeholder.
    for (const TCommandRow& row : TCommandRegistry::Rows()) {
        // Editor shortcuts live on the editor window and FileHistory is the recent entries'
        // placeholder; every other command must be in exactly one menu.
        const bool barCommand = row.menu != TMenu::EditorShortcuts && row.id != TCommand::FileHistory;
        EXPECT_EQ(inMenus.count(row.objectName), barCommand ? 1u : 0u) << row.objectName;
    }

    for (int i = 0; i < kToolBarCount; ++i) {
        const TToolBarRow& bar = TCommandRegistry::ToolBars()[static_cast<std::size_t>(i)];
        EXPECT_EQ(form->ToolBar(i)->windowTitle(), u(bar.caption));
        QStringList expected, built;
        for (const TCommandRow* row : TCommandRegistry::BarRows(bar.id))
            expected << row->objectName;
        for (const QAction* a : form->ToolBar(i)->actions())
            built << a->objectName();
        EXPECT_EQ(built, expected) << bar.caption;
    }

    // The editor window's keys work there and only there.
    QStringList expected, built;
    for (const TCommandRow* row : TCommandRegistry::MenuRows(TMenu::EditorShortcuts)) {
        expected << u(row->caption) + " " + row->shortcut;
        // Editor keys belong to the editor window's actions, not the bar's; WindowShortcut limits
        // them to the window that holds them.
        EXPECT_FALSE(form->actions().contains(form->Action(row->id))) << row->objectName;
        EXPECT_EQ(form->Action(row->id)->shortcutContext(), Qt::WindowShortcut);
    }
    for (const QAction* a : editor().actions())
        built << entry(a);
    EXPECT_EQ(built, expected);
    EXPECT_EQ(built, (QStringList{u("Assembler-Meldungen &zeigen Ctrl+E"), u("Assembler-Meldunge&n schließen Ctrl+H"),
                                  u("&Fehlermarkierungen  löschen F7"), u("S&ymbol am Cursor suchen F6")}));
}

TEST_F(MainForm, TheEditorWindowsKeysWorkWhileItHasTheFocus)
{
    form->OpenPath(file("a.asm"));
    // With an empty message list the list is hidden, so Ctrl+E below has a visible effect.
    editor().ShowRunMessages({}); // no messages: the list is hidden
    ASSERT_FALSE(editor().MessagesVisible());
    editor().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor()));
    QTest::keyClick(editor().PaintBox1, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(editor().MessagesVisible());
    QTest::keyClick(editor().PaintBox1, Qt::Key_H, Qt::ControlModifier);
    EXPECT_FALSE(editor().MessagesVisible());

    // In the bar they are no keys of its own.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The same Ctrl+E sent to the bar leaves the message list hidden.
    QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(editor().MessagesVisible());
}

TEST_F(MainForm, AnAssemblyRunDisablesExactlyTheTwentyThreeRunActions)
{
    openLongSource();
    form->UpdateActionStates();
    // The state before the run is kept, because actions that runs leave alone must keep exactly
    // that state during the run.
    std::map<std::string, bool> before;
    for (const TExpectedAction& row : kExpected)
        before[row.name] = form->Action(row.name)->isEnabled();
    std::set<std::string> expectedRun, programRun;
    insideRun([&] {
        EXPECT_TRUE(form->AssemblyRunning());
        for (const TExpectedAction& row : kExpected) {
            SCOPED_TRACE(row.name);
            if (row.run)
                expectedRun.insert(row.name);
            EXPECT_EQ(form->Action(row.name)->isEnabled(), row.run ? false : before[row.name]);
        }
        // The commands runs refuse do nothing meanwhile, whatever their action's state; others work.
        const int tabs = editor().TabCount();
        // Trigger returns false for a command that runs refuse, whatever its action's enabled
        // state.
        EXPECT_FALSE(form->Commands().Trigger(TCommand::FileNewProject));
        EXPECT_FALSE(form->Commands().Trigger(TCommand::FileClose));
        EXPECT_FALSE(form->Commands().Trigger(TCommand::FileSave));
        // A recent entry clicked during the run opens nothing, so the tab count stays as before.
        form->FileHistoryClick(1);
        EXPECT_EQ(editor().TabCount(), tabs);
        EXPECT_TRUE(form->Commands().Trigger(TCommand::EditorHideMessages));
    });
    EXPECT_FALSE(form->AssemblyRunning());
    EXPECT_TRUE(form->Action(TCommand::FileClose)->isEnabled());
    // The registry's refused set must equal the table's run column, name for name.
    for (const TCommandRow& row : TCommandRegistry::Rows())
        if (row.duringRun == TDuringRun::Refused)
            programRun.insert(row.objectName);
    EXPECT_EQ(programRun, expectedRun);
    EXPECT_EQ(programRun.size(), 23u);
}

TEST_F(MainForm, DroppedFilesAreRefusedAndHandOversWaitDuringARun)
{
    const QString onBar = file("bar.asm"), onEditor = file("editor.asm"), handed = file("handed.asm");
    openLongSource();
    insideRun([&] {
        // Drops on the bar and on the editor during the run are refused: neither file is open
        // afterwards.
        drop(form.get(), onBar);
        drop(&editor(), onEditor);
        // A hand-over from another start returns false during the run and opens nothing yet; it
        // waits, and the next round of event processing after the run opens it.
        EXPECT_FALSE(form->TakeHandOver({"handed.asm"}, q(dir.path())));
        EXPECT_FALSE(editor().IsOpen(handed));
    });
    EXPECT_FALSE(editor().IsOpen(onBar));
    EXPECT_FALSE(editor().IsOpen(onEditor));
    QApplication::processEvents();
    EXPECT_TRUE(editor().IsOpen(handed)); // the other start's file, once the run has ended

    drop(form.get(), onBar);
    drop(&editor(), onEditor);
    EXPECT_TRUE(form->TakeHandOver({"handed.asm"}, q(dir.path())));
    EXPECT_TRUE(editor().IsOpen(onBar));
    EXPECT_TRUE(editor().IsOpen(onEditor));
}

TEST_F(MainForm, CommandsOfLaterVersionsAreDisabledNeverSilent)
{
    form->OpenPath(file("a.asm"));
    EXPECT_TRUE(form->Action("ActionHelpContents")->isEnabled()); // the program help is there now
    EXPECT_TRUE(form->Action("ActionFilePrint")->isEnabled()); // printing needs a current file
    // Assembling and the syntax help work now; Starten waits for an emulator, Information for a first run.
    for (const char* name : {"ActionHelpReference", "ActionHelpProcessorRef", "ActionHelpKeyword", "ActionHelpSyntax"})
        EXPECT_TRUE(form->Action(name)->isEnabled()) << name;
    EXPECT_TRUE(form->Action("ActionAssemblerAssemble")->isEnabled());
    EXPECT_TRUE(form->Action("ActionAssemblerSyntaxCheck")->isEnabled());
    // Starten stays off without a configured emulator, Information without a run, and Nächster
    // Fehler without messages.
    EXPECT_FALSE(form->Action("ActionAssemblerRun")->isEnabled());
    EXPECT_FALSE(form->Action("ActionAssemblerInfo")->isEnabled());
    EXPECT_FALSE(form->Action("ActionFindNextError")->isEnabled());
}

TEST_F(MainForm, EditActionsFollowTheSelectionAndTheClipboard)
{
    const char* needSelection[] = {"ActionEditCut", "ActionEditCopy", "ActionEditClear"};
    const char* needEditor[] = {"ActionEditIndent", "ActionEditUnIndent", "ActionEditANSI2OEM", "ActionEditOEM2ANSI",
                                "ActionEditSelectAll"};
    // Emptied first, so Paste starts disabled and only Copy below can enable it.
    QApplication::clipboard()->clear();
    for (const char* name : needEditor)
        EXPECT_FALSE(form->Action(name)->isEnabled()) << name;
    form->OpenPath(file("a.asm", "abc\r\ndef\r\n"));
    // Paste follows the clipboard only when the paint box updates its state, which is why the call
    // comes right after opening.
    editor().PaintBox1->UpdatePasteEnabled();
    for (const char* name : needEditor)
        EXPECT_TRUE(form->Action(name)->isEnabled()) << name;
    for (const char* name : needSelection)
        EXPECT_FALSE(form->Action(name)->isEnabled()) << name;
    EXPECT_FALSE(form->Action("ActionEditPaste")->isEnabled());

    form->Action("ActionEditSelectAll")->trigger();
    for (const char* name : needSelection)
        EXPECT_TRUE(form->Action(name)->isEnabled()) << name;
    form->Action("ActionEditCopy")->trigger();
    // The lines are joined with CRLF and get no trailing line break.
    EXPECT_EQ(QApplication::clipboard()->text(), "abc\r\ndef");
    EXPECT_TRUE(form->Action("ActionEditPaste")->isEnabled());
    form->Action("ActionEditCut")->trigger();
    // Cutting everything leaves the document as a single empty line.
    EXPECT_EQ(editor().Current()->LinesCopy(), std::vector<std::string>{""});
    for (const char* name : needSelection)
        EXPECT_FALSE(form->Action(name)->isEnabled()) << name;
    form->Action("ActionEditPaste")->trigger();
    form->Action("ActionEditPaste")->trigger();
    // After the cut the caret is at 0,0. The first paste inserts "abc","def" and leaves the caret
    // after "def"; the second inserts there, giving "defabc" and a new last line "def".
    EXPECT_EQ(editor().Current()->LinesCopy(), (std::vector<std::string>{"abc", "defabc", "def"}));
    // The undo caption names the last step after a colon.
    EXPECT_EQ(form->Action("ActionEditUndo")->text(), u("&Rückgängig: Einfügen"));
    form->Action("ActionEditSelectAll")->trigger();
    form->Action("ActionEditClear")->trigger();
    EXPECT_EQ(editor().Current()->LinesCopy(), std::vector<std::string>{""});
    // Clear deletes without touching the clipboard, unlike Cut.
    EXPECT_EQ(QApplication::clipboard()->text(), "abc\r\ndef"); // deleting leaves the clipboard
    form->Action("ActionEditIndent")->trigger();
    EXPECT_EQ(form->Action("ActionEditUndo")->text(), u("&Rückgängig: Einrückung"));
    form->Action("ActionEditUndo")->trigger();
    EXPECT_EQ(form->Action("ActionEditRedo")->text(), u("&Wiederherstellen: Einrückung"));
}

TEST_F(MainForm, EditorPopupMenuHoldsTheEditActionsAndTheNumberFormat)
{
    form->OpenPath(file("a.asm", " LD A,0FFh\r\n"));
    const QList<QAction*> popup = editor().PopupMenu1->actions();
    ASSERT_GE(popup.size(), 4);
    EXPECT_EQ(popup[0], form->Action("ActionEditCut"));
    EXPECT_EQ(popup[1], form->Action("ActionEditCopy"));
    EXPECT_EQ(popup[2], form->Action("ActionEditPaste"));
    EXPECT_EQ(popup[3], form->Action("ActionEditClear"));
    EXPECT_TRUE(popup.contains(form->Action("ActionFileNew")));
    EXPECT_TRUE(popup.contains(form->Action("ActionFileClose")));
    EXPECT_TRUE(popup.contains(form->Action("ActionHelpKeyword")));

    // Column 8 of " LD A,0FFh" lies inside "0FFh", so the number format entries apply to that
    // number.
    editor().Current()->CaretCol = 8;
    emit editor().NumberFormatMenu->aboutToShow();
    // The entry for the format the number already has is disabled; index 3 is hexadecimal here.
    EXPECT_FALSE(editor().NumberFormat[3]->isEnabled()); // already hexadecimal
    EXPECT_TRUE(editor().NumberFormat[2]->isEnabled());
    emit editor().NumberFormatMenu->aboutToHide();
    editor().NumberFormat[2]->trigger();
    // Entry 2 rewrites 0FFh as decimal 255, and entry 0 below as binary 11111111b.
    EXPECT_EQ(editor().Current()->Line(0), " LD A,255");
    editor().NumberFormat[0]->trigger();
    EXPECT_EQ(editor().Current()->Line(0), " LD A,11111111b");
}

TEST_F(MainForm, SearchCommandsNeedTheEditorAndWeitersuchenAPreviousSearch)
{
    const char* search[] = {"ActionFindSearch", "ActionFindReplace", "ActionFindLine"};
    for (const char* name : search)
        EXPECT_FALSE(form->Action(name)->isEnabled()) << name;
    form->OpenPath(file("a.asm"));
    for (const char* name : search)
        EXPECT_TRUE(form->Action(name)->isEnabled()) << name;
    EXPECT_FALSE(form->Action("ActionFindNext")->isEnabled());
    // Puts "nop" at the start of the file; the search proposes that word and finds nothing after
    // the caret.
    type("nop");
    // the proposed word is searched from the caret on: not found, and Weitersuchen may repeat it
    const auto shown = answerDialogs([&] { form->Action("ActionFindSearch")->trigger(); }, {"BitBtn1"});
    // The search dialog is the first box shown and the failure message the second.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].caption, u("Suche fehlgeschlagen"));
    EXPECT_TRUE(form->Action("ActionFindNext")->isEnabled());
    // With the editor hidden the search commands go off, and Weitersuchen goes off too, even after
    // a search.
    editor().hide();
    form->UpdateActionStates();
    for (const char* name : search)
        EXPECT_FALSE(form->Action(name)->isEnabled()) << name;
    EXPECT_FALSE(form->Action("ActionFindNext")->isEnabled());
}

TEST_F(MainForm, EnabledStatesFollowTheEditorWindowAndTheCurrentFile)
{
    const char* needEditor[] = {"ActionFileSave", "ActionFileSaveAs", "ActionProjectAddFile", "ActionEditSelectAll"};
    for (const char* name : needEditor)
        EXPECT_FALSE(form->Action(name)->isEnabled()) << name;
    EXPECT_TRUE(form->Action("ActionFileNew")->isEnabled());
    EXPECT_FALSE(form->Action("ActionEditUndo")->isEnabled());

    form->OpenPath(file("a.asm"));
    ASSERT_TRUE(editor().isVisible());
    for (const char* name : needEditor)
        EXPECT_TRUE(form->Action(name)->isEnabled()) << name;
    // A freshly opened file has no undo step yet.
    EXPECT_FALSE(form->Action("ActionEditUndo")->isEnabled());
    type("x");
    EXPECT_TRUE(form->Action("ActionEditUndo")->isEnabled());
    EXPECT_NE(form->Action("ActionEditUndo")->text(), u("&Rückgängig")); // names the step
    form->Action("ActionEditUndo")->trigger();
    EXPECT_FALSE(form->Action("ActionEditUndo")->isEnabled());
    // With nothing left to undo, the caption falls back to the bare command name.
    EXPECT_EQ(form->Action("ActionEditUndo")->text(), u("&Rückgängig"));
    EXPECT_TRUE(form->Action("ActionEditRedo")->isEnabled());
    EXPECT_NE(form->Action("ActionEditRedo")->text(), u("&Wiederherstellen")); // names the step
    form->Action("ActionEditRedo")->trigger();
    EXPECT_TRUE(form->Action("ActionEditUndo")->isEnabled());
    EXPECT_FALSE(form->Action("ActionEditRedo")->isEnabled());
    EXPECT_EQ(form->Action("ActionEditRedo")->text(), u("&Wiederherstellen"));
    form->Action("ActionEditUndo")->trigger();

    // aboutToShow updates the Ansicht items: Editorfenster is enabled and checked while the editor
    // is visible.
    emit menu(3)->aboutToShow(); // Ansicht
    EXPECT_TRUE(menu(3)->actions()[0]->isEnabled());
    EXPECT_TRUE(menu(3)->actions()[0]->isChecked());
    editor().hide();
    form->UpdateActionStates();
    for (const char* name : needEditor)
        EXPECT_FALSE(form->Action(name)->isEnabled()) << name;
    menu(3)->actions()[0]->trigger(); // Editorfenster arranges the hidden editor again
    EXPECT_TRUE(editor().isVisible());
    // Arranged flush under the bar: same left edge as the bar's frame, and one pixel below the
    // frame's bottom row.
    EXPECT_EQ(editor().x(), form->frameGeometry().left());
    EXPECT_EQ(editor().y(), form->frameGeometry().bottom() + 1);
}

TEST_F(MainForm, MenusHoldTheirCommandsInOrder)
{
    // An empty string stands for a separator. The File menu ends with one that belongs to the
    // recent-entry area.
    const std::vector<std::pair<const char*, QStringList>> menus = {
        {"&Datei", {"&Neu", "Neue &Textdatei", "Neues P&rojekt", u("Ö&ffnen..."), u("&Projekt öffnen..."), "&Speichern",
                    "Speichern &unter...", "Pro&jekt speichern", "Proje&kt speichern unter...", "&Alles speichern",
                    u("S&chließen"), "", "&Drucken...", "Drucker&einrichtung...", "", "&Beenden", ""}},
        {"&Bearbeiten", {u("&Rückgängig"), "&Wiederherstellen", "&Ausschneiden", "&Kopieren", u("&Einfügen"), u("&Löschen"), "",
                         "Alles &markieren", "", u("Bereich einrü&cken"), u("Einrückung au&fheben"),
                         "ANS&I-nach-OEM Konvertierung", "&OEM-nach-ANSI Konvertierung"}},
        {"&Suchen", {"&Suchen...", "&Ersetzen...", "&Weitersuchen", "", u("Nächster &Fehler"), "&Adresse suchen...", "",
                     "&Zeile suchen..."}},
        {"A&nsicht", {"&Editorfenster", "S&yntaxhilfe-Fenster", "", "Toolbar &Datei", "Toolbar &Bearbeiten",
                      "Toolbar &Suchen", "Toolbar &Assembler", "Toolbar &Hilfe"}},
        {"&Projekt", {"&Dateiverwaltung...", u("Aktuelle Datei &zufügen"), "&Assembler-Optionen...", "",
                      "Dateien im &Projekt..."}},
        {"&Assembler", {u("&Übersetzen"), "&Starten", u("S&yntaxprüfung"), "", "&Information"}},
        {"&Optionen", {"&Umgebung...", "&EPROM-Emulator...", "", "&Assembler-Defaultoptionen...", "Default-&Suchpfad..."}},
        {"&Hilfe", {"&Editor und Umgebung", "&Allgemeine Referenz", "&Prozessorreferenz", u("&Schlüsselwort"),
                    "S&yntaxhilfe", "", "&Info..."}}};
    ASSERT_EQ(form->menuBar()->actions().size(), 8);
    for (std::size_t i = 0; i < menus.size(); ++i) {
        QMenu* m = menu(static_cast<int>(i));
        EXPECT_EQ(m->title(), u(menus[i].first));
        QStringList texts;
        for (const QAction* a : m->actions())
            texts << (a->isSeparator() ? QString() : a->text());
        EXPECT_EQ(texts, menus[i].second) << menus[i].first;
    }
}

TEST_F(MainForm, TheHistoryAreaOfTheFileMenuShowsTheRecentEntries)
{
    QMenu* fileMenu = menu(0);
    emit fileMenu->aboutToShow();
    // The last action of the File menu is the separator in front of the recent entries.
    QAction* separator = fileMenu->actions().last();
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_FALSE(separator->isVisible()); // no entries, no separator after "Beenden"

    openAnswer = file("first.asm");
    form->Action("ActionFileOpen")->trigger();
    settings->FileHistory.AddProject(q(dir.file("p.APJ")));
    emit fileMenu->aboutToShow();
    const QList<QAction*> all = fileMenu->actions();
    const qsizetype at = all.indexOf(separator);
    // Two entries after the separator: the file opened just now and the project added to the
    // history.
    ASSERT_EQ(all.size() - at - 1, 2);
    EXPECT_TRUE(separator->isVisible());
    // Entries are numbered from "&0"; the project added last comes first.
    EXPECT_TRUE(all[at + 1]->text().startsWith("&0 "));
    EXPECT_TRUE(all[at + 1]->text().endsWith("p.APJ"));
    // The label is the three-character prefix plus at most 45 characters of the path.
    EXPECT_LE(all[at + 1]->text().size(), 3 + 45);
    EXPECT_TRUE(all[at + 2]->text().startsWith("&1 "));
    EXPECT_EQ(settings->ReopenFileName, openAnswer);
    // Opening a file records it for reopening and remembers its folder with a trailing slash.
    EXPECT_EQ(settings->FileOpenPath, q(dir.path() + "/"));
    emit fileMenu->aboutToShow(); // rebuilt, not appended
    EXPECT_EQ(fileMenu->actions().size(), all.size());
}

TEST_F(MainForm, ToolBarsWrapIntoRowsOnANarrowBar)
{
    form->resize(1400, form->height());
    QApplication::processEvents();
    EXPECT_EQ(form->ToolBarRows(), 1);
    const int oneRow = form->height();
    form->resize(420, form->height());
    QApplication::processEvents();
    const int rows = form->ToolBarRows();
    EXPECT_GT(rows, 1);
    const int rowHeight = form->ToolBar(0)->sizeHint().height();
    // Each extra row adds one tool bar height: three rows give the one-row height plus two bar
    // heights.
    EXPECT_EQ(form->height(), oneRow + (rows - 1) * rowHeight);
    EXPECT_EQ(form->minimumHeight(), form->height()); // the bar never takes more height than it needs
    for (int i = 0; i < 5; ++i)
        form->ToolBar(i)->hide();
    // Hiding bars does not re-layout by itself here; LayoutToolBars counts the visible bars again
    // and gives zero rows.
    form->LayoutToolBars();
    EXPECT_EQ(form->ToolBarRows(), 0);
    EXPECT_LT(form->height(), oneRow);
    EXPECT_EQ(form->width(), 420); // never narrower
    form->resize(100, form->height());
    // Resizing to 100 leaves the width at 420 or more.
    EXPECT_GE(form->width(), 420);
}

TEST_F(MainForm, TheCommandLineOpensFilesAndTheLastBatchSwitchWins)
{
    settings->DLLName = "TGT_Z80.so";
    // Printing goes to a PDF next to the file, b.pdf for the /p case, so no printer is involved.
    TCodePrinter::PdfOnly = true; // never a real printer
    file("a.asm", "        NOP\r\n");
    file("b.txt");
    struct Case {
        QStringList arguments;
        QStringList opened;
        bool end;               // a successful batch run ends the program
        // Names the caption of the single box expected, not its text.
        const char* dialog;     // the caption of the one message shown; "" none
    } cases[] = {
        {{"a.asm"}, {"a.asm"}, false, ""},
        {{"a.asm", "b.txt"}, {"a.asm", "b.txt"}, false, ""},
        {{"/R", "/A", "a.asm"}, {"a.asm"}, true, ""}, // assembled, no emulator started
        {{"/A", "/r", "a.asm"}, {"a.asm"}, true, "Starten"}, // no emulator configured: said, the run succeeded
        {{"/A", "/r"}, {}, false, ""},                 // nothing to assemble
        {{"/p", "b.txt"}, {"b.txt"}, true, ""},        // printed without a dialog (to b.pdf), then the end
        {{"/X", "a.asm"}, {"a.asm"}, false, ""},
        {{"/Aextra"}, {}, false, ""},
        {{"missing.asm"}, {}, false, ""},
        {{q(dir.file("b.txt"))}, {"b.txt"}, false, ""}, // an absolute path is no switch
        {{"/"}, {}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // Each case starts without open tabs, so openFiles() shows only what that command line
        // opened.
        while (editor().TabCount() > 0)
            editor().CloseCurrent();
        // Starts opposite to the expected value, so a call that never assigns `end` fails the
        // check.
        bool end = !c.end;
        const auto shown = answerDialogs([&] { end = form->ApplyCommandLine(c.arguments, q(dir.path())); }, {"BitBtn1"});
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(openFiles(), c.opened);
        if (*c.dialog) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].caption, u(c.dialog));
        } else {
            // shown[0] is read only when the expectation fails, and then the list has at least one
            // box.
            EXPECT_TRUE(shown.empty()) << shown[0].text.toStdString();
        }
    }
    EXPECT_TRUE(QFile::exists(q(dir.file("b.pdf"))));
    TCodePrinter::PdfOnly = false;
}

TEST_F(MainForm, AProjectOnTheCommandLineOpensItsFiles)
{
    file("a.asm");
    file("b.inc");
    file("p.APJ", "\r\n\r\n\r\n\r\n1\r\n2\r\na.asm\r\nb.inc\r\n1\r\n2\r\n3\r\n1\r\n");
    // Off: only the project's main file opens; the test expects b.inc alone.
    settings->CompleteProjectOpen = false;
    form->ApplyCommandLine({"p.APJ"}, q(dir.path()));
    EXPECT_EQ(openFiles(), QStringList{"b.inc"}); // the main file only
    // The caption carries the project file's base name without the .APJ extension.
    EXPECT_EQ(form->windowTitle(), "Orbil - p");
    EXPECT_TRUE(editor().isVisible());

    settings->CompleteProjectOpen = true;
    form->OpenPath(q(dir.file("p.APJ")));
    // On: every member opens, with the main file first.
    EXPECT_EQ(openFiles(), (QStringList{"b.inc", "a.asm"}));
}

TEST_F(MainForm, AProjectFromAnotherMachineSaysWhichFilesAreMissing)
{
    file("here.asm");
    // The project names one existing file, a Windows absolute path and a relative path outside the
    // folder. The two missing ones share one message, and all three stay members.
    file("p.APJ", "\r\n\r\n\r\n\r\n-1\r\n3\r\nhere.asm\r\nC:\\work\\gone.asm\r\n../nowhere/x.asm\r\n0\r\n1\r\n0\r\n1\r\n");
    const auto shown = answerDialogs([&] { form->OpenPath(q(dir.file("p.APJ"))); }, {"BitBtn1"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, u("Projekt öffnen"));
    EXPECT_TRUE(shown[0].text.contains("gone.asm"));
    EXPECT_TRUE(shown[0].text.contains("x.asm"));
    EXPECT_FALSE(shown[0].text.contains("here.asm"));
    EXPECT_EQ(openFiles(), QStringList{"here.asm"});
    EXPECT_EQ(form->Project().Count(), 3);

    // A damaged file naming thousands of files: the box names the first ten and counts the rest.
    std::string many = "\r\n\r\n\r\n\r\n-1\r\n5000\r\n";
    for (int i = 0; i < 5000; ++i)
        many.append("m").append(std::to_string(i)).append(".asm\r\n");
    file("many.APJ", many + "0\r\n1\r\n0\r\n1\r\n");
    const auto told = answerDialogs([&] { form->OpenPath(q(dir.file("many.APJ"))); }, {"BitBtn1", "BitBtn1"});
    ASSERT_EQ(told.size(), 1u);
    // Eleven line breaks separate the heading, ten names m0 to m9 and the closing count: 5000 - 10
    // = 4990 more.
    EXPECT_EQ(told[0].text.count('\n'), 11) << told[0].text.toStdString(); // the heading, ten names, the count
    EXPECT_TRUE(told[0].text.contains("m9.asm"));
    EXPECT_FALSE(told[0].text.contains("m10.asm"));
    EXPECT_TRUE(told[0].text.endsWith(u("... und 4990 weitere"))) << told[0].text.toStdString();
}

TEST_F(MainForm, ClosingTheProjectAsksForEveryModifiedMember)
{
    file("a.asm", "a\r\n");
    file("b.asm", "b\r\n");
    file("p.APJ", "\r\n\r\n\r\n\r\n-1\r\n2\r\na.asm\r\nb.asm\r\n0\r\n1\r\n0\r\n1\r\n");
    form->OpenPath(q(dir.file("p.APJ")));
    form->OpenPath(file("other.asm"));
    ASSERT_EQ(openFiles(), (QStringList{"a.asm", "b.asm", "other.asm"}));
    editor().SelectTab(0);
    type("x");
    form->Project().Modified = true;

    // Abbrechen leaves the project and all its files open.
    auto shown = answerDialogs([&] { EXPECT_FALSE(form->CloseProject()); }, {"BitBtn3"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, u("Projekt schließen"));
    EXPECT_EQ(shown[0].text, u("Die Datei «a.asm» wurde verändert. Änderungen speichern?"));
    EXPECT_EQ(openFiles(), (QStringList{"a.asm", "b.asm", "other.asm"}));
    EXPECT_EQ(form->Project().Count(), 2);

    // Ja saves the member (with a backup), every member closes; Abbrechen at the project question
    // keeps the project.
    shown = answerDialogs([&] { EXPECT_FALSE(form->CloseProject()); }, {"BitBtn1", "BitBtn3"});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, u("Die aktuelle Projektdatei «p.APJ» wurde verändert. Änderungen speichern?"));
    // Ja writes the typed "x" in front and keeps the old text as a.asm.BAK.
    EXPECT_EQ(readFile(dir.file("a.asm")), "xa\r\n");
    EXPECT_EQ(readFile(dir.file("a.asm.BAK")), "a\r\n");
    // other.asm is no member and stays open; the project keeps its two members because its own
    // question was cancelled.
    EXPECT_EQ(openFiles(), QStringList{"other.asm"});
    EXPECT_EQ(form->Project().Count(), 2);

    // Nein drops the project's changes: an empty project, unnamed.
    shown = answerDialogs([&] { EXPECT_TRUE(form->CloseProject()); }, {"BitBtn2"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(form->Project().Count(), 0);
    EXPECT_TRUE(form->Project().Path.isEmpty());
    EXPECT_EQ(form->windowTitle(), "Orbil - Unbenannt");
    // Nein writes nothing for the project, so no backup of it appears either.
    EXPECT_FALSE(fileExists(dir.file("p.APJ.BAK")));
}

TEST_F(MainForm, AnUnnamedModifiedProjectIsSavedThroughTheDialog)
{
    form->Project().Add(file("a.asm"));
    form->Project().Modified = true;
    saveAnswer = q(dir.file("new.APJ"));
    const auto shown = answerDialogs([&] { EXPECT_TRUE(form->CloseProject()); }, {"BitBtn1"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u("Die aktuelle Projektdatei «Unbenannt» wurde verändert. Änderungen speichern?"));
    ASSERT_EQ(saveDialogs.size(), 1);
    // Title, an empty folder and the proposed name NoName.APJ.
    EXPECT_EQ(saveDialogs[0], "Projekt speichern||NoName.APJ");
    EXPECT_EQ(readFile(dir.file("new.APJ")).find("\r\n-1\r\n1\r\na.asm\r\n0\r\n1\r\n0\r\n1\r\n") != std::string::npos, true);
    // The save's folder is remembered, with a trailing slash, for the next project save.
    EXPECT_EQ(settings->ProjectSavePath, q(dir.path() + "/"));
}

TEST_F(MainForm, ExitAsksForEachModifiedFileThenForTheProject)
{
    form->OpenPath(file("a.asm", "a\r\n"));
    type("x");
    form->Action("ActionFileNew")->trigger();
    type("new");
    form->Project().Modified = true;

    // Cancelling the save dialog of the unnamed file keeps the program open with the file loaded.
    saveAnswer.clear();
    auto shown = answerDialogs([&] { EXPECT_FALSE(form->close()); }, {"BitBtn1"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Programm beenden");
    // The unnamed current file is asked about first; Ja opens its save dialog, and the cancelled
    // dialog stops the whole close.
    EXPECT_EQ(shown[0].text, u("Die Datei «NONAME1.ASM*» wurde verändert. Änderungen speichern?"));
    EXPECT_EQ(saveDialogs.last(), "Datei speichern||NONAME1.ASM");
    EXPECT_EQ(openFiles(), (QStringList{"a.asm", "NONAME1.ASM*"}));
    EXPECT_TRUE(form->isVisible());

    // Abbrechen at the project question refuses the close after the files have gone.
    saveAnswer = q(dir.file("new.asm"));
    // Ja for the unnamed file (saved as new.asm), Nein for a.asm, then Abbrechen at the project
    // question.
    shown = answerDialogs([&] { EXPECT_FALSE(form->close()); }, {"BitBtn1", "BitBtn2", "BitBtn3"});
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text, u("Die aktuelle Projektdatei «Unbenannt» wurde verändert. Änderungen speichern?"));
    EXPECT_EQ(readFile(dir.file("new.asm")), "new\r\n");
    EXPECT_EQ(readFile(dir.file("a.asm")), "a\r\n"); // Nein
    EXPECT_TRUE(openFiles().isEmpty());

    // Nein at the project question lets the close go through.
    shown = answerDialogs([&] { EXPECT_TRUE(form->close()); }, {"BitBtn2"});
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(MainForm, ExitStoresTheToolBarsAndTheLayoutAndIsRefusedDuringARun)
{
    form->ToolBar(2)->hide();
    form->MaximizedLayout = true;
    openLongSource();
    // Closing during the run is refused; the close afterwards stores which bars were visible and
    // the maximised layout.
    insideRun([&] { EXPECT_FALSE(form->close()); });
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(settings->ToolBarFind);
    EXPECT_TRUE(settings->ToolBarFile);
    EXPECT_TRUE(settings->Maximized);
}

TEST_F(MainForm, SaveRotatesTheBackupGenerations)
{
    const QString a = file("A.ASM", "1\r\n");
    form->OpenPath(a);
    for (const char* text : {"2", "3", "4"}) {
        editor().DeleteRange(0, 0, 0, 1);
        editor().InsertText(0, 0, {text});
        form->Action("ActionFileSave")->trigger();
    }
    EXPECT_EQ(readFile(dir.file("A.ASM")), "4\r\n");
    // With two generations: saving "2" backs up "1"; saving "3" moves "2" to .BAK and "1" to
    // .2.BAK; saving "4" drops "1" and leaves "3" and "2".
    EXPECT_EQ(readFile(dir.file("A.ASM.BAK")), "3\r\n");
    EXPECT_EQ(readFile(dir.file("A.2.ASM.BAK")), "2\r\n");
    EXPECT_FALSE(fileExists(dir.file("A.3.ASM.BAK")));

    settings->CreateBackups = false;
    editor().InsertText(0, 0, {"5"});
    form->Action("ActionFileSave")->trigger();
    // With backups off, the save leaves the existing .BAK untouched.
    EXPECT_EQ(readFile(dir.file("A.ASM.BAK")), "3\r\n");
}

TEST_F(MainForm, SaveAsAndSaveAll)
{
    form->OpenPath(file("a.asm", "a\r\n"));
    saveAnswer = q(dir.file("copy.asm"));
    form->Action("ActionFileSaveAs")->trigger();
    // Save as proposes the current file's full path as the name.
    EXPECT_EQ(saveDialogs.last(), u("Datei speichern unter...||") + q(dir.file("a.asm")));
    // The tab now shows the new name; the old file is no longer open.
    EXPECT_EQ(openFiles(), QStringList{"copy.asm"});
    EXPECT_EQ(readFile(dir.file("copy.asm")), "a\r\n");

    form->Action("ActionFileNewText")->trigger();
    type("t");
    editor().SelectTab(0);
    type("c");
    saveAnswer = q(dir.file("t.txt"));
    saveDialogs.clear();
    form->Action("ActionFileSaveAll")->trigger();
    // Save all writes the named file without a dialog and asks only for the unnamed text file.
    EXPECT_EQ(readFile(dir.file("copy.asm")), "ca\r\n");
    EXPECT_EQ(readFile(dir.file("t.txt")), "t\r\n");
    // No project: no save dialog for it.
    EXPECT_EQ(saveDialogs, QStringList{"Datei speichern|" + q(dir.path()) + "/|NONAME1.TXT"});
}

TEST_F(MainForm, ClosingAFileAsksWhenItWasChanged)
{
    form->OpenPath(file("a.asm", "a\r\n"));
    type("x");
    auto shown = answerDialogs([&] { form->Action("ActionFileClose")->trigger(); }, {"BitBtn3"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, u("Datei schließen"));
    EXPECT_EQ(shown[0].text, u("Die aktuelle Datei «a.asm» wurde verändert. Änderungen speichern?"));
    EXPECT_EQ(editor().TabCount(), 1);
    shown = answerDialogs([&] { form->Action("ActionFileClose")->trigger(); }, {"BitBtn2"});
    // Nein closes without writing, and the editor hides once its last tab is gone.
    EXPECT_EQ(editor().TabCount(), 0);
    EXPECT_EQ(readFile(dir.file("a.asm")), "a\r\n");
    EXPECT_FALSE(editor().isVisible());
}

TEST_F(MainForm, RecentEntriesReopenOrSayTheyAreGone)
{
    settings->FileHistory.AddProject(q(dir.file("gone.APJ")));
    // Slots count from 1, newest first. A missing project gets a message only.
    auto shown = answerDialogs([&] { form->FileHistoryClick(1); }, {"BitBtn1"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, u("Projekt wieder öffnen"));
    EXPECT_EQ(shown[0].text, u("Die Projektdatei «%1» existiert nicht mehr.").arg(q(dir.file("gone.APJ"))));

    settings->FileHistory.AddFile(q(dir.file("gone.asm")));
    // A missing file gets a question; Nein opens nothing.
    shown = answerDialogs([&] { form->FileHistoryClick(1); }, {"BitBtn2"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, u("Datei wieder öffnen"));
    EXPECT_EQ(shown[0].text,
              u("Die Datei «%1» existiert nicht mehr. Soll sie neu erstellt werden?").arg(q(dir.file("gone.asm"))));
    EXPECT_EQ(editor().TabCount(), 0);
    // Ja creates the file empty under that name and opens it.
    answerDialogs([&] { form->FileHistoryClick(1); }, {"BitBtn1"});
    EXPECT_EQ(openFiles(), QStringList{"gone.asm"}); // an empty file under that name
    EXPECT_EQ(settings->ReopenFileName, q(dir.file("gone.asm")));

    file("p.APJ", "\r\n\r\n\r\n\r\n-1\r\n1\r\nm.asm\r\n0\r\n1\r\n0\r\n1\r\n");
    file("m.asm");
    settings->FileHistory.AddProject(q(dir.file("p.APJ")));
    settings->FileHistory.AddFile(q(dir.file("m.asm")));
    // The project was added before m.asm and is now second; reopening it moves it to the front
    // again, slot path 0.
    form->FileHistoryClick(2); // the project, now second
    EXPECT_EQ(form->windowTitle(), "Orbil - p");
    EXPECT_EQ(settings->ReopenProjectName, q(dir.file("p.APJ")));
    EXPECT_EQ(settings->FileHistory.SlotPath(0), q(dir.file("p.APJ")));
    EXPECT_TRUE(openFiles().contains("m.asm"));
    // Numbers outside 1..5 are passed without any further check.
    form->FileHistoryClick(0); // outside 1..5
    form->FileHistoryClick(6);
}

TEST_F(MainForm, ReopensTheLastProjectAndFileOnStart)
{
    file("m.asm");
    file("p.APJ", "\r\n\r\n\r\n\r\n-1\r\n1\r\nm.asm\r\n0\r\n1\r\n0\r\n1\r\n");
    settings->ReopenProjectOnStart = true;
    settings->ReopenProjectName = q(dir.file("p.APJ"));
    settings->ReopenFileOnStart = true;
    settings->ReopenFileName = file("last.txt");
    form->ReopenOnStart();
    EXPECT_EQ(form->windowTitle(), "Orbil - p");
    // The project's member opens first, then the last file.
    EXPECT_EQ(openFiles(), (QStringList{"m.asm", "last.txt"}));

    settings->ReopenProjectName = q(dir.file("missing.APJ"));
    settings->ReopenFileName = q(dir.file("missing.txt"));
    form->CloseProject();
    while (editor().TabCount() > 0)
        editor().CloseCurrent();
    // With both names pointing at missing files, the start reopens nothing.
    form->ReopenOnStart();
    EXPECT_TRUE(openFiles().isEmpty());
}

// With SymbolCheck on, opening a project starts the editor's background check on its files;
// closing the project stops it and empties the engine's table.
TEST_F(MainForm, OpeningAProjectChecksItsSymbolsInTheBackgroundAndClosingItClearsThem)
{
    file("a.asm", "AFIRST: NOP\r\n");
    file("b.ASM", "BSECOND: NOP\r\n");
    file("p.APJ", "\r\n\r\n\r\n\r\n0\r\n2\r\na.asm\r\nb.ASM\r\n0\r\n1\r\n0\r\n1\r\n");
    settings->SymbolCheck = true;
    settings->CompleteProjectOpen = false;
    // Asks the engine's symbol table; a nonzero result means the name is known there.
    const auto known = [](const std::string& name) {
        TStringList fits;
        return PARSER_SYMBOLTRACKFILLFITS(name, fits) != 0;
    };
    form->OpenPath(q(dir.file("p.APJ")));
    ASSERT_EQ(openFiles(), QStringList{"a.asm"});
    // Blocks until the background check on the project's files has finished.
    editor().WaitForSymbolCheck();
    EXPECT_TRUE(known("AFIRST"));
    EXPECT_TRUE(known("BSECOND")); // from its file: it is not open
    // A new project closes the current one, which stops the check and empties the engine's table.
    form->Action("ActionFileNewProject")->trigger();
    EXPECT_FALSE(editor().SymbolCheckRunning());
    EXPECT_FALSE(known("AFIRST"));
    EXPECT_FALSE(known("BSECOND"));
}

TEST_F(MainForm, AddingTheCurrentFileToTheProject)
{
    form->Action("ActionFileNew")->trigger();
    saveAnswer.clear();
    // The unnamed file has to be saved before it can join the project.
    form->Action("ActionProjectAddFile")->trigger(); // the save dialog is cancelled: nothing added
    EXPECT_EQ(form->Project().Count(), 0);
    saveAnswer = q(dir.file("n.asm"));
    form->Action("ActionProjectAddFile")->trigger();
    ASSERT_EQ(form->Project().Count(), 1);
    EXPECT_EQ(form->Project().FileName(0), q(dir.file("n.asm")));
    EXPECT_TRUE(form->Project().Modified);
    EXPECT_TRUE(editor().Current()->InProject);
    // A file already in the project is not added a second time.
    form->Action("ActionProjectAddFile")->trigger(); // a member already
    EXPECT_EQ(form->Project().Count(), 1);

    emit menu(4)->aboutToShow(); // Projekt: its files submenu
    // The last item of the Projekt menu is a submenu with one entry per member, checked when it is
    // the current file.
    QMenu* files = menu(4)->actions().last()->menu();
    ASSERT_EQ(files->actions().size(), 1);
    EXPECT_TRUE(files->actions()[0]->isChecked());
    EXPECT_TRUE(files->isEnabled());
}

TEST_F(MainForm, SavingTheProjectUnderANewNameRebasesItsMembers)
{
    form->Project().Add(file("a.asm"));
    saveAnswer = q(dir.file("p.APJ"));
    form->Action("ActionFileSaveProject")->trigger();
    EXPECT_EQ(form->windowTitle(), "Orbil - p");
    QDir(q(dir.path())).mkdir("sub");
    saveAnswer = q(dir.file("sub/q.APJ"));
    form->Action("ActionFileSaveProjectAs")->trigger();
    // The dialog proposes the project's current path in the folder it was saved to.
    EXPECT_EQ(saveDialogs.last(), u("Projekt speichern unter...|") + q(dir.path()) + "/|" + q(dir.file("p.APJ")));
    EXPECT_EQ(settings->ProjectSavePath, q(dir.file("sub/")));
    // Saved one folder deeper, the member is written relative to the new project file as
    // "../a.asm".
    EXPECT_NE(readFile(dir.file("sub/q.APJ")).find("\r\n../a.asm\r\n"), std::string::npos);
    EXPECT_EQ(form->windowTitle(), "Orbil - q");
    form->Action("ActionFileSaveProject")->trigger(); // named: a backup, then the file again
    // Saving again under its own name first keeps the old file as q.APJ.BAK.
    EXPECT_TRUE(fileExists(dir.file("sub/q.APJ.BAK")));
}

TEST(Backups, GenerationNames)
{
    const struct {
        const char* file;
        int n;
        const char* name;
    } cases[] = {
        {"/w/PROG.ASM", 0, "/w/PROG.ASM.BAK"},     {"/w/PROG.ASM", 1, "/w/PROG.ASM.BAK"},
        {"/w/PROG.ASM", 3, "/w/PROG.3.ASM.BAK"},   {"/w/p.APJ", 2, "/w/p.2.APJ.BAK"},
        {"/w/MAKEFILE", 2, "/w/MAKEFILE.2..BAK"},  {"/w.d/a.b.c", 2, "/w.d/a.b.2.c.BAK"},
        {"rel.asm", 2, "rel.2.asm.BAK"},
    };
    // Generations 0 and 1 just append ".BAK"; from 2 on ".n" goes before the last extension. A
    // name without an extension keeps an empty one, as in "MAKEFILE.2..BAK", and dots in folder
    // names are ignored.
    for (const auto& c : cases)
        EXPECT_EQ(BackupName(c.file, c.n), c.name) << c.file << " " << c.n;
}

TEST_F(MainForm, AltInTheEditorOpensTheMenuOfTheBar)
{
    form->OpenPath(file("a.asm"));
    // Alt+P pressed in the editor opens the bar's Projekt menu, index 4.
    QTest::keyClick(editor().PaintBox1, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(form->menuBar()->activeAction(), form->menuBar()->actions()[4]); // &Projekt
    menu(4)->hide();
    EXPECT_FALSE(editor().Current()->Document.Modified()); // the key did not reach the text
}

TEST_F(MainForm, TheMaximisedLayoutFillsTheScreenBelowTheBar)
{
    // (Where a window's frame begins is the desktop's matter; offscreen it is not the X11 one, so
    // the placement below the bar is checked end to end.)
    form->OpenPath(file("a.asm"));
    const int normalHeight = editor().height();
    form->showMaximized();
    // MaximizedLayout changes once the window manager has applied the state, hence the wait rather
    // than a direct check.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->MaximizedLayout; }, 2000));
    QTest::qWait(20);
    const QRect screen = form->screen()->availableGeometry();
    // Maximised, the editor reaches the screen's bottom and is as wide as the bar.
    EXPECT_EQ(editor().frameGeometry().bottom(), screen.bottom());
    EXPECT_EQ(editor().frameGeometry().width(), form->frameGeometry().width());
    EXPECT_GT(editor().height(), normalHeight);
    form->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->MaximizedLayout; }, 2000));
    QTest::qWait(20);
    EXPECT_EQ(editor().frameGeometry().width(), form->frameGeometry().width());
    EXPECT_LT(editor().frameGeometry().bottom(), screen.bottom() - 40); // 50 free below, less the frame
    form->close();
    EXPECT_FALSE(settings->Maximized);
}

// Without a settings file the bar spans the screen's available width at its top left and the editor
// fills the screen below it; with one, the stored place and size apply.
TEST_F(MainForm, AFirstStartFillsTheScreenLaterStartsKeepTheirPlaces)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    TTempDir fresh;
    TGlobalOptions first(&host, fresh.file("orbil.INI"));
    // A settings file that does not exist yet makes this a first start.
    ASSERT_TRUE(first.FirstStart());
    {
        TAsmCodeEditMainForm bar(first, &host);
        bar.show();
        QApplication::processEvents();
        // Places the bar at the screen's top left across the available width.
        bar.FitFirstStartLayout();
        EXPECT_EQ(bar.frameGeometry().topLeft(), screen.topLeft());
        EXPECT_EQ(bar.frameGeometry().width(), screen.width());
        bar.OpenPath(file("a.asm"));
        TCodeEditForm& edit = *bar.Editor();
        // The desktop draws the new window's frame a moment after it shows; the editor then fits.
        EXPECT_TRUE(QTest::qWaitFor([&] { return edit.frameGeometry().bottom() == screen.bottom(); }, 2000));
        EXPECT_EQ(edit.frameGeometry().top(), bar.frameGeometry().bottom() + 1);
        EXPECT_EQ(edit.frameGeometry().bottom(), screen.bottom());
        EXPECT_EQ(edit.frameGeometry().width(), screen.width());
        bar.close();
    }
    // Saving makes the next TGlobalOptions read the file, so it is no first start any more.
    ASSERT_TRUE(first.Save());

    // The next start reads what the first one stored, and a moved, narrower bar stays as it is.
    TGlobalOptions second(&host, fresh.file("orbil.INI"));
    EXPECT_FALSE(second.FirstStart());
    second.Left = 30;
    second.Top = 40;
    second.Width = 650;
    second.EditHeight = 300;
    TAsmCodeEditMainForm bar(second, &host);
    bar.show();
    QApplication::processEvents();
    bar.FitFirstStartLayout();
    // Stored values apply as they are; the first-start fit changes nothing.
    EXPECT_EQ(bar.frameGeometry().topLeft(), QPoint(30, 40));
    EXPECT_EQ(bar.width(), 650);
    bar.OpenPath(file("b.asm"));
    EXPECT_EQ(bar.Editor()->height(), 300);
    bar.close();
}

// Window sizes and places of a damaged settings file: the windows stay within the desktop (a bar
// millions of pixels wide would have Qt allocate gigabytes) and on it.
TEST_F(MainForm, DamagedWindowSettingsKeepTheWindowsOnTheDesktop)
{
    const QRect desktop = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    TTempDir damaged;
    writeFile(damaged.file("orbil.INI"), "[Window]\r\nLeft=-2000000000\r\nTop=2000000000\r\nWidth=100000000\r\n"
                                         "EditHeight=100000000\r\n[Help]\r\nWidth=2000000000\r\n");
    TGlobalOptions s(&host, damaged.file("orbil.INI"));
    // The value is read as written; only the windows built from it are kept within the desktop.
    ASSERT_EQ(s.Width, 100000000);
    TAsmCodeEditMainForm bar(s, &host);
    bar.show();
    QApplication::processEvents();
    EXPECT_LE(bar.width(), desktop.width());
    // The frame must at least overlap the desktop, despite the huge negative left and positive
    // top.
    EXPECT_TRUE(desktop.intersects(bar.frameGeometry()));
    bar.OpenPath(file("a.asm"));
    // The help window is arranged too, with its own damaged width.
    bar.ArrangeEditorWindow(true); // with the help window
    EXPECT_LE(bar.Editor()->height(), desktop.height());
    EXPECT_LE(bar.HelpWindow()->frameGeometry().width(), bar.frameGeometry().width());
    bar.close();
}

// The bar's accessible name is its caption, and follows it.
TEST_F(MainForm, TheAccessibleNameOfTheBarIsItsCaption)
{
    EXPECT_EQ(form->windowTitle(), "Orbil - Unbenannt");
    EXPECT_EQ(form->accessibleName(), form->windowTitle());
    // The project file's base name, not any name stored inside it, makes the caption.
    writeFile(dir.file("demo.APJ"), "\r\nTGT_Z80.so\r\n\r\n\r\n-1\r\n0\r\n1\r\n0\r\n0\r\n0\r\n");
    form->OpenPath(q(dir.file("demo.APJ")));
    EXPECT_EQ(form->windowTitle(), "Orbil - demo");
    EXPECT_EQ(form->accessibleName(), "Orbil - demo");
}

TEST_F(MainForm, TheHelpWindowSitsAtTheLeftBelowTheBarWithTheEditorBesideIt)
{
    form->resize(800, form->height());
    form->OpenPath(file("a.asm"));
    TSyntaxHelpForm& help = *form->HelpWindow();
    TStringList topics;
    topics.add("CONTENTS=Inhalt");
    topics.add("ASM_CONTENTS=Prozessor");
    help.SetTopics(topics);
    EXPECT_FALSE(help.isVisible());

    // The reference opens the CONTENTS topic in the help window and arranges it, because it was
    // hidden.
    form->Action("ActionHelpReference")->trigger(); // arranged, since it was hidden
    ASSERT_TRUE(help.isVisible());
    EXPECT_EQ(help.CurrentTopic(), "CONTENTS");
    const QRect bar = form->frameGeometry();
    // 300 wide, unless the window's frame and its least width need more
    const int helpWidth = std::max(300, help.minimumWidth() + help.frameGeometry().width() - help.width());
    EXPECT_EQ(help.frameGeometry().topLeft(), QPoint(bar.left(), bar.bottom() + 1));
    EXPECT_EQ(help.frameGeometry().width(), helpWidth);
    // The editor starts where the help frame ends and reaches the bar's right edge, with the same
    // frame height as the help window.
    EXPECT_EQ(editor().frameGeometry().topLeft(), QPoint(bar.left() + helpWidth, bar.bottom() + 1));
    EXPECT_EQ(editor().frameGeometry().right(), bar.right());
    EXPECT_EQ(help.frameGeometry().height(), editor().frameGeometry().height());
    form->Action("ActionHelpProcessorRef")->trigger();
    EXPECT_EQ(help.CurrentTopic(), "ASM_CONTENTS");
    emit menu(3)->aboutToShow(); // Ansicht: the help window's item is checked
    EXPECT_TRUE(menu(3)->actions()[1]->isChecked());

    // A narrow bar leaves the editor 300 wide, ending at the bar's right edge.
    help.hide();
    form->resize(500, form->height());
    // At 500 the editor keeps 300 and ends at the bar's right edge, so the help window gets only
    // what is left.
    menu(3)->actions()[1]->trigger(); // S&yntaxhilfe-Fenster arranges the hidden window
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(editor().frameGeometry().width(), 300);
    EXPECT_EQ(editor().frameGeometry().right(), form->frameGeometry().right());

    // Shown and its width are kept for the next start.
    help.resize(help.width() + 40, help.height());
    const int width = help.frameGeometry().width();
    form->close();
    EXPECT_TRUE(settings->HelpVisible);
    // The frame width is stored, and RestoreHelpWindow brings the window back at that width.
    EXPECT_EQ(settings->HelpWidth, width);
    EXPECT_FALSE(help.isVisible());
    form->RestoreHelpWindow();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.frameGeometry().width(), width);
}

TEST_F(MainForm, WithAutoUpdateTheEditorIsArrangedBesideTheHelpWindow)
{
    settings->AutoUpdate = true;
    form->resize(800, form->height());
    TStringList topics;
    topics.add("CONTENTS=Inhalt");
    form->HelpWindow()->SetTopics(topics);
    // AutoUpdate shows the help window with its contents page whenever the hidden editor is
    // arranged, here when the file opens.
    form->OpenPath(file("a.txt")); // the hidden editor is arranged
    EXPECT_TRUE(form->HelpWindow()->isVisible());
    EXPECT_EQ(form->HelpWindow()->CurrentTopic(), "CONTENTS"); // not an empty page
    EXPECT_EQ(editor().frameGeometry().left(), form->HelpWindow()->frameGeometry().right() + 1);
}

TEST_F(MainForm, F1ShowsTheTopicOfTheWordAtTheCaretAndCtrlF1ThatOfTheLine)
{
    settings->DLLName = "TGT_Z80.so";
    form->OpenPath(file("a.asm", "        LD A,5\r\n        DJNZ $\r\n"));
    TSyntaxHelpForm& help = *form->HelpWindow();
    // Column 9 is the D of "LD", after eight spaces.
    editor().Current()->CaretCol = 9; // on "LD"
    form->Action("ActionHelpKeyword")->trigger();
    ASSERT_TRUE(help.isVisible()); // arranged, since it was hidden
    EXPECT_EQ(help.CurrentTopic(), "LD");
    editor().Current()->CaretLine = 1;
    // The caret sits on leading spaces; Ctrl+F1 takes the topic from the line's instruction
    // instead.
    editor().Current()->CaretCol = 0; // no word: the line decides
    form->Action("ActionHelpSyntax")->trigger();
    EXPECT_EQ(help.CurrentTopic(), "DJNZ");
    form->Action("ActionHelpKeyword")->trigger(); // no word at the caret: the contents
    EXPECT_EQ(help.CurrentTopic(), "CONTENTS");
}

TEST_F(MainForm, AnEndBySignalKeepsEveryModifiedTextAndAsksNothing)
{
    const QByteArray home = qgetenv("HOME");
    // HOME points at the temporary folder, where the unnamed text's copy is expected below.
    qputenv("HOME", QByteArray::fromStdString(dir.file("")));
    form->OpenPath(file("a.asm", "a\r\n"));
    type("x");
    form->OpenPath(file("same.asm", "same\r\n")); // unmodified: no copy
    form->Action("ActionFileNew")->trigger();
    type("new");
    form->Project().Modified = true;
    // A question box is open when the signal comes: it ends with the event loops, and the close
    // that follows asks nothing.
    int exitCode = 0;
    // Stands in for ending the event loops: it records the exit code and rejects the open question
    // box, so the close in progress returns.
    form->endEventLoops = [&](int code) {
        exitCode = code;
        static_cast<QDialog*>(QApplication::activeModalWidget())->reject();
    };
    // A zero timer fires inside the close's question box, so the signal arrives while that box is
    // open.
    QTimer::singleShot(0, form.get(), [&] { form->EndBySignal(SIGTERM); });
    // The rejected box makes this close fail; the second close then asks nothing at all.
    EXPECT_FALSE(form->close());
    auto shown = answerDialogs([&] { EXPECT_TRUE(form->close()); }, {});
    EXPECT_TRUE(shown.empty());
    qputenv("HOME", home);
    // 128 plus the signal number, the shell's convention for an end by signal.
    EXPECT_EQ(exitCode, 128 + SIGTERM);
    EXPECT_EQ(form->EndSignal(), SIGTERM);
    EXPECT_EQ(readFile(dir.file("a.asm.AUTOSAVED")), "xa\r\n");
    EXPECT_EQ(readFile(dir.file("NONAME1.ASM.AUTOSAVED")), "new\r\n");
    // Only modified texts get an AUTOSAVED copy; the files themselves are not written.
    EXPECT_FALSE(fileExists(dir.file("same.asm.AUTOSAVED")));
    EXPECT_EQ(readFile(dir.file("a.asm")), "a\r\n"); // the file itself is not written
}

TEST_F(MainForm, EditorUndUmgebungOpensTheProgramHelpAtItsContents)
{
    form->OpenPath(file("a.asm"));
    ASSERT_TRUE(form->Action("ActionHelpContents")->isEnabled());
    form->Action("ActionHelpContents")->trigger();
    TProgramHelpForm* help = form->ProgramHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // The pages of the program directory the host names.
    EXPECT_EQ(help->Folder(), QString(ORBIL_BIN_DIR) + "help/de");
    EXPECT_EQ(help->CurrentPage().fileName(), "index.html");
    EXPECT_TRUE(help->Browser->toPlainText().contains("Erste Schritte"));
    // A second trigger reuses the open window instead of creating another top-level one.
    form->Action("ActionHelpContents")->trigger(); // one window, reused
    EXPECT_EQ(QApplication::topLevelWidgets().count(help), 1);
    EXPECT_TRUE(form->close());
    // Closing the bar hides the program help as well.
    EXPECT_FALSE(help->isVisible()); // it ends with the program
}
