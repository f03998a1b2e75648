// The exported functions of libParser.so. Strings hold Windows-1252 bytes; an in-out string is
// replaced by the callee.
//
// Calls during a run. PARSER_ASSEMBLE calls THostApplication::processMessages() every 123 lines,
// and the host's event handlers may call back into the engine from there. These calls are refused
// while a run is active, with a defined result and no other effect:
//   PARSER_SETUP      returns setupresult::kBusy (505)
//   PARSER_CLEAR      does nothing (the back-end stays bound)
//   PARSER_ASSEMBLE   returns assembleresult::kBusy (-1) and leaves the info record untouched
//   PARSER_CONFIGURE  shows no dialog and leaves the three strings unchanged
// Every other export may be called from inside processMessages(): PARSER_GETERRORTEXT,
// PARSER_GETSETUPMESSAGE, PARSER_GETRESULTLINES and PARSER_GETRUNFILES (the last finished run),
// PARSER_ENUMFAMILIES, PARSER_ENUMPROCESSORS, PARSER_GETINFORMATIONTEXT and the editor services.
//
// Failures. No exception leaves an export. A failure no error number covers (the engine or a
// back-end throws, for example a back-end's own std::exception) ends the call with a defined result:
//   PARSER_SETUP        returns setupresult::kFailed (506); the back-end is unbound (as after
//                       PARSER_CLEAR) and PARSER_GETSETUPMESSAGE gives the failure's text
//   PARSER_ASSEMBLE     returns assembleresult::kFailed (-2). The run is finished as usual: files
//                       closed, the result file written, the info record filled, the engine ready
//                       for the next run. The result lines (PARSER_GETRESULTLINES and the .ERR file)
//                       end with "pass E 105 0 0 ?" and, after a tab, the failure's text (what() of
//                       a std::exception), as an E113 line carries the system's reason; the line of
//                       the source that failed is reported before it as error 500
//   PARSER_CLEAR        ends with no further effect
//   PARSER_PREPARESYNTAXHILITE  the colouring lists, syntax-help rules and help file stay as they were
//   PARSER_CONFIGURE    the three strings stay as they were
//   PARSER_SYMBOLTRACK, PARSER_SYMBOLTRACKADD, PARSER_SYMBOLTRACKADDFILE, PARSER_SYMBOLTRACKCLEAR
//                       the known-symbol set keeps the changes made before the failure
//   PARSER_GETERRORTEXT, PARSER_GETSETUPMESSAGE
//                       the text of the internal error (105) in the language asked for
//   PARSER_GETHILITESTRING  class 0 (hilite::kPlain) for every character of the line
//   PARSER_GETRESULTLINES   returns 0 with an empty list
//   PARSER_GETRUNFILES      two empty lists
//   PARSER_SYMBOLTRACKFILLFITS  returns 0
//   PARSER_ENUMFAMILIES, PARSER_GETINFORMATIONTEXT
//                       a back-end that fails to tell its family or version is left out; any
//                       other failure leaves empty lists or an empty text
//   PARSER_ENUMPROCESSORS, PARSER_FILLSYNTAXHELP, PARSER_FILLKEYWORDS  empty lists
//   PARSER_SYNTAXHELP   an empty text
#pragma once

#include <cstdint>
#include <string>

#include "ASMSpecialInfo.h"
#include "HostApplication.h"
#include "ParserResults.h"
#include "StringList.h"

#define PARSER_EXPORT extern "C" __attribute__((visibility("default")))

// Parses the engine options, stores the include search path, binds the back-end and passes it its
// options. Results in setupresult: 0 = ready, 501 = back-end not loadable, 502 = entry point
// missing, 503 = newer engine needed, 504 = the back-end is bound but cannot describe the chosen
// processor (PARSER_GETSETUPMESSAGE tells why), 505 = refused during a run, 506 = the back-end failed
// (see Failures above).
// The engine keeps the value of every option key that an options string leaves out. A host that
// wants a run to depend on its string alone puts this in front of it (later items win).
inline constexpr const char* kEngineOptionsOff =
    "LABELMODE=0;LISTING=0;LISTINGMACROS=0;LABELTAB=0;WARNINGS=0;INTELHEX=0;EXTENDEDSYMBOLS=0;";
PARSER_EXPORT int32_t PARSER_SETUP(const std::string& engineOptions, const std::string& searchPath,
                                   const std::string& backendFile, const std::string& backendOptions,
                                   THostApplication* app);
// Unbinds and unloads the back-end.
PARSER_EXPORT void PARSER_CLEAR();
// Message text of an error, warning or hint number; language 1 = German, any other = English.
PARSER_EXPORT void PARSER_GETERRORTEXT(std::string& text, int32_t language, int32_t number);
// Why the last PARSER_SETUP answered 504: the processor and the processor file in question, in the
// language given (1 = German); or why it answered 506: the failure's text; empty when the bound
// back-end describes its processor.
PARSER_EXPORT void PARSER_GETSETUPMESSAGE(std::string& text, int32_t language);
// Runs the three passes over the main file; returns errors + warnings, assembleresult::kBusy (-1)
// when refused during a run, assembleresult::kFailed (-2) after a failure (see Failures above).
// Sources and include files come from app->sourceProvider() when it has them, else from the disk.
PARSER_EXPORT int32_t PARSER_ASSEMBLE(const std::string& mainFile, THostApplication* app, int32_t language,
                                      TASMSpecialInfo* info);
// Replaces the list with the lines of the last run's result file. Returns 1 when that file was
// written; 0 when it could not be (the list then holds everything it would have held, and an
// error line that names it) or when no run has finished yet.
PARSER_EXPORT int32_t PARSER_GETRESULTLINES(TStringList& lines);
// Replaces the lists with the files of the last finished run (both empty before the first run):
// inputs, every file it read - the main source, INCLUDE and CAT files, INCLUDEBINARY and
// PARAMETERFILE files - once each, full names as the run resolved them, in the order first read
// (a main file that could not be found leaves it empty); outputs, the code files its segments name
// (full names; the first segment's first), also after a syntax check, which writes none of them.
PARSER_EXPORT void PARSER_GETRUNFILES(TStringList& inputs, TStringList& outputs);
// Lists every back-end in the program directory with its processor family.
PARSER_EXPORT void PARSER_ENUMFAMILIES(TStringList& files, TStringList& families, THostApplication* app);
// Lists the processor types a back-end knows (its PROCTYPE values) with their descriptions; both
// lists stay empty for a back-end that cannot be loaded or does not list its types.
PARSER_EXPORT void PARSER_ENUMPROCESSORS(const std::string& backendFile, TStringList& names, TStringList& descriptions,
                                         THostApplication* app);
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
// The words of the colouring lists (the back-end's instructions, registers, conditions and
// predefined symbols, the engine's directives and operators), upper case, sorted within each list,
// each once; classes holds the colouring class of every word (hilite::kInstruction, kDirective,
// kRegister, kCondition, kOperator, kSymbol), one byte per word.
PARSER_EXPORT void PARSER_FILLKEYWORDS(TStringList& words, std::string& classes);
