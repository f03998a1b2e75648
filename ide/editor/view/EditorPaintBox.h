// The editor's text area (PaintBox1): the view of the current tab. It keeps an off-screen bitmap of
// its size into which the line renderer paints rows, draws the caret on top (blinking), moves the
// caret and the selection by keys and mouse, scrolls with its two scroll bars, drags the selection
// elsewhere, and listens to the current document to repaint the rows an edit touched. The window
// learns what it needs through a few callbacks.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "EditDocument.h"
#include "LineRenderer.h"

class QPainter;
class QScrollBar;
class TEditDataEntry;
class TLocalOptions;

class TEditorPaintBox : public QWidget, private TDocumentListener {
public:
    static constexpr int kGutterNarrow = 5;
    static constexpr int kGutterWide = 14; // with markers or bookmarks

    // columns and lines are the scroll bars beside the area (the window lays them out).
    TEditorPaintBox(const TLocalOptions& settings, QScrollBar* columns, QScrollBar* lines);
    ~TEditorPaintBox() override;
    // The window is going: no tab, no callbacks from here on.
    void Detach();

    // --- to the window (all optional)
    // The caret moved or the text or mode changed: the status bar follows.
    std::function<void()> onCaretMoved;
    // The selection or the text changed: the actions' enabled states follow.
    std::function<void()> onStatesChanged;
    // The text of the shown file was changed.
    std::function<void()> onTextEdited;
    // Ctrl+Tab and Ctrl+Shift+Tab: the next or previous tab (+1, -1).
    std::function<void(int step)> onSwitchTab;
    // Alt in the text: 0 for Alt pressed and released alone, else the key pressed with Alt.
    std::function<void(int key)> onAltKey;
    // The hint for a point of the area; empty for none.
    std::function<QString(int x, int y)> hintAt;
    // Rows were painted (the window's idle repaint waits for a quiet moment).
    std::function<void()> onPainted;
    // Whether the background symbol check runs (the engine's table is not asked for marks then).
    std::function<bool()> symbolCheckRunning;
    // Ctrl+Space: symbol completion.
    std::function<void()> onCompleteSymbol;
    // The text area lost the focus.
    std::function<void()> onFocusLost;
    // Ctrl+0..9 goes to bookmark n, Ctrl+Shift+0..9 toggles it (toggle true).
    std::function<void(int n, bool toggle)> onBookmarkKey;
    // Whether a conversion without a selection goes over the whole text (toOem: ANSI to OEM).
    std::function<bool(bool toOem)> confirmWholeText;

    // --- the tab shown
    // Shows a tab (nullptr: none) with its scroll position, and follows its document.
    void SetEntry(TEditDataEntry* entry);
    TEditDataEntry* Entry() const { return entry_; }
    // The settings changed: cell metrics, caret shape, page steps.
    void ApplySettings();
    // The marker column is wide while the file has markers or bookmarks.
    void UpdateGutterWidth();
    void SetScrollRanges();
    int LineHeight() const { return lineHeight_; }
    int CharWidth() const { return charWidth_; }
    int GutterWidth() const { return gutterWidth_; }
    bool OverwriteMode() const { return overwriteMode_; }
    // Unknown symbols are marked in a project file while SymbolCheck is on and no background
    // symbol check runs.
    bool SymbolMarking() const;
    // The line of a message shown in the error or warning line colour; -1 for none.
    int HighlightLine = -1;
    bool HighlightIsError = true;
    void SetHighlight(int line, bool isError);
    void ClearHighlight();

    // --- caret and selection
    void UpdateCaret();
    void ScrollCaretIntoView();
    void MoveCaretTo(int line, int col);
    void BeginSelection();
    void ClearSelection();
    void DropEmptySelection();
    void ToggleOverwrite();
    void SelectAll();
    bool SelectionContains(int x, int y) const;
    // Navigation keys (arrows, Home, End, PageUp, PageDown, Tab with Ctrl) with their modifiers.
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool DragActive() const { return dragActive_; }

    // --- editing commands (EditorPaintBoxEdit.cpp): one undo group each, the caret and the
    // selection follow
    // A typed Windows-1252 character (32..126, 128..255) at the caret.
    void TypeChar(char c);
    void Backspace();
    void Enter();
    void DeleteCaretLine();   // Ctrl+Y
    void DeleteWordLeft();    // Ctrl+Backspace
    void TabKey(bool back);   // Tab, Shift+Tab
    void DeleteKey();         // Delete
    void DeleteSelection();
    void CopySelection();
    void CutSelection();
    void Paste();
    void IndentBlock();
    void UnindentBlock();
    // The selection, or after confirmWholeText the whole text, converted between the code pages.
    void ConvertAnsiToOem() { convert(true); }
    void ConvertOemToAnsi() { convert(false); }
    // The clipboard held text when last looked at (on gaining the focus, after copying, on Print).
    bool PasteEnabled() const { return pasteEnabled_; }
    void UpdatePasteEnabled();
    // Column and line under a point of the area (clamped).
    void PositionAt(int x, int y, int& col, int& line) const;

    // --- painting into the bitmap
    void PaintRow(int row);
    void PaintColumns(int col);
    void PaintAllRows();
    // Paints the rows of the lines from one to the other that are in view and shows them.
    void RepaintRows(int fromLine, int toLine);
    // Copies rows of the bitmap to the screen.
    void BlitRow(int row);
    void BlitAll();
    // Paints every row and shows the bitmap.
    void RepaintAll()
    {
        PaintAllRows();
        BlitAll();
    }
    void ClearClassCache() { classCache_.clear(); }
    // Scrolls the bitmap by whole rows or columns (right of the marker column) and paints what
    // becomes visible.
    void ScrollRows(int delta);
    void ScrollColumns(int delta);
    const QImage& ViewBitmap() const { return bitmap_; }
    int VisibleRows() const;
    int VisibleColumns() const;
    // What the rows are painted with now: the settings and the tab's view.
    TRenderContext Context() const;
    // The class string of a line and its fill class (the class of the area right of the text).
    void ClassString(const TEditDataEntry& entry, int line, std::string& classes, uint8_t& fill) const;

    // --- the caret
    void SetCaretShape(int width, int height);
    void SetCaretPosition(int x, int y, bool visible);
    QRect CaretRect() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The document of the tab shown.
    void EditStarted(TUndoKind kind) override;
    void EditFinished(const TEditSummary& summary) override;

    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseMove(int x, int y, bool buttonHeld);
    void mouseUp(int x, int y);
    void doubleClick(int x, int y);
    void columnsScrolled(int value);
    void linesScrolled(int value);
    void moveSelectionTo(int line, int col);
    // Deletes a selection before a command that types or pastes; false when there was none.
    bool deleteSelectionFirst();
    bool editKey(QKeyEvent* event);
    void setCaret(int line, int col);
    void convert(bool toOem);
    // The whole lines of the selection, or the caret line; the smallest 1-based position of a first
    // non-blank character over them (0 when every line is blank).
    void blockLines(int& first, int& last, int& m) const;
    void selectBlock(int first, int last);
    void caretMoved();
    void statesChanged();
    void paintRow(QPainter& painter, const TRenderContext& context, int row);
    const std::string& cachedClasses(const TRenderContext& context, const TEditDataEntry& entry, int row, uint8_t& fill);

    const TLocalOptions& settings_;
    QScrollBar* columns_;
    QScrollBar* lines_;
    TEditDataEntry* entry_ = nullptr;
    QImage bitmap_;
    struct TCachedRow {
        bool valid = false;
        std::string classes;
        uint8_t fill = 0;
    };
    std::vector<TCachedRow> classCache_;
    TLineRenderer renderer_;
    int lineHeight_ = 16;
    int charWidth_ = 8;
    int gutterWidth_ = kGutterNarrow;
    bool overwriteMode_ = false;
    bool pasteEnabled_ = false;
    bool updatingScrollBars_ = false;
    // The mouse: a press that selects, a drag of the selection, the repeat while outside.
    bool mouseDown_ = false;
    bool dragActive_ = false;
    int dropCol_ = 0, dropLine_ = 0;
    int lastMouseX_ = 0, lastMouseY_ = 0;
    QTimer scrollRepeat_;
    bool selectionAtEditStart_ = false;
    bool detached_ = false;
    QTimer blink_;
    bool caretOn_ = true;
    bool altAlone_ = false; // Alt is down and no other key came since
    bool caretVisible_ = false;
    QRect caret_;
};
