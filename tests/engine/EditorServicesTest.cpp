// The engine's services for the editor through the exported functions: word lists from a real
// back-end, the known-symbol set, syntax-help rules, help topics and the information text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "RunSource.h"

namespace {

std::vector<std::string> fits(const std::string& prefix)
{
    TStringList list;
    PARSER_SYMBOLTRACKFILLFITS(prefix, list);
    return {list.begin(), list.end()};
}

std::string codesOf(const std::string& line, bool check = false)
{
    std::string codes = "stale";
    PARSER_GETHILITESTRING(codes, line, check ? 1 : 0);
    std::string out;
    for (char c : codes)
        out += std::to_string(static_cast<int>(c)) + " ";
    return out;
}

std::string helpFor(const std::string& line)
{
    std::string text = "stale";
    PARSER_SYNTAXHELP(text, line);
    return text;
}

} // namespace

TEST(EditorServices, WordListsComeFromTheBackEnd)
{
    TTestHost host(ORBIL_BIN_DIR);
    PARSER_PREPARESYNTAXHILITE("LABELMODE=0;", "", "TGT_Z80.so", "PROCTYPE=Z80CPU;", &host);
    // DJNZ is a branch instruction (4), NZ a condition after it (9), B a register (10).
    EXPECT_EQ(codesOf("x: djnz x"), "2 0 0 4 4 4 4 0 2 ");
    EXPECT_EQ(codesOf(" jr nz,b"), "0 4 4 0 9 9 0 10 ");
    // ELSEIF is a directive (3), DEFINED an operator word (6) like NOT.
    EXPECT_EQ(codesOf(" elseif defined(x)"), "0 3 3 3 3 3 3 0 6 6 6 6 6 6 6 0 2 0 ");
    // REPT and ENDREPT are directives.
    EXPECT_EQ(codesOf(" rept 2"), "0 3 3 3 3 0 7 ");
    EXPECT_EQ(codesOf(" EndRept"), "0 3 3 3 3 3 3 3 ");
    PARSER_PREPARESYNTAXHILITE("LABELMODE=1;", "", "TGT_MISSING.so", "", &host);
    EXPECT_EQ(codesOf("x djnz"), "2 0 5 5 5 5 "); // no back-end: DJNZ is a macro call now
}

// The keywords of completion: each word once, in the class it is coloured with.
TEST(EditorServices, KeywordsWithTheirColouringClass)
{
    TTestHost host(ORBIL_BIN_DIR);
    PARSER_PREPARESYNTAXHILITE("", "", "TGT_Z80.so", "PROCTYPE=Z80CPU;", &host);
    TStringList words;
    std::string classes = "stale";
    PARSER_FILLKEYWORDS(words, classes);
    ASSERT_EQ(words.count(), classes.size());
    std::map<std::string, int> classOf;
    for (std::size_t i = 0; i < words.count(); ++i)
        EXPECT_TRUE(classOf.emplace(words.line(i), classes[i]).second) << words.line(i) << " twice";
    const std::pair<const char*, int> expected[] = {{"LD", 4}, {"DJNZ", 4},  {"INCLUDE", 3}, {"MACRO", 3},
                                                    {"HL", 10}, {"NZ", 9},   {"DEFINED", 6}};
    for (const auto& [word, cls] : expected)
        EXPECT_EQ(classOf.count(word) ? classOf[word] : -1, cls) << word;
    // Without a back-end only the engine's own words remain.
    PARSER_PREPARESYNTAXHILITE("", "", "TGT_MISSING.so", "", &host);
    PARSER_FILLKEYWORDS(words, classes);
    EXPECT_GT(words.count(), 0u);
    EXPECT_EQ(std::find(words.begin(), words.end(), "LD"), words.end());
    EXPECT_NE(std::find(words.begin(), words.end(), "ENDMACRO"), words.end());
}

TEST(EditorServices, KnownSymbolsCountTheirDefiningLines)
{
    TTestHost host(ORBIL_BIN_DIR);
    PARSER_PREPARESYNTAXHILITE("LABELMODE=0;", "", "TGT_Z80.so", "", &host);
    PARSER_SYMBOLTRACKCLEAR();
    EXPECT_EQ(fits("_T"), (std::vector<std::string>{"_TIMEHOUR", "_TIMEMIN", "_TIMESEC"}));
    PARSER_SYMBOLTRACK("Loop: nop", "");
    PARSER_SYMBOLTRACK("loop: ret", "");
    PARSER_SYMBOLTRACK("", "loop: ret"); // one of the two lines deleted: still known
    EXPECT_EQ(fits("LO"), (std::vector<std::string>{"Loop"}));
    PARSER_SYMBOLTRACK("LOOP: nop", "Loop: nop"); // only the letter case changed
    EXPECT_EQ(fits("lo"), (std::vector<std::string>{"LOOP"}));
    PARSER_SYMBOLTRACK("", "LOOP: nop");
    EXPECT_TRUE(fits("LO").empty());
    EXPECT_EQ(codesOf("x: jp loop", true), "2 0 0 4 4 0 14 14 14 14 "); // unknown symbol

    PARSER_SYMBOLTRACK(" DEFINE A=1, B=2", "");
    PARSER_SYMBOLTRACK(" DEFINE B=2, C=3", " DEFINE A=1, B=2"); // A removed, C added, B untouched
    EXPECT_TRUE(fits("A").empty());
    EXPECT_EQ(fits("B"), (std::vector<std::string>{"B"}));
    EXPECT_EQ(fits("C"), (std::vector<std::string>{"C"}));

    TStringList lines;
    lines.add("first: nop");
    lines.add("second: nop");
    PARSER_SYMBOLTRACKADD(lines);
    TTempDir dir;
    writeFile(dir.file("defs.asm"), "third: equ 3\r\n fourth nop\r\n");
    PARSER_SYMBOLTRACKADDFILE(dir.file("defs.asm"));
    PARSER_SYMBOLTRACKADDFILE(dir.file("missing.asm"));
    TStringList found;
    EXPECT_EQ(PARSER_SYMBOLTRACKFILLFITS("", found), 1);
    EXPECT_EQ(found.count(), 10u + 2u + 2u + 1u); // predefined, B and C, first and second, third
    TStringList none;
    EXPECT_EQ(PARSER_SYMBOLTRACKFILLFITS("ZZ", none), 0);
}

TEST(EditorServices, SyntaxHelpRulesInTheirOrder)
{
    TTempDir dir;
    writeFile(dir.file("PARSER.SHR"), "DEFB|?$DEFB values\r\n"
                                      "ALIGN|ON$ALIGN ON\r\n"
                                      "ALIGN|?$ALIGN other\r\n"
                                      "DEF?$some DEF directive\r\n"
                                      "ORG|10?$ORG at 10...\r\n");
    writeFile(dir.file("PARSER.SHP"), "CONTENTS=\\BContents\\b\r\n");
    TTestHost host(dir.path() + "/");
    PARSER_PREPARESYNTAXHILITE("", "", "TGT_NONE.so", "", &host);
    EXPECT_EQ(helpFor(" defb 1,2"), "DEFB values");
    EXPECT_EQ(helpFor(" align on"), "ALIGN ON");
    EXPECT_EQ(helpFor(" align off"), "ALIGN other");
    EXPECT_EQ(helpFor(" defw 1"), "some DEF directive");
    EXPECT_EQ(helpFor(" org 1000h"), "ORG at 10...");
    EXPECT_EQ(helpFor(" org 2000h"), "");
    EXPECT_EQ(helpFor(" defm \"open"), ""); // the line does not split
    EXPECT_EQ(helpFor("x: align"), "");     // ALIGN|? needs a parameter
}

TEST(EditorServices, HelpTopicsOfEngineAndBackEnd)
{
    TTestHost host(ORBIL_BIN_DIR);
    PARSER_PREPARESYNTAXHILITE("", "", "TGT_Z80.so", "", &host);
    TStringList topics;
    topics.add("stale");
    PARSER_FILLSYNTAXHELP(topics);
    ASSERT_TRUE(std::filesystem::exists(std::string(ORBIL_BIN_DIR) + "PARSER.SHP"));
    ASSERT_GT(topics.count(), 10u);
    EXPECT_EQ(topics.line(0).substr(0, 9), "CONTENTS=");
    bool backend = false;
    for (const std::string& t : topics)
        backend = backend || t.rfind("ASM_CONTENTS=", 0) == 0;
    EXPECT_TRUE(backend);
}

TEST(EditorServices, InformationTextNamesEveryBackEnd)
{
    TTestHost host(ORBIL_TEST_BACKEND_DIR);
    std::string text;
    PARSER_GETINFORMATIONTEXT(text, &host);
    // The test back-ends have a family but no version text; the one without a family is left out.
    EXPECT_EQ(text, "\"libParser.so (v1.3)\",\"TGT_TEST.so (Family: Test): \",\"TGT_TESTNEW.so (Family: TestNew): \","
                    "\"TGT_TESTW2.so (Family: Test16): \"");
    TTestHost real(ORBIL_BIN_DIR);
    PARSER_GETINFORMATIONTEXT(text, &real);
    EXPECT_NE(text.find(",\"TGT_Z80.so (Family: Z80): \",\"   Z80 assembler DLL v1.03"), std::string::npos) << text;
}
