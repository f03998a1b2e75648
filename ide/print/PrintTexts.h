// Every caption, label, hint and message of printing (UTF-8).
#pragma once

#include <QtGlobal>

namespace prttext {

// Each constant holds the untranslated German source text; QT_TRANSLATE_NOOP only marks it for
// extraction under the context "Orbil", so a caller has to look it up in that same context to get
// a translation. This text ends with a blank so that text appended to it stays separated.
inline constexpr const char* kCaptionPrefix = QT_TRANSLATE_NOOP("Orbil", "Drucken auf ");
inline constexpr const char* kPdfPrinter = QT_TRANSLATE_NOOP("Orbil", "PDF-Datei");
// Ends with " - " so that whatever is appended to it reads as the second half of the job title.
inline constexpr const char* kJobTitlePrefix = QT_TRANSLATE_NOOP("Orbil", "Orbil - ");
inline constexpr const char* kOkHint =
    QT_TRANSLATE_NOOP("Orbil", "Akzeptiert die Einstellungen und beginnt den Ausdruck");
inline constexpr const char* kCancelHint = QT_TRANSLATE_NOOP("Orbil", "Verwirft die gemachten Einstellungen");

// The pages.
inline constexpr const char* kPagePrint = QT_TRANSLATE_NOOP("Orbil", "Drucken");
inline constexpr const char* kPageMargins = QT_TRANSLATE_NOOP("Orbil", "Seitenränder");
inline constexpr const char* kPageColumns = QT_TRANSLATE_NOOP("Orbil", "Mehrspalten-Druck");

// Drucken.
inline constexpr const char* kFontGroup = QT_TRANSLATE_NOOP("Orbil", "&Schrift");
inline constexpr const char* kFontList = QT_TRANSLATE_NOOP("Orbil", "Schrift");
// The "&" in a caption makes the next letter the keyboard mnemonic on a Qt label, button or group
// box; kFontList has none, so it gets no shortcut.
inline constexpr const char* kFontSize = QT_TRANSLATE_NOOP("Orbil", "&Größe");
inline constexpr const char* kRangeGroup = QT_TRANSLATE_NOOP("Orbil", "Bereich");
inline constexpr const char* kWholeDocument = QT_TRANSLATE_NOOP("Orbil", "Gesamtes &Dokument");
inline constexpr const char* kSelection = QT_TRANSLATE_NOOP("Orbil", "&Auswahl");
inline constexpr const char* kLines = QT_TRANSLATE_NOOP("Orbil", "&Zeilen");
inline constexpr const char* kLineList = QT_TRANSLATE_NOOP("Orbil", "Zeilenliste");
inline constexpr const char* kOptionsGroup = QT_TRANSLATE_NOOP("Orbil", "Optionen");
// Mnemonic letters are distinct within each page (here K, e, u, y, F and L alongside S, G, D, A
// and Z), so a new caption on this page needs a letter that is still free.
inline constexpr const char* kHeadline = QT_TRANSLATE_NOOP("Orbil", "&Kopfzeile");
inline constexpr const char* kPageNumbers = QT_TRANSLATE_NOOP("Orbil", "S&eitennummern");
inline constexpr const char* kLineNumbers = QT_TRANSLATE_NOOP("Orbil", "Zeilenn&ummern");
inline constexpr const char* kSyntaxHilite = QT_TRANSLATE_NOOP("Orbil", "S&yntaxhervorhebung");
inline constexpr const char* kSyntaxColors = QT_TRANSLATE_NOOP("Orbil", "&Farben verwenden");
inline constexpr const char* kLineBreak = QT_TRANSLATE_NOOP("Orbil", "&Lange Zeilen umbrechen");
inline constexpr const char* kPreviewGroup = QT_TRANSLATE_NOOP("Orbil", "Vorschau");

// Seitenränder.
inline constexpr const char* kTop = QT_TRANSLATE_NOOP("Orbil", "&Oben (mm)");
inline constexpr const char* kBottom = QT_TRANSLATE_NOOP("Orbil", "&Unten (mm)");
inline constexpr const char* kLeft = QT_TRANSLATE_NOOP("Orbil", "&Links (mm)");
inline constexpr const char* kRight = QT_TRANSLATE_NOOP("Orbil", "&Rechts (mm)");
inline constexpr const char* kDistanceGroup = QT_TRANSLATE_NOOP("Orbil", "Abstand zum Text");
// Shares "&K" with kHeadline without a clash because the two captions sit on different pages.
inline constexpr const char* kHeadlineDistance = QT_TRANSLATE_NOOP("Orbil", "&Kopfzeile (mm)");
inline constexpr const char* kFooterDistance = QT_TRANSLATE_NOOP("Orbil", "&Seitennummer (mm)");

// Mehrspalten-Druck.
inline constexpr const char* kColumns = QT_TRANSLATE_NOOP("Orbil", "An&zahl der Spalten");
inline constexpr const char* kColumnSpace = QT_TRANSLATE_NOOP("Orbil", "&Abstand zwischen den Spalten (mm)");
inline constexpr const char* kColumnLine = QT_TRANSLATE_NOOP("Orbil", "&Trennlinie drucken");

// The check of the line list, both titled kPagePrint.
inline constexpr const char* kBadList = QT_TRANSLATE_NOOP(
    "Orbil",
    "Die Angabe des Druckbereichs ist fehlerhaft. Bitte geben Sie eine durch Kommata getrennte Liste von Seiten "
    "(«1,4») und Seitenbereichen («1-4,6,9-13») ein.");
// kBadCharBefore and kBadCharAfter split one sentence at the offending character: the first ends
// with the opening «, the second starts with the closing », so the character goes between them.
inline constexpr const char* kBadCharBefore =
    QT_TRANSLATE_NOOP("Orbil", "Die Angabe des Druckbereichs enthält ein unzulässiges Zeichen («");
inline constexpr const char* kBadCharAfter = QT_TRANSLATE_NOOP(
    "Orbil", "»). Bitte geben Sie eine durch Kommata getrennte Liste von Seiten und Seitenbereichen ein.");

// Printing without a printer, on the standard output of /P.
inline constexpr const char* kPdfWritten = QT_TRANSLATE_NOOP("Orbil", "Drucken auf PDF-Datei: ");

} // namespace prttext
