// The AVR instruction encoder: one row per mnemonic in command-number order. Program memory is
// word addressed: every instruction is one or two 16-bit words, written low byte first.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "AvrDevice.h"
#include "StringList.h"

class TAvrEncoding;
struct TAvrInstruction;
using TAvrEncoder = void (TAvrEncoding::*)(const TAvrInstruction&, const TStringList&);

struct TAvrInstruction {
    const char* mnemonic;
    TAvrEncoder encode;
    uint16_t opcode; // the instruction word with every operand field zero
    uint8_t extra;   // row parameter: status bit of a named branch, ...
    bool branch;     // coloured apart as a branch
};

// The 113 mnemonics in command-number order (numbers from 1).
std::span<const TAvrInstruction> avrInstructions();

// Encodes one instruction (command number 1..113) for a device; errors throw AssemblerError.
std::string avrAssemble(const TAvrDevice& device, int32_t command, const TStringList& operands, uint8_t pass);

namespace avrletter {
constexpr char kIoNotImplemented = 'H';
constexpr char kNotAvailable = 'I';
constexpr char kRegister0To31 = 'J';
constexpr char kRegister16To31 = 'K';
constexpr char kRegisterPair = 'L';
constexpr char kRegister16To23 = 'M';
constexpr char kOutsideRom = 'N';
constexpr char kUnreachable = 'O';
constexpr char kUndefinedResult = 'P';
constexpr char kEvenRegister = 'Q';
constexpr char kRomFull = 'R';
} // namespace avrletter
