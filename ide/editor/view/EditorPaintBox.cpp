// The editor's text area: the tab shown, the edits of its document, painting and the caret.
#include "EditorPaintBox.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cstring>

#include "EditDataEntry.h"
#include "EditorAccessibility.h"
#include "EditorTexts.h"
#include "GlobalOptionsUnit.h"
#include "HiliteClasses.h"
#include "UiText.h"

namespace {

// The caret's blink period and the repeat of the mouse auto-scroll, in milliseconds.
constexpr int kBlinkInterval = 530;
constexpr int kScrollRepeatInterval = 100;
// The colour of empty areas, used to fill the bitmap before anything is painted.
const QColor kSilver = TLineRenderer::kEmpty;

} // namespace

TEditorPaintBox::TEditorPaintBox(const TLocalOptions& settings, QScrollBar* columns, QScrollBar* lines)
    : settings_(settings), columns_(columns), lines_(lines)
{
    installEditorAccessibility(); // before the first interface of this widget is asked for
    setObjectName("PaintBox1");
    setAccessibleName(uiText(edtext::kTextArea));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With input methods off, text arrives as key events only.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setMouseTracking(true);
    setCursor(Qt::IBeamCursor);
    blink_.setInterval(kBlinkInterval);
    // Each tick toggles the caret and repaints only its rectangle.
    connect(&blink_, &QTimer::timeout, this, [this] {
        caretOn_ = !caretOn_;
        update(caret_);
    });
    scrollRepeat_.setInterval(kScrollRepeatInterval);
    connect(&scrollRepeat_, &QTimer::timeout, this, [this] {
        // Repeats the last mouse move as a scroll step while a button is held, and stops once all
        // buttons are released.
        if (QApplication::mouseButtons() == Qt::NoButton) {
            scrollRepeat_.stop();
            return;
        }
        mouseMove(lastMouseX_, lastMouseY_, true);
    });
    connect(columns_, &QScrollBar::valueChanged, this, [this](int v) { columnsScrolled(v); });
    connect(lines_, &QScrollBar::valueChanged, this, [this](int v) { linesScrolled(v); });
}

// Detaching removes the widget from the document's listeners, so the document does not call a
// destroyed object.
TEditorPaintBox::~TEditorPaintBox() { Detach(); }

void TEditorPaintBox::Detach()
{
    if (entry_)
        entry_->Document.RemoveListener(this);
    entry_ = nullptr;
    detached_ = true;
    // All callbacks are cleared so that none fires after detaching; detached_ also makes
    // resizeEvent stop rebuilding the bitmap.
    onCaretMoved = nullptr;
    onStatesChanged = nullptr;
    onTextEdited = nullptr;
    onSwitchTab = nullptr;
    onAltKey = nullptr;
    hintAt = nullptr;
    onPainted = nullptr;
    symbolCheckRunning = nullptr;
    onCompleteSymbol = nullptr;
    onFocusLost = nullptr;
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
    // The listener registration changes only with a new entry; the rest runs on every call to
    // refresh the scroll position, the gutter and the cache.
    if (entry != entry_) {
        if (entry_)
            entry_->Document.RemoveListener(this);
        entry_ = entry;
        if (entry_)
            entry_->Document.AddListener(this);
    }
    if (entry_) {
        SetScrollRanges();
        // The flag is raised around the two setValue calls, which may emit valueChanged into
        // columnsScrolled and linesScrolled.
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
    // The cell size comes from font 0; the caret is a full cell wide in overwrite mode and 2
    // pixels wide otherwise; the page steps stay at least 1.
    TRenderContext::CellMetrics(settings_.FontList().FontOf(0), charWidth_, lineHeight_);
    SetCaretShape(overwriteMode_ ? charWidth_ : 2, lineHeight_);
    columns_->setPageStep(std::max(VisibleColumns(), 1));
    lines_->setPageStep(std::max(VisibleRows(), 1));
    ClearClassCache();
}

void TEditorPaintBox::UpdateGutterWidth()
{
    // The wide gutter appears only while the document has markers or a bookmark.
    gutterWidth_ = entry_ && (entry_->Document.HasMarkers() || entry_->Document.AnyBookmark()) ? kGutterWide
                                                                                               : kGutterNarrow;
}

void TEditorPaintBox::SetScrollRanges()
{
    // setMaximum can clamp the value and emit valueChanged; the blocker keeps that from reaching
    // linesScrolled. The maximum lets the last line be the top row.
    const QSignalBlocker block(lines_);
    lines_->setMaximum(entry_ ? std::max(entry_->LineCount() - 1, 0) : 0);
}

bool TEditorPaintBox::SymbolMarking() const
{
    // Unknown symbols are marked only for a project file with the check enabled, and not while a
    // check runs.
    return entry_ && entry_->InProject && settings_.SymbolCheck && !(symbolCheckRunning && symbolCheckRunning());
}

void TEditorPaintBox::SetHighlight(int line, bool isError)
{
    const int old = HighlightLine;
    HighlightLine = line;
    HighlightIsError = isError;
    // The old row is repainted first so that a moved highlight leaves none behind; -1 means there
    // is no highlight.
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
    // selectionAtEditStart_ was recorded by EditStarted.
    if (selectionAtEditStart_ || SymbolMarking()) {
        RepaintAll();
    } else if (summary.Touched()) {
        const int last = summary.LineDelta != 0 ? entry_->TopLine + VisibleRows() : summary.LastLine;
        RepaintRows(summary.FirstLine, last);
    }
    UpdateCaret();
    statesChanged();
    // statesChanged runs after every edit, but onTextEdited runs only when lines were touched.
    if (summary.Touched() && onTextEdited)
        onTextEdited();
}

// ---------------------------------------------------------------------------------------------
// Classes of a line

TRenderContext TEditorPaintBox::Context() const
{
    // A snapshot of the settings and the view state, built anew for each paint call.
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
    // The bounds are filled only while a selection is active.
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
    // Builds a fresh context for one line, without using the row cache.
    TLineRenderer::Classes(Context(), line, entry.Line(line), classes, fill);
}

const std::string& TEditorPaintBox::cachedClasses(const TRenderContext& context, const TEditDataEntry& entry, int row,
                                                  uint8_t& fill)
{
    // The cache is indexed by row on screen, not by line; it grows as needed, and each call
    // recomputes the classes and marks the row valid.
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
    // Rows past the last line, or with no tab shown, are painted empty.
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
    // onPainted runs even when there is no bitmap to paint into.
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
    // Rows 0 through VisibleRows inclusive, so a partly shown bottom row is covered too.
    for (int row = 0; row <= rows; ++row) {
        const int line = entry ? entry->TopLine + row : -1;
        const int top = row * context.LineHeight;
        if (!entry || line >= entry->LineCount()) {
            renderer_.PaintStrip(painter, context, top, false, std::string(), std::string(), 0, col);
            continue;
        }
        uint8_t fill = 0;
        // A valid cached row is reused; otherwise the classes are computed and stored.
        const TCachedRow* cached = row < static_cast<int>(classCache_.size()) && classCache_[static_cast<std::size_t>(row)].valid
                                       ? &classCache_[static_cast<std::size_t>(row)]
                                       : nullptr;
        const std::string& classes = cached ? cached->classes : cachedClasses(context, *entry, row, fill);
        fill = cached ? cached->fill : fill;
        renderer_.PaintStrip(painter, context, top, true, entry->Line(line), classes, fill, col);
    }
    // The divider is redrawn over the full height after the strips.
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
    // e.g. 100 pixels of 13-pixel rows give rows 0 to 7, with row 7 only partly shown.
    const int rows = bitmap_.height() / std::max(context.LineHeight, 1);
    for (int row = 0; row <= rows; ++row)
        paintRow(painter, context, row);
}

void TEditorPaintBox::BlitRow(int row)
{
    // Only schedules a repaint, limited to the widget's area.
    update(QRect(0, row * lineHeight_, width(), lineHeight_).intersected(rect()));
}

void TEditorPaintBox::BlitAll() { update(); }

// Moves the bitmap's pixels by one row and paints only the rows that came into view.
void TEditorPaintBox::ScrollRows(int delta)
{
    // Only the sign of delta counts: a positive one moves the pixels up a row and paints the
    // bottom rows, a negative one moves them down and paints row 0. With a 100-pixel bitmap and
    // 13-pixel rows, 87 pixel rows are moved.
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
    // The row indexes now point at other lines, so the cache is dropped.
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
    // depth is bytes per pixel (4 for RGB32); width leaves out the one cell that scrolls off. e.g.
    // with 800 pixels of width, a gutter of 20 and cells of 8, 772 pixels move per scanline.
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
    // The strip that came into view is repainted: column 0 for a negative delta, the last visible
    // column otherwise.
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
    // The caret is drawn over the bitmap only while it is visible, in its blink-on phase and with
    // focus.
    if (caretVisible_ && caretOn_ && hasFocus() && event->rect().intersects(caret_))
        painter.fillRect(caret_, Qt::black);
}

void TEditorPaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (detached_)
        return;
    // The bitmap is at least 1x1; the old pixels are copied to the top left, so shrinking needs no
    // repaint and only growth repaints every row.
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
    // Both the old and the new rectangle are updated, so the old caret is erased.
    update(caret_);
    caret_.setSize(QSize(width, height));
    update(caret_);
}

void TEditorPaintBox::SetCaretPosition(int x, int y, bool visible)
{
    // Compared before moving; after a move the caret shows at once and blinks only with focus. A
    // moved caret is announced to assistive tools only when accessibility is active.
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
