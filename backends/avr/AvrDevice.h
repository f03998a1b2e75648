// Settings of the AVR back-end and the description of the chosen device, read from the processor
// file TGT_AVR.PRC beside the library.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "IniFile.h"

class QWidget;

struct TAvrSettings {
    std::string procType = "GENERIC AVR"; // a device name of the file, upper case
    bool predefIO = true;                  // I/O register names and the device's other labels
    bool predefBitIO = false;              // I/O bit names
    bool predefFlags = true;               // status flags C Z N V S H T I as 0..7

    void parse(std::string_view options);
    std::string optionString() const;
};

constexpr int kAvrCommandCount = 113;
constexpr uint8_t kAvrAllForms = 255;

// What the chosen device implements.
struct TAvrDevice {
    std::optional<int32_t> romWords;                // program memory in words; none = unlimited
    std::array<uint8_t, kAvrCommandCount + 1> levels; // per command number: 0 none, 255 all forms
    std::bitset<64> io;                               // implemented I/O addresses

    TAvrDevice() { levels.fill(kAvrAllForms); }
};

TAvrDevice avrDevice(const TIniFile& file, const std::string& name);

// Section names of a device's labels (the keys IOLabels, IOBitLabels, OtherLabels or their defaults).
std::string avrIoLabelSection(const TIniFile& file, const std::string& device);
std::string avrIoBitLabelSection(const TIniFile& file, const std::string& device);
std::string avrOtherLabelSection(const TIniFile& file, const std::string& device);

// The predefined labels as upper-case NAME=value entries.
std::vector<std::pair<std::string, std::string>> avrLabels(const TIniFile& file, const TAvrSettings& settings);

// The options dialog in libOrbilDialogs.so.
using TAvrDialog = bool (*)(TAvrSettings& settings, const std::string& options, const TIniFile& processorFile,
                            QWidget* parent, int32_t language);
constexpr const char* kAvrDialogEntry = "ORBIL_DIALOG_AVR";
