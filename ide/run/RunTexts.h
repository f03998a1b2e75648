// Every text an assembly run shows of its own: the failures of a run, the status lines of the
// information window, the items of the message list and the hints of the label table.
#pragma once

#include <QtGlobal>

namespace runtext {
inline constexpr const char* kSetupFailed = QT_TRANSLATE_NOOP("Orbil", "Laden des Assemblers fehlgeschlagen: %1");
inline constexpr const char* kSetupFailedCaption = QT_TRANSLATE_NOOP("Orbil", "Assembler");
inline constexpr const char* kEngineFailed =
    QT_TRANSLATE_NOOP("Orbil", "Der Assembler ist mit einem internen Fehler abgebrochen: %1");
inline constexpr const char* kStatusErrors = QT_TRANSLATE_NOOP("Orbil", "Der Sourcecode enthielt Fehler.");
inline constexpr const char* kStatusAssembled = QT_TRANSLATE_NOOP("Orbil", "Erfolgreich übersetzt.");
inline constexpr const char* kStatusStarted =
    QT_TRANSLATE_NOOP("Orbil", "Erfolgreich übersetzt und im EPROM-Emulator gestartet.");
inline constexpr const char* kStatusNotStarted =
    QT_TRANSLATE_NOOP("Orbil", "Erfolgreich übersetzt. Start im EPROM-Emulator fehlgeschlagen.");
inline constexpr const char* kStatusChecked =
    QT_TRANSLATE_NOOP("Orbil", "Syntaxprüfung erfolgreich. Keine Ausgabedatei erzeugt.");
inline constexpr const char* kAddressNotFound =
    QT_TRANSLATE_NOOP("Orbil", "Die gesuchte Adresse wurde nicht gefunden.");
inline constexpr const char* kBackendNotInstalled =
    QT_TRANSLATE_NOOP("Orbil", "Die Assembler-DLL «%1» ist nicht installiert.");
// How the last run ended, in the editor's status bar: errors, warnings (and bytes of code).
inline constexpr const char* kOutcomeAssembled = QT_TRANSLATE_NOOP("Orbil", "Übersetzt: %1 Fehler, %2 Warnungen, %3 Bytes");
inline constexpr const char* kOutcomeChecked = QT_TRANSLATE_NOOP("Orbil", "Geprüft: %1 Fehler, %2 Warnungen");
inline constexpr const char* kOutcomeFailed = QT_TRANSLATE_NOOP("Orbil", "Fehlgeschlagen: %1 Fehler, %2 Warnungen");
inline constexpr const char* kOutcomeNotLoaded = QT_TRANSLATE_NOOP("Orbil", "Nicht übersetzt: Assembler nicht geladen");
inline constexpr const char* kOutcomeAborted = QT_TRANSLATE_NOOP("Orbil", "Abgebrochen: interner Fehler");
// The items of the message list: message text, kind letter, number, file, line, pass; the text of
// an ECHO or ERROR statement, file, line, pass; the macro line.
inline constexpr const char* kMessageItem = QT_TRANSLATE_NOOP("Orbil", "%1 (%2%3) «%4» Zeile %5 (Pass %6)");
inline constexpr const char* kEchoItem = QT_TRANSLATE_NOOP("Orbil", "%1 «%2» Zeile %3 (Pass %4)");
inline constexpr const char* kMacroLine = QT_TRANSLATE_NOOP("Orbil", " (Macro Zeile %1)");
// The hint of a symbol of the label table: name, file, line; the macro line; value, hexadecimal value.
inline constexpr const char* kSymbolHint = QT_TRANSLATE_NOOP("Orbil", "%1: %2 (%3)");
inline constexpr const char* kSymbolHintMacroLine = QT_TRANSLATE_NOOP("Orbil", "(Macrozeile %1)");
inline constexpr const char* kSymbolHintValue = QT_TRANSLATE_NOOP("Orbil", "\r%1 (dez.) = %2 (hex.)");
} // namespace runtext
