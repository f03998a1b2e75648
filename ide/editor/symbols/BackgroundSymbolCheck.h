// The background symbol check: one worker thread that reads the assembler files of a project into
// the engine's symbol tracking while the user goes on working.
//
// The thread works on its own copy of the names and touches nothing else: for each name it checks
// the stop request (an atomic) and calls the file step (PARSER_SYMBOLTRACKADDFILE); at its end it
// sets the finished flag (an atomic, released). The owner, in the user-interface thread, polls that
// flag, joins the thread and only then reads or frees anything the thread used.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class TBackgroundSymbolCheck {
public:
    // How the thread reads one file into the engine (tests put a slower step in its place).
    using TFileStep = void (*)(const std::string& file);

    // Starts the thread at once, below normal priority, on the ".ASM" files (letter case ignored)
    // of the list, in order.
    explicit TBackgroundSymbolCheck(const std::vector<std::string>& files, TFileStep step);
    // Stops and joins a thread that is still running.
    ~TBackgroundSymbolCheck();
    TBackgroundSymbolCheck(const TBackgroundSymbolCheck&) = delete;
    TBackgroundSymbolCheck& operator=(const TBackgroundSymbolCheck&) = delete;

    // The thread leaves out the files it has not begun yet.
    void RequestStop() { stop_.store(true, std::memory_order_release); }
    // The thread has done its last step (it may still be returning): Join() does not wait long.
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // Waits for the thread's end; once only, later calls return at once.
    void Join();

    static bool IsAsmFile(const std::string& name);

private:
    void execute();

    const std::vector<std::string> files_;
    const TFileStep step_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    std::thread thread_; // last: started when everything it reads is in place
};
