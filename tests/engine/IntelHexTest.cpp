// Intel HEX writer: record layout, 32-byte records, extended addresses above 64 KB.
#include <gtest/gtest.h>

#include "IntelHex.h"
#include "TestSupport.h"

namespace {
std::string hexOf(const std::string& bytes, int64_t start)
{
    TTempDir dir;
    writeFile(dir.file("a.BIN"), bytes);
    writeIntelHex(dir.file("a.BIN"), dir.file("a.HEX"), start);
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

TEST(IntelHex, NameOfTheHexFile)
{
    EXPECT_EQ(intelHexName("/a/PROG.BIN"), "/a/PROG.HEX");
    EXPECT_EQ(intelHexName("/a/prog.bin"), "/a/prog.HEX");
    EXPECT_EQ(intelHexName("/a/PROG.ROM"), "/a/PROG.ROM.HEX");
}
