// Every text the syntax help window shows of its own: caption, buttons, hints, menu, the page for a
// topic that does not exist, and the accessible names of its controls.
#pragma once

namespace helptext {
inline constexpr const char* kCaption = "Syntaxhilfe";
inline constexpr const char* kContents = "&Inhalt";
inline constexpr const char* kContentsHint = "Inhaltsverzeichnis (F1)";
inline constexpr const char* kBack = "&Zurück";
inline constexpr const char* kBackHint = "Zurück zum letzten Thema (Strg+Z)";
inline constexpr const char* kPrevious = "&Voriges";
inline constexpr const char* kNext = "&Nächstes";
inline constexpr const char* kStayOnTop = "&Immer oben";
// Markup of the page shown for a name that has no topic.
inline constexpr const char* kNotFound =
    "\\H\\BDas gesuchte Thema wurde nicht gefunden.\\b\\h\\\\ \\\\Bitte beachten Sie: Die Allgemeine Referenz "
    "und die Prozessorreferenz stehen unter Umständen nur dann zur Verfügung, wenn eine "
    "Assembler-Quelldatei geöffnet wurde.";
// Accessible names.
inline constexpr const char* kButtonPanel = "Schaltflächen";
inline constexpr const char* kScrollBox = "Hilfetext, Bildlauf";
inline constexpr const char* kTextArea = "Hilfetext";
inline constexpr const char* kPopupMenu = "Kontextmenü";
} // namespace helptext
