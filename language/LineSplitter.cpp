// Line splitter: a state machine over the characters of one line.
#include "LineSplitter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "Ansi.h"
#include "ParserExceptions.h"

namespace {

enum class State { Start, LineNumber, Word, LabelAtColumn1, Command, Parameters };

// Tabs count as blanks outside strings and comments, so sources written with tabs read as typed.
inline bool isBlank(char c) { return c == ' ' || c == '\t'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Characters that end a run of ordinary characters in the word and parameter states.
constexpr std::array<bool, 256> makeSpecial()
{
    std::array<bool, 256> t{};
    for (char c : {' ', '\t', ':', ';', ',', '"', '\''})
        t[static_cast<unsigned char>(c)] = true;
    return t;
}
constexpr std::array<bool, 256> kSpecial = makeSpecial();
inline bool isSpecial(char c) { return kSpecial[static_cast<unsigned char>(c)]; }

} // namespace

#define SPLITTER_INLINE __attribute__((always_inline))

// A blank inside the parameters survives only between two word-like characters of the line.
bool TLineSplitter::blankKept(std::string_view line, std::size_t pos) const
{
    if (pos == 0 || pos + 1 >= line.size())
        return false;
    const char before = line[pos - 1];
    const char after = line[pos + 1];
    const bool beforeOk = chars_.isWordChar(before) || before == '"' || before == '\'' || before == '#' ||
                          before == '$' || before == '%' || before == ')' || before == '@';
    const bool afterOk = chars_.isWordChar(after) || after == '"' || after == '\'' || after == '#' ||
                         after == '$' || after == '%' || after == '(' || after == '@';
    return beforeOk && afterOk;
}

// The fields are written one after the other into one buffer (the line never grows: upper-casing
// keeps the length, and blanks are only dropped), then copied out when each field ends.
void TLineSplitter::split(std::string_view line, int labelMode, TSplitLine& out, bool withParams) const
{
    out.lineNumber.clear();
    out.label.clear();
    out.command.clear();
    out.params.clear();
    out.comment.clear();
    const std::size_t n = line.size();
    if (out.scratch.size() < n)
        out.scratch.resize(2 * n);
    char* const buffer = out.scratch.data();
    char* w = buffer;     // write position
    char* field = buffer; // start of the field being collected
    // The helpers are inlined so that the write position stays in a register: a call that takes
    // its address would keep it in memory for the whole line.
    auto take = [&](std::string& to) SPLITTER_INLINE {
        to.assign(field, static_cast<std::size_t>(w - field));
        field = w;
    };
    auto takeParam = [&]() SPLITTER_INLINE {
        if (w > field && w[-1] == ' ')
            --w;
        if (withParams)
            out.params.add(std::string_view(field, static_cast<std::size_t>(w - field)));
        field = w;
    };
    // Copies a run of ordinary characters upper-cased; returns the index of the last one.
    auto upperRun = [&](std::size_t i) SPLITTER_INLINE {
        char* to = w;
        while (i < n && !isSpecial(line[i]))
            *to++ = ansi::toUpper(line[i++]);
        w = to;
        return i - 1;
    };

    State state = State::Start;
    bool inString = false;
    char closingQuote = 0;

    // Leading blanks: the start state skips them one by one; column 1 matters only when there are none.
    std::size_t first = 0;
    constexpr uint64_t kEightBlanks = 0x2020202020202020ull;
    for (uint64_t eight = 0; first + 8 <= n; first += 8) {
        std::memcpy(&eight, line.data() + first, 8);
        if (eight != kEightBlanks)
            break;
    }
    while (first < n && isBlank(line[first]))
        ++first;

    for (std::size_t i = first; i < n; ++i) {
        const char c = line[i];
        switch (state) {
        case State::Start:
            if (isBlank(c))
                break;
            if (isDigit(c)) {
                *w++ = c;
                state = State::LineNumber;
            } else if (i == 0 && labelMode == 1 && chars_.isStartChar(c)) {
                *w++ = ansi::toUpper(c);
                state = State::LabelAtColumn1;
            } else {
                state = i == 0 && labelMode == 1 ? State::Command : State::Word;
                --i; // handled in that state
            }
            break;
        case State::LineNumber:
            if (isDigit(c)) {
                *w++ = c;
                break;
            }
            take(out.lineNumber);
            state = State::Word;
            --i;
            break;
        case State::Word:
            if (isBlank(c)) {
                if (w > field) {
                    take(out.command);
                    state = State::Parameters;
                }
            } else if (c == ':') {
                if (w == field)
                    throw EUnexpectedColon();
                take(out.label);
                state = State::Command;
            } else if (c == ';') {
                take(out.command);
                out.comment.assign(line.substr(i));
                i = n;
            } else if (isSpecial(c)) {
                *w++ = c; // a quote or comma inside the first word
            } else {
                i = upperRun(i);
            }
            break;
        case State::LabelAtColumn1:
            if (c == ':' || isBlank(c)) {
                take(out.label);
                state = State::Command;
            } else if (c == ';') {
                take(out.label);
                out.comment.assign(line.substr(i));
                i = n;
            } else if (isSpecial(c)) {
                *w++ = c;
            } else {
                i = upperRun(i);
            }
            break;
        case State::Command:
            if (isBlank(c)) {
                if (w > field) {
                    take(out.command);
                    state = State::Parameters;
                }
            } else if (c == ';') {
                take(out.command);
                out.comment.assign(line.substr(i));
                i = n;
            } else if (isSpecial(c)) {
                *w++ = c;
            } else {
                i = upperRun(i);
            }
            break;
        case State::Parameters:
            if (inString) {
                const std::size_t close = line.find(closingQuote, i);
                const std::size_t end = close == std::string_view::npos ? n : close + 1;
                w = std::copy(line.begin() + static_cast<std::ptrdiff_t>(i), line.begin() + static_cast<std::ptrdiff_t>(end), w);
                inString = close == std::string_view::npos;
                i = end - 1;
            } else if (c == '"') {
                *w++ = c;
                inString = true;
                closingQuote = '"';
            } else if (c == '\'') {
                *w++ = c;
                if (line.find('\'', i + 1) != std::string_view::npos) {
                    inString = true;
                    closingQuote = '\'';
                }
            } else if (c == ',') {
                takeParam();
            } else if (c == ';') {
                if (w > field)
                    takeParam();
                out.comment.assign(line.substr(i));
                i = n;
            } else if (isBlank(c)) {
                if (w > field && blankKept(line, i))
                    *w++ = ' ';
            } else if (c == ':') {
                *w++ = c;
            } else {
                i = upperRun(i);
            }
            break;
        }
    }

    switch (state) {
    case State::LineNumber:
        take(out.lineNumber);
        break;
    case State::Word:
    case State::Command:
        if (out.comment.empty())
            take(out.command);
        break;
    case State::LabelAtColumn1:
        if (out.comment.empty())
            take(out.label);
        break;
    case State::Parameters:
        if (inString)
            throw EStringNotTerminated();
        if (w > field && out.comment.empty())
            takeParam();
        break;
    default:
        break;
    }
    if (!out.label.empty()) {
        if (!chars_.isStartChar(out.label[0]))
            throw EMisplacedLabelChar();
        for (std::size_t i = 1; i < out.label.size(); ++i)
            if (!chars_.isSymbolChar(out.label[i]))
                throw EMisplacedLabelChar();
    }
}

#undef SPLITTER_INLINE

std::string TLineSplitter::normaliseExpression(std::string_view text) const
{
    std::string out;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            out.push_back(c);
            if (c == quote)
                quote = 0;
        } else if (c == '"' || (c == '\'' && text.find('\'', i + 1) != std::string_view::npos)) {
            out.push_back(c);
            quote = c;
        } else if (c == ';') {
            break;
        } else if (isBlank(c)) {
            if (!out.empty() && blankKept(text, i))
                out.push_back(' ');
        } else {
            out.push_back(ansi::toUpper(c));
        }
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}
