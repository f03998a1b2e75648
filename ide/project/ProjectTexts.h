// Every text the project units show of their own (UTF-8): the project file, the project and search
// path dialogs.
#pragma once

namespace projtext {
inline constexpr const char* kUnnamed = "Unbenannt";
inline constexpr const char* kProjectNoVersion =
    "Die Projektdatei «%1» enthielt keine Versionsinformationen. Bitte tragen Sie diese in der Dateiverwaltung nach!";
inline constexpr const char* kProjectDamaged = "Die Projektdatei «%1» ist beschädigt oder existiert nicht\r(%2)";
inline constexpr const char* kProjectNotWritten = "Die Projektdatei «%1» konnte nicht geschrieben werden: %2";
// The system's error texts of a damaged project file that the system itself does not name.
inline constexpr const char* kNotANumber = "Zeile %1 ist keine Zahl";
inline constexpr const char* kTooShort = "Die Datei ist zu kurz";

// The project dialog.
inline constexpr const char* kProjectFormCaption = "Projektverwaltung: %1";
inline constexpr const char* kSourcesGroup = "Quelldateien im Projekt:";
inline constexpr const char* kSourcesHint = "Zeigt die Assembler-Quelldateien, die bereits zum Projekt gehören";
inline constexpr const char* kAddButton = "Hin&zufügen";
inline constexpr const char* kRemoveButton = "&Entfernen";
inline constexpr const char* kMainFileButton = "Als Haupt&datei";
inline constexpr const char* kOpenInEditorButton = "&Im Editor öffnen";
inline constexpr const char* kMainFileGroup = "Hauptdatei";
inline constexpr const char* kNoMainFile = "Keine Hauptdatei festgelegt";
inline constexpr const char* kSearchPathGroup = "&Suchpfad";
inline constexpr const char* kBrowseProject = "D&urchsuchen...";
inline constexpr const char* kVersionGroup = "Versionsinformation";
inline constexpr const char* kMajorVersion = "Haupt&version";
inline constexpr const char* kMinorVersion = "U&nterversion";
inline constexpr const char* kBuildNumber = "&Build-Nr.";
inline constexpr const char* kAutoIncrement = "Build-Nr. &automatisch erhöhen";
inline constexpr const char* kAddFilesTitle = "Dateien hinzufügen";
inline constexpr const char* kAddFilesFilter = "Assembler-Dateien (*.ASM *.asm);;Textdateien (*.TXT *.txt);;Listings (*.LST "
                                               "*.lst);;Labeltabellen (*.TAB *.tab);;Alle Dateien (*)";
// The default search path dialog.
inline constexpr const char* kSearchPathCaption = "Standard-Suchpfad bearbeiten";
inline constexpr const char* kSearchPathLabel = "&Suchpfad";
inline constexpr const char* kSearchPathHint = "Suchpfad für INCLUDE-Dateien ohne explizite Pfadangabe";
inline constexpr const char* kBrowseDefault = "&Durchsuchen...";
} // namespace projtext
