// Every text the environment options dialog shows: captions, labels, hints and the names of its
// paint boxes.
#pragma once

namespace optiontext {
inline constexpr const char* kCaption = "Optionen";

// Page "Editoroptionen".
inline constexpr const char* kEditorPage = "Editoroptionen";
inline constexpr const char* kFontGroup = "Schriftart";
inline constexpr const char* kFontName = "&Name";
inline constexpr const char* kFontSize = "&Größe";
inline constexpr const char* kFontPreview = "Vorschau";
inline constexpr const char* kFontListSample = "AaBbYyZz"; // beside each name in the font list
inline constexpr const char* kFontSample = " aAäÄ01"; // after the font name
inline constexpr const char* kMoreGroup = "Weitere Einstellungen";
inline constexpr const char* kDivider = "&Vertikale Trennlinie";
inline constexpr const char* kDividerPos = "nach S&palte";
inline constexpr const char* kAutoTabs = "&Automatische Tabulatoren";
inline constexpr const char* kTabLength = "&Tabulatorweite";
inline constexpr const char* kUndoSteps = "Anzahl &Rückgängig-Schritte";
inline constexpr const char* kBookmarkGroup = "Lesezeichen";
inline constexpr const char* kGlobalBookmarks = "Gl&obal gültig";

// Page "Öffnen/Sichern".
inline constexpr const char* kFilePage = "Öffnen/Sichern";
inline constexpr const char* kProjectGroup = "Projekt";
inline constexpr const char* kCompleteProjectOpen = "Beim Öffnen alle &enthaltenen Dateien öffnen";
inline constexpr const char* kSaveGroup = "Sichern";
inline constexpr const char* kCompactOnSave = "Beim Sichern überflüssige &Leerzeichen entfernen";
inline constexpr const char* kCreateBackups = "&Sicherungskopien erzeugen";
inline constexpr const char* kGenerations = "&Generationen";
inline constexpr const char* kAutoSave = "&Automatisch sichern";
inline constexpr const char* kAutoSaveEvery = "alle";
inline constexpr const char* kAutoSaveMinutes = "&Minuten";
inline constexpr const char* kStartGroup = "Programmstart";
inline constexpr const char* kReopenFile = "Letze Datei &wieder öffnen";
inline constexpr const char* kReopenProject = "Letztes &Projekt wieder öffnen";
inline constexpr const char* kMultipleInstances = "&Mehrere Orbil-Instanzen erlauben";
inline constexpr const char* kMultipleInstancesHint = "Wenn ausgewählt, kann Orbil mehrmals gestartet werden. ";
inline constexpr const char* kHistoryGroup = "Zuletzt geöffnete Dateien";
inline constexpr const char* kClearHistory = "Liste lös&chen";

// Page "Editorfarben".
inline constexpr const char* kColourPage = "Editorfarben";
inline constexpr const char* kElementGroup = "&Textelement";
inline constexpr const char* kColourGroup = "&Farbe";
inline constexpr const char* kColourGridName = "Farbauswahl";
inline constexpr const char* kTextMark = "T";       // the cell of the text colour
inline constexpr const char* kBackgroundMark = "H"; // the cell of the background colour
inline constexpr const char* kMoreColours = "&Weitere Farben...";
inline constexpr const char* kStyleGroup = "&Hervorhebung";
inline constexpr const char* kBold = "F&ett";
inline constexpr const char* kItalic = "&Kursiv";
inline constexpr const char* kUnderline = "&Unterstrichen";
inline constexpr const char* kElementPreview = "Vorschau";
inline constexpr const char* kMessageFont = "MS Sans Serif"; // message list and help window previews
inline constexpr int kMessageFontSize = 8;

// Page "Syntaxhilfen".
inline constexpr const char* kSyntaxPage = "Syntaxhilfen";
inline constexpr const char* kHiliteGroup = "Syntaxhervorhebung";
inline constexpr const char* kSyntaxHilite = "&Syntaxhervorhebung verwenden";
inline constexpr const char* kSymbolCheck = "Symbolüberprüfung im &Hintergrund";
inline constexpr const char* kRedrawIdle = "Symbol&markierung aktualisieren nach";
inline constexpr const char* kIdleUnit = "1/10 Sekunden Inaktivität";
inline constexpr const char* kHelpGroup = "Syntaxhilfe-Fenster";
inline constexpr const char* kAutoUpdate = "Hilfethema automatisch &aktualisieren";
inline constexpr const char* kUpdateIdle = "&nach";
inline constexpr const char* kHelpFontSize = "Schrift&größe";

// Help contexts of the four pages, in page order.
inline constexpr int kHelpContexts[4] = {6, 5, 7, 8};
} // namespace optiontext
