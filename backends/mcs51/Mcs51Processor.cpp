// MCS-51 settings and processor file.
#include "Mcs51Processor.h"

#include "Ansi.h"
#include "LabelList.h"
#include "OptionString.h"

namespace {

// Byte i of a map of hexadecimal digit pairs; a missing or malformed pair reads as FFh.
int mapByte(const std::string& digits, std::size_t i)
{
    // Converts one hexadecimal digit of either case to 0..15, and any other character to -1 so the
    // caller can reject the pair.
    auto hex = [](char c) {
        c = ansi::toUpper(c);
        return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    // The low digit of pair i sits at index 2i+1, so a map too short to hold it, an empty one
    // included, reads as FFh there, which marks every position of that byte as available.
    if (2 * i + 1 >= digits.size())
        return 0xFF;
    const int hi = hex(digits[2 * i]), lo = hex(digits[2 * i + 1]);
    // For example, the pair "3c" gives hi 3 and lo 12 and so 60 (3Ch), while "G1" gives FFh
    // because G is no digit.
    return hi < 0 || lo < 0 ? 0xFF : hi * 16 + lo;
}

} // namespace

TMcs51Processor mcs51Processor(const TIniFile& file, const std::string& name, TProcessorProblem& problem)
{
    // A map must be exactly its count of hexadecimal digits; anything else is a damaged file.
    auto checkMap = [&](const char* section, const std::string& digits, std::size_t length) {
        if (digits.size() != length || digits.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos)
            problem.damaged(section, name, digits);
    };
    TMcs51Processor p;
    // A variant without this key gets 64 F digits, which pass the check below and mark all 256
    // direct addresses as present.
    const std::string ram = file.readString("RAMLOCATIONS", name, std::string(64, 'F'));
    checkMap("RAMLOCATIONS", ram, 64);
    // The RAM map reads most significant bit first: bit 7 of byte i is address 8i. For example,
    // pair 1 = "80" sets address 08h and clears 09h..0Fh.
    for (std::size_t i = 0; i < 32; ++i)
        for (int k = 0; k < 8; ++k)
            p.addresses[8 * i + k] = (mapByte(ram, i) >> (7 - k)) & 1;
    // The default of 32 F digits marks all 128 bit addresses as present.
    const std::string bits = file.readString("BITLOCATIONS", name, std::string(32, 'F'));
    checkMap("BITLOCATIONS", bits, 32);
    // Unlike the RAM map, the bit map reads least significant bit first: bit k of byte i is bit
    // address 80h + 8i + k, at index 8i + k.
    for (std::size_t i = 0; i < 16; ++i)
        for (int k = 0; k < 8; ++k)
            p.bits[8 * i + k] = (mapByte(bits, i) >> k) & 1;
    // A missing key leaves 1, so external data counts as available.
    int movx = 1;
    if (file.hasKey("MOVXAVAIL", name) && !options::intValue(file.readString("MOVXAVAIL", name), movx))
        problem.damaged("MOVXAVAIL", name, file.readString("MOVXAVAIL", name));
    // Any nonzero number counts as available, not only 1.
    p.externalData = movx != 0;
    return p;
}

std::vector<std::pair<std::string, std::string>> mcs51Labels(const TIniFile& file, const TMcs51Settings& s)
{
    TLabelList labels;
    // Section names are the processor type plus a suffix, such as GENERIC_SFR for the default
    // type. All SFR entries go in before any bit entry.
    if (s.sfrReserved)
        for (const auto& [name, value] : file.entries(s.procType + "_SFR"))
            labels.add(name, value);
    if (s.bitReserved)
        for (const auto& [name, value] : file.entries(s.procType + "_BIT"))
            labels.set(name, value);
    return labels.take();
}
