// Finding a text in the lines of a document: the option bits of the search and replace dialogs,
// the range a search covers and the line-by-line examination (case, whole words, direction).
// Works on Windows-1252 bytes without Qt, so that it is tested and measured on its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TEditDocument;

// The option bits; every radio group has exactly one of its two bits set.
namespace searchopt {
inline constexpr int kMatchCase = 1;
inline constexpr int kWholeWords = 2;
inline constexpr int kForward = 4;
inline constexpr int kBackward = 8;
inline constexpr int kSelection = 16;
inline constexpr int kWholeText = 32;
inline constexpr int kFromCaret = 64;
inline constexpr int kFromBeginning = 128;
inline constexpr int kConfirm = 256;
} // namespace searchopt

// Whether a byte separates words for "whole words only": blank, quotes, brackets, arithmetic and
// punctuation signs (codes 32..34, 39..47, 58..63, 91..94, 96, 123..126). Every other byte, '#',
// '$', '%', '&', '_', digits and letters among them, belongs to a word.
bool isSearchSeparator(char c);

// A stretch of text from (StartLine, StartCol) up to (EndLine, EndCol).
struct TSearchRange {
    int StartLine = 0, StartCol = 0;
    int EndLine = 0, EndCol = 0;
};

// The range with its ends in order and both columns clipped to the length of their line (lines
// clamped to the document).
TSearchRange NormalisedRange(const TEditDocument& document, TSearchRange range);

// The range the options give: the selection, the whole text, or from the caret forwards or
// backwards (not yet normalised).
TSearchRange RangeFromOptions(const TEditDocument& document, int options, const TSearchRange& selection,
                              int caretLine, int caretCol);

// A search in progress over a normalised range, line by line in the direction of the options.
class TTextSearcher {
public:
    TTextSearcher(const TEditDocument& document, const std::string& text, int options, const TSearchRange& range);

    // The next occurrence: its line and column, false when the range is exhausted.
    bool Next(int& line, int& col);
    // Goes on in the line of the last occurrence from a column (after a replacement there, whose
    // length change `delta` moves the range's end when the line is the range's last).
    void ContinueAt(int line, int col, int delta);

    // Where the search stopped, as the caret goes after a replacement: the line of the last
    // occurrence, or one line past the range when it was exhausted; the start column of the piece
    // of text examined last plus the occurrence's position in it minus one (before clamping).
    int StopLine() const { return stopLine_; }
    int StopCol() const { return stopCol_; }
    const std::string& Text() const { return text_; }

private:
    // The first occurrence in [from, to) of a line that passes the word test, -1 for none.
    int examine(int line, int from, int to);

    const TEditDocument& document_;
    std::string text_;
    std::string pattern_; // upper-cased unless case matters
    bool matchCase_;
    bool wholeWords_;
    bool forward_;
    TSearchRange range_;
    int line_;            // the line examined next
    int resumeCol_ = -1;  // a column to go on from in line_, -1 for a fresh line
    int stopLine_ = 0, stopCol_ = 0;
    std::string buffer_;
};

// The first occurrence in the range (the line and column), false when there is none.
bool FindText(const TEditDocument& document, const std::string& text, int options, const TSearchRange& range,
              int& line, int& col);

// The proposed search text: the selection when it lies within one line (its ends clipped to the
// line), otherwise the blank-delimited word around the caret, empty beyond the line end.
std::string ProposedSearchText(const TEditDocument& document, bool selectionActive, const TSearchRange& selection,
                               int caretLine, int caretCol);
