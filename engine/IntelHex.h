// Intel HEX file of a segment's binary file.
#pragma once

#include <cstdint>
#include <string>

// Writes hexPath from the bytes of binPath, placed from startByteAddress on: data records of up to
// 32 bytes, an extended linear address record before the first record of every 64 KB block above
// the first, and the end record. Unreadable or unwritable files are skipped silently.
void writeIntelHex(const std::string& binPath, const std::string& hexPath, int64_t startByteAddress);

// HEX name of a segment file: ".BIN" at the end (any case) becomes ".HEX", otherwise ".HEX" is added.
std::string intelHexName(const std::string& segmentFileName);
