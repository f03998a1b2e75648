// The syntax check: one engine run over a main file in check mode, with the client's unsaved texts
// in place of the files on disk, turned into diagnostics per file.
//
// The engine writes its result file and label table beside the main file even in check mode. So
// that nothing lands in the user's folders, the run's main file is a copy of its text under the same name in a scratch
// folder of the server; the main file's real folder comes first in the include search path, so that
// its includes resolve as they would beside it. Messages about the copy are reported for the original.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "LabelTableFile.h"
#include "ServerConfig.h"

namespace lspseverity {
constexpr int kError = 1;
constexpr int kWarning = 2;
constexpr int kInformation = 3;
} // namespace lspseverity

struct TDiagnostic {
    int line = 0; // 0-based
    int severity = lspseverity::kError;
    std::string message; // UTF-8
};

// Diagnostics by absolute file path; the main file is always present (empty when clean). Failures
// that stopped the check before it read a line (the main file unreadable, the back-end not
// loadable) come under kNoFile: the client shows them at the document that started the check.
using TDiagnosticsByFile = std::map<std::string, std::vector<TDiagnostic>>;
inline const std::string kNoFile;

// What a check found besides its messages: the label table of the run and the files it read.
struct TCheckResult {
    TDiagnosticsByFile diagnostics;
    std::vector<TLabelRecord> labels; // in the order of definition; files as absolute paths
    std::vector<std::string> inputs;  // every file the run read, the main file first
};

class TChecker {
public:
    // scratchDir: a folder of the server's own, emptied after each run.
    explicit TChecker(std::string scratchDir) : scratchDir_(std::move(scratchDir)) {}
    // texts: the UTF-8 texts the client holds, by absolute path; idle: called now and then during
    // the run.
    TCheckResult check(const TServerConfig& config, const std::string& mainFile,
                       const std::map<std::string, std::string_view>& texts, const std::function<void()>& idle = {}) const;

private:
    void clearScratch() const;

    std::string scratchDir_;
};
