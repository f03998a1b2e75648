// The MCS-51 instruction encoder: one row per mnemonic in command-number order; the direct and bit
// addresses are checked against the chosen variant.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Mcs51Processor.h"
#include "StringList.h"

class TMcs51Encoding;
struct TMcs51Instruction;
using TMcs51Encoder = void (TMcs51Encoding::*)(const TMcs51Instruction&, const TStringList&);

struct TMcs51Instruction {
    const char* mnemonic;
    TMcs51Encoder encode;
    uint8_t opcode;    // base opcode of the row (meaning depends on the encoder)
    const char* fixed; // the one operand text of a fixed-operand instruction
};

// The mnemonics in command-number order (numbers from 1); the last is the pseudo-command BIT.
std::span<const TMcs51Instruction> mcs51Instructions();
// The register names that follow the mnemonics in the command list.
std::span<const char* const> mcs51RegisterNames();

// Encodes one instruction to hexadecimal text (BIT gives "LD" + the bit address); errors throw
// AssemblerError with a letter.
std::string mcs51Assemble(const TMcs51Processor& processor, const TMcs51Instruction& instruction,
                          const TStringList& operands, uint8_t pass);

namespace mcs51letter {
constexpr char kUnreachable = 'H';
constexpr char kOtherPage = 'I';
constexpr char kNoSuchBit = 'J';
constexpr char kNotBitAddressable = 'K';
constexpr char kThirdParameterExpected = 'L';
constexpr char kMovAAcc = 'M';
constexpr char kNotAvailable = 'N';
constexpr char kNoSuchAddress = 'O';
} // namespace mcs51letter
