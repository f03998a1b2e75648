// The command table and the actions, menus and tool bars made from it.
#include "CommandRegistry.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <algorithm>
#include <iterator>

#include "CodeEditorForm.h"
#include "CodeEditorMainForm.h"
#include "EditorTexts.h"
#include "EpromEmulator.h"
#include "UiText.h"

namespace {

using F = TAsmCodeEditMainForm;
using C = TCommand;
using M = TMenu;
using B = TBar;
using E = TEnable;
// Rows marked kFree still run while an assembly is in progress, because Trigger checks
// AssemblyRunning() only for Refused rows.
constexpr TDuringRun kFree = TDuringRun::Allowed;
// For a row marked kRefused, Trigger returns false without calling the handler while
// form_.AssemblyRunning() is true.
constexpr TDuringRun kRefused = TDuringRun::Refused;
// Position 0 with no separator, for rows whose menu or bar is None. placedRows filters by menu or
// bar before it sorts, so this place is never compared with a real one.
constexpr TCommandPlace kNowhere{};
// Positions are compared only among rows of the same menu or bar. File menu at(1) and Edit menu
// at(1) therefore never compete, and the numbers need not be unique across the table.
constexpr TCommandPlace at(int position) { return {position, false}; }
// FillMenu and FillToolBar add a separator before such a row. FilePrint's afterSeparator(12) in
// the File menu puts a line between Schließen (11) and Drucken.
constexpr TCommandPlace afterSeparator(int position) { return {position, true}; }

// One entry per tool bar except TBar::None, sized by kToolBarCount (5) and listed in TBar order.
// Captions are only marked for translation here under the "Orbil" context.
const TToolBarRow kToolBarRows[kToolBarCount] = {
    {B::File, QT_TRANSLATE_NOOP("Orbil", "Datei"), "ToolBarFile"},
    {B::Edit, QT_TRANSLATE_NOOP("Orbil", "Bearbeiten"), "ToolBarEdit"},
    {B::Find, QT_TRANSLATE_NOOP("Orbil", "Suchen"), "ToolBarFind"},
    {B::Assembler, QT_TRANSLATE_NOOP("Orbil", "Assembler"), "ToolBarAssembler"},
    {B::Help, QT_TRANSLATE_NOOP("Orbil", "Hilfe"), "ToolBarHelp"},
};

// The rows placed in a menu or on a bar, in their order there.
template <typename Placed, typename Place> std::vector<const TCommandRow*> placedRows(Placed placed, Place place) {
    // The pointers point into the static kRows table, so they stay valid after the vector is
    // returned.
    std::vector<const TCommandRow*> rows;
    // Rows are visited in table order, which is TCommand order; the predicate keeps only those in
    // the wanted menu or bar.
    for (const TCommandRow& row : TCommandRegistry::Rows())
        if (placed(row))
            rows.push_back(&row);
    // A stable sort keeps table order among equal positions. EditUndo and EditRedo are both at(1)
    // in the Edit menu, so Rückgängig stays above the redo entry because it comes first in kRows.
    std::stable_sort(rows.begin(), rows.end(), [&](const TCommandRow* a, const TCommandRow* b) {
        // Only the positions of the kept rows are compared, so the 0 of kNowhere never takes part.
        return place(*a).position < place(*b).position;
    });
    // The vector is empty for a menu or bar that no row names, and FillMenu or FillToolBar then
    // add nothing.
    return rows;
}

} // namespace

// In the order of TCommand.
const TCommandRow TCommandRegistry::kRows[] = {
    // id, object name, caption, hint, shortcut, menu and place, bar and place, icon, run, enabled, condition, handler
    {C::FileNew, "ActionFileNew", QT_TRANSLATE_NOOP("Orbil", "&Neu"),
     QT_TRANSLATE_NOOP("Orbil", "Neue Assembler-Datei"), "", M::File, at(1), B::File, at(1), "filenew", kFree,
     E::Always, nullptr, [](F& f) { f.ActionFileNewExecute(true); }},
    {C::FileNewText, "ActionFileNewText", QT_TRANSLATE_NOOP("Orbil", "Neue &Textdatei"),
     QT_TRANSLATE_NOOP("Orbil", "Neue Textdatei"), "", M::File, at(2), B::File, at(2), "filenewtext", kFree, E::Always,
     nullptr, [](F& f) { f.ActionFileNewExecute(false); }},
    {C::FileNewProject, "ActionFileNewProject", QT_TRANSLATE_NOOP("Orbil", "Neues P&rojekt"), "", "", M::File, at(3),
     B::None, kNowhere, "projectnew", kRefused, E::Always, nullptr, [](F& f) { f.ActionFileNewProjectExecute(); }},
    {C::FileOpen, "ActionFileOpen", QT_TRANSLATE_NOOP("Orbil", "Ö&ffnen..."),
     QT_TRANSLATE_NOOP("Orbil", "Datei öffnen"), "", M::File, at(4), B::File, at(3), "fileopen", kFree, E::Always,
     nullptr, [](F& f) { f.ActionFileOpenExecute(); }},
    {C::FileProjectOpen, "ActionFileProjectOpen", QT_TRANSLATE_NOOP("Orbil", "&Projekt öffnen..."),
     QT_TRANSLATE_NOOP("Orbil", "Projekt öffnen"), "", M::File, at(5), B::File, at(4), "projectopen", kRefused,
     E::Always, nullptr, [](F& f) { f.ActionFileProjectOpenExecute(); }},
    {C::FileSave, "ActionFileSave", QT_TRANSLATE_NOOP("Orbil", "&Speichern"),
     QT_TRANSLATE_NOOP("Orbil", "Datei speichern"), "Ctrl+F2", M::File, at(6), B::File, at(5), "filesave", kRefused,
     E::EditorFile, nullptr, [](F& f) { f.ActionFileSaveExecute(); }},
    {C::FileSaveAs, "ActionFileSaveAs", QT_TRANSLATE_NOOP("Orbil", "Speichern &unter..."), "", "Shift+F2", M::File,
     at(7), B::None, kNowhere, "filesaveas", kRefused, E::EditorFile, nullptr,
     [](F& f) { f.ActionFileSaveAsExecute(); }},
    {C::FileSaveProject, "ActionFileSaveProject", QT_TRANSLATE_NOOP("Orbil", "Pro&jekt speichern"),
     QT_TRANSLATE_NOOP("Orbil", "Projekt speichern"), "", M::File, at(8), B::File, at(6), "projectsave", kRefused,
     E::Always, nullptr, [](F& f) { f.ActionFileSaveProjectExecute(); }},
    {C::FileSaveProjectAs, "ActionFileSaveProjectAs", QT_TRANSLATE_NOOP("Orbil", "Proje&kt speichern unter..."), "", "",
     M::File, at(9), B::None, kNowhere, "projectsaveas", kRefused, E::Always, nullptr,
     [](F& f) { f.ActionFileSaveProjectAsExecute(); }},
    {C::FileSaveAll, "ActionFileSaveAll", QT_TRANSLATE_NOOP("Orbil", "&Alles speichern"),
     QT_TRANSLATE_NOOP("Orbil", "Alles speichern"), "F2", M::File, at(10), B::File, at(7), "filesaveall", kRefused,
     E::Always, nullptr, [](F& f) { f.ActionFileSaveAllExecute(); }},
    {C::FileClose, "ActionFileClose", QT_TRANSLATE_NOOP("Orbil", "S&chließen"), "", "Shift+F4", M::File, at(11),
     B::None, kNowhere, "fileclose", kRefused, E::Always, nullptr, [](F& f) { f.ActionFileCloseExecute(); }},
    {C::FilePrint, "ActionFilePrint", QT_TRANSLATE_NOOP("Orbil", "&Drucken..."), QT_TRANSLATE_NOOP("Orbil", "Drucken"),
     "", M::File, afterSeparator(12), B::File, at(9), "fileprint", kFree, E::EditorFile, nullptr,
     [](F& f) { f.ActionFilePrintExecute(); }},
    {C::FilePrintSetup, "ActionFilePrintSetup", QT_TRANSLATE_NOOP("Orbil", "Drucker&einrichtung..."), "", "", M::File,
     at(13), B::None, kNowhere, "fileprintsetup", kFree, E::Always, nullptr,
     [](F& f) { f.ActionFilePrintSetupExecute(); }},
    {C::FileExit, "ActionFileExit", QT_TRANSLATE_NOOP("Orbil", "&Beenden"), "", "Alt+F4", M::File, afterSeparator(14),
     B::None, kNowhere, "fileexit", kRefused, E::Always, nullptr, [](F& f) { f.close(); }},
    {C::FileHistory, "ActionFileHistory", QT_TRANSLATE_NOOP("Orbil", "ActionFileHistory"), "", "", M::None, kNowhere,
     B::None, kNowhere, "", kRefused, E::NotYetAvailable, nullptr, nullptr},

    {C::EditUndo, "ActionEditUndo", QT_TRANSLATE_NOOP("Orbil", "&Rückgängig"), QT_TRANSLATE_NOOP("Orbil", "Rückgängig"),
     "Ctrl+Z", M::Edit, at(1), B::Edit, at(1), "editundo", kFree, E::EditorFile,
     [](const F& f) { return f.editor_->Current()->Undo.CanUndo(); }, [](F& f) { f.editor_->Undo(); }},
    {C::EditRedo, "ActionEditRedo", edtext::kRedo, "", "Ctrl+Shift+Z", M::Edit, at(1), B::None, kNowhere, "", kFree,
     E::EditorFile, [](const F& f) { return f.editor_->Current()->Undo.CanRedo(); }, [](F& f) { f.editor_->Redo(); }},
    {C::EditCut, "ActionEditCut", QT_TRANSLATE_NOOP("Orbil", "&Ausschneiden"),
     QT_TRANSLATE_NOOP("Orbil", "Ausschneiden"), "Ctrl+X", M::Edit, at(2), B::Edit, at(2), "editcut", kFree,
     E::EditorFile, [](const F& f) { return f.editor_->SelectionActive(); }, [](F& f) { f.editor_->CutSelection(); }},
    {C::EditCopy, "ActionEditCopy", QT_TRANSLATE_NOOP("Orbil", "&Kopieren"), QT_TRANSLATE_NOOP("Orbil", "Kopieren"),
     "Ctrl+C", M::Edit, at(3), B::Edit, at(3), "editcopy", kFree, E::EditorFile,
     [](const F& f) { return f.editor_->SelectionActive(); }, [](F& f) { f.editor_->CopySelection(); }},
    {C::EditPaste, "ActionEditPaste", QT_TRANSLATE_NOOP("Orbil", "&Einfügen"), QT_TRANSLATE_NOOP("Orbil", "Einfügen"),
     "Ctrl+V", M::Edit, at(4), B::Edit, at(4), "editpaste", kFree, E::EditorFile,
     [](const F& f) { return f.editor_->PasteEnabled(); }, [](F& f) { f.editor_->Paste(); }},
    {C::EditClear, "ActionEditClear", QT_TRANSLATE_NOOP("Orbil", "&Löschen"), QT_TRANSLATE_NOOP("Orbil", "Löschen"), "",
     M::Edit, at(5), B::Edit, at(5), "editclear", kFree, E::EditorFile,
     [](const F& f) { return f.editor_->SelectionActive(); }, [](F& f) { f.editor_->DeleteSelection(); }},
    {C::EditSelectAll, "ActionEditSelectAll", QT_TRANSLATE_NOOP("Orbil", "Alles &markieren"), "", "", M::Edit,
     afterSeparator(6), B::None, kNowhere, "editselectall", kFree, E::EditorFile, nullptr,
     [](F& f) { f.editor_->SelectAll(); }},
    {C::EditIndent, "ActionEditIndent", QT_TRANSLATE_NOOP("Orbil", "Bereich einrü&cken"), "", "Ctrl++", M::Edit,
     afterSeparator(7), B::None, kNowhere, "editindent", kFree, E::EditorFile, nullptr,
     [](F& f) { f.editor_->IndentBlock(); }},
    {C::EditUnIndent, "ActionEditUnIndent", QT_TRANSLATE_NOOP("Orbil", "Einrückung au&fheben"), "", "Ctrl+-", M::Edit,
     at(8), B::None, kNowhere, "editunindent", kFree, E::EditorFile, nullptr, [](F& f) { f.editor_->UnindentBlock(); }},
    {C::EditAnsiToOem, "ActionEditANSI2OEM", QT_TRANSLATE_NOOP("Orbil", "ANS&I-nach-OEM Konvertierung"), "", "",
     M::Edit, at(9), B::None, kNowhere, "editansi2oem", kFree, E::EditorFile, nullptr,
     [](F& f) { f.editor_->ConvertAnsiToOem(); }},
    {C::EditOemToAnsi, "ActionEditOEM2ANSI", QT_TRANSLATE_NOOP("Orbil", "&OEM-nach-ANSI Konvertierung"), "", "",
     M::Edit, at(10), B::None, kNowhere, "editoem2ansi", kFree, E::EditorFile, nullptr,
     [](F& f) { f.editor_->ConvertOemToAnsi(); }},

    {C::FindSearch, "ActionFindSearch", QT_TRANSLATE_NOOP("Orbil", "&Suchen..."), QT_TRANSLATE_NOOP("Orbil", "Suchen"),
     "Ctrl+F", M::Find, at(1), B::Find, at(1), "findsearch", kFree, E::EditorShown, nullptr,
     [](F& f) { f.editor_->Search(); }},
    {C::FindReplace, "ActionFindReplace", QT_TRANSLATE_NOOP("Orbil", "&Ersetzen..."),
     QT_TRANSLATE_NOOP("Orbil", "Ersetzen"), "Ctrl+R", M::Find, at(2), B::Find, at(2), "findreplace", kFree,
     E::EditorShown, nullptr, [](F& f) { f.editor_->Replace(); }},
    {C::FindNext, "ActionFindNext", QT_TRANSLATE_NOOP("Orbil", "&Weitersuchen"),
     QT_TRANSLATE_NOOP("Orbil", "Weitersuchen"), "F3", M::Find, at(3), B::Find, at(3), "findnext", kFree,
     E::EditorShown, [](const F& f) { return f.editor_->CanSearchAgain(); }, [](F& f) { f.editor_->SearchAgain(); }},
    {C::FindNextError, "ActionFindNextError", QT_TRANSLATE_NOOP("Orbil", "Nächster &Fehler"),
     QT_TRANSLATE_NOOP("Orbil", "Nächsten Fehler suchen"), "F5", M::Find, afterSeparator(4), B::Find, at(4),
     "findnexterror", kRefused, E::EditorFile, [](const F& f) { return f.editor_->ListBox1->count() > 0; },
     [](F& f) { f.editor_->NextMessage(); }},
    {C::FindAddress, "ActionFindAddress", QT_TRANSLATE_NOOP("Orbil", "&Adresse suchen..."), "", "", M::Find, at(5),
     B::None, kNowhere, "findaddress", kRefused, E::EditorFile, nullptr, [](F& f) { f.ActionFindAddressExecute(); }},
    {C::FindLine, "ActionFindLine", QT_TRANSLATE_NOOP("Orbil", "&Zeile suchen..."), "", "", M::Find, afterSeparator(6),
     B::None, kNowhere, "findline", kFree, E::EditorShown, nullptr, [](F& f) { f.editor_->GoToLine(); }},

    {C::AssemblerAssemble, "ActionAssemblerAssemble", QT_TRANSLATE_NOOP("Orbil", "&Übersetzen"),
     QT_TRANSLATE_NOOP("Orbil", "Übersetzen"), "F9", M::Assembler, at(1), B::Assembler, at(1), "asmassemble", kRefused,
     E::EditorFile, nullptr, [](F& f) { f.ActionAssemblerAssembleExecute(); }},
    {C::AssemblerRun, "ActionAssemblerRun", QT_TRANSLATE_NOOP("Orbil", "&Starten"),
     QT_TRANSLATE_NOOP("Orbil", "Starten"), "Ctrl+F9", M::Assembler, at(2), B::Assembler, at(2), "asmrun", kRefused,
     E::EditorFile, [](const F& f) { return EmulatorConfigured(f.settings_.EpromEmulator, f.RunLibrary()); },
     [](F& f) { f.ActionAssemblerRunExecute(); }},
    {C::AssemblerSyntaxCheck, "ActionAssemblerSyntaxCheck", QT_TRANSLATE_NOOP("Orbil", "S&yntaxprüfung"),
     QT_TRANSLATE_NOOP("Orbil", "Syntaxprüfung"), "F8", M::Assembler, at(3), B::Assembler, at(3), "asmsyntaxcheck",
     kRefused, E::EditorFile, nullptr, [](F& f) { f.ActionAssemblerSyntaxCheckExecute(); }},
    {C::AssemblerInfo, "ActionAssemblerInfo", QT_TRANSLATE_NOOP("Orbil", "&Information"), "", "Shift+F8", M::Assembler,
     afterSeparator(4), B::None, kNowhere, "asminfo", kFree, E::Always, [](const F& f) { return f.infoAvailable_; },
     [](F& f) { f.ActionAssemblerInfoExecute(); }},

    {C::ProjectFileManagement, "ActionProjectFileManagement", QT_TRANSLATE_NOOP("Orbil", "&Dateiverwaltung..."), "", "",
     M::Project, at(1), B::None, kNowhere, "projectfiles", kRefused, E::Always, nullptr,
     [](F& f) { f.ActionProjectFileManagementExecute(); }},
    {C::ProjectAddFile, "ActionProjectAddFile", QT_TRANSLATE_NOOP("Orbil", "Aktuelle Datei &zufügen"),
     QT_TRANSLATE_NOOP("Orbil", "Aktuelle Datei zum Projekt hinzufügen"), "", M::Project, at(2), B::File, at(8),
     "projectaddfile", kRefused, E::EditorFile, nullptr, [](F& f) { f.ActionProjectAddFileExecute(); }},
    {C::ProjectAssemblerOptions, "ActionProjectAssemblerOptions", QT_TRANSLATE_NOOP("Orbil", "&Assembler-Optionen..."),
     "", "", M::Project, at(3), B::None, kNowhere, "projectoptions", kRefused, E::Always, nullptr,
     [](F& f) { f.ActionProjectAssemblerOptionsExecute(); }},

    {C::OptionsEnvironment, "ActionOptionsEnvironment", QT_TRANSLATE_NOOP("Orbil", "&Umgebung..."), "", "", M::Options,
     at(1), B::None, kNowhere, "optionsenvironment", kFree, E::Always, nullptr,
     [](F& f) { f.ActionOptionsEnvironmentExecute(); }},
    {C::OptionsEpromEmulator, "ActionOptionsEPROMEmulator", QT_TRANSLATE_NOOP("Orbil", "&EPROM-Emulator..."), "", "",
     M::Options, at(2), B::None, kNowhere, "optionseprom", kRefused, E::Always, nullptr,
     [](F& f) { f.ActionOptionsEPROMEmulatorExecute(); }},
    {C::OptionsAsmDefaults, "ActionOptionsASMDefaults", QT_TRANSLATE_NOOP("Orbil", "&Assembler-Defaultoptionen..."), "",
     "", M::Options, afterSeparator(3), B::None, kNowhere, "optionsasmdefaults", kRefused, E::Always, nullptr,
     [](F& f) { f.ActionOptionsASMDefaultsExecute(); }},
    {C::OptionsAsmDefSearchPath, "ActionOptionsASMDefSearchPath", QT_TRANSLATE_NOOP("Orbil", "Default-&Suchpfad..."),
     "", "", M::Options, at(4), B::None, kNowhere, "optionssearchpath", kRefused, E::Always, nullptr,
     [](F& f) { f.ActionOptionsASMDefSearchPathExecute(); }},

    {C::HelpContents, "ActionHelpContents", QT_TRANSLATE_NOOP("Orbil", "&Editor und Umgebung"),
     QT_TRANSLATE_NOOP("Orbil", "Hilfe über Editor und Umgebung"), "", M::Help, at(1), B::Help, at(1), "helpcontents",
     kFree, E::Always, nullptr, [](F& f) { f.ActionHelpContentsExecute(); }},
    {C::HelpReference, "ActionHelpReference", QT_TRANSLATE_NOOP("Orbil", "&Allgemeine Referenz"),
     QT_TRANSLATE_NOOP("Orbil", "Allgemeine Referenz"), "", M::Help, at(2), B::Help, at(2), "helpreference", kFree,
     E::EditorShown, nullptr, [](F& f) { f.ActionHelpReferenceExecute(); }},
    {C::HelpProcessorRef, "ActionHelpProcessorRef", QT_TRANSLATE_NOOP("Orbil", "&Prozessorreferenz"), "", "", M::Help,
     at(3), B::None, kNowhere, "helpprocessor", kFree, E::EditorShown, nullptr,
     [](F& f) { f.ActionHelpProcessorRefExecute(); }},
    {C::HelpKeyword, "ActionHelpKeyword", QT_TRANSLATE_NOOP("Orbil", "&Schlüsselwort"),
     QT_TRANSLATE_NOOP("Orbil", "Schlüsselwort-Hilfe"), "F1", M::Help, at(4), B::Help, at(3), "helpkeyword", kRefused,
     E::EditorShown, nullptr, [](F& f) { f.ActionHelpKeywordExecute(); }},
    {C::HelpSyntax, "ActionHelpSyntax", QT_TRANSLATE_NOOP("Orbil", "S&yntaxhilfe"),
     QT_TRANSLATE_NOOP("Orbil", "Syntaxhilfe"), "Ctrl+F1", M::Help, at(5), B::Help, at(4), "helpsyntax", kFree,
     E::EditorShown, nullptr, [](F& f) { f.ActionHelpSyntaxExecute(); }},
    {C::HelpInfo, "ActionHelpInfo", QT_TRANSLATE_NOOP("Orbil", "&Info..."), "", "", M::Help, afterSeparator(6), B::None,
     kNowhere, "helpinfo", kRefused, E::Always, nullptr, [](F& f) { f.ActionHelpInfoExecute(); }},

    {C::EditorShowMessages, "ShowErrors1", edtext::kShowMessages, "", "Ctrl+E", M::EditorShortcuts, at(1), B::None,
     kNowhere, "", kFree, E::EditorWindow, nullptr, [](F& f) { f.editor_->ShowErrors1Click(); }},
    {C::EditorHideMessages, "HideErrors1", edtext::kHideMessages, "", "Ctrl+H", M::EditorShortcuts, at(2), B::None,
     kNowhere, "", kFree, E::EditorWindow, nullptr, [](F& f) { f.editor_->HideErrors1Click(); }},
    {C::EditorClearMarkers, "Fehlermarkierungenlschen1", edtext::kClearMarkers, "", "F7", M::EditorShortcuts, at(3),
     B::None, kNowhere, "", kFree, E::EditorWindow, nullptr, [](F& f) { f.editor_->ClearMarkers(); }},
    {C::EditorFindSymbol, "SymbolamCursorsuchen1", edtext::kFindSymbol, "", "F6", M::EditorShortcuts, at(4), B::None,
     kNowhere, "", kFree, E::EditorWindow, nullptr, [](F& f) { f.editor_->FindSymbolAtCursor(); }},
};

// Row(id) indexes this span directly with the enum value, which is correct only while kRows lists
// its rows in exactly the TCommand order.
std::span<const TCommandRow> TCommandRegistry::Rows() {
    // Catches a missing or extra row at compile time. It checks the count only, not that each row
    // sits at its id's index.
    static_assert(std::size(kRows) == kCommandCount, "one row per command");
    // The array converts to a span covering all kCommandCount rows.
    return kRows;
}

// A linear scan over all 53 rows. The first row whose objectName matches is returned, so a
// duplicated name would hide any later row with that name.
const TCommandRow* TCommandRegistry::Find(std::string_view objectName)
{
    // Comparing a string_view with a const char* compares the text, not the pointer.
    for (const TCommandRow& row : kRows)
        if (objectName == row.objectName)
            return &row;
    // Unknown names give nullptr, which Action(std::string_view) passes on as a null action.
    return nullptr;
}

// The bars come in layout order, File first and Help last.
std::span<const TToolBarRow> TCommandRegistry::ToolBars() { return kToolBarRows; }

// The rows of one menu, ordered by their menuPlace position.
std::vector<const TCommandRow*> TCommandRegistry::MenuRows(TMenu menu)
{
    // MenuRows(TMenu::Find) yields Suchen 1, Ersetzen 2, Weitersuchen 3, then Nächster Fehler 4
    // after a separator, Adresse suchen 5, and Zeile suchen 6 after a separator.
    return placedRows([menu](const TCommandRow& row) { return row.menu == menu; },
                      [](const TCommandRow& row) { return row.menuPlace; });
}

// The rows of one tool bar, ordered by their barPlace position, independent of their menu.
std::vector<const TCommandRow*> TCommandRegistry::BarRows(TBar bar)
{
    // BarRows(TBar::File) puts ProjectAddFile (bar place 8) between FileSaveAll (7) and FilePrint
    // (9), even though it sits in the Project part of the table, because sorting goes by position.
    return placedRows([bar](const TCommandRow& row) { return row.bar == bar; },
                      [](const TCommandRow& row) { return row.barPlace; });
}

// Creates one QAction per row, indexed by its id. All of them are parented to the form, so the
// form's object tree deletes them and the registry never does.
TCommandRegistry::TCommandRegistry(TAsmCodeEditMainForm& form) : form_(form)
{
    // Visits every row, so every slot of actions_ is filled by the end of construction.
    for (const TCommandRow& row : kRows) {
        // The form is the action's parent, which ties the action's lifetime to the form.
        auto* a = new QAction(uiText(row.caption), &form);
        // The same objectName later lets Find and Action(std::string_view) map the action back to
        // its row.
        a->setObjectName(row.objectName);
        // The test reads only the first character, so every row must give a non-null string; ""
        // means no icon.
        if (*row.icon)
            a->setIcon(QIcon(QString(":/icons/%1.svg").arg(row.icon)));
        // A row with a hint uses it both as tool tip and as status tip.
        if (*row.hint) {
            a->setToolTip(uiText(row.hint));
            a->setStatusTip(uiText(row.hint));
        } else {
            // Without a hint, the tool tip is the caption with every '&' and "..." removed.
            // "Speichern &unter..." becomes "Speichern unter", and no status tip is set.
            a->setToolTip(uiText(row.caption).remove('&').remove("..."));
        }
        // The four EditorShortcuts rows belong to the editor window, not to the main form.
        const bool editorWindow = row.menu == TMenu::EditorShortcuts;
        // An empty shortcut string leaves the action without a key.
        if (*row.shortcut) {
            // The text is parsed as a Qt key sequence such as "Ctrl+F2" or "Shift+F4".
            a->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
            // The editor is a window of its own: the bar's keys work in both windows, the editor's
            // own keys only while it has the focus.
            a->setShortcutContext(editorWindow ? Qt::WindowShortcut : Qt::ApplicationShortcut);
        }
        // Only actions added to a widget take part in its shortcut handling. The editor's rows are
        // therefore kept off the main form, and their keys do not fire there.
        if (!editorWindow)
            form.addAction(a);
        // The id is copied so that the lambda captures a plain value rather than a reference into
        // the row.
        const TCommand id = row.id;
        // Every menu click, bar click and key press goes through Trigger, so the running-assembly
        // check applies alike to all of them. The form as context object ends the connection when
        // the form is destroyed, and Trigger's return value is discarded here.
        QObject::connect(a, &QAction::triggered, &form, [this, id] { Trigger(id); });
        // The slot index equals the enum value, which is what Action(TCommand) reads.
        actions_[static_cast<std::size_t>(id)] = a;
    }
}

// Looks up by object name, for callers that know only the name.
QAction* TCommandRegistry::Action(std::string_view objectName) const
{
    // nullptr when no row has this name.
    const TCommandRow* row = Find(objectName);
    // An unknown name yields nullptr rather than a default action.
    return row ? Action(row->id) : nullptr;
}

// Appends to the menu as it is, so calling this twice for the same menu lists every action twice.
void TCommandRegistry::FillMenu(QMenu& menu, TMenu which) const
{
    // The order comes from MenuRows, so menu order follows menuPlace, not table order.
    for (const TCommandRow* row : MenuRows(which)) {
        // The separator flag is honoured even for the first row; no row at position 1 sets it, so
        // no menu starts with a separator.
        if (row->menuPlace.separatorBefore)
            menu.addSeparator();
        // The same QAction object serves the menu and any tool bar, so enabling or disabling it
        // affects both at once.
        menu.addAction(Action(row->id));
    }
}

// Appends like FillMenu, using barPlace instead of menuPlace.
void TCommandRegistry::FillToolBar(QToolBar& bar, TBar which) const
{
    // Rows on no bar (TBar::None) never match a real bar, so they are left out.
    for (const TCommandRow* row : BarRows(which)) {
        // The table sets a separator flag on no bar place, so at present this adds none.
        if (row->barPlace.separatorBefore)
            bar.addSeparator();
        // The bar shares the menu's QAction, including its icon and tool tip.
        bar.addAction(Action(row->id));
    }
}

// Returns false only when an assembly run refuses the command, and true otherwise, even when the
// row has no handler.
bool TCommandRegistry::Trigger(TCommand id)
{
    // Row indexes by enum value, so id must be a valid TCommand.
    const TCommandRow& row = Row(id);
    // The run check comes first, so a refused command does nothing while an assembly runs, whether
    // or not it has a handler.
    if (row.duringRun == TDuringRun::Refused && form_.AssemblyRunning())
        return false;
    // FileHistory, the only row without a handler, ends here and counts as done.
    if (!row.handler)
        return true; // nothing to do yet
    // The handler receives the form, not the registry, and calls the form's or the editor's
    // methods itself.
    row.handler(form_);
    // After a command of the bar the editor comes forward again: the text is where the user works.
    // The program help is the exception: it opens to be read.
    if (row.menu != TMenu::EditorShortcuts && id != TCommand::HelpContents && form_.editor_->isVisible())
        form_.bringEditorForward();
    // Reached after the handler ran, whether or not the editor was brought forward.
    return true;
}
