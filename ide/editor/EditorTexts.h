// Every text the editor shows of its own (UTF-8).
#pragma once

namespace edtext {
// Undo.
inline constexpr const char* kUndo = "&Rückgängig";
inline constexpr const char* kUndoStepNames[] = {
    ": Eingabe", ": Zeichen löschen", ": Einfügen", ": Löschen", ": Einrückung",
    ": Einrückung", ": Ersetzen", ": ANSI-OEM", ": OEM-ANSI",
};
inline constexpr const char* kUndoCaption = "Undo";
inline constexpr const char* kRedo = "&Wiederherstellen";
// The code page conversions.
inline constexpr const char* kConvertWholeText =
    "Es wurde kein Textbereich für die Konvertierung ausgewählt. Soll die Konvertierung mit dem gesamten Text "
    "durchgeführt werden?";
inline constexpr const char* kAnsiToOemCaption = "ANSI-nach-OEM Konvertierung";
inline constexpr const char* kOemToAnsiCaption = "OEM-nach-ANSI Konvertierung";
// The bookmark submenus of the popup menu.
inline constexpr const char* kSetBookmark = "Lesezeic&hen setzen";
inline constexpr const char* kFindBookmark = "Lesezeichen s&uchen";
inline constexpr const char* kBookmarkEntry = "Lesezeichen &%1";
// The popup menu.
inline constexpr const char* kPopupMenu = "Kontextmenü";
inline constexpr const char* kOpenFileAtCursor = "&Datei am Cursor öffnen";
inline constexpr const char* kNumberFormat = "Zahlenf&ormat ändern";
inline constexpr const char* kNumberFormats[] = {"&Binär", "&Oktal", "&Dezimal", "&Hexadezimal"};
inline constexpr const char* kNumberFormatKeys[] = {"Ctrl+Shift+B", "Ctrl+Shift+O", "Ctrl+Shift+D", "Ctrl+Shift+H"};
inline constexpr const char* kUndoNoMemory =
    "Nicht genügend freier Speicher, um Rückgängig-Informationen zu sichern. DIe Rückgängig-Funktion wird deaktiviert";
// Status bar.
inline constexpr const char* kModified = "Geändert";
inline constexpr const char* kOverwrite = "Überschreiben";
inline constexpr const char* kInsert = "Einfügen";
inline constexpr const char* kAutosaveImpossible = "Automatische Sicherung nicht möglich - Kein Dateiname vorhanden";
inline constexpr const char* kAutosaved = "Automatisch gesichert als «%1»";
// Files.
inline constexpr const char* kOpenCaption = "Datei öffnen";
inline constexpr const char* kReloadQuestion =
    "Die Datei «%1» ist bereits im Editor geöffnet und wurde verändert. "
    "Sollen diese Änderungen verworfen und die Datei neu von Platte geladen werden?";
inline constexpr const char* kWriteFailed = "Fehler beim Schreiben der Datei «%1»: %2";
inline constexpr const char* kReadFailed = "Fehler beim Lesen der Datei «%1»: %2";
inline constexpr const char* kAutosaveCaption = "Automatische Sicherung";
inline constexpr const char* kAutosaveFailed = "Fehler beim automatischen Sichern der Datei «%1»: %2";
// The message list of an assembly run.
inline constexpr const char* kShowMessages = "Assembler-Meldungen &zeigen";
inline constexpr const char* kHideMessages = "Assembler-Meldunge&n schließen";
inline constexpr const char* kClearMarkers = "&Fehlermarkierungen  löschen";
inline constexpr const char* kFindSymbol = "S&ymbol am Cursor suchen";
// Accessible names of the window's controls.
inline constexpr const char* kEditorWindow = "Editor";
inline constexpr const char* kTabs = "Geöffnete Dateien";
inline constexpr const char* kTextArea = "Quelltext";
inline constexpr const char* kHorizontalScroll = "Spalten";
inline constexpr const char* kVerticalScroll = "Zeilen";
inline constexpr const char* kStatusPosition = "Position";
inline constexpr const char* kStatusModified = "Änderungsstatus";
inline constexpr const char* kStatusMode = "Eingabemodus";
inline constexpr const char* kMessageList = "Assembler-Meldungen";
// Symbol completion (Ctrl+Space).
inline constexpr const char* kCompletionHint = "Wählen Sie ein Symbol/Label aus oder drücken Sie ESC";
inline constexpr const char* kCompletionWindow = "Symbolauswahl";
inline constexpr const char* kCompletionList = "Passende Symbole";
} // namespace edtext
