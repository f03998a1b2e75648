// Listing line layout: address, bytes, label, command, parameters and comment columns.
#include <gtest/gtest.h>

#include "LineSplitter.h"
#include "ListingLine.h"

namespace {
// Splits one source line, using the default symbol characters, into the fields that
// composeListingLines lays out in columns.
TSplitLine splitOf(const char* text)
{
    TParserSymbolChars chars;
    TSplitLine line;
    TLineSplitter(chars).split(text, 0, line);
    return line;
}
} // namespace

TEST(ListingLine, Columns)
{
    std::string first, second;
    // Address 0x123456 appears as the five digits 23456h. Label and command come out upper-cased,
    // and the label column starts at 18 (6 + 1 + 4 + 7).
    composeListingLines(0x123456, "3E05", false, splitOf("start: ld a,5 ; load"), first, second);
    EXPECT_EQ(first, "");
    //                   address  bytes      label   to 40          command to 50 params    to 65 comment
    EXPECT_EQ(second, "23456h 3E05       START:                LD        A,5            ; load");
}

TEST(ListingLine, OutputOffAndOnlyFiveBytes)
{
    std::string first, second;
    composeListingLines(0, "01020304050607", false, splitOf(" defb 1,2,3,4,5,6,7"), first, second);
    // Only the first five bytes (ten hex digits) are shown; blanks pad the byte column up to the
    // label column.
    EXPECT_EQ(second, "00000h 0102030405" + std::string(23, ' ') + "DEFB      1,2,3,4,5,6,7");
    // With output off, no bytes are shown: 6 + 34 blanks put the command at column 40.
    composeListingLines(0, "0102", true, splitOf(" defb 1,2"), first, second);
    EXPECT_EQ(second, "00000h" + std::string(34, ' ') + "DEFB      1,2");
}

TEST(ListingLine, LongLabelGetsALineOfItsOwn)
{
    std::string first, second;
    const std::string label(35, 'L');
    composeListingLines(0x10, "00", false, splitOf((label + ": nop").c_str()), first, second);
    // A 35-character label plus its colon runs past column 40. It therefore gets a line of its own
    // starting at column 18, and the second line keeps the address, bytes and command.
    EXPECT_EQ(first, "00010h            " + label + ":");
    EXPECT_EQ(second, "00010h 00                               NOP       ");
    // 21 characters still fit: 18 + 21 + ":" is exactly 40.
    composeListingLines(0x10, "00", false, splitOf((std::string(21, 'M') + ": nop").c_str()), first, second);
    EXPECT_EQ(first, "");
}
