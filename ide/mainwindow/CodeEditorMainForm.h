// The main window: a bar with the main menu and five dockable tool bars above the editor window. Every
// command is an action of the command registry; it owns the current project and runs the file and
// project flows (save questions, backups, the exit questions, recent files).
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QToolBar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ASMSpecialInfo.h"
#include "AssemblyRunner.h"
#include "CommandRegistry.h"
#include "Projektverwaltung.h"
#include "SourceTexts.h"

class QMenu;
class TASMInfoForm;
class TCodeEditForm;
class TFindAddressDialog;
class TOptionsDialog;
class TProjektForm;
class TSearchPathDialog;
class TSyntaxHelpForm;
class TProgramHelpForm;
class TGlobalOptions;
class THostApplication;

class TAsmCodeEditMainForm : public QMainWindow {
public:
    TAsmCodeEditMainForm(TGlobalOptions& settings, THostApplication* app);
    ~TAsmCodeEditMainForm() override;

    // --- what tests and the program start use
    QAction* Action(TCommand id) const { return commands_->Action(id); }
    // By object name ("ActionFileSave"), as tests and the accessibility tree know the actions.
    QAction* Action(const char* objectName) const { return commands_->Action(objectName); }
    TCommandRegistry& Commands() { return *commands_; }
    QToolBar* ToolBar(int index) const { return toolBars_[index]; }
    TCodeEditForm* Editor() const { return editor_.get(); }
    TProject& Project() { return *project_; }
    TGlobalOptions& Settings() { return settings_; }
    // An assembly run is in progress: the commands that runs refuse, files dropped on the windows
    // and the hand-over of another start are refused meanwhile.
    bool AssemblyRunning() const { return runner_.Running(); }
    bool SuccessFlag = false;
    bool MaximizedLayout = false;

    // The dialogs that pick files, replaceable (tests answer them): open one file, save one file
    // (title, folder, proposed name), open and save a project.
    std::function<QString(const QString& folder)> chooseOpenFile;
    std::function<QString(const QString& title, const QString& folder, const QString& name)> chooseSaveFile;
    std::function<QString(const QString& folder)> chooseOpenProject;
    std::function<QString(const QString& title, const QString& folder, const QString& name)> chooseSaveProject;

    // --- start-up, command line and paths
    // Reopens the last project and file (without command-line arguments).
    void ReopenOnStart();
    // The help window as it was when the program ended last.
    void RestoreHelpWindow();
    // The program is made to end (SIGTERM, SIGHUP): every modified text is kept as an autosave
    // copy, the log says where, and the event loop ends; closing then asks nothing.
    void EndBySignal(int signal);
    // The signal that ended the program, 0 for none.
    int EndSignal() const { return endSignal_; }
    // Ends every running event loop with an exit code (replaceable: tests keep theirs).
    std::function<void(int code)> endEventLoops = [](int code) { QCoreApplication::exit(code); };
    enum class TBatch { None, Assemble, Run, Print };
    // Applies a command line as the first instance does: paths open, /A /R /P choose the batch mode
    // (the last switch wins), other "/" arguments are ignored; relative paths are taken against
    // workingFolder. Returns true when the program is to end (a successful batch run).
    bool ApplyCommandLine(const QStringList& arguments, const QString& workingFolder);
    // The command line another start of the program handed over: the window comes forward and
    // applies it (ending the program after a successful batch run). During a run it waits (false)
    // and is applied when the run has ended.
    bool TakeHandOver(const QStringList& arguments, const QString& workingFolder);
    // Opens a file in the editor or loads a project (".APJ"); nothing for a missing file.
    void OpenPath(const QString& path);
    // The editor below the bar; with the help window (when the setting AutoUpdate asks for it, or
    // withHelp), the help window at the left below the bar and the editor beside it.
    void ArrangeEditorWindow();
    void ArrangeEditorWindow(bool withHelp);
    TSyntaxHelpForm* HelpWindow() const { return help_.get(); }
    // The program help ("Editor und Umgebung"), which the dialogs' Hilfe buttons and F1 open too.
    TProgramHelpForm* ProgramHelpWindow() const { return programHelp_.get(); }
    void UpdateActionStates();
    void LayoutToolBars();
    void UpdateCaption();
    // On a first start (no settings file) the bar spans the screen's available width at its top
    // left; called again once the window is shown, when the desktop's frame is known. Later starts
    // keep their stored place and size.
    void FitFirstStartLayout();
    // Rows of the docked, visible tool bars as the last layout made them.
    int ToolBarRows() const { return toolBarRows_; }

    // --- the file and project flows
    bool CloseProject();
    bool SaveAllEditorFiles();
    void OpenProjectFiles();
    void RestartSymbolCheck();
    void FileHistoryClick(int tag);
    void ProjectFileMenuClick(int index);
    // --- assembly runs
    // Runs the engine on the main file of the current situation (the project's main file when the
    // current file belongs to the project, else the current file) with the project's or the
    // default options, the editor's unsaved text staged on disk. 0 = no messages; else the
    // engine's result, a set-up failure code, or 1 when nothing could run.
    int RunAssembler(TASMSpecialInfo& info);
    // The back-end library a run would use: the project's when the current file belongs to it.
    QString RunLibrary() const;
    // The record of the last Übersetzen, Starten or Syntaxprüfung.
    const TASMSpecialInfo& LastRun() const { return lastRun_; }
    void ActionAssemblerAssembleExecute();
    void ActionAssemblerRunExecute();
    void ActionAssemblerSyntaxCheckExecute();
    void ActionFindAddressExecute();
    void ActionAssemblerInfoExecute();
    void ActionProjectAssemblerOptionsExecute();
    void ActionOptionsASMDefaultsExecute();
    TASMInfoForm& infoForm();
    TFindAddressDialog& findAddressDialog();

    // Replaces the current project by the one in the file (no questions); shows what the load
    // reports, and which members are missing. False when the file could not be read.
    bool LoadProject(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class TCommandRegistry; // the command table names the handlers and conditions below

    void createMenus();
    void createToolBars();
    void connectEditor();
    void rebuildHistoryMenu();
    void rebuildProjectFilesMenu();
    void updateViewMenu();
    void bringEditorForward();
    void showEditor();
    // The help window, arranged beside the editor first when it is hidden.
    void showHelpWindow();
    void applyHelpColours();
    void helpTopic(const QString& name);
    void showContentsWhenEmpty();
    void altKeyFromEditor(int key);
    void openDropped(const QString& path);
    void followBar();

    // Action handlers.
    void ActionFileNewExecute(bool assembler);
    void ActionFileNewProjectExecute();
    void ActionFileOpenExecute();
    void ActionFileProjectOpenExecute();
    void ActionFileSaveExecute();
    void ActionFileSaveAsExecute();
    void ActionFileSaveProjectExecute();
    void ActionFileSaveProjectAsExecute();
    void ActionFileSaveAllExecute();
    void ActionFileCloseExecute();
    void ActionFilePrintSetupExecute();
    // Prints the current file; batch prints without the dialog (the switch /P).
    void ActionFilePrintExecute() { Print(false); }
    void Print(bool batch);
    void ActionProjectFileManagementExecute();
    void ActionProjectAddFileExecute();
    void ActionOptionsASMDefSearchPathExecute();

    // Saving one editor file through the dialog when it has no name yet; false when cancelled or
    // not written.
    bool saveEditorFile(const QString& name);
    bool writeEditorFile(const QString& name, const QString& target);
    // The project under its name, or through the save dialog when unnamed; false when cancelled
    // or not written.
    bool saveProject();
    bool writeProject(const QString& path);
    void backup(const QString& file) const;
    QString projectQuestion() const;
    void openProject(const QString& path);
    bool openFile(const QString& path);
    void openInEditor(const QString& path);
    // The paths of the project's files, in project order.
    QStringList projectFiles() const;
    bool exitQuery();
    void showFileError(const QString& caption, const QString& message);
    TProjektForm& projectDialog();
    TSearchPathDialog& searchPathDialog();
    TSourceTexts openSources() const;
    void assembleCommand(bool checkOnly, bool start);
    void ActionOptionsEPROMEmulatorExecute();
    // Optionen → Umgebung, and what the new settings change beyond their values.
    void ActionOptionsEnvironmentExecute();
    TOptionsDialog& optionsDialog();
    void ActionHelpInfoExecute();
    void ActionHelpContentsExecute();
    void ActionHelpReferenceExecute();
    void ActionHelpProcessorRefExecute();
    void ActionHelpKeywordExecute();
    void ActionHelpSyntaxExecute();

    TGlobalOptions& settings_;
    THostApplication* app_;
    TAssemblyRunner runner_;
    struct THandOver {
        QStringList arguments;
        QString workingFolder;
    };
    std::vector<THandOver> waitingHandOvers_; // handed over during a run
    bool endingBySignal_ = false;
    int endSignal_ = 0;
    std::unique_ptr<TCodeEditForm> editor_;
    std::unique_ptr<TSyntaxHelpForm> help_;
    std::unique_ptr<TProgramHelpForm> programHelp_;
    std::unique_ptr<TProject> project_;
    std::unique_ptr<TCommandRegistry> commands_;
    QToolBar* toolBars_[kToolBarCount] = {};
    QMenu* fileMenu_ = nullptr;
    QAction* historySeparator_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QAction* viewEditor_ = nullptr;
    QAction* viewHelp_ = nullptr;
    QAction* viewToolBars_[kToolBarCount] = {};
    QMenu* projectMenu_ = nullptr;
    QMenu* projectFilesMenu_ = nullptr;
    TProjektForm* projectDialog_ = nullptr;
    TASMInfoForm* infoForm_ = nullptr;
    TFindAddressDialog* findAddressDialog_ = nullptr;
    TASMSpecialInfo lastRun_;
    bool infoAvailable_ = false; // Information shows the last run once there was one
    TSearchPathDialog* searchPathDialog_ = nullptr;
    TOptionsDialog* optionsDialog_ = nullptr;
    int toolBarRows_ = 0;
    bool layoutInProgress_ = false;
    bool restorePending_ = false; // restored from the maximised layout, the editor not yet placed
    // The available area of all screens together.
    QRect desktopArea() const;
    void placeFromSettings();
    // First start: the bar spans the screen, and the editor, when it is first shown, fills the
    // screen below it.
    bool firstStartLayout_ = false;
    bool firstStartEditor_ = false;
};
