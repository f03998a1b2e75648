// Reading the label table (.TAB) of an assembly run: one line per label definition,
// "NAME=VALUE:LINE:MACROLINE:FILE" (VALUE decimal, the file may itself contain ":").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FoundLocation.h"

struct TLabelRecord {
    std::string name;      // as written
    std::string valueText; // VALUE as written
    int32_t value = 0;     // 0 when VALUE is no number
    TFoundLocation location;
};

// One line (a trailing CR is ignored); false when it has no "=" after a name or its location does
// not parse. The record is changed only by a line that parses.
bool parseLabelLine(std::string_view line, TLabelRecord& record);
// The well-formed lines of a label table, in order; false when the file cannot be read.
bool readLabelTableFile(const std::string& path, std::vector<TLabelRecord>& records);
