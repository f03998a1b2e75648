// Prints the messages of a run in the PATH:LINE: form that editors and CI tools parse, then a
// one-line summary.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "ASMSpecialInfo.h"
#include "ResultFile.h"

// Prints every message; returns the number of closing hint lines among them (the engine counts
// that line among the warnings).
int printMessages(const std::vector<TResultRecord>& records, int language, std::FILE* out);

// "3 errors, 1 warning; 1234 lines; code 512 bytes at 0100h"; the closing hint is no warning here.
std::string summaryLine(const TASMSpecialInfo& info, int hints, int language);
