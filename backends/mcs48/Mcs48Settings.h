// Settings of the MCS-48 back-end, read from and written to its options string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class QWidget;

// Processor types in the order of the options dialog.
enum class TMcs48Type : uint8_t { T8039 = 0, T8048 = 1, T8049 = 2, T8021 = 3, T8022 = 4 };

struct TMcs48Settings {
    TMcs48Type type = TMcs48Type::T8039;
    bool crossPageJumps = true;    // expand conditional jumps so that they reach any page
    bool immediateNeedsHash = false; // immediate data must be written "#n"

    void parse(std::string_view options);
    std::string optionString() const;
    // Highest program address of the type.
    int32_t highestAddress() const;
};

// The options dialog in libOrbilDialogs.so.
using TMcs48Dialog = bool (*)(TMcs48Settings& settings, const std::string& options, QWidget* parent, int32_t language);
constexpr const char* kMcs48DialogEntry = "ORBIL_DIALOG_MCS48";
