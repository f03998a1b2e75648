// Word characters.
#include "WordChars.h"

#include <algorithm>

#include <string>

#include "Ansi.h"
#include "OptionString.h"

bool isWordChar(char c, bool extendedSymbols)
{
    // Bytes of 128 and above count only with extendedSymbols; punctuation, blanks and control
    // codes never do.
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' ||
           (extendedSymbols && u >= 128);
}

void wordBounds(std::string_view text, int col, bool extendedSymbols, std::size_t& start, std::size_t& end)
{
    // A negative column becomes 0 and one past the end becomes the length. In "foo bar", col 3
    // gives [0,3), because the column just after a word still touches it; col 4 gives [4,7).
    start = end = std::min(static_cast<std::size_t>(std::max(col, 0)), text.size());
    while (start > 0 && isWordChar(text[start - 1], extendedSymbols))
        --start;
    while (end < text.size() && isWordChar(text[end], extendedSymbols))
        ++end;
}

// The engine's reading: the decimal number after "EXTENDEDSYMBOLS=" up to the next ";", letter case
// ignored; anything else is off.
bool extendedSymbolsOn(std::string_view engineOptions)
{
    constexpr std::string_view key = "EXTENDEDSYMBOLS=";
    // The text is uppercased so that both the key and the value are matched regardless of letter
    // case.
    const std::string upper = ansi::upper(engineOptions);
    const std::size_t at = upper.find(key);
    if (at == std::string::npos)
        return false;
    const std::size_t from = at + key.size();
    int value = 0;
    // Without a following ";", find gives npos and the length wraps very large; substr then takes
    // the rest of the string.
    return options::intValue(std::string_view(upper).substr(from, upper.find(';', from) - from), value) && value != 0;
}
