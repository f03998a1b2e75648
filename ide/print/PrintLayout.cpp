// The layout of printed pages.
#include "PrintLayout.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "GlobalOptionsUnit.h"
#include "HiliteClasses.h"
#include "QtAnsi.h"

// Reads resolution, sheet and printable rectangle in device pixels; the offsets are where the
// printable area starts on the sheet. Resolutions are kept at least 1 so that millimetre
// conversions never divide by zero.
TPageMetrics TPageMetrics::Of(QPrinter& printer)
{
    TPageMetrics m;
    m.DpiX = std::max(printer.logicalDpiX(), 1);
    m.DpiY = std::max(printer.logicalDpiY(), 1);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    m.PhysicalWidth = qRound(paper.width());
    m.PhysicalHeight = qRound(paper.height());
    m.PrintableWidth = qRound(page.width());
    m.PrintableHeight = qRound(page.height());
    m.OffsetX = qRound(page.left() - paper.left());
    m.OffsetY = qRound(page.top() - paper.top());
    return m;
}

const std::string& TPrintSource::LineAt(int n) const
{
    static const std::string blank(" ");
    if (Lines.empty())
        return blank;
    const int size = static_cast<int>(Lines.size());
    const int i = ((n - FirstNumber) % size + size) % size;
    return Lines[static_cast<std::size_t>(i)];
}

TPrintLayout::TPrintLayout(const TLocalOptions& settings, const TPageMetrics& metrics)
    : settings_(settings), metrics_(metrics)
{
    const TLocalOptions& s = settings;
    hilite_ = s.PrintSyntaxHilite;
    colours_ = hilite_ && s.SyntaxColors;
    // The print font in printer pixels, so that the same font measures alike on every device.
    const int pixels = std::max(s.PrintFontSize * metrics.DpiY / 72, 1);
    plain_ = QFont(s.PrintFontName);
    plain_.setPixelSize(pixels);
    plain_.setStyleHint(QFont::TypeWriter);
    const QFontMetrics fm(plain_);
    // The character width is the advance of '_'. The line height is the larger of the font height
    // and the box around an accented capital with a descender. Both are at least 1 pixel, so row
    // and column arithmetic never divides by zero.
    cw_ = std::max(fm.horizontalAdvance('_'), 1);
    lh_ = std::max(fm.boundingRect(QString::fromUtf8("Âg")).height(), fm.height());

    fonts_.FontName = s.PrintFontName;
    fonts_.FontSize = s.PrintFontSize;
    // One font entry per highlight class. With highlighting on, each entry gets its configured
    // bold, italic, underline and strike-out. Text colour comes from the settings only when
    // colours are on and is black otherwise. Backgrounds are white, and the selected variants
    // equal the normal ones.
    for (int n = 0; n < kFontListElements; ++n) {
        TEditFontListEntry e(s.PrintFontName, s.PrintFontSize);
        QFont font = plain_;
        if (hilite_) {
            const int style = s.Style(n);
            font.setBold(style & fontstyle::kBold);
            font.setItalic(style & fontstyle::kItalic);
            font.setUnderline(style & fontstyle::kUnderline);
            font.setStrikeOut(style & fontstyle::kStrikeOut);
        }
        e.Font = e.SelFont = font;
        e.FontColor = e.SelFontColor = colours_ ? colorFromSetting(s.TextColor(n)) : QColor(Qt::black);
        e.Brush = e.SelBrush = Qt::white;
        fonts_.Entries.push_back(e);
    }

    const TPageMetrics& m = metrics;
    // Margins become coordinates from the printable area's origin by subtracting the offset.
    // Example at 300 dpi: a 20 mm left margin is 20 × 3000 / 254 = 236 px, and an offset of 50
    // leaves 186.
    left_ = m.MmX(s.LeftBorder) - m.OffsetX;
    right_ = m.PhysicalWidth - m.MmX(s.RightBorder) - m.OffsetX;
    top_ = m.MmY(s.TopBorder) - m.OffsetY;
    bottom_ = m.PhysicalHeight - m.MmY(s.BottomBorder) - m.OffsetY;
    footerY_ = bottom_ - lh_;
    // textTop_ is where the first row starts. lowest_ is the top of the lowest row that still
    // fits: above the page number line and its gap when page numbers are on, and one line above
    // bottom_ otherwise.
    textTop_ = s.Headline ? top_ + lh_ + m.MmY(s.HeadlineBorder) : top_;
    lowest_ = s.PageNumbers ? bottom_ - 2 * lh_ - m.MmY(s.BottomlineBorder) : bottom_ - lh_;
    columns_ = std::clamp(s.Columns, 1, 8);
    gap_ = m.MmX(s.ColumnSpace);
    // Example: 2000 px between the margins, 2 columns and a 59 px gap give (2000 − 59) / 2 = 970
    // px per column, never less than one character.
    columnWidth_ = std::max((right_ - left_ - (columns_ - 1) * gap_) / columns_, cw_);

    context_.Fonts = &fonts_;
    context_.CharWidth = cw_;
    context_.LineHeight = lh_;
    context_.GutterWidth = 0;
    context_.Width = columnWidth_;
    context_.WavyColor = Qt::transparent; // the printed zig-zag is drawn here, to its own measure

    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    Date = locale.toString(now.date(), QLocale::ShortFormat) + ' ' + locale.toString(now.time(), QLocale::LongFormat);
}

// Example with chars 20, path "a/b.asm", version " " and a 19-character date: 27 > 20 shortens the
// path to "b.asm"; 25 still exceeds 20, so no blanks are added and "b.asm " is returned without
// the date.
QString TPrintLayout::HeadLine(const QString& path, const QString& version, const QString& date, int chars)
{
    QString name = path;
    if (name.size() + version.size() + date.size() > chars)
        name = QFileInfo(path).fileName();
    QString blanks;
    while (name.size() + version.size() + blanks.size() + date.size() < chars)
        blanks += ' ';
    const QString line = name + version + blanks + date;
    return line.size() > chars ? name + version : line;
}

void TPrintLayout::pageFrame(QPainter& painter, const TPrintSource& source, int page)
{
    painter.setFont(plain_);
    painter.setPen(Qt::black);
    const QFontMetrics fm(plain_);
    if (settings_.Headline) {
        const QString text = HeadLine(source.Path, source.Version, Date, (right_ - left_) / cw_);
        painter.drawText(left_, top_ + fm.ascent(), text);
    }
    if (settings_.PageNumbers) {
        const QString text = "- " + QString::number(page) + " -";
        const int width = fm.horizontalAdvance(text);
        painter.drawText(left_ + (right_ - left_ - width) / 2, footerY_ + fm.ascent(), text);
    }
}

void TPrintLayout::columnRule(QPainter& painter, int column)
{
    // The rule runs down the middle of the gap after the given column. Example: left 186, width
    // 970, gap 59 and column 0 give 186 + 970 + 29 = 1185.
    const int x = left_ + column * (columnWidth_ + gap_) + columnWidth_ + gap_ / 2;
    painter.save();
    painter.setPen(QPen(Qt::black, PenWidth()));
    painter.drawLine(x, textTop_, x, lowest_);
    painter.restore();
}

void TPrintLayout::row(QPainter& painter, int column, int y, const std::string& text, const std::string& classes)
{
    // The renderer paints from x 0, so the column's left edge is set by translation; save and
    // restore undo that shift for the next row.
    const int x = left_ + column * (columnWidth_ + gap_);
    painter.save();
    painter.translate(x, 0);
    renderer_.PaintRow(painter, context_, y, text, classes, 0, TLineMarker::None, -1);
    if (hilite_) {
        // A symbol the project does not define: a zig-zag below the run, five points to a character.
        painter.setPen(QPen(colours_ ? colorFromSetting(settings_.TextColor(hilite::kUnknownSymbol)) : QColor(Qt::black),
                            PenWidth()));
        // Each run of unknown-symbol classes gets one polyline, with a point every fifth of a
        // character alternating between 9/10 of the line height and the full height minus one; a
        // 2-character run has 10 segments.
        const int n = static_cast<int>(classes.size());
        for (int i = 0; i < n;) {
            if (static_cast<uint8_t>(classes[static_cast<std::size_t>(i)]) != hilite::kUnknownSymbol) {
                ++i;
                continue;
            }
            int j = i;
            while (j < n && static_cast<uint8_t>(classes[static_cast<std::size_t>(j)]) == hilite::kUnknownSymbol)
                ++j;
            const int left = i * cw_;
            QPolygon zigzag;
            zigzag << QPoint(left, y + lh_ * 9 / 10 - 1);
            for (int s = 1; s <= (j - i) * 5; ++s)
                zigzag << QPoint(left + s * cw_ / 5, y + ((s & 1) + 9) * lh_ / 10 - 1);
            painter.drawPolyline(zigzag);
            i = j;
        }
    }
    painter.restore();
}

// Rows fill a column, then the next column, then a new page. A column gets its rule only when it
// is left for the next, so the last column on a page has none.
int TPrintLayout::Paint(QPainter& painter, const TPrintSource& source, const TPrintAreaList& ranges,
                        const std::function<bool()>& newPage, int pageLimit)
{
    context_.Colouring = source.IsAssembler && hilite_;
    context_.SymbolMarking = source.SymbolMarking;
    const int chars = std::max(columnWidth_ / cw_, 1);
    int page = 1, column = 0, y = textTop_;
    pageFrame(painter, source, page);
    // Room for one more row: the next column, or a new page with its head line and footer.
    auto room = [&]() {
        // lowest_ is the top of the last row that fits, so a y equal to it still has room.
        if (y <= lowest_)
            return true;
        if (column + 1 < columns_) {
            if (settings_.ColumnLine)
                columnRule(painter, column);
            ++column;
        } else {
            if ((pageLimit > 0 && page >= pageLimit) || !newPage())
                return false;
            ++page;
            column = 0;
            pageFrame(painter, source, page);
        }
        y = textTop_;
        return true;
    };
    std::string classes;
    uint8_t fill = 0;
    for (int r = 0; r < ranges.count(); ++r) {
        const TPrintArea& area = ranges.item(r);
        const int digits = static_cast<int>(QString::number(area.Last).size());
        for (int n = area.First; n <= area.Last; ++n) {
            std::string text = source.LineAt(n);
            TLineRenderer::Classes(context_, n - 1, text, classes, fill);
            std::string indent;
            if (settings_.LineNumbers) {
                const std::string number = QString::number(n).rightJustified(digits, ' ').toStdString() + ' ';
                text.insert(0, number);
                classes.insert(0, number.size(), static_cast<char>(hilite::kLineNumber));
                indent.assign(number.size(), ' ');
            }
            // An indent as wide as the column is dropped; otherwise continuation pieces would take
            // zero characters and the loop would never advance.
            if (indent.size() >= static_cast<std::size_t>(chars))
                indent.clear();
            std::size_t from = 0;
            bool first = true;
            do {
                std::string pieceText, pieceClasses;
                if (!first) {
                    pieceText = indent;
                    pieceClasses.assign(indent.size(), static_cast<char>(hilite::kLineNumber));
                }
                // Continuation pieces take the column width less the indent. Without LineBreak, a
                // single piece holds the first chars characters and the rest is cut off.
                const std::size_t take = settings_.LineBreak ? static_cast<std::size_t>(chars) - pieceText.size()
                                                             : static_cast<std::size_t>(chars);
                pieceText += text.substr(from, take);
                // from can pass the end of classes, so the start is capped; substr throws for a
                // start beyond the string.
                pieceClasses += classes.substr(std::min(from, classes.size()), take);
                from += take;
                first = false;
                // When room() refuses, because the page limit is reached or newPage returned
                // false, painting stops and the pages painted so far are reported.
                if (!room())
                    return page;
                row(painter, column, y, pieceText, pieceClasses);
                y += lh_;
            } while (settings_.LineBreak && from < text.size());
        }
        if (r + 1 < ranges.count())
            y += lh_; // an empty line between ranges
    }
    return page;
}
