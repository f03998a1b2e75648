// The undo stack: merged steps, groups, the limit of groups, step names and captions.
#include <gtest/gtest.h>

#include "UndoContainer.h"

TEST(UndoStack, StepsMergeGroupAndName)
{
    int limit = 100;
    TUndoStack s([&] { return limit; });
    EXPECT_EQ(s.StepName(), "");
    EXPECT_EQ(s.Caption(), QString::fromUtf8("&Rückgängig"));

    // Typing on one line: one step that keeps the text from before the run.
    s.Push("a", 3, false, ukInput, opChanged);
    s.Push("ab", 3, false, ukInput, opChanged);
    EXPECT_EQ(s.GroupCount(), 1);
    EXPECT_EQ(s.Head()->Text, "a");
    EXPECT_EQ(s.Caption(), QString::fromUtf8("&Rückgängig: Eingabe"));
    EXPECT_FALSE(s.IsEmpty());
    // A replayed step never merges.
    s.Push("abc", 3, false, ukInput, opChanged, false);
    EXPECT_EQ(s.GroupCount(), 2);
    s.Pop();
    // Another line, another kind, another operation: new steps.
    s.Push("x", 4, false, ukInput, opChanged);
    s.Push("xy", 4, false, ukDeleteChar, opChanged);
    EXPECT_EQ(s.GroupCount(), 3);
    EXPECT_EQ(s.StepName(), QString::fromUtf8(": Zeichen löschen"));
    // Kinds other than input and deletion never merge.
    s.Push("p", 4, false, ukReplace, opChanged);
    s.Push("q", 4, false, ukReplace, opChanged);
    EXPECT_EQ(s.GroupCount(), 5);
    // A group: a base and linked steps.
    s.Push("base", 1, false, ukDelete, opChanged);
    s.Push("two", 2, true, ukDelete, opDeleted);
    s.Push("three", 3, true, ukDelete, opDeleted);
    EXPECT_EQ(s.GroupCount(), 6);
    s.Pop();
    s.Pop();
    EXPECT_EQ(s.GroupCount(), 6);
    s.Pop();
    EXPECT_EQ(s.GroupCount(), 5);
    EXPECT_EQ(s.StepName(), QString::fromUtf8(": Ersetzen"));

    const TUndoKind kinds[] = {ukInput, ukDeleteChar, ukInsert, ukDelete, ukIndent, ukUnindent, ukReplace, ukAnsiToOem,
                               ukOemToAnsi};
    const char* names[] = {": Eingabe", ": Zeichen löschen", ": Einfügen", ": Löschen", ": Einrückung",
                           ": Einrückung", ": Ersetzen", ": ANSI-OEM", ": OEM-ANSI"};
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(undoStepName(kinds[i]), QString::fromUtf8(names[i]));

    while (!s.IsEmpty())
        s.Pop();
    EXPECT_EQ(s.Caption(), QString::fromUtf8("&Rückgängig"));
    EXPECT_TRUE(s.IsEmpty());
}

TEST(UndoStack, TheOldestGroupGoesBeyondTheLimit)
{
    int limit = 2;
    TUndoStack s([&] { return limit; });
    s.Push("g1", 0, false, ukDelete, opChanged);
    s.Push("g1b", 1, true, ukDelete, opDeleted);
    s.Push("g2", 0, false, ukInsert, opDeleted);
    s.Push("", 0, true, ukInsert, opInserted);
    s.Push("g3", 5, false, ukIndent, opChanged);
    EXPECT_EQ(s.GroupCount(), 2);
    // g3, then the linked g2 step and its base; g1 is gone.
    EXPECT_EQ(s.Head()->Text, "g3");
    EXPECT_EQ(s.Head()->Next->Next->Text, "g2");
    EXPECT_EQ(s.Head()->Next->Next->Next, nullptr);
    TUndoStack none([] { return 0; }); // every push empties the stack again
    none.Push("a", 0, false, ukIndent, opChanged);
    EXPECT_TRUE(none.IsEmpty());
    none.Push("b", 0, false, ukIndent, opChanged);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.GroupCount(), 0);
}
