// TGT_AVR entry points: fixed answers, command numbering, error texts, word lists and predefined
// labels. Rows that need a real device of TGT_AVR.PRC are skipped when the file is not beside
// TGT_AVR.so.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "AvrMnemonics.h"
#include "BackendTestSupport.h"
#include "IniFile.h"

// Only this back-end exports these two.
extern "C" int32_t ASM_WORDWIDTH();
extern "C" void ASM_HILITE_LABELS(std::string& text);

namespace {

// The starting options of every helper below. Options appended after it override its keys, as
// FlagLabels shows with PREDEFIO=0.
constexpr const char* kDefaults = "PROCTYPE=Generic AVR;PREDEFIO=1;PREDEFBITIO=0;PREDEFFLAGS=1;";

std::string text(void (*query)(std::string&))
{
    // Preloaded with "stale", so a query that appends instead of replacing, or writes nothing,
    // fails the comparison.
    std::string t = "stale";
    query(t);
    return t;
}

std::vector<std::string> commandList(const std::string& options)
{
    // The full defaults are set on every call, because the back-end keeps option values between
    // calls.
    ASM_SETUPOPTIONS(std::string(kDefaults) + options);
    TStringList list;
    ASM_FILLCOMMANDLIST(list);
    return {list.begin(), list.end()};
}

std::vector<std::string> predefinedLabels(const std::string& options)
{
    ASM_SETUPOPTIONS(std::string(kDefaults) + options);
    TStringList list;
    ASM_FILLPREDEFLABELS(list);
    return {list.begin(), list.end()};
}

std::string errorText(int32_t language, int32_t code)
{
    std::string t = "stale";
    ASM_GETERRORTEXT(t, language, code);
    return t;
}

// The cast to unsigned char keeps std::toupper defined for bytes above 127.
std::string upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The processor file the back-end reads: TGT_AVR.PRC in the folder of the loaded TGT_AVR.so.
std::string processorFile()
{
    Dl_info info{};
    // dladdr on the address of ASM_FAMILY reports the file that symbol was loaded from, which is
    // TGT_AVR.so. If it fails, the empty result makes SetUp fail.
    if (dladdr(reinterpret_cast<void*>(&ASM_FAMILY), &info) == 0 || info.dli_fname == nullptr)
        return {};
    // The error_code overloads report a missing or unreadable folder in ec instead of throwing.
    // The loop then sees no entries and the function returns empty.
    std::error_code ec;
    const auto folder = std::filesystem::absolute(info.dli_fname, ec).parent_path();
    // Names are compared upper-cased, so the file is found whatever mix of case it is stored
    // under.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (upper(entry.path().filename().string()) == "TGT_AVR.PRC")
            return entry.path().string();
    return {};
}

long indexOf(const std::vector<std::string>& list, const std::string& entry)
{
    const auto it = std::find(list.begin(), list.end(), entry);
    // Returns -1 when the entry is absent, so EXPECT_GE(..., 0) below is the presence check.
    return it == list.end() ? -1 : static_cast<long>(it - list.begin());
}

// Has a leading and a trailing space, like every hilite list: R0..R31, then the pointer names X,
// Y, Z and their halves.
const std::string kRegisterWords = " R0 R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 R11 R12 R13 R14 R15 R16 R17 R18 R19 R20 "
                                   "R21 R22 R23 R24 R25 R26 R27 R28 R29 R30 R31 X Y Z XH XL YH YL ZH ZL ";
// The eight status-register flags as name=bit number, in bit order from C (0) to I (7). This is
// also the order of the highlighter's conditions list.
const std::vector<std::string> kFlagLabels = {"C=0", "Z=1", "N=2", "V=3", "S=4", "H=5", "T=6", "I=7"};

} // namespace

TEST(AvrBackend, FixedAnswers)
{
    EXPECT_EQ(ASM_GETNEEDEDPARSERVERSION(), 2);
    EXPECT_EQ(ASM_WORDWIDTH(), 2);
    EXPECT_EQ(text(ASM_FAMILY), "Atmel AVR");
    const std::string version = text(ASM_GETVERSIONTEXT);
    // rfind with start 0 can match only at position 0, so this is a starts-with test.
    EXPECT_EQ(version.rfind("Atmel AVR assembler DLL v1.00", 0), 0u) << version;
    EXPECT_EQ(version.find('\n'), std::string::npos);
    EXPECT_EQ(text(ASM_GETSYNTAXHELPNAME), "TGT_AVR.SHP");
    EXPECT_EQ(text(ASM_GETSYNTAXRULENAME), "TGT_AVR.SHR");
}

TEST(AvrBackend, CommandListHoldsTheMnemonicsOnly)
{
    const auto list = commandList("");
    // The command numbers given to ASM_ASSEMBLE are 1..113, in the order of kAvrMnemonics.
    ASSERT_EQ(list.size(), 113u);
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i], kAvrMnemonics[i]) << "command " << i + 1;
    // the same order on every device
    EXPECT_EQ(commandList("PROCTYPE=No such device;"), list);
    EXPECT_EQ(commandList("PROCTYPE=ATmega8;"), list);
}

TEST(AvrBackend, NumbersBeyondTheMnemonicsAreSyntaxErrors)
{
    TBackendHarness h;
    h.setOptions(kDefaults);
    // R0 is not a command, so the harness answers by itself and the back-end is never called.
    EXPECT_EQ(h.assemble("R0"), "unknown command R0"); // register names are not in the list
    // 0 and 114 lie just outside 1..113, and 200 and -1 lie further out. Each must be rejected
    // with syntax error letter A.
    for (int32_t number : {0, 114, 200, -1}) {
        std::string result;
        TStringList operands;
        try {
            ASM_ASSEMBLE(result, number, operands, 2);
            // Reached only when ASM_ASSEMBLE returned without throwing.
            ADD_FAILURE() << "command " << number << " gave " << result;
        } catch (const AssemblerError& e) {
            EXPECT_EQ(e.code(), 'A') << "command " << number;
        }
    }
}

TEST(AvrBackend, ErrorTexts)
{
    struct Letter {
        char letter;
        const char* german;
        const char* english;
    };
    const Letter letters[] = {
        {'A', "Syntaxfehler", "Syntax error"},
        {'B', "Kein Parameter erwartet", "No parameter expected"},
        {'C', "Parameter erwartet", "Parameter expected"},
        {'D', "Ausdruck au\xDF" "erhalb des zul\xE4ssigen Wertebereichs", "Expression out of range"},
        {'E', "Zweiter Parameter erwartet", "Second parameter expected"},
        {'F', "Zu viele Parameter", "Too many parameters"},
        {'G', "Argument hier nicht zul\xE4ssig", "Invalid argument"},
        {'H', "I/O-Adresse beim gew\xE4hlten Prozessor nicht implementiert/reserved",
         "I/O address not implemented or reserved in selected processor"},
        {'I', "Diese Anweisung ist bei dem gew\xE4hlten Prozessor nicht verf\xFC" "gbar",
         "This instruction is not available in the selected processor"},
        {'J', "Registernummer mu\xDF zwischen 0 und 31 liegen", "Register index must be in the range from 0 and 31"},
        {'K', "Registernummer mu\xDF zwischen 16 und 31 liegen", "Register index must be in the range from 16 and 31"},
        {'L', "Registernummer mu\xDF 24, 26, 28 oder 30 sein", "Register index must be 24, 26, 28 or 30"},
        {'M', "Registernummer mu\xDF zwischen 16 und 23 liegen", "Register index must be in the range from 16 and 23"},
        {'N', "Sprungziel liegt au\xDF" "erhalb des ROM-Bereichs des gew\xE4hlten Prozessors",
         "Branch destination out of selected processor's ROM address range"},
        {'O', "Sprungziel liegt au\xDF" "erhalb der Reichweite", "Branch destination not reachable"},
        {'P', "Das Ergebnis des Befehls ist undefiniert", "Result of operation is undefined"},
        {'Q', "Registernummer mu\xDF f\xFCr Word-Operationen gerade sein ({0,2,4,...,30})",
         "Register index must be even for word operations ({0,2,4,...,30})"},
        {'R', "Erzeugter Code au\xDF" "erhalb des ROMs (Speicher voll)",
         "Code generated out of selected processor's ROM address range (memory full)"},
    };
    // Covers A to R, every letter this back-end has a text for.
    for (const Letter& l : letters) {
        SCOPED_TRACE(l.letter);
        EXPECT_EQ(errorText(1, l.letter), l.german);
        EXPECT_EQ(errorText(0, l.letter), l.english);
        EXPECT_EQ(errorText(2, l.letter), l.english); // every language but 1 is English
    }
    // 'S' follows the last known letter R and '@' precedes A, while 300 and -1 are not letters at
    // all. All of them give the fallback text in both languages.
    for (int32_t code : {int32_t{'S'}, int32_t{'Z'}, int32_t{'@'}, 300, -1}) {
        EXPECT_EQ(errorText(0, code), "Unknown error code - internal error") << code;
        EXPECT_EQ(errorText(1, code), "Unbekannte Fehlernummer - Interner Fehler") << code;
    }
}

TEST(AvrBackend, WordListsFollowTheHighlightingCopy)
{
    // PREDEFFLAGS=0 here, yet the conditions list checked below is full. This shows that the
    // hilite queries read only what ASM_HILITE_SETUP set.
    ASM_SETUPOPTIONS("PREDEFFLAGS=0;PREDEFIO=1;"); // the assembly copy does not matter here
    ASM_HILITE_SETUP("PROCTYPE=Generic AVR;PREDEFIO=0;PREDEFBITIO=0;PREDEFFLAGS=1;");

    std::string commands = " ";
    for (const char* m : kAvrMnemonics) {
        // BRBC and BRBS appear only in the branch list, so they are left out of the commands.
        if (std::string(m) == "BRBC" || std::string(m) == "BRBS")
            continue;
        if (std::string(m) == "FMUL") // ESPM is highlighted, though it is no command
            commands += "ESPM ";
        commands += std::string(m) + " ";
    }
    EXPECT_EQ(text(ASM_HILITE_COMMANDS), commands);
    EXPECT_EQ(text(ASM_HILITE_BRANCHCOMMANDS), " BRBC BRBS ");
    EXPECT_EQ(text(ASM_HILITE_PSEUDOCOMMANDS), "");
    // With PREDEFFLAGS=1, the conditions list holds the flag names in the order of kFlagLabels.
    EXPECT_EQ(text(ASM_HILITE_CONDITIONS), " C Z N V S H T I ");
    EXPECT_EQ(text(ASM_HILITE_REGISTERS), kRegisterWords);
    EXPECT_EQ(text(ASM_HILITE_LABELS), " ");

    // Only PREDEFFLAGS is given. The conditions list follows it, and the two calls show it can be
    // switched off and on again.
    ASM_HILITE_SETUP("PREDEFFLAGS=0;");
    EXPECT_EQ(text(ASM_HILITE_CONDITIONS), "");
    ASM_HILITE_SETUP("PREDEFFLAGS=1;");
    EXPECT_EQ(text(ASM_HILITE_CONDITIONS), " C Z N V S H T I ");

    // An unknown device has no labels to add.
    ASM_HILITE_SETUP("PROCTYPE=No such device;PREDEFIO=1;PREDEFBITIO=1;");
    EXPECT_EQ(text(ASM_HILITE_LABELS), " ");
    EXPECT_EQ(text(ASM_HILITE_REGISTERS), kRegisterWords);
    // The back-end keeps the last setup between tests, so the defaults are put back for the tests
    // that follow.
    ASM_HILITE_SETUP(kDefaults);
}

TEST(AvrBackend, FlagLabels)
{
    // Generic AVR with PREDEFIO=0, and kDefaults' PREDEFBITIO=0, leaves only the eight flag
    // labels.
    EXPECT_EQ(predefinedLabels("PREDEFIO=0;"), kFlagLabels);
    EXPECT_TRUE(predefinedLabels("PREDEFIO=0;PREDEFFLAGS=0;").empty());
    // A device that is not in the file adds no labels even with both I/O options on, so only the
    // flags remain.
    EXPECT_EQ(predefinedLabels("PROCTYPE=No such device;PREDEFIO=1;PREDEFBITIO=1;"), kFlagLabels);
    EXPECT_TRUE(predefinedLabels("PROCTYPE=No such device;PREDEFFLAGS=0;").empty());
    // keys that are absent keep their value; an item without ";" is ignored
    ASM_SETUPOPTIONS("PROCTYPE=No such device;PREDEFIO=0;PREDEFBITIO=0;PREDEFFLAGS=0;");
    // This item has no closing ";", so it is ignored and PREDEFFLAGS stays 0 from the line before,
    // leaving the list empty.
    ASM_SETUPOPTIONS("PREDEFFLAGS=1");
    TStringList list;
    ASM_FILLPREDEFLABELS(list);
    EXPECT_EQ(list.count(), 0u);
    ASM_SETUPOPTIONS("PREDEFFLAGS=x;"); // any value but "0" is on
    list.clear();
    ASM_FILLPREDEFLABELS(list);
    // The count is eight: the flags alone, since the unknown device and PREDEFIO=0 add no labels.
    EXPECT_EQ(list.count(), 8u);
}

// ---------------------------------------------------------------------------------------------
// With the processor file.

class AvrProcessorFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = processorFile();
        // ASSERT_FALSE in SetUp marks the test failed and its body is not run, so no test below
        // reads an empty file_.
        ASSERT_FALSE(path_.empty()) << "TGT_AVR.PRC is not beside TGT_AVR.so";
        file_.load(path_);
    }
    std::vector<std::string> section(const std::string& name) const
    {
        std::vector<std::string> names;
        // Each entry becomes NAME=VALUE upper-cased, the form ASM_FILLPREDEFLABELS produces, in
        // file order.
        for (const auto& [key, value] : file_.entries(name))
            names.push_back(upper(key) + "=" + upper(value));
        return names;
    }
    // The device's section names its label section under IOLabels, and d + "_IOLabels" is passed
    // as the fallback. bitSection and otherSection do the same for IOBitLabels and OtherLabels.
    std::string ioSection(const std::string& d) const { return file_.readString(d, "IOLabels", d + "_IOLabels"); }
    std::string bitSection(const std::string& d) const
    {
        return file_.readString(d, "IOBitLabels", d + "_IOBitLabels");
    }
    std::string otherSection(const std::string& d) const
    {
        return file_.readString(d, "OtherLabels", d + "_OtherLabels");
    }

    std::string path_;
    TIniFile file_;
};

TEST_F(AvrProcessorFileTest, DeviceLabelsInOrder)
{
    const std::string d = "ATmega328P";
    const auto io = section(ioSection(d));
    const auto other = section(otherSection(d));
    const auto bits = section(bitSection(d));
    ASSERT_FALSE(io.empty());
    ASSERT_FALSE(other.empty());
    ASSERT_FALSE(bits.empty());

    // PREDEFIO: the I/O labels, then the other labels, then the flags
    auto labels = predefinedLabels("PROCTYPE=ATmega328P;PREDEFIO=1;PREDEFBITIO=0;PREDEFFLAGS=1;");
    // The extra eight are the flags, which come last; PREDEFBITIO=0 keeps the bit labels out.
    ASSERT_EQ(labels.size(), io.size() + other.size() + 8);
    EXPECT_TRUE(std::equal(io.begin(), io.end(), labels.begin()));
    EXPECT_TRUE(std::equal(other.begin(), other.end(), labels.begin() + static_cast<long>(io.size())));
    EXPECT_TRUE(std::equal(kFlagLabels.begin(), kFlagLabels.end(), labels.end() - 8));
    EXPECT_GE(indexOf(labels, "PORTB=5"), 0);
    EXPECT_GE(indexOf(labels, "SREG=63"), 0);
    EXPECT_GE(indexOf(labels, "RAMEND=2303"), 0);
    // PORTB=5 is an I/O label and RAMEND=2303 is an other label, so this samples the order of the
    // two groups.
    EXPECT_LT(indexOf(labels, "PORTB=5"), indexOf(labels, "RAMEND=2303"));
    // PB5 is a bit label, so it is absent while PREDEFBITIO is 0.
    EXPECT_EQ(indexOf(labels, "PB5=5"), -1);

    // PREDEFBITIO: the bit labels merged in behind (the file keeps the three name sets apart)
    labels = predefinedLabels("PROCTYPE=atmega328p;PREDEFIO=1;PREDEFBITIO=1;PREDEFFLAGS=0;");
    ASSERT_EQ(labels.size(), io.size() + other.size() + bits.size());
    EXPECT_TRUE(std::equal(bits.begin(), bits.end(), labels.begin() + static_cast<long>(io.size() + other.size())));
    EXPECT_GE(indexOf(labels, "PB5=5"), 0);
    EXPECT_GE(indexOf(labels, "RXC0=7"), 0);
    // Every label is upper case, whatever case the file uses.
    for (const auto& entry : labels)
        EXPECT_EQ(entry, upper(entry));

    // bit labels alone
    labels = predefinedLabels("PROCTYPE=ATmega328P;PREDEFIO=0;PREDEFBITIO=1;PREDEFFLAGS=0;");
    // Without I/O labels and flags, the list is exactly the bit section, in file order.
    EXPECT_EQ(labels, bits);
}

TEST_F(AvrProcessorFileTest, GenericAvrHasEveryIoAddress)
{
    const auto io = section(ioSection("Generic AVR"));
    // There is no PROCTYPE here, so kDefaults' Generic AVR is used. With flags off, the list
    // equals its I/O section.
    auto labels = predefinedLabels("PREDEFIO=1;PREDEFFLAGS=0;");
    EXPECT_EQ(labels, io);
    TBackendHarness h;
    h.setOptions(kDefaults);
    // Four hex digits mean one encoded word, while "error H" would be seven characters. So every
    // address 0..63 is implemented.
    for (int a = 0; a < 64; ++a)
        EXPECT_EQ(h.assemble("IN R0," + std::to_string(a)).size(), 4u) << a;
}

TEST_F(AvrProcessorFileTest, WordListsOfADevice)
{
    const std::string d = "ATmega328P";
    ASM_HILITE_SETUP("PROCTYPE=ATmega328P;PREDEFIO=1;PREDEFBITIO=0;PREDEFFLAGS=1;");
    std::string registers = kRegisterWords;
    // With PREDEFIO on, the device's I/O names join the register list, after the fixed register
    // words and in file order.
    for (const auto& [name, value] : file_.entries(ioSection(d)))
        registers += upper(name) + " ";
    EXPECT_EQ(text(ASM_HILITE_REGISTERS), registers);
    std::string labels = " ";
    // Other labels such as RAMEND go to ASM_HILITE_LABELS rather than to the register list.
    for (const auto& [name, value] : file_.entries(otherSection(d)))
        labels += upper(name) + " ";
    EXPECT_EQ(text(ASM_HILITE_LABELS), labels);
    EXPECT_NE(labels.find(" RAMEND "), std::string::npos);
    EXPECT_NE(registers.find(" PORTB "), std::string::npos);

    // Only PREDEFBITIO is given, so the device and PREDEFIO=1 stay as they were. The bit names are
    // appended behind the I/O names.
    ASM_HILITE_SETUP("PREDEFBITIO=1;");
    for (const auto& [name, value] : file_.entries(bitSection(d)))
        registers += upper(name) + " ";
    EXPECT_EQ(text(ASM_HILITE_REGISTERS), registers);
    EXPECT_NE(registers.find(" PB5 "), std::string::npos);

    // With both I/O options off, the device's other labels disappear as well.
    ASM_HILITE_SETUP("PREDEFIO=0;PREDEFBITIO=0;");
    EXPECT_EQ(text(ASM_HILITE_LABELS), " ");
    // Puts the defaults back for the tests that follow.
    ASM_HILITE_SETUP(kDefaults);
}

TEST_F(AvrProcessorFileTest, DeviceNamesIgnoreCase)
{
    TBackendHarness h;
    h.setOptions(std::string(kDefaults) + "PROCTYPE=atmega8;");
    EXPECT_EQ(h.assemble("JMP 0"), "error I");
    h.setOptions(std::string(kDefaults) + "PROCTYPE=ATMEGA8;");
    // ATmega8 program memory ends at word 4095, so a NOP at 4096 gives error R.
    EXPECT_EQ(h.assemble("NOP", 4096), "error R");
    // every options call starts from all instructions and no I/O address again
    h.setOptions(std::string(kDefaults) + "PROCTYPE=No such device;");
    // JMP 0 assembles to 940C then 0000, showing that the ATmega8 limits from the earlier call are
    // gone.
    EXPECT_EQ(h.assemble("JMP 0"), "0C940000");
    EXPECT_EQ(h.assemble("IN R0,0"), "error H");
    EXPECT_EQ(h.assemble("NOP", 4096), "0000");
}
