// A tab's text edits without a window: the lines, the caret after each edit, undo and redo with
// the caret at the start of the group's first line, and the move of a selection.
#include <gtest/gtest.h>

#include "EditDataEntry.h"

namespace {

using TLines = std::vector<std::string>;

// One edit case: edit returns whether the entry changed the text, and each expected caret is a
// (line, column) pair.
struct TEditCase {
    const char* name;
    TLines before;
    std::function<bool(TEditDataEntry&)> edit;
    TLines after;
    std::pair<int, int> caret;
    std::pair<int, int> caretAfterUndo;
    std::pair<int, int> caretAfterRedo; // the redo group's base is the line undo restored first
};

std::pair<int, int> caretOf(const TEditDataEntry& e) { return {e.CaretLine, e.CaretCol}; }

} // namespace

TEST(EditDataEntry, EditsUndoAndRedoKeepTheCaretInStep)
{
    // Inserting at (1,3) on the one-character line "b" first pads it with two blanks, giving "b
    // 1". The caret ends after the inserted text at (2,2), and undo puts it at (1,0), the start of
    // the group's first line. Deleting from (1,2) to (3,2) joins "l1" and " yy". Deleting
    // everything leaves one empty line. An empty range reports false, which the last case negates.
    const TEditCase cases[] = {
        {"insert within a line", {"ab|cd"}, [](TEditDataEntry& e) { return e.InsertText(0, 3, {"xy"}); }, {"ab|xycd"},
         {0, 5}, {0, 0}, {0, 0}},
        {"insert lines beyond the line end", {"a", "b"},
         [](TEditDataEntry& e) { return e.InsertText(1, 3, {"1", "22"}); }, {"a", "b  1", "22"}, {2, 2}, {1, 0}, {2, 0}},
        {"delete across lines", {"l0", "l1 xx", "l2", "l3 yy"},
         [](TEditDataEntry& e) { return e.DeleteRange(1, 2, 3, 2); }, {"l0", "l1 yy"}, {1, 2}, {1, 0}, {1, 0}},
        {"delete everything", {"a", "b"}, [](TEditDataEntry& e) { return e.DeleteRange(0, 0, 1, 1); }, {""}, {0, 0},
         {0, 0}, {0, 0}},
        {"an empty range does nothing", {"a"}, [](TEditDataEntry& e) { return !e.DeleteRange(0, 1, 0, 1); }, {"a"},
         {0, 0}, {0, 0}, {0, 0}},
    };
    for (const TEditCase& c : cases) {
        TEditDataEntry e;
        e.Document.ReplaceLines(c.before);
        // ASSERT inside the loop ends the whole test on a failed edit, so the later cases do not
        // run.
        ASSERT_TRUE(c.edit(e)) << c.name;
        EXPECT_EQ(e.LinesCopy(), c.after) << c.name;
        EXPECT_EQ(caretOf(e), c.caret) << c.name;
        e.UndoLast();
        EXPECT_EQ(e.LinesCopy(), c.before) << c.name;
        EXPECT_EQ(caretOf(e), c.caretAfterUndo) << c.name;
        e.RedoLast();
        EXPECT_EQ(e.LinesCopy(), c.after) << c.name;
        EXPECT_EQ(caretOf(e), c.caretAfterRedo) << c.name;
    }
}

TEST(EditDataEntry, AMovedSelectionLandsWhereItWasDropped)
{
    const struct {
        const char* name;
        int anchorLine, anchorCol, caretLine, caretCol, dropLine, dropCol;
        TLines after, moved;
    } cases[] = {
        {"forward on the same line", 0, 0, 0, 2, 0, 5, {"cdeabf"}, {"ab"}},
        {"backward on the same line", 0, 4, 0, 6, 0, 1, {"aefbcd"}, {"ef"}},
        {"lines down past the cut part", 0, 1, 1, 1, 2, 1, {"a2", "3bcdef", "1"}, {"bcdef", "1"}},
    };
    for (const auto& c : cases) {
        TEditDataEntry e;
        // Single-line cases need only "abcdef"; the other case needs two more lines to drop into.
        e.Document.ReplaceLines(c.anchorLine == c.caretLine ? TLines{"abcdef"} : TLines{"abcdef", "12", "3"});
        e.AnchorLine = c.anchorLine;
        e.AnchorCol = c.anchorCol;
        e.CaretLine = c.caretLine;
        e.CaretCol = c.caretCol;
        e.SelectionActive = true;
        EXPECT_EQ(e.MoveSelection(c.dropLine, c.dropCol), c.moved) << c.name;
        EXPECT_EQ(e.LinesCopy(), c.after) << c.name;
        EXPECT_FALSE(e.SelectionActive) << c.name;
        EXPECT_EQ(e.Undo.UndoSteps().GroupCount(), 2) << c.name; // the deletion and the insertion
    }
}
