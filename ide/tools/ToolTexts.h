// Every text the small tool dialogs show of their own: find address, assembler information, about box,
// EPROM emulator, number converter.
#pragma once

#include <QtGlobal>

#include "UiText.h"

namespace tooltext {
// Each text is the German source. QT_TRANSLATE_NOOP only marks it for extraction in one
// translation context, and the translated text is looked up where uiText is called.
inline constexpr const char* kRunCaption = QT_TRANSLATE_NOOP("Orbil", "Starten");
inline constexpr const char* kFindAddressCaption = QT_TRANSLATE_NOOP("Orbil", "Adresse suchen");

// Small dialogs: find address, assembler information, about box, EPROM emulator.
// Numbers that cannot be read (%1 the text).
inline constexpr const char* kNotANumber = QT_TRANSLATE_NOOP("Orbil", "«%1» ist keine Zahl");
// %1 is the text that was read. Each message names the notation that was expected.
inline constexpr const char* kNotHexNumber = QT_TRANSLATE_NOOP("Orbil", "«%1» ist keine gültige Hexadezimalzahl");
inline constexpr const char* kNotDecimalNumber = QT_TRANSLATE_NOOP("Orbil", "«%1» ist keine gültige Dezimalzahl");
inline constexpr const char* kNotBinaryNumber = QT_TRANSLATE_NOOP("Orbil", "«%1» ist keine gültige Binärzahl");
inline constexpr const char* kNotOctalNumber = QT_TRANSLATE_NOOP("Orbil", "«%1» ist keine gültige Oktalzahl");
// This is for digits that are valid but give a value beyond 32 bits.
inline constexpr const char* kNumberTooLarge = QT_TRANSLATE_NOOP("Orbil", "«%1» passt nicht in 32 Bit");
// The find-address dialog (caption kFindAddressCaption); %1 the text entered, %2 why it is no address.
inline constexpr const char* kFindAddressLabel = QT_TRANSLATE_NOOP("Orbil", "&Suchadresse");
// The hint spans two labels. The parenthesis opened here closes at the end of the second one.
// "$123" and "0123h" both denote 291 decimal.
inline constexpr const char* kFindAddressHint1 = QT_TRANSLATE_NOOP("Orbil", "(dezimal (123) oder");
inline constexpr const char* kFindAddressHint2 = QT_TRANSLATE_NOOP("Orbil", "hexadezimal ($123, 0123h)");
// %1 is the text as entered, and %2 is one of the number messages above.
inline constexpr const char* kFindAddressInvalid =
    QT_TRANSLATE_NOOP("Orbil", "Der eingegebene Wert «%1» ist nicht zulässig (%2)");
// The assembler information window.
inline constexpr const char* kAsmInfoCaption = QT_TRANSLATE_NOOP("Orbil", "Assembler Information");
// These are the group box captions of the information window, one per area.
inline constexpr const char* kAsmInfoFileGroup = QT_TRANSLATE_NOOP("Orbil", "Haupt-/Ausgabedatei");
inline constexpr const char* kAsmInfoErrorGroup = QT_TRANSLATE_NOOP("Orbil", "Fehler/Warnungen");
inline constexpr const char* kAsmInfoInfoGroup = QT_TRANSLATE_NOOP("Orbil", "Information");
inline constexpr const char* kAsmInfoStatusGroup = QT_TRANSLATE_NOOP("Orbil", "Status");
// These labels end in a colon. Their values are shown beside them in the formats below.
inline constexpr const char* kAsmInfoLines = QT_TRANSLATE_NOOP("Orbil", "Zeilen:");
inline constexpr const char* kAsmInfoCodeSize = QT_TRANSLATE_NOOP("Orbil", "Codegröße:");
inline constexpr const char* kAsmInfoStart = QT_TRANSLATE_NOOP("Orbil", "Startadresse:");
inline constexpr const char* kAsmInfoNoStatus = QT_TRANSLATE_NOOP("Orbil", "---");
// With 1, 4 and 37 this reads "Version 1.4 Build 37".
inline constexpr const char* kAsmInfoVersion = QT_TRANSLATE_NOOP("Orbil", "Version %1.%2 Build %3");
inline constexpr const char* kAsmInfoErrors = QT_TRANSLATE_NOOP("Orbil", "%1 Fehler");
inline constexpr const char* kAsmInfoWarnings = QT_TRANSLATE_NOOP("Orbil", "%1 Warnungen/Hinweise");
// %1 is decimal and %2 hexadecimal: 300 bytes read "300 (=12Ch) Bytes".
inline constexpr const char* kAsmInfoBytes = QT_TRANSLATE_NOOP("Orbil", "%1 (=%2h) Bytes");
// The same pair for an address: 4096 reads "4096 (=1000h)".
inline constexpr const char* kAsmInfoAddress = QT_TRANSLATE_NOOP("Orbil", "%1 (=%2h)");
// This is shown in place of a value that is not available.
inline constexpr const char* kAsmInfoNotAvailable = QT_TRANSLATE_NOOP("Orbil", "n.a.");
inline constexpr const char* kAsmInfoNoStart = QT_TRANSLATE_NOOP("Orbil", "keine"); // a run without code
// These are the names without their counts, for where a number stands alone.
inline constexpr const char* kAsmInfoVersionName = QT_TRANSLATE_NOOP("Orbil", "Version");
// QT_TRANSLATE_NOOP3 yields the source text together with a disambiguating note, hence TUiText
// instead of a plain pointer. The note tells translators that this "Fehler" means a count.
inline constexpr TUiText kAsmInfoErrorsName = QT_TRANSLATE_NOOP3("Orbil", "Fehler", "number of errors");
inline constexpr const char* kAsmInfoWarningsName = QT_TRANSLATE_NOOP("Orbil", "Warnungen/Hinweise");
// The about box.
inline constexpr const char* kAboutCaption = QT_TRANSLATE_NOOP("Orbil", "Information");
// This text is not marked for translation. %1 and %2 are filled with numbers, so 2 and 5 give
// "v2.5".
inline constexpr const char* kAboutTitle = "Orbil v%1.%2"; // %1.%2 the major and minor version
inline constexpr const char* kAboutSubtitle =
    QT_TRANSLATE_NOOP("Orbil", "Makroassembler und Entwicklungsumgebung für 8-Bit-Mikrocontroller");
inline constexpr const char* kAboutRights =
    QT_TRANSLATE_NOOP("Orbil", "© Die Orbil-Entwickler. Alle Rechte vorbehalten.");
// The links are not translated. The mail link is shown without its scheme.
inline constexpr const char* kMakerWebPage = "https://orbil.dev/";
inline constexpr const char* kMakerMail = "mailto:info@orbil.dev";
inline constexpr const char* kAboutWebName = QT_TRANSLATE_NOOP("Orbil", "Webseite");
inline constexpr const char* kAboutMailName = QT_TRANSLATE_NOOP("Orbil", "E-Mail");
// The "&" marks the mnemonic. The about box strips it and the colon for the module list's
// accessible name.
inline constexpr const char* kAboutModules = QT_TRANSLATE_NOOP("Orbil", "Installierte &Module:");
inline constexpr const char* kClose = QT_TRANSLATE_NOOP("Orbil", "Schließen");
inline constexpr const char* kLinkFailedCaption = QT_TRANSLATE_NOOP("Orbil", "Fehlerhafte Internetverknüpfung");
// %1 is the system's reason. Because the desktop gives none, the about box passes kNoLinkHandler.
inline constexpr const char* kLinkFailed =
    QT_TRANSLATE_NOOP("Orbil", "Die Internetverknüpfung konnte nicht geöffnet werden. Systemmeldung: «%1»");
inline constexpr const char* kNoLinkHandler =
    QT_TRANSLATE_NOOP("Orbil", "Kein Programm für diese Verknüpfung gefunden");
// Starting the EPROM emulator (caption kRunCaption); %1 the output file.
inline constexpr const char* kEmuConfigFaulty = QT_TRANSLATE_NOOP(
    "Orbil", "Die EPROM-Emulator Konfiguration ist fehlerhaft. Das Programm konnte nicht geladen werden!");
// This is shown when the configured command line could not be run at all.
inline constexpr const char* kEmuStartFailed =
    QT_TRANSLATE_NOOP("Orbil", "Die Kommandozeile zum Starten des Programms konnte nicht ausgeführt werden");
inline constexpr const char* kEmuFileMissing = QT_TRANSLATE_NOOP("Orbil", "Die Datei «%1» existiert nicht.");
// This explains why a placeholder in these spots is refused: the file name would be inserted where
// the shell reads it differently.
inline constexpr const char* kEmuPlaceholderQuoted = QT_TRANSLATE_NOOP(
    "Orbil",
    "Das Sternchen * steht im residenten Befehl in Anführungszeichen, einem Kommentar oder einer Ersetzung der Shell. "
    "Dort kann der Dateiname nicht sicher eingesetzt werden.");
// The EPROM emulator dialog.
inline constexpr const char* kEmuDialogCaption = QT_TRANSLATE_NOOP("Orbil", "EPROM-Emulator Konfigurieren");
inline constexpr const char* kEmuFamily = QT_TRANSLATE_NOOP("Orbil", "&Prozessorfamilie");
inline constexpr const char* kEmuGroup = QT_TRANSLATE_NOOP("Orbil", "Programmaufruf für diese Prozessorfamilie");
inline constexpr const char* kEmuCommandLine = QT_TRANSLATE_NOOP("Orbil", "Kommando&zeile");
// This hint names the menu command that runs the configured command line.
inline constexpr const char* kEmuCommandHint = QT_TRANSLATE_NOOP(
    "Orbil",
    "Geben Sie hier das Kommando ein, das aufgerufen wird, wenn Sie Assembler->Start wählen. Ein * steht für den "
    "Binär-/Hex-Dateinamen ohne Erweiterung.");
inline constexpr const char* kEmuNote =
    QT_TRANSLATE_NOOP("Orbil", "(platzieren Sie ein * dort, wo der Dateiname (ohne Ext.) eingefügt wird)");
// The "&" before C sets the check box's mnemonic.
inline constexpr const char* kEmuResident = QT_TRANSLATE_NOOP("Orbil", "&COMMAND.COM residenter Befehl (z.B. COPY)");
inline constexpr const char* kEmuResidentHint = QT_TRANSLATE_NOOP(
    "Orbil", "Fügt automatisch den notwendigen Code ein, um COMMAND.COM's eingebaute Befehle zu verwenden");
inline constexpr const char* kEmuDosName = QT_TRANSLATE_NOOP("Orbil", "&DOS-Dateinamen übergeben");
inline constexpr const char* kEmuDosNameHint = QT_TRANSLATE_NOOP(
    "Orbil",
    "Übergibt dem gewählten Kommando den DOS (8.3-) Dateinamen der Binärdatei anstelle des Windows-Dateinamens");
// This is the caption of the messages from the dialog's checks, as opposed to the dialog's own
// title.
inline constexpr const char* kEmuConfigCaption = QT_TRANSLATE_NOOP("Orbil", "EPROM-Emulator Konfiguration");
inline constexpr const char* kEmuNoBackend = QT_TRANSLATE_NOOP(
    "Orbil", "Es ist keine Assembler-DLL installiert, daher kann der EPROM-Emulator nicht konfiguriert werden.");
// Without an asterisk the command line has no place to receive the binary's file name.
inline constexpr const char* kEmuNeedsStar = QT_TRANSLATE_NOOP(
    "Orbil", "Die Kommandozeile muß ein Sternchen * als Platzhalter für die zu startende Binärdatei enthalten");
} // namespace tooltext
