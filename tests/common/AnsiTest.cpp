// Windows-1252 upper-casing and conversion to UTF-8.
#include <gtest/gtest.h>

#include "Ansi.h"

TEST(Ansi, UpperCaseFollowsWindows1252)
{
    EXPECT_EQ(ansi::upper("abz{09_~"), "ABZ{09_~");
    EXPECT_EQ(ansi::upper("\xE4\xF6\xFC\xE9"), "\xC4\xD6\xDC\xC9"); // a o u umlauts, e acute
    EXPECT_EQ(ansi::upper("\x9A\x9C\x9E\xFF"), "\x8A\x8C\x8E\x9F"); // s caron, oe, z caron, y diaeresis
    EXPECT_EQ(ansi::upper("\xDF\xF7\xB5"), "\xDF\xF7\xB5");         // sharp s, division sign, micro stay
}

TEST(Ansi, EqualNoCase)
{
    EXPECT_TRUE(ansi::equalNoCase("Data.Bin", "DATA.BIN"));
    EXPECT_FALSE(ansi::equalNoCase("DATA", "DATA1"));
}

TEST(Ansi, Utf8)
{
    EXPECT_EQ(ansi::toUtf8("Gr\xF6\xDF" "e \x80"), "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC");
}

TEST(Ansi, FromUtf8)
{
    // Windows-1252 letters, the euro sign in the 80h..9Fh row, a character it lacks, broken UTF-8.
    EXPECT_EQ(ansi::fromUtf8("/home/j\xC3\xBCrgen/\xE2\x82\xAC"), "/home/j\xFCrgen/\x80");
    EXPECT_EQ(ansi::fromUtf8("\xE2\x86\x92 x"), "? x");
    EXPECT_EQ(ansi::fromUtf8("ab\xFC" "c\xC3"), "ab\xFC" "c\xC3");
    EXPECT_EQ(ansi::fromUtf8(ansi::toUtf8("Gr\xF6\xDF" "e")), "Gr\xF6\xDF" "e");
}

// The UTF-16 column of every byte: a two-byte letter, a character outside the basic plane (two
// units), a broken byte (one unit).
TEST(Ansi, FromUtf8Columns)
{
    std::vector<int> columns;
    EXPECT_EQ(ansi::fromUtf8("\xC3\xBC" "a\xF0\x9F\x98\x80" "b\xC3", &columns), "\xFC" "a?b\xC3");
    EXPECT_EQ(columns, (std::vector<int>{0, 1, 2, 4, 5, 6}));
}
