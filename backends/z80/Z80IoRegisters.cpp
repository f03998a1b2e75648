// Z180 on-chip I/O register offsets from the HD64180 and Z80180 data sheets.
#include "Z80IoRegisters.h"

namespace {

// Offsets are relative to the 64-port block chosen by PREDEFIO, and fillPredefLabels adds the
// base. The offsets rise in order, with gaps where these chips have no common register.
constexpr TZ80IoRegister kCommon[] = {
    {"CNTLA0", 0x00}, {"CNTLA1", 0x01}, {"CNTLB0", 0x02}, {"CNTLB1", 0x03}, {"STAT0", 0x04},  {"STAT1", 0x05},
    {"TDR0", 0x06},   {"TDR1", 0x07},   {"RDR0", 0x08},   {"RDR1", 0x09},   {"CNTR", 0x0A},   {"TRDR", 0x0B},
    {"TMDR0L", 0x0C}, {"TMDR0H", 0x0D}, {"RLDR0L", 0x0E}, {"RLDR0H", 0x0F}, {"TCR", 0x10},    {"TMDR1L", 0x14},
    {"TMDR1H", 0x15}, {"RLDR1L", 0x16}, {"RLDR1H", 0x17}, {"FRC", 0x18},    {"SAR0L", 0x20},  {"SAR0H", 0x21},
    {"SAR0B", 0x22},  {"DAR0L", 0x23},  {"DAR0H", 0x24},  {"DAR0B", 0x25},  {"BCR0L", 0x26},  {"BCR0H", 0x27},
    {"MAR1L", 0x28},  {"MAR1H", 0x29},  {"MAR1B", 0x2A},  {"IAR1L", 0x2B},  {"IAR1H", 0x2C},  {"BCR1L", 0x2E},
    {"BCR1H", 0x2F},  {"DSTAT", 0x30},  {"DMODE", 0x31},  {"DCNTL", 0x32},  {"IL", 0x33},     {"ITC", 0x34},
    {"RCR", 0x36},    {"CBR", 0x38},    {"BBR", 0x39},    {"CBAR", 0x3A},   {"ICR", 0x3F},
};

// These registers fill some of the gaps in kCommon (for example 12h and 1Fh). They are not sorted
// by offset, and labels and highlight words keep this order.
constexpr TZ80IoRegister kZ80180Only[] = {
    {"CCR", 0x1F},    {"ASEXT0", 0x12}, {"ASEXT1", 0x13}, {"ASTC0L", 0x1A}, {"ASTC1L", 0x1C},
    {"ASTC0H", 0x1B}, {"ASTC1H", 0x1D}, {"CMR", 0x1E},    {"IAR1B", 0x2D},  {"OMCR", 0x3E},
};

} // namespace

// Both spans view static arrays, so they stay valid for the whole run.
std::span<const TZ80IoRegister> z180CommonIoRegisters() { return kCommon; }
std::span<const TZ80IoRegister> z80180IoRegisters() { return kZ80180Only; }
