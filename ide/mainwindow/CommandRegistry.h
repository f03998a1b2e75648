// Every command of the program, each described once: its id, object name, caption, hint, shortcut,
// place in a menu and on a tool bar, icon, whether an assembly run refuses it, when it is enabled,
// and what it does. The menus, the tool bars and the editor window's shortcuts are built from it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QToolBar;
class TAsmCodeEditMainForm;

enum class TCommand {
    FileNew, FileNewText, FileNewProject, FileOpen, FileProjectOpen, FileSave, FileSaveAs, FileSaveProject,
    FileSaveProjectAs, FileSaveAll, FileClose, FilePrint, FilePrintSetup, FileExit, FileHistory,
    EditUndo, EditRedo, EditCut, EditCopy, EditPaste, EditClear, EditSelectAll, EditIndent, EditUnIndent,
    EditAnsiToOem, EditOemToAnsi,
    FindSearch, FindReplace, FindNext, FindNextError, FindAddress, FindLine,
    AssemblerAssemble, AssemblerRun, AssemblerSyntaxCheck, AssemblerInfo,
    ProjectFileManagement, ProjectAddFile, ProjectAssemblerOptions,
    OptionsEnvironment, OptionsEpromEmulator, OptionsAsmDefaults, OptionsAsmDefSearchPath,
    HelpContents, HelpReference, HelpProcessorRef, HelpKeyword, HelpSyntax, HelpInfo,
    // The editor window's own commands: keys that work while it has the focus.
    EditorShowMessages, EditorHideMessages, EditorClearMarkers, EditorFindSymbol,
};
inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(TCommand::EditorFindSymbol) + 1;

// The menus of the bar that hold commands, and the editor window's hidden shortcut menu.
enum class TMenu { None, File, Edit, Find, Project, Assembler, Options, Help, EditorShortcuts };
// The tool bars in their layout order.
enum class TBar { None, File, Edit, Find, Assembler, Help };
inline constexpr int kToolBarCount = 5;

// When a command is enabled (before the run and its extra condition are considered).
enum class TEnable {
    Always,
    EditorFile,      // the editor window is shown with a current file
    EditorShown,     // the editor window is shown
    NotYetAvailable, // comes with a later version: shown, never enabled
    EditorWindow,    // the editor window sets it from its own state
};

// Whether an assembly run in progress refuses the command (and disables it meanwhile).
enum class TDuringRun { Allowed, Refused };

struct TCommandPlace {
    int position = 0; // order within the menu or bar, from 1; 0 = not there
    bool separatorBefore = false;
};

struct TCommandRow {
    TCommand id;
    const char* objectName; // how tests and the accessibility tree find the action
    const char* caption;
    const char* hint;     // "" = none
    const char* shortcut; // Qt key sequence text, "" = none
    TMenu menu;
    TCommandPlace menuPlace;
    TBar bar;
    TCommandPlace barPlace;
    const char* icon; // resource name under :/icons/ without ".svg"; "" = none
    TDuringRun duringRun;
    TEnable enable;
    bool (*condition)(const TAsmCodeEditMainForm& form); // further condition; nullptr = none
    void (*handler)(TAsmCodeEditMainForm& form);         // nullptr = nothing to do yet
};

struct TToolBarRow {
    TBar id;
    const char* caption;    // also its accessible name
    const char* objectName; // also the key of the settings' section ToolBars
};

class TCommandRegistry {
public:
    static std::span<const TCommandRow> Rows();
    static const TCommandRow& Row(TCommand id) { return Rows()[static_cast<std::size_t>(id)]; }
    static const TCommandRow* Find(std::string_view objectName);
    static std::span<const TToolBarRow> ToolBars();
    // The rows of a menu or a bar in their order.
    static std::vector<const TCommandRow*> MenuRows(TMenu menu);
    static std::vector<const TCommandRow*> BarRows(TBar bar);

    // One action per command, children of the form; every trigger goes through Trigger().
    explicit TCommandRegistry(TAsmCodeEditMainForm& form);
    QAction* Action(TCommand id) const { return actions_[static_cast<std::size_t>(id)]; }
    QAction* Action(std::string_view objectName) const;
    void FillMenu(QMenu& menu, TMenu which) const;
    void FillToolBar(QToolBar& bar, TBar which) const;

    // Runs the command's handler; refused (false) while an assembly run is in progress for a
    // command that runs refuse.
    bool Trigger(TCommand id);

private:
    static const TCommandRow kRows[];
    TAsmCodeEditMainForm& form_;
    std::array<QAction*, kCommandCount> actions_{};
};
