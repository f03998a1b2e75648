// One assembly run as a value: the set-up of the engine with the run's options, the run itself with
// the editor's unsaved texts handed over in memory, and what came of it. While a run is in progress
// Running() is true; the engine calls back for event processing, so the rest of the program asks
// it before it starts anything that could interfere.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "ASMSpecialInfo.h"
#include "RunMessage.h"

class THostApplication;
class TLocalOptions;
class TProject;
class TSourceProvider;

// The main file of a run and the option set it is assembled with.
struct TRunPlan {
    QString mainFile;     // empty: nothing to assemble
    bool projectMode = false; // the main file belongs to the project: the project's options apply
    QString engineOptions, searchPath, library, backendOptions;
    int32_t language = 1; // of the engine's and the back-end's messages (1 = German)
};

// The project's main file when the current file belongs to a project that has one, else the current
// file, with the option set of the project or of the settings. An unnamed current file ("*" in the
// name) gives no main file: it has to be saved first.
TRunPlan PlanRun(const TProject& project, const TLocalOptions& settings, const QString& currentFile);

enum class TRunOutcome {
    NotRun,       // refused: another run is in progress, or there is no main file
    SetupFailed,  // the back-end could not be bound; Failure says why
    EngineFailed, // the run ended by a failure no error number covers; Failure says why
    Finished,     // the run went through (with or without errors)
};

struct TRunResult {
    TRunOutcome Outcome = TRunOutcome::NotRun;
    int32_t Code = 0;  // PARSER_SETUP's result when the set-up failed, else PARSER_ASSEMBLE's
    QString Failure;   // the message for the user of SetupFailed and EngineFailed
    // The run's messages (errors, warnings, hints, ECHO texts), in the engine's order.
    std::vector<TRunMessage> Messages;
    // What the engine counted (Finished and EngineFailed): errors, warnings (without the closing
    // "completed without errors" line), bytes of code; and
    // whether the run only checked the syntax (no output written).
    int32_t Errors = 0;
    int32_t Warnings = 0;
    int32_t CodeSize = 0;
    bool CheckOnly = false;
};

// The one line that tells how a run ended, for the editor's status bar: the counts of a finished
// run, or why it did not go through; empty for a run that did not take place.
QString RunOutcomeText(const TRunResult& run);

class TAssemblyRunner {
public:
    explicit TAssemblyRunner(THostApplication* host) : host_(host) {}

    bool Running() const { return running_; }
    // Told when a run starts and when it ends, however it ends.
    std::function<void(bool running)> onRunningChanged;

    // Sets up the engine for the plan and assembles its main file; sources (may be null) holds
    // the texts the engine reads before the disk. info carries the run's wishes (CheckOnly,
    // SearchAddress, version) in and the engine's answers out. The engine is cleared afterwards.
    TRunResult Run(const TRunPlan& plan, TASMSpecialInfo& info, const TSourceProvider* sources);

private:
    THostApplication* host_;
    bool running_ = false;
};
