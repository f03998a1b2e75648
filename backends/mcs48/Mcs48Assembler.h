// The MCS-48 instruction encoder: one row per mnemonic in command-number order, with the processor
// types that have it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Mcs48Settings.h"
#include "StringList.h"

class TMcs48Encoding;
struct TMcs48Instruction;
using TMcs48Encoder = void (TMcs48Encoding::*)(const TMcs48Instruction&, const TStringList&);

// One bit per processor type (TMcs48Type).
using TMcs48Types = uint8_t;
constexpr TMcs48Types typeBit(TMcs48Type t) { return static_cast<TMcs48Types>(1u << static_cast<int>(t)); }

struct TMcs48Instruction {
    const char* mnemonic;
    TMcs48Encoder encode;
    TMcs48Types available; // types that have the instruction ("J" on the others)
    TMcs48Types listed;    // types whose word list shows it
    uint8_t op1;           // base opcode of the row
    uint8_t op2;           // second opcode (immediate form, opposite jump, ...)
    const char* fixed;     // the one operand text of a fixed-operand instruction
};

std::span<const TMcs48Instruction> mcs48Instructions();
std::span<const char* const> mcs48RegisterNames();

std::string mcs48Assemble(const TMcs48Settings& settings, const TMcs48Instruction& instruction,
                          const TStringList& operands, uint8_t pass);

namespace mcs48letter {
constexpr char kOtherPage = 'H';
constexpr char kOutOfAddressRange = 'I';
constexpr char kNotAvailable = 'J';
} // namespace mcs48letter
