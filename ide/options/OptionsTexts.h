// Every text the environment options dialog shows: captions, labels, hints and the names of its
// paint boxes.
#pragma once

#include <QtGlobal>

#include "ContextHelp.h"

namespace optiontext {
// QT_TRANSLATE_NOOP only marks the German source text for extraction under the context "Orbil" and
// yields it unchanged, so each constant here holds German; the translation is looked up where the
// text is shown. This one is the dialog's title.
inline constexpr const char* kCaption = QT_TRANSLATE_NOOP("Orbil", "Optionen");

// Page "Editoroptionen".
inline constexpr const char* kEditorPage = QT_TRANSLATE_NOOP("Orbil", "Editoroptionen");
// The '&' in a label marks the letter that becomes its keyboard shortcut, so "&Name" answers
// Alt+N; two labels on one page should not share a letter.
inline constexpr const char* kFontGroup = QT_TRANSLATE_NOOP("Orbil", "Schriftart");
inline constexpr const char* kFontName = QT_TRANSLATE_NOOP("Orbil", "&Name");
inline constexpr const char* kFontSize = QT_TRANSLATE_NOOP("Orbil", "&Größe");
inline constexpr const char* kFontPreview = QT_TRANSLATE_NOOP("Orbil", "Vorschau");
// Not marked for translation, so the sample glyphs stay the same in every language.
inline constexpr const char* kFontListSample = "AaBbYyZz"; // beside each name in the font list
// The leading space keeps the sample apart from the font name it follows; the umlauts show whether
// the chosen font has them.
inline constexpr const char* kFontSample = " aAäÄ01";      // after the font name
inline constexpr const char* kMoreGroup = QT_TRANSLATE_NOOP("Orbil", "Weitere Einstellungen");
inline constexpr const char* kDivider = QT_TRANSLATE_NOOP("Orbil", "&Vertikale Trennlinie");
inline constexpr const char* kDividerPos = QT_TRANSLATE_NOOP("Orbil", "nach S&palte");
inline constexpr const char* kAutoTabs = QT_TRANSLATE_NOOP("Orbil", "&Automatische Tabulatoren");
inline constexpr const char* kTabLength = QT_TRANSLATE_NOOP("Orbil", "&Tabulatorweite");
inline constexpr const char* kUndoSteps = QT_TRANSLATE_NOOP("Orbil", "Anzahl &Rückgängig-Schritte");
inline constexpr const char* kBookmarkGroup = QT_TRANSLATE_NOOP("Orbil", "Lesezeichen");
inline constexpr const char* kGlobalBookmarks = QT_TRANSLATE_NOOP("Orbil", "Gl&obal gültig");

// Page "Öffnen/Sichern".
// The language of the windows and messages: the choice, the names (each in its own language) with
// their setting values, and the note that the choice waits for the next start.
inline constexpr const char* kLanguageGroup = QT_TRANSLATE_NOOP("Orbil", "Sprache");
inline constexpr const char* kLanguage = QT_TRANSLATE_NOOP("Orbil", "&Sprache der Oberfläche");
// kLanguageNames and kLanguageCodes are parallel: the name at index i belongs to the setting value
// at index i, so a new language needs an entry at the same position in both. The names are not
// marked for translation because each is written in its own language.
inline constexpr const char* kLanguageNames[] = {"Deutsch", "English"};
inline constexpr const char* kLanguageCodes[] = {"DE", "EN"};
// Shown beside the language choice because a new language takes effect only after a restart, not
// when OK is pressed.
inline constexpr const char* kLanguageRestart = QT_TRANSLATE_NOOP("Orbil", "Wirkt nach einem Neustart von Orbil.");

// The title of the second tab; the page's groups follow in the order they appear.
inline constexpr const char* kFilePage = QT_TRANSLATE_NOOP("Orbil", "Öffnen/Sichern");
inline constexpr const char* kProjectGroup = QT_TRANSLATE_NOOP("Orbil", "Projekt");
inline constexpr const char* kCompleteProjectOpen =
    QT_TRANSLATE_NOOP("Orbil", "Beim Öffnen alle &enthaltenen Dateien öffnen");
inline constexpr const char* kSaveGroup = QT_TRANSLATE_NOOP("Orbil", "Sichern");
inline constexpr const char* kCompactOnSave =
    QT_TRANSLATE_NOOP("Orbil", "Beim Sichern überflüssige &Leerzeichen entfernen");
// The generations label and spin box below belong to this check box, as the dialog's separate
// label fields suggest.
inline constexpr const char* kCreateBackups = QT_TRANSLATE_NOOP("Orbil", "&Sicherungskopien erzeugen");
inline constexpr const char* kGenerations = QT_TRANSLATE_NOOP("Orbil", "&Generationen");
// "alle" and "&Minuten" frame the auto-save spin box, so the line reads "every N minutes".
inline constexpr const char* kAutoSave = QT_TRANSLATE_NOOP("Orbil", "&Automatisch sichern");
inline constexpr const char* kAutoSaveEvery = QT_TRANSLATE_NOOP("Orbil", "alle");
inline constexpr const char* kAutoSaveMinutes = QT_TRANSLATE_NOOP("Orbil", "&Minuten");
inline constexpr const char* kStartGroup = QT_TRANSLATE_NOOP("Orbil", "Programmstart");
inline constexpr const char* kReopenFile = QT_TRANSLATE_NOOP("Orbil", "Letze Datei &wieder öffnen");
inline constexpr const char* kReopenProject = QT_TRANSLATE_NOOP("Orbil", "Letztes &Projekt wieder öffnen");
inline constexpr const char* kMultipleInstances = QT_TRANSLATE_NOOP("Orbil", "&Mehrere Orbil-Instanzen erlauben");
inline constexpr const char* kMultipleInstancesHint =
    QT_TRANSLATE_NOOP("Orbil", "Wenn ausgewählt, kann Orbil mehrmals gestartet werden. ");
inline constexpr const char* kHistoryGroup = QT_TRANSLATE_NOOP("Orbil", "Zuletzt geöffnete Dateien");
// The button that empties the list of recently opened files, with Alt+C as its shortcut.
inline constexpr const char* kClearHistory = QT_TRANSLATE_NOOP("Orbil", "Liste lös&chen");

// Page "Editorfarben".
inline constexpr const char* kColourPage = QT_TRANSLATE_NOOP("Orbil", "Editorfarben");
inline constexpr const char* kElementGroup = QT_TRANSLATE_NOOP("Orbil", "&Textelement");
inline constexpr const char* kColourGroup = QT_TRANSLATE_NOOP("Orbil", "&Farbe");
// Not a visible caption: it becomes the accessible name of the colour grid.
inline constexpr const char* kColourGridName = QT_TRANSLATE_NOOP("Orbil", "Farbauswahl");
// Drawn in the top-left corner of the grid cell that holds the element's text colour.
inline constexpr const char* kTextMark = QT_TRANSLATE_NOOP("Orbil", "T");       // the cell of the text colour
// Drawn in the bottom-right corner of the cell that holds the background colour, and only while
// the element allows a background colour.
inline constexpr const char* kBackgroundMark = QT_TRANSLATE_NOOP("Orbil", "H"); // the cell of the background colour
// The caption of the two-button push button, which opens the colour dialog for colours outside the
// grid.
inline constexpr const char* kMoreColours = QT_TRANSLATE_NOOP("Orbil", "&Weitere Farben...");
inline constexpr const char* kStyleGroup = QT_TRANSLATE_NOOP("Orbil", "&Hervorhebung");
inline constexpr const char* kBold = QT_TRANSLATE_NOOP("Orbil", "F&ett");
inline constexpr const char* kItalic = QT_TRANSLATE_NOOP("Orbil", "&Kursiv");
inline constexpr const char* kUnderline = QT_TRANSLATE_NOOP("Orbil", "&Unterstrichen");
inline constexpr const char* kElementPreview = QT_TRANSLATE_NOOP("Orbil", "Vorschau");
// Not translated: the message list and help window previews use this fixed font at
// kMessageFontSize points, whatever the language.
inline constexpr const char* kMessageFont = "MS Sans Serif"; // message list and help window previews
inline constexpr int kMessageFontSize = 8;

// Page "Syntaxhilfen".
inline constexpr const char* kSyntaxPage = QT_TRANSLATE_NOOP("Orbil", "Syntaxhilfen");
inline constexpr const char* kHiliteGroup = QT_TRANSLATE_NOOP("Orbil", "Syntaxhervorhebung");
inline constexpr const char* kSyntaxHilite = QT_TRANSLATE_NOOP("Orbil", "&Syntaxhervorhebung verwenden");
inline constexpr const char* kSymbolCheck = QT_TRANSLATE_NOOP("Orbil", "Symbolüberprüfung im &Hintergrund");
inline constexpr const char* kRedrawIdle = QT_TRANSLATE_NOOP("Orbil", "Symbol&markierung aktualisieren nach");
// The idle spin boxes count tenths of a second, so a value of 5 waits half a second of inactivity.
inline constexpr const char* kIdleUnit = QT_TRANSLATE_NOOP("Orbil", "1/10 Sekunden Inaktivität");
inline constexpr const char* kHelpGroup = QT_TRANSLATE_NOOP("Orbil", "Syntaxhilfe-Fenster");
inline constexpr const char* kAutoUpdate = QT_TRANSLATE_NOOP("Orbil", "Hilfethema automatisch &aktualisieren");
// "&nach" and the unit text frame the update-delay spin box of the help window.
inline constexpr const char* kUpdateIdle = QT_TRANSLATE_NOOP("Orbil", "&nach");
inline constexpr const char* kHelpFontSize = QT_TRANSLATE_NOOP("Orbil", "Schrift&größe");

// Help contexts of the four pages, in page order.
inline constexpr int kHelpContexts[4] = {helpcontext::kOptionsEditor, helpcontext::kOptionsFiles,
                                         helpcontext::kOptionsColours, helpcontext::kOptionsSyntaxHelp};
} // namespace optiontext
