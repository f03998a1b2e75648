// Printing the current file: the printer (a CUPS printer, or a PDF file beside the source when the
// system has none), the job, the dialog unless batch, and the pages.
#pragma once

#include <QString>

#include "PrintLayout.h"
#include "PrintRanges.h"

class QWidget;
class TLocalOptions;
class TPrintCodeDialog;

struct TPrintRequest {
    TPrintSource File;        // every line of the file
    int CaretLine = 0;        // from 0
    bool HasSelection = false;
    int AnchorLine = 0;       // from 0, with a selection
};

class TCodePrinter {
public:
    // Prints; false when the job was aborted or the dialog cancelled. where says what was printed
    // on: the printer's name, or the PDF file's path.
    static bool Print(QWidget* parent, TLocalOptions& settings, const TPrintRequest& request, bool batch,
                      QString& where);

    // The file printed to without a printer: the source with its extension replaced by ".pdf".
    static QString PdfPathFor(const QString& source);
    // The 250 lines the dialog's miniature cycles through.
    static TPrintSource Sample(const TPrintSource& file, int caretLine);
    // Whether the system has a printer; tests may pretend it has none.
    static bool HasPrinter();
    static bool PdfOnly;
    // Called with the dialog before it shows (tests answer it).
    static void (*BeforeShow)(TPrintCodeDialog& dialog);
};
