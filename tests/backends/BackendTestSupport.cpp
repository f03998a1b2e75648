// Back-end test harness.
#include "BackendTestSupport.h"

#include "ParserExceptions.h"

// Lets the static evaluate callback reach the live harness. Only one harness can be in use at a
// time, because each new one takes over this pointer.
TBackendHarness* TBackendHarness::current_ = nullptr;

TBackendHarness::TBackendHarness()
    : splitter_(chars_), eval_(chars_, labels_, macros_, parameterFile_, splitter_)
{
    labels_.create();
    current_ = this;
    ASM_SETUPEVALFUNCTION(&TBackendHarness::evaluate);
    // Fills the command list at once, so commandNumber works even if setOptions is never called.
    setOptions("");
}

TBackendHarness::~TBackendHarness() { current_ = nullptr; }

int32_t TBackendHarness::evaluate(const std::string& text) { return current_->eval_.evaluate(text); }

void TBackendHarness::setOptions(const std::string& options)
{
    ASM_SETUPOPTIONS(options);
    // Cleared first because ASM_FILLCOMMANDLIST appends to the list it is given.
    commands_.clear();
    ASM_FILLCOMMANDLIST(commands_);
}

void TBackendHarness::defineLabel(const std::string& name, int32_t value) { labels_.defineLabel(name, value, true); }

int32_t TBackendHarness::commandNumber(const std::string& mnemonic) const
{
    for (std::size_t i = 0; i < commands_.count(); ++i)
        if (commands_.line(i) == mnemonic)
            return static_cast<int32_t>(i + 1);
    return -1;
}

std::string TBackendHarness::assemble(const std::string& line, int32_t address, uint8_t pass)
{
    TSplitLine split;
    splitter_.split(" " + line, 0, split);
    const int32_t number = commandNumber(split.command);
    if (number < 0)
        return "unknown command " + split.command;
    // Makes "$" in the operands evaluate to the given address.
    eval_.setDollar(address);
    std::string result;
    try {
        ASM_ASSEMBLE(result, number, split.params, pass);
    } catch (const AssemblerError& e) {
        return std::string("error ") + e.code();
    } catch (const EParserBase& e) {
        return "engine " + std::to_string(e.number());
    }
    return result;
}
