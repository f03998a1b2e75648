// The segments of a run and the one emission step every byte passes through: addresses in word
// units, alignment, the size and address limits, the address search, the checksum, the segment
// files with their Intel HEX copies, and the bytes of a line for the listing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "OutputFile.h"
#include "PassState.h"
#include "ResultFileWriter.h"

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
    int64_t pendingGap = 0;    // zero bytes of an ORG gap not yet written to the file (pass 2)
    std::string fileName;      // empty = no output file
    TOutFile file;
    std::string name = "_DEFAULT";
    bool implicit = true; // the segment the run created, until a DEFSEGMENT claims it

    void resetCounters()
    {
        orgDone = false;
        address = 0;
        byteOffset = 0;
        byteCount = 0;
        pendingGap = 0;
    }
};

class TSegmentSet {
public:
    // The most bytes one segment may take in a pass: its file size must stay a 32-bit count.
    static constexpr int64_t kMaxSegmentBytes = 0x7FFFFFFF;

    TSegmentSet(TResultFileWriter& results, const TPassState& state) : results_(results), state_(state) {}

    // Run start: the default segment alone, with the back-end's word width and file firstFile.
    // writeFiles is false for a syntax check; searchAddress < 0 searches nothing.
    void reset(int32_t wordWidth, std::string firstFile, bool writeFiles, int32_t searchAddress);
    // Passes 1 and 2: the first segment becomes current with its counters zeroed (pass 2: every
    // segment, checksums too); ALIGN ON, OUTPUT ON.
    void beginPass();
    void release() { segments_.clear(); }

    TSegment& current() { return *segments_[current_]; }
    const TSegment* first() const { return segments_.empty() ? nullptr : segments_.front().get(); }
    const std::vector<std::unique_ptr<TSegment>>& all() const { return segments_; }
    void add(std::unique_ptr<TSegment> segment) { segments_.push_back(std::move(segment)); }
    // Makes the segment of that name current (letter case aside; the last of equal names); false
    // when there is none.
    bool select(std::string_view name);

    bool alignOn() const { return alignOn_; }
    void setAlignOn(bool on) { alignOn_ = on; }
    bool outputOff() const { return outputOff_; }
    void setOutputOff(bool off) { outputOff_ = off; }

    // Emits count bytes (data, or the fill value when data is null) into the current segment.
    void emit(const uint8_t* data, int64_t count, uint8_t fill = 0);
    // The zero bytes up to the target of a later ORG. They count at once (address, checksum,
    // listing) but reach the file only with the segment's next written byte or when the files are
    // closed; a later emission beyond the size or address limit drops them, so that a run never
    // writes a gap it has already reported as out of range.
    void emitGap(int64_t count);
    // The same in two steps, for bytes read in blocks: place() moves the address over count bytes
    // and returns the bytes they take (with the fill to whole words under ALIGN ON); in pass 2 the
    // caller then hands those bytes to store() in one or more pieces (data null: the fill value).
    int64_t place(int64_t count);
    void store(const uint8_t* data, int64_t count, uint8_t fill = 0);

    // Up to five bytes of the current line as hex text, for the listing.
    static constexpr std::size_t kListedBytes = 5;
    std::string_view lineBytes() const { return {lineBytes_.data(), lineBytesLength_}; }
    void clearLineBytes() { lineBytesLength_ = 0; }
    // "line:macroline:file" of the searched address once it was emitted.
    const std::string& foundLocation() const { return foundLocation_; }

    // Pass 2: creates the segment files (names without a folder lie in mainDirectory).
    void openFiles(const std::string& mainDirectory);
    // After pass 2: records the sizes, writes the Intel HEX copies and puts the files into place;
    // every file that cannot be written is reported.
    void closeFiles(bool intelHex);

private:
    // Checksum, start address and listing bytes of stored bytes.
    void account(TSegment& seg, const uint8_t* data, int64_t count, uint8_t fill);
    bool writesTo(const TSegment& seg) const { return writeFiles_ && !outputOff_ && seg.file.isOpen(); }
    static void writeGap(TSegment& seg);

    TResultFileWriter& results_;
    const TPassState& state_;
    std::vector<std::unique_ptr<TSegment>> segments_;
    std::size_t current_ = 0;
    bool writeFiles_ = true;
    bool alignOn_ = true;
    bool outputOff_ = false;
    int32_t searchAddress_ = -1;
    int32_t placedAt_ = 0; // address of the bytes being stored
    std::string foundLocation_;
    std::array<char, 2 * kListedBytes> lineBytes_{}; // kept in place: written for every line of pass 2
    std::size_t lineBytesLength_ = 0;
};
