// The painting of text rows.
#include "LineRenderer.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "EditFontList.h"
#include "EditorMarkers.h"
#include "HiliteClasses.h"
#include "ParserExports.h"
#include "QtAnsi.h"

namespace {

// This flag is set in a class byte for a selected cell. fill is set to exactly this value when the
// selection runs past the line end.
constexpr uint8_t kSelected = 0x80;

// The text or classes from a column on.
std::string from(const std::string& s, int col)
{
    const auto left = static_cast<std::size_t>(col);
    // A column at or beyond the end gives an empty string. A negative column turns into a huge
    // unsigned value and also gives an empty string.
    return left < s.size() ? s.substr(left) : std::string();
}

} // namespace

// This grey fills rows below the last line and strip cells of missing lines.
const QColor TLineRenderer::kEmpty(0xC0, 0xC0, 0xC0);

void TRenderContext::CellMetrics(const QFont& font, int& charWidth, int& lineHeight)
{
    const QFontMetrics metrics(font);
    // The row height is the larger of two values, each plus one: the bounding box of a sample with
    // a descender, an accented capital and an underscore, and the font height. The cell width is
    // the advance of "_", at least 1.
    lineHeight = metrics.boundingRect(QString::fromUtf8("gÂ_")).height() + 1;
    lineHeight = std::max(lineHeight, metrics.height() + 1);
    charWidth = std::max(metrics.horizontalAdvance('_'), 1);
}

void TLineRenderer::Classes(const TRenderContext& context, int line, const std::string& text, std::string& classes,
                            uint8_t& fill)
{
    // One class byte is produced per text byte, and fill is the class for cells past the text end.
    // With colouring, fill takes the class of the first byte, or 0 for an empty line.
    if (context.Colouring) {
        PARSER_GETHILITESTRING(classes, text, context.SymbolMarking ? 1 : 0);
        // The parser output is padded or cut so that classes[i] always belongs to text[i].
        classes.resize(text.size(), static_cast<char>(hilite::kPlain));
        fill = classes.empty() ? 0 : static_cast<uint8_t>(classes[0]);
    } else {
        classes.assign(text.size(), static_cast<char>(hilite::kPlain));
        fill = 0;
    }
    // The highlighted line overrides every class, and the fill, with the error or warning class.
    if (line == context.HighlightLine) {
        fill = context.HighlightIsError ? hilite::kErrorLine : hilite::kWarningLine;
        classes.assign(text.size(), static_cast<char>(fill));
    }
    if (!context.SelectionActive)
        return;
    const int sl = context.SelStartLine, sc = context.SelStartCol, el = context.SelEndLine, ec = context.SelEndCol;
    if (line < sl || line > el)
        return;
    const int n = static_cast<int>(classes.size());
    const int first = line == sl ? sc : 0;
    const int to = line == el ? ec : n;
    for (int i = std::max(first, 0); i < std::min(to, n); ++i)
        classes[static_cast<std::size_t>(i)] =
            static_cast<char>(static_cast<uint8_t>(classes[static_cast<std::size_t>(i)]) | kSelected);
    // Only lines before the end line of a multi-line selection carry the selection past their
    // text.
    if (sl != el && line < el)
        fill = kSelected; // the selection colour runs on to the right edge
}

void TLineRenderer::paintMarker(QPainter& painter, const TRenderContext& context, int top, TLineMarker marker,
                                int bookmark)
{
    const int gutter = context.GutterWidth, lh = context.LineHeight;
    // The gutter is repainted in the brush of class 0. An error marker beats a warning, which
    // beats a bookmark, so at most one image is drawn.
    painter.fillRect(0, top, gutter, lh, context.Fonts->BrushOf(0));
    const QImage* image = nullptr;
    if (marker == TLineMarker::Error)
        image = &markerImage(TMarkerImage::ErrorLine);
    else if (marker == TLineMarker::Warning)
        image = &markerImage(TMarkerImage::WarningLine);
    else if (bookmark >= 0)
        image = &bookmarkImage(bookmark);
    if (image)
        painter.drawImage((gutter - image->width()) / 2, top + (lh - image->height()) / 2, *image);
}

void TLineRenderer::PaintDivider(QPainter& painter, const TRenderContext& context, int top, int height)
{
    if (!context.Divider)
        return;
    // The divider sits at its column relative to the scroll position. With a gutter of 14,
    // DividerCol 80, LeftCol 10 and CharWidth 8, x is 14 + 70 * 8 = 574. It is drawn only inside
    // the text area.
    const int x = context.GutterWidth + (context.DividerCol - context.LeftCol) * context.CharWidth;
    if (x >= context.GutterWidth && x < context.Width)
        painter.fillRect(x, top, 1, height, context.DividerColor);
}

// The font of a style with every glyph advancing exactly one column: the font's own advance may
// be fractional, and a run of many characters would drift off the columns the caret uses.
const QFont& TLineRenderer::cellFont(const QFont& font, int charWidth)
{
    // The cache is keyed by base font and cell width. The returned reference points into
    // cellFonts_, so it holds only until a later call adds an entry or clears the cache.
    for (const TCellFont& cached : cellFonts_)
        if (cached.charWidth == charWidth && cached.base == font)
            return cached.font;
    // Past 64 entries the whole cache is dropped and refilled on demand.
    if (cellFonts_.size() > 64)
        cellFonts_.clear(); // the settings changed many times
    QFont spaced = font;
    // The spacing is the gap between the cell width and the fractional advance. With an advance of
    // 7.6 and a cell of 8, each glyph gets 0.4 extra.
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, charWidth - QFontMetricsF(font).horizontalAdvance('_'));
    cellFonts_.push_back({font, charWidth, spaced});
    return cellFonts_.back().font;
}

// Runs of equal classes, each drawn opaque into its cells; the unknown-symbol class is drawn in the
// symbol style with the wavy underline.
void TLineRenderer::paintText(QPainter& painter, const TRenderContext& context, int top, const std::string& text,
                              const std::string& classes, uint8_t fill, int firstCol, int count)
{
    const TEditFontList& fonts = *context.Fonts;
    const int cw = context.CharWidth, lh = context.LineHeight, gutter = context.GutterWidth;
    // firstCol and count are columns of the shown text, which is already cut at LeftCol.
    const int end = firstCol + count;
    // Cells past the classes take the fill class, and cells past the text show a blank.
    auto classAt = [&](int i) {
        return i < static_cast<int>(classes.size()) ? static_cast<uint8_t>(classes[static_cast<std::size_t>(i)]) : fill;
    };
    auto charAt = [&](int i) { return i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : ' '; };
    for (int i = firstCol; i < end;) {
        const uint8_t cls = classAt(i);
        int j = i + 1;
        // The run grows while the class stays the same. Classes "AAB" give runs [0,2) and [2,3).
        while (j < end && classAt(j) == cls)
            ++j;
        const bool marked = cls == hilite::kUnknownSymbol;
        const uint8_t style = marked ? static_cast<uint8_t>(hilite::kSymbol) : cls;
        const QRect cell(gutter + i * cw, top, (j - i) * cw, lh);
        // Every run gets its background, but only a run with a non-blank character is drawn as
        // text.
        painter.fillRect(cell, fonts.BrushOf(style));
        std::string run;
        for (int k = i; k < j; ++k)
            run.push_back(charAt(k));
        if (run.find_first_not_of(' ') != std::string::npos) {
            painter.save();
            // The clip keeps glyph overhang out of the neighbouring runs, which have their own
            // backgrounds.
            painter.setClipRect(cell);
            const QFont& font = cellFont(fonts.FontOf(style), cw);
            painter.setFont(font);
            painter.setPen(fonts.FontColorOf(style));
            painter.drawText(cell.left(), top + QFontMetrics(font).ascent(), fromAnsi(run));
            painter.restore();
        }
        if (marked) {
            painter.setPen(context.WavyColor);
            // The wave alternates every two pixels between the bottom row and the one above it: x
            // = 0 and 1 go low, x = 2 and 3 go high. It is cut at the widget width.
            for (int x = cell.left(); x <= cell.right() + 1 && x < context.Width; ++x)
                painter.drawPoint(x, top + lh - 1 - ((x / 2) & 1));
        }
        i = j;
    }
}

void TLineRenderer::PaintRow(QPainter& painter, const TRenderContext& context, int top, const std::string& text,
                             const std::string& classes, uint8_t fill, TLineMarker marker, int bookmark)
{
    const std::string shown = from(text, context.LeftCol);
    // Blanks of the fill class (two at a time) up to the right edge.
    const int cw = std::max(context.CharWidth, 1);
    int cells = static_cast<int>(shown.size());
    while (cells * cw < context.Width)
        cells += 2;
    paintMarker(painter, context, top, marker, bookmark);
    paintText(painter, context, top, shown, from(classes, context.LeftCol), fill, 0, cells);
    // The divider is painted after the text so that it lies on top.
    PaintDivider(painter, context, top, context.LineHeight);
}

void TLineRenderer::PaintEmptyRow(QPainter& painter, const TRenderContext& context, int top)
{
    // The grey covers the gutter as well, since there is no marker to show.
    painter.fillRect(0, top, context.Width, context.LineHeight, kEmpty);
}

void TLineRenderer::PaintStrip(QPainter& painter, const TRenderContext& context, int top, bool hasLine,
                               const std::string& text, const std::string& classes, uint8_t fill, int firstCol)
{
    // Two cells from firstCol are repainted. A row with no line gets grey there, and the gutter is
    // left as it is.
    if (!hasLine) {
        painter.fillRect(context.GutterWidth + firstCol * context.CharWidth, top, 2 * context.CharWidth,
                         context.LineHeight, kEmpty);
        return;
    }
    paintText(painter, context, top, from(text, context.LeftCol), from(classes, context.LeftCol), fill, firstCol, 2);
}
