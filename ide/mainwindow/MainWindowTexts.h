// Every text the main window shows of its own: captions, menus, file dialogs, questions and the
// messages of its file, project and assembly flows.
#pragma once

#include <QtGlobal>

namespace mwtext {
// The settings file could not be written (%1 the file, %2 the reason).
inline constexpr const char* kSettingsCaption = QT_TRANSLATE_NOOP("Orbil", "Einstellungen");
// Like every marked text here, QT_TRANSLATE_NOOP leaves the German literal as its value; callers
// pass it to uiText to get the shown text.
inline constexpr const char* kSettingsNotSaved =
    QT_TRANSLATE_NOOP("Orbil", "Die Einstellungen konnten nicht in «%1» gespeichert werden: %2");

// The main window.
inline constexpr const char* kCaption = QT_TRANSLATE_NOOP("Orbil", "Orbil - %1");
// '&' marks the mnemonic letter of a menu. The keyboard reference page drops it, so "&Datei" shows
// as "Datei".
inline constexpr const char* kMenuFile = QT_TRANSLATE_NOOP("Orbil", "&Datei");
inline constexpr const char* kMenuEdit = QT_TRANSLATE_NOOP("Orbil", "&Bearbeiten");
inline constexpr const char* kMenuFind = QT_TRANSLATE_NOOP("Orbil", "&Suchen");
// kMenuView has no TMenu case in the key page's menuCaption, so it never appears in that page's
// Menu column.
inline constexpr const char* kMenuView = QT_TRANSLATE_NOOP("Orbil", "A&nsicht");
inline constexpr const char* kMenuProject = QT_TRANSLATE_NOOP("Orbil", "&Projekt");
inline constexpr const char* kMenuAssembler = QT_TRANSLATE_NOOP("Orbil", "&Assembler");
inline constexpr const char* kMenuOptions = QT_TRANSLATE_NOOP("Orbil", "&Optionen");
inline constexpr const char* kMenuHelp = QT_TRANSLATE_NOOP("Orbil", "&Hilfe");
inline constexpr const char* kViewEditor = QT_TRANSLATE_NOOP("Orbil", "&Editorfenster");
inline constexpr const char* kViewHelp = QT_TRANSLATE_NOOP("Orbil", "S&yntaxhilfe-Fenster");
// The entries are in the order File, Edit, Find, Assembler, Help, the same order in which
// closeEvent reads toolBars_[0] to [4].
inline constexpr const char* kViewToolBars[] = {
    QT_TRANSLATE_NOOP("Orbil", "Toolbar &Datei"), QT_TRANSLATE_NOOP("Orbil", "Toolbar &Bearbeiten"),
    QT_TRANSLATE_NOOP("Orbil", "Toolbar &Suchen"), QT_TRANSLATE_NOOP("Orbil", "Toolbar &Assembler"),
    QT_TRANSLATE_NOOP("Orbil", "Toolbar &Hilfe")};
// The trailing dots mark a command that opens a dialog. The key page removes them together with
// the '&'.
inline constexpr const char* kProjectFilesMenu = QT_TRANSLATE_NOOP("Orbil", "Dateien im &Projekt...");

// File dialogs.
inline constexpr const char* kOpenTitle = QT_TRANSLATE_NOOP("Orbil", "Datei öffnen");
// This is a Qt file dialog filter: entries are split by ";;", each a name with its patterns in
// parentheses. Upper and lower case are both listed, and the last entry matches every file.
inline constexpr const char* kOpenFilter = QT_TRANSLATE_NOOP(
    "Orbil", "Assembler-Dateien (*.ASM *.asm);;Textdateien (*.TXT *.txt);;Listings (*.LST "
    "*.lst);;Symboltabellen (*.TAB *.tab);;Assembler-Backups (*.ASM.BAK "
    "*.asm.bak);;Textdatei-Backups (*.TXT.BAK *.txt.bak);;Alle Dateien (*)");
inline constexpr const char* kSaveTitle = QT_TRANSLATE_NOOP("Orbil", "Datei speichern");
inline constexpr const char* kSaveAsTitle = QT_TRANSLATE_NOOP("Orbil", "Datei speichern unter...");
// Unlike the open filter, it has no backup entries.
inline constexpr const char* kSaveFilter = QT_TRANSLATE_NOOP(
    "Orbil", "Assembler-Dateien (*.ASM *.asm);;Textdateien (*.TXT *.txt);;Listings (*.LST "
    "*.lst);;Labeltabellen (*.TAB *.tab);;Alle Dateien (*)");
// Also the caption of the error and warning boxes shown by LoadProject.
inline constexpr const char* kProjectOpenTitle = QT_TRANSLATE_NOOP("Orbil", "Projekt öffnen");
inline constexpr const char* kProjectSaveTitle = QT_TRANSLATE_NOOP("Orbil", "Projekt speichern");
inline constexpr const char* kProjectSaveAsTitle = QT_TRANSLATE_NOOP("Orbil", "Projekt speichern unter...");
// Projects are offered by the .APJ extension in either case.
inline constexpr const char* kProjectFilter = QT_TRANSLATE_NOOP(
    "Orbil", "Projektdateien (*.APJ *.apj);;Alle Dateien (*)");
// Not marked with QT_TRANSLATE_NOOP, so extraction does not list it. The project save dialogs
// offer it as the name of an unnamed project.
inline constexpr const char* kNoNameProject = "NoName.APJ";

// Questions and messages of the file and project flows.
inline constexpr const char* kCloseFileCaption = QT_TRANSLATE_NOOP("Orbil", "Datei schließen");
// %1 is the file's name without its folder.
inline constexpr const char* kCloseFileQuestion =
    QT_TRANSLATE_NOOP("Orbil", "Die aktuelle Datei «%1» wurde verändert. Änderungen speichern?");
inline constexpr const char* kCloseProjectCaption = QT_TRANSLATE_NOOP("Orbil", "Projekt schließen");
// %1 is the file's name alone when closing a project, and the editor's full name when exiting.
inline constexpr const char* kFileChangedQuestion =
    QT_TRANSLATE_NOOP("Orbil", "Die Datei «%1» wurde verändert. Änderungen speichern?");
// %1 is the project's file name, or the unnamed text when it has no path.
inline constexpr const char* kProjectChangedQuestion =
    QT_TRANSLATE_NOOP("Orbil", "Die aktuelle Projektdatei «%1» wurde verändert. Änderungen speichern?");
inline constexpr const char* kExitCaption = QT_TRANSLATE_NOOP("Orbil", "Programm beenden");
inline constexpr const char* kReopenProjectCaption = QT_TRANSLATE_NOOP("Orbil", "Projekt wieder öffnen");
// %1 is the full path held in the history slot.
inline constexpr const char* kReopenProjectGone =
    QT_TRANSLATE_NOOP("Orbil", "Die Projektdatei «%1» existiert nicht mehr.");
inline constexpr const char* kReopenFileCaption = QT_TRANSLATE_NOOP("Orbil", "Datei wieder öffnen");
// Yes goes on to open the file, which then starts empty.
inline constexpr const char* kReopenFileGone =
    QT_TRANSLATE_NOOP("Orbil", "Die Datei «%1» existiert nicht mehr. Soll sie neu erstellt werden?");
// '\r' is the line break here, and LoadProject joins the names with the same character.
inline constexpr const char* kMissingMembers =
    QT_TRANSLATE_NOOP("Orbil", "Diese Dateien des Projekts gibt es hier nicht:\r%1");
// The last line of that list when it names only its first files: %1 the number left out.
inline constexpr const char* kMissingMembersMore = QT_TRANSLATE_NOOP("Orbil", "... und %1 weitere");
// The log output of an end by a signal (SIGTERM, SIGHUP): %1 the signal's number, %2 its name; one
// line per copy kept (%1 the file).
inline constexpr const char* kEndedBySignal = QT_TRANSLATE_NOOP("Orbil", "orbil: beendet durch Signal %1 (%2)");
// Written to standard error by EndBySignal, not shown in a window.
inline constexpr const char* kTextKept = QT_TRANSLATE_NOOP("Orbil", "orbil: geänderter Text gesichert in %1");
// The English texts were chosen but are not installed (%1 the folder searched).
inline constexpr const char* kNoTranslation =
    QT_TRANSLATE_NOOP("Orbil", "orbil: keine englischen Texte in %1; die Fenster bleiben deutsch");
// Only a prefix: EndBySignal passes in each failure from the editor as a whole text.
inline constexpr const char* kTextNotKept = QT_TRANSLATE_NOOP("Orbil", "orbil: %1");
// The keyboard reference page of the program help (KeyReference.h).
inline constexpr const char* kKeysTitle = QT_TRANSLATE_NOOP("Orbil", "Tastaturübersicht");
// Escaped before it goes into the page, like every text the page reads through uiText.
inline constexpr const char* kKeysIntro = QT_TRANSLATE_NOOP("Orbil", "Die Tasten der Befehle gelten im Hauptfenster und im Editorfenster, die Tasten des Editorfensters nur, während es den Fokus hat.");
inline constexpr const char* kKeysCommands = QT_TRANSLATE_NOOP("Orbil", "Befehle");
inline constexpr const char* kKeysEditor = QT_TRANSLATE_NOOP("Orbil", "Tasten des Editors");
// kKeysKey, kKeysCommand and kKeysMenu head the command table; kKeysKey and kKeysAction head the
// editor table.
inline constexpr const char* kKeysKey = QT_TRANSLATE_NOOP("Orbil", "Taste");
inline constexpr const char* kKeysCommand = QT_TRANSLATE_NOOP("Orbil", "Befehl");
inline constexpr const char* kKeysMenu = QT_TRANSLATE_NOOP("Orbil", "Menü");
inline constexpr const char* kKeysAction = QT_TRANSLATE_NOOP("Orbil", "Wirkung");
// The Menu cell of the rows whose menu is TMenu::EditorShortcuts.
inline constexpr const char* kKeysEditorMenu = QT_TRANSLATE_NOOP("Orbil", "Editorfenster (Kontextmenü)");
// The text of the link back to index.html at the top of the page.
inline constexpr const char* kKeysContents = QT_TRANSLATE_NOOP("Orbil", "Inhalt");
// Names of keys on the keyboard reference page.
inline constexpr const char* kKeyCtrl = QT_TRANSLATE_NOOP("Orbil", "Strg");
// Modifiers are written in the order Ctrl, Shift, Alt and joined with '+'.
inline constexpr const char* kKeyShift = QT_TRANSLATE_NOOP("Orbil", "Umschalt");
inline constexpr const char* kKeyAlt = QT_TRANSLATE_NOOP("Orbil", "Alt");
// The arrows are part of these texts and pass through the HTML escaping unchanged.
inline constexpr const char* kKeyPageUp = QT_TRANSLATE_NOOP("Orbil", "Bild↑");
inline constexpr const char* kKeyPageDown = QT_TRANSLATE_NOOP("Orbil", "Bild↓");
// Each of these names replaces Qt's key name wherever a shortcut uses that key, with or without
// modifiers.
inline constexpr const char* kKeyHome = QT_TRANSLATE_NOOP("Orbil", "Pos1");
inline constexpr const char* kKeyEnd = QT_TRANSLATE_NOOP("Orbil", "Ende");
inline constexpr const char* kKeyInsert = QT_TRANSLATE_NOOP("Orbil", "Einfg");
inline constexpr const char* kKeyDelete = QT_TRANSLATE_NOOP("Orbil", "Entf");
inline constexpr const char* kKeyBackspace = QT_TRANSLATE_NOOP("Orbil", "Rücktaste");
// Only for Qt::Key_Return; a shortcut written with Enter keeps Qt's own name.
inline constexpr const char* kKeyReturn = QT_TRANSLATE_NOOP("Orbil", "Eingabe");
inline constexpr const char* kKeySpace = QT_TRANSLATE_NOOP("Orbil", "Leertaste");
} // namespace mwtext
