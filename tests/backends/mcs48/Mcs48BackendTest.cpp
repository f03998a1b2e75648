// TGT_48 entry points: fixed answers, command numbering, settings, word lists per processor type,
// error texts.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "BackendTestSupport.h"
#include "TestSupport.h"

namespace {

// The command list gives the mnemonics in this order, so command number n is kMnemonics[n - 1]:
// MOV is 39 and XRL is 60.
const std::vector<std::string> kMnemonics = {
    "ADD",  "ADDC", "ANL",  "ANLD", "CALL", "CLR",  "CPL",   "DA",   "DEC",  "DIS",  "DJNZ", "EN",
    "ENT0", "IN",   "INC",  "INS",  "JB0",  "JB1",  "JB2",   "JB3",  "JB4",  "JB5",  "JB6",  "JB7",
    "JC",   "JF0",  "JF1",  "JMP",  "JMPP", "JNC",  "JNI",   "JNT0", "JNT1", "JNZ",  "JTF",  "JT0",
    "JT1",  "JZ",   "MOV",  "MOVP3", "MOVX", "NOP", "ORL",   "ORLD", "OUTL", "RAD",  "RET",  "RETI",
    "RETR", "RL",   "RLC",  "RR",   "RRC",  "SEL",  "STOP",  "STRT", "SWAP", "XCH",  "XCHD", "XRL"};

// The 33 register names that follow the 60 mnemonics in the command list, in this order.
const std::vector<std::string> kRegisters = {
    "A",  "C",  "BUS", "P0", "P1", "P2", "P4", "P5", "P6", "P7",    "R0",   "R1",  "R2",  "R3",  "R4",  "R5",  "R6",
    "R7", "F0", "F1",  "I",  "TCNTI", "TCNT", "CNT", "CLK", "PSW", "T", "AN0", "AN1", "MB0", "MB1", "RB0", "RB1"};

std::vector<std::string> commandList(const std::string& options)
{
    // The options set module state in the back-end, and that state stays in force for later calls
    // and tests.
    ASM_SETUPOPTIONS(options);
    TStringList list;
    ASM_FILLCOMMANDLIST(list);
    return {list.begin(), list.end()};
}

std::string text(void (*query)(std::string&))
{
    // Starting from "stale" makes a query that returns without writing show up as a mismatch,
    // instead of passing with an empty string.
    std::string t = "stale";
    query(t);
    return t;
}

// A word list must be " W1 W2 ... Wn " (or empty); returns its words.
std::multiset<std::string> words(const std::string& list)
{
    // A non-empty list must start and end with one space and hold no double space, so " ADD MOV "
    // gives {ADD, MOV}. The multiset keeps duplicates, so a word listed twice fails the
    // comparison.
    std::multiset<std::string> result;
    if (list.empty())
        return result;
    EXPECT_EQ(list.front(), ' ') << list;
    EXPECT_EQ(list.back(), ' ') << list;
    EXPECT_EQ(list.find("  "), std::string::npos) << list;
    std::istringstream in(list);
    for (std::string w; in >> w;)
        result.insert(w);
    return result;
}

// Splits on whitespace without checking the format. It builds the expected sets from the word
// groups below.
std::multiset<std::string> wordsOf(const std::string& text)
{
    std::multiset<std::string> result;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        result.insert(w);
    return result;
}

const char* kAllTypes[] = {"8039", "8048", "8049", "8021", "8022"};

// The expected highlighting words are assembled from these groups. The common group always
// applies, and the others depend on the processor type.
const std::string kCommonCommands =
    "ADD ADDC ANL ANLD CALL CLR CPL DA DEC DJNZ IN INC JC JMP JMPP JNC JNT1 JNZ JTF JT1 JZ MOV NOP ORL "
    "OUTL RET RL RLC RR RRC STOP STRT SWAP XCH XCHD XRL";
const std::string kNot8021Commands = "DIS EN JNT0 JT0 SEL";
const std::string k8022Commands = "RETI RAD";
const std::string kFullSetCommands =
    "ENT0 INS JB0 JB1 JB2 JB3 JB4 JB5 JB6 JB7 JF0 JF1 JNI MOVP3 MOVX ORLD RETR";

const std::string kCommonRegisters = "A C R0 R1 R2 R3 R4 R5 R6 R7 P1 P2 P4 P5 P6 P7 TCNT CNT T";
const std::string kNot8021Registers = "I TCNTI";
const std::string k8022Registers = "AN0 AN1";
const std::string kSmallRegisters = "P0";
const std::string kFullSetRegisters = "BUS F0 F1 CLK PSW MB0 MB1 RB0 RB1";

std::multiset<std::string> expectedCommands(const std::string& type)
{
    // The 8021 gets only the common commands. The 8022 adds the not-8021 group and RETI RAD. The
    // 8039, 8048 and 8049 add the not-8021 group and the full set.
    std::string all = kCommonCommands;
    if (type != "8021")
        all += " " + kNot8021Commands;
    if (type == "8022")
        all += " " + k8022Commands;
    if (type != "8021" && type != "8022")
        all += " " + kFullSetCommands;
    return wordsOf(all);
}

std::multiset<std::string> expectedRegisters(const std::string& type)
{
    std::string all = kCommonRegisters;
    if (type != "8021")
        all += " " + kNot8021Registers;
    if (type == "8022")
        all += " " + k8022Registers;
    // The 8021 and 8022 also get P0, and every other type gets the full-set registers instead.
    all += " " + (type == "8021" || type == "8022" ? kSmallRegisters : kFullSetRegisters);
    return wordsOf(all);
}

} // namespace

TEST(Mcs48Backend, FixedAnswers)
{
    EXPECT_EQ(ASM_GETNEEDEDPARSERVERSION(), 1);
    EXPECT_EQ(text(ASM_FAMILY), "8048");
    const std::string version = text(ASM_GETVERSIONTEXT);
    // rfind with position 0 can only match at the start, so this is a starts-with check.
    EXPECT_EQ(version.rfind("MCS48 assembler DLL v1.02", 0), 0u) << version;
    EXPECT_GT(version.size(), std::string("MCS48 assembler DLL v1.02").size()); // a copyright notice follows
    EXPECT_EQ(version.find('\n'), std::string::npos);
    EXPECT_EQ(text(ASM_GETSYNTAXHELPNAME), "TGT_48.SHP");
    EXPECT_EQ(text(ASM_GETSYNTAXRULENAME), "TGT_48.SHR");
}

TEST(Mcs48Backend, NoWordWidthAndNoLabelList)
{
    // The back-end is linked into this program: its exports are visible in the global scope.
    EXPECT_NE(dlsym(RTLD_DEFAULT, "ASM_FAMILY"), nullptr);
    EXPECT_NE(dlsym(RTLD_DEFAULT, "ASM_PREPARE"), nullptr);
    EXPECT_NE(dlsym(RTLD_DEFAULT, "ASM_CONFIGURE"), nullptr);
    // A null lookup means no loaded object exports the name, so the back-end must not provide
    // these two entry points.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "ASM_WORDWIDTH"), nullptr);
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "ASM_HILITE_LABELS"), nullptr);
}

TEST(Mcs48Backend, CommandListIsTheSameForEveryType)
{
    std::vector<std::string> expected = kMnemonics;
    expected.insert(expected.end(), kRegisters.begin(), kRegisters.end());
    ASSERT_EQ(kMnemonics.size(), 60u);
    ASSERT_EQ(kRegisters.size(), 33u);
    // Every type, under both flag settings, must give the identical 93 entries: the mnemonics,
    // then the registers.
    for (const char* type : kAllTypes)
        for (const char* flags : {"CROSSPAGEJUMPS=0;DIRDATAWITHNUMCH=0;", "CROSSPAGEJUMPS=1;DIRDATAWITHNUMCH=1;"})
            EXPECT_EQ(commandList(std::string("PROCTYPE=") + type + ";" + flags), expected) << type << " " << flags;
    const auto list = commandList("PROCTYPE=8048;");
    EXPECT_EQ(list[38], "MOV");   // number 39
    EXPECT_EQ(list[39], "MOVP3"); // 40
    EXPECT_EQ(list[59], "XRL");   // 60
    EXPECT_EQ(list[60], "A");     // the register names follow
    EXPECT_EQ(list.back(), "RB1");
}

TEST(Mcs48Backend, NoPredefinedLabels)
{
    for (const char* type : kAllTypes) {
        ASM_SETUPOPTIONS(std::string("PROCTYPE=") + type + ";");
        TStringList list;
        ASM_FILLPREDEFLABELS(list);
        EXPECT_EQ(list.count(), 0u) << type;
    }
}

TEST(Mcs48Backend, RegisterNamesAsCommandsAreSyntaxErrors)
{
    TBackendHarness h;
    h.setOptions("PROCTYPE=8048;CROSSPAGEJUMPS=0;DIRDATAWITHNUMCH=0;");
    // A register name in the mnemonic position is a syntax error ('A'), even though it appears in
    // the command list.
    EXPECT_EQ(h.assemble("A"), "error A");
    EXPECT_EQ(h.assemble("PSW"), "error A");
    EXPECT_EQ(h.assemble("R7"), "error A");
    EXPECT_EQ(h.assemble("RB1"), "error A");
    EXPECT_EQ(h.assemble("AN0 1"), "error A");
}

TEST(Mcs48Backend, ProcessorTypeNames)
{
    TBackendHarness h;
    // INS exists on the 8048 and 8049 only; RAD on the 8022 only; JB0 not on the 8021/8022.
    const struct {
        const char* options;
        const char* ins;
        const char* rad;
        const char* jb0;
        const char* jmp;
    } rows[] = {
        {"PROCTYPE=8048;", "08", "error J", "1200", "error I"},
        {"PROCTYPE=8049;", "08", "error J", "1200", "8400"},
        {"PROCTYPE=8021;", "error J", "error J", "error J", "error I"},
        {"PROCTYPE=8022;", "error J", "80", "error J", "8400"},
        {"PROCTYPE=8039;", "error J", "error J", "1200", "8400"},
        {"PROCTYPE=8035;", "error J", "error J", "1200", "8400"},   // any other value: 8039/8035
        {"PROCTYPE=8748;", "error J", "error J", "1200", "8400"},
        {"PROCTYPE=Z80;", "error J", "error J", "1200", "8400"},
        {"PROCTYPE=;", "error J", "error J", "1200", "8400"},
    };
    for (const auto& r : rows) {
        // Each string sets 8021 first and the row's PROCTYPE later, and the later item wins. An
        // unknown or empty value gives the 8039/8035 results, not the earlier 8021.
        h.setOptions(std::string("PROCTYPE=8021;CROSSPAGEJUMPS=0;") + r.options);
        EXPECT_EQ(h.assemble("INS A,BUS"), r.ins) << r.options;
        EXPECT_EQ(h.assemble("RAD"), r.rad) << r.options;
        EXPECT_EQ(h.assemble("JB0 0", 0x80), r.jb0) << r.options;
        // JMP 400H is out of range (error I) on the 8048 and 8021, but assembles to 8400 on the
        // others.
        EXPECT_EQ(h.assemble("JMP 400H"), r.jmp) << r.options;
    }
}

TEST(Mcs48Backend, OptionsKeepTheirValueWhenAbsentOrUnfinished)
{
    TBackendHarness h;
    h.setOptions("PROCTYPE=8022;CROSSPAGEJUMPS=0;DIRDATAWITHNUMCH=1;");
    h.setOptions("");                                    // nothing changes
    h.setOptions("PROCTYPE=8048");                       // an item without ";" is ignored
    h.setOptions("DIRDATAWITHNUMCH=0;CROSSPAGEJUMPS=1"); // only the first item counts
    h.setOptions("DIRDATAWITHNUMCH=1;");
    h.setOptions("proctype=8048;crosspagejumps=1;");     // keys are case-sensitive
    h.setOptions("UNKNOWN=1;PREDEFIO=2;");               // unknown keys are ignored
    // The next four results show that none of the six calls above changed the first settings.
    EXPECT_EQ(h.assemble("RAD"), "80");                  // still the 8022
    EXPECT_EQ(h.assemble("JC 20H", 0x10), "F620");      // still no expansion
    EXPECT_EQ(h.assemble("ADD A,5"), "error G");         // still "#"
    EXPECT_EQ(h.assemble("ADD A,#5"), "0305");

    h.setOptions("CROSSPAGEJUMPS=x;DIRDATAWITHNUMCH=0;"); // a flag other than "0" is on
    // With expansion on, JC to 20H from 10H takes four bytes instead of the two-byte F620.
    EXPECT_EQ(h.assemble("JC 20H", 0x10), "E6140420");
    EXPECT_EQ(h.assemble("ADD A,5"), "0305");
    // A value of 2 counts as on as well, so "#" is required again.
    h.setOptions("CROSSPAGEJUMPS=0;DIRDATAWITHNUMCH=2;");
    EXPECT_EQ(h.assemble("JC 20H", 0x10), "F620");
    EXPECT_EQ(h.assemble("ADD A,5"), "error G");
}

// A second copy of the library has its own module state, still at the defaults: 8039/8035,
// expansion on, "#" off; the highlighting copy likewise.
TEST(Mcs48Backend, DefaultsAtLoad)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "RTLD_DEEPBIND does not go with the address sanitizer";
#endif
    TTempDir temp;
    const std::string copy = temp.file("TGT_48_copy.so");
    // dlopen on the library's own path would return the object already loaded. A copy under
    // another name is loaded afresh, with its own globals.
    std::filesystem::copy_file(MCS48_LIBRARY, copy);
    // Without RTLD_DEEPBIND, the copy's references could bind to the symbols already in the
    // program and share the state this test needs fresh.
    void* lib = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND); // its own state, not ours
    ASSERT_NE(lib, nullptr) << dlerror();
    auto setupEval = reinterpret_cast<TAsmSetupEvalFunction>(dlsym(lib, "ASM_SETUPEVALFUNCTION"));
    auto fillCommands = reinterpret_cast<TAsmFillCommandList>(dlsym(lib, "ASM_FILLCOMMANDLIST"));
    auto assembleFn = reinterpret_cast<TAsmAssemble>(dlsym(lib, "ASM_ASSEMBLE"));
    auto hiliteCommands = reinterpret_cast<TAsmTextQuery>(dlsym(lib, "ASM_HILITE_COMMANDS"));
    auto hiliteRegisters = reinterpret_cast<TAsmTextQuery>(dlsym(lib, "ASM_HILITE_REGISTERS"));
    ASSERT_TRUE(setupEval && fillCommands && assembleFn && hiliteCommands && hiliteRegisters);

    // plain numbers and "$" are enough here
    static int32_t dollar = 0;
    setupEval([](const std::string& e) -> int32_t {
        // Base 0 accepts a 0x prefix, so operands here are written as "0x20" rather than "20H".
        // Text that cannot be parsed makes stol throw.
        return e == "$" ? dollar : static_cast<int32_t>(std::stol(e, nullptr, 0));
    });
    TStringList commands;
    fillCommands(commands);
    // Looks up the command number by name (index + 1, 0 if absent), sets "$" to at, and reports an
    // AssemblerError as "error <code>".
    auto run = [&](const std::string& mnemonic, std::vector<std::string> operands, int32_t at) {
        int32_t number = 0;
        for (std::size_t i = 0; i < commands.count(); ++i)
            if (commands.line(i) == mnemonic)
                number = static_cast<int32_t>(i + 1);
        TStringList ops;
        for (const auto& o : operands)
            ops.add(o);
        dollar = at;
        std::string result;
        try {
            assembleFn(result, number, ops, 2);
        } catch (const AssemblerError& e) {
            return std::string("error ") + e.code();
        }
        return result;
    };
    EXPECT_EQ(run("INS", {"A", "BUS"}, 0), "error J");          // 8039/8035
    EXPECT_EQ(run("JMP", {"0x7FF"}, 0), "E4FF");                // 2K
    EXPECT_EQ(run("JC", {"0x20"}, 0x10), "E6140420");          // expanded
    EXPECT_EQ(run("ADD", {"A", "5"}, 0), "0305");              // no "#" needed

    std::string list;
    hiliteCommands(list);
    EXPECT_EQ(words(list), expectedCommands("8039"));
    hiliteRegisters(list);
    EXPECT_EQ(words(list), expectedRegisters("8039"));
    // The copy is released once its results are checked.
    dlclose(lib);
}

TEST(Mcs48Backend, WordListsPerType)
{
    for (const char* type : kAllTypes) {
        // ASM_HILITE_SETUP sets the highlighting state, which is kept apart from the assembly
        // options.
        ASM_HILITE_SETUP(std::string("PROCTYPE=") + type + ";CROSSPAGEJUMPS=1;DIRDATAWITHNUMCH=0;");
        EXPECT_EQ(words(text(ASM_HILITE_COMMANDS)), expectedCommands(type)) << type;
        EXPECT_EQ(words(text(ASM_HILITE_REGISTERS)), expectedRegisters(type)) << type;
        // These three lists must come back empty, overwriting "stale".
        EXPECT_EQ(text(ASM_HILITE_BRANCHCOMMANDS), "") << type;
        EXPECT_EQ(text(ASM_HILITE_CONDITIONS), "") << type;
        EXPECT_EQ(text(ASM_HILITE_PSEUDOCOMMANDS), "") << type;
    }
    // the register names: the common part first, in this order
    ASM_HILITE_SETUP("PROCTYPE=8048;");
    // Checks that the register list opens with the common registers in exactly this order, between
    // single spaces.
    EXPECT_EQ(text(ASM_HILITE_REGISTERS).rfind(" " + kCommonRegisters + " ", 0), 0u);
    // the flags do not change the lists
    ASM_HILITE_SETUP("CROSSPAGEJUMPS=0;DIRDATAWITHNUMCH=1;");
    // PROCTYPE stays 8048 from the previous call, because this string has no PROCTYPE item.
    EXPECT_EQ(words(text(ASM_HILITE_COMMANDS)), expectedCommands("8048"));
    ASM_HILITE_SETUP("PROCTYPE=8035;");
    // 8035 is not a type of its own, so it highlights as the 8039.
    EXPECT_EQ(words(text(ASM_HILITE_REGISTERS)), expectedRegisters("8039"));
}

TEST(Mcs48Backend, HighlightingAndAssemblyCopiesAreIndependent)
{
    TBackendHarness h;
    h.setOptions("PROCTYPE=8048;CROSSPAGEJUMPS=0;DIRDATAWITHNUMCH=0;");
    ASM_HILITE_SETUP("PROCTYPE=8021;CROSSPAGEJUMPS=1;DIRDATAWITHNUMCH=1;");
    // Assembly still follows the 8048 with no expansion and no "#". JB0 exists, and JB0 20H from
    // 10H stays two bytes.
    EXPECT_EQ(h.assemble("JB0 20H", 0x10), "1220");
    EXPECT_EQ(h.assemble("ADD A,5"), "0305");
    EXPECT_EQ(words(text(ASM_HILITE_COMMANDS)), expectedCommands("8021"));
    h.setOptions("PROCTYPE=8022;");
    // Setting PROCTYPE=8022 on the assembly side leaves the highlighting lists at 8021.
    EXPECT_EQ(words(text(ASM_HILITE_REGISTERS)), expectedRegisters("8021"));
    // Highlighting state outlives the test, so it is set back to 8048.
    ASM_HILITE_SETUP("PROCTYPE=8048;");
}

TEST(Mcs48Backend, ErrorTexts)
{
    std::string t;
    // The second argument picks the language: 1 gives German, while 0 and, as the 'J' case shows,
    // 2 give English.
    ASM_GETERRORTEXT(t, 0, 'H');
    EXPECT_EQ(t, "Branch destination must be in the same 256-bytes page");
    ASM_GETERRORTEXT(t, 1, 'H');
    EXPECT_EQ(t, "Sprungziel mu\xDF in der gleichen 256 Byte-Seite liegen");
    ASM_GETERRORTEXT(t, 0, 'I');
    EXPECT_EQ(t, "Branch destination is out of processor's address range");
    ASM_GETERRORTEXT(t, 1, 'I');
    // The literal is split because a hex escape swallows every hex digit that follows, and 'e' is
    // one.
    EXPECT_EQ(t, "Das Sprungziel liegt au\xDF" "erhalb des Adressbereichs des Prozessors");
    ASM_GETERRORTEXT(t, 2, 'J');
    EXPECT_EQ(t, "This instruction is not available in the selected processor");
    ASM_GETERRORTEXT(t, 1, 'J');
    EXPECT_EQ(t, "Diese Anweisung ist bei dem gew\xE4hlten Prozessor nicht verf\xFC" "gbar");
    ASM_GETERRORTEXT(t, 0, 'A');
    EXPECT_EQ(t, "Syntax error");
    ASM_GETERRORTEXT(t, 1, 'G');
    EXPECT_EQ(t, "Argument hier nicht zul\xE4ssig");
    // An unknown code, whether a letter or a number such as 300, gets the fallback text in the
    // chosen language.
    ASM_GETERRORTEXT(t, 0, 'K');
    EXPECT_EQ(t, "Unknown error code - internal error");
    ASM_GETERRORTEXT(t, 1, 300);
    EXPECT_EQ(t, "Unbekannte Fehlernummer - Interner Fehler");
}
