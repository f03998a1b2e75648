// Every text the base helpers show of their own: buttons, icons and the settings message.
#pragma once

namespace basetext {
inline constexpr const char* kOk = "OK";
inline constexpr const char* kYes = "&Ja";
inline constexpr const char* kNo = "&Nein";
inline constexpr const char* kCancel = "Abbrechen";
inline constexpr const char* kHelp = "&Hilfe";
inline constexpr const char* kUnknownQuestion = "Unbekannte Frage";
inline constexpr const char* kSelectFolder = "Verzeichnis auswählen";
// Accessible names of the dialogs' icons.
inline constexpr const char* kSearchFailedIcon = "Suche fehlgeschlagen";
inline constexpr const char* kInfoIcon = "Information";
inline constexpr const char* kWarningIcon = "Warnung";
inline constexpr const char* kErrorIcon = "Fehler";
inline constexpr const char* kQuestionIcon = "Frage";
} // namespace basetext
