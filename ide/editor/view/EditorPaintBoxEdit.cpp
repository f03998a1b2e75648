// The editor's text area: the commands that change the text. Each one edits the document inside
// one transaction of its undo kind and sets the caret before the transaction ends, so that the
// repaint, the scroll ranges and the status bar that follow the edit see the caret in place.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <algorithm>

#include "EditDataEntry.h"
#include "EditorNavigation.h"
#include "EditorPaintBox.h"
#include "GlobalOptionsUnit.h"
#include "Oem.h"
#include "QtAnsi.h"

namespace {

// Negative columns become 0, and the result is a size_t for indexing and sizing strings, so at(-3)
// is 0 and at(5) is 5.
std::size_t at(int col) { return static_cast<std::size_t>(std::max(col, 0)); }

bool blank(const std::string& text)
{
    // An empty string counts as blank, because all_of over an empty range is true.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// Characters the editor takes from the keyboard and the clipboard.
bool printable(char c)
{
    // The unsigned cast lets bytes 128..255, which may be negative as plain char, pass. Control
    // characters and 127 are rejected.
    const auto u = static_cast<unsigned char>(c);
    return (u >= 32 && u <= 126) || u >= 128;
}

} // namespace

void TEditorPaintBox::setCaret(int line, int col)
{
    // The line is clamped to the document (0 when it is empty) and the column to 0..kMaxColumn.
    // Nothing is scrolled or redrawn here, so paths that change no text call UpdateCaret
    // themselves.
    entry_->CaretLine = std::clamp(line, 0, std::max(entry_->LineCount() - 1, 0));
    entry_->CaretCol = std::clamp(col, 0, kMaxColumn);
}

bool TEditorPaintBox::deleteSelectionFirst()
{
    if (!entry_->SelectionActive)
        return false;
    // This returns true even when DeleteSelection found an empty range, so Backspace and DeleteKey
    // then do nothing more.
    DeleteSelection();
    return true;
}

void TEditorPaintBox::DeleteSelection()
{
    TEditDataEntry* e = entry_;
    if (!e || !e->SelectionActive)
        return;
    int sl, sc, el, ec;
    e->SelectionBounds(sl, sc, el, ec);
    if (!e->DeleteRange(sl, sc, el, ec, ukDelete)) {
        // Anchor and caret met: nothing to delete, the selection just goes.
        setCaret(sl, sc);
        ClearSelection();
        UpdateCaret();
    }
}

void TEditorPaintBox::TypeChar(char c)
{
    TEditDataEntry* e = entry_;
    if (!e || !printable(c))
        return;
    deleteSelectionFirst();
    const int col = e->CaretCol;
    // setCaret clamps to kMaxColumn, so a character typed at kMaxColumn leaves the caret there.
    if (col > kMaxColumn)
        return;
    std::string text = e->Line(e->CaretLine);
    // A caret past the line end pads with blanks first. For "ab" with the caret at 5, typing x
    // gives "ab   x".
    if (text.size() < at(col))
        text.append(at(col) - text.size(), ' ');
    // Overwrite replaces only characters that exist; at or past the end the character is inserted.
    if (overwriteMode_ && at(col) < text.size())
        text[at(col)] = c;
    else
        text.insert(at(col), 1, c);
    TEditTransaction edit(e->Document, ukInput);
    e->Document.SetLine(e->CaretLine, std::move(text));
    setCaret(e->CaretLine, col + 1);
}

void TEditorPaintBox::Backspace()
{
    TEditDataEntry* e = entry_;
    if (!e)
        return;
    // A selection is removed instead of a character.
    if (deleteSelectionFirst())
        return;
    const int line = e->CaretLine, col = e->CaretCol;
    const std::string& text = e->Line(line);
    // At column 0 the line joins the one above. For "abc" above "de", the result is "abcde" with
    // the caret at 3. On the first line nothing happens.
    if (col == 0) {
        if (line == 0)
            return;
        const std::string previous = e->Line(line - 1);
        // Both strings are joined before the document changes, since text was read from the line
        // that gets deleted.
        const std::string joined = previous + text;
        TEditTransaction edit(e->Document, ukDeleteChar);
        e->Document.DeleteLine(line);
        e->Document.SetLine(line - 1, joined);
        setCaret(line - 1, static_cast<int>(previous.size()));
        return;
    }
    // With only blanks left of the caret (or none at all), Backspace goes back to the previous tab
    // stop. For eight blanks before "x" and a stop at 4, four blanks are erased and the caret goes
    // to 4.
    if (blank(text.substr(0, std::min(at(col), text.size())))) {
        const int stop = PreviousTabStop(e->Document, col, line, settings_.FixedTabs, settings_.TabLength);
        // A stop at or past the text end has no characters to remove, so only the caret moves.
        if (at(stop) < text.size()) {
            std::string shorter = text;
            shorter.erase(at(stop), std::min(at(col), text.size()) - at(stop));
            TEditTransaction edit(e->Document, ukDeleteChar);
            e->Document.SetLine(line, std::move(shorter));
            setCaret(line, stop);
        } else {
            setCaret(line, stop);
            UpdateCaret();
        }
        return;
    }
    // In the blank space past the line end, the caret steps one column left without editing.
    if (at(col) > text.size()) {
        setCaret(line, col - 1);
        UpdateCaret();
        return;
    }
    std::string shorter = text;
    shorter.erase(at(col) - 1, 1);
    TEditTransaction edit(e->Document, ukDeleteChar);
    e->Document.SetLine(line, std::move(shorter));
    setCaret(line, col - 1);
}

void TEditorPaintBox::Enter()
{
    TEditDataEntry* e = entry_;
    if (!e)
        return;
    deleteSelectionFirst();
    const int line = e->CaretLine;
    // In overwrite mode Enter only moves to column 0 of the next line, or stays on the last line,
    // and edits nothing.
    if (overwriteMode_) {
        setCaret(std::min(line + 1, e->LineCount() - 1), 0);
        ScrollCaretIntoView();
        UpdateCaret();
        return;
    }
    const std::string& text = e->Line(line);
    // A caret past the end splits at the end, which leaves an empty tail.
    const std::size_t split = std::min(at(e->CaretCol), text.size());
    std::string head = text.substr(0, split);
    std::string tail = text.substr(split);
    TEditTransaction edit(e->Document, ukInput);
    e->Document.SetLine(line, std::move(head));
    // The new line's indentation follows the lines above it, the split line's head among them.
    const int n = NextTabStop(e->Document, -1, line + 1, settings_.FixedTabs, settings_.TabLength);
    // An empty new line gets no blanks; the caret then stands at column n past its end.
    if (!tail.empty())
        tail.insert(0, at(n), ' ');
    e->Document.InsertLine(line + 1, std::move(tail));
    setCaret(line + 1, n);
}

void TEditorPaintBox::DeleteCaretLine()
{
    TEditDataEntry* e = entry_;
    if (!e)
        return;
    if (e->SelectionActive)
        ClearSelection();
    const int line = e->CaretLine, col = e->CaretCol;
    TEditTransaction edit(e->Document, ukDelete);
    e->Document.DeleteLine(line);
    // A document keeps at least one line: deleting the only line leaves one empty line.
    if (e->LineCount() == 0)
        e->Document.InsertLine(0, std::string());
    // The column is kept. Deleting the last line puts the caret on the new last line.
    setCaret(std::min(line, e->LineCount() - 1), col);
}

void TEditorPaintBox::DeleteWordLeft()
{
    TEditDataEntry* e = entry_;
    if (!e)
        return;
    if (e->SelectionActive)
        ClearSelection();
    const int line = e->CaretLine;
    const std::string& text = e->Line(line);
    // A caret past the end is treated as standing at the end.
    const std::size_t col = std::min(at(e->CaretCol), text.size());
    std::size_t from = col;
    // First the separators left of the caret are skipped, then the run of non-separators before
    // them, so one call removes both.
    while (from > 0 && IsWordSeparator(text[from - 1]))
        --from;
    while (from > 0 && !IsWordSeparator(text[from - 1]))
        --from;
    // from equals col only when the clamped column is 0, at the line start or on an empty line;
    // the caret then just moves to column 0.
    if (from == col) {
        setCaret(line, static_cast<int>(col));
        UpdateCaret();
        return;
    }
    std::string shorter = text;
    shorter.erase(from, col - from);
    TEditTransaction edit(e->Document, ukDeleteChar);
    e->Document.SetLine(line, std::move(shorter));
    setCaret(line, static_cast<int>(from));
}

void TEditorPaintBox::TabKey(bool back)
{
    TEditDataEntry* e = entry_;
    if (!e)
        return;
    if (e->SelectionActive)
        ClearSelection();
    const int line = e->CaretLine, col = e->CaretCol;
    if (back) {
        // Shift+Tab only moves the caret, never the text.
        setCaret(line, PreviousTabStop(e->Document, col, line, settings_.FixedTabs, settings_.TabLength));
    } else {
        const int stop = std::min(NextTabStop(e->Document, col, line, settings_.FixedTabs, settings_.TabLength),
                                  kMaxColumn);
        const std::string& text = e->Line(line);
        // In insert mode inside the text, blanks push the rest to the stop. For "abcd" with the
        // caret at 2 and a stop at 8, six blanks give "ab      cd" and the caret lands at 8. Past
        // the end, or in overwrite mode, only the caret moves.
        if (!overwriteMode_ && at(col) < text.size() && stop > col) {
            std::string wider = text;
            wider.insert(at(col), at(stop - col), ' ');
            TEditTransaction edit(e->Document, ukInput);
            e->Document.SetLine(line, std::move(wider));
            setCaret(line, stop);
            return;
        }
        setCaret(line, stop);
    }
    // Only the paths that change no text get here, so they scroll and redraw the caret themselves.
    ScrollCaretIntoView();
    UpdateCaret();
}

void TEditorPaintBox::DeleteKey()
{
    TEditDataEntry* e = entry_;
    if (!e)
        return;
    if (deleteSelectionFirst())
        return;
    const int line = e->CaretLine, col = e->CaretCol;
    std::string text = e->Line(line);
    // Inside the text, the character under the caret is removed.
    if (at(col) < text.size()) {
        text.erase(at(col), 1);
        TEditTransaction edit(e->Document, ukDeleteChar);
        e->Document.SetLine(line, std::move(text));
        setCaret(line, col);
        return;
    }
    // At or past the end of the last line, Delete does nothing.
    if (line >= e->LineCount() - 1)
        return;
    // The next line joins at the caret column, padded with blanks. For "ab" with the caret at 4
    // and "cd" below, the result is "ab  cd" and the caret stays at 4.
    text.append(at(col) - text.size(), ' ');
    text += e->Line(line + 1);
    TEditTransaction edit(e->Document, ukDeleteChar);
    e->Document.SetLine(line, std::move(text));
    e->Document.DeleteLine(line + 1);
    setCaret(line, col);
}

// ---------------------------------------------------------------------------------------------
// The clipboard

void TEditorPaintBox::CopySelection()
{
    const TEditDataEntry* e = entry_;
    if (!e || !e->SelectionActive)
        return;
    int sl, sc, el, ec;
    e->SelectionBounds(sl, sc, el, ec);
    std::string text;
    for (int l = sl; l <= el; ++l) {
        const std::string& line = e->Line(l);
        // Only the first line starts at sc and only the last ends at ec. Both are clamped to the
        // line length, so blank space past an end copies nothing.
        const std::size_t from = l == sl ? std::min(at(sc), line.size()) : 0;
        const std::size_t to = l == el ? std::min(at(ec), line.size()) : line.size();
        if (from < to)
            text.append(line, from, to - from);
        // Lines are joined with CR LF, with none after the last.
        if (l < el)
            text += "\r\n";
    }
    QApplication::clipboard()->setText(fromAnsi(text));
    UpdatePasteEnabled();
}

void TEditorPaintBox::CutSelection()
{
    if (!entry_ || !entry_->SelectionActive)
        return;
    // The copy comes first because it reads the selected text from the document.
    CopySelection();
    DeleteSelection();
}

void TEditorPaintBox::UpdatePasteEnabled()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const bool enabled = data && data->hasText();
    // statesChanged is called only when the state flips, so repeated checks don't refresh the
    // actions.
    if (enabled != pasteEnabled_) {
        pasteEnabled_ = enabled;
        statesChanged();
    }
}

// Every line end of the clipboard's text (CR LF, LF alone, CR alone) starts a new line; a tab
// becomes TabLength blanks wherever it stands; other control characters are dropped.
void TEditorPaintBox::Paste()
{
    TEditDataEntry* e = entry_;
    if (!e)
        return;
    const QString clip = QApplication::clipboard()->text();
    // An empty clipboard returns before the selection is deleted, so the selection survives.
    if (clip.isEmpty())
        return;
    deleteSelectionFirst();
    const std::string chars = toAnsi(clip);
    const int line = e->CaretLine;
    std::string head = e->Line(line);
    const std::size_t split = at(e->CaretCol);
    // A caret past the end pads the line so that the split falls exactly at the caret.
    if (head.size() < split)
        head.append(split - head.size(), ' ');
    const std::string tail = head.substr(split);
    head.resize(split);

    std::vector<std::string> pieces(1, std::move(head));
    char previous = 0;
    for (const char c : chars) {
        // CR always starts a line; LF starts one only when it does not follow CR, so CR LF counts
        // once.
        if (c == '\r' || (c == '\n' && previous != '\r'))
            pieces.emplace_back();
        else if (c == '\t')
            pieces.back().append(at(settings_.TabLength), ' ');
        else if (printable(c))
            pieces.back() += c;
        previous = c;
    }
    // The caret goes after the pasted text and before the old rest of the line.
    const int caretCol = static_cast<int>(pieces.back().size());
    pieces.back() += tail;

    TEditTransaction edit(e->Document, ukInsert);
    // The caret line is replaced by all the pieces. Pasting "A\nB" into "xy" at column 1 gives
    // "xA" and "By", with the caret on the second line at column 1.
    e->Document.DeleteLine(line);
    int index = line;
    for (std::string& piece : pieces)
        e->Document.InsertLine(index++, std::move(piece));
    setCaret(index - 1, caretCol);
}

// ---------------------------------------------------------------------------------------------
// Blocks

void TEditorPaintBox::blockLines(int& first, int& last, int& m) const
{
    const TEditDataEntry* e = entry_;
    first = last = e->CaretLine;
    // A selection covers whole lines from the anchor's to the caret's, whatever their columns.
    if (e->SelectionActive) {
        first = std::min(e->AnchorLine, e->CaretLine);
        last = std::max(e->AnchorLine, e->CaretLine);
    }
    m = 0;
    for (int l = first; l <= last; ++l) {
        const std::string& text = e->Line(l);
        const std::size_t pos = text.find_first_not_of(' ');
        // m is 1-based and blank lines are ignored: for "    a" and "  b", m is 3.
        if (pos != std::string::npos && (m == 0 || static_cast<int>(pos) + 1 < m))
            m = static_cast<int>(pos) + 1;
    }
}

void TEditorPaintBox::selectBlock(int first, int last)
{
    TEditDataEntry* e = entry_;
    // The block is selected from column 0 of first to the end of last, with the caret at that end.
    e->SelectionActive = true;
    e->AnchorLine = first;
    e->AnchorCol = 0;
    setCaret(last, static_cast<int>(e->Line(last).size()));
}

void TEditorPaintBox::IndentBlock()
{
    TEditDataEntry* e = entry_;
    if (!e)
        return;
    int first, last, m;
    blockLines(first, last, m);
    const bool fixed = settings_.FixedTabs;
    const int tab = settings_.TabLength;
    // The leftmost text stands at column m-1, so adding add blanks moves it to exactly the
    // returned stop. For m=3 and a stop of 8, six blanks are added. Every line gets the same
    // count, blank lines included, which keeps the relative indentation.
    const int add = m == 0 ? NextTabStop(e->Document, 0, first, fixed, tab)
                           : NextTabStop(e->Document, m, first, fixed, tab) - m + 1;
    TEditTransaction edit(e->Document, ukIndent);
    for (int l = first; l <= last; ++l)
        e->Document.SetLine(l, std::string(at(add), ' ') + e->Line(l));
    selectBlock(first, last);
}

void TEditorPaintBox::UnindentBlock()
{
    TEditDataEntry* e = entry_;
    if (!e)
        return;
    int first, last, m;
    blockLines(first, last, m);
    // Removing k-1 characters moves the leftmost text from column m-1 to the previous stop. For
    // m=9 and a stop at 4, k is 5 and four blanks go. k-1 never exceeds any non-blank line's
    // leading blanks, so only blanks are cut.
    const int k = m == 0 ? 1
                         : std::max(m - PreviousTabStop(e->Document, m - 1, first, settings_.FixedTabs,
                                                        settings_.TabLength),
                                    1);
    TEditTransaction edit(e->Document, ukUnindent);
    // When k is 1 no line changes, but the block is still selected.
    if (k > 1)
        for (int l = first; l <= last; ++l)
            e->Document.SetLine(l, e->Line(l).substr(std::min(at(k - 1), e->Line(l).size())));
    selectBlock(first, last);
    RepaintAll();
}

// ---------------------------------------------------------------------------------------------
// Code pages

void TEditorPaintBox::convert(bool toOem)
{
    TEditDataEntry* e = entry_;
    if (!e)
        return;
    // Without a selection, the range runs from the start of the text to the end of its last line.
    int sl = 0, sc = 0, el = e->LineCount() - 1, ec = static_cast<int>(e->Line(el).size());
    if (e->SelectionActive) {
        e->SelectionBounds(sl, sc, el, ec);
        ClearSelection();
    } else if (!confirmWholeText || !confirmWholeText(toOem)) {
        return;
    }
    TEditTransaction edit(e->Document, toOem ? ukAnsiToOem : ukOemToAnsi);
    for (int l = sl; l <= el; ++l) {
        std::string text = e->Line(l);
        const std::size_t from = l == sl ? std::min(at(sc), text.size()) : 0;
        const std::size_t to = l == el ? std::min(at(ec), text.size()) : text.size();
        // Each byte in the range is mapped on its own, and every line of the range is written back
        // even if no byte changed.
        for (std::size_t i = from; i < to; ++i)
            text[i] = toOem ? oem::fromAnsi(text[i]) : oem::toAnsi(text[i]);
        e->Document.SetLine(l, std::move(text));
    }
}
