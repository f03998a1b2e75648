// Every text the search, replace and go-to-line dialogs and their messages show (UTF-8).
#pragma once

#include <QtGlobal>

namespace srchtext {
// The search dialog.
inline constexpr const char* kSearchCaption = QT_TRANSLATE_NOOP("Orbil", "Suchen");
// QT_TRANSLATE_NOOP only marks each text for extraction under the context "Orbil" and yields the
// literal unchanged, so these stay constexpr pointers; the translation is looked up wherever a
// text is shown.
inline constexpr const char* kSearchFor = QT_TRANSLATE_NOOP("Orbil", "&Suchen nach");
inline constexpr const char* kOptions = QT_TRANSLATE_NOOP("Orbil", "Optionen");
// The letter after '&' becomes the label's keyboard mnemonic; among the search and replace labels
// here the letters S, G, W, V, R, B, T, C, a, E, u, z and l are all different.
inline constexpr const char* kMatchCase = QT_TRANSLATE_NOOP("Orbil", "&Groß-/Kleinschreibung beachten");
inline constexpr const char* kWholeWords = QT_TRANSLATE_NOOP("Orbil", "Nur ganze &Wörter");
inline constexpr const char* kDirection = QT_TRANSLATE_NOOP("Orbil", "Richtung");
inline constexpr const char* kForward = QT_TRANSLATE_NOOP("Orbil", "&Vorwärts");
inline constexpr const char* kBackward = QT_TRANSLATE_NOOP("Orbil", "&Rückwärts");
inline constexpr const char* kRange = QT_TRANSLATE_NOOP("Orbil", "Bereich");
inline constexpr const char* kSelectedRange = QT_TRANSLATE_NOOP("Orbil", "Markierter &Bereich");
inline constexpr const char* kWholeText = QT_TRANSLATE_NOOP("Orbil", "Gesamter &Text");
inline constexpr const char* kStart = QT_TRANSLATE_NOOP("Orbil", "Beginn");
inline constexpr const char* kFromCaret = QT_TRANSLATE_NOOP("Orbil", "&Cursorposition");
inline constexpr const char* kFromBeginning = QT_TRANSLATE_NOOP("Orbil", "Text&anfang");
// The button and the caption share the word but are separate entries, so each can be translated on
// its own.
inline constexpr const char* kSearchButton = QT_TRANSLATE_NOOP("Orbil", "Suchen");
// The replace dialog.
inline constexpr const char* kReplaceCaption = QT_TRANSLATE_NOOP("Orbil", "Suchen und Ersetzen");
inline constexpr const char* kReplaceWith = QT_TRANSLATE_NOOP("Orbil", "&Ersetzen durch");
inline constexpr const char* kConfirm = QT_TRANSLATE_NOOP("Orbil", "Bestätig&ung");
inline constexpr const char* kReplaceButton = QT_TRANSLATE_NOOP("Orbil", "Erset&zen");
inline constexpr const char* kReplaceAllButton = QT_TRANSLATE_NOOP("Orbil", "A&lle ersetzen");
// The go-to-line dialog.
inline constexpr const char* kFindLineCaption = QT_TRANSLATE_NOOP("Orbil", "Zeile suchen");
// This belongs to a dialog of its own, so its mnemonic Z does not clash with the replace button's
// z.
inline constexpr const char* kLineNumber = QT_TRANSLATE_NOOP("Orbil", "&Zeilennummer");
// Messages and questions.
inline constexpr const char* kEmptySearchText = QT_TRANSLATE_NOOP("Orbil", "Der Suchtext darf nicht leer sein!");
inline constexpr const char* kSearchFailedCaption = QT_TRANSLATE_NOOP("Orbil", "Suche fehlgeschlagen");
inline constexpr const char* kReplaceFailedCaption = QT_TRANSLATE_NOOP("Orbil", "Suchen und Ersetzen fehlgeschlagen");
// %1, %2 and %3 are Qt-style placeholders, filled in order: the search text, then the counts of
// replaced and of skipped occurrences.
inline constexpr const char* kNotFound = QT_TRANSLATE_NOOP("Orbil", "Der Suchtext «%1» wurde nicht gefunden.");
inline constexpr const char* kReplacedCount =
    QT_TRANSLATE_NOOP("Orbil", "Der Suchtext «%1» wurde %2 mal ersetzt und %3 mal nicht ersetzt.");
inline constexpr const char* kReplaceQuestion = QT_TRANSLATE_NOOP("Orbil", "Dieses Vorkommen ersetzen?");
inline constexpr const char* kReplaceQuestionCaption = QT_TRANSLATE_NOOP("Orbil", "Suchen und ersetzen");
} // namespace srchtext
