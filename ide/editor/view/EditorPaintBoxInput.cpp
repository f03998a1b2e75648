// The editor's text area: caret movement, selection, navigation keys, the mouse and scrolling.
#include "EditorPaintBox.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "EditDataEntry.h"
#include "EditorMessages.h"
#include "EditorNavigation.h"
#include "GlobalOptionsUnit.h"
#include "QtAnsi.h"
#include "WordChars.h"

// ---------------------------------------------------------------------------------------------
// Caret, selection and scrolling

void TEditorPaintBox::UpdateCaret()
{
    // Without an entry the caret is put at the origin and hidden.
    if (!entry_) {
        SetCaretPosition(0, 0, false);
        return;
    }
    const TEditDataEntry* e = entry_;
    // While the selection is being dragged, the caret shows the drop point instead of the caret
    // position, so the user sees where the text would land.
    const int line = dragActive_ ? dropLine_ : e->CaretLine;
    const int col = dragActive_ ? dropCol_ : e->CaretCol;
    // Columns and lines are counted from the scrolled-to LeftCol and TopLine; for example column
    // 12 with LeftCol 10, charWidth_ 8 and a 30 pixel gutter gives x = 2 * 8 + 30 = 46.
    const int x = (col - e->LeftCol) * charWidth_ + gutterWidth_;
    const int y = (line - e->TopLine) * lineHeight_;
    // The caret is hidden when it is scrolled off to the left or above, or lies past the widget's
    // right or bottom edge.
    const bool visible = col >= e->LeftCol && line >= e->TopLine && x < width() && y < height();
    SetCaretPosition(x, y, visible);
    caretMoved();
}

// Works out a LeftCol and TopLine that put the caret cell inside the bitmap and sets them on the
// scroll bars. It never writes the entry's scroll position itself.
void TEditorPaintBox::ScrollCaretIntoView()
{
    TEditDataEntry* e = entry_;
    if (!e)
        return;
    const int width = bitmap_.width(), height = bitmap_.height();
    // Whole visible columns and rows, at least 1 each. The max with 1 on each divisor keeps zero
    // metrics from dividing by zero.
    const int columns = std::max(1, (width - gutterWidth_) / std::max(charWidth_, 1));
    const int rows = std::max(1, height / std::max(lineHeight_, 1));
    int left = e->LeftCol, top = e->TopLine;
    if (e->CaretCol < left)
        left = e->CaretCol;
    // When the caret cell's right edge reaches the bitmap edge, the view scrolls so the caret sits
    // second from the right; with 40 columns and the caret at column 100, left becomes 62 and the
    // caret is at index 38 of 0..39.
    if ((e->CaretCol - left + 1) * charWidth_ + gutterWidth_ >= width)
        left = e->CaretCol - columns + 2;
    if (e->CaretLine < top)
        top = e->CaretLine;
    if ((e->CaretLine - top + 1) * lineHeight_ >= height)
        top = e->CaretLine - rows + 1;
    // Clamped to the scroll ranges: left to 0..kMaxColumn, top to the document's lines (0 when it
    // has none).
    columns_->setValue(std::clamp(left, 0, kMaxColumn));
    lines_->setValue(std::clamp(top, 0, std::max(e->LineCount() - 1, 0)));
}

// Anchors the selection at the current caret; moving the caret afterwards extends it. Nothing is
// repainted here, because MoveCaretTo repaints the rows the caret passes.
void TEditorPaintBox::BeginSelection()
{
    if (!entry_)
        return;
    entry_->SelectionActive = true;
    entry_->AnchorLine = entry_->CaretLine;
    entry_->AnchorCol = entry_->CaretCol;
    statesChanged();
}

// Repaints the whole area, since the dropped selection may have covered any number of rows.
void TEditorPaintBox::ClearSelection()
{
    if (!entry_)
        return;
    entry_->SelectionActive = false;
    RepaintAll();
    statesChanged();
}

// A selection whose anchor equals the caret covers no text and is turned off.
void TEditorPaintBox::DropEmptySelection()
{
    const TEditDataEntry* e = entry_;
    if (e && e->SelectionActive && e->AnchorLine == e->CaretLine && e->AnchorCol == e->CaretCol)
        ClearSelection();
}

// In overwrite mode the caret is a full character cell; in insert mode it is a 2 pixel bar.
void TEditorPaintBox::ToggleOverwrite()
{
    overwriteMode_ = !overwriteMode_;
    caretMoved();
    SetCaretShape(overwriteMode_ ? charWidth_ : 2, lineHeight_);
}

void TEditorPaintBox::SelectAll()
{
    TEditDataEntry* e = entry_;
    if (!e)
        return;
    e->SelectionActive = false;
    e->CaretLine = 0;
    e->CaretCol = 0;
    BeginSelection();
    e->CaretLine = e->LineCount() - 1;
    // The end column is the last line's length, capped at kMaxColumn.
    e->CaretCol = std::min(static_cast<int>(e->Line(e->CaretLine).size()), kMaxColumn);
    ScrollCaretIntoView();
    RepaintAll();
    UpdateCaret();
}

// Maps the pixel to the character cell under it, truncating rather than rounding as PositionAt
// does. The cell is then tested against the bounds, read as start (sl, sc) to end (el, ec) with
// the end column exclusive.
bool TEditorPaintBox::SelectionContains(int x, int y) const
{
    // Not while the mouse is selecting (a press that is extending the selection).
    const TEditDataEntry* e = entry_;
    if (!e || !e->SelectionActive || mouseDown_)
        return false;
    const int col = (x - gutterWidth_) / std::max(charWidth_, 1) + e->LeftCol;
    const int line = y / std::max(lineHeight_, 1) + e->TopLine;
    int sl, sc, el, ec;
    e->SelectionBounds(sl, sc, el, ec);
    if (line < sl || line > el)
        return false;
    // On a one-line selection with sc 4 and ec 9, columns 4..8 are inside. On several lines, the
    // first line counts from sc on, the last line before ec, and the lines between in full.
    if (sl == el)
        return col >= sc && col < ec;
    if (line == sl)
        return col >= sc;
    if (line == el)
        return col < ec;
    return true;
}

// Repaints and blits only the rows of the range that are on screen; the two lines may be given in
// either order.
void TEditorPaintBox::RepaintRows(int fromLine, int toLine)
{
    const TEditDataEntry* e = entry_;
    if (!e)
        return;
    if (fromLine > toLine)
        std::swap(fromLine, toLine);
    const int rows = VisibleRows();
    // The loop starts at the top visible line and goes one row past the last whole row (line -
    // TopLine <= rows), so a partly visible bottom row is repainted too.
    for (int line = std::max(fromLine, e->TopLine); line <= toLine && line - e->TopLine <= rows; ++line) {
        PaintRow(line - e->TopLine);
        BlitRow(line - e->TopLine);
    }
}

// Callers must have an entry, since it is not checked here. Line and column are clamped to the
// document; with an active selection the rows between the old and new caret line are repainted, as
// the selected span changed there.
void TEditorPaintBox::MoveCaretTo(int line, int col)
{
    TEditDataEntry* e = entry_;
    const int oldLine = e->CaretLine;
    e->CaretLine = std::clamp(line, 0, e->LineCount() - 1);
    e->CaretCol = std::clamp(col, 0, kMaxColumn);
    if (e->SelectionActive)
        RepaintRows(oldLine, e->CaretLine);
}

// Navigation keys: a target line and column are computed first, then applied. Shift starts or
// extends a selection from the old caret; without Shift the selection is dropped. Alt combinations
// are left to keyPressEvent.
void TEditorPaintBox::KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    TEditDataEntry* e = entry_;
    if (!e || (modifiers & Qt::AltModifier))
        return;
    dragActive_ = false;
    ClearHighlight();
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    // At least one row, so that PageUp and PageDown always move.
    const int rows = std::max(VisibleRows(), 1);
    const int last = e->LineCount() - 1;
    int line = e->CaretLine, col = e->CaretCol;
    bool move = true;
    switch (key) {
    case Qt::Key_PageUp:
        if (ctrl)
            line = e->TopLine;
        else if (line > 0)
            line = std::max(line - rows, 0);
        break;
    case Qt::Key_PageDown:
        if (ctrl)
            line = std::min(e->TopLine + rows - 1, last);
        else if (line < last)
            line = std::min(line + rows, last);
        break;
    case Qt::Key_Home:
        col = 0;
        if (ctrl)
            line = 0;
        break;
    case Qt::Key_End:
        if (ctrl)
            line = last;
        // The line's length, left uncapped here; MoveCaretTo clamps it to kMaxColumn.
        col = static_cast<int>(e->Line(line).size());
        break;
    case Qt::Key_Left:
        if (ctrl)
            WordLeft(e->Document, line, col);
        else
            col = std::max(col - 1, 0);
        break;
    case Qt::Key_Right:
        if (ctrl)
            WordRight(e->Document, line, col);
        else
            col = std::min(col + 1, kMaxColumn);
        break;
    case Qt::Key_Up:
        // Ctrl+Up scrolls the view one line instead of moving the caret; Ctrl+Shift+Up does
        // nothing.
        if (!ctrl) {
            line = std::max(line - 1, 0);
        } else if (!shift) {
            // Scroll up one line; the caret follows when it would fall below the window.
            lines_->setValue(std::max(e->TopLine - 1, 0));
            if (line >= e->TopLine + rows)
                line = e->TopLine + rows - 1;
        } else {
            move = false;
        }
        break;
    case Qt::Key_Down:
        if (!ctrl) {
            line = std::min(line + 1, last);
        } else if (!shift) {
            // Ctrl+Down scrolls one line down, with the top kept at most at the last line; a caret
            // above the top line is pulled down to it.
            lines_->setValue(std::min(e->TopLine + 1, last));
            if (line < e->TopLine)
                line = e->TopLine;
        } else {
            move = false;
        }
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Ctrl+Tab switches editor tabs, backwards (-1) with Shift or as Backtab. Tab without Ctrl
        // ends here without moving anything.
        if (ctrl && onSwitchTab)
            onSwitchTab(shift || key == Qt::Key_Backtab ? -1 : 1);
        return;
    default:
        return;
    }
    if (!move)
        return;
    // The selection starts before the move, so its anchor is the old caret position.
    if (shift && !e->SelectionActive)
        BeginSelection();
    MoveCaretTo(line, col);
    if (!shift && e->SelectionActive)
        ClearSelection();
    ScrollCaretIntoView();
    UpdateCaret();
    // A Shift move back onto the anchor leaves an empty selection, which is dropped.
    if (e->SelectionActive)
        DropEmptySelection();
}

// Scroll bar handler. It does nothing while updatingScrollBars_ is set, so setting a bar's value
// then leaves LeftCol alone. A one-column step (for example 10 to 11) shifts the bitmap with
// ScrollColumns; larger jumps repaint everything.
void TEditorPaintBox::columnsScrolled(int value)
{
    TEditDataEntry* e = entry_;
    if (!e || updatingScrollBars_)
        return;
    const int delta = value - e->LeftCol;
    e->LeftCol = value;
    if (delta == 1 || delta == -1)
        ScrollColumns(delta);
    else
        RepaintAll();
    UpdateCaret();
}

void TEditorPaintBox::linesScrolled(int value)
{
    TEditDataEntry* e = entry_;
    if (!e || updatingScrollBars_)
        return;
    const int delta = value - e->TopLine;
    e->TopLine = value;
    // Every vertical scroll clears the class cache before anything is repainted.
    ClearClassCache();
    if (delta == 1 || delta == -1)
        ScrollRows(delta);
    else
        RepaintAll();
    UpdateCaret();
}

// ---------------------------------------------------------------------------------------------
// Mouse

void TEditorPaintBox::PositionAt(int x, int y, int& col, int& line) const
{
    // Rounds to the nearest character boundary: with charWidth_ 8 and a 30 pixel gutter, x = 45
    // gives (45 + 4 - 30) / 8 = 2, so a click on a character's right half puts the caret after it.
    // Needs an entry; the line is clamped to the document.
    const TEditDataEntry* e = entry_;
    col = std::clamp((x + charWidth_ / 2 - gutterWidth_) / std::max(charWidth_, 1) + e->LeftCol, 0, kMaxColumn);
    line = std::clamp(y / std::max(lineHeight_, 1) + e->TopLine, 0, e->LineCount() - 1);
}

void TEditorPaintBox::mouseDown(Qt::MouseButton button, int x, int y)
{
    TEditDataEntry* e = entry_;
    if (!e)
        return;
    dragActive_ = false;
    ClearHighlight();
    int col, line;
    PositionAt(x, y, col, line);
    // A left press on the selection starts dragging it, and the caret shows the drop point. A
    // right press on it keeps it; any other press clears it and moves the caret.
    const bool onSelection = SelectionContains(x, y);
    if (button == Qt::LeftButton && onSelection) {
        dragActive_ = true;
        dropCol_ = col;
        dropLine_ = line;
        setCursor(Qt::DragMoveCursor);
        UpdateCaret();
        return;
    }
    if (button == Qt::RightButton && onSelection)
        return; // the selection stays for the popup menu
    if (e->SelectionActive)
        ClearSelection();
    MoveCaretTo(line, col);
    // Only a left press arms mouse selection; mouseMove ignores a held right button unless a drag
    // is on.
    mouseDown_ = button == Qt::LeftButton;
    lastMouseX_ = x;
    lastMouseY_ = y;
    UpdateCaret();
}

void TEditorPaintBox::mouseMove(int x, int y, bool buttonHeld)
{
    TEditDataEntry* e = entry_;
    if (!e)
        return;
    lastMouseX_ = x;
    lastMouseY_ = y;
    // With no button held, or no press armed here, only the cursor changes: an arrow over the
    // selection, an I-beam elsewhere.
    if (!buttonHeld || (!mouseDown_ && !dragActive_)) {
        setCursor(SelectionContains(x, y) ? Qt::ArrowCursor : Qt::IBeamCursor);
        return;
    }
    const int rows = std::max(VisibleRows(), 1);
    const int columns = std::max(VisibleColumns(), 1);
    // Row under the pointer, rounded down also above the widget: with 16 pixel lines, y = -1 gives
    // -1 and y = -17 gives -2.
    int row = y >= 0 ? y / std::max(lineHeight_, 1) : -((-y + lineHeight_ - 1) / std::max(lineHeight_, 1));
    // Outside the text the step grows with distance. More than 2 rows above jumps a page up and
    // just above goes one line up. More than 2 rows past the visible rows goes two pages down, and
    // just past them one page.
    if (row < -2)
        row = -rows;
    else if (row < 0)
        row = -1;
    else if (row > rows + 2)
        row = 2 * rows;
    else if (row > rows)
        row = rows;
    int col = (x + charWidth_ / 2 - gutterWidth_) / std::max(charWidth_, 1);
    // Left of the text area counts as one column before LeftCol; past the right edge, as one
    // column beyond the visible ones.
    if (x < gutterWidth_)
        col = -1;
    else if (col > columns)
        col = columns + 1;
    col = std::clamp(col + e->LeftCol, 0, kMaxColumn);
    const int line = std::clamp(row + e->TopLine, 0, e->LineCount() - 1);
    const bool outside = x < 0 || y < 0 || x >= width() || y >= height();
    // scrollRepeat_ runs only while the pointer is outside the widget and stops as soon as it
    // comes back inside.
    if (outside && !scrollRepeat_.isActive())
        scrollRepeat_.start();
    else if (!outside)
        scrollRepeat_.stop();
    // During a drag only the drop point follows the pointer. Outside the widget the cursor shows
    // that a release there drops nothing.
    if (dragActive_) {
        dropCol_ = col;
        dropLine_ = line;
        setCursor(outside ? Qt::ForbiddenCursor : Qt::DragMoveCursor);
    } else {
        // Otherwise the held left button extends a selection anchored where the caret was.
        if (!e->SelectionActive)
            BeginSelection();
        MoveCaretTo(line, col);
    }
    ScrollCaretIntoView();
    UpdateCaret();
}

void TEditorPaintBox::mouseUp(int x, int y)
{
    scrollRepeat_.stop();
    mouseDown_ = false;
    // The drop point from the last mouseMove is used, not (x, y). The text moves only when
    // released inside the widget and off the selection; otherwise the drag just ends.
    if (dragActive_) {
        dragActive_ = false;
        setCursor(Qt::IBeamCursor);
        const bool inside = x >= 0 && y >= 0 && x < width() && y < height();
        TEditDataEntry* e = entry_;
        if (inside && e && e->SelectionActive && !SelectionContains(x, y))
            moveSelectionTo(dropLine_, dropCol_);
    }
    // Dragging back to the press point leaves an empty selection, which is dropped here.
    DropEmptySelection();
    UpdateCaret();
}

// Dropping the selection elsewhere moves it; the moved text goes to the clipboard too.
void TEditorPaintBox::moveSelectionTo(int line, int col)
{
    // The moved lines are joined with CR LF for the clipboard; for example {"ab", "cd"} becomes
    // "ab\r\ncd".
    const std::vector<std::string> moved = entry_->MoveSelection(line, col);
    QString clip;
    for (std::size_t i = 0; i < moved.size(); ++i)
        clip += (i ? "\r\n" : "") + fromAnsi(moved[i]);
    QApplication::clipboard()->setText(clip);
}

void TEditorPaintBox::doubleClick(int x, int y)
{
    TEditDataEntry* e = entry_;
    if (!e)
        return;
    int col, line;
    // Shifting x left by half a character cancels PositionAt's rounding, so the column is the
    // character under the pointer even on its right half.
    PositionAt(x - charWidth_ / 2, y, col, line);
    std::size_t start, end;
    wordBounds(e->Line(line), col, extendedSymbolsOn(settings_.ParserOptions.toStdString()), start, end);
    if (e->SelectionActive)
        ClearSelection();
    // The caret is set to the word start so that BeginSelection anchors there; MoveCaretTo then
    // extends the selection to the word end. An empty word leaves an empty selection, which
    // DropEmptySelection removes.
    e->CaretLine = line;
    e->CaretCol = static_cast<int>(start);
    BeginSelection();
    MoveCaretTo(line, static_cast<int>(end));
    // Cleared so that moving the pointer with the button still held does not resize the word
    // selection.
    mouseDown_ = false;
    RepaintRows(line, line);
    UpdateCaret();
    DropEmptySelection();
}

// Only whole rows count; a partly visible bottom row is left out.
int TEditorPaintBox::VisibleRows() const { return bitmap_.height() / std::max(lineHeight_, 1); }

int TEditorPaintBox::VisibleColumns() const { return (bitmap_.width() - gutterWidth_) / std::max(charWidth_, 1); }

// ---------------------------------------------------------------------------------------------
// Input

void TEditorPaintBox::mousePressEvent(QMouseEvent* event)
{
    // Focus is taken first, so a click always makes the text area the keyboard target.
    setFocus(Qt::MouseFocusReason);
    mouseDown(event->button(), event->position().toPoint().x(), event->position().toPoint().y());
}

void TEditorPaintBox::mouseMoveEvent(QMouseEvent* event)
{
    // Either button counts as held, but mouseMove acts only after a left press or during a drag.
    mouseMove(event->position().toPoint().x(), event->position().toPoint().y(),
              event->buttons() & (Qt::LeftButton | Qt::RightButton));
}

void TEditorPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    mouseUp(event->position().toPoint().x(), event->position().toPoint().y());
}

void TEditorPaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        doubleClick(event->position().toPoint().x(), event->position().toPoint().y());
}

// The hint over a symbol: its definition and value from the last run's label table, on green.
bool TEditorPaintBox::event(QEvent* event)
{
    // Handled only when a hintAt callback is set; returning true keeps the default tooltip away.
    if (event->type() == QEvent::ToolTip && hintAt) {
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowColouredHint(help->globalPos(), hintAt(help->pos().x(), help->pos().y()), kHintGreen, this);
        return true;
    }
    return QWidget::event(event);
}

void TEditorPaintBox::wheelEvent(QWheelEvent* event)
{
    // angleDelta is in eighths of a degree, 120 per notch; each notch acts as one Ctrl+Up or
    // Ctrl+Down. Deltas under 120 give 0 steps.
    const int steps = event->angleDelta().y() / 120;
    for (int i = 0; i < std::abs(steps); ++i)
        KeyDown(steps > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
}

void TEditorPaintBox::keyPressEvent(QKeyEvent* event)
{
    // Alt belongs to the main window's menus: alone, or with a key other than Space or a digit of
    // the number pad, it brings the main window forward.
    if (event->key() == Qt::Key_Alt) {
        // A bare Alt press is remembered; if no other key comes before its release,
        // keyReleaseEvent reports it as onAltKey(0).
        altAlone_ = true;
        return;
    }
    altAlone_ = false;
    const bool padDigit = (event->modifiers() & Qt::KeypadModifier) && event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9;
    if ((event->modifiers() & Qt::AltModifier) && event->key() != Qt::Key_Space && !padDigit) {
        if (onAltKey)
            onAltKey(event->key());
        return;
    }
    // Ctrl+Space is taken here in every file, so that its blank is never typed.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::ControlModifier) {
        if (onCompleteSymbol)
            onCompleteSymbol();
        return;
    }
    // Everything below needs an entry.
    if (!entry_)
        return;
    // Editing keys come first; an edit can leave the anchor on the caret, and that empty selection
    // is dropped.
    if (editKey(event)) {
        if (entry_ && entry_->SelectionActive)
            DropEmptySelection();
        return;
    }
    KeyDown(event->key(), event->modifiers());
}

// The keys that change the text, the clipboard keys and the bookmark keys; false for the others.
bool TEditorPaintBox::editKey(QKeyEvent* event)
{
    // The keypad flag is stripped, so keypad Enter, Delete and the like act as their main keys;
    // digits still check the raw flag below.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const int key = event->key();
    if (key == Qt::Key_Print) {
        UpdatePasteEnabled();
        return true;
    }
    // Ctrl with a digit of the main block: go to a bookmark, with Shift toggle it. A shifted digit
    // arrives as the layout's symbol; its key on the keyboard (scan codes 10..19 for 1..9, 0) tells
    // the digit.
    if (ctrl) {
        // The digit comes from the key code, or else from the scan code: (scan - 9) % 10 maps 10
        // to 1, 18 to 9 and 19 to 0. Keypad digits are excluded.
        int digit = key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : -1;
        const quint32 scan = event->nativeScanCode();
        if (digit < 0 && scan >= 10 && scan <= 19)
            digit = static_cast<int>(scan - 9) % 10;
        if (digit >= 0 && !(event->modifiers() & Qt::KeypadModifier)) {
            if (onBookmarkKey)
                onBookmarkKey(digit, shift);
            return true;
        }
    }
    // Every key handled below cancels a pending selection drag and clears the highlight first.
    const auto begin = [this] {
        dragActive_ = false;
        ClearHighlight();
    };
    switch (key) {
    // Shift+Insert pastes, Ctrl+Insert copies and Insert alone toggles overwrite;
    // Ctrl+Shift+Insert does nothing but is still consumed.
    case Qt::Key_Insert:
        begin();
        if (shift && !ctrl)
            Paste();
        else if (ctrl && !shift)
            CopySelection();
        else if (!ctrl && !shift)
            ToggleOverwrite();
        return true;
    case Qt::Key_Delete:
        begin();
        if (shift && !ctrl)
            DeleteSelection();
        else if (ctrl && !shift)
            CutSelection();
        else if (!ctrl && !shift)
            DeleteKey();
        return true;
    case Qt::Key_Backspace:
        begin();
        if (ctrl)
            DeleteWordLeft();
        else
            Backspace();
        return true;
    // Ctrl+Enter is consumed without an edit.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        begin();
        if (!ctrl)
            Enter();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (ctrl)
            return false; // the next or previous tab
        begin();
        TabKey(shift || key == Qt::Key_Backtab);
        return true;
    case Qt::Key_Y:
        if (ctrl && !shift) {
            begin();
            DeleteCaretLine();
            return true;
        }
        break;
    default:
        break;
    }
    // Ctrl combinations not handled above, and keys without text such as the arrows, go on to
    // KeyDown.
    if (ctrl || event->text().isEmpty())
        return false;
    // Typed characters: those Windows-1252 has.
    bool typed = false;
    // Each character goes through toAnsi and is typed only as one byte. A '?' result for a
    // character other than '?' is taken as not representable. Control bytes below 32 and 127 are
    // skipped.
    for (const QChar ch : event->text()) {
        const std::string bytes = toAnsi(QString(ch));
        if (bytes.size() != 1 || (bytes[0] == '?' && ch != u'?'))
            continue;
        const auto u = static_cast<unsigned char>(bytes[0]);
        if (u < 32 || u == 127)
            continue;
        // begin() runs once per key event, before the first typed character. With nothing typed
        // the result is false and KeyDown gets the key.
        if (!typed)
            begin();
        typed = true;
        TypeChar(bytes[0]);
    }
    return typed;
}

void TEditorPaintBox::keyReleaseEvent(QKeyEvent* event)
{
    // Alt released with no other key since its press: the main window gets onAltKey(0).
    if (event->key() == Qt::Key_Alt && altAlone_ && onAltKey) {
        altAlone_ = false;
        onAltKey(0);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void TEditorPaintBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    altAlone_ = false; // the release of an Alt+Tab that brought the focus here is not a menu key
    // When detached_ is set, the blink timer and caret are not restarted.
    if (detached_)
        return;
    blink_.start();
    UpdatePasteEnabled();
    // The caret shape follows the overwrite mode again on focus.
    SetCaretShape(overwriteMode_ ? charWidth_ : 2, lineHeight_);
    UpdateCaret();
}

void TEditorPaintBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    blink_.stop();
    // Repaints the caret's area once blinking has stopped.
    update(caret_);
    if (!detached_)
        UpdateCaret();
    if (onFocusLost)
        onFocusLost();
}

// Tab and Ctrl+Tab are editor keys, not focus moves.
bool TEditorPaintBox::focusNextPrevChild(bool) { return false; }
