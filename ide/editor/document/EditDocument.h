// The text of one open file: its lines (Windows-1252 bytes, one byte per column) with their
// markers, the bookmarks, the modified flag and a revision counter.
//
// Lines change only inside an edit: BeginEdit(kind) ... EndEdit() (nestable; TEditTransaction does
// both). A mutator called outside an edit throws std::logic_error. Listeners learn of every
// primitive change with the text it replaced, and of the edit's end with a summary; the outermost
// EndEdit restores the invariant of at least one line by inserting an empty one as part of the edit.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum TUndoKind : uint8_t {
    ukInput = 0,
    ukDeleteChar = 1,
    ukInsert = 2,
    ukDelete = 3,
    ukIndent = 4,
    ukUnindent = 5,
    ukReplace = 6,
    ukAnsiToOem = 7,
    ukOemToAnsi = 8,
};

// The marker of a line after an assembly run: none, the error or the warning image.
enum class TLineMarker : uint8_t { None, Error, Warning };

constexpr int kMaxColumn = 1023;
constexpr int kBookmarkCount = 10;

// What an edit touched: the first and last line index (after the edit) that changed or were
// inserted, -1 when no line did; the change of the line count.
struct TEditSummary {
    TUndoKind Kind = ukInput;
    int FirstLine = -1;
    int LastLine = -1;
    int LineDelta = 0;
    bool Touched() const { return FirstLine >= 0; }
};

class TDocumentListener {
public:
    virtual ~TDocumentListener() = default;
    // The outermost BeginEdit.
    virtual void EditStarted(TUndoKind) {}
    virtual void LineChanged(int /*line*/, const std::string& /*oldText*/) {}
    virtual void LineInserted(int /*line*/) {}
    virtual void LineDeleted(int /*line*/, const std::string& /*oldText*/) {}
    // The outermost EndEdit, after the line invariant is restored.
    virtual void EditFinished(const TEditSummary&) {}
    // Around ReplaceLines: every line is about to go, every line is new.
    virtual void AboutToReset() {}
    virtual void Reset() {}
};

class TEditDocument {
public:
    TEditDocument();
    TEditDocument(const TEditDocument&) = delete;
    TEditDocument& operator=(const TEditDocument&) = delete;

    // --- lines
    int LineCount() const { return static_cast<int>(lines_.size()); }
    const std::string& Line(int i) const { return lines_[static_cast<std::size_t>(i)].text; }
    std::vector<std::string> LinesCopy() const;

    // --- edits
    // undoable false: the change is not recorded (blanks trimmed on saving).
    void BeginEdit(TUndoKind kind, bool undoable = true);
    void EndEdit();
    bool InEdit() const { return depth_ > 0; }
    TUndoKind EditKind() const { return kind_; }
    bool EditUndoable() const { return undoable_; }
    void SetLine(int i, std::string text);
    void InsertLine(int i, std::string text); // i = LineCount() appends
    // May leave no line until the outermost EndEdit.
    void DeleteLine(int i);
    // Removes the blanks at every line end (an edit of its own that is not undoable).
    void TrimTrailingBlanks();

    // Replaces every line (loading); an empty list gives one empty line. Not undoable; Modified and
    // the bookmarks stay as they are, the markers go.
    void ReplaceLines(std::vector<std::string> lines);

    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }
    // Counts every change of the text.
    uint64_t Revision() const { return revision_; }

    // --- markers (never touch Modified)
    TLineMarker Marker(int i) const { return lines_[static_cast<std::size_t>(i)].marker; }
    void SetMarker(int i, TLineMarker marker);
    void ClearMarkers();
    bool HasMarkers() const { return hasMarkers_; }

    // --- bookmarks: they follow inserted and deleted lines
    int BookmarkAt(int line) const;
    int GetBookmark(int n) const;
    void SetBookmark(int n, int line);
    bool AnyBookmark() const;

    // --- listeners, told in the order they were added
    void AddListener(TDocumentListener* listener);
    void RemoveListener(TDocumentListener* listener);

private:
    struct TLine {
        std::string text;
        TLineMarker marker = TLineMarker::None;
    };
    void requireEdit() const;
    void touched(int line);

    std::vector<TLine> lines_;
    std::array<int, kBookmarkCount> bookmarks_;
    std::vector<TDocumentListener*> listeners_;
    bool modified_ = false;
    bool hasMarkers_ = false;
    uint64_t revision_ = 0;
    int depth_ = 0;
    TUndoKind kind_ = ukInput;
    bool undoable_ = true;
    TEditSummary summary_;
};

// An edit for the lifetime of a scope.
class TEditTransaction {
public:
    TEditTransaction(TEditDocument& document, TUndoKind kind, bool undoable = true) : document_(document)
    {
        document_.BeginEdit(kind, undoable);
    }
    ~TEditTransaction() { document_.EndEdit(); }
    TEditTransaction(const TEditTransaction&) = delete;
    TEditTransaction& operator=(const TEditTransaction&) = delete;

private:
    TEditDocument& document_;
};
