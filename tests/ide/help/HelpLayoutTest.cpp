// The help markup laid out into images: the shipped topics, links, tables, hanging indents.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSet>
#include <map>

#include "Ansi.h"
#include "HelpLayout.h"
#include "QtAnsi.h"
#include "StringList.h"

namespace {

// Topics of one help file: upper-cased name -> text.
std::map<QString, QString> loadTopics(const char* file)
{
    TStringList lines;
    EXPECT_TRUE(lines.loadFromFile(std::string(ORBIL_SOURCE_DIR) + "data/" + file)) << file;
    std::map<QString, QString> topics;
    for (const std::string& line : lines) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        // Names are upper-cased so that links, whose targets are upper-cased the same way before
        // lookup, match regardless of case; emplace keeps the first text when a name repeats, and
        // lines without "=" were skipped above.
        topics.emplace(fromAnsi(ansi::upper(line.substr(0, eq))), fromAnsi(std::string_view(line).substr(eq + 1)));
    }
    return topics;
}

// Lays the markup out and draws it on a white page of the given width.
QImage draw(THelpLayout& layout, const QString& markup, int width, int* height = nullptr)
{
    // Layout runs twice, first with no painter to measure the height and then with the painter to
    // draw; the page is 20 pixels taller than measured, and the assertion below requires both
    // passes to return the same height.
    const int h = layout.Layout(markup, width, nullptr);
    QImage image(width, h + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const int drawn = layout.Layout(markup, width, &p);
    EXPECT_EQ(drawn, h) << "measuring and drawing agree";
    if (height)
        *height = h;
    return image;
}

// A pixel counts as dark when its grey value is below 100 of 255, which takes in anti-aliased
// glyph edges as well as solid black.
bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 100; }

THelpLayout& plainLayout()
{
    // One layout is shared by every test that calls this; its Links and Faults describe only the
    // most recent Layout call, so each test reads them straight after drawing.
    static THelpLayout layout;
    layout.SetStyle(Qt::black, Qt::blue, 10);
    return layout;
}

QString markup(const char* text) { return QString::fromUtf8(text); }

} // namespace

TEST(HelpLayout, EveryShippedTopicLaysOutWithoutFaultsAndLinksToExistingTopics)
{
    const auto parser = loadTopics("PARSER.SHP");
    ASSERT_FALSE(parser.empty());
    THelpLayout layout;
    // A solid 13×13 check mark picture is set so that topics that draw the mark have an image to
    // place.
    QImage hook(13, 13, QImage::Format_ARGB32);
    hook.fill(Qt::black);
    layout.SetCheckMark(hook);
    int topicCount = 0;
    for (const char* file : {"PARSER.SHP", "TGT_Z80.SHP", "TGT_51.SHP", "TGT_AVR.SHP", "TGT_48.SHP"}) {
        const auto topics = loadTopics(file);
        ASSERT_FALSE(topics.empty()) << file;
        for (const auto& [name, text] : topics) {
            ++topicCount;
            // Each topic is laid out at 600 and at 300 pixels, so the narrow pass also exercises
            // wrapping of text and links.
            for (int width : {600, 300}) {
                const QImage image = draw(layout, text, width);
                // The report quotes 40 characters of the topic starting 20 before the fault
                // position, clamped at the start of the text.
                for (const THelpFault& f : layout.Faults())
                    ADD_FAILURE() << file << " " << name.toStdString() << " at " << f.position << ": " << f.message.toStdString()
                                  << " near \"" << text.mid(std::max(0, f.position - 20), 40).toStdString() << "\"";
                for (const TAnchor& a : layout.Links()) {
                    // A target may name a topic of the same file or one of PARSER.SHP, which every
                    // target file can link to.
                    const QString target = fromAnsi(ansi::upper(toAnsi(a.target)));
                    EXPECT_TRUE(topics.count(target) || parser.count(target))
                        << file << " " << name.toStdString() << " links to missing topic " << a.target.toStdString();
                    // Tables do not wrap: in a narrow page they may reach past the right edge.
                    EXPECT_TRUE(a.rect.left() >= 0 && a.rect.top() >= 0 && a.rect.bottom() < image.height())
                        << name.toStdString();
                }
            }
            // Reads the links of the last pass (300 pixels): a topic whose text holds a link
            // command must have produced at least one anchor.
            EXPECT_TRUE(layout.Links().size() > 0 || !text.contains(QLatin1String("\\A"))) << name.toStdString();
        }
    }
    // Guards against the files loading only partly; each topic is counted once, not once per
    // width.
    EXPECT_GT(topicCount, 300);
}

TEST(HelpLayout, LinkRectanglesLieWhereTheLinkTextIs)
{
    THelpLayout& layout = plainLayout();
    const QImage image = draw(layout, markup("Vorher \\AZIEL|Verweis\\a nachher und \\AZWEI|noch einer\\a."), 600);
    ASSERT_EQ(layout.Links().size(), 2u);
    EXPECT_EQ(layout.Links()[0].target, "ZIEL");
    EXPECT_EQ(layout.Links()[1].target, "ZWEI");
    int blueInside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Blue means the link colour: strong blue with little red or green, so black text and
            // anti-aliased grey do not count.
            const bool blue = qBlue(c) > 150 && qRed(c) < 100 && qGreen(c) < 100;
            if (!blue)
                continue;
            const bool inside = layout.Links()[0].rect.contains(x, y) || layout.Links()[1].rect.contains(x, y);
            EXPECT_TRUE(inside) << x << "," << y;
            blueInside += inside;
        }
    // At least 50 blue pixels must fall inside, so the loop above cannot pass merely because
    // nothing was drawn blue.
    EXPECT_GT(blueInside, 50);
    // Black text stays outside the rectangles (apart from the two pixels of margin).
    const QRect first = layout.Links()[0].rect.adjusted(2, 2, -2, -2);
    // The rectangle shrunk by 2 pixels on each side must hold no dark pixel that is not blue, i.e.
    // no plain black text overlaps the link.
    for (int y = first.top(); y <= first.bottom(); ++y)
        for (int x = first.left(); x <= first.right(); ++x)
            EXPECT_FALSE(dark(image, x, y) && qBlue(image.pixel(x, y)) < 100) << x << "," << y;
}

TEST(HelpLayout, LinkThatWouldPassTheEdgeMovesToTheNextLine)
{
    THelpLayout& layout = plainLayout();
    draw(layout, markup("Ein Satz, der fast bis an den Rand reicht: \\AZ|ein langer Verweistext\\a"), 420);
    ASSERT_EQ(layout.Links().size(), 1u);
    // A left edge of 3 is the page margin, and a top below 5 shows the link started a new line
    // instead of running past the edge.
    EXPECT_EQ(layout.Links()[0].rect.left(), 3);
    EXPECT_GT(layout.Links()[0].rect.top(), 5);
}

TEST(HelpLayout, TableWithGridDrawsLinesBetweenTheCells)
{
    THelpLayout& layout = plainLayout();
    int height = 0;
    const QImage grid = draw(layout, markup("\\T0202\\-A\\,B\\,C\\,D\\,\\t"), 600, &height);
    EXPECT_TRUE(layout.Faults().empty());
    // The table is taken to start 5 pixels down; bottom is the last measured row.
    const int top = 5, bottom = height - 1;
    // Exactly one column is dark from the table's top to its bottom: the line between the columns.
    std::vector<int> vertical;
    for (int x = 0; x < grid.width(); ++x) {
        bool all = true;
        for (int y = top; y <= bottom && all; ++y)
            all = dark(grid, x, y);
        if (all)
            vertical.push_back(x);
    }
    ASSERT_EQ(vertical.size(), 1u);
    const int gx = vertical[0];
    // Assumes the table starts at x = 5 with two equal columns, so the divider lies at the middle;
    // e.g. a divider at x = 45 gives a table width of 80.
    const int tableWidth = 2 * (gx - 5);
    // Exactly one row is dark across the table: the line between the rows.
    std::vector<int> horizontal;
    for (int y = 0; y < grid.height(); ++y) {
        bool all = true;
        for (int x = 5; x < 5 + tableWidth && all; ++x)
            all = dark(grid, x, y);
        if (all)
            horizontal.push_back(y);
    }
    ASSERT_EQ(horizontal.size(), 1u);
    // The horizontal divider lies within one pixel of halfway between top and bottom, as the two
    // rows hold one letter each.
    EXPECT_NEAR(horizontal[0] - top, (bottom - top) / 2, 1);
    // The four letters lie in the four quarters.
    const auto darkIn = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (dark(grid, x, y))
                    return true;
        return false;
    };
    // Each quarter is searched a pixel or two clear of the dividers so the lines themselves are
    // not taken for letters; the right bound has 20 pixels of slack.
    EXPECT_TRUE(darkIn(6, top + 1, gx - 1, horizontal[0] - 1));
    EXPECT_TRUE(darkIn(gx + 2, top + 1, 5 + tableWidth + 20, horizontal[0] - 1));
    EXPECT_TRUE(darkIn(6, horizontal[0] + 2, gx - 1, bottom));
    EXPECT_TRUE(darkIn(gx + 2, horizontal[0] + 2, 5 + tableWidth + 20, bottom));

    // Without "\-" there are no lines.
    const QImage plain = draw(layout, markup("\\T0202A\\,B\\,C\\,D\\,\\t"), 600, &height);
    // Only the final run of each column is kept, so the check is that no column stays dark from y
    // = 5 all the way to the last row.
    for (int x = 0; x < plain.width(); ++x) {
        int run = 0;
        for (int y = 5; y < height; ++y)
            run = dark(plain, x, y) ? run + 1 : 0;
        EXPECT_LT(run, height - 5) << x;
    }
}

TEST(HelpLayout, FrameIsDrawnAroundTheTable)
{
    THelpLayout& layout = plainLayout();
    int height = 0;
    const QImage framed = draw(layout, markup("\\T0101\\=Feld\\,\\t"), 600, &height);
    // Padding 4, so the table starts 2 pixels in; the frame is 2 pixels wide around it.
    int top = -1;
    // The frame's top edge is found by scanning column 8 downward; it must lie between rows 5 and
    // 7.
    for (int y = 0; y < height && top < 0; ++y)
        if (dark(framed, 8, y))
            top = y;
    ASSERT_GE(top, 5);
    EXPECT_LE(top, 7);
    // Walks right along the top row from x = 6 while pixels stay dark, measuring how far the top
    // edge reaches.
    int right = 6;
    while (right + 1 < framed.width() && dark(framed, right + 1, top))
        ++right;
    EXPECT_GT(right, 30) << "the frame's top edge runs across the cell";
    // Either column 6 or 7 must be dark down to 3 pixels above the bottom, which is the frame's
    // 2-pixel left edge.
    for (int y = top; y < height - 3; ++y)
        EXPECT_TRUE(dark(framed, 6, y) || dark(framed, 7, y)) << "left edge at " << y;
    const QImage open = draw(layout, markup("\\T0101Feld\\,\\t"), 600, &height);
    // The same table without the frame command leaves the row where the top edge was free of dark
    // pixels.
    for (int x = 6; x < 30; ++x)
        EXPECT_FALSE(dark(open, x, top)) << x;
}

TEST(HelpLayout, CentredCellIsShiftedIntoTheMiddleOfItsColumn)
{
    THelpLayout& layout = plainLayout();
    // The narrow link "A" and the wide one lie in the same column; centred, their centres agree
    // within 2 pixels and the narrow one starts more than 20 pixels further right.
    draw(layout, markup("\\T0102\\C\\AX|A\\a\\,\\AY|Eine breite Zelle\\a\\,\\t"), 600);
    ASSERT_EQ(layout.Links().size(), 2u);
    EXPECT_NEAR(layout.Links()[0].rect.center().x(), layout.Links()[1].rect.center().x(), 2);
    EXPECT_GT(layout.Links()[0].rect.left(), layout.Links()[1].rect.left() + 20);
    draw(layout, markup("\\T0102\\AX|A\\a\\,\\AY|Eine breite Zelle\\a\\,\\t"), 600);
    ASSERT_EQ(layout.Links().size(), 2u);
    EXPECT_EQ(layout.Links()[0].rect.left(), layout.Links()[1].rect.left());
}

TEST(HelpLayout, NarrowWindowStartsHangingTextOnNewLinesAtTheLeftEdge)
{
    THelpLayout& layout = plainLayout();
    const QString text = markup("\\BWort\\b \\S\\AX|weiter\\a\\d\\AY|Text folgt\\a");
    // One pixel below kNarrowWidth: the hanging parts go onto new lines starting at the left
    // margin of 3 instead of at an indent.
    draw(layout, text, THelpLayout::kNarrowWidth - 1);
    ASSERT_EQ(layout.Links().size(), 2u);
    const QRect weiter = layout.Links()[0].rect, folgt = layout.Links()[1].rect;
    EXPECT_EQ(weiter.left(), 3);
    EXPECT_GT(weiter.top(), 3);
    EXPECT_EQ(folgt.left(), 3);
    EXPECT_GT(folgt.top(), weiter.top());

    // Wide: the indent is where \S stood; \d in the next paragraph goes back to it.
    draw(layout, markup("\\BWort\\b \\S\\AX|weiter\\a\\\\\\d\\AY|Text\\a\\s"), THelpLayout::kNarrowWidth);
    ASSERT_EQ(layout.Links().size(), 2u);
    EXPECT_GT(layout.Links()[0].rect.left(), 20);
    EXPECT_EQ(layout.Links()[1].rect.left(), layout.Links()[0].rect.left());
    EXPECT_GT(layout.Links()[1].rect.top(), layout.Links()[0].rect.top());
}

TEST(HelpLayout, WrappedLinesContinueAtTheHangingIndent)
{
    THelpLayout& layout = plainLayout();
    // Thirty words force the text to wrap at 500 pixels, putting the final link on a later line.
    QString text = markup("\\BLD\\b \\S");
    for (int i = 0; i < 30; ++i)
        text += markup("Wort ");
    text += markup("\\AZ|Ende\\a");
    draw(layout, text, 500);
    ASSERT_EQ(layout.Links().size(), 1u);
    // Measures the indent with a short version; the long text is then laid out again because Links
    // reflects only the last Layout call.
    const QImage image = draw(layout, markup("\\BLD\\b \\S\\AZ|Anfang\\a"), 500);
    const int indent = layout.Links()[0].rect.left();
    draw(layout, text, 500);
    EXPECT_GE(layout.Links()[0].rect.left(), indent);
    EXPECT_GT(layout.Links()[0].rect.top(), 30);
    (void)image;
}

TEST(HelpLayout, ColoursAndCheckMarkAreDrawnInTheCurrentTextColour)
{
    THelpLayout layout;
    layout.SetStyle(Qt::black, Qt::blue, 10);
    QImage hook(13, 13, QImage::Format_ARGB32);
    hook.fill(Qt::transparent);
    // Nine black pixels on the diagonal (2 to 10) in an otherwise transparent mark; the test
    // expects exactly these nine to appear red.
    for (int i = 2; i < 11; ++i)
        hook.setPixel(i, i, qRgb(0, 0, 0));
    layout.SetCheckMark(hook);
    const QImage image = draw(layout, markup("\\6\\c\\2XXX"), 300);
    int red = 0, green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            red += qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
            green += qGreen(c) > 100 && qRed(c) < 60 && qBlue(c) < 60;
        }
    EXPECT_EQ(red, 9) << "the picture's dark pixels in red";
    EXPECT_GT(green, 10);
}

TEST(HelpLayout, FaultsAreReported)
{
    THelpLayout& layout = plainLayout();
    // Lays out without a painter and returns how many faults that pass reported.
    const auto faults = [&](const char* text) {
        layout.Layout(markup(text), 500, nullptr);
        return layout.Faults().size();
    };
    // A text using many commands yields no fault; each later text contains exactly one error and
    // must report exactly one.
    EXPECT_EQ(faults("\\BGut\\b \\AX|Verweis\\a \\T0101\\-Zelle\\,\\t \\/ \\Ya\\y \\H\\h \\0\\9\\<\\>\\."), 0u);
    EXPECT_EQ(faults("Unbekannt \\Q"), 1u);
    EXPECT_EQ(faults("\\AX|offen\\\\weiter"), 1u);
    EXPECT_EQ(faults("\\AX|offen"), 1u);
    EXPECT_EQ(faults("\\T1x02A\\,\\t"), 1u);
    EXPECT_EQ(faults("\\T0202A\\,B\\,C\\,\\t"), 1u);
    // Cell contents may be processed more than once during table layout, yet an unknown command
    // inside a cell must be counted only once.
    EXPECT_EQ(faults("\\T0101\\Q\\,\\t"), 1u) << "commands inside cells are checked once";
}

TEST(HelpLayout, PlainTextAndSymbolCharacters)
{
    // Letters map to Greek symbols, while a digit passes through unchanged.
    EXPECT_EQ(THelpLayout::SymbolChar(u'a'), QChar(u'α'));
    EXPECT_EQ(THelpLayout::SymbolChar(u'W'), QChar(u'Ω'));
    EXPECT_EQ(THelpLayout::SymbolChar(u'1'), QChar(u'1'));
    // PlainText drops formatting, turns a line break into a newline, keeps the link text, maps the
    // symbol letter, and joins table cells with tabs within a row and newlines between rows.
    EXPECT_EQ(THelpLayout::PlainText(markup("\\BTitel\\b\\\\\\AZ|Verweis\\a \\Yp\\y \\/\\T0202a\\,b\\,c\\,d\\,\\tx")),
              QString::fromUtf8("Titel\nVerweis π \\a\tb\nc\td\nx"));
}

TEST(HelpLayout, LinkWiderThanTheLineBreaksAtItsBlanks)
{
    THelpLayout& layout = plainLayout();
    // A link longer than the 300-pixel line is split at its blanks into several anchors, each with
    // the same target and none reaching past the right margin of 297.
    draw(layout, markup("Allgemeines: \\AZ|Schreibweisen, Register, Bedingungen, Flags und noch mehr\\a, weiter"), 300);
    ASSERT_GE(layout.Links().size(), 2u);
    for (const TAnchor& a : layout.Links()) {
        EXPECT_EQ(a.target, "Z");
        EXPECT_LE(a.rect.right(), 300 - 5 + 2);
    }
    EXPECT_GT(layout.Links()[1].rect.top(), layout.Links()[0].rect.top());
}
