// A file step for the background symbol check that waits at a gate before it reads its file, so
// that a test knows the check is inside a file for as long as it needs; and an opener that opens
// the gate a little later from a thread of its own, for the calls that wait for the check.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "ParserExports.h"

inline std::atomic<int> stepsStarted{0};
inline std::atomic<bool> gateOpen{false};

inline void gatedStep(const std::string& file)
{
    stepsStarted.fetch_add(1, std::memory_order_acq_rel);
    while (!gateOpen.load(std::memory_order_acquire))
        std::this_thread::yield();
    PARSER_SYMBOLTRACKADDFILE(file);
}

class TLateOpener {
public:
    TLateOpener()
        : thread_([] {
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
              gateOpen.store(true, std::memory_order_release);
          })
    {
    }
    ~TLateOpener() { thread_.join(); }
    TLateOpener(const TLateOpener&) = delete;
    TLateOpener& operator=(const TLateOpener&) = delete;

private:
    std::thread thread_;
};
