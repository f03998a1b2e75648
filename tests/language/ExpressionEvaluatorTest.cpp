// Expression evaluator: numbers, operators, precedence and every error, as a table of cases.
#include <gtest/gtest.h>

#include "ExpressionEvaluator.h"
#include "ParserExceptions.h"
#include "TestSupport.h"

namespace {

// Each test builds a fresh fixture, so definitions and pushed macros never leak between cases.
// Members are initialised in declaration order, so the splitter and eval must stay declared after
// the members they take by reference.
class EvaluatorFixture {
public:
    EvaluatorFixture() : splitter(chars), eval(chars, labels, macros, parameterFile, splitter)
    {
        labels.create();
        // COUNT, NEG and MAC answer the label, comparison and DEFINED cases. _INSTANCE1_L is the
        // value the local-label test expects ~L to read once one macro is pushed.
        labels.defineLabel("COUNT", 10, false);
        labels.defineLabel("NEG", -2, false);
        labels.defineLabel("_INSTANCE1_L", 77, false);
        // A reserved word used as an operand must fail with 53, and a macro name with 57.
        labels.defineReserved("LD", 10001);
        labels.defineMacro("MAC", 0, false);
        // $ reads this address, so "$+2" gives 0x102.
        eval.setDollar(0x100);
    }
    TParserSymbolChars chars;
    TLabelTab labels;
    TMacroStack macros;
    TParameterFile parameterFile;
    TLineSplitter splitter;
    TExpressionEvaluator eval;
};

struct EvalCase {
    const char* name;
    const char* text;
    int32_t value;
    // When error is nonzero, value is ignored and the evaluator must throw an EParserBase carrying
    // that number.
    int error; // 0 = the value is expected
};

// Worked rules: "2 SHL 1+1" is 8, so + binds tighter than SHL (2 SHL 2). True comparisons give -1.
// "1 SHL 33" shifts by 33 mod 32. "-7 MOD 3" keeps the dividend's sign. 0FFFFFFFFH is accepted as
// the 32-bit pattern -1, but decimal 2147483648 overflows with 102.
const EvalCase kCases[] = {
    // Numbers in every notation.
    {"Decimal", "1234", 1234, 0},
    {"DecimalSuffix", "99D", 99, 0},
    {"HexSuffix", "0FFH", 255, 0},
    {"ZeroBHIsHex", "0BH", 11, 0},
    {"BinaryPrefix", "0B101", 5, 0},
    {"BinarySuffix", "101B", 5, 0},
    {"OctalSuffix", "17O", 15, 0},
    {"OctalPrefix", "0O17", 15, 0},
    {"DecimalPrefix", "0D19", 19, 0},
    {"HexPrefix0X", "0X1F", 31, 0},
    {"HexHash", "#1F", 31, 0},
    {"BinaryPercent", "%101", 5, 0},
    {"MaxHex", "0FFFFFFFFH", -1, 0},
    {"MaxDecimal", "2147483647", 2147483647, 0},
    {"HexTooBig", "1FFFFFFFFH", 0, 102},
    {"DecimalTooBig", "2147483648", 0, 102},
    {"BinaryTooBig", "%111111111111111111111111111111111", 0, 102},
    {"OctalTooBig", "40000000000O", 0, 102},
    {"DigitNotInBase", "102B", 0, 103},
    {"LetterAfterDecimal", "12A", 0, 103},
    {"BadNumberChar", "12G", 0, 103},
    // Strings.
    {"CharA", "'A'", 65, 0},
    {"TwoCharsBigEndian", "\"AB\"", 0x4142, 0},
    {"EmptyString", "''", 0, 0},
    {"DoubledQuote", "''''", 39, 0},
    {"FourChars", "'ABCD'", 0x41424344, 0},
    {"FiveChars", "'ABCDE'", 0, 101},
    // Labels and $.
    {"Label", "COUNT", 10, 0},
    {"Dollar", "$", 0x100, 0},
    {"DollarPlus", "$+2", 0x102, 0},
    {"Undefined", "NOPE", 0, 52},
    {"ReservedWord", "LD", 0, 53},
    {"MacroName", "MAC", 0, 57},
    {"TildeOutsideMacro", "~L", 0, 91},
    // Operators and precedence.
    {"TighterAfterLooserTakesRest", "1+2*3-4", 3, 0},
    {"TighterAfterLooserTakesRest2", "10-2*3+1", 3, 0},
    {"EqualLevelLeftToRight", "10-2-3", 5, 0},
    {"ShiftThenAdd", "2 SHL 1+1", 8, 0},
    {"Brackets", "(1+2)*3", 9, 0},
    {"EqualTrue", "1=1", -1, 0},
    {"NotEqual", "1<>1", 0, 0},
    {"LessEqual", "2<=2", -1, 0},
    {"GreaterEqual", "1>=2", 0, 0},
    {"Less", "NEG<0", -1, 0},
    {"ComparisonThenAdd", "3=1+2", -1, 0},
    {"AndOrXor", "0F0H OR 0FH XOR 3", 0xFC, 0},
    {"Mod", "-7 MOD 3", -1, 0},
    {"DivTruncates", "-7/2", -3, 0},
    {"ShrLogical", "-1 SHR 28", 15, 0},
    {"ShiftModulo32", "1 SHL 33", 2, 0},
    {"NotZero", "NOT 0", -1, 0},
    {"Lo", "LO 1234H", 0x34, 0},
    {"Hi", "HI 1234H", 0x12, 0},
    {"HiNoMask", "HI 12345678H", 0x123456, 0},
    {"PrefixesLastFirst", "-HI 1234H", -0x12, 0},
    {"DoubleNegate", "--5", 5, 0},
    {"NegateMin", "-80000000H", 0, 109},
    {"AddOverflow", "7FFFFFFFH+1", 0, 109},
    {"MulOverflow", "10000H*10000H", 0, 109},
    {"DivideByZero", "5/0", 0, 111},
    {"ModByZero", "5 MOD 0", 0, 111},
    // Syntax errors.
    {"MissingBracket", "(1+2", 0, 106},
    {"TrailingOperator", "1+", 0, 107},
    {"Empty", "", 0, 107},
    {"TwoNumbers", "1 2", 0, 103},
    {"NotAnOperatorWord", "1 FOO 2", 0, 108},
    {"OperatorAfterWord", "1 AND+2", 0, 104},
    {"StrayCharacter", "1+?", 0, 103},
    {"IdentifierThenBracket", "HI(1)", 0, 103},
    {"MacroParamOutsideMacro", "@1", 0, 500},
    // DEFINED(name): without a query of the engine, any name in the table that is no reserved word.
    {"DefinedLabel", "DEFINED(COUNT)", -1, 0},
    {"DefinedWithBlanks", "DEFINED ( COUNT )", -1, 0},
    {"DefinedMacro", "DEFINED(MAC)", -1, 0},
    {"DefinedUnknown", "DEFINED(NOWHERE)", 0, 0},
    {"DefinedInExpression", "NOT DEFINED(NOWHERE) AND 5+DEFINED(NEG)", 4, 0},
    {"DefinedReservedWord", "DEFINED(LD)", 0, 53},
    {"DefinedNumber", "DEFINED(1)", 0, 103},
    {"DefinedEmpty", "DEFINED()", 0, 103},
    {"DefinedTwoNames", "DEFINED(COUNT NEG)", 0, 103},
    {"DefinedUnclosed", "DEFINED(COUNT", 0, 106},
    {"DefinedOpenOnly", "DEFINED(", 0, 106},
};

// Lets gtest print a failing case by its name instead of its bytes.
void PrintTo(const EvalCase& c, std::ostream* os) { *os << c.name; }

class EvaluatorTest : public ::testing::TestWithParam<EvalCase> {};

TEST_P(EvaluatorTest, Evaluates)
{
    const EvalCase& c = GetParam();
    EvaluatorFixture f;
    if (c.error == 0) {
        EXPECT_EQ(f.eval.evaluate(c.text), c.value);
        return;
    }
    // If evaluate returns, FAIL ends the test. An exception not derived from EParserBase escapes
    // the catch and fails the test as unexpected.
    try {
        f.eval.evaluate(c.text);
        FAIL() << "expected error " << c.error;
    } catch (const EParserBase& e) {
        EXPECT_EQ(e.number(), c.error);
    }
}

// gtest builds the test names from the case names, so each name must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Expressions, EvaluatorTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// Parameters are numbered from 1. @1 is "COUNT*2" = 20, @2 is "@1+1" = 21, and @0 and @3 are out
// of range.
TEST(Evaluator, MacroParametersAndLocalLabels)
{
    EvaluatorFixture f;
    TStringList params;
    params.add("COUNT*2");
    params.add("@1+1");
    f.macros.push(0, params);
    EXPECT_EQ(f.eval.evaluate("@1"), 20);
    EXPECT_EQ(f.eval.evaluate("~L"), 77);
    EXPECT_THROW(f.eval.evaluate("@3"), EInvalidMacroParam);
    EXPECT_THROW(f.eval.evaluate("@0"), EInvalidMacroParam);
    EXPECT_EQ(f.eval.evaluate("@2"), 21); // a parameter may refer to another one
}

// A set query replaces the table lookup. COUNT is in the table yet gives 0 because the query says
// no, and DEFINED(LATER)*2 is -1*2 = -2.
TEST(Evaluator, DefinedAsksTheEngineForTheName)
{
    EvaluatorFixture f;
    std::string asked;
    f.eval.setDefinedQuery([&asked](std::string_view name) {
        asked.assign(name);
        return name == "LATER";
    });
    EXPECT_EQ(f.eval.evaluate("DEFINED(COUNT)"), 0); // the engine decides, not the table
    EXPECT_EQ(asked, "COUNT");
    EXPECT_EQ(f.eval.evaluate("DEFINED(LATER)*2"), -2);
    EXPECT_EQ(asked, "LATER");
}

// "@1" expands to itself, and the evaluator stops with EIntOverflow rather than recursing forever.
TEST(Evaluator, SelfReferringParameterIsBoundedNotEndless)
{
    EvaluatorFixture f;
    TStringList params;
    params.add("@1");
    f.macros.push(0, params);
    EXPECT_THROW(f.eval.evaluate("@1"), EIntOverflow);
}

// The nesting limit lies between 100 and 100000 brackets; past it the evaluator throws
// EIntOverflow instead of exhausting the stack.
TEST(Evaluator, DeepBracketsAreRefusedNotACrash)
{
    EvaluatorFixture f;
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    EXPECT_THROW(f.eval.evaluate(deep), EIntOverflow);
    const std::string fine = std::string(100, '(') + "1" + std::string(100, ')');
    EXPECT_EQ(f.eval.evaluate(fine), 1);
}

TEST(Evaluator, ParameterFileLines)
{
    EvaluatorFixture f;
    // Without an opened parameter file, _READPAR fails with its own exception rather than reading
    // nothing.
    EXPECT_THROW(f.eval.evaluate("_READPAR"), ENoParameterFile);
    TTempDir dir;
    writeFile(dir.file("par.txt"), "5\r\n count * 2 ; comment\n");
    ASSERT_TRUE(f.parameterFile.open(dir.file("par.txt")));
    EXPECT_EQ(f.eval.evaluate("_READPAR"), 5);
    EXPECT_EQ(f.eval.evaluate("_READPAR+1"), 21);
    EXPECT_THROW(f.eval.evaluate("_READPAR"), EUnexpectedExprEnd); // past the end
}
