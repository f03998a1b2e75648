// What the engine may ask of the IDE: its program directory, message processing during a run, and
// a parent for the engine's windows.
#pragma once

#include "HostApplication.h"

class TIdeHost : public THostApplication {
public:
    std::string programDirectory() const override;
    void processMessages() override;
    bool hasGui() const override { return true; }
    QWidget* parentWindow() const override;
};
