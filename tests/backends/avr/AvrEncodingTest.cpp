// AVR encodings. Every row: options, word address ("$"), source line, and the expected machine
// code: 16-bit instruction words written low byte first, taken from the bit layouts of the
// published AVR instruction set manual, or "error X" for a rejected form. The header of each
// group gives the opcode word with the operand fields zero and where the fields go.
//
// kAny rows hold with and without the processor file: "Generic AVR" then has unlimited program
// memory and every instruction. Without the file no I/O address is implemented, so the I/O
// encodings themselves are in the device table, which runs only when TGT_AVR.PRC lies beside
// TGT_AVR.so. Labels: DISP = 5, DATA = 234h; LATER is never defined. Branch distance =
// target - $ - 1 (word addresses).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BackendTestSupport.h"

namespace {

// One row of the tables. run appends options to kBase, places the line at address and assembles it
// in the pass chosen by the fixture, and matches then compares the result with expected. The
// pass-2, pass-1 and device tables all use this type, so all four fixtures share it and PrintTo.
struct EncodingCase {
    // Appended after kBase, so a PROCTYPE here replaces kBase's Generic AVR, the later key
    // overriding the earlier one. An empty string keeps kBase as it is. kAny and kGeneric are both
    // empty and differ only in which table, and so which fixture, uses them.
    const char* options; // appended to kBase
    // Set as "$" before assembling, and counted in words. Branch distances are target - $ - 1:
    // BRCC $-63 at 2000h gives k = -64, which is 40h in seven bits, so F400 | 40h<<3 = F600,
    // written "00F6". $-64 gives k = -65 and error O. On a real device the address is also checked
    // against the end of program memory.
    int32_t address;     // word address of the instruction
    // A mnemonic with its operands, without a label. A mnemonic the back-end does not list gives
    // "unknown command ..." from the harness, which matches no expected value.
    const char* line;
    // Each 16-bit word is written low byte first, two hex digits per byte. ADD R0,R31 = 0C00 |
    // 1<<9 (r4 of 31) | 0<<4 | F = 0E0F, expected "0F0E". Instructions with a second word, such as
    // LDS or JMP, have eight digits. A rejection is the exact text "error X".
    const char* expected; // hex, "?" for a digit that is left to the back-end, or "error X"
};

// gtest prints a parameter through a PrintTo found beside its type; without it, a failing row
// would be shown as raw bytes. The address is printed in hex, the way the rows write it.
void PrintTo(const EncodingCase& c, std::ostream* os)
{
    *os << "[" << c.options << "] " << std::hex << c.address << ": " << c.line;
}

// Prefixed to every row's options; it is the same string as kDefaults in AvrBackendTest. The whole
// string is set for each row, so a device chosen by an earlier row does not carry over.
constexpr const char* kBase = "PROCTYPE=Generic AVR;PREDEFIO=1;PREDEFBITIO=0;PREDEFFLAGS=1;";
// kAny rows hold whether or not TGT_AVR.PRC is present, so kCases and kPass1Cases need no file
// check. Their pass-2 I/O rows use only out-of-range addresses or wrong operand counts, which are
// rejected before the I/O map is consulted.
constexpr const char* kAny = "";
// Any name the processor file lacks. Range checks still come first, so IN R0,64 would give D, but
// every in-range address gives error H. Other instructions assemble as on Generic AVR. These rows
// come out the same with or without the file.
constexpr const char* kUnknown = "PROCTYPE=No such device;"; // no implemented I/O address
// Devices of the processor file.
constexpr const char* kGeneric = "";
// Rows with real device names run only in kDeviceCases and kDevicePass1Cases, whose fixture checks
// for the file. On the ATmega328P (16K words), JMP 3FFFH is 940C then 3FFF, "0C94FF3F". 4000H is
// one word past the end and gives N.
constexpr const char* kMega328P = "PROCTYPE=ATmega328P;";
// 4K words with wrap-around. RJMP 0 at 0FA0h gives k = 0 - FA0h - 1 = -4001, outside -2048..2047,
// so 4096 is added: 95 = 05Fh, and C000 | 05F = C05F, written "5FC0". On Generic AVR the same row
// gives O.
constexpr const char* kMega8 = "PROCTYPE=ATmega8;";
// Same 4K words and wrap-around as the ATmega8. RJMP 2049 at 0 gives k = 2048, one too far; 2048 -
// 4096 = -2048 fits, 12-bit 800h, so C800, "00C8". RJMP 2048 gives k = 2047, C7FF, "FFC7", with no
// wrap needed.
constexpr const char* kS8515 = "PROCTYPE=AT90S8515;";
// 8K words, with no wrap-around. RJMP 4000 at 0 has k = 3999 and gives O, as on Generic AVR. JMP
// 1FFFH, the last word, is "0C94FF1F". CALL at 1FFFh would need word 2000h for its second word and
// gives R.
constexpr const char* kMega168 = "PROCTYPE=ATmega168;";
// 2K words. RJMP 2047 at 0 gives k = 2046 = 7FEh, so C7FE, "FEC7". RJMP 2048 points past the
// memory and gives N.
constexpr const char* kMega48 = "PROCTYPE=ATmega48;";
// 512 words. RJMP 511 at 0 gives k = 510 = 1FEh, so C1FE, "FEC1". A NOP at 200h is past the end
// and gives error R.
constexpr const char* kTiny13 = "PROCTYPE=ATtiny13;";
// RCALL $ at 1FFh gives k = -1, 12-bit FFFh, so DFFF, "FFDF". A NOP at 200h gives R, which puts
// the end of memory at 1FFh.
constexpr const char* kS1200 = "PROCTYPE=AT90S1200;";
// JMP 0FFFFH has k21..17 = 0 and k16 = 0, giving "0C94FFFF". 10000H is past this device's memory
// and gives N.
constexpr const char* kMega128 = "PROCTYPE=ATmega128;";
// JMP 1FFFFH sets k16, so 940C | 1 = 940D, giving "0D94FFFF". CALL 10000H gives 940F then 0000.
// Word 1FFFFh is the last one: a NOP there assembles, and at 20000h it gives R.
constexpr const char* kMega2560 = "PROCTYPE=ATmega2560;";

// Sizes must agree first, so a "?" never stands for a missing or extra character. After that,
// every position must be equal unless expected has "?" there. "?0E0" accepts "50E0" for LDI R5,1
// in pass 1 but not "50E00000". Expected values starting with "error" contain no "?", so they must
// match in full.
bool matches(const std::string& expected, const std::string& actual)
{
    if (expected.size() != actual.size())
        return false;
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (expected[i] != '?' && expected[i] != actual[i])
            return false;
    return true;
}

// A new harness per row. Its constructor registers the evaluation callback and fills the command
// list, then setOptions sets kBase plus the row's options. The back-end keeps option values
// between calls, so setting the full string each time keeps one row's device out of the next.
std::string run(const EncodingCase& c, uint8_t pass)
{
    // The harness is reached through a static pointer, so only one may exist. This one is
    // destroyed when run returns, before the next row creates its own.
    TBackendHarness h;
    // With kMega8, for example, the string ends in "PROCTYPE=Generic AVR;...;PROCTYPE=ATmega8;".
    // The device is named twice, and the second name counts.
    h.setOptions(std::string(kBase) + c.options);
    // DISP = 5. LDD R0,Y+DISP has q = 5, so 8008 | 5 = 800D, "0D80". Y+DISP*2 has q = 10: q4..3 =
    // 1 gives 0400 and q2..0 = 2, so 840A, "0A84".
    h.defineLabel("DISP", 5);
    // DATA = 234h. LDS R2,DATA is 9000 | 2<<4 = 9020, then 0234, written "2090" "3402". STS
    // DATA+1,R3 gives 9230 then 0235, "30923502".
    h.defineLabel("DATA", 0x234);
    // LATER is never defined. Pass-2 rows avoid it; pass-1 rows use it because registers, values
    // and targets are not read in pass 1, and their expected placeholders show no evaluator error.
    return h.assemble(c.line, c.address, pass);
}

// TGT_AVR.PRC in the folder of the loaded TGT_AVR.so, where the back-end looks for it.
bool processorFilePresent()
{
    // The same search as processorFile in AvrBackendTest. dladdr on ASM_FAMILY names the file that
    // symbol was loaded from, TGT_AVR.so, and the processor file is looked for in that folder.
    Dl_info info{};
    // If dladdr fails the answer is false, and every device row fails in SetUp.
    if (dladdr(reinterpret_cast<void*>(&ASM_FAMILY), &info) == 0 || info.dli_fname == nullptr)
        return false;
    // With the error_code overloads, a missing or unreadable folder sets ec instead of throwing.
    // directory_iterator then equals its end, the loop does nothing and false is returned.
    std::error_code ec;
    // absolute turns a relative dli_fname into a full path before parent_path takes its folder.
    const auto folder = std::filesystem::absolute(info.dli_fname, ec).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        // Upper-cased before comparing, so TGT_AVR.PRC is found in any mix of case. The unsigned
        // char cast keeps std::toupper defined for bytes above 127.
        for (char& ch : name)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (name == "TGT_AVR.PRC")
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Pass 2, every instruction on "Generic AVR".

const EncodingCase kCases[] = {
    // ADC Rd,Rr: 1C00 | r4<<9 | d<<4 | r3..0
    {kAny,      0x0100,   "ADC R0,R31",          "0F1E"},
    {kAny,      0x0100,   "ADC R31,R0",          "F01D"},
    {kAny,      0x0100,   "ADC XL,ZH",           "AF1F"},
    {kAny,      0x0100,   "ADC R32,R0",          "error J"},
    {kAny,      0x0100,   "ADC",                 "error C"},

    // ADD Rd,Rr: 0C00 | r4<<9 | d<<4 | r3..0
    {kAny,      0x0100,   "ADD R0,R31",          "0F0E"},
    {kAny,      0x0100,   "ADD R31,R0",          "F00D"},
    {kAny,      0x0100,   "ADD XL,ZH",           "AF0F"},
    {kAny,      0x0100,   "ADD R0,R32",          "error J"},
    {kAny,      0x0100,   "ADD R0,R1,R2",        "error F"},

    // AND Rd,Rr: 2000 | r4<<9 | d<<4 | r3..0
    {kAny,      0x0100,   "AND R0,R31",          "0F22"},
    {kAny,      0x0100,   "AND R31,R0",          "F021"},
    {kAny,      0x0100,   "AND XL,ZH",           "AF23"},
    {kAny,      0x0100,   "AND R0",              "error E"},
    {kAny,      0x0100,   "AND ,R1",             "error A"},

    // CP Rd,Rr: 1400 | r4<<9 | d<<4 | r3..0
    {kAny,      0x0100,   "CP R0,R31",           "0F16"},
    {kAny,      0x0100,   "CP R31,R0",           "F015"},
    {kAny,      0x0100,   "CP XL,ZH",            "AF17"},
    {kAny,      0x0100,   "CP",                  "error C"},
    {kAny,      0x0100,   "CP R32,R0",           "error J"},

    // CPC Rd,Rr: 0400 | r4<<9 | d<<4 | r3..0
    {kAny,      0x0100,   "CPC R0,R31",          "0F06"},
    {kAny,      0x0100,   "CPC R31,R0",          "F005"},
    {kAny,      0x0100,   "CPC XL,ZH",           "AF07"},
    {kAny,      0x0100,   "CPC R0,R1,R2",        "error F"},
    {kAny,      0x0100,   "CPC R0,R32",          "error J"},

    // CPSE Rd,Rr: 1000 | r4<<9 | d<<4 | r3..0
    {kAny,      0x0100,   "CPSE R0,R31",         "0F12"},
    {kAny,      0x0100,   "CPSE R31,R0",         "F011"},
    {kAny,      0x0100,   "CPSE XL,ZH",          "AF13"},
    {kAny,      0x0100,   "CPSE ,R1",            "error A"},
    {kAny,      0x0100,   "CPSE R0",             "error E"},

    // EOR Rd,Rr: 2400 | r4<<9 | d<<4 | r3..0
    {kAny,      0x0100,   "EOR R0,R31",          "0F26"},
    {kAny,      0x0100,   "EOR R31,R0",          "F025"},
    {kAny,      0x0100,   "EOR XL,ZH",           "AF27"},
    {kAny,      0x0100,   "EOR R32,R0",          "error J"},
    {kAny,      0x0100,   "EOR",                 "error C"},

    // MOV Rd,Rr: 2C00 | r4<<9 | d<<4 | r3..0
    {kAny,      0x0100,   "MOV R0,R31",          "0F2E"},
    {kAny,      0x0100,   "MOV R31,R0",          "F02D"},
    {kAny,      0x0100,   "MOV XL,ZH",           "AF2F"},
    {kAny,      0x0100,   "MOV R0,R32",          "error J"},
    {kAny,      0x0100,   "MOV R0,R1,R2",        "error F"},

    // MUL Rd,Rr: 9C00 | r4<<9 | d<<4 | r3..0
    {kAny,      0x0100,   "MUL R0,R31",          "0F9E"},
    {kAny,      0x0100,   "MUL R31,R0",          "F09D"},
    {kAny,      0x0100,   "MUL XL,ZH",           "AF9F"},
    {kAny,      0x0100,   "MUL R0",              "error E"},
    {kAny,      0x0100,   "MUL ,R1",             "error A"},

    // OR Rd,Rr: 2800 | r4<<9 | d<<4 | r3..0
    {kAny,      0x0100,   "OR R0,R31",           "0F2A"},
    {kAny,      0x0100,   "OR R31,R0",           "F029"},
    {kAny,      0x0100,   "OR XL,ZH",            "AF2B"},
    {kAny,      0x0100,   "OR",                  "error C"},
    {kAny,      0x0100,   "OR R32,R0",           "error J"},

    // SBC Rd,Rr: 0800 | r4<<9 | d<<4 | r3..0
    {kAny,      0x0100,   "SBC R0,R31",          "0F0A"},
    {kAny,      0x0100,   "SBC R31,R0",          "F009"},
    {kAny,      0x0100,   "SBC XL,ZH",           "AF0B"},
    {kAny,      0x0100,   "SBC R0,R1,R2",        "error F"},
    {kAny,      0x0100,   "SBC R0,R32",          "error J"},

    // SUB Rd,Rr: 1800 | r4<<9 | d<<4 | r3..0
    {kAny,      0x0100,   "SUB R0,R31",          "0F1A"},
    {kAny,      0x0100,   "SUB R31,R0",          "F019"},
    {kAny,      0x0100,   "SUB XL,ZH",           "AF1B"},
    {kAny,      0x0100,   "SUB ,R1",             "error A"},
    {kAny,      0x0100,   "SUB R0",              "error E"},

    // ANDI Rd,K (Rd 16..31): 7000 | K7..4<<8 | (d-16)<<4 | K3..0
    {kAny,      0x0100,   "ANDI R16,0",          "0070"},
    {kAny,      0x0100,   "ANDI R31,255",        "FF7F"},
    {kAny,      0x0100,   "ANDI R16,-128",       "0078"},
    {kAny,      0x0100,   "ANDI ZH,0A5H",        "F57A"},
    {kAny,      0x0100,   "ANDI R15,1",          "error K"},
    {kAny,      0x0100,   "ANDI R16,256",        "error D"},
    {kAny,      0x0100,   "ANDI R16,-129",       "error D"},

    // CPI Rd,K (Rd 16..31): 3000 | K7..4<<8 | (d-16)<<4 | K3..0
    {kAny,      0x0100,   "CPI R16,0",           "0030"},
    {kAny,      0x0100,   "CPI R31,255",         "FF3F"},
    {kAny,      0x0100,   "CPI R16,-128",        "0038"},
    {kAny,      0x0100,   "CPI ZH,0A5H",         "F53A"},
    {kAny,      0x0100,   "CPI R15,1",           "error K"},
    {kAny,      0x0100,   "CPI R16,256",         "error D"},
    {kAny,      0x0100,   "CPI R16,-129",        "error D"},

    // LDI Rd,K (Rd 16..31): E000 | K7..4<<8 | (d-16)<<4 | K3..0
    {kAny,      0x0100,   "LDI R16,0",           "00E0"},
    {kAny,      0x0100,   "LDI R31,255",         "FFEF"},
    {kAny,      0x0100,   "LDI R16,-128",        "00E8"},
    {kAny,      0x0100,   "LDI ZH,0A5H",         "F5EA"},
    {kAny,      0x0100,   "LDI R15,1",           "error K"},
    {kAny,      0x0100,   "LDI R16,256",         "error D"},
    {kAny,      0x0100,   "LDI R16,-129",        "error D"},

    // ORI Rd,K (Rd 16..31): 6000 | K7..4<<8 | (d-16)<<4 | K3..0
    {kAny,      0x0100,   "ORI R16,0",           "0060"},
    {kAny,      0x0100,   "ORI R31,255",         "FF6F"},
    {kAny,      0x0100,   "ORI R16,-128",        "0068"},
    {kAny,      0x0100,   "ORI ZH,0A5H",         "F56A"},
    {kAny,      0x0100,   "ORI R15,1",           "error K"},
    {kAny,      0x0100,   "ORI R16,256",         "error D"},
    {kAny,      0x0100,   "ORI R16,-129",        "error D"},

    // SBCI Rd,K (Rd 16..31): 4000 | K7..4<<8 | (d-16)<<4 | K3..0
    {kAny,      0x0100,   "SBCI R16,0",          "0040"},
    {kAny,      0x0100,   "SBCI R31,255",        "FF4F"},
    {kAny,      0x0100,   "SBCI R16,-128",       "0048"},
    {kAny,      0x0100,   "SBCI ZH,0A5H",        "F54A"},
    {kAny,      0x0100,   "SBCI R15,1",          "error K"},
    {kAny,      0x0100,   "SBCI R16,256",        "error D"},
    {kAny,      0x0100,   "SBCI R16,-129",       "error D"},

    // SBR Rd,K (Rd 16..31): 6000 | K7..4<<8 | (d-16)<<4 | K3..0
    {kAny,      0x0100,   "SBR R16,0",           "0060"},
    {kAny,      0x0100,   "SBR R31,255",         "FF6F"},
    {kAny,      0x0100,   "SBR R16,-128",        "0068"},
    {kAny,      0x0100,   "SBR ZH,0A5H",         "F56A"},
    {kAny,      0x0100,   "SBR R15,1",           "error K"},
    {kAny,      0x0100,   "SBR R16,256",         "error D"},
    {kAny,      0x0100,   "SBR R16,-129",        "error D"},

    // SUBI Rd,K (Rd 16..31): 5000 | K7..4<<8 | (d-16)<<4 | K3..0
    {kAny,      0x0100,   "SUBI R16,0",          "0050"},
    {kAny,      0x0100,   "SUBI R31,255",        "FF5F"},
    {kAny,      0x0100,   "SUBI R16,-128",       "0058"},
    {kAny,      0x0100,   "SUBI ZH,0A5H",        "F55A"},
    {kAny,      0x0100,   "SUBI R15,1",          "error K"},
    {kAny,      0x0100,   "SUBI R16,256",        "error D"},
    {kAny,      0x0100,   "SUBI R16,-129",       "error D"},
    {kAny,      0x0100,   "LDI R0,0",            "error K"},
    {kAny,      0x0100,   "ORI R16",             "error E"},
    {kAny,      0x0100,   "SUBI R32,1",          "error J"},

    // CBR Rd,K = ANDI Rd,(FFh - K)
    {kAny,      0x0100,   "CBR R16,15",          "007F"},
    {kAny,      0x0100,   "CBR R31,255",         "F070"},
    {kAny,      0x0100,   "CBR R16,0",           "0F7F"},
    {kAny,      0x0100,   "CBR R20,-128",        "4F77"},
    {kAny,      0x0100,   "CBR R17,-1",          "1070"},
    {kAny,      0x0100,   "CBR R15,1",           "error K"},
    {kAny,      0x0100,   "CBR R16,256",         "error D"},
    {kAny,      0x0100,   "CBR R16,-129",        "error D"},
    {kAny,      0x0100,   "CBR R16",             "error E"},

    // SER Rd = LDI Rd,FFh
    {kAny,      0x0100,   "SER R16",             "0FEF"},
    {kAny,      0x0100,   "SER R31",             "FFEF"},
    {kAny,      0x0100,   "SER R23",             "7FEF"},
    {kAny,      0x0100,   "SER ZL",              "EFEF"},
    {kAny,      0x0100,   "SER R15",             "error K"},
    {kAny,      0x0100,   "SER R0",              "error K"},
    {kAny,      0x0100,   "SER",                 "error C"},
    {kAny,      0x0100,   "SER R16,1",           "error F"},
    {kAny,      0x0100,   "SER R32",             "error J"},

    // ASR Rd: 9405 | d<<4
    {kAny,      0x0100,   "ASR R0",              "0594"},
    {kAny,      0x0100,   "ASR R31",             "F595"},
    {kAny,      0x0100,   "ASR",                 "error C"},

    // COM Rd: 9400 | d<<4
    {kAny,      0x0100,   "COM R0",              "0094"},
    {kAny,      0x0100,   "COM R31",             "F095"},
    {kAny,      0x0100,   "COM",                 "error C"},

    // DEC Rd: 940A | d<<4
    {kAny,      0x0100,   "DEC R0",              "0A94"},
    {kAny,      0x0100,   "DEC R31",             "FA95"},
    {kAny,      0x0100,   "DEC",                 "error C"},

    // INC Rd: 9403 | d<<4
    {kAny,      0x0100,   "INC R0",              "0394"},
    {kAny,      0x0100,   "INC R31",             "F395"},
    {kAny,      0x0100,   "INC",                 "error C"},

    // LSR Rd: 9406 | d<<4
    {kAny,      0x0100,   "LSR R0",              "0694"},
    {kAny,      0x0100,   "LSR R31",             "F695"},
    {kAny,      0x0100,   "LSR",                 "error C"},

    // NEG Rd: 9401 | d<<4
    {kAny,      0x0100,   "NEG R0",              "0194"},
    {kAny,      0x0100,   "NEG R31",             "F195"},
    {kAny,      0x0100,   "NEG",                 "error C"},

    // POP Rd: 900F | d<<4
    {kAny,      0x0100,   "POP R0",              "0F90"},
    {kAny,      0x0100,   "POP R31",             "FF91"},
    {kAny,      0x0100,   "POP",                 "error C"},

    // PUSH Rd: 920F | d<<4
    {kAny,      0x0100,   "PUSH R0",             "0F92"},
    {kAny,      0x0100,   "PUSH R31",            "FF93"},
    {kAny,      0x0100,   "PUSH",                "error C"},

    // ROR Rd: 9407 | d<<4
    {kAny,      0x0100,   "ROR R0",              "0794"},
    {kAny,      0x0100,   "ROR R31",             "F795"},
    {kAny,      0x0100,   "ROR",                 "error C"},

    // SWAP Rd: 9402 | d<<4
    {kAny,      0x0100,   "SWAP R0",             "0294"},
    {kAny,      0x0100,   "SWAP R31",            "F295"},
    {kAny,      0x0100,   "SWAP",                "error C"},
    {kAny,      0x0100,   "SWAP YH",             "D295"},

    // LSL Rd = 0C00 with Rd in both fields
    {kAny,      0x0100,   "LSL R0",              "000C"},
    {kAny,      0x0100,   "LSL R31",             "FF0F"},
    {kAny,      0x0100,   "LSL R17",             "110F"},
    {kAny,      0x0100,   "LSL R1,R1",           "error F"},

    // ROL Rd = 1C00 with Rd in both fields
    {kAny,      0x0100,   "ROL R0",              "001C"},
    {kAny,      0x0100,   "ROL R31",             "FF1F"},
    {kAny,      0x0100,   "ROL R17",             "111F"},
    {kAny,      0x0100,   "ROL R1,R1",           "error F"},

    // TST Rd = 2000 with Rd in both fields
    {kAny,      0x0100,   "TST R0",              "0020"},
    {kAny,      0x0100,   "TST R31",             "FF23"},
    {kAny,      0x0100,   "TST R17",             "1123"},
    {kAny,      0x0100,   "TST R1,R1",           "error F"},

    // CLR Rd = 2400 with Rd in both fields
    {kAny,      0x0100,   "CLR R0",              "0024"},
    {kAny,      0x0100,   "CLR R31",             "FF27"},
    {kAny,      0x0100,   "CLR R17",             "1127"},
    {kAny,      0x0100,   "CLR R1,R1",           "error F"},
    {kAny,      0x0100,   "CLR R32",             "error J"},

    // ADIW Rd,K (Rd 24/26/28/30, K 6 bits): 9600 | K5..4<<6 | (d-24)/2<<4 | K3..0
    {kAny,      0x0100,   "ADIW R24,0",          "0096"},
    {kAny,      0x0100,   "ADIW R26,63",         "DF96"},
    {kAny,      0x0100,   "ADIW R28,-32",        "A096"},
    {kAny,      0x0100,   "ADIW R30,1",          "3196"},
    {kAny,      0x0100,   "ADIW X,17",           "5196"},
    {kAny,      0x0100,   "ADIW Y,2",            "2296"},
    {kAny,      0x0100,   "ADIW Z,63",           "FF96"},
    {kAny,      0x0100,   "ADIW ZL,-1",          "FF96"},
    {kAny,      0x0100,   "ADIW R25,1",          "error L"},
    {kAny,      0x0100,   "ADIW R22,1",          "error L"},
    {kAny,      0x0100,   "ADIW R24,64",         "error D"},
    {kAny,      0x0100,   "ADIW R24,-33",        "error D"},

    // SBIW Rd,K (Rd 24/26/28/30, K 6 bits): 9700 | K5..4<<6 | (d-24)/2<<4 | K3..0
    {kAny,      0x0100,   "SBIW R24,0",          "0097"},
    {kAny,      0x0100,   "SBIW R26,63",         "DF97"},
    {kAny,      0x0100,   "SBIW R28,-32",        "A097"},
    {kAny,      0x0100,   "SBIW R30,1",          "3197"},
    {kAny,      0x0100,   "SBIW X,17",           "5197"},
    {kAny,      0x0100,   "SBIW Y,2",            "2297"},
    {kAny,      0x0100,   "SBIW Z,63",           "FF97"},
    {kAny,      0x0100,   "SBIW ZL,-1",          "FF97"},
    {kAny,      0x0100,   "SBIW R25,1",          "error L"},
    {kAny,      0x0100,   "SBIW R22,1",          "error L"},
    {kAny,      0x0100,   "SBIW R24,64",         "error D"},
    {kAny,      0x0100,   "SBIW R24,-33",        "error D"},
    {kAny,      0x0100,   "ADIW R0,1",           "error L"},
    {kAny,      0x0100,   "SBIW R31,1",          "error L"},
    {kAny,      0x0100,   "ADIW R24",            "error E"},

    // MOVW Rd,Rr (even): 0100 | d/2<<4 | r/2
    {kAny,      0x0100,   "MOVW R0,R0",          "0001"},
    {kAny,      0x0100,   "MOVW R30,R0",         "F001"},
    {kAny,      0x0100,   "MOVW R0,R30",         "0F01"},
    {kAny,      0x0100,   "MOVW R30,R30",        "FF01"},
    {kAny,      0x0100,   "MOVW R2,R4",          "1201"},
    {kAny,      0x0100,   "MOVW X,Y",            "DE01"},
    {kAny,      0x0100,   "MOVW Z,X",            "FD01"},
    {kAny,      0x0100,   "MOVW R24,Z",          "CF01"},
    {kAny,      0x0100,   "MOVW XL,YL",          "DE01"},
    {kAny,      0x0100,   "MOVW R1,R2",          "error Q"},
    {kAny,      0x0100,   "MOVW R0,R1",          "error Q"},
    {kAny,      0x0100,   "MOVW R31,R30",        "error Q"},
    {kAny,      0x0100,   "MOVW XH,R0",          "error Q"},
    {kAny,      0x0100,   "MOVW R32,R0",         "error J"},
    {kAny,      0x0100,   "MOVW R0",             "error E"},

    // MULS Rd,Rr (16..31): 0200 | (d-16)<<4 | (r-16)
    {kAny,      0x0100,   "MULS R16,R16",        "0002"},
    {kAny,      0x0100,   "MULS R31,R31",        "FF02"},
    {kAny,      0x0100,   "MULS R16,R31",        "0F02"},
    {kAny,      0x0100,   "MULS R31,R16",        "F002"},
    {kAny,      0x0100,   "MULS R20,R27",        "4B02"},
    {kAny,      0x0100,   "MULS R15,R16",        "error K"},
    {kAny,      0x0100,   "MULS R16,R15",        "error K"},
    {kAny,      0x0100,   "MULS R0,R0",          "error K"},
    {kAny,      0x0100,   "MULS R16",            "error E"},

    // MULSU Rd,Rr (16..23): 0300 | (d-16)<<4 | (r-16)
    {kAny,      0x0100,   "MULSU R16,R23",       "0703"},
    {kAny,      0x0100,   "MULSU R23,R16",       "7003"},
    {kAny,      0x0100,   "MULSU R18,R21",       "2503"},
    {kAny,      0x0100,   "MULSU R15,R16",       "error M"},
    {kAny,      0x0100,   "MULSU R16,R24",       "error M"},

    // FMUL Rd,Rr (16..23): 0308 | (d-16)<<4 | (r-16)
    {kAny,      0x0100,   "FMUL R16,R23",        "0F03"},
    {kAny,      0x0100,   "FMUL R23,R16",        "7803"},
    {kAny,      0x0100,   "FMUL R18,R21",        "2D03"},
    {kAny,      0x0100,   "FMUL R15,R16",        "error M"},
    {kAny,      0x0100,   "FMUL R16,R24",        "error M"},

    // FMULS Rd,Rr (16..23): 0380 | (d-16)<<4 | (r-16)
    {kAny,      0x0100,   "FMULS R16,R23",       "8703"},
    {kAny,      0x0100,   "FMULS R23,R16",       "F003"},
    {kAny,      0x0100,   "FMULS R18,R21",       "A503"},
    {kAny,      0x0100,   "FMULS R15,R16",       "error M"},
    {kAny,      0x0100,   "FMULS R16,R24",       "error M"},

    // FMULSU Rd,Rr (16..23): 0388 | (d-16)<<4 | (r-16)
    {kAny,      0x0100,   "FMULSU R16,R23",      "8F03"},
    {kAny,      0x0100,   "FMULSU R23,R16",      "F803"},
    {kAny,      0x0100,   "FMULSU R18,R21",      "AD03"},
    {kAny,      0x0100,   "FMULSU R15,R16",      "error M"},
    {kAny,      0x0100,   "FMULSU R16,R24",      "error M"},
    {kAny,      0x0100,   "FMUL R16,R15",        "error M"},
    {kAny,      0x0100,   "MULSU R24,R16",       "error M"},
    {kAny,      0x0100,   "FMULS R16",           "error E"},

    // BSET s: 9408 | s<<4
    {kAny,      0x0100,   "BSET 0",              "0894"},
    {kAny,      0x0100,   "BSET 1",              "1894"},
    {kAny,      0x0100,   "BSET 2",              "2894"},
    {kAny,      0x0100,   "BSET 3",              "3894"},
    {kAny,      0x0100,   "BSET 4",              "4894"},
    {kAny,      0x0100,   "BSET 5",              "5894"},
    {kAny,      0x0100,   "BSET 6",              "6894"},
    {kAny,      0x0100,   "BSET 7",              "7894"},
    {kAny,      0x0100,   "BSET 8",              "error D"},
    {kAny,      0x0100,   "BSET -1",             "error D"},

    // BCLR s: 9488 | s<<4
    {kAny,      0x0100,   "BCLR 0",              "8894"},
    {kAny,      0x0100,   "BCLR 1",              "9894"},
    {kAny,      0x0100,   "BCLR 2",              "A894"},
    {kAny,      0x0100,   "BCLR 3",              "B894"},
    {kAny,      0x0100,   "BCLR 4",              "C894"},
    {kAny,      0x0100,   "BCLR 5",              "D894"},
    {kAny,      0x0100,   "BCLR 6",              "E894"},
    {kAny,      0x0100,   "BCLR 7",              "F894"},
    {kAny,      0x0100,   "BCLR 8",              "error D"},
    {kAny,      0x0100,   "BCLR -1",             "error D"},
    {kAny,      0x0100,   "BSET",                "error C"},
    {kAny,      0x0100,   "BCLR 1,2",            "error F"},

    // BLD Rd,b: F800 | d<<4 | b
    {kAny,      0x0100,   "BLD R0,0",            "00F8"},
    {kAny,      0x0100,   "BLD R31,7",           "F7F9"},
    {kAny,      0x0100,   "BLD R16,3",           "03F9"},
    {kAny,      0x0100,   "BLD R0,8",            "error D"},
    {kAny,      0x0100,   "BLD R0,-1",           "error D"},

    // BST Rd,b: FA00 | d<<4 | b
    {kAny,      0x0100,   "BST R0,0",            "00FA"},
    {kAny,      0x0100,   "BST R31,7",           "F7FB"},
    {kAny,      0x0100,   "BST R16,3",           "03FB"},
    {kAny,      0x0100,   "BST R0,8",            "error D"},
    {kAny,      0x0100,   "BST R0,-1",           "error D"},

    // SBRC Rd,b: FC00 | d<<4 | b
    {kAny,      0x0100,   "SBRC R0,0",           "00FC"},
    {kAny,      0x0100,   "SBRC R31,7",          "F7FD"},
    {kAny,      0x0100,   "SBRC R16,3",          "03FD"},
    {kAny,      0x0100,   "SBRC R0,8",           "error D"},
    {kAny,      0x0100,   "SBRC R0,-1",          "error D"},

    // SBRS Rd,b: FE00 | d<<4 | b
    {kAny,      0x0100,   "SBRS R0,0",           "00FE"},
    {kAny,      0x0100,   "SBRS R31,7",          "F7FF"},
    {kAny,      0x0100,   "SBRS R16,3",          "03FF"},
    {kAny,      0x0100,   "SBRS R0,8",           "error D"},
    {kAny,      0x0100,   "SBRS R0,-1",          "error D"},
    {kAny,      0x0100,   "BST R0",              "error E"},
    {kAny,      0x0100,   "SBRC R32,0",          "error J"},

    // SEx = BSET s, CLx = BCLR s
    {kAny,      0x0100,   "SEC",                 "0894"},
    {kAny,      0x0100,   "CLC",                 "8894"},
    {kAny,      0x0100,   "SEZ",                 "1894"},
    {kAny,      0x0100,   "CLZ",                 "9894"},
    {kAny,      0x0100,   "SEN",                 "2894"},
    {kAny,      0x0100,   "CLN",                 "A894"},
    {kAny,      0x0100,   "SEV",                 "3894"},
    {kAny,      0x0100,   "CLV",                 "B894"},
    {kAny,      0x0100,   "SES",                 "4894"},
    {kAny,      0x0100,   "CLS",                 "C894"},
    {kAny,      0x0100,   "SEH",                 "5894"},
    {kAny,      0x0100,   "CLH",                 "D894"},
    {kAny,      0x0100,   "SET",                 "6894"},
    {kAny,      0x0100,   "CLT",                 "E894"},
    {kAny,      0x0100,   "SEI",                 "7894"},
    {kAny,      0x0100,   "CLI",                 "F894"},
    {kAny,      0x0100,   "SEC C",               "error B"},
    {kAny,      0x0100,   "CLI 1",               "error B"},

    // instructions without operand
    {kAny,      0x0100,   "EICALL",              "1995"},
    {kAny,      0x0100,   "EIJMP",               "1994"},
    {kAny,      0x0100,   "ICALL",               "0995"},
    {kAny,      0x0100,   "IJMP",                "0994"},
    {kAny,      0x0100,   "NOP",                 "0000"},
    {kAny,      0x0100,   "RET",                 "0895"},
    {kAny,      0x0100,   "RETI",                "1895"},
    {kAny,      0x0100,   "SLEEP",               "8895"},
    {kAny,      0x0100,   "SPM",                 "E895"},
    {kAny,      0x0100,   "WDR",                 "A895"},
    {kAny,      0x0100,   "RET R0",              "error B"},
    {kAny,      0x0100,   "NOP 0",               "error B"},
    {kAny,      0x0100,   "SPM Z+",              "error B"},

    // LPM: implied 95C8; Rd,Z 9004 | d<<4; Rd,Z+ 9005 | d<<4
    {kAny,      0x0100,   "LPM",                 "C895"},
    {kAny,      0x0100,   "LPM R0,Z",            "0490"},
    {kAny,      0x0100,   "LPM R31,Z",           "F491"},
    {kAny,      0x0100,   "LPM R30,Z",           "E491"},
    {kAny,      0x0100,   "LPM R0,Z+",           "0590"},
    {kAny,      0x0100,   "LPM R29,Z+",          "D591"},
    {kAny,      0x0100,   "LPM R17,Z+",          "1591"},
    {kAny,      0x0100,   "LPM R30,Z+",          "error P"},
    {kAny,      0x0100,   "LPM R31,Z+",          "error P"},
    {kAny,      0x0100,   "LPM ZL,Z+",           "error P"},
    {kAny,      0x0100,   "LPM R0",              "error E"},
    {kAny,      0x0100,   "LPM R0,X",            "error G"},
    {kAny,      0x0100,   "LPM R0,-Z",           "error G"},
    {kAny,      0x0100,   "LPM R0,Z,Z",          "error F"},
    {kAny,      0x0100,   "LPM R32,Z",           "error J"},
    {kAny,      0x0100,   "LPM ,Z",              "error A"},

    // ELPM: implied 95D8; Rd,Z 9006 | d<<4; Rd,Z+ 9007 | d<<4
    {kAny,      0x0100,   "ELPM",                "D895"},
    {kAny,      0x0100,   "ELPM R0,Z",           "0690"},
    {kAny,      0x0100,   "ELPM R31,Z",          "F691"},
    {kAny,      0x0100,   "ELPM R30,Z",          "E691"},
    {kAny,      0x0100,   "ELPM R0,Z+",          "0790"},
    {kAny,      0x0100,   "ELPM R29,Z+",         "D791"},
    {kAny,      0x0100,   "ELPM R17,Z+",         "1791"},
    {kAny,      0x0100,   "ELPM R30,Z+",         "error P"},
    {kAny,      0x0100,   "ELPM R31,Z+",         "error P"},
    {kAny,      0x0100,   "ELPM ZL,Z+",          "error P"},
    {kAny,      0x0100,   "ELPM R0",             "error E"},
    {kAny,      0x0100,   "ELPM R0,X",           "error G"},
    {kAny,      0x0100,   "ELPM R0,-Z",          "error G"},
    {kAny,      0x0100,   "ELPM R0,Z,Z",         "error F"},
    {kAny,      0x0100,   "ELPM R32,Z",          "error J"},
    {kAny,      0x0100,   "ELPM ,Z",             "error A"},

    // LD Rd,ptr: X 900C X+ 900D -X 900E Y 8008 Y+ 9009 -Y 900A Z 8000 Z+ 9001 -Z 9002 (| d<<4)
    {kAny,      0x0100,   "LD R0,X",             "0C90"},
    {kAny,      0x0100,   "LD R31,X",            "FC91"},
    {kAny,      0x0100,   "LD R0,X+",            "0D90"},
    {kAny,      0x0100,   "LD R31,X+",           "FD91"},
    {kAny,      0x0100,   "LD R0,-X",            "0E90"},
    {kAny,      0x0100,   "LD R31,-X",           "FE91"},
    {kAny,      0x0100,   "LD R0,Y",             "0880"},
    {kAny,      0x0100,   "LD R31,Y",            "F881"},
    {kAny,      0x0100,   "LD R0,Y+",            "0990"},
    {kAny,      0x0100,   "LD R31,Y+",           "F991"},
    {kAny,      0x0100,   "LD R0,-Y",            "0A90"},
    {kAny,      0x0100,   "LD R31,-Y",           "FA91"},
    {kAny,      0x0100,   "LD R0,Z",             "0080"},
    {kAny,      0x0100,   "LD R29,Z",            "D081"},
    {kAny,      0x0100,   "LD R0,Z+",            "0190"},
    {kAny,      0x0100,   "LD R29,Z+",           "D191"},
    {kAny,      0x0100,   "LD R0,-Z",            "0290"},
    {kAny,      0x0100,   "LD R29,-Z",           "D291"},
    {kAny,      0x0100,   "LD R26,X",            "AC91"},
    {kAny,      0x0100,   "LD R27,Y+",           "B991"},
    {kAny,      0x0100,   "LD R28,X+",           "CD91"},
    {kAny,      0x0100,   "LD R30,Y+",           "E991"},
    {kAny,      0x0100,   "LD R29,Z",            "D081"},
    {kAny,      0x0100,   "LD R30,Z",            "E081"},
    {kAny,      0x0100,   "LD R28,Y",            "C881"},
    {kAny,      0x0100,   "LD R26,X+",           "error P"},
    {kAny,      0x0100,   "LD R27,X+",           "error P"},
    {kAny,      0x0100,   "LD R26,-X",           "error P"},
    {kAny,      0x0100,   "LD R27,-X",           "error P"},
    {kAny,      0x0100,   "LD R28,Y+",           "error P"},
    {kAny,      0x0100,   "LD R29,-Y",           "error P"},
    {kAny,      0x0100,   "LD YL,-Y",            "error P"},
    {kAny,      0x0100,   "LD R30,Z+",           "error P"},
    {kAny,      0x0100,   "LD R31,-Z",           "error P"},
    {kAny,      0x0100,   "LD ZH,Z+",            "error P"},
    {kAny,      0x0100,   "LD XL,X+",            "error P"},
    {kAny,      0x0100,   "LD R0,W",             "error G"},
    {kAny,      0x0100,   "LD R0,X-",            "error G"},
    {kAny,      0x0100,   "LD R0,+X",            "error G"},
    {kAny,      0x0100,   "LD R0,Y+1",           "error G"},
    {kAny,      0x0100,   "LD R0,R26",           "error G"},
    {kAny,      0x0100,   "LD R0,XL",            "error G"},
    {kAny,      0x0100,   "LD R0",               "error E"},
    {kAny,      0x0100,   "LD",                  "error C"},
    {kAny,      0x0100,   "LD R0,X,1",           "error F"},
    {kAny,      0x0100,   "LD R32,X",            "error J"},

    // ST ptr,Rr: X 920C X+ 920D -X 920E Y 8208 Y+ 9209 -Y 920A Z 8200 Z+ 9201 -Z 9202 (| r<<4)
    {kAny,      0x0100,   "ST X,R0",             "0C92"},
    {kAny,      0x0100,   "ST X,R31",            "FC93"},
    {kAny,      0x0100,   "ST X+,R0",            "0D92"},
    {kAny,      0x0100,   "ST X+,R31",           "FD93"},
    {kAny,      0x0100,   "ST -X,R0",            "0E92"},
    {kAny,      0x0100,   "ST -X,R31",           "FE93"},
    {kAny,      0x0100,   "ST Y,R0",             "0882"},
    {kAny,      0x0100,   "ST Y,R31",            "F883"},
    {kAny,      0x0100,   "ST Y+,R0",            "0992"},
    {kAny,      0x0100,   "ST Y+,R31",           "F993"},
    {kAny,      0x0100,   "ST -Y,R0",            "0A92"},
    {kAny,      0x0100,   "ST -Y,R31",           "FA93"},
    {kAny,      0x0100,   "ST Z,R0",             "0082"},
    {kAny,      0x0100,   "ST Z,R29",            "D083"},
    {kAny,      0x0100,   "ST Z+,R0",            "0192"},
    {kAny,      0x0100,   "ST Z+,R29",           "D193"},
    {kAny,      0x0100,   "ST -Z,R0",            "0292"},
    {kAny,      0x0100,   "ST -Z,R29",           "D293"},
    {kAny,      0x0100,   "ST X,R26",            "AC93"},
    {kAny,      0x0100,   "ST Z,R31",            "F083"},
    {kAny,      0x0100,   "ST Y+,R26",           "A993"},
    {kAny,      0x0100,   "ST X+,R26",           "error P"},
    {kAny,      0x0100,   "ST -X,R27",           "error P"},
    {kAny,      0x0100,   "ST Y+,R29",           "error P"},
    {kAny,      0x0100,   "ST -Y,R28",           "error P"},
    {kAny,      0x0100,   "ST Z+,R31",           "error P"},
    {kAny,      0x0100,   "ST -Z,R30",           "error P"},
    {kAny,      0x0100,   "ST Z+,ZL",            "error P"},
    {kAny,      0x0100,   "ST W,R0",             "error G"},
    {kAny,      0x0100,   "ST Z-,R0",            "error G"},
    {kAny,      0x0100,   "ST +Y,R0",            "error G"},
    {kAny,      0x0100,   "ST R0,R0",            "error G"},
    {kAny,      0x0100,   "ST X",                "error E"},
    {kAny,      0x0100,   "ST X,R32",            "error J"},

    // LDD Rd,Y+q 8008 / Z+q 8000, q5<<13 | q4..3<<10 | d<<4 | q2..0
    {kAny,      0x0100,   "LDD R0,Y+0",          "0880"},
    {kAny,      0x0100,   "LDD R31,Y+63",        "FFAD"},
    {kAny,      0x0100,   "LDD R2,Y+8",          "2884"},
    {kAny,      0x0100,   "LDD R3,Y+24",         "388C"},
    {kAny,      0x0100,   "LDD R4,Y+32",         "48A0"},
    {kAny,      0x0100,   "LDD R5,Y+42",         "5AA4"},
    {kAny,      0x0100,   "LDD R0,Y+64",         "error D"},
    {kAny,      0x0100,   "LDD R0,Y-1",          "error D"},
    {kAny,      0x0100,   "LDD R0,Z+0",          "0080"},
    {kAny,      0x0100,   "LDD R31,Z+63",        "F7AD"},
    {kAny,      0x0100,   "LDD R2,Z+8",          "2084"},
    {kAny,      0x0100,   "LDD R3,Z+24",         "308C"},
    {kAny,      0x0100,   "LDD R4,Z+32",         "40A0"},
    {kAny,      0x0100,   "LDD R5,Z+42",         "52A4"},
    {kAny,      0x0100,   "LDD R0,Z+64",         "error D"},
    {kAny,      0x0100,   "LDD R0,Z-1",          "error D"},
    {kAny,      0x0100,   "LDD R28,Y+1",         "C981"},
    {kAny,      0x0100,   "LDD R31,Z+2",         "F281"},
    {kAny,      0x0100,   "LDD R0,Y+DISP",       "0D80"},
    {kAny,      0x0100,   "LDD R0,Y+DISP*2",     "0A84"},
    {kAny,      0x0100,   "LDD R0,X+1",          "error A"},
    {kAny,      0x0100,   "LDD R0,W+1",          "error A"},
    {kAny,      0x0100,   "LDD R0,-Y+1",         "error A"},
    {kAny,      0x0100,   "LDD R0,+Y1",          "error A"},
    {kAny,      0x0100,   "LDD R0",              "error E"},
    {kAny,      0x0100,   "LDD R32,Y+1",         "error J"},

    // STD Y+q,Rr 8208 / Z+q,Rr 8200, q5<<13 | q4..3<<10 | r<<4 | q2..0
    {kAny,      0x0100,   "STD Y+0,R0",          "0882"},
    {kAny,      0x0100,   "STD Y+63,R31",        "FFAF"},
    {kAny,      0x0100,   "STD Y+8,R2",          "2886"},
    {kAny,      0x0100,   "STD Y+24,R3",         "388E"},
    {kAny,      0x0100,   "STD Y+32,R4",         "48A2"},
    {kAny,      0x0100,   "STD Y+42,R5",         "5AA6"},
    {kAny,      0x0100,   "STD Y+64,R0",         "error D"},
    {kAny,      0x0100,   "STD Y-1,R0",          "error D"},
    {kAny,      0x0100,   "STD Z+0,R0",          "0082"},
    {kAny,      0x0100,   "STD Z+63,R31",        "F7AF"},
    {kAny,      0x0100,   "STD Z+8,R2",          "2086"},
    {kAny,      0x0100,   "STD Z+24,R3",         "308E"},
    {kAny,      0x0100,   "STD Z+32,R4",         "40A2"},
    {kAny,      0x0100,   "STD Z+42,R5",         "52A6"},
    {kAny,      0x0100,   "STD Z+64,R0",         "error D"},
    {kAny,      0x0100,   "STD Z-1,R0",          "error D"},
    {kAny,      0x0100,   "STD Z+DISP,ZH",       "F583"},
    {kAny,      0x0100,   "STD X+1,R0",          "error A"},
    {kAny,      0x0100,   "STD W+1,R0",          "error A"},
    {kAny,      0x0100,   "STD Y+1",             "error E"},
    {kAny,      0x0100,   "STD Y+1,R32",         "error J"},

    // LDS Rd,k: 9000 | d<<4, then k
    {kAny,      0x0100,   "LDS R0,0",            "00900000"},
    {kAny,      0x0100,   "LDS R31,65535",       "F091FFFF"},
    {kAny,      0x0100,   "LDS R16,4660",        "00913412"},
    {kAny,      0x0100,   "LDS R1,96",           "10906000"},
    {kAny,      0x0100,   "LDS R2,DATA",         "20903402"},
    {kAny,      0x0100,   "LDS R0,65536",        "error D"},
    {kAny,      0x0100,   "LDS R0,-1",           "error D"},
    {kAny,      0x0100,   "LDS R0",              "error E"},
    {kAny,      0x0100,   "LDS R32,0",           "error J"},

    // STS k,Rr: 9200 | r<<4, then k
    {kAny,      0x0100,   "STS 0,R0",            "00920000"},
    {kAny,      0x0100,   "STS 65535,R31",       "F093FFFF"},
    {kAny,      0x0100,   "STS 4660,R16",        "00933412"},
    {kAny,      0x0100,   "STS 96,R1",           "10926000"},
    {kAny,      0x0100,   "STS DATA+1,R3",       "30923502"},
    {kAny,      0x0100,   "STS 65536,R0",        "error D"},
    {kAny,      0x0100,   "STS -1,R0",           "error D"},
    {kAny,      0x0100,   "STS 0",               "error E"},
    {kAny,      0x0100,   "STS 0,R32",           "error J"},

    // I/O instructions: ranges (0..63, below 32 for the bit instructions, bits 0..7) before the I/O map
    {kAny,      0x0100,   "IN R0,64",            "error D"},
    {kAny,      0x0100,   "IN R0,-1",            "error D"},
    {kAny,      0x0100,   "OUT 64,R0",           "error D"},
    {kAny,      0x0100,   "OUT -1,R0",           "error D"},
    {kAny,      0x0100,   "CBI 64,0",            "error D"},
    {kAny,      0x0100,   "SBI -1,0",            "error D"},
    {kAny,      0x0100,   "SBIC 64,0",           "error D"},
    {kAny,      0x0100,   "SBIS 100,0",          "error D"},
    {kAny,      0x0100,   "IN R0",               "error E"},
    {kAny,      0x0100,   "OUT 0",               "error E"},
    {kAny,      0x0100,   "CBI 0",               "error E"},
    {kAny,      0x0100,   "SBIS",                "error C"},

    // I/O instructions on a device without the processor file entry: no implemented address
    {kUnknown,  0x0100,   "IN R0,0",             "error H"},
    {kUnknown,  0x0100,   "IN R31,63",           "error H"},
    {kUnknown,  0x0100,   "OUT 0,R0",            "error H"},
    {kUnknown,  0x0100,   "OUT 63,R31",          "error H"},
    {kUnknown,  0x0100,   "CBI 0,0",             "error H"},
    {kUnknown,  0x0100,   "SBI 31,7",            "error H"},
    {kUnknown,  0x0100,   "SBIC 5,1",            "error H"},
    {kUnknown,  0x0100,   "SBIS 31,0",           "error H"},

    // conditional branches at 2000h: BRBS F000 / BRBC F400 | k7<<3 | s, k = target - $ - 1 in -64..63
    {kAny,      0x2000,   "BRCC $-63",           "00F6"},
    {kAny,      0x2000,   "BRCC $-64",           "error O"},
    {kAny,      0x2000,   "BRCC 2005H",          "20F4"},
    {kAny,      0x2000,   "BRCS $+64",           "F8F1"},
    {kAny,      0x2000,   "BRCS $+65",           "error O"},
    {kAny,      0x2000,   "BRCS 2005H",          "20F0"},
    {kAny,      0x2000,   "BREQ $-63",           "01F2"},
    {kAny,      0x2000,   "BREQ $-64",           "error O"},
    {kAny,      0x2000,   "BREQ 2005H",          "21F0"},
    {kAny,      0x2000,   "BRGE $+64",           "FCF5"},
    {kAny,      0x2000,   "BRGE $+65",           "error O"},
    {kAny,      0x2000,   "BRGE 2005H",          "24F4"},
    {kAny,      0x2000,   "BRHC $-63",           "05F6"},
    {kAny,      0x2000,   "BRHC $-64",           "error O"},
    {kAny,      0x2000,   "BRHC 2005H",          "25F4"},
    {kAny,      0x2000,   "BRHS $+64",           "FDF1"},
    {kAny,      0x2000,   "BRHS $+65",           "error O"},
    {kAny,      0x2000,   "BRHS 2005H",          "25F0"},
    {kAny,      0x2000,   "BRID $-63",           "07F6"},
    {kAny,      0x2000,   "BRID $-64",           "error O"},
    {kAny,      0x2000,   "BRID 2005H",          "27F4"},
    {kAny,      0x2000,   "BRIE $+64",           "FFF1"},
    {kAny,      0x2000,   "BRIE $+65",           "error O"},
    {kAny,      0x2000,   "BRIE 2005H",          "27F0"},
    {kAny,      0x2000,   "BRLO $-63",           "00F2"},
    {kAny,      0x2000,   "BRLO $-64",           "error O"},
    {kAny,      0x2000,   "BRLO 2005H",          "20F0"},
    {kAny,      0x2000,   "BRLT $+64",           "FCF1"},
    {kAny,      0x2000,   "BRLT $+65",           "error O"},
    {kAny,      0x2000,   "BRLT 2005H",          "24F0"},
    {kAny,      0x2000,   "BRMI $-63",           "02F2"},
    {kAny,      0x2000,   "BRMI $-64",           "error O"},
    {kAny,      0x2000,   "BRMI 2005H",          "22F0"},
    {kAny,      0x2000,   "BRNE $+64",           "F9F5"},
    {kAny,      0x2000,   "BRNE $+65",           "error O"},
    {kAny,      0x2000,   "BRNE 2005H",          "21F4"},
    {kAny,      0x2000,   "BRPL $-63",           "02F6"},
    {kAny,      0x2000,   "BRPL $-64",           "error O"},
    {kAny,      0x2000,   "BRPL 2005H",          "22F4"},
    {kAny,      0x2000,   "BRSH $+64",           "F8F5"},
    {kAny,      0x2000,   "BRSH $+65",           "error O"},
    {kAny,      0x2000,   "BRSH 2005H",          "20F4"},
    {kAny,      0x2000,   "BRTC $-63",           "06F6"},
    {kAny,      0x2000,   "BRTC $-64",           "error O"},
    {kAny,      0x2000,   "BRTC 2005H",          "26F4"},
    {kAny,      0x2000,   "BRTS $+64",           "FEF1"},
    {kAny,      0x2000,   "BRTS $+65",           "error O"},
    {kAny,      0x2000,   "BRTS 2005H",          "26F0"},
    {kAny,      0x2000,   "BRVC $-63",           "03F6"},
    {kAny,      0x2000,   "BRVC $-64",           "error O"},
    {kAny,      0x2000,   "BRVC 2005H",          "23F4"},
    {kAny,      0x2000,   "BRVS $+64",           "FBF1"},
    {kAny,      0x2000,   "BRVS $+65",           "error O"},
    {kAny,      0x2000,   "BRVS 2005H",          "23F0"},
    {kAny,      0x2000,   "BREQ",                "error C"},
    {kAny,      0x2000,   "BRNE 1,2",            "error F"},
    {kAny,      0x2000,   "BRBS 0,$-20",         "58F3"},
    {kAny,      0x2000,   "BRBS 1,$-11",         "A1F3"},
    {kAny,      0x2000,   "BRBS 2,$-2",          "EAF3"},
    {kAny,      0x2000,   "BRBS 3,$+7",          "33F0"},
    {kAny,      0x2000,   "BRBS 4,$+16",         "7CF0"},
    {kAny,      0x2000,   "BRBS 5,$+25",         "C5F0"},
    {kAny,      0x2000,   "BRBS 6,$+34",         "0EF1"},
    {kAny,      0x2000,   "BRBS 7,$+43",         "57F1"},
    {kAny,      0x2000,   "BRBS 0,$",            "F8F3"},
    {kAny,      0x2000,   "BRBS 7,$+64",         "FFF1"},
    {kAny,      0x2000,   "BRBS 3,$-63",         "03F2"},
    {kAny,      0x2000,   "BRBS 8,$",            "error D"},
    {kAny,      0x2000,   "BRBS -1,$",           "error D"},
    {kAny,      0x2000,   "BRBS 1,$+65",         "error O"},
    {kAny,      0x2000,   "BRBS 1,$-64",         "error O"},
    {kAny,      0x2000,   "BRBS 1",              "error E"},
    {kAny,      0x2000,   "BRBS 1,$,1",          "error F"},
    {kAny,      0x2000,   "BRBC 0,$-20",         "58F7"},
    {kAny,      0x2000,   "BRBC 1,$-11",         "A1F7"},
    {kAny,      0x2000,   "BRBC 2,$-2",          "EAF7"},
    {kAny,      0x2000,   "BRBC 3,$+7",          "33F4"},
    {kAny,      0x2000,   "BRBC 4,$+16",         "7CF4"},
    {kAny,      0x2000,   "BRBC 5,$+25",         "C5F4"},
    {kAny,      0x2000,   "BRBC 6,$+34",         "0EF5"},
    {kAny,      0x2000,   "BRBC 7,$+43",         "57F5"},
    {kAny,      0x2000,   "BRBC 0,$",            "F8F7"},
    {kAny,      0x2000,   "BRBC 7,$+64",         "FFF5"},
    {kAny,      0x2000,   "BRBC 3,$-63",         "03F6"},
    {kAny,      0x2000,   "BRBC 8,$",            "error D"},
    {kAny,      0x2000,   "BRBC -1,$",           "error D"},
    {kAny,      0x2000,   "BRBC 1,$+65",         "error O"},
    {kAny,      0x2000,   "BRBC 1,$-64",         "error O"},
    {kAny,      0x2000,   "BRBC 1",              "error E"},
    {kAny,      0x2000,   "BRBC 1,$,1",          "error F"},
    {kAny,      0x2000,   "BREQ $",              "F9F3"},
    {kAny,      0x0000,   "BRNE 0",              "F9F7"},
    {kAny,      0x0000,   "BRNE 64",             "F9F5"},
    {kAny,      0x0000,   "BRNE 65",             "error O"},
    {kAny,      0x0000,   "BRNE -1",             "error N"},
    {kAny,      0x0001,   "BRNE $-2",            "error N"},

    // RJMP k: C000 | k12, k = target - $ - 1 in -2048..2047 (unlimited ROM: no wrap-around)
    {kAny,      0x2000,   "RJMP $+1",            "00C0"},
    {kAny,      0x2000,   "RJMP $+0",            "FFCF"},
    {kAny,      0x2000,   "RJMP $+2048",         "FFC7"},
    {kAny,      0x2000,   "RJMP $-2047",         "00C8"},
    {kAny,      0x2000,   "RJMP $+101",          "64C0"},
    {kAny,      0x2000,   "RJMP $-99",           "9CCF"},
    {kAny,      0x07FF,   "RJMP 0",              "00C8"},
    {kAny,      0x0000,   "RJMP 0",              "FFCF"},
    {kAny,      0x0000,   "RJMP 2048",           "FFC7"},
    {kAny,      0x2000,   "RJMP $+2049",         "error O"},
    {kAny,      0x2000,   "RJMP $-2048",         "error O"},
    {kAny,      0x0000,   "RJMP 4000",           "error O"},
    {kAny,      0x0FA0,   "RJMP 0",              "error O"},
    {kAny,      0x0000,   "RJMP -1",             "error N"},
    {kAny,      0x0100,   "RJMP $-2000",         "error N"},
    {kAny,      0x0100,   "RJMP",                "error C"},
    {kAny,      0x0100,   "RJMP 1,2",            "error F"},

    // RCALL k: D000 | k12, k = target - $ - 1 in -2048..2047 (unlimited ROM: no wrap-around)
    {kAny,      0x2000,   "RCALL $+1",           "00D0"},
    {kAny,      0x2000,   "RCALL $+0",           "FFDF"},
    {kAny,      0x2000,   "RCALL $+2048",        "FFD7"},
    {kAny,      0x2000,   "RCALL $-2047",        "00D8"},
    {kAny,      0x2000,   "RCALL $+101",         "64D0"},
    {kAny,      0x2000,   "RCALL $-99",          "9CDF"},
    {kAny,      0x07FF,   "RCALL 0",             "00D8"},
    {kAny,      0x0000,   "RCALL 0",             "FFDF"},
    {kAny,      0x0000,   "RCALL 2048",          "FFD7"},
    {kAny,      0x2000,   "RCALL $+2049",        "error O"},
    {kAny,      0x2000,   "RCALL $-2048",        "error O"},
    {kAny,      0x0000,   "RCALL 4000",          "error O"},
    {kAny,      0x0FA0,   "RCALL 0",             "error O"},
    {kAny,      0x0000,   "RCALL -1",            "error N"},
    {kAny,      0x0100,   "RCALL $-2000",        "error N"},
    {kAny,      0x0100,   "RCALL",               "error C"},
    {kAny,      0x0100,   "RCALL 1,2",           "error F"},

    // JMP k (22 bits): 940C | k21..17<<4 | k16, then k15..0
    {kAny,      0x0100,   "JMP 0",               "0C940000"},
    {kAny,      0x0100,   "JMP 03FFFFFH",        "FD95FFFF"},
    {kAny,      0x0100,   "JMP 012345H",         "0D944523"},
    {kAny,      0x0100,   "JMP 020000H",         "1C940000"},
    {kAny,      0x0100,   "JMP 02AAAAAH",        "5C95AAAA"},
    {kAny,      0x0100,   "JMP 0155555H",        "AD945555"},
    {kAny,      0x2000,   "JMP $",               "0C940020"},
    {kAny,      0x0100,   "JMP -1",              "error N"},
    {kAny,      0x0100,   "JMP",                 "error C"},
    {kAny,      0x0100,   "JMP 1,2",             "error F"},

    // CALL k (22 bits): 940E | k21..17<<4 | k16, then k15..0
    {kAny,      0x0100,   "CALL 0",              "0E940000"},
    {kAny,      0x0100,   "CALL 03FFFFFH",       "FF95FFFF"},
    {kAny,      0x0100,   "CALL 012345H",        "0F944523"},
    {kAny,      0x0100,   "CALL 020000H",        "1E940000"},
    {kAny,      0x0100,   "CALL 02AAAAAH",       "5E95AAAA"},
    {kAny,      0x0100,   "CALL 0155555H",       "AF945555"},
    {kAny,      0x2000,   "CALL $",              "0E940020"},
    {kAny,      0x0100,   "CALL -1",             "error N"},
    {kAny,      0x0100,   "CALL",                "error C"},
    {kAny,      0x0100,   "CALL 1,2",            "error F"},

    // register operands
    {kAny,      0x0100,   "INC R",               "error A"},
    {kAny,      0x0100,   "INC RX",              "error A"},
    {kAny,      0x0100,   "INC R1A",             "error A"},
    {kAny,      0x0100,   "INC X",               "error A"},
    {kAny,      0x0100,   "INC Y",               "error A"},
    {kAny,      0x0100,   "INC Z",               "error A"},
    {kAny,      0x0100,   "INC ZZ",              "error A"},
    {kAny,      0x0100,   "INC W3",              "error A"},
    {kAny,      0x0100,   "INC R99",             "error J"},
    {kAny,      0x0100,   "INC R256",            "error J"},
    {kAny,      0x0100,   "ADD X,R0",            "error A"},
    {kAny,      0x0100,   "MOV R1,1",            "error A"},
    {kAny,      0x0100,   "LDI 16,1",            "error A"},
    {kAny,      0x0100,   "INC R07",             "7394"},
    {kAny,      0x0100,   "INC r5",              "5394"},
    {kAny,      0x0100,   "INC XH",              "B395"},
    {kAny,      0x0100,   "INC YL",              "C395"},
};

// No SetUp: every row in kCases is kAny or kUnknown, and both give the same results with and
// without the processor file. Example: ANDI R31,255 = 7000 | F<<8 | (31-16)<<4 | F = 7FFF, "FF7F".
// CBR R20,-128 takes -128 as 80h and complements it to 7Fh, so 7000 | 7<<8 | 4<<4 | F = 774F,
// "4F77".
class AvrEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

// Branches by flag: BRBS 1,$-11 at 2000h gives k = -12, which is 74h in seven bits. F000 | 74h<<3
// | 1 = F000 | 3A0 | 1 = F3A1, "A1F3". BRBS 8,$ gives D for the flag number before any distance is
// looked at.
TEST_P(AvrEncodingTest, Encodes)
{
    // Word moves: MOVW X,Y is R26,R28, so 0100 | 13<<4 | 14 = 01DE, "DE01". An odd register such
    // as R1 or XH gives Q, while R32 gives J first.
    const EncodingCase& c = GetParam();
    // Pass 2 evaluates every operand and checks every range. ADIW R26,63: K = 111111b, K5..4 = 3
    // gives C0, (26-24)/2 = 1 gives 10 and K3..0 = F, so 96DF, "DF96". ADIW R28,-32 takes -32 as
    // 6-bit 100000b: K5..4 = 2 gives 80 and (28-24)/2 = 2 gives 20, so 96A0, "A096". -33 no longer
    // fits and gives D.
    const std::string actual = run(c, 2);
    // Generic AVR has no wrap-around: RJMP 0 at 07FFh gives k = -2048, 800h, so C800, "00C8". At
    // 0FA0h it gives k = -4001 and error O. The message adds the line, the expected and the actual
    // result to what PrintTo shows.
    EXPECT_TRUE(matches(c.expected, actual)) << c.line << ": expected " << c.expected << ", got " << actual;
}

// Each entry of kCases becomes its own test, Forms/AvrEncodingTest.Encodes/N with N its index in
// the table, so one wrong row fails alone.
INSTANTIATE_TEST_SUITE_P(Forms, AvrEncodingTest, ::testing::ValuesIn(kCases));

// ---------------------------------------------------------------------------------------------
// Pass 1: only the length matters to the engine. Placeholder fields are zero; where the spread of
// a branch distance is the back-end's own choice the digits are "?".

const EncodingCase kPass1Cases[] = {
    // pass 1: registers, values, I/O addresses, bit numbers and targets are not read (register fields '?')
    {kAny,      0x0100,   "LDI R5,1",            "?0E0"},
    {kAny,      0x0100,   "LDI R15,300",         "?0E0"},
    {kAny,      0x0100,   "LDI R32,LATER",       "?0E0"},
    {kAny,      0x0100,   "LDI R16,LATER",       "?0E0"},
    {kAny,      0x0100,   "SER R0",              "?FEF"},
    {kAny,      0x0100,   "CBR R16,LATER",       "??7?"},
    {kAny,      0x0100,   "SUBI R0,-200",        "?050"},
    {kAny,      0x0100,   "ADD R5,R6",           "??0?"},
    {kAny,      0x0100,   "ADD R32,R0",          "??0?"},
    {kAny,      0x0100,   "MUL R31,R31",         "??9?"},
    {kAny,      0x0100,   "INC QQ",              "?39?"},
    {kAny,      0x0100,   "LSL R5",              "??0?"},
    {kAny,      0x0100,   "CLR R31",             "??2?"},
    {kAny,      0x0100,   "ADIW R25,1",          "?096"},
    {kAny,      0x0100,   "ADIW R24,100",        "?096"},
    {kAny,      0x0100,   "SBIW Z,LATER",        "?097"},
    {kAny,      0x0100,   "MOVW R1,R2",          "??01"},
    {kAny,      0x0100,   "MULS R0,R0",          "??02"},
    {kAny,      0x0100,   "FMUL R15,R16",        "??03"},
    {kAny,      0x0100,   "FMULSU R0,R31",       "??03"},
    {kAny,      0x0100,   "BLD R0,9",            "?0F?"},
    {kAny,      0x0100,   "SBRS R3,LATER",       "?0F?"},
    {kAny,      0x0100,   "BSET 9",              "0894"},
    {kAny,      0x0100,   "BCLR LATER",          "8894"},
    {kAny,      0x0100,   "LDS R0,LATER",        "?09?0000"},
    {kAny,      0x0100,   "LDS R0,70000",        "?09?0000"},
    {kAny,      0x0100,   "STS 70000,R0",        "?09?0000"},
    {kUnknown,  0x0100,   "IN R0,0",             "?0B?"},
    {kAny,      0x0100,   "IN R0,LATER",         "?0B?"},
    {kAny,      0x0100,   "OUT 70,R0",           "?0B?"},
    {kAny,      0x0100,   "CBI 40,9",            "0098"},
    {kAny,      0x0100,   "SBI LATER,LATER",     "009A"},
    {kUnknown,  0x0100,   "SBIC 0,0",            "0099"},
    {kAny,      0x0100,   "SBIS 99,99",          "009B"},
    {kAny,      0x0100,   "LD R26,X+",           "?D9?"},
    {kAny,      0x0100,   "LD R31,-Z",           "?29?"},
    {kAny,      0x0100,   "ST Y+,R28",           "?99?"},
    {kAny,      0x0100,   "LD R0,Y",             "?88?"},
    {kAny,      0x0100,   "ST Z,R5",             "?08?"},
    {kAny,      0x0100,   "LPM R30,Z+",          "?59?"},
    {kAny,      0x0100,   "ELPM R0,Z",           "?69?"},
    {kAny,      0x0100,   "LPM",                 "C895"},
    {kAny,      0x0100,   "LDD R0,Y+64",         "?88?"},
    {kAny,      0x0100,   "LDD R0,Y-1",          "?88?"},
    {kAny,      0x0100,   "LDD R5,Z+LATER",      "?08?"},
    {kAny,      0x0100,   "STD Z+LATER,R0",      "?08?"},
    {kAny,      0x0100,   "STD Y+99,R0",         "?88?"},
    {kAny,      0x0100,   "JMP LATER",           "0C940000"},
    {kAny,      0x0100,   "CALL LATER",          "0E940000"},
    {kAny,      0x0100,   "JMP -1",              "0C940000"},
    {kAny,      0x0100,   "RJMP LATER",          "??C?"},
    {kAny,      0x0100,   "RCALL $+5000",        "??D?"},
    {kAny,      0x0100,   "RJMP -1",             "??C?"},
    {kAny,      0x0100,   "BREQ LATER",          "??F?"},
    {kAny,      0x0100,   "BRNE $+200",          "??F?"},
    {kAny,      0x0100,   "BRBS LATER,LATER",    "??F?"},
    {kAny,      0x0100,   "BRBC 9,$",            "??F?"},
    {kAny,      0x0100,   "NOP",                 "0000"},

    // pass 1: operand counts, pointer forms and the forms of LDD/STD are checked
    {kAny,      0x0100,   "LDD R0,X+1",          "error A"},
    {kAny,      0x0100,   "LDD R0,W+1",          "error A"},
    {kAny,      0x0100,   "STD X+1,R0",          "error A"},
    {kAny,      0x0100,   "LD R0,W",             "error G"},
    {kAny,      0x0100,   "LD R0,Y+1",           "error G"},
    {kAny,      0x0100,   "ST Q,R0",             "error G"},
    {kAny,      0x0100,   "LPM R0,X",            "error G"},
    {kAny,      0x0100,   "ELPM R0,-Z",          "error G"},
    {kAny,      0x0100,   "LPM R0",              "error E"},
    {kAny,      0x0100,   "ADD R0",              "error E"},
    {kAny,      0x0100,   "LDI R16",             "error E"},
    {kAny,      0x0100,   "NOP 1",               "error B"},
    {kAny,      0x0100,   "INC",                 "error C"},
    {kAny,      0x0100,   "JMP 1,2",             "error F"},
    {kAny,      0x0100,   "BRBS 1",              "error E"},
    {kAny,      0x0100,   "LD R0,X,1",           "error F"},
};

// Runs the pass-1 rows, which are only kAny and kUnknown, so like AvrEncodingTest it needs no
// processor file.
class AvrPass1Test : public ::testing::TestWithParam<EncodingCase> {};

// JMP with a long target: JMP 02AAAAAH has k21..17 = 15h, which goes to bits 8..4 as 150, and k16
// = 0. So 940C | 150 = 955C, then AAAA, giving "5C95AAAA". In pass 1 the same line would give
// "0C940000".
TEST_P(AvrPass1Test, WritesPlaceholders)
{
    // LD R26,X+ gives "?D9?" in pass 1 but error P in pass 2. The check for an undefined result
    // needs the register, and pass 1 does not read it.
    const EncodingCase& c = GetParam();
    // Pass 1 only has to tell the engine the right length, so values that are out of range,
    // undefined or not registers still give a placeholder. LDI R15,300 gives "?0E0", with K zero
    // and only the register digit open, and INC QQ gives "?39?". Operand counts, pointer forms and
    // LDD/STD forms are still checked, so LD R0,W gives G and ADD R0 gives E, as in pass 2.
    const std::string actual = run(c, 1);
    // Length is compared even where most digits are "?". JMP LATER must give eight digits, because
    // the engine reserves two words for it.
    EXPECT_TRUE(matches(c.expected, actual)) << c.line << ": expected " << c.expected << ", got " << actual;
}

// The prefix makes the test names Pass1/AvrPass1Test.WritesPlaceholders/N, one per row of
// kPass1Cases.
INSTANTIATE_TEST_SUITE_P(Pass1, AvrPass1Test, ::testing::ValuesIn(kPass1Cases));

// ---------------------------------------------------------------------------------------------
// Real devices of the processor file: implemented I/O addresses, program memory size (N, R, the
// wrap-around of RJMP/RCALL on devices of at most 4096 words) and missing instructions or
// pointer forms (I). Sizes and instruction sets as in the data sheets.

const EncodingCase kDeviceCases[] = {
    // Generic AVR: every I/O address 0..63 implemented
    {kGeneric,  0x0100,   "IN R0,0",             "00B0"},
    {kGeneric,  0x0100,   "IN R31,63",           "FFB7"},
    {kGeneric,  0x0100,   "IN R16,32",           "00B5"},
    {kGeneric,  0x0100,   "IN R5,31",            "5FB2"},
    {kGeneric,  0x0100,   "IN R1,1",             "11B0"},
    {kGeneric,  0x0100,   "IN ZH,47",            "FFB5"},
    {kGeneric,  0x0100,   "OUT 0,R0",            "00B8"},
    {kGeneric,  0x0100,   "OUT 63,R31",          "FFBF"},
    {kGeneric,  0x0100,   "OUT 32,R16",          "00BD"},
    {kGeneric,  0x0100,   "OUT 31,R5",           "5FBA"},
    {kGeneric,  0x0100,   "OUT 16,R1",           "10BA"},
    {kGeneric,  0x0100,   "OUT 48,XL",           "A0BF"},
    {kGeneric,  0x0100,   "IN R0,64",            "error D"},
    {kGeneric,  0x0100,   "IN R32,0",            "error J"},
    {kGeneric,  0x0100,   "OUT 0,R32",           "error J"},
    {kGeneric,  0x0100,   "OUT 64,R0",           "error D"},
    {kGeneric,  0x0100,   "CBI 0,0",             "0098"},
    {kGeneric,  0x0100,   "CBI 31,7",            "FF98"},
    {kGeneric,  0x0100,   "CBI 16,3",            "8398"},
    {kGeneric,  0x0100,   "CBI 1,6",             "0E98"},
    {kGeneric,  0x0100,   "CBI 30,1",            "F198"},
    {kGeneric,  0x0100,   "CBI 32,0",            "error D"},
    {kGeneric,  0x0100,   "CBI 63,0",            "error D"},
    {kGeneric,  0x0100,   "CBI 0,8",             "error D"},
    {kGeneric,  0x0100,   "CBI 0,-1",            "error D"},
    {kGeneric,  0x0100,   "SBIC 0,0",            "0099"},
    {kGeneric,  0x0100,   "SBIC 31,7",           "FF99"},
    {kGeneric,  0x0100,   "SBIC 16,3",           "8399"},
    {kGeneric,  0x0100,   "SBIC 1,6",            "0E99"},
    {kGeneric,  0x0100,   "SBIC 30,1",           "F199"},
    {kGeneric,  0x0100,   "SBIC 32,0",           "error D"},
    {kGeneric,  0x0100,   "SBIC 63,0",           "error D"},
    {kGeneric,  0x0100,   "SBIC 0,8",            "error D"},
    {kGeneric,  0x0100,   "SBIC 0,-1",           "error D"},
    {kGeneric,  0x0100,   "SBI 0,0",             "009A"},
    {kGeneric,  0x0100,   "SBI 31,7",            "FF9A"},
    {kGeneric,  0x0100,   "SBI 16,3",            "839A"},
    {kGeneric,  0x0100,   "SBI 1,6",             "0E9A"},
    {kGeneric,  0x0100,   "SBI 30,1",            "F19A"},
    {kGeneric,  0x0100,   "SBI 32,0",            "error D"},
    {kGeneric,  0x0100,   "SBI 63,0",            "error D"},
    {kGeneric,  0x0100,   "SBI 0,8",             "error D"},
    {kGeneric,  0x0100,   "SBI 0,-1",            "error D"},
    {kGeneric,  0x0100,   "SBIS 0,0",            "009B"},
    {kGeneric,  0x0100,   "SBIS 31,7",           "FF9B"},
    {kGeneric,  0x0100,   "SBIS 16,3",           "839B"},
    {kGeneric,  0x0100,   "SBIS 1,6",            "0E9B"},
    {kGeneric,  0x0100,   "SBIS 30,1",           "F19B"},
    {kGeneric,  0x0100,   "SBIS 32,0",           "error D"},
    {kGeneric,  0x0100,   "SBIS 63,0",           "error D"},
    {kGeneric,  0x0100,   "SBIS 0,8",            "error D"},
    {kGeneric,  0x0100,   "SBIS 0,-1",           "error D"},
    {kGeneric,  0x0100,   "JMP 3FFFFFH",         "FD95FFFF"},
    {kGeneric,  0x3FFFFF, "NOP",                 "0000"},

    // ATmega328P: 16K words, I/O 0..2 reserved, no EICALL/EIJMP/ELPM
    {kMega328P, 0x0100,   "IN R16,3",            "03B1"},
    {kMega328P, 0x0100,   "OUT 5,R16",           "05B9"},
    {kMega328P, 0x0100,   "OUT 63,R0",           "0FBE"},
    {kMega328P, 0x0100,   "IN R29,62",           "DEB7"},
    {kMega328P, 0x0100,   "SBI 5,5",             "2D9A"},
    {kMega328P, 0x0100,   "CBI 4,0",             "2098"},
    {kMega328P, 0x0100,   "SBIS 3,0",            "189B"},
    {kMega328P, 0x0100,   "SBIC 29,7",           "EF99"},
    {kMega328P, 0x0100,   "IN R0,0",             "error H"},
    {kMega328P, 0x0100,   "IN R0,1",             "error H"},
    {kMega328P, 0x0100,   "OUT 2,R0",            "error H"},
    {kMega328P, 0x0100,   "SBI 0,0",             "error H"},
    {kMega328P, 0x0100,   "CBI 1,7",             "error H"},
    {kMega328P, 0x0100,   "SBIC 2,0",            "error H"},
    {kMega328P, 0x0100,   "SBIS 0,1",            "error H"},
    {kMega328P, 0x0100,   "SBI 32,0",            "error D"},
    {kMega328P, 0x0100,   "EICALL",              "error I"},
    {kMega328P, 0x0100,   "EIJMP",               "error I"},
    {kMega328P, 0x0100,   "ELPM",                "error I"},
    {kMega328P, 0x0100,   "ELPM R0,Z",           "error I"},
    {kMega328P, 0x0100,   "ELPM R0,Z+",          "error I"},
    {kMega328P, 0x0100,   "LPM R0,Z+",           "0590"},
    {kMega328P, 0x0100,   "LPM R31,Z",           "F491"},
    {kMega328P, 0x0100,   "MUL R0,R1",           "019C"},
    {kMega328P, 0x0100,   "JMP 3FFFH",           "0C94FF3F"},
    {kMega328P, 0x0100,   "CALL 3FFFH",          "0E94FF3F"},
    {kMega328P, 0x0100,   "JMP 4000H",           "error N"},
    {kMega328P, 0x0100,   "CALL 4000H",          "error N"},
    {kMega328P, 0x3F00,   "RJMP 4000H",          "error N"},
    {kMega328P, 0x3FF0,   "BRNE 4000H",          "error N"},
    {kMega328P, 0x3F00,   "RJMP 3FFFH",          "FEC0"},
    {kMega328P, 0x0000,   "RJMP 4000",           "error O"},
    {kMega328P, 0x0FA0,   "RCALL 0",             "error O"},
    {kMega328P, 0x3FFF,   "NOP",                 "0000"},
    {kMega328P, 0x4000,   "NOP",                 "error R"},
    {kMega328P, 0x3FFE,   "JMP 0",               "0C940000"},
    {kMega328P, 0x3FFF,   "JMP 0",               "error R"},
    {kMega328P, 0x3FFF,   "LDS R0,0",            "error R"},
    {kMega328P, 0x3FFF,   "RJMP $",              "FFCF"},

    // ATmega8 and AT90S8515: 4K words, RJMP/RCALL wrap around; no JMP/CALL on the ATmega8
    {kMega8,    0x0000,   "RJMP 4000",           "9FCF"},
    {kMega8,    0x0FA0,   "RJMP 0",              "5FC0"},
    {kMega8,    0x0000,   "RCALL 4095",          "FEDF"},
    {kMega8,    0x0FFF,   "RCALL 0",             "00D0"},
    {kMega8,    0x0000,   "RJMP 2049",           "00C8"},
    {kMega8,    0x0000,   "RJMP 2048",           "FFC7"},
    {kMega8,    0x0800,   "RJMP 0",              "FFC7"},
    {kMega8,    0x07FF,   "RJMP 0",              "00C8"},
    {kMega8,    0x0000,   "RJMP 4096",           "error N"},
    {kMega8,    0x0064,   "RCALL -1",            "error N"},
    {kMega8,    0x0FFF,   "RJMP $",              "FFCF"},
    {kMega8,    0x0FFF,   "NOP",                 "0000"},
    {kMega8,    0x1000,   "NOP",                 "error R"},
    {kMega8,    0x0FFA,   "BREQ 4096",           "error N"},
    {kMega8,    0x0FFF,   "BREQ 0",              "error O"},
    {kS8515,    0x0000,   "RJMP 4000",           "9FCF"},
    {kS8515,    0x0FA0,   "RJMP 0",              "5FC0"},
    {kS8515,    0x0000,   "RCALL 4095",          "FEDF"},
    {kS8515,    0x0FFF,   "RCALL 0",             "00D0"},
    {kS8515,    0x0000,   "RJMP 2049",           "00C8"},
    {kS8515,    0x0000,   "RJMP 2048",           "FFC7"},
    {kS8515,    0x0800,   "RJMP 0",              "FFC7"},
    {kS8515,    0x07FF,   "RJMP 0",              "00C8"},
    {kS8515,    0x0000,   "RJMP 4096",           "error N"},
    {kS8515,    0x0064,   "RCALL -1",            "error N"},
    {kS8515,    0x0FFF,   "RJMP $",              "FFCF"},
    {kS8515,    0x0FFF,   "NOP",                 "0000"},
    {kS8515,    0x1000,   "NOP",                 "error R"},
    {kS8515,    0x0FFA,   "BREQ 4096",           "error N"},
    {kS8515,    0x0FFF,   "BREQ 0",              "error O"},
    {kMega8,    0x0100,   "JMP 0",               "error I"},
    {kMega8,    0x0100,   "CALL 0",              "error I"},
    {kMega8,    0x0100,   "MUL R1,R0",           "109C"},
    {kMega8,    0x0100,   "MOVW R0,R2",          "0101"},
    {kMega8,    0x0100,   "LPM R3,Z+",           "3590"},
    {kMega8,    0x0100,   "ELPM",                "error I"},
    {kS8515,    0x0100,   "MUL R1,R0",           "error I"},
    {kS8515,    0x0100,   "MOVW R0,R2",          "error I"},
    {kS8515,    0x0100,   "SPM",                 "error I"},
    {kS8515,    0x0100,   "LPM",                 "C895"},
    {kS8515,    0x0100,   "LPM R0,Z",            "error I"},
    {kS8515,    0x0100,   "LPM R0,Z+",           "error I"},
    {kS8515,    0x0100,   "LD R0,X+",            "0D90"},
    {kS8515,    0x0100,   "ST -Y,R1",            "1A92"},

    // ATmega168: 8K words, no wrap-around
    {kMega168,  0x0000,   "RJMP 4000",           "error O"},
    {kMega168,  0x0FA0,   "RCALL 0",             "error O"},
    {kMega168,  0x0000,   "RJMP 2048",           "FFC7"},
    {kMega168,  0x0100,   "JMP 1FFFH",           "0C94FF1F"},
    {kMega168,  0x0100,   "JMP 2000H",           "error N"},
    {kMega168,  0x1FFF,   "CALL 0",              "error R"},

    // ATmega48: 2K words, no JMP/CALL
    {kMega48,   0x0000,   "RJMP 2047",           "FEC7"},
    {kMega48,   0x07FF,   "RCALL 0",             "00D8"},
    {kMega48,   0x0000,   "RJMP 2048",           "error N"},
    {kMega48,   0x0100,   "JMP 0",               "error I"},
    {kMega48,   0x0800,   "NOP",                 "error R"},

    // ATtiny13: 512 words, no multiplier, no JMP/CALL
    {kTiny13,   0x0000,   "RJMP 511",            "FEC1"},
    {kTiny13,   0x0000,   "RJMP 512",            "error N"},
    {kTiny13,   0x0200,   "NOP",                 "error R"},
    {kTiny13,   0x01FF,   "NOP",                 "0000"},
    {kTiny13,   0x0100,   "MUL R0,R0",           "error I"},
    {kTiny13,   0x0100,   "MULS R16,R16",        "error I"},
    {kTiny13,   0x0100,   "FMUL R16,R16",        "error I"},
    {kTiny13,   0x0100,   "JMP 0",               "error I"},
    {kTiny13,   0x0100,   "CALL 0",              "error I"},
    {kTiny13,   0x0100,   "ELPM",                "error I"},
    {kTiny13,   0x0100,   "EIJMP",               "error I"},
    {kTiny13,   0x0100,   "LPM R0,Z+",           "0590"},
    {kTiny13,   0x0100,   "MOVW R0,R2",          "0101"},
    {kTiny13,   0x0100,   "SPM",                 "E895"},

    // AT90S1200: LD/ST through Z only (level 1), no LPM, no stack instructions
    {kS1200,    0x0100,   "LD R0,Z",             "0080"},
    {kS1200,    0x0100,   "LD R31,Z",            "F081"},
    {kS1200,    0x0100,   "ST Z,R0",             "0082"},
    {kS1200,    0x0100,   "ST Z,R30",            "E083"},
    {kS1200,    0x0100,   "LD R0,X",             "error I"},
    {kS1200,    0x0100,   "LD R0,X+",            "error I"},
    {kS1200,    0x0100,   "LD R0,-X",            "error I"},
    {kS1200,    0x0100,   "LD R0,Y",             "error I"},
    {kS1200,    0x0100,   "LD R0,Y+",            "error I"},
    {kS1200,    0x0100,   "LD R0,-Y",            "error I"},
    {kS1200,    0x0100,   "LD R0,Z+",            "error I"},
    {kS1200,    0x0100,   "LD R0,-Z",            "error I"},
    {kS1200,    0x0100,   "ST X,R0",             "error I"},
    {kS1200,    0x0100,   "ST X+,R0",            "error I"},
    {kS1200,    0x0100,   "ST -X,R0",            "error I"},
    {kS1200,    0x0100,   "ST Y,R0",             "error I"},
    {kS1200,    0x0100,   "ST Y+,R0",            "error I"},
    {kS1200,    0x0100,   "ST -Y,R0",            "error I"},
    {kS1200,    0x0100,   "ST Z+,R0",            "error I"},
    {kS1200,    0x0100,   "ST -Z,R0",            "error I"},
    {kS1200,    0x0100,   "LPM",                 "error I"},
    {kS1200,    0x0100,   "LPM R0,Z",            "error I"},
    {kS1200,    0x0100,   "LPM R0,Z+",           "error I"},
    {kS1200,    0x0100,   "LDD R0,Z+1",          "error I"},
    {kS1200,    0x0100,   "STD Y+1,R0",          "error I"},
    {kS1200,    0x0100,   "LDS R0,0",            "error I"},
    {kS1200,    0x0100,   "STS 0,R0",            "error I"},
    {kS1200,    0x0100,   "PUSH R0",             "error I"},
    {kS1200,    0x0100,   "POP R0",              "error I"},
    {kS1200,    0x0100,   "ADIW R24,1",          "error I"},
    {kS1200,    0x0100,   "SBIW R24,1",          "error I"},
    {kS1200,    0x0100,   "IJMP",                "error I"},
    {kS1200,    0x0100,   "ICALL",               "error I"},
    {kS1200,    0x0100,   "LD R0,W",             "error G"},
    {kS1200,    0x01FF,   "RCALL $",             "FFDF"},
    {kS1200,    0x0200,   "NOP",                 "error R"},

    // ATmega128 and ATmega2560: ELPM; EICALL/EIJMP only on the 2560
    {kMega128,  0x0100,   "ELPM",                "D895"},
    {kMega128,  0x0100,   "ELPM R0,Z+",          "0790"},
    {kMega128,  0x0100,   "ELPM R31,Z",          "F691"},
    {kMega128,  0x0100,   "EICALL",              "error I"},
    {kMega128,  0x0100,   "EIJMP",               "error I"},
    {kMega128,  0x0100,   "JMP 0FFFFH",          "0C94FFFF"},
    {kMega128,  0x0100,   "JMP 10000H",          "error N"},
    {kMega2560, 0x0100,   "EICALL",              "1995"},
    {kMega2560, 0x0100,   "EIJMP",               "1994"},
    {kMega2560, 0x0100,   "ELPM R5,Z+",          "5790"},
    {kMega2560, 0x0100,   "JMP 1FFFFH",          "0D94FFFF"},
    {kMega2560, 0x0100,   "CALL 10000H",         "0F940000"},
    {kMega2560, 0x0100,   "CALL 20000H",         "error N"},
    {kMega2560, 0x1FFFF,  "NOP",                 "0000"},
    {kMega2560, 0x20000,  "NOP",                 "error R"},
};

const EncodingCase kDevicePass1Cases[] = {
    // pass 1 on real devices: levels and the ROM end are checked, targets and I/O addresses are not
    {kS1200,    0x0100,   "LD R0,X",             "error I"},
    {kS8515,    0x0100,   "LPM R0,Z",            "error I"},
    {kMega8,    0x0100,   "JMP LATER",           "error I"},
    {kMega8,    0x1000,   "NOP",                 "error R"},
    {kMega328P, 0x3FFF,   "JMP 0",               "error R"},
    {kMega328P, 0x0100,   "CALL 99999",          "0E940000"},
    {kMega8,    0x0000,   "RJMP 5000",           "??C?"},
    {kMega328P, 0x0100,   "IN R0,0",             "?0B?"},
    {kS1200,    0x0100,   "LD R0,Z",             "?08?"},
};

// Adds only the file check to the parameterized test. Without TGT_AVR.PRC, Generic AVR implements
// no I/O address, so the kGeneric I/O rows could not give the encodings listed.
class AvrDeviceTest : public ::testing::TestWithParam<EncodingCase> {
protected:
    // SetUp runs before each row, so the folder is searched again for every row.
    void SetUp() override
    {
        // A fatal assertion in SetUp records a failure and gtest skips the test body. Each row
        // then reports the missing file with this message instead of a wrong encoding.
        ASSERT_TRUE(processorFilePresent()) << "TGT_AVR.PRC is not beside TGT_AVR.so";
    }
};

TEST_P(AvrDeviceTest, EncodesOnTheDevice)
{
    // OUT 63,R0 on the ATmega328P: B800 | 3<<9 | 0<<4 | F = BE0F, "0FBE". Address 63 is
    // implemented there, while 0..2 give H.
    const EncodingCase& c = GetParam();
    // IN and OUT place A5..4 at bits 10..9 and A3..0 at bits 3..0, with the register at bits 8..4.
    // IN R16,32 gives B000 | 2<<9 | 16<<4 = B500, "00B5". The bit instructions place A at bits
    // 7..3 and the bit number at 2..0: CBI 16,3 is 9800 | 16<<3 | 3 = 9883, "8398". SBI 5,5 is
    // 9A00 | 28 | 5 = 9A2D, "2D9A".
    const std::string actual = run(c, 2);
    EXPECT_TRUE(matches(c.expected, actual)) << c.line << ": expected " << c.expected << ", got " << actual;
}

// One test per row, Devices/AvrDeviceTest.EncodesOnTheDevice/N. All of them fail in SetUp when the
// file is missing.
INSTANTIATE_TEST_SUITE_P(Devices, AvrDeviceTest, ::testing::ValuesIn(kDeviceCases));

// Inherits SetUp, so the pass-1 device rows need the file too. Only the pass given to run differs.
class AvrDevicePass1Test : public AvrDeviceTest {};

// Wrap-around in pass 2, for comparison: RCALL 4095 at 0 on the ATmega8 gives k = 4094, too far.
// Minus 4096 that is -2, FFEh, so DFFE, "FEDF".
TEST_P(AvrDevicePass1Test, ChecksLevelsAndSizeInPass1)
{
    // RCALL 0 at 0FFFh on the ATmega8 gives k = -4096, and adding 4096 gives 0, so D000, "00D0".
    // On the 8K-word ATmega168 a distance this large gives O instead.
    const EncodingCase& c = GetParam();
    // In pass 1, ATmega328P IN R0,0 gives "?0B?" although address 0 gives H there in pass 2,
    // because I/O addresses are not read. LD R0,Z on the AT90S1200 gives "?08?" because plain Z
    // exists at its level, while LD R0,X already gives I.
    const std::string actual = run(c, 1);
    // Full length is compared here too, so CALL 99999 has to give both words.
    EXPECT_TRUE(matches(c.expected, actual)) << c.line << ": expected " << c.expected << ", got " << actual;
}

// Names run as DevicesPass1/AvrDevicePass1Test.ChecksLevelsAndSizeInPass1/N, one per row of
// kDevicePass1Cases.
INSTANTIATE_TEST_SUITE_P(DevicesPass1, AvrDevicePass1Test, ::testing::ValuesIn(kDevicePass1Cases));

} // namespace
