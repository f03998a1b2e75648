// What front ends read from the engine's answers: the results of PARSER_SETUP and PARSER_ASSEMBLE
// and the kinds of the lines of a result file (.ERR).
#pragma once

#include <cstdint>

// Results of PARSER_SETUP; the texts of the failures come from PARSER_GETERRORTEXT.
namespace setupresult {
constexpr int32_t kReady = 0;
constexpr int32_t kBackendNotLoadable = 501;
constexpr int32_t kBackendDamaged = 502;     // an entry point is missing
constexpr int32_t kBackendTooNew = 503;      // the back-end needs a newer engine
// The back-end is bound, but its processor is not described (processor file missing or damaged,
// or a processor type the file does not know); PARSER_GETSETUPMESSAGE names what is wrong.
constexpr int32_t kProcessorUnavailable = 504;
// Refused: an assembly run is in progress (a call from inside THostApplication::processMessages()).
constexpr int32_t kBusy = 505;
// The back-end or the engine failed in a way no other result covers (it threw); the back-end is
// unbound, and PARSER_GETSETUPMESSAGE gives the failure's text.
constexpr int32_t kFailed = 506;
} // namespace setupresult

// Results of PARSER_ASSEMBLE other than errors + warnings (0 and more).
namespace assembleresult {
// Refused: an assembly run is in progress; the info record is left untouched.
constexpr int32_t kBusy = -1;
// The run ended by a failure no error number covers (the engine or the back-end threw). The run
// was finished as usual; its result lines end with an internal-error line (kInternalError) that
// carries the failure's text after a tab.
constexpr int32_t kFailed = -2;
} // namespace assembleresult

// Kind letters of the result-file lines: "pass kind number line macroline file[<tab>text]".
namespace resultkind {
constexpr char kError = 'E';
constexpr char kWarning = 'W';
constexpr char kHint = 'O'; // "Operation completed without errors" (number 1002)
constexpr char kText = 'C'; // ECHO and ERROR texts, after the tab
} // namespace resultkind

// Error number of an output file that could not be written. Its line names the file in place of a
// source file (line 0) and carries the system's reason after a tab.
constexpr int32_t kOutputFileError = 113;
// Error number of a failure no other number covers. Its line at the end of a run's result names no
// file (line 0, file "?") and may carry the failure's text after a tab (see assembleresult::kFailed).
constexpr int32_t kInternalError = 105;
