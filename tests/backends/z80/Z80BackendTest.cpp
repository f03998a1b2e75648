// TGT_Z80 entry points: settings, command numbering, predefined I/O labels, word lists, texts.
#include <gtest/gtest.h>

#include "BackendTestSupport.h"

namespace {

// Starts from a plain Z80 with extended syntax on, undocumented instructions off and no predefined
// I/O. Keys appended later override these.
std::vector<std::string> commandList(const std::string& options)
{
    ASM_SETUPOPTIONS("PROCTYPE=Z80CPU;EXTENDEDSYNTAX=1;UNDOCINSTR=0;PREDEFIO=0;" + options);
    TStringList list;
    ASM_FILLCOMMANDLIST(list);
    return {list.begin(), list.end()};
}

std::vector<std::string> predefinedLabels(const std::string& options)
{
    ASM_SETUPOPTIONS("PROCTYPE=Z80CPU;EXTENDEDSYNTAX=1;UNDOCINSTR=0;PREDEFIO=0;" + options);
    TStringList list;
    ASM_FILLPREDEFLABELS(list);
    return {list.begin(), list.end()};
}

// The "stale" seed makes a query that never writes its argument fail the comparison.
std::string text(void (*query)(std::string&))
{
    std::string t = "stale";
    query(t);
    return t;
}

} // namespace

TEST(Z80Backend, FixedAnswers)
{
    EXPECT_EQ(ASM_GETNEEDEDPARSERVERSION(), 1);
    EXPECT_EQ(text(ASM_FAMILY), "Z80");
    // Checks only the prefix of the version text.
    EXPECT_EQ(text(ASM_GETVERSIONTEXT).rfind("Z80 assembler DLL v1.03", 0), 0u);
    EXPECT_EQ(text(ASM_GETSYNTAXHELPNAME), "TGT_Z80.SHP");
    EXPECT_EQ(text(ASM_GETSYNTAXRULENAME), "TGT_Z80.SHR");
}

TEST(Z80Backend, CommandNumbersDependOnTheSettings)
{
    const auto z80 = commandList("");
    // There are 67 mnemonics, numbered from 1 (LD is number 30), followed by 23 register and
    // condition names.
    ASSERT_EQ(z80.size(), 67u + 23u);
    EXPECT_EQ(z80[0], "ADC");
    EXPECT_EQ(z80[29], "LD");  // 30
    EXPECT_EQ(z80[66], "XOR"); // 67
    EXPECT_EQ(z80[67], "A");   // the register names follow
    EXPECT_EQ(z80.back(), "PE");

    const auto undoc = commandList("UNDOCINSTR=1;");
    // The undocumented set adds 11 mnemonics after XOR, numbered 68 through 78, and 5 more names
    // at the end, ending with F.
    ASSERT_EQ(undoc.size(), 67u + 11u + 23u + 5u);
    EXPECT_EQ(undoc[67], "RESLD"); // 68
    EXPECT_EQ(undoc[77], "SL1LD"); // 78
    EXPECT_EQ(undoc.back(), "F");

    const auto hd = commandList("PROCTYPE=HD64180;UNDOCINSTR=1;"); // no undocumented set on the Z180
    // HD64180 adds 10 mnemonics and the name F. UNDOCINSTR=1 adds nothing on this type.
    ASSERT_EQ(hd.size(), 67u + 10u + 23u + 1u);
    EXPECT_EQ(hd[67], "SLP"); // 68
    EXPECT_EQ(hd[76], "TST"); // 77
    EXPECT_EQ(hd.back(), "F");
}

TEST(Z80Backend, RegisterNamesAsCommandsAreSyntaxErrors)
{
    TBackendHarness h;
    h.setOptions("PROCTYPE=Z80CPU;UNDOCINSTR=0;");
    // NZ is a condition name, so a line starting with it is a syntax error (A). An operand after
    // NOP gives error B.
    EXPECT_EQ(h.assemble("NZ"), "error A");
    EXPECT_EQ(h.assemble("NOP 1"), "error B");
}

TEST(Z80Backend, PredefinedIoRegisters)
{
    EXPECT_TRUE(predefinedLabels("PREDEFIO=2;").empty()); // only on the Z180 types
    const auto hd = predefinedLabels("PROCTYPE=HD64180;PREDEFIO=2;");
    // PREDEFIO=2 places CNTLA0 at 64. The dialog test shows PREDEFIO=3 placing it at 128.
    ASSERT_EQ(hd.size(), 47u);
    EXPECT_EQ(hd.front(), "CNTLA0=64");
    EXPECT_EQ(hd.back(), "ICR=127");
    const auto z = predefinedLabels("PROCTYPE=Z80180;PREDEFIO=4;");
    // Z80180 has 10 more I/O names than HD64180. They start at index 47 (CCR).
    ASSERT_EQ(z.size(), 57u);
    EXPECT_EQ(z[47], "CCR=223");
    EXPECT_EQ(z.back(), "OMCR=254");
    EXPECT_TRUE(predefinedLabels("PROCTYPE=Z80180;PREDEFIO=5;").empty()); // out of range counts as 0
    EXPECT_TRUE(predefinedLabels("PROCTYPE=Z80180;PREDEFIO=x;").empty());
}

TEST(Z80Backend, OptionsKeepTheirValueWhenAbsentOrUnfinished)
{
    ASM_SETUPOPTIONS("PROCTYPE=Z80180;PREDEFIO=1;");
    ASM_SETUPOPTIONS("");           // nothing changes
    ASM_SETUPOPTIONS("PROCTYPE=Z80CPU"); // no ";": ignored
    TStringList list;
    ASM_FILLPREDEFLABELS(list);
    // The Z80180 setup with PREDEFIO=1 survived both the empty string and the unterminated one.
    EXPECT_EQ(list.count(), 57u);
    ASM_SETUPOPTIONS("PROCTYPE=8080;"); // an unknown type is ignored
    list.clear();
    ASM_FILLPREDEFLABELS(list);
    // The unknown type leaves Z80180 selected, so the count stays at 57.
    EXPECT_EQ(list.count(), 57u);
}

TEST(Z80Backend, WordListsFollowTheHighlightingCopy)
{
    ASM_SETUPOPTIONS("PROCTYPE=Z80180;PREDEFIO=1;"); // the assembly copy does not matter here
    ASM_HILITE_SETUP("PROCTYPE=Z80CPU;UNDOCINSTR=0;");
    EXPECT_EQ(text(ASM_HILITE_BRANCHCOMMANDS), " CALL JP JR RET ");
    EXPECT_EQ(text(ASM_HILITE_CONDITIONS), " NZ Z NC C PO PE P M ");
    EXPECT_EQ(text(ASM_HILITE_PSEUDOCOMMANDS), "");
    EXPECT_EQ(text(ASM_HILITE_REGISTERS), " A B C D E H L BC DE HL AF SP IX IY I R ");
    const std::string commands = text(ASM_HILITE_COMMANDS);
    EXPECT_EQ(commands.substr(0, 17), " ADC ADD AND BIT ");
    EXPECT_NE(commands.find(" RRD "), std::string::npos);
    // SLP belongs only to the Z180 types. CALL appears in the branch list, not among the commands.
    EXPECT_EQ(commands.find(" SLP "), std::string::npos);
    EXPECT_EQ(commands.find(" CALL "), std::string::npos);

    // Only UNDOCINSTR changes, so PROCTYPE stays Z80CPU.
    ASM_HILITE_SETUP("UNDOCINSTR=1;");
    EXPECT_NE(text(ASM_HILITE_COMMANDS).find(" SL1LD "), std::string::npos);
    EXPECT_EQ(text(ASM_HILITE_REGISTERS), " A B C D E H L BC DE HL AF SP IX IY I R IXH IXL IYH IYL F ");

    ASM_HILITE_SETUP("PROCTYPE=Z80180;PREDEFIO=3;");
    const std::string regs = text(ASM_HILITE_REGISTERS);
    // The I/O register names follow F in the register list.
    EXPECT_NE(regs.find(" F CNTLA0 CNTLA1 "), std::string::npos);
    EXPECT_EQ(regs.substr(regs.size() - 12), " IAR1B OMCR ");
    EXPECT_NE(text(ASM_HILITE_COMMANDS).find(" TSTIO TST "), std::string::npos);
    // Restores the highlighting copy for later tests.
    ASM_HILITE_SETUP("PROCTYPE=Z80CPU;UNDOCINSTR=0;PREDEFIO=0;");
}

TEST(Z80Backend, ErrorTexts)
{
    // The string is reused, and each call replaces its previous text.
    std::string t;
    ASM_GETERRORTEXT(t, 0, 'H');
    EXPECT_EQ(t, "Branch destination address unreachable");
    ASM_GETERRORTEXT(t, 1, 'H');
    EXPECT_EQ(t, "Sprungziel nicht erreichbar (Offset zu gro\xDF)");
    ASM_GETERRORTEXT(t, 1, 'I');
    EXPECT_EQ(t, "Dritter Parameter erwartet");
    ASM_GETERRORTEXT(t, 0, 'G');
    EXPECT_EQ(t, "Invalid argument");
    ASM_GETERRORTEXT(t, 1, 'D');
    // The literal is split in two so that the hex escape does not absorb the following 'e' as
    // another hex digit.
    EXPECT_EQ(t, "Ausdruck au\xDF" "erhalb des zul\xE4ssigen Wertebereichs");
    ASM_GETERRORTEXT(t, 0, 300);
    EXPECT_EQ(t, "Unknown error code - internal error");
    // 'Z' is outside the known letters, so the German unknown-code text is returned.
    ASM_GETERRORTEXT(t, 1, 'Z');
    EXPECT_EQ(t, "Unbekannte Fehlernummer - Interner Fehler");
}
