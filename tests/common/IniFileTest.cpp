// Initialisation files: case-insensitive names, quotes, order, round trip.
#include <gtest/gtest.h>

#include "IniFile.h"
#include "TestSupport.h"

// Each lookup below passes section and key in a different letter case from the parsed text, so
// every match shown here is case-insensitive.
TEST(IniFile, ReadsSectionsAndKeysWithoutRegardToCase)
{
    TIniFile ini;
    // One parse covers CR LF and LF line ends, a comment line, a quoted value whose quotes are
    // dropped, an empty line and a second [procTYPES] header after [8051_SFR].
    ini.parse("; comment\r\n[ProcTypes]\r\n8051 = Intel 8051\r\nGeneric=\"Generic 8051\"\n\n[8051_SFR]\nP0=128\nSP=129\r\n"
              "[procTYPES]\nLATE=x\n");
    EXPECT_EQ(ini.readString("PROCTYPES", "generic"), "Generic 8051");
    EXPECT_EQ(ini.readString("proctypes", "8051"), "Intel 8051");
    EXPECT_EQ(ini.readString("proctypes", "LATE"), "x"); // a repeated section continues the first
    // A missing section yields the third argument as the default.
    EXPECT_EQ(ini.readString("none", "x", "fallback"), "fallback");
    EXPECT_EQ(ini.readInteger("8051_sfr", "SP", -1), 129);
    EXPECT_EQ(ini.readInteger("8051_sfr", "P1", -1), -1);
    // entries keeps file order: P0 comes first and SP second, so index 1 is SP.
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
    // Each section is written as its header, its keys and an empty line, all ending in CR LF;
    // Editor stays first although its key was rewritten last.
    EXPECT_EQ(readFile(dir.file("a.ini")), "[Editor]\r\nTabLength=4\r\n\r\n[Assembler]\r\nOptions=LISTING=1;\r\n\r\n");
    TIniFile again;
    ASSERT_TRUE(again.load(dir.file("a.ini")));
    EXPECT_EQ(again.sectionNames(), (std::vector<std::string>{"Editor", "Assembler"}));
    // A failed load also empties the object instead of keeping the sections loaded before.
    EXPECT_FALSE(again.load(dir.file("missing.ini")));
    EXPECT_TRUE(again.sectionNames().empty());
}

TEST(IniFile, LookupsAfterChangesAndRepeatedKeys)
{
    TIniFile ini;
    ini.parse("[A]\nk=first\nK=second\n[B]\nx=1\n[C]\ny=2\n");
    EXPECT_EQ(ini.readString("a", "k"), "first"); // the first of equal keys counts
    EXPECT_EQ(ini.entries("A").size(), 2u);
    // Erasing B by a lower-case name must leave lookups in C, the section after it, working.
    ini.eraseSection("b");
    EXPECT_FALSE(ini.hasSection("B"));
    EXPECT_EQ(ini.readString("C", "Y"), "2");
    ini.writeString("c", "z", "3");
    ini.writeString("D", "w", "4");
    EXPECT_EQ(ini.readString("C", "z"), "3");
    // Writing into the existing C adds no section, while the new D goes to the end.
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"A", "C", "D"}));
}

TEST(IniFile, SaveNeverLeavesAPartialFile)
{
    TTempDir dir;
    TIniFile ini;
    ini.writeString("S", "k", "v");
    // A folder with the target's name makes this save fail.
    std::filesystem::create_directories(dir.file("taken.ini"));
    EXPECT_FALSE(ini.save(dir.file("taken.ini")));
    EXPECT_FALSE(ini.save(dir.file("no/such/folder/a.ini")));
    EXPECT_TRUE(ini.save(dir.file("a.ini")));
    std::size_t files = 0;
    // Counting the folder's entries after both failed saves shows that neither left a file behind.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 2u); // a.ini and the folder: no temporary file stays
}
