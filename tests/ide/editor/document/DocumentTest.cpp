// The document: edits and their listeners, the line invariant, bookmarks, markers, Modified and the
// revision; the editor's word characters.
#include <gtest/gtest.h>

#include <stdexcept>

#include "EditDocument.h"
#include "WordChars.h"

namespace {

// Writes every notification as one line of text.
class TRecorder : public TDocumentListener {
public:
    // Keeps the document so that each notification can log a line's current text next to its old
    // text.
    explicit TRecorder(const TEditDocument& d) : document(d) {}
    void EditStarted(TUndoKind kind) override { log.push_back("start " + std::to_string(kind)); }
    void LineChanged(int line, const std::string& old) override
    {
        // Notifications arrive after the change, so Line(line) already returns the new text.
        log.push_back("change " + std::to_string(line) + " " + old + ">" + document.Line(line));
    }
    void LineInserted(int line) override { log.push_back("insert " + std::to_string(line) + " " + document.Line(line)); }
    void LineDeleted(int line, const std::string& old) override { log.push_back("delete " + std::to_string(line) + " " + old); }
    // The summary of the outermost edit: the first and last lines touched, and the net change in
    // line count.
    void EditFinished(const TEditSummary& s) override
    {
        log.push_back("end " + std::to_string(s.FirstLine) + ".." + std::to_string(s.LastLine) + " " +
                      std::to_string(s.LineDelta));
    }
    void AboutToReset() override { log.push_back("reset?"); }
    // Logs the line count after the load, which is at least 1.
    void Reset() override { log.push_back("reset " + std::to_string(document.LineCount())); }

    const TEditDocument& document;
    std::vector<std::string> log;
};

} // namespace

// Outside an edit, SetLine, InsertLine, DeleteLine and EndEdit throw logic_error. A new document
// has one empty line, is unmodified and is at revision 0. Closing one edit sets Modified and
// raises the revision to 1.
TEST(Document, LinesChangeOnlyInsideAnEdit)
{
    TEditDocument d;
    EXPECT_THROW(d.SetLine(0, "x"), std::logic_error);
    EXPECT_THROW(d.InsertLine(0, "x"), std::logic_error);
    EXPECT_THROW(d.DeleteLine(0), std::logic_error);
    EXPECT_THROW(d.EndEdit(), std::logic_error);
    EXPECT_EQ(d.LinesCopy(), std::vector<std::string>{""});
    EXPECT_FALSE(d.Modified());
    EXPECT_EQ(d.Revision(), 0u);
    {
        // The transaction begins the edit, and its destructor ends it at the closing brace.
        TEditTransaction edit(d, ukInsert);
        EXPECT_TRUE(d.InEdit());
        EXPECT_EQ(d.EditKind(), ukInsert);
        d.SetLine(0, "a");
    }
    EXPECT_FALSE(d.InEdit());
    EXPECT_TRUE(d.Modified());
    EXPECT_EQ(d.Revision(), 1u);
}

TEST(Document, ListenersLearnEveryPrimitiveAndTheSummaryOfTheOutermostEdit)
{
    TEditDocument d;
    d.ReplaceLines({"a", "b", "c"});
    TRecorder first(d), second(d);
    d.AddListener(&first);
    d.AddListener(&second);
    d.BeginEdit(ukDelete);
    d.SetLine(0, "A");
    d.BeginEdit(ukInput); // nested: one edit, of the outer kind
    EXPECT_EQ(d.EditKind(), ukDelete);
    d.DeleteLine(2);
    d.InsertLine(1, "new");
    d.EndEdit();
    EXPECT_TRUE(d.InEdit());
    d.EndEdit();
    // The 3 in "start 3" is ukDelete as printed by to_string, the kind of the outer edit.
    const std::vector<std::string> expected = {"start 3", "change 0 a>A", "delete 2 c", "insert 1 new", "end 0..2 0"};
    EXPECT_EQ(first.log, expected);
    EXPECT_EQ(second.log, expected);
    EXPECT_EQ(d.LinesCopy(), (std::vector<std::string>{"A", "new", "b"}));

    // Deleting every line: the outermost end adds the empty line, as part of the edit.
    d.RemoveListener(&second);
    first.log.clear();
    {
        // Inside the edit the document may hold 0 lines. The outermost end restores one empty line
        // and logs its insert, so the delta is 1 − 3 = −2.
        TEditTransaction edit(d, ukDelete);
        for (int i = d.LineCount() - 1; i >= 0; --i)
            d.DeleteLine(i);
        EXPECT_EQ(d.LineCount(), 0);
    }
    EXPECT_EQ(first.log, (std::vector<std::string>{"start 3", "delete 2 b", "delete 1 new", "delete 0 A", "insert 0 ",
                                                   "end 0..0 -2"}));
    // Loading: a reset, not an edit; Modified stays.
    first.log.clear();
    d.SetModified(false);
    // ReplaceLines sends AboutToReset and Reset instead of edit notifications and leaves Modified
    // false. An empty list still yields one line.
    d.ReplaceLines({});
    EXPECT_EQ(first.log, (std::vector<std::string>{"reset?", "reset 1"}));
    EXPECT_FALSE(d.Modified());
    d.RemoveListener(&first);
}

// TrimTrailingBlanks changes lines inside an edit for which EditUndoable is false while
// LineChanged runs. It sets Modified only when something was trimmed.
TEST(Document, TrimmingBlanksIsAnEditThatIsNotUndoable)
{
    TEditDocument d;
    d.ReplaceLines({"a  ", "b", "   "});
    bool undoable = true;
    struct TWatch : TDocumentListener {
        TEditDocument* d;
        bool* undoable;
        void LineChanged(int, const std::string&) override { *undoable = d->EditUndoable(); }
    } watch;
    watch.d = &d;
    watch.undoable = &undoable;
    d.AddListener(&watch);
    d.TrimTrailingBlanks();
    EXPECT_EQ(d.LinesCopy(), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_FALSE(undoable);
    EXPECT_TRUE(d.Modified());
    d.SetModified(false);
    d.TrimTrailingBlanks(); // nothing to trim: still unmodified
    EXPECT_FALSE(d.Modified());
    d.RemoveListener(&watch);
}

TEST(Document, BookmarksFollowTheirLinesAndMarkersLeaveModifiedAlone)
{
    TEditDocument d;
    d.ReplaceLines({"a", "b", "c", "d", "e"});
    d.SetBookmark(3, 2);
    d.SetBookmark(5, 4);
    {
        TEditTransaction edit(d, ukDelete);
        d.DeleteLine(2); // the bookmark keeps its number and names the line that moved up
    }
    EXPECT_EQ(d.GetBookmark(3), 2);
    EXPECT_EQ(d.Line(d.GetBookmark(3)), "d");
    EXPECT_EQ(d.GetBookmark(5), 3);
    {
        TEditTransaction edit(d, ukInsert);
        d.InsertLine(2, "new"); // inserting at the bookmark's line moves it down
    }
    EXPECT_EQ(d.GetBookmark(3), 3);
    EXPECT_EQ(d.BookmarkAt(3), 3);
    EXPECT_EQ(d.BookmarkAt(0), -1);
    EXPECT_TRUE(d.AnyBookmark());
    EXPECT_THROW(d.SetBookmark(10, 0), std::out_of_range);
    EXPECT_TRUE(d.Modified());
    d.SetModified(false);
    const uint64_t revision = d.Revision();
    // Markers change neither Modified nor the revision.
    d.SetMarker(1, TLineMarker::Error); // markers never touch Modified
    EXPECT_FALSE(d.Modified());
    EXPECT_TRUE(d.HasMarkers());
    d.ClearMarkers();
    EXPECT_FALSE(d.HasMarkers());
    EXPECT_EQ(d.Marker(1), TLineMarker::None);
    EXPECT_FALSE(d.Modified());
    EXPECT_EQ(d.Revision(), revision);
    d.ReplaceLines({});
    EXPECT_EQ(d.LineCount(), 1);
    EXPECT_EQ(d.Line(0), "");
}

// Digits, letters and underscore are always word characters. Bytes from 0x80 up count only with
// extended symbols, and 0x7f and punctuation never count. extendedSymbolsOn finds the
// EXTENDEDSYMBOLS key in either case and treats any non-zero value as on; a missing key or empty
// text means off.
TEST(WordChars, TheEngineRuleWithAndWithoutExtendedSymbols)
{
    const struct {
        char c;
        bool plain, extended;
    } cases[] = {
        {'0', true, true}, {'9', true, true}, {'A', true, true}, {'z', true, true}, {'_', true, true},
        {' ', false, false}, {'~', false, false}, {'.', false, false}, {'\x7f', false, false},
        {'\x80', false, true}, {'\xe4', false, true}, {'\xff', false, true},
    };
    for (const auto& c : cases) {
        // The byte is printed as unsigned, since chars from 0x80 up are negative where char is
        // signed.
        EXPECT_EQ(isWordChar(c.c, false), c.plain) << int(static_cast<unsigned char>(c.c));
        EXPECT_EQ(isWordChar(c.c, true), c.extended) << int(static_cast<unsigned char>(c.c));
    }
    EXPECT_TRUE(extendedSymbolsOn("LABELMODE=0;EXTENDEDSYMBOLS=1;"));
    EXPECT_TRUE(extendedSymbolsOn("extendedsymbols=2;"));
    EXPECT_FALSE(extendedSymbolsOn("LABELMODE=0;EXTENDEDSYMBOLS=0;"));
    EXPECT_FALSE(extendedSymbolsOn("LABELMODE=1;"));
    EXPECT_FALSE(extendedSymbolsOn(""));
}
