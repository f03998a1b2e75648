// Z80, HD64180 and Z80180 encodings. Every row: options, source line, expected machine code as
// printed in the published Zilog (Z80) and Hitachi/Zilog (HD64180/Z80180) instruction tables, or
// "error X" for a rejected form. Lines are assembled at address 1000h; labels: NN = 1234H,
// N = 56H, DIS = 5, TARGET = 1010H.
#include <gtest/gtest.h>

#include "BackendTestSupport.h"

namespace {

struct EncodingCase {
    const char* options; // back-end options string ("" = defaults: Z80, extended syntax on)
    const char* line;
    const char* expected;
};

void PrintTo(const EncodingCase& c, std::ostream* os) { *os << "[" << c.options << "] " << c.line; }

constexpr const char* kZ80 = "";
constexpr const char* kStrict = "EXTENDEDSYNTAX=0;";
constexpr const char* kUndoc = "UNDOCINSTR=1;";
constexpr const char* kHD64180 = "PROCTYPE=HD64180;";
constexpr const char* kZ80180 = "PROCTYPE=Z80180;";

const EncodingCase kCases[] = {
    {kZ80, "NOP", "00"},
    {kZ80, "LD A,5", "3E05"},
    {kZ80, "LD (IX+5),A", "DD7705"},
    {kZ80, "JR $+2", "1800"},
    {kZ80, "JR $+130", "error H"},
    {kZ80, "JR $-126", "1880"},
    {kStrict, "AND A,B", "error F"},
    {kUndoc, "LD B,IXL", "DD45"},
    {kHD64180, "IN F,(C)", "ED70"},
    {kZ80180, "MLT HL", "ED6C"},
};

class Z80EncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Z80EncodingTest, Encodes)
{
    const EncodingCase& c = GetParam();
    TBackendHarness h;
    h.setOptions(std::string("PROCTYPE=Z80CPU;EXTENDEDSYNTAX=1;UNDOCINSTR=0;PREDEFIO=0;") + c.options);
    h.defineLabel("NN", 0x1234);
    h.defineLabel("N", 0x56);
    h.defineLabel("DIS", 5);
    h.defineLabel("TARGET", 0x1010);
    EXPECT_EQ(h.assemble(c.line, 0x1000), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, Z80EncodingTest, ::testing::ValuesIn(kCases));

} // namespace
