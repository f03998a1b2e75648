// The editor's text area: rows painted into an off-screen bitmap, the caret on top.
#include "EditorPaintBox.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cstring>

#include "CodeEditorForm.h"
#include "EditorAccessibility.h"
#include "EditorTexts.h"
#include "GlobalOptionsUnit.h"
#include "HiliteClasses.h"
#include "ParserExports.h"
#include "QtAnsi.h"

namespace {

// Half-period of the caret blink in milliseconds; each timeout flips caretOn_.
constexpr int kBlinkInterval = 530;
// The colour shown where no bitmap exists yet and in the new area of a grown bitmap; it equals the
// renderer's empty colour.
const QColor kSilver = TLineRenderer::kEmpty;

} // namespace

// paintEvent always covers its whole rectangle, with the bitmap or with kSilver, which is what
// allows WA_OpaquePaintEvent. With input methods off, typing arrives as plain key events. The
// blink lambda repaints only the caret's rectangle.
TEditorPaintBox::TEditorPaintBox(TCodeEditForm* form) : form_(form)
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
}

// Counts whole rows only; the max guards against a line height of 0. Example: height 200 and line
// height 13 give 15 rows.
int TEditorPaintBox::VisibleRows() const { return bitmap_.height() / std::max(form_->LineHeight(), 1); }

// Counts whole character columns to the right of the marker column.
int TEditorPaintBox::VisibleColumns() const
{
    return (bitmap_.width() - form_->GutterWidth()) / std::max(form_->CharWidth(), 1);
}

// ---------------------------------------------------------------------------------------------
// Classes of a line

TRenderContext TEditorPaintBox::Context() const
{
    // A snapshot for one paint pass. With no current file, LeftCol is 0 and colouring, selection
    // and the divider are all off.
    TRenderContext c;
    const TLocalOptions& s = form_->Settings();
    const TEditDataEntry* entry = form_->Current();
    c.Fonts = &s.FontList();
    c.CharWidth = form_->CharWidth();
    c.LineHeight = form_->LineHeight();
    c.GutterWidth = form_->GutterWidth();
    c.Width = bitmap_.width();
    c.LeftCol = entry ? entry->LeftCol : 0;
    // Syntax colouring applies only to assembler files and only while the setting is on.
    c.Colouring = entry && entry->IsAssembler && s.SyntaxHilite;
    c.SymbolMarking = form_->SymbolMarking();
    c.HighlightLine = form_->HighlightLine;
    c.HighlightIsError = form_->HighlightIsError;
    c.SelectionActive = entry && entry->SelectionActive;
    // The selection fields are filled only while a selection is active.
    if (c.SelectionActive)
        entry->SelectionBounds(c.SelStartLine, c.SelStartCol, c.SelEndLine, c.SelEndCol);
    c.Divider = s.VerticalDivider && entry;
    c.DividerCol = s.VerticalDividerPos;
    c.DividerColor = colorFromSetting(s.TextColor(hilite::kDivider));
    c.WavyColor = colorFromSetting(s.TextColor(hilite::kUnknownSymbol));
    return c;
}

// Computes the classes afresh with a new Context and never touches the row cache.
void TEditorPaintBox::ClassString(const TEditDataEntry& entry, int line, std::string& classes, uint8_t& fill) const
{
    TLineRenderer::Classes(Context(), line, entry.Line(line), classes, fill);
}

// Always recomputes the row's classes and stores them. The cache is keyed by screen row, not by
// text line, so anything that shifts rows must clear it. Only PaintColumns reads a stored entry
// without recomputing.
const std::string& TEditorPaintBox::cachedClasses(const TRenderContext& context, const TEditDataEntry& entry, int row,
                                                  uint8_t& fill)
{
    if (static_cast<int>(classCache_.size()) <= row)
        classCache_.resize(static_cast<std::size_t>(row) + 1);
    TCachedRow& cached = classCache_[static_cast<std::size_t>(row)];
    // The screen row is turned into a text line through the view's top line.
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
    const TEditDataEntry* entry = form_->Current();
    const int line = entry ? entry->TopLine + row : -1;
    const int top = row * context.LineHeight;
    // Rows past the end of the text, and every row when no file is open, are painted as empty
    // rows.
    if (!entry || line >= entry->LineCount()) {
        renderer_.PaintEmptyRow(painter, context, top);
        return;
    }
    uint8_t fill = 0;
    // Refreshing the cache here lets a later PaintColumns reuse these classes.
    const std::string& classes = cachedClasses(context, *entry, row, fill);
    renderer_.PaintRow(painter, context, top, entry->Line(line), classes, fill, entry->Document.Marker(line),
                       entry->Document.BookmarkAt(line));
}

// Paints into the bitmap only; BlitRow or BlitAll puts the result on the screen.
void TEditorPaintBox::PaintRow(int row)
{
    form_->ResetIdleTicks();
    if (bitmap_.isNull())
        return;
    QPainter painter(&bitmap_);
    paintRow(painter, Context(), row);
}

// Repaints one character column on every visible row plus the partly shown last row (row <= rows).
// It reuses cached classes where they are valid, then draws the divider over the full height on
// top.
void TEditorPaintBox::PaintColumns(int col)
{
    if (bitmap_.isNull())
        return;
    QPainter painter(&bitmap_);
    const TRenderContext context = Context();
    const TEditDataEntry* entry = form_->Current();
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
        // A row without a valid cache entry is computed and cached now, and that call also sets
        // fill.
        const std::string& classes = cached ? cached->classes : cachedClasses(context, *entry, row, fill);
        fill = cached ? cached->fill : fill;
        renderer_.PaintStrip(painter, context, top, true, entry->Line(line), classes, fill, col);
    }
    renderer_.PaintDivider(painter, context, 0, bitmap_.height());
}

// The loop runs to rows inclusive, so the partly visible bottom row is painted as well.
void TEditorPaintBox::PaintAllRows()
{
    form_->ResetIdleTicks();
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
    const int lh = form_->LineHeight();
    // Clipped to the widget, so a row reaching below the bottom edge asks only for its visible
    // part.
    update(QRect(0, row * lh, width(), lh).intersected(rect()));
}

void TEditorPaintBox::BlitAll() { update(); }

// Moves the bitmap's pixels by one row and paints only the rows that came into view.
void TEditorPaintBox::ScrollRows(int delta)
{
    // Only the sign of delta counts: the bitmap always moves by exactly one row. When the bitmap
    // is no taller than one row, everything is repainted instead.
    const int lh = form_->LineHeight();
    if (bitmap_.isNull() || lh >= bitmap_.height()) {
        RepaintAll();
        return;
    }
    // bytesPerLine includes any scanline padding. memmove is used because source and target
    // overlap. Example: line height 13 and height 200 move 187 scanlines.
    const int bytesPerLine = static_cast<int>(bitmap_.bytesPerLine());
    uchar* bits = bitmap_.bits();
    const int moved = bitmap_.height() - lh;
    if (delta > 0)
        std::memmove(bits, bits + lh * bytesPerLine, static_cast<std::size_t>(moved) * static_cast<std::size_t>(bytesPerLine));
    else
        std::memmove(bits + lh * bytesPerLine, bits, static_cast<std::size_t>(moved) * static_cast<std::size_t>(bytesPerLine));
    // After the shift, the cached entries belong to the wrong screen rows.
    classCache_.clear();
    if (delta < 0) {
        PaintRow(0);
    } else {
        const int rows = VisibleRows();
        // A forward scroll exposes the last whole row and the partly visible row below it, so both
        // are repainted.
        PaintRow(rows - 1);
        PaintRow(rows);
    }
    BlitAll();
}

// Moves the area right of the marker column by one column and paints the strip that came into view.
void TEditorPaintBox::ScrollColumns(int delta)
{
    // depth is bytes per pixel, 4 for the RGB32 bitmap. The moved run excludes the gutter and one
    // column, so a shift by one column stays inside the scanline.
    const int cw = form_->CharWidth(), gutter = form_->GutterWidth();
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
    // Scrolling left exposes column 0; scrolling right exposes the last whole visible column.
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
    // The caret is drawn only while visible, in its on phase, with focus, and where it overlaps
    // the area being repainted.
    if (caretVisible_ && caretOn_ && hasFocus() && event->rect().intersects(caret_))
        painter.fillRect(caret_, Qt::black);
}

void TEditorPaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!form_)
        return;
    // The bitmap is rebuilt at the widget's size, at least 1×1. The old pixels are kept at the
    // top-left and the rest is filled with silver.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    const bool grew = size.width() > bitmap_.width() || size.height() > bitmap_.height();
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(kSilver);
    if (!bitmap_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, bitmap_);
    }
    bitmap_ = grown;
    // Only growth in either dimension exposes unpainted area. Shrinking keeps the pixels that
    // remain, which are still correct.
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
    // The old and the new rectangle are both repainted, so no stale caret pixels remain.
    update(caret_);
    caret_.setSize(QSize(width, height));
    update(caret_);
}

void TEditorPaintBox::SetCaretPosition(int x, int y, bool visible)
{
    // A change is noted before the move so that accessibility hears only of real changes in
    // position or visibility.
    const bool moved = caret_.topLeft() != QPoint(x, y) || visible != caretVisible_;
    update(caret_);
    caret_.moveTo(x, y);
    caretVisible_ = visible;
    // The blink restarts in its on phase, so a moved caret shows at once. The timer runs only
    // while the widget has focus.
    caretOn_ = true;
    if (hasFocus())
        blink_.start();
    update(caret_);
    if (moved && QAccessible::isActive() && form_->Current()) {
        const TEditDataEntry& e = *form_->Current();
        QAccessibleTextCursorEvent cursor(this, caretOffset(e));
        QAccessible::updateAccessibility(&cursor);
    }
}

QRect TEditorPaintBox::CaretRect() const { return caret_; }

// ---------------------------------------------------------------------------------------------
// Input

void TEditorPaintBox::mousePressEvent(QMouseEvent* event)
{
    // The widget takes focus before the window handles the press.
    setFocus(Qt::MouseFocusReason);
    form_->PaintBox1MouseDown(event->button(), event->position().toPoint().x(), event->position().toPoint().y());
}

void TEditorPaintBox::mouseMoveEvent(QMouseEvent* event)
{
    // Only the left and right buttons are passed on.
    form_->PaintBox1MouseMove(event->position().toPoint().x(), event->position().toPoint().y(),
                              event->buttons() & (Qt::LeftButton | Qt::RightButton));
}

void TEditorPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    form_->PaintBox1MouseUp(event->position().toPoint().x(), event->position().toPoint().y());
}

void TEditorPaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        form_->PaintBox1DblClick(event->position().toPoint().x(), event->position().toPoint().y());
}

// The hint over a symbol: its definition and value from the last run's label table, on green.
bool TEditorPaintBox::event(QEvent* event)
{
    // form_ is null after Detach. An empty symbol hint hides any hint shown. Returning true stops
    // Qt's own tooltip.
    if (event->type() == QEvent::ToolTip && form_) {
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowColouredHint(help->globalPos(), form_->SymbolHintAt(help->pos().x(), help->pos().y()), kHintGreen, this);
        return true;
    }
    return QWidget::event(event);
}

void TEditorPaintBox::wheelEvent(QWheelEvent* event)
{
    // One wheel notch is 120 units, and the remainder is dropped. Example: 240 gives 2 steps,
    // while 60 gives 0 and is ignored.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        form_->PaintBox1Wheel(steps);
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
    // Alt with a number-pad digit, like Alt+Space, goes on to FormKeyDown instead of the main
    // window.
    const bool padDigit = (event->modifiers() & Qt::KeypadModifier) && event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9;
    if ((event->modifiers() & Qt::AltModifier) && event->key() != Qt::Key_Space && !padDigit) {
        // onAltKey is optional; without it the Alt key is simply swallowed.
        if (form_->onAltKey)
            form_->onAltKey(event->key());
        return;
    }
    // Insert with any modifier goes on to FormKeyDown.
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        form_->ToggleOverwrite();
        return;
    }
    form_->FormKeyDown(event->key(), event->modifiers());
}

void TEditorPaintBox::keyReleaseEvent(QKeyEvent* event)
{
    // An Alt press and release with no other key in between reports key 0 to the main window.
    if (event->key() == Qt::Key_Alt && altAlone_ && form_ && form_->onAltKey) {
        altAlone_ = false;
        form_->onAltKey(0);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void TEditorPaintBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    altAlone_ = false; // the release of an Alt+Tab that brought the focus here is not a menu key
    if (!form_)
        return;
    // The blink starts on focus; the caret itself appears only through paintEvent's focus check.
    blink_.start();
    form_->PaintBoxFocusChanged(true);
}

void TEditorPaintBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Without focus paintEvent no longer draws the caret, so repainting its rectangle erases it.
    blink_.stop();
    update(caret_);
    if (form_)
        form_->PaintBoxFocusChanged(false);
}

// Tab and Ctrl+Tab are editor keys, not focus moves.
bool TEditorPaintBox::focusNextPrevChild(bool) { return false; }
