// Option strings: items written KEY=value and ended by ";", as the engine and back-ends read them.
#pragma once

#include <functional>
#include <string_view>

namespace options {

// Calls visit(key, value) for every item that ends with ";", in order. Text after the last ";"
// is ignored; an item without "=" has an empty value.
void forEachItem(std::string_view text, const std::function<void(std::string_view key, std::string_view value)>& visit);

// A flag is off only for the value "0".
inline bool flagValue(std::string_view value) { return value != "0"; }

// Decimal integer value; false when the text is not a decimal integer.
bool intValue(std::string_view value, int& result);

} // namespace options
