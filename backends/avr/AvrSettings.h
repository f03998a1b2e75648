// Settings of the AVR back-end, read from and written to its options string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class QWidget;
class TIniFile;

struct TAvrSettings {
    std::string procType = "GENERIC AVR"; // a device name of the file, upper case
    bool predefIO = true;                  // I/O register names and the device's other labels
    bool predefBitIO = false;              // I/O bit names
    bool predefFlags = true;               // status flags C Z N V S H T I as 0..7

    void parse(std::string_view options);
    std::string optionString() const;
};

// The options dialog in libOrbilDialogs.so.
using TAvrDialog = bool (*)(TAvrSettings& settings, const std::string& options, const TIniFile& processorFile,
                            QWidget* parent, int32_t language);
constexpr const char* kAvrDialogEntry = "ORBIL_DIALOG_AVR";
