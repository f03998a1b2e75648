// One tab of the editor.
#include "EditDataEntry.h"

#include <algorithm>

#include "SymbolTracker.h"

// Undo takes Document at construction; Document is declared first in the class, so it is already
// built by then.
TEditDataEntry::TEditDataEntry(TUndoStack::TUndoLimit limit) : Undo(Document, std::move(limit)) {}

TEditDataEntry::~TEditDataEntry() = default;

void TEditDataEntry::TrackSymbols(TSymbolTracking& tracking, std::function<bool()> enabled)
{
    tracker_ = std::make_unique<TSymbolTracker>(Document, tracking, std::move(enabled));
}

bool TEditDataEntry::DeleteRange(int sl, int sc, int el, int ec, TUndoKind kind)
{
    // Rejects a range outside the document, lines in reverse order, and an empty or reversed range
    // on one line; columns past a line end are accepted.
    if (sl < 0 || el >= LineCount() || sl > el || (sl == el && sc >= ec))
        return false;
    const std::string& first = Line(sl);
    const std::string& last = Line(el);
    // head is clamped to the first line's length, and tail is empty when ec reaches the last
    // line's end; e.g. "abcdef" with sc 2 and "xyz" with ec 1 join to "abyz".
    const std::string head = first.substr(0, std::min<std::size_t>(static_cast<std::size_t>(sc), first.size()));
    const std::string tail = static_cast<std::size_t>(ec) < last.size() ? last.substr(static_cast<std::size_t>(ec)) : "";
    TEditTransaction edit(Document, kind);
    Document.SetLine(sl, head + tail);
    // Bottom-up, so the indexes of the lines still to be deleted stay unchanged.
    for (int l = el; l > sl; --l)
        Document.DeleteLine(l);
    SelectionActive = false;
    CaretLine = sl;
    CaretCol = sc;
    return true;
}

bool TEditDataEntry::InsertText(int line, int col, const std::vector<std::string>& lines, TUndoKind kind)
{
    // col is clamped, not rejected.
    if (lines.empty() || line < 0 || line >= LineCount())
        return false;
    std::string text = Line(line);
    const std::size_t at = static_cast<std::size_t>(std::clamp(col, 0, kMaxColumn));
    if (text.size() < at)
        text.append(at - text.size(), ' '); // the caret stood on virtual blanks
    const std::string tail = text.substr(at);
    // e.g. "abXY", col 2, lines {"1","2"} gives "ab1" and "2XY" with the caret at (line+1, 1);
    // {"1"} alone gives "ab1XY" with the caret at column 3.
    std::vector<std::string> result = lines;
    result.front().insert(0, text.substr(0, at));
    const std::size_t caretCol = result.back().size();
    result.back() += tail;
    TEditTransaction edit(Document, kind);
    Document.SetLine(line, std::move(result.front()));
    for (std::size_t i = 1; i < result.size(); ++i)
        Document.InsertLine(line + static_cast<int>(i), std::move(result[i]));
    SelectionActive = false;
    CaretLine = line + static_cast<int>(result.size()) - 1;
    CaretCol = std::min(static_cast<int>(caretCol), kMaxColumn);
    return true;
}

std::vector<std::string> TEditDataEntry::MoveSelection(int line, int col)
{
    int sl, sc, el, ec;
    SelectionBounds(sl, sc, el, ec);
    std::vector<std::string> moved;
    for (int l = sl; l <= el; ++l) {
        const std::string& text = Line(l);
        const std::size_t from = l == sl ? std::min<std::size_t>(static_cast<std::size_t>(sc), text.size()) : 0;
        const std::size_t to = l == el ? std::min<std::size_t>(static_cast<std::size_t>(ec), text.size()) : text.size();
        moved.push_back(from < to ? text.substr(from, to - from) : std::string());
    }
    // A drop point behind the selection's end shifts by the cut: selection (2,4)-(4,3) dropped at
    // (4,10) goes to (2,11), and dropped at (6,0) goes to (4,0).
    if (line > el || (line == el && col >= ec)) {
        if (line == el)
            col = sc + (col - ec);
        line -= el - sl;
    }
    DeleteRange(sl, sc, el, ec, ukDelete);
    InsertText(std::clamp(line, 0, LineCount() - 1), col, moved, ukInsert);
    return moved;
}

// The caret is set inside the edit, so that listeners told of its end see it in place.
void TEditDataEntry::revert(bool redo)
{
    {
        TEditTransaction edit(Document, redo ? Undo.RedoKind() : Undo.UndoKind());
        // A negative base keeps the caret where it was; both lines are clamped because the group
        // may have removed lines (last is 0 for an empty document).
        const int base = redo ? Undo.Redo() : Undo.Undo();
        const int last = std::max(LineCount() - 1, 0);
        if (base >= 0) {
            CaretLine = std::min(base, last);
            CaretCol = 0;
        }
        CaretLine = std::min(CaretLine, last);
        AnchorLine = std::min(AnchorLine, last);
    }
}

void TEditDataEntry::UndoLast() { revert(false); }

void TEditDataEntry::RedoLast() { revert(true); }

QString TEditDataEntry::ShortName() const
{
    // Only '/' splits: "src/a.asm" gives "a.asm".
    const int slash = FilePath.lastIndexOf('/');
    return slash < 0 ? FilePath : FilePath.mid(slash + 1);
}

void TEditDataEntry::SelectionBounds(int& startLine, int& startCol, int& endLine, int& endCol) const
{
    // Ties go to the anchor; anchor (5,3) with caret (2,7) gives (2,7) up to (5,3).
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
