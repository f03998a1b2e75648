// The layout of a listing line: address, up to five bytes, label, command, parameters and comment in
// fixed columns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct TSplitLine;

// Composes the listing line(s) of one source line. A label too long for its column gets a line of
// its own (first); first stays empty otherwise.
void composeListingLines(int32_t address, std::string_view hexBytes, bool outputOff, const TSplitLine& line,
                         std::string& first, std::string& second);
