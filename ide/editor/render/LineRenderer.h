// The painting of text rows, apart from any window: a row is the marker column, the line's
// characters in the text style of their colour class (the engine's colouring, the highlighted line,
// the selection), blanks of the fill class up to the right edge and the vertical divider. The same
// code paints the editor's bitmap and can paint onto a printer or an image.
#pragma once

#include <QColor>
#include <QFont>
#include <cstdint>
#include <deque>
#include <string>

#include "EditDocument.h"

class QPainter;
class TEditFontList;

struct TRenderContext {
    const TEditFontList* Fonts = nullptr; // the text styles by colour class
    int CharWidth = 8;
    int LineHeight = 16;
    int GutterWidth = 5; // the marker column left of the text
    int Width = 0;       // of the painted area
    int LeftCol = 0;     // the first column shown
    bool Colouring = false;      // the engine's colouring (assembler source with SyntaxHilite on)
    bool SymbolMarking = false;  // unknown symbols get their class (and the wavy underline)
    int HighlightLine = -1;      // the line of a message, in the error or warning line class
    bool HighlightIsError = true;
    bool SelectionActive = false;
    int SelStartLine = 0, SelStartCol = 0, SelEndLine = 0, SelEndCol = 0; // normalised, end excluded
    bool Divider = false;
    int DividerCol = 0;
    QColor DividerColor;
    QColor WavyColor;

    // The cell size of a text font: the advance of "_" and the height that holds every glyph.
    static void CellMetrics(const QFont& font, int& charWidth, int& lineHeight);
};

class TLineRenderer {
public:
    // The colour class of every character of a line and the fill class (of the area right of the
    // text).
    static void Classes(const TRenderContext& context, int line, const std::string& text, std::string& classes,
                        uint8_t& fill);

    // A row at pixel row top: the marker column, the text from LeftCol on with blanks of the fill
    // class up to the right edge, the divider.
    void PaintRow(QPainter& painter, const TRenderContext& context, int top, const std::string& text,
                  const std::string& classes, uint8_t fill, TLineMarker marker, int bookmark);
    // A row below the last line.
    void PaintEmptyRow(QPainter& painter, const TRenderContext& context, int top);
    // The strip of two columns at firstCol (counted from LeftCol) of a row; empty when there is no
    // line.
    void PaintStrip(QPainter& painter, const TRenderContext& context, int top, bool hasLine, const std::string& text,
                    const std::string& classes, uint8_t fill, int firstCol);
    void PaintDivider(QPainter& painter, const TRenderContext& context, int top, int height);

    static const QColor kEmpty; // below the last line

private:
    void paintMarker(QPainter& painter, const TRenderContext& context, int top, TLineMarker marker, int bookmark);
    // Runs of equal classes of the shown text, columns [firstCol, firstCol + count).
    void paintText(QPainter& painter, const TRenderContext& context, int top, const std::string& text,
                   const std::string& classes, uint8_t fill, int firstCol, int count);
    const QFont& cellFont(const QFont& font, int charWidth);

    struct TCellFont {
        QFont base;
        int charWidth;
        QFont font;
    };
    std::deque<TCellFont> cellFonts_; // stable references while painting
};
