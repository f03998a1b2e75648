// The description of the chosen MCS-51 variant, read from the processor file TGT_51.PRC beside the
// library, and its predefined labels.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "IniFile.h"
#include "Mcs51Settings.h"
#include "ProcessorFile.h"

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

// The description of a variant; a malformed map or flag of the variant is recorded in problem (and
// read as the defaults say: a bad hexadecimal pair as FFh, a bad flag as available).
TMcs51Processor mcs51Processor(const TIniFile& file, const std::string& name, TProcessorProblem& problem);
// The variant's predefined labels as NAME=value entries: SFRs, then bits (a bit name replaces an
// equally named SFR).
std::vector<std::pair<std::string, std::string>> mcs51Labels(const TIniFile& file, const TMcs51Settings& settings);

// TGT_51.PRC in the program directory, read once per process.
const TProcessorFile& mcs51ProcessorFile();
