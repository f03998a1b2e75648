// MCS-48 back-end settings.
#include "Mcs48Settings.h"

#include "Ansi.h"
#include "OptionString.h"

namespace {
constexpr const char* kTypeNames[] = {"8039", "8048", "8049", "8021", "8022"};
} // namespace

void TMcs48Settings::parse(std::string_view text)
{
    options::forEachItem(text, [this](std::string_view key, std::string_view value) {
        if (key == "PROCTYPE") {
            const std::string name = ansi::upper(value);
            type = TMcs48Type::T8039; // any other name means 8039/8035
            for (int i = 1; i < 5; ++i)
                if (name == kTypeNames[i])
                    type = static_cast<TMcs48Type>(i);
        } else if (key == "CROSSPAGEJUMPS") {
            crossPageJumps = options::flagValue(value);
        } else if (key == "DIRDATAWITHNUMCH") {
            immediateNeedsHash = options::flagValue(value);
        }
    });
}

std::string TMcs48Settings::optionString() const
{
    return std::string("PROCTYPE=") + kTypeNames[static_cast<int>(type)] + ";" +
           (crossPageJumps ? "CROSSPAGEJUMPS=1;" : "CROSSPAGEJUMPS=0;") +
           (immediateNeedsHash ? "DIRDATAWITHNUMCH=1;" : "DIRDATAWITHNUMCH=0;");
}

int32_t TMcs48Settings::highestAddress() const
{
    return type == TMcs48Type::T8048 || type == TMcs48Type::T8021 ? 1023 : 2047;
}
