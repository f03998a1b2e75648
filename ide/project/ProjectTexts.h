// Every text the project units show of their own (UTF-8): the project file, the project and search
// path dialogs.
#pragma once

#include <QtGlobal>

namespace projtext {
// Shown by TProject::Name for a project whose file name is empty, and by the project dialog's
// caption when the project has no path.
inline constexpr const char* kUnnamed = QT_TRANSLATE_NOOP("Orbil", "Unbenannt");
// %1 receives ShortenPath(path, 40) from LoadFromText; it is only a warning, because the project
// has already been filled in when this text is chosen.
inline constexpr const char* kProjectNoVersion = QT_TRANSLATE_NOOP(
    "Orbil",
    "Die Projektdatei «%1» enthielt keine Versionsinformationen. Bitte tragen Sie diese in der Dateiverwaltung nach!");
// %1 is the shortened path. %2 is either the system's error text when reading fails or
// kNotANumber/kTooShort when the contents are damaged. TProject::failed fills both placeholders.
inline constexpr const char* kProjectDamaged =
    QT_TRANSLATE_NOOP("Orbil", "Die Projektdatei «%1» ist beschädigt oder existiert nicht\r(%2)");
// TProject::Save fills %2 with the output file's own error text and throws it inside an
// EProjectError.
inline constexpr const char* kProjectNotWritten =
    QT_TRANSLATE_NOOP("Orbil", "Die Projektdatei «%1» konnte nicht geschrieben werden: %2");
// The system's error texts of a damaged project file that the system itself does not name.
inline constexpr const char* kNotANumber = QT_TRANSLATE_NOOP("Orbil", "Zeile %1 ist keine Zahl");
// kNotANumber receives a 1-based line number, because LoadFromText passes the 0-based bad line
// plus one. kTooShort is used when the reader reports no bad line.
inline constexpr const char* kTooShort = QT_TRANSLATE_NOOP("Orbil", "Die Datei ist zu kurz");

// The project dialog.
inline constexpr const char* kProjectFormCaption = QT_TRANSLATE_NOOP("Orbil", "Projektverwaltung: %1");
inline constexpr const char* kSourcesGroup = QT_TRANSLATE_NOOP("Orbil", "Quelldateien im Projekt:");
inline constexpr const char* kSourcesHint =
    QT_TRANSLATE_NOOP("Orbil", "Zeigt die Assembler-Quelldateien, die bereits zum Projekt gehören");
// The project dialog's mnemonics are z, E, d, I, S, u, v, n, B and a, all distinct, so a new
// control there needs a free letter.
inline constexpr const char* kAddButton = QT_TRANSLATE_NOOP("Orbil", "Hin&zufügen");
inline constexpr const char* kRemoveButton = QT_TRANSLATE_NOOP("Orbil", "&Entfernen");
inline constexpr const char* kMainFileButton = QT_TRANSLATE_NOOP("Orbil", "Als Haupt&datei");
inline constexpr const char* kOpenInEditorButton = QT_TRANSLATE_NOOP("Orbil", "&Im Editor öffnen");
inline constexpr const char* kMainFileGroup = QT_TRANSLATE_NOOP("Orbil", "Hauptdatei");
inline constexpr const char* kNoMainFile = QT_TRANSLATE_NOOP("Orbil", "Keine Hauptdatei festgelegt");
inline constexpr const char* kSearchPathGroup = QT_TRANSLATE_NOOP("Orbil", "&Suchpfad");
inline constexpr const char* kBrowseProject = QT_TRANSLATE_NOOP("Orbil", "D&urchsuchen...");
inline constexpr const char* kVersionGroup = QT_TRANSLATE_NOOP("Orbil", "Versionsinformation");
inline constexpr const char* kMajorVersion = QT_TRANSLATE_NOOP("Orbil", "Haupt&version");
inline constexpr const char* kMinorVersion = QT_TRANSLATE_NOOP("Orbil", "U&nterversion");
inline constexpr const char* kBuildNumber = QT_TRANSLATE_NOOP("Orbil", "&Build-Nr.");
inline constexpr const char* kAutoIncrement = QT_TRANSLATE_NOOP("Orbil", "Build-Nr. &automatisch erhöhen");
inline constexpr const char* kAddFilesTitle = QT_TRANSLATE_NOOP("Orbil", "Dateien hinzufügen");
// QFileDialog separates the filters with ";;". Each pattern is listed in both cases so files match
// whatever case their extension has.
inline constexpr const char* kAddFilesFilter = QT_TRANSLATE_NOOP(
    "Orbil", "Assembler-Dateien (*.ASM *.asm);;Textdateien (*.TXT *.txt);;Listings (*.LST "
    "*.lst);;Labeltabellen (*.TAB *.tab);;Alle Dateien (*)");
// The default search path dialog.
inline constexpr const char* kSearchPathCaption = QT_TRANSLATE_NOOP("Orbil", "Standard-Suchpfad bearbeiten");
// Same text as kSearchPathGroup, but it belongs to the separate default search path dialog.
inline constexpr const char* kSearchPathLabel = QT_TRANSLATE_NOOP("Orbil", "&Suchpfad");
inline constexpr const char* kSearchPathHint =
    QT_TRANSLATE_NOOP("Orbil", "Suchpfad für INCLUDE-Dateien ohne explizite Pfadangabe");
// Differs from kBrowseProject only in its mnemonic. In the project dialog "d" is already taken by
// kMainFileButton, so that variant uses "u"; this dialog has no such clash.
inline constexpr const char* kBrowseDefault = QT_TRANSLATE_NOOP("Orbil", "&Durchsuchen...");
} // namespace projtext
