// What the engine and the back-ends may ask of the program that loaded them.
#pragma once

#include <string>

#include "SourceProvider.h"

class QWidget;

class THostApplication {
public:
    virtual ~THostApplication() = default;
    // Folder of the running program, ending in '/': back-ends and data files are found there.
    virtual std::string programDirectory() const = 0;
    // Lets the user interface react during a long run; does nothing without a GUI.
    virtual void processMessages() = 0;
    // True when windows (progress window, options dialogs) may be shown.
    virtual bool hasGui() const = 0;
    // Parent for dialogs; nullptr without a GUI.
    virtual QWidget* parentWindow() const = 0;
    // The sources the host holds in memory, asked before the disk during PARSER_ASSEMBLE; nullptr
    // (the default) reads every file from the disk.
    virtual const TSourceProvider* sourceProvider() const { return nullptr; }
};
