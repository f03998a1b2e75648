// The Z80 / HD64180 / Z80180 instruction encoder: one row per mnemonic, the command list built from
// the rows, and an encoder per operand pattern.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "StringList.h"
#include "Z80Settings.h"

class TZ80Encoding;
struct TZ80Instruction;
using TZ80Encoder = void (TZ80Encoding::*)(const TZ80Instruction&, const TStringList&);

enum class TZ80Group : uint8_t { Base, Undocumented, Z180 };

struct TZ80Instruction {
    const char* mnemonic;
    TZ80Encoder encode;
    uint8_t op1;       // meaning depends on the encoder (base opcode, CB offset, ...)
    uint8_t op2;       // second opcode of the row (immediate form, ED form, ...)
    const char* fixed; // machine code of an instruction without operands
    bool branch;       // coloured apart as a jump or call
};

// Mnemonics in command-number order for the given settings (numbers from 1): one of three lists
// built at compile time, so that looking up the command of an instruction costs nothing.
std::span<const TZ80Instruction* const> z80Mnemonics(const TZ80Settings& settings);
// The register and condition names that follow the mnemonics in the command list.
std::span<const char* const> z80RegisterNames(const TZ80Settings& settings);

// Encodes one instruction to hexadecimal text; errors throw AssemblerError with a letter.
std::string z80Assemble(const TZ80Settings& settings, const TZ80Instruction& instruction, const TStringList& operands,
                        uint8_t pass);

namespace z80letter {
constexpr char kUnreachable = 'H';
constexpr char kThirdParameterExpected = 'I';
} // namespace z80letter
