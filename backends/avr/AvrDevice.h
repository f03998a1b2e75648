// The description of the chosen AVR device, read from the processor file TGT_AVR.PRC beside the
// library, and the device's predefined labels.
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
#include "AvrSettings.h"
#include "ProcessorFile.h"

constexpr int kAvrCommandCount = 113;
constexpr uint8_t kAvrAllForms = 255;

// What the chosen device implements.
struct TAvrDevice {
    std::optional<int32_t> romWords;                // program memory in words; none = unlimited
    std::array<uint8_t, kAvrCommandCount + 1> levels; // per command number: 0 none, 255 all forms
    std::bitset<64> io;                               // implemented I/O addresses

    TAvrDevice() { levels.fill(kAvrAllForms); }
};

// The description of a device; an entry that is no number where one belongs (ROMWordSize, an item
// of UndefinedCmds, an I/O address) is recorded in problem and skipped.
TAvrDevice avrDevice(const TIniFile& file, const std::string& name, TProcessorProblem& problem);

// Section names of a device's labels (the keys IOLabels, IOBitLabels, OtherLabels or their defaults).
std::string avrIoLabelSection(const TIniFile& file, const std::string& device);
std::string avrIoBitLabelSection(const TIniFile& file, const std::string& device);
std::string avrOtherLabelSection(const TIniFile& file, const std::string& device);

// The predefined labels as upper-case NAME=value entries.
std::vector<std::pair<std::string, std::string>> avrLabels(const TIniFile& file, const TAvrSettings& settings);

// TGT_AVR.PRC in the program directory, read once per process.
const TProcessorFile& avrProcessorFile();
