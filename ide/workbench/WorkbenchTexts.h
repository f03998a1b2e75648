// Every text the workbench shows of its own: captions, buttons, messages.
#pragma once

namespace wbtext {
inline constexpr const char* kOk = "OK";
// An ampersand before a letter makes that letter the underlined keyboard mnemonic of a Qt button,
// label or menu, and the ampersand itself is not shown; kOk and kCancel have none.
inline constexpr const char* kYes = "&Ja";
inline constexpr const char* kNo = "&Nein";
inline constexpr const char* kCancel = "Abbrechen";
inline constexpr const char* kHelp = "&Hilfe";
inline constexpr const char* kUnknownQuestion = "Unbekannte Frage";
inline constexpr const char* kSelectFolder = "Verzeichnis auswählen";
// Accessible names of the dialogs' icons.
inline constexpr const char* kSearchFailedIcon = "Suche fehlgeschlagen";
inline constexpr const char* kInfoIcon = "Information";
inline constexpr const char* kWarningIcon = "Warnung";
inline constexpr const char* kErrorIcon = "Fehler";
inline constexpr const char* kQuestionIcon = "Frage";
// The settings file could not be written (%1 the file, %2 the reason).
inline constexpr const char* kSettingsCaption = "Einstellungen";
// main.cpp fills %1 with settings.Path() and %2 with settings.lastError() through QString::arg,
// after QString::fromUtf8, once the event loop has ended and TGlobalOptions::Save() has failed,
// and shows it as a warning under kSettingsCaption.
inline constexpr const char* kSettingsNotSaved = "Die Einstellungen konnten nicht in «%1» gespeichert werden: %2";

// The main window.
inline constexpr const char* kApplicationTitle = "Orbil 1.0";
// The %1 marker is filled with QString::arg; every %n in this namespace works the same way.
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
// Five entries, one per toolbar, in the order File, Edit, Find, Assembler, Help, so an index into
// this array picks the toolbar of the same position.
inline constexpr const char* kViewToolBars[] = {"Toolbar &Datei", "Toolbar &Bearbeiten", "Toolbar &Suchen",
                                                "Toolbar &Assembler", "Toolbar &Hilfe"};
inline constexpr const char* kProjectFilesMenu = "Dateien im &Projekt...";

// File dialogs.
inline constexpr const char* kOpenTitle = "Datei öffnen";
// Qt file-dialog filter syntax: entries are separated by ";;", and each has a label with
// space-separated patterns in parentheses. Upper- and lower-case patterns are both listed for
// every type, and the adjacent literals join into one string at compile time.
inline constexpr const char* kOpenFilter = "Assembler-Dateien (*.ASM *.asm);;Textdateien (*.TXT *.txt);;Listings (*.LST "
                                           "*.lst);;Symboltabellen (*.TAB *.tab);;Assembler-Backups (*.ASM.BAK "
                                           "*.asm.bak);;Textdatei-Backups (*.TXT.BAK *.txt.bak);;Alle Dateien (*)";
inline constexpr const char* kSaveTitle = "Datei speichern";
inline constexpr const char* kSaveAsTitle = "Datei speichern unter...";
// Unlike the open filter, this one has no backup entries, so backups can be opened but not chosen
// as a save type.
inline constexpr const char* kSaveFilter = "Assembler-Dateien (*.ASM *.asm);;Textdateien (*.TXT *.txt);;Listings (*.LST "
                                           "*.lst);;Labeltabellen (*.TAB *.tab);;Alle Dateien (*)";
inline constexpr const char* kProjectOpenTitle = "Projekt öffnen";
inline constexpr const char* kProjectSaveTitle = "Projekt speichern";
inline constexpr const char* kProjectSaveAsTitle = "Projekt speichern unter...";
inline constexpr const char* kProjectFilter = "Projektdateien (*.APJ *.apj);;Alle Dateien (*)";
inline constexpr const char* kNoNameProject = "NoName.APJ";

// Questions and messages of the file and project flows.
inline constexpr const char* kCloseFileCaption = "Datei schließen";
// Two similar questions exist: this one says the current file, kFileChangedQuestion names any
// file; both ask about the file quoted in %1.
inline constexpr const char* kCloseFileQuestion = "Die aktuelle Datei «%1» wurde verändert. Änderungen speichern?";
inline constexpr const char* kCloseProjectCaption = "Projekt schließen";
inline constexpr const char* kFileChangedQuestion = "Die Datei «%1» wurde verändert. Änderungen speichern?";
inline constexpr const char* kProjectChangedQuestion = "Die aktuelle Projektdatei «%1» wurde verändert. Änderungen speichern?";
inline constexpr const char* kExitCaption = "Programm beenden";
inline constexpr const char* kReopenProjectCaption = "Projekt wieder öffnen";
inline constexpr const char* kReopenProjectGone = "Die Projektdatei «%1» existiert nicht mehr.";
inline constexpr const char* kReopenFileCaption = "Datei wieder öffnen";
inline constexpr const char* kReopenFileGone = "Die Datei «%1» existiert nicht mehr. Soll sie neu erstellt werden?";
// The "\r" puts the list of file names given in %1 below the sentence.
inline constexpr const char* kMissingMembers = "Diese Dateien des Projekts gibt es hier nicht:\r%1";
inline constexpr const char* kRunCaption = "Starten";
// Printing comes with a later version: the batch switch /P says so.
inline constexpr const char* kPrintCaption = "Drucken";
// Shared by every command that is not yet available, with kPrintCaption as the caption for
// printing.
inline constexpr const char* kNotAvailable = "Diese Funktion ist in dieser Version noch nicht verfügbar.";

// Assembly runs.
inline constexpr const char* kSetupFailed = "Laden des Assemblers fehlgeschlagen: %1";
inline constexpr const char* kSetupFailedCaption = "Assembler";
inline constexpr const char* kEngineFailed = "Der Assembler ist mit einem internen Fehler abgebrochen: %1";
// The four status lines below tell apart errors, a plain assembly, an assembly followed by a start
// in the EPROM emulator, and a syntax check that writes no file.
inline constexpr const char* kStatusErrors = "Der Sourcecode enthielt Fehler.";
inline constexpr const char* kStatusAssembled = "Erfolgreich übersetzt.";
inline constexpr const char* kStatusStarted = "Erfolgreich übersetzt und im EPROM-Emulator gestartet.";
inline constexpr const char* kStatusNotStarted = "Erfolgreich übersetzt. Start im EPROM-Emulator fehlgeschlagen.";
inline constexpr const char* kStatusChecked = "Syntaxprüfung erfolgreich. Keine Ausgabedatei erzeugt.";
inline constexpr const char* kFindAddressCaption = "Adresse suchen";
inline constexpr const char* kAddressNotFound = "Die gesuchte Adresse wurde nicht gefunden.";
inline constexpr const char* kBackendNotInstalled = "Die Assembler-DLL «%1» ist nicht installiert.";

// Small dialogs: find address, assembler information, about box, EPROM emulator.
// Numbers that cannot be read (%1 the text).
inline constexpr const char* kNotANumber = "«%1» ist keine Zahl";
inline constexpr const char* kNotHexNumber = "«%1» ist keine gültige Hexadezimalzahl";
inline constexpr const char* kNotDecimalNumber = "«%1» ist keine gültige Dezimalzahl";
inline constexpr const char* kNotBinaryNumber = "«%1» ist keine gültige Binärzahl";
inline constexpr const char* kNotOctalNumber = "«%1» ist keine gültige Oktalzahl";
// The limit stated is 32 bits, whatever the base the text was written in.
inline constexpr const char* kNumberTooLarge = "«%1» passt nicht in 32 Bit";
// The find-address dialog (caption kFindAddressCaption); %1 the text entered, %2 why it is no address.
inline constexpr const char* kFindAddressLabel = "&Suchadresse";
// The hint is split over two labels: the parenthesis opened here closes in kFindAddressHint2, so
// both are shown together, this one first.
inline constexpr const char* kFindAddressHint1 = "(dezimal (123) oder";
inline constexpr const char* kFindAddressHint2 = "hexadezimal ($123, 0123h)";
// %1 is the text entered and %2 the reason, placed inside the closing parentheses.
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
// Takes three arguments in turn: major number, minor number and build.
inline constexpr const char* kAsmInfoVersion = "Version %1.%2 Build %3";
inline constexpr const char* kAsmInfoErrors = "%1 Fehler";
inline constexpr const char* kAsmInfoWarnings = "%1 Warnungen/Hinweise";
// %1 is the decimal count and %2 its hex digits; the h suffix is part of the text. For example,
// 256 and "100" give "256 (=100h) Bytes".
inline constexpr const char* kAsmInfoBytes = "%1 (=%2h) Bytes";
// The same decimal-and-hex pattern as kAsmInfoBytes, without the unit, for addresses.
inline constexpr const char* kAsmInfoAddress = "%1 (=%2h)";
// Shown in place of a value the window cannot show.
inline constexpr const char* kAsmInfoNotAvailable = "n.a.";
inline constexpr const char* kAsmInfoNoStart = "keine"; // a run without code
// These three are the bare words of the version, error and warning lines, without their numbers.
inline constexpr const char* kAsmInfoVersionName = "Version";
inline constexpr const char* kAsmInfoErrorsName = "Fehler";
inline constexpr const char* kAsmInfoWarningsName = "Warnungen/Hinweise";
// The about box.
inline constexpr const char* kAboutCaption = "Information";
inline constexpr const char* kAboutTitle = "Orbil v1.14";
inline constexpr const char* kAboutSubtitle = "Makroassembler und Entwicklungsumgebung für 8-Bit-Mikrocontroller";
inline constexpr const char* kAboutRights = "© Die Orbil-Entwickler. Alle Rechte vorbehalten.";
inline constexpr const char* kMakerWebPage = "https://orbil.dev/";
// Carries the mailto: scheme, so opening it as a link starts a mail program rather than a browser.
inline constexpr const char* kMakerMail = "mailto:info@orbil.dev";
inline constexpr const char* kAboutWebName = "Webseite";
inline constexpr const char* kAboutMailName = "E-Mail";
inline constexpr const char* kAboutModules = "Installierte &Module:";
inline constexpr const char* kClose = "Schließen";
inline constexpr const char* kLinkFailedCaption = "Fehlerhafte Internetverknüpfung";
// %1 receives the system's message.
inline constexpr const char* kLinkFailed = "Die Internetverknüpfung konnte nicht geöffnet werden. Systemmeldung: «%1»";
// A separate text for the case where the system has no program for the link.
inline constexpr const char* kNoLinkHandler = "Kein Programm für diese Verknüpfung gefunden";
// Starting the EPROM emulator (caption kRunCaption); %1 the output file.
inline constexpr const char* kEmuConfigFaulty =
    "Die EPROM-Emulator Konfiguration ist fehlerhaft. Das Programm konnte nicht geladen werden!";
// Used under kRunCaption, like the other emulator start messages; kEmuFileMissing quotes the
// output file in %1.
inline constexpr const char* kEmuStartFailed =
    "Die Kommandozeile zum Starten des Programms konnte nicht ausgeführt werden";
inline constexpr const char* kEmuFileMissing = "Die Datei «%1» existiert nicht.";
// Refers to a placeholder that sits inside quotes, a comment or a shell substitution of the
// resident command, where the file name cannot be inserted reliably.
inline constexpr const char* kEmuPlaceholderQuoted =
    "Das Sternchen * steht im residenten Befehl in Anführungszeichen, einem Kommentar oder einer Ersetzung der Shell. "
    "Dort kann der Dateiname nicht sicher eingesetzt werden.";
// The EPROM emulator dialog.
inline constexpr const char* kEmuDialogCaption = "EPROM-Emulator Konfigurieren";
inline constexpr const char* kEmuFamily = "&Prozessorfamilie";
inline constexpr const char* kEmuGroup = "Programmaufruf für diese Prozessorfamilie";
inline constexpr const char* kEmuCommandLine = "Kommando&zeile";
// Two adjacent literals forming one hint; it describes * as the binary or hex file name without
// its extension.
inline constexpr const char* kEmuCommandHint =
    "Geben Sie hier das Kommando ein, das aufgerufen wird, wenn Sie Assembler->Start wählen. Ein * steht für den "
    "Binär-/Hex-Dateinamen ohne Erweiterung.";
inline constexpr const char* kEmuNote = "(platzieren Sie ein * dort, wo der Dateiname (ohne Ext.) eingefügt wird)";
// The ampersand makes C the mnemonic of this check box; kEmuDosName uses D.
inline constexpr const char* kEmuResident = "&COMMAND.COM residenter Befehl (z.B. COPY)";
// Tooltip-style explanation for the kEmuResident option.
inline constexpr const char* kEmuResidentHint =
    "Fügt automatisch den notwendigen Code ein, um COMMAND.COM's eingebaute Befehle zu verwenden";
inline constexpr const char* kEmuDosName = "&DOS-Dateinamen übergeben";
inline constexpr const char* kEmuDosNameHint =
    "Übergibt dem gewählten Kommando den DOS (8.3-) Dateinamen der Binärdatei anstelle des Windows-Dateinamens";
inline constexpr const char* kEmuConfigCaption = "EPROM-Emulator Konfiguration";
// Shown when no back-end library is installed: the dialog has no processor family to configure.
inline constexpr const char* kEmuNoBackend =
    "Es ist keine Assembler-DLL installiert, daher kann der EPROM-Emulator nicht konfiguriert werden.";
// A command line without an asterisk is rejected with this text, since there would be nowhere to
// insert the file name.
inline constexpr const char* kEmuNeedsStar =
    "Die Kommandozeile muß ein Sternchen * als Platzhalter für die zu startende Binärdatei enthalten";
} // namespace wbtext
