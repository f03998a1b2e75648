// Line splitter: one row per line with the fields it must give.
#include <gtest/gtest.h>

#include <vector>

#include "LineSplitter.h"
#include "ParserExceptions.h"

namespace {

// One row of the table: the input line, the label mode (0 or 1), the expected fields and the error
// number ELineSplitterError must carry.
struct SplitCase {
    const char* name;
    const char* line;
    int labelMode;
    const char* lineNumber;
    const char* label;
    const char* command;
    std::vector<std::string> params;
    const char* comment;
    int error; // 0 = no error
};

// Outside quotes, names, commands and parameters come out upper case and blanks next to commas and
// operators vanish; a single blank between two words stays, while two blanks are both dropped, so
// "1  AND 2" gives "1AND 2". In mode 0 only a colon makes a label; in mode 1 a word in the first
// column is a label even without one.
const SplitCase kCases[] = {
    {"LabelCommandParamsComment", "loop: ld a , ( ix + 5 ) ; x", 0, "", "LOOP", "LD", {"A", "(IX+5)"}, "; x", 0},
    {"LineNumber", "10 NOP", 0, "10", "", "NOP", {}, "", 0},
    {"BlankKeptBetweenWords", " DEFB 1 and 2", 0, "", "", "DEFB", {"1 AND 2"}, "", 0},
    {"DoubleQuotedStringStays", " DEFM \"a,b\"", 0, "", "", "DEFM", {"\"a,b\""}, "", 0},
    {"EmptyMiddleParameter", " DEFB 1,,2", 0, "", "", "DEFB", {"1", "", "2"}, "", 0},
    {"TrailingComma", " DEFB 1,", 0, "", "", "DEFB", {"1"}, "", 0},
    {"LeadingComma", " DEFB ,1", 0, "", "", "DEFB", {"", "1"}, "", 0},
    {"DoubledSingleQuote", " DEFM 'It''s'", 0, "", "", "DEFM", {"'It''s'"}, "", 0},
    {"LoneSingleQuoteIsPlain", " EX af,af'", 0, "", "", "EX", {"AF", "AF'"}, "", 0},
    {"LowerCaseKeptInStrings", " defm 'aBc' , x", 0, "", "", "DEFM", {"'aBc'", "X"}, "", 0},
    {"BlankInStringKept", " DEFM \"a  b\"", 0, "", "", "DEFM", {"\"a  b\""}, "", 0},
    {"TwoBlanksBothDropped", " DEFB 1  AND 2", 0, "", "", "DEFB", {"1AND 2"}, "", 0},
    {"BlankBeforeBracketKept", " DEFB HI (X)", 0, "", "", "DEFB", {"HI (X)"}, "", 0},
    {"CommentOnly", "; only a comment", 0, "", "", "", {}, "; only a comment", 0},
    {"LabelOnly", "start:", 0, "", "START", "", {}, "", 0},
    {"LabelThenComment", "start: ;c", 0, "", "START", "", {}, ";c", 0},
    {"CommentRightAfterWord", "NOP;c", 0, "", "", "NOP", {}, ";c", 0},
    {"SemicolonInString", " DEFM \";\" ; real", 0, "", "", "DEFM", {"\";\""}, "; real", 0},
    {"TabsAreBlanks", "\tld\ta,b\t; t", 0, "", "", "LD", {"A", "B"}, "; t", 0},
    {"Mode0NoColonNoLabel", "loop nop", 0, "", "", "LOOP", {"NOP"}, "", 0},
    {"Mode1LabelWithoutColon", "loop nop", 1, "", "LOOP", "NOP", {}, "", 0},
    {"Mode1LabelWithColon", "loop:nop", 1, "", "LOOP", "NOP", {}, "", 0},
    {"Mode1BlankFirstNoLabel", " nop", 1, "", "", "NOP", {}, "", 0},
    {"Mode1BlankFirstColonLabel", " loop: nop", 1, "", "LOOP", "NOP", {}, "", 0},
    {"Mode1DigitIsLineNumber", "10 nop", 1, "10", "", "NOP", {}, "", 0},
    {"Mode1OtherCharIsCommand", ".x 1", 1, "", "", ".X", {"1"}, "", 0},
    {"TildeLabel", "~l: nop", 0, "", "~L", "NOP", {}, "", 0},
    {"EmptyLine", "", 0, "", "", "", {}, "", 0},
    {"ColonAlone", ": nop", 0, "", "", "", {}, "", 71},
    {"UnterminatedString", " DEFM \"abc", 0, "", "", "", {}, "", 72},
    {"TildeInsideLabel", "a~b: nop", 0, "", "", "", {}, "", 73},
    {"LineNumberThenLabel", "1a: nop", 0, "1", "A", "NOP", {}, "", 0},
    {"BadLabelChar", "a.b: nop", 0, "", "", "", {}, "", 73},
};

// Lets GoogleTest print a failing row by its name rather than by its bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class LineSplitterTest : public ::testing::TestWithParam<SplitCase> {};

// Every line twice: with its parameters, and without them (the same fields and errors, no
// parameters), into a record that held another line's parameters before.
TEST_P(LineSplitterTest, Splits)
{
    const SplitCase& c = GetParam();
    TParserSymbolChars chars;
    TLineSplitter splitter(chars);
    TSplitLine out;
    for (const bool withParams : {true, false}) {
        SCOPED_TRACE(withParams ? "with parameters" : "without parameters");
        // A line with three parameters is split first, so every case also checks that split clears
        // what the record held before.
        splitter.split(" DEFB 1,2,3", 0, out);
        if (c.error) {
            try {
                // The fourth argument turns parameter splitting off; an error row must throw in
                // both modes.
                splitter.split(c.line, c.labelMode, out, withParams);
                // Reached only when split returns without throwing.
                FAIL() << "expected error " << c.error;
            } catch (const ELineSplitterError& e) {
                EXPECT_EQ(e.number(), c.error);
            }
            continue;
        }
        splitter.split(c.line, c.labelMode, out, withParams);
        EXPECT_EQ(out.lineNumber, c.lineNumber);
        EXPECT_EQ(out.label, c.label);
        EXPECT_EQ(out.command, c.command);
        // The parameter list is copied into a vector so it can be compared with the row's expected
        // strings element by element.
        EXPECT_EQ(std::vector<std::string>(out.params.begin(), out.params.end()),
                  withParams ? c.params : std::vector<std::string>());
        EXPECT_EQ(out.comment, c.comment);
    }
}

// The row name becomes the test name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Lines, LineSplitterTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// By default a label byte above 0x7F throws EMisplacedLabelChar; after setExtended(true) the same
// line is accepted, and the expected label shows 0xF6 upper-cased to 0xD6 while 0xDF is left as it
// is.
TEST(LineSplitter, ExtendedSymbolsAllowUpperHalfInLabels)
{
    TParserSymbolChars chars;
    TLineSplitter splitter(chars);
    TSplitLine out;
    // The literal is split in two because "e" is a hex digit and would otherwise become part of
    // the \xDF escape.
    EXPECT_THROW(splitter.split("gr\xF6\xDF" "e: nop", 0, out), EMisplacedLabelChar);
    chars.setExtended(true);
    splitter.split("gr\xF6\xDF" "e: nop", 0, out);
    EXPECT_EQ(out.label, "GR\xD6\xDF" "E");
}

TEST(LineSplitter, NormalisesAParameterFileLine)
{
    TParserSymbolChars chars;
    TLineSplitter splitter(chars);
    // The comment and the blanks around operators are removed and names are upper-cased; quoted
    // text keeps its case, and single blanks between words stay.
    EXPECT_EQ(splitter.normaliseExpression("  10 + count ; comment"), "10+COUNT");
    EXPECT_EQ(splitter.normaliseExpression("1 and 'a'"), "1 AND 'a'");
}
