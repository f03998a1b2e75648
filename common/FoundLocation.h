// The location of a searched address as the engine reports it in TASMSpecialInfo::FoundLocation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct TFoundLocation {
    int32_t line = 0;      // source line, 1-based (0: none)
    int32_t macroLine = 0; // line inside the macro body, 0 outside macros
    std::string file;      // "?" when no file was open
};

// "line:macroline:file" (the file may itself contain ":"); false for an empty or malformed text.
bool parseFoundLocation(std::string_view text, TFoundLocation& location);
