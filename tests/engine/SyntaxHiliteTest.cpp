// Colouring: one class code per character. Expected codes are written one character per source
// character: . or blank plain, N line number, S symbol, D directive, I instruction, M macro call,
// O operator, # number, " string, C condition, R register, ; comment, ? unknown symbol.
#include <gtest/gtest.h>

#include <algorithm>

#include "SyntaxHilite.h"

namespace {

// Each class code indexes this table to get the letter used in the legend above; codes 12 and 13
// read as plain, and 14 as '?'.
std::string legible(const std::string& codes)
{
    static const char kLetters[] = ".NSDIMO#\"CR;..?";
    std::string out;
    for (char c : codes)
        out.push_back(kLetters[static_cast<unsigned char>(c)]);
    return out;
}

// Instructions and branches are separate lists, so NZ counts as a condition only after a branch
// (compare ConditionOnlyAfterBranch and ConditionWordElsewhereIsSymbol). RAMEND, as a predefined
// word, counts as known under the symbol check.
TWordLists z80Lists()
{
    TWordLists lists;
    lists.reset();
    lists.instructions.assign(" LD ADD NOP EX ");
    lists.branches.assign(" DJNZ JP JR ");
    lists.conditions.assign(" NZ Z NC C ");
    lists.registers.assign(" A B C HL AF ");
    lists.predefined.assign(" RAMEND ");
    return lists;
}

struct HiliteCase {
    const char* name;
    const char* line;
    // With 1, a word in column one is a label without a colon (Mode1 cases); with 0, such a word
    // is taken as a command.
    int labelMode;
    // When true, the known-word function is passed and symbols it does not know are coded '?';
    // when false, a null pointer is passed and every symbol is plain S.
    bool symbolCheck;
    const char* expected;
};

// GoogleTest prints parameters through PrintTo, so a failing case is shown by its name instead of
// raw bytes.
void PrintTo(const HiliteCase& c, std::ostream* os) { *os << c.name; }

const HiliteCase kCases[] = {
    {"LabelBranchComment", "loop: djnz loop ; again", 0, false, "SSSS. IIII SSSS ;;;;;;;"},
    {"UnknownSymbolWithCheck", "loop: djnz loop2", 0, true, "SSSS. IIII ?????"},
    {"KnownSymbolWithCheck", "loop: djnz known", 0, true, "SSSS. IIII SSSSS"},
    {"PredefinedIsKnown", " ld hl,ramend", 0, true, " II RR.SSSSSS"},
    {"RegisterAfterInstruction", " ld a,(hl)", 0, false, " II R..RR."},
    {"ConditionOnlyAfterBranch", " jp nz,x", 0, false, " II CC.S"},
    {"ConditionWordElsewhereIsSymbol", " ld c,nz", 0, false, " II R.SS"},
    {"NumbersAndPrefixes", " ld a,0ffh+#1f+$+%101", 0, false, " II R.####O###O#O####"},
    {"HexAndOctalForms", " defb 0x1f,17o,0o7,101b", 0, false, " DDDD ####.###.###.####"},
    {"StringWithComment", " defm \"a;b\" ; c", 0, false, " DDDD \"\"\"\"\" ;;;"},
    {"UnterminatedString", " defm \"abc", 0, false, " DDDD \"\"\"\""},
    {"SingleQuotesPaired", " defb 'x'", 0, false, " DDDD \"\"\""},
    {"LoneSingleQuoteIsPlain", " ex af,af'", 0, false, " II RR.RR."},
    {"MacroCall", " twice 5", 0, false, " MMMMM #"},
    {"DirectiveAndOperatorWords", "x: equ 1 and not 2", 0, false, "S. DDD # OOO OOO #"},
    {"ElseIfAndDefined", " elseif defined(x) and 1", 0, false, " DDDDDD OOOOOOO.S. OOO #"},
    {"DefinedNameUnderCheck", " if not defined(loop2)", 0, true, " DD OOO OOOOOOO.?????."},
    {"AssignmentSign", "x = 5", 1, false, "S I #"},
    {"EqualsAsCommand", " = 5", 0, false, " I #"},
    {"MacroNameUnderCheck", " macro twice, 1", 0, true, " DDDDD SSSSS. #"},
    {"LineNumber", "10 nop", 0, false, "NN III"},
    {"DigitsGluedToWord", "10nop", 0, false, "..III"},
    {"Mode1LabelInColumnOne", "loop djnz loop", 1, false, "SSSS IIII SSSS"},
    {"Mode1IndentedWordIsCommand", " loop", 1, false, " MMMM"},
    {"Mode0NoColonIsCommand", "loop djnz", 0, false, "MMMM IIII"},
    {"Blanks", "     ", 0, false, "....."},
    {"CommentOnly", "; note", 0, false, ";;;;;;"},
};

class HiliteTest : public ::testing::TestWithParam<HiliteCase> {};

TEST_P(HiliteTest, Classifies)
{
    const HiliteCase& c = GetParam();
    const TWordLists lists = z80Lists();
    TParserSymbolChars chars;
    // The known words are upper case, yet "loop" in the source matches LOOP, so the classifier is
    // expected to upper-case words before asking.
    const std::function<bool(std::string_view)> known = [](std::string_view w) { return w == "LOOP" || w == "KNOWN"; };
    std::string codes;
    classifyLine(c.line, lists, c.labelMode, chars, c.symbolCheck ? &known : nullptr, codes);
    // There must be exactly one code per source character, or the letter-by-letter comparison
    // below would be misaligned.
    ASSERT_EQ(codes.size(), std::string(c.line).size());
    std::string expected = c.expected;
    // Code 0 reads as '.', so blanks in the expected text are turned into dots, letting both
    // spellings of plain compare equal.
    std::replace(expected.begin(), expected.end(), ' ', '.');
    EXPECT_EQ(legible(codes), expected) << c.line;
}

// Each case's name becomes its test name, so the names must be unique and valid GoogleTest
// identifiers.
INSTANTIATE_TEST_SUITE_P(Lines, HiliteTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
