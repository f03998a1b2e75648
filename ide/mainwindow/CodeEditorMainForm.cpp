// The main window: actions, menus, tool bars, the window arrangement and the command line.
#include "CodeEditorMainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "ContextHelp.h"
#include "CodeEditorForm.h"
#include "ParserExports.h"
#include "ProgramHelpForm.h"
#include "SyntaxHelpForm.h"
#include "EditorPaintBox.h"
#include "EpromEmulator.h"
#include "GlobalOptionsUnit.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "NumConverter.h"
#include "UiText.h"
#include "MainWindowTexts.h"

namespace {

// The smallest width of the bar. It is the lower bound when a stored width is clamped, the width
// the tool bar layout assumes at least, and the floor of the first-start width.
constexpr int kMinimumBarWidth = 420;

// The name a save dialog proposes: a bare name in the given folder, a full path as it is.
QString proposal(const QString& folder, const QString& name)
{
    // With folder "/home/u" and name "a.asm" this gives "/home/u/a.asm". A name "/tmp/b.asm" stays
    // as it is, and so does any name when the folder is empty.
    return folder.isEmpty() || QDir::isAbsolutePath(name) ? name : QDir(folder).filePath(name);
}

// On Linux an absolute path begins with "/" as a switch does: a switch is "/" and a letter with
// no further "/", and never a file that exists.
bool isSwitch(const QString& argument)
{
    // "/A" and "/p" count as switches, but "/" is too short and "/usr/a.asm" has a second "/". A
    // file named "/A" that exists is taken as a path.
    return argument.size() >= 2 && argument.startsWith('/') && argument.indexOf('/', 1) < 0 &&
           !QFileInfo(argument).isFile();
}

} // namespace

// The command registry has to exist before createMenus, createToolBars and connectEditor, because
// all three fetch actions from it. Those calls and UpdateActionStates also need the editor and
// help windows built first.
TAsmCodeEditMainForm::TAsmCodeEditMainForm(TGlobalOptions& settings, THostApplication* app)
    : settings_(settings), app_(app), runner_(app), project_(std::make_unique<TProject>(settings))
{
    // When a run ends, the command lines handed over during it are applied. The queue is swapped
    // into a local first, so a hand-over that is queued again while they are replayed goes into
    // the fresh queue and is not lost.
    runner_.onRunningChanged = [this](bool running) {
        UpdateActionStates();
        if (!running && !waitingHandOvers_.empty())
            QTimer::singleShot(0, this, [this] { // once the command that ran has finished
                std::vector<THandOver> waiting;
                waiting.swap(waitingHandOvers_);
                for (const THandOver& h : waiting)
                    TakeHandOver(h.arguments, h.workingFolder);
            });
    };
    setObjectName("TAsmCodeEditMainForm");
    // Drops are accepted here only by dragEnterEvent and dropEvent, which refuse them while an
    // assembly runs.
    setAcceptDrops(true);
    setMinimumWidth(kMinimumBarWidth);
    editor_ = std::make_unique<TCodeEditForm>(settings_, app_);
    help_ = std::make_unique<TSyntaxHelpForm>();
    help_->onBringMainForward = [this] {
        raise();
        activateWindow();
    };
    applyHelpColours();
    // The pages of the windows' language, in the program directory.
    programHelp_ = std::make_unique<TProgramHelpForm>(
        settings_.Language, nullptr, app_ ? QString::fromStdString(app_->programDirectory()) : QString());
    InstallContextHelp(*programHelp_);
    commands_ = std::make_unique<TCommandRegistry>(*this);
    createMenus();
    createToolBars();
    connectEditor();
    // These are the default file pickers. Callers reach the dialogs only through these members,
    // which can be replaced.
    chooseOpenFile = [this](const QString& folder) {
        return QFileDialog::getOpenFileName(this, uiText(mwtext::kOpenTitle), folder, uiText(mwtext::kOpenFilter));
    };
    chooseSaveFile = [this](const QString& title, const QString& folder, const QString& name) {
        return QFileDialog::getSaveFileName(this, title, proposal(folder, name), uiText(mwtext::kSaveFilter));
    };
    chooseOpenProject = [this](const QString& folder) {
        return QFileDialog::getOpenFileName(this, uiText(mwtext::kProjectOpenTitle), folder, uiText(mwtext::kProjectFilter));
    };
    chooseSaveProject = [this](const QString& title, const QString& folder, const QString& name) {
        return QFileDialog::getSaveFileName(this, title, proposal(folder, name), uiText(mwtext::kProjectFilter));
    };
    // The stored place comes first. FitFirstStartLayout then overrides it only on a first start
    // that is not maximised; before the window is shown it keeps firstStartLayout_ set, so the
    // call after showing fits the bar again.
    placeFromSettings();
    MaximizedLayout = settings_.Maximized;
    firstStartLayout_ = firstStartEditor_ = settings_.FirstStart() && !settings_.Maximized;
    FitFirstStartLayout();
    // The accessible name follows every title change, so UpdateCaption below sets both.
    connect(this, &QWidget::windowTitleChanged, this, [this](const QString& title) { setAccessibleName(title); });
    UpdateCaption();
    LayoutToolBars();
    UpdateActionStates();
}

TAsmCodeEditMainForm::~TAsmCodeEditMainForm()
{
    // The context help provider is cleared before the windows go away. Members are otherwise
    // destroyed in reverse declaration order, which would destroy commands_ before editor_; the
    // explicit resets below reverse that.
    SetContextHelpProvider({});
    programHelp_.reset();
    help_.reset();
    editor_.reset(); // before the actions it reports to
}

// ---------------------------------------------------------------------------------------------
// Menus and tool bars

void TAsmCodeEditMainForm::createMenus()
{
    fileMenu_ = menuBar()->addMenu(uiText(mwtext::kMenuFile));
    commands_->FillMenu(*fileMenu_, TMenu::File);
    // The history entries are placed after this separator and rebuilt each time the File menu
    // opens.
    historySeparator_ = fileMenu_->addSeparator();
    connect(fileMenu_, &QMenu::aboutToShow, this, [this] { rebuildHistoryMenu(); });

    commands_->FillMenu(*menuBar()->addMenu(uiText(mwtext::kMenuEdit)), TMenu::Edit);
    commands_->FillMenu(*menuBar()->addMenu(uiText(mwtext::kMenuFind)), TMenu::Find);

    viewMenu_ = menuBar()->addMenu(uiText(mwtext::kMenuView));
    viewEditor_ = viewMenu_->addAction(uiText(mwtext::kViewEditor));
    viewEditor_->setObjectName("Editorfenster1");
    viewEditor_->setCheckable(true);
    connect(viewEditor_, &QAction::triggered, this, [this] {
        // A visible editor only comes forward. A hidden one is arranged only when it has tabs, and
        // otherwise nothing happens. Either way updateViewMenu then sets the check mark that the
        // trigger toggled back to the editor's real state.
        if (editor_->isVisible())
            bringEditorForward();
        else if (editor_->TabCount() > 0)
            ArrangeEditorWindow();
        updateViewMenu();
    });
    viewHelp_ = viewMenu_->addAction(uiText(mwtext::kViewHelp));
    viewHelp_->setObjectName("Syntaxhilfefenster1");
    viewHelp_->setCheckable(true);
    connect(viewHelp_, &QAction::triggered, this, [this] {
        showHelpWindow();
        updateViewMenu();
    });
    viewMenu_->addSeparator();
    for (int i = 0; i < kToolBarCount; ++i) {
        viewToolBars_[i] = viewMenu_->addAction(uiText(mwtext::kViewToolBars[i]));
        viewToolBars_[i]->setCheckable(true);
        // The index is captured, so each entry switches its own bar. Showing or hiding a bar
        // changes the rows and so the window height, hence the relayout.
        connect(viewToolBars_[i], &QAction::triggered, this, [this, i](bool on) {
            toolBars_[i]->setVisible(on);
            LayoutToolBars();
        });
    }
    connect(viewMenu_, &QMenu::aboutToShow, this, [this] { updateViewMenu(); });

    projectMenu_ = menuBar()->addMenu(uiText(mwtext::kMenuProject));
    commands_->FillMenu(*projectMenu_, TMenu::Project);
    projectMenu_->addSeparator();
    projectFilesMenu_ = projectMenu_->addMenu(uiText(mwtext::kProjectFilesMenu));
    // The project's file list is read afresh each time the Project menu opens.
    connect(projectMenu_, &QMenu::aboutToShow, this, [this] { rebuildProjectFilesMenu(); });

    commands_->FillMenu(*menuBar()->addMenu(uiText(mwtext::kMenuAssembler)), TMenu::Assembler);
    commands_->FillMenu(*menuBar()->addMenu(uiText(mwtext::kMenuOptions)), TMenu::Options);
    commands_->FillMenu(*menuBar()->addMenu(uiText(mwtext::kMenuHelp)), TMenu::Help);
    // When a menu closes, the editor comes forward again: the text is where the user works.
    for (QAction* entry : menuBar()->actions())
        connect(entry->menu(), &QMenu::aboutToHide, this, [this] {
            if (editor_->isVisible())
                bringEditorForward();
        });
}

void TAsmCodeEditMainForm::createToolBars()
{
    // These flags are paired by index with the rows of TCommandRegistry::ToolBars().
    const bool visible[kToolBarCount] = {settings_.ToolBarFile, settings_.ToolBarEdit, settings_.ToolBarFind,
                                         settings_.ToolBarAssembler, settings_.ToolBarHelp};
    for (int i = 0; i < kToolBarCount; ++i) {
        const TToolBarRow& row = TCommandRegistry::ToolBars()[static_cast<std::size_t>(i)];
        auto* bar = new QToolBar(uiText(row.caption), this);
        bar->setObjectName(row.objectName); // ToolBarFile, ToolBarEdit, ...
        bar->setAccessibleName(uiText(row.caption));
        bar->setIconSize(QSize(16, 16));
        bar->setMovable(true);
        bar->setFloatable(true);
        // Bars dock only at the top and may float. A bar that starts or stops floating leaves or
        // joins the row layout, so topLevelChanged relayouts.
        bar->setAllowedAreas(Qt::TopToolBarArea);
        commands_->FillToolBar(*bar, row.id);
        addToolBar(Qt::TopToolBarArea, bar);
        // LayoutToolBars reads isHidden, the bar's own state. It works before the window is shown,
        // when isVisible would be false for every bar.
        bar->setVisible(visible[i]);
        connect(bar, &QToolBar::topLevelChanged, this, [this] { LayoutToolBars(); });
        toolBars_[i] = bar;
    }
}

void TAsmCodeEditMainForm::connectEditor()
{
    editor_->UseCommands(Action(TCommand::EditorShowMessages), Action(TCommand::EditorHideMessages),
                         Action(TCommand::EditorClearMarkers), Action(TCommand::EditorFindSymbol));
    editor_->onUpdateActionStates = [this] { UpdateActionStates(); };
    editor_->UseEditActions(Action(TCommand::EditCut), Action(TCommand::EditCopy), Action(TCommand::EditPaste),
                            Action(TCommand::EditClear), Action(TCommand::FileNew), Action(TCommand::FileClose),
                            Action(TCommand::HelpKeyword));
    // The number kind crosses the editor's interface as an int, and convertNumber casts it back.
    editor_->numberKind = [](const QString& token) { return static_cast<int>(ParseNumber(token).kind); };
    editor_->convertNumber = [](const QString& token, int kind) {
        return ConvertNumber(token, static_cast<TNumberKind>(kind));
    };
    // The caption is set first. UpdateActionStates then replaces it with the plain caption when
    // undo is disabled.
    editor_->onUndoAction = [this](const QString& caption, bool) {
        Action(TCommand::EditUndo)->setText(caption);
        UpdateActionStates();
    };
    editor_->projectContains = [this](const QString& path) { return project_->Contains(path); };
    editor_->projectFiles = [this] { return projectFiles(); };
    editor_->chooseFileToOpen = [this](const QString& preset) {
        return QFileDialog::getOpenFileName(editor_.get(), uiText(mwtext::kOpenTitle), preset, uiText(mwtext::kOpenFilter));
    };
    editor_->assemblyRunning = [this] { return AssemblyRunning(); };
    editor_->onOpenPath = [this](const QString& path) { openDropped(path); };
    editor_->onAltKey = [this](int key) { altKeyFromEditor(key); };
    // The help window's topics are those of the back-end the current assembler file is coloured with.
    editor_->onAssemblerFileCurrent = [this] {
        TStringList topics;
        PARSER_FILLSYNTAXHELP(topics);
        help_->SetTopics(topics);
    };
    editor_->onShowHelpTopic = [this](const QString& topic) { help_->ShowTopic(topic); };
    editor_->helpWindowVisible = [this] { return help_->isVisible(); };
}

// Alt in the editor: the bar comes forward, and Alt with a letter opens the menu that the letter
// names, as if it had been pressed here.
void TAsmCodeEditMainForm::altKeyFromEditor(int key)
{
    // The bar comes forward for every key. Only Key_A to Key_Z go on to the menu search.
    raise();
    activateWindow();
    if (key < Qt::Key_A || key > Qt::Key_Z)
        return;
    const QChar letter = QChar(key).toLower();
    for (QAction* entry : menuBar()->actions()) {
        const QString title = entry->text();
        const qsizetype amp = title.indexOf('&');
        // Only the first '&' of a title is looked at. With the title "&Datei", Key_D matches in
        // either case; the first matching menu opens.
        if (amp >= 0 && amp + 1 < title.size() && title.at(amp + 1).toLower() == letter) {
            menuBar()->setActiveAction(entry);
            return;
        }
    }
}

void TAsmCodeEditMainForm::rebuildHistoryMenu()
{
    const QList<QAction*> all = fileMenu_->actions();
    // This removes every entry after the separator, left from the last time the menu opened.
    // Deletion is deferred to the event loop.
    for (int i = static_cast<int>(all.indexOf(historySeparator_)) + 1; i < all.size(); ++i) {
        fileMenu_->removeAction(all[i]);
        all[i]->deleteLater();
    }
    bool any = false;
    // Empty slots are skipped. Slot 0 is shown as "&0 " and the shortened path, and
    // FileHistoryClick gets tag 1, the slot plus one. The separator is hidden when no slot is
    // filled.
    for (int n = 0; n < TFileHistory::kSlots; ++n) {
        const QString& path = settings_.FileHistory.SlotPath(n);
        if (path.isEmpty())
            continue;
        const bool project = settings_.FileHistory.SlotKind(n) == TFileHistory::TKind::Project;
        QAction* entry = fileMenu_->addAction(QIcon(project ? ":/icons/historyproject.svg" : ":/icons/historyfile.svg"),
                                              QString("&%1 %2").arg(n).arg(ShortenPath(path, 45)));
        entry->setData(n + 1);
        connect(entry, &QAction::triggered, this, [this, n] { FileHistoryClick(n + 1); });
        any = true;
    }
    historySeparator_->setVisible(any);
}

void TAsmCodeEditMainForm::rebuildProjectFilesMenu()
{
    // This clears the entries left from the last time the menu opened.
    projectFilesMenu_->clear();
    std::vector<int> order;
    for (int i = 0; i < project_->Count(); ++i)
        order.push_back(i);
    // Indices are sorted by file name without its folder, in upper case. The sort is stable, so
    // equal names keep project order. Project order b.asm, A.inc, a.asm is listed as a.asm (2),
    // A.inc (1), b.asm (0). Each entry keeps its project index for the click.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return QFileInfo(project_->FileName(a)).fileName().toUpper() < QFileInfo(project_->FileName(b)).fileName().toUpper();
    });
    for (int i : order) {
        QAction* entry = projectFilesMenu_->addAction(ShortenPath(project_->FileName(i), 60));
        entry->setCheckable(true);
        entry->setChecked(editor_->IsOpen(project_->FileName(i)));
        entry->setData(i);
        connect(entry, &QAction::triggered, this, [this, i] { ProjectFileMenuClick(i); });
    }
    projectFilesMenu_->setEnabled(project_->Count() > 0);
}

void TAsmCodeEditMainForm::updateViewMenu()
{
    // The check marks are always set from the real state of the bars and windows, never from what
    // the user last clicked.
    for (int i = 0; i < kToolBarCount; ++i)
        viewToolBars_[i]->setChecked(!toolBars_[i]->isHidden());
    viewEditor_->setEnabled(editor_->TabCount() > 0);
    viewEditor_->setChecked(editor_->isVisible());
    viewHelp_->setChecked(help_->isVisible());
}

// ---------------------------------------------------------------------------------------------
// States, caption, arrangement

void TAsmCodeEditMainForm::UpdateActionStates()
{
    // A file command needs a visible editor with a current file. Rows enabled by EditorWindow are
    // left alone here. A row's condition is asked only when the basic rule already enables it. A
    // run then disables the rows marked Refused.
    const bool editorFile = editor_->isVisible() && editor_->Current();
    for (const TCommandRow& row : TCommandRegistry::Rows()) {
        if (row.enable == TEnable::EditorWindow)
            continue;
        bool enabled = row.enable == TEnable::Always || (row.enable == TEnable::EditorFile && editorFile) ||
                       (row.enable == TEnable::EditorShown && editor_->isVisible());
        if (enabled && row.condition)
            enabled = row.condition(*this);
        if (row.duringRun == TDuringRun::Refused && AssemblyRunning())
            enabled = false;
        Action(row.id)->setEnabled(enabled);
    }
    QAction* undo = Action(TCommand::EditUndo);
    // A disabled undo shows the registry caption. An enabled one shows the current file's undo
    // caption, and redo is handled the same way.
    if (!undo->isEnabled())
        undo->setText(uiText(TCommandRegistry::Row(TCommand::EditUndo).caption));
    else
        undo->setText(editor_->Current()->Undo.Caption());
    QAction* redo = Action(TCommand::EditRedo);
    redo->setText(redo->isEnabled() ? editor_->RedoCaption() : uiText(TCommandRegistry::Row(TCommand::EditRedo).caption));
    updateViewMenu();
}

void TAsmCodeEditMainForm::UpdateCaption() { setWindowTitle(uiText(mwtext::kCaption).arg(project_->Name())); }

QRect TAsmCodeEditMainForm::desktopArea() const
{
    // Without any screen, a fixed 1024×768 area stands in.
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    return where ? where->availableVirtualGeometry() : QRect(0, 0, 1024, 768);
}

// The stored place and width; values of a damaged settings file can neither make the bar wider
// than the desktop (Qt would allocate for it) nor put it where no screen shows it.
void TAsmCodeEditMainForm::placeFromSettings()
{
    const QRect desktop = desktopArea();
    // A stored width of 100 becomes 420, and 5000 on a 1920 wide desktop becomes 1920. The upper
    // bound is raised to at least 420, so it never falls below the lower bound std::clamp
    // requires.
    const int width = std::clamp(settings_.Width, kMinimumBarWidth, std::max(desktop.width(), kMinimumBarWidth));
    QPoint at(settings_.Left, settings_.Top);
    // A 50 pixel high strip at the stored place has to touch the desktop; otherwise the bar goes
    // 20 pixels in from its top left.
    if (!desktop.intersects(QRect(at, QSize(width, 50))))
        at = desktop.topLeft() + QPoint(20, 20);
    move(at);
    resize(width, height());
}

void TAsmCodeEditMainForm::FitFirstStartLayout()
{
    if (!firstStartLayout_ || MaximizedLayout)
        return;
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    const QRect available = where->availableGeometry();
    // After the window is shown the frame counts too: a frame 1932 wide around a 1920 wide client
    // area gives 12, so on a 1920 wide screen the width becomes 1908.
    const int frameWidth = frameGeometry().width() - width(); // 0 before the desktop drew the frame
    move(available.topLeft());
    resize(std::max(available.width() - frameWidth, kMinimumBarWidth), height());
    // Before the window is shown the flag stays set, so the call made after showing fits the bar
    // again with the real frame.
    if (isVisible())
        firstStartLayout_ = false; // the frame is known now: the layout is final
}

void TAsmCodeEditMainForm::bringEditorForward()
{
    editor_->raise();
    editor_->activateWindow();
}

void TAsmCodeEditMainForm::showEditor()
{
    if (editor_->isVisible())
        bringEditorForward();
    else
        ArrangeEditorWindow();
}

// Docked, visible bars in their fixed order, each starting a new row when it would end beyond the
// window's width; the bar's height follows the rows.
void TAsmCodeEditMainForm::LayoutToolBars()
{
    // setFixedHeight can resize the window, and resizeEvent calls this again; the flag stops that
    // nested call.
    if (layoutInProgress_)
        return;
    layoutInProgress_ = true;
    const int available = std::max(width(), kMinimumBarWidth);
    int x = 0;
    int rows = 0;
    int rowHeight = 0;
    for (QToolBar* bar : toolBars_) {
        // Breaks are removed from every bar, hidden ones too, so that none is left from an earlier
        // layout.
        removeToolBarBreak(bar);
        if (bar->isHidden() || bar->isFloating()) // hidden: its own state, also before the window shows
            continue;
        const QSize size = bar->sizeHint();
        // The first shown bar opens row 1 and never breaks. Each bar takes its width plus 5. With
        // 420 available and bars 200, 180 and 150 wide, x becomes 205 and then 390, and the third
        // bar (390+150 > 420) starts row 2.
        if (rows == 0) {
            rows = 1;
        } else if (x + size.width() > available) {
            insertToolBarBreak(bar);
            ++rows;
            x = 0;
        }
        x += size.width() + 5;
        rowHeight = std::max(rowHeight, size.height());
    }
    toolBarRows_ = rows;
    // Menu and tool bar rows only: the bar never takes more height than it needs. Unchanged
    // heights are not set again, so that a window being placed is not moved by a resize.
    const int height = menuBar()->sizeHint().height() + rows * rowHeight + (rows ? 2 : 6);
    if (minimumHeight() != height || maximumHeight() != height)
        setFixedHeight(height);
    layoutInProgress_ = false;
}

// ---------------------------------------------------------------------------------------------
// Command line, paths, start

void TAsmCodeEditMainForm::OpenPath(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return;
    // The ".APJ" ending is matched in any case. After a project load its files open, the symbol
    // check restarts and the caption shows the new name.
    if (path.endsWith(".APJ", Qt::CaseInsensitive)) {
        LoadProject(path);
        OpenProjectFiles();
        RestartSymbolCheck();
        UpdateCaption();
        return;
    }
    openInEditor(path);
}

bool TAsmCodeEditMainForm::TakeHandOver(const QStringList& arguments, const QString& workingFolder)
{
    // During a run the command line waits in the queue that onRunningChanged replays. A minimised
    // window is restored before it comes forward.
    if (AssemblyRunning()) {
        waitingHandOvers_.push_back({arguments, workingFolder});
        return false;
    }
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (ApplyCommandLine(arguments, workingFolder))
        close();
    return true;
}

bool TAsmCodeEditMainForm::ApplyCommandLine(const QStringList& arguments, const QString& workingFolder)
{
    TBatch batch = TBatch::None;
    for (const QString& argument : arguments) {
        if (!isSwitch(argument)) {
            // Relative paths resolve against the caller's folder, and cleanPath removes ".."
            // parts: "src/../a.asm" in "/w" opens "/w/a.asm".
            const QString path = QDir::isAbsolutePath(argument) ? argument : QDir(workingFolder).absoluteFilePath(argument);
            OpenPath(QDir::cleanPath(path));
            continue;
        }
        // Only the second character counts, so "/a", "/A" and "/Assemble" all choose assembly. A
        // later switch overrides an earlier one.
        const QChar letter = argument.at(1).toUpper();
        if (letter == 'A')
            batch = TBatch::Assemble;
        else if (letter == 'R')
            batch = TBatch::Run;
        else if (letter == 'P')
            batch = TBatch::Print;
    }
    // The states now include the files just opened before any batch command runs.
    UpdateActionStates();
    // A batch run ends the program when it succeeded; printing ends it in any case.
    switch (batch) {
    case TBatch::Assemble:
        ActionAssemblerAssembleExecute();
        // SuccessFlag is read as the handler left it.
        return SuccessFlag;
    case TBatch::Run:
        ActionAssemblerRunExecute();
        return SuccessFlag;
    case TBatch::Print:
        Print(true);
        return true;
    case TBatch::None:
        break;
    }
    return false;
}

void TAsmCodeEditMainForm::ReopenOnStart()
{
    // The project is reopened before the file, and each only when its setting is on and the stored
    // path is an existing file.
    if (settings_.ReopenProjectOnStart && QFileInfo(settings_.ReopenProjectName).isFile()) {
        LoadProject(settings_.ReopenProjectName);
        OpenProjectFiles();
        RestartSymbolCheck();
        UpdateCaption();
    }
    if (settings_.ReopenFileOnStart && QFileInfo(settings_.ReopenFileName).isFile())
        openInEditor(settings_.ReopenFileName);
}

void TAsmCodeEditMainForm::showFileError(const QString& caption, const QString& message)
{
    ShowInfo(caption, message, TInfoDialog::Error);
}

// ---------------------------------------------------------------------------------------------
// Window events

void TAsmCodeEditMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Only a change of window state on a visible window moves the editor.
    if (event->type() != QEvent::WindowStateChange || !isVisible())
        return;
    // The editor follows the bar's new size; the desktop may report the size before or after the
    // state, so it is placed now, after the events queued, and on the next resize.
    if (isMaximized() && !MaximizedLayout) {
        MaximizedLayout = true;
        QTimer::singleShot(0, this, [this] { followBar(); });
    } else if (!isMaximized() && MaximizedLayout) {
        MaximizedLayout = false;
        restorePending_ = true;
        QTimer::singleShot(0, this, [this] { followBar(); });
    }
}

// Places the editor below the bar in the maximised layout, and after a restore with the height the
// screen leaves below the bar (less 50, at least 200).
void TAsmCodeEditMainForm::followBar()
{
    if (!editor_->isVisible())
        return;
    if (restorePending_ && !MaximizedLayout && screen()) {
        // With the screen bottom at 1079 and the bar's frame ending at 99, the editor becomes 930
        // high. When 200 or less would remain, its height is kept.
        const int free = screen()->availableGeometry().bottom() - frameGeometry().bottom() - 50;
        if (free > 200)
            editor_->resize(editor_->width(), free);
    }
    if (MaximizedLayout || restorePending_)
        ArrangeEditorWindow(help_->isVisible());
}

void TAsmCodeEditMainForm::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // Only the normal, unmaximised state is stored, so a maximised or minimised place never
    // overwrites it. The outer frame's corner is stored.
    if (isVisible() && windowState() == Qt::WindowNoState && !MaximizedLayout) {
        settings_.Left = frameGeometry().left();
        settings_.Top = frameGeometry().top();
    }
}

void TAsmCodeEditMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The pending restore ends with the first resize after it, whether followBar ran here or from
    // the timer first.
    if (isVisible() && windowState() == Qt::WindowNoState && !MaximizedLayout)
        settings_.Width = width();
    LayoutToolBars();
    followBar();
    restorePending_ = false;
}

void TAsmCodeEditMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag without URLs, or any drag during a run, is not accepted, so no drop follows.
    if (event->mimeData()->hasUrls() && !AssemblyRunning())
        event->acceptProposedAction();
}

void TAsmCodeEditMainForm::dropEvent(QDropEvent* event)
{
    // This is checked again because a run can start between the drag entering and the drop.
    if (AssemblyRunning()) {
        event->ignore();
        return;
    }
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            OpenPath(url.toLocalFile());
    event->acceptProposedAction();
}

// A file dropped on the editor window; the editor's files stay as they are while a run reads them.
void TAsmCodeEditMainForm::openDropped(const QString& path)
{
    // Drops on the editor follow the same rule as drops on the bar and are refused during a run.
    if (!AssemblyRunning())
        OpenPath(path);
}
