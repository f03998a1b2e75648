// The engine's host in the language server: no windows, nothing to pump (the engine must not load
// the dialog library), the program directory of the executable, and optionally the sources the
// client holds in memory.
#pragma once

#include "HostApplication.h"

class TLspHost : public THostApplication {
public:
    explicit TLspHost(const TSourceProvider* sources = nullptr) : sources_(sources) {}
    std::string programDirectory() const override;
    void processMessages() override {}
    bool hasGui() const override { return false; }
    QWidget* parentWindow() const override { return nullptr; }
    const TSourceProvider* sourceProvider() const override { return sources_; }

private:
    const TSourceProvider* sources_;
};
