// Help markup to Markdown.
#include "HelpMarkdown.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Ansi.h"
#include "HelpSymbolFont.h"

namespace {

// Where the table that starts at from ends: the position of its "\t", or npos.
std::size_t tableEnd(std::string_view text, std::size_t from)
{
    for (std::size_t j = from; j + 1 < text.size(); ++j) {
        if (text[j] != '\\')
            continue;
        if (text[j + 1] == 't')
            return j;
        ++j;
    }
    return std::string_view::npos;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The cells of a table's text ("ccrr" and the cells, each ended by "\,"), cols * rows of them;
// empty for a damaged header.
std::vector<std::string_view> tableCells(std::string_view text, int& cols)
{
    std::vector<std::string_view> cells;
    if (text.size() < 4 || !isDigit(text[0]) || !isDigit(text[1]) || !isDigit(text[2]) || !isDigit(text[3]))
        return cells;
    cols = (text[0] - '0') * 10 + (text[1] - '0');
    const int rows = (text[2] - '0') * 10 + (text[3] - '0');
    std::size_t start = 4;
    for (std::size_t i = 4; i + 1 < text.size(); ++i) {
        if (text[i] != '\\')
            continue;
        if (text[i + 1] == ',') {
            cells.push_back(text.substr(start, i - start));
            start = i + 2;
        }
        ++i;
    }
    cells.resize(static_cast<std::size_t>(cols * rows));
    return cells;
}

// Writes the text of one topic or of one table cell. Emphasis and code markers are written
// lazily, in front of the first character that is not a blank, and closed behind the last one, so
// that Markdown accepts them; closing one closes those opened inside it too, which open again
// before the next character.
class TMarkdownWriter {
public:
    TMarkdownWriter(bool markdown, bool cell) : markdown_(markdown), cell_(cell) {}

    void convert(std::string_view text);
    std::string finish()
    {
        endParagraph();
        flushCode();
        while (!blocks_.empty() && (blocks_.back() == '\n' || blocks_.back() == ' '))
            blocks_.pop_back();
        return std::move(blocks_);
    }

private:
    enum TStyle { kBold, kItalic, kCode, kStyles };
    static constexpr std::array<const char*, kStyles> kMarkers{"**", "_", "`"};

    void character(char c);
    void setStyle(TStyle style, bool on);
    void closeWritten(TStyle style);
    void endParagraph();
    void flushCode();
    void table(std::string_view text);

    bool markdown_;
    bool cell_;
    std::string paragraph_;
    std::string blocks_;
    std::array<bool, kStyles> on_{};
    std::vector<TStyle> written_; // the markers written and not closed, innermost last
    bool symbol_ = false;
    bool heading_ = false;
    std::size_t leadingBlanks_ = 0; // blanks in front of the paragraph's text
    std::string codeBlock_;         // paragraphs that are all code, as lines of a code block
};

void TMarkdownWriter::convert(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 >= text.size()) {
            character(text[i]);
            continue;
        }
        switch (const char command = text[++i]) {
        case '\\': endParagraph(); break;
        case '/': character('\\'); break;
        case 'B':
        case 'b': setStyle(kBold, command == 'B'); break;
        case 'I':
        case 'i': setStyle(kItalic, command == 'I'); break;
        case 'L':
        case 'l':
            setStyle(kCode, command == 'L');
            symbol_ = symbol_ && command == 'L';
            break;
        case 'Y':
        case 'y': symbol_ = command == 'Y'; break;
        case 'H':
            if (paragraph_.empty() && markdown_ && !cell_)
                heading_ = true;
            break;
        case 'c': ansi::appendUtf8(paragraph_, U'\u2713'); break;
        case 'A': {
            // A link: its target is left out, its text stays.
            const std::size_t bar = text.find('|', i + 1);
            i = bar == std::string_view::npos ? text.size() : bar;
            break;
        }
        case 'T': {
            const std::size_t end = tableEnd(text, i + 1);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end;
            table(text.substr(i + 1, stop - i - 1));
            i = end == std::string_view::npos ? text.size() : end + 1;
            break;
        }
        default: break; // colours, sizes, underlining, indents
        }
    }
}

void TMarkdownWriter::character(char c)
{
    if (c == '\r' || c == '\n' || c == '\t')
        c = ' ';
    if (c == ' ' && paragraph_.empty()) {
        ++leadingBlanks_; // kept only for a line of a code block
        return;
    }
    if (markdown_ && c != ' ') {
        for (int s = 0; s < kStyles; ++s) {
            const auto style = static_cast<TStyle>(s);
            if (on_[s] && std::find(written_.begin(), written_.end(), style) == written_.end()) {
                paragraph_ += kMarkers[s];
                written_.push_back(style);
            }
        }
    }
    const char32_t u = symbol_ ? helpSymbolChar(ansi::toUnicode(c)) : ansi::toUnicode(c);
    if (markdown_ && on_[kCode]) {
        if (c == '`')
            paragraph_ += '\'';
        else if (c == '|' && cell_)
            paragraph_ += "\\|";
        else
            ansi::appendUtf8(paragraph_, u);
        return;
    }
    if (markdown_ && u < 0x80) {
        const bool special = std::string_view("\\`*_[]<>|#~").find(static_cast<char>(u)) != std::string_view::npos;
        if (special || ((u == '-' || u == '+') && paragraph_.empty()))
            paragraph_ += '\\';
    }
    ansi::appendUtf8(paragraph_, u);
}

// Writes closing markers, innermost first, until the style's own is closed (all of them for
// kStyles); blanks at the end stay behind the markers.
void TMarkdownWriter::closeWritten(TStyle style)
{
    std::size_t blanks = 0;
    while (blanks < paragraph_.size() && paragraph_[paragraph_.size() - 1 - blanks] == ' ')
        ++blanks;
    paragraph_.resize(paragraph_.size() - blanks);
    while (!written_.empty()) {
        const TStyle inner = written_.back();
        written_.pop_back();
        paragraph_ += kMarkers[inner];
        if (inner == style)
            break;
    }
    paragraph_.append(blanks, ' ');
}

void TMarkdownWriter::setStyle(TStyle style, bool on)
{
    if (!markdown_ || on_[style] == on)
        return;
    if (!on && std::find(written_.begin(), written_.end(), style) != written_.end())
        closeWritten(style);
    on_[style] = on;
}

void TMarkdownWriter::endParagraph()
{
    if (markdown_)
        closeWritten(kStyles);
    while (!paragraph_.empty() && paragraph_.back() == ' ')
        paragraph_.pop_back();
    // Paragraphs that are one code span each (the examples of a topic) form a code block, with
    // their indents.
    const bool allCode = markdown_ && !cell_ && !heading_ && paragraph_.size() >= 2 && paragraph_.front() == '`' &&
                         paragraph_.find('`', 1) == paragraph_.size() - 1;
    if (allCode) {
        codeBlock_.append(leadingBlanks_, ' ').append(paragraph_, 1, paragraph_.size() - 2).append("\n");
    } else if (!paragraph_.empty()) {
        flushCode();
        if (cell_) {
            if (!blocks_.empty())
                blocks_ += ' ';
        } else if (heading_) {
            blocks_ += "#### ";
        }
        blocks_ += paragraph_;
        if (!cell_)
            blocks_ += markdown_ ? "\n\n" : "\n";
    }
    paragraph_.clear();
    heading_ = false;
    leadingBlanks_ = 0;
}

void TMarkdownWriter::flushCode()
{
    if (codeBlock_.empty())
        return;
    blocks_.append("```\n").append(codeBlock_).append("```\n\n");
    codeBlock_.clear();
}

void TMarkdownWriter::table(std::string_view text)
{
    int cols = 0;
    const std::vector<std::string_view> cells = tableCells(text, cols);
    if (cells.empty())
        return;
    endParagraph();
    flushCode();
    for (std::size_t k = 0; k < cells.size(); ++k) {
        TMarkdownWriter cell(markdown_, true);
        cell.convert(cells[k]);
        const std::size_t col = k % static_cast<std::size_t>(cols);
        if (markdown_) {
            blocks_ += col == 0 ? "| " : " ";
            blocks_ += cell.finish();
            blocks_ += " |";
        } else {
            blocks_ += cell.finish();
        }
        if (col + 1 < static_cast<std::size_t>(cols)) {
            if (!markdown_)
                blocks_ += '\t';
            continue;
        }
        blocks_ += '\n';
        if (markdown_ && k + 1 == static_cast<std::size_t>(cols)) {
            for (int c = 0; c < cols; ++c)
                blocks_ += c == 0 ? "|---|" : "---|";
            blocks_ += '\n';
        }
    }
    if (markdown_)
        blocks_ += '\n';
}

} // namespace

std::string helpToMarkdown(std::string_view markup, bool markdown)
{
    TMarkdownWriter writer(markdown, false);
    writer.convert(markup);
    return writer.finish();
}
