// The engine's host in the language server: no windows, nothing to pump (the engine must not load
// the dialog library), the program directory of the executable, and optionally the sources the
// client holds in memory; while a run goes on, it lets the server read the client's messages.
#pragma once

#include <functional>

#include "HostApplication.h"

class TLspHost : public THostApplication {
public:
    // idle: called while a run goes on (the engine's processMessages), to take in the client's input.
    explicit TLspHost(const TSourceProvider* sources = nullptr, std::function<void()> idle = {})
        : sources_(sources), idle_(std::move(idle))
    {
    }
    std::string programDirectory() const override;
    void processMessages() override
    {
        if (idle_)
            idle_();
    }
    bool hasGui() const override { return false; }
    QWidget* parentWindow() const override { return nullptr; }
    const TSourceProvider* sourceProvider() const override { return sources_; }

private:
    const TSourceProvider* sources_;
    std::function<void()> idle_;
};
