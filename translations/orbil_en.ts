<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Orbil</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Unbekannte Frage</source>
        <translation>Unknown question</translation>
    </message>
    <message>
        <source>Verzeichnis auswählen</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>Suche fehlgeschlagen</source>
        <translation>Search failed</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>: Eingabe</source>
        <translation>: Typing</translation>
    </message>
    <message>
        <source>: Zeichen löschen</source>
        <translation>: Delete Character</translation>
    </message>
    <message>
        <source>: Einfügen</source>
        <translation>: Insert</translation>
    </message>
    <message>
        <source>: Löschen</source>
        <translation>: Delete</translation>
    </message>
    <message>
        <source>: Einrückung</source>
        <translation>: Indent</translation>
    </message>
    <message>
        <source>: Ersetzen</source>
        <translation>: Replace</translation>
    </message>
    <message>
        <source>: ANSI-OEM</source>
        <translation>: ANSI to OEM</translation>
    </message>
    <message>
        <source>: OEM-ANSI</source>
        <translation>: OEM to ANSI</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Es wurde kein Textbereich für die Konvertierung ausgewählt. Soll die Konvertierung mit dem gesamten Text durchgeführt werden?</source>
        <translation>No text is selected for the conversion. Convert the whole text?</translation>
    </message>
    <message>
        <source>ANSI-nach-OEM Konvertierung</source>
        <translation>ANSI to OEM Conversion</translation>
    </message>
    <message>
        <source>OEM-nach-ANSI Konvertierung</source>
        <translation>OEM to ANSI Conversion</translation>
    </message>
    <message>
        <source>Lesezeic&amp;hen setzen</source>
        <translation>Set &amp;Bookmark</translation>
    </message>
    <message>
        <source>Lesezeichen s&amp;uchen</source>
        <translation>&amp;Go to Bookmark</translation>
    </message>
    <message>
        <source>Lesezeichen &amp;%1</source>
        <translation>Bookmark &amp;%1</translation>
    </message>
    <message>
        <source>Kontextmenü</source>
        <translation>Context Menu</translation>
    </message>
    <message>
        <source>&amp;Datei am Cursor öffnen</source>
        <translation>&amp;Open File at Cursor</translation>
    </message>
    <message>
        <source>Zahlenf&amp;ormat ändern</source>
        <translation>Change Number &amp;Format</translation>
    </message>
    <message>
        <source>&amp;Binär</source>
        <translation>&amp;Binary</translation>
    </message>
    <message>
        <source>&amp;Oktal</source>
        <translation>&amp;Octal</translation>
    </message>
    <message>
        <source>&amp;Dezimal</source>
        <translation>&amp;Decimal</translation>
    </message>
    <message>
        <source>&amp;Hexadezimal</source>
        <translation>&amp;Hexadecimal</translation>
    </message>
    <message>
        <source>Nicht genügend freier Speicher, um Rückgängig-Informationen zu sichern. DIe Rückgängig-Funktion wird deaktiviert</source>
        <translation>Not enough free memory to keep the undo information. Undo is turned off</translation>
    </message>
    <message>
        <source>Geändert</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Überschreiben</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Automatische Sicherung nicht möglich - Kein Dateiname vorhanden</source>
        <translation>Autosave not possible - the file has no name</translation>
    </message>
    <message>
        <source>Automatisch gesichert als «%1»</source>
        <translation>Autosaved as “%1”</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Die Datei «%1» ist bereits im Editor geöffnet und wurde verändert. Sollen diese Änderungen verworfen und die Datei neu von Platte geladen werden?</source>
        <translation>The file “%1” is already open in the editor and has been modified. Discard these changes and reload the file from disk?</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei «%1»: %2</source>
        <translation>Error writing the file “%1”: %2</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei «%1»: %2</source>
        <translation>Error reading the file “%1”: %2</translation>
    </message>
    <message>
        <source>Automatische Sicherung</source>
        <translation>Autosave</translation>
    </message>
    <message>
        <source>Fehler beim automatischen Sichern der Datei «%1»: %2</source>
        <translation>Error autosaving the file “%1”: %2</translation>
    </message>
    <message>
        <source>Assembler-Meldungen &amp;zeigen</source>
        <translation>&amp;Show Assembler Messages</translation>
    </message>
    <message>
        <source>Assembler-Meldunge&amp;n schließen</source>
        <translation>&amp;Hide Assembler Messages</translation>
    </message>
    <message>
        <source>&amp;Fehlermarkierungen  löschen</source>
        <translation>Clear Error &amp;Markers</translation>
    </message>
    <message>
        <source>S&amp;ymbol am Cursor suchen</source>
        <translation>Find S&amp;ymbol at Cursor</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Geöffnete Dateien</source>
        <translation>Open Files</translation>
    </message>
    <message>
        <source>Quelltext</source>
        <translation>Source Text</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Änderungsstatus</source>
        <translation>Modification Status</translation>
    </message>
    <message>
        <source>Eingabemodus</source>
        <translation>Input Mode</translation>
    </message>
    <message>
        <source>Assembler-Meldungen</source>
        <translation>Assembler Messages</translation>
    </message>
    <message>
        <source>Wählen Sie ein Symbol/Label aus oder drücken Sie ESC</source>
        <translation>Choose a symbol/label or press Esc</translation>
    </message>
    <message>
        <source>Symbolauswahl</source>
        <translation>Symbol Completion</translation>
    </message>
    <message>
        <source>Passende Symbole</source>
        <translation>Matching Symbols</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>&amp;Suchen nach</source>
        <translation>Fi&amp;nd what</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Groß-/Kleinschreibung beachten</source>
        <translation>Match &amp;case</translation>
    </message>
    <message>
        <source>Nur ganze &amp;Wörter</source>
        <translation>&amp;Whole words only</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>&amp;Vorwärts</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>&amp;Rückwärts</source>
        <translation>&amp;Backward</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Markierter &amp;Bereich</source>
        <translation>&amp;Selected text</translation>
    </message>
    <message>
        <source>Gesamter &amp;Text</source>
        <translation>&amp;Entire text</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>&amp;Cursorposition</source>
        <translation>Cursor p&amp;osition</translation>
    </message>
    <message>
        <source>Text&amp;anfang</source>
        <translation>Start of &amp;text</translation>
    </message>
    <message>
        <source>Suchen und Ersetzen</source>
        <translation>Find and Replace</translation>
    </message>
    <message>
        <source>&amp;Ersetzen durch</source>
        <translation>Re&amp;place with</translation>
    </message>
    <message>
        <source>Bestätig&amp;ung</source>
        <translation>Pro&amp;mpt on replace</translation>
    </message>
    <message>
        <source>Erset&amp;zen</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>A&amp;lle ersetzen</source>
        <translation>Replace &amp;All</translation>
    </message>
    <message>
        <source>Zeile suchen</source>
        <translation>Go to Line</translation>
    </message>
    <message>
        <source>&amp;Zeilennummer</source>
        <translation>&amp;Line number</translation>
    </message>
    <message>
        <source>Der Suchtext darf nicht leer sein!</source>
        <translation>The search text must not be empty!</translation>
    </message>
    <message>
        <source>Suchen und Ersetzen fehlgeschlagen</source>
        <translation>Find and Replace failed</translation>
    </message>
    <message>
        <source>Der Suchtext «%1» wurde nicht gefunden.</source>
        <translation>The search text “%1” was not found.</translation>
    </message>
    <message>
        <source>Der Suchtext «%1» wurde %2 mal ersetzt und %3 mal nicht ersetzt.</source>
        <translation>Occurrences of “%1”: %2 replaced, %3 not replaced.</translation>
    </message>
    <message>
        <source>Dieses Vorkommen ersetzen?</source>
        <translation>Replace this occurrence?</translation>
    </message>
    <message>
        <source>Suchen und ersetzen</source>
        <translation>Find and replace</translation>
    </message>
    <message>
        <source>Syntaxhilfe</source>
        <translation>Syntax Help</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>Inhaltsverzeichnis (F1)</source>
        <translation>Table of contents (F1)</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Zurück zum letzten Thema (Strg+Z)</source>
        <translation>Back to the previous topic (Ctrl+Z)</translation>
    </message>
    <message>
        <source>&amp;Voriges</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>&amp;Nächstes</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Immer oben</source>
        <translation>Always on &amp;Top</translation>
    </message>
    <message>
        <source>\H\BDas gesuchte Thema wurde nicht gefunden.\b\h\\ \\Bitte beachten Sie: Die Allgemeine Referenz und die Prozessorreferenz stehen unter Umständen nur dann zur Verfügung, wenn eine Assembler-Quelldatei geöffnet wurde.</source>
        <translation>\H\BThe topic you are looking for was not found.\b\h\\ \\Please note: the General Reference and the Processor Reference may only be available while an assembler source file is open.</translation>
    </message>
    <message>
        <source>Schaltflächen</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>Hilfetext, Bildlauf</source>
        <translation>Help text, scroll area</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Assembler</source>
        <translation>Assembler</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Neue Assembler-Datei</source>
        <translation>New Assembler File</translation>
    </message>
    <message>
        <source>Neue &amp;Textdatei</source>
        <translation>New &amp;Text File</translation>
    </message>
    <message>
        <source>Neue Textdatei</source>
        <translation>New Text File</translation>
    </message>
    <message>
        <source>Neues P&amp;rojekt</source>
        <translation>New P&amp;roject</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Projekt öffnen...</source>
        <translation>Open &amp;Project...</translation>
    </message>
    <message>
        <source>Projekt öffnen</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Pro&amp;jekt speichern</source>
        <translation>Save Pro&amp;ject</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>Proje&amp;kt speichern unter...</source>
        <translation>Sa&amp;ve Project As...</translation>
    </message>
    <message>
        <source>&amp;Alles speichern</source>
        <translation>Save A&amp;ll</translation>
    </message>
    <message>
        <source>Alles speichern</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>Clos&amp;e</translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation>Pr&amp;int...</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Drucker&amp;einrichtung...</source>
        <translation>Print Set&amp;up...</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ActionFileHistory</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Ausschneiden</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Bereich einrü&amp;cken</source>
        <translation>&amp;Indent Block</translation>
    </message>
    <message>
        <source>Einrückung au&amp;fheben</source>
        <translation>U&amp;nindent Block</translation>
    </message>
    <message>
        <source>ANS&amp;I-nach-OEM Konvertierung</source>
        <translation>ANSI to &amp;OEM Conversion</translation>
    </message>
    <message>
        <source>&amp;OEM-nach-ANSI Konvertierung</source>
        <translation>OEM to ANSI Con&amp;version</translation>
    </message>
    <message>
        <source>&amp;Suchen...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>&amp;Ersetzen...</source>
        <translation>&amp;Replace...</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>&amp;Weitersuchen</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>Weitersuchen</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>Nächster &amp;Fehler</source>
        <translation>Next &amp;Error</translation>
    </message>
    <message>
        <source>Nächsten Fehler suchen</source>
        <translation>Find Next Error</translation>
    </message>
    <message>
        <source>&amp;Adresse suchen...</source>
        <translation>Find &amp;Address...</translation>
    </message>
    <message>
        <source>&amp;Zeile suchen...</source>
        <translation>&amp;Go to Line...</translation>
    </message>
    <message>
        <source>&amp;Übersetzen</source>
        <translation>&amp;Assemble</translation>
    </message>
    <message>
        <source>Übersetzen</source>
        <translation>Assemble</translation>
    </message>
    <message>
        <source>&amp;Starten</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>S&amp;yntaxprüfung</source>
        <translation>S&amp;yntax Check</translation>
    </message>
    <message>
        <source>Syntaxprüfung</source>
        <translation>Syntax Check</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>&amp;Dateiverwaltung...</source>
        <translation>&amp;Manage Files...</translation>
    </message>
    <message>
        <source>Aktuelle Datei &amp;zufügen</source>
        <translation>&amp;Add Current File</translation>
    </message>
    <message>
        <source>Aktuelle Datei zum Projekt hinzufügen</source>
        <translation>Add Current File to Project</translation>
    </message>
    <message>
        <source>&amp;Assembler-Optionen...</source>
        <translation>Assembler &amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Umgebung...</source>
        <translation>&amp;Environment...</translation>
    </message>
    <message>
        <source>&amp;EPROM-Emulator...</source>
        <translation>E&amp;PROM Emulator...</translation>
    </message>
    <message>
        <source>&amp;Assembler-Defaultoptionen...</source>
        <translation>&amp;Assembler Defaults...</translation>
    </message>
    <message>
        <source>Default-&amp;Suchpfad...</source>
        <translation>Default &amp;Search Path...</translation>
    </message>
    <message>
        <source>&amp;Editor und Umgebung</source>
        <translation>&amp;Editor and Environment</translation>
    </message>
    <message>
        <source>Hilfe über Editor und Umgebung</source>
        <translation>Help on Editor and Environment</translation>
    </message>
    <message>
        <source>&amp;Allgemeine Referenz</source>
        <translation>&amp;General Reference</translation>
    </message>
    <message>
        <source>Allgemeine Referenz</source>
        <translation>General Reference</translation>
    </message>
    <message>
        <source>&amp;Prozessorreferenz</source>
        <translation>&amp;Processor Reference</translation>
    </message>
    <message>
        <source>&amp;Schlüsselwort</source>
        <translation>&amp;Keyword Help</translation>
    </message>
    <message>
        <source>Schlüsselwort-Hilfe</source>
        <translation>Keyword Help</translation>
    </message>
    <message>
        <source>S&amp;yntaxhilfe</source>
        <translation>S&amp;yntax Help</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in «%1» gespeichert werden: %2</source>
        <translation>The settings could not be saved to “%1”: %2</translation>
    </message>
    <message>
        <source>Orbil - %1</source>
        <translation>Orbil - %1</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>A&amp;nsicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Projekt</source>
        <translation>&amp;Project</translation>
    </message>
    <message>
        <source>&amp;Assembler</source>
        <translation>&amp;Assembler</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Editorfenster</source>
        <translation>&amp;Editor Window</translation>
    </message>
    <message>
        <source>S&amp;yntaxhilfe-Fenster</source>
        <translation>S&amp;yntax Help Window</translation>
    </message>
    <message>
        <source>Toolbar &amp;Datei</source>
        <translation>&amp;File Toolbar</translation>
    </message>
    <message>
        <source>Toolbar &amp;Bearbeiten</source>
        <translation>E&amp;dit Toolbar</translation>
    </message>
    <message>
        <source>Toolbar &amp;Suchen</source>
        <translation>Fi&amp;nd Toolbar</translation>
    </message>
    <message>
        <source>Toolbar &amp;Assembler</source>
        <translation>&amp;Assembler Toolbar</translation>
    </message>
    <message>
        <source>Toolbar &amp;Hilfe</source>
        <translation>&amp;Help Toolbar</translation>
    </message>
    <message>
        <source>Dateien im &amp;Projekt...</source>
        <translation>&amp;Files in Project...</translation>
    </message>
    <message>
        <source>Datei speichern unter...</source>
        <translation>Save File As...</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save Project As...</translation>
    </message>
    <message>
        <source>Datei schließen</source>
        <translation>Close File</translation>
    </message>
    <message>
        <source>Die aktuelle Datei «%1» wurde verändert. Änderungen speichern?</source>
        <translation>The current file “%1” has been modified. Save the changes?</translation>
    </message>
    <message>
        <source>Projekt schließen</source>
        <translation>Close Project</translation>
    </message>
    <message>
        <source>Die Datei «%1» wurde verändert. Änderungen speichern?</source>
        <translation>The file “%1” has been modified. Save the changes?</translation>
    </message>
    <message>
        <source>Die aktuelle Projektdatei «%1» wurde verändert. Änderungen speichern?</source>
        <translation>The current project file “%1” has been modified. Save the changes?</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Exit Orbil</translation>
    </message>
    <message>
        <source>Projekt wieder öffnen</source>
        <translation>Reopen Project</translation>
    </message>
    <message>
        <source>Die Projektdatei «%1» existiert nicht mehr.</source>
        <translation>The project file “%1” no longer exists.</translation>
    </message>
    <message>
        <source>Datei wieder öffnen</source>
        <translation>Reopen File</translation>
    </message>
    <message>
        <source>Die Datei «%1» existiert nicht mehr. Soll sie neu erstellt werden?</source>
        <translation>The file “%1” no longer exists. Create it again?</translation>
    </message>
    <message>
        <source>Diese Dateien des Projekts gibt es hier nicht:<byte value="xd"/>%1</source>
        <translation>These project files are missing here:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>orbil: beendet durch Signal %1 (%2)</source>
        <translation>orbil: ended by signal %1 (%2)</translation>
    </message>
    <message>
        <source>orbil: geänderter Text gesichert in %1</source>
        <translation>orbil: modified text saved in %1</translation>
    </message>
    <message>
        <source>orbil: %1</source>
        <translation>orbil: %1</translation>
    </message>
    <message>
        <source>Editoroptionen</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Größe</source>
        <translation>Si&amp;ze</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Weitere Einstellungen</source>
        <translation>More Settings</translation>
    </message>
    <message>
        <source>&amp;Vertikale Trennlinie</source>
        <translation>&amp;Vertical line</translation>
    </message>
    <message>
        <source>nach S&amp;palte</source>
        <translation>at &amp;column</translation>
    </message>
    <message>
        <source>&amp;Automatische Tabulatoren</source>
        <translation>&amp;Automatic tabs</translation>
    </message>
    <message>
        <source>&amp;Tabulatorweite</source>
        <translation>&amp;Tab width</translation>
    </message>
    <message>
        <source>Anzahl &amp;Rückgängig-Schritte</source>
        <translation>Number of &amp;undo steps</translation>
    </message>
    <message>
        <source>Lesezeichen</source>
        <translation>Bookmarks</translation>
    </message>
    <message>
        <source>Gl&amp;obal gültig</source>
        <translation>&amp;Global for all files</translation>
    </message>
    <message>
        <source>Öffnen/Sichern</source>
        <translation>Open/Save</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Beim Öffnen alle &amp;enthaltenen Dateien öffnen</source>
        <translation>Open a project with all its &amp;files</translation>
    </message>
    <message>
        <source>Sichern</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Beim Sichern überflüssige &amp;Leerzeichen entfernen</source>
        <translation>Remove trailing &amp;spaces when saving</translation>
    </message>
    <message>
        <source>&amp;Sicherungskopien erzeugen</source>
        <translation>Create &amp;backup copies</translation>
    </message>
    <message>
        <source>&amp;Generationen</source>
        <translation>&amp;Generations</translation>
    </message>
    <message>
        <source>&amp;Automatisch sichern</source>
        <translation>&amp;Autosave</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>every</translation>
    </message>
    <message>
        <source>&amp;Minuten</source>
        <translation>&amp;minutes</translation>
    </message>
    <message>
        <source>Programmstart</source>
        <translation>Startup</translation>
    </message>
    <message>
        <source>Letze Datei &amp;wieder öffnen</source>
        <translation>Reopen &amp;last file</translation>
    </message>
    <message>
        <source>Letztes &amp;Projekt wieder öffnen</source>
        <translation>Reopen last &amp;project</translation>
    </message>
    <message>
        <source>&amp;Mehrere Orbil-Instanzen erlauben</source>
        <translation>Allow multiple Orbil &amp;instances</translation>
    </message>
    <message>
        <source>Wenn ausgewählt, kann Orbil mehrmals gestartet werden. </source>
        <translation>When checked, Orbil can be started more than once. </translation>
    </message>
    <message>
        <source>Zuletzt geöffnete Dateien</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>Liste lös&amp;chen</source>
        <translation>&amp;Clear List</translation>
    </message>
    <message>
        <source>Editorfarben</source>
        <translation>Editor Colors</translation>
    </message>
    <message>
        <source>&amp;Textelement</source>
        <translation>&amp;Text element</translation>
    </message>
    <message>
        <source>&amp;Farbe</source>
        <translation>&amp;Color</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Color selection</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>H</source>
        <translation>B</translation>
    </message>
    <message>
        <source>&amp;Weitere Farben...</source>
        <translation>&amp;More Colors...</translation>
    </message>
    <message>
        <source>&amp;Hervorhebung</source>
        <translation>&amp;Style</translation>
    </message>
    <message>
        <source>F&amp;ett</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>&amp;Kursiv</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>&amp;Unterstrichen</source>
        <translation>&amp;Underline</translation>
    </message>
    <message>
        <source>Syntaxhilfen</source>
        <translation>Syntax Aids</translation>
    </message>
    <message>
        <source>Syntaxhervorhebung</source>
        <translation>Syntax Highlighting</translation>
    </message>
    <message>
        <source>&amp;Syntaxhervorhebung verwenden</source>
        <translation>Use &amp;syntax highlighting</translation>
    </message>
    <message>
        <source>Symbolüberprüfung im &amp;Hintergrund</source>
        <translation>Check symbols in the &amp;background</translation>
    </message>
    <message>
        <source>Symbol&amp;markierung aktualisieren nach</source>
        <translation>Update symbol &amp;marking after</translation>
    </message>
    <message>
        <source>1/10 Sekunden Inaktivität</source>
        <translation>tenths of a second of inactivity</translation>
    </message>
    <message>
        <source>Syntaxhilfe-Fenster</source>
        <translation>Syntax Help Window</translation>
    </message>
    <message>
        <source>Hilfethema automatisch &amp;aktualisieren</source>
        <translation>Update the help topic &amp;automatically</translation>
    </message>
    <message>
        <source>&amp;nach</source>
        <translation>af&amp;ter</translation>
    </message>
    <message>
        <source>Schrift&amp;größe</source>
        <translation>&amp;Font size</translation>
    </message>
    <message>
        <source>Drucken auf </source>
        <translation>Print to </translation>
    </message>
    <message>
        <source>PDF-Datei</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>Orbil - </source>
        <translation>Orbil - </translation>
    </message>
    <message>
        <source>Akzeptiert die Einstellungen und beginnt den Ausdruck</source>
        <translation>Accepts the settings and starts printing</translation>
    </message>
    <message>
        <source>Verwirft die gemachten Einstellungen</source>
        <translation>Discards the changes to the settings</translation>
    </message>
    <message>
        <source>Seitenränder</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>Mehrspalten-Druck</source>
        <translation>Multi-Column</translation>
    </message>
    <message>
        <source>&amp;Schrift</source>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Gesamtes &amp;Dokument</source>
        <translation>Entire &amp;document</translation>
    </message>
    <message>
        <source>&amp;Auswahl</source>
        <translation>&amp;Selection</translation>
    </message>
    <message>
        <source>&amp;Zeilen</source>
        <translation>&amp;Lines</translation>
    </message>
    <message>
        <source>Zeilenliste</source>
        <translation>Line list</translation>
    </message>
    <message>
        <source>&amp;Kopfzeile</source>
        <translation>H&amp;eader</translation>
    </message>
    <message>
        <source>S&amp;eitennummern</source>
        <translation>&amp;Page numbers</translation>
    </message>
    <message>
        <source>Zeilenn&amp;ummern</source>
        <translation>Line n&amp;umbers</translation>
    </message>
    <message>
        <source>S&amp;yntaxhervorhebung</source>
        <translation>S&amp;yntax highlighting</translation>
    </message>
    <message>
        <source>&amp;Farben verwenden</source>
        <translation>Use &amp;colors</translation>
    </message>
    <message>
        <source>&amp;Lange Zeilen umbrechen</source>
        <translation>&amp;Wrap long lines</translation>
    </message>
    <message>
        <source>&amp;Oben (mm)</source>
        <translation>&amp;Top (mm)</translation>
    </message>
    <message>
        <source>&amp;Unten (mm)</source>
        <translation>&amp;Bottom (mm)</translation>
    </message>
    <message>
        <source>&amp;Links (mm)</source>
        <translation>&amp;Left (mm)</translation>
    </message>
    <message>
        <source>&amp;Rechts (mm)</source>
        <translation>&amp;Right (mm)</translation>
    </message>
    <message>
        <source>Abstand zum Text</source>
        <translation>Distance from Text</translation>
    </message>
    <message>
        <source>&amp;Kopfzeile (mm)</source>
        <translation>H&amp;eader (mm)</translation>
    </message>
    <message>
        <source>&amp;Seitennummer (mm)</source>
        <translation>&amp;Page number (mm)</translation>
    </message>
    <message>
        <source>An&amp;zahl der Spalten</source>
        <translation>&amp;Number of columns</translation>
    </message>
    <message>
        <source>&amp;Abstand zwischen den Spalten (mm)</source>
        <translation>&amp;Space between columns (mm)</translation>
    </message>
    <message>
        <source>&amp;Trennlinie drucken</source>
        <translation>Print &amp;divider line</translation>
    </message>
    <message>
        <source>Die Angabe des Druckbereichs ist fehlerhaft. Bitte geben Sie eine durch Kommata getrennte Liste von Seiten («1,4») und Seitenbereichen («1-4,6,9-13») ein.</source>
        <translation>The print range is not valid. Please enter a comma-separated list of pages (“1,4”) and page ranges (“1-4,6,9-13”).</translation>
    </message>
    <message>
        <source>Die Angabe des Druckbereichs enthält ein unzulässiges Zeichen («</source>
        <translation>The print range contains an invalid character (“</translation>
    </message>
    <message>
        <source>»). Bitte geben Sie eine durch Kommata getrennte Liste von Seiten und Seitenbereichen ein.</source>
        <translation>”). Please enter a comma-separated list of pages and page ranges.</translation>
    </message>
    <message>
        <source>Drucken auf PDF-Datei: </source>
        <translation>Printing to PDF file: </translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Die Projektdatei «%1» enthielt keine Versionsinformationen. Bitte tragen Sie diese in der Dateiverwaltung nach!</source>
        <translation>The project file “%1” contained no version information. Please enter it under Manage Files!</translation>
    </message>
    <message>
        <source>Die Projektdatei «%1» ist beschädigt oder existiert nicht<byte value="xd"/>(%2)</source>
        <translation>The project file “%1” is damaged or does not exist<byte value="xd"/>(%2)</translation>
    </message>
    <message>
        <source>Die Projektdatei «%1» konnte nicht geschrieben werden: %2</source>
        <translation>The project file “%1” could not be written: %2</translation>
    </message>
    <message>
        <source>Zeile %1 ist keine Zahl</source>
        <translation>Line %1 is not a number</translation>
    </message>
    <message>
        <source>Die Datei ist zu kurz</source>
        <translation>The file is too short</translation>
    </message>
    <message>
        <source>Projektverwaltung: %1</source>
        <translation>Project Management: %1</translation>
    </message>
    <message>
        <source>Quelldateien im Projekt:</source>
        <translation>Source files in the project:</translation>
    </message>
    <message>
        <source>Zeigt die Assembler-Quelldateien, die bereits zum Projekt gehören</source>
        <translation>Shows the assembler source files that already belong to the project</translation>
    </message>
    <message>
        <source>Hin&amp;zufügen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Als Haupt&amp;datei</source>
        <translation>Set as &amp;Main File</translation>
    </message>
    <message>
        <source>&amp;Im Editor öffnen</source>
        <translation>&amp;Open in Editor</translation>
    </message>
    <message>
        <source>Hauptdatei</source>
        <translation>Main File</translation>
    </message>
    <message>
        <source>Keine Hauptdatei festgelegt</source>
        <translation>No main file set</translation>
    </message>
    <message>
        <source>&amp;Suchpfad</source>
        <translation>&amp;Search path</translation>
    </message>
    <message>
        <source>D&amp;urchsuchen...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>Versionsinformation</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>Haupt&amp;version</source>
        <translation>Ma&amp;jor version</translation>
    </message>
    <message>
        <source>U&amp;nterversion</source>
        <translation>Mi&amp;nor version</translation>
    </message>
    <message>
        <source>&amp;Build-Nr.</source>
        <translation>B&amp;uild no.</translation>
    </message>
    <message>
        <source>Build-Nr. &amp;automatisch erhöhen</source>
        <translation>Auto-&amp;increment build no.</translation>
    </message>
    <message>
        <source>Dateien hinzufügen</source>
        <translation>Add Files</translation>
    </message>
    <message>
        <source>Standard-Suchpfad bearbeiten</source>
        <translation>Edit Default Search Path</translation>
    </message>
    <message>
        <source>Suchpfad für INCLUDE-Dateien ohne explizite Pfadangabe</source>
        <translation>Search path for INCLUDE files given without a path</translation>
    </message>
    <message>
        <source>&amp;Durchsuchen...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>Laden des Assemblers fehlgeschlagen: %1</source>
        <translation>Loading the assembler failed: %1</translation>
    </message>
    <message>
        <source>Der Assembler ist mit einem internen Fehler abgebrochen: %1</source>
        <translation>The assembler stopped with an internal error: %1</translation>
    </message>
    <message>
        <source>Der Sourcecode enthielt Fehler.</source>
        <translation>The source code contained errors.</translation>
    </message>
    <message>
        <source>Erfolgreich übersetzt.</source>
        <translation>Assembled successfully.</translation>
    </message>
    <message>
        <source>Erfolgreich übersetzt und im EPROM-Emulator gestartet.</source>
        <translation>Assembled successfully and started in the EPROM emulator.</translation>
    </message>
    <message>
        <source>Erfolgreich übersetzt. Start im EPROM-Emulator fehlgeschlagen.</source>
        <translation>Assembled successfully. Starting the EPROM emulator failed.</translation>
    </message>
    <message>
        <source>Syntaxprüfung erfolgreich. Keine Ausgabedatei erzeugt.</source>
        <translation>Syntax check successful. No output file written.</translation>
    </message>
    <message>
        <source>Die gesuchte Adresse wurde nicht gefunden.</source>
        <translation>The address was not found.</translation>
    </message>
    <message>
        <source>Die Assembler-DLL «%1» ist nicht installiert.</source>
        <translation>The assembler DLL “%1” is not installed.</translation>
    </message>
    <message>
        <source>%1 (%2%3) «%4» Zeile %5 (Pass %6)</source>
        <translation>%1 (%2%3) “%4” line %5 (pass %6)</translation>
    </message>
    <message>
        <source>%1 «%2» Zeile %3 (Pass %4)</source>
        <translation>%1 “%2” line %3 (pass %4)</translation>
    </message>
    <message>
        <source> (Macro Zeile %1)</source>
        <translation> (macro line %1)</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>(Macrozeile %1)</source>
        <translation>(macro line %1)</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 (dez.) = %2 (hex.)</source>
        <translation><byte value="xd"/>%1 (dec.) = %2 (hex.)</translation>
    </message>
    <message>
        <source>Adresse suchen</source>
        <translation>Find Address</translation>
    </message>
    <message>
        <source>«%1» ist keine Zahl</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>«%1» ist keine gültige Hexadezimalzahl</source>
        <translation>“%1” is not a valid hexadecimal number</translation>
    </message>
    <message>
        <source>«%1» ist keine gültige Dezimalzahl</source>
        <translation>“%1” is not a valid decimal number</translation>
    </message>
    <message>
        <source>«%1» ist keine gültige Binärzahl</source>
        <translation>“%1” is not a valid binary number</translation>
    </message>
    <message>
        <source>«%1» ist keine gültige Oktalzahl</source>
        <translation>“%1” is not a valid octal number</translation>
    </message>
    <message>
        <source>«%1» passt nicht in 32 Bit</source>
        <translation>“%1” does not fit in 32 bits</translation>
    </message>
    <message>
        <source>&amp;Suchadresse</source>
        <translation>&amp;Address</translation>
    </message>
    <message>
        <source>(dezimal (123) oder</source>
        <translation>(decimal (123) or</translation>
    </message>
    <message>
        <source>hexadezimal ($123, 0123h)</source>
        <translation>hexadecimal ($123, 0123h)</translation>
    </message>
    <message>
        <source>Der eingegebene Wert «%1» ist nicht zulässig (%2)</source>
        <translation>The value entered, “%1”, is not allowed (%2)</translation>
    </message>
    <message>
        <source>Assembler Information</source>
        <translation>Assembler Information</translation>
    </message>
    <message>
        <source>Haupt-/Ausgabedatei</source>
        <translation>Main/Output File</translation>
    </message>
    <message>
        <source>Fehler/Warnungen</source>
        <translation>Errors/Warnings</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Zeilen:</source>
        <translation>Lines:</translation>
    </message>
    <message>
        <source>Codegröße:</source>
        <translation>Code size:</translation>
    </message>
    <message>
        <source>Startadresse:</source>
        <translation>Start address:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Version %1.%2 Build %3</source>
        <translation>Version %1.%2 Build %3</translation>
    </message>
    <message>
        <source>%1 Fehler</source>
        <translation>Errors: %1</translation>
    </message>
    <message>
        <source>%1 Warnungen/Hinweise</source>
        <translation>Warnings/hints: %1</translation>
    </message>
    <message>
        <source>%1 (=%2h) Bytes</source>
        <translation>%1 (=%2h) bytes</translation>
    </message>
    <message>
        <source>%1 (=%2h)</source>
        <translation>%1 (=%2h)</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Warnungen/Hinweise</source>
        <translation>Warnings/Hints</translation>
    </message>
    <message>
        <source>Makroassembler und Entwicklungsumgebung für 8-Bit-Mikrocontroller</source>
        <translation>Macro assembler and development environment for 8-bit microcontrollers</translation>
    </message>
    <message>
        <source>© Die Orbil-Entwickler. Alle Rechte vorbehalten.</source>
        <translation>© The Orbil developers. All rights reserved.</translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Installierte &amp;Module:</source>
        <translation>Installed &amp;modules:</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fehlerhafte Internetverknüpfung</source>
        <translation>Link Error</translation>
    </message>
    <message>
        <source>Die Internetverknüpfung konnte nicht geöffnet werden. Systemmeldung: «%1»</source>
        <translation>The link could not be opened. System message: “%1”</translation>
    </message>
    <message>
        <source>Kein Programm für diese Verknüpfung gefunden</source>
        <translation>No program found for this link</translation>
    </message>
    <message>
        <source>Die EPROM-Emulator Konfiguration ist fehlerhaft. Das Programm konnte nicht geladen werden!</source>
        <translation>The EPROM emulator configuration is faulty. The program could not be loaded!</translation>
    </message>
    <message>
        <source>Die Kommandozeile zum Starten des Programms konnte nicht ausgeführt werden</source>
        <translation>The command line that starts the program could not be run</translation>
    </message>
    <message>
        <source>Die Datei «%1» existiert nicht.</source>
        <translation>The file “%1” does not exist.</translation>
    </message>
    <message>
        <source>Das Sternchen * steht im residenten Befehl in Anführungszeichen, einem Kommentar oder einer Ersetzung der Shell. Dort kann der Dateiname nicht sicher eingesetzt werden.</source>
        <translation>In the built-in command the asterisk * stands inside quotes, a comment or a shell substitution, where the file name cannot be inserted safely.</translation>
    </message>
    <message>
        <source>EPROM-Emulator Konfigurieren</source>
        <translation>Configure EPROM Emulator</translation>
    </message>
    <message>
        <source>&amp;Prozessorfamilie</source>
        <translation>&amp;Processor family</translation>
    </message>
    <message>
        <source>Programmaufruf für diese Prozessorfamilie</source>
        <translation>Program to Run for This Processor Family</translation>
    </message>
    <message>
        <source>Kommando&amp;zeile</source>
        <translation>Command &amp;line</translation>
    </message>
    <message>
        <source>Geben Sie hier das Kommando ein, das aufgerufen wird, wenn Sie Assembler-&gt;Start wählen. Ein * steht für den Binär-/Hex-Dateinamen ohne Erweiterung.</source>
        <translation>Enter the command that runs when you choose Assembler-&gt;Run. A * stands for the binary/hex file name without extension.</translation>
    </message>
    <message>
        <source>(platzieren Sie ein * dort, wo der Dateiname (ohne Ext.) eingefügt wird)</source>
        <translation>(place a * where the file name (without ext.) goes)</translation>
    </message>
    <message>
        <source>&amp;COMMAND.COM residenter Befehl (z.B. COPY)</source>
        <translation>&amp;COMMAND.COM built-in command (e.g. COPY)</translation>
    </message>
    <message>
        <source>Fügt automatisch den notwendigen Code ein, um COMMAND.COM&apos;s eingebaute Befehle zu verwenden</source>
        <translation>Adds the code needed to use COMMAND.COM&apos;s built-in commands automatically</translation>
    </message>
    <message>
        <source>&amp;DOS-Dateinamen übergeben</source>
        <translation>Pass &amp;DOS file name</translation>
    </message>
    <message>
        <source>Übergibt dem gewählten Kommando den DOS (8.3-) Dateinamen der Binärdatei anstelle des Windows-Dateinamens</source>
        <translation>Passes the DOS (8.3) file name of the binary file to the command instead of the Windows file name</translation>
    </message>
    <message>
        <source>EPROM-Emulator Konfiguration</source>
        <translation>EPROM Emulator Configuration</translation>
    </message>
    <message>
        <source>Es ist keine Assembler-DLL installiert, daher kann der EPROM-Emulator nicht konfiguriert werden.</source>
        <translation>No assembler DLL is installed, so the EPROM emulator cannot be configured.</translation>
    </message>
    <message>
        <source>Die Kommandozeile muß ein Sternchen * als Platzhalter für die zu startende Binärdatei enthalten</source>
        <translation>The command line must contain an asterisk * as the placeholder for the binary file to start</translation>
    </message>
    <message>
        <source>Assembler-Dateien (*.ASM *.asm);;Textdateien (*.TXT *.txt);;Listings (*.LST *.lst);;Symboltabellen (*.TAB *.tab);;Assembler-Backups (*.ASM.BAK *.asm.bak);;Textdatei-Backups (*.TXT.BAK *.txt.bak);;Alle Dateien (*)</source>
        <translation>Assembler files (*.ASM *.asm);;Text files (*.TXT *.txt);;Listings (*.LST *.lst);;Symbol tables (*.TAB *.tab);;Assembler backups (*.ASM.BAK *.asm.bak);;Text file backups (*.TXT.BAK *.txt.bak);;All files (*)</translation>
    </message>
    <message>
        <source>Assembler-Dateien (*.ASM *.asm);;Textdateien (*.TXT *.txt);;Listings (*.LST *.lst);;Labeltabellen (*.TAB *.tab);;Alle Dateien (*)</source>
        <translation>Assembler files (*.ASM *.asm);;Text files (*.TXT *.txt);;Listings (*.LST *.lst);;Label tables (*.TAB *.tab);;All files (*)</translation>
    </message>
    <message>
        <source>Projektdateien (*.APJ *.apj);;Alle Dateien (*)</source>
        <translation>Project files (*.APJ *.apj);;All files (*)</translation>
    </message>
    <message>
        <source>orbil: keine englischen Texte in %1; die Fenster bleiben deutsch</source>
        <translation>orbil: no English texts in %1; the windows stay German</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>&amp;Sprache der Oberfläche</source>
        <translation>User interface &amp;language</translation>
    </message>
    <message>
        <source>Wirkt nach einem Neustart von Orbil.</source>
        <translation>Takes effect after Orbil restarts.</translation>
    </message>
    <message>
        <source>Normaler Text</source>
        <translation>Normal text</translation>
    </message>
    <message>
        <source>Zeilennummern</source>
        <translation>Line numbers</translation>
    </message>
    <message>
        <source>Labels/Symbole</source>
        <translation>Labels/symbols</translation>
    </message>
    <message>
        <source>Pseudobefehle</source>
        <translation>Directives</translation>
    </message>
    <message>
        <source>Assemblerbefehle</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Operatoren</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Zahlen</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Zeichenketten</source>
        <translation>Strings</translation>
    </message>
    <message>
        <source>Sprungbedingungen</source>
        <translation>Jump conditions</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registers</translation>
    </message>
    <message>
        <source>Kommentare</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Zeile mit Fehler</source>
        <translation>Line with error</translation>
    </message>
    <message>
        <source>Zeile mit Warnung</source>
        <translation>Line with warning</translation>
    </message>
    <message>
        <source>Markiertes Symbol</source>
        <translation>Highlighted symbol</translation>
    </message>
    <message>
        <source>Fehler im Meldungsfenster</source>
        <translation>Error in message list</translation>
    </message>
    <message>
        <source>Warnung im Meldungsfenster</source>
        <translation>Warning in message list</translation>
    </message>
    <message>
        <source>Hinweis im Meldungsfenster</source>
        <translation>Hint in message list</translation>
    </message>
    <message>
        <source>Markierung/Ausgewählter Text</source>
        <translation>Selected text</translation>
    </message>
    <message>
        <source>Vertikale Trennlinie</source>
        <translation>Vertical line</translation>
    </message>
    <message>
        <source>Hilfefenster: Text</source>
        <translation>Help window: text</translation>
    </message>
    <message>
        <source>Hilfefenster: Querverweis</source>
        <translation>Help window: cross-reference</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <comment>input mode</comment>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Fehler</source>
        <comment>number of errors</comment>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Zeichen nach links / rechts</source>
        <translation>Character left / right</translation>
    </message>
    <message>
        <source>Wort nach links / rechts</source>
        <translation>Word left / right</translation>
    </message>
    <message>
        <source>Zeile nach oben / unten</source>
        <translation>Line up / down</translation>
    </message>
    <message>
        <source>Text um eine Zeile rollen, der Cursor bleibt im Fenster</source>
        <translation>Scroll the text by one line, the cursor stays in the window</translation>
    </message>
    <message>
        <source>Seite nach oben / unten</source>
        <translation>Page up / down</translation>
    </message>
    <message>
        <source>Erste / letzte Zeile im Fenster</source>
        <translation>First / last line in the window</translation>
    </message>
    <message>
        <source>Zeilenanfang / Zeilenende</source>
        <translation>Start / end of the line</translation>
    </message>
    <message>
        <source>Textanfang / Textende</source>
        <translation>Start / end of the text</translation>
    </message>
    <message>
        <source>Mit Umschalt und jeder Bewegungstaste: markieren</source>
        <translation>With Shift and any movement key: select</translation>
    </message>
    <message>
        <source>Zum nächsten / vorigen Tabulator; im Einfügemodus rückt Tab den Text dahinter ein</source>
        <translation>To the next / previous tab stop; in insert mode Tab moves the text behind it</translation>
    </message>
    <message>
        <source>Nächste / vorige Datei (Registerkarte)</source>
        <translation>Next / previous file (tab)</translation>
    </message>
    <message>
        <source>Einfügen / Überschreiben umschalten</source>
        <translation>Switch between insert and overwrite</translation>
    </message>
    <message>
        <source>Zeichen rechts vom Cursor löschen (oder die Markierung)</source>
        <translation>Delete the character right of the cursor (or the selection)</translation>
    </message>
    <message>
        <source>Zeichen links vom Cursor löschen (oder die Markierung)</source>
        <translation>Delete the character left of the cursor (or the selection)</translation>
    </message>
    <message>
        <source>Wort links vom Cursor löschen</source>
        <translation>Delete the word left of the cursor</translation>
    </message>
    <message>
        <source>Zeile löschen</source>
        <translation>Delete the line</translation>
    </message>
    <message>
        <source>Neue Zeile, eingerückt wie die vorige</source>
        <translation>New line, indented like the previous one</translation>
    </message>
    <message>
        <source>Markierung kopieren</source>
        <translation>Copy the selection</translation>
    </message>
    <message>
        <source>Einfügen aus der Zwischenablage</source>
        <translation>Paste from the clipboard</translation>
    </message>
    <message>
        <source>Markierung ausschneiden</source>
        <translation>Cut the selection</translation>
    </message>
    <message>
        <source>Markierung löschen</source>
        <translation>Delete the selection</translation>
    </message>
    <message>
        <source>Symbol vervollständigen</source>
        <translation>Complete the symbol</translation>
    </message>
    <message>
        <source>Zu Lesezeichen 0 … 9 springen</source>
        <translation>Go to bookmark 0 … 9</translation>
    </message>
    <message>
        <source>Lesezeichen 0 … 9 setzen oder entfernen</source>
        <translation>Set or remove bookmark 0 … 9</translation>
    </message>
    <message>
        <source>Zahl am Cursor binär / oktal / dezimal / hexadezimal schreiben</source>
        <translation>Write the number at the cursor in binary / octal / decimal / hexadecimal</translation>
    </message>
    <message>
        <source>Orbil-Hilfe</source>
        <translation>Orbil Help</translation>
    </message>
    <message>
        <source>Zurück zur vorigen Seite (Alt+Links)</source>
        <translation>Back to the previous page (Alt+Left)</translation>
    </message>
    <message>
        <source>Vorwärts zur nächsten Seite (Alt+Rechts)</source>
        <translation>Forward to the next page (Alt+Right)</translation>
    </message>
    <message>
        <source>Inhaltsverzeichnis der Hilfe</source>
        <translation>Contents of the help</translation>
    </message>
    <message>
        <source>Hilfeseite</source>
        <translation>Help page</translation>
    </message>
    <message>
        <source>Die Hilfeseite «%1» wurde nicht gefunden. Bitte prüfen Sie die Installation.</source>
        <translation>The help page «%1» was not found. Please check the installation.</translation>
    </message>
    <message>
        <source>Tastaturübersicht</source>
        <translation>Keyboard reference</translation>
    </message>
    <message>
        <source>Die Tasten der Befehle gelten im Hauptfenster und im Editorfenster, die Tasten des Editorfensters nur, während es den Fokus hat.</source>
        <translation>The keys of the commands work in the main window and in the editor window, the keys of the editor window only while it has the focus.</translation>
    </message>
    <message>
        <source>Befehle</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Tasten des Editors</source>
        <translation>Editor keys</translation>
    </message>
    <message>
        <source>Taste</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Wirkung</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Editorfenster (Kontextmenü)</source>
        <translation>Editor window (context menu)</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Umschalt</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Bild↑</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Bild↓</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Pos1</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Einfg</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Entf</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rücktaste</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Ergebnis des letzten Laufs</source>
        <translation>Result of the last run</translation>
    </message>
    <message>
        <source>... und %1 weitere</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Übersetzt: %1 Fehler, %2 Warnungen, %3 Bytes</source>
        <translation>Assembled: %1 errors, %2 warnings, %3 bytes</translation>
    </message>
    <message>
        <source>Geprüft: %1 Fehler, %2 Warnungen</source>
        <translation>Checked: %1 errors, %2 warnings</translation>
    </message>
    <message>
        <source>Fehlgeschlagen: %1 Fehler, %2 Warnungen</source>
        <translation>Failed: %1 errors, %2 warnings</translation>
    </message>
    <message>
        <source>Nicht übersetzt: Assembler nicht geladen</source>
        <translation>Not assembled: assembler not loaded</translation>
    </message>
    <message>
        <source>Abgebrochen: interner Fehler</source>
        <translation>Aborted: internal error</translation>
    </message>
</context>
</TS>
