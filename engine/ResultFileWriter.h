// The result file (.ERR) of a run: errors, warnings, the closing hint and ECHO texts, one line each,
// counted as they are written. The lines are kept as well, so that a result file that cannot be
// written still reaches the host with everything it would have held.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "OutputFile.h"
#include "PassState.h"
#include "StringList.h"

class TResultFileWriter {
public:
    TResultFileWriter(const TPassState& state, bool warnings) : state_(state), warnings_(warnings) {}

    // Starts the result file of a run.
    void create(const std::string& path);
    // An error at the current position; the error past the limit adds error 21 and, with mayStop,
    // ends the run (ETooManyErrors).
    void reportError(int32_t number, bool mayStop = true);
    // The same for an earlier line, whose location (state locationText(' ')) was kept.
    void reportErrorAt(int32_t number, const std::string& location);
    // A warning, written and counted only while warnings are on.
    void reportWarning(int32_t number);
    // The hint that the run had no errors (written and counted like a warning).
    void reportCompleted();
    // The text of an ECHO or ERROR statement.
    void writeText(std::string_view text);
    // An output file that could not be written: an error located at that file, with the system's
    // reason after a tab. Never ends the run.
    void reportOutputFailure(const std::string& file, const std::string& reason);
    // A failure no error number covers (something the engine or a back-end threw): the internal
    // error of the run (no file, line 0) with the failure's text after a tab. Never ends the run.
    void reportFailure(std::string_view text);
    // Puts the result file into place; when that fails, the failure is added to the kept lines.
    void finish();

    int32_t errors() const { return errors_; }
    int32_t warnings() const { return warningCount_; }
    // Every line of the run's result file (also the ones it could not take).
    const TStringList& lines() const { return lines_; }
    bool written() const { return written_; }

private:
    void writeLine(char kind, int32_t number, std::string_view location, std::string_view text = {});

    const TPassState& state_;
    const bool warnings_;
    TOutFile file_;
    TStringList lines_;
    int32_t errors_ = 0;
    int32_t warningCount_ = 0;
    bool created_ = false;
    bool written_ = false;
};
