// One open file of the editor: its lines (Windows-1252 bytes, one byte per column), caret and
// selection, scroll position, markers, bookmarks and undo history. The line primitives here are the
// only way the text changes: they keep Modified and the bookmarks; every command leaves at least
// one line.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "UndoContainer.h"

// The marker of a line after an assembly run: none, the error or the warning image.
enum class TLineMarker : uint8_t { None, Error, Warning };

constexpr int kMaxColumn = 1023;
constexpr int kBookmarkCount = 10;

class TEditDataEntry {
public:
    TEditDataEntry(TUndoStack::TActionUpdate update = {}, TUndoStack::TUndoLimit limit = {});

    QString FilePath;
    int CaretLine = 0, CaretCol = 0;
    int AnchorLine = 0, AnchorCol = 0;
    bool SelectionActive = false;
    int TopLine = 0;
    int LeftCol = 0;
    bool Modified = false;
    bool IsAssembler = false;
    bool InProject = false;
    int MinutesSinceSave = 0;
    TUndoStack UndoStack;
    bool HasMarkers = false;
    std::array<int, kBookmarkCount> Bookmarks;
    // Told of every line inserted or deleted (0-based), so that the messages of the file follow.
    std::function<void(int line, bool inserted)> OnLineCountChange;

    // --- lines
    int LineCount() const { return static_cast<int>(lines_.size()); }
    const std::string& Line(int i) const { return lines_[static_cast<std::size_t>(i)].text; }
    void SetLine(int i, std::string text);
    void InsertLine(int i, std::string text); // i = LineCount() appends
    // May leave no line for the moment (an undo group that deletes every line before it inserts
    // again); the command ends with EnsureLine().
    void DeleteLine(int i);
    // Restores the invariant of at least one line; true when it added the empty line.
    bool EnsureLine();
    // Replaces every line (loading); an empty list gives one empty line. Modified stays as it is.
    void ReplaceLines(std::vector<std::string> lines);
    std::vector<std::string> LinesCopy() const;
    TLineMarker Marker(int i) const { return lines_[static_cast<std::size_t>(i)].marker; }
    // Changes a marker without touching Modified.
    void SetMarker(int i, TLineMarker marker);
    void ClearMarkers();
    void TrimTrailingBlanks();

    // --- bookmarks
    int BookmarkAt(int line) const;
    int GetBookmark(int n) const;
    void SetBookmark(int n, int line);
    bool AnyBookmark() const;
    void LineDeleted(int a);
    void LineInserted(int a);

    // --- names
    // A "*" in the name marks a file that has no name yet ("NONAME1.ASM*").
    bool IsUnnamed() const { return FilePath.contains('*'); }
    // The name without its folder (the tab's title).
    QString ShortName() const;

    // Normalised selection: (start line, start column) up to but excluding (end line, end column).
    void SelectionBounds(int& startLine, int& startCol, int& endLine, int& endCol) const;

private:
    struct TLine {
        std::string text;
        TLineMarker marker = TLineMarker::None;
    };
    std::vector<TLine> lines_;
};
