// Initialisation files: case-insensitive names, quotes, order, round trip.
#include <gtest/gtest.h>

#include "IniFile.h"
#include "TestSupport.h"

TEST(IniFile, ReadsSectionsAndKeysWithoutRegardToCase)
{
    TIniFile ini;
    ini.parse("; comment\r\n[ProcTypes]\r\n8051 = Intel 8051\r\nGeneric=\"Generic 8051\"\n\n[8051_SFR]\nP0=128\nSP=129\r\n"
              "[procTYPES]\nLATE=x\n");
    EXPECT_EQ(ini.readString("PROCTYPES", "generic"), "Generic 8051");
    EXPECT_EQ(ini.readString("proctypes", "8051"), "Intel 8051");
    EXPECT_EQ(ini.readString("proctypes", "LATE"), "x"); // a repeated section continues the first
    EXPECT_EQ(ini.readString("none", "x", "fallback"), "fallback");
    EXPECT_EQ(ini.readInteger("8051_sfr", "SP", -1), 129);
    EXPECT_EQ(ini.readInteger("8051_sfr", "P1", -1), -1);
    ASSERT_EQ(ini.entries("8051_SFR").size(), 2u);
    EXPECT_EQ(ini.entries("8051_SFR")[1].first, "SP");
    EXPECT_TRUE(ini.entries("missing").empty());
}

TEST(IniFile, WritesInAStableOrder)
{
    TTempDir dir;
    TIniFile ini;
    ini.writeString("Editor", "TabLength", "8");
    ini.writeString("Assembler", "Options", "LISTING=1;");
    ini.writeString("editor", "tablength", "4"); // replaces, keeps its place
    ASSERT_TRUE(ini.save(dir.file("a.ini")));
    EXPECT_EQ(readFile(dir.file("a.ini")), "[Editor]\r\nTabLength=4\r\n\r\n[Assembler]\r\nOptions=LISTING=1;\r\n\r\n");
    TIniFile again;
    ASSERT_TRUE(again.load(dir.file("a.ini")));
    EXPECT_EQ(again.sectionNames(), (std::vector<std::string>{"Editor", "Assembler"}));
    EXPECT_FALSE(again.load(dir.file("missing.ini")));
    EXPECT_TRUE(again.sectionNames().empty());
}
