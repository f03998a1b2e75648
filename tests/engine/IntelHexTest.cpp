// Intel HEX writer: record layout, 32-byte records, extended addresses above 64 KB.
#include <gtest/gtest.h>

#include "IntelHex.h"
#include "OutputFile.h"
#include "TestSupport.h"

namespace {
std::string hexOf(const std::string& bytes, int64_t start)
{
    TTempDir dir;
    writeFile(dir.file("a.BIN"), bytes);
    TOutFile hex;
    std::string error;
    EXPECT_TRUE(hex.create(dir.file("a.HEX")));
    EXPECT_TRUE(writeIntelHex(dir.file("a.BIN"), hex, start, error));
    EXPECT_TRUE(hex.commit());
    return readFile(dir.file("a.HEX"));
}
} // namespace

TEST(IntelHex, RecordsOf32BytesAndTheEndRecord)
{
    EXPECT_EQ(hexOf("", 0), ":00000001FF\r\n");
    EXPECT_EQ(hexOf(std::string("\x3E\x05\xC9", 3), 0x100), ":030100003E05C9F0\r\n:00000001FF\r\n");
    const std::string hex = hexOf(std::string(33, '\x11'), 0);
    EXPECT_EQ(hex, ":20000000" + std::string(64, '1') + "C0\r\n:0100200011CE\r\n:00000001FF\r\n");
}

TEST(IntelHex, ExtendedLinearAddressAbove64K)
{
    // 4 bytes from FFFEh: the record stops at the 64 KB boundary; the next block is announced.
    EXPECT_EQ(hexOf("ABCD", 0xFFFE), ":02FFFE0041427E\r\n:020000040001F9\r\n:02000000434477\r\n:00000001FF\r\n");
}

TEST(IntelHex, BinariesLargerThanOneReadBlock)
{
    // 200000 bytes: records continue across the read blocks exactly as in one piece.
    std::string bytes;
    for (int i = 0; i < 200000; ++i)
        bytes.push_back(static_cast<char>(i * 7));
    const std::string hex = hexOf(bytes, 0x10);
    std::size_t records = 0, extended = 0, total = 0;
    uint32_t address = 0x10, upper = 0;
    for (std::size_t at = 0; at < hex.size();) {
        const std::size_t eol = hex.find("\r\n", at);
        const std::string line = hex.substr(at, eol - at);
        at = eol + 2;
        const unsigned count = std::stoul(line.substr(1, 2), nullptr, 16);
        const unsigned type = std::stoul(line.substr(7, 2), nullptr, 16);
        if (type == 4) {
            upper = std::stoul(line.substr(9, 4), nullptr, 16);
            ++extended;
            continue;
        }
        if (type == 1)
            break;
        ASSERT_EQ((upper << 16) | std::stoul(line.substr(3, 4), nullptr, 16), address) << line;
        for (unsigned k = 0; k < count; ++k)
            ASSERT_EQ(std::stoul(line.substr(9 + 2 * k, 2), nullptr, 16), uint8_t(bytes[total + k])) << line;
        address += count;
        total += count;
        ++records;
    }
    EXPECT_EQ(total, bytes.size());
    EXPECT_EQ(extended, 3u);
    // 32-byte records and one short record before the first 64 KB boundary (from 10000h on the
    // records meet the later boundaries exactly).
    EXPECT_EQ(records, (bytes.size() + 31) / 32 + 1);
}

TEST(IntelHex, NameOfTheHexFile)
{
    EXPECT_EQ(intelHexName("/a/PROG.BIN"), "/a/PROG.HEX");
    EXPECT_EQ(intelHexName("/a/prog.bin"), "/a/prog.HEX");
    EXPECT_EQ(intelHexName("/a/PROG.ROM"), "/a/PROG.ROM.HEX");
}
