// Finding, checking and binding back-ends through PARSER_SETUP, PARSER_GETERRORTEXT, PARSER_CLEAR
// and PARSER_ENUMFAMILIES.
#include <gtest/gtest.h>

#include "RunSource.h"

namespace {

std::string errorText(int32_t number, int32_t language = 0)
{
    std::string text;
    PARSER_GETERRORTEXT(text, language, number);
    return text;
}

int32_t setup(const std::string& backend, const std::string& backendOptions = "")
{
    TTestHost host;
    return PARSER_SETUP("", "", backend, backendOptions, &host);
}

} // namespace

TEST(BackendBinding, SetupResults)
{
    EXPECT_EQ(setup("TGT_TEST.so"), 0);
    EXPECT_EQ(errorText(10000 + 'H'), "Test error H");
    EXPECT_EQ(errorText(10000 + 'H', 1), "Testfehler H");

    EXPECT_EQ(setup("TGT_MISSING.so"), 501);
    EXPECT_EQ(errorText(10000 + 'H'), "Unknown error - DLL failure");
    EXPECT_EQ(errorText(501), "Failed to load assembler DLL");
    EXPECT_EQ(setup(""), 501);

    EXPECT_EQ(setup("TGT_TESTNOFAM.so"), 502); // lacks ASM_FAMILY
    EXPECT_EQ(errorText(502, 1), "Assembler-DLL besch\xE4" "digt/fehlerhaft");
    EXPECT_EQ(errorText(10000 + 'H'), "Unknown error - DLL failure");

    EXPECT_EQ(setup("TGT_TESTNEW.so"), 503); // needs engine version 3; still bound
    EXPECT_EQ(errorText(10000 + 'H'), "Test error H");

    EXPECT_EQ(setup("tgt_test.DLL"), 0); // Windows name, other letter case
    PARSER_CLEAR();
    EXPECT_EQ(errorText(10000 + 'A'), "Unknown error - DLL failure");
    EXPECT_EQ(errorText(52), "Undefined label"); // engine texts need no back-end
}

TEST(BackendBinding, SameNameKeepsTheLibraryAndItsSettings)
{
    ASSERT_EQ(setup("TGT_TEST.so", "TESTVAL=42;"), 0);
    ASSERT_EQ(setup("TGT_TEST.so", ""), 0); // not reloaded: TESTVAL keeps 42
    TTestHost host;
    TTempDir dir;
    writeFile(dir.file("main.asm"), " DEFB TESTVAL\n");
    TASMSpecialInfo info;
    PARSER_ASSEMBLE(dir.file("main.asm"), &host, 0, &info);
    EXPECT_EQ(readFile(dir.file("main.BIN")), "\x2A");
    PARSER_CLEAR();
}

TEST(BackendBinding, WordWidthComesFromTheBackEnd)
{
    // Without ASM_WORDWIDTH: one byte per address.
    TRunResult narrow = runSource(" DEFB 1\nnext: TNOP\n DEFW next\n", "WARNINGS=1;");
    EXPECT_EQ(narrow.bin, std::string("\x01\x00\x01\x00", 4));
    // Width 2: one byte is padded to a word (warning 1003), addresses count words.
    TRunResult wide = runSource(" DEFB 1\nnext: TNOP\n DEFW next\n", "WARNINGS=1;", "TGT_TESTW2.so");
    EXPECT_EQ(wide.bin, std::string("\x01\x00\x00\x00\x01\x00", 6));
    EXPECT_EQ(wide.errLines()[0], "1 W 1003 1 0 $DIR/main.asm");
    PARSER_CLEAR();
}

TEST(BackendBinding, LabelDefinitionResult)
{
    TRunResult r = runSource("x: TSETV 1A2BH\n DEFW x\n TSETV 5\n");
    EXPECT_EQ(r.bin, "\x2B\x1A"); // X = 1A2BH, no code for the TSETV lines
    EXPECT_EQ(r.errLines(), (std::vector<std::string>{"1 E 19 3 0 $DIR/main.asm"}));
    PARSER_CLEAR();
}

TEST(BackendBinding, ErrorLettersBecomeNumbers)
{
    TRunResult r = runSource(" TERR H\n TBROKEN\n R0\n TNOP 1\n TBYTE 300\n");
    EXPECT_EQ(r.errLines(), (std::vector<std::string>{"1 E 10072 1 0 $DIR/main.asm", "1 E 500 2 0 $DIR/main.asm",
                                                      "1 E 10065 3 0 $DIR/main.asm", "1 E 10066 4 0 $DIR/main.asm",
                                                      "2 E 10072 1 0 $DIR/main.asm", "2 E 500 2 0 $DIR/main.asm",
                                                      "2 E 10065 3 0 $DIR/main.asm", "2 E 10066 4 0 $DIR/main.asm",
                                                      "2 E 10068 5 0 $DIR/main.asm"}));
    EXPECT_EQ(r.info.ErrorsReported, 9);
    PARSER_CLEAR();
}

TEST(BackendBinding, PredefinedLabelsAndReservedWords)
{
    // Entries whose value is no decimal integer are skipped; a name that is an instruction keeps
    // its meaning; an instruction name cannot be a label.
    TRunResult r = runSource(" DEFW TESTCONST, TESTNEG\n DEFB BADVALUE\nTNOP: DEFB 1\n");
    // (Pass 1 skips the DEFB of the failing label line; pass 2 defines no labels and emits it.)
    EXPECT_EQ(r.bin, std::string("\xD2\x04\xFB\xFF\x01", 5));
    EXPECT_EQ(r.errLines(), (std::vector<std::string>{"1 E 53 3 0 $DIR/main.asm", "2 E 52 2 0 $DIR/main.asm"}));
    PARSER_CLEAR();
}

TEST(BackendBinding, EnumerationListsLibrariesWithAFamily)
{
    TStringList files, families;
    files.add("stale");
    TTestHost host;
    PARSER_ENUMFAMILIES(files, families, &host);
    EXPECT_EQ(std::vector<std::string>(files.begin(), files.end()),
              (std::vector<std::string>{"TGT_TEST.so", "TGT_TESTNEW.so", "TGT_TESTW2.so"}));
    EXPECT_EQ(std::vector<std::string>(families.begin(), families.end()),
              (std::vector<std::string>{"Test", "TestNew", "Test16"}));
}
