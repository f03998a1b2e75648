// MCS-51 settings and processor file.
#include "Mcs51Processor.h"

#include "Ansi.h"
#include "OptionString.h"

void TMcs51Settings::parse(std::string_view text)
{
    options::forEachItem(text, [this](std::string_view key, std::string_view value) {
        if (key == "PROCTYPE")
            procType = ansi::upper(value);
        else if (key == "SFRRESERVED")
            sfrReserved = options::flagValue(value);
        else if (key == "BITRESERVED")
            bitReserved = options::flagValue(value);
    });
}

std::string TMcs51Settings::optionString() const
{
    return "PROCTYPE=" + procType + ";" + (sfrReserved ? "SFRRESERVED=1;" : "SFRRESERVED=0;") +
           (bitReserved ? "BITRESERVED=1;" : "BITRESERVED=0;");
}

namespace {

// Byte i of a map of hexadecimal digit pairs; a missing or malformed pair reads as FFh.
int mapByte(const std::string& digits, std::size_t i)
{
    auto hex = [](char c) {
        c = ansi::toUpper(c);
        return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    if (2 * i + 1 >= digits.size())
        return 0xFF;
    const int hi = hex(digits[2 * i]), lo = hex(digits[2 * i + 1]);
    return hi < 0 || lo < 0 ? 0xFF : hi * 16 + lo;
}

} // namespace

TMcs51Processor mcs51Processor(const TIniFile& file, const std::string& name)
{
    TMcs51Processor p;
    const std::string ram = file.readString("RAMLOCATIONS", name, std::string(64, 'F'));
    for (std::size_t i = 0; i < 32; ++i)
        for (int k = 0; k < 8; ++k)
            p.addresses[8 * i + k] = (mapByte(ram, i) >> (7 - k)) & 1;
    const std::string bits = file.readString("BITLOCATIONS", name, std::string(32, 'F'));
    for (std::size_t i = 0; i < 16; ++i)
        for (int k = 0; k < 8; ++k)
            p.bits[8 * i + k] = (mapByte(bits, i) >> k) & 1;
    p.externalData = file.readInteger("MOVXAVAIL", name, 1) != 0;
    return p;
}

std::vector<std::pair<std::string, std::string>> mcs51Labels(const TIniFile& file, const TMcs51Settings& s)
{
    std::vector<std::pair<std::string, std::string>> labels;
    if (s.sfrReserved)
        for (const auto& [name, value] : file.entries(s.procType + "_SFR"))
            labels.emplace_back(name, value);
    if (s.bitReserved) {
        for (const auto& [name, value] : file.entries(s.procType + "_BIT")) {
            bool replaced = false;
            for (auto& entry : labels)
                if (ansi::equalNoCase(entry.first, name)) {
                    entry.second = value;
                    replaced = true;
                }
            if (!replaced)
                labels.emplace_back(name, value);
        }
    }
    return labels;
}
