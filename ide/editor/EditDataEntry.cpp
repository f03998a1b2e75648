// One open file of the editor.
#include "EditDataEntry.h"

#include <stdexcept>

// Holds one open file's lines as text-plus-marker records, with bookmarks that follow inserted and
// deleted lines and a Modified flag that text edits set but marker changes and whole-file loads
// leave alone. The constructor passes the update and limit callbacks to the undo stack, marks
// every bookmark unset with -1 and starts with one empty line. InsertLine and DeleteLine check the
// index, change the vector, then call LineInserted or LineDeleted, which shift the bookmarks and
// tell OnLineCountChange.
TEditDataEntry::TEditDataEntry(TUndoStack::TActionUpdate update, TUndoStack::TUndoLimit limit)
    : UndoStack(std::move(update), std::move(limit))
{
    Bookmarks.fill(-1);
    lines_.push_back(TLine{});
}

void TEditDataEntry::SetLine(int i, std::string text)
{
    // at() throws std::out_of_range on a bad index, unlike Line(), which does not check.
    lines_.at(static_cast<std::size_t>(i)).text = std::move(text);
    Modified = true;
}

void TEditDataEntry::InsertLine(int i, std::string text)
{
    if (i < 0 || i > LineCount())
        throw std::out_of_range("line index");
    lines_.insert(lines_.begin() + i, TLine{std::move(text), TLineMarker::None});
    LineInserted(i);
    Modified = true;
}

void TEditDataEntry::DeleteLine(int i)
{
    if (i < 0 || i >= LineCount())
        throw std::out_of_range("line index");
    lines_.erase(lines_.begin() + i);
    LineDeleted(i);
    Modified = true;
}

bool TEditDataEntry::EnsureLine()
{
    if (!lines_.empty())
        return false;
    lines_.push_back(TLine{});
    return true;
}

void TEditDataEntry::ReplaceLines(std::vector<std::string> lines)
{
    lines_.clear();
    lines_.reserve(lines.size());
    for (std::string& text : lines)
        lines_.push_back(TLine{std::move(text), TLineMarker::None});
    if (lines_.empty())
        lines_.push_back(TLine{});
    // Every line comes back with no marker, so the flag can drop too.
    HasMarkers = false;
}

std::vector<std::string> TEditDataEntry::LinesCopy() const
{
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const TLine& l : lines_)
        out.push_back(l.text);
    return out;
}

void TEditDataEntry::SetMarker(int i, TLineMarker marker)
{
    lines_.at(static_cast<std::size_t>(i)).marker = marker;
    // Only a real marker sets the flag; setting None never clears it, so HasMarkers can stay true
    // until ClearMarkers or ReplaceLines.
    if (marker != TLineMarker::None)
        HasMarkers = true;
}

void TEditDataEntry::ClearMarkers()
{
    for (TLine& l : lines_)
        l.marker = TLineMarker::None;
    HasMarkers = false;
}

void TEditDataEntry::TrimTrailingBlanks()
{
    bool changed = false;
    for (TLine& l : lines_) {
        // Only spaces are trimmed, not tabs: "ab  " gives end 1 and keeps 2 bytes; "   " gives
        // npos and becomes empty.
        const std::size_t end = l.text.find_last_not_of(' ');
        const std::size_t keep = end == std::string::npos ? 0 : end + 1;
        if (keep != l.text.size()) {
            l.text.resize(keep);
            changed = true;
        }
    }
    if (changed)
        Modified = true;
}

int TEditDataEntry::BookmarkAt(int line) const
{
    // With bookmarks on the same line, the lowest number wins.
    for (int n = 0; n < kBookmarkCount; ++n)
        if (Bookmarks[static_cast<std::size_t>(n)] == line)
            return n;
    return -1;
}

// at() throws for n outside 0 to kBookmarkCount - 1.
int TEditDataEntry::GetBookmark(int n) const { return Bookmarks.at(static_cast<std::size_t>(n)); }

void TEditDataEntry::SetBookmark(int n, int line) { Bookmarks.at(static_cast<std::size_t>(n)) = line; }

bool TEditDataEntry::AnyBookmark() const
{
    for (int b : Bookmarks)
        if (b >= 0)
            return true;
    return false;
}

void TEditDataEntry::LineDeleted(int a)
{
    // Bookmarks below the deleted line move up one; a bookmark on the deleted line stays and names
    // the line that took its place: bookmarks 3 and 7, delete 3, give 3 and 6.
    for (int& b : Bookmarks)
        if (b > a)
            --b;
    if (OnLineCountChange)
        OnLineCountChange(a, false);
}

void TEditDataEntry::LineInserted(int a)
{
    // A bookmark on the insert line moves down with its text: bookmark 5, insert at 5, gives 6;
    // bookmark 4 stays.
    for (int& b : Bookmarks)
        if (b >= a)
            ++b;
    if (OnLineCountChange)
        OnLineCountChange(a, true);
}

QString TEditDataEntry::ShortName() const
{
    // Only '/' counts as a folder separator.
    const int slash = FilePath.lastIndexOf('/');
    return slash < 0 ? FilePath : FilePath.mid(slash + 1);
}

void TEditDataEntry::SelectionBounds(int& startLine, int& startCol, int& endLine, int& endCol) const
{
    // Equal anchor and caret give start equal to end, an empty range.
    if (AnchorLine < CaretLine || (AnchorLine == CaretLine && AnchorCol <= CaretCol)) {
        startLine = AnchorLine;
        startCol = AnchorCol;
        endLine = CaretLine;
        endCol = CaretCol;
    } else {
        startLine = CaretLine;
        startCol = CaretCol;
        endLine = AnchorLine;
        endCol = AnchorCol;
    }
}
