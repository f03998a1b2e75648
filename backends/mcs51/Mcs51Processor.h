// Settings of the MCS-51 back-end and the description of the chosen variant, read from the
// processor file TGT_51.PRC beside the library.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "IniFile.h"

class QWidget;

struct TMcs51Settings {
    std::string procType = "GENERIC"; // a processor name of the file, upper case
    bool sfrReserved = true;          // predefine the SFR names
    bool bitReserved = true;          // predefine the SFR bit names

    void parse(std::string_view options);
    std::string optionString() const;
};

// What the chosen variant implements.
struct TMcs51Processor {
    std::bitset<256> addresses; // direct addresses 00h..FFh
    std::bitset<128> bits;      // bit addresses 80h..FFh
    bool externalData = true;

    // Everything available: the description of an unknown variant.
    TMcs51Processor()
    {
        addresses.set();
        bits.set();
    }
};

TMcs51Processor mcs51Processor(const TIniFile& file, const std::string& name);
// The variant's predefined labels as NAME=value entries: SFRs, then bits (a bit name replaces an
// equally named SFR).
std::vector<std::pair<std::string, std::string>> mcs51Labels(const TIniFile& file, const TMcs51Settings& settings);

// The options dialog in libOrbilDialogs.so: the variants of the processor file, with the keys of an
// options string applied; on OK stores the chosen settings and returns true.
using TMcs51Dialog = bool (*)(TMcs51Settings& settings, const std::string& options, const TIniFile& processorFile,
                              QWidget* parent, int32_t language);
constexpr const char* kMcs51DialogEntry = "ORBIL_DIALOG_MCS51";
