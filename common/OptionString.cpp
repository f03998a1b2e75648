// Option string parsing.
#include "OptionString.h"

#include <charconv>

namespace options {

void forEachItem(std::string_view text, const std::function<void(std::string_view, std::string_view)>& visit)
{
    // Items are cut at each ;, so "A=1;B;C=2" visits (A, 1) and (B, empty) but never C, which has
    // no closing ;.
    for (std::size_t semi = text.find(';'); semi != std::string_view::npos; semi = text.find(';')) {
        const std::string_view item = text.substr(0, semi);
        text.remove_prefix(semi + 1);
        const std::size_t eq = item.find('=');
        if (eq == std::string_view::npos)
            visit(item, std::string_view());
        else
            visit(item.substr(0, eq), item.substr(eq + 1));
    }
}

// Surrounding blanks and one leading + are allowed, so " +42 " gives 42; "12x", an empty or
// all-blank text and a number outside int fail and leave result unchanged.
bool intValue(std::string_view value, int& result)
{
    std::size_t pos = 0;
    while (pos < value.size() && value[pos] == ' ')
        ++pos;
    std::size_t end = value.size();
    while (end > pos && value[end - 1] == ' ')
        --end;
    if (pos < end && value[pos] == '+')
        ++pos;
    int v = 0;
    const auto [ptr, ec] = std::from_chars(value.data() + pos, value.data() + end, v);
    if (ec != std::errc() || ptr != value.data() + end || pos == end)
        return false;
    result = v;
    return true;
}

} // namespace options
