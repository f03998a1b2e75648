// The AVR processor file data/TGT_AVR.PRC: its layout as the back-end reads it, names that the
// assembler can take as labels, and spot checks of device facts from the data sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AvrMnemonics.h"
#include "IniFile.h"

namespace {

// The file name is appended directly to the source directory macro, so that macro must end in a
// path separator.
const std::string kPath = std::string(ORBIL_SOURCE_DIR) + "data/TGT_AVR.PRC";
// The catch-all device. It must come first in DEVICES and is exempt from the size, bit-label and
// other-label checks that every other device gets.
const std::string kGeneric = "Generic AVR";

// Parses the file once, on the first call, into a function-local static, so every test shares one
// parsed copy.
const TIniFile& prc()
{
    static const TIniFile file = [] {
        TIniFile f;
        f.load(kPath);
        return f;
    }();
    return file;
}

// The cast to unsigned char keeps bytes above 127 out of the negative range, where std::toupper is
// undefined.
std::string upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// True for one or more ASCII digits. With allowSign, one leading '-' is skipped first, so "-12"
// passes, while "-", "", "+5" and " 5" all fail.
bool isDecimal(const std::string& s, bool allowSign = false)
{
    std::size_t i = allowSign && !s.empty() && s[0] == '-' ? 1 : 0;
    if (i >= s.size())
        return false;
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(i), s.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// A label name is non-empty, does not start with a digit, and holds only letters, digits and
// underscores: "_1" passes, "1A" and "A.B" fail.
bool isSymbol(const std::string& s)
{
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0])))
        return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Upper-case words that a label must not equal: the AVR mnemonics plus ESPM, R0..R31, the pointer
// names and their byte halves, the status flag letters, and directive and operator words. The set
// is built on the first call.
const std::set<std::string>& reservedWords()
{
    static const std::set<std::string> words = [] {
        std::set<std::string> w(std::begin(kAvrMnemonics), std::end(kAvrMnemonics));
        w.insert("ESPM");
        for (int i = 0; i < 32; ++i)
            w.insert(std::string(1, 'R').append(std::to_string(i)));
        for (const char* r : {"X", "Y", "Z", "XL", "XH", "YL", "YH", "ZL", "ZH", "C", "N", "V", "S", "H", "T", "I"})
            w.insert(r);
        for (const char* d : {"IF", "IFDEF", "ELSE", "ENDIF", "INCLUDE", "INCLUDEBINARY", "CAT", "END", "MACRO",
                              "ENDMACRO", "ORG", "SETBASE", "DEFL", "EQU", "DEFB", "DEFW", "DEFINT", "DEFS", "DEFM",
                              "ECHO", "DEFDATETIME", "CHKSUM", "CHKSUMSTART", "OUTPUT", "IFSTREQ", "DEFINE",
                              "DEFSEGMENT", "SEGMENT", "ALIGN", "LIST", "DEFFMTSTR", "EXPORT", "ERROR",
                              "PARAMETERFILE", "STOREDATA", "RECALLDATA", "ELSEIF", "REPT", "ENDREPT", "DEFINED", "AND", "OR", "XOR", "MOD", "SHL", "SHR",
                              "NOT", "HI", "LO", "ON", "OFF", "OVERRIDE"})
            w.insert(d);
        return w;
    }();
    return words;
}

std::vector<std::string> deviceNames()
{
    std::vector<std::string> names;
    // The tests take the first entry as the first device in the file, so they rely on entries()
    // keeping the order of the file.
    for (const auto& [name, text] : prc().entries("DEVICES"))
        names.push_back(name);
    return names;
}

// A device names its label sections through keys. A missing key falls back to the device name plus
// a suffix, e.g. ATmega8 gives ATmega8_IOLabels.
std::string ioSection(const std::string& d) { return prc().readString(d, "IOLabels", d + "_IOLabels"); }
std::string bitSection(const std::string& d) { return prc().readString(d, "IOBitLabels", d + "_IOBitLabels"); }
std::string otherSection(const std::string& d) { return prc().readString(d, "OtherLabels", d + "_OtherLabels"); }

// The UndefinedCmds entries of a device, upper case, as number -> letter ('\0' for none).
std::map<int, char> undefinedCommands(const std::string& device)
{
    std::map<int, char> result;
    // Items are split on commas and trimmed of blanks. A trailing letter is upper-cased and split
    // off, and the rest must be decimal: "61a" gives {61, 'A'}, "49" gives {49, '\0'}.
    std::stringstream list(prc().readString(device, "UndefinedCmds"));
    std::string item;
    while (std::getline(list, item, ',')) {
        // On an all-blank item this erase empties the string. The next line then computes npos +
        // 1, which wraps to 0 and erases nothing, so the empty check catches the item.
        item.erase(0, item.find_first_not_of(" \t"));
        item.erase(item.find_last_not_of(" \t") + 1);
        if (item.empty())
            continue;
        char letter = 0;
        if (std::isalpha(static_cast<unsigned char>(item.back()))) {
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(item.back())));
            item.pop_back();
        }
        // A repeated number keeps the last letter. Every item that is not a number collapses onto
        // key -1, so comparing a whole map for equality also proves that no item was malformed.
        if (isDecimal(item))
            result[std::stoi(item)] = letter;
        else
            result[-1] = letter; // reported by the format test
    }
    return result;
}

// "?" is returned for a missing key, and the tests compare against it to prove that a label is
// absent.
std::string label(const std::string& section, const std::string& name) { return prc().readString(section, name, "?"); }

// The value of a label as an integer (-1 when it is missing).
long value(const std::string& section, const std::string& name)
{
    const std::string v = label(section, name);
    // Text that is not plain unsigned digits, such as a negative value, also gives -1, so here a
    // negative label looks the same as a missing one.
    return isDecimal(v) ? std::stol(v) : -1;
}

} // namespace

TEST(AvrProcessorFile, LoadsAsPlainAscii)
{
    // Binary mode leaves CR and LF bytes untranslated, so the scan sees the file exactly as
    // stored.
    std::ifstream in(kPath, std::ios::binary);
    ASSERT_TRUE(in) << kPath;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only LF, CR, tab and printable ASCII 32..126 are allowed. The ASSERT ends the test at the
    // first offending byte and reports its value.
    for (unsigned char c : text)
        ASSERT_TRUE(c == '\n' || c == '\r' || c == '\t' || (c >= 32 && c < 127)) << "byte " << int(c);
    ASSERT_TRUE(prc().hasSection("DEVICES"));
}

TEST(AvrProcessorFile, GenericAvrComesFirstWithEverything)
{
    const auto names = deviceNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), kGeneric);
    EXPECT_TRUE(prc().hasSection(kGeneric));
    // The generic device has no flash size.
    EXPECT_FALSE(prc().hasKey(kGeneric, "ROMWordSize"));
    EXPECT_TRUE(prc().readString(kGeneric, "UndefinedCmds").empty());
    // There is one bit per I/O address 0..63. Values that are not digits, or are 64 and above, are
    // skipped, and all() then demands that every address has at least one name.
    std::bitset<64> implemented;
    for (const auto& [name, v] : prc().entries(ioSection(kGeneric)))
        if (isDecimal(v) && std::stoi(v) < 64)
            implemented.set(static_cast<std::size_t>(std::stoi(v)));
    EXPECT_TRUE(implemented.all()) << implemented;
    EXPECT_TRUE(prc().entries(otherSection(kGeneric)).empty());
    EXPECT_TRUE(prc().entries(bitSection(kGeneric)).empty());
}

TEST(AvrProcessorFile, DeviceListHasTheCommonDevices)
{
    std::set<std::string> names;
    for (const auto& n : deviceNames()) {
        // Device names must be unique regardless of case, and each DEVICES entry needs a non-empty
        // value.
        EXPECT_TRUE(names.insert(upper(n)).second) << "device twice: " << n;
        EXPECT_FALSE(prc().readString("DEVICES", n).empty()) << n;
    }
    // These are compared in upper case, so the file may spell them in any case.
    for (const char* d : {"AT90S1200", "AT90S2313", "AT90S8515", "ATtiny13", "ATtiny2313", "ATtiny85", "ATmega8",
                          "ATmega16", "ATmega32", "ATmega48", "ATmega88", "ATmega168", "ATmega328P", "ATmega128",
                          "ATmega2560"})
        EXPECT_TRUE(names.count(upper(d))) << d;
}

TEST(AvrProcessorFile, EveryDeviceHasValidSizeAndCommands)
{
    for (const auto& d : deviceNames()) {
        SCOPED_TRACE(d);
        ASSERT_TRUE(prc().hasSection(d));
        if (d != kGeneric) {
            // Every device other than the generic one needs a flash word count written as a
            // positive decimal.
            const std::string rom = prc().readString(d, "ROMWordSize");
            EXPECT_TRUE(isDecimal(rom)) << rom;
            EXPECT_GT(prc().readInteger(d, "ROMWordSize", 0), 0);
        }
        // Unlike undefinedCommands(), these items are not trimmed. A blank around a number, or an
        // empty entry between commas, therefore fails the format check.
        std::stringstream list(prc().readString(d, "UndefinedCmds"));
        std::string item;
        std::set<int> seen;
        while (std::getline(list, item, ',')) {
            // The ASSERT must come before digits.back(), because back() on an empty string is
            // undefined.
            ASSERT_FALSE(item.empty()) << "empty entry";
            std::string digits = item;
            char letter = 0;
            if (std::isalpha(static_cast<unsigned char>(digits.back()))) {
                // The letter is kept as written here, so a lower-case level fails below, although
                // undefinedCommands() would accept it by upper-casing it.
                letter = digits.back();
                digits.pop_back();
            }
            ASSERT_TRUE(isDecimal(digits)) << item;
            const int n = std::stoi(digits);
            EXPECT_TRUE(n >= 1 && n <= 113) << item;
            EXPECT_TRUE(seen.insert(n).second) << "twice: " << item;
            if (letter) {
                EXPECT_TRUE(letter >= 'A' && letter <= 'Z') << item;
                // Only ELPM (51), LD (61), LPM (65) and ST (106) may carry a level letter.
                EXPECT_TRUE(n == 51 || n == 61 || n == 65 || n == 106) << "level on " << kAvrMnemonics[n - 1];
                // LD/ST know levels 1 (Z only) and 2 (all); LPM/ELPM 1 (implied), 2 (Rd,Z) and 3 (all).
                if (n == 61 || n == 106)
                    EXPECT_EQ(letter, 'A') << item;
                else
                    EXPECT_TRUE(letter == 'A' || letter == 'B') << item;
            }
        }
    }
}

TEST(AvrProcessorFile, LabelSectionsHoldValidNames)
{
    // Collects the upper-cased name of every section that some device refers to, so the last loop
    // can flag any section no device uses. DEVICES is added by hand.
    std::set<std::string> used;
    used.insert("DEVICES");
    for (const auto& d : deviceNames()) {
        SCOPED_TRACE(d);
        used.insert(upper(d));
        const std::string io = ioSection(d), bits = bitSection(d), other = otherSection(d);
        used.insert(upper(io));
        used.insert(upper(bits));
        used.insert(upper(other));
        EXPECT_TRUE(prc().hasSection(io));
        // The generic device needs only its I/O section. Its bit and other sections may be absent,
        // and the earlier test requires them to have no entries.
        if (d != kGeneric) {
            EXPECT_TRUE(prc().hasSection(bits));
            EXPECT_TRUE(prc().hasSection(other));
        }
        std::set<std::string> ioNames, otherNames, bitNames;
        // For each entry, the name must be a label name, not a reserved word, and unique in its
        // section regardless of case. The value must be decimal within [low, high], and a sign is
        // allowed only when low is negative.
        auto check = [&](const std::string& section, std::set<std::string>& names, long low, long high) {
            for (const auto& [name, v] : prc().entries(section)) {
                SCOPED_TRACE(section + ": " + name + "=" + v);
                EXPECT_TRUE(isSymbol(name));
                EXPECT_FALSE(reservedWords().count(upper(name))) << "reserved";
                EXPECT_TRUE(names.insert(upper(name)).second) << "twice in the section";
                EXPECT_TRUE(isDecimal(v, low < 0));
                // The value is checked again to guard std::stol, which throws on text that failed
                // the first check.
                if (isDecimal(v, low < 0)) {
                    const long n = std::stol(v);
                    EXPECT_TRUE(n >= low && n <= high);
                }
            }
        };
        // I/O addresses must be 0..63, bit numbers 0..7, and other labels any 32-bit signed value.
        check(io, ioNames, 0, 63);
        check(bits, bitNames, 0, 7);
        // -2147483647L - 1 is the usual way to write the 32-bit minimum, because 2147483648 does
        // not fit a 32-bit long.
        check(other, otherNames, -2147483647L - 1, 2147483647L);
        // The back-end lists the I/O labels and the other labels together, and a bit label replaces
        // an equally named one, so the three sections must not share names.
        for (const auto& n : otherNames)
            EXPECT_FALSE(ioNames.count(n)) << n;
        for (const auto& n : bitNames)
            EXPECT_FALSE(ioNames.count(n) || otherNames.count(n)) << n;
    }
    // Names are compared in upper case, so a section whose header differs only in case from its
    // reference still counts as used.
    for (const auto& s : prc().sectionNames())
        EXPECT_TRUE(used.count(upper(s))) << "section of no device: " << s;
}

TEST(AvrProcessorFile, MemoryLabelsAgreeWithTheSize)
{
    for (const auto& d : deviceNames()) {
        if (d == kGeneric)
            continue;
        SCOPED_TRACE(d);
        const long words = prc().readInteger(d, "ROMWordSize", 0);
        const std::string other = otherSection(d);
        // FLASHEND is the last byte address at two bytes per word: 16384 words give 32767.
        EXPECT_EQ(value(other, "FLASHEND"), words * 2 - 1);
        EXPECT_EQ(value(other, "RESET_ADDR"), 0);
        EXPECT_FALSE(prc().entries(ioSection(d)).empty());
        // When JMP (number 60) is not marked undefined, every *_ADDR value must be even. The
        // ATmega328P, for example, has INT0_ADDR 2.
        const bool hasJmp = !undefinedCommands(d).count(60);
        for (const auto& [name, v] : prc().entries(other)) {
            // The size check keeps a bare "_ADDR" out. The values are word addresses and must lie
            // below the flash size in words.
            if (name.size() > 5 && upper(name).ends_with("_ADDR")) {
                const long a = std::stol(v);
                EXPECT_LT(a, words) << name;
                EXPECT_EQ(a % (hasJmp ? 2 : 1), 0) << name;
            }
        }
        // A device that lists SPM_PAGESIZE must not mark SPM (105) undefined.
        if (prc().hasKey(other, "SPM_PAGESIZE")) {
            EXPECT_FALSE(undefinedCommands(d).count(105));
        }
    }
}

TEST(AvrProcessorFile, ATmega328PFacts)
{
    const std::string d = "ATmega328P";
    EXPECT_EQ(prc().readInteger(d, "ROMWordSize", 0), 16384);
    const std::string io = ioSection(d), other = otherSection(d), bits = bitSection(d);
    EXPECT_EQ(value(io, "PINB"), 3);
    EXPECT_EQ(value(io, "DDRB"), 4);
    EXPECT_EQ(value(io, "PORTB"), 5);
    EXPECT_EQ(value(io, "SPL"), 61);
    EXPECT_EQ(value(io, "SPH"), 62);
    EXPECT_EQ(value(io, "SREG"), 63);
    EXPECT_EQ(value(io, "EIMSK"), 29);
    EXPECT_EQ(value(other, "RAMEND"), 2303);
    EXPECT_EQ(value(other, "FLASHEND"), 32767);
    EXPECT_EQ(value(other, "E2END"), 1023);
    EXPECT_EQ(value(other, "SPM_PAGESIZE"), 128);
    // The I/O section only takes 0..63, so registers above that range, such as TCCR1A at 128,
    // appear as other labels.
    EXPECT_EQ(value(other, "TCCR1A"), 128);
    EXPECT_EQ(value(other, "UCSR0A"), 192);
    EXPECT_EQ(value(other, "UDR0"), 198);
    EXPECT_EQ(value(other, "INT0_ADDR"), 2);
    EXPECT_EQ(value(other, "TIMER0_OVF_ADDR"), 32);
    EXPECT_EQ(value(bits, "PORTB5"), 5);
    EXPECT_EQ(value(bits, "PB5"), 5);
    EXPECT_EQ(value(bits, "RXC0"), 7);
    EXPECT_EQ(value(bits, "TOIE0"), 0);
    // Only EICALL, EIJMP and ELPM (49..51) are undefined, none with a level letter. Map equality
    // also rules out a malformed item, which would add key -1.
    EXPECT_EQ(undefinedCommands(d), (std::map<int, char>{{49, 0}, {50, 0}, {51, 0}}));
}

TEST(AvrProcessorFile, ATmega2560Facts)
{
    const std::string d = "ATmega2560";
    EXPECT_EQ(prc().readInteger(d, "ROMWordSize", 0), 131072);
    EXPECT_EQ(value(ioSection(d), "EIND"), 60);
    EXPECT_EQ(value(ioSection(d), "RAMPZ"), 59);
    EXPECT_EQ(value(otherSection(d), "RAMEND"), 8703);
    const auto undefined = undefinedCommands(d);
    EXPECT_FALSE(undefined.count(49)); // EICALL
    EXPECT_FALSE(undefined.count(50)); // EIJMP
    EXPECT_FALSE(undefined.count(51)); // ELPM, every form
    EXPECT_TRUE(undefined.empty());
}

TEST(AvrProcessorFile, ATtiny13Facts)
{
    const std::string d = "ATtiny13";
    EXPECT_EQ(prc().readInteger(d, "ROMWordSize", 0), 512);
    EXPECT_EQ(value(otherSection(d), "RAMEND"), 159);
    EXPECT_EQ(value(ioSection(d), "PORTB"), 24);
    EXPECT_EQ(value(ioSection(d), "SPL"), 61);
    EXPECT_EQ(label(ioSection(d), "SPH"), "?"); // 64 bytes of SRAM: no high byte
    const auto undefined = undefinedCommands(d);
    // These are CALL, JMP, the multiplies, ELPM and the EI jumps, each banned outright. The &&
    // reaches at(n) only when count(n) holds, so a missing number fails the expectation instead of
    // throwing.
    for (int n : {31, 60, 70, 71, 72, 53, 54, 55, 51, 49, 50})
        EXPECT_TRUE(undefined.count(n) && undefined.at(n) == 0) << kAvrMnemonics[n - 1];
    EXPECT_FALSE(undefined.count(65)); // LPM Rd,Z+ exists
    EXPECT_FALSE(undefined.count(69)); // MOVW
    EXPECT_FALSE(undefined.count(105)); // SPM
}

TEST(AvrProcessorFile, ClassicDeviceFacts)
{
    // AT90S1200: no SRAM, hardware stack, LD/ST through Z only, no LPM at all.
    auto undefined = undefinedCommands("AT90S1200");
    // By the level comment in the format test, 'A' on LD and ST leaves only the Z form, while '\0'
    // on LPM removes it entirely.
    EXPECT_EQ(undefined.at(61), 'A');
    EXPECT_EQ(undefined.at(106), 'A');
    EXPECT_EQ(undefined.at(65), 0);
    for (int n : {3, 62, 64, 78, 79, 91, 107, 108, 56, 57})
        EXPECT_TRUE(undefined.count(n) && undefined.at(n) == 0) << kAvrMnemonics[n - 1];
    EXPECT_EQ(prc().readInteger("AT90S1200", "ROMWordSize", 0), 512);
    EXPECT_EQ(label(ioSection("AT90S1200"), "SPL"), "?");
    EXPECT_EQ(label(otherSection("AT90S1200"), "RAMEND"), "?");

    // AT90S2313/8515: LPM only in its implied form, every pointer form of LD/ST.
    for (const char* d : {"AT90S2313", "AT90S8515"}) {
        SCOPED_TRACE(d);
        undefined = undefinedCommands(d);
        EXPECT_EQ(undefined.at(65), 'A');
        EXPECT_FALSE(undefined.count(61));
        EXPECT_FALSE(undefined.count(106));
        // The classic devices lack MUL (70), MOVW (69) and SPM (105).
        EXPECT_TRUE(undefined.count(70) && undefined.count(69) && undefined.count(105));
    }
    EXPECT_EQ(prc().readInteger("AT90S8515", "ROMWordSize", 0), 4096);
    EXPECT_EQ(value(ioSection("AT90S8515"), "PORTB"), 24);
    EXPECT_EQ(value(otherSection("AT90S8515"), "RAMEND"), 607);
}

TEST(AvrProcessorFile, MegaFacts)
{
    // ATmega8: 4K words, no JMP/CALL, but the multiplier.
    auto undefined = undefinedCommands("ATmega8");
    // CALL (31) and JMP (60) are marked undefined, but MUL (70) is not.
    EXPECT_TRUE(undefined.count(31) && undefined.count(60));
    EXPECT_FALSE(undefined.count(70));
    EXPECT_EQ(prc().readInteger("ATmega8", "ROMWordSize", 0), 4096);
    EXPECT_EQ(value(ioSection("ATmega8"), "PORTB"), 24);
    EXPECT_EQ(value(otherSection("ATmega8"), "RAMEND"), 1119);

    // ATmega128: 64K words, every ELPM form and RAMPZ, no EIND.
    undefined = undefinedCommands("ATmega128");
    EXPECT_FALSE(undefined.count(51));
    // EICALL (49) and EIJMP (50) stay undefined even though every ELPM form is allowed.
    EXPECT_TRUE(undefined.count(49) && undefined.count(50));
    EXPECT_EQ(prc().readInteger("ATmega128", "ROMWordSize", 0), 65536);
    EXPECT_EQ(value(ioSection("ATmega128"), "RAMPZ"), 59);
    EXPECT_EQ(label(ioSection("ATmega128"), "EIND"), "?");

    EXPECT_EQ(prc().readInteger("ATmega16", "ROMWordSize", 0), 8192);
    EXPECT_EQ(prc().readInteger("ATmega32", "ROMWordSize", 0), 16384);
    EXPECT_EQ(prc().readInteger("ATmega48", "ROMWordSize", 0), 2048);
    EXPECT_EQ(prc().readInteger("ATmega168", "ROMWordSize", 0), 8192);
    // The ATmega48 lacks JMP (60), while the ATmega168 has it.
    EXPECT_TRUE(undefinedCommands("ATmega48").count(60));
    EXPECT_FALSE(undefinedCommands("ATmega168").count(60));
}
