// The 113 AVR mnemonics in the order of the back-end's command numbers (number = index + 1).
#pragma once

#include <iterator>

// Each mnemonic sits at its command number minus one, so kAvrMnemonics[n - 1] names command n: JMP
// is at index 59 and is number 60, and WDR is at index 112 and is number 113.
inline constexpr const char* kAvrMnemonics[] = {
    "ADC",  "ADD",    "ADIW",  "AND",  "ANDI", "ASR",  "BCLR", "BLD",  "BRBC",   "BRBS",   "BRCC",   "BRCS",
    "BREQ", "BRGE",   "BRHC",  "BRHS", "BRID", "BRIE", "BRLO", "BRLT", "BRMI",   "BRNE",   "BRPL",   "BRSH",
    "BRTC", "BRTS",   "BRVC",  "BRVS", "BSET", "BST",  "CALL", "CBI",  "CBR",    "CLC",    "CLH",    "CLI",
    "CLN",  "CLR",    "CLS",   "CLT",  "CLV",  "CLZ",  "COM",  "CP",   "CPC",    "CPI",    "CPSE",   "DEC",
    "EICALL", "EIJMP", "ELPM", "EOR",  "FMUL", "FMULS", "FMULSU", "ICALL", "IJMP", "IN",    "INC",    "JMP",
    "LD",   "LDD",    "LDI",   "LDS",  "LPM",  "LSL",  "LSR",  "MOV",  "MOVW",   "MUL",    "MULS",   "MULSU",
    "NEG",  "NOP",    "OR",    "ORI",  "OUT",  "POP",  "PUSH", "RCALL", "RET",   "RETI",   "RJMP",   "ROL",
    "ROR",  "SBC",    "SBCI",  "SBI",  "SBIC", "SBIS", "SBIW", "SBR",  "SBRC",   "SBRS",   "SEC",    "SEH",
    "SEI",  "SEN",    "SER",   "SES",  "SET",  "SEV",  "SEZ",  "SLEEP", "SPM",   "ST",     "STD",    "STS",
    "SUB",  "SUBI",   "SWAP",  "TST",  "WDR"};
// The size is checked at compile time, so adding or dropping a name stops the build instead of
// silently shifting every later command number.
static_assert(std::size(kAvrMnemonics) == 113);
