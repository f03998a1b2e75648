// Lines as the engine sees them.
#include "EngineLine.h"

#include <algorithm>

#include "Ansi.h"
#include "HiliteClasses.h"
#include "ParserExports.h"

// lower_bound runs over every entry but the last, so a column past the line's end gives the byte
// count. With columns {0,1,3,4}, column 2 gives byte 2 and column 5 gives byte 3.
std::size_t TEngineLine::byteOfColumn(int character) const
{
    // columns holds one entry per byte and one past the end, ascending.
    const auto it = std::lower_bound(columns.begin(), columns.end() - 1, character);
    return static_cast<std::size_t>(it - columns.begin());
}

TEngineLine engineLine(std::string_view utf8Line)
{
    TEngineLine line;
    line.ansi = ansi::fromUtf8(utf8Line, &line.columns);
    PARSER_GETHILITESTRING(line.codes, line.ansi, 0);
    // Codes are padded with plain, or cut, to exactly one per byte, so that byte indexes into
    // codes and ansi agree.
    line.codes.resize(line.ansi.size(), static_cast<char>(hilite::kPlain));
    return line;
}

std::vector<TToken> tokensOf(const TEngineLine& line)
{
    std::vector<TToken> tokens;
    const std::string& codes = line.codes;
    // Splits the codes into maximal runs of one class, skipping plain runs; the tokens come out in
    // order and do not overlap.
    for (std::size_t i = 0; i < codes.size();) {
        const auto cls = static_cast<uint8_t>(codes[i]);
        std::size_t end = i + 1;
        while (end < codes.size() && static_cast<uint8_t>(codes[end]) == cls)
            ++end;
        if (cls != hilite::kPlain)
            tokens.push_back({i, end, cls});
        i = end;
    }
    return tokens;
}

std::optional<TToken> tokenAt(const TEngineLine& line, std::size_t byte)
{
    // A token that covers the byte wins over one that ends right before it.
    std::optional<TToken> before;
    for (const TToken& token : tokensOf(line)) {
        if (token.begin <= byte && byte < token.end)
            return token;
        if (token.end == byte)
            before = token;
    }
    return before;
}

// Only '\n' ends a line here; a '\r' before it is stripped. A line past the end gives an empty
// view.
std::string_view lineOfText(std::string_view text, int line)
{
    std::size_t start = 0;
    for (int i = 0; i < line; ++i) {
        const std::size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos)
            return {};
        start = nl + 1;
    }
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos)
        end = text.size();
    if (end > start && text[end - 1] == '\r')
        --end;
    return text.substr(start, end - start);
}
