// The undo manager on a document alone: groups by edit, kinds and captions, the limit, undo and
// redo restoring the text exactly, a new edit emptying the redo stack.
#include <gtest/gtest.h>

#include <functional>

#include "EditDocument.h"
#include "UndoManager.h"

namespace {

struct TStepShape {
    TUndoOperation operation;
    int line;
    bool linked;
    std::string text;
    bool operator==(const TStepShape&) const = default;
};

std::vector<TStepShape> shape(const TUndoStack& s)
{
    std::vector<TStepShape> out;
    for (const TUndoStep* step = s.Head(); step; step = step->Next.get())
        out.push_back({step->Operation, step->Line, step->Linked, step->Text});
    return out;
}

void edit(TEditDocument& d, TUndoKind kind, const std::function<void()>& change)
{
    TEditTransaction t(d, kind);
    change();
}

} // namespace

TEST(UndoManager, AnEditIsOneGroupOfItsKind)
{
    TEditDocument d;
    TUndoManager m(d);
    d.ReplaceLines({"l0", "l1 xx", "l2", "l3 yy"});
    EXPECT_FALSE(m.CanUndo());
    EXPECT_EQ(m.Caption(), QString::fromUtf8("&Rückgängig"));
    // A deletion: the first line changes, the further lines go from the last upwards.
    edit(d, ukDelete, [&] {
        d.SetLine(1, "l1 yy");
        d.DeleteLine(3);
        d.DeleteLine(2);
    });
    EXPECT_EQ(shape(m.UndoSteps()), (std::vector<TStepShape>{{opDeleted, 2, true, "l2"},
                                                             {opDeleted, 3, true, "l3 yy"},
                                                             {opChanged, 1, false, "l1 xx"}}));
    EXPECT_EQ(m.UndoSteps().GroupCount(), 1);
    EXPECT_EQ(m.Caption(), QString::fromUtf8("&Rückgängig: Löschen"));
    // An insertion: the line changes, further lines are inserted.
    edit(d, ukInsert, [&] {
        d.SetLine(0, "l0a");
        d.InsertLine(1, "b");
    });
    EXPECT_EQ(m.UndoSteps().GroupCount(), 2);
    EXPECT_EQ(shape(m.UndoSteps())[0], (TStepShape{opInserted, 1, true, ""}));
    EXPECT_EQ(shape(m.UndoSteps())[1], (TStepShape{opChanged, 0, false, "l0"}));
    EXPECT_EQ(m.Caption(), QString::fromUtf8("&Rückgängig: Einfügen"));
    // Typing on one line: one step.
    edit(d, ukInput, [&] { d.SetLine(2, "l1 yyA"); });
    edit(d, ukInput, [&] { d.SetLine(2, "l1 yyAB"); });
    EXPECT_EQ(m.UndoSteps().GroupCount(), 3);
    EXPECT_EQ(m.UndoSteps().Head()->Text, "l1 yy");
    // An edit that is not undoable and an empty one record nothing; loading forgets the history.
    d.TrimTrailingBlanks();
    edit(d, ukReplace, [] {});
    EXPECT_EQ(m.UndoSteps().GroupCount(), 3);
    d.ReplaceLines({"x"});
    EXPECT_FALSE(m.CanUndo());
}

TEST(UndoManager, UndoAndRedoRestoreTheTextExactly)
{
    TEditDocument d;
    TUndoManager m(d);
    d.ReplaceLines({"one", "two", "three"});
    const std::vector<std::pair<TUndoKind, std::function<void()>>> edits = {
        {ukInsert, [&] { d.SetLine(1, "tw"); d.InsertLine(2, "new"); d.InsertLine(3, "o"); }},
        {ukDelete, [&] { d.SetLine(0, "onew"); d.DeleteLine(2); d.DeleteLine(1); }},
        {ukDelete, [&] { for (int i = d.LineCount() - 1; i >= 0; --i) d.DeleteLine(i); }}, // the empty line comes back
        {ukIndent, [&] { d.SetLine(0, "  "); }},
    };
    std::vector<std::vector<std::string>> states = {d.LinesCopy()};
    for (const auto& [kind, change] : edits) {
        edit(d, kind, change);
        states.push_back(d.LinesCopy());
    }
    const char* captions[] = {"&Rückgängig", "&Rückgängig: Einfügen", "&Rückgängig: Löschen", "&Rückgängig: Löschen",
                              "&Rückgängig: Einrückung"};
    for (int i = static_cast<int>(edits.size()); i > 0; --i) {
        EXPECT_EQ(m.Caption(), QString::fromUtf8(captions[i])) << i;
        EXPECT_GE(m.Undo(), 0);
        EXPECT_EQ(d.LinesCopy(), states[static_cast<std::size_t>(i) - 1]) << "undo to " << i - 1;
    }
    EXPECT_FALSE(m.CanUndo());
    EXPECT_EQ(m.Undo(), -1);
    for (std::size_t i = 1; i < states.size(); ++i) {
        EXPECT_TRUE(m.CanRedo());
        EXPECT_GE(m.Redo(), 0);
        EXPECT_EQ(d.LinesCopy(), states[i]) << "redo to " << i;
        EXPECT_EQ(m.Caption(), QString::fromUtf8(captions[i])) << i;
    }
    EXPECT_FALSE(m.CanRedo());
    // Undo twice, then a new edit: nothing to redo any more.
    m.Undo();
    m.Undo();
    EXPECT_EQ(d.LinesCopy(), states[2]);
    EXPECT_EQ(m.RedoSteps().GroupCount(), 2);
    edit(d, ukReplace, [&] { d.SetLine(0, "replaced"); });
    EXPECT_FALSE(m.CanRedo());
    m.Undo();
    EXPECT_EQ(d.LinesCopy(), states[2]);
    EXPECT_FALSE(m.TakeFailure());
}

TEST(UndoManager, TheLimitCountsGroups)
{
    TEditDocument d;
    int limit = 2;
    TUndoManager m(d, [&] { return limit; });
    d.ReplaceLines({"a"});
    for (const char* text : {"b", "c", "d"})
        edit(d, ukReplace, [&] { d.SetLine(0, text); d.InsertLine(1, text); });
    EXPECT_EQ(m.UndoSteps().GroupCount(), 2);
    m.Undo();
    m.Undo();
    EXPECT_EQ(m.Undo(), -1);
    EXPECT_EQ(d.LinesCopy(), (std::vector<std::string>{"b", "b"}));
    EXPECT_EQ(m.RedoSteps().GroupCount(), 2);
}
