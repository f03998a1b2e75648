// Printing a 10,000-line assembler source to PDF with line numbers, head line, page numbers, two
// columns and coloured highlighting; prints the time and the page count.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "BenchHost.h"
#include "CodePrinter.h"
#include "GlobalOptionsUnit.h"
#include "HiliteClasses.h"
#include "HostApplication.h"
#include "ParserExports.h"

namespace {

// Five lines used in turn, so the 10,000-line file holds each 2,000 times.
const char* const kLines[] = {
    "copy_loop:      LD      A,(IX+offset)   ; fetch the next byte of the source block",
    "                DJNZ    copy_loop       ; B counts the bytes still to copy",
    "table:          DEFB    10H, 20H, 'A', \"text\", count*2+1",
    "                JP      NZ,error_handler ; anything but zero means the check failed",
    "        IF      (version >= 0102H) AND NOT debug   ; only in release builds",
};

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication exists, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TBenchHost host;
    // The highlighter is prepared for the Z80 target before printing, as the colouring path needs.
    PARSER_PREPARESYNTAXHILITE("LABELMODE=0;", "", "TGT_Z80.so", "PROCTYPE=Z80CPU;", &host);
    QTemporaryDir dir;
    TPrintRequest request;
    request.File.Path = dir.filePath("big.asm");
    request.File.IsAssembler = true;
    // Line i takes kLines[i % 5].
    for (int i = 0; i < 10000; ++i)
        request.File.Lines.emplace_back(kLines[i % 5]);
    TLocalOptions settings;
    settings.Headline = settings.PageNumbers = settings.LineNumbers = true;
    settings.PrintSyntaxHilite = settings.SyntaxColors = true;
    settings.Columns = 2;
    // Two categories get their own text colours, so the coloured output has distinct colours to
    // draw.
    settings.SetTextColor(hilite::kInstruction, 0x0000FF);
    settings.SetTextColor(hilite::kComment, 0x008000);
    // A static switch, set before Print.
    TCodePrinter::PdfOnly = true;
    QString where;
    QElapsedTimer clock;
    clock.start();
    // where receives the path of the written PDF, whose size is printed; a missing file reports
    // size 0.
    const bool ok = TCodePrinter::Print(nullptr, settings, request, true, where);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    std::printf("print_bench: 10,000 lines to PDF (2 columns, line numbers, colours): %.0f ms, %lld bytes, %s\n", ms,
                static_cast<long long>(QFile(where).size()), ok ? "ok" : "FAILED");
    // The exit status follows Print's result only, not the time.
    return ok ? 0 : 1;
}
