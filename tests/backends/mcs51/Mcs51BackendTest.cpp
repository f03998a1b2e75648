// TGT_51 entry points: fixed answers, command numbering, predefined SFR and bit labels from the
// processor file, settings, word lists, error texts.
#include <gtest/gtest.h>

#include <algorithm>

#include "BackendTestSupport.h"

namespace {

// Every helper prepends these defaults, and keys later in the same string override them: with
// "BITRESERVED=0;" appended, only the 21 SFR labels remain.
constexpr const char* kDefaults = "PROCTYPE=GENERIC;SFRRESERVED=1;BITRESERVED=1;";
// The register word list begins with these names, each set off by spaces. The list includes B,
// which the command list does not contain.
constexpr const char* kFixedRegisters = " A C AB DPTR B R0 R1 R2 R3 R4 R5 R6 R7 PC ";

// Sets the assembly copy of the settings and then reads the command list. The settings persist
// after the call, so they carry over into whatever runs next.
std::vector<std::string> commandList(const std::string& options)
{
    ASM_SETUPOPTIONS(kDefaults + options);
    TStringList list;
    ASM_FILLCOMMANDLIST(list);
    return {list.begin(), list.end()};
}

// Works like commandList, but returns entries shaped "NAME=decimal address".
std::vector<std::string> predefinedLabels(const std::string& options)
{
    ASM_SETUPOPTIONS(kDefaults + options);
    TStringList list;
    ASM_FILLPREDEFLABELS(list);
    return {list.begin(), list.end()};
}

// Sets no options, so the result shows whatever the most recent ASM_SETUPOPTIONS left in place.
std::vector<std::string> currentLabels()
{
    TStringList list;
    ASM_FILLPREDEFLABELS(list);
    return {list.begin(), list.end()};
}

bool contains(const std::vector<std::string>& list, const std::string& entry)
{
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// Matches an entry only when it starts with the whole name and its "=". For "P0", the entry
// "P0=128" matches, while "SP=129" and "P0X=..." do not.
bool hasName(const std::vector<std::string>& list, const std::string& name)
{
    return std::any_of(list.begin(), list.end(), [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
}

// The seed is "stale" so that a query which never writes its argument fails the comparison. An
// expected "" therefore proves that the query cleared the string.
std::string text(void (*query)(std::string&))
{
    std::string t = "stale";
    query(t);
    return t;
}

// Configures only the highlighting copy of the settings before reading the register words. The
// assembly copy stays as it was.
std::string registers(const std::string& hiliteOptions)
{
    ASM_HILITE_SETUP(hiliteOptions);
    return text(ASM_HILITE_REGISTERS);
}

// Uses the same "stale" seed as text(), so an error text the call never writes cannot match.
std::string errorText(int32_t language, int32_t code)
{
    std::string t = "stale";
    ASM_GETERRORTEXT(t, language, code);
    return t;
}

} // namespace

TEST(Mcs51Backend, FixedAnswers)
{
    EXPECT_EQ(ASM_GETNEEDEDPARSERVERSION(), 1);
    EXPECT_EQ(text(ASM_FAMILY), "8051");
    // Checks only the prefix, so the version text may carry more after it.
    EXPECT_EQ(text(ASM_GETVERSIONTEXT).rfind("MCS51 assembler DLL v1.03", 0), 0u);
    EXPECT_EQ(text(ASM_GETSYNTAXHELPNAME), "TGT_51.SHP");
    EXPECT_EQ(text(ASM_GETSYNTAXRULENAME), "TGT_51.SHR");
}

TEST(Mcs51Backend, CommandListIsTheSameForEveryVariant)
{
    const std::vector<std::string> expected = {
        "ACALL", "ADD",  "ADDC", "AJMP", "ANL",  "CJNE", "CLR",  "CPL",   "DA",   "DEC",  "DIV",  "DJNZ",
        "INC",   "JB",   "JBC",  "JC",   "JMP",  "JNB",  "JNC",  "JNZ",   "JZ",   "LCALL", "LJMP", "MOV",
        "MOVC",  "MOVX", "MUL",  "NOP",  "ORL",  "POP",  "PUSH", "RET",   "RETI", "RL",   "RLC",  "RR",
        "RRC",   "SETB", "SJMP", "SUBB", "SWAP", "XCH",  "XCHD", "XRL",   "BIT",
        "A",     "C",    "AB",   "DPTR", "R0",   "R1",   "R2",   "R3",    "R4",   "R5",   "R6",   "R7",
        "PC"};
    const auto generic = commandList("");
    // There are 45 mnemonics, which include the BIT pseudo-command, followed by 13 register names.
    ASSERT_EQ(generic.size(), 45u + 13u);
    EXPECT_EQ(generic, expected);
    EXPECT_EQ(generic[44], "BIT"); // number 45
    // Neither the variant nor the label flags affect the list, and an unknown variant leaves it
    // unchanged as well.
    EXPECT_EQ(commandList("PROCTYPE=AT89C2051;SFRRESERVED=0;BITRESERVED=0;"), expected);
    EXPECT_EQ(commandList("PROCTYPE=NOSUCHCPU;"), expected);
}

TEST(Mcs51Backend, RegisterNamesAsCommandsAreSyntaxErrors)
{
    TBackendHarness h;
    h.setOptions(kDefaults);
    // Command numbers start at 1, so index 44 (BIT) is number 45. The register names take numbers
    // 46 through 58.
    EXPECT_EQ(h.commandNumber("BIT"), 45);
    EXPECT_EQ(h.commandNumber("A"), 46);
    EXPECT_EQ(h.commandNumber("PC"), 58);
    // Each of these register names gets a command number, yet a line that starts with one fails
    // with syntax error A.
    EXPECT_EQ(h.assemble("A"), "error A");
    EXPECT_EQ(h.assemble("AB"), "error A");
    EXPECT_EQ(h.assemble("DPTR"), "error A");
    EXPECT_EQ(h.assemble("R7 A"), "error A");
    EXPECT_EQ(h.assemble("PC"), "error A");
}

TEST(Mcs51Backend, PredefinedLabelsOfTheGenericVariant)
{
    const auto both = predefinedLabels("");
    // The 21 SFR labels come first, followed by the 42 bit labels.
    ASSERT_EQ(both.size(), 21u + 42u);
    EXPECT_EQ(both.front(), "P0=128");
    EXPECT_EQ(both[20], "B=240");
    // Index 21 is the first bit label, right after the last SFR label, B=240.
    EXPECT_EQ(both[21], "IT0=136");
    EXPECT_EQ(both.back(), "CY=215");
    EXPECT_TRUE(contains(both, "ACC=224"));
    EXPECT_TRUE(contains(both, "P1=144"));
    EXPECT_TRUE(contains(both, "TR0=140"));

    const auto sfrOnly = predefinedLabels("BITRESERVED=0;");
    ASSERT_EQ(sfrOnly.size(), 21u);
    EXPECT_EQ(sfrOnly.back(), "B=240");
    EXPECT_FALSE(hasName(sfrOnly, "TR0"));

    const auto bitsOnly = predefinedLabels("SFRRESERVED=0;");
    ASSERT_EQ(bitsOnly.size(), 42u);
    EXPECT_EQ(bitsOnly.front(), "IT0=136");
    EXPECT_FALSE(hasName(bitsOnly, "ACC"));

    // With both flags off, the generic variant predefines no labels at all.
    EXPECT_TRUE(predefinedLabels("SFRRESERVED=0;BITRESERVED=0;").empty());
}

TEST(Mcs51Backend, PredefinedLabelsFollowTheVariant)
{
    const auto c2051 = predefinedLabels("PROCTYPE=AT89C2051;");
    // AT89C2051 has 19 SFRs. The bit label AIN0 and the SFR label P1 both have the value 144,
    // because bit address 144 is bit 0 of the byte at 144.
    ASSERT_EQ(c2051.size(), 19u + 42u);
    EXPECT_EQ(c2051.front(), "SP=129");
    EXPECT_TRUE(contains(c2051, "AIN0=144"));
    EXPECT_TRUE(contains(c2051, "P1=144"));
    EXPECT_FALSE(hasName(c2051, "P0")); // no port 0 and no port 2 on the 20-pin parts
    EXPECT_FALSE(hasName(c2051, "P2"));
    EXPECT_FALSE(hasName(c2051, "RD"));

    const auto c8052 = predefinedLabels("PROCTYPE=8052;");
    // The 8052 adds 5 SFRs and 12 bits to the 8051's 21 SFRs and 42 bits.
    ASSERT_EQ(c8052.size(), 26u + 54u);
    EXPECT_TRUE(contains(c8052, "T2CON=200"));
    EXPECT_TRUE(contains(c8052, "TR2=202"));
    const auto c8051 = predefinedLabels("PROCTYPE=8051;");
    EXPECT_EQ(c8051.size(), 21u + 42u);
    EXPECT_FALSE(hasName(c8051, "T2CON"));

    const auto c8052Sfr = predefinedLabels("PROCTYPE=8052;BITRESERVED=0;");
    EXPECT_EQ(c8052Sfr.size(), 26u);
    const auto c515Bits = predefinedLabels("PROCTYPE=80C515;SFRRESERVED=0;");
    // With SFR labels off, 80C515 still yields 80 bit labels.
    EXPECT_EQ(c515Bits.size(), 80u);

    // PROCTYPE is matched without regard to case, so the lower-case spelling selects the same
    // variant.
    EXPECT_EQ(predefinedLabels("PROCTYPE=at89c2051;"), c2051); // stored in upper case
    // An unknown variant predefines nothing, although its command list is unchanged.
    EXPECT_TRUE(predefinedLabels("PROCTYPE=NOSUCHCPU;").empty());
}

TEST(Mcs51Backend, OptionsKeepTheirValueWhenAbsentOrUnfinished)
{
    // The following steps each rely on the settings left by the step before them.
    ASM_SETUPOPTIONS(std::string(kDefaults) + "PROCTYPE=8052;");
    ASM_SETUPOPTIONS("");               // nothing changes
    ASM_SETUPOPTIONS("PROCTYPE=8051"); // no ";": ignored
    ASM_SETUPOPTIONS("FOO=1;procType=8051;"); // unknown and wrongly spelt keys are ignored
    // 80 = 26 + 54: the 8052 with both flags on, unchanged by the three calls above.
    EXPECT_EQ(currentLabels().size(), 80u);
    ASM_SETUPOPTIONS("BITRESERVED=0;"); // the variant stays
    EXPECT_EQ(currentLabels().size(), 26u);
    ASM_SETUPOPTIONS("BITRESERVED=x;"); // any flag value but "0" is on
    // Only "0" turns a flag off, so "x" turns the bit labels back on.
    EXPECT_EQ(currentLabels().size(), 80u);
    // Restores the defaults so that later tests start from the generic variant.
    ASM_SETUPOPTIONS(kDefaults);
}

TEST(Mcs51Backend, VariantMapsAreReadAgainAtEverySetup)
{
    TBackendHarness h;
    h.setOptions(std::string(kDefaults) + "PROCTYPE=AT89C2051;");
    // AT89C2051 has no MOVX (error N) and no byte at 80h (error O). Under 8051 both lines
    // assemble.
    EXPECT_EQ(h.assemble("MOVX A,@DPTR"), "error N");
    EXPECT_EQ(h.assemble("MOV A,80H"), "error O");
    h.setOptions("PROCTYPE=8051;");
    EXPECT_EQ(h.assemble("MOVX A,@DPTR"), "E0");
    EXPECT_EQ(h.assemble("MOV A,80H"), "E580");
    h.setOptions("PROCTYPE=NOSUCHCPU;");
    // C8h assembles here even though the 8051 map lacks it. The previous variant's maps are
    // therefore not kept for an unknown variant.
    EXPECT_EQ(h.assemble("MOV A,0C8H"), "E5C8");
    h.setOptions(kDefaults);
}

TEST(Mcs51Backend, WordLists)
{
    ASM_HILITE_SETUP(kDefaults);
    EXPECT_EQ(text(ASM_HILITE_COMMANDS),
              " ACALL ADD ADDC AJMP ANL CJNE CLR CPL DA DEC DIV DJNZ INC JB JBC JC JMP JNB JNC JNZ JZ LCALL "
              "LJMP MOV MOVC MOVX MUL NOP ORL POP PUSH RET RETI RL RLC RR RRC SETB SJMP SUBB SWAP XCH XCHD "
              "XRL ");
    // BIT is listed as a pseudo-command only. This family has no branch or condition word lists.
    EXPECT_EQ(text(ASM_HILITE_PSEUDOCOMMANDS), " BIT ");
    EXPECT_EQ(text(ASM_HILITE_BRANCHCOMMANDS), "");
    EXPECT_EQ(text(ASM_HILITE_CONDITIONS), "");
}

TEST(Mcs51Backend, RegisterWordListFollowsTheHighlightingCopy)
{
    const std::string generic = registers(kDefaults);
    // The list has the fixed registers, then the SFR names, then the bit names, each in
    // processor-file order.
    EXPECT_EQ(generic.rfind(std::string(kFixedRegisters) + "P0 SP DPL DPH ", 0), 0u);
    EXPECT_NE(generic.find(" PSW ACC B IT0 IE0 "), std::string::npos); // SFRs, then bits, file order
    // The last seven characters hold the final two bit names with their surrounding spaces.
    EXPECT_EQ(generic.substr(generic.size() - 7), " AC CY ");

    EXPECT_EQ(registers("PROCTYPE=AT89C2051;SFRRESERVED=1;BITRESERVED=0;"),
              std::string(kFixedRegisters) + "SP DPL DPH PCON TCON TMOD TL0 TL1 TH0 TH1 P1 SCON SBUF IE P3 IP PSW ACC B ");
    // Only the flags are given, so the highlighting copy keeps AT89C2051 from the previous setup.
    const std::string bits = registers("SFRRESERVED=0;BITRESERVED=1;"); // the variant stays AT89C2051
    EXPECT_EQ(bits.rfind(std::string(kFixedRegisters) + "AIN0 AIN1 IT0 ", 0), 0u);
    EXPECT_EQ(bits.find(" P3 "), std::string::npos);
    EXPECT_EQ(registers("SFRRESERVED=0;BITRESERVED=0;"), kFixedRegisters);
    // An unknown variant contributes no names, leaving only the fixed registers.
    EXPECT_EQ(registers("PROCTYPE=NOSUCHCPU;SFRRESERVED=1;BITRESERVED=1;"), kFixedRegisters);

    // the two copies of the settings are independent
    ASM_SETUPOPTIONS(std::string(kDefaults) + "PROCTYPE=8052;");
    // The assembly copy is the 8052, yet the highlighting copy shows no T2CON. The assembly copy
    // in turn keeps its 80 labels.
    EXPECT_EQ(registers("PROCTYPE=AT89C2051;SFRRESERVED=1;BITRESERVED=0;").find(" T2CON "), std::string::npos);
    EXPECT_EQ(currentLabels().size(), 80u);
    ASM_SETUPOPTIONS("PROCTYPE=8051;SFRRESERVED=0;BITRESERVED=0;");
    // The highlighting copy still lists AT89C2051 SFRs. Under the assembly copy's settings (8051
    // with SFRs off) only the fixed names would remain.
    EXPECT_EQ(text(ASM_HILITE_REGISTERS).rfind(std::string(kFixedRegisters) + "SP DPL ", 0), 0u);
    ASM_SETUPOPTIONS(kDefaults);
    // Restores both copies for later tests.
    ASM_HILITE_SETUP(kDefaults);
}

TEST(Mcs51Backend, ErrorTexts)
{
    // Language 0 gives English and 1 gives German. Letters H through O are this back-end's own
    // codes.
    EXPECT_EQ(errorText(0, 'H'), "Branch destination address unreachable");
    EXPECT_EQ(errorText(1, 'H'), "Sprungziel nicht erreichbar (Offset zu gro\xDF)");
    EXPECT_EQ(errorText(0, 'I'), "Branch destination must be in the same 2K page");
    EXPECT_EQ(errorText(1, 'I'), "Sprungziel mu\xDF in der gleichen 2K-Seite liegen");
    EXPECT_EQ(errorText(0, 'J'), "This SFR is not available in the selected processor");
    EXPECT_EQ(errorText(1, 'J'), "Dieses SFR ist bei dem gew\xE4hlten Prozessor nicht verf\xFCgbar");
    EXPECT_EQ(errorText(0, 'K'), "This SFR ist not bit addressable");
    EXPECT_EQ(errorText(1, 'K'), "Dieses SFR ist nicht Bit-adressierbar");
    EXPECT_EQ(errorText(0, 'L'), "Third parameter expected");
    EXPECT_EQ(errorText(1, 'L'), "Dritter Parameter erwartet");
    EXPECT_EQ(errorText(0, 'M'), "MOV A,ACC is not a valid instruction");
    EXPECT_EQ(errorText(1, 'M'), "MOV A,ACC ist keine g\xFCltige Anweisung");
    EXPECT_EQ(errorText(0, 'N'), "This instruction is not available in the selected processor");
    EXPECT_EQ(errorText(1, 'N'), "Diese Anweisung ist bei dem gew\xE4hlten Prozessor nicht verf\xFCgbar");
    EXPECT_EQ(errorText(0, 'O'), "RAM or SFR address is not available in the selected processor");
    EXPECT_EQ(errorText(1, 'O'), "RAM/SFR-Adresse ist bei dem gew\xE4hlten Prozessor nicht verf\xFCgbar");
    // Language 2 falls back to the English text.
    EXPECT_EQ(errorText(2, 'O'), "RAM or SFR address is not available in the selected processor");

    // the shared letters
    EXPECT_EQ(errorText(0, 'A'), "Syntax error");
    EXPECT_EQ(errorText(1, 'B'), "Kein Parameter erwartet");
    EXPECT_EQ(errorText(0, 'G'), "Invalid argument");

    // unknown codes
    EXPECT_EQ(errorText(0, 'P'), "Unknown error code - internal error");
    EXPECT_EQ(errorText(1, 'P'), "Unbekannte Fehlernummer - Interner Fehler");
    EXPECT_EQ(errorText(0, 300), "Unknown error code - internal error");
    EXPECT_EQ(errorText(1, -1), "Unbekannte Fehlernummer - Interner Fehler");
    // 256 + 'H' counts as unknown, so the code is not reduced to its low byte.
    EXPECT_EQ(errorText(0, 256 + 'H'), "Unknown error code - internal error");
}
