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
// Shows the engine options dialog; on OK the three strings are replaced.
PARSER_EXPORT void PARSER_CONFIGURE(std::string& engineOptions, std::string& backendFile, std::string& backendOptions,
                                    THostApplication* app, int32_t language);

// Editor services. The known-symbol set may be filled from a second thread while the first asks
// for colouring without the symbol check and for syntax help.
//
// Builds the colouring word lists and loads the syntax-help rules (the second string is not used).
PARSER_EXPORT void PARSER_PREPARESYNTAXHILITE(const std::string& engineOptions, const std::string& unused,
                                              const std::string& backendFile, const std::string& backendOptions,
                                              THostApplication* app);
// One class code per character of the line.
PARSER_EXPORT void PARSER_GETHILITESTRING(std::string& codes, const std::string& line, uint8_t symbolCheck);
// Updates the known-symbol set for a changed line.
PARSER_EXPORT void PARSER_SYMBOLTRACK(const std::string& newLine, const std::string& oldLine);
// Resets the known-symbol set to the predefined symbols; the result has no meaning.
PARSER_EXPORT int32_t PARSER_SYMBOLTRACKCLEAR();
PARSER_EXPORT void PARSER_SYMBOLTRACKADD(const TStringList& lines);
// A missing file is ignored.
PARSER_EXPORT void PARSER_SYMBOLTRACKADDFILE(const std::string& file);
// Adds every known symbol beginning with the prefix to the list; 1 when the list is not empty.
PARSER_EXPORT int32_t PARSER_SYMBOLTRACKFILLFITS(const std::string& prefix, TStringList& list);
// Version text of the engine and of every back-end.
PARSER_EXPORT void PARSER_GETINFORMATIONTEXT(std::string& text, THostApplication* app);
// One-line syntax help for the statement of a line, empty if none.
PARSER_EXPORT void PARSER_SYNTAXHELP(std::string& text, const std::string& line);
// The engine's syntax-help topics followed by the back-end's.
PARSER_EXPORT void PARSER_FILLSYNTAXHELP(TStringList& list);
