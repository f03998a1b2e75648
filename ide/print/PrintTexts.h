// Every caption, label, hint and message of printing (UTF-8).
#pragma once

namespace prttext {

inline constexpr const char* kCaptionPrefix = "Drucken auf ";
inline constexpr const char* kPdfPrinter = "PDF-Datei";
inline constexpr const char* kJobTitlePrefix = "Orbil - ";
inline constexpr const char* kOkHint = "Akzeptiert die Einstellungen und beginnt den Ausdruck";
inline constexpr const char* kCancelHint = "Verwirft die gemachten Einstellungen";

// The pages.
inline constexpr const char* kPagePrint = "Drucken";
inline constexpr const char* kPageMargins = "Seitenränder";
inline constexpr const char* kPageColumns = "Mehrspalten-Druck";

// Drucken.
inline constexpr const char* kFontGroup = "&Schrift";
inline constexpr const char* kFontList = "Schrift";
inline constexpr const char* kFontSize = "&Größe";
inline constexpr const char* kRangeGroup = "Bereich";
inline constexpr const char* kWholeDocument = "Gesamtes &Dokument";
inline constexpr const char* kSelection = "&Auswahl";
inline constexpr const char* kLines = "&Zeilen";
inline constexpr const char* kLineList = "Zeilenliste";
inline constexpr const char* kOptionsGroup = "Optionen";
inline constexpr const char* kHeadline = "&Kopfzeile";
inline constexpr const char* kPageNumbers = "S&eitennummern";
inline constexpr const char* kLineNumbers = "Zeilenn&ummern";
inline constexpr const char* kSyntaxHilite = "S&yntaxhervorhebung";
inline constexpr const char* kSyntaxColors = "&Farben verwenden";
inline constexpr const char* kLineBreak = "&Lange Zeilen umbrechen";
inline constexpr const char* kPreviewGroup = "Vorschau";

// Seitenränder.
inline constexpr const char* kTop = "&Oben (mm)";
inline constexpr const char* kBottom = "&Unten (mm)";
inline constexpr const char* kLeft = "&Links (mm)";
inline constexpr const char* kRight = "&Rechts (mm)";
inline constexpr const char* kDistanceGroup = "Abstand zum Text";
inline constexpr const char* kHeadlineDistance = "&Kopfzeile (mm)";
inline constexpr const char* kFooterDistance = "&Seitennummer (mm)";

// Mehrspalten-Druck.
inline constexpr const char* kColumns = "An&zahl der Spalten";
inline constexpr const char* kColumnSpace = "&Abstand zwischen den Spalten (mm)";
inline constexpr const char* kColumnLine = "&Trennlinie drucken";

// The check of the line list, both titled kPagePrint.
inline constexpr const char* kBadList =
    "Die Angabe des Druckbereichs ist fehlerhaft. Bitte geben Sie eine durch Kommata getrennte Liste von Seiten "
    "(«1,4») und Seitenbereichen («1-4,6,9-13») ein.";
inline constexpr const char* kBadCharBefore = "Die Angabe des Druckbereichs enthält ein unzulässiges Zeichen («";
inline constexpr const char* kBadCharAfter =
    "»). Bitte geben Sie eine durch Kommata getrennte Liste von Seiten und Seitenbereichen ein.";

// Printing without a printer, on the standard output of /P.
inline constexpr const char* kPdfWritten = "Drucken auf PDF-Datei: ";

} // namespace prttext
