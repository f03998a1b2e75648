// Word boundaries and tab stops.
#include "EditorNavigation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "EditDocument.h"

// Blank, punctuation and brackets separate words; letters, digits, the underscore, control codes
// and every code above 126 belong to words.
bool IsWordSeparator(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 32 && u <= 47) || (u >= 58 && u <= 64) || (u >= 91 && u <= 94) || u == 96 || (u >= 123 && u <= 126);
}

namespace {

bool isSeparator(char c) { return IsWordSeparator(c); }

// The first column of every blank-separated word, except a word that begins on the last character.
std::vector<int> stopsOf(const std::string& text)
{
    // A stop is a non-blank after a blank or at column 0, unless it is the final byte. For "  ab
    // cd" the stops are 2 and 5; for "ab c" the only stop is 0.
    std::vector<int> stops;
    const int n = static_cast<int>(text.size());
    for (int i = 0; i < n; ++i)
        if (text[static_cast<std::size_t>(i)] != ' ' && (i == 0 || text[static_cast<std::size_t>(i) - 1] == ' ') && i != n - 1)
            stops.push_back(i);
    return stops;
}

} // namespace

void WordRight(const TEditDocument& document, int& line, int& col)
{
    // The column is first clipped to the line length. At the line end the caret moves to column 0
    // of the next line; elsewhere it moves one step right. It then skips separators, then word
    // characters. From column 2 of "ab, cd" it goes to 3, skips the blank to 4, and stops at 6.
    const std::string* text = &document.Line(line);
    int length = static_cast<int>(text->size());
    col = std::min(col, length);
    if (col == length) {
        // At the end of the last line the position stays unchanged.
        if (line + 1 >= document.LineCount())
            return;
        ++line;
        col = 0;
        text = &document.Line(line);
        length = static_cast<int>(text->size());
    } else {
        ++col;
    }
    while (col < length && isSeparator((*text)[static_cast<std::size_t>(col)]))
        ++col;
    while (col < length && !isSeparator((*text)[static_cast<std::size_t>(col)]))
        ++col;
}

void WordLeft(const TEditDocument& document, int& line, int& col)
{
    const std::string* text = &document.Line(line);
    col = std::min(col, static_cast<int>(text->size()));
    // Back over separators; past column 0 once onto the end of the previous line.
    bool wrapped = false;
    for (;;) {
        if (col > 0 && isSeparator((*text)[static_cast<std::size_t>(col) - 1])) {
            --col;
            continue;
        }
        // Only one line start may be crossed, so a run of empty lines stops the step after the
        // first one.
        if (col == 0 && !wrapped && line > 0) {
            wrapped = true;
            --line;
            text = &document.Line(line);
            col = static_cast<int>(text->size());
            continue;
        }
        break;
    }
    // For "ab cd" with col 5, no separator comes before, so the caret moves back over "cd" to
    // column 3.
    while (col > 0 && !isSeparator((*text)[static_cast<std::size_t>(col) - 1]))
        --col;
}

int NextTabStop(const TEditDocument& document, int col, int line, bool fixedTabs, int tabLength)
{
    const int last = document.LineCount() - 1;
    int ref = std::clamp(line - 1, 0, last);
    const int from = std::max(col, 0);
    auto hasStopAtOrAfter = [&](int l) {
        const std::vector<int> stops = stopsOf(document.Line(l));
        return std::any_of(stops.begin(), stops.end(), [&](int s) { return s >= from; });
    };
    while (!hasStopAtOrAfter(ref) && ref > 0)
        --ref;
    // With free tabs the first stop beyond col wins. For a line above of "    mov a, b" the stops
    // are 4 and 8 ("b" is the last byte), so col 5 gives 8.
    if (!fixedTabs)
        for (int s : stopsOf(document.Line(ref)))
            if (s > col)
                return s;
    // A new line's indentation of -1 with no usable stop gives column 0.
    if (col < 0)
        return 0;
    if (tabLength < 1)
        tabLength = 1;
    // Fixed tabs give the next multiple: with tabLength 8, col 5 gives 8 and col 8 gives 16.
    return (col / tabLength + 1) * tabLength;
}

int PreviousTabStop(const TEditDocument& document, int col, int line, bool fixedTabs, int tabLength)
{
    if (tabLength < 1)
        tabLength = 1;
    // With tabLength 8, col 9 gives 8, col 8 gives 0, and col 0 or below gives 0.
    auto fixed = [&] { return col <= 0 ? 0 : ((col - 1) / tabLength) * tabLength; };
    if (fixedTabs)
        return fixed();
    const int last = document.LineCount() - 1;
    for (int ref = std::clamp(line - 1, 0, last); ref >= 0; --ref) {
        const std::vector<int> stops = stopsOf(document.Line(ref));
        // A line qualifies only with a stop at least two columns left of col. The result is then
        // its last stop at or before col-1. With stops 4 and 8, col 9 gives 8 and col 8 gives 4.
        if (std::none_of(stops.begin(), stops.end(), [&](int s) { return s <= col - 2; }))
            continue;
        int best = 0;
        for (int s : stops)
            if (s <= col - 1)
                best = s;
        return std::max(best, 0);
    }
    return fixed();
}
