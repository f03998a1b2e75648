// Printing: the line list, the dialog's miniatures, and pages printed to PDF read back with
// poppler's pdftoppm and pdftotext.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <cmath>
#include <cstdio>

#include "CodePrinter.h"
#include "GlobalOptionsUnit.h"
#include "HiliteClasses.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "ParserExports.h"
#include "PrintCodeDialog.h"
#include "PrintLayout.h"
#include "PrintRanges.h"
#include "PrintTexts.h"
#include "QtAnsi.h"
#include "TestSupport.h"

namespace {

// Parses the list with ParseLineList for a file of lineCount lines and flattens the area list into
// (First, Last) pairs in the list's own order, so a test can compare it with a plain vector
// literal.
std::vector<std::pair<int, int>> ranges(const QString& text, int lineCount)
{
    const TPrintAreaList list = ParseLineList(text, lineCount);
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < list.count(); ++i)
        out.emplace_back(list.item(i).First, list.item(i).Last);
    return out;
}

using Ranges = std::vector<std::pair<int, int>>;

// True only when both pdftoppm and pdftotext can be found on the PATH; each PDF test that reads
// pages back skips without them.
bool havePoppler()
{
    return !QStandardPaths::findExecutable("pdftoppm").isEmpty() &&
           !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

// Starts the program, waits up to 60 seconds and returns whatever it wrote to standard output,
// decoded as UTF-8. Standard error is not read, so a failed run shows up only as empty or missing
// output.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The source: row markers ("r0001") tell the printed lines apart.
std::vector<std::string> source(int lines)
{
    std::vector<std::string> out;
    // "r%04d" fills five characters plus the terminator for numbers up to 9999; for example, i = 7
    // gives "r0007".
    char row[16];
    for (int i = 1; i <= lines; ++i) {
        std::snprintf(row, sizeof row, "r%04d", i);
        // Every line is the same instruction, so the marker in the comment is the only thing that
        // tells two printed lines apart.
        out.push_back(std::string("        LD      A,12H          ; ") + row);
    }
    return out;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The line list

TEST(PrintLineList, RangesAreSortedAndClampedIntoTheFile)
{
    EXPECT_EQ(ranges("5-3", 20), (Ranges{{3, 5}}));
    EXPECT_EQ(ranges("0", 20), (Ranges{{1, 1}}));
    // An end past the file is cut down to its last line: 999 becomes 20.
    EXPECT_EQ(ranges("1-999", 20), (Ranges{{1, 20}}));
    // The ranges keep the order they were typed in, so 80 still comes before 5; only the two ends
    // within one range are ordered.
    EXPECT_EQ(ranges("1,4-17,80,5", 100), (Ranges{{1, 1}, {4, 17}, {80, 80}, {5, 5}}));
    EXPECT_EQ(ranges("8-12", 20), (Ranges{{8, 12}}));
    // A single line past the end is moved to the last line: 30 becomes 20.
    EXPECT_EQ(ranges("30", 20), (Ranges{{20, 20}}));
    // Both rules together: 0 is raised to 1 and the ends are swapped, which gives 1 to 3.
    EXPECT_EQ(ranges("3-0", 20), (Ranges{{1, 3}}));
    EXPECT_EQ(ranges("2 - 4x", 20), (Ranges{{2, 4}})); // other characters are ignored
}

// CheckLineList looks only at the syntax and takes no line count. It returns an empty string for a
// valid list and the message text otherwise.
TEST(PrintLineList, TheCheckNamesWhatIsWrong)
{
    const QString bad = utf8(prttext::kBadList);
    EXPECT_EQ(bad, QString::fromUtf8("Die Angabe des Druckbereichs ist fehlerhaft. Bitte geben Sie eine durch Kommata "
                                     "getrennte Liste von Seiten («1,4») und Seitenbereichen («1-4,6,9-13») ein."));
    // An empty list, leading, doubled or trailing commas, a leading dash, two dashes in one range
    // and a dangling dash all give the general message.
    for (const char* text : {"", ",1", "1,,2", "-1", "1-2-3", "1,", "1-", "1,-"})
        EXPECT_EQ(CheckLineList(text), bad) << text;
    // 5-3 passes the check even though it is backwards; ParseLineList swaps it later.
    for (const char* text : {"1", "1,4", "1-4,6,9-13", "5-3"})
        EXPECT_TRUE(CheckLineList(text).isEmpty()) << text;
    // A character other than digits, commas and dashes gets its own message, which names the
    // character in guillemets.
    EXPECT_EQ(CheckLineList("1;4"),
              QString::fromUtf8("Die Angabe des Druckbereichs enthält ein unzulässiges Zeichen («;»). Bitte geben Sie "
                                "eine durch Kommata getrennte Liste von Seiten und Seitenbereichen ein."));
    // The message is built as kBadCharBefore, then the offending character, then kBadCharAfter.
    // Here that character is the trailing blank itself, although ParseLineList skips blanks.
    EXPECT_EQ(CheckLineList("1 "), utf8(prttext::kBadCharBefore) + ' ' + utf8(prttext::kBadCharAfter));
}

// HeadLine joins the path and the middle text and pads with blanks so the date ends at the given
// width. When that is too long, the path shrinks to the file name. When even that does not fit,
// the date is dropped. Second case: the full path plus the middle text is 42 characters, more than
// 30, so "prog.asm v1.2 Build 3 " (22 characters) is used, followed by 30 − 22 − 1 = 7 blanks and
// the one-character date. Third case: "prog.asm " is 9 characters, and a 17-character date cannot
// fit in 10.
TEST(PrintLayout, TheHeadLinePutsTheDateAtTheRightOrDropsIt)
{
    // "/w/prog.asm " is 12 characters and the date is 15, so 40 − 12 − 15 = 13 blanks go between
    // them.
    EXPECT_EQ(TPrintLayout::HeadLine("/w/prog.asm", " ", "1.2.26 10:00:00", 40),
              QString("/w/prog.asm ") + QString(13, ' ') + "1.2.26 10:00:00");
    // Too long with the path: only the file name.
    EXPECT_EQ(TPrintLayout::HeadLine("/a/very/long/folder/prog.asm", " v1.2 Build 3 ", "D", 30),
              QString("prog.asm v1.2 Build 3 ") + QString(30 - 22 - 1, ' ') + "D");
    // Too long even so: no date.
    EXPECT_EQ(TPrintLayout::HeadLine("/a/prog.asm", " ", "1.2.2026 10:00:00", 10), QString("prog.asm "));
}

// ---------------------------------------------------------------------------------------------
// The dialog

class PrintDialog : public ::testing::Test {
protected:
    PrintDialog()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(dir.file("scratch.pdf")));
        // The metrics are read after the printer is switched to PDF output, so they describe that
        // page.
        metrics = TPageMetrics::Of(printer);
        file.Path = "/w/prog.asm";
        file.Lines = source(400);
        file.IsAssembler = true;
        // The dialog receives only this sample for its miniatures, not the whole file.
        sample = TCodePrinter::Sample(file, 10);
    }

    TTempDir dir;
    QPrinter printer{QPrinter::HighResolution};
    TPageMetrics metrics;
    TPrintSource file, sample;
    // These are default options. The tests check that the dialog writes back to them only when OK
    // is pressed.
    TLocalOptions settings;
};

TEST_F(PrintDialog, TheSampleStartsAtTheCaretOr250LinesBeforeTheEnd)
{
    EXPECT_EQ(TCodePrinter::Sample(file, 10).FirstNumber, 11);
    // Starting after caret 300 would leave fewer than 250 of the 400 lines, so the start moves
    // back to 400 − 250 + 1 = 151.
    EXPECT_EQ(TCodePrinter::Sample(file, 300).FirstNumber, 151);
    TPrintSource small = file;
    small.Lines.resize(20);
    const TPrintSource s = TCodePrinter::Sample(small, 5);
    EXPECT_EQ(s.FirstNumber, 1);
    ASSERT_EQ(s.Lines.size(), 250u);
    // Index 25 lies beyond the 20 real lines.
    EXPECT_EQ(s.Lines[25], " "); // past the end a blank
}

TEST_F(PrintDialog, CaptionRangeDefaultsAndVisibility)
{
    // The arguments after the sample are the file's line count and the selection's first and last
    // line; 0, 0 means there is no selection. Passing the PDF printer's name selects the PDF
    // caption.
    TPrintCodeDialog dialog(settings, metrics, utf8(prttext::kPdfPrinter), sample, 400, 0, 0);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Drucken auf PDF-Datei"));
    EXPECT_TRUE(dialog.WholeDocument->isChecked());
    EXPECT_FALSE(dialog.Selection->isEnabled());
    EXPECT_EQ(dialog.LineField->text(), "1-400");
    // A selection from 3 to 9 preselects the Selection option and fills the line field with "3-9".
    TPrintCodeDialog withSelection(settings, metrics, "lp", sample, 400, 3, 9);
    EXPECT_TRUE(withSelection.Selection->isChecked());
    EXPECT_EQ(withSelection.LineField->text(), "3-9");
    // The window must be shown for isVisible to report anything, because Qt returns false for
    // widgets whose window is not shown.
    dialog.show();
    EXPECT_TRUE(dialog.SyntaxHilite->isVisible()); // an assembler file
    EXPECT_FALSE(dialog.SyntaxColors->isVisible());
    // The colour option appears only once highlighting is switched on.
    dialog.SyntaxHilite->setChecked(true);
    EXPECT_TRUE(dialog.SyntaxColors->isVisible());
    dialog.LineField->setFocus();
    // Typing into the line field switches the range option to Lines.
    QTest::keyClick(dialog.LineField, Qt::Key_5);
    EXPECT_TRUE(dialog.Lines->isChecked());
    // Every control has a name for the accessibility tree.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue; // the spin box's own editor
        // Only controls that take input are checked; labels and containers may go without names.
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w) ||
            qobject_cast<QComboBox*>(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        }
    }
}

TEST_F(PrintDialog, OkWithABadLineListSaysSoAndStaysOpen)
{
    // dialogs.infoDialog() gives the test the message window the dialog opens.
    TMessageDialogs dialogs;
    TPrintCodeDialog dialog(settings, metrics, "lp", sample, 400, 0, 0);
    dialog.show();
    // The button is looked up by object name, so the test does not depend on its label.
    auto* ok = dialog.findChild<QPushButton*>("OkButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->toolTip(), QString::fromUtf8("Akzeptiert die Einstellungen und beginnt den Ausdruck"));
    // "1-4," breaks the syntax and "1x" contains a bad character, so each takes a different
    // message path.
    for (const char* list : {"1-4,", "1x"}) {
        dialog.Lines->setChecked(true);
        dialog.LineField->setText(list);
        QString caption, text;
        // ok->click() does not return while the message is open, so this zero-delay timer fires
        // inside the message's event loop. It records the caption and text, then rejects the
        // message so the click can return.
        QTimer::singleShot(0, [&] {
            TInfoDialog* info = dialogs.infoDialog();
            caption = info->windowTitle();
            text = info->Label1->text();
            info->reject();
        });
        ok->click();
        EXPECT_EQ(caption, "Drucken") << list;
        // The text shown equals CheckLineList's result, so the dialog reports through that check.
        EXPECT_EQ(text, CheckLineList(list)) << list;
        EXPECT_TRUE(dialog.isVisible()) << list;
    }
    dialog.LineField->setText("1-4,6");
    ok->click();
    // The valid list "1-4,6" lets OK close the dialog with the Lines range.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Range(), TPrintCodeDialog::TRange::Lines);
}

TEST_F(PrintDialog, MarginsAreLimitedByThePrinterAndOkCopiesTheScratchSettings)
{
    // A left margin of 5000 mm lies far beyond any page.
    settings.LeftBorder = 5000;
    TPrintCodeDialog dialog(settings, metrics, "lp", sample, 400, 0, 0);
    // Pixels are converted to millimetres as px × 25.4 / dpi and rounded. For example, 4800 px at
    // 1200 dpi is 101.6 mm, which rounds to 102.
    const int printableMm = static_cast<int>(std::lround(metrics.PrintableWidth * 25.4 / metrics.DpiX));
    EXPECT_EQ(dialog.LeftBorder->maximum(), dialog.LeftBorder->minimum() + printableMm);
    // The minimum is the printer's unprintable offset, in millimetres.
    EXPECT_EQ(dialog.LeftBorder->minimum(), static_cast<int>(std::lround(metrics.OffsetX * 25.4 / metrics.DpiX)));
    // The out-of-range 5000 lands in the working copy clamped to the spin box's maximum.
    EXPECT_EQ(dialog.Scratch().LeftBorder, dialog.LeftBorder->maximum());
    dialog.Columns->setValue(3);
    EXPECT_EQ(settings.Columns, 1); // only OK changes the settings
    // Scratch() is the dialog's working copy of the settings, and it already holds the new column
    // count.
    EXPECT_EQ(dialog.Scratch().Columns, 3);
}

TEST_F(PrintDialog, ThePreviewsRepaintWhenAValueChanges)
{
    // The head line starts switched off, so switching it on must change the miniature.
    settings.Headline = false;
    TPrintCodeDialog dialog(settings, metrics, "lp", sample, 400, 0, 0);
    dialog.resize(760, 520);
    dialog.show();
    // Grabbing before the window is exposed could capture an unpainted widget.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    TPrintPreview* preview = dialog.Previews[0];
    const QImage before = preview->grab().toImage();
    // ORBIL_PRINT_SHOTS names a directory for screenshots. It does not affect whether the test
    // passes.
    if (const char* shots = std::getenv("ORBIL_PRINT_SHOTS"))
        dialog.grab().save(QString::fromLocal8Bit(shots) + "/print-dialog.png");
    dialog.Headline->setChecked(true);
    // A change starts PreviewTimer instead of repainting at once; the miniature is redrawn only
    // after the timer has run out.
    EXPECT_TRUE(dialog.PreviewTimer.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.PreviewTimer.isActive(), 2000);
    // The short wait lets the pending paint event run before the grab.
    QTest::qWait(50);
    const QImage after = preview->grab().toImage();
    EXPECT_NE(before, after);
    // The redraw time is a figure to read (bench/print_bench measures printing), not a pass mark:
    // a loaded or sanitizer build takes longer.
    std::printf("[ figure ] preview redraw %.2f ms\n", preview->LastPaintMs);
    // The other pages show the same miniature.
    dialog.Pages->setCurrentIndex(2);
    // On the third tab, its own miniature must follow the column count.
    dialog.Columns->setValue(2);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.PreviewTimer.isActive(), 2000);
    const QImage twoColumns = dialog.Previews[2]->grab().toImage();
    std::printf("[ figure ] preview redraw, two columns %.2f ms\n", dialog.Previews[2]->LastPaintMs);
    if (const char* shots = std::getenv("ORBIL_PRINT_SHOTS"))
    {
        dialog.grab().save(QString::fromLocal8Bit(shots) + "/print-dialog-columns.png");
        // Tab index 1 is switched to only for the screenshot.
        dialog.Pages->setCurrentIndex(1);
        dialog.grab().save(QString::fromLocal8Bit(shots) + "/print-dialog-margins.png");
    }
    // The two-column miniature must differ from the one-column miniature with a head line.
    EXPECT_NE(twoColumns, after);
}

// ---------------------------------------------------------------------------------------------
// Printing to PDF

class PrintToPdf : public ::testing::Test {
protected:
    // The host is built from the program's binary directory. Syntax highlighting is prepared with
    // the Z80 target before any printing, so printed instructions can be coloured.
    PrintToPdf() : host(ORBIL_BIN_DIR)
    {
        PARSER_PREPARESYNTAXHILITE("LABELMODE=0;", "", "TGT_Z80.so", "PROCTYPE=Z80CPU;", &host);
        // PdfOnly is static; the destructor resets it so later tests do not inherit it.
        TCodePrinter::PdfOnly = true;
        // The source path decides the output: print() expects prog.pdf beside it.
        request.File.Path = QString::fromStdString(dir.file("prog.asm"));
        request.File.IsAssembler = true;
        // Three highlight classes get distinct colours, so a coloured-pixel count can see the
        // highlighting.
        settings.SetTextColor(hilite::kInstruction, 0x0000FF); // red
        settings.SetTextColor(hilite::kComment, 0x008000);     // green
        settings.SetTextColor(hilite::kNumber, 0xFF0000);      // blue
    }
    ~PrintToPdf() override { TCodePrinter::PdfOnly = false; }

    // Prints and returns the pages' text.
    QStringList print(bool batch = true)
    {
        QString where;
        // With batch true the job runs without the dialog; with false the dialog is shown and
        // BeforeShow drives it. where receives the path of the written file.
        EXPECT_TRUE(TCodePrinter::Print(nullptr, settings, request, batch, where));
        EXPECT_EQ(where, QString::fromStdString(dir.file("prog.pdf")));
        // pdftotext separates pages with a form feed, and -layout keeps the two columns side by
        // side on one text row. The trailing form feed leaves an empty last piece, which is
        // removed.
        QStringList pages = run("pdftotext", {"-layout", where, "-"}).split('\f');
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }
    // Coloured pixels (clearly neither gray nor black) on the first page at 50 dpi.
    int colouredPixels(const char* shot)
    {
        const QString prefix = QString::fromStdString(dir.file("page"));
        // pdftoppm names its output prefix-N.png and pads N to the digits of the page count, so
        // both "-1" and "-01" are tried.
        run("pdftoppm", {"-r", "50", "-f", "1", "-l", "1", "-png", QString::fromStdString(dir.file("prog.pdf")), prefix});
        QImage image(prefix + "-1.png");
        if (image.isNull())
            image.load(prefix + "-01.png");
        EXPECT_FALSE(image.isNull());
        if (const char* shots = std::getenv("ORBIL_PRINT_SHOTS"))
            image.save(QString::fromLocal8Bit(shots) + "/" + shot);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel counts when its highest and lowest channels differ by more than 60. For
                // example, (0,128,0) differs by 128 and counts, while a gray (90,90,90) differs by
                // 0 and does not.
                n += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
            }
        return n;
    }

    TTempDir dir;
    TTestHost host;
    TLocalOptions settings;
    // The request carries the file and, where set, the selection's anchor and caret lines.
    TPrintRequest request;
};

TEST_F(PrintToPdf, TwoColumnsWithHeadLinePageNumbersAndLineNumbers)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils missing";
    constexpr int kLines = 300;
    request.File.Lines = source(kLines);
    settings.Headline = settings.PageNumbers = settings.LineNumbers = true;
    settings.PrintSyntaxHilite = settings.SyntaxColors = true;
    settings.Columns = 2;
    settings.PrintFontName = "DejaVu Sans Mono";
    settings.PrintFontSize = 10;
    const QStringList pages = print();

    // The page count follows from the rows of a column.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir.file("scratch.pdf")));
    // A PDF printer at the same resolution gives the page metrics from which TPrintLayout derives
    // the rows of one column.
    const TPrintLayout layout(settings, TPageMetrics::Of(printer));
    const int perPage = 2 * layout.RowsPerColumn();
    // This guards the page-count check against a layout too small to say anything.
    ASSERT_GT(perPage, 20);
    // This is rounding-up division. For example, 120 lines per page gives (300 + 119) / 120 = 3
    // pages.
    EXPECT_EQ(pages.size(), (kLines + perPage - 1) / perPage) << perPage;

    const QRegularExpression rowMarker("r(\\d{4})");
    // The number at the start of a text row belongs to the left column.
    const QRegularExpression leading("^\\s*(\\d+) ");
    int expected = 1;
    int bothColumns = 0;
    for (int p = 0; p < pages.size(); ++p) {
        const QString& page = pages[p];
        EXPECT_TRUE(page.contains("prog.asm")) << p; // the head line
        // The page number is printed as "- n -", counting from 1.
        EXPECT_TRUE(page.contains(QString("- %1 -").arg(p + 1))) << p;
        // The left column: line numbers in order, each beside its own line.
        for (const QString& line : page.split('\n')) {
            const auto number = leading.match(line);
            const auto marker = rowMarker.match(line);
            // Rows without both a leading number and a marker, such as the head line and the page
            // number, are skipped.
            if (!number.hasMatch() || !marker.hasMatch())
                continue;
            const int n = number.captured(1).toInt();
            // match() finds the first marker, which is the left column's, so it must equal that
            // row's line number.
            EXPECT_EQ(marker.captured(1).toInt(), n) << line.toStdString();
            // expected carries over from page to page, so the numbers must rise through the whole
            // document.
            if (n < expected)
                ADD_FAILURE() << "out of order: " << line.toStdString();
            expected = n;
            // Two markers on one text row mean the right column holds a line beside the left one.
            auto it = rowMarker.globalMatch(line);
            int markers = 0;
            while (it.hasNext()) {
                it.next();
                ++markers;
            }
            bothColumns += markers == 2; // text in the second column beside the first
        }
    }
    EXPECT_GT(bothColumns, 10);
    // Every line once.
    QString all = pages.join('\n');
    // Each marker must appear exactly once, so no line is lost or repeated across the columns and
    // pages.
    for (int i = 1; i <= kLines; ++i)
        EXPECT_EQ(all.count(QString::asprintf("r%04d", i)), 1) << i;
    EXPECT_GT(colouredPixels("print-page-colours.png"), 50);

    settings.SyntaxColors = false;
    // The second run overwrites prog.pdf. Highlighting stays on but without colours, so not a
    // single pixel may count.
    print();
    EXPECT_EQ(colouredPixels("print-page-black.png"), 0);
}

TEST_F(PrintToPdf, LineNumbersTakeTheDigitsOfTheRangesEnd)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils missing";
    request.File.Lines = source(20);
    request.HasSelection = true;
    // The anchor and caret lines are one below the printed numbers: 7 and 11 print the lines
    // marked r0008 to r0012.
    request.AnchorLine = 7;
    request.CaretLine = 11;
    settings.LineNumbers = true;
    const QStringList pages = print();
    ASSERT_EQ(pages.size(), 1);
    // Two digits, right-aligned, and a blank before the text.
    EXPECT_TRUE(pages[0].contains(QRegularExpression("(^|\\n) 8 +LD +A,12H +; r0008"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QRegularExpression("\\n12 +LD +A,12H +; r0012")));
    // The lines just outside the selection must be missing.
    EXPECT_FALSE(pages[0].contains("r0007"));
    EXPECT_FALSE(pages[0].contains("r0013"));
}

TEST_F(PrintToPdf, TheDialogsLineListPrintsItsRangesInOrderWithAnEmptyLineBetween)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils missing";
    request.File.Lines = source(100);
    // BeforeShow receives the dialog before it is shown. The zero-delay timer fires once the
    // dialog's event loop runs; it then fills in the list and presses OK.
    TCodePrinter::BeforeShow = [](TPrintCodeDialog& dialog) {
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.Lines->setChecked(true);
            dialog.LineField->setText("1,4-17,80,5");
            dialog.findChild<QPushButton*>("OkButton")->click();
        });
    };
    const QStringList pages = print(false);
    // The hook is static and is cleared so later prints are not driven by it.
    TCodePrinter::BeforeShow = nullptr;
    ASSERT_EQ(pages.size(), 1);
    QStringList rows;
    for (const QString& line : pages[0].split('\n'))
        rows << (line.contains(" r") ? line.section(" r", -1) : QString());
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    // The expected rows are 1, a blank, 4 to 17, a blank, 80, a blank, 5: the ranges in the order
    // typed, with one empty line between them and none after the last.
    QStringList expected = {"0001", ""};
    for (int i = 4; i <= 17; ++i)
        expected << QString::asprintf("%04d", i);
    expected << "" << "0080" << "" << "0005";
    EXPECT_EQ(rows, expected) << pages[0].toStdString();
}

TEST_F(PrintToPdf, CancelInTheDialogAbortsTheJob)
{
    // No poppler check is needed here, because only the file's absence is tested.
    request.File.Lines = source(10);
    TCodePrinter::BeforeShow = [](TPrintCodeDialog& dialog) {
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.findChild<QPushButton*>("CancelButton")->click(); });
    };
    QString where;
    // Cancel makes Print return false, and no prog.pdf is written.
    EXPECT_FALSE(TCodePrinter::Print(nullptr, settings, request, false, where));
    TCodePrinter::BeforeShow = nullptr;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.file("prog.pdf"))));
}

TEST_F(PrintToPdf, LongLinesWrapIndentedBehindTheLineNumbers)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils missing";
    // The 300 x's and " end" cannot fit on one printed line, so with LineBreak set they must wrap.
    request.File.Lines = {std::string(300, 'x') + " end", "short"};
    settings.LineNumbers = settings.LineBreak = true;
    const QStringList pages = print();
    ASSERT_EQ(pages.size(), 1);
    const QStringList lines = pages[0].split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].trimmed().startsWith("1 xxx"));
    // A continuation row carries no line number, only the indented text.
    EXPECT_TRUE(lines[1].trimmed().startsWith("xxx"));
    EXPECT_TRUE(pages[0].contains("end"));
    // The second source line keeps its own number 2 after the wrapped first line.
    EXPECT_TRUE(lines.last().trimmed().startsWith("2 short"));
}

TEST_F(PrintToPdf, AnUndefinedSymbolGetsAZigZagInItsColour)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils missing";
    // With tracking cleared, nowhere_at_all_today is not a known symbol.
    PARSER_SYMBOLTRACKCLEAR(); // only the predefined symbols are known
    request.File.Lines = {"        JP      nowhere_at_all_today", "        JP      nowhere_at_all_today"};
    // SymbolMarking on the file switches on the marking of unknown symbols.
    request.File.SymbolMarking = true;
    settings.PrintSyntaxHilite = settings.SyntaxColors = true;
    settings.PrintFontSize = 24;
    settings.SetTextColor(hilite::kUnknownSymbol, 0xFF00FF); // magenta
    print();
    const QString prefix = QString::fromStdString(dir.file("zig"));
    // At 100 dpi the single-page document is written as zig-1.png.
    run("pdftoppm", {"-r", "100", "-f", "1", "-l", "1", "-png", QString::fromStdString(dir.file("prog.pdf")), prefix});
    QImage image(prefix + "-1.png");
    ASSERT_FALSE(image.isNull());
    if (const char* shots = std::getenv("ORBIL_PRINT_SHOTS"))
        image.copy(0, 0, image.width(), image.height() / 6).save(QString::fromLocal8Bit(shots) + "/print-zigzag.png");
    int magenta = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Strong red and blue with little green is counted as the magenta of the mark.
            magenta += c.red() > 150 && c.blue() > 150 && c.green() < 100;
        }
    EXPECT_GT(magenta, 100);
}

// The built program runs as a separate process with /P and must write the PDF and exit on its own.
TEST(PrintProgram, SwitchPPrintsWithoutADialogAndEnds)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils missing";
    // The report names the PDF file in the language of the settings.
    const struct {
        const char* language;
        QString report;
    } languages[] = {{"DE", utf8(prttext::kPdfWritten)}, {"EN", "Printing to PDF file: "}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        TTempDir dir;
        // The source uses CRLF line endings; its second line's marker is checked in the PDF.
        writeFile(dir.file("prog.asm"), "start:  LD      A,12H   ; r0001\r\n        JP      start   ; r0002\r\n");
        // The ini file picks the program's language.
        writeFile(dir.file("orbil.ini"), std::string("[Editor]\r\nLanguage=") + l.language + "\r\n");
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform and the HOME and XDG paths in the temporary directory keep the
        // run away from a display and from the user's configuration.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", QString::fromStdString(dir.file("home")));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(dir.file("home/.config")));
        env.insert("XDG_DATA_HOME", QString::fromStdString(dir.file("home/.local/share")));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(dir.file("run")));
        // ORBIL_INI points the program at this test's ini file.
        env.insert("ORBIL_INI", QString::fromStdString(dir.file("orbil.ini")));
        QDir().mkpath(QString::fromStdString(dir.file("home")));
        QDir().mkpath(QString::fromStdString(dir.file("run")));
        process.setProcessEnvironment(env);
        // The working directory is the temporary directory, so the relative "prog.asm" resolves
        // there and prog.pdf is written beside it.
        process.setWorkingDirectory(QString::fromStdString(dir.file("")));
        process.start(QString(ORBIL_BIN_DIR) + "orbil", {"/P", "prog.asm"});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        // Standard error is shown when the exit code is not 0.
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        const QString pdf = QString::fromStdString(dir.file("prog.pdf"));
        ASSERT_TRUE(QFile::exists(pdf));
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        // The report is followed by the full path of the PDF.
        EXPECT_TRUE(output.contains(l.report + pdf)) << output.toStdString();
        EXPECT_TRUE(run("pdftotext", {"-layout", pdf, "-"}).contains("r0002"));
    }
}
