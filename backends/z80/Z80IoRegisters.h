// The on-chip I/O registers of the HD64180 and the Z80180, predefined as labels with PREDEFIO.
#pragma once

#include <cstdint>
#include <span>

struct TZ80IoRegister {
    const char* name;
    uint8_t offset; // from the I/O base chosen by PREDEFIO
};

// Registers of both Z180 types, then the ones only the Z80180 has.
std::span<const TZ80IoRegister> z180CommonIoRegisters();
std::span<const TZ80IoRegister> z80180IoRegisters();
