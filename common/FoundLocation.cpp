// Found-address location parser.
#include "FoundLocation.h"

#include "OptionString.h"

bool parseFoundLocation(std::string_view text, TFoundLocation& location)
{
    const std::size_t first = text.find(':');
    if (first == std::string_view::npos)
        return false;
    const std::size_t second = text.find(':', first + 1);
    // An empty file part after the second colon is rejected.
    if (second == std::string_view::npos || second + 1 >= text.size())
        return false;
    int line = 0, macroLine = 0;
    // Negative numbers are rejected. location is written only after every check passes, so a
    // failure leaves it unchanged.
    if (!options::intValue(text.substr(0, first), line) ||
        !options::intValue(text.substr(first + 1, second - first - 1), macroLine) || line < 0 || macroLine < 0)
        return false;
    location.line = line;
    location.macroLine = macroLine;
    location.file.assign(text.substr(second + 1));
    return true;
}
