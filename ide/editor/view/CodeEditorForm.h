// The editor window: one tab per open file, the text area (the view of the current tab) with its
// scroll bars, the status bar and the message list. It opens, saves and backs up files, shows the
// undo action's state and passes the caret and selection commands on to the text area.
#pragma once

#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>
#include <QStringList>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "EditDataEntry.h"
#include "EditorMessages.h"
#include "RunMessage.h"
#include "SymbolTable.h"
#include "SymbolTracking.h"

class QAction;
class QMenu;
class QFrame;
class QSplitter;
class THostApplication;
class TLocalOptions;
class TEditorPaintBox;
class TEditorSearch;

// A file operation that failed, with the message for the user (the caller shows it).
class EEditorFileError : public std::runtime_error {
public:
    explicit EEditorFileError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

class TCodeEditForm : public QWidget {
public:
    TCodeEditForm(TLocalOptions& settings, THostApplication* app, QWidget* parent = nullptr);
    ~TCodeEditForm() override;

    // --- what the main window connects (all optional)
    // Refreshes the enabled states of the main window's actions.
    std::function<void()> onUpdateActionStates;
    // The undo action's caption and enabled state.
    std::function<void(const QString& caption, bool enabled)> onUndoAction;
    // Whether the open project holds a file.
    std::function<bool(const QString& path)> projectContains;
    // The open dialog "Datei öffnen" with a preset name; the chosen file or empty.
    std::function<QString(const QString& preset)> chooseFileToOpen;
    // Whether an assembly run is in progress (commands that could interfere do nothing).
    std::function<bool()> assemblyRunning;
    // Opens a path dropped onto the window (the main window decides file or project); without it
    // the file opens in a tab.
    std::function<void(const QString& path)> onOpenPath;
    // Alt in the text: 0 for Alt pressed and released alone, else the key pressed with Alt.
    std::function<void(int key)> onAltKey;
    // The paths of the open project's files, in project order.
    std::function<QStringList()> projectFiles;
    // The syntax help window: show a topic, whether it is visible.
    std::function<void(const QString& topic)> onShowHelpTopic;
    std::function<bool()> helpWindowVisible;
    // An assembler file became the current file, the engine's colouring is prepared for it (the
    // syntax help's topics follow).
    std::function<void()> onAssemblerFileCurrent;

    // --- tabs and files
    int TabCount() const { return static_cast<int>(entries_.size()); }
    int CurrentIndex() const;
    TEditDataEntry* Current() const;
    TEditDataEntry* Entry(int index) const;
    void ActivateTab();
    void SelectTab(int index);
    // Reload modes of OpenFile: only activate an open copy, always reload it, reload a modified
    // copy after asking.
    enum TReloadMode { kActivate = 0, kReload = 1, kAskReload = 2 };
    void OpenFile(const QString& name, bool isAssembler, TReloadMode mode);
    void SaveCurrent(const QString& name);
    void SaveNamed(const QString& oldName, const QString& newName);
    void AutosaveTab(int index);
    // Every modified text as an autosave copy, without a question (the program is made to end):
    // named files beside themselves, unnamed ones in the home folder. The copies written; what
    // could not be written is added to failures.
    QStringList KeepModifiedTexts(QStringList& failures);
    void OpenFileAtCursor();
    void CloseCurrent();
    void CloseNamed(const QString& name);
    bool IsOpen(const QString& name) const { return IndexOfFile(name) >= 0; }
    int IndexOfFile(const QString& name) const;
    const TEditDataEntry* LinesOfFile(const QString& name) const;
    bool IsModifiedFile(const QString& name) const;
    QString FileNameAt(int index) const;
    QString CurrentFileName() const;
    bool CurrentModified() const;
    // The project changed: every open file learns again whether it belongs to it.
    void ProjectChanged();

    // --- caret and selection (the text area's)
    void UpdateActionStates();
    void UpdateCaret();
    void ScrollCaretIntoView();
    void BeginSelection();
    void ClearSelection();
    void DropEmptySelection();
    void ToggleOverwrite();
    void SelectAll();
    bool SelectionContains(int x, int y) const;
    // Navigation keys (arrows, Home, End, PageUp, PageDown, Tab with Ctrl) with their modifiers.
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Reverts the newest undo group of the current file; Redo re-applies the newest reverted one.
    void Undo();
    void Redo();
    // "&Wiederherstellen" and the name of the group the next redo re-applies.
    QString RedoCaption() const;

    // --- editing commands on the current file (the text area's)
    void CutSelection();
    void CopySelection();
    void Paste();
    void DeleteSelection();
    void IndentBlock();
    void UnindentBlock();
    // Without a selection they ask whether to convert the whole text.
    void ConvertAnsiToOem();
    void ConvertOemToAnsi();
    // The clipboard holds text (the paste entries are enabled).
    bool PasteEnabled() const;
    bool SelectionActive() const;

    // --- the popup menu of the text area, the status bar and the message list
    // The main window's actions it holds (each may be null): cut, copy, paste, delete; new file and
    // close; keyword help.
    void UseEditActions(QAction* cut, QAction* copy, QAction* paste, QAction* clear, QAction* newFile,
                        QAction* close, QAction* keywordHelp);
    // The number converter: the notation of a number (0 binary, 1 octal, 2 decimal, 3 hexadecimal,
    // 4 no number) and the number written in a notation.
    std::function<int(const QString& token)> numberKind;
    std::function<QString(const QString& token, int kind)> convertNumber;
    // Enables its entries as it opens.
    void PopupMenu1Popup();
    void SetBookmarkMenuPopup();
    void FindBookmarkMenuPopup();
    void NumberFormatMenuPopup();
    // The number around the caret and its first column; empty when there is none.
    QString NumberAtCaret(int& start) const;
    // Writes the number at the caret in a notation (0..3), one undo step of kind Eingabe.
    void ChangeNumberFormat(int kind);
    QMenu* PopupMenu1;
    QMenu* SetBookmarkMenu;
    QMenu* FindBookmarkMenu;
    QMenu* NumberFormatMenu;
    QAction* OpenFileAtCursor1;
    QAction* SetBookmark[kBookmarkCount];
    QAction* FindBookmark[kBookmarkCount];
    QAction* NumberFormat[4];

    // --- bookmarks 0..9 (per file, or one set over all open files with GlobalBookmarks)
    // Whether bookmark n counts as set: in any open file with GlobalBookmarks, else in the current.
    bool BookmarkSet(int n) const;
    void ToggleBookmark(int n);
    void GoToBookmark(int n);
    void ClearAllBookmarks();

    // --- text changes with their undo steps
    // Deletes from (sl, sc) up to (el, ec) of the current file: a base step that changes the first
    // line, linked steps that delete every further line from the last upwards. The caret goes to
    // the start.
    void DeleteRange(int sl, int sc, int el, int ec, TUndoKind kind = ukDelete);
    // Inserts lines of text at (line, col), a gap beyond the line end filled with blanks: a base step
    // that deletes the line, linked steps that insert every line. The caret goes after the text.
    void InsertText(int line, int col, const std::vector<std::string>& lines, TUndoKind kind = ukInsert);

    // --- search, replace, Weitersuchen and Zeile suchen on the current tab (EditorSearch.cpp)
    void Search();
    void Replace();
    void SearchAgain();
    void GoToLine();
    // Whether Weitersuchen has a search or a replacement to repeat.
    bool CanSearchAgain() const;
    TEditorSearch& Searching() const { return *search_; }

    // --- messages of an assembly run and the label table
    // Clears every marker and the list, then lists a run's result lines: its errors, then its
    // warnings, then the rest, and marks the lines of open files. No lines hide the list.
    void ShowRunMessages(const std::vector<TRunMessage>& messages);
    // How the last run ended, in the status bar's last panel until the next run or edit.
    void ShowRunOutcome(const QString& text);
    QString RunOutcome() const;
    // Opens (or activates) the file and puts the caret at the start of the 1-based line; the
    // error and warning forms also highlight the line.
    void ShowFileLine(const QString& file, int line);
    void ShowErrorLine(const QString& file, int line);
    void ShowWarningLine(const QString& file, int line);
    // The message after the selected one (wrapping), acted on as by a double click.
    void NextMessage();
    void ListBox1DblClick(int row);
    void ClearMarkers();
    void ShowErrors1Click();
    void HideErrors1Click();
    // The actions of the four commands above (messages shown, hidden, markers cleared, symbol
    // found), made by the main window: their keys work while this window has the focus.
    void UseCommands(QAction* showMessages, QAction* hideMessages, QAction* clearMarkers, QAction* findSymbol);
    void LoadSymbolFile(const QString& name);
    // Hint texts for a point of the text area and of the message list; empty for none.
    QString SymbolHintAt(int x, int y) const;
    QString MessageHintAt(int x, int y) const;
    void FindSymbolAtCursor();
    bool MessagesVisible() const;

    // --- the engine's symbol tracking (only with the setting SymbolCheck on; the callers ask)
    // Stops a running background check, resets the engine's table and starts a check of the files.
    void StartSymbolCheck(const QStringList& projectFiles);
    // Stops a running check: the files it has not begun are left out; its end is handled at once.
    void StopSymbolCheck();
    // Waits until a running check has read all its files and handles its end.
    void WaitForSymbolCheck();
    bool SymbolCheckRunning() const { return SymbolTracking.Running(); }
    // Stops a running check and resets the engine's table (a project closed, the setting off).
    void ClearSymbolTracking();
    // Under the wait cursor: stops a running check, resets the table, and adds every ".ASM" file of
    // the project (AddSymbolsOf).
    void RebuildSymbolTracking();
    // Adds a file's symbols to the table, after waiting for a running check: from its lines when it
    // is open here (they may be newer than the file), else from the file.
    void AddSymbolsOf(const QString& path);
    // Ctrl+Space: completes the symbol at the caret (an assembler file of the project, no check
    // running), asking with a list when more than one symbol fits.
    void CompleteSymbol();

    // --- the syntax help
    // The topic of the word at the caret, "CONTENTS" without one.
    void ShowSyntaxHelp();
    // The topic of the caret line, when it has one (assembler files).
    void UpdateSyntaxHelp();

    // --- settings and layout
    void ApplySettings();
    const TLocalOptions& Settings() const { return settings_; }
    THostApplication* Host() const { return app_; }
    int LineHeight() const;
    int CharWidth() const;
    int GutterWidth() const;
    bool OverwriteMode() const;
    bool DragActive() const;
    // The timers' handlers: the idle repaint, the minute of the backups.
    void RedrawTimerTimer();
    void AutosaveTimerTimer();
    const QString& UndoCaption() const { return undoCaption_; }
    bool UndoEnabled() const { return undoEnabled_; }
    // Painting restarts the idle counts of the redraw timer.
    void ResetIdleTicks();

    QTabBar* TabControl1;
    QFrame* Panel1;
    TEditorPaintBox* PaintBox1;
    QScrollBar* ScrollBar1; // columns
    QScrollBar* ScrollBar2; // lines
    QStatusBar* StatusBar1;
    QLabel* StatusPanels[4]; // position, modified, mode, outcome of the last run
    QSplitter* Splitter1;
    TMessageModel Messages;
    TMessageList* ListBox1;
    TSymbolTable SymbolTable;
    // Line changes of project files, the background check and its queue.
    TSymbolTracking SymbolTracking;
    // The window's commands, given by the main window; their states follow this window.
    QAction* ShowErrors1 = nullptr;
    QAction* HideErrors1 = nullptr;
    QAction* ClearMarkers1 = nullptr;
    QAction* FindSymbol1 = nullptr;
    QTimer* RedrawTimer;     // idle repaint, syntax help update, end of the background check
    QTimer* AutosaveTimer;   // one minute

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void TabControl1Change();
    void createPopupMenu();
    void fillPopupMenu();
    void Panel1Resize();
    void createMessageList();
    void showMessageList(bool show);
    void markLines();
    void markersChanged();
    void showLine(const QString& file, int line, int highlight);
    // The word of identifier characters around a column of a line ("" when the column is outside).
    QString wordAt(const std::string& text, int col) const;
    void prepareColouring();
    // The background check ended: its queue went to the engine; the symbol marks appear.
    void SymbolCheckFinished();
    // The topic of the caret line for the syntax help window; empty when there is none.
    QString caretLineTopic() const;
    void helpIdleTick();
    std::unique_ptr<TEditDataEntry> newEntry();
    QString writeAutosave(const TEditDataEntry& e, const QString& path);
    void loadInto(TEditDataEntry& entry, const QString& name);
    void setStatus(int panel, const QString& text);
    // The status bar: caret position, modified, input mode.
    void showCaretStatus();
    // An edit of a tab ended: the undo action follows, a history that ran out of memory is reported.
    void documentEdited(TEditDataEntry& entry);
    void updateUndoAction(const TEditDataEntry& entry);
    class TEntryWatcher;

    TLocalOptions& settings_;
    THostApplication* app_;
    std::vector<std::unique_ptr<TEditDataEntry>> entries_;
    int unnamedCount_ = 0;
    int idleTicks_ = 0;
    int helpIdleTicks_ = 0;
    QAction* popupActions_[7] = {};
    QString undoCaption_;
    bool undoEnabled_ = false;
    std::unique_ptr<TEditorSearch> search_;
};
