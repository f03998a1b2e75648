// Message texts of the engine's error, warning and hint numbers, in English and German
// (Windows-1252 bytes).
#include "ParserExceptions.h"

#include <algorithm>
#include <iterator>

namespace {

// One row of the message table: an error, warning or hint number with its English and German text.
// Both texts are string literals, so callers may keep the returned pointers for the life of the
// program.
struct TErrorText {
    int32_t number;
    const char* english;
    const char* german;
};

// Must stay sorted by ascending number with no duplicates, because findText runs a binary search
// over it; a row out of order would make lookups fail quietly and fall back to the internal-error
// text. Gaps such as 44..49, 58..70 or 114..499 have no row, and no number of 10000 or more is
// listed, so back-end numbers also fall back.
constexpr TErrorText kErrorTexts[] = {
    {1, "Too many parameters", "Zu viele Parameter"},
    {2, "Parameter expected", "Parameter erwartet"},
    {3, "Expression must be evaluable in pass 1", "Ausdruck mu\xDF in Pass 1 auswertbar sein"},
    {4, "ELSE without preceding IF", "ELSE ohne vorangehendes IF"},
    {5, "No parameter expected", "Kein Parameter erwartet"},
    {6, "ELSE twice", "ELSE doppelt"},
    {7, "ENDIF without preceding IF/IFDEF", "ENDIF ohne vorangehendes IF/IFDEF"},
    {8, "MACRO declaration inside IF/IFDEF block not possible", "Macrodeklaration innerhalb IF/IFDEF-Block nicht zul\xE4ssig"},
    {9, "MACRO parameter count must be evaluable in pass 0", "Macro-Parameteranzahl mu\xDF in Pass 0 auswertbar sein"},
    {10, "INCLUDE inside IF/IFDEF block not allowed", "INCLUDE innerhalb IF/IFDEF-Block nicht zul\xE4ssig"},
    {11, "CAT inside IF/IFDEF block not allowed", "CAT innerhalb IF/IFDEF-Block nicht zul\xE4ssig"},
    {12, "END inside IF/IFDEF block not allowed", "END innerhalb IF/IFDEF-Block nicht zul\xE4ssig"},
    {13, "New destination address must lay beyond actual address", "Zieladresse mu\xDF gr\xF6\xDF" "er als aktuelle Adresse sein"},
    {14, "Expression out of range", "Ausdruck au\xDF" "erhalb des zul\xE4ssigen Wertebereichs"},
    {15, "Nested macro declaration", "Verschachtelte Macrodefinition"},
    {16, "Too many nested macro calls or infinite macro call recursion", "Zu viele verschachtelte Makro-Aufrufe oder endlos rekursiver Makro-Aufruf"},
    {17, "ENDMACRO outside a macro declaration", "ENDMACRO au\xDF" "erhalb einer Macrodeklaration"},
    {18, "Internal parser error", "Interner Parser-Fehler"},
    {19, "Syntax error", "Syntaxfehler"},
    {20, "User break", "Abbruch durch Benutzer"},
    {21, "Too many errors", "Zu viele Fehler"},
    {22, "DEFINE inside IF/IFDEF block not allowed", "DEFINE innerhalb IF/IFDEF-Block nicht zul\xE4ssig"},
    {23, "Misplaced character in defined/redefined identifier", "Unerwartetes Zeichen in definiertem/redefiniertem Bezeichner"},
    {24, "DEFINE target already redefined (DEFINE twice)", "DEFINE-Ziel bereits definiert (DEFINE doppelt)"},
    {25, "DEFINE target already used as DEFINE replacement string", "DEFINE-Ziel bereits als DEFINE-Ersetzungszeichenkette verwendet"},
    {26, "Cannot reDEFINE this reserved identifier", "Dieser reservierte Bezeichner kann nicht reDEFINiErt werden"},
    {27, "DEFINE inside macro definition not allowed", "DEFINE innerhalb Makrodeklaration nicht zul\xE4ssig"},
    {28, "Cannot define first segment after code was already generated", "Erstes Segment kann nicht definiert werden, nachdem bereits Code erzeugt wurde"},
    {29, "Segment output file name already used", "Ausgabedateiname wird bereits f\xFCr anderes Segment verwendet"},
    {30, "Segment name already used", "Segmentname wurde bereits verwendet"},
    {31, "Unknown segment name", "Unbekannter Segmentname"},
    {32, "Code address must be aligned", "Codeadresse mu\xDF an Wortgrenzen ausgerichtet sein"},
    {33, "Error or misplaced character in format string", "Fehler oder falsch platziertes Zeichen in Format-String"},
    {34, "Second parameter can only be EXPORT directive", "Zweiter Parameter darf nur EXPORT-Direktive sein"},
    {35, "Nothing to export, no label declared here", "Nichts zum Exportieren gefunden, keine Labeldeklaration in Zeile"},
    {36, "User defined error (ERROR statement) occurred", "Benutzerdefinierter Fehler (Befehl ERROR) aufgetreten"},
    {37, "No parameter file opened or specified", "Keine Parameterdatei ge\xF6" "ffnet oder angegeben"},
    {38, "No data stored under the specified index", "Unter dem angegebenen Index wurden keine Daten gespeichert"},
    {39, "ELSEIF after ELSE", "ELSEIF nach ELSE"},
    {40, "ELSEIF without preceding IF", "ELSEIF ohne vorangehendes IF"},
    {41, "REPT without ENDREPT", "REPT ohne ENDREPT"},
    {42, "ENDREPT without preceding REPT", "ENDREPT ohne vorangehendes REPT"},
    {43, "Too many lines repeated by REPT", "Zu viele durch REPT wiederholte Zeilen"},
    {50, "Line continued by \\ at the end of the file", "Zeile mit \\ am Dateiende fortgesetzt"},
    {51, "Label already defined", "Label schon deklariert"},
    {52, "Undefined label", "Label nicht definiert"},
    {53, "Reserved word cannot be used as label", "Reserviertes Wort kann nicht als Label verwendet werden"},
    {54, "Macro identifier cannot be used as label", "Macrobezeichner kann nicht als Label verwendet werden"},
    {55, "Reserved word cannot be used as macro identifier", "Reserviertes Wort kann nicht als Macrobezeichner verwendet werden"},
    {56, "Macro already defined", "Macro schon deklariert"},
    {57, "Unexpected macro identifier", "Unerwarteter MACRO-Bezeichner"},
    {71, "Unexpected colon", "Unerwarteter :"},
    {72, "String not terminated", "Zeichenkette nicht abgeschlossen"},
    {73, "Character not allowed in labels", "Zeichen nicht erlaubt in Labelbezeichnern"},
    {81, "File not found", "Datei nicht gefunden"},
    {82, "Circular file reference by INCLUDE/CAT", "Kreisverkettung von Dateien per INCLUDE/CAT"},
    {91, "Macro-local labels starting with ~ only valid inside macro code", "Makro-lokale Labels (~) sind nur g\xFCltig innerhalb des Makrocodes."},
    {101, "Overflow - string constant too long", "\xDC" "berlauf - Zeichenkettenausdruck zu lang"},
    {102, "Overflow - constant expression too big", "\xDC" "berlauf - Konstante zu gro\xDF"},
    {103, "Misplaced or unexpected character", "Falsch platziertes/unerwartetes Zeichen"},
    {104, "Misplaced or unexpected operator", "Falsch platzierter/unerwarteter Operator"},
    {105, "Internal error", "Interner Fehler"},
    {106, "Missing closing bracket \")\"", "Schlie\xDF" "ende Klammer \")\" fehlt"},
    {107, "Unexpected end of expression", "Unerwartetes Ende des Ausdrucks"},
    {108, "Missing operator", "Fehlender Operator"},
    {109, "Overflow", "\xDC" "berlauf / Ergebnis zu gro\xDF"},
    {110, "Underflow", "Unterlauf / Ergebnis zu klein"},
    {111, "Division by zero", "Division durch Null"},
    {112, "Macro parameter does not exist", "Macro-Parameter existiert nicht"},
    {113, "Output file cannot be written", "Ausgabedatei kann nicht geschrieben werden"},
    {500, "Internal error", "Interner Fehler"},
    {501, "Failed to load assembler DLL", "Fehler beim Laden der Assembler-DLL"},
    {502, "Assembler DLL damaged", "Assembler-DLL besch\xE4" "digt/fehlerhaft"},
    {503, "Assembler DLL need newer version of PARSER.DLL", "Assembler-DLL ben\xF6tigt neuere Version der PARSER.DLL"},
    {504, "Processor description missing or damaged", "Prozessorbeschreibung fehlt oder ist besch\xE4" "digt"},
    {505, "Assembler busy - an assembly is running", "Assembler besch\xE4" "ftigt - eine \xDC" "bersetzung l\xE4uft"},
    {506, "Assembler DLL failed during set-up", "Fehler der Assembler-DLL beim Einrichten"},
    {1000, "IFDEF sees only symbols declared before the IFDEF statement", "IFDEF erfa\xDFt nur Symbole, die vor dem Statement definiert sind"},
    {1001, "ORG twice - inserting zero bytes until new origin address", "ORG doppelt - F\xFCge bis zur neuen Startadresse Nullbytes ein"},
    {1002, "Operation completed without errors", "Vorgang ohne Fehler beendet"},
    {1003, "One or more fill bytes were inserted to match word size of processor", "Ein oder mehrere F\xFCllbytes wurden eingef\xFCgt, um an die Wortbreite des Prozessors anzupassen"},
    {1004, "Defined size of current segment exceeded", "Die definierte Gr\xF6\xDF" "e des aktuellen Segments wurde \xFC" "berschritten"},
};

// The number whose row replaces an unknown one. It has to exist in the table, since errorText uses
// the second lookup without a check; with 105 present, errorText never returns null.
constexpr int32_t kFallbackNumber = 105;

// lower_bound finds the first row whose number is not below the one searched, and the equality
// test decides whether it matches. For 52 it lands on row 52 and returns it; for 44 it lands on
// row 50 and returns nullptr; for 2000 it reaches the end and returns nullptr.
const TErrorText* findText(int32_t number)
{
    const auto it = std::lower_bound(std::begin(kErrorTexts), std::end(kErrorTexts), number,
                                     [](const TErrorText& row, int32_t n) { return row.number < n; });
    return it != std::end(kErrorTexts) && it->number == number ? it : nullptr;
}

} // namespace

// Any number without a row, zero or negative ones included, gets the text of 105. Only language 1
// selects the German column; 0, 2 or any other value yields English. Example: errorText(111, 1)
// gives the German text of row 111, while errorText(44, 0) gives "Internal error".
const char* errorText(int32_t number, int32_t language)
{
    const TErrorText* row = findText(number);
    if (!row)
        row = findText(kFallbackNumber);
    return language == 1 ? row->german : row->english;
}

// Fixed English text, whatever the language setting, for back-end numbers while no back-end is
// bound, since the table holds none of them.
const char* unboundBackendErrorText() { return "Unknown error - DLL failure"; }

// The bare throw rethrows the exception currently being handled, so the catch clauses can test its
// type without the caller naming it. Called outside a catch block there is nothing to rethrow and
// std::terminate is called. The text is copied into a std::string, so it stays valid after the
// handled exception is destroyed.
std::string currentFailureText()
{
    try {
        throw;
    } catch (const std::exception& e) {
        // For engine failures this is the fixed text of their class, such as "engine error" or
        // "run ended", not the message of their number. A back-end library failure gives the
        // message it was built with.
        return e.what();
    } catch (...) {
        // Anything not derived from std::exception yields an empty text instead of propagating.
        return std::string();
    }
}
