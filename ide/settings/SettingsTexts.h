// Every text the settings and project units show of their own (UTF-8).
#pragma once

namespace settext {
inline constexpr const char* kUnnamed = "Unbenannt";
inline constexpr const char* kProjectNoVersion =
    "Die Projektdatei «%1» enthielt keine Versionsinformationen. Bitte tragen Sie diese in der Dateiverwaltung nach!";
inline constexpr const char* kProjectDamaged = "Die Projektdatei «%1» ist beschädigt oder existiert nicht\r(%2)";
inline constexpr const char* kProjectNotWritten = "Die Projektdatei «%1» konnte nicht geschrieben werden: %2";
// The system's error texts of a damaged project file that the system itself does not name.
inline constexpr const char* kNotANumber = "Zeile %1 ist keine Zahl";
inline constexpr const char* kTooShort = "Die Datei ist zu kurz";
} // namespace settext
