// Intel HEX writer.
#include "IntelHex.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <vector>

#include "Ansi.h"
#include "OutputFile.h"

namespace {

constexpr std::size_t kRecordBytes = 32;
constexpr std::size_t kReadBlock = 1 << 16;

// Replaces line with one record: colon, count, address high and low byte, type, data, then a
// checksum. The checksum is the two's complement of the byte sum, so all record bytes add up to
// zero mod 256. For example, a type-4 record for upper address 0001 sums to 02+00+00+04+00+01 = 07
// and gets F9.
void appendRecord(std::string& line, uint8_t type, uint16_t address, const uint8_t* data, std::size_t count)
{
    static const char digits[] = "0123456789ABCDEF";
    auto hex = [&](uint8_t b) {
        line.push_back(digits[b >> 4]);
        line.push_back(digits[b & 15]);
    };
    line.clear();
    line.push_back(':');
    // The sum wraps mod 256 through the uint8_t casts. The count is at most 32 here, so its cast
    // loses nothing.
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

bool writeIntelHex(const std::string& binPath, TOutFile& out, int64_t startByteAddress, std::string& error)
{
    std::FILE* in = std::fopen(binPath.c_str(), "rb");
    if (!in) {
        error = std::error_code(errno, std::generic_category()).message();
        return false;
    }
    // Records are cut at absolute positions (every 32 bytes, and at 64 KB boundaries), so the block
    // keeps a record's worth of bytes ahead unless the file ends.
    std::vector<uint8_t> block(kReadBlock);
    std::size_t pos = 0, end = 0;
    bool atEnd = false;
    std::string line;
    // A negative start address is written as if it were 0.
    uint64_t address = static_cast<uint64_t>(startByteAddress < 0 ? 0 : startByteAddress);
    // upper16 starts at 0, so no extended address record comes before data in the first 64 KB. A
    // start of 0x12345 first writes :020000040001F9.
    uint64_t upper16 = 0; // upper 16 bits announced so far
    for (;;) {
        // Refills when fewer than 32 unread bytes remain. The unread tail moves to the front and
        // fread fills the rest of the block.
        if (!atEnd && end - pos < kRecordBytes) {
            std::copy(block.begin() + static_cast<std::ptrdiff_t>(pos), block.begin() + static_cast<std::ptrdiff_t>(end),
                      block.begin());
            end -= pos;
            pos = 0;
            end += std::fread(block.data() + end, 1, block.size() - end, in);
            if (std::ferror(in)) {
                error = std::error_code(errno ? errno : EIO, std::generic_category()).message();
                std::fclose(in);
                return false;
            }
            // A short read marks the end of the file. The bytes still in the block are then
            // drained without further reads.
            atEnd = end < block.size();
        }
        // An empty binary produces only the end record.
        if (pos == end)
            break;
        if ((address >> 16) != upper16) {
            upper16 = address >> 16;
            const uint8_t upper[2] = {static_cast<uint8_t>(upper16 >> 8), static_cast<uint8_t>(upper16)};
            appendRecord(line, 4, 0, upper, 2);
            out.writeLine(line);
        }
        // A record never crosses a 64 KB boundary.
        std::size_t count = std::min(kRecordBytes, end - pos);
        // Example: at address 0x1FFF0 with 32 bytes available, 0x10000 - 0xFFF0 = 16. The record
        // takes 16 bytes, and the next one follows an extended record for 0002 at 0x20000.
        count = std::min<std::size_t>(count, 0x10000 - (address & 0xFFFF));
        appendRecord(line, 0, static_cast<uint16_t>(address & 0xFFFF), block.data() + pos, count);
        out.writeLine(line);
        pos += count;
        address += count;
    }
    std::fclose(in);
    out.writeLine(":00000001FF");
    return true;
}
