// Every text the small tool dialogs show of their own: find address, assembler information, about box,
// EPROM emulator, number converter.
#pragma once

namespace tooltext {
inline constexpr const char* kRunCaption = "Starten";
inline constexpr const char* kFindAddressCaption = "Adresse suchen";

// Small dialogs: find address, assembler information, about box, EPROM emulator.
// Numbers that cannot be read (%1 the text).
inline constexpr const char* kNotANumber = "«%1» ist keine Zahl";
inline constexpr const char* kNotHexNumber = "«%1» ist keine gültige Hexadezimalzahl";
inline constexpr const char* kNotDecimalNumber = "«%1» ist keine gültige Dezimalzahl";
inline constexpr const char* kNotBinaryNumber = "«%1» ist keine gültige Binärzahl";
inline constexpr const char* kNotOctalNumber = "«%1» ist keine gültige Oktalzahl";
inline constexpr const char* kNumberTooLarge = "«%1» passt nicht in 32 Bit";
// The find-address dialog (caption kFindAddressCaption); %1 the text entered, %2 why it is no address.
inline constexpr const char* kFindAddressLabel = "&Suchadresse";
inline constexpr const char* kFindAddressHint1 = "(dezimal (123) oder";
inline constexpr const char* kFindAddressHint2 = "hexadezimal ($123, 0123h)";
inline constexpr const char* kFindAddressInvalid = "Der eingegebene Wert «%1» ist nicht zulässig (%2)";
// The assembler information window.
inline constexpr const char* kAsmInfoCaption = "Assembler Information";
inline constexpr const char* kAsmInfoFileGroup = "Haupt-/Ausgabedatei";
inline constexpr const char* kAsmInfoErrorGroup = "Fehler/Warnungen";
inline constexpr const char* kAsmInfoInfoGroup = "Information";
inline constexpr const char* kAsmInfoStatusGroup = "Status";
inline constexpr const char* kAsmInfoLines = "Zeilen:";
inline constexpr const char* kAsmInfoCodeSize = "Codegröße:";
inline constexpr const char* kAsmInfoStart = "Startadresse:";
inline constexpr const char* kAsmInfoNoStatus = "---";
inline constexpr const char* kAsmInfoVersion = "Version %1.%2 Build %3";
inline constexpr const char* kAsmInfoErrors = "%1 Fehler";
inline constexpr const char* kAsmInfoWarnings = "%1 Warnungen/Hinweise";
inline constexpr const char* kAsmInfoBytes = "%1 (=%2h) Bytes";
inline constexpr const char* kAsmInfoAddress = "%1 (=%2h)";
inline constexpr const char* kAsmInfoNotAvailable = "n.a.";
inline constexpr const char* kAsmInfoNoStart = "keine"; // a run without code
inline constexpr const char* kAsmInfoVersionName = "Version";
inline constexpr const char* kAsmInfoErrorsName = "Fehler";
inline constexpr const char* kAsmInfoWarningsName = "Warnungen/Hinweise";
// The about box.
inline constexpr const char* kAboutCaption = "Information";
inline constexpr const char* kAboutTitle = "Orbil v1.14";
inline constexpr const char* kAboutSubtitle = "Makroassembler und Entwicklungsumgebung für 8-Bit-Mikrocontroller";
inline constexpr const char* kAboutRights = "© Die Orbil-Entwickler. Alle Rechte vorbehalten.";
inline constexpr const char* kMakerWebPage = "https://orbil.dev/";
inline constexpr const char* kMakerMail = "mailto:info@orbil.dev";
inline constexpr const char* kAboutWebName = "Webseite";
inline constexpr const char* kAboutMailName = "E-Mail";
inline constexpr const char* kAboutModules = "Installierte &Module:";
inline constexpr const char* kClose = "Schließen";
inline constexpr const char* kLinkFailedCaption = "Fehlerhafte Internetverknüpfung";
inline constexpr const char* kLinkFailed = "Die Internetverknüpfung konnte nicht geöffnet werden. Systemmeldung: «%1»";
inline constexpr const char* kNoLinkHandler = "Kein Programm für diese Verknüpfung gefunden";
// Starting the EPROM emulator (caption kRunCaption); %1 the output file.
inline constexpr const char* kEmuConfigFaulty =
    "Die EPROM-Emulator Konfiguration ist fehlerhaft. Das Programm konnte nicht geladen werden!";
inline constexpr const char* kEmuStartFailed =
    "Die Kommandozeile zum Starten des Programms konnte nicht ausgeführt werden";
inline constexpr const char* kEmuFileMissing = "Die Datei «%1» existiert nicht.";
inline constexpr const char* kEmuPlaceholderQuoted =
    "Das Sternchen * steht im residenten Befehl in Anführungszeichen, einem Kommentar oder einer Ersetzung der Shell. "
    "Dort kann der Dateiname nicht sicher eingesetzt werden.";
// The EPROM emulator dialog.
inline constexpr const char* kEmuDialogCaption = "EPROM-Emulator Konfigurieren";
inline constexpr const char* kEmuFamily = "&Prozessorfamilie";
inline constexpr const char* kEmuGroup = "Programmaufruf für diese Prozessorfamilie";
inline constexpr const char* kEmuCommandLine = "Kommando&zeile";
inline constexpr const char* kEmuCommandHint =
    "Geben Sie hier das Kommando ein, das aufgerufen wird, wenn Sie Assembler->Start wählen. Ein * steht für den "
    "Binär-/Hex-Dateinamen ohne Erweiterung.";
inline constexpr const char* kEmuNote = "(platzieren Sie ein * dort, wo der Dateiname (ohne Ext.) eingefügt wird)";
inline constexpr const char* kEmuResident = "&COMMAND.COM residenter Befehl (z.B. COPY)";
inline constexpr const char* kEmuResidentHint =
    "Fügt automatisch den notwendigen Code ein, um COMMAND.COM's eingebaute Befehle zu verwenden";
inline constexpr const char* kEmuDosName = "&DOS-Dateinamen übergeben";
inline constexpr const char* kEmuDosNameHint =
    "Übergibt dem gewählten Kommando den DOS (8.3-) Dateinamen der Binärdatei anstelle des Windows-Dateinamens";
inline constexpr const char* kEmuConfigCaption = "EPROM-Emulator Konfiguration";
inline constexpr const char* kEmuNoBackend =
    "Es ist keine Assembler-DLL installiert, daher kann der EPROM-Emulator nicht konfiguriert werden.";
inline constexpr const char* kEmuNeedsStar =
    "Die Kommandozeile muß ein Sternchen * als Platzhalter für die zu startende Binärdatei enthalten";
} // namespace tooltext
