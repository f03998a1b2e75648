// The editor window as the keyboard and the mouse move in it: caret, selection, tabs, status bar.
#include "EditorFixture.h"

#include <QClipboard>

using EditorWindow = EditorFixture;

namespace {

// One table case: keys pressed in order from the top of the file, and the caret expected after
// them. The anchor is compared only when a selection is expected.
struct TKeyCase {
    const char* name;
    std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
    int line, col;
    bool selection;
    int anchorLine, anchorCol;
};

} // namespace

TEST_F(EditorWindow, KeySequencesMoveTheCaretAndTheSelection)
{
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "line " + std::to_string(i) + " LD A,B\r\n";
    open(text);
    const int rows = form->PaintBox1->VisibleRows();
    // Each PageDown moves by this row count, so the page case expects 2 * rows.
    ASSERT_GT(rows, 5);
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    const TKeyCase cases[] = {
        {"right and down", {{Qt::Key_Right, none}, {Qt::Key_Right, none}, {Qt::Key_Down, none}}, 1, 2, false, 0, 0},
        {"end", {{Qt::Key_Down, none}, {Qt::Key_End, none}}, 1, 13, false, 0, 0},
        {"beyond the end (virtual blanks)", {{Qt::Key_End, none}, {Qt::Key_Right, none}, {Qt::Key_Right, none}}, 0, 15,
         false, 0, 0},
        {"ctrl+end, ctrl+home", {{Qt::Key_End, ctrl}, {Qt::Key_Home, ctrl}}, 0, 0, false, 0, 0},
        {"ctrl+end", {{Qt::Key_End, ctrl}}, 59, 14, false, 0, 0},
        {"page down twice", {{Qt::Key_PageDown, none}, {Qt::Key_PageDown, none}}, 2 * rows, 0, false, 0, 0},
        {"ctrl+right", {{Qt::Key_Right, ctrl}, {Qt::Key_Right, ctrl}}, 0, 6, false, 0, 0},
        {"shift selects", {{Qt::Key_Right, shift}, {Qt::Key_Right, shift}, {Qt::Key_Down, shift}}, 1, 2, true, 0, 0},
        {"a plain key ends the selection", {{Qt::Key_Right, shift}, {Qt::Key_Right, none}}, 0, 2, false, 0, 1},
        {"an empty selection disappears", {{Qt::Key_Right, shift}, {Qt::Key_Left, shift}}, 0, 0, false, 0, 0},
        {"ctrl+shift+end", {{Qt::Key_Down, none}, {Qt::Key_End, ctrl | shift}}, 59, 14, true, 1, 0},
        {"alt does nothing", {{Qt::Key_Down, Qt::AltModifier}}, 0, 0, false, 0, 0},
        {"left stops at 0", {{Qt::Key_Left, none}}, 0, 0, false, 0, 0},
        {"up stops at 0", {{Qt::Key_Up, none}}, 0, 0, false, 0, 0},
    };
    for (const TKeyCase& c : cases) {
        TEditDataEntry& e = *form->Current();
        // Every case starts at 0:0 with the selection flag cleared directly, so no case depends on
        // the one before it.
        form->FormKeyDown(Qt::Key_Home, Qt::ControlModifier);
        e.SelectionActive = false;
        for (const auto& [k, m] : c.keys)
            key(k, m);
        EXPECT_EQ(caret(), std::make_pair(c.line, c.col)) << c.name;
        EXPECT_EQ(e.SelectionActive, c.selection) << c.name;
        if (c.selection) {
            EXPECT_EQ(std::make_pair(e.AnchorLine, e.AnchorCol), std::make_pair(c.anchorLine, c.anchorCol)) << c.name;
        }
    }
}

// 1100 presses go past the limit, and the caret stays at column 1023. LeftCol scrolls past 900 to
// keep the caret in view, the horizontal bar ScrollBar1 carries the same value, and Home scrolls
// back to column 0.
TEST_F(EditorWindow, RightArrowStopsAtColumn1023AndTheViewFollowsTheCaret)
{
    TEditDataEntry& e = open("x\r\n");
    for (int i = 0; i < 1100; ++i)
        form->FormKeyDown(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(e.CaretCol, 1023);
    EXPECT_GT(e.LeftCol, 900);
    EXPECT_EQ(form->ScrollBar1->value(), e.LeftCol);
    key(Qt::Key_Home);
    EXPECT_EQ(e.LeftCol, 0);
}

TEST_F(EditorWindow, CtrlUpAndDownScrollByOneLine)
{
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "l\r\n";
    TEditDataEntry& e = open(text);
    key(Qt::Key_Down, Qt::ControlModifier);
    key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(e.TopLine, 2);
    EXPECT_EQ(e.CaretLine, 2); // the caret fell above the window and moved to the top line
    key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(e.TopLine, 1);
    // The vertical bar follows TopLine.
    EXPECT_EQ(form->ScrollBar2->value(), 1);
    key(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier); // nothing
    EXPECT_EQ(e.TopLine, 1);
}

TEST_F(EditorWindow, MouseClicksDragsAndDoubleClicks)
{
    TEditDataEntry& e = open("start:  LD  A,(value)\r\nsecond line\r\n");
    // at() gives the middle of a character cell to the right of the gutter.
    const int cw = form->CharWidth(), lh = form->LineHeight(), gutter = form->GutterWidth();
    auto at = [&](int col, int line) { return QPoint(gutter + col * cw, line * lh + lh / 2); };
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, Qt::NoModifier, at(8, 0));
    EXPECT_EQ(caret(), std::make_pair(0, 8));
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, Qt::NoModifier, QPoint(390, lh / 2)); // beyond the text
    EXPECT_GT(e.CaretCol, 21);
    // Dragging with the button held selects.
    QTest::mousePress(form->PaintBox1, Qt::LeftButton, Qt::NoModifier, at(2, 0));
    // The move is built by hand so that its buttons carry the held left button, as a drag does.
    QMouseEvent move(QEvent::MouseMove, QPointF(at(6, 1)), QPointF(form->PaintBox1->mapToGlobal(at(6, 1))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->PaintBox1, &move);
    QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, Qt::NoModifier, at(6, 1));
    EXPECT_TRUE(e.SelectionActive);
    EXPECT_EQ(std::make_pair(e.AnchorLine, e.AnchorCol), std::make_pair(0, 2));
    EXPECT_EQ(caret(), std::make_pair(1, 6));
    // A double click selects the word under the mouse.
    QTest::mouseDClick(form->PaintBox1, Qt::LeftButton, Qt::NoModifier, at(17, 0));
    EXPECT_TRUE(e.SelectionActive);
    EXPECT_EQ(std::make_pair(e.AnchorLine, e.AnchorCol), std::make_pair(0, 15));
    EXPECT_EQ(caret(), std::make_pair(0, 20));
    // A click elsewhere ends it.
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, Qt::NoModifier, at(1, 1));
    EXPECT_FALSE(e.SelectionActive);
    EXPECT_EQ(caret(), std::make_pair(1, 1));
}

TEST_F(EditorWindow, DraggingTheSelectionMovesIt)
{
    TEditDataEntry& e = open(" LD A,B\r\nnext\r\n");
    const int cw = form->CharWidth(), lh = form->LineHeight(), gutter = form->GutterWidth();
    // The extra pixel keeps the point inside a cell instead of on its left edge.
    auto at = [&](int col, int line) { return QPoint(gutter + col * cw + 1, line * lh + lh / 2); };
    e.AnchorLine = e.CaretLine = 0;
    e.AnchorCol = 1;
    // Columns 1 to 3 select "LD". A press inside the selection starts a drag instead of a new
    // selection.
    e.CaretCol = 3; // "LD"
    e.SelectionActive = true;
    QTest::mousePress(form->PaintBox1, Qt::LeftButton, Qt::NoModifier, at(2, 0));
    EXPECT_TRUE(form->DragActive());
    QMouseEvent move(QEvent::MouseMove, QPointF(at(7, 0)), QPointF(form->PaintBox1->mapToGlobal(at(7, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->PaintBox1, &move);
    QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, Qt::NoModifier, at(7, 0));
    // Cutting "LD" leaves "  A,B", 5 characters long, so column 7 lies past its end and the text
    // lands behind it.
    EXPECT_EQ(e.Line(0), "  A,BLD"); // dropped where the pointer was, behind the cut text
    EXPECT_EQ(QApplication::clipboard()->text(), "LD");
    // Restoring the line takes two Undo calls.
    form->Undo();
    form->Undo();
    EXPECT_EQ(e.Line(0), " LD A,B");
}

TEST_F(EditorWindow, TabsFilesAndTheStatusBar)
{
    open("one\r\n", "a.asm");
    open("two\r\n", "b.txt", false);
    EXPECT_EQ(form->TabCount(), 2);
    EXPECT_EQ(form->TabControl1->tabText(1), "b.txt");
    // The window title is the full path of the current file.
    EXPECT_EQ(form->windowTitle(), QString::fromStdString(dir.file("b.txt")));
    // The same path is the open tab; another letter case is another file.
    form->OpenFile(QString::fromStdString(dir.file("a.asm")), true, TCodeEditForm::kActivate);
    EXPECT_EQ(form->TabCount(), 2);
    EXPECT_EQ(form->CurrentIndex(), 0);
    EXPECT_EQ(form->IndexOfFile(QString::fromStdString(dir.file("b.txt"))), 1);
    // File names are compared with their letter case.
    EXPECT_EQ(form->IndexOfFile(QString::fromStdString(dir.file("B.TXT"))), -1);
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->CurrentIndex(), 1);
    key(Qt::Key_Tab, Qt::ControlModifier); // wraps around
    EXPECT_EQ(form->CurrentIndex(), 0);
    // Ctrl+Shift+Backtab steps back and wraps from tab 0 to the last tab.
    key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->CurrentIndex(), 1);

    key(Qt::Key_Right);
    EXPECT_EQ(form->StatusPanels[0]->text(), "1:2");
    // The modified panel stays empty until the text changes.
    EXPECT_EQ(form->StatusPanels[1]->text(), "");
    EXPECT_EQ(form->StatusPanels[2]->text(), QString::fromUtf8("Einfügen"));
    key(Qt::Key_Insert);
    EXPECT_EQ(form->StatusPanels[2]->text(), QString::fromUtf8("Überschreiben"));
    // In overwrite mode the caret is a full character wide.
    EXPECT_EQ(form->PaintBox1->CaretRect().width(), form->CharWidth());
    form->InsertText(0, 0, {"x"});
    EXPECT_EQ(form->StatusPanels[1]->text(), QString::fromUtf8("Geändert"));

    // Unnamed files, closing.
    form->OpenFile(QString(), true, TCodeEditForm::kActivate);
    form->OpenFile(QString(), false, TCodeEditForm::kActivate);
    // Two unnamed files are open at this point, and the second one is numbered 2.
    EXPECT_EQ(form->CurrentFileName(), "NONAME2.TXT*");
    EXPECT_TRUE(form->Current()->IsUnnamed());
    form->CloseCurrent(); // it was the last tab: tab 0 follows
    EXPECT_EQ(form->CurrentIndex(), 0);
    form->CloseNamed(QString::fromStdString(dir.file("a.asm"))); // the tab at the same index follows
    EXPECT_EQ(form->CurrentFileName(), QString::fromStdString(dir.file("b.txt")));
    // Four tabs were open, and two remain: b.txt and the first unnamed file.
    EXPECT_EQ(form->TabCount(), 2);
    form->CloseCurrent();
    form->CloseCurrent();
    EXPECT_EQ(form->TabCount(), 0);
    EXPECT_FALSE(form->isVisible()); // hidden without a file
}

TEST_F(EditorWindow, SelectAllAndAnEmptyFile)
{
    TEditDataEntry& e = open("");
    // Even an empty file has one line.
    EXPECT_EQ(e.LineCount(), 1);
    EXPECT_EQ(e.Line(0), "");
    open("ab\r\ncde\r\n", "two.asm");
    form->SelectAll();
    TEditDataEntry& two = *form->Current();
    EXPECT_TRUE(two.SelectionActive);
    EXPECT_EQ(std::make_pair(two.AnchorLine, two.AnchorCol), std::make_pair(0, 0));
    // SelectAll anchors at 0:0 and puts the caret behind "cde", the last line with text. The final
    // line break adds no empty line.
    EXPECT_EQ(caret(), std::make_pair(1, 3));
}
