// What each back-end library implements; the frame's exported ASM_* entry points forward to it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "HostApplication.h"
#include "StringList.h"

class TBackend {
public:
    virtual ~TBackend() = default;

    virtual const char* family() const = 0;
    virtual int32_t neededParserVersion() const { return 1; }
    virtual std::string versionText() const = 0;
    virtual const char* syntaxHelpName() const = 0;
    virtual const char* syntaxRuleName() const = 0;

    // The assembly copy of the settings.
    virtual void setupOptions(std::string_view options) = 0;
    // What keeps the back-end from describing the processor of the last setupOptions(); empty when
    // nothing does (language 1 = German).
    virtual std::string setupError(int32_t /*language*/) const { return std::string(); }
    // The processor types PROCTYPE takes, with the description the options dialog shows.
    virtual void listProcessors(TStringList& names, TStringList& descriptions) const = 0;
    virtual void fillCommandList(TStringList& list) const = 0;
    virtual void fillPredefLabels(TStringList& list) const = 0;
    virtual void assemble(std::string& result, int32_t command, const TStringList& operands, uint8_t pass) = 0;
    virtual std::string errorText(int32_t code, int32_t language) const = 0;

    // The highlighting copy and the colouring word lists.
    virtual void hiliteSetup(std::string_view options) = 0;
    virtual std::string hiliteCommands() const = 0;
    virtual std::string hiliteBranchCommands() const = 0;
    virtual std::string hiliteRegisters() const = 0;
    virtual std::string hiliteConditions() const = 0;
    virtual std::string hilitePseudoCommands() const = 0;

    // Shows the options dialog (only called when the host has a GUI); on OK stores the settings and
    // replaces the options string, on Cancel changes nothing.
    virtual void configure(std::string& options, THostApplication* app, int32_t language) = 0;
};

// The back-end of this library.
TBackend& theBackend();
