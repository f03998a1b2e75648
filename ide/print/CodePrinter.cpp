// Printing the current file.
#include "CodePrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "GlobalOptionsUnit.h"
#include "PrintCodeDialog.h"
#include "PrintTexts.h"
#include "UiText.h"

// Test hook: when true, HasPrinter reports no printer and printing always goes to a PDF file.
bool TCodePrinter::PdfOnly = false;
void (*TCodePrinter::BeforeShow)(TPrintCodeDialog& dialog) = nullptr;

bool TCodePrinter::HasPrinter() { return !PdfOnly && !QPrinterInfo::availablePrinters().isEmpty(); }

// completeBaseName drops only the last suffix: "/src/a.b.pas" becomes "/src/a.b.pdf" in the same
// folder.
QString TCodePrinter::PdfPathFor(const QString& source)
{
    const QFileInfo info(source);
    return info.dir().filePath(info.completeBaseName() + ".pdf");
}

TPrintSource TCodePrinter::Sample(const TPrintSource& file, int caretLine)
{
    constexpr int kRows = 250;
    const int count = static_cast<int>(file.Lines.size());
    int start = caretLine;
    // Starts at the caret unless fewer than 250 lines follow it, then takes the last 250. With
    // 1000 lines and the caret at 900, start is 750; with 100 lines and the caret at 10, start is
    // 0.
    if (count - caretLine < kRows)
        start = std::max(count - kRows, 0);
    TPrintSource sample = file;
    sample.Lines.clear();
    for (int i = 0; i < kRows; ++i)
        sample.Lines.push_back(start + i < count ? file.Lines[static_cast<std::size_t>(start + i)] : std::string(" "));
    // caretLine counts from 0, so FirstNumber makes the miniature number lines from 1.
    sample.FirstNumber = start + 1;
    return sample;
}

bool TCodePrinter::Print(QWidget* parent, TLocalOptions& settings, const TPrintRequest& request, bool batch,
                         QString& where)
{
    const TPrintSource& file = request.File;
    const int lineCount = static_cast<int>(file.Lines.size());
    const bool pdf = !HasPrinter();
    QPrinter printer(QPrinter::HighResolution);
    if (pdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // where is set before the job starts, so the caller learns the target even when the job
        // fails.
        printer.setOutputFileName(PdfPathFor(file.Path));
        where = printer.outputFileName();
    } else {
        where = printer.printerName();
    }
    printer.setPageOrientation(settings.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(uiText(prttext::kJobTitlePrefix) + file.Path);
    QPainter painter;
    if (!painter.begin(&printer))
        return false; // the job could not start
    const TPageMetrics metrics = TPageMetrics::Of(printer);

    TPrintAreaList ranges;
    // The selection's 1-based first and last lines; the dialog receives them only with a
    // selection, otherwise 0 for both.
    const int selFirst = std::min(request.AnchorLine, request.CaretLine) + 1;
    const int selLast = std::max(request.AnchorLine, request.CaretLine) + 1;
    if (!batch) {
        const TPrintSource sample = Sample(file, request.CaretLine);
        TPrintCodeDialog dialog(settings, metrics, pdf ? uiText(prttext::kPdfPrinter) : printer.printerName(), sample,
                                lineCount, request.HasSelection ? selFirst : 0, request.HasSelection ? selLast : 0,
                                parent);
        if (BeforeShow)
            BeforeShow(dialog);
        // On cancel the job is aborted, the painter ended, and the PDF file the job names is
        // removed.
        if (!dialog.Show()) {
            printer.abort();
            painter.end();
            if (pdf)
                QFile::remove(printer.outputFileName());
            return false;
        }
        switch (dialog.Range()) {
        case TPrintCodeDialog::TRange::Document:
            // max(lineCount, 1) keeps the range 1..1 for an empty file.
            ranges.add(1, std::max(lineCount, 1));
            break;
        case TPrintCodeDialog::TRange::Selection:
            ranges.add(request.AnchorLine + 1, request.CaretLine + 1);
            break;
        case TPrintCodeDialog::TRange::Lines:
            // lineCount bounds the line numbers the user typed.
            ranges = ParseLineList(dialog.LineList(), lineCount);
            break;
        }
    } else if (request.HasSelection) {
        ranges.add(request.AnchorLine + 1, request.CaretLine + 1);
    } else {
        ranges.add(1, std::max(lineCount, 1));
    }

    TPrintLayout layout(settings, metrics);
    // The layout calls back for each new page; the result is whether the painter ended
    // successfully.
    layout.Paint(painter, file, ranges, [&printer] { return printer.newPage(); });
    return painter.end();
}
