// The commands that change the text: typed characters, the editing keys, the clipboard, block
// indent and unindent, the code page conversions and the bookmarks. Each case states the text, the
// caret and the selection before and after, the undo caption, and the text after undo and redo.
#include <QAction>
#include <QClipboard>
#include <QMenu>

#include "DialogTestSupport.h"
#include "EditorFixture.h"

namespace {

// Lines written with "|" between them.
std::string joined(const std::vector<std::string>& lines)
{
    // Joins the lines with "|", so a case compares the tab's lines with one string.
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "|" : "") + lines[i];
    return text;
}

// Each "|" becomes CRLF, and one CRLF closes the last line: "ab|cd" becomes "ab\r\ncd\r\n". That
// opens as the two lines that joined prints as "ab|cd" again.
std::string fileText(const std::string& lines)
{
    std::string text;
    for (const char c : lines)
        text += c == '|' ? std::string("\r\n") : std::string(1, c);
    return text + "\r\n";
}

// The literals are UTF-8 and are decoded before they are compared with QStrings.
QString u(const char* text) { return QString::fromUtf8(text); }

// Either a key with modifiers to press or, with key 0, a character to type.
struct TKey {
    int key;                       // 0: type `typed`
    Qt::KeyboardModifiers modifiers;
    char typed;
};
constexpr TKey press(int key, Qt::KeyboardModifiers m = Qt::NoModifier) { return {key, m, 0}; }
constexpr TKey type(char c) { return {0, Qt::NoModifier, c}; }

// One editing case. The text fields put "|" between lines and become the file through fileText.
struct TCase {
    const char* name;
    const char* before;
    int line, col;
    int anchorLine, anchorCol; // -1: no selection
    TKey key;
    // With fixedTabs the stops lie every tabLength columns. With a length of 4, Tab at column 1 of
    // "ab cd" inserts three blanks, and Backspace at column 8 among blanks goes back to 4. Without
    // fixedTabs the stops follow the line above: Tab at the start of the line below "    LD   A"
    // inserts four blanks.
    bool fixedTabs;
    int tabLength;
    // In overwrite mode a typed character replaces the one at the caret or is appended at the line
    // end, and Enter and Tab only move the caret.
    bool overwrite;
    const char* after;
    // The caret may stay beyond the line end: Ctrl+Y on the last line of "a|bb" at column 5 leaves
    // the caret at (0,5) on "a".
    int caretLine, caretCol;
    bool selected;
    // "&Rückgängig" alone means the command recorded no undo step.
    const char* caption; // the undo caption afterwards
    const char* undone;  // the text after one undo
};

constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Shift = Qt::ShiftModifier;

// Typing at column 20 of the five-character "abcde" pads 15 blanks, so "x" lands at column 20 and
// the caret at 21. Enter splits "    LD A,B" at column 7 and indents "A,B" by the four blanks
// before "LD". Ctrl+Backspace at column 7 of "LD A,  " first skips the blanks and the comma, then
// deletes "A", leaving "LD ". Delete at column 4 of "ab" pads two blanks before joining "cd".
const TCase kCases[] = {
    // typed characters
    {"TypingBeyondTheLineFillsBlanks", "abcde", 0, 20, -1, 0, type('x'), false, 10, false,
     "abcde               x", 0, 21, false, "&Rückgängig: Eingabe", "abcde"},
    {"TypingInsertsAtTheCaret", "abc", 0, 1, -1, 0, type('X'), false, 10, false, "aXbc", 0, 2, false,
     "&Rückgängig: Eingabe", "abc"},
    {"OverwriteReplacesTheCharacter", "abc", 0, 1, -1, 0, type('X'), false, 10, true, "aXc", 0, 2, false,
     "&Rückgängig: Eingabe", "abc"},
    {"OverwriteAppendsAtTheLineEnd", "abc", 0, 3, -1, 0, type('X'), false, 10, true, "abcX", 0, 4, false,
     "&Rückgängig: Eingabe", "abc"},
    {"TypingReplacesTheSelection", "hello world", 0, 6, 0, 0, type('X'), false, 10, false, "Xworld", 0, 1, false,
     "&Rückgängig: Eingabe", "world"},
    // Backspace
    {"BackspaceAtColumnZeroJoinsLines", "ab|cd", 1, 0, -1, 0, press(Qt::Key_Backspace), false, 10, false, "abcd",
     0, 2, false, "&Rückgängig: Zeichen löschen", "ab|cd"},
    {"BackspaceAtTheFirstLineStartDoesNothing", "ab", 0, 0, -1, 0, press(Qt::Key_Backspace), false, 10, false,
     "ab", 0, 0, false, "&Rückgängig", "ab"},
    {"BackspaceInBlanksGoesToThePreviousTabStop", "        x", 0, 8, -1, 0, press(Qt::Key_Backspace), true, 4,
     false, "    x", 0, 4, false, "&Rückgängig: Zeichen löschen", "        x"},
    {"BackspaceBeyondTheLineEndOnlyMoves", "ab c", 0, 7, -1, 0, press(Qt::Key_Backspace), false, 10, false, "ab c",
     0, 6, false, "&Rückgängig", "ab c"},
    {"BackspaceDeletesTheCharacterLeft", "abc", 0, 2, -1, 0, press(Qt::Key_Backspace), false, 10, false, "ac", 0, 1,
     false, "&Rückgängig: Zeichen löschen", "abc"},
    {"BackspaceWithASelectionDeletesOnlyIt", "abcdef", 0, 4, 0, 1, press(Qt::Key_Backspace), false, 10, false,
     "aef", 0, 1, false, "&Rückgängig: Löschen", "abcdef"},
    // Enter
    {"EnterIndentsLikeTheLineAbove", "    LD A,B", 0, 7, -1, 0, press(Qt::Key_Return), false, 10, false,
     "    LD |    A,B", 1, 4, false, "&Rückgängig: Eingabe", "    LD A,B"},
    {"EnterAtTheEndOfAnIndentedLine", "        LD", 0, 10, -1, 0, press(Qt::Key_Return), false, 10, false,
     "        LD|", 1, 8, false, "&Rückgängig: Eingabe", "        LD"},
    {"EnterWithFixedTabsStartsAtColumnZero", "        LD", 0, 10, -1, 0, press(Qt::Key_Return), true, 4, false,
     "        LD|", 1, 0, false, "&Rückgängig: Eingabe", "        LD"},
    {"EnterAfterAOneCharacterWordHasNoStop", "        x", 0, 9, -1, 0, press(Qt::Key_Return), false, 10, false,
     "        x|", 1, 0, false, "&Rückgängig: Eingabe", "        x"},
    {"EnterInOverwriteModeOnlyMovesDown", "ab|cd", 0, 1, -1, 0, press(Qt::Key_Return), false, 10, true, "ab|cd", 1,
     0, false, "&Rückgängig", "ab|cd"},
    {"EnterReplacesTheSelection", "abcdef", 0, 4, 0, 2, press(Qt::Key_Return), true, 4, false, "ab|ef", 1, 0,
     false, "&Rückgängig: Eingabe", "abef"},
    // Ctrl+Y
    {"CtrlYDeletesTheCaretLine", "a|bb|c", 1, 1, -1, 0, press(Qt::Key_Y, Ctrl), false, 10, false, "a|c", 1, 1,
     false, "&Rückgängig: Löschen", "a|bb|c"},
    {"CtrlYOnTheLastLineClampsTheCaret", "a|bb", 1, 5, -1, 0, press(Qt::Key_Y, Ctrl), false, 10, false, "a", 0, 5,
     false, "&Rückgängig: Löschen", "a|bb"},
    {"CtrlYOnTheOnlyLineLeavesAnEmptyOne", "abc", 0, 2, -1, 0, press(Qt::Key_Y, Ctrl), false, 10, false, "", 0, 2,
     false, "&Rückgängig: Löschen", "abc"},
    {"CtrlYClearsTheSelectionWithoutDeletingIt", "ab|cd|ef", 2, 1, 1, 1, press(Qt::Key_Y, Ctrl), false, 10, false,
     "ab|cd", 1, 1, false, "&Rückgängig: Löschen", "ab|cd|ef"},
    // Ctrl+Backspace
    {"CtrlBackspaceDeletesTheWordLeft", "LD A,BC", 0, 7, -1, 0, press(Qt::Key_Backspace, Ctrl), false, 10, false,
     "LD A,", 0, 5, false, "&Rückgängig: Zeichen löschen", "LD A,BC"},
    {"CtrlBackspaceSkipsSeparatorsFirst", "LD A,  ", 0, 7, -1, 0, press(Qt::Key_Backspace, Ctrl), false, 10, false,
     "LD ", 0, 3, false, "&Rückgängig: Zeichen löschen", "LD A,  "},
    {"CtrlBackspaceClipsTheColumnToTheLine", "ab cd", 0, 9, -1, 0, press(Qt::Key_Backspace, Ctrl), false, 10, false,
     "ab ", 0, 3, false, "&Rückgängig: Zeichen löschen", "ab cd"},
    // Tab and Shift+Tab
    {"TabInsertsBlanksInsideTheLine", "ab cd", 0, 1, -1, 0, press(Qt::Key_Tab), true, 4, false, "a   b cd", 0, 4,
     false, "&Rückgängig: Eingabe", "ab cd"},
    {"TabFollowsTheStopsOfTheLineAbove", "    LD   A|x", 1, 0, -1, 0, press(Qt::Key_Tab), false, 10, false,
     "    LD   A|    x", 1, 4, false, "&Rückgängig: Eingabe", "    LD   A|x"},
    {"TabAtTheLineEndOnlyMoves", "ab", 0, 2, -1, 0, press(Qt::Key_Tab), true, 4, false, "ab", 0, 4, false,
     "&Rückgängig", "ab"},
    {"TabInOverwriteModeOnlyMoves", "abcdef", 0, 1, -1, 0, press(Qt::Key_Tab), true, 4, true, "abcdef", 0, 4, false,
     "&Rückgängig", "abcdef"},
    {"ShiftTabMovesToThePreviousStop", "abc", 0, 9, -1, 0, press(Qt::Key_Backtab, Shift), true, 4, false, "abc", 0,
     8, false, "&Rückgängig", "abc"},
    // Delete
    {"DeleteRemovesTheCharacterAtTheCaret", "abc", 0, 1, -1, 0, press(Qt::Key_Delete), false, 10, false, "ac", 0, 1,
     false, "&Rückgängig: Zeichen löschen", "abc"},
    {"DeleteAtTheLineEndJoinsTheNextLine", "ab|cd", 0, 2, -1, 0, press(Qt::Key_Delete), false, 10, false, "abcd", 0,
     2, false, "&Rückgängig: Zeichen löschen", "ab|cd"},
    {"DeleteBeyondTheLineEndFillsBlanks", "ab|cd", 0, 4, -1, 0, press(Qt::Key_Delete), false, 10, false, "ab  cd", 0,
     4, false, "&Rückgängig: Zeichen löschen", "ab|cd"},
    {"DeleteAtTheEndOfTheLastLineDoesNothing", "ab", 0, 2, -1, 0, press(Qt::Key_Delete), false, 10, false, "ab", 0,
     2, false, "&Rückgängig", "ab"},
    {"DeleteRemovesAMultiLineSelection", "abc|def|ghi", 2, 2, 0, 1, press(Qt::Key_Delete), false, 10, false, "ai", 0,
     1, false, "&Rückgängig: Löschen", "abc|def|ghi"},
    {"ShiftDeleteRemovesTheSelection", "abcdef", 0, 1, 0, 3, press(Qt::Key_Delete, Shift), false, 10, false, "adef",
     0, 1, false, "&Rückgängig: Löschen", "abcdef"},
    // Insert toggles the mode, no text changes
    {"InsertTogglesOverwrite", "abc", 0, 1, -1, 0, press(Qt::Key_Insert), false, 10, false, "abc", 0, 1, false,
     "&Rückgängig", "abc"},
};

class EditingCommands : public EditorFixture, public ::testing::WithParamInterface<TCase> {};

} // namespace

TEST_P(EditingCommands, ChangeTextCaretAndUndo)
{
    const TCase& c = GetParam();
    // The tab settings are set before the file is opened.
    settings.FixedTabs = c.fixedTabs;
    settings.TabLength = c.tabLength;
    TEditDataEntry& e = open(fileText(c.before));
    // ToggleOverwrite flips the mode, so it is called only when the form's mode differs from the
    // case.
    if (c.overwrite != form->OverwriteMode())
        form->ToggleOverwrite();
    e.CaretLine = c.line;
    e.CaretCol = c.col;
    // An anchorLine of -1 means no selection. std::max still keeps the anchor line at 0, a valid
    // line.
    e.SelectionActive = c.anchorLine >= 0;
    e.AnchorLine = std::max(c.anchorLine, 0);
    e.AnchorCol = c.anchorCol;
    // Key code 0 sends the character through QTest::keyClick; other cases press the key with its
    // modifiers.
    if (c.key.key == 0)
        QTest::keyClick(form->PaintBox1, c.key.typed);
    else
        key(c.key.key, c.key.modifiers);

    EXPECT_EQ(joined(e.LinesCopy()), std::string(c.after));
    EXPECT_EQ(caret(), std::make_pair(c.caretLine, c.caretCol));
    EXPECT_EQ(e.SelectionActive, c.selected);
    EXPECT_EQ(form->UndoCaption(), u(c.caption));
    const std::string after = joined(e.LinesCopy());
    // Undo and redo are checked only if the command recorded a step. Redo must bring back exactly
    // the text the command left.
    if (e.Undo.CanUndo()) {
        form->Undo();
        EXPECT_EQ(joined(e.LinesCopy()), std::string(c.undone));
        form->Redo();
        EXPECT_EQ(joined(e.LinesCopy()), after);
    }
}

// The case names are already valid test names, so they are used as they stand.
INSTANTIATE_TEST_SUITE_P(Table, EditingCommands, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TCase>& info) { return std::string(info.param.name); });

using EditingCommandsMore = EditorFixture;

TEST_F(EditingCommandsMore, InsertKeyTogglesTheMode)
{
    open("abc\r\n");
    const bool before = form->OverwriteMode();
    key(Qt::Key_Insert);
    EXPECT_NE(form->OverwriteMode(), before);
    key(Qt::Key_Insert);
    EXPECT_EQ(form->OverwriteMode(), before);
}

TEST_F(EditingCommandsMore, TypingStopsAtTheLastColumn)
{
    TEditDataEntry& e = open("\r\n");
    // On the empty line the typed "x" is padded out to the caret at kMaxColumn, which the expected
    // text places at index 1023.
    e.CaretCol = kMaxColumn;
    QTest::keyClick(form->PaintBox1, 'x');
    EXPECT_EQ(e.Line(0), std::string(1023, ' ') + "x");
    EXPECT_EQ(caret(), std::make_pair(0, kMaxColumn)); // the caret never passes the last column
}

TEST_F(EditingCommandsMore, TypingARunOnOneLineIsOneUndoStep)
{
    TEditDataEntry& e = open("x\r\n");
    e.CaretCol = 1;
    // Characters typed in a run on one line merge into one undo step, so a single Undo removes all
    // three and leaves nothing to undo.
    QTest::keyClicks(form->PaintBox1, "abc");
    EXPECT_EQ(e.Line(0), "xabc");
    form->Undo();
    EXPECT_EQ(e.Line(0), "x");
    EXPECT_FALSE(e.Undo.CanUndo());
}

TEST_F(EditingCommandsMore, TypedCharactersAreWindows1252AndOthersAreNotTyped)
{
    TEditDataEntry& e = open("\r\n");
    // Each event has key code 0 and carries only text, so the text alone decides what is typed.
    // The Greek character has no Windows-1252 code and adds nothing to the line.
    QKeyEvent euro(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x20AC)));
    QApplication::sendEvent(form->PaintBox1, &euro);
    QKeyEvent umlaut(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x00C4)));
    QApplication::sendEvent(form->PaintBox1, &umlaut);
    QKeyEvent greek(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x03B1)));
    QApplication::sendEvent(form->PaintBox1, &greek);
    EXPECT_EQ(e.Line(0), "\x80\xC4");
}

// ---------------------------------------------------------------------------------------------
// The clipboard

TEST_F(EditingCommandsMore, CopyJoinsLinesWithCrLf)
{
    TEditDataEntry& e = open("abc\r\ndef\r\nghi\r\n");
    e.SelectionActive = true;
    e.AnchorLine = 0;
    e.AnchorCol = 1;
    e.CaretLine = 2;
    e.CaretCol = 2;
    key(Qt::Key_Insert, Ctrl);
    EXPECT_EQ(QApplication::clipboard()->text(), "bc\r\ndef\r\ngh");
    EXPECT_EQ(joined(e.LinesCopy()), "abc|def|ghi");
    EXPECT_TRUE(form->PasteEnabled());
}

TEST_F(EditingCommandsMore, PasteTakesEveryKindOfLineEnd)
{
    // CRLF, LF and CR line ends all give the same three pasted lines.
    const char* clips[] = {"x\r\ny\r\nz", "x\ny\nz", "x\ry\rz"};
    for (const char* clip : clips) {
        SCOPED_TRACE(clip);
        TEditDataEntry& e = open("AB\r\n");
        e.CaretLine = 0;
        e.CaretCol = 1;
        QApplication::clipboard()->setText(clip);
        key(Qt::Key_Insert, Shift);
        EXPECT_EQ(joined(e.LinesCopy()), "Ax|y|zB");
        // The caret ends after the pasted text. After Undo it stands at (0,0), the start of the
        // group's first line.
        EXPECT_EQ(caret(), std::make_pair(2, 1));
        EXPECT_EQ(form->UndoCaption(), u("&Rückgängig: Einfügen"));
        form->Undo();
        EXPECT_EQ(joined(e.LinesCopy()), "AB");
        EXPECT_EQ(caret(), std::make_pair(0, 0));
        // Closing the tab lets the next round open a fresh one.
        form->CloseCurrent();
    }
}

TEST_F(EditingCommandsMore, PasteTurnsATabIntoTabLengthBlanksAndDropsControls)
{
    settings.TabLength = 4;
    TEditDataEntry& e = open("abc\r\n");
    e.CaretCol = 1;
    // With TabLength 4 the tab becomes four blanks, the control character \x01 is dropped and the
    // non-ASCII character is stored as one byte. The closing CRLF moves "bc" onto a new line, so
    // the caret ends at (1,0).
    QApplication::clipboard()->setText(QString("1\t2\x01") + QChar(0x00C4) + "\r\n");
    form->Paste();
    EXPECT_EQ(joined(e.LinesCopy()), "a1    2\xC4|bc");
    EXPECT_EQ(caret(), std::make_pair(1, 0));
}

TEST_F(EditingCommandsMore, PasteReplacesTheSelectionAndFillsBlanksBeyondTheLine)
{
    TEditDataEntry& e = open("abcdef\r\nxy\r\n");
    e.SelectionActive = true;
    e.AnchorCol = 1;
    e.CaretCol = 3;
    QApplication::clipboard()->setText("Q");
    key(Qt::Key_V, Ctrl); // no action in this window: nothing happens
    // Paste replaces the selected columns 1 to 3, "bc", with "Q".
    form->Paste();
    EXPECT_EQ(joined(e.LinesCopy()), "aQdef|xy");
    e.CaretLine = 1;
    e.CaretCol = 4;
    // Column 4 lies two past the end of "xy", so two blanks fill the gap before "Q".
    form->Paste();
    EXPECT_EQ(joined(e.LinesCopy()), "aQdef|xy  Q");
}

TEST_F(EditingCommandsMore, CutAndCopyRoundTrip)
{
    TEditDataEntry& e = open("one\r\ntwo\r\nthree\r\n");
    e.SelectionActive = true;
    e.AnchorLine = 0;
    e.AnchorCol = 2;
    e.CaretLine = 1;
    e.CaretCol = 3;
    // Ctrl+Delete cuts (0,2) to (1,3): "e" and "two" go to the clipboard, and "on" stays above
    // "three".
    key(Qt::Key_Delete, Ctrl); // cut
    EXPECT_EQ(QApplication::clipboard()->text(), "e\r\ntwo");
    EXPECT_EQ(joined(e.LinesCopy()), "on|three");
    EXPECT_EQ(form->UndoCaption(), u("&Rückgängig: Löschen"));
    e.CaretLine = 1;
    e.CaretCol = 5;
    // Column 5 is the end of "three". The pasted "e" joins it, and "two" becomes a new line.
    form->Paste();
    EXPECT_EQ(joined(e.LinesCopy()), "on|threee|two");
}

TEST_F(EditingCommandsMore, ShiftDeleteLeavesTheClipboard)
{
    TEditDataEntry& e = open("abcdef\r\n");
    QApplication::clipboard()->setText("kept");
    e.SelectionActive = true;
    e.AnchorCol = 0;
    e.CaretCol = 2;
    // Shift+Delete deletes the selection without copying it, so the clipboard still holds "kept".
    key(Qt::Key_Delete, Shift);
    EXPECT_EQ(e.Line(0), "cdef");
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

// ---------------------------------------------------------------------------------------------
// Blocks

struct TBlockCase {
    const char* name;
    const char* before;
    int firstLine, lastLine; // the selection's lines (equal: no selection, caret there)
    bool indent;
    const char* after;
    const char* caption;
};

// The block's first line sets one shift for all its lines, with stops every 4 columns. In "  LD|
// NOP" the "L" goes from column 2 to 4, so "NOP" also moves by 2, to column 6. Unindenting "
// LD|      NOP" moves "LD" to column 0 and "NOP" by 4, to column 2. A blank first line goes to the
// first stop, a later blank line gets the shift too, and a first line at column 0 prevents
// unindenting.
const TBlockCase kBlockCases[] = {
    {"IndentBlankLinesGoesToTheFirstStop", "|", 0, 1, true, "    |    ", "&Rückgängig: Einrückung"},
    {"IndentMovesTheFirstCharacterToTheNextStop", "  LD|    NOP", 0, 1, true, "    LD|      NOP",
     "&Rückgängig: Einrückung"},
    {"IndentOfTheCaretLineAlone", "a|b", 1, 1, true, "a|    b", "&Rückgängig: Einrückung"},
    {"IndentAddsBlanksToBlankLinesToo", "  x||  y", 0, 2, true, "    x|  |    y", "&Rückgängig: Einrückung"},
    {"UnindentRemovesToThePreviousStop", "    LD|      NOP", 0, 1, false, "LD|  NOP", "&Rückgängig: Einrückung"},
    {"UnindentOfBlankLinesRemovesNothing", "  |  ", 0, 1, false, "  |  ", "&Rückgängig"},
    {"UnindentAtColumnZeroRemovesNothing", "x|  y", 0, 1, false, "x|  y", "&Rückgängig"},
    {"UnindentOfAPartialStep", "      x", 0, 0, false, "    x", "&Rückgängig: Einrückung"},
};

class BlockCommands : public EditorFixture, public ::testing::WithParamInterface<TBlockCase> {};

TEST_P(BlockCommands, IndentAndUnindentSelectTheBlock)
{
    const TBlockCase& c = GetParam();
    settings.FixedTabs = true;
    settings.TabLength = 4;
    TEditDataEntry& e = open(fileText(c.before));
    // The anchor column 1 and caret column 0 differ from the result, so the checks show that the
    // command itself widens the selection to whole lines.
    e.SelectionActive = c.firstLine != c.lastLine;
    e.AnchorLine = c.firstLine;
    e.AnchorCol = 1;
    e.CaretLine = c.lastLine;
    e.CaretCol = 0;
    if (c.indent)
        form->IndentBlock();
    else
        form->UnindentBlock();
    EXPECT_EQ(joined(e.LinesCopy()), std::string(c.after));
    EXPECT_TRUE(e.SelectionActive);
    // Afterwards the block is selected from column 0 of its first line to the end of its last
    // line, even when no selection was active.
    EXPECT_EQ(std::make_pair(e.AnchorLine, e.AnchorCol), std::make_pair(c.firstLine, 0));
    EXPECT_EQ(caret(), std::make_pair(c.lastLine, static_cast<int>(e.Line(c.lastLine).size())));
    EXPECT_EQ(form->UndoCaption(), u(c.caption));
    if (e.Undo.CanUndo()) {
        form->Undo();
        EXPECT_EQ(joined(e.LinesCopy()), std::string(c.before));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BlockCommands, ::testing::ValuesIn(kBlockCases),
                         [](const ::testing::TestParamInfo<TBlockCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Code pages

TEST_F(EditingCommandsMore, ConversionOfTheSelection)
{
    // This text goes to open directly, not through fileText, so "|" is an ordinary character of
    // the one line.
    TEditDataEntry& e = open("\xC4\xD6\xDC|\xE4\r\n");
    e.SelectionActive = true;
    e.AnchorCol = 1;
    e.CaretCol = 3;
    // Only the selected columns 1 and 2 are converted. The byte at column 0 and those from column
    // 3 on stay, and the selection ends.
    form->ConvertAnsiToOem();
    EXPECT_EQ(e.Line(0), "\xC4\x99\x9A|\xE4");
    EXPECT_FALSE(e.SelectionActive);
    EXPECT_EQ(form->UndoCaption(), u("&Rückgängig: ANSI-OEM"));
    e.SelectionActive = true;
    e.AnchorCol = 0;
    e.CaretCol = 3;
    // This time column 0 is included, so the byte left unconverted before is now read as an OEM
    // code.
    form->ConvertOemToAnsi();
    EXPECT_EQ(e.Line(0), "?\xD6\xDC|\xE4"); // 0xC4 is a box character in code page 850
    EXPECT_EQ(form->UndoCaption(), u("&Rückgängig: OEM-ANSI"));
}

TEST_F(EditingCommandsMore, ConversionWithoutASelectionAsksFirst)
{
    TEditDataEntry& e = open("\xE4\r\n\xFC\r\n");
    // The first dialog is declined, which leaves the text unchanged and records no undo step.
    const std::vector<TShownDialog> shown = answerDialogs([&] { form->ConvertAnsiToOem(); }, {"BitBtn2"}); // Nein
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, u("ANSI-nach-OEM Konvertierung"));
    EXPECT_EQ(shown[0].text, u("Es wurde kein Textbereich für die Konvertierung ausgewählt. Soll die Konvertierung "
                               "mit dem gesamten Text durchgeführt werden?"));
    EXPECT_EQ(joined(e.LinesCopy()), "\xE4|\xFC");
    EXPECT_FALSE(e.Undo.CanUndo());
    // Accepting converts both lines of the whole text.
    answerModalDialog([&] { form->ConvertAnsiToOem(); }, [](QWidget* dialog) { click(dialog, "BitBtn1"); });
    EXPECT_EQ(joined(e.LinesCopy()), "\x84|\x81");
    // Converting back restores the opened bytes; Undo then returns to the OEM text.
    const std::vector<TShownDialog> back = answerDialogs([&] { form->ConvertOemToAnsi(); }, {"BitBtn1"});
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].caption, u("OEM-nach-ANSI Konvertierung"));
    EXPECT_EQ(joined(e.LinesCopy()), "\xE4|\xFC");
    form->Undo();
    EXPECT_EQ(joined(e.LinesCopy()), "\x84|\x81");
}

// ---------------------------------------------------------------------------------------------
// Bookmarks

TEST_F(EditingCommandsMore, BookmarksPerFile)
{
    settings.GlobalBookmarks = false;
    TEditDataEntry& a = open("a0\r\na1\r\na2\r\n", "a.asm");
    // The gutter widens from 5 to 14 once a bookmark is set and narrows again when the last one is
    // removed.
    EXPECT_EQ(form->GutterWidth(), 5);
    a.CaretLine = 2;
    key(Qt::Key_1, Ctrl | Shift);
    EXPECT_EQ(a.Document.GetBookmark(1), 2);
    EXPECT_EQ(form->GutterWidth(), 14);
    TEditDataEntry& b = open("b0\r\nb1\r\n", "b.asm");
    // With bookmarks kept per file, b has no bookmark 1, though a has one.
    EXPECT_FALSE(form->BookmarkSet(1));
    b.CaretLine = 1;
    form->ToggleBookmark(1);
    EXPECT_EQ(a.Document.GetBookmark(1), 2);
    EXPECT_EQ(b.Document.GetBookmark(1), 1);
    b.CaretLine = 0;
    b.CaretCol = 1;
    // Ctrl+1 jumps to the bookmark in the current file and puts the caret at column 0 of its line.
    key(Qt::Key_1, Ctrl);
    EXPECT_EQ(form->Current(), &b);
    EXPECT_EQ(caret(), std::make_pair(1, 0));
    form->ToggleBookmark(1); // on the caret line: removed
    EXPECT_EQ(b.Document.GetBookmark(1), -1);
    EXPECT_EQ(form->GutterWidth(), 5);
    key(Qt::Key_1, Ctrl); // not set here: nothing
    EXPECT_EQ(form->Current(), &b);
}

TEST_F(EditingCommandsMore, GlobalBookmarksSpanTheOpenFiles)
{
    // With global bookmarks, a number marks one line among all open files.
    settings.GlobalBookmarks = true;
    TEditDataEntry& a = open("a0\r\na1\r\na2\r\n", "a.asm");
    a.CaretLine = 2;
    form->ToggleBookmark(1);
    TEditDataEntry& b = open("b0\r\nb1\r\n", "b.asm");
    EXPECT_TRUE(form->BookmarkSet(1));
    // GoToBookmark switches to the tab that holds the bookmark.
    form->GoToBookmark(1);
    EXPECT_EQ(form->Current(), &a);
    EXPECT_EQ(caret(), std::make_pair(2, 0));
    form->SelectTab(1);
    b.CaretLine = 1;
    form->ToggleBookmark(1); // moves here from the first file
    EXPECT_EQ(a.Document.GetBookmark(1), -1);
    EXPECT_EQ(b.Document.GetBookmark(1), 1);
    form->SelectTab(0);
    form->GoToBookmark(1);
    EXPECT_EQ(form->Current(), &b);
    EXPECT_EQ(caret(), std::make_pair(1, 0));
    form->ClearAllBookmarks();
    EXPECT_FALSE(form->BookmarkSet(1));
}

TEST_F(EditingCommandsMore, BookmarksFollowInsertedAndDeletedLines)
{
    TEditDataEntry& e = open("a\r\nb\r\nc\r\n");
    e.CaretLine = 2;
    form->ToggleBookmark(3);
    e.CaretLine = 0;
    e.CaretCol = 1;
    key(Qt::Key_Return);
    EXPECT_EQ(e.Document.GetBookmark(3), 3);
    key(Qt::Key_Y, Ctrl);
    EXPECT_EQ(e.Document.GetBookmark(3), 2);
}

// ---------------------------------------------------------------------------------------------
// The popup menu

namespace {
// Lists a menu's entries with "-" for each separator, so a whole menu compares with one list.
QStringList entries(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* a : menu->actions())
        texts << (a->isSeparator() ? QString("-") : a->text());
    return texts;
}
} // namespace

TEST_F(EditingCommandsMore, PopupMenuHoldsItsEntriesInOrder)
{
    // The main window's actions, owned by the window here.
    const auto action = [this](const char* text) { return new QAction(u(text), form.get()); };
    // The four commands and seven edit actions are set first. The popup menu then places them
    // among its own entries in the order checked below.
    form->UseCommands(action("Assembler-Meldungen &zeigen"), action("Assembler-Meldunge&n schließen"),
                      action("&Fehlermarkierungen  löschen"), action("S&ymbol am Cursor suchen"));
    form->UseEditActions(action("&Ausschneiden"), action("&Kopieren"), action("&Einfügen"), action("&Löschen"),
                         action("&Neu"), action("S&chließen"), action("&Schlüsselwort"));
    EXPECT_EQ(entries(form->PopupMenu1),
              (QStringList{"&Ausschneiden", "&Kopieren", u("&Einfügen"), u("&Löschen"), "-", "Lesezeic&hen setzen",
                           "Lesezeichen s&uchen", "-", "&Neu", u("&Datei am Cursor öffnen"), u("S&chließen"), "-",
                           u("&Schlüsselwort"), u("Assembler-Meldungen &zeigen"), u("Assembler-Meldunge&n schließen"),
                           u("&Fehlermarkierungen  löschen"), u("S&ymbol am Cursor suchen"),
                           u("Zahlenf&ormat ändern")}));
    // Ten entries, one per bookmark number.
    EXPECT_EQ(entries(form->SetBookmarkMenu).size(), 10);
    EXPECT_EQ(form->SetBookmark[3]->text(), "Lesezeichen &3");
    EXPECT_EQ(form->SetBookmark[3]->shortcut().toString(QKeySequence::PortableText), "Ctrl+Shift+3");
    EXPECT_EQ(form->FindBookmark[9]->shortcut().toString(QKeySequence::PortableText), "Ctrl+9");
    EXPECT_EQ(entries(form->NumberFormatMenu), (QStringList{u("&Binär"), "&Oktal", "&Dezimal", "&Hexadezimal"}));
    EXPECT_EQ(form->NumberFormat[3]->shortcut().toString(QKeySequence::PortableText), "Ctrl+Shift+H");
    for (const QMenu* m : {form->PopupMenu1, form->SetBookmarkMenu, form->FindBookmarkMenu, form->NumberFormatMenu})
        EXPECT_FALSE(m->accessibleName().isEmpty());
}

TEST_F(EditingCommandsMore, PopupMenuEnablesItsEntriesAsItOpens)
{
    QAction* markers = new QAction("m", form.get());
    QAction* symbol = new QAction("y", form.get());
    form->UseCommands(new QAction("s", form.get()), new QAction("h", form.get()), markers, symbol);
    bool running = false;
    // The callback tells the menu whether an assembly runs; the local lets the test change the
    // answer between openings.
    form->assemblyRunning = [&] { return running; };
    TEditDataEntry& e = open("a\r\nb\r\n");
    // Emitting aboutToShow runs the code that enables the entries, without opening the menu.
    emit form->PopupMenu1->aboutToShow();
    EXPECT_FALSE(markers->isEnabled()); // narrow marker column
    EXPECT_FALSE(symbol->isEnabled());  // no symbol table
    EXPECT_TRUE(form->OpenFileAtCursor1->isEnabled());
    // With an assembly running, the markers entry is enabled and opening the file at the cursor is
    // not.
    running = true;
    e.CaretLine = 1;
    form->ToggleBookmark(4);
    emit form->PopupMenu1->aboutToShow();
    EXPECT_TRUE(markers->isEnabled());
    EXPECT_FALSE(form->OpenFileAtCursor1->isEnabled());

    emit form->SetBookmarkMenu->aboutToShow();
    emit form->FindBookmarkMenu->aboutToShow();
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(form->SetBookmark[n]->isChecked(), n == 4) << n;
        EXPECT_EQ(form->FindBookmark[n]->isEnabled(), n == 4) << n;
    }
    // Triggering the find entry jumps to column 0 of the marked line.
    form->FindBookmark[4]->trigger();
    EXPECT_EQ(caret(), std::make_pair(1, 0));
}

TEST_F(EditingCommandsMore, NumberFormatOfTheNumberAtTheCaret)
{
    // These callbacks decide the number kinds: tokens ending in 'h' get kind 3, "12" gets kind 2
    // and all others kind 4. The conversion writes token and kind into the text, so the
    // replacement shows what was passed.
    form->numberKind = [](const QString& token) { return token.endsWith('h') ? 3 : token == "12" ? 2 : 4; };
    form->convertNumber = [](const QString& token, int kind) { return QString("<%1:%2>").arg(token).arg(kind); };
    TEditDataEntry& e = open(" LD A,-0FFh+x\r\n");
    const auto enabled = [this] {
        emit form->NumberFormatMenu->aboutToShow();
        QString states;
        for (QAction* a : form->NumberFormat)
            states += a->isEnabled() ? '1' : '0';
        return states;
    };
    // Column 8 lies in "-0FFh", which starts at column 6: the sign belongs to the number, and "+"
    // ends it.
    e.CaretCol = 8;
    int start;
    EXPECT_EQ(form->NumberAtCaret(start), "-0FFh");
    EXPECT_EQ(start, 6);
    // For this token of kind 3, the fourth entry is off and the others are on.
    EXPECT_EQ(enabled(), "1110");
    // Entry 2 replaces the token with convertNumber(token, 2) as one input step.
    form->NumberFormat[2]->trigger();
    EXPECT_EQ(e.Line(0), " LD A,<-0FFh:2>+x");
    EXPECT_EQ(form->UndoCaption(), u("&Rückgängig: Eingabe"));
    e.CaretCol = 1;
    // numberKind gives 4 for "LD", and all four entries are off.
    EXPECT_EQ(enabled(), "0000"); // "LD" is no number
    e.CaretCol = 30;
    EXPECT_EQ(enabled(), "0000"); // beyond the line: no token
}
