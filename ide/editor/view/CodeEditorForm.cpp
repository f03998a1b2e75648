// The editor window: tabs, the status bar, editing commands, settings and timers; the text area is
// the view, the files are in CodeEditorFiles.cpp.
#include "CodeEditorForm.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFrame>
#include <QGridLayout>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "EditorFileIO.h"
#include "EditorPaintBox.h"
#include "EditorSearch.h"
#include "EditorTexts.h"
#include "GlobalOptionsUnit.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "ParserExports.h"
#include "UiText.h"
#include "WaitCursor.h"

namespace {
// Used for both the minimum width and the minimum height.
constexpr int kMinimumWindowSize = 200;
// The redraw timer ticks every 100 ms, so the idle counts of RedrawTimerTimer are in these ticks:
// a RedrawIdleTime of 5 means about half a second without painting.
constexpr int kTimerInterval = 100;
// One minute: AutosaveTimerTimer adds one to each tab's MinutesSinceSave per tick, so AutoSaveTime
// counts minutes.
constexpr int kAutosaveInterval = 60000;
} // namespace

// The window's listener of each tab's document: the messages of the file follow its inserted and
// deleted lines; the undo action follows every edit.
class TCodeEditForm::TEntryWatcher : public TDocumentListener {
public:
    // The watcher registers itself with the document as it is made and unregisters in its
    // destructor. newEntry hands it to its entry with Attach, so it listens only while that entry
    // exists.
    TEntryWatcher(TCodeEditForm& form, TEditDataEntry& entry) : form_(form), entry_(entry)
    {
        entry_.Document.AddListener(this);
    }
    ~TEntryWatcher() override { entry_.Document.RemoveListener(this); }
    // The file path goes along, so that the message markers of this file move with the inserted
    // and deleted lines.
    void LineInserted(int line) override { form_.Messages.LineInserted(entry_.FilePath, line); }
    void LineDeleted(int line, const std::string&) override { form_.Messages.LineDeleted(entry_.FilePath, line); }
    // Each finished edit updates the undo action and reports a history that ran out of memory.
    void EditFinished(const TEditSummary&) override { form_.documentEdited(entry_); }
    // A reset, as when loadInto replaces all lines on a reload, changes the history too, so it is
    // handled like a finished edit.
    void Reset() override { form_.documentEdited(entry_); }

private:
    // Held by reference: the watcher must not outlive the window or the entry it reports about.
    TCodeEditForm& form_;
    TEditDataEntry& entry_;
};

TCodeEditForm::TCodeEditForm(TLocalOptions& settings, THostApplication* app, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(settings), app_(app)
{
    setObjectName("TCodeEditForm");
    setAccessibleName(uiText(edtext::kEditorWindow));
    setMinimumSize(kMinimumWindowSize, kMinimumWindowSize);
    setAcceptDrops(true);

    // The upper pane of the splitter holds the tab bar above the framed text area with its two
    // scroll bars.
    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    TabControl1 = new QTabBar;
    TabControl1->setObjectName("TabControl1");
    TabControl1->setAccessibleName(uiText(edtext::kTabs));
    // Neither the tab bar nor the scroll bars take the focus, so keys stay with the text area.
    TabControl1->setFocusPolicy(Qt::NoFocus);
    TabControl1->setExpanding(false);
    TabControl1->setDocumentMode(true);
    topLayout->addWidget(TabControl1);
    Panel1 = new QFrame;
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(0);
    ScrollBar1 = new QScrollBar(Qt::Horizontal);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar1->setAccessibleName(uiText(edtext::kHorizontalScroll));
    // The column range is fixed at 0..kMaxColumn. The line range starts empty; both bars are
    // handed to PaintBox1.
    ScrollBar1->setRange(0, kMaxColumn);
    ScrollBar1->setFocusPolicy(Qt::NoFocus);
    ScrollBar2 = new QScrollBar(Qt::Vertical);
    ScrollBar2->setObjectName("ScrollBar2");
    ScrollBar2->setAccessibleName(uiText(edtext::kVerticalScroll));
    ScrollBar2->setRange(0, 0);
    ScrollBar2->setFocusPolicy(Qt::NoFocus);
    // The text area reports back through these callbacks: caret moves to the status bar, state
    // changes to the actions, and any edit clears the run outcome panel.
    PaintBox1 = new TEditorPaintBox(settings_, ScrollBar1, ScrollBar2);
    PaintBox1->onCaretMoved = [this] { showCaretStatus(); };
    PaintBox1->onStatesChanged = [this] { UpdateActionStates(); };
    PaintBox1->onTextEdited = [this] { ShowRunOutcome(QString()); };
    // Adding TabCount before the modulo keeps a backward step in range. With 3 tabs, current 0 and
    // step -1: (0 - 1 + 3) % 3 = 2, the last tab.
    PaintBox1->onSwitchTab = [this](int step) {
        if (TabCount() > 0)
            SelectTab((CurrentIndex() + step + TabCount()) % TabCount());
    };
    PaintBox1->onAltKey = [this](int key) {
        if (onAltKey)
            onAltKey(key);
    };
    PaintBox1->hintAt = [this](int x, int y) { return SymbolHintAt(x, y); };
    PaintBox1->onPainted = [this] { ResetIdleTicks(); };
    PaintBox1->symbolCheckRunning = [this] { return SymbolTracking.Running(); };
    PaintBox1->onCompleteSymbol = [this] { CompleteSymbol(); };
    // Losing the focus pushes the syntax help's idle count past UpdateIdleTime.
    PaintBox1->onFocusLost = [this] { helpIdleTicks_ = settings_.UpdateIdleTime + 1; };
    PaintBox1->onBookmarkKey = [this](int n, bool toggle) {
        if (toggle)
            ToggleBookmark(n);
        else
            GoToBookmark(n);
    };
    PaintBox1->confirmWholeText = [](bool toOem) {
        return AskYesNo(uiText(edtext::kConvertWholeText),
                        uiText(toOem ? edtext::kAnsiToOemCaption : edtext::kOemToAnsiCaption)) == 6;
    };
    // RedrawTimerTimer calls Poll on this timer's thread, and the end of a background check
    // arrives there.
    SymbolTracking.onFinished = [this] { SymbolCheckFinished(); };
    grid->addWidget(PaintBox1, 0, 0);
    grid->addWidget(ScrollBar2, 0, 1);
    grid->addWidget(ScrollBar1, 1, 0);
    topLayout->addWidget(Panel1, 1);
    top->setMinimumHeight(80);

    Splitter1 = new QSplitter(Qt::Vertical);
    Splitter1->setObjectName("Splitter1");
    Splitter1->addWidget(top);
    Splitter1->setChildrenCollapsible(false);
    createMessageList();

    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    // The stretch factor is 0 for panels 0 and 1, 1 for panel 2 and 2 for panel 3. The run outcome
    // panel gets twice the spare width of the mode panel, and position and modified keep their
    // minimum.
    const int widths[4] = {75, 75, 50, 50};
    const char* names[4] = {edtext::kStatusPosition, edtext::kStatusModified, edtext::kStatusMode,
                            edtext::kStatusRunOutcome};
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel;
        StatusPanels[i]->setObjectName(QString("StatusPanel%1").arg(i));
        StatusPanels[i]->setAccessibleName(uiText(names[i]));
        StatusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusPanels[i]->setMinimumWidth(widths[i]);
        StatusBar1->addWidget(StatusPanels[i], i >= 2 ? i - 1 : 0);
    }
    StatusPanels[0]->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Splitter1, 1);
    layout->addWidget(StatusBar1);

    createPopupMenu();

    RedrawTimer = new QTimer(this);
    RedrawTimer->setInterval(kTimerInterval);
    AutosaveTimer = new QTimer(this);
    AutosaveTimer->setInterval(kAutosaveInterval);
    connect(RedrawTimer, &QTimer::timeout, this, [this] { RedrawTimerTimer(); });
    connect(AutosaveTimer, &QTimer::timeout, this, [this] { AutosaveTimerTimer(); });
    // Both timers run from construction on, before any tab exists. Their handlers cope with no
    // current entry.
    RedrawTimer->start();
    AutosaveTimer->start();

    // Switching tabs by the user goes through TabControl1Change to ActivateTab. Code that changes
    // tabs under a QSignalBlocker calls ActivateTab itself.
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int) { TabControl1Change(); });

    setStatus(2, uiText(edtext::kInsert));
    ApplySettings();
    resize(600, settings_.EditHeight);
    // Made last, after the window is built; Searching() dereferences it without a check.
    search_ = std::make_unique<TEditorSearch>(*this);
}

// A running background check is stopped while everything it reports to is still there. The child
// widgets outlive this window's own members while QWidget's destructor runs (the text area then
// loses the focus); from here on the text area asks the window nothing.
TCodeEditForm::~TCodeEditForm()
{
    // The handler is dropped before stopping, so SymbolCheckFinished cannot run on a window that
    // is being destroyed.
    SymbolTracking.onFinished = nullptr;
    SymbolTracking.Stop();
    PaintBox1->Detach();
}

// ---------------------------------------------------------------------------------------------
// Tabs

int TCodeEditForm::CurrentIndex() const { return TabControl1->currentIndex(); }

// With no tabs, QTabBar's currentIndex is -1, and Entry turns that into nullptr.
TEditDataEntry* TCodeEditForm::Current() const { return Entry(CurrentIndex()); }

TEditDataEntry* TCodeEditForm::Entry(int index) const
{
    // Any index outside 0..TabCount-1 gives nullptr, so callers only need a null check.
    return index >= 0 && index < TabCount() ? entries_[static_cast<std::size_t>(index)].get() : nullptr;
}

void TCodeEditForm::SelectTab(int index)
{
    // QTabBar emits currentChanged only when the index changes, so reselecting the current tab
    // must activate it directly.
    if (index == TabControl1->currentIndex())
        ActivateTab();
    else
        TabControl1->setCurrentIndex(index); // activates through TabControl1Change
}

void TCodeEditForm::TabControl1Change() { ActivateTab(); }

void TCodeEditForm::ActivateTab()
{
    // Without a current entry, the view is handed nullptr and the window title stays as it was.
    TEditDataEntry* e = Current();
    if (e) {
        if (e->IsAssembler)
            prepareColouring();
        setWindowTitle(e->FilePath);
    }
    PaintBox1->SetEntry(e);
    UpdateActionStates();
    if (e)
        updateUndoAction(*e);
}

std::unique_ptr<TEditDataEntry> TCodeEditForm::newEntry()
{
    // The limit is read from the settings each time the lambda is called, so a changed UndoSteps
    // setting reaches entries that are already open.
    auto entry = std::make_unique<TEditDataEntry>([this] { return settings_.UndoSteps; });
    entry->Attach(std::make_unique<TEntryWatcher>(*this, *entry));
    return entry;
}

void TCodeEditForm::updateUndoAction(const TEditDataEntry& entry)
{
    // Cached for UndoCaption and UndoEnabled, so the main window can read the state without a
    // current entry.
    undoCaption_ = entry.Undo.Caption();
    undoEnabled_ = entry.Undo.CanUndo();
    if (onUndoAction)
        onUndoAction(undoCaption_, undoEnabled_);
}

void TCodeEditForm::documentEdited(TEditDataEntry& entry)
{
    // TakeFailure clears the flag, so each out-of-memory failure is reported once.
    if (entry.Undo.TakeFailure())
        ShowInfo(uiText(edtext::kUndoCaption), uiText(edtext::kUndoNoMemory), TInfoDialog::Error);
    // Edits of other tabs leave the undo action alone. ActivateTab brings it up to date when such
    // a tab becomes current.
    if (&entry == Current())
        updateUndoAction(entry);
}

// Linux file names differ by letter case: two files whose names differ only so are two tabs.
int TCodeEditForm::IndexOfFile(const QString& name) const
{
    // Linear search with an exact, case-sensitive comparison; the first match wins.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->FilePath == name)
            return static_cast<int>(i);
    return -1;
}

const TEditDataEntry* TCodeEditForm::LinesOfFile(const QString& name) const { return Entry(IndexOfFile(name)); }

bool TCodeEditForm::IsModifiedFile(const QString& name) const
{
    const TEditDataEntry* e = LinesOfFile(name);
    return e && e->Document.Modified();
}

QString TCodeEditForm::FileNameAt(int index) const
{
    const TEditDataEntry* e = Entry(index);
    return e ? e->FilePath : QString();
}

QString TCodeEditForm::CurrentFileName() const { return FileNameAt(CurrentIndex()); }

bool TCodeEditForm::CurrentModified() const
{
    const TEditDataEntry* e = Current();
    return e && e->Document.Modified();
}

// Symbol marks and the colouring's settings follow project membership.
void TCodeEditForm::ProjectChanged()
{
    // Without a projectContains callback, every open file counts as outside the project.
    for (const auto& e : entries_)
        e->InProject = projectContains && projectContains(e->FilePath);
    ApplySettings();
    ActivateTab();
}

void TCodeEditForm::CloseNamed(const QString& name)
{
    const int index = IndexOfFile(name);
    if (index < 0)
        return;
    // The view must not keep a pointer into the entry that erase destroys.
    PaintBox1->SetEntry(nullptr); // the view lets go of the document before it goes
    entries_.erase(entries_.begin() + index);
    // The blocker lasts to the end of the function. Neither removeTab nor setCurrentIndex emits
    // currentChanged, and ActivateTab runs once at the end.
    const QSignalBlocker block(TabControl1);
    TabControl1->removeTab(index);
    // Closing the last tab hides the window instead of showing an empty text area.
    if (entries_.empty()) {
        hide();
        return;
    }
    // The tab that followed the closed one moves into its index and becomes current. Closing the
    // last of 3 (index 2) leaves 2 tabs; 2 is not below 2, so tab 0 becomes current.
    TabControl1->setCurrentIndex(index < TabCount() ? index : 0);
    ActivateTab();
}

void TCodeEditForm::CloseCurrent()
{
    if (const TEditDataEntry* e = Current())
        CloseNamed(e->FilePath);
}

// ---------------------------------------------------------------------------------------------
// Caret, selection and scrolling

void TCodeEditForm::setStatus(int panel, const QString& text)
{
    // Setting only a changed text spares the label a relayout and repaint on every caret move.
    if (StatusPanels[panel]->text() != text)
        StatusPanels[panel]->setText(text);
}

void TCodeEditForm::UpdateActionStates()
{
    if (ClearMarkers1) {
        // Clear markers is enabled only while the gutter is wider than its narrow width. Both
        // actions are updated only once ClearMarkers1 is set.
        ClearMarkers1->setEnabled(PaintBox1->GutterWidth() > TEditorPaintBox::kGutterNarrow);
        FindSymbol1->setEnabled(!SymbolTable.IsEmpty());
    }
    if (onUpdateActionStates)
        onUpdateActionStates();
}

void TCodeEditForm::ShowRunOutcome(const QString& text)
{
    setStatus(3, text);
    StatusPanels[3]->setAccessibleDescription(text); // the panel's name stays its purpose; this is its news
    StatusPanels[3]->setToolTip(text); // readable in full when a narrow window cuts the panel off
}

QString TCodeEditForm::RunOutcome() const { return StatusPanels[3]->text(); }

void TCodeEditForm::showCaretStatus()
{
    const TEditDataEntry* e = Current();
    if (!e)
        return;
    // Shown 1-based: CaretLine 0 and CaretCol 4 give "1:5".
    setStatus(0, QString("%1:%2").arg(e->CaretLine + 1).arg(e->CaretCol + 1));
    setStatus(1, e->Document.Modified() ? uiText(edtext::kModified) : QString());
    setStatus(2, PaintBox1->OverwriteMode() ? uiText(edtext::kOverwrite) : uiText(edtext::kInsert));
}

void TCodeEditForm::UpdateCaret() { PaintBox1->UpdateCaret(); }
void TCodeEditForm::ScrollCaretIntoView() { PaintBox1->ScrollCaretIntoView(); }
void TCodeEditForm::BeginSelection() { PaintBox1->BeginSelection(); }
void TCodeEditForm::ClearSelection() { PaintBox1->ClearSelection(); }
void TCodeEditForm::DropEmptySelection() { PaintBox1->DropEmptySelection(); }
void TCodeEditForm::ToggleOverwrite() { PaintBox1->ToggleOverwrite(); }
void TCodeEditForm::SelectAll() { PaintBox1->SelectAll(); }
bool TCodeEditForm::SelectionContains(int x, int y) const { return PaintBox1->SelectionContains(x, y); }
void TCodeEditForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) { PaintBox1->KeyDown(key, modifiers); }
int TCodeEditForm::LineHeight() const { return PaintBox1->LineHeight(); }
int TCodeEditForm::CharWidth() const { return PaintBox1->CharWidth(); }
int TCodeEditForm::GutterWidth() const { return PaintBox1->GutterWidth(); }
bool TCodeEditForm::OverwriteMode() const { return PaintBox1->OverwriteMode(); }
bool TCodeEditForm::DragActive() const { return PaintBox1->DragActive(); }

// ---------------------------------------------------------------------------------------------
// Undo

// The text area follows the edits of the current document itself.
void TCodeEditForm::Undo()
{
    TEditDataEntry* e = Current();
    if (!e)
        return;
    // An active selection is dropped before the history is reverted.
    if (e->SelectionActive)
        ClearSelection();
    e->UndoLast();
}

void TCodeEditForm::Redo()
{
    TEditDataEntry* e = Current();
    if (!e)
        return;
    if (e->SelectionActive)
        ClearSelection();
    e->RedoLast();
}

// ---------------------------------------------------------------------------------------------
// Text changes

void TCodeEditForm::DeleteRange(int sl, int sc, int el, int ec, TUndoKind kind)
{
    // With no tab open, the call does nothing.
    if (TEditDataEntry* e = Current())
        e->DeleteRange(sl, sc, el, ec, kind);
}

void TCodeEditForm::InsertText(int line, int col, const std::vector<std::string>& lines, TUndoKind kind)
{
    if (TEditDataEntry* e = Current())
        e->InsertText(line, col, lines, kind);
}

// ---------------------------------------------------------------------------------------------
// Settings, scrolling, layout and timers

void TCodeEditForm::ApplySettings()
{
    // Only an assembler file as the current tab needs the engine's colouring prepared again.
    if (const TEditDataEntry* e = Current(); e && e->IsAssembler)
        prepareColouring();
    // With SymbolCheck on, every settings change rebuilds the symbol tracking under the wait
    // cursor.
    if (settings_.SymbolCheck)
        RebuildSymbolTracking();
    PaintBox1->ApplySettings();
    // A hidden window is not repainted; the caret is updated either way.
    if (isVisible()) {
        PaintBox1->RepaintAll();
    }
    UpdateCaret();
}

// The colouring of the engine for the current assembler file, with the global assembler settings
// (the project's, for project files, come with the projects); the syntax help's topics follow.
void TCodeEditForm::prepareColouring()
{
    PARSER_PREPARESYNTAXHILITE(settings_.ParserOptions.toStdString(), std::string(), settings_.DLLName.toStdString(),
                               settings_.ASMOptions.toStdString(), app_);
    if (onAssemblerFileCurrent)
        onAssemblerFileCurrent();
}

void TCodeEditForm::Panel1Resize()
{
    // The page steps are at least 1, even when the text area is too small for a whole column or
    // row.
    ScrollBar1->setPageStep(std::max(PaintBox1->VisibleColumns(), 1));
    ScrollBar2->setPageStep(std::max(PaintBox1->VisibleRows(), 1));
    UpdateCaret();
}

void TCodeEditForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Panel1Resize();
}

void TCodeEditForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ActivateTab();
    PaintBox1->setFocus(); // keys go to the text as soon as the window is shown
}

void TCodeEditForm::hideEvent(QHideEvent* event)
{
    // The height is stored on every hide; the constructor resizes the window to it.
    settings_.EditHeight = height();
    QWidget::hideEvent(event);
}

void TCodeEditForm::ResetIdleTicks()
{
    idleTicks_ = 0;
    helpIdleTicks_ = 0;
}

void TCodeEditForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that carry URLs are accepted. Other drags are refused without calling the base
    // class.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TCodeEditForm::dropEvent(QDropEvent* event)
{
    // Each local file is opened on its own; a failure is shown and the remaining files are still
    // opened.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        try {
            if (onOpenPath)
                onOpenPath(path);
            else
                OpenFile(path, isAssemblerFile(path), kAskReload);
        } catch (const EEditorFileError& failure) {
            ShowInfo(uiText(edtext::kOpenCaption), failure.message(), TInfoDialog::Error);
        }
    }
    event->acceptProposedAction();
}

// Every 100 ms: the end of a background check is handled here, in this thread; the idle counts of
// the symbol marks and of the syntax help go on.
void TCodeEditForm::RedrawTimerTimer()
{
    // The background check's end is handled before the idle counting, on every tick.
    SymbolTracking.Poll();
    helpIdleTick();
    const int limit = settings_.RedrawIdleTime;
    // Once the count is past the limit, nothing more happens until painting resets it through
    // ResetIdleTicks.
    if (idleTicks_ > limit)
        return;
    // With a limit of 5, the ticks that bring the count to 1 through 4 return here. The fifth tick
    // repaints.
    if (++idleTicks_ < limit)
        return;
    const TEditDataEntry* e = Current();
    if (isVisible() && e && e->InProject) {
        // RepaintAll may reach ResetIdleTicks through onPainted. Only the help count is restored;
        // the idle count is set just below anyway.
        const int helpTicks = helpIdleTicks_; // this repaint is no change for the syntax help to follow
        PaintBox1->RepaintAll();
        helpIdleTicks_ = helpTicks;
    }
    // Setting the count past the limit makes the next ticks return at the first test, so there is
    // one idle repaint per period.
    idleTicks_ = limit + 1; // once per idle period
}

// ---------------------------------------------------------------------------------------------
// Editing commands

QString TCodeEditForm::RedoCaption() const
{
    const TEditDataEntry* e = Current();
    QString caption = uiText(edtext::kRedo);
    // The name of the newest reverted group is added only when there is one to redo.
    if (e && e->Undo.CanRedo())
        caption += undoStepName(e->Undo.RedoKind());
    return caption;
}

namespace {
// The commands of the main window's actions run under the hourglass cursor.
template <typename Command>
void busy(Command command)
{
    // TWaitCursor is held for the whole command, so the hourglass shows even when the command
    // throws.
    const TWaitCursor wait;
    command();
}
} // namespace

void TCodeEditForm::CutSelection() { busy([this] { PaintBox1->CutSelection(); }); }
void TCodeEditForm::CopySelection() { busy([this] { PaintBox1->CopySelection(); }); }
void TCodeEditForm::Paste() { busy([this] { PaintBox1->Paste(); }); }
void TCodeEditForm::DeleteSelection() { busy([this] { PaintBox1->DeleteSelection(); }); }
void TCodeEditForm::IndentBlock() { busy([this] { PaintBox1->IndentBlock(); }); }
void TCodeEditForm::UnindentBlock() { busy([this] { PaintBox1->UnindentBlock(); }); }
// The conversions run without the hourglass; they may ask through confirmWholeText first.
void TCodeEditForm::ConvertAnsiToOem() { PaintBox1->ConvertAnsiToOem(); }
void TCodeEditForm::ConvertOemToAnsi() { PaintBox1->ConvertOemToAnsi(); }
bool TCodeEditForm::PasteEnabled() const { return PaintBox1->PasteEnabled(); }
bool TCodeEditForm::SelectionActive() const { return Current() && Current()->SelectionActive; }

bool TCodeEditForm::BookmarkSet(int n) const
{
    // With global bookmarks, n counts as set when any open file holds it.
    if (settings_.GlobalBookmarks) {
        for (const auto& entry : entries_)
            if (entry->Document.GetBookmark(n) >= 0)
                return true;
        return false;
    }
    const TEditDataEntry* e = Current();
    return e && e->Document.GetBookmark(n) >= 0;
}

void TCodeEditForm::ToggleBookmark(int n)
{
    TEditDataEntry* e = Current();
    if (!e)
        return;
    const int line = e->CaretLine;
    // Toggling on the caret line removes the bookmark. Otherwise it moves to the caret line; with
    // global bookmarks it is first cleared in every file, so only one file holds it.
    const bool wasOnCaretLine = e->Document.GetBookmark(n) == line;
    if (wasOnCaretLine) {
        e->Document.SetBookmark(n, -1);
    } else {
        if (settings_.GlobalBookmarks)
            for (const auto& entry : entries_)
                entry->Document.SetBookmark(n, -1);
        e->Document.SetBookmark(n, line);
    }
    // The gutter may widen or narrow as the first bookmark appears or the last one goes.
    const int oldWidth = PaintBox1->GutterWidth();
    PaintBox1->UpdateGutterWidth();
    // Only removing a bookmark from the caret line touches a single row. Setting or moving one can
    // also change the row it left, so the whole view is repainted.
    if (PaintBox1->GutterWidth() == oldWidth && wasOnCaretLine)
        PaintBox1->RepaintRows(line, line);
    else
        PaintBox1->RepaintAll();
    PaintBox1->UpdateCaret();
}

void TCodeEditForm::GoToBookmark(int n)
{
    if (settings_.GlobalBookmarks) {
        // With global bookmarks, the first tab that holds n becomes current. The lookup below then
        // uses that tab's bookmark.
        for (int i = 0; i < TabCount(); ++i)
            if (entries_[static_cast<std::size_t>(i)]->Document.GetBookmark(n) >= 0) {
                if (i != CurrentIndex())
                    SelectTab(i);
                break;
            }
    }
    TEditDataEntry* e = Current();
    if (!e)
        return;
    const int line = e->Document.GetBookmark(n);
    if (line < 0)
        return;
    if (e->SelectionActive)
        PaintBox1->ClearSelection();
    // A bookmark beyond the last line leaves the caret where it is. The view is still scrolled to
    // the caret.
    if (line < e->LineCount()) {
        e->CaretLine = line;
        e->CaretCol = 0;
    }
    PaintBox1->ScrollCaretIntoView();
    PaintBox1->UpdateCaret();
}

void TCodeEditForm::ClearAllBookmarks()
{
    // Every bookmark of every open tab is cleared, not just those of the current one.
    for (const auto& entry : entries_)
        for (int n = 0; n < kBookmarkCount; ++n)
            entry->Document.SetBookmark(n, -1);
    // Only a shown tab needs its gutter width and view updated.
    if (Current()) {
        PaintBox1->UpdateGutterWidth();
        PaintBox1->RepaintAll();
        PaintBox1->UpdateCaret();
    }
}
