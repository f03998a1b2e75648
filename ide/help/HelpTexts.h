// Every text the two help windows show of their own: the syntax help window's caption, buttons,
// hints, menu, the page for a topic that does not exist and the accessible names of its controls;
// the program help window's caption, buttons, message and names.
#pragma once

#include <QtGlobal>

namespace helptext {
inline constexpr const char* kCaption = QT_TRANSLATE_NOOP("Orbil", "Syntaxhilfe");
inline constexpr const char* kContents = QT_TRANSLATE_NOOP("Orbil", "&Inhalt");
inline constexpr const char* kContentsHint = QT_TRANSLATE_NOOP("Orbil", "Inhaltsverzeichnis (F1)");
inline constexpr const char* kBack = QT_TRANSLATE_NOOP("Orbil", "&Zurück");
inline constexpr const char* kBackHint = QT_TRANSLATE_NOOP("Orbil", "Zurück zum letzten Thema (Strg+Z)");
inline constexpr const char* kPrevious = QT_TRANSLATE_NOOP("Orbil", "&Voriges");
inline constexpr const char* kNext = QT_TRANSLATE_NOOP("Orbil", "&Nächstes");
inline constexpr const char* kStayOnTop = QT_TRANSLATE_NOOP("Orbil", "&Immer oben");
// Markup of the page shown for a name that has no topic.
inline constexpr const char* kNotFound = QT_TRANSLATE_NOOP(
    "Orbil", "\\H\\BDas gesuchte Thema wurde nicht gefunden.\\b\\h\\\\ \\\\Bitte beachten Sie: Die Allgemeine Referenz "
             "und die Prozessorreferenz stehen unter Umständen nur dann zur Verfügung, wenn eine "
             "Assembler-Quelldatei geöffnet wurde.");
// Accessible names.
inline constexpr const char* kButtonPanel = QT_TRANSLATE_NOOP("Orbil", "Schaltflächen");
inline constexpr const char* kScrollBox = QT_TRANSLATE_NOOP("Orbil", "Hilfetext, Bildlauf");
inline constexpr const char* kTextArea = QT_TRANSLATE_NOOP("Orbil", "Hilfetext");
inline constexpr const char* kPopupMenu = QT_TRANSLATE_NOOP("Orbil", "Kontextmenü");

// The program help window ("Editor und Umgebung").
inline constexpr const char* kProgramCaption = QT_TRANSLATE_NOOP("Orbil", "Orbil-Hilfe");
inline constexpr const char* kForward = QT_TRANSLATE_NOOP("Orbil", "&Vorwärts");
inline constexpr const char* kProgramBackHint = QT_TRANSLATE_NOOP("Orbil", "Zurück zur vorigen Seite (Alt+Links)");
inline constexpr const char* kForwardHint = QT_TRANSLATE_NOOP("Orbil", "Vorwärts zur nächsten Seite (Alt+Rechts)");
inline constexpr const char* kProgramContentsHint = QT_TRANSLATE_NOOP("Orbil", "Inhaltsverzeichnis der Hilfe");
inline constexpr const char* kHelpPage = QT_TRANSLATE_NOOP("Orbil", "Hilfeseite");
// Shown instead of a page whose file is missing; %1 the file.
inline constexpr const char* kPageMissing =
    QT_TRANSLATE_NOOP("Orbil", "Die Hilfeseite «%1» wurde nicht gefunden. Bitte prüfen Sie die Installation.");
} // namespace helptext
