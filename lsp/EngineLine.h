// Lines of the client's UTF-8 text as the engine sees them: in its encoding, with its colouring
// classes, and with the UTF-16 column of every byte, so that positions go both ways.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TEngineLine {
    std::string ansi;         // Windows-1252, one byte per character
    std::vector<int> columns; // UTF-16 column of each byte, and the column after the last one
    std::string codes;        // colouring class of each byte (hilite::...), symbol check off

    // The byte at a UTF-16 column (the line's length past its end).
    std::size_t byteOfColumn(int character) const;
};

// A run of bytes of one colouring class other than plain: a word, number, string or comment.
struct TToken {
    std::size_t begin = 0;
    std::size_t end = 0;
    uint8_t cls = 0;
    std::string_view textIn(const TEngineLine& line) const { return std::string_view(line.ansi).substr(begin, end - begin); }
};

// Classifies the line with the colouring lists the engine prepared last.
TEngineLine engineLine(std::string_view utf8Line);
std::vector<TToken> tokensOf(const TEngineLine& line);
// The token that covers the byte, or else the one that ends right before it (a word just typed).
std::optional<TToken> tokenAt(const TEngineLine& line, std::size_t byte);

// The line (0-based) of UTF-8 text without its line end; empty past the end.
std::string_view lineOfText(std::string_view text, int line);
// Calls f(lineNumber, line) for every line of the text (LF or CR LF ends a line).
template <typename F> void forEachLine(std::string_view text, F&& f)
{
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start && text[end - 1] == '\r')
            --end;
        f(number++, text.substr(start, end - start));
        start = next;
    }
}
