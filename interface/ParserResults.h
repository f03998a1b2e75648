// What front ends read from the engine's answers: the results of PARSER_SETUP and the kinds of the
// lines of a result file (.ERR).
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
} // namespace setupresult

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
