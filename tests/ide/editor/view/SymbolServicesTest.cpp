// The editor's symbol services in a window: the background check beside edits (the queue, the
// marks, stopping it on a project change and on destruction), switching the check off and on,
// the idle repaint of the marks, symbol completion with Ctrl+Space and the syntax help's topics.
#include "EditorFixture.h"

#include <QListWidget>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "GatedSymbolStep.h"
#include "HiliteClasses.h"
#include "ParserExports.h"
#include "SymbolCompletionForm.h"

namespace {

bool known(const std::string& name)
{
    TStringList fits;
    PARSER_SYMBOLTRACKFILLFITS(name, fits);
    for (std::size_t i = 0; i < fits.count(); ++i)
        if (fits.line(i) == name)
            return true;
    return false;
}

class SymbolServices : public EditorFixture {
protected:
    SymbolServices()
    {
        stepsStarted = 0;
        gateOpen = false;
        settings.DLLName = "TGT_Z80.so";
        settings.SymbolCheck = true;
        form->projectContains = [this](const QString& path) { return project.contains(path); };
        form->projectFiles = [this] { return project; };
        const auto finished = form->SymbolTracking.onFinished;
        form->SymbolTracking.onFinished = [this, finished] {
            ++checksFinished;
            finished();
        };
        PARSER_SYMBOLTRACKCLEAR();
    }
    ~SymbolServices() override
    {
        gateOpen = true;
        form.reset();
        PARSER_SYMBOLTRACKCLEAR();
    }
    // A file of the project on disk, not opened.
    QString member(const std::string& name, const std::string& text)
    {
        writeFile(dir.file(name), text);
        project.append(QString::fromStdString(dir.file(name)));
        return project.back();
    }
    // A file of the project opened in the editor.
    TEditDataEntry& openMember(const std::string& text, const std::string& name = "prog.asm")
    {
        project.append(QString::fromStdString(dir.file(name)));
        return open(text, name);
    }
    void startGatedCheck()
    {
        form->SymbolTracking.FileStep = gatedStep;
        form->StartSymbolCheck(project);
        while (stepsStarted.load(std::memory_order_acquire) == 0)
            std::this_thread::yield();
    }
    // Lets the redraw timer see the end of the check.
    void waitForCheckEnd()
    {
        for (int i = 0; i < 500 && form->SymbolCheckRunning(); ++i)
            QTest::qWait(10);
    }

    QStringList project;
    int checksFinished = 0;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// The background check

TEST_F(SymbolServices, ChangesWhileTheCheckRunsReachTheEngineAfterItInOrder)
{
    member("lib.asm", "LIBLABEL: NOP\r\n");
    member("notes.txt", "TEXTLABEL: NOP\r\n");
    TEditDataEntry& e = openMember(" JP LIBLABEL\r\n");
    EXPECT_TRUE(form->PaintBox1->SymbolMarking());
    startGatedCheck();
    ASSERT_TRUE(form->SymbolCheckRunning());
    EXPECT_FALSE(form->PaintBox1->SymbolMarking()); // no marks while the table fills
    // A label typed, taken back and typed again under another name: only the order gives this end.
    form->InsertText(0, 0, {"FIRST: NOP", ""});
    form->Undo();
    form->InsertText(0, 0, {"SECOND: NOP", ""});
    EXPECT_EQ(e.Line(0), "SECOND: NOP");
    EXPECT_EQ(form->SymbolTracking.PendingCount(), 6u);
    gateOpen = true;
    waitForCheckEnd();
    ASSERT_FALSE(form->SymbolCheckRunning());
    EXPECT_EQ(checksFinished, 1);
    EXPECT_EQ(form->SymbolTracking.PendingCount(), 0u);
    EXPECT_TRUE(known("LIBLABEL"));
    EXPECT_FALSE(known("TEXTLABEL"));
    EXPECT_FALSE(known("FIRST"));
    EXPECT_TRUE(known("SECOND"));
    EXPECT_TRUE(form->PaintBox1->SymbolMarking());
    // Completion and the marks work again; changes go straight to the engine.
    form->InsertText(1, 0, {"THIRD: NOP", ""});
    EXPECT_TRUE(known("THIRD"));
}

TEST_F(SymbolServices, SwitchingTheCheckOffDiscardsTheTableAndOnRebuildsItFromBuffersAndFiles)
{
    member("lib.asm", "DISK: NOP\r\n");
    member("LIB2.ASM", "OTHER: NOP\r\n");
    member("readme.txt", "TEXT: NOP\r\n");
    TEditDataEntry& e = openMember("SAVED: NOP\r\n");
    form->DeleteRange(0, 0, 0, 5);
    form->InsertText(0, 0, {"BUFFER"}); // not saved: the file still says SAVED
    ASSERT_EQ(e.Line(0), "BUFFER: NOP");
    startGatedCheck();
    // Off: a running check is stopped, the table is empty.
    settings.SymbolCheck = false;
    {
        const TLateOpener opener;
        form->ClearSymbolTracking();
    }
    EXPECT_FALSE(form->SymbolCheckRunning());
    EXPECT_EQ(checksFinished, 1);
    EXPECT_FALSE(known("DISK"));
    EXPECT_FALSE(known("BUFFER"));
    EXPECT_TRUE(known("_VERSION")); // the predefined symbols stay
    form->InsertText(0, 0, {"OFF: NOP", ""});
    EXPECT_FALSE(known("OFF")); // edits are not told while the check is off
    // On: the open file from its lines at once, the others from their files by the background check.
    settings.SymbolCheck = true;
    form->ApplySettings();
    EXPECT_TRUE(known("BUFFER"));
    form->WaitForSymbolCheck();
    EXPECT_FALSE(form->SymbolCheckRunning());
    EXPECT_TRUE(known("DISK"));
    EXPECT_TRUE(known("OTHER"));
    EXPECT_TRUE(known("BUFFER"));
    EXPECT_TRUE(known("OFF"));
    EXPECT_FALSE(known("SAVED"));
    EXPECT_FALSE(known("TEXT"));
}

TEST_F(SymbolServices, SavingAMemberUnderANewNameRebuildsTheTable)
{
    member("lib.asm", "DISK: NOP\r\n");
    TEditDataEntry& e = openMember("MINE: NOP\r\n");
    const QString other = QString::fromStdString(dir.file("other.asm"));
    PARSER_SYMBOLTRACK("STALE: NOP", "");
    form->SaveNamed(e.FilePath, other); // other.asm is no member: the table is rebuilt from the project
    EXPECT_FALSE(known("STALE"));
    form->WaitForSymbolCheck();
    EXPECT_TRUE(known("DISK"));
    EXPECT_TRUE(known("MINE")); // prog.asm, from its file now that no tab holds it
    PARSER_SYMBOLTRACK("STALE: NOP", "");
    form->SaveNamed(other, QString::fromStdString(dir.file("third.asm"))); // no member before: no rebuild
    EXPECT_TRUE(known("STALE"));
}

TEST_F(SymbolServices, AProjectChangeOrARestartStopsTheRunningCheckOnce)
{
    member("lib.asm", "DISK: NOP\r\n");
    member("lib2.asm", "LATER: NOP\r\n");
    openMember(" NOP\r\n");
    startGatedCheck();
    {
        const TLateOpener opener;
        form->ProjectChanged(); // rebuilds the table: the running check goes first
    }
    EXPECT_EQ(checksFinished, 1);
    form->WaitForSymbolCheck(); // the rebuild's own check of the files on disk
    EXPECT_EQ(checksFinished, 2);
    EXPECT_FALSE(form->SymbolCheckRunning());
    EXPECT_TRUE(known("DISK"));
    EXPECT_TRUE(known("LATER"));
    gateOpen = false;
    stepsStarted = 0;
    startGatedCheck();
    form->SymbolTracking.FileStep = PARSER_SYMBOLTRACKADDFILE;
    {
        const TLateOpener opener;
        form->StartSymbolCheck(project);
    }
    EXPECT_EQ(checksFinished, 3);
    form->WaitForSymbolCheck();
    EXPECT_EQ(checksFinished, 4);
    EXPECT_TRUE(known("LATER"));
    form->WaitForSymbolCheck();
    form->StopSymbolCheck();
    EXPECT_EQ(checksFinished, 4);
}

TEST_F(SymbolServices, ClosingTheEditorStopsARunningCheck)
{
    for (int i = 0; i < 30; ++i) {
        std::string text;
        for (int l = 0; l < 300; ++l)
            text.append("L").append(std::to_string(i)).append("_").append(std::to_string(l)).append(": NOP\r\n");
        member(std::string("f").append(std::to_string(i)).append(".asm"), text);
    }
    openMember(" NOP\r\n");
    form->StartSymbolCheck(project);
    form->InsertText(0, 0, {"QUEUED: NOP", ""});
    form.reset(); // joined here; nothing is told to the window that goes
    EXPECT_EQ(checksFinished, 0);
    EXPECT_TRUE(known("QUEUED"));
}

TEST_F(SymbolServices, TheIdleRepaintShowsMarksChangedElsewhere)
{
    settings.RedrawIdleTime = 5;
    openMember(" JP ELSEWHERE\r\n");
    const QImage before = form->PaintBox1->ViewBitmap().copy();
    PARSER_SYMBOLTRACK("ELSEWHERE: NOP", ""); // defined in another file
    for (int i = 0; i < 4; ++i)
        form->RedrawTimerTimer();
    EXPECT_EQ(form->PaintBox1->ViewBitmap(), before);
    form->RedrawTimerTimer(); // RedrawIdleTime tenths of a second without painting
    const QImage after = form->PaintBox1->ViewBitmap().copy();
    EXPECT_NE(after, before); // the wavy underline is gone
    PARSER_SYMBOLTRACK("", "ELSEWHERE: NOP");
    for (int i = 0; i < 10; ++i)
        form->RedrawTimerTimer();
    EXPECT_EQ(form->PaintBox1->ViewBitmap(), after); // once per idle period
    form->PaintBox1->PaintRow(5); // painting starts a new one
    for (int i = 0; i < 5; ++i)
        form->RedrawTimerTimer();
    EXPECT_EQ(form->PaintBox1->ViewBitmap(), before);
}

// ---------------------------------------------------------------------------------------------
// Completion

namespace {

// Acts on the completion window once it is shown (it is modal), and remembers where it stood.
class TCompletionDriver {
public:
    explicit TCompletionDriver(std::function<void(TSymbolCompletionForm&)> act) : act_(std::move(act))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    bool shown = false;
    QPoint position;
    QStringList items;

private:
    void poll()
    {
        auto* form = dynamic_cast<TSymbolCompletionForm*>(QApplication::activeModalWidget());
        if (!form || !form->isVisible())
            return;
        shown = true;
        position = form->pos();
        items.clear();
        for (int i = 0; i < form->ListBox1->count(); ++i)
            items.append(form->ListBox1->item(i)->text());
        act_(*form);
    }
    std::function<void(TSymbolCompletionForm&)> act_;
    QTimer timer_;
};

} // namespace

TEST_F(SymbolServices, CtrlSpaceCompletesTheSymbolAtTheCaret)
{
    TEditDataEntry& e =
        openMember("ALPHA_ONE: NOP\r\nALPHA_TWO: NOP\r\nBETA7: NOP\r\n JP XY\r\n JP BE+1\r\n JP al\r\n JP AL\r\n");
    form->RebuildSymbolTracking();
    ASSERT_TRUE(known("BETA7"));
    const auto groups = [&] { return e.Undo.UndoSteps().GroupCount(); };
    const int before = groups();
    // No fitting symbol: nothing happens, no window, no blank.
    TCompletionDriver none([](TSymbolCompletionForm& f) { f.reject(); });
    form->PaintBox1->MoveCaretTo(3, 6);
    key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(e.Line(3), " JP XY");
    EXPECT_EQ(groups(), before);
    EXPECT_FALSE(none.shown);
    // One: taken at once; the caret goes behind it; one undo step of kind input.
    form->PaintBox1->MoveCaretTo(4, 5);
    key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(e.Line(4), " JP BETA7+1");
    EXPECT_EQ(caret(), std::make_pair(4, 9));
    EXPECT_EQ(groups(), before + 1);
    EXPECT_EQ(e.Undo.UndoKind(), ukInput);
    form->Undo();
    EXPECT_EQ(e.Line(4), " JP BE+1");
    EXPECT_EQ(groups(), before);
    EXPECT_FALSE(none.shown);
}

TEST_F(SymbolServices, SeveralFittingSymbolsAreListedBelowTheCaret)
{
    TEditDataEntry& e = openMember("ALPHA_ONE: NOP\r\nALPHA_TWO: NOP\r\n JP al\r\n");
    form->RebuildSymbolTracking();
    // The caret inside the word: the whole word is replaced by the second name, chosen by keys.
    form->PaintBox1->MoveCaretTo(2, 5);
    const QPoint expected = form->PaintBox1->mapToGlobal(
        QPoint((5 - e.LeftCol) * form->CharWidth() + form->GutterWidth(), (2 - e.TopLine + 1) * form->LineHeight()));
    {
        TCompletionDriver choose([](TSymbolCompletionForm& f) {
            EXPECT_EQ(f.ListBox1->currentRow(), 0);
            EXPECT_EQ(f.size(), QSize(209, 68));
            EXPECT_FALSE(f.ListBox1->toolTip().isEmpty());
            QTest::keyClick(f.ListBox1, Qt::Key_Down);
            QTest::keyClick(f.ListBox1, Qt::Key_Return);
        });
        key(Qt::Key_Space, Qt::ControlModifier);
        ASSERT_TRUE(choose.shown);
        EXPECT_EQ(choose.position, expected);
        EXPECT_EQ(choose.items, QStringList({"ALPHA_ONE", "ALPHA_TWO"}));
        EXPECT_EQ(e.Line(2), " JP ALPHA_TWO");
        EXPECT_EQ(caret(), std::make_pair(2, 13));
    }
    // Escape leaves the word.
    form->InsertText(2, 13, {" + al"});
    TCompletionDriver cancel([](TSymbolCompletionForm& f) { QTest::keyClick(f.ListBox1, Qt::Key_Escape); });
    key(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(cancel.shown);
    EXPECT_EQ(e.Line(2), " JP ALPHA_TWO + al");
    EXPECT_EQ(e.Undo.UndoKind(), ukInsert); // no step of its own
}

TEST_F(SymbolServices, TheListStaysOnTheScreen)
{
    TSymbolCompletionForm list;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    TCompletionDriver driver([](TSymbolCompletionForm& f) { f.reject(); });
    EXPECT_EQ(list.ShowCompletion(screen.right() - 10, screen.bottom() - 10, {"A", "B"}), -1);
    EXPECT_EQ(driver.position, QPoint(screen.right() + 1 - 209, screen.bottom() + 1 - 68));
}

TEST_F(SymbolServices, CtrlSpaceDoesNothingOutsideTheProjectsAssemblerFilesOrWhileTheCheckRuns)
{
    member("lib.asm", "ALPHA: NOP\r\n");
    form->RebuildSymbolTracking();
    TCompletionDriver never([](TSymbolCompletionForm& f) { f.reject(); });
    TEditDataEntry& text = open("AL\r\n", "notes.txt", false);
    project.append(QString::fromStdString(dir.file("notes.txt")));
    form->ProjectChanged();
    text.CaretCol = 2;
    key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(text.Line(0), "AL");
    TEditDataEntry& outside = open(" JP AL\r\n", "outside.asm");
    outside.CaretCol = 6;
    key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(outside.Line(0), " JP AL");
    TEditDataEntry& inside = openMember(" JP AL\r\n");
    inside.CaretCol = 6;
    startGatedCheck();
    key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(inside.Line(0), " JP AL");
    gateOpen = true;
    waitForCheckEnd();
    key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(inside.Line(0), " JP ALPHA");
    EXPECT_FALSE(never.shown);
}

// ---------------------------------------------------------------------------------------------
// Syntax help

TEST_F(SymbolServices, TheSyntaxHelpShowsTheTopicOfTheWordAtTheCaret)
{
    QStringList shown;
    form->onShowHelpTopic = [&](const QString& topic) { shown.append(topic); };
    TEditDataEntry& e = open("  LD A,B ; x\r\n  JP\r\n");
    const struct {
        int line, col;
        const char* topic;
    } cases[] = {
        {0, 2, "LD"},        // at the word's start
        {0, 4, "LD"},        // right behind it
        {0, 6, "CONTENTS"},  // "A": no topic of its own
        {0, 0, "CONTENTS"},  // no word
        {1, 40, "JP"},       // the column is clipped to the line's end
    };
    for (const auto& c : cases) {
        shown.clear();
        e.CaretLine = c.line;
        e.CaretCol = c.col;
        form->ShowSyntaxHelp();
        EXPECT_EQ(shown, QStringList{c.topic}) << c.line << ":" << c.col;
    }
}

TEST_F(SymbolServices, TheSyntaxHelpFollowsTheCaretLineWhenIdle)
{
    QStringList shown;
    bool helpVisible = true;
    form->onShowHelpTopic = [&](const QString& topic) { shown.append(topic); };
    form->helpWindowVisible = [&] { return helpVisible; };
    settings.AutoUpdate = true;
    settings.UpdateIdleTime = 5;
    settings.RedrawIdleTime = 300;
    TEditDataEntry& e = open("  LD A,B\r\n  NOP\r\n");
    const auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i)
            form->RedrawTimerTimer();
    };
    ticks(4);
    EXPECT_TRUE(shown.isEmpty());
    ticks(1);
    EXPECT_EQ(shown, QStringList{"LD"});
    ticks(20);
    EXPECT_EQ(shown.size(), 1); // once per idle period
    // A painted row starts a new idle period.
    e.CaretLine = 1;
    form->PaintBox1->PaintRow(0);
    ticks(5);
    EXPECT_EQ(shown.size(), 2);
    form->UpdateSyntaxHelp();
    EXPECT_EQ(shown.size(), 3);
    // ShowSyntaxHelp's topic stays until the next change.
    e.CaretLine = 0;
    form->ShowSyntaxHelp();
    ticks(20);
    EXPECT_EQ(shown.size(), 4);
    // Not while the help window is hidden, AutoUpdate is off, or the focus went elsewhere.
    for (int round = 0; round < 3; ++round) {
        helpVisible = round != 0;
        settings.AutoUpdate = round != 1;
        form->PaintBox1->PaintRow(0);
        if (round == 2)
            form->PaintBox1->clearFocus();
        ticks(10);
        EXPECT_EQ(shown.size(), 4) << round;
    }
    // A text file has no topics.
    form->PaintBox1->setFocus();
    open("  LD A,B\r\n", "notes.txt", false);
    form->PaintBox1->PaintRow(0);
    ticks(10);
    form->UpdateSyntaxHelp();
    EXPECT_EQ(shown.size(), 4);
}
