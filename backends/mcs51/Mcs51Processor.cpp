// MCS-51 settings and processor file.
#include "Mcs51Processor.h"

#include "Ansi.h"
#include "OptionKeys.h"

namespace {

// In the order ASM_CONFIGURE writes them.
const TOptionKey<TMcs51Settings> kKeys[] = {
    {"PROCTYPE", [](TMcs51Settings& s, std::string_view v) { s.procType = ansi::upper(v); },
     [](const TMcs51Settings& s) { return s.procType; }},
    {"SFRRESERVED", [](TMcs51Settings& s, std::string_view v) { s.sfrReserved = options::flagValue(v); },
     [](const TMcs51Settings& s) { return flagText(s.sfrReserved); }},
    {"BITRESERVED", [](TMcs51Settings& s, std::string_view v) { s.bitReserved = options::flagValue(v); },
     [](const TMcs51Settings& s) { return flagText(s.bitReserved); }},
};

} // namespace

void TMcs51Settings::parse(std::string_view text) { readOptionKeys(text, *this, kKeys); }

std::string TMcs51Settings::optionString() const { return writeOptionKeys(*this, kKeys); }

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
