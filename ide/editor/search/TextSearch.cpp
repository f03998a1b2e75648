// Finding a text in the lines of a document.
#include "TextSearch.h"

#include <algorithm>
#include <utility>

#include "Ansi.h"
#include "EditDocument.h"

namespace {

// Column arithmetic here is all int, so line lengths are cast once here.
int lineLength(const TEditDocument& document, int line) { return static_cast<int>(document.Line(line).size()); }

// Upper-cases byte by byte into a reused buffer, so the copy has the original's length and an
// index found in it is the same column in the line.
void upperInto(std::string& out, std::string_view text)
{
    out.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = ansi::toUpper(text[i]);
}

} // namespace

bool isSearchSeparator(char c)
{
    // Through unsigned char, bytes 128..255 lie outside every range and so count as word bytes.
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 32 && u <= 34) || (u >= 39 && u <= 47) || (u >= 58 && u <= 63) || (u >= 91 && u <= 94) || u == 96 ||
           (u >= 123 && u <= 126);
}

TSearchRange NormalisedRange(const TEditDocument& document, TSearchRange range)
{
    const int last = std::max(document.LineCount() - 1, 0);
    range.StartLine = std::clamp(range.StartLine, 0, last);
    range.EndLine = std::clamp(range.EndLine, 0, last);
    // The ends are swapped before the columns are clipped, so each column is clipped against its
    // own line: (5,3)-(2,7) becomes (2,7)-(5,3).
    if (range.StartLine > range.EndLine || (range.StartLine == range.EndLine && range.StartCol > range.EndCol)) {
        std::swap(range.StartLine, range.EndLine);
        std::swap(range.StartCol, range.EndCol);
    }
    range.StartCol = std::clamp(range.StartCol, 0, lineLength(document, range.StartLine));
    range.EndCol = std::clamp(range.EndCol, 0, lineLength(document, range.EndLine));
    return range;
}

TSearchRange RangeFromOptions(const TEditDocument& document, int options, const TSearchRange& selection,
                              int caretLine, int caretCol)
{
    const int last = std::max(document.LineCount() - 1, 0);
    const int lastLength = lineLength(document, last);
    // The selection outranks the start option, which outranks the direction; a backward search
    // from the caret ends at the caret.
    if (options & searchopt::kSelection)
        return selection;
    if (options & searchopt::kFromBeginning)
        return {0, 0, last, lastLength};
    if (options & searchopt::kForward)
        return {caretLine, caretCol, last, lastLength};
    return {0, 0, caretLine, caretCol};
}

TTextSearcher::TTextSearcher(const TEditDocument& document, const std::string& text, int options,
                             const TSearchRange& range)
    : document_(document), text_(text), matchCase_(options & searchopt::kMatchCase),
      wholeWords_(options & searchopt::kWholeWords), forward_(options & searchopt::kForward), range_(range),
      line_(forward_ ? range.StartLine : range.EndLine)
{
    // The pattern is upper-cased once here; examine upper-cases only each piece it looks at.
    if (matchCase_)
        pattern_ = text_;
    else
        upperInto(pattern_, text_);
}

int TTextSearcher::examine(int line, int from, int to)
{
    const std::string& full = document_.Line(line);
    const int n = static_cast<int>(pattern_.size());
    // An empty pattern never matches, and a piece shorter than the pattern is skipped without
    // copying.
    if (n == 0 || to - from < n)
        return -1;
    std::string_view part(full.data() + from, static_cast<std::size_t>(to - from));
    if (!matchCase_) {
        upperInto(buffer_, part);
        part = buffer_;
    }
    const std::size_t found = part.find(pattern_);
    if (found == std::string_view::npos)
        return -1;
    const int at = from + static_cast<int>(found);
    // The word test looks at the whole line, so bytes just outside [from, to) still count: "ab" in
    // "x ab;" at column 2 passes because of ' ' and ';'.
    if (wholeWords_) {
        const int length = static_cast<int>(full.size());
        if (at > 0 && !isSearchSeparator(full[static_cast<std::size_t>(at - 1)]))
            return -1;
        if (at + n < length && !isSearchSeparator(full[static_cast<std::size_t>(at + n)]))
            return -1;
    }
    return at;
}

bool TTextSearcher::Next(int& line, int& col)
{
    while (forward_ ? line_ <= range_.EndLine : line_ >= range_.StartLine) {
        const int length = static_cast<int>(document_.Line(line_).size());
        // A column left over from the last hit, or the range's start column in its first line,
        // else 0; the end column applies only in the range's last line.
        int from = resumeCol_ >= 0 ? resumeCol_ : (line_ == range_.StartLine ? range_.StartCol : 0);
        const int to = std::min(line_ == range_.EndLine ? range_.EndCol : length, length);
        from = std::min(from, length);
        resumeCol_ = -1;
        const int at = examine(line_, from, to);
        if (at >= 0) {
            stopLine_ = line_;
            stopCol_ = at;
            // The next call resumes after the occurrence, so occurrences never overlap: "ab" at
            // column 4 resumes at 6.
            resumeCol_ = at + static_cast<int>(pattern_.size());
            line = line_;
            col = at;
            return true;
        }
        stopCol_ = from - 1;
        line_ += forward_ ? 1 : -1;
    }
    // Exhausted: line_ is one past the range, EndLine + 1 forwards or StartLine - 1 backwards.
    stopLine_ = line_;
    return false;
}

void TTextSearcher::ContinueAt(int line, int col, int delta)
{
    // Replacing "ab" by "abcd" in the last line gives delta 2, so the end column still marks the
    // same text.
    if (line == range_.EndLine)
        range_.EndCol += delta;
    line_ = line;
    resumeCol_ = col;
}

bool FindText(const TEditDocument& document, const std::string& text, int options, const TSearchRange& range,
              int& line, int& col)
{
    // The range is normalised first, and a new searcher returns only the first hit.
    TTextSearcher searcher(document, text, options, NormalisedRange(document, range));
    return searcher.Next(line, col);
}

std::string ProposedSearchText(const TEditDocument& document, bool selectionActive, const TSearchRange& selection,
                               int caretLine, int caretCol)
{
    // A selection spanning lines falls through to the word at the caret.
    if (selectionActive && selection.StartLine == selection.EndLine && selection.StartLine >= 0 &&
        selection.StartLine < document.LineCount()) {
        const std::string& text = document.Line(selection.StartLine);
        const int length = static_cast<int>(text.size());
        const int from = std::clamp(std::min(selection.StartCol, selection.EndCol), 0, length);
        const int to = std::clamp(std::max(selection.StartCol, selection.EndCol), 0, length);
        return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    }
    if (caretLine < 0 || caretLine >= document.LineCount())
        return {};
    const std::string& text = document.Line(caretLine);
    const int length = static_cast<int>(text.size());
    if (caretCol > length || caretCol < 0)
        return {};
    int left = caretCol;
    // Words end only at blanks, not at isSearchSeparator's bytes: in "mov ax,bx" with the caret at
    // 5 the result is "ax,bx"; a caret at the line's end is allowed.
    while (left > 0 && text[static_cast<std::size_t>(left - 1)] != ' ')
        --left;
    int right = caretCol;
    while (right < length && text[static_cast<std::size_t>(right)] != ' ')
        ++right;
    return text.substr(static_cast<std::size_t>(left), static_cast<std::size_t>(right - left));
}
