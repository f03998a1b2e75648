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
#include "EditorMarkers.h"
#include "EditorTexts.h"
#include "GlobalOptionsUnit.h"
#include "HiliteClasses.h"
#include "ParserExports.h"
#include "QtAnsi.h"

namespace {

constexpr int kBlinkInterval = 530;
const QColor kSilver(0xC0, 0xC0, 0xC0);
constexpr uint8_t kSelected = 0x80;

} // namespace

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

int TEditorPaintBox::VisibleRows() const { return bitmap_.height() / std::max(form_->LineHeight(), 1); }

int TEditorPaintBox::VisibleColumns() const
{
    return (bitmap_.width() - form_->GutterWidth()) / std::max(form_->CharWidth(), 1);
}

// ---------------------------------------------------------------------------------------------
// Classes of a line

void TEditorPaintBox::ClassString(const TEditDataEntry& entry, int line, std::string& classes, uint8_t& fill) const
{
    const std::string& text = entry.Line(line);
    if (entry.IsAssembler && form_->Settings().SyntaxHilite) {
        PARSER_GETHILITESTRING(classes, text, form_->SymbolMarking() ? 1 : 0);
        classes.resize(text.size(), static_cast<char>(hilite::kPlain));
        fill = classes.empty() ? 0 : static_cast<uint8_t>(classes[0]);
    } else {
        classes.assign(text.size(), static_cast<char>(hilite::kPlain));
        fill = 0;
    }
    if (line == form_->HighlightLine) {
        fill = form_->HighlightIsError ? hilite::kErrorLine : hilite::kWarningLine;
        classes.assign(text.size(), static_cast<char>(fill));
    }
    if (!entry.SelectionActive)
        return;
    int sl, sc, el, ec;
    entry.SelectionBounds(sl, sc, el, ec);
    if (line < sl || line > el)
        return;
    const int n = static_cast<int>(classes.size());
    const int from = line == sl ? sc : 0;
    const int to = line == el ? ec : n;
    for (int i = std::max(from, 0); i < std::min(to, n); ++i)
        classes[static_cast<std::size_t>(i)] = static_cast<char>(static_cast<uint8_t>(classes[static_cast<std::size_t>(i)]) | kSelected);
    if (sl != el && line < el)
        fill = kSelected; // the selection colour runs on to the right edge
}

const std::string& TEditorPaintBox::cachedClasses(const TEditDataEntry& entry, int row, uint8_t& fill)
{
    if (static_cast<int>(classCache_.size()) <= row)
        classCache_.resize(static_cast<std::size_t>(row) + 1);
    TCachedRow& cached = classCache_[static_cast<std::size_t>(row)];
    ClassString(entry, entry.TopLine + row, cached.classes, cached.fill);
    cached.valid = true;
    fill = cached.fill;
    return cached.classes;
}

// ---------------------------------------------------------------------------------------------
// Painting

void TEditorPaintBox::paintMarker(QPainter& painter, int row, const TEditDataEntry& entry, int line)
{
    const int gutter = form_->GutterWidth();
    const int top = row * form_->LineHeight();
    painter.fillRect(0, top, gutter, form_->LineHeight(), form_->Settings().FontList().BrushOf(0));
    const QImage* image = nullptr;
    if (entry.Document.Marker(line) == TLineMarker::Error)
        image = &markerImage(TMarkerImage::ErrorLine);
    else if (entry.Document.Marker(line) == TLineMarker::Warning)
        image = &markerImage(TMarkerImage::WarningLine);
    else if (const int bookmark = entry.Document.BookmarkAt(line); bookmark >= 0)
        image = &bookmarkImage(bookmark);
    if (image)
        painter.drawImage((gutter - image->width()) / 2, top + (form_->LineHeight() - image->height()) / 2, *image);
}

void TEditorPaintBox::paintDivider(QPainter& painter, int top, int height)
{
    const TLocalOptions& s = form_->Settings();
    const TEditDataEntry* entry = form_->Current();
    if (!s.VerticalDivider || !entry)
        return;
    const int x = form_->GutterWidth() + (s.VerticalDividerPos - entry->LeftCol) * form_->CharWidth();
    if (x >= form_->GutterWidth() && x < bitmap_.width())
        painter.fillRect(x, top, 1, height, colorFromSetting(s.TextColor(hilite::kDivider)));
}

// Runs of equal classes, each drawn opaque into its cells; class 14 gets the wavy underline.
// The font of a style with every glyph advancing exactly one column: the font's own advance may
// be fractional, and a run of many characters would drift off the columns the caret uses.
const QFont& TEditorPaintBox::cellFont(const QFont& font, int charWidth)
{
    for (const TCellFont& cached : cellFonts_)
        if (cached.charWidth == charWidth && cached.base == font)
            return cached.font;
    if (cellFonts_.size() > 64)
        cellFonts_.clear(); // the settings changed many times
    QFont spaced = font;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, charWidth - QFontMetricsF(font).horizontalAdvance('_'));
    cellFonts_.push_back({font, charWidth, spaced});
    return cellFonts_.back().font;
}

void TEditorPaintBox::paintLine(QPainter& painter, int row, const std::string& text, const std::string& classes,
                                uint8_t fill, int firstCol, int count)
{
    const TEditFontList& fonts = form_->Settings().FontList();
    const int cw = form_->CharWidth(), lh = form_->LineHeight(), gutter = form_->GutterWidth();
    const int top = row * lh;
    const int end = count > 0 ? firstCol + count : static_cast<int>(text.size());
    const QColor wavy = colorFromSetting(form_->Settings().TextColor(hilite::kUnknownSymbol));
    auto classAt = [&](int i) {
        return i < static_cast<int>(classes.size()) ? static_cast<uint8_t>(classes[static_cast<std::size_t>(i)]) : fill;
    };
    auto charAt = [&](int i) { return i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : ' '; };
    for (int i = firstCol; i < end;) {
        const uint8_t cls = classAt(i);
        int j = i + 1;
        while (j < end && classAt(j) == cls)
            ++j;
        const bool marked = cls == hilite::kUnknownSymbol;
        const uint8_t style = marked ? static_cast<uint8_t>(hilite::kSymbol) : cls;
        const QRect cell(gutter + i * cw, top, (j - i) * cw, lh);
        painter.fillRect(cell, fonts.BrushOf(style));
        std::string run;
        for (int k = i; k < j; ++k)
            run.push_back(charAt(k));
        if (run.find_first_not_of(' ') != std::string::npos) {
            painter.save();
            painter.setClipRect(cell);
            const QFont& font = cellFont(fonts.FontOf(style), cw);
            painter.setFont(font);
            painter.setPen(fonts.FontColorOf(style));
            painter.drawText(cell.left(), top + QFontMetrics(font).ascent(), fromAnsi(run));
            painter.restore();
        }
        if (marked) {
            painter.setPen(wavy);
            for (int x = cell.left(); x <= cell.right() + 1 && x < bitmap_.width(); ++x)
                painter.drawPoint(x, top + lh - 1 - ((x / 2) & 1));
        }
        i = j;
    }
}

void TEditorPaintBox::PaintRow(int row)
{
    form_->ResetIdleTicks();
    if (bitmap_.isNull())
        return;
    QPainter painter(&bitmap_);
    const int lh = form_->LineHeight();
    const TEditDataEntry* entry = form_->Current();
    const int line = entry ? entry->TopLine + row : -1;
    if (!entry || line >= entry->LineCount()) {
        painter.fillRect(0, row * lh, bitmap_.width(), lh, kSilver);
        return;
    }
    uint8_t fill = 0;
    const std::string& all = cachedClasses(*entry, row, fill);
    const std::string& fullText = entry->Line(line);
    const std::size_t left = static_cast<std::size_t>(entry->LeftCol);
    const std::string text = left < fullText.size() ? fullText.substr(left) : std::string();
    const std::string classes = left < all.size() ? all.substr(left) : std::string();
    // Blanks of the fill class (two at a time) up to the right edge.
    const int cw = std::max(form_->CharWidth(), 1);
    int cells = static_cast<int>(text.size());
    while (cells * cw < bitmap_.width())
        cells += 2;
    paintMarker(painter, row, *entry, line);
    paintLine(painter, row, text, classes, fill, 0, cells);
    paintDivider(painter, row * lh, lh);
}

void TEditorPaintBox::PaintColumns(int col)
{
    if (bitmap_.isNull())
        return;
    QPainter painter(&bitmap_);
    const TEditDataEntry* entry = form_->Current();
    const int lh = form_->LineHeight();
    const int rows = VisibleRows();
    for (int row = 0; row <= rows; ++row) {
        const int line = entry ? entry->TopLine + row : -1;
        if (!entry || line >= entry->LineCount()) {
            painter.fillRect(form_->GutterWidth() + col * form_->CharWidth(), row * lh, 2 * form_->CharWidth(), lh, kSilver);
            continue;
        }
        uint8_t fill = 0;
        const TCachedRow* cached = row < static_cast<int>(classCache_.size()) && classCache_[static_cast<std::size_t>(row)].valid
                                       ? &classCache_[static_cast<std::size_t>(row)]
                                       : nullptr;
        const std::string& all = cached ? cached->classes : cachedClasses(*entry, row, fill);
        fill = cached ? cached->fill : fill;
        const std::string& fullText = entry->Line(line);
        const std::size_t left = static_cast<std::size_t>(entry->LeftCol);
        const std::string text = left < fullText.size() ? fullText.substr(left) : std::string();
        const std::string classes = left < all.size() ? all.substr(left) : std::string();
        paintLine(painter, row, text, classes, fill, col, 2);
    }
    paintDivider(painter, 0, bitmap_.height());
}

void TEditorPaintBox::PaintAllRows()
{
    const int rows = bitmap_.height() / std::max(form_->LineHeight(), 1);
    for (int row = 0; row <= rows; ++row)
        PaintRow(row);
}

void TEditorPaintBox::BlitRow(int row)
{
    const int lh = form_->LineHeight();
    update(QRect(0, row * lh, width(), lh).intersected(rect()));
}

void TEditorPaintBox::BlitAll() { update(); }

// Moves the bitmap's pixels by one row and paints only the rows that came into view.
void TEditorPaintBox::ScrollRows(int delta)
{
    const int lh = form_->LineHeight();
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
    if (!form_)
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
    setFocus(Qt::MouseFocusReason);
    form_->PaintBox1MouseDown(event->button(), event->position().toPoint().x(), event->position().toPoint().y());
}

void TEditorPaintBox::mouseMoveEvent(QMouseEvent* event)
{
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
    if (event->type() == QEvent::ToolTip && form_) {
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowColouredHint(help->globalPos(), form_->SymbolHintAt(help->pos().x(), help->pos().y()), kHintGreen, this);
        return true;
    }
    return QWidget::event(event);
}

void TEditorPaintBox::wheelEvent(QWheelEvent* event)
{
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
    const bool padDigit = (event->modifiers() & Qt::KeypadModifier) && event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9;
    if ((event->modifiers() & Qt::AltModifier) && event->key() != Qt::Key_Space && !padDigit) {
        if (form_->onAltKey)
            form_->onAltKey(event->key());
        return;
    }
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        form_->ToggleOverwrite();
        return;
    }
    form_->FormKeyDown(event->key(), event->modifiers());
}

void TEditorPaintBox::keyReleaseEvent(QKeyEvent* event)
{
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
    blink_.start();
    form_->PaintBoxFocusChanged(true);
}

void TEditorPaintBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    blink_.stop();
    update(caret_);
    if (form_)
        form_->PaintBoxFocusChanged(false);
}

// Tab and Ctrl+Tab are editor keys, not focus moves.
bool TEditorPaintBox::focusNextPrevChild(bool) { return false; }
