// Undo in the editor window: the caret, the undo action's caption, groups and their limit.
#include "EditorFixture.h"

using EditorUndo = EditorFixture;

TEST_F(EditorUndo, UndoOfAPasteRestoresTheLineAndPutsTheCaretAtItsStart)
{
    TEditDataEntry& e = open("first\r\nab|cd\r\nlast\r\n");
    // Column 3 is just after "ab|", so the first piece joins the head "ab|" and the last joins the
    // tail "cd": three pieces turn one line into three.
    form->InsertText(1, 3, {"one", "two", "three"});
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"first", "ab|one", "two", "threecd", "last"}));
    EXPECT_EQ(caret(), std::make_pair(3, 5));
    EXPECT_EQ(form->UndoCaption(), QString::fromUtf8("&Rückgängig: Einfügen"));
    form->Undo();
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"first", "ab|cd", "last"}));
    EXPECT_EQ(caret(), std::make_pair(1, 0));
    // With its only group undone, the caption loses the action name and undo turns off.
    EXPECT_EQ(form->UndoCaption(), QString::fromUtf8("&Rückgängig"));
    EXPECT_FALSE(form->UndoEnabled());
}

TEST_F(EditorUndo, DeletingARangeIsOneGroupAndTheLimitCountsGroups)
{
    TEditDataEntry& e = open("l0\r\nl1 xx\r\nl2\r\nl3 yy\r\nl4\r\n");
    form->DeleteRange(1, 2, 3, 2);
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"l0", "l1 yy", "l4"}));
    EXPECT_EQ(form->UndoCaption(), QString::fromUtf8("&Rückgängig: Löschen"));
    form->Undo();
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"l0", "l1 xx", "l2", "l3 yy", "l4"}));

    // The limit counts groups, so after three inserts only "c" and "b" can be undone and the third
    // Undo leaves "a" in place.
    settings.UndoSteps = 2;
    form->InsertText(0, 0, {"a"});
    form->InsertText(1, 0, {"b"});
    form->InsertText(2, 0, {"c"});
    form->Undo();
    form->Undo();
    form->Undo(); // nothing left
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"al0", "l1 xx", "l2", "l3 yy", "l4"}));
}

TEST_F(EditorUndo, DeletingEverythingAndUndoingLeavesOneLineEachTime)
{
    TEditDataEntry& e = open("only\r\n");
    // Splitting "only" at its end gives two lines, and deleting from 0:0 to 1:6 covers both
    // completely.
    form->InsertText(0, 4, {"", "second"});
    form->DeleteRange(0, 0, 1, 6);
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{""}));
    // The delete and the insert are separate groups, so each Undo takes back one of them.
    form->Undo();
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"only", "second"}));
    form->Undo();
    EXPECT_EQ(e.LinesCopy(), (std::vector<std::string>{"only"}));
}
