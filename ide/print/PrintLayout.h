// The layout of printed pages: head line, footer, columns and text runs. The same routine paints
// the pages of a print job and the miniature of the dialog, so the miniature is what prints.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "EditFontList.h"
#include "LineRenderer.h"
#include "PrintRanges.h"

class QPainter;
class QPrinter;
class TLocalOptions;

// A printer's page in its own pixels: resolution per axis, the sheet, and where the printable area
// begins on it (painting starts there).
struct TPageMetrics {
    int DpiX = 300, DpiY = 300;
    int PhysicalWidth = 2480, PhysicalHeight = 3508;
    int PrintableWidth = 2480, PrintableHeight = 3508;
    int OffsetX = 0, OffsetY = 0;

    static TPageMetrics Of(QPrinter& printer);
    int MmX(int mm) const { return mm * DpiX * 10 / 254; }
    int MmY(int mm) const { return mm * DpiY * 10 / 254; }
};

// What is printed: the file's lines (cycled through when a range runs past them, as the dialog's
// sample does), the number of the first of them, and what the head line says.
struct TPrintSource {
    QString Path;
    QString Version = QStringLiteral(" "); // " v1.2 Build 3 " for a file of the project
    std::vector<std::string> Lines;
    int FirstNumber = 1;
    bool IsAssembler = false;
    bool SymbolMarking = false;

    const std::string& LineAt(int n) const;
};

class TPrintLayout {
public:
    TPrintLayout(const TLocalOptions& settings, const TPageMetrics& metrics);

    // Paints the ranges page by page in printer pixels (origin at the printable area); newPage is
    // called before every page after the first and may stop the print by returning false. At most
    // pageLimit pages (0: all). The number of pages painted.
    int Paint(QPainter& painter, const TPrintSource& source, const TPrintAreaList& ranges,
              const std::function<bool()>& newPage, int pageLimit = 0);

    // The head line text for a width of chars characters.
    static QString HeadLine(const QString& path, const QString& version, const QString& date, int chars);

    int CharWidth() const { return cw_; }
    int LineHeight() const { return lh_; }
    int Left() const { return left_; }
    int Right() const { return right_; }
    int Top() const { return top_; }
    int Bottom() const { return bottom_; }
    int ColumnWidth() const { return columnWidth_; }
    // Printed rows in one column of a page.
    int RowsPerColumn() const { return (lowest_ - textTop_) / lh_ + 1; }
    int PenWidth() const { return metrics_.DpiX >= 100 ? metrics_.DpiX / 100 : 1; }

    QString Date; // the head line's date; the current date and time unless set

private:
    void pageFrame(QPainter& painter, const TPrintSource& source, int page);
    void columnRule(QPainter& painter, int column);
    void row(QPainter& painter, int column, int y, const std::string& text, const std::string& classes);

    const TLocalOptions& settings_;
    TPageMetrics metrics_;
    TEditFontList fonts_;
    QFont plain_;
    TLineRenderer renderer_;
    TRenderContext context_;
    int cw_ = 1, lh_ = 1;
    int left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    int footerY_ = 0, textTop_ = 0, lowest_ = 0, gap_ = 0, columnWidth_ = 1, columns_ = 1;
    bool hilite_ = false, colours_ = false;
};
