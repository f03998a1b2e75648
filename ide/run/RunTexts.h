// Every text an assembly run shows of its own: the failures of a run and the status lines of the
// information window.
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
} // namespace runtext
