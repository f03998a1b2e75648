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
#include "QtAnsi.h"

namespace {

using F = TAsmCodeEditMainForm;
using C = TCommand;
using M = TMenu;
using B = TBar;
using E = TEnable;
constexpr TDuringRun kFree = TDuringRun::Allowed;
constexpr TDuringRun kRefused = TDuringRun::Refused;
constexpr TCommandPlace kNowhere{};
constexpr TCommandPlace at(int position) { return {position, false}; }
constexpr TCommandPlace afterSeparator(int position) { return {position, true}; }

const TToolBarRow kToolBarRows[kToolBarCount] = {
    {B::File, "Datei", "ToolBarFile"},
    {B::Edit, "Bearbeiten", "ToolBarEdit"},
    {B::Find, "Suchen", "ToolBarFind"},
    {B::Assembler, "Assembler", "ToolBarAssembler"},
    {B::Help, "Hilfe", "ToolBarHelp"},
};

// The rows placed in a menu or on a bar, in their order there.
template <typename Placed, typename Place>
std::vector<const TCommandRow*> placedRows(Placed placed, Place place)
{
    std::vector<const TCommandRow*> rows;
    for (const TCommandRow& row : TCommandRegistry::Rows())
        if (placed(row))
            rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const TCommandRow* a, const TCommandRow* b) { return place(*a).position < place(*b).position; });
    return rows;
}

} // namespace

// In the order of TCommand.
const TCommandRow TCommandRegistry::kRows[] = {
    // id, object name, caption, hint, shortcut, menu and place, bar and place, icon, run, enabled, condition, handler
    {C::FileNew, "ActionFileNew", "&Neu", "Neue Assembler-Datei", "", M::File, at(1), B::File, at(1), "filenew",
     kFree, E::Always, nullptr, [](F& f) { f.ActionFileNewExecute(true); }},
    {C::FileNewText, "ActionFileNewText", "Neue &Textdatei", "Neue Textdatei", "", M::File, at(2), B::File, at(2),
     "filenewtext", kFree, E::Always, nullptr, [](F& f) { f.ActionFileNewExecute(false); }},
    {C::FileNewProject, "ActionFileNewProject", "Neues P&rojekt", "", "", M::File, at(3), B::None, kNowhere,
     "projectnew", kRefused, E::Always, nullptr, [](F& f) { f.ActionFileNewProjectExecute(); }},
    {C::FileOpen, "ActionFileOpen", "Ö&ffnen...", "Datei öffnen", "", M::File, at(4), B::File, at(3), "fileopen",
     kFree, E::Always, nullptr, [](F& f) { f.ActionFileOpenExecute(); }},
    {C::FileProjectOpen, "ActionFileProjectOpen", "&Projekt öffnen...", "Projekt öffnen", "", M::File, at(5), B::File,
     at(4), "projectopen", kRefused, E::Always, nullptr, [](F& f) { f.ActionFileProjectOpenExecute(); }},
    {C::FileSave, "ActionFileSave", "&Speichern", "Datei speichern", "Ctrl+F2", M::File, at(6), B::File, at(5),
     "filesave", kRefused, E::EditorFile, nullptr, [](F& f) { f.ActionFileSaveExecute(); }},
    {C::FileSaveAs, "ActionFileSaveAs", "Speichern &unter...", "", "Shift+F2", M::File, at(7), B::None, kNowhere,
     "filesaveas", kRefused, E::EditorFile, nullptr, [](F& f) { f.ActionFileSaveAsExecute(); }},
    {C::FileSaveProject, "ActionFileSaveProject", "Pro&jekt speichern", "Projekt speichern", "", M::File, at(8),
     B::File, at(6), "projectsave", kRefused, E::Always, nullptr, [](F& f) { f.ActionFileSaveProjectExecute(); }},
    {C::FileSaveProjectAs, "ActionFileSaveProjectAs", "Proje&kt speichern unter...", "", "", M::File, at(9), B::None,
     kNowhere, "projectsaveas", kRefused, E::Always, nullptr, [](F& f) { f.ActionFileSaveProjectAsExecute(); }},
    {C::FileSaveAll, "ActionFileSaveAll", "&Alles speichern", "Alles speichern", "F2", M::File, at(10), B::File, at(7),
     "filesaveall", kRefused, E::Always, nullptr, [](F& f) { f.ActionFileSaveAllExecute(); }},
    {C::FileClose, "ActionFileClose", "S&chließen", "", "Shift+F4", M::File, at(11), B::None, kNowhere, "fileclose",
     kRefused, E::Always, nullptr, [](F& f) { f.ActionFileCloseExecute(); }},
    {C::FilePrint, "ActionFilePrint", "&Drucken...", "Drucken", "", M::File, afterSeparator(12), B::File, at(9),
     "fileprint", kFree, E::EditorFile, nullptr, [](F& f) { f.ActionFilePrintExecute(); }},
    {C::FilePrintSetup, "ActionFilePrintSetup", "Drucker&einrichtung...", "", "", M::File, at(13), B::None, kNowhere,
     "fileprintsetup", kFree, E::Always, nullptr, [](F& f) { f.ActionFilePrintSetupExecute(); }},
    {C::FileExit, "ActionFileExit", "&Beenden", "", "Alt+F4", M::File, afterSeparator(14), B::None, kNowhere,
     "fileexit", kRefused, E::Always, nullptr, [](F& f) { f.close(); }},
    {C::FileHistory, "ActionFileHistory", "ActionFileHistory", "", "", M::None, kNowhere, B::None, kNowhere, "",
     kRefused, E::NotYetAvailable, nullptr, nullptr},

    {C::EditUndo, "ActionEditUndo", "&Rückgängig", "Rückgängig", "Ctrl+Z", M::Edit, at(1), B::Edit, at(1), "editundo",
     kFree, E::EditorFile, [](const F& f) { return f.editor_->Current()->Undo.CanUndo(); },
     [](F& f) { f.editor_->Undo(); }},
    {C::EditRedo, "ActionEditRedo", edtext::kRedo, "", "Ctrl+Shift+Z", M::Edit, at(1), B::None,
     kNowhere, "", kFree, E::EditorFile, [](const F& f) { return f.editor_->Current()->Undo.CanRedo(); },
     [](F& f) { f.editor_->Redo(); }},
    {C::EditCut, "ActionEditCut", "&Ausschneiden", "Ausschneiden", "Ctrl+X", M::Edit, at(2), B::Edit, at(2), "editcut",
     kFree, E::EditorFile, [](const F& f) { return f.editor_->SelectionActive(); },
     [](F& f) { f.editor_->CutSelection(); }},
    {C::EditCopy, "ActionEditCopy", "&Kopieren", "Kopieren", "Ctrl+C", M::Edit, at(3), B::Edit, at(3), "editcopy",
     kFree, E::EditorFile, [](const F& f) { return f.editor_->SelectionActive(); },
     [](F& f) { f.editor_->CopySelection(); }},
    {C::EditPaste, "ActionEditPaste", "&Einfügen", "Einfügen", "Ctrl+V", M::Edit, at(4), B::Edit, at(4), "editpaste",
     kFree, E::EditorFile, [](const F& f) { return f.editor_->PasteEnabled(); }, [](F& f) { f.editor_->Paste(); }},
    {C::EditClear, "ActionEditClear", "&Löschen", "Löschen", "", M::Edit, at(5), B::Edit, at(5), "editclear", kFree,
     E::EditorFile, [](const F& f) { return f.editor_->SelectionActive(); },
     [](F& f) { f.editor_->DeleteSelection(); }},
    {C::EditSelectAll, "ActionEditSelectAll", "Alles &markieren", "", "", M::Edit, afterSeparator(6), B::None,
     kNowhere, "editselectall", kFree, E::EditorFile, nullptr, [](F& f) { f.editor_->SelectAll(); }},
    {C::EditIndent, "ActionEditIndent", "Bereich einrü&cken", "", "Ctrl++", M::Edit, afterSeparator(7), B::None,
     kNowhere, "editindent", kFree, E::EditorFile, nullptr, [](F& f) { f.editor_->IndentBlock(); }},
    {C::EditUnIndent, "ActionEditUnIndent", "Einrückung au&fheben", "", "Ctrl+-", M::Edit, at(8), B::None, kNowhere,
     "editunindent", kFree, E::EditorFile, nullptr, [](F& f) { f.editor_->UnindentBlock(); }},
    {C::EditAnsiToOem, "ActionEditANSI2OEM", "ANS&I-nach-OEM Konvertierung", "", "", M::Edit, at(9), B::None,
     kNowhere, "editansi2oem", kFree, E::EditorFile, nullptr, [](F& f) { f.editor_->ConvertAnsiToOem(); }},
    {C::EditOemToAnsi, "ActionEditOEM2ANSI", "&OEM-nach-ANSI Konvertierung", "", "", M::Edit, at(10), B::None,
     kNowhere, "editoem2ansi", kFree, E::EditorFile, nullptr, [](F& f) { f.editor_->ConvertOemToAnsi(); }},

    {C::FindSearch, "ActionFindSearch", "&Suchen...", "Suchen", "Ctrl+F", M::Find, at(1), B::Find, at(1), "findsearch",
     kFree, E::EditorShown, nullptr, [](F& f) { f.editor_->Search(); }},
    {C::FindReplace, "ActionFindReplace", "&Ersetzen...", "Ersetzen", "Ctrl+R", M::Find, at(2), B::Find, at(2),
     "findreplace", kFree, E::EditorShown, nullptr, [](F& f) { f.editor_->Replace(); }},
    {C::FindNext, "ActionFindNext", "&Weitersuchen", "Weitersuchen", "F3", M::Find, at(3), B::Find, at(3), "findnext",
     kFree, E::EditorShown, [](const F& f) { return f.editor_->CanSearchAgain(); },
     [](F& f) { f.editor_->SearchAgain(); }},
    {C::FindNextError, "ActionFindNextError", "Nächster &Fehler", "Nächsten Fehler suchen", "F5", M::Find,
     afterSeparator(4), B::Find, at(4), "findnexterror", kRefused, E::EditorFile,
     [](const F& f) { return f.editor_->ListBox1->count() > 0; }, [](F& f) { f.editor_->NextMessage(); }},
    {C::FindAddress, "ActionFindAddress", "&Adresse suchen...", "", "", M::Find, at(5), B::None, kNowhere,
     "findaddress", kRefused, E::EditorFile, nullptr, [](F& f) { f.ActionFindAddressExecute(); }},
    {C::FindLine, "ActionFindLine", "&Zeile suchen...", "", "", M::Find, afterSeparator(6), B::None, kNowhere,
     "findline", kFree, E::EditorShown, nullptr, [](F& f) { f.editor_->GoToLine(); }},

    {C::AssemblerAssemble, "ActionAssemblerAssemble", "&Übersetzen", "Übersetzen", "F9", M::Assembler, at(1),
     B::Assembler, at(1), "asmassemble", kRefused, E::EditorFile, nullptr,
     [](F& f) { f.ActionAssemblerAssembleExecute(); }},
    {C::AssemblerRun, "ActionAssemblerRun", "&Starten", "Starten", "Ctrl+F9", M::Assembler, at(2), B::Assembler, at(2),
     "asmrun", kRefused, E::EditorFile,
     [](const F& f) { return EmulatorConfigured(f.settings_.EpromEmulator, f.RunLibrary()); },
     [](F& f) { f.ActionAssemblerRunExecute(); }},
    {C::AssemblerSyntaxCheck, "ActionAssemblerSyntaxCheck", "S&yntaxprüfung", "Syntaxprüfung", "F8", M::Assembler,
     at(3), B::Assembler, at(3), "asmsyntaxcheck", kRefused, E::EditorFile, nullptr,
     [](F& f) { f.ActionAssemblerSyntaxCheckExecute(); }},
    {C::AssemblerInfo, "ActionAssemblerInfo", "&Information", "", "Shift+F8", M::Assembler, afterSeparator(4), B::None,
     kNowhere, "asminfo", kFree, E::Always, [](const F& f) { return f.infoAvailable_; },
     [](F& f) { f.ActionAssemblerInfoExecute(); }},

    {C::ProjectFileManagement, "ActionProjectFileManagement", "&Dateiverwaltung...", "", "", M::Project, at(1),
     B::None, kNowhere, "projectfiles", kRefused, E::Always, nullptr,
     [](F& f) { f.ActionProjectFileManagementExecute(); }},
    {C::ProjectAddFile, "ActionProjectAddFile", "Aktuelle Datei &zufügen", "Aktuelle Datei zum Projekt hinzufügen", "",
     M::Project, at(2), B::File, at(8), "projectaddfile", kRefused, E::EditorFile, nullptr,
     [](F& f) { f.ActionProjectAddFileExecute(); }},
    {C::ProjectAssemblerOptions, "ActionProjectAssemblerOptions", "&Assembler-Optionen...", "", "", M::Project, at(3),
     B::None, kNowhere, "projectoptions", kRefused, E::Always, nullptr,
     [](F& f) { f.ActionProjectAssemblerOptionsExecute(); }},

    {C::OptionsEnvironment, "ActionOptionsEnvironment", "&Umgebung...", "", "", M::Options, at(1), B::None, kNowhere,
     "optionsenvironment", kFree, E::Always, nullptr, [](F& f) { f.ActionOptionsEnvironmentExecute(); }},
    {C::OptionsEpromEmulator, "ActionOptionsEPROMEmulator", "&EPROM-Emulator...", "", "", M::Options, at(2), B::None,
     kNowhere, "optionseprom", kRefused, E::Always, nullptr, [](F& f) { f.ActionOptionsEPROMEmulatorExecute(); }},
    {C::OptionsAsmDefaults, "ActionOptionsASMDefaults", "&Assembler-Defaultoptionen...", "", "", M::Options,
     afterSeparator(3), B::None, kNowhere, "optionsasmdefaults", kRefused, E::Always, nullptr,
     [](F& f) { f.ActionOptionsASMDefaultsExecute(); }},
    {C::OptionsAsmDefSearchPath, "ActionOptionsASMDefSearchPath", "Default-&Suchpfad...", "", "", M::Options, at(4),
     B::None, kNowhere, "optionssearchpath", kRefused, E::Always, nullptr,
     [](F& f) { f.ActionOptionsASMDefSearchPathExecute(); }},

    {C::HelpContents, "ActionHelpContents", "&Editor und Umgebung", "Hilfe über Editor und Umgebung", "", M::Help,
     at(1), B::Help, at(1), "helpcontents", kFree, E::NotYetAvailable, nullptr, nullptr},
    {C::HelpReference, "ActionHelpReference", "&Allgemeine Referenz", "Allgemeine Referenz", "", M::Help, at(2),
     B::Help, at(2), "helpreference", kFree, E::EditorShown, nullptr, [](F& f) { f.ActionHelpReferenceExecute(); }},
    {C::HelpProcessorRef, "ActionHelpProcessorRef", "&Prozessorreferenz", "", "", M::Help, at(3), B::None, kNowhere,
     "helpprocessor", kFree, E::EditorShown, nullptr, [](F& f) { f.ActionHelpProcessorRefExecute(); }},
    {C::HelpKeyword, "ActionHelpKeyword", "&Schlüsselwort", "Schlüsselwort-Hilfe", "F1", M::Help, at(4), B::Help, at(3),
     "helpkeyword", kRefused, E::EditorShown, nullptr, [](F& f) { f.ActionHelpKeywordExecute(); }},
    {C::HelpSyntax, "ActionHelpSyntax", "S&yntaxhilfe", "Syntaxhilfe", "Ctrl+F1", M::Help, at(5), B::Help, at(4),
     "helpsyntax", kFree, E::EditorShown, nullptr, [](F& f) { f.ActionHelpSyntaxExecute(); }},
    {C::HelpInfo, "ActionHelpInfo", "&Info...", "", "", M::Help, afterSeparator(6), B::None, kNowhere, "helpinfo",
     kRefused, E::Always, nullptr, [](F& f) { f.ActionHelpInfoExecute(); }},

    {C::EditorShowMessages, "ShowErrors1", edtext::kShowMessages, "", "Ctrl+E", M::EditorShortcuts, at(1), B::None,
     kNowhere, "", kFree, E::EditorWindow, nullptr, [](F& f) { f.editor_->ShowErrors1Click(); }},
    {C::EditorHideMessages, "HideErrors1", edtext::kHideMessages, "", "Ctrl+H", M::EditorShortcuts, at(2), B::None,
     kNowhere, "", kFree, E::EditorWindow, nullptr, [](F& f) { f.editor_->HideErrors1Click(); }},
    {C::EditorClearMarkers, "Fehlermarkierungenlschen1", edtext::kClearMarkers, "", "F7", M::EditorShortcuts, at(3),
     B::None, kNowhere, "", kFree, E::EditorWindow, nullptr, [](F& f) { f.editor_->ClearMarkers(); }},
    {C::EditorFindSymbol, "SymbolamCursorsuchen1", edtext::kFindSymbol, "", "F6", M::EditorShortcuts, at(4), B::None,
     kNowhere, "", kFree, E::EditorWindow, nullptr, [](F& f) { f.editor_->FindSymbolAtCursor(); }},
};

std::span<const TCommandRow> TCommandRegistry::Rows()
{
    static_assert(std::size(kRows) == kCommandCount, "one row per command");
    return kRows;
}

const TCommandRow* TCommandRegistry::Find(std::string_view objectName)
{
    for (const TCommandRow& row : kRows)
        if (objectName == row.objectName)
            return &row;
    return nullptr;
}

std::span<const TToolBarRow> TCommandRegistry::ToolBars() { return kToolBarRows; }

std::vector<const TCommandRow*> TCommandRegistry::MenuRows(TMenu menu)
{
    return placedRows([menu](const TCommandRow& row) { return row.menu == menu; },
                      [](const TCommandRow& row) { return row.menuPlace; });
}

std::vector<const TCommandRow*> TCommandRegistry::BarRows(TBar bar)
{
    return placedRows([bar](const TCommandRow& row) { return row.bar == bar; },
                      [](const TCommandRow& row) { return row.barPlace; });
}

TCommandRegistry::TCommandRegistry(TAsmCodeEditMainForm& form) : form_(form)
{
    for (const TCommandRow& row : kRows) {
        auto* a = new QAction(utf8(row.caption), &form);
        a->setObjectName(row.objectName);
        if (*row.icon)
            a->setIcon(QIcon(QString(":/icons/%1.svg").arg(row.icon)));
        if (*row.hint) {
            a->setToolTip(utf8(row.hint));
            a->setStatusTip(utf8(row.hint));
        } else {
            a->setToolTip(utf8(row.caption).remove('&').remove("..."));
        }
        const bool editorWindow = row.menu == TMenu::EditorShortcuts;
        if (*row.shortcut) {
            a->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
            // The editor is a window of its own: the bar's keys work in both windows, the editor's
            // own keys only while it has the focus.
            a->setShortcutContext(editorWindow ? Qt::WindowShortcut : Qt::ApplicationShortcut);
        }
        if (!editorWindow)
            form.addAction(a);
        const TCommand id = row.id;
        QObject::connect(a, &QAction::triggered, &form, [this, id] { Trigger(id); });
        actions_[static_cast<std::size_t>(id)] = a;
    }
}

QAction* TCommandRegistry::Action(std::string_view objectName) const
{
    const TCommandRow* row = Find(objectName);
    return row ? Action(row->id) : nullptr;
}

void TCommandRegistry::FillMenu(QMenu& menu, TMenu which) const
{
    for (const TCommandRow* row : MenuRows(which)) {
        if (row->menuPlace.separatorBefore)
            menu.addSeparator();
        menu.addAction(Action(row->id));
    }
}

void TCommandRegistry::FillToolBar(QToolBar& bar, TBar which) const
{
    for (const TCommandRow* row : BarRows(which)) {
        if (row->barPlace.separatorBefore)
            bar.addSeparator();
        bar.addAction(Action(row->id));
    }
}

bool TCommandRegistry::Trigger(TCommand id)
{
    const TCommandRow& row = Row(id);
    if (row.duringRun == TDuringRun::Refused && form_.AssemblyRunning())
        return false;
    if (!row.handler)
        return true; // nothing to do yet
    row.handler(form_);
    // After a command of the bar the editor comes forward again: the text is where the user works.
    if (row.menu != TMenu::EditorShortcuts && form_.editor_->isVisible())
        form_.bringEditorForward();
    return true;
}
