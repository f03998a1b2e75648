// The editor's text area: the view of the current tab.
#include "EditorPaintBox.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstring>

#include "EditDataEntry.h"
#include "EditorAccessibility.h"
#include "EditorNavigation.h"
#include "EditorTexts.h"
#include "GlobalOptionsUnit.h"
#include "HiliteClasses.h"
#include "EditorMessages.h"
#include "QtAnsi.h"
#include "WordChars.h"

namespace {

constexpr int kBlinkInterval = 530;
constexpr int kScrollRepeatInterval = 100;
const QColor kSilver = TLineRenderer::kEmpty;

} // namespace

TEditorPaintBox::TEditorPaintBox(const TLocalOptions& settings, QScrollBar* columns, QScrollBar* lines)
    : settings_(settings), columns_(columns), lines_(lines)
{
    installEditorAccessibility(); // before the first interface of this widget is asked for
    setObjectName("PaintBox1");
    setAccessibleName(QString::fromUtf8(edtext::kTextArea));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setMouseTracking(true);
    setCursor(Qt::IBeamCursor);
    blink_.setInterval(kBlinkInterval);
    connect(&blink_, &QTimer::timeout, this, [this] {
        caretOn_ = !caretOn_;
        update(caret_);
    });
    scrollRepeat_.setInterval(kScrollRepeatInterval);
    connect(&scrollRepeat_, &QTimer::timeout, this, [this] {
        if (QApplication::mouseButtons() == Qt::NoButton) {
            scrollRepeat_.stop();
            return;
        }
        mouseMove(lastMouseX_, lastMouseY_, true);
    });
    connect(columns_, &QScrollBar::valueChanged, this, [this](int v) { columnsScrolled(v); });
    connect(lines_, &QScrollBar::valueChanged, this, [this](int v) { linesScrolled(v); });
}

TEditorPaintBox::~TEditorPaintBox() { Detach(); }

void TEditorPaintBox::Detach()
{
    if (entry_)
        entry_->Document.RemoveListener(this);
    entry_ = nullptr;
    detached_ = true;
    onCaretMoved = nullptr;
    onStatesChanged = nullptr;
    onSwitchTab = nullptr;
    onAltKey = nullptr;
    hintAt = nullptr;
    onPainted = nullptr;
}

void TEditorPaintBox::caretMoved()
{
    if (onCaretMoved)
        onCaretMoved();
}

void TEditorPaintBox::statesChanged()
{
    if (onStatesChanged)
        onStatesChanged();
}

// ---------------------------------------------------------------------------------------------
// The tab shown

void TEditorPaintBox::SetEntry(TEditDataEntry* entry)
{
    if (entry != entry_) {
        if (entry_)
            entry_->Document.RemoveListener(this);
        entry_ = entry;
        if (entry_)
            entry_->Document.AddListener(this);
    }
    if (entry_) {
        SetScrollRanges();
        updatingScrollBars_ = true;
        columns_->setValue(entry_->LeftCol);
        lines_->setValue(entry_->TopLine);
        updatingScrollBars_ = false;
        UpdateGutterWidth();
    }
    ClearClassCache();
    RepaintAll();
    UpdateCaret();
}

void TEditorPaintBox::ApplySettings()
{
    TRenderContext::CellMetrics(settings_.FontList().FontOf(0), charWidth_, lineHeight_);
    SetCaretShape(overwriteMode_ ? charWidth_ : 2, lineHeight_);
    columns_->setPageStep(std::max(VisibleColumns(), 1));
    lines_->setPageStep(std::max(VisibleRows(), 1));
    ClearClassCache();
}

void TEditorPaintBox::UpdateGutterWidth()
{
    gutterWidth_ = entry_ && (entry_->Document.HasMarkers() || entry_->Document.AnyBookmark()) ? kGutterWide
                                                                                               : kGutterNarrow;
}

void TEditorPaintBox::SetScrollRanges()
{
    const QSignalBlocker block(lines_);
    lines_->setMaximum(entry_ ? std::max(entry_->LineCount() - 1, 0) : 0);
}

bool TEditorPaintBox::SymbolMarking() const { return entry_ && entry_->InProject && settings_.SymbolCheck; }

void TEditorPaintBox::SetHighlight(int line, bool isError)
{
    const int old = HighlightLine;
    HighlightLine = line;
    HighlightIsError = isError;
    if (old >= 0)
        RepaintRows(old, old);
    RepaintRows(line, line);
}

void TEditorPaintBox::ClearHighlight()
{
    if (HighlightLine < 0)
        return;
    const int old = HighlightLine;
    HighlightLine = -1;
    RepaintRows(old, old);
}

// ---------------------------------------------------------------------------------------------
// Edits of the document shown

void TEditorPaintBox::EditStarted(TUndoKind) { selectionAtEditStart_ = entry_ && entry_->SelectionActive; }

// The rows the edit touched are painted again: every row from the first touched line down when the
// line count changed; every row when a selection went or unknown symbols are marked (a symbol
// defined or gone changes other lines). A change that is not undoable (blanks trimmed on saving)
// leaves the view where it is.
void TEditorPaintBox::EditFinished(const TEditSummary& summary)
{
    if (!entry_)
        return;
    SetScrollRanges();
    if (entry_->Document.EditUndoable())
        ScrollCaretIntoView();
    if (selectionAtEditStart_ || SymbolMarking()) {
        RepaintAll();
    } else if (summary.Touched()) {
        const int last = summary.LineDelta != 0 ? entry_->TopLine + VisibleRows() : summary.LastLine;
        RepaintRows(summary.FirstLine, last);
    }
    UpdateCaret();
    statesChanged();
}

// ---------------------------------------------------------------------------------------------
// Caret, selection and scrolling

void TEditorPaintBox::UpdateCaret()
{
    if (!entry_) {
        SetCaretPosition(0, 0, false);
        return;
    }
    const TEditDataEntry* e = entry_;
    const int line = dragActive_ ? dropLine_ : e->CaretLine;
    const int col = dragActive_ ? dropCol_ : e->CaretCol;
    const int x = (col - e->LeftCol) * charWidth_ + gutterWidth_;
    const int y = (line - e->TopLine) * lineHeight_;
    const bool visible = col >= e->LeftCol && line >= e->TopLine && x < width() && y < height();
    SetCaretPosition(x, y, visible);
    caretMoved();
}

void TEditorPaintBox::ScrollCaretIntoView()
{
    TEditDataEntry* e = entry_;
    if (!e)
        return;
    const int width = bitmap_.width(), height = bitmap_.height();
    const int columns = std::max(1, (width - gutterWidth_) / std::max(charWidth_, 1));
    const int rows = std::max(1, height / std::max(lineHeight_, 1));
    int left = e->LeftCol, top = e->TopLine;
    if (e->CaretCol < left)
        left = e->CaretCol;
    if ((e->CaretCol - left + 1) * charWidth_ + gutterWidth_ >= width)
        left = e->CaretCol - columns + 2;
    if (e->CaretLine < top)
        top = e->CaretLine;
    if ((e->CaretLine - top + 1) * lineHeight_ >= height)
        top = e->CaretLine - rows + 1;
    columns_->setValue(std::clamp(left, 0, kMaxColumn));
    lines_->setValue(std::clamp(top, 0, std::max(e->LineCount() - 1, 0)));
}

void TEditorPaintBox::BeginSelection()
{
    if (!entry_)
        return;
    entry_->SelectionActive = true;
    entry_->AnchorLine = entry_->CaretLine;
    entry_->AnchorCol = entry_->CaretCol;
    statesChanged();
}

void TEditorPaintBox::ClearSelection()
{
    if (!entry_)
        return;
    entry_->SelectionActive = false;
    RepaintAll();
    statesChanged();
}

void TEditorPaintBox::DropEmptySelection()
{
    const TEditDataEntry* e = entry_;
    if (e && e->SelectionActive && e->AnchorLine == e->CaretLine && e->AnchorCol == e->CaretCol)
        ClearSelection();
}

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
    e->CaretCol = std::min(static_cast<int>(e->Line(e->CaretLine).size()), kMaxColumn);
    ScrollCaretIntoView();
    RepaintAll();
    UpdateCaret();
}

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
    if (sl == el)
        return col >= sc && col < ec;
    if (line == sl)
        return col >= sc;
    if (line == el)
        return col < ec;
    return true;
}

void TEditorPaintBox::RepaintRows(int fromLine, int toLine)
{
    const TEditDataEntry* e = entry_;
    if (!e)
        return;
    if (fromLine > toLine)
        std::swap(fromLine, toLine);
    const int rows = VisibleRows();
    for (int line = std::max(fromLine, e->TopLine); line <= toLine && line - e->TopLine <= rows; ++line) {
        PaintRow(line - e->TopLine);
        BlitRow(line - e->TopLine);
    }
}

void TEditorPaintBox::MoveCaretTo(int line, int col)
{
    TEditDataEntry* e = entry_;
    const int oldLine = e->CaretLine;
    e->CaretLine = std::clamp(line, 0, e->LineCount() - 1);
    e->CaretCol = std::clamp(col, 0, kMaxColumn);
    if (e->SelectionActive)
        RepaintRows(oldLine, e->CaretLine);
}

void TEditorPaintBox::KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    TEditDataEntry* e = entry_;
    if (!e || (modifiers & Qt::AltModifier))
        return;
    dragActive_ = false;
    ClearHighlight();
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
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
            lines_->setValue(std::min(e->TopLine + 1, last));
            if (line < e->TopLine)
                line = e->TopLine;
        } else {
            move = false;
        }
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (ctrl && onSwitchTab)
            onSwitchTab(shift || key == Qt::Key_Backtab ? -1 : 1);
        return;
    default:
        return;
    }
    if (!move)
        return;
    if (shift && !e->SelectionActive)
        BeginSelection();
    MoveCaretTo(line, col);
    if (!shift && e->SelectionActive)
        ClearSelection();
    ScrollCaretIntoView();
    UpdateCaret();
    if (e->SelectionActive)
        DropEmptySelection();
}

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
    if (!buttonHeld || (!mouseDown_ && !dragActive_)) {
        setCursor(SelectionContains(x, y) ? Qt::ArrowCursor : Qt::IBeamCursor);
        return;
    }
    const int rows = std::max(VisibleRows(), 1);
    const int columns = std::max(VisibleColumns(), 1);
    int row = y >= 0 ? y / std::max(lineHeight_, 1) : -((-y + lineHeight_ - 1) / std::max(lineHeight_, 1));
    if (row < -2)
        row = -rows;
    else if (row < 0)
        row = -1;
    else if (row > rows + 2)
        row = 2 * rows;
    else if (row > rows)
        row = rows;
    int col = (x + charWidth_ / 2 - gutterWidth_) / std::max(charWidth_, 1);
    if (x < gutterWidth_)
        col = -1;
    else if (col > columns)
        col = columns + 1;
    col = std::clamp(col + e->LeftCol, 0, kMaxColumn);
    const int line = std::clamp(row + e->TopLine, 0, e->LineCount() - 1);
    const bool outside = x < 0 || y < 0 || x >= width() || y >= height();
    if (outside && !scrollRepeat_.isActive())
        scrollRepeat_.start();
    else if (!outside)
        scrollRepeat_.stop();
    if (dragActive_) {
        dropCol_ = col;
        dropLine_ = line;
        setCursor(outside ? Qt::ForbiddenCursor : Qt::DragMoveCursor);
    } else {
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
    if (dragActive_) {
        dragActive_ = false;
        setCursor(Qt::IBeamCursor);
        const bool inside = x >= 0 && y >= 0 && x < width() && y < height();
        TEditDataEntry* e = entry_;
        if (inside && e && e->SelectionActive && !SelectionContains(x, y))
            moveSelectionTo(dropLine_, dropCol_);
    }
    DropEmptySelection();
    UpdateCaret();
}

// Dropping the selection elsewhere moves it; the moved text goes to the clipboard too.
void TEditorPaintBox::moveSelectionTo(int line, int col)
{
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
    PositionAt(x - charWidth_ / 2, y, col, line);
    const std::string& text = e->Line(line);
    int start = std::min(col, static_cast<int>(text.size()));
    int end = start;
    const bool extended = extendedSymbolsOn(settings_.ParserOptions.toStdString());
    while (start > 0 && isWordChar(text[static_cast<std::size_t>(start) - 1], extended))
        --start;
    while (end < static_cast<int>(text.size()) && isWordChar(text[static_cast<std::size_t>(end)], extended))
        ++end;
    if (e->SelectionActive)
        ClearSelection();
    e->CaretLine = line;
    e->CaretCol = start;
    BeginSelection();
    MoveCaretTo(line, end);
    mouseDown_ = false;
    RepaintRows(line, line);
    UpdateCaret();
    DropEmptySelection();
}

int TEditorPaintBox::VisibleRows() const { return bitmap_.height() / std::max(lineHeight_, 1); }

int TEditorPaintBox::VisibleColumns() const { return (bitmap_.width() - gutterWidth_) / std::max(charWidth_, 1); }

// ---------------------------------------------------------------------------------------------
// Classes of a line

TRenderContext TEditorPaintBox::Context() const
{
    TRenderContext c;
    const TLocalOptions& s = settings_;
    const TEditDataEntry* entry = entry_;
    c.Fonts = &s.FontList();
    c.CharWidth = charWidth_;
    c.LineHeight = lineHeight_;
    c.GutterWidth = gutterWidth_;
    c.Width = bitmap_.width();
    c.LeftCol = entry ? entry->LeftCol : 0;
    c.Colouring = entry && entry->IsAssembler && s.SyntaxHilite;
    c.SymbolMarking = SymbolMarking();
    c.HighlightLine = HighlightLine;
    c.HighlightIsError = HighlightIsError;
    c.SelectionActive = entry && entry->SelectionActive;
    if (c.SelectionActive)
        entry->SelectionBounds(c.SelStartLine, c.SelStartCol, c.SelEndLine, c.SelEndCol);
    c.Divider = s.VerticalDivider && entry;
    c.DividerCol = s.VerticalDividerPos;
    c.DividerColor = colorFromSetting(s.TextColor(hilite::kDivider));
    c.WavyColor = colorFromSetting(s.TextColor(hilite::kUnknownSymbol));
    return c;
}

void TEditorPaintBox::ClassString(const TEditDataEntry& entry, int line, std::string& classes, uint8_t& fill) const
{
    TLineRenderer::Classes(Context(), line, entry.Line(line), classes, fill);
}

const std::string& TEditorPaintBox::cachedClasses(const TRenderContext& context, const TEditDataEntry& entry, int row,
                                                  uint8_t& fill)
{
    if (static_cast<int>(classCache_.size()) <= row)
        classCache_.resize(static_cast<std::size_t>(row) + 1);
    TCachedRow& cached = classCache_[static_cast<std::size_t>(row)];
    const int line = entry.TopLine + row;
    TLineRenderer::Classes(context, line, entry.Line(line), cached.classes, cached.fill);
    cached.valid = true;
    fill = cached.fill;
    return cached.classes;
}

// ---------------------------------------------------------------------------------------------
// Painting

void TEditorPaintBox::paintRow(QPainter& painter, const TRenderContext& context, int row)
{
    const TEditDataEntry* entry = entry_;
    const int line = entry ? entry->TopLine + row : -1;
    const int top = row * context.LineHeight;
    if (!entry || line >= entry->LineCount()) {
        renderer_.PaintEmptyRow(painter, context, top);
        return;
    }
    uint8_t fill = 0;
    const std::string& classes = cachedClasses(context, *entry, row, fill);
    renderer_.PaintRow(painter, context, top, entry->Line(line), classes, fill, entry->Document.Marker(line),
                       entry->Document.BookmarkAt(line));
}

void TEditorPaintBox::PaintRow(int row)
{
    if (onPainted)
        onPainted();
    if (bitmap_.isNull())
        return;
    QPainter painter(&bitmap_);
    paintRow(painter, Context(), row);
}

void TEditorPaintBox::PaintColumns(int col)
{
    if (bitmap_.isNull())
        return;
    QPainter painter(&bitmap_);
    const TRenderContext context = Context();
    const TEditDataEntry* entry = entry_;
    const int rows = VisibleRows();
    for (int row = 0; row <= rows; ++row) {
        const int line = entry ? entry->TopLine + row : -1;
        const int top = row * context.LineHeight;
        if (!entry || line >= entry->LineCount()) {
            renderer_.PaintStrip(painter, context, top, false, std::string(), std::string(), 0, col);
            continue;
        }
        uint8_t fill = 0;
        const TCachedRow* cached = row < static_cast<int>(classCache_.size()) && classCache_[static_cast<std::size_t>(row)].valid
                                       ? &classCache_[static_cast<std::size_t>(row)]
                                       : nullptr;
        const std::string& classes = cached ? cached->classes : cachedClasses(context, *entry, row, fill);
        fill = cached ? cached->fill : fill;
        renderer_.PaintStrip(painter, context, top, true, entry->Line(line), classes, fill, col);
    }
    renderer_.PaintDivider(painter, context, 0, bitmap_.height());
}

void TEditorPaintBox::PaintAllRows()
{
    if (onPainted)
        onPainted();
    if (bitmap_.isNull())
        return;
    QPainter painter(&bitmap_);
    const TRenderContext context = Context();
    const int rows = bitmap_.height() / std::max(context.LineHeight, 1);
    for (int row = 0; row <= rows; ++row)
        paintRow(painter, context, row);
}

void TEditorPaintBox::BlitRow(int row)
{
    update(QRect(0, row * lineHeight_, width(), lineHeight_).intersected(rect()));
}

void TEditorPaintBox::BlitAll() { update(); }

// Moves the bitmap's pixels by one row and paints only the rows that came into view.
void TEditorPaintBox::ScrollRows(int delta)
{
    const int lh = lineHeight_;
    if (bitmap_.isNull() || lh >= bitmap_.height()) {
        RepaintAll();
        return;
    }
    const int bytesPerLine = static_cast<int>(bitmap_.bytesPerLine());
    uchar* bits = bitmap_.bits();
    const int moved = bitmap_.height() - lh;
    if (delta > 0)
        std::memmove(bits, bits + lh * bytesPerLine, static_cast<std::size_t>(moved) * static_cast<std::size_t>(bytesPerLine));
    else
        std::memmove(bits + lh * bytesPerLine, bits, static_cast<std::size_t>(moved) * static_cast<std::size_t>(bytesPerLine));
    classCache_.clear();
    if (delta < 0) {
        PaintRow(0);
    } else {
        const int rows = VisibleRows();
        PaintRow(rows - 1);
        PaintRow(rows);
    }
    BlitAll();
}

// Moves the area right of the marker column by one column and paints the strip that came into view.
void TEditorPaintBox::ScrollColumns(int delta)
{
    const int cw = charWidth_, gutter = gutterWidth_;
    const int depth = bitmap_.depth() / 8;
    const int width = bitmap_.width() - gutter - cw;
    if (bitmap_.isNull() || width <= 0) {
        RepaintAll();
        return;
    }
    for (int y = 0; y < bitmap_.height(); ++y) {
        uchar* line = bitmap_.scanLine(y) + gutter * depth;
        if (delta > 0)
            std::memmove(line, line + cw * depth, static_cast<std::size_t>(width * depth));
        else
            std::memmove(line + cw * depth, line, static_cast<std::size_t>(width * depth));
    }
    PaintColumns(delta < 0 ? 0 : VisibleColumns() - 1);
    BlitAll();
}

void TEditorPaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (bitmap_.isNull())
        painter.fillRect(event->rect(), kSilver);
    else
        painter.drawImage(event->rect(), bitmap_, event->rect());
    if (caretVisible_ && caretOn_ && hasFocus() && event->rect().intersects(caret_))
        painter.fillRect(caret_, Qt::black);
}

void TEditorPaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (detached_)
        return;
    const QSize size = this->size().expandedTo(QSize(1, 1));
    const bool grew = size.width() > bitmap_.width() || size.height() > bitmap_.height();
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(kSilver);
    if (!bitmap_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, bitmap_);
    }
    bitmap_ = grown;
    if (grew) {
        classCache_.clear();
        PaintAllRows();
    }
    update();
}

// ---------------------------------------------------------------------------------------------
// The caret

void TEditorPaintBox::SetCaretShape(int width, int height)
{
    update(caret_);
    caret_.setSize(QSize(width, height));
    update(caret_);
}

void TEditorPaintBox::SetCaretPosition(int x, int y, bool visible)
{
    const bool moved = caret_.topLeft() != QPoint(x, y) || visible != caretVisible_;
    update(caret_);
    caret_.moveTo(x, y);
    caretVisible_ = visible;
    caretOn_ = true;
    if (hasFocus())
        blink_.start();
    update(caret_);
    if (moved && QAccessible::isActive() && entry_) {
        const TEditDataEntry& e = *entry_;
        QAccessibleTextCursorEvent cursor(this, caretOffset(e));
        QAccessible::updateAccessibility(&cursor);
    }
}

QRect TEditorPaintBox::CaretRect() const { return caret_; }

// ---------------------------------------------------------------------------------------------
// Input

void TEditorPaintBox::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    mouseDown(event->button(), event->position().toPoint().x(), event->position().toPoint().y());
}

void TEditorPaintBox::mouseMoveEvent(QMouseEvent* event)
{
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
    if (event->type() == QEvent::ToolTip && hintAt) {
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowColouredHint(help->globalPos(), hintAt(help->pos().x(), help->pos().y()), kHintGreen, this);
        return true;
    }
    return QWidget::event(event);
}

void TEditorPaintBox::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y() / 120;
    for (int i = 0; i < std::abs(steps); ++i)
        KeyDown(steps > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
}

void TEditorPaintBox::keyPressEvent(QKeyEvent* event)
{
    // Alt belongs to the main window's menus: alone, or with a key other than Space or a digit of
    // the number pad, it brings the main window forward.
    if (event->key() == Qt::Key_Alt) {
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
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        ToggleOverwrite();
        return;
    }
    KeyDown(event->key(), event->modifiers());
}

void TEditorPaintBox::keyReleaseEvent(QKeyEvent* event)
{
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
    if (detached_)
        return;
    blink_.start();
    SetCaretShape(overwriteMode_ ? charWidth_ : 2, lineHeight_);
    UpdateCaret();
}

void TEditorPaintBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    blink_.stop();
    update(caret_);
    if (!detached_)
        UpdateCaret();
}

// Tab and Ctrl+Tab are editor keys, not focus moves.
bool TEditorPaintBox::focusNextPrevChild(bool) { return false; }
