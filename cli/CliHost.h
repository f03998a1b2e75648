// The host of orbil-asm: no windows, nothing to pump; the program directory is the folder of the
// running executable.
#pragma once

#include "HostApplication.h"

class TCliHost : public THostApplication {
public:
    std::string programDirectory() const override;
    void processMessages() override {}
    bool hasGui() const override { return false; }
    QWidget* parentWindow() const override { return nullptr; }
};
