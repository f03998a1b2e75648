// MCS-48 back-end settings.
#include "Mcs48Settings.h"

#include "Ansi.h"
#include "OptionKeys.h"

namespace {

// In the order ASM_CONFIGURE writes them.
const TOptionKey<TMcs48Settings> kKeys[] = {
    {"PROCTYPE",
     [](TMcs48Settings& s, std::string_view v) {
         // The name is upper-cased before the comparison, so "8049" and a lower-case spelling of
         // the same name match alike.
         const std::string name = ansi::upper(v);
         s.type = TMcs48Type::T8039; // any other name means 8039/8035
         // Index 0 is the default set just above, so only indices 1 to 4 are tried; for example
         // "8021" matches index 3 and gives T8021, while an unknown name keeps T8039.
         for (int i = 1; i < 5; ++i)
             if (name == kMcs48Types[i].name)
                 s.type = static_cast<TMcs48Type>(i);
     },
     [](const TMcs48Settings& s) { return std::string(kMcs48Types[static_cast<int>(s.type)].name); }},
    {"CROSSPAGEJUMPS", [](TMcs48Settings& s, std::string_view v) { s.crossPageJumps = options::flagValue(v); },
     [](const TMcs48Settings& s) { return flagText(s.crossPageJumps); }},
    {"DIRDATAWITHNUMCH", [](TMcs48Settings& s, std::string_view v) { s.immediateNeedsHash = options::flagValue(v); },
     [](const TMcs48Settings& s) { return flagText(s.immediateNeedsHash); }},
};

} // namespace

// Each key of kKeys is read through its setter lambda.
void TMcs48Settings::parse(std::string_view text) { readOptionKeys(text, *this, kKeys); }

// The keys are written in the order of kKeys.
std::string TMcs48Settings::optionString() const { return writeOptionKeys(*this, kKeys); }

int32_t TMcs48Settings::highestAddress() const
{
    // 8048 and 8021 have 1K of program space (0 to 1023); every other type, for example T8022,
    // gets 2047.
    return type == TMcs48Type::T8048 || type == TMcs48Type::T8021 ? 1023 : 2047;
}
