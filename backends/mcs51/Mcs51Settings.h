// Settings of the MCS-51 back-end, read from and written to its options string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class QWidget;
class TIniFile;

struct TMcs51Settings {
    std::string procType = "GENERIC"; // a processor name of the file, upper case
    bool sfrReserved = true;          // predefine the SFR names
    bool bitReserved = true;          // predefine the SFR bit names

    void parse(std::string_view options);
    std::string optionString() const;
};

// The options dialog in libOrbilDialogs.so: the variants of the processor file, with the keys of an
// options string applied; on OK stores the chosen settings and returns true.
using TMcs51Dialog = bool (*)(TMcs51Settings& settings, const std::string& options, const TIniFile& processorFile,
                              QWidget* parent, int32_t language);
constexpr const char* kMcs51DialogEntry = "ORBIL_DIALOG_MCS51";
