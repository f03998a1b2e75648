// Intel HEX file of a segment's binary file.
#pragma once

#include <cstdint>
#include <string>

class TOutFile;

// Writes the bytes of binPath, placed from startByteAddress on, to an open HEX file: data records
// of up to 32 bytes, an extended linear address record before the first record of every 64 KB
// block above the first, and the end record. The binary is read in blocks, never whole. False when
// it cannot be read (error: the system's reason).
bool writeIntelHex(const std::string& binPath, TOutFile& hex, int64_t startByteAddress, std::string& error);

// HEX name of a segment file: ".BIN" at the end (any case) becomes ".HEX", otherwise ".HEX" is added.
std::string intelHexName(const std::string& segmentFileName);
