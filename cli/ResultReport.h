// Reads the result file of a run and prints its messages in the PATH:LINE: form that editors and
// CI tools parse, then a one-line summary.
#pragma once

#include <cstdio>
#include <string>

#include "ASMSpecialInfo.h"

struct TResultMessage {
    int pass = 0;
    char kind = 'E'; // E error, W warning, O hint, C ECHO/ERROR text
    int number = 0;
    int line = 0;
    int macroLine = 0;
    std::string file;
    std::string text; // C lines only
};

// Parses one line of a result file; false when it is not in the result-file format.
bool parseResultLine(const std::string& line, TResultMessage& message);

// Prints every message of the result file; returns the number of closing hint lines it held (the
// engine counts that line among the warnings).
int printResultFile(const std::string& errFile, int language, std::FILE* out);

// "3 errors, 1 warning; 1234 lines; code 512 bytes at 0100h"; the closing hint is no warning here.
std::string summaryLine(const TASMSpecialInfo& info, int hints, int language);
