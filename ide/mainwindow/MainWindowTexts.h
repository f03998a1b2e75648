// Every text the main window shows of its own: captions, menus, file dialogs, questions and the
// messages of its file, project and assembly flows.
#pragma once

namespace mwtext {
// The settings file could not be written (%1 the file, %2 the reason).
inline constexpr const char* kSettingsCaption = "Einstellungen";
inline constexpr const char* kSettingsNotSaved = "Die Einstellungen konnten nicht in «%1» gespeichert werden: %2";

// The main window.
inline constexpr const char* kApplicationTitle = "Orbil 1.0";
inline constexpr const char* kCaption = "Orbil - %1";
inline constexpr const char* kMenuFile = "&Datei";
inline constexpr const char* kMenuEdit = "&Bearbeiten";
inline constexpr const char* kMenuFind = "&Suchen";
inline constexpr const char* kMenuView = "A&nsicht";
inline constexpr const char* kMenuProject = "&Projekt";
inline constexpr const char* kMenuAssembler = "&Assembler";
inline constexpr const char* kMenuOptions = "&Optionen";
inline constexpr const char* kMenuHelp = "&Hilfe";
inline constexpr const char* kViewEditor = "&Editorfenster";
inline constexpr const char* kViewHelp = "S&yntaxhilfe-Fenster";
inline constexpr const char* kViewToolBars[] = {"Toolbar &Datei", "Toolbar &Bearbeiten", "Toolbar &Suchen",
                                                "Toolbar &Assembler", "Toolbar &Hilfe"};
inline constexpr const char* kProjectFilesMenu = "Dateien im &Projekt...";

// File dialogs.
inline constexpr const char* kOpenTitle = "Datei öffnen";
inline constexpr const char* kOpenFilter = "Assembler-Dateien (*.ASM *.asm);;Textdateien (*.TXT *.txt);;Listings (*.LST "
                                           "*.lst);;Symboltabellen (*.TAB *.tab);;Assembler-Backups (*.ASM.BAK "
                                           "*.asm.bak);;Textdatei-Backups (*.TXT.BAK *.txt.bak);;Alle Dateien (*)";
inline constexpr const char* kSaveTitle = "Datei speichern";
inline constexpr const char* kSaveAsTitle = "Datei speichern unter...";
inline constexpr const char* kSaveFilter = "Assembler-Dateien (*.ASM *.asm);;Textdateien (*.TXT *.txt);;Listings (*.LST "
                                           "*.lst);;Labeltabellen (*.TAB *.tab);;Alle Dateien (*)";
inline constexpr const char* kProjectOpenTitle = "Projekt öffnen";
inline constexpr const char* kProjectSaveTitle = "Projekt speichern";
inline constexpr const char* kProjectSaveAsTitle = "Projekt speichern unter...";
inline constexpr const char* kProjectFilter = "Projektdateien (*.APJ *.apj);;Alle Dateien (*)";
inline constexpr const char* kNoNameProject = "NoName.APJ";

// Questions and messages of the file and project flows.
inline constexpr const char* kCloseFileCaption = "Datei schließen";
inline constexpr const char* kCloseFileQuestion = "Die aktuelle Datei «%1» wurde verändert. Änderungen speichern?";
inline constexpr const char* kCloseProjectCaption = "Projekt schließen";
inline constexpr const char* kFileChangedQuestion = "Die Datei «%1» wurde verändert. Änderungen speichern?";
inline constexpr const char* kProjectChangedQuestion = "Die aktuelle Projektdatei «%1» wurde verändert. Änderungen speichern?";
inline constexpr const char* kExitCaption = "Programm beenden";
inline constexpr const char* kReopenProjectCaption = "Projekt wieder öffnen";
inline constexpr const char* kReopenProjectGone = "Die Projektdatei «%1» existiert nicht mehr.";
inline constexpr const char* kReopenFileCaption = "Datei wieder öffnen";
inline constexpr const char* kReopenFileGone = "Die Datei «%1» existiert nicht mehr. Soll sie neu erstellt werden?";
inline constexpr const char* kMissingMembers = "Diese Dateien des Projekts gibt es hier nicht:\r%1";
// The log output of an end by a signal (SIGTERM, SIGHUP): %1 the signal's number, %2 its name; one
// line per copy kept (%1 the file).
inline constexpr const char* kEndedBySignal = "orbil: beendet durch Signal %1 (%2)";
inline constexpr const char* kTextKept = "orbil: geänderter Text gesichert in %1";
inline constexpr const char* kTextNotKept = "orbil: %1";
} // namespace mwtext
