// data/TGT_51.PRC: every variant's maps, SFR and bit names must agree with each other, names must be
// usable as labels, and a few addresses are checked against the manufacturers' data sheets.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Ansi.h"
#include "IniFile.h"

namespace {

// The macro is concatenated directly with "data/", so it must end with a path separator.
const std::string kFile = std::string(ORBIL_SOURCE_DIR) + "data/TGT_51.PRC";

// Register names, mnemonics, the BIT pseudo-command, the engine's directives and operator words.
const std::set<std::string> kReserved = {
    "A", "C", "AB", "DPTR", "R0", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "PC",
    "ACALL", "ADD", "ADDC", "AJMP", "ANL", "CJNE", "CLR", "CPL", "DA", "DEC", "DIV", "DJNZ", "INC", "JB",
    "JBC", "JC", "JMP", "JNB", "JNC", "JNZ", "JZ", "LCALL", "LJMP", "MOV", "MOVC", "MOVX", "MUL", "NOP",
    "ORL", "POP", "PUSH", "RET", "RETI", "RL", "RLC", "RR", "RRC", "SETB", "SJMP", "SUBB", "SWAP", "XCH",
    "XCHD", "XRL", "BIT",
    "IF", "IFDEF", "ELSE", "ENDIF", "INCLUDE", "INCLUDEBINARY", "CAT", "END", "MACRO", "ENDMACRO", "ORG",
    "SETBASE", "DEFL", "EQU", "DEFB", "DEFW", "DEFINT", "DEFS", "DEFM", "ECHO", "DEFDATETIME", "CHKSUM",
    "CHKSUMSTART", "OUTPUT", "IFSTREQ", "DEFINE", "DEFSEGMENT", "SEGMENT", "ALIGN", "LIST", "DEFFMTSTR",
    "EXPORT", "ERROR", "PARAMETERFILE", "STOREDATA", "RECALLDATA", "ELSEIF", "REPT", "ENDREPT",
    "NOT", "DEFINED", "HI", "LO", "AND", "OR", "XOR", "MOD", "SHL", "SHR"};

// Variants with the 8052's timer 2 (T2CON and its standard bit names).
const std::vector<std::string> kTimer2Variants = {"8052", "8032", "80C52", "80C32", "AT89C52", "AT89S52", "DS89C420"};

// One variant's maps, expanded into one flag per address and indexed by the address itself.
struct TVariant {
    std::string name;
    std::array<bool, 256> address{}; // direct address exists
    // Only indices 80h..FFh are filled. Indices below 128 stay false.
    std::array<bool, 256> bit{};     // bit address exists (80h..FFh used)
};

// An empty string counts as hex, so callers check the length separately.
bool isHex(const std::string& s)
{
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// At most three digits, so std::stoi cannot overflow. Callers still check the 0..255 range.
bool isDecimal(const std::string& s)
{
    if (s.empty() || s.size() > 3)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The first character must be a letter or underscore, and every other character a letter, digit or
// underscore. "_P1" passes and "1P" fails.
bool isSymbol(const std::string& s)
{
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_'))
        return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

// Reads the byte made of characters 2i and 2i+1 of a hex string. For "0F80" with i = 1, the result
// is 0x80 = 128. The caller must guarantee the string has at least 2i+2 characters.
int hexByte(const std::string& s, std::size_t i) { return std::stoi(s.substr(2 * i, 2), nullptr, 16); }

class Mcs51ProcessorFile : public ::testing::Test {
protected:
    // Loads the file once for the whole suite. A load failure is only recorded here and reported
    // by every test's SetUp.
    static void SetUpTestSuite()
    {
        ini_ = new TIniFile;
        loaded_ = ini_->load(kFile);
    }
    static void TearDownTestSuite()
    {
        delete ini_;
        ini_ = nullptr;
    }
    // The ASSERT ends each test before its body runs when the file failed to load.
    void SetUp() override { ASSERT_TRUE(loaded_) << kFile; }

    // Keys are variant names and values their descriptions. GenericComesFirst takes front() to be
    // the file's first variant.
    static const std::vector<TIniFile::TEntry>& variants() { return ini_->entries("PROCTYPES"); }
    static std::string sfrSection(const std::string& v) { return v + "_SFR"; }
    static std::string bitSection(const std::string& v) { return v + "_BIT"; }

    // The maps as the back-end reads them; only called after the format checks.
    static TVariant maps(const std::string& name)
    {
        TVariant v;
        v.name = name;
        const std::string ram = ini_->readString("RAMLOCATIONS", name);
        const std::string bits = ini_->readString("BITLOCATIONS", name);
        for (int a = 0; a < 256; ++a)
            v.address[a] = ram.size() == 64 && isHex(ram) ? (hexByte(ram, a / 8) >> (7 - a % 8)) & 1 : true;
        for (int b = 128; b < 256; ++b)
            v.bit[b] = bits.size() == 32 && isHex(bits) ? (hexByte(bits, (b - 128) / 8) >> (b % 8)) & 1 : true;
        return v;
    }
    // A missing key reads as -1, which never equals an address being compared.
    static int value(const std::string& section, const std::string& key) { return ini_->readInteger(section, key, -1); }

    static TIniFile* ini_;
    static bool loaded_;
};

TIniFile* Mcs51ProcessorFile::ini_ = nullptr;
bool Mcs51ProcessorFile::loaded_ = false;

} // namespace

TEST_F(Mcs51ProcessorFile, IsPlainAscii)
{
    std::ifstream in(kFile, std::ios::binary);
    // Reads the whole file as raw bytes, with no line-ending translation.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Only CR, LF and printable ASCII pass. A tab or any byte from 7Fh upward fails and
        // reports its position.
        ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F)) << "byte " << i;
    }
}

TEST_F(Mcs51ProcessorFile, GenericComesFirstWithEverythingAvailable)
{
    ASSERT_FALSE(variants().empty());
    const std::string first = variants().front().first;
    EXPECT_TRUE(ansi::equalNoCase(first, "Generic"));
    // All 'F' digits set every bit, so every address and every bit exists.
    EXPECT_EQ(ini_->readString("RAMLOCATIONS", "Generic"), std::string(64, 'F'));
    EXPECT_EQ(ini_->readString("BITLOCATIONS", "Generic"), std::string(32, 'F'));
    // The default of 1 also passes when the key is missing. The key itself is required in
    // EverySectionBelongsToAVariant.
    EXPECT_EQ(ini_->readInteger("MOVXAVAIL", "Generic", 1), 1);
    // The standard names are there for a program that picks no variant.
    EXPECT_EQ(value(sfrSection(first), "P1"), 0x90);
    EXPECT_EQ(value(sfrSection(first), "ACC"), 0xE0);
    EXPECT_EQ(value(bitSection(first), "EA"), 0xAF);
    EXPECT_EQ(value(bitSection(first), "CY"), 0xD7);
}

TEST_F(Mcs51ProcessorFile, VariantNamesAreUniqueAndUsable)
{
    std::set<std::string> seen;
    for (const auto& [name, text] : variants()) {
        // The set holds upper-case names, so two names that differ only in case count as a
        // duplicate.
        EXPECT_TRUE(seen.insert(ansi::upper(name)).second) << "twice: " << name;
        EXPECT_FALSE(text.empty()) << name;
        for (char c : name)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_') << name;
        EXPECT_EQ(name, ansi::upper(name)) << "PROCTYPE is compared in upper case";
    }
    // A lower bound, so that a file cut short of its variants fails.
    EXPECT_GE(variants().size(), 17u);
}

TEST_F(Mcs51ProcessorFile, EverySectionBelongsToAVariant)
{
    // Each variant needs both its name sections and an entry in each of the three map sections.
    for (const auto& [name, text] : variants()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ini_->hasSection(sfrSection(name)));
        EXPECT_TRUE(ini_->hasSection(bitSection(name)));
        EXPECT_TRUE(ini_->hasKey("RAMLOCATIONS", name));
        EXPECT_TRUE(ini_->hasKey("BITLOCATIONS", name));
        EXPECT_TRUE(ini_->hasKey("MOVXAVAIL", name));
    }
    for (const std::string& section : ini_->sectionNames()) {
        const std::string upper = ansi::upper(section);
        // The reverse check: every key in these four sections must name a variant in PROCTYPES.
        if (upper == "PROCTYPES" || upper == "RAMLOCATIONS" || upper == "BITLOCATIONS" || upper == "MOVXAVAIL") {
            for (const auto& [key, value] : ini_->entries(section))
                EXPECT_TRUE(ini_->hasKey("PROCTYPES", key)) << section << ": " << key;
            continue;
        }
        // This is an ASSERT so that the substr calls below never see a name of four characters or
        // fewer.
        ASSERT_GT(upper.size(), 4u) << section;
        const std::string suffix = upper.substr(upper.size() - 4);
        EXPECT_TRUE(suffix == "_SFR" || suffix == "_BIT") << "unknown section " << section;
        // The part before "_SFR" or "_BIT" must itself be a variant.
        EXPECT_TRUE(ini_->hasKey("PROCTYPES", upper.substr(0, upper.size() - 4))) << "no variant for " << section;
    }
}

TEST_F(Mcs51ProcessorFile, MapsHaveTheirLengthAndHexDigits)
{
    for (const auto& [name, text] : variants()) {
        SCOPED_TRACE(name);
        const std::string ram = ini_->readString("RAMLOCATIONS", name);
        const std::string bits = ini_->readString("BITLOCATIONS", name);
        EXPECT_EQ(ram.size(), 64u);
        EXPECT_TRUE(isHex(ram));
        EXPECT_EQ(bits.size(), 32u);
        EXPECT_TRUE(isHex(bits));
        const std::string movx = ini_->readString("MOVXAVAIL", name);
        // Only the exact strings "0" and "1" pass. Values such as "01" or " 1" fail.
        EXPECT_TRUE(movx == "0" || movx == "1") << movx;
    }
}

TEST_F(Mcs51ProcessorFile, MapsAgreeWithEachOther)
{
    for (const auto& [name, text] : variants()) {
        SCOPED_TRACE(name);
        const TVariant v = maps(name);
        // Every one of the 128 internal RAM addresses must exist in every variant.
        for (int a = 0; a < 128; ++a)
            EXPECT_TRUE(v.address[a]) << "internal RAM " << a;
        // A bit-addressable SFR has all eight bits, and only an existing one has any.
        for (int row = 128; row < 256; row += 8)
            for (int k = 0; k < 8; ++k)
                EXPECT_EQ(v.bit[row + k], v.address[row]) << "bit " << row + k;
    }
}

TEST_F(Mcs51ProcessorFile, SfrAddressesExistInTheAddressMap)
{
    for (const auto& [name, text] : variants()) {
        SCOPED_TRACE(name);
        const TVariant v = maps(name);
        // Records which SFR addresses carry at least one name, for the reverse check below.
        std::array<bool, 256> named{};
        for (const auto& [sfr, address] : ini_->entries(sfrSection(name))) {
            // This is an ASSERT because std::stoi would throw on a non-digit value.
            ASSERT_TRUE(isDecimal(address)) << sfr << "=" << address;
            const int a = std::stoi(address);
            EXPECT_GE(a, 128) << sfr;
            // The upper bound is asserted before indexing the 256-entry map. A value below 128
            // stays in bounds, so that check is only an EXPECT.
            ASSERT_LE(a, 255) << sfr;
            EXPECT_TRUE(v.address[a]) << sfr << " not in the address map";
            named[a] = true;
        }
        // Apart from the all-open default, every SFR address the map lists has a name.
        if (!ansi::equalNoCase(name, "Generic")) {
            // In every variant except Generic, each address in 80h..FFh must exist exactly when a
            // name points at it.
            for (int a = 128; a < 256; ++a)
                EXPECT_EQ(v.address[a], named[a]) << "address " << a;
        }
    }
}

TEST_F(Mcs51ProcessorFile, BitAddressesExistInTheBitMap)
{
    for (const auto& [name, text] : variants()) {
        SCOPED_TRACE(name);
        const TVariant v = maps(name);
        for (const auto& [bit, address] : ini_->entries(bitSection(name))) {
            ASSERT_TRUE(isDecimal(address)) << bit << "=" << address;
            const int b = std::stoi(address);
            ASSERT_LE(b, 255) << bit;
            if (b < 128)
                continue; // a bit of internal RAM 20h..2Fh
            // Masking with F8h gives the bit's byte address: bit AFh (EA) belongs to the byte at
            // A8h.
            EXPECT_TRUE(v.address[b & 0xF8]) << bit << ": its SFR is not in the address map";
            EXPECT_TRUE(v.bit[b]) << bit << " not in the bit map";
        }
    }
}

TEST_F(Mcs51ProcessorFile, NamesAreUniqueValidAndNotReserved)
{
    for (const auto& [name, text] : variants()) {
        SCOPED_TRACE(name);
        // Names are compared in upper case, so "acc" and "ACC" collide.
        std::set<std::string> sfrs;
        std::set<std::string> bits;
        for (const auto& [sfr, address] : ini_->entries(sfrSection(name))) {
            EXPECT_TRUE(isSymbol(sfr)) << sfr;
            EXPECT_EQ(kReserved.count(ansi::upper(sfr)), 0u) << sfr;
            EXPECT_TRUE(sfrs.insert(ansi::upper(sfr)).second) << "SFR twice: " << sfr;
        }
        for (const auto& [bit, address] : ini_->entries(bitSection(name))) {
            EXPECT_TRUE(isSymbol(bit)) << bit;
            EXPECT_EQ(kReserved.count(ansi::upper(bit)), 0u) << bit;
            EXPECT_TRUE(bits.insert(ansi::upper(bit)).second) << "bit twice: " << bit;
            // The SFR set is complete before the bit loop starts, so a bit name equal to any SFR
            // name of the same variant is caught.
            EXPECT_EQ(sfrs.count(ansi::upper(bit)), 0u) << "both SFR and bit: " << bit;
        }
    }
}

TEST_F(Mcs51ProcessorFile, CoreRegistersOfThe8051)
{
    EXPECT_EQ(value("8051_SFR", "P0"), 0x80);
    EXPECT_EQ(value("8051_SFR", "SP"), 0x81);
    EXPECT_EQ(value("8051_SFR", "DPL"), 0x82);
    EXPECT_EQ(value("8051_SFR", "DPH"), 0x83);
    EXPECT_EQ(value("8051_SFR", "PSW"), 0xD0);
    EXPECT_EQ(value("8051_SFR", "ACC"), 0xE0);
    EXPECT_EQ(value("8051_SFR", "B"), 0xF0);
    EXPECT_EQ(value("8051_BIT", "IT0"), 0x88);
    EXPECT_EQ(value("8051_BIT", "EA"), 0xAF);
    EXPECT_EQ(value("8051_BIT", "CY"), 0xD7);
    EXPECT_EQ(value("8051_BIT", "RI"), 0x98);
    // The 8051 lacks timer 2: it has no T2CON name and no byte at C8h in its map.
    EXPECT_FALSE(ini_->hasKey("8051_SFR", "T2CON"));
    EXPECT_FALSE(maps("8051").address[0xC8]);
    EXPECT_EQ(ini_->readInteger("MOVXAVAIL", "8051", -1), 1);
}

TEST_F(Mcs51ProcessorFile, Timer2OfThe8052Class)
{
    for (const std::string& name : kTimer2Variants) {
        SCOPED_TRACE(name);
        EXPECT_EQ(value(sfrSection(name), "T2CON"), 0xC8);
        EXPECT_EQ(value(sfrSection(name), "RCAP2L"), 0xCA);
        EXPECT_EQ(value(sfrSection(name), "TH2"), 0xCD);
        EXPECT_EQ(value(bitSection(name), "TR2"), 0xCA);
        EXPECT_EQ(value(bitSection(name), "TF2"), 0xCF);
        EXPECT_EQ(value(bitSection(name), "ET2"), 0xAD);
        // TR2 sits at CAh, so the bit map must open that bit, as well as naming it.
        EXPECT_TRUE(maps(name).bit[0xCA]);
    }
}

TEST_F(Mcs51ProcessorFile, AtmelIspParts)
{
    for (const std::string name : {"AT89S51", "AT89S52"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(value(sfrSection(name), "AUXR"), 0x8E);
        EXPECT_EQ(value(sfrSection(name), "AUXR1"), 0xA2);
        EXPECT_EQ(value(sfrSection(name), "WDTRST"), 0xA6);
        EXPECT_EQ(value(sfrSection(name), "DP1L"), 0x84);
        EXPECT_EQ(value(sfrSection(name), "DP1H"), 0x85);
    }
    EXPECT_FALSE(ini_->hasKey("AT89S51_SFR", "T2CON"));
    EXPECT_EQ(value("AT89S52_SFR", "T2MOD"), 0xC9);
}

TEST_F(Mcs51ProcessorFile, TwentyPinPartsHaveNoExternalBus)
{
    for (const std::string name : {"AT89C2051", "AT89C4051"}) {
        SCOPED_TRACE(name);
        // The default of -1 makes a missing key fail, rather than reading as 0.
        EXPECT_EQ(ini_->readInteger("MOVXAVAIL", name, -1), 0);
        const TVariant v = maps(name);
        EXPECT_FALSE(v.address[0x80]); // P0
        EXPECT_FALSE(v.address[0xA0]); // P2
        EXPECT_FALSE(v.bit[0x80]);
        EXPECT_TRUE(v.address[0x90]);  // P1
        EXPECT_TRUE(v.address[0xB0]);  // P3
        EXPECT_FALSE(ini_->hasKey(bitSection(name), "WR"));
        EXPECT_FALSE(ini_->hasKey(bitSection(name), "RD"));
    }
}

TEST_F(Mcs51ProcessorFile, SiemensAdcParts)
{
    for (const std::string name : {"80C515", "80C535"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(value(sfrSection(name), "IEN0"), 0xA8);
        EXPECT_EQ(value(sfrSection(name), "IEN1"), 0xB8);
        EXPECT_EQ(value(sfrSection(name), "ADCON"), 0xD8);
        EXPECT_EQ(value(sfrSection(name), "P4"), 0xE8);
        EXPECT_EQ(value(sfrSection(name), "P5"), 0xF8);
        EXPECT_EQ(value(bitSection(name), "BSY"), 0xDC);
        EXPECT_FALSE(ini_->hasKey(sfrSection(name), "IP")); // B8h is IEN1 here
    }
}

TEST_F(Mcs51ProcessorFile, DallasHighSpeedPart)
{
    EXPECT_EQ(value("DS89C420_SFR", "DPS"), 0x86);
    EXPECT_EQ(value("DS89C420_SFR", "CKCON"), 0x8E);
    EXPECT_EQ(value("DS89C420_SFR", "SCON1"), 0xC0);
    EXPECT_EQ(value("DS89C420_SFR", "TA"), 0xC7);
    EXPECT_EQ(value("DS89C420_SFR", "WDCON"), 0xD8);
    EXPECT_EQ(value("DS89C420_SFR", "EIP1"), 0xF1);
    EXPECT_EQ(value("DS89C420_BIT", "RI_1"), 0xC0);
    EXPECT_EQ(value("DS89C420_BIT", "EWDI"), 0xEC);
}
