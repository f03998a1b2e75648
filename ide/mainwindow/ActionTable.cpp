// The action table of the main window.
#include "ActionTable.h"

#include <cstring>
#include <iterator>

namespace action {

// Each row holds, in order, the name used for lookup, the caption with & before its mnemonic
// letter, the status hint, the shortcut text, the tool bar caption, whether an assembly run
// disables the action, and the icon name. An empty string means the action has none of that item.
// ActionFileHistory is the only row whose caption is its own name and that has no icon. The
// toolBar column and the button lists in kToolBars name the same actions, so putting an action on
// a bar or taking it off needs both changed.
const TActionRow kActions[] = {
    // name                          caption                          hint                                    shortcut   bar           R      icon
    {"ActionFileNew", "&Neu", "Neue Assembler-Datei", "", "Datei", false, "filenew"},
    {"ActionFileNewText", "Neue &Textdatei", "Neue Textdatei", "", "Datei", false, "filenewtext"},
    {"ActionFileNewProject", "Neues P&rojekt", "", "", "", true, "projectnew"},
    {"ActionFileOpen", "Ö&ffnen...", "Datei öffnen", "", "Datei", false, "fileopen"},
    {"ActionFileProjectOpen", "&Projekt öffnen...", "Projekt öffnen", "", "Datei", true, "projectopen"},
    {"ActionFileSave", "&Speichern", "Datei speichern", "Ctrl+F2", "Datei", true, "filesave"},
    {"ActionFileSaveAs", "Speichern &unter...", "", "Shift+F2", "", true, "filesaveas"},
    {"ActionFileSaveProject", "Pro&jekt speichern", "Projekt speichern", "", "Datei", true, "projectsave"},
    {"ActionFileSaveProjectAs", "Proje&kt speichern unter...", "", "", "", true, "projectsaveas"},
    {"ActionFileSaveAll", "&Alles speichern", "Alles speichern", "F2", "Datei", true, "filesaveall"},
    {"ActionFileClose", "S&chließen", "", "Shift+F4", "", true, "fileclose"},
    {"ActionFilePrint", "&Drucken...", "Drucken", "", "Datei", false, "fileprint"},
    {"ActionFilePrintSetup", "Drucker&einrichtung...", "", "", "", false, "fileprintsetup"},
    {"ActionFileExit", "&Beenden", "", "Alt+F4", "", true, "fileexit"},
    {"ActionFileHistory", "ActionFileHistory", "", "", "", true, ""},
    {"ActionEditUndo", "&Rückgängig", "Rückgängig", "Ctrl+Z", "Bearbeiten", false, "editundo"},
    {"ActionEditCut", "&Ausschneiden", "Ausschneiden", "Ctrl+X", "Bearbeiten", false, "editcut"},
    {"ActionEditCopy", "&Kopieren", "Kopieren", "Ctrl+C", "Bearbeiten", false, "editcopy"},
    {"ActionEditPaste", "&Einfügen", "Einfügen", "Ctrl+V", "Bearbeiten", false, "editpaste"},
    {"ActionEditClear", "&Löschen", "Löschen", "", "Bearbeiten", false, "editclear"},
    {"ActionEditSelectAll", "Alles &markieren", "", "", "", false, "editselectall"},
    {"ActionEditIndent", "Bereich einrü&cken", "", "Ctrl++", "", false, "editindent"},
    {"ActionEditUnIndent", "Einrückung au&fheben", "", "Ctrl+-", "", false, "editunindent"},
    {"ActionEditANSI2OEM", "ANS&I-nach-OEM Konvertierung", "", "", "", false, "editansi2oem"},
    {"ActionEditOEM2ANSI", "&OEM-nach-ANSI Konvertierung", "", "", "", false, "editoem2ansi"},
    {"ActionFindSearch", "&Suchen...", "Suchen", "Ctrl+F", "Suchen", false, "findsearch"},
    {"ActionFindReplace", "&Ersetzen...", "Ersetzen", "Ctrl+R", "Suchen", false, "findreplace"},
    {"ActionFindNext", "&Weitersuchen", "Weitersuchen", "F3", "Suchen", false, "findnext"},
    {"ActionFindNextError", "Nächster &Fehler", "Nächsten Fehler suchen", "F5", "Suchen", true, "findnexterror"},
    {"ActionFindAddress", "&Adresse suchen...", "", "", "", true, "findaddress"},
    {"ActionFindLine", "&Zeile suchen...", "", "", "", false, "findline"},
    {"ActionAssemblerAssemble", "&Übersetzen", "Übersetzen", "F9", "Assembler", true, "asmassemble"},
    {"ActionAssemblerRun", "&Starten", "Starten", "Ctrl+F9", "Assembler", true, "asmrun"},
    {"ActionAssemblerSyntaxCheck", "S&yntaxprüfung", "Syntaxprüfung", "F8", "Assembler", true, "asmsyntaxcheck"},
    {"ActionAssemblerInfo", "&Information", "", "Shift+F8", "", false, "asminfo"},
    {"ActionProjectFileManagement", "&Dateiverwaltung...", "", "", "", true, "projectfiles"},
    {"ActionProjectAddFile", "Aktuelle Datei &zufügen", "Aktuelle Datei zum Projekt hinzufügen", "", "Datei", true,
     "projectaddfile"},
    {"ActionProjectAssemblerOptions", "&Assembler-Optionen...", "", "", "", true, "projectoptions"},
    {"ActionOptionsEnvironment", "&Umgebung...", "", "", "", false, "optionsenvironment"},
    {"ActionOptionsEPROMEmulator", "&EPROM-Emulator...", "", "", "", true, "optionseprom"},
    {"ActionOptionsASMDefaults", "&Assembler-Defaultoptionen...", "", "", "", true, "optionsasmdefaults"},
    {"ActionOptionsASMDefSearchPath", "Default-&Suchpfad...", "", "", "", true, "optionssearchpath"},
    {"ActionHelpContents", "&Editor und Umgebung", "Hilfe über Editor und Umgebung", "", "Hilfe", false, "helpcontents"},
    {"ActionHelpReference", "&Allgemeine Referenz", "Allgemeine Referenz", "", "Hilfe", false, "helpreference"},
    {"ActionHelpProcessorRef", "&Prozessorreferenz", "", "", "", false, "helpprocessor"},
    {"ActionHelpKeyword", "&Schlüsselwort", "Schlüsselwort-Hilfe", "F1", "Hilfe", true, "helpkeyword"},
    {"ActionHelpSyntax", "S&yntaxhilfe", "Syntaxhilfe", "Ctrl+F1", "Hilfe", false, "helpsyntax"},
    {"ActionHelpInfo", "&Info...", "", "", "", true, "helpinfo"},
};
// Counted from the initializer, so it is 48 for these rows and follows any row added or removed.
// The header can only declare it, because the array's size is known only here.
const std::size_t kActionCount = std::size(kActions);

// Each button list ends at its first nullptr, and unlisted slots of the ten are zero-initialised,
// so they are null too. The Datei bar already fills all ten slots with nine names and its
// terminator, so one more button there needs a larger buttons array. Within each bar, buttons
// follow the order of their rows in kActions.
const TToolBarRow kToolBars[5] = {
    {"Datei", "ToolBarFile",
     {"ActionFileNew", "ActionFileNewText", "ActionFileOpen", "ActionFileProjectOpen", "ActionFileSave",
      "ActionFileSaveProject", "ActionFileSaveAll", "ActionProjectAddFile", "ActionFilePrint", nullptr}},
    {"Bearbeiten", "ToolBarEdit",
     {"ActionEditUndo", "ActionEditCut", "ActionEditCopy", "ActionEditPaste", "ActionEditClear", nullptr}},
    {"Suchen", "ToolBarFind", {"ActionFindSearch", "ActionFindReplace", "ActionFindNext", "ActionFindNextError", nullptr}},
    {"Assembler", "ToolBarAssembler", {"ActionAssemblerAssemble", "ActionAssemblerRun", "ActionAssemblerSyntaxCheck", nullptr}},
    {"Hilfe", "ToolBarHelp",
     {"ActionHelpContents", "ActionHelpReference", "ActionHelpKeyword", "ActionHelpSyntax", nullptr}},
};

// Returns a pointer into the static table, valid for the whole program, or nullptr when no row has
// that name. The match is exact and case-sensitive: find("ActionHelpSyntax") gives the row with
// shortcut "Ctrl+F1", while "actionhelpsyntax" gives nullptr. name must not be null, because
// strcmp reads it.
const TActionRow* find(const char* name)
{
    // This linear scan over all rows runs on every call, so callers that look up often can keep
    // the returned pointer.
    for (const TActionRow& row : kActions)
        if (std::strcmp(row.name, name) == 0)
            return &row;
    // Reached only when no row matched, an empty name included, since every row has a non-empty
    // name.
    return nullptr;
}

} // namespace action
