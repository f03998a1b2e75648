// The controls of the options dialog: the colour grid, the two-button push button, the previews.
#include "OptionsWidgets.h"

#include <QMouseEvent>
#include <QPainter>

#include "OptionsTexts.h"
#include "UiText.h"

namespace {

// The standard palette of 16 colours, in the grid's order (row by row).
constexpr QRgb kGridColors[TColorGrid::kCells] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

} // namespace

// --- the colour grid

TColorGrid::TColorGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName("ColorGrid");
    setAccessibleName(uiText(optiontext::kColourGridName));
    // A fixed size taken from sizeHint keeps layouts from stretching the grid, so the cell
    // rectangles always cover the whole widget.
    setFixedSize(sizeHint());
}

// 4 cells of 22 px give 88 px; the extra pixel holds the last cell's right and bottom border line,
// so the widget is 89 by 89.
QSize TColorGrid::sizeHint() const { return {4 * kCellSize + 1, 4 * kCellSize + 1}; }

// index must lie in 0..kCells-1.
QColor TColorGrid::CellColor(int index) { return QColor::fromRgb(kGridColors[index]); }

// Returns the first cell whose rgb() matches, which ignores alpha; a colour outside the palette,
// such as one picked in the colour dialog, gives -1 and no mark.
int TColorGrid::IndexOf(const QColor& colour)
{
    for (int i = 0; i < kCells; ++i)
        if (CellColor(i).rgb() == colour.rgb())
            return i;
    return -1;
}

QRect TColorGrid::CellRect(int index) const
{
    // Row-major: index 6 is column 2, row 1, so its cell starts at (44, 22).
    return {(index % 4) * kCellSize, (index / 4) * kCellSize, kCellSize, kCellSize};
}

void TColorGrid::SetMarks(const QColor& text, const QColor& background)
{
    // Both marks are recomputed on every call; update() then schedules a repaint.
    textIndex_ = IndexOf(text);
    backgroundIndex_ = IndexOf(background);
    update();
}

void TColorGrid::SetBackgroundAllowed(bool allowed)
{
    // While background colours are not allowed, the H mark is hidden and right clicks are ignored.
    backgroundAllowed_ = allowed;
    update();
}

void TColorGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    for (int i = 0; i < kCells; ++i) {
        const QRect r = CellRect(i);
        // The fill is inset 1 px so that it does not cover the grey border drawn next.
        p.fillRect(r.adjusted(1, 1, -1, -1), CellColor(i));
        p.setPen(Qt::gray);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // Dark cells (qGray below 128) get white marks and light cells black ones, so a mark stays
        // readable on any cell.
        const QColor ink = qGray(kGridColors[i]) < 128 ? Qt::white : Qt::black;
        p.setPen(ink);
        if (i == textIndex_)
            p.drawText(r.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, uiText(optiontext::kTextMark));
        if (backgroundAllowed_ && i == backgroundIndex_)
            p.drawText(r.adjusted(0, 0, -3, -1), Qt::AlignRight | Qt::AlignBottom, uiText(optiontext::kBackgroundMark));
    }
}

void TColorGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    for (int i = 0; i < kCells; ++i) {
        if (!CellRect(i).contains(pos))
            continue;
        // Each click needs its callback set, and a right click also needs background colours
        // allowed. A press on the 1 px border strip at x or y 88 lies in no cell and is ignored.
        if (event->button() == Qt::LeftButton && onTextColor)
            onTextColor(CellColor(i));
        else if (event->button() == Qt::RightButton && backgroundAllowed_ && onBackgroundColor)
            onBackgroundColor(CellColor(i));
        return;
    }
}

// --- the two-button push button

void TTwoButtonPushButton::mousePressEvent(QMouseEvent* event)
{
    // A right press is consumed here, never reaching QPushButton, so it cannot emit clicked;
    // setDown only gives the sunken look.
    if (event->button() == Qt::RightButton) {
        rightDown_ = true;
        setDown(true);
        return;
    }
    QPushButton::mousePressEvent(event);
}

void TTwoButtonPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a release that follows this button's right press counts, and the callback fires only
    // when the pointer is still over the button, as with a normal click.
    if (event->button() == Qt::RightButton && rightDown_) {
        rightDown_ = false;
        setDown(false);
        if (rect().contains(event->position().toPoint()) && onRightClick)
            onRightClick();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

// --- the preview boxes

TPreviewBox::TPreviewBox(std::function<void(QPainter&, const QRect&)> draw, QWidget* parent)
    : QWidget(parent), draw_(std::move(draw))
{
    // The paint event fills every pixel white, so Qt may skip erasing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumHeight(48);
}

void TPreviewBox::paintEvent(QPaintEvent*)
{
    // Counted before drawing, so every paint event is counted.
    ++paints_;
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    draw_(p, rect());
    p.setPen(Qt::gray);
    // The grey border is drawn last so that the drawing function cannot cover it.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
