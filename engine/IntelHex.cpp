// Intel HEX writer.
#include "IntelHex.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "Ansi.h"
#include "FileStack.h"
#include "OutputFiles.h"

namespace {

constexpr std::size_t kRecordBytes = 32;

void appendRecord(std::string& line, uint8_t type, uint16_t address, const uint8_t* data, std::size_t count)
{
    static const char digits[] = "0123456789ABCDEF";
    auto hex = [&](uint8_t b) {
        line.push_back(digits[b >> 4]);
        line.push_back(digits[b & 15]);
    };
    line.clear();
    line.push_back(':');
    uint8_t sum = static_cast<uint8_t>(count + (address >> 8) + (address & 0xFF) + type);
    hex(static_cast<uint8_t>(count));
    hex(static_cast<uint8_t>(address >> 8));
    hex(static_cast<uint8_t>(address & 0xFF));
    hex(type);
    for (std::size_t i = 0; i < count; ++i) {
        hex(data[i]);
        sum = static_cast<uint8_t>(sum + data[i]);
    }
    hex(static_cast<uint8_t>(-sum));
}

} // namespace

std::string intelHexName(const std::string& segmentFileName)
{
    std::string name = segmentFileName;
    const std::size_t n = name.size();
    if (n >= 4 && ansi::equalNoCase(std::string_view(name).substr(n - 4), ".BIN"))
        name.resize(n - 4);
    name.append(".HEX");
    return name;
}

void writeIntelHex(const std::string& binPath, const std::string& hexPath, int64_t startByteAddress)
{
    std::string bytes;
    if (!readWholeFile(binPath, bytes))
        return;
    TOutFile out;
    if (!out.create(hexPath))
        return;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    std::string line;
    uint64_t address = static_cast<uint64_t>(startByteAddress < 0 ? 0 : startByteAddress);
    uint64_t block = 0; // upper 16 bits announced so far
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if ((address >> 16) != block) {
            block = address >> 16;
            const uint8_t upper[2] = {static_cast<uint8_t>(block >> 8), static_cast<uint8_t>(block)};
            appendRecord(line, 4, 0, upper, 2);
            out.writeLine(line);
        }
        // A record never crosses a 64 KB boundary.
        std::size_t count = std::min(kRecordBytes, bytes.size() - pos);
        count = std::min<std::size_t>(count, 0x10000 - (address & 0xFFFF));
        appendRecord(line, 0, static_cast<uint16_t>(address & 0xFFFF), data + pos, count);
        out.writeLine(line);
        pos += count;
        address += count;
    }
    out.writeLine(":00000001FF");
}
