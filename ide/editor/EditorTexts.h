// Every text the editor shows of its own (UTF-8).
#pragma once

#include <QtGlobal>

#include "UiText.h"

namespace edtext {
// Undo.
inline constexpr const char* kUndo = QT_TRANSLATE_NOOP("Orbil", "&Rückgängig");
// Each entry starts with a colon and a blank, so it reads as a suffix after a caption. Two entries
// carry the same text. QT_TRANSLATE_NOOP only marks texts for extraction; they are translated when
// used.
inline constexpr const char* kUndoStepNames[] = {
    QT_TRANSLATE_NOOP("Orbil", ": Eingabe"),    QT_TRANSLATE_NOOP("Orbil", ": Zeichen löschen"),
    QT_TRANSLATE_NOOP("Orbil", ": Einfügen"),   QT_TRANSLATE_NOOP("Orbil", ": Löschen"),
    QT_TRANSLATE_NOOP("Orbil", ": Einrückung"), QT_TRANSLATE_NOOP("Orbil", ": Einrückung"),
    QT_TRANSLATE_NOOP("Orbil", ": Ersetzen"),   QT_TRANSLATE_NOOP("Orbil", ": ANSI-OEM"),
    QT_TRANSLATE_NOOP("Orbil", ": OEM-ANSI"),
};
// The caption text "Undo" is in English, unlike the texts around it.
inline constexpr const char* kUndoCaption = QT_TRANSLATE_NOOP("Orbil", "Undo");
inline constexpr const char* kRedo = QT_TRANSLATE_NOOP("Orbil", "&Wiederherstellen");
// The code page conversions.
inline constexpr const char* kConvertWholeText = QT_TRANSLATE_NOOP(
    "Orbil", "Es wurde kein Textbereich für die Konvertierung ausgewählt. Soll die Konvertierung mit dem gesamten Text "
             "durchgeführt werden?");
// These two captions belong to the question kConvertWholeText, which is asked when no text is
// selected.
inline constexpr const char* kAnsiToOemCaption = QT_TRANSLATE_NOOP("Orbil", "ANSI-nach-OEM Konvertierung");
inline constexpr const char* kOemToAnsiCaption = QT_TRANSLATE_NOOP("Orbil", "OEM-nach-ANSI Konvertierung");
// The bookmark submenus of the popup menu.
inline constexpr const char* kSetBookmark = QT_TRANSLATE_NOOP("Orbil", "Lesezeic&hen setzen");
inline constexpr const char* kFindBookmark = QT_TRANSLATE_NOOP("Orbil", "Lesezeichen s&uchen");
// %1 is filled with the bookmark's number. The & before it makes that digit the menu accelerator.
inline constexpr const char* kBookmarkEntry = QT_TRANSLATE_NOOP("Orbil", "Lesezeichen &%1");
// The popup menu.
inline constexpr const char* kPopupMenu = QT_TRANSLATE_NOOP("Orbil", "Kontextmenü");
inline constexpr const char* kOpenFileAtCursor = QT_TRANSLATE_NOOP("Orbil", "&Datei am Cursor öffnen");
inline constexpr const char* kNumberFormat = QT_TRANSLATE_NOOP("Orbil", "Zahlenf&ormat ändern");
// The order binary, octal, decimal, hexadecimal must match kNumberFormatKeys entry for entry.
inline constexpr const char* kNumberFormats[] = {
    QT_TRANSLATE_NOOP("Orbil", "&Binär"), QT_TRANSLATE_NOOP("Orbil", "&Oktal"), QT_TRANSLATE_NOOP("Orbil", "&Dezimal"),
    QT_TRANSLATE_NOOP("Orbil", "&Hexadezimal")};
// The shortcuts are not marked for translation, so they keep these key names in every language.
inline constexpr const char* kNumberFormatKeys[] = {"Ctrl+Shift+B", "Ctrl+Shift+O", "Ctrl+Shift+D", "Ctrl+Shift+H"};
inline constexpr const char* kUndoNoMemory = QT_TRANSLATE_NOOP(
    "Orbil",
    "Nicht genügend freier Speicher, um Rückgängig-Informationen zu sichern. DIe Rückgängig-Funktion wird deaktiviert");
// Status bar.
inline constexpr const char* kModified = QT_TRANSLATE_NOOP("Orbil", "Geändert");
inline constexpr const char* kOverwrite = QT_TRANSLATE_NOOP("Orbil", "Überschreiben");
// The third argument "input mode" is a disambiguation. It keeps this "Einfügen" apart from other
// uses of the same word in the translation context.
inline constexpr TUiText kInsert = QT_TRANSLATE_NOOP3("Orbil", "Einfügen", "input mode");
inline constexpr const char* kAutosaveImpossible =
    QT_TRANSLATE_NOOP("Orbil", "Automatische Sicherung nicht möglich - Kein Dateiname vorhanden");
// %1 is the backup's name, as autosaveName in EditorFileIO.h builds it.
inline constexpr const char* kAutosaved = QT_TRANSLATE_NOOP("Orbil", "Automatisch gesichert als «%1»");
// Files.
inline constexpr const char* kOpenCaption = QT_TRANSLATE_NOOP("Orbil", "Datei öffnen");
inline constexpr const char* kReloadQuestion =
    QT_TRANSLATE_NOOP("Orbil", "Die Datei «%1» ist bereits im Editor geöffnet und wurde verändert. "
                               "Sollen diese Änderungen verworfen und die Datei neu von Platte geladen werden?");
// %1 is the file and %2 the system's reason, such as the error text saveTextLines returns.
inline constexpr const char* kWriteFailed = QT_TRANSLATE_NOOP("Orbil", "Fehler beim Schreiben der Datei «%1»: %2");
inline constexpr const char* kReadFailed = QT_TRANSLATE_NOOP("Orbil", "Fehler beim Lesen der Datei «%1»: %2");
inline constexpr const char* kAutosaveCaption = QT_TRANSLATE_NOOP("Orbil", "Automatische Sicherung");
inline constexpr const char* kAutosaveFailed =
    QT_TRANSLATE_NOOP("Orbil", "Fehler beim automatischen Sichern der Datei «%1»: %2");
// The message list of an assembly run.
inline constexpr const char* kShowMessages = QT_TRANSLATE_NOOP("Orbil", "Assembler-Meldungen &zeigen");
// The show and hide items carry different accelerator letters.
inline constexpr const char* kHideMessages = QT_TRANSLATE_NOOP("Orbil", "Assembler-Meldunge&n schließen");
inline constexpr const char* kClearMarkers = QT_TRANSLATE_NOOP("Orbil", "&Fehlermarkierungen  löschen");
inline constexpr const char* kFindSymbol = QT_TRANSLATE_NOOP("Orbil", "S&ymbol am Cursor suchen");
// Accessible names of the window's controls.
inline constexpr const char* kEditorWindow = QT_TRANSLATE_NOOP("Orbil", "Editor");
inline constexpr const char* kTabs = QT_TRANSLATE_NOOP("Orbil", "Geöffnete Dateien");
// Set as the accessible name of the text area in the TEditorPaintBox constructor.
inline constexpr const char* kTextArea = QT_TRANSLATE_NOOP("Orbil", "Quelltext");
inline constexpr const char* kHorizontalScroll = QT_TRANSLATE_NOOP("Orbil", "Spalten");
inline constexpr const char* kVerticalScroll = QT_TRANSLATE_NOOP("Orbil", "Zeilen");
inline constexpr const char* kStatusPosition = QT_TRANSLATE_NOOP("Orbil", "Position");
inline constexpr const char* kStatusModified = QT_TRANSLATE_NOOP("Orbil", "Änderungsstatus");
inline constexpr const char* kStatusMode = QT_TRANSLATE_NOOP("Orbil", "Eingabemodus");
inline constexpr const char* kStatusRunOutcome = QT_TRANSLATE_NOOP("Orbil", "Ergebnis des letzten Laufs");
// Set as the accessible name of the message list in the TMessageList constructor.
inline constexpr const char* kMessageList = QT_TRANSLATE_NOOP("Orbil", "Assembler-Meldungen");
// Symbol completion (Ctrl+Space).
inline constexpr const char* kCompletionHint =
    QT_TRANSLATE_NOOP("Orbil", "Wählen Sie ein Symbol/Label aus oder drücken Sie ESC");
// The completion texts belong to symbol completion on Ctrl+Space. ESC is named in the hint as the
// way out of the selection.
inline constexpr const char* kCompletionWindow = QT_TRANSLATE_NOOP("Orbil", "Symbolauswahl");
inline constexpr const char* kCompletionList = QT_TRANSLATE_NOOP("Orbil", "Passende Symbole");
// The keys the text area handles itself, for the keyboard reference (EditorKeys.h).
inline constexpr const char* kKeyCharacter = QT_TRANSLATE_NOOP("Orbil", "Zeichen nach links / rechts");
inline constexpr const char* kKeyWord = QT_TRANSLATE_NOOP("Orbil", "Wort nach links / rechts");
inline constexpr const char* kKeyLine = QT_TRANSLATE_NOOP("Orbil", "Zeile nach oben / unten");
inline constexpr const char* kKeyScroll = QT_TRANSLATE_NOOP("Orbil", "Text um eine Zeile rollen, der Cursor bleibt im Fenster");
inline constexpr const char* kKeyPage = QT_TRANSLATE_NOOP("Orbil", "Seite nach oben / unten");
inline constexpr const char* kKeyWindowEdge = QT_TRANSLATE_NOOP("Orbil", "Erste / letzte Zeile im Fenster");
inline constexpr const char* kKeyLineEdge = QT_TRANSLATE_NOOP("Orbil", "Zeilenanfang / Zeilenende");
inline constexpr const char* kKeyTextEdge = QT_TRANSLATE_NOOP("Orbil", "Textanfang / Textende");
inline constexpr const char* kKeySelect = QT_TRANSLATE_NOOP("Orbil", "Mit Umschalt und jeder Bewegungstaste: markieren");
// Tab reaches the editor at all only because TEditorPaintBox::focusNextPrevChild returns false.
inline constexpr const char* kKeyTab = QT_TRANSLATE_NOOP("Orbil", "Zum nächsten / vorigen Tabulator; im Einfügemodus rückt Tab den Text dahinter ein");
inline constexpr const char* kKeyNextFile = QT_TRANSLATE_NOOP("Orbil", "Nächste / vorige Datei (Registerkarte)");
// This entry matches keyPressEvent, where Insert without modifiers calls ToggleOverwrite.
inline constexpr const char* kKeyInsertMode = QT_TRANSLATE_NOOP("Orbil", "Einfügen / Überschreiben umschalten");
inline constexpr const char* kKeyDeleteRight = QT_TRANSLATE_NOOP("Orbil", "Zeichen rechts vom Cursor löschen (oder die Markierung)");
inline constexpr const char* kKeyDeleteLeft = QT_TRANSLATE_NOOP("Orbil", "Zeichen links vom Cursor löschen (oder die Markierung)");
inline constexpr const char* kKeyDeleteWord = QT_TRANSLATE_NOOP("Orbil", "Wort links vom Cursor löschen");
inline constexpr const char* kKeyDeleteLine = QT_TRANSLATE_NOOP("Orbil", "Zeile löschen");
// The new line takes the indentation of the line before it.
inline constexpr const char* kKeyNewLine = QT_TRANSLATE_NOOP("Orbil", "Neue Zeile, eingerückt wie die vorige");
inline constexpr const char* kKeyCopy = QT_TRANSLATE_NOOP("Orbil", "Markierung kopieren");
inline constexpr const char* kKeyPaste = QT_TRANSLATE_NOOP("Orbil", "Einfügen aus der Zwischenablage");
inline constexpr const char* kKeyCut = QT_TRANSLATE_NOOP("Orbil", "Markierung ausschneiden");
inline constexpr const char* kKeyDeleteSelection = QT_TRANSLATE_NOOP("Orbil", "Markierung löschen");
inline constexpr const char* kKeyComplete = QT_TRANSLATE_NOOP("Orbil", "Symbol vervollständigen");
// The bookmark texts cover the digits 0 to 9, the same digits the bookmark menu entries use.
inline constexpr const char* kKeyGoBookmark = QT_TRANSLATE_NOOP("Orbil", "Zu Lesezeichen 0 … 9 springen");
inline constexpr const char* kKeySetBookmark = QT_TRANSLATE_NOOP("Orbil", "Lesezeichen 0 … 9 setzen oder entfernen");
// Describes the keyboard counterpart of the kNumberFormats menu: the number at the cursor is
// rewritten in the chosen base.
inline constexpr const char* kKeyNumberFormat = QT_TRANSLATE_NOOP("Orbil", "Zahl am Cursor binär / oktal / dezimal / hexadezimal schreiben");
} // namespace edtext
