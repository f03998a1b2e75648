// The input and result record of one assembly run, passed by address to PARSER_ASSEMBLE.
#pragma once

#include <cstdint>
#include <string>

// The fields keep their documented order. They are naturally aligned rather than packed: every
// module is built by the same compiler, and a packed std::string member would be misaligned.
struct TASMSpecialInfo {
    int32_t SearchAddress = -1;     // in: address whose code location is sought; -1 disables the search
    uint8_t CheckOnly = 0;          // in: 1 = run all passes but write no output, listing or HEX file
    std::string FoundLocation;      // out: "line:macroline:file" of the searched address, else empty
    uint8_t ListingWritten = 0;     // out
    uint8_t LabelTableWritten = 0;  // out
    std::string OutputBase;         // out: directory + name without extension of the main file
    int32_t LinesProcessed = 0;     // out: source lines read in pass 0
    int32_t ErrorsReported = 0;     // out
    int32_t WarningsReported = 0;   // out
    int32_t CodeSize = 0;           // out: size of the first segment's output file
    int32_t StartAddress = -1;      // out: start address of the first segment, -1 without code
    uint8_t VersionMajor = 0;       // in: _VERSION = major * 256 + minor
    uint8_t VersionMinor = 0;       // in
    int32_t BuildNumber = -1;       // in: _BUILD; negative defines neither _VERSION nor _BUILD
};
