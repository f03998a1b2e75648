// Settings of the MCS-48 back-end, read from and written to its options string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class QWidget;

// Processor types in the order of the options dialog.
enum class TMcs48Type : uint8_t { T8039 = 0, T8048 = 1, T8049 = 2, T8021 = 3, T8022 = 4 };

// The types in the order of TMcs48Type: the PROCTYPE value and the options dialog's text.
struct TMcs48TypeName {
    const char* name;
    const char* description;
};
inline constexpr TMcs48TypeName kMcs48Types[] = {
    {"8039", "8039, 8035"}, {"8048", "8048, 8748"}, {"8049", "8049, 8749"}, {"8021", "8021"}, {"8022", "8022"}};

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
