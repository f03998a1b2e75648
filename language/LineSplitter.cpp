// Line splitter: a state machine over the characters of one line.
#include "LineSplitter.h"

#include "Ansi.h"
#include "ParserExceptions.h"

namespace {

enum class State { Start, LineNumber, Word, LabelAtColumn1, Command, Parameters, Comment };

// Tabs count as blanks outside strings and comments, so sources written with tabs read as typed.
inline bool isBlank(char c) { return c == ' ' || c == '\t'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

void addParam(TSplitLine& out, std::string& param)
{
    if (!param.empty() && param.back() == ' ')
        param.pop_back();
    out.params.add(std::move(param));
    param.clear();
}

} // namespace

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

void TLineSplitter::split(std::string_view line, int labelMode, TSplitLine& out) const
{
    out.lineNumber.clear();
    out.label.clear();
    out.command.clear();
    out.params.clear();
    out.comment.clear();

    State state = State::Start;
    std::string word;
    std::string param;
    bool inString = false;
    char closingQuote = 0;

    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        switch (state) {
        case State::Start:
            if (isBlank(c))
                break;
            if (isDigit(c)) {
                out.lineNumber.push_back(c);
                state = State::LineNumber;
                break;
            }
            if (i == 0 && labelMode == 1) {
                if (chars_.isStartChar(c)) {
                    out.label.push_back(ansi::toUpper(c));
                    state = State::LabelAtColumn1;
                    break;
                }
                state = State::Command;
                --i; // handled in the command state
                break;
            }
            state = State::Word;
            --i;
            break;
        case State::LineNumber:
            if (isDigit(c)) {
                out.lineNumber.push_back(c);
                break;
            }
            state = State::Word;
            --i;
            break;
        case State::Word:
            if (isBlank(c)) {
                if (!word.empty()) {
                    out.command = std::move(word);
                    state = State::Parameters;
                }
            } else if (c == ':') {
                if (word.empty())
                    throw EUnexpectedColon();
                out.label = std::move(word);
                word.clear();
                state = State::Command;
            } else if (c == ';') {
                out.command = std::move(word);
                word.clear();
                out.comment.push_back(c);
                state = State::Comment;
            } else {
                word.push_back(ansi::toUpper(c));
            }
            break;
        case State::LabelAtColumn1:
            if (c == ':' || isBlank(c)) {
                state = State::Command;
            } else if (c == ';') {
                out.comment.push_back(c);
                state = State::Comment;
            } else {
                out.label.push_back(ansi::toUpper(c));
            }
            break;
        case State::Command:
            if (isBlank(c)) {
                if (!out.command.empty())
                    state = State::Parameters;
            } else if (c == ';') {
                out.comment.push_back(c);
                state = State::Comment;
            } else {
                out.command.push_back(ansi::toUpper(c));
            }
            break;
        case State::Parameters:
            if (inString) {
                param.push_back(c);
                if (c == closingQuote)
                    inString = false;
            } else if (c == '"') {
                param.push_back(c);
                inString = true;
                closingQuote = '"';
            } else if (c == '\'') {
                param.push_back(c);
                if (line.find('\'', i + 1) != std::string_view::npos) {
                    inString = true;
                    closingQuote = '\'';
                }
            } else if (c == ',') {
                addParam(out, param);
            } else if (c == ';') {
                if (!param.empty())
                    addParam(out, param);
                out.comment.push_back(c);
                state = State::Comment;
            } else if (isBlank(c)) {
                if (!param.empty() && blankKept(line, i))
                    param.push_back(' ');
            } else {
                param.push_back(ansi::toUpper(c));
            }
            break;
        case State::Comment:
            out.comment.append(line.substr(i));
            i = line.size();
            break;
        }
    }

    if (state == State::Word && !word.empty())
        out.command = std::move(word);
    if (state == State::Parameters) {
        if (inString)
            throw EStringNotTerminated();
        if (!param.empty())
            addParam(out, param);
    }
    if (!out.label.empty()) {
        if (!chars_.isStartChar(out.label[0]))
            throw EMisplacedLabelChar();
        for (std::size_t i = 1; i < out.label.size(); ++i)
            if (!chars_.isSymbolChar(out.label[i]))
                throw EMisplacedLabelChar();
    }
}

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
