// Every text the workbench shows of its own: captions, buttons, messages.
#pragma once

namespace wbtext {
inline constexpr const char* kOk = "OK";
inline constexpr const char* kYes = "&Ja";
inline constexpr const char* kNo = "&Nein";
inline constexpr const char* kCancel = "Abbrechen";
inline constexpr const char* kUnknownQuestion = "Unbekannte Frage";
inline constexpr const char* kSelectFolder = "Verzeichnis auswählen";
// Accessible names of the dialogs' icons.
inline constexpr const char* kSearchFailedIcon = "Suche fehlgeschlagen";
inline constexpr const char* kInfoIcon = "Information";
inline constexpr const char* kWarningIcon = "Warnung";
inline constexpr const char* kErrorIcon = "Fehler";
inline constexpr const char* kQuestionIcon = "Frage";
// The settings file could not be written (%1 the file, %2 the reason).
inline constexpr const char* kSettingsCaption = "Einstellungen";
inline constexpr const char* kSettingsNotSaved = "Die Einstellungen konnten nicht in «%1» gespeichert werden: %2";
} // namespace wbtext
