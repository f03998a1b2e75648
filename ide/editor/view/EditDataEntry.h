// One tab of the editor: the document of an open file, its undo history and the view's state of it
// (caret, selection, scroll position), with the text edits that keep the caret in step.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EditDocument.h"
#include "UndoManager.h"

class TSymbolTracker;
class TSymbolTracking;

class TEditDataEntry {
public:
    explicit TEditDataEntry(TUndoStack::TUndoLimit limit = {});
    ~TEditDataEntry();
    TEditDataEntry(const TEditDataEntry&) = delete;
    TEditDataEntry& operator=(const TEditDataEntry&) = delete;

    TEditDocument Document;
    TUndoManager Undo;
    QString FilePath;
    int CaretLine = 0, CaretCol = 0;
    int AnchorLine = 0, AnchorCol = 0;
    bool SelectionActive = false;
    int TopLine = 0;
    int LeftCol = 0;
    bool IsAssembler = false;
    bool InProject = false;
    int MinutesSinceSave = 0;

    // --- the lines, read
    int LineCount() const { return Document.LineCount(); }
    const std::string& Line(int i) const { return Document.Line(i); }
    std::vector<std::string> LinesCopy() const { return Document.LinesCopy(); }

    // --- text edits, one undo group each
    // Deletes from (sl, sc) up to (el, ec): the first line changes, every further line goes from the
    // last upwards. The caret goes to the start; false when the range is empty or outside.
    bool DeleteRange(int sl, int sc, int el, int ec, TUndoKind kind = ukDelete);
    // Inserts lines of text at (line, col), a gap beyond the line end filled with blanks: the line
    // changes, every further line is inserted. The caret goes after the text.
    bool InsertText(int line, int col, const std::vector<std::string>& lines, TUndoKind kind = ukInsert);
    // The selection dropped at (line, col) moves there (the drop point follows the text when it lay
    // behind the cut part): a deletion and an insertion. Returns the moved lines.
    std::vector<std::string> MoveSelection(int line, int col);
    // Reverts (re-applies) the newest undo (redo) group; the caret goes to the start of its base line.
    void UndoLast();
    void RedoLast();

    // Tells the symbol tracking of every line change from now on (only while enabled() holds).
    void TrackSymbols(TSymbolTracking& tracking, std::function<bool()> enabled);
    // Keeps a listener of the document (which registered itself) for the tab's lifetime.
    void Attach(std::unique_ptr<TDocumentListener> listener) { attached_.push_back(std::move(listener)); }

    // --- names
    // A "*" in the name marks a file that has no name yet ("NONAME1.ASM*").
    bool IsUnnamed() const { return FilePath.contains('*'); }
    // The name without its folder (the tab's title).
    QString ShortName() const;

    // Normalised selection: (start line, start column) up to but excluding (end line, end column).
    void SelectionBounds(int& startLine, int& startCol, int& endLine, int& endCol) const;

private:
    void revert(bool redo);
    std::unique_ptr<TSymbolTracker> tracker_;
    std::vector<std::unique_ptr<TDocumentListener>> attached_;
};
