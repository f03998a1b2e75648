// Every text an assembly run shows of its own: the failures of a run, the status lines of the
// information window, the items of the message list and the hints of the label table.
#pragma once

namespace runtext {
inline constexpr const char* kSetupFailed = "Laden des Assemblers fehlgeschlagen: %1";
inline constexpr const char* kSetupFailedCaption = "Assembler";
inline constexpr const char* kEngineFailed = "Der Assembler ist mit einem internen Fehler abgebrochen: %1";
inline constexpr const char* kStatusErrors = "Der Sourcecode enthielt Fehler.";
inline constexpr const char* kStatusAssembled = "Erfolgreich übersetzt.";
inline constexpr const char* kStatusStarted = "Erfolgreich übersetzt und im EPROM-Emulator gestartet.";
inline constexpr const char* kStatusNotStarted = "Erfolgreich übersetzt. Start im EPROM-Emulator fehlgeschlagen.";
inline constexpr const char* kStatusChecked = "Syntaxprüfung erfolgreich. Keine Ausgabedatei erzeugt.";
inline constexpr const char* kAddressNotFound = "Die gesuchte Adresse wurde nicht gefunden.";
inline constexpr const char* kBackendNotInstalled = "Die Assembler-DLL «%1» ist nicht installiert.";
// The items of the message list: message text, kind letter, number, file, line, pass; the text of
// an ECHO or ERROR statement, file, line, pass; the macro line.
inline constexpr const char* kMessageItem = "%1 (%2%3) «%4» Zeile %5 (Pass %6)";
inline constexpr const char* kEchoItem = "%1 «%2» Zeile %3 (Pass %4)";
inline constexpr const char* kMacroLine = " (Macro Zeile %1)";
// The hint of a symbol of the label table: name, file, line; the macro line; value, hexadecimal value.
inline constexpr const char* kSymbolHint = "%1: %2 (%3)";
inline constexpr const char* kSymbolHintMacroLine = "(Macrozeile %1)";
inline constexpr const char* kSymbolHintValue = "\r%1 (dez.) = %2 (hex.)";
} // namespace runtext
