// Every text orbil-asm prints of its own, in English and German (UTF-8, as the terminal takes it;
// the engine's texts are Windows-1252 and converted where they are printed).
#pragma once

namespace clitext {

// Holds one message in both languages.
struct TText {
    const char* english;
    const char* german;
    // Only 1 selects German; any other value gives English.
    const char* get(int language) const { return language == 1 ? german : english; }
};

// Usage, set-up and file problems (exit status 2).
inline constexpr TText kUnknownOption{"unknown option %s", "unbekannte Option %s"};
// The printf-style %s placeholders are filled by format() in the option parser. Each call must
// pass one argument per placeholder.
inline constexpr TText kMissingValue{"option %s needs a value", "Option %s braucht einen Wert"};
inline constexpr TText kBadValue{"invalid value for %s: %s", "ungültiger Wert für %s: %s"};
inline constexpr TText kUnknownCpu{"unknown CPU '%s' (known: z80, hd64180, z80180, 8051, avr, 8048)",
                                   "unbekannte CPU '%s' (bekannt: z80, hd64180, z80180, 8051, avr, 8048)"};
inline constexpr TText kNoFile{"no source file given (see --help)", "keine Quelldatei angegeben (siehe --help)"};
inline constexpr TText kOneFile{"only one source file can be assembled at a time",
                                "es kann nur eine Quelldatei auf einmal übersetzt werden"};
// File texts take the path as their single %s.
inline constexpr TText kUnreadable{"cannot read %s", "%s kann nicht gelesen werden"};
inline constexpr TText kBackendFailed{"back-end %s: %s", "Back-End %s: %s"};
inline constexpr TText kNoBackends{"no back-ends found in %s", "keine Back-Ends in %s gefunden"};
inline constexpr TText kSeeDevices{"(--list-devices lists the processor types)",
                                   "(--list-devices nennt die Prozessortypen)"};
inline constexpr TText kNoDevices{"back-end %s lists no processor types", "Back-End %s nennt keine Prozessortypen"};
inline constexpr TText kDepsFailed{"cannot write the dependency file %s: %s",
                                   "Abhängigkeitsdatei %s kann nicht geschrieben werden: %s"};

// Results.
inline constexpr TText kError{"error", "Fehler"};
inline constexpr TText kWarning{"warning", "Warnung"};
inline constexpr TText kHint{"hint", "Hinweis"};
inline constexpr TText kEcho{"echo", "echo"};
inline constexpr TText kMacroLine{"(macro line %d)", "(Makrozeile %d)"};
// Counts of one use the separate singular texts instead of the %d forms.
inline constexpr TText kErrors{"%d errors", "%d Fehler"};
inline constexpr TText kOneError{"1 error", "1 Fehler"};
inline constexpr TText kWarnings{"%d warnings", "%d Warnungen"};
inline constexpr TText kOneWarning{"1 warning", "1 Warnung"};
inline constexpr TText kLines{"%d lines", "%d Zeilen"};
// %04Xh prints the start address as at least four upper-case hex digits followed by h; for
// example, 256 gives 0100h.
inline constexpr TText kCode{"code %d bytes at %04Xh", "Code %d Bytes ab %04Xh"};
inline constexpr TText kNoCode{"no code", "kein Code"};
inline constexpr TText kWritten{"output: %s", "Ausgabe: %s"};
// The address %s is the text as typed, followed by the file and line found.
inline constexpr TText kFound{"address %s: %s line %d", "Adresse %s: %s Zeile %d"};
inline constexpr TText kFoundInMacro{"address %s: %s line %d, macro line %d", "Adresse %s: %s Zeile %d, Makrozeile %d"};
inline constexpr TText kNotFound{"address %s: not found", "Adresse %s: nicht gefunden"};

} // namespace clitext
