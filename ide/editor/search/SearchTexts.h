// Every text the search, replace and go-to-line dialogs and their messages show (UTF-8).
#pragma once

namespace srchtext {
// The search dialog.
inline constexpr const char* kSearchCaption = "Suchen";
inline constexpr const char* kSearchFor = "&Suchen nach";
inline constexpr const char* kOptions = "Optionen";
inline constexpr const char* kMatchCase = "&Groß-/Kleinschreibung beachten";
inline constexpr const char* kWholeWords = "Nur ganze &Wörter";
inline constexpr const char* kDirection = "Richtung";
inline constexpr const char* kForward = "&Vorwärts";
inline constexpr const char* kBackward = "&Rückwärts";
inline constexpr const char* kRange = "Bereich";
inline constexpr const char* kSelectedRange = "Markierter &Bereich";
inline constexpr const char* kWholeText = "Gesamter &Text";
inline constexpr const char* kStart = "Beginn";
inline constexpr const char* kFromCaret = "&Cursorposition";
inline constexpr const char* kFromBeginning = "Text&anfang";
inline constexpr const char* kSearchButton = "Suchen";
// The replace dialog.
inline constexpr const char* kReplaceCaption = "Suchen und Ersetzen";
inline constexpr const char* kReplaceWith = "&Ersetzen durch";
inline constexpr const char* kConfirm = "Bestätig&ung";
inline constexpr const char* kReplaceButton = "Erset&zen";
inline constexpr const char* kReplaceAllButton = "A&lle ersetzen";
// The go-to-line dialog.
inline constexpr const char* kFindLineCaption = "Zeile suchen";
inline constexpr const char* kLineNumber = "&Zeilennummer";
// Messages and questions.
inline constexpr const char* kEmptySearchText = "Der Suchtext darf nicht leer sein!";
inline constexpr const char* kSearchFailedCaption = "Suche fehlgeschlagen";
inline constexpr const char* kReplaceFailedCaption = "Suchen und Ersetzen fehlgeschlagen";
inline constexpr const char* kNotFound = "Der Suchtext «%1» wurde nicht gefunden.";
inline constexpr const char* kReplacedCount = "Der Suchtext «%1» wurde %2 mal ersetzt und %3 mal nicht ersetzt.";
inline constexpr const char* kReplaceQuestion = "Dieses Vorkommen ersetzen?";
inline constexpr const char* kReplaceQuestionCaption = "Suchen und ersetzen";
} // namespace srchtext
