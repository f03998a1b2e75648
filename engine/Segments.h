// A segment: its own address counter, word width and output file.
#pragma once

#include <cstdint>
#include <string>

#include "OutputFiles.h"

struct TSegment {
    int32_t fileSize = 0;      // size of the output file after pass 2
    int32_t startAddress = -1; // address of the first emitted byte or of the first ORG; -1 = none yet
    int32_t wordWidth = 1;     // bytes per address unit, 1..16
    int64_t byteCount = 0;     // bytes emitted in the current pass
    bool orgDone = false;      // an ORG was executed in this pass
    int32_t address = 0;       // in address units
    int32_t byteOffset = 0;    // bytes already placed in the current address unit (ALIGN OFF)
    int32_t sizeLimit = 0;     // 0 = none, else warning 1004 beyond it
    int32_t checksum = 0;      // running 16-bit sum of the bytes emitted in pass 2
    std::string fileName;      // empty = no output file
    TOutFile file;
    int64_t bytesWritten = 0;
    std::string name = "_DEFAULT";
    bool implicit = true; // the segment the run created, until a DEFSEGMENT claims it

    void resetCounters()
    {
        orgDone = false;
        address = 0;
        byteOffset = 0;
        byteCount = 0;
    }
};
