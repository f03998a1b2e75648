// Every text the base helpers show of their own: buttons, icons and the settings message.
#pragma once

#include <QtGlobal>

namespace basetext {
inline constexpr const char* kOk = QT_TRANSLATE_NOOP("Orbil", "OK");
inline constexpr const char* kYes = QT_TRANSLATE_NOOP("Orbil", "&Ja");
inline constexpr const char* kNo = QT_TRANSLATE_NOOP("Orbil", "&Nein");
inline constexpr const char* kCancel = QT_TRANSLATE_NOOP("Orbil", "Abbrechen");
inline constexpr const char* kHelp = QT_TRANSLATE_NOOP("Orbil", "&Hilfe");
inline constexpr const char* kUnknownQuestion = QT_TRANSLATE_NOOP("Orbil", "Unbekannte Frage");
inline constexpr const char* kSelectFolder = QT_TRANSLATE_NOOP("Orbil", "Verzeichnis auswählen");
// Accessible names of the dialogs' icons.
inline constexpr const char* kSearchFailedIcon = QT_TRANSLATE_NOOP("Orbil", "Suche fehlgeschlagen");
inline constexpr const char* kInfoIcon = QT_TRANSLATE_NOOP("Orbil", "Information");
inline constexpr const char* kWarningIcon = QT_TRANSLATE_NOOP("Orbil", "Warnung");
inline constexpr const char* kErrorIcon = QT_TRANSLATE_NOOP("Orbil", "Fehler");
inline constexpr const char* kQuestionIcon = QT_TRANSLATE_NOOP("Orbil", "Frage");
} // namespace basetext
