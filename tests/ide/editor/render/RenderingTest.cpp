// Rows painted into the editor's bitmap: the colours of the text styles, the selection, the silver
// fill, the divider, the marker column and the wavy underline of an unknown symbol; the same rows
// painted by the line renderer alone into an image give the same pixels.
#include "EditorFixture.h"

#include <QPainter>

#include "EditFontList.h"
#include "HiliteClasses.h"
#include "LineRenderer.h"
#include "ParserExports.h"

namespace {

constexpr int kRed = 0x0000FF, kGreen = 0x008000, kYellow = 0x00FFFF, kNavy = 0x800000, kBlue = 0xFF0000,
              kMagenta = 0xFF00FF, kWhite = 0xFFFFFF, kPink = 0xC0C0FF;

QColor rgb(int colorRef) { return QColor(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF); }

class Rendering : public EditorFixture {
protected:
    Rendering()
    {
        settings.DLLName = "TGT_Z80.so";
        settings.SetTextColor(4, kRed);      // instructions
        settings.SetTextColor(11, kGreen);   // comments
        settings.SetBackgroundColor(11, kYellow);
        settings.SetTextColor(18, kWhite);   // selection
        settings.SetBackgroundColor(18, kNavy);
        settings.SetTextColor(19, kBlue);    // divider
        settings.SetTextColor(14, kMagenta); // unknown symbols
        settings.SetBackgroundColor(12, kPink); // the line of an error
        form->ApplySettings();
    }
    const QImage& bitmap() const { return form->PaintBox1->ViewBitmap(); }
    int cw() const { return form->CharWidth(); }
    int lh() const { return form->LineHeight(); }
    int gutter() const { return form->GutterWidth(); }
    // The cell rectangle of text column col (from LeftCol) in screen row row.
    QRect cell(int col, int row, int count = 1) const { return QRect(gutter() + col * cw(), row * lh(), count * cw(), lh()); }
    // The background of a cell: its top left pixel, above every glyph.
    QColor background(int col, int row) const { return bitmap().pixelColor(cell(col, row).topLeft()); }
    // Whether any pixel of the rectangle has the colour (within a few steps: images are smoothed).
    bool anyPixel(const QRect& r, const QColor& color, int tolerance = 0) const
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor p = bitmap().pixelColor(x, y);
                if (std::abs(p.red() - color.red()) <= tolerance && std::abs(p.green() - color.green()) <= tolerance &&
                    std::abs(p.blue() - color.blue()) <= tolerance)
                    return true;
            }
        return false;
    }
    void repaint()
    {
        form->PaintBox1->ClearClassCache();
        form->PaintBox1->PaintAllRows();
        expectTheRendererPaintsTheSame();
    }
    // The current file's rows painted by a renderer from the settings and the file's state, with
    // no window asked, into an image of the bitmap's size.
    void expectTheRendererPaintsTheSame()
    {
        const TEditDataEntry& e = *form->Current();
        TRenderContext c;
        c.Fonts = &settings.FontList();
        TRenderContext::CellMetrics(settings.FontList().FontOf(0), c.CharWidth, c.LineHeight);
        c.GutterWidth = e.Document.HasMarkers() || e.Document.AnyBookmark() ? 14 : 5;
        c.Width = bitmap().width();
        c.LeftCol = e.LeftCol;
        c.Colouring = e.IsAssembler && settings.SyntaxHilite;
        c.SymbolMarking = e.InProject && settings.SymbolCheck;
        c.HighlightLine = form->PaintBox1->HighlightLine;
        c.HighlightIsError = form->PaintBox1->HighlightIsError;
        c.SelectionActive = e.SelectionActive;
        e.SelectionBounds(c.SelStartLine, c.SelStartCol, c.SelEndLine, c.SelEndCol);
        c.Divider = settings.VerticalDivider;
        c.DividerCol = settings.VerticalDividerPos;
        c.DividerColor = colorFromSetting(settings.TextColor(hilite::kDivider));
        c.WavyColor = colorFromSetting(settings.TextColor(hilite::kUnknownSymbol));
        QImage image(bitmap().size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            TLineRenderer renderer;
            for (int row = 0; row * c.LineHeight < image.height(); ++row) {
                const int line = e.TopLine + row;
                if (line >= e.LineCount()) {
                    renderer.PaintEmptyRow(painter, c, row * c.LineHeight);
                    continue;
                }
                std::string classes;
                uint8_t fill = 0;
                TLineRenderer::Classes(c, line, e.Line(line), classes, fill);
                renderer.PaintRow(painter, c, row * c.LineHeight, e.Line(line), classes, fill,
                                  e.Document.Marker(line), e.Document.BookmarkAt(line));
            }
        }
        EXPECT_TRUE(image == bitmap()) << "the renderer alone paints other pixels";
    }
};

} // namespace

TEST_F(Rendering, StylesOfAColouredLine)
{
    open(" LD A,B ; note\r\n; whole line\r\n");
    repaint();
    EXPECT_TRUE(anyPixel(cell(1, 0, 2), rgb(kRed)));          // "LD" in the instruction colour
    EXPECT_FALSE(anyPixel(cell(4, 0, 3), rgb(kRed)));         // registers are not instructions
    EXPECT_EQ(background(9, 0), rgb(kYellow)); // the blank inside the comment
    EXPECT_TRUE(anyPixel(cell(10, 0, 4), rgb(kGreen)));       // "note"
    // Right of the text, the class of the line's first character: plain here, the comment's below.
    EXPECT_EQ(background(20, 0), QColor(Qt::white));
    EXPECT_EQ(background(20, 1), rgb(kYellow));
    EXPECT_EQ(bitmap().pixelColor(2, lh() / 2), QColor(Qt::white));      // marker column: entry 0's background
    // Below the last line: silver.
    EXPECT_EQ(background(3, 3), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(bitmap().pixelColor(1, 3 * lh() + 2), QColor(0xC0, 0xC0, 0xC0));

    // Not assembler source, or highlighting off: everything in class 0.
    open(" LD A,B ; note\r\n", "plain.txt", false);
    repaint();
    EXPECT_FALSE(anyPixel(cell(1, 0, 2), rgb(kRed)));
    EXPECT_EQ(background(9, 0), QColor(Qt::white));
}

TEST_F(Rendering, SelectionAndHighlightedLine)
{
    TEditDataEntry& e = open(" LD A,B ; note\r\nsecond\r\nthird\r\n");
    e.AnchorLine = 0;
    e.AnchorCol = 4;
    e.CaretLine = 1;
    e.CaretCol = 3;
    e.SelectionActive = true;
    repaint();
    EXPECT_EQ(background(2, 0), QColor(Qt::white));   // before the selection
    EXPECT_EQ(background(5, 0), rgb(kNavy));         // selected
    EXPECT_EQ(background(30, 0), rgb(kNavy));        // on to the right edge
    EXPECT_EQ(background(1, 1), rgb(kNavy));         // the last line up to the caret
    EXPECT_EQ(background(4, 1), QColor(Qt::white));
    EXPECT_EQ(background(10, 1), QColor(Qt::white));
    EXPECT_TRUE(anyPixel(cell(9, 0, 5), QColor(Qt::white)));                 // selected text is white

    form->ClearSelection();
    form->PaintBox1->HighlightLine = 2;
    form->PaintBox1->HighlightIsError = true;
    repaint();
    EXPECT_EQ(background(0, 2), rgb(kPink));
    EXPECT_EQ(background(30, 2), rgb(kPink));
    EXPECT_EQ(background(0, 1), QColor(Qt::white));
}

TEST_F(Rendering, DividerMarkersAndScrolledColumns)
{
    settings.VerticalDivider = true;
    settings.VerticalDividerPos = 20;
    TEditDataEntry& e = open(" LD A,B\r\nx\r\n");
    e.Document.SetMarker(0, TLineMarker::Error);
    e.Document.SetBookmark(1, 1);
    form->ActivateTab(); // markers and bookmarks widen the marker column
    EXPECT_EQ(form->GutterWidth(), 14);
    repaint();
    const int x = gutter() + 20 * cw();
    EXPECT_EQ(bitmap().pixelColor(x, 2), rgb(kBlue));
    EXPECT_EQ(bitmap().pixelColor(x, lh() + 2), rgb(kBlue));
    EXPECT_EQ(bitmap().pixelColor(x + 1, 2), QColor(Qt::white));
    EXPECT_TRUE(anyPixel(QRect(0, 0, gutter(), lh()), QColor(0xD3, 0x3A, 0x2C), 6));    // the error image
    EXPECT_TRUE(anyPixel(QRect(0, lh(), gutter(), lh()), QColor(0x2A, 0x6F, 0xC9), 6)); // bookmark 1
    // Scrolled so far that the divider's column lies left of the view: not drawn.
    form->ScrollBar1->setValue(21);
    repaint();
    EXPECT_FALSE(anyPixel(QRect(gutter(), 0, bitmap().width() - gutter(), lh()), rgb(kBlue)));
    // One column back: the pixels move and the new strip shows the divider again.
    form->ScrollBar1->setValue(20);
    EXPECT_EQ(bitmap().pixelColor(gutter(), 2), rgb(kBlue));
}

TEST_F(Rendering, UnknownSymbolsGetAWavyUnderline)
{
    form->projectContains = [](const QString&) { return true; };
    settings.SymbolCheck = true;
    open(" JP nowhere\r\n JP nowhere ; selected\r\n");
    PARSER_SYMBOLTRACKCLEAR(); // only the predefined symbols are known
    repaint();
    const QColor magenta = rgb(kMagenta);
    const QRect run = cell(4, 0, 7); // NOWHERE
    for (int px = run.left(); px <= run.right(); ++px)
        EXPECT_EQ(bitmap().pixelColor(px, lh() - 1 - ((px / 2) & 1)), magenta) << px;
    EXPECT_FALSE(anyPixel(cell(1, 0, 2), magenta)); // JP is no symbol
    // A selected marked symbol: the selected style of entry 0, without the underline.
    TEditDataEntry& e = *form->Current();
    e.AnchorLine = e.CaretLine = 1;
    e.AnchorCol = 0;
    e.CaretCol = 12;
    e.SelectionActive = true;
    repaint();
    EXPECT_FALSE(anyPixel(cell(4, 1, 7), magenta));
    EXPECT_EQ(bitmap().pixelColor(cell(4, 1).left(), 2 * lh() - 1), rgb(kNavy));
}

TEST_F(Rendering, EveryGlyphStaysInItsColumn)
{
    // One long run of one style: the glyphs must not drift off the columns the caret uses.
    open(std::string(40, 'M') + "\r\n", "plain.txt", false);
    const QImage& image = bitmap();
    int rightmost = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < lh(); ++y)
            if (image.pixelColor(x, y).lightness() < 128)
                rightmost = std::max(rightmost, x);
    EXPECT_GE(rightmost, cell(39, 0).left());
    EXPECT_LE(rightmost, cell(39, 0).right());
}
