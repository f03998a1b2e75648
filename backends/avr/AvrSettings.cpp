// AVR back-end settings.
#include "AvrSettings.h"

#include "Ansi.h"
#include "OptionKeys.h"

namespace {

// In the order ASM_CONFIGURE writes them.
const TOptionKey<TAvrSettings> kKeys[] = {
    {"PROCTYPE", [](TAvrSettings& s, std::string_view v) { s.procType = ansi::upper(v); },
     [](const TAvrSettings& s) { return s.procType; }},
    {"PREDEFIO", [](TAvrSettings& s, std::string_view v) { s.predefIO = options::flagValue(v); },
     [](const TAvrSettings& s) { return flagText(s.predefIO); }},
    {"PREDEFBITIO", [](TAvrSettings& s, std::string_view v) { s.predefBitIO = options::flagValue(v); },
     [](const TAvrSettings& s) { return flagText(s.predefBitIO); }},
    {"PREDEFFLAGS", [](TAvrSettings& s, std::string_view v) { s.predefFlags = options::flagValue(v); },
     [](const TAvrSettings& s) { return flagText(s.predefFlags); }},
};

} // namespace

// Items with unknown keys are ignored, and fields whose keys are absent keep their current values.
// The text therefore patches whatever settings it is parsed onto.
void TAvrSettings::parse(std::string_view text) { readOptionKeys(text, *this, kKeys); }

// With the defaults this gives "PROCTYPE=GENERIC AVR;PREDEFIO=1;PREDEFBITIO=0;PREDEFFLAGS=1;".
std::string TAvrSettings::optionString() const { return writeOptionKeys(*this, kKeys); }
