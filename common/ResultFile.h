// Reading the result file (.ERR) of an assembly run into records, for every front end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "StringList.h"

// One line: "pass kind number line macroline file", and after a tab the text of an ECHO or ERROR
// statement (kind C) or the system's reason of an output file that could not be written.
struct TResultRecord {
    int32_t pass = 0;
    char kind = 'W'; // see resultkind in ParserResults.h
    int32_t number = 0;
    int32_t line = 0;
    int32_t macroLine = 0;
    std::string file; // full path, "?" for none; may contain blanks
    std::string text;
};

// Fields are separated by runs of blanks; the file is everything from the sixth field to the tab
// (or the end). Missing or malformed fields read as 0, kind W and an empty file, as an editor shows
// them; the result is true only for a line with all five leading fields well formed.
bool parseResultLine(std::string_view line, TResultRecord& record);
// The well-formed lines of a result file's lines, in order.
std::vector<TResultRecord> resultRecords(const TStringList& lines);
// The same from the file; false when it cannot be read.
bool readResultFile(const std::string& path, std::vector<TResultRecord>& records);
