// The editor's side of the engine's symbol tracking: every line change of a project file goes to
// the engine, or waits in a queue while the background check is reading the project's files; the
// check is started, stopped, waited for and finished here, all in the user-interface thread.
//
// While a check runs, this thread leaves the engine's symbol table to it: line changes are
// queued, and callers ask Running() before they complete symbols or ask for symbol marks. When the
// check ends for any reason (Poll() sees its end, Stop(), Wait()), the thread is joined, the queue
// goes to the engine in the order it came, and onFinished runs: exactly once per check.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BackgroundSymbolCheck.h"

class TSymbolTracking {
public:
    TSymbolTracking();
    // Stops a running check (without telling onFinished).
    ~TSymbolTracking();
    TSymbolTracking(const TSymbolTracking&) = delete;
    TSymbolTracking& operator=(const TSymbolTracking&) = delete;

    // How the next check reads a file into the engine (PARSER_SYMBOLTRACKADDFILE).
    TBackgroundSymbolCheck::TFileStep FileStep;
    // A check ended and its queue went to the engine.
    std::function<void()> onFinished;

    // A line changed (both texts), was inserted (old text empty) or removed (new text empty).
    void TrackLineChange(const std::string& newText, const std::string& oldText);
    // Stops a running check, resets the engine's table and starts a check of the files.
    void Start(const std::vector<std::string>& files);
    // The same without resetting the table: the files' symbols join those it holds.
    void StartAdding(const std::vector<std::string>& files);
    // Asks a running check to leave out the files it has not begun, and waits for its end.
    void Stop();
    // Waits until a running check has read all its files.
    void Wait();
    // The timer's look: when the check has ended, it is finished here; true then.
    bool Poll();
    bool Running() const { return check_ != nullptr; }
    std::size_t PendingCount() const { return pending_.size(); }

private:
    void finished();

    std::unique_ptr<TBackgroundSymbolCheck> check_;
    std::vector<std::pair<std::string, std::string>> pending_; // (new text, old text)
};
