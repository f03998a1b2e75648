// Layout of the help markup: one pass that measures or draws, top-aligned runs of text, wrapping at
// blanks, hanging indents, links and tables.
#include "HelpLayout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "HelpSymbolFont.h"

namespace {

// Margins: the left margin is also kept on the right, since Layout takes 2 * kLeft off the width;
// kTop is where the first paragraph starts.
constexpr int kLeft = 5;
constexpr int kTop = 5;

enum TFamily { kSans, kMono, kSymbol };

// Font of the markup at one moment.
struct TFontState {
    int family = kSans;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int size = 10;

    // Packs the whole state into one int for the font cache: family in bits 0-1, bold 2, italic 3,
    // underline 4, and size from bit 5, clamped to 1..400. Mono, bold and size 10 gives 1 | 4 |
    // 320 = 325.
    int key() const { return family | bold << 2 | italic << 3 | underline << 4 | std::clamp(size, 1, 400) << 5; }
};

// A font with its metrics; advances are summed per character (kerning is off, so a drawn run is
// exactly as wide as measured).
struct TFontInfo {
    QFont font;
    QFontMetricsF metrics;
    float ascent = 0;
    int height = 0;
    // Advance cache for codes below 256, where -1 means not yet measured; other characters go to
    // the hash.
    std::array<float, 256> latin{};
    QHash<char16_t, float> other;

    explicit TFontInfo(const QFont& f) : font(f), metrics(f)
    {
        ascent = static_cast<float>(metrics.ascent());
        // Line height rounded up to a whole pixel.
        height = static_cast<int>(std::ceil(metrics.height()));
        latin.fill(-1.0f);
    }

    float advance(QChar c)
    {
        const char16_t u = c.unicode();
        if (u < 256) {
            float& a = latin[u];
            if (a < 0)
                a = static_cast<float>(metrics.horizontalAdvance(c));
            return a;
        }
        auto it = other.find(u);
        if (it == other.end())
            it = other.insert(u, static_cast<float>(metrics.horizontalAdvance(c)));
        return *it;
    }
};

const QColor kMarkupColours[] = {
    QColor(0xFF, 0x00, 0xFF), // \0 fuchsia
    QColor(0x80, 0x00, 0x00), // \1 maroon
    QColor(0x00, 0x80, 0x00), // \2 green
    QColor(0x00, 0x00, 0x80), // \3 navy
    QColor(0x00, 0x80, 0x80), // \4 teal
    QColor(0x80, 0x00, 0x80), // \5 purple
    QColor(0xFF, 0x00, 0x00), // \6 red
    QColor(0x00, 0xFF, 0x00), // \7 lime
    QColor(0x00, 0x00, 0xFF), // \8 blue
    QColor(0x00, 0xFF, 0xFF), // \9 aqua
};
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kGray(0x80, 0x80, 0x80);

// Font size in points to pixels at the 96 dots per inch the texts were written for, so that
// measuring and drawing agree on every paint device.
int pixelSize(int points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Index of the "\t" that ends a table whose text starts at from (commands are read in pairs, so
// "\/t" is no end), or -1.
qsizetype tableEnd(QStringView text, qsizetype from)
{
    // Reads backslash pairs: a backslash followed by 't' ends the table, and the result is the
    // backslash's index.
    for (qsizetype j = from; j + 1 < text.size(); ++j) {
        if (text[j] != u'\\')
            continue;
        if (text[j + 1] == u't')
            return j;
        // Skips the command character of any other pair.
        ++j;
    }
    return -1;
}

// A table's text split into its header, cells and flags.
struct TTableText {
    bool valid = false;
    int cols = 0;
    int rows = 0;
    bool grid = false;
    bool frame = false;
    int ended = 0; // number of cells ended by "\,"
    std::vector<QString> cells;
    std::vector<bool> centred;
};

TTableText splitTable(QStringView text)
{
    TTableText t;
    // Without four leading digits the table is invalid and has no cells.
    if (text.size() < 4 || !isDigit(text[0]) || !isDigit(text[1]) || !isDigit(text[2]) || !isDigit(text[3]))
        return t;
    t.valid = true;
    // Two digits each: "0302" means 3 columns and 2 rows.
    t.cols = (text[0].unicode() - u'0') * 10 + (text[1].unicode() - u'0');
    t.rows = (text[2].unicode() - u'0') * 10 + (text[3].unicode() - u'0');
    QString cell;
    bool centred = false;
    for (qsizetype i = 4; i < text.size(); ++i) {
        const QChar c = text[i];
        // A lone backslash at the very end stays in the cell text.
        if (c != u'\\' || i + 1 >= text.size()) {
            cell.append(c);
            continue;
        }
        const QChar cmd = text[++i];
        // "\," ends a cell, "\-" turns on the grid, "\=" the frame, and "\C" centres the current
        // cell. Any other pair is kept for paragraph() to interpret inside the cell.
        if (cmd == u',') {
            t.cells.push_back(cell);
            t.centred.push_back(centred);
            cell.clear();
            centred = false;
            ++t.ended;
        } else if (cmd == u'-') {
            t.grid = true;
        } else if (cmd == u'=') {
            t.frame = true;
        } else if (cmd == u'C') {
            centred = true;
        } else {
            cell.append(c);
            cell.append(cmd);
        }
    }
    // Cells are padded with empty ones, or cut, to columns times rows; text after the last "\," is
    // not a cell.
    const auto count = static_cast<std::size_t>(t.cols * t.rows);
    t.cells.resize(count);
    t.centred.resize(count, false);
    return t;
}

} // namespace

// Style, font cache and the state of one layout run, shared by paragraph() and table().
struct THelpLayout::TImpl {
    QColor textColour = Qt::black;
    QColor linkColour = Qt::blue;
    int fontSize = 10;
    QImage checkMask; // alpha = how dark the picture's pixel is
    // Tinted copy of checkMask for checkTintedColour.
    QImage checkTinted;
    QColor checkTintedColour;
    // Fonts are created on demand under TFontState::key() and kept for the object's life; the
    // unique_ptr keeps cur valid as the map grows.
    std::unordered_map<int, std::unique_ptr<TFontInfo>> fonts;

    // The state of one layout run.
    TFontState font;
    TFontInfo* cur = nullptr;
    QColor colour;
    bool linkOpen = false;
    QString linkTarget;
    int indent = 0;
    bool narrow = false;
    QPainter* painter = nullptr;
    // Turned off while a table draws its cells, since measuring those cells has already reported
    // their markup errors.
    bool recordFaults = true;
    std::vector<TAnchor>* links = nullptr;
    std::vector<THelpFault>* faults = nullptr;

    TFontInfo& info(const TFontState& s)
    {
        auto& slot = fonts[s.key()];
        if (!slot) {
            // Mono has its own face; sans and symbol share the other, with symbol text remapped
            // per character in append().
            QFont f(QString::fromLatin1(s.family == kMono ? "Courier New" : "MS Sans Serif"));
            f.setPixelSize(pixelSize(std::max(1, s.size)));
            f.setBold(s.bold);
            f.setItalic(s.italic);
            f.setUnderline(s.underline);
            f.setKerning(false);
            slot = std::make_unique<TFontInfo>(f);
        }
        return *slot;
    }
    void setFont(const TFontState& s)
    {
        font = s;
        cur = &info(s);
    }

    // Adds a markup error at a position in the markup, but only while recording and with a list
    // attached.
    void fault(int position, const char* message)
    {
        if (recordFaults && faults)
            faults->push_back({position, QString::fromLatin1(message)});
    }

    const QImage& tintedCheck(const QColor& c)
    {
        // Rebuilt only when the colour changes: premultiplied colour times mask alpha, so alpha
        // 128 in red gives (128, 0, 0, 128).
        if (checkTinted.isNull() || checkTintedColour != c) {
            checkTinted = QImage(checkMask.size(), QImage::Format_ARGB32_Premultiplied);
            checkTinted.setDevicePixelRatio(checkMask.devicePixelRatio());
            for (int y = 0; y < checkMask.height(); ++y) {
                const auto* src = reinterpret_cast<const QRgb*>(checkMask.constScanLine(y));
                auto* dst = reinterpret_cast<QRgb*>(checkTinted.scanLine(y));
                for (int x = 0; x < checkMask.width(); ++x) {
                    const int a = qAlpha(src[x]);
                    dst[x] = qRgba(c.red() * a / 255, c.green() * a / 255, c.blue() * a / 255, a);
                }
            }
            checkTintedColour = c;
        }
        return checkTinted;
    }

    int paragraph(QStringView text, int base, int left, int top, int width, bool draw, int* naturalWidth);
    void table(QStringView text, int base, int& x, int lineTop, int& lineHeight, bool draw, int& maxX);
};

namespace {

// One paragraph being laid out: the pending run and the line.
struct TLine {
    // A run gathers characters in one font and colour; it is written out when a command changes
    // the state or a wrap breaks it.
    THelpLayout::TImpl& d;
    const int left;
    const int width; // 0 = no limit
    const bool draw;
    int x;
    int lineTop;
    int lineHeight = 0;
    // Rightmost x reached, giving the paragraph's natural width.
    int maxX;
    QString run;
    float runWidth = 0;
    // Index in run of its last blank, and the run's width up to it, for wrapping.
    qsizetype lastBlank = -1;
    float widthBeforeBlank = 0;

    TLine(THelpLayout::TImpl& impl, int l, int t, int w, bool dr) : d(impl), left(l), width(w), draw(dr), x(l), lineTop(t), maxX(l) {}

    // Each new line starts at the hanging indent.
    void newLine()
    {
        lineTop += lineHeight;
        lineHeight = 0;
        x = left + d.indent;
    }

    // Writes a run at x on the current line; link text that would pass the right edge starts a new
    // line first, and link text wider than a whole line breaks at its blanks.
    void write(QString text, float w)
    {
        if (text.isEmpty())
            return;
        // Only link text is broken here; plain text wraps as it is appended.
        if (d.linkOpen && width > 0) {
            // A new line only when something is already on this one, so a link that is too wide on
            // its own is not pushed down again and again.
            if (x + std::lround(w) > left + width && x > left + d.indent)
                newLine();
            while (x + std::lround(w) > left + width) {
                qsizetype cut = -1;
                float cutWidth = 0, sum = 0;
                // Finds the last blank before which the text still fits; a blank at index 0 is
                // passed over, so no piece is empty. Without such a blank, the rest is written
                // past the edge.
                for (qsizetype k = 0; k < text.size(); ++k) {
                    if (text[k] == u' ' && k > 0) {
                        if (x + std::lround(sum) > left + width)
                            break;
                        cut = k;
                        cutWidth = sum;
                    }
                    sum += d.cur->advance(text[k]);
                }
                if (cut < 0)
                    break;
                put(text.left(cut), cutWidth);
                text.remove(0, cut + 1);
                // The width left: the piece written and the blank dropped after it.
                w -= cutWidth + d.cur->advance(u' ');
                newLine();
            }
        }
        put(text, w);
    }

    // Text is drawn top-aligned, on the baseline at lineTop plus ascent. Drawn link pieces wider
    // than 4 pixels are kept as click rectangles with a 2 pixel margin; measuring keeps none.
    void put(const QString& text, float w)
    {
        const int wi = static_cast<int>(std::lround(w));
        // A line is as tall as its tallest font.
        lineHeight = std::max(lineHeight, d.cur->height);
        if (draw) {
            d.painter->setFont(d.cur->font);
            d.painter->setPen(d.colour);
            d.painter->drawText(QPointF(x, lineTop + d.cur->ascent), text);
            if (d.linkOpen && wi > 4)
                d.links->push_back({d.linkTarget, QRect(x - 2, lineTop - 2, wi + 4, lineHeight + 4)});
        }
        x += wi;
        maxX = std::max(maxX, x);
    }

    void flush()
    {
        write(run, runWidth);
        run.clear();
        runWidth = 0;
        lastBlank = -1;
    }

    void append(QChar c)
    {
        // Symbol characters are mapped before measuring, so the advance is that of the glyph
        // drawn.
        if (d.font.family == kSymbol)
            c = THelpLayout::SymbolChar(c);
        const float a = d.cur->advance(c);
        if (c == u' ') {
            lastBlank = run.size();
            widthBeforeBlank = runWidth;
        }
        run.append(c);
        runWidth += a;
        // Link text is not wrapped per character; write() breaks it.
        if (!d.linkOpen && width > 0 && x + std::lround(runWidth) > left + width)
            wrap();
    }

    // At a blank, the text before it is written, the blank is dropped and the rest is measured
    // again as the start of the next line. Without a blank, on an empty line the run is written
    // past the edge. With text already there, the run moves to the next line whole.
    void wrap()
    {
        lineHeight = std::max(lineHeight, d.cur->height);
        if (lastBlank >= 0) {
            write(run.left(lastBlank), widthBeforeBlank);
            run.remove(0, lastBlank + 1);
            runWidth = 0;
            for (QChar c : std::as_const(run))
                runWidth += d.cur->advance(c);
            lastBlank = -1;
        } else if (x == left + d.indent) {
            flush();
        }
        newLine();
    }
};

} // namespace

// Lays out or draws one paragraph from (left, top) and returns its height. naturalWidth gets the
// widest x reached minus left.
int THelpLayout::TImpl::paragraph(QStringView text, int base, int left, int top, int width, bool draw, int* naturalWidth)
{
    TLine line(*this, left, top, width, draw);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\\') {
            line.append(c);
            continue;
        }
        // A trailing backslash is reported and the rest of the paragraph ignored.
        if (i + 1 >= n) {
            fault(base + static_cast<int>(i), "backslash at the end of a paragraph");
            break;
        }
        const QChar cmd = text[++i];
        if (cmd == u'/') {
            line.append(u'\\');
            continue;
        }
        // The run is written before any command, so it is drawn in the font and colour it was
        // measured in.
        line.flush();
        TFontState f = font;
        switch (cmd.unicode()) {
        case u'B': f.bold = true; break;
        case u'b': f.bold = false; break;
        case u'I': f.italic = true; break;
        case u'i': f.italic = false; break;
        case u'U': f.underline = true; break;
        case u'u': f.underline = false; break;
        // Each \H or \h changes the size by 2.
        case u'H': f.size += 2; break;
        case u'h': f.size -= 2; break;
        case u'L': f.family = kMono; break;
        case u'l': f.family = kSans; break;
        case u'Y': f.family = kSymbol; break;
        case u'y': f.family = kSans; break;
        case u'.': colour = textColour; break;
        case u'<': colour = kSilver; break;
        case u'>': colour = kGray; break;
        case u'S':
            // \S sets a hanging indent at the current x. Layouts narrower than kNarrowWidth start
            // a new line without one instead.
            if (narrow) {
                indent = 0;
                line.newLine();
            } else {
                indent = line.x - left;
            }
            break;
        case u's': indent = 0; break;
        // \d goes back to the indent column on the same line; a narrow layout moves down a line
        // first.
        case u'd':
            if (narrow) {
                line.lineTop += line.lineHeight;
                line.lineHeight = 0;
            }
            line.x = left + indent;
            break;
        case u'c':
            // The check mark is drawn top-aligned at its device-independent size, in the current
            // colour; without a picture nothing is drawn.
            if (!checkMask.isNull()) {
                const QSize size = checkMask.deviceIndependentSize().toSize();
                line.lineHeight = std::max(line.lineHeight, size.height());
                if (draw)
                    painter->drawImage(QPoint(line.x, line.lineTop), tintedCheck(colour));
                line.x += size.width();
                line.maxX = std::max(line.maxX, line.x);
            }
            break;
        case u'A': {
            // After \A, the text up to '|' is the target and the text after it is shown as the
            // link until \a. Without a '|', the rest of the paragraph becomes the target and
            // nothing is shown.
            const qsizetype bar = text.indexOf(u'|', i + 1);
            if (linkOpen)
                fault(base + static_cast<int>(i - 1), "link inside a link");
            if (bar < 0) {
                fault(base + static_cast<int>(i - 1), "link without \"|\"");
                linkTarget = text.mid(i + 1).toString();
                i = n;
            } else {
                linkTarget = text.mid(i + 1, bar - i - 1).toString();
                i = bar;
            }
            linkOpen = true;
            colour = linkColour;
            break;
        }
        case u'a':
            if (!linkOpen)
                fault(base + static_cast<int>(i - 1), "\\a without a link");
            linkOpen = false;
            colour = textColour;
            break;
        case u'T': {
            // The table starts at the current x on the current line.
            const qsizetype end = tableEnd(text, i + 1);
            if (end < 0)
                fault(base + static_cast<int>(i - 1), "table not ended by \\t");
            const qsizetype stop = end < 0 ? n : end;
            table(text.mid(i + 1, stop - i - 1), base + static_cast<int>(i + 1), line.x, line.lineTop, line.lineHeight,
                  draw, line.maxX);
            // end + 1 is the 't' of "\t"; the loop's ++i steps past it.
            i = end < 0 ? n : end + 1;
            break;
        }
        default:
            if (cmd >= u'0' && cmd <= u'9')
                colour = kMarkupColours[cmd.unicode() - u'0'];
            else
                fault(base + static_cast<int>(i - 1), "unknown command");
            break;
        }
        // The font is looked up again only when a command changed it.
        if (f.key() != font.key())
            setFont(f);
    }
    line.flush();
    // A link still open is closed, so it cannot carry into the next paragraph.
    if (linkOpen) {
        fault(base + static_cast<int>(n), "link not ended by \\a");
        linkOpen = false;
        colour = textColour;
    }
    if (naturalWidth)
        *naturalWidth = line.maxX - left;
    return line.lineTop + line.lineHeight - top;
}

// Each cell is measured without a width limit. A column is as wide as its widest cell plus
// padding, and a row as tall as its tallest cell plus padding; then the cells are drawn.
void THelpLayout::TImpl::table(QStringView text, int base, int& x, int lineTop, int& lineHeight, bool draw, int& maxX)
{
    const TTableText t = splitTable(text);
    if (!t.valid) {
        fault(base, "table without four digits of columns and rows");
        return;
    }
    // A wrong cell count is reported, but layout goes on with the padded cells.
    if (t.ended != t.cols * t.rows)
        fault(base, "number of table cells differs from columns times rows");
    if (t.cols == 0 || t.rows == 0)
        return;

    // Cells are laid out from the same state for measuring and drawing; the table leaves the
    // state as it found it.
    const TFontState savedFont = font;
    const QColor savedColour = colour;
    const int savedIndent = indent;
    const bool savedRecord = recordFaults;
    const bool savedLinkOpen = linkOpen;
    const QString savedLinkTarget = linkTarget;
    // Cells get no hanging indent.
    indent = 0;

    // Padding of 10 with a grid and 4 without, split evenly on both sides of each cell.
    const int pad = t.grid ? 10 : 4;
    const std::size_t count = t.cells.size();
    std::vector<int> cellWidth(count), colWidth(static_cast<std::size_t>(t.cols), 0), rowHeight(static_cast<std::size_t>(t.rows), 0);
    for (std::size_t k = 0; k < count; ++k) {
        int natural = 0;
        const int h = paragraph(t.cells[k], base, 0, 0, 0, false, &natural) + pad;
        cellWidth[k] = natural + pad;
        auto& cw = colWidth[k % static_cast<std::size_t>(t.cols)];
        auto& rh = rowHeight[k / static_cast<std::size_t>(t.cols)];
        cw = std::max(cw, cellWidth[k]);
        rh = std::max(rh, h);
    }
    setFont(savedFont);
    colour = savedColour;
    linkOpen = savedLinkOpen;
    linkTarget = savedLinkTarget;

    // A frame adds half the padding around the table: 5 pixels when a grid is also on.
    const int off = t.frame ? pad / 2 : 0;
    const int tx = x + off;
    const int ty = lineTop + off;
    int tableWidth = 0, tableHeight = 0;
    for (int w : colWidth)
        tableWidth += w;
    for (int h : rowHeight)
        tableHeight += h;

    if (draw) {
        recordFaults = false;
        int cy = ty;
        for (int r = 0; r < t.rows; ++r) {
            int cx = tx;
            for (int c = 0; c < t.cols; ++c) {
                const std::size_t k = static_cast<std::size_t>(r * t.cols + c);
                const std::size_t col = static_cast<std::size_t>(c);
                // Centred cells move by half the spare width: a 50 pixel cell in an 80 pixel
                // column moves 15.
                const int shift = t.centred[k] ? (colWidth[col] - cellWidth[k]) / 2 : 0;
                paragraph(t.cells[k], base, cx + pad / 2 + shift, cy + pad / 2, colWidth[col], true, nullptr);
                cx += colWidth[col];
            }
            cy += rowHeight[static_cast<std::size_t>(r)];
        }
        const QColor line = textColour;
        if (t.grid) {
            int gx = tx;
            for (int c = 0; c + 1 < t.cols; ++c) {
                gx += colWidth[static_cast<std::size_t>(c)];
                // Grid lines are 1 pixel wide and only between cells. The frame is 2 pixels wide,
                // across the table's outer edge.
                painter->fillRect(gx, ty, 1, tableHeight, line);
            }
            int gy = ty;
            for (int r = 0; r + 1 < t.rows; ++r) {
                gy += rowHeight[static_cast<std::size_t>(r)];
                painter->fillRect(tx, gy, tableWidth, 1, line);
            }
        }
        if (t.frame) {
            painter->fillRect(tx - 1, ty - 1, tableWidth + 2, 2, line);
            painter->fillRect(tx - 1, ty + tableHeight - 1, tableWidth + 2, 2, line);
            painter->fillRect(tx - 1, ty - 1, 2, tableHeight + 2, line);
            painter->fillRect(tx + tableWidth - 1, ty - 1, 2, tableHeight + 2, line);
        }
        recordFaults = savedRecord;
    }
    setFont(savedFont);
    colour = savedColour;
    indent = savedIndent;
    linkOpen = savedLinkOpen;
    linkTarget = savedLinkTarget;

    // Text continues after the table and its frame margin; the line grows to the table's height.
    x = tx + tableWidth + off;
    maxX = std::max(maxX, x);
    lineHeight = std::max(lineHeight, tableHeight + 2 * off);
}

THelpLayout::THelpLayout() : d_(std::make_unique<TImpl>()) {}
THelpLayout::~THelpLayout() = default;

void THelpLayout::SetStyle(const QColor& text, const QColor& link, int fontSize)
{
    d_->textColour = text;
    d_->linkColour = link;
    d_->fontSize = fontSize;
}

// Mask alpha is the picture's alpha times its darkness, so white turns transparent and black
// opaque. An opaque pixel of gray level 64 gives 191.
void THelpLayout::SetCheckMark(const QImage& picture)
{
    QImage src = picture.convertToFormat(QImage::Format_ARGB32);
    QImage mask(src.size(), QImage::Format_ARGB32);
    mask.setDevicePixelRatio(picture.devicePixelRatio());
    for (int y = 0; y < src.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* m = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int darkness = 255 - qGray(s[x]);
            m[x] = qRgba(0, 0, 0, qAlpha(s[x]) * darkness / 255);
        }
    }
    d_->checkMask = mask;
    // The old tint is dropped, so the next draw tints the new mask.
    d_->checkTinted = QImage();
}

// Measures when painter is null and draws otherwise. The result is the height used, kTop included;
// links and errors are collected anew on each call.
int THelpLayout::Layout(const QString& markup, int width, QPainter* painter)
{
    TImpl& d = *d_;
    links_.clear();
    faults_.clear();
    d.links = &links_;
    d.faults = &faults_;
    d.painter = painter;
    d.recordFaults = true;
    TFontState initial;
    initial.size = d.fontSize;
    d.setFont(initial);
    d.colour = d.textColour;
    d.linkOpen = false;
    d.indent = 0;
    d.narrow = width < kNarrowWidth;
    const int available = std::max(1, width - 2 * kLeft);

    int top = kTop;
    const QStringView text(markup);
    qsizetype start = 0;
    // A paragraph ends at a doubled backslash; other pairs are skipped whole, so "\/" followed by
    // a backslash is no end.
    const auto paragraphEnd = [&](qsizetype from) {
        for (qsizetype j = from; j + 1 < text.size(); ++j)
            if (text[j] == u'\\') {
                if (text[j + 1] == u'\\')
                    return j;
                ++j;
            }
        return text.size();
    };
    while (true) {
        const qsizetype end = paragraphEnd(start);
        top += d.paragraph(text.mid(start, end - start), static_cast<int>(start), kLeft, top, available, painter != nullptr,
                           nullptr);
        if (end >= text.size())
            break;
        // Skips the two backslashes.
        start = end + 2;
    }
    d.painter = nullptr;
    return top;
}

QChar THelpLayout::SymbolChar(QChar c) { return QChar(static_cast<char16_t>(helpSymbolChar(c.unicode()))); }

namespace {

// Plain text from markup: a doubled backslash becomes a newline and "\/" a backslash. Symbol text
// is mapped, link targets are left out while link text stays, tables become rows of tab-separated
// cells, and other commands are dropped.
void appendPlain(QString& out, QStringView text)
{
    bool symbol = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\\' || i + 1 >= text.size()) {
            out.append(symbol ? THelpLayout::SymbolChar(c) : c);
            continue;
        }
        const QChar cmd = text[++i];
        if (cmd == u'\\') {
            out.append(u'\n');
        } else if (cmd == u'/') {
            out.append(u'\\');
        } else if (cmd == u'Y') {
            symbol = true;
        } else if (cmd == u'y' || cmd == u'l') {
            symbol = false;
        } else if (cmd == u'A') {
            const qsizetype bar = text.indexOf(u'|', i + 1);
            // Skips the target; the loop's ++i steps past the '|'.
            i = bar < 0 ? text.size() : bar;
        } else if (cmd == u'T') {
            const qsizetype end = tableEnd(text, i + 1);
            const qsizetype stop = end < 0 ? text.size() : end;
            const TTableText t = splitTable(text.mid(i + 1, stop - i - 1));
            for (std::size_t k = 0; k < t.cells.size(); ++k) {
                appendPlain(out, t.cells[k]);
                // A tab after each cell and a newline after a row's last; two columns give
                // "a\tb\nc\td\n".
                out.append(k % static_cast<std::size_t>(t.cols) + 1 == static_cast<std::size_t>(t.cols) ? u'\n' : u'\t');
            }
            i = end < 0 ? text.size() : end + 1;
        }
    }
}

} // namespace

QString THelpLayout::PlainText(const QString& markup)
{
    QString out;
    out.reserve(markup.size());
    appendPlain(out, markup);
    return out;
}
