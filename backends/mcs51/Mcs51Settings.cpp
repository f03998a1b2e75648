// MCS-51 back-end settings.
#include "Mcs51Settings.h"

#include "Ansi.h"
#include "OptionKeys.h"

namespace {

// In the order ASM_CONFIGURE writes them.
const TOptionKey<TMcs51Settings> kKeys[] = {
    {"PROCTYPE", [](TMcs51Settings& s, std::string_view v) { s.procType = ansi::upper(v); },
     [](const TMcs51Settings& s) { return s.procType; }},
    {"SFRRESERVED", [](TMcs51Settings& s, std::string_view v) { s.sfrReserved = options::flagValue(v); },
     [](const TMcs51Settings& s) { return flagText(s.sfrReserved); }},
    {"BITRESERVED", [](TMcs51Settings& s, std::string_view v) { s.bitReserved = options::flagValue(v); },
     [](const TMcs51Settings& s) { return flagText(s.bitReserved); }},
};

} // namespace

// Each key found in the text is handed to the setter of its kKeys row. PROCTYPE is upper-cased on
// the way in, so a name typed in lower case still matches the upper-case processor names.
void TMcs51Settings::parse(std::string_view text) { readOptionKeys(text, *this, kKeys); }

// Keys are written in kKeys order, each from its row's getter. The flags go through flagText, so a
// string written here and parsed again gives the same settings.
std::string TMcs51Settings::optionString() const { return writeOptionKeys(*this, kKeys); }
