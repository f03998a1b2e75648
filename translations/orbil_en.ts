<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Orbil</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Frage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Eingabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Zeichen löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Einrückung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: ANSI-OEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: OEM-ANSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde kein Textbereich für die Konvertierung ausgewählt. Soll die Konvertierung mit dem gesamten Text durchgeführt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANSI-nach-OEM Konvertierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OEM-nach-ANSI Konvertierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesezeic&amp;hen setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesezeichen s&amp;uchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesezeichen &amp;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontextmenü</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei am Cursor öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zahlenf&amp;ormat ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Binär</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Oktal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dezimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hexadezimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genügend freier Speicher, um Rückgängig-Informationen zu sichern. DIe Rückgängig-Funktion wird deaktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geändert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überschreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Sicherung nicht möglich - Kein Dateiname vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch gesichert als «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei «%1» ist bereits im Editor geöffnet und wurde verändert. Sollen diese Änderungen verworfen und die Datei neu von Platte geladen werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Sicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler beim automatischen Sichern der Datei «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assembler-Meldungen &amp;zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assembler-Meldunge&amp;n schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fehlermarkierungen  löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ymbol am Cursor suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geöffnete Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelltext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungsstatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabemodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assembler-Meldungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie ein Symbol/Label aus oder drücken Sie ESC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbolauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passende Symbole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchen nach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Groß-/Kleinschreibung beachten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur ganze &amp;Wörter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vorwärts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückwärts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markierter &amp;Bereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamter &amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cursorposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text&amp;anfang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen und Ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ersetzen durch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestätig&amp;ung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erset&amp;zen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;lle ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zeilennummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Suchtext darf nicht leer sein!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen und Ersetzen fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Suchtext «%1» wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Suchtext «%1» wurde %2 mal ersetzt und %3 mal nicht ersetzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Vorkommen ersetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen und ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntaxhilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhaltsverzeichnis (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück zum letzten Thema (Strg+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Voriges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nächstes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Immer oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\H\BDas gesuchte Thema wurde nicht gefunden.\b\h\\ \\Bitte beachten Sie: Die Allgemeine Referenz und die Prozessorreferenz stehen unter Umständen nur dann zur Verfügung, wenn eine Assembler-Quelldatei geöffnet wurde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schaltflächen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfetext, Bildlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assembler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Assembler-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue &amp;Textdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Textdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues P&amp;rojekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Projekt öffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro&amp;jekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proje&amp;kt speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alles speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucker&amp;einrichtung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ActionFileHistory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich einrü&amp;cken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einrückung au&amp;fheben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANS&amp;I-nach-OEM Konvertierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OEM-nach-ANSI Konvertierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ersetzen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weitersuchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitersuchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächster &amp;Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächsten Fehler suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adresse suchen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zeile suchen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Übersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;yntaxprüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntaxprüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dateiverwaltung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Datei &amp;zufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Datei zum Projekt hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Assembler-Optionen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Umgebung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;EPROM-Emulator...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Assembler-Defaultoptionen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default-&amp;Suchpfad...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editor und Umgebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe über Editor und Umgebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Allgemeine Referenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemeine Referenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prozessorreferenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schlüsselwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüsselwort-Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;yntaxhilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in «%1» gespeichert werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbil - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;nsicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Assembler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editorfenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;yntaxhilfe-Fenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar &amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar &amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar &amp;Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar &amp;Assembler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar &amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien im &amp;Projekt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die aktuelle Datei «%1» wurde verändert. Änderungen speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei «%1» wurde verändert. Änderungen speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die aktuelle Projektdatei «%1» wurde verändert. Änderungen speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt wieder öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Projektdatei «%1» existiert nicht mehr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei wieder öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei «%1» existiert nicht mehr. Soll sie neu erstellt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Dateien des Projekts gibt es hier nicht:<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orbil: beendet durch Signal %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orbil: geänderter Text gesichert in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orbil: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editoroptionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vertikale Trennlinie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach S&amp;palte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatische Tabulatoren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tabulatorweite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl &amp;Rückgängig-Schritte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesezeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gl&amp;obal gültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnen/Sichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Öffnen alle &amp;enthaltenen Dateien öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Sichern überflüssige &amp;Leerzeichen entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sicherungskopien erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatisch sichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmstart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letze Datei &amp;wieder öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letztes &amp;Projekt wieder öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mehrere Orbil-Instanzen erlauben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wenn ausgewählt, kann Orbil mehrmals gestartet werden. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuletzt geöffnete Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste lös&amp;chen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editorfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Textelement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weitere Farben...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hervorhebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kursiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unterstrichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntaxhilfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntaxhervorhebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Syntaxhervorhebung verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbolüberprüfung im &amp;Hintergrund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol&amp;markierung aktualisieren nach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/10 Sekunden Inaktivität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntaxhilfe-Fenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfethema automatisch &amp;aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;nach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift&amp;größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken auf </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbil - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Akzeptiert die Einstellungen und beginnt den Ausdruck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwirft die gemachten Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seitenränder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mehrspalten-Druck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schrift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtes &amp;Dokument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zeilen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeilenliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopfzeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;eitennummern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeilenn&amp;ummern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;yntaxhervorhebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Farben verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lange Zeilen umbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Oben (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unten (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Links (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rechts (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand zum Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopfzeile (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seitennummer (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An&amp;zahl der Spalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abstand zwischen den Spalten (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trennlinie drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Angabe des Druckbereichs ist fehlerhaft. Bitte geben Sie eine durch Kommata getrennte Liste von Seiten («1,4») und Seitenbereichen («1-4,6,9-13») ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Angabe des Druckbereichs enthält ein unzulässiges Zeichen («</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>»). Bitte geben Sie eine durch Kommata getrennte Liste von Seiten und Seitenbereichen ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken auf PDF-Datei: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Projektdatei «%1» enthielt keine Versionsinformationen. Bitte tragen Sie diese in der Dateiverwaltung nach!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Projektdatei «%1» ist beschädigt oder existiert nicht<byte value="xd"/>(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Projektdatei «%1» konnte nicht geschrieben werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1 ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist zu kurz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektverwaltung: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelldateien im Projekt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt die Assembler-Quelldateien, die bereits zum Projekt gehören</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hin&amp;zufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als Haupt&amp;datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Im Editor öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauptdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Hauptdatei festgelegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchpfad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;urchsuchen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versionsinformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haupt&amp;version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U&amp;nterversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Build-Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build-Nr. &amp;automatisch erhöhen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard-Suchpfad bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchpfad für INCLUDE-Dateien ohne explizite Pfadangabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Durchsuchen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laden des Assemblers fehlgeschlagen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Assembler ist mit einem internen Fehler abgebrochen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Sourcecode enthielt Fehler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erfolgreich übersetzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erfolgreich übersetzt und im EPROM-Emulator gestartet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erfolgreich übersetzt. Start im EPROM-Emulator fehlgeschlagen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntaxprüfung erfolgreich. Keine Ausgabedatei erzeugt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gesuchte Adresse wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Assembler-DLL «%1» ist nicht installiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2%3) «%4» Zeile %5 (Pass %6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 «%2» Zeile %3 (Pass %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Macro Zeile %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Macrozeile %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 (dez.) = %2 (hex.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» ist keine gültige Hexadezimalzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» ist keine gültige Dezimalzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» ist keine gültige Binärzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» ist keine gültige Oktalzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» passt nicht in 32 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchadresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(dezimal (123) oder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hexadezimal ($123, 0123h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der eingegebene Wert «%1» ist nicht zulässig (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assembler Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haupt-/Ausgabedatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler/Warnungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeilen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codegröße:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startadresse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1.%2 Build %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Warnungen/Hinweise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (=%2h) Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (=%2h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnungen/Hinweise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makroassembler und Entwicklungsumgebung für 8-Bit-Mikrocontroller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© Die Orbil-Entwickler. Alle Rechte vorbehalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installierte &amp;Module:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlerhafte Internetverknüpfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Internetverknüpfung konnte nicht geöffnet werden. Systemmeldung: «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Programm für diese Verknüpfung gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die EPROM-Emulator Konfiguration ist fehlerhaft. Das Programm konnte nicht geladen werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kommandozeile zum Starten des Programms konnte nicht ausgeführt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei «%1» existiert nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Sternchen * steht im residenten Befehl in Anführungszeichen, einem Kommentar oder einer Ersetzung der Shell. Dort kann der Dateiname nicht sicher eingesetzt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPROM-Emulator Konfigurieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prozessorfamilie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmaufruf für diese Prozessorfamilie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kommando&amp;zeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie hier das Kommando ein, das aufgerufen wird, wenn Sie Assembler-&gt;Start wählen. Ein * steht für den Binär-/Hex-Dateinamen ohne Erweiterung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(platzieren Sie ein * dort, wo der Dateiname (ohne Ext.) eingefügt wird)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;COMMAND.COM residenter Befehl (z.B. COPY)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fügt automatisch den notwendigen Code ein, um COMMAND.COM&apos;s eingebaute Befehle zu verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DOS-Dateinamen übergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übergibt dem gewählten Kommando den DOS (8.3-) Dateinamen der Binärdatei anstelle des Windows-Dateinamens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPROM-Emulator Konfiguration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist keine Assembler-DLL installiert, daher kann der EPROM-Emulator nicht konfiguriert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kommandozeile muß ein Sternchen * als Platzhalter für die zu startende Binärdatei enthalten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
