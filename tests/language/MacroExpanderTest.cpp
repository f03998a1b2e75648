// Macro stack, argument rewriting and the DEFINE table.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MacroExpander.h"
#include "ParserExceptions.h"

// Adding a body line after closeDefinition throws EMacroNotOpen, and instanceName() throws when no
// expansion is on the stack. Each push takes the next instance number (1, then 2) until reset()
// starts the count again at 1.
TEST(MacroExpander, BodyLinesAndInstances)
{
    TMacroDefinitions defs;
    defs.defineMacro(1);
    defs.addBodyLine("~L: NOP");
    defs.closeDefinition();
    EXPECT_THROW(defs.addBodyLine("x"), EMacroNotOpen);
    TMacroStack stack;
    EXPECT_THROW(stack.instanceName(), ETildeOutsideMacro);
    TStringList p;
    p.add("5");
    stack.push(0, p);
    EXPECT_EQ(stack.expandLocal("~L"), "_INSTANCE1_L");
    // nextBodyLine hands back the next body line and advances position to 1; once the body is used
    // up it returns nullptr.
    ASSERT_NE(stack.nextBodyLine(defs), nullptr);
    EXPECT_EQ(stack.top().position, 1);
    EXPECT_EQ(stack.nextBodyLine(defs), nullptr);
    stack.pop();
    stack.push(0, p);
    EXPECT_EQ(stack.expandLocal("~L"), "_INSTANCE2_L");
    stack.reset();
    stack.push(0, p);
    EXPECT_EQ(stack.expandLocal("~L"), "_INSTANCE1_L");
}

// addRepeatBody stores the lines as a new definition, here index 1 after macro 0, and leaves no
// recording open. pushRepeat runs the body 3 times; each pass is a new instance and starts again
// at position 1, and 12 is reported by outerFileLine only while the entry is on the stack.
TEST(MacroExpander, RepetitionsTakeTheBodyAgainAsNewInstances)
{
    TMacroDefinitions defs;
    defs.defineMacro(0);
    defs.closeDefinition();
    const int32_t index = defs.addRepeatBody({"~L: NOP", "RET"});
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(defs.recordingOpen());
    TMacroStack stack;
    TStringList p;
    p.add("7");
    stack.pushRepeat(index, 3, p, 12);
    EXPECT_EQ(stack.outerFileLine(), 12);
    EXPECT_EQ(stack.param(1), "7"); // the enclosing expansion's parameters stay valid
    std::vector<std::string> seen;
    while (const std::string* line = stack.nextBodyLine(defs))
        seen.push_back(stack.expandLocal("~L") + " " + std::to_string(stack.top().position) + " " + *line);
    EXPECT_EQ(seen, (std::vector<std::string>{"_INSTANCE1_L 1 ~L: NOP", "_INSTANCE1_L 2 RET", "_INSTANCE2_L 1 ~L: NOP",
                                              "_INSTANCE2_L 2 RET", "_INSTANCE3_L 1 ~L: NOP", "_INSTANCE3_L 2 RET"}));
    stack.pop();
    EXPECT_EQ(stack.outerFileLine(), 0);
    // truncate(index) drops the entries from index on, leaving 1, so asking for entry 1 becomes an
    // internal error.
    defs.truncate(index);
    EXPECT_EQ(defs.count(), 1);
    EXPECT_THROW(defs.entry(index), EInternalParserError);
}

// "@n" becomes the n-th parameter, counted from 1, and "~name" the instance's local name. Text
// inside quotes is left as it is, and "@0" or a number beyond the two parameters throws
// EInvalidMacroParam.
TEST(MacroExpander, ArgumentRewriting)
{
    TParserSymbolChars chars;
    TMacroStack stack;
    TStringList p;
    p.add("A+1");
    p.add("X");
    stack.push(0, p);
    EXPECT_EQ(rewriteMacroArgument("@1*2", stack, chars), "A+1*2");
    EXPECT_EQ(rewriteMacroArgument("~L+@2", stack, chars), "_INSTANCE1_L+X");
    EXPECT_EQ(rewriteMacroArgument("'@1~L'", stack, chars), "'@1~L'"); // strings untouched
    EXPECT_EQ(rewriteMacroArgument("A~B", stack, chars), "A~B");       // "~" only at a word start
    EXPECT_THROW(rewriteMacroArgument("@3", stack, chars), EInvalidMacroParam);
    EXPECT_THROW(rewriteMacroArgument("@0", stack, chars), EInvalidMacroParam);
}

namespace {
// Turns a define into a number: 0 when it succeeds, or the number of the parser exception it
// throws, so each rule can be checked by its number.
int defineError(TDefineTable& t, const char* item)
{
    try {
        t.define(item);
        return 0;
    } catch (const EParserBase& e) {
        return e.number();
    }
}
} // namespace

TEST(MacroExpander, DefineRules)
{
    TDefineTable t;
    EXPECT_EQ(defineError(t, "a = b"), 0);
    EXPECT_EQ(defineError(t, "C=A"), 0); // takes A's replacement: B
    std::string out;
    ASSERT_TRUE(t.substitute("c a", out));
    EXPECT_EQ(out, "B B");
    // B already serves as a replacement (25), A is already defined (24), there is no "=" (19), the
    // name is not one identifier (23), and MACRO or DEFINE cannot be used (26).
    EXPECT_EQ(defineError(t, "B=X"), 25);
    EXPECT_EQ(defineError(t, "A=Y"), 24);
    EXPECT_EQ(defineError(t, "NOEQUALS"), 19);
    EXPECT_EQ(defineError(t, "X-Y=1"), 23);
    EXPECT_EQ(defineError(t, "Q=MACRO"), 26);
    EXPECT_EQ(defineError(t, "DEFINE=Q"), 26);
}

// Names match whole tokens regardless of case, and a dot belongs to the token: "port.a" is
// replaced while "xy" is not. Double-quoted text is skipped, but the comment is not, so its "x"
// becomes "Y"; substitute returns false when nothing was replaced.
TEST(MacroExpander, SubstitutionSkipsStringsAndMatchesWholeTokens)
{
    TDefineTable t;
    t.define("X=Y");
    t.define("PORT.A=12");
    std::string out;
    ASSERT_TRUE(t.substitute(" LD A,\"X\" ; x xy port.a", out));
    EXPECT_EQ(out, " LD A,\"X\" ; Y xy 12");
    EXPECT_FALSE(t.substitute(" NOP", out));
}

// The second argument of define is the line that definitionLine reports; an unknown name and any
// name after clear() give 0. A name inside the brackets of DEFINED stays as written.
TEST(MacroExpander, DefinedBracketsAreNotSubstituted)
{
    TDefineTable t;
    t.define("UART=YES", 4);
    std::string out;
    ASSERT_TRUE(t.substitute(" IF DEFINED(UART) AND defined ( uart ) AND UART", out));
    EXPECT_EQ(out, " IF DEFINED(UART) AND defined ( uart ) AND YES");
    EXPECT_FALSE(t.substitute(" DEFB DEFINED(UART", out)); // an open bracket runs to the end of the line
    ASSERT_TRUE(t.substitute(" DEFB DEFINED, UART", out));
    EXPECT_EQ(out, " DEFB DEFINED, YES");
    EXPECT_EQ(t.definitionLine("UART"), 4);
    EXPECT_EQ(t.definitionLine("YES"), 0);
    t.clear();
    EXPECT_EQ(t.definitionLine("UART"), 0);
}

namespace {

// Wraps each element in brackets so that empty elements and kept commas can be seen.
std::string joined(const TStringList& list)
{
    std::string out;
    for (const std::string& s : list)
        out += "[" + s + "]";
    return out;
}

} // namespace

// groupMacroArguments works on the list in place: the arguments from a leading "<" to a matching
// ">" become one argument, joined again with commas and without the pair. An unbalanced or
// comparison-like "<" leaves the text as it is.
TEST(MacroArguments, GroupsAndPieces)
{
    // arguments as the splitter cut them -> arguments passed
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"<0EDH", "042H>"}, "[0EDH,042H]"},
        {{"1", "<2>", "3"}, "[1][2][3]"},
        {{"<\"A,>\"", "'>'>"}, "[\"A,>\",'>']"},       // strings skipped, their commas kept
        {{"3<4", "2>1"}, "[3<4][2>1]"},                 // comparisons: no group
        {{"<1", "2>=1"}, "[<1][2>=1]"},                 // ">=" closes nothing
        {{"<A<=B>"}, "[A<=B]"},
        {{"<1", "<2>", "3>"}, "[1,<2>,3]"},             // nested: the outer pair goes
        {{"<7", "8"}, "[<7][8]"},                        // unbalanced: ordinary text
        {{"<10>1", "2>"}, "[<10>1][2>]"},                // closed inside an argument
        {{"<>"}, "[]"},
        {{"AF'", "<'", "1>"}, "[AF'][',1]"},          // a lone "'" is a character
    };
    for (const auto& [args, expected] : cases) {
        TStringList list;
        for (const char* a : args)
            list.add(a);
        groupMacroArguments(list);
        EXPECT_EQ(joined(list), expected) << args.front();
    }
    // a passed list -> its pieces
    const std::pair<const char*, const char*> pieces[] = {
        {"0EDH,042H", "[0EDH][042H]"},
        {"\"A,B\",'C',\",\"", "[\"A,B\"]['C'][\",\"]"},
        {"X", "[X]"},
        {"", "[]"},
    };
    for (const auto& [text, expected] : pieces) {
        TStringList list;
        // Commas inside quotes do not split, and empty text still gives one empty piece.
        splitAtCommas(text, list);
        EXPECT_EQ(joined(list), expected) << text;
    }
}
