// The editor window: tabs, caret and selection, navigation, files and undo.
#include "CodeEditorForm.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "EditorFileIO.h"
#include "EditorNavigation.h"
#include "WordChars.h"
#include "EditorPaintBox.h"
#include "EditorTexts.h"
#include "GlobalOptionsUnit.h"
#include "InfoDialogForm.h"
#include "MessageHelpers.h"
#include "ParserExports.h"
#include "QtAnsi.h"
#include "TextFile.h"

namespace {
constexpr int kMinimumWindowSize = 200;
// Gutter widths in pixels: the text starts this far right of the text area's left edge, as the
// caret and hit-test arithmetic below shows.
constexpr int kGutterNarrow = 5;
constexpr int kGutterWide = 14;
// In milliseconds; both the auto-scroll timer and the idle-redraw counter tick at this rate.
constexpr int kTimerInterval = 100;
// One tick a minute: AutosaveTimerTimer adds one to each tab's MinutesSinceSave per tick, so
// AutoSaveTime counts minutes.
constexpr int kAutosaveInterval = 60000;


// The test ignores case, so "prog.asm" and "PROG.ASM" both open as assembler files.
bool hasAsmExtension(const QString& path) { return path.endsWith(".ASM", Qt::CaseInsensitive); }

} // namespace

// The window's listener of each tab's document: the messages of the file follow its inserted and
// deleted lines; the undo action follows every edit.
class TCodeEditForm::TEntryWatcher : public TDocumentListener {
public:
    // The watcher registers with the document on construction and unregisters on destruction, so
    // the referenced entry must outlive it; newEntry passes each one to its own entry through
    // Attach.
    TEntryWatcher(TCodeEditForm& form, TEditDataEntry& entry) : form_(form), entry_(entry)
    {
        entry_.Document.AddListener(this);
    }
    ~TEntryWatcher() override { entry_.Document.RemoveListener(this); }
    // The message list is keyed by file path, so its line references move with lines inserted or
    // deleted in that file.
    void LineInserted(int line) override { form_.ListBox1->LineInserted(entry_.FilePath, line); }
    void LineDeleted(int line, const std::string&) override { form_.ListBox1->LineDeleted(entry_.FilePath, line); }
    void EditFinished(const TEditSummary&) override { form_.documentEdited(entry_); }
    void Reset() override { form_.documentEdited(entry_); }

private:
    TCodeEditForm& form_;
    TEditDataEntry& entry_;
};

TCodeEditForm::TCodeEditForm(TLocalOptions& settings, THostApplication* app, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(settings), app_(app)
{
    setObjectName("TCodeEditForm");
    setAccessibleName(utf8(edtext::kEditorWindow));
    setMinimumSize(kMinimumWindowSize, kMinimumWindowSize);
    setAcceptDrops(true);

    // The upper part of the splitter holds the tab bar above a sunken panel with the text area and
    // both scroll bars.
    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    TabControl1 = new QTabBar;
    TabControl1->setObjectName("TabControl1");
    TabControl1->setAccessibleName(utf8(edtext::kTabs));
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
    PaintBox1 = new TEditorPaintBox(this);
    ScrollBar1 = new QScrollBar(Qt::Horizontal);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar1->setAccessibleName(utf8(edtext::kHorizontalScroll));
    // The horizontal range is fixed at kMaxColumn, while the vertical range is set per tab by
    // setScrollRanges.
    ScrollBar1->setRange(0, kMaxColumn);
    ScrollBar1->setFocusPolicy(Qt::NoFocus);
    ScrollBar2 = new QScrollBar(Qt::Vertical);
    ScrollBar2->setObjectName("ScrollBar2");
    ScrollBar2->setAccessibleName(utf8(edtext::kVerticalScroll));
    ScrollBar2->setRange(0, 0);
    ScrollBar2->setFocusPolicy(Qt::NoFocus);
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
    // Status panels: 0 caret position, 1 modified mark, 2 mode and messages; only panel 2 gets a
    // stretch factor, so it takes the remaining width.
    const int widths[3] = {75, 75, 50};
    const char* names[3] = {edtext::kStatusPosition, edtext::kStatusModified, edtext::kStatusMode};
    for (int i = 0; i < 3; ++i) {
        StatusPanels[i] = new QLabel;
        StatusPanels[i]->setObjectName(QString("StatusPanel%1").arg(i));
        StatusPanels[i]->setAccessibleName(utf8(names[i]));
        StatusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusPanels[i]->setMinimumWidth(widths[i]);
        StatusBar1->addWidget(StatusPanels[i], i == 2 ? 1 : 0);
    }
    StatusPanels[0]->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Splitter1, 1);
    layout->addWidget(StatusBar1);

    // Timer1 is not started here; PaintBox1MouseMove starts it while the pointer is held outside
    // the text area.
    Timer1 = new QTimer(this);
    Timer1->setInterval(kTimerInterval);
    RedrawTimer = new QTimer(this);
    RedrawTimer->setInterval(kTimerInterval);
    AutosaveTimer = new QTimer(this);
    AutosaveTimer->setInterval(kAutosaveInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(RedrawTimer, &QTimer::timeout, this, [this] { RedrawTimerTimer(); });
    connect(AutosaveTimer, &QTimer::timeout, this, [this] { AutosaveTimerTimer(); });
    // The idle-redraw and autosave timers run for the whole life of the window.
    RedrawTimer->start();
    AutosaveTimer->start();

    connect(TabControl1, &QTabBar::currentChanged, this, [this](int) { TabControl1Change(); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int v) { ScrollBar1Change(v); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this](int v) { ScrollBar2Change(v); });

    setStatus(2, utf8(edtext::kInsert));
    // ApplySettings computes charWidth_ and lineHeight_, which every caret and hit-test
    // calculation below divides by or multiplies with.
    ApplySettings();
    // The height is the one that hideEvent stored last time.
    resize(600, settings_.EditHeight);
}

// The child widgets outlive this window's part while QWidget's destructor runs (the text area then
// loses the focus); from here on the text area asks the window nothing.
TCodeEditForm::~TCodeEditForm() { PaintBox1->Detach(); }

// ---------------------------------------------------------------------------------------------
// Tabs

int TCodeEditForm::CurrentIndex() const { return TabControl1->currentIndex(); }

// Returns null when there are no tabs, because the tab bar's current index is then -1.
TEditDataEntry* TCodeEditForm::Current() const { return Entry(CurrentIndex()); }

TEditDataEntry* TCodeEditForm::Entry(int index) const
{
    return index >= 0 && index < TabCount() ? entries_[static_cast<std::size_t>(index)].get() : nullptr;
}

void TCodeEditForm::SelectTab(int index)
{
    // setCurrentIndex with the index that is already current emits no currentChanged, so
    // activation is called directly.
    if (index == TabControl1->currentIndex())
        ActivateTab();
    else
        TabControl1->setCurrentIndex(index); // activates through TabControl1Change
}

void TCodeEditForm::TabControl1Change() { ActivateTab(); }

// Brings the view in line with the current tab: colouring, scroll positions, title, gutter,
// repaint, caret and actions.
void TCodeEditForm::ActivateTab()
{
    TEditDataEntry* e = Current();
    if (e) {
        if (e->IsAssembler)
            prepareColouring();
        // The range is set before the value; otherwise a TopLine past the previous tab's last line
        // would be clamped to the old maximum.
        setScrollRanges();
        // While this flag is set, ScrollBar1Change and ScrollBar2Change return early, so restoring
        // the tab's saved position does not write back or repaint twice.
        updatingScrollBars_ = true;
        ScrollBar1->setValue(e->LeftCol);
        ScrollBar2->setValue(e->TopLine);
        updatingScrollBars_ = false;
        setWindowTitle(e->FilePath);
        setGutterWidth();
    }
    // The cached line classes belong to the previous tab, so they are dropped before the full
    // repaint.
    PaintBox1->ClearClassCache();
    PaintBox1->RepaintAll();
    UpdateCaret();
    UpdateActionStates();
    if (e)
        updateUndoAction(*e);
}

std::unique_ptr<TEditDataEntry> TCodeEditForm::newEntry()
{
    // The undo limit is read through the lambda each time it is needed, so a changed UndoSteps
    // setting reaches tabs that are already open.
    auto entry = std::make_unique<TEditDataEntry>([this] { return settings_.UndoSteps; });
    entry->Attach(std::make_unique<TEntryWatcher>(*this, *entry));
    return entry;
}

void TCodeEditForm::updateUndoAction(const TEditDataEntry& entry)
{
    // The caption and state are cached as well as passed to onUndoAction.
    undoCaption_ = entry.Undo.Caption();
    undoEnabled_ = entry.Undo.CanUndo();
    if (onUndoAction)
        onUndoAction(undoCaption_, undoEnabled_);
}

void TCodeEditForm::documentEdited(TEditDataEntry& entry)
{
    // A failed undo record is reported once per edit; the undo action is refreshed only for the
    // current tab, and ActivateTab refreshes it when another tab comes forward.
    if (entry.Undo.TakeFailure())
        ShowInfo(utf8(edtext::kUndoCaption), utf8(edtext::kUndoNoMemory), TInfoDialog::Error);
    if (&entry == Current())
        updateUndoAction(entry);
}

// Linux file names differ by letter case: two files whose names differ only so are two tabs.
int TCodeEditForm::IndexOfFile(const QString& name) const
{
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

void TCodeEditForm::ProjectChanged()
{
    // Without a projectContains callback, every tab is marked as outside the project.
    for (const auto& e : entries_)
        e->InProject = projectContains && projectContains(e->FilePath);
    if (isVisible() && Current()) {
        PaintBox1->RepaintAll(); // symbol marks follow project membership
    }
}

void TCodeEditForm::CloseNamed(const QString& name)
{
    const int index = IndexOfFile(name);
    if (index < 0)
        return;
    // The entry goes first and the tab second; the blocker keeps removeTab's currentChanged from
    // activating while the two lists are being brought back in step.
    entries_.erase(entries_.begin() + index);
    const QSignalBlocker block(TabControl1);
    TabControl1->removeTab(index);
    if (entries_.empty()) {
        // With no tab left, the window hides instead of showing an empty editor.
        hide();
        return;
    }
    // The tab after the closed one becomes current, or the first tab when the last was closed:
    // closing index 2 of 3 leaves 2 tabs, 2 is not below 2, so tab 0 is chosen.
    TabControl1->setCurrentIndex(index < TabCount() ? index : 0);
    ActivateTab();
}

void TCodeEditForm::CloseCurrent()
{
    if (const TEditDataEntry* e = Current())
        CloseNamed(e->FilePath);
}

// ---------------------------------------------------------------------------------------------
// Opening and saving

void TCodeEditForm::loadInto(TEditDataEntry& entry, const QString& name)
{
    // On a read failure it throws EEditorFileError with the path shortened to 50 characters; on
    // success the tabs are expanded to spaces with the current TabLength before the document takes
    // the lines.
    std::vector<std::string> lines;
    std::string error;
    if (!loadTextLines(QFile::encodeName(name).toStdString(), lines, error))
        throw EEditorFileError(utf8(edtext::kReadFailed).arg(ShortenPath(name, 50), QString::fromLocal8Bit(error)));
    expandTabs(lines, settings_.TabLength);
    entry.Document.ReplaceLines(std::move(lines));
}

void TCodeEditForm::OpenFile(const QString& name, bool isAssembler, TReloadMode mode)
{
    // A tab counts as a project file only when a callback exists and the name is not empty.
    const bool inProject = projectContains && !name.isEmpty() && projectContains(name);
    // An empty name never matches an open tab; it always creates a new unnamed tab.
    const int open = name.isEmpty() ? -1 : IndexOfFile(name);
    if (open >= 0) {
        TEditDataEntry& e = *entries_[static_cast<std::size_t>(open)];
        if (inProject)
            e.InProject = true;
        SelectTab(open);
        // kReload always reloads; kAskReload asks only when the tab has unsaved changes, and an
        // unchanged tab is only brought forward.
        bool reload = mode == kReload;
        if (mode == kAskReload && e.Document.Modified())
            reload = AskYesNo(utf8(edtext::kReloadQuestion).arg(ShortenPath(name, 35)), utf8(edtext::kOpenCaption)) ==
                     6;
        if (!reload)
            return;
        loadInto(e, e.FilePath); // the symbol check and the undo history follow the reset
        e.CaretLine = std::min(e.CaretLine, e.LineCount() - 1);
        e.AnchorLine = std::min(e.AnchorLine, e.LineCount() - 1);
        e.TopLine = std::min(e.TopLine, e.LineCount() - 1);
        e.Document.SetModified(false);
        // IsAssembler is set before ActivateTab, which prepares the colouring only for assembler
        // files.
        e.IsAssembler = isAssembler;
        ActivateTab();
        return;
    }
    auto entry = newEntry();
    entry->InProject = inProject;
    if (!name.isEmpty()) {
        entry->FilePath = name;
        if (QFileInfo::exists(name))
            loadInto(*entry, name); // a missing file opens empty under its name
    } else {
        // The counter is never lowered, so unnamed numbers are not reused; the second unnamed
        // assembler file is "NONAME2.ASM*".
        ++unnamedCount_;
        entry->FilePath = QString("NONAME%1%2").arg(unnamedCount_).arg(isAssembler ? ".ASM*" : ".TXT*");
    }
    entry->Document.SetModified(false);
    entry->IsAssembler = isAssembler;
    // Reloads from now on are told to the symbol check; the first load is not.
    entry->TrackSymbols([this, e = entry.get()] { return e->InProject && settings_.SymbolCheck; });
    const QString title = entry->ShortName();
    entries_.push_back(std::move(entry));
    {
        // With signals blocked, adding and selecting the tab does not activate it through
        // TabControl1Change before the entry is fully in place; ActivateTab runs once below.
        const QSignalBlocker block(TabControl1);
        TabControl1->addTab(title);
        TabControl1->setCurrentIndex(TabCount() - 1);
    }
    TabControl1->updateGeometry(); // a hidden tab bar does not tell its layout about new tabs
    ActivateTab();
    // A hidden window is not raised; showEvent activates the tab when it appears.
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void TCodeEditForm::SaveCurrent(const QString& name)
{
    if (const TEditDataEntry* e = Current())
        SaveNamed(e->FilePath, name);
}

void TCodeEditForm::SaveNamed(const QString& oldName, const QString& newName)
{
    const int index = IndexOfFile(oldName);
    if (index < 0)
        return;
    TEditDataEntry& e = *entries_[static_cast<std::size_t>(index)];
    // Trimming changes the document itself, not only the written copy.
    if (settings_.CompactOnSave)
        e.Document.TrimTrailingBlanks();
    QString error;
    // If writing fails, the exception leaves the tab's name, modified flag and autosave count
    // unchanged.
    if (!saveTextLines(newName, e.LinesCopy(), error))
        throw EEditorFileError(utf8(edtext::kWriteFailed).arg(ShortenPath(newName, 50)));
    // The tab takes the new name only once the file is written under it.
    if (newName != e.FilePath) {
        e.InProject = projectContains && projectContains(newName);
        // A save under a new name can change the file type: "a.txt" saved as "a.asm" becomes an
        // assembler tab.
        e.IsAssembler = hasAsmExtension(newName);
        e.FilePath = newName;
        TabControl1->setTabText(index, e.ShortName());
        if (index == CurrentIndex())
            setWindowTitle(e.FilePath);
    }
    // A real save restarts the autosave count for this tab.
    e.MinutesSinceSave = 0;
    e.Document.SetModified(false);
    if (index == CurrentIndex()) {
        PaintBox1->RepaintAll(); // trimmed blanks may have been selected or shown
    }
    // UpdateCaret also refreshes the modified mark in status panel 1.
    UpdateCaret();
}

// Writes the tab's text to its own path without clearing the modified flag or the autosave count;
// unnamed or missing tabs are skipped without notice.
void TCodeEditForm::SaveTabInPlace(int index)
{
    const TEditDataEntry* e = Entry(index);
    if (!e || e->IsUnnamed())
        return;
    QString error;
    if (!saveTextLines(e->FilePath, e->LinesCopy(), error))
        throw EEditorFileError(utf8(edtext::kStagingFailed).arg(ShortenPath(e->FilePath, 40)));
}

void TCodeEditForm::AutosaveTab(int index)
{
    TEditDataEntry* e = Entry(index);
    if (!e)
        return;
    // An unnamed tab cannot be autosaved; its count is reset so the notice comes back only after
    // another AutoSaveTime minutes, not every minute.
    if (e->IsUnnamed()) {
        setStatus(2, utf8(edtext::kAutosaveImpossible));
        e->MinutesSinceSave = 0;
        return;
    }
    if (settings_.CreateBackups)
        rotateAutosaves(e->FilePath, std::max(settings_.BackupGenerations, 1));
    const QString first = autosaveName(e->FilePath, 1);
    QString error;
    // Autosave writes only the backup file: the document's modified flag stays set.
    if (!saveTextLines(first, e->LinesCopy(), error))
        throw EEditorFileError(utf8(edtext::kAutosaveFailed).arg(ShortenPath(first, 50), error));
    // The status message is shown only for the current tab, so a background autosave leaves the
    // status bar as it is.
    if (index == CurrentIndex())
        setStatus(2, utf8(edtext::kAutosaved).arg(ShortenPath(first, 60)));
    e->MinutesSinceSave = 0;
}

void TCodeEditForm::AutosaveTimerTimer()
{
    if (!settings_.AutoSave)
        return;
    for (int i = 0; i < TabCount(); ++i) {
        TEditDataEntry& e = *entries_[static_cast<std::size_t>(i)];
        // The count is raised before the comparison: with AutoSaveTime 5, a tab is saved on the
        // fifth tick after its last save.
        if (++e.MinutesSinceSave < settings_.AutoSaveTime)
            continue;
        try {
            AutosaveTab(i);
        } catch (const EEditorFileError& failure) {
            // The tab keeps its count and tries again next minute; the others wait until then.
            ShowInfo(utf8(edtext::kAutosaveCaption), failure.message(), 2);
            // Returning here skips the increment for the tabs after the failing one.
            return;
        }
    }
}

void TCodeEditForm::OpenFileAtCursor()
{
    const TEditDataEntry* e = Current();
    if (!e)
        return;
    // The name around the caret is cut from the line: between the nearest quotes on either side if
    // both exist, otherwise between the nearest blanks, so a caret inside "lib/io.inc" yields
    // lib/io.inc.
    const std::string& text = e->Line(e->CaretLine);
    const std::size_t caret = std::min<std::size_t>(static_cast<std::size_t>(e->CaretCol), text.size());
    const std::string head = text.substr(0, caret), tail = text.substr(caret);
    std::string name;
    const std::size_t headQuote = head.rfind('"'), tailQuote = tail.find('"');
    if (headQuote != std::string::npos && tailQuote != std::string::npos) {
        name = head.substr(headQuote + 1) + tail.substr(0, tailQuote);
    } else {
        const std::size_t blank = head.rfind(' ');
        // With no blank after the caret, find returns npos and the whole rest of the line is
        // taken.
        name = (blank == std::string::npos ? head : head.substr(blank + 1)) + tail.substr(0, tail.find(' '));
    }
    // Nothing is opened while an assembly is running; the name is worked out first but then
    // dropped.
    if (assemblyRunning && assemblyRunning())
        return;
    QString path = fromAnsi(name);
    // A name without a slash is looked up in the folder of the current file; a name with a slash
    // is used as it stands.
    if (!path.contains('/'))
        path = QFileInfo(e->FilePath).absolutePath() + "/" + path;
    if (!QFileInfo(path).isFile()) {
        // When no such file exists, the chooser is offered the guessed path; an empty answer
        // cancels.
        path = chooseFileToOpen ? chooseFileToOpen(path) : QString();
        raise();
        if (path.isEmpty())
            return;
    } else {
        // Only a file found directly goes into the shell's recent list; both kinds go into the
        // file history below.
        AddToShellRecent(path);
    }
    OpenFile(path, hasAsmExtension(path), kAskReload);
    settings_.FileHistory.AddFile(path);
    raise();
    activateWindow();
}

// ---------------------------------------------------------------------------------------------
// Caret, selection and scrolling

void TCodeEditForm::setStatus(int panel, const QString& text)
{
    // A label's text is set only when it has changed.
    if (StatusPanels[panel]->text() != text)
        StatusPanels[panel]->setText(text);
}

void TCodeEditForm::UpdateActionStates()
{
    // Markers can be cleared only when the gutter is wide, which setGutterWidth chooses when the
    // tab has markers or bookmarks.
    ClearMarkers1->setEnabled(gutterWidth_ > kGutterNarrow);
    FindSymbol1->setEnabled(!SymbolTable.IsEmpty());
    if (onUpdateActionStates)
        onUpdateActionStates();
}

void TCodeEditForm::UpdateCaret()
{
    const TEditDataEntry* e = Current();
    if (!e) {
        PaintBox1->SetCaretPosition(0, 0, false);
        return;
    }
    // During a drag the caret shows the drop point, while status panel 0 still reports the real
    // caret.
    const int line = dragActive_ ? dropLine_ : e->CaretLine;
    const int col = dragActive_ ? dropCol_ : e->CaretCol;
    // With charWidth_ 8, gutter 5, LeftCol 10 and column 14, x = 4 * 8 + 5 = 37.
    const int x = (col - e->LeftCol) * charWidth_ + gutterWidth_;
    const int y = (line - e->TopLine) * lineHeight_;
    // The caret is hidden when its cell lies left of or above the view, or starts past the right
    // or bottom edge.
    const bool visible = col >= e->LeftCol && line >= e->TopLine && x < PaintBox1->width() && y < PaintBox1->height();
    PaintBox1->SetCaretPosition(x, y, visible);
    setStatus(0, QString("%1:%2").arg(e->CaretLine + 1).arg(e->CaretCol + 1));
    setStatus(1, e->Document.Modified() ? utf8(edtext::kModified) : QString());
    setStatus(2, utf8(overwriteMode_ ? edtext::kOverwrite : edtext::kInsert));
}

void TCodeEditForm::ScrollCaretIntoView()
{
    TEditDataEntry* e = Current();
    if (!e)
        return;
    const int width = PaintBox1->ViewBitmap().width(), height = PaintBox1->ViewBitmap().height();
    // Scrolls the least distance that shows the caret. With width 405, gutter 5 and charWidth_ 8
    // there are 50 columns; a caret at column 60 with left 0 gives 61 * 8 + 5 = 493 >= 405, so
    // left becomes 60 - 50 + 2 = 12.
    const int columns = std::max(1, (width - gutterWidth_) / std::max(charWidth_, 1));
    const int rows = std::max(1, height / std::max(lineHeight_, 1));
    int left = e->LeftCol, top = e->TopLine;
    if (e->CaretCol < left)
        left = e->CaretCol;
    if ((e->CaretCol - left + 1) * charWidth_ + gutterWidth_ >= width)
        left = e->CaretCol - columns + 2;
    if (e->CaretLine < top)
        top = e->CaretLine;
    if ((e->CaretLine - top + 1) * lineHeight_ >= height)
        top = e->CaretLine - rows + 1;
    // The new values reach LeftCol and TopLine through ScrollBar1Change and ScrollBar2Change,
    // which also repaint.
    ScrollBar1->setValue(std::clamp(left, 0, kMaxColumn));
    ScrollBar2->setValue(std::clamp(top, 0, std::max(e->LineCount() - 1, 0)));
}

void TCodeEditForm::BeginSelection()
{
    TEditDataEntry* e = Current();
    if (!e)
        return;
    e->SelectionActive = true;
    // The anchor is the caret at the moment the selection begins, so the caller must place the
    // caret first.
    e->AnchorLine = e->CaretLine;
    e->AnchorCol = e->CaretCol;
    UpdateActionStates();
}

void TCodeEditForm::ClearSelection()
{
    TEditDataEntry* e = Current();
    if (!e)
        return;
    e->SelectionActive = false;
    // A full repaint, since the cleared selection may have covered any visible rows.
    PaintBox1->RepaintAll();
    UpdateActionStates();
}

void TCodeEditForm::DropEmptySelection()
{
    const TEditDataEntry* e = Current();
    // An empty selection (for example Shift+Right then Shift+Left) is dropped, so the actions that
    // need one stay disabled.
    if (e && e->SelectionActive && e->AnchorLine == e->CaretLine && e->AnchorCol == e->CaretCol)
        ClearSelection();
}

void TCodeEditForm::ToggleOverwrite()
{
    overwriteMode_ = !overwriteMode_;
    setStatus(2, utf8(overwriteMode_ ? edtext::kOverwrite : edtext::kInsert));
    // Overwrite mode shows a block one character wide; insert mode a 2-pixel bar.
    PaintBox1->SetCaretShape(overwriteMode_ ? charWidth_ : 2, lineHeight_);
}

void TCodeEditForm::SelectAll()
{
    TEditDataEntry* e = Current();
    if (!e)
        return;
    // The old selection is cleared first so that BeginSelection anchors at the start of the text,
    // not at the old anchor.
    if (e->SelectionActive)
        e->SelectionActive = false;
    e->CaretLine = 0;
    e->CaretCol = 0;
    BeginSelection();
    e->CaretLine = e->LineCount() - 1;
    // The caret ends after the last character of the last line, capped at kMaxColumn.
    e->CaretCol = std::min(static_cast<int>(e->Line(e->CaretLine).size()), kMaxColumn);
    ScrollCaretIntoView();
    PaintBox1->RepaintAll();
    UpdateCaret();
}

bool TCodeEditForm::SelectionContains(int x, int y) const
{
    // Not while the mouse is selecting (a press that is extending the selection).
    const TEditDataEntry* e = Current();
    if (!e || !e->SelectionActive || mouseDown_)
        return false;
    // Columns are truncated here, with no half-character rounding as in positionAt, so the test
    // matches the character under the pointer.
    const int col = (x - gutterWidth_) / std::max(charWidth_, 1) + e->LeftCol;
    const int line = y / std::max(lineHeight_, 1) + e->TopLine;
    int sl, sc, el, ec;
    e->SelectionBounds(sl, sc, el, ec);
    if (line < sl || line > el)
        return false;
    // The start is inclusive and the end exclusive: a selection from (2,4) to (2,9) contains
    // column 8 but not column 9.
    if (sl == el)
        return col >= sc && col < ec;
    if (line == sl)
        return col >= sc;
    if (line == el)
        return col < ec;
    return true;
}

void TCodeEditForm::repaintRows(int fromLine, int toLine)
{
    const TEditDataEntry* e = Current();
    if (!e)
        return;
    if (fromLine > toLine)
        std::swap(fromLine, toLine);
    const int rows = PaintBox1->VisibleRows();
    // Only rows from TopLine up to TopLine + rows are painted and copied to the screen; rows above
    // the view are skipped.
    for (int line = std::max(fromLine, e->TopLine); line <= toLine && line - e->TopLine <= rows; ++line) {
        PaintBox1->PaintRow(line - e->TopLine);
        PaintBox1->BlitRow(line - e->TopLine);
    }
}

// Requires a current tab; line and column are clamped to the text and to kMaxColumn.
void TCodeEditForm::moveCaretTo(int line, int col)
{
    TEditDataEntry* e = Current();
    const int oldLine = e->CaretLine;
    e->CaretLine = std::clamp(line, 0, e->LineCount() - 1);
    e->CaretCol = std::clamp(col, 0, kMaxColumn);
    // With a selection, only the rows between the old and new caret lines change highlighting, so
    // only those are repainted.
    if (e->SelectionActive)
        repaintRows(oldLine, e->CaretLine);
}

void TCodeEditForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    TEditDataEntry* e = Current();
    // Alt combinations are left alone.
    if (!e || (modifiers & Qt::AltModifier))
        return;
    dragActive_ = false;
    // Any handled or unhandled key clears the highlighted line.
    if (HighlightLine >= 0) {
        const int old = HighlightLine;
        HighlightLine = -1;
        repaintRows(old, old);
    }
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const int rows = std::max(PaintBox1->VisibleRows(), 1);
    const int last = e->LineCount() - 1;
    int line = e->CaretLine, col = e->CaretCol;
    bool move = true;
    switch (key) {
    case Qt::Key_PageUp:
        // Ctrl+PageUp goes to the top row of the view and Ctrl+PageDown to the bottom one; plain
        // PageUp and PageDown move by a whole view.
        if (ctrl)
            line = e->TopLine;
        else if (line > 0)
            line = std::max(line - rows, 0);
        break;
    case Qt::Key_PageDown:
        if (ctrl)
            line = std::min(e->TopLine + rows - 1, last);
        else if (line < last)
            line = std::min(line + rows, last);
        break;
    case Qt::Key_Home:
        col = 0;
        if (ctrl)
            line = 0;
        break;
    case Qt::Key_End:
        if (ctrl)
            line = last;
        // End goes to the line's length; Ctrl+End first moves to the last line.
        col = static_cast<int>(e->Line(line).size());
        break;
    case Qt::Key_Left:
        if (ctrl)
            WordLeft(e->Document, line, col);
        else
            col = std::max(col - 1, 0);
        break;
    case Qt::Key_Right:
        if (ctrl)
            WordRight(e->Document, line, col);
        else
            col = std::min(col + 1, kMaxColumn);
        break;
    case Qt::Key_Up:
        if (!ctrl) {
            line = std::max(line - 1, 0);
        } else if (!shift) {
            // Scroll up one line; the caret follows when it would fall below the window.
            ScrollBar2->setValue(std::max(e->TopLine - 1, 0));
            if (line >= e->TopLine + rows)
                line = e->TopLine + rows - 1;
        } else {
            // Ctrl+Shift+Up and Ctrl+Shift+Down do nothing.
            move = false;
        }
        break;
    case Qt::Key_Down:
        if (!ctrl) {
            line = std::min(line + 1, last);
        } else if (!shift) {
            ScrollBar2->setValue(std::min(e->TopLine + 1, last));
            if (line < e->TopLine)
                line = e->TopLine;
        } else {
            move = false;
        }
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (ctrl && TabCount() > 0) {
            const int step = shift || key == Qt::Key_Backtab ? -1 : 1;
            // Ctrl+Tab cycles forward and Ctrl+Shift+Tab or Backtab backward, wrapping around:
            // from tab 0 of 3, back gives (0 - 1 + 3) % 3 = 2.
            SelectTab((CurrentIndex() + step + TabCount()) % TabCount());
        }
        return;
    default:
        return;
    }
    if (!move)
        return;
    // The selection is anchored before the caret moves, so the anchor is the old caret position.
    if (shift && !e->SelectionActive)
        BeginSelection();
    moveCaretTo(line, col);
    if (!shift && e->SelectionActive)
        ClearSelection();
    ScrollCaretIntoView();
    UpdateCaret();
    if (e->SelectionActive)
        DropEmptySelection();
}

// ---------------------------------------------------------------------------------------------
// Mouse

void TCodeEditForm::positionAt(int x, int y, int& col, int& line) const
{
    const TEditDataEntry* e = Current();
    // Adding half a character width rounds to the nearest gap between characters: with charWidth_
    // 8 and gutter 5, x = 17 gives (17 + 4 - 5) / 8 = 2. Requires a current tab.
    col = std::clamp((x + charWidth_ / 2 - gutterWidth_) / std::max(charWidth_, 1) + e->LeftCol, 0, kMaxColumn);
    line = std::clamp(y / std::max(lineHeight_, 1) + e->TopLine, 0, e->LineCount() - 1);
}

void TCodeEditForm::PaintBox1MouseDown(Qt::MouseButton button, int x, int y)
{
    TEditDataEntry* e = Current();
    if (!e)
        return;
    dragActive_ = false;
    if (HighlightLine >= 0) {
        const int old = HighlightLine;
        HighlightLine = -1;
        repaintRows(old, old);
    }
    int col, line;
    positionAt(x, y, col, line);
    const bool onSelection = SelectionContains(x, y);
    // A left press inside the selection starts a drag and leaves the caret where it is.
    if (button == Qt::LeftButton && onSelection) {
        dragActive_ = true;
        dropCol_ = col;
        dropLine_ = line;
        PaintBox1->setCursor(Qt::DragMoveCursor);
        UpdateCaret();
        return;
    }
    if (button == Qt::RightButton && onSelection)
        return; // the selection stays for the popup menu
    if (e->SelectionActive)
        ClearSelection();
    moveCaretTo(line, col);
    // Only the left button starts a mouse selection; a right press outside the selection only
    // moves the caret.
    mouseDown_ = button == Qt::LeftButton;
    lastMouseX_ = x;
    lastMouseY_ = y;
    UpdateCaret();
}

void TCodeEditForm::PaintBox1MouseMove(int x, int y, bool buttonHeld)
{
    TEditDataEntry* e = Current();
    if (!e)
        return;
    lastMouseX_ = x;
    lastMouseY_ = y;
    // Without a held button, or when neither selecting nor dragging, only the pointer shape
    // follows the position.
    if (!buttonHeld || (!mouseDown_ && !dragActive_)) {
        PaintBox1->setCursor(SelectionContains(x, y) ? Qt::ArrowCursor : Qt::IBeamCursor);
        return;
    }
    const int rows = std::max(PaintBox1->VisibleRows(), 1);
    const int columns = std::max(PaintBox1->VisibleColumns(), 1);
    // Negative y is divided rounding away from zero: with lineHeight_ 15, y = -20 gives -(34 / 15)
    // = -2.
    int row = y >= 0 ? y / std::max(lineHeight_, 1) : -((-y + lineHeight_ - 1) / std::max(lineHeight_, 1));
    // Outside the view the step grows with distance: up to two rows above moves one line, farther
    // above moves a whole view, and below the view it is a view's end or twice the visible rows.
    if (row < -2)
        row = -rows;
    else if (row < 0)
        row = -1;
    else if (row > rows + 2)
        row = 2 * rows;
    else if (row > rows)
        row = rows;
    int col = (x + charWidth_ / 2 - gutterWidth_) / std::max(charWidth_, 1);
    // Left of the gutter the column steps back one; far right it stops one past the visible
    // columns.
    if (x < gutterWidth_)
        col = -1;
    else if (col > columns)
        col = columns + 1;
    col = std::clamp(col + e->LeftCol, 0, kMaxColumn);
    const int line = std::clamp(row + e->TopLine, 0, e->LineCount() - 1);
    const bool outside = x < 0 || y < 0 || x >= PaintBox1->width() || y >= PaintBox1->height();
    // The timer is started only if it is not already running, so its 100 ms rhythm is not
    // restarted on every move.
    if (outside && !Timer1->isActive())
        Timer1->start();
    else if (!outside)
        Timer1->stop();
    if (dragActive_) {
        dropCol_ = col;
        dropLine_ = line;
        PaintBox1->setCursor(outside ? Qt::ForbiddenCursor : Qt::DragMoveCursor);
    } else {
        if (!e->SelectionActive)
            BeginSelection();
        moveCaretTo(line, col);
    }
    ScrollCaretIntoView();
    UpdateCaret();
}

void TCodeEditForm::Timer1Timer()
{
    // The timer stops itself once no mouse button is held; otherwise it repeats the last move, so
    // holding still outside the view keeps scrolling one step per tick.
    if (QApplication::mouseButtons() == Qt::NoButton) {
        Timer1->stop();
        return;
    }
    PaintBox1MouseMove(lastMouseX_, lastMouseY_, true);
}

void TCodeEditForm::PaintBox1MouseUp(int x, int y)
{
    Timer1->stop();
    mouseDown_ = false;
    if (dragActive_) {
        dragActive_ = false;
        PaintBox1->setCursor(Qt::IBeamCursor);
        const bool inside = x >= 0 && y >= 0 && x < PaintBox1->width() && y < PaintBox1->height();
        TEditDataEntry* e = Current();
        // The selection moves only when released inside the text area, with a selection still
        // active, at a point outside it.
        if (inside && e && e->SelectionActive && !SelectionContains(x, y))
            moveSelectionTo(dropLine_, dropCol_);
    }
    DropEmptySelection();
    UpdateCaret();
}

// Dropping the selection elsewhere moves it: cut to the clipboard, pasted at the drop point (which
// moves with the text when it lay behind the cut part).
void TCodeEditForm::moveSelectionTo(int line, int col)
{
    // Requires a current tab; the moved lines reach the clipboard joined by CRLF, so {"ab", "cd"}
    // becomes "ab\r\ncd".
    const std::vector<std::string> moved = Current()->MoveSelection(line, col);
    QString clip;
    for (std::size_t i = 0; i < moved.size(); ++i)
        clip += (i ? "\r\n" : "") + fromAnsi(moved[i]);
    QApplication::clipboard()->setText(clip);
    afterEdit();
}

void TCodeEditForm::PaintBox1DblClick(int x, int y)
{
    TEditDataEntry* e = Current();
    if (!e)
        return;
    int col, line;
    // Subtracting half a character cancels positionAt's rounding, so the column is the character
    // under the pointer.
    positionAt(x - charWidth_ / 2, y, col, line);
    const std::string& text = e->Line(line);
    int start = std::min(col, static_cast<int>(text.size()));
    int end = start;
    // Which characters belong to a word depends on the parser options.
    const bool extended = extendedSymbolsOn(settings_.ParserOptions.toStdString());
    while (start > 0 && isWordChar(text[static_cast<std::size_t>(start) - 1], extended))
        --start;
    while (end < static_cast<int>(text.size()) && isWordChar(text[static_cast<std::size_t>(end)], extended))
        ++end;
    if (e->SelectionActive)
        ClearSelection();
    // The anchor is set at the word's start and the caret moved to its end; a click off any word
    // gives an empty selection, which DropEmptySelection removes.
    e->CaretLine = line;
    e->CaretCol = start;
    BeginSelection();
    moveCaretTo(line, end);
    mouseDown_ = false;
    repaintRows(line, line);
    UpdateCaret();
    DropEmptySelection();
}

void TCodeEditForm::PaintBox1Wheel(int steps)
{
    // Each wheel step acts like Ctrl+Up or Ctrl+Down: positive steps scroll up one line each
    // without moving the caret unless it would leave the view.
    for (int i = 0; i < std::abs(steps); ++i)
        FormKeyDown(steps > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
}

void TCodeEditForm::PaintBoxFocusChanged(bool focused)
{
    // The caret shape is set again whenever the text area gains focus.
    if (focused)
        PaintBox1->SetCaretShape(overwriteMode_ ? charWidth_ : 2, lineHeight_);
    UpdateCaret();
}

// ---------------------------------------------------------------------------------------------
// Undo

void TCodeEditForm::Undo()
{
    TEditDataEntry* e = Current();
    if (!e)
        return;
    // The selection is cleared before undo or redo changes the text it refers to.
    if (e->SelectionActive)
        ClearSelection();
    e->UndoLast();
    afterEdit();
}

void TCodeEditForm::Redo()
{
    TEditDataEntry* e = Current();
    if (!e)
        return;
    if (e->SelectionActive)
        ClearSelection();
    e->RedoLast();
    afterEdit();
}

// ---------------------------------------------------------------------------------------------
// Text changes

void TCodeEditForm::DeleteRange(int sl, int sc, int el, int ec, TUndoKind kind)
{
    TEditDataEntry* e = Current();
    // The view is refreshed only when the entry reports that something changed.
    if (e && e->DeleteRange(sl, sc, el, ec, kind))
        afterEdit();
}

void TCodeEditForm::InsertText(int line, int col, const std::vector<std::string>& lines, TUndoKind kind)
{
    TEditDataEntry* e = Current();
    if (e && e->InsertText(line, col, lines, kind))
        afterEdit();
}

// The view follows an edit of the current file.
void TCodeEditForm::afterEdit()
{
    // Ranges are updated first so the caret can be scrolled onto a line that the edit has just
    // added.
    setScrollRanges();
    ScrollCaretIntoView();
    PaintBox1->RepaintAll();
    UpdateCaret();
    UpdateActionStates();
}

// ---------------------------------------------------------------------------------------------
// Settings, scrolling, layout and timers

void TCodeEditForm::ApplySettings()
{
    // Cell size comes from the first font of the font list; page steps depend on it through the
    // visible rows and columns.
    TRenderContext::CellMetrics(settings_.FontList().FontOf(0), charWidth_, lineHeight_);
    if (const TEditDataEntry* e = Current(); e && e->IsAssembler)
        prepareColouring();
    PaintBox1->SetCaretShape(overwriteMode_ ? charWidth_ : 2, lineHeight_);
    ScrollBar1->setPageStep(std::max(PaintBox1->VisibleColumns(), 1));
    ScrollBar2->setPageStep(std::max(PaintBox1->VisibleRows(), 1));
    PaintBox1->ClearClassCache();
    if (isVisible()) {
        PaintBox1->RepaintAll();
    }
    UpdateCaret();
}

// The colouring of the engine for the current assembler file, with the global assembler settings
// (the project's, for project files, come with the projects).
void TCodeEditForm::prepareColouring()
{
    PARSER_PREPARESYNTAXHILITE(settings_.ParserOptions.toStdString(), std::string(), settings_.DLLName.toStdString(),
                               settings_.ASMOptions.toStdString(), app_);
}

bool TCodeEditForm::SymbolMarking() const
{
    const TEditDataEntry* e = Current();
    return e && e->InProject && settings_.SymbolCheck;
}

void TCodeEditForm::setScrollRanges()
{
    const TEditDataEntry* e = Current();
    const QSignalBlocker block(ScrollBar2);
    // The maximum is the last line index, or 0 with no tab.
    ScrollBar2->setMaximum(e ? std::max(e->LineCount() - 1, 0) : 0);
}

void TCodeEditForm::setGutterWidth()
{
    const TEditDataEntry* e = Current();
    // Recomputed only in ActivateTab.
    gutterWidth_ = e && (e->Document.HasMarkers() || e->Document.AnyBookmark()) ? kGutterWide : kGutterNarrow;
}

void TCodeEditForm::ScrollBar2Change(int value)
{
    TEditDataEntry* e = Current();
    if (!e || updatingScrollBars_)
        return;
    const int delta = value - e->TopLine;
    e->TopLine = value;
    PaintBox1->ClearClassCache();
    // A one-line step shifts the existing rows; any larger jump repaints everything, for example
    // 10 to 11 gives ScrollRows(1).
    if (delta == 1 || delta == -1) {
        PaintBox1->ScrollRows(delta);
    } else {
        PaintBox1->RepaintAll();
    }
    UpdateCaret();
}

void TCodeEditForm::ScrollBar1Change(int value)
{
    TEditDataEntry* e = Current();
    if (!e || updatingScrollBars_)
        return;
    const int delta = value - e->LeftCol;
    e->LeftCol = value;
    if (delta == 1 || delta == -1) {
        PaintBox1->ScrollColumns(delta);
    } else {
        PaintBox1->RepaintAll();
    }
    UpdateCaret();
}

void TCodeEditForm::Panel1Resize()
{
    // The page steps follow the number of rows and columns that now fit.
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
    // Activation on show paints the current tab.
    ActivateTab();
    PaintBox1->setFocus(); // keys go to the text as soon as the window is shown
}

void TCodeEditForm::hideEvent(QHideEvent* event)
{
    // The height is stored for the next window's resize in the constructor.
    settings_.EditHeight = height();
    QWidget::hideEvent(event);
}

// Restarts the idle count, so the next redraw happens only after another full idle period.
void TCodeEditForm::ResetIdleTicks() { idleTicks_ = 0; }

void TCodeEditForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TCodeEditForm::dropEvent(QDropEvent* event)
{
    // Only local files are opened; each failure is reported on its own and the remaining files are
    // still opened.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        try {
            // When onOpenPath is set it takes over, and the window does not open the file itself.
            if (onOpenPath)
                onOpenPath(path);
            else
                OpenFile(path, hasAsmExtension(path), kAskReload);
        } catch (const EEditorFileError& failure) {
            ShowInfo(utf8(edtext::kOpenCaption), failure.message(), 2);
        }
    }
    event->acceptProposedAction();
}

void TCodeEditForm::RedrawTimerTimer()
{
    // Counts 100 ms ticks since the last ResetIdleTicks: with RedrawIdleTime 5, the fifth tick
    // repaints and the count is set to 6, so later ticks return at once.
    const int limit = settings_.RedrawIdleTime;
    if (idleTicks_ > limit)
        return;
    if (++idleTicks_ < limit)
        return;
    const TEditDataEntry* e = Current();
    // Only project files are repainted, since only they carry symbol marks.
    if (isVisible() && e && e->InProject) {
        PaintBox1->RepaintAll();
    }
    idleTicks_ = limit + 1; // once per idle period
}
