// The exported functions of libParser.so. Strings hold Windows-1252 bytes; an in-out string is
// replaced by the callee.
#pragma once

#include <cstdint>
#include <string>

#include "ASMSpecialInfo.h"
#include "HostApplication.h"
#include "StringList.h"

#define PARSER_EXPORT extern "C" __attribute__((visibility("default")))

// Parses the engine options, stores the include search path, binds the back-end and passes it its
// options. 0 = ready, 501 = back-end not loadable, 502 = entry point missing, 503 = newer engine needed.
PARSER_EXPORT int32_t PARSER_SETUP(const std::string& engineOptions, const std::string& searchPath,
                                   const std::string& backendFile, const std::string& backendOptions,
                                   THostApplication* app);
// Unbinds and unloads the back-end.
PARSER_EXPORT void PARSER_CLEAR();
// Message text of an error, warning or hint number; language 1 = German, any other = English.
PARSER_EXPORT void PARSER_GETERRORTEXT(std::string& text, int32_t language, int32_t number);
// Runs the three passes over the main file; returns errors + warnings.
PARSER_EXPORT int32_t PARSER_ASSEMBLE(const std::string& mainFile, THostApplication* app, int32_t language,
                                      TASMSpecialInfo* info);
// Lists every back-end in the program directory with its processor family.
PARSER_EXPORT void PARSER_ENUMFAMILIES(TStringList& files, TStringList& families, THostApplication* app);
