// Z80, HD64180 and Z80180 encodings. Every row: options, source line, expected machine code as
// printed in the published Zilog (Z80) and Hitachi/Zilog (HD64180/Z80180) instruction tables, the
// widely documented undocumented Z80 opcodes, or "error X" for a rejected form. Lines are assembled
// at address 1000h in pass 2; labels: NN = 1234H, N = 56H, DIS = 5, TARGET = 1010H. "engine 52" is
// the evaluator's undefined-label error (a name that is not a register in that setting is taken as an
// expression); "unknown command X" means the mnemonic is not in the command list of that setting.
// Relative jumps: the byte is target - (address + 2).
#include <gtest/gtest.h>

#include "BackendTestSupport.h"

namespace {

struct EncodingCase {
    const char* options; // back-end options string ("" = defaults: Z80, extended syntax on)
    const char* line;
    const char* expected;
};

void PrintTo(const EncodingCase& c, std::ostream* os) { *os << "[" << c.options << "] " << c.line; }

constexpr const char* kBase = "PROCTYPE=Z80CPU;EXTENDEDSYNTAX=1;UNDOCINSTR=0;PREDEFIO=0;";
constexpr const char* kZ80 = "";
constexpr const char* kStrict = "EXTENDEDSYNTAX=0;";
constexpr const char* kUndoc = "UNDOCINSTR=1;";
constexpr const char* kUndocStrict = "UNDOCINSTR=1;EXTENDEDSYNTAX=0;";
constexpr const char* kHD64180 = "PROCTYPE=HD64180;";
constexpr const char* kHD64180Strict = "PROCTYPE=HD64180;EXTENDEDSYNTAX=0;";
constexpr const char* kHD64180Undoc = "PROCTYPE=HD64180;UNDOCINSTR=1;"; // switched off again for the Z180
constexpr const char* kZ80180 = "PROCTYPE=Z80180;";

const EncodingCase kCases[] = {
    // ADD
    {kZ80, "ADD A,B", "80"},
    {kZ80, "ADD A,C", "81"},
    {kZ80, "ADD A,D", "82"},
    {kZ80, "ADD A,(IX+5)", "DD8605"},
    {kZ80, "ADD A,(IY+0)", "FD8600"},
    {kZ80, "ADD A,N", "C656"},
    {kZ80, "ADD A,-128", "C680"},                    // EvalByte: lowest value
    {kUndoc, "ADD A,IXH", "DD84"},

    // ADC
    {kZ80, "ADC A,E", "8B"},
    {kZ80, "ADC A,H", "8C"},
    {kZ80, "ADC A,L", "8D"},
    {kZ80, "ADC A,(IX)", "DD8E00"},
    {kZ80, "ADC A,(IY-128)", "FD8E80"},
    {kZ80, "ADC A,N", "CE56"},
    {kZ80, "ADC A,255", "CEFF"},                     // EvalByte: highest value
    {kUndoc, "ADC A,IYL", "FD8D"},

    // SUB
    {kZ80, "SUB (HL)", "96"},
    {kZ80, "SUB A", "97"},
    {kZ80, "SUB B", "90"},
    {kZ80, "SUB (IX+127)", "DD967F"},
    {kZ80, "SUB (IY+7FH)", "FD967F"},
    {kZ80, "SUB N", "D656"},
    {kZ80, "SUB -128", "D680"},                      // EvalByte: lowest value
    {kUndoc, "SUB IYH", "FD94"},

    // SBC
    {kZ80, "SBC A,C", "99"},
    {kZ80, "SBC A,D", "9A"},
    {kZ80, "SBC A,E", "9B"},
    {kZ80, "SBC A,(IX+DIS)", "DD9E05"},
    {kZ80, "SBC A,(IY-1)", "FD9EFF"},
    {kZ80, "SBC A,N", "DE56"},
    {kZ80, "SBC A,255", "DEFF"},                     // EvalByte: highest value
    {kUndoc, "SBC A,IXL", "DD9D"},

    // AND
    {kZ80, "AND H", "A4"},
    {kZ80, "AND L", "A5"},
    {kZ80, "AND (HL)", "A6"},
    {kZ80, "AND (IX+5)", "DDA605"},
    {kZ80, "AND (IY+0)", "FDA600"},
    {kZ80, "AND N", "E656"},
    {kZ80, "AND -128", "E680"},                      // EvalByte: lowest value
    {kUndoc, "AND IXH", "DDA4"},

    // XOR
    {kZ80, "XOR A", "AF"},
    {kZ80, "XOR B", "A8"},
    {kZ80, "XOR C", "A9"},
    {kZ80, "XOR (IX)", "DDAE00"},
    {kZ80, "XOR (IY-128)", "FDAE80"},
    {kZ80, "XOR N", "EE56"},
    {kZ80, "XOR 255", "EEFF"},                       // EvalByte: highest value
    {kUndoc, "XOR IYL", "FDAD"},

    // OR
    {kZ80, "OR D", "B2"},
    {kZ80, "OR E", "B3"},
    {kZ80, "OR H", "B4"},
    {kZ80, "OR (IX+127)", "DDB67F"},
    {kZ80, "OR (IY+7FH)", "FDB67F"},
    {kZ80, "OR N", "F656"},
    {kZ80, "OR -128", "F680"},                       // EvalByte: lowest value
    {kUndoc, "OR IYH", "FDB4"},

    // CP
    {kZ80, "CP L", "BD"},
    {kZ80, "CP (HL)", "BE"},
    {kZ80, "CP A", "BF"},
    {kZ80, "CP (IX+DIS)", "DDBE05"},
    {kZ80, "CP (IY-1)", "FDBEFF"},
    {kZ80, "CP N", "FE56"},
    {kZ80, "CP 255", "FEFF"},                        // EvalByte: highest value
    {kUndoc, "CP IXH", "DDBC"},
    {kUndoc, "CP IXL", "DDBD"},
    {kUndoc, "CP IYH", "FDBC"},
    {kUndoc, "CP IYL", "FDBD"},
    {kZ80, "CP A,B", "B8"},                          // extended syntax: A,x as for SUB
    {kZ80, "CP A,L", "BD"},                          // extended syntax: A,x
    {kZ80, "CP A,A", "BF"},                          // extended syntax: A,x
    {kZ80, "CP A,(HL)", "BE"},                       // extended syntax: A,x
    {kZ80, "CP A,(IX+DIS)", "DDBE05"},               // extended syntax: A,x
    {kZ80, "CP A,(IY-1)", "FDBEFF"},                 // extended syntax: A,x
    {kZ80, "CP A,N", "FE56"},                        // extended syntax: A,x
    {kZ80, "CP A,-128", "FE80"},                     // extended syntax: A,x
    {kZ80, "CP A,(N)", "FE56"},                      // a memory-address text is the immediate, as for CP x
    {kUndoc, "CP A,IXH", "DDBC"},                    // extended syntax with an index half
    {kUndoc, "CP A,IXL", "DDBD"},
    {kUndoc, "CP A,IYH", "FDBC"},
    {kUndoc, "CP A,IYL", "FDBD"},

    // 8-bit immediate range and operand errors
    {kZ80, "ADD A,256", "error D"},
    {kZ80, "ADC A,-129", "error D"},
    {kZ80, "SBC A,-129", "error D"},
    {kZ80, "AND 256", "error D"},
    {kZ80, "CP 256", "error D"},
    {kZ80, "CP 'A'", "FE41"},
    {kZ80, "ADD A,(IX+128)", "error D"},             // displacement above 127
    {kZ80, "SUB (IY-129)", "error D"},               // displacement below -128
    {kZ80, "AND A,B", "A0"},                         // extended syntax: A,x
    {kZ80, "OR A,(HL)", "B6"},                       // extended syntax: A,x
    {kZ80, "XOR A,(IX+2)", "DDAE02"},                // extended syntax: A,x
    {kZ80, "SUB A,N", "D656"},                       // extended syntax: A,x
    {kZ80, "SUB A,-128", "D680"},                    // extended syntax: A,x
    {kUndoc, "OR A,IYH", "FDB4"},                    // extended syntax with an index half
    {kStrict, "AND A,B", "error F"},                 // strict syntax: one operand only
    {kStrict, "OR A,5", "error F"},                  // strict syntax: one operand only
    {kStrict, "SUB A,C", "error F"},                 // strict syntax: one operand only
    {kStrict, "AND C", "A1"},
    {kStrict, "ADD A,B", "80"},                      // ADD/ADC/SBC always take A
    {kStrict, "ADC A,(HL)", "8E"},
    {kZ80, "AND B,C", "error G"},                    // first operand must be A
    {kZ80, "XOR A,B,C", "error F"},
    {kZ80, "SUB A,B,C", "error F"},
    {kZ80, "AND", "error C"},
    {kZ80, "OR", "error C"},
    {kZ80, "AND (NN)", "error G"},                   // memory address not allowed
    {kZ80, "XOR A,(NN)", "error G"},                 // memory address not allowed
    {kZ80, "SUB (BC)", "error G"},
    {kZ80, "SUB IXH", "engine 52"},                  // without UNDOCINSTR IXH is a label
    {kZ80, "AND A,IYL", "engine 52"},                // without UNDOCINSTR IYL is a label
    {kStrict, "CP A,B", "error F"},                  // strict syntax: one operand only
    {kStrict, "CP A,5", "error F"},
    {kUndocStrict, "CP A,IXH", "error F"},
    {kZ80, "CP B,C", "error G"},                     // first operand must be A
    {kZ80, "CP (HL),B", "error G"},
    {kZ80, "CP A,B,C", "error F"},
    {kZ80, "CP A,256", "error D"},
    {kZ80, "CP A,(NN)", "error D"},                  // (NN) is the immediate 1234H
    {kZ80, "CP A,IXL", "engine 52"},                 // without UNDOCINSTR IXL is a label
    {kZ80, "CP", "error C"},
    {kZ80, "CP (N)", "FE56"},                        // CP takes a memory-address text as an immediate
    {kZ80, "CP (NN)", "error D"},                    // (NN) is the immediate 1234H
    {kZ80, "CP BC", "engine 52"},                    // register pair names are expressions for CP
    {kZ80, "CP IXL", "engine 52"},                   // without UNDOCINSTR IXL is a label
    {kZ80, "ADD A", "error E"},
    {kZ80, "ADD", "error C"},
    {kZ80, "ADC", "error C"},
    {kZ80, "ADD A,B,C", "error F"},
    {kZ80, "ADD B,C", "error G"},
    {kZ80, "ADC B,C", "error G"},
    {kZ80, "SBC (HL),A", "error G"},
    {kZ80, "ADD A,(NN)", "error G"},                 // memory address not allowed
    {kZ80, "ADC A,(NN)", "error G"},                 // memory address not allowed
    {kZ80, "SBC A,(1234H)", "error G"},              // memory address not allowed
    {kZ80, "ADD A,(BC)", "error G"},
    {kZ80, "ADD A,BC", "error G"},
    {kZ80, "ADD A,IXH", "engine 52"},                // without UNDOCINSTR IXH is a label
    {kZ80, "ADC A,IYH", "engine 52"},                // without UNDOCINSTR IYH is a label

    // ADD/ADC/SBC 16-bit
    {kZ80, "ADD HL,BC", "09"},
    {kZ80, "ADC HL,BC", "ED4A"},
    {kZ80, "SBC HL,BC", "ED42"},
    {kZ80, "ADD HL,DE", "19"},
    {kZ80, "ADC HL,DE", "ED5A"},
    {kZ80, "SBC HL,DE", "ED52"},
    {kZ80, "ADD HL,HL", "29"},
    {kZ80, "ADC HL,HL", "ED6A"},
    {kZ80, "SBC HL,HL", "ED62"},
    {kZ80, "ADD HL,SP", "39"},
    {kZ80, "ADC HL,SP", "ED7A"},
    {kZ80, "SBC HL,SP", "ED72"},
    {kZ80, "ADD IX,BC", "DD09"},
    {kZ80, "ADD IX,DE", "DD19"},
    {kZ80, "ADD IX,IX", "DD29"},
    {kZ80, "ADD IX,SP", "DD39"},
    {kZ80, "ADD IY,BC", "FD09"},
    {kZ80, "ADD IY,DE", "FD19"},
    {kZ80, "ADD IY,IY", "FD29"},
    {kZ80, "ADD IY,SP", "FD39"},
    {kZ80, "ADD IX,HL", "error G"},                  // IX takes IX, not HL
    {kZ80, "ADD IX,IY", "error G"},
    {kZ80, "ADD IY,IX", "error G"},
    {kZ80, "ADD HL,IX", "error G"},
    {kZ80, "ADD HL,AF", "error G"},
    {kZ80, "ADD SP,BC", "error G"},
    {kZ80, "ADD HL,NN", "error G"},
    {kZ80, "ADD HL,(NN)", "error G"},
    {kZ80, "ADC IX,BC", "error G"},                  // no IX/IY forms for ADC/SBC
    {kZ80, "SBC IY,DE", "error G"},
    {kZ80, "ADC HL,IX", "error G"},

    // INC
    {kZ80, "INC B", "04"},
    {kZ80, "INC D", "14"},
    {kZ80, "INC H", "24"},
    {kZ80, "INC (HL)", "34"},
    {kZ80, "INC (IX+5)", "DD3405"},
    {kZ80, "INC (IY-128)", "FD3480"},
    {kZ80, "INC (IX)", "DD3400"},
    {kZ80, "INC BC", "03"},
    {kZ80, "INC DE", "13"},
    {kZ80, "INC HL", "23"},
    {kZ80, "INC SP", "33"},
    {kZ80, "INC IX", "DD23"},
    {kZ80, "INC IY", "FD23"},
    {kUndoc, "INC IXH", "DD24"},
    {kUndoc, "INC IXL", "DD2C"},
    {kUndoc, "INC IYH", "FD24"},
    {kUndoc, "INC IYL", "FD2C"},
    {kZ80, "INC AF", "error G"},
    {kZ80, "INC (NN)", "error G"},
    {kZ80, "INC 5", "error G"},
    {kZ80, "INC", "error C"},
    {kZ80, "INC IXH", "error G"},                    // IXH is an expression without UNDOCINSTR

    // DEC
    {kZ80, "DEC C", "0D"},
    {kZ80, "DEC E", "1D"},
    {kZ80, "DEC L", "2D"},
    {kZ80, "DEC (HL)", "35"},
    {kZ80, "DEC A", "3D"},
    {kZ80, "DEC (IX+5)", "DD3505"},
    {kZ80, "DEC (IY-128)", "FD3580"},
    {kZ80, "DEC (IY+127)", "FD357F"},
    {kZ80, "DEC BC", "0B"},
    {kZ80, "DEC DE", "1B"},
    {kZ80, "DEC HL", "2B"},
    {kZ80, "DEC SP", "3B"},
    {kZ80, "DEC IX", "DD2B"},
    {kZ80, "DEC IY", "FD2B"},
    {kUndoc, "DEC IXH", "DD25"},
    {kUndoc, "DEC IXL", "DD2D"},
    {kUndoc, "DEC IYH", "FD25"},
    {kUndoc, "DEC IYL", "FD2D"},
    {kZ80, "DEC I", "error G"},
    {kZ80, "DEC (BC)", "error G"},
    {kZ80, "DEC A,B", "error F"},
    {kZ80, "INC (IX+128)", "error D"},

    // BIT
    {kZ80, "BIT 0,C", "CB41"},
    {kZ80, "BIT 1,H", "CB4C"},
    {kZ80, "BIT 2,A", "CB57"},
    {kZ80, "BIT 3,D", "CB5A"},
    {kZ80, "BIT 4,L", "CB65"},
    {kZ80, "BIT 5,B", "CB68"},
    {kZ80, "BIT 6,E", "CB73"},
    {kZ80, "BIT 7,(HL)", "CB7E"},
    {kZ80, "BIT 4,(IX+5)", "DDCB0566"},
    {kZ80, "BIT 0,(IX-128)", "DDCB8046"},
    {kZ80, "BIT 7,(IY+127)", "FDCB7F7E"},
    {kZ80, "BIT 2,(IY)", "FDCB0056"},
    {kZ80, "BIT 8,A", "error D"},                    // bit number 0..7
    {kUndoc, "BIT 0,IXH", "error G"},                // no index halves in bit instructions
    {kZ80, "BIT -1,B", "error D"},                   // bit number 0..7
    {kZ80, "BIT 0,(NN)", "error G"},
    {kZ80, "BIT 0,5", "error G"},
    {kZ80, "BIT 0,BC", "error G"},
    {kZ80, "BIT", "error C"},
    {kZ80, "BIT 0", "error E"},
    {kZ80, "BIT 0,A,B", "error F"},

    // RES
    {kZ80, "RES 0,D", "CB82"},
    {kZ80, "RES 1,L", "CB8D"},
    {kZ80, "RES 2,B", "CB90"},
    {kZ80, "RES 3,E", "CB9B"},
    {kZ80, "RES 4,(HL)", "CBA6"},
    {kZ80, "RES 5,C", "CBA9"},
    {kZ80, "RES 6,H", "CBB4"},
    {kZ80, "RES 7,A", "CBBF"},
    {kZ80, "RES 4,(IX+5)", "DDCB05A6"},
    {kZ80, "RES 0,(IX-128)", "DDCB8086"},
    {kZ80, "RES 7,(IY+127)", "FDCB7FBE"},
    {kZ80, "RES 2,(IY)", "FDCB0096"},
    {kZ80, "RES 8,A", "error D"},                    // bit number 0..7
    {kUndoc, "RES 0,IXH", "error G"},                // no index halves in bit instructions

    // SET
    {kZ80, "SET 0,E", "CBC3"},
    {kZ80, "SET 1,(HL)", "CBCE"},
    {kZ80, "SET 2,C", "CBD1"},
    {kZ80, "SET 3,H", "CBDC"},
    {kZ80, "SET 4,A", "CBE7"},
    {kZ80, "SET 5,D", "CBEA"},
    {kZ80, "SET 6,L", "CBF5"},
    {kZ80, "SET 7,B", "CBF8"},
    {kZ80, "SET 4,(IX+5)", "DDCB05E6"},
    {kZ80, "SET 0,(IX-128)", "DDCB80C6"},
    {kZ80, "SET 7,(IY+127)", "FDCB7FFE"},
    {kZ80, "SET 2,(IY)", "FDCB00D6"},
    {kZ80, "SET 8,A", "error D"},                    // bit number 0..7
    {kUndoc, "SET 0,IXH", "error G"},                // no index halves in bit instructions
    {kZ80, "BIT 3+2,D", "CB6A"},                     // bit number is an expression
    {kZ80, "SET 1,(IX+128)", "error D"},

    // RLC
    {kZ80, "RLC B", "CB00"},
    {kZ80, "RLC C", "CB01"},
    {kZ80, "RLC D", "CB02"},
    {kZ80, "RLC (IX+5)", "DDCB0506"},
    {kZ80, "RLC BC", "error G"},

    // RRC
    {kZ80, "RRC E", "CB0B"},
    {kZ80, "RRC H", "CB0C"},
    {kZ80, "RRC L", "CB0D"},
    {kZ80, "RRC (IY-1)", "FDCBFF0E"},
    {kZ80, "RRC (NN)", "error G"},

    // RL
    {kZ80, "RL (HL)", "CB16"},
    {kZ80, "RL A", "CB17"},
    {kZ80, "RL B", "CB10"},
    {kZ80, "RL (IX)", "DDCB0016"},
    {kZ80, "RL", "error C"},

    // RR
    {kZ80, "RR C", "CB19"},
    {kZ80, "RR D", "CB1A"},
    {kZ80, "RR E", "CB1B"},
    {kZ80, "RR (IY+0)", "FDCB001E"},
    {kZ80, "RR A,B", "error F"},

    // SLA
    {kZ80, "SLA H", "CB24"},
    {kZ80, "SLA L", "CB25"},
    {kZ80, "SLA (HL)", "CB26"},
    {kZ80, "SLA (IX+127)", "DDCB7F26"},
    {kUndoc, "SLA IXL", "error G"},                  // no index halves in shifts

    // SRA
    {kZ80, "SRA A", "CB2F"},
    {kZ80, "SRA B", "CB28"},
    {kZ80, "SRA C", "CB29"},
    {kZ80, "SRA (IY-128)", "FDCB802E"},
    {kZ80, "SRA 5", "error G"},

    // SRL
    {kZ80, "SRL L", "CB3D"},
    {kZ80, "SRL (HL)", "CB3E"},
    {kZ80, "SRL A", "CB3F"},
    {kZ80, "SRL (IY+7FH)", "FDCB7F3E"},
    {kZ80, "SRL (IX+128)", "error D"},

    // instructions without operands
    {kZ80, "CCF", "3F"},
    {kZ80, "CPD", "EDA9"},
    {kZ80, "CPDR", "EDB9"},
    {kZ80, "CPI", "EDA1"},
    {kZ80, "CPIR", "EDB1"},
    {kZ80, "CPL", "2F"},
    {kZ80, "DAA", "27"},
    {kZ80, "DI", "F3"},
    {kZ80, "EI", "FB"},
    {kZ80, "EXX", "D9"},
    {kZ80, "HALT", "76"},
    {kZ80, "IND", "EDAA"},
    {kZ80, "INDR", "EDBA"},
    {kZ80, "INI", "EDA2"},
    {kZ80, "INIR", "EDB2"},
    {kZ80, "LDD", "EDA8"},
    {kZ80, "LDDR", "EDB8"},
    {kZ80, "LDI", "EDA0"},
    {kZ80, "LDIR", "EDB0"},
    {kZ80, "NEG", "ED44"},
    {kZ80, "NOP", "00"},
    {kZ80, "OTDR", "EDBB"},
    {kZ80, "OTIR", "EDB3"},
    {kZ80, "OUTD", "EDAB"},
    {kZ80, "OUTI", "EDA3"},
    {kZ80, "RETI", "ED4D"},
    {kZ80, "RETN", "ED45"},
    {kZ80, "RLA", "17"},
    {kZ80, "RLCA", "07"},
    {kZ80, "RLD", "ED6F"},
    {kZ80, "RRA", "1F"},
    {kZ80, "RRCA", "0F"},
    {kZ80, "RRD", "ED67"},
    {kZ80, "SCF", "37"},
    {kZ80, "CCF A", "error B"},                      // no operand expected
    {kZ80, "DAA A", "error B"},                      // no operand expected
    {kZ80, "INDR A", "error B"},                     // no operand expected
    {kZ80, "LDIR A", "error B"},                     // no operand expected
    {kZ80, "OUTI A", "error B"},                     // no operand expected
    {kZ80, "RRA A", "error B"},                      // no operand expected
    {kZ80, "NEG A", "error B"},                      // no operand expected
    {kZ80, "RLD (HL)", "error B"},                   // no operand expected

    // JP
    {kZ80, "JP NN", "C33412"},
    {kZ80, "JP 0", "C30000"},                        // EvalAddress: lowest address
    {kZ80, "JP 65535", "C3FFFF"},                    // EvalAddress: highest address
    {kZ80, "JP 65536", "error D"},
    {kZ80, "JP -1", "error D"},                      // EvalAddress takes no negative values
    {kZ80, "JP HL", "engine 52"},                    // a bare HL is an address expression
    {kZ80, "JP (NN)", "C33412"},                     // so is a bracketed address
    {kZ80, "JP $", "C30010"},
    {kZ80, "JP NZ,NN", "C23412"},
    {kZ80, "JP Z,NN", "CA3412"},
    {kZ80, "JP NC,NN", "D23412"},
    {kZ80, "JP C,NN", "DA3412"},
    {kZ80, "JP PO,NN", "E23412"},
    {kZ80, "JP PE,NN", "EA3412"},
    {kZ80, "JP P,NN", "F23412"},
    {kZ80, "JP M,NN", "FA3412"},
    {kZ80, "JP NZ,0FFFFH", "C2FFFF"},
    {kZ80, "JP M,10000H", "error D"},
    {kZ80, "JP (HL)", "E9"},
    {kZ80, "JP (IX)", "DDE9"},
    {kZ80, "JP (IY)", "FDE9"},
    {kZ80, "JP XX,NN", "error G"},                   // unknown condition
    {kZ80, "JP (HL),NN", "error G"},
    {kZ80, "JP", "error C"},
    {kZ80, "JP Z,NN,1", "error F"},

    // CALL
    {kZ80, "CALL NN", "CD3412"},
    {kZ80, "CALL 0", "CD0000"},
    {kZ80, "CALL 0FFFFH", "CDFFFF"},
    {kZ80, "CALL 65536", "error D"},
    {kZ80, "CALL -1", "error D"},
    {kZ80, "CALL NZ,NN", "C43412"},
    {kZ80, "CALL Z,NN", "CC3412"},
    {kZ80, "CALL NC,NN", "D43412"},
    {kZ80, "CALL C,NN", "DC3412"},
    {kZ80, "CALL PO,NN", "E43412"},
    {kZ80, "CALL PE,NN", "EC3412"},
    {kZ80, "CALL P,NN", "F43412"},
    {kZ80, "CALL M,NN", "FC3412"},
    {kZ80, "CALL PE,65536", "error D"},
    {kZ80, "CALL XX,NN", "error G"},                 // unknown condition
    {kZ80, "CALL", "error C"},
    {kZ80, "CALL Z,NN,1", "error F"},

    // RET
    {kZ80, "RET", "C9"},
    {kZ80, "RET NZ", "C0"},
    {kZ80, "RET Z", "C8"},
    {kZ80, "RET NC", "D0"},
    {kZ80, "RET C", "D8"},
    {kZ80, "RET PO", "E0"},
    {kZ80, "RET PE", "E8"},
    {kZ80, "RET P", "F0"},
    {kZ80, "RET M", "F8"},
    {kZ80, "RET XX", "error G"},                     // unknown condition
    {kZ80, "RET HL", "error G"},
    {kZ80, "RET Z,C", "error F"},

    // JR
    {kZ80, "JR $+2", "1800"},
    {kZ80, "JR TARGET", "180E"},
    {kZ80, "JR $", "18FE"},
    {kZ80, "JR $-126", "1880"},                      // shortest backward distance
    {kZ80, "JR $+129", "187F"},                      // longest forward distance
    {kZ80, "JR $-127", "error H"},                   // just out of reach
    {kZ80, "JR $+130", "error H"},                   // just out of reach
    {kZ80, "JR 0F82H", "1880"},                      // 1000H - 126
    {kZ80, "JR 1081H", "187F"},                      // 1000H + 129
    {kZ80, "JR 1082H", "error H"},
    {kZ80, "JR NZ,TARGET", "200E"},
    {kZ80, "JR Z,TARGET", "280E"},
    {kZ80, "JR NC,TARGET", "300E"},
    {kZ80, "JR C,TARGET", "380E"},
    {kZ80, "JR NZ,$-126", "2080"},
    {kZ80, "JR C,$+129", "387F"},
    {kZ80, "JR Z,$+130", "error H"},
    {kZ80, "JR NC,$-127", "error H"},
    {kZ80, "JR PO,TARGET", "error G"},               // JR only with NZ, Z, NC, C
    {kZ80, "JR M,TARGET", "error G"},
    {kZ80, "JR", "error C"},
    {kZ80, "JR Z,TARGET,1", "error F"},

    // DJNZ
    {kZ80, "DJNZ $+2", "1000"},
    {kZ80, "DJNZ TARGET", "100E"},
    {kZ80, "DJNZ $-126", "1080"},
    {kZ80, "DJNZ $+129", "107F"},
    {kZ80, "DJNZ $-127", "error H"},
    {kZ80, "DJNZ $+130", "error H"},
    {kZ80, "DJNZ", "error C"},
    {kZ80, "DJNZ NZ,TARGET", "error F"},

    // RST
    {kZ80, "RST 0", "C7"},
    {kZ80, "RST 8", "CF"},
    {kZ80, "RST 16", "D7"},
    {kZ80, "RST 24", "DF"},
    {kZ80, "RST 32", "E7"},
    {kZ80, "RST 40", "EF"},
    {kZ80, "RST 48", "F7"},
    {kZ80, "RST 56", "FF"},
    {kZ80, "RST 38H", "FF"},
    {kZ80, "RST 1", "CF"},                           // extended syntax: 1..7 mean 8..56
    {kZ80, "RST 2", "D7"},                           // extended syntax: 1..7 mean 8..56
    {kZ80, "RST 3", "DF"},                           // extended syntax: 1..7 mean 8..56
    {kZ80, "RST 4", "E7"},                           // extended syntax: 1..7 mean 8..56
    {kZ80, "RST 5", "EF"},                           // extended syntax: 1..7 mean 8..56
    {kZ80, "RST 6", "F7"},                           // extended syntax: 1..7 mean 8..56
    {kZ80, "RST 7", "FF"},                           // extended syntax: 1..7 mean 8..56
    {kStrict, "RST 1", "error G"},                   // strict syntax: only multiples of 8
    {kStrict, "RST 2", "error G"},                   // strict syntax: only multiples of 8
    {kStrict, "RST 3", "error G"},                   // strict syntax: only multiples of 8
    {kStrict, "RST 4", "error G"},                   // strict syntax: only multiples of 8
    {kStrict, "RST 5", "error G"},                   // strict syntax: only multiples of 8
    {kStrict, "RST 6", "error G"},                   // strict syntax: only multiples of 8
    {kStrict, "RST 7", "error G"},                   // strict syntax: only multiples of 8
    {kStrict, "RST 0", "C7"},
    {kStrict, "RST 38H", "FF"},
    {kZ80, "RST 9", "error G"},                      // not a restart address: G, not D
    {kZ80, "RST 64", "error G"},
    {kZ80, "RST -8", "error G"},
    {kZ80, "RST", "error C"},
    {kZ80, "RST 0,8", "error F"},

    // IM
    {kZ80, "IM 0", "ED46"},
    {kZ80, "IM 1", "ED56"},
    {kZ80, "IM 2", "ED5E"},
    {kZ80, "IM 3", "error D"},
    {kZ80, "IM -1", "error D"},
    {kZ80, "IM", "error C"},
    {kZ80, "IM 0,1", "error F"},

    // EX
    {kZ80, "EX AF,AF'", "08"},
    {kZ80, "EX DE,HL", "EB"},
    {kZ80, "EX (SP),HL", "E3"},
    {kZ80, "EX (SP),IX", "DDE3"},
    {kZ80, "EX (SP),IY", "FDE3"},
    {kZ80, "EX AF',AF", "08"},                       // extended syntax: swapped order
    {kZ80, "EX HL,DE", "EB"},                        // extended syntax: swapped order
    {kZ80, "EX HL,(SP)", "E3"},                      // extended syntax: swapped order
    {kZ80, "EX IX,(SP)", "DDE3"},                    // extended syntax: swapped order
    {kZ80, "EX IY,(SP)", "FDE3"},                    // extended syntax: swapped order
    {kStrict, "EX AF,AF'", "08"},
    {kStrict, "EX DE,HL", "EB"},
    {kStrict, "EX (SP),IX", "DDE3"},
    {kStrict, "EX AF',AF", "error G"},               // strict syntax: no swapped order
    {kStrict, "EX HL,DE", "error G"},                // strict syntax: no swapped order
    {kStrict, "EX HL,(SP)", "error G"},              // strict syntax: no swapped order
    {kStrict, "EX IX,(SP)", "error G"},              // strict syntax: no swapped order
    {kStrict, "EX IY,(SP)", "error G"},              // strict syntax: no swapped order
    {kZ80, "EX AF,AF", "error G"},
    {kZ80, "EX BC,DE", "error G"},
    {kZ80, "EX (SP),BC", "error G"},
    {kZ80, "EX", "error C"},
    {kZ80, "EX DE", "error E"},
    {kZ80, "EX DE,HL,BC", "error F"},

    // PUSH
    {kZ80, "PUSH BC", "C5"},
    {kZ80, "PUSH DE", "D5"},
    {kZ80, "PUSH HL", "E5"},
    {kZ80, "PUSH AF", "F5"},
    {kZ80, "PUSH IX", "DDE5"},
    {kZ80, "PUSH IY", "FDE5"},
    {kZ80, "PUSH SP", "error G"},                    // no SP, AF takes its place
    {kZ80, "PUSH A", "error G"},
    {kZ80, "PUSH NN", "error G"},
    {kZ80, "PUSH", "error C"},
    {kZ80, "PUSH BC,DE", "error F"},

    // POP
    {kZ80, "POP BC", "C1"},
    {kZ80, "POP DE", "D1"},
    {kZ80, "POP HL", "E1"},
    {kZ80, "POP AF", "F1"},
    {kZ80, "POP IX", "DDE1"},
    {kZ80, "POP IY", "FDE1"},
    {kZ80, "POP SP", "error G"},                     // no SP, AF takes its place
    {kZ80, "POP A", "error G"},
    {kZ80, "POP NN", "error G"},
    {kZ80, "POP", "error C"},
    {kZ80, "POP BC,DE", "error F"},

    // IN
    {kZ80, "IN A,(N)", "DB56"},
    {kZ80, "IN A,(0)", "DB00"},
    {kZ80, "IN A,(255)", "DBFF"},
    {kZ80, "IN A,(0FEH)", "DBFE"},
    {kZ80, "IN A,(256)", "error D"},                 // port 0..255
    {kZ80, "IN A,(-1)", "error D"},                  // port 0..255
    {kZ80, "IN B,(C)", "ED40"},
    {kZ80, "IN C,(C)", "ED48"},
    {kZ80, "IN D,(C)", "ED50"},
    {kZ80, "IN E,(C)", "ED58"},
    {kZ80, "IN H,(C)", "ED60"},
    {kZ80, "IN L,(C)", "ED68"},
    {kZ80, "IN A,(C)", "ED78"},
    {kZ80, "IN B,(10H)", "error G"},                 // only A with a port number
    {kZ80, "IN (HL),(C)", "error G"},
    {kZ80, "IN A,10H", "error G"},                   // port must be in parentheses
    {kZ80, "IN A,C", "error G"},                     // port must be in parentheses
    {kZ80, "IN F,(C)", "error G"},                   // Z80 without UNDOCINSTR
    {kUndoc, "IN F,(C)", "ED70"},                    // undocumented
    {kZ80, "IN BC,(C)", "error G"},
    {kZ80, "IN", "error C"},
    {kZ80, "IN A", "error E"},
    {kZ80, "IN A,(C),1", "error F"},

    // OUT
    {kZ80, "OUT (N),A", "D356"},
    {kZ80, "OUT (0),A", "D300"},
    {kZ80, "OUT (255),A", "D3FF"},
    {kZ80, "OUT (256),A", "error D"},                // port 0..255
    {kZ80, "OUT (-1),A", "error D"},                 // port 0..255
    {kZ80, "OUT (C),B", "ED41"},
    {kZ80, "OUT (C),C", "ED49"},
    {kZ80, "OUT (C),D", "ED51"},
    {kZ80, "OUT (C),E", "ED59"},
    {kZ80, "OUT (C),H", "ED61"},
    {kZ80, "OUT (C),L", "ED69"},
    {kZ80, "OUT (C),A", "ED79"},
    {kZ80, "OUT (10H),B", "error G"},                // only A with a port number
    {kZ80, "OUT (C),(HL)", "error G"},
    {kZ80, "OUT 10H,A", "error G"},                  // port must be in parentheses
    {kZ80, "OUT (C),0", "error G"},                  // Z80 without UNDOCINSTR
    {kUndoc, "OUT (C),0", "ED71"},                   // undocumented
    {kUndoc, "OUT (C),1", "error G"},                // only the constant 0
    {kZ80, "OUT", "error C"},
    {kZ80, "OUT (C)", "error E"},
    {kZ80, "OUT (C),A,B", "error F"},

    // LD 8-bit register to register
    {kZ80, "LD B,B", "40"},
    {kZ80, "LD B,C", "41"},
    {kZ80, "LD B,H", "44"},
    {kZ80, "LD C,D", "4A"},
    {kZ80, "LD C,L", "4D"},
    {kZ80, "LD D,E", "53"},
    {kZ80, "LD D,(HL)", "56"},
    {kZ80, "LD E,H", "5C"},
    {kZ80, "LD E,A", "5F"},
    {kZ80, "LD H,B", "60"},
    {kZ80, "LD H,L", "65"},
    {kZ80, "LD L,C", "69"},
    {kZ80, "LD L,(HL)", "6E"},
    {kZ80, "LD (HL),D", "72"},
    {kZ80, "LD (HL),A", "77"},
    {kZ80, "LD A,B", "78"},
    {kZ80, "LD A,E", "7B"},
    {kZ80, "LD A,A", "7F"},
    {kZ80, "LD (HL),(HL)", "error G"},               // would be HALT

    // LD 8-bit immediate
    {kZ80, "LD B,N", "0656"},
    {kZ80, "LD E,N", "1E56"},
    {kZ80, "LD H,N", "2656"},
    {kZ80, "LD (HL),N", "3656"},
    {kZ80, "LD A,N", "3E56"},
    {kZ80, "LD A,-128", "3E80"},
    {kZ80, "LD B,255", "06FF"},
    {kZ80, "LD (HL),0FFH", "36FF"},
    {kZ80, "LD C,-1", "0EFF"},
    {kZ80, "LD A,256", "error D"},
    {kZ80, "LD E,-129", "error D"},
    {kZ80, "LD (HL),256", "error D"},
    {kZ80, "LD A,'Z'", "3E5A"},

    // LD indexed
    {kZ80, "LD B,(IX+5)", "DD4605"},
    {kZ80, "LD (IY+0),B", "FD7000"},
    {kZ80, "LD C,(IY-1)", "FD4EFF"},
    {kZ80, "LD (IX+127),C", "DD717F"},
    {kZ80, "LD D,(IX)", "DD5600"},
    {kZ80, "LD (IY-128),D", "FD7280"},
    {kZ80, "LD E,(IY+0)", "FD5E00"},
    {kZ80, "LD (IX+DIS),E", "DD7305"},
    {kZ80, "LD H,(IX+127)", "DD667F"},
    {kZ80, "LD (IY+7FH),H", "FD747F"},
    {kZ80, "LD L,(IY-128)", "FD6E80"},
    {kZ80, "LD (IX+5),L", "DD7505"},
    {kZ80, "LD A,(IY+7FH)", "FD7E7F"},
    {kZ80, "LD (IX),A", "DD7700"},
    {kZ80, "LD (IX+5),N", "DD360556"},
    {kZ80, "LD (IY-128),255", "FD3680FF"},
    {kZ80, "LD (IX),-128", "DD360080"},
    {kZ80, "LD (IY+127),0", "FD367F00"},
    {kZ80, "LD (IX+5),256", "error D"},
    {kZ80, "LD (IX+128),0", "error D"},
    {kZ80, "LD A,(IX+127)", "DD7E7F"},
    {kZ80, "LD A,(IX+128)", "error D"},
    {kZ80, "LD A,(IY-129)", "error D"},
    {kZ80, "LD (HL),(IX+1)", "error G"},             // no (HL) with an indexed operand
    {kZ80, "LD (IX+1),(HL)", "error G"},
    {kZ80, "LD (IX+1),(IY+1)", "error G"},
    {kZ80, "LD (IX+1),(NN)", "error G"},

    // LD with A: (BC), (DE), I, R, memory address
    {kZ80, "LD A,(BC)", "0A"},
    {kZ80, "LD A,(DE)", "1A"},
    {kZ80, "LD (BC),A", "02"},
    {kZ80, "LD (DE),A", "12"},
    {kZ80, "LD A,I", "ED57"},
    {kZ80, "LD A,R", "ED5F"},
    {kZ80, "LD I,A", "ED47"},
    {kZ80, "LD R,A", "ED4F"},
    {kZ80, "LD A,(NN)", "3A3412"},
    {kZ80, "LD A,(0)", "3A0000"},
    {kZ80, "LD A,(65535)", "3AFFFF"},
    {kZ80, "LD A,(65536)", "error D"},
    {kZ80, "LD A,(-1)", "error D"},                  // EvalAddress takes no negative values
    {kZ80, "LD (NN),A", "323412"},
    {kZ80, "LD (0FFFFH),A", "32FFFF"},
    {kZ80, "LD (10000H),A", "error D"},
    {kZ80, "LD B,(BC)", "error G"},                  // (BC)/(DE) only with A
    {kZ80, "LD (DE),B", "error G"},
    {kZ80, "LD (BC),5", "error G"},
    {kZ80, "LD I,B", "error G"},                     // I/R only with A
    {kZ80, "LD R,5", "error G"},
    {kZ80, "LD B,I", "error G"},
    {kZ80, "LD B,(NN)", "error G"},                  // memory address only with A
    {kZ80, "LD (NN),B", "error G"},
    {kZ80, "LD A,BC", "error G"},                    // 16-bit register into A
    {kZ80, "LD B,HL", "error G"},
    {kZ80, "LD (HL),IX", "error G"},

    // LD 16-bit
    {kZ80, "LD BC,NN", "013412"},
    {kZ80, "LD DE,NN", "113412"},
    {kZ80, "LD HL,NN", "213412"},
    {kZ80, "LD SP,NN", "313412"},
    {kZ80, "LD IX,NN", "DD213412"},
    {kZ80, "LD IY,NN", "FD213412"},
    {kZ80, "LD BC,65535", "01FFFF"},                 // EvalWord: highest value
    {kZ80, "LD DE,-32768", "110080"},                // EvalWord: lowest value
    {kZ80, "LD HL,-1", "21FFFF"},
    {kZ80, "LD SP,0", "310000"},
    {kZ80, "LD IX,65536", "error D"},
    {kZ80, "LD IY,-32769", "error D"},
    {kZ80, "LD BC,(NN)", "ED4B3412"},
    {kZ80, "LD DE,(NN)", "ED5B3412"},
    {kZ80, "LD HL,(NN)", "2A3412"},
    {kZ80, "LD SP,(NN)", "ED7B3412"},
    {kZ80, "LD IX,(NN)", "DD2A3412"},
    {kZ80, "LD IY,(NN)", "FD2A3412"},
    {kZ80, "LD (NN),BC", "ED433412"},
    {kZ80, "LD (NN),DE", "ED533412"},
    {kZ80, "LD (NN),HL", "223412"},
    {kZ80, "LD (NN),SP", "ED733412"},
    {kZ80, "LD (NN),IX", "DD223412"},
    {kZ80, "LD (NN),IY", "FD223412"},
    {kZ80, "LD HL,(0)", "2A0000"},
    {kZ80, "LD (65535),HL", "22FFFF"},
    {kZ80, "LD BC,(65536)", "error D"},
    {kZ80, "LD (-1),SP", "error D"},
    {kZ80, "LD SP,HL", "F9"},
    {kZ80, "LD SP,IX", "DDF9"},
    {kZ80, "LD SP,IY", "FDF9"},
    {kZ80, "LD SP,BC", "error G"},
    {kZ80, "LD HL,SP", "error G"},
    {kZ80, "LD AF,BC", "error G"},
    {kZ80, "LD BC,AF", "error G"},
    {kZ80, "LD BC,SP", "error G"},
    {kZ80, "LD (NN),AF", "error G"},
    {kZ80, "LD (NN),(NN)", "error G"},

    // LD 16-bit register pairs (extended syntax)
    {kZ80, "LD BC,BC", "4049"},                      // two 8-bit loads
    {kZ80, "LD BC,DE", "424B"},                      // two 8-bit loads
    {kZ80, "LD BC,HL", "444D"},                      // two 8-bit loads
    {kZ80, "LD DE,BC", "5059"},                      // two 8-bit loads
    {kZ80, "LD DE,DE", "525B"},                      // two 8-bit loads
    {kZ80, "LD DE,HL", "545D"},                      // two 8-bit loads
    {kZ80, "LD HL,BC", "6069"},                      // two 8-bit loads
    {kZ80, "LD HL,DE", "626B"},                      // two 8-bit loads
    {kZ80, "LD HL,HL", "646D"},                      // two 8-bit loads
    {kStrict, "LD BC,DE", "error G"},                // strict syntax
    {kStrict, "LD HL,BC", "error G"},                // strict syntax
    {kStrict, "LD DE,HL", "error G"},                // strict syntax
    {kZ80, "LD IX,BC", "error G"},                   // not for IX/IY
    {kZ80, "LD IY,DE", "error G"},                   // not for IX/IY
    {kZ80, "LD IX,HL", "error G"},                   // not for IX/IY
    {kZ80, "LD BC,IY", "error G"},

    // LD operand count
    {kZ80, "LD", "error C"},
    {kZ80, "LD A", "error E"},
    {kZ80, "LD A,B,C", "error F"},

    // LD index halves (UNDOCINSTR)
    {kUndoc, "LD B,IXH", "DD44"},
    {kUndoc, "LD IYH,B", "FD60"},
    {kUndoc, "LD IXL,C", "DD69"},
    {kUndoc, "LD C,IYL", "FD4D"},
    {kUndoc, "LD IXH,D", "DD62"},
    {kUndoc, "LD D,IYH", "FD54"},
    {kUndoc, "LD E,IXL", "DD5D"},
    {kUndoc, "LD IYL,E", "FD6B"},
    {kUndoc, "LD A,IXL", "DD7D"},
    {kUndoc, "LD IYL,A", "FD6F"},
    {kUndoc, "LD IXH,IXH", "DD64"},
    {kUndoc, "LD IXH,IXL", "DD65"},
    {kUndoc, "LD IXL,IXH", "DD6C"},
    {kUndoc, "LD IXL,IXL", "DD6D"},
    {kUndoc, "LD IYH,IYL", "FD65"},
    {kUndoc, "LD IYL,IYH", "FD6C"},
    {kUndoc, "LD IYH,IYH", "FD64"},
    {kUndoc, "LD IYL,IYL", "FD6D"},
    {kUndoc, "LD IXH,N", "DD2656"},
    {kUndoc, "LD IXL,255", "DD2EFF"},
    {kUndoc, "LD IYH,-128", "FD2680"},
    {kUndoc, "LD IYL,0", "FD2E00"},
    {kUndoc, "LD IXH,256", "error D"},
    {kUndoc, "LD H,IXL", "error G"},                 // H/L cannot go with an index half
    {kUndoc, "LD L,IXH", "error G"},                 // H/L cannot go with an index half
    {kUndoc, "LD IYH,H", "error G"},                 // H/L cannot go with an index half
    {kUndoc, "LD IXH,IYL", "error G"},               // mixing IX and IY halves
    {kUndoc, "LD IYH,IXH", "error G"},               // mixing IX and IY halves
    {kUndoc, "LD (HL),IXH", "error G"},
    {kUndoc, "LD IXL,(HL)", "error G"},
    {kUndoc, "LD (IX+1),IXH", "error G"},
    {kUndocStrict, "LD B,IXL", "DD45"},              // independent of extended syntax
    {kZ80, "LD B,IXL", "engine 52"},                 // without UNDOCINSTR IXL is a label
    {kZ80, "LD IXL,B", "error G"},                   // without UNDOCINSTR IXL is an expression, not a destination
    {kZ80, "LD A,IYH", "engine 52"},                 // without UNDOCINSTR IYH is a label

    // SL1 (UNDOCINSTR)
    {kUndoc, "SL1 B", "CB30"},
    {kUndoc, "SL1 E", "CB33"},
    {kUndoc, "SL1 L", "CB35"},
    {kUndoc, "SL1 (HL)", "CB36"},
    {kUndoc, "SL1 A", "CB37"},
    {kUndoc, "SL1 (IX+4)", "DDCB0436"},
    {kUndoc, "SL1 (IY-2)", "FDCBFE36"},
    {kUndoc, "SL1 (IX)", "DDCB0036"},
    {kUndoc, "SL1 (IX+128)", "error D"},
    {kUndoc, "SL1 IXH", "error G"},
    {kUndoc, "SL1", "error C"},
    {kUndoc, "SL1 A,B", "error F"},

    // DD CB copy forms (UNDOCINSTR)
    {kUndoc, "RLCLD (IX+5),B", "DDCB0500"},
    {kUndoc, "RLCLD (IY+0),C", "FDCB0001"},
    {kUndoc, "RRCLD (IY-1),D", "FDCBFF0A"},
    {kUndoc, "RLLD (IX),H", "DDCB0014"},
    {kUndoc, "RLLD (IY-128),L", "FDCB8015"},
    {kUndoc, "RRLD (IY+0),A", "FDCB001F"},
    {kUndoc, "SLALD (IX+127),C", "DDCB7F21"},
    {kUndoc, "SLALD (IY+7FH),D", "FDCB7F22"},
    {kUndoc, "SRALD (IY-128),E", "FDCB802B"},
    {kUndoc, "SL1LD (IX+DIS),L", "DDCB0535"},
    {kUndoc, "SL1LD (IY-1),A", "FDCBFF37"},
    {kUndoc, "SRLLD (IY+7FH),B", "FDCB7F38"},
    {kUndoc, "RESLD 0,(IX+5),D", "DDCB0582"},
    {kUndoc, "RESLD 1,(IY-1),E", "FDCBFF8B"},
    {kUndoc, "RESLD 2,(IX),H", "DDCB0094"},
    {kUndoc, "RESLD 3,(IY+0),L", "FDCB009D"},
    {kUndoc, "RESLD 4,(IX+127),A", "DDCB7FA7"},
    {kUndoc, "RESLD 5,(IY-128),B", "FDCB80A8"},
    {kUndoc, "RESLD 6,(IX+DIS),C", "DDCB05B1"},
    {kUndoc, "RESLD 7,(IY+7FH),D", "FDCB7FBA"},
    {kUndoc, "RESLD 8,(IX+1),A", "error D"},         // bit number 0..7
    {kUndoc, "RESLD 0,(IX+128),A", "error D"},
    {kUndoc, "RESLD 0,(IX+1)", "error I"},           // third operand missing
    {kUndoc, "RESLD 0,(HL),A", "error G"},           // indexed memory operand only
    {kUndoc, "RESLD 0,(IX+1),(HL)", "error G"},      // copy register B..A only
    {kUndoc, "RESLD", "error C"},
    {kUndoc, "RESLD 0", "error E"},
    {kUndoc, "RESLD 0,(IX+1),A,B", "error F"},
    {kUndoc, "SETLD 0,(IX+5),E", "DDCB05C3"},
    {kUndoc, "SETLD 1,(IY-1),H", "FDCBFFCC"},
    {kUndoc, "SETLD 2,(IX),L", "DDCB00D5"},
    {kUndoc, "SETLD 3,(IY+0),A", "FDCB00DF"},
    {kUndoc, "SETLD 4,(IX+127),B", "DDCB7FE0"},
    {kUndoc, "SETLD 5,(IY-128),C", "FDCB80E9"},
    {kUndoc, "SETLD 6,(IX+DIS),D", "DDCB05F2"},
    {kUndoc, "SETLD 7,(IY+7FH),E", "FDCB7FFB"},
    {kUndoc, "SETLD 8,(IX+1),A", "error D"},         // bit number 0..7
    {kUndoc, "SETLD 0,(IX+128),A", "error D"},
    {kUndoc, "SETLD 0,(IX+1)", "error I"},           // third operand missing
    {kUndoc, "SETLD 0,(IX+1),IXH", "error G"},
    {kUndoc, "RLCLD (IX+128),A", "error D"},
    {kUndoc, "RLCLD (HL),B", "error G"},             // indexed memory operand only
    {kUndoc, "SRALD (IX+1),(HL)", "error G"},        // copy register B..A only
    {kUndoc, "SRLLD (IX+1),BC", "error G"},
    {kUndoc, "SLALD (IY+1),IYL", "error G"},
    {kUndoc, "RLLD (IX+1)", "error E"},
    {kUndoc, "RLLD (IX+1),A,B", "error F"},
    {kUndocStrict, "SETLD 1,(IY+2),B", "FDCB02C8"},
    {kZ80, "SL1 A", "unknown command SL1"},          // not in the command list without UNDOCINSTR
    {kZ80, "RESLD 0,(IX+1),A", "unknown command RESLD"}, // not in the command list without UNDOCINSTR
    {kZ80, "SL1LD (IX+1),A", "unknown command SL1LD"},

    // Z180 instructions
    {kZ80180, "SLP", "ED76"},
    {kHD64180, "SLP", "ED76"},
    {kHD64180, "OTIM", "ED83"},
    {kHD64180, "OTIMR", "ED93"},
    {kHD64180, "OTDM", "ED8B"},
    {kHD64180, "OTDMR", "ED9B"},
    {kHD64180, "MLT BC", "ED4C"},
    {kHD64180, "MLT DE", "ED5C"},
    {kHD64180, "MLT HL", "ED6C"},
    {kHD64180, "MLT SP", "ED7C"},
    {kZ80180, "MLT HL", "ED6C"},
    {kHD64180, "MLT IX", "error G"},
    {kHD64180, "MLT", "error C"},
    {kHD64180, "MLT BC,DE", "error F"},
    {kHD64180, "SLP A", "error B"},                  // no operand expected
    {kZ80180, "OTIMR 1", "error B"},                 // no operand expected
    {kHD64180, "IN0 B,(N)", "ED0056"},
    {kZ80180, "OUT0 (N),B", "ED0156"},
    {kZ80180, "IN0 C,(N)", "ED0856"},
    {kHD64180, "OUT0 (N),C", "ED0956"},
    {kHD64180, "IN0 D,(N)", "ED1056"},
    {kZ80180, "OUT0 (N),D", "ED1156"},
    {kZ80180, "IN0 E,(N)", "ED1856"},
    {kHD64180, "OUT0 (N),E", "ED1956"},
    {kHD64180, "IN0 H,(N)", "ED2056"},
    {kZ80180, "OUT0 (N),H", "ED2156"},
    {kZ80180, "IN0 L,(N)", "ED2856"},
    {kHD64180, "OUT0 (N),L", "ED2956"},
    {kHD64180, "IN0 A,(N)", "ED3856"},
    {kZ80180, "OUT0 (N),A", "ED3956"},
    {kHD64180, "IN0 F,(N)", "ED3056"},
    {kHD64180, "IN0 A,(0)", "ED3800"},
    {kHD64180, "IN0 A,(255)", "ED38FF"},
    {kHD64180, "IN0 A,(256)", "error D"},            // port 0..255
    {kHD64180, "IN0 B,(-1)", "error D"},             // port 0..255
    {kHD64180, "IN0 A,10H", "error G"},              // port must be in parentheses
    {kHD64180, "IN0 (HL),(10H)", "error G"},
    {kHD64180, "IN0", "error C"},
    {kHD64180, "IN0 A", "error E"},
    {kHD64180, "OUT0 (0),A", "ED3900"},
    {kHD64180, "OUT0 (255),B", "ED01FF"},
    {kHD64180, "OUT0 (256),A", "error D"},           // port 0..255
    {kHD64180, "OUT0 (10H),(HL)", "error G"},
    {kHD64180, "OUT0", "error C"},
    {kHD64180, "OUT0 (10H)", "error E"},
    {kHD64180, "TSTIO N", "ED7456"},
    {kHD64180, "TSTIO 255", "ED74FF"},
    {kHD64180, "TSTIO -128", "ED7480"},
    {kHD64180, "TSTIO 256", "error D"},
    {kHD64180, "TSTIO", "error C"},
    {kHD64180, "TST B", "ED04"},
    {kZ80180, "TST C", "ED0C"},
    {kHD64180, "TST D", "ED14"},
    {kZ80180, "TST E", "ED1C"},
    {kHD64180, "TST H", "ED24"},
    {kZ80180, "TST L", "ED2C"},
    {kHD64180, "TST (HL)", "ED34"},
    {kZ80180, "TST A", "ED3C"},
    {kHD64180, "TST N", "ED6456"},
    {kZ80180, "TST -128", "ED6480"},
    {kHD64180, "TST 256", "error D"},
    {kHD64180, "TST A,B", "ED04"},                   // extended syntax: A,x
    {kHD64180, "TST A,(HL)", "ED34"},                // extended syntax: A,x
    {kZ80180, "TST A,N", "ED6456"},                  // extended syntax: A,x
    {kHD64180Strict, "TST A,B", "error F"},          // strict syntax: one operand only
    {kHD64180Strict, "TST B", "ED04"},
    {kHD64180, "TST B,C", "error G"},                // first operand must be A
    {kHD64180, "TST (IX+1)", "error G"},             // only r, (HL) and n
    {kHD64180, "TST (NN)", "error G"},
    {kHD64180, "TST", "error C"},
    {kHD64180, "IN F,(C)", "ED70"},                  // accepted on the Z180 without UNDOCINSTR
    {kZ80180, "IN F,(C)", "ED70"},
    {kHD64180, "OUT (C),0", "error G"},              // undocumented Z80 form, not on the Z180
    {kZ80180, "OUT (C),0", "error G"},
    {kHD64180, "LD B,IXL", "engine 52"},             // no index halves on the Z180
    {kHD64180Undoc, "LD B,IXL", "engine 52"},        // UNDOCINSTR is switched off for the Z180
    {kHD64180, "SL1 A", "unknown command SL1"},      // undocumented set not in the command list
    {kHD64180Undoc, "SL1 A", "unknown command SL1"},
    {kZ80180, "RLCLD (IX+1),A", "unknown command RLCLD"},
    {kHD64180, "RST 1", "CF"},                       // extended syntax applies to the Z180 as well
    {kHD64180Strict, "RST 1", "error G"},
    {kHD64180, "LD BC,DE", "424B"},
    {kHD64180, "LD A,(IX+5)", "DD7E05"},             // the Z80 set stays
    {kZ80180, "IM 2", "ED5E"},
    {kZ80, "MLT BC", "unknown command MLT"},         // Z180 only
    {kUndoc, "SLP", "unknown command SLP"},          // Z180 only
    {kZ80, "TST A", "unknown command TST"},          // Z180 only
};

class Z80EncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Z80EncodingTest, Encodes)
{
    const EncodingCase& c = GetParam();
    TBackendHarness h;
    h.setOptions(std::string(kBase) + c.options);
    h.defineLabel("NN", 0x1234);
    h.defineLabel("N", 0x56);
    h.defineLabel("DIS", 5);
    h.defineLabel("TARGET", 0x1010);
    EXPECT_EQ(h.assemble(c.line, 0x1000), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, Z80EncodingTest, ::testing::ValuesIn(kCases));

// Pass 1: nothing is evaluated. Values and addresses are placeholders of the right length, IM and
// RST have fixed texts, and only the operand classes are checked. LATER is never defined; N and NN
// are, and still give placeholders.
const EncodingCase kPass1Cases[] = {
    {kZ80, "LD A,LATER", "3E00"},
    {kZ80, "LD A,N", "3E00"},
    {kZ80, "LD A,300", "3E00"},                      // no range check yet
    {kZ80, "LD (HL),LATER", "3600"},
    {kZ80, "LD BC,LATER", "010000"},
    {kZ80, "LD IX,NN", "DD210000"},
    {kZ80, "LD HL,(LATER)", "2A0000"},
    {kZ80, "LD DE,(NN)", "ED5B0000"},
    {kZ80, "LD (LATER),A", "320000"},
    {kZ80, "LD (LATER),IY", "FD220000"},
    {kZ80, "LD A,(IX+LATER)", "DD7E00"},             // displacement placeholder
    {kZ80, "LD A,(IX+127)", "DD7E00"},
    {kZ80, "LD A,(IX+128)", "DD7E00"},               // out of range only in pass 2
    {kZ80, "LD (IY+LATER),LATER", "FD360000"},
    {kZ80, "LD (IX-5),C", "DD7100"},
    {kZ80, "ADD A,LATER", "C600"},
    {kZ80, "CP (NN)", "FE00"},
    {kZ80, "XOR (IY+3)", "FDAE00"},
    {kZ80, "LD B,IXL", "0600"},                      // IXL is an expression without UNDOCINSTR
    {kZ80, "JP LATER", "C30000"},
    {kZ80, "CALL NZ,LATER", "C40000"},
    {kZ80, "JR LATER", "1800"},                      // distance placeholder
    {kZ80, "JR NC,$+200", "3000"},                   // out of reach only in pass 2
    {kZ80, "DJNZ LATER", "1000"},
    {kZ80, "IM 0", "ED46"},
    {kZ80, "IM 1", "ED46"},
    {kZ80, "IM 2", "ED46"},
    {kZ80, "IM 3", "ED46"},
    {kZ80, "IM LATER", "ED46"},
    {kZ80, "RST 0", "C7"},
    {kZ80, "RST 38H", "C7"},
    {kZ80, "RST LATER", "C7"},
    {kZ80, "RST 9", "C7"},
    {kStrict, "RST 1", "C7"},
    {kZ80, "BIT LATER,(HL)", "CB46"},                // bit number placeholder 0
    {kZ80, "SET 7,B", "CBC0"},
    {kZ80, "RES 3,(IX+LATER)", "DDCB0086"},
    {kZ80, "IN A,(LATER)", "DB00"},
    {kZ80, "IN A,(300)", "DB00"},
    {kZ80, "OUT (LATER),A", "D300"},
    {kUndoc, "LD IXH,LATER", "DD2600"},
    {kUndoc, "SL1 (IX+LATER)", "DDCB0036"},
    {kUndoc, "RESLD 7,(IX+LATER),A", "DDCB0087"},
    {kUndoc, "SETLD LATER,(IY+1),B", "FDCB00C0"},
    {kUndoc, "RLCLD (IY+LATER),E", "FDCB0003"},
    {kHD64180, "IN0 B,(LATER)", "ED0000"},
    {kHD64180, "OUT0 (LATER),A", "ED3900"},
    {kHD64180, "TSTIO LATER", "ED7400"},
    {kZ80180, "TST LATER", "ED6400"},
    // class and count errors already show in pass 1
    {kZ80, "LD (HL),(HL)", "error G"},
    {kZ80, "LD A,BC", "error G"},
    {kZ80, "PUSH SP", "error G"},
    {kZ80, "JR PO,LATER", "error G"},
    {kZ80, "ADD IX,HL", "error G"},
    {kZ80, "AND B,C", "error G"},
    {kZ80, "IN B,(LATER)", "error G"},
    {kZ80, "OUT (LATER),B", "error G"},
    {kZ80, "CP B,C", "error G"},
    {kZ80, "CP A,LATER", "FE00"},
    {kStrict, "CP A,B", "error F"},
    {kStrict, "AND A,B", "error F"},
    {kStrict, "EX AF',AF", "error G"},
    {kStrict, "LD BC,DE", "error G"},
    {kUndoc, "LD H,IXL", "error G"},
    {kUndoc, "RESLD 0,(IX+1)", "error I"},
    {kHD64180, "OUT (C),0", "error G"},
    {kZ80, "LD", "error C"},
    {kZ80, "LD A", "error E"},
    {kZ80, "LD A,B,C", "error F"},
    {kZ80, "NOP 1", "error B"},
};

class Z80Pass1Test : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Z80Pass1Test, WritesPlaceholders)
{
    const EncodingCase& c = GetParam();
    TBackendHarness h;
    h.setOptions(std::string(kBase) + c.options);
    h.defineLabel("NN", 0x1234);
    h.defineLabel("N", 0x56);
    EXPECT_EQ(h.assemble(c.line, 0x1000, 1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Pass1, Z80Pass1Test, ::testing::ValuesIn(kPass1Cases));

} // namespace
