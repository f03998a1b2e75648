// The text of one open file.
#include "EditDocument.h"

#include <algorithm>
#include <stdexcept>

TEditDocument::TEditDocument()
{
    // -1 marks an unset bookmark: AnyBookmark counts only values of 0 or more, and no line index
    // can match it in BookmarkAt.
    bookmarks_.fill(-1);
    // A new document starts with one empty line, the same at-least-one-line rule that the
    // outermost EndEdit restores.
    lines_.push_back(TLine{});
}

std::vector<std::string> TEditDocument::LinesCopy() const
{
    // Only the texts are copied; the markers stay behind.
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const TLine& l : lines_)
        out.push_back(l.text);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Edits

void TEditDocument::BeginEdit(TUndoKind kind, bool undoable)
{
    // Only the outermost BeginEdit records the kind and the undoable flag, resets the summary and
    // tells the listeners. A nested call only raises the depth, so BeginEdit(ukIndent) followed by
    // BeginEdit(ukReplace) leaves EditKind() at ukIndent.
    if (depth_++ > 0)
        return;
    kind_ = kind;
    undoable_ = undoable;
    // FirstLine and LastLine of -1 mean that no line has been touched yet; touched() replaces them
    // on the first change.
    summary_ = TEditSummary{kind, -1, -1, 0};
    for (TDocumentListener* l : listeners_)
        l->EditStarted(kind);
}

void TEditDocument::EndEdit()
{
    // An unbalanced EndEdit throws instead of driving the depth below zero.
    if (depth_ <= 0)
        throw std::logic_error("EndEdit without BeginEdit");
    if (depth_ > 1) {
        --depth_;
        return;
    }
    // The empty line goes in while the depth is still 1, so requireEdit passes, and the listeners
    // and the summary count it as part of this edit.
    if (lines_.empty())
        InsertLine(0, std::string());
    // The depth drops before EditFinished, so listeners already see InEdit() as false.
    --depth_;
    // Deleting the last lines can leave LastLine past the end, so it is clipped to the final
    // index.
    if (summary_.FirstLine >= 0)
        summary_.LastLine = std::min(summary_.LastLine, LineCount() - 1);
    // The copy matters because a listener may start a new edit, and BeginEdit at depth 0 resets
    // summary_. Later listeners would then get the reset summary.
    const TEditSummary summary = summary_;
    for (TDocumentListener* l : listeners_)
        l->EditFinished(summary);
}

void TEditDocument::requireEdit() const
{
    // This is the guard of every line mutator, which is what makes the edit bracket compulsory.
    if (depth_ <= 0)
        throw std::logic_error("document changed outside an edit");
}

// Every primitive change marks the document modified, bumps the revision and widens [FirstLine,
// LastLine] to include the line. For example, touched(7) then touched(3) gives 3..7.
void TEditDocument::touched(int line)
{
    modified_ = true;
    ++revision_;
    if (summary_.FirstLine < 0) {
        summary_.FirstLine = summary_.LastLine = line;
        return;
    }
    summary_.FirstLine = std::min(summary_.FirstLine, line);
    summary_.LastLine = std::max(summary_.LastLine, line);
}

void TEditDocument::SetLine(int i, std::string text)
{
    requireEdit();
    // at() throws std::out_of_range for a bad index before anything changes.
    TLine& l = lines_.at(static_cast<std::size_t>(i));
    // The old text is moved out first so that LineChanged can receive the text it replaced.
    std::string old = std::move(l.text);
    l.text = std::move(text);
    touched(i);
    for (TDocumentListener* listener : listeners_)
        listener->LineChanged(i, old);
}

void TEditDocument::InsertLine(int i, std::string text)
{
    requireEdit();
    if (i < 0 || i > LineCount())
        throw std::out_of_range("line index");
    lines_.insert(lines_.begin() + i, TLine{std::move(text), TLineMarker::None});
    // A bookmark on line i or below it moves down one, so it stays on the same text, which now
    // sits one line lower.
    for (int& b : bookmarks_)
        if (b >= i)
            ++b;
    // The range is shifted so it keeps naming the same lines. For a range of 3..5 with an insert
    // at 3, FirstLine stays 3 and LastLine becomes 6, which covers the new line and the old 3..5.
    if (summary_.LastLine >= i)
        ++summary_.LastLine;
    if (summary_.FirstLine > i)
        ++summary_.FirstLine;
    ++summary_.LineDelta;
    touched(i);
    for (TDocumentListener* listener : listeners_)
        listener->LineInserted(i);
}

void TEditDocument::DeleteLine(int i)
{
    requireEdit();
    if (i < 0 || i >= LineCount())
        throw std::out_of_range("line index");
    // The text is moved out before the erase so it can be handed to LineDeleted.
    const std::string old = std::move(lines_[static_cast<std::size_t>(i)].text);
    lines_.erase(lines_.begin() + i);
    // Bookmarks below the deleted line move up one. A bookmark on the deleted line keeps index i.
    for (int& b : bookmarks_)
        if (b > i)
            --b;
    // For a range of 2..6 with a delete at 4, LastLine becomes 5; touched(4) then leaves 2..5.
    if (summary_.LastLine > i)
        --summary_.LastLine;
    if (summary_.FirstLine > i)
        --summary_.FirstLine;
    --summary_.LineDelta;
    touched(i); // the rows from here on show other lines
    for (TDocumentListener* listener : listeners_)
        listener->LineDeleted(i, old);
}

void TEditDocument::TrimTrailingBlanks()
{
    // The trim is not undoable. Only lines that end in blanks are set, so Modified and Revision
    // change only when some line had trailing blanks.
    TEditTransaction edit(*this, ukInput, false);
    for (int i = 0; i < LineCount(); ++i) {
        const std::string& text = Line(i);
        // Only spaces count as blanks. A line of nothing but spaces gives npos, and so keep 0
        // empties it.
        const std::size_t end = text.find_last_not_of(' ');
        const std::size_t keep = end == std::string::npos ? 0 : end + 1;
        if (keep != text.size())
            SetLine(i, text.substr(0, keep));
    }
}

void TEditDocument::ReplaceLines(std::vector<std::string> lines)
{
    // This works outside any edit: there is no requireEdit, no per-line callbacks, and no change
    // to the summary or to Modified. Listeners see only AboutToReset and Reset.
    for (TDocumentListener* l : listeners_)
        l->AboutToReset();
    lines_.clear();
    lines_.reserve(lines.size());
    for (std::string& text : lines)
        lines_.push_back(TLine{std::move(text), TLineMarker::None});
    if (lines_.empty())
        lines_.push_back(TLine{});
    // Every TLine is new with no marker, so the flag can drop.
    hasMarkers_ = false;
    ++revision_;
    for (TDocumentListener* l : listeners_)
        l->Reset();
}

// ---------------------------------------------------------------------------------------------
// Markers and bookmarks

void TEditDocument::SetMarker(int i, TLineMarker marker)
{
    // Markers need no edit and leave Revision alone. hasMarkers_ is only ever raised here, so
    // setting None does not clear it.
    lines_.at(static_cast<std::size_t>(i)).marker = marker;
    if (marker != TLineMarker::None)
        hasMarkers_ = true;
}

void TEditDocument::ClearMarkers()
{
    for (TLine& l : lines_)
        l.marker = TLineMarker::None;
    hasMarkers_ = false;
}

int TEditDocument::BookmarkAt(int line) const
{
    for (int n = 0; n < kBookmarkCount; ++n)
        if (bookmarks_[static_cast<std::size_t>(n)] == line)
            return n;
    return -1;
}

// at() throws for n outside 0..9. SetBookmark stores any line value without checking it against
// LineCount.
int TEditDocument::GetBookmark(int n) const { return bookmarks_.at(static_cast<std::size_t>(n)); }

void TEditDocument::SetBookmark(int n, int line) { bookmarks_.at(static_cast<std::size_t>(n)) = line; }

bool TEditDocument::AnyBookmark() const
{
    return std::any_of(bookmarks_.begin(), bookmarks_.end(), [](int b) { return b >= 0; });
}

// ---------------------------------------------------------------------------------------------
// Listeners

void TEditDocument::AddListener(TDocumentListener* listener) { listeners_.push_back(listener); }

void TEditDocument::RemoveListener(TDocumentListener* listener)
{
    // The erase-remove idiom drops every copy of a listener that was added more than once.
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}
