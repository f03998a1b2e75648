// The undo stack: merged steps, groups, the limit of groups, step names and the undo action; and
// undo in the editor window.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "UndoContainer.h"

namespace {

// Holds the last caption and enabled flag the stack reported through its first callback.
struct TAction {
    QString caption;
    bool enabled = false;
};

} // namespace

// Push merges into the head step only when line, kind and operation all match and the kind is
// input or character deletion. A push with the third argument true joins the group of the step
// before it. Pop removes single steps, and the caption callback follows every change.
TEST(UndoStack, StepsMergeGroupAndName)
{
    TAction action;
    int limit = 100;
    // The first lambda receives the action's caption and enabled state. The second supplies the
    // group limit, read through the reference to limit.
    TUndoStack s([&](const QString& c, bool e) { action = {c, e}; }, [&] { return limit; });
    EXPECT_EQ(s.StepName(), "");
    EXPECT_EQ(s.Caption(), QString::fromUtf8("&Rückgängig"));

    // Typing on one line: one step that keeps the text from before the run.
    s.Push("a", 3, false, ukInput, opChanged);
    s.Push("ab", 3, false, ukInput, opChanged);
    EXPECT_EQ(s.GroupCount(), 1);
    EXPECT_EQ(s.Head()->Text, "a");
    EXPECT_EQ(action.caption, QString::fromUtf8("&Rückgängig: Eingabe"));
    EXPECT_TRUE(action.enabled);
    // Another line, another kind, another operation: new steps.
    s.Push("x", 4, false, ukInput, opChanged);
    s.Push("xy", 4, false, ukDeleteChar, opChanged);
    EXPECT_EQ(s.GroupCount(), 3);
    EXPECT_EQ(s.StepName(), QString::fromUtf8(": Zeichen löschen"));
    // Kinds other than input and deletion never merge.
    s.Push("p", 4, false, ukReplace, opChanged);
    s.Push("q", 4, false, ukReplace, opChanged);
    // Two replace steps on the same line still make two groups, 5 in all.
    EXPECT_EQ(s.GroupCount(), 5);
    // A group: a base and linked steps.
    s.Push("base", 1, false, ukDelete, opChanged);
    // Linked pushes join the base's group, so the count rises only once, to 6.
    s.Push("two", 2, true, ukDelete, opDeleted);
    s.Push("three", 3, true, ukDelete, opDeleted);
    EXPECT_EQ(s.GroupCount(), 6);
    // Popping the two linked steps leaves their group in place. Only popping the base drops the
    // count to 5, and the name falls back to the replace step below.
    s.Pop();
    s.Pop();
    EXPECT_EQ(s.GroupCount(), 6);
    s.Pop();
    EXPECT_EQ(s.GroupCount(), 5);
    EXPECT_EQ(s.StepName(), QString::fromUtf8(": Ersetzen"));

    // Indent and unindent share one name.
    const TUndoKind kinds[] = {ukInput, ukDeleteChar, ukInsert, ukDelete, ukIndent, ukUnindent, ukReplace, ukAnsiToOem,
                               ukOemToAnsi};
    const char* names[] = {": Eingabe", ": Zeichen löschen", ": Einfügen", ": Löschen", ": Einrückung",
                           ": Einrückung", ": Ersetzen", ": ANSI-OEM", ": OEM-ANSI"};
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(undoStepName(kinds[i]), QString::fromUtf8(names[i]));

    // An empty stack resets the caption to the bare text and disables the action.
    while (!s.IsEmpty())
        s.Pop();
    EXPECT_EQ(action.caption, QString::fromUtf8("&Rückgängig"));
    EXPECT_FALSE(action.enabled);
}

// With a limit of 2, a third group pushes out the oldest whole group, its linked step included.
TEST(UndoStack, TheOldestGroupGoesBeyondTheLimit)
{
    int limit = 2;
    TUndoStack s({}, [&] { return limit; });
    s.Push("g1", 0, false, ukDelete, opChanged);
    s.Push("g1b", 1, true, ukDelete, opDeleted);
    s.Push("g2", 0, false, ukInsert, opDeleted);
    s.Push("", 0, true, ukInsert, opInserted);
    s.Push("g3", 5, false, ukIndent, opChanged);
    EXPECT_EQ(s.GroupCount(), 2);
    // g3, then the linked g2 step and its base; g1 is gone.
    EXPECT_EQ(s.Head()->Text, "g3");
    // Head, then g2's linked step with empty text, then g2's base; g1 and its linked step are
    // gone.
    EXPECT_EQ(s.Head()->Next->Next->Text, "g2");
    EXPECT_EQ(s.Head()->Next->Next->Next, nullptr);
    TUndoStack none({}, [] { return 0; }); // every push empties the stack again
    none.Push("a", 0, false, ukIndent, opChanged);
    EXPECT_TRUE(none.IsEmpty());
    none.Push("b", 0, false, ukIndent, opChanged);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.GroupCount(), 0);
}

using EditorUndo = EditorFixture;

TEST_F(EditorUndo, UndoOfAPasteRestoresTheLineAndPutsTheCaretAtItsStart)
{
    TEditDataEntry& e = open("first\r\nab|cd\r\nlast\r\n");
    form->InsertText(1, 3, {"one", "two", "three"});
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"first", "ab|one", "two", "threecd", "last"}));
    EXPECT_EQ(caret(), std::make_pair(3, 5));
    EXPECT_EQ(form->UndoCaption(), QString::fromUtf8("&Rückgängig: Einfügen"));
    form->Undo();
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"first", "ab|cd", "last"}));
    EXPECT_EQ(caret(), std::make_pair(1, 0));
    EXPECT_EQ(form->UndoCaption(), QString::fromUtf8("&Rückgängig"));
    EXPECT_FALSE(form->UndoEnabled());
}

// DeleteRange from (1, 2) to (3, 2) joins "l1" with " yy" and is a single undo group. With
// UndoSteps set to 2, three single-line inserts keep only the last two, so the third undo has
// nothing to act on and "a" stays.
TEST_F(EditorUndo, DeletingARangeIsOneGroupAndTheLimitCountsGroups)
{
    TEditDataEntry& e = open("l0\r\nl1 xx\r\nl2\r\nl3 yy\r\nl4\r\n");
    form->DeleteRange(1, 2, 3, 2);
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"l0", "l1 yy", "l4"}));
    EXPECT_EQ(form->UndoCaption(), QString::fromUtf8("&Rückgängig: Löschen"));
    form->Undo();
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"l0", "l1 xx", "l2", "l3 yy", "l4"}));

    settings.UndoSteps = 2;
    form->InsertText(0, 0, {"a"});
    form->InsertText(1, 0, {"b"});
    form->InsertText(2, 0, {"c"});
    form->Undo();
    form->Undo();
    form->Undo(); // nothing left
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"al0", "l1 xx", "l2", "l3 yy", "l4"}));
}

// Deleting every line still leaves one empty line. Each undo then restores one group: first the
// deletion, then the insert of "second".
TEST_F(EditorUndo, DeletingEverythingAndUndoingLeavesOneLineEachTime)
{
    TEditDataEntry& e = open("only\r\n");
    form->InsertText(0, 4, {"", "second"});
    form->DeleteRange(0, 0, 1, 6);
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{""}));
    form->Undo();
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"only", "second"}));
    form->Undo();
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"only"}));
}
