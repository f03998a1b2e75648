// The engine's host in the benchmarks: the build's program directory, no event processing, and a
// GUI when the benchmark shows windows (the engine then loads its dialogs library).
#pragma once

#include <string>

#include "HostApplication.h"

class TBenchHost : public THostApplication {
public:
    explicit TBenchHost(bool gui = false) : gui_(gui) {}
    std::string programDirectory() const override { return ORBIL_BIN_DIR; }
    void processMessages() override {}
    bool hasGui() const override { return gui_; }
    QWidget* parentWindow() const override { return nullptr; }

private:
    bool gui_;
};
