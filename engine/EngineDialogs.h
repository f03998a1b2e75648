// The engine's windows live in libOrbilDialogs.so, loaded only when the host has a GUI: the options
// dialog and the progress window. This header is what libParser.so and that library share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "HostApplication.h"

// A back-end the options dialog offers.
struct TBackendChoice {
    std::string fileName; // as found in the program directory
    std::string path;
    std::string family;
};

// Shows the engine options dialog; on OK replaces the three strings and returns true.
using TParserConfigureDialog = bool (*)(std::string& engineOptions, std::string& backendFile,
                                        std::string& backendOptions, const std::vector<TBackendChoice>& choices,
                                        THostApplication* app, int32_t language);
constexpr const char* kParserConfigureEntry = "ORBIL_DIALOG_PARSER_CONFIGURE";

// The progress window of a run.
class TProgressDisplay {
public:
    virtual ~TProgressDisplay() = default;
    virtual void setTitle(const std::string& title) = 0;
    virtual void setMinimum(int32_t value) = 0;
    virtual void setMaximum(int32_t value) = 0;
    virtual void setPosition(int32_t value) = 0;
    virtual void showState(const std::string& file, int32_t line, int32_t lines, int32_t errors, int32_t warnings) = 0;
    virtual bool aborted() const = 0;
};

// Creates (and shows) the progress window; the engine deletes it at the end of the run.
using TCreateProgressDisplay = TProgressDisplay* (*)(QWidget* parent, int32_t language);
constexpr const char* kProgressDisplayEntry = "ORBIL_DIALOG_PROGRESS";
