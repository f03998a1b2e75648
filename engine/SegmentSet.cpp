// Segments and the emission of bytes.
#include "SegmentSet.h"

#include <algorithm>
#include <climits>

#include "Ansi.h"
#include "FilePaths.h"
#include "IntelHex.h"
#include "ParserExceptions.h"

// Drops every segment of an earlier run; the new default segment takes the given word width and
// file name, and all its other fields start at the TSegment defaults.
void TSegmentSet::reset(int32_t wordWidth, std::string firstFile, bool writeFiles, int32_t searchAddress)
{
    segments_.clear();
    auto first = std::make_unique<TSegment>();
    first->wordWidth = wordWidth;
    first->fileName = std::move(firstFile);
    segments_.push_back(std::move(first));
    current_ = 0;
    writeFiles_ = writeFiles;
    searchAddress_ = searchAddress;
    foundLocation_.clear();
}

void TSegmentSet::beginPass()
{
    // Only pass 2 zeroes every segment, checksums included, so the checksum covers the bytes of
    // pass 2 alone; in other passes only the first segment's counters are zeroed below.
    if (state_.pass() == 2) {
        for (auto& seg : segments_) {
            seg->checksum = 0;
            seg->resetCounters();
        }
    }
    current_ = 0;
    current().resetCounters();
    alignOn_ = true;
    outputOff_ = false;
}

bool TSegmentSet::select(std::string_view name)
{
    for (std::size_t i = segments_.size(); i-- > 0;) {
        if (ansi::equalNoCase(segments_[i]->name, name)) {
            current_ = i;
            return true;
        }
    }
    return false;
}

void TSegmentSet::emit(const uint8_t* data, int64_t count, uint8_t fill)
{
    if (count <= 0)
        return;
    // place() moves the address in every pass; checksum, listing and file writing happen only in
    // pass 2.
    const int64_t total = place(count);
    if (state_.pass() != 2)
        return;
    store(data, count, fill);
    // The fill to whole words (total - count) follows the data as zero bytes: width 2 and count 3
    // under ALIGN ON give total 4, so one zero byte is stored.
    store(nullptr, total - count, 0);
}

int64_t TSegmentSet::place(int64_t count)
{
    TSegment& seg = current();
    const int64_t width = seg.wordWidth;
    const int64_t before = seg.address;
    int64_t address = before;
    int64_t offset = seg.byteOffset;
    int64_t total = count;
    if (alignOn_) {
        // Rounds up to whole address units: width 4 and count 6 give units 2, total 8 and address
        // + 2.
        const int64_t units = (count + width - 1) / width;
        total = units * width;
        address += units;
    } else {
        // Without alignment, bytes pack into the partial unit: width 4, offset 3 and count 6 give
        // address + 1, then offset 5, so address + 1 more and offset 1; total stays 6.
        address += count / width;
        offset += count % width;
        address += offset / width;
        offset %= width;
    }
    // Checked before anything is placed, so that no gap past a limit is ever written; a pending
    // ORG gap that only these bytes would follow is dropped with them.
    if (address > INT32_MAX || seg.byteCount + total > kMaxSegmentBytes) {
        seg.pendingGap = 0;
        throw EExprOutOfRange();
    }
    // Only ALIGN ON can make total exceed count, so only it warns about fill bytes.
    if (total > count)
        results_.reportWarning(errnum::kFillBytes);
    seg.address = static_cast<int32_t>(address);
    seg.byteOffset = static_cast<int32_t>(offset);
    // The new end address in units is compared with the limit, so each emission that ends past it
    // warns again.
    if (seg.sizeLimit > 0 && address > seg.sizeLimit)
        results_.reportWarning(errnum::kSegmentSize);
    // Only the first segment is searched; a hit means the searched address lies in [before,
    // address), the units this emission covers, and it throws before byteCount grows.
    if (current_ == 0 && searchAddress_ >= 0 && before <= searchAddress_ && searchAddress_ < address) {
        foundLocation_ = state_.locationText(':');
        throw ESearchedAddressFound();
    }
    seg.byteCount += total;
    // account() reads placedAt_ as the start address of the bytes being stored.
    placedAt_ = static_cast<int32_t>(before);
    return total;
}

void TSegmentSet::emitGap(int64_t count)
{
    if (count <= 0)
        return;
    const int64_t total = place(count);
    if (state_.pass() != 2)
        return;
    TSegment& seg = current();
    // The gap counts at once in the checksum, start address and listing, but its file write is
    // deferred through pendingGap.
    account(seg, nullptr, total, 0);
    if (writesTo(seg))
        seg.pendingGap += total;
}

void TSegmentSet::writeGap(TSegment& seg)
{
    // A pending gap is written only while the file is open; pendingGap is cleared either way.
    if (seg.pendingGap > 0 && seg.file.isOpen())
        seg.file.writeFill(0, seg.pendingGap);
    seg.pendingGap = 0;
}

void TSegmentSet::store(const uint8_t* data, int64_t count, uint8_t fill)
{
    if (count <= 0)
        return;
    TSegment& seg = current();
    account(seg, data, count, fill);
    if (writesTo(seg)) {
        writeGap(seg);
        if (data)
            seg.file.write(data, static_cast<std::size_t>(count));
        else
            seg.file.writeFill(fill, count);
    }
}

void TSegmentSet::account(TSegment& seg, const uint8_t* data, int64_t count, uint8_t fill)
{
    // Data bytes are summed one by one; a fill run is fill times count taken mod 0x10000, e.g.
    // fill 0xFF and count 0x101 give 0xFFFF.
    uint32_t sum = 0;
    if (data)
        for (int64_t i = 0; i < count; ++i)
            sum += data[i];
    else
        sum = static_cast<uint32_t>((static_cast<uint64_t>(fill) * static_cast<uint64_t>(count)) & 0xFFFF);
    // The checksum stays 16-bit: 0xFFF0 plus 0x20 gives 0x0010.
    seg.checksum = static_cast<int32_t>((static_cast<uint32_t>(seg.checksum) + sum) & 0xFFFF);
    if (seg.startAddress == -1)
        seg.startAddress = placedAt_;
    static const char digits[] = "0123456789ABCDEF";
    // Each byte adds two hex digits until the buffer's 2 * kListedBytes characters are full; later
    // bytes of the line are counted but not listed.
    for (int64_t i = 0; i < count && lineBytesLength_ < lineBytes_.size(); ++i) {
        const uint8_t b = data ? data[i] : fill;
        lineBytes_[lineBytesLength_++] = digits[b >> 4];
        lineBytes_[lineBytesLength_++] = digits[b & 15];
    }
}

void TSegmentSet::openFiles(const std::string& mainDirectory)
{
    for (auto& seg : segments_) {
        if (seg->fileName.empty())
            continue;
        // The resolved name is stored back, so closeFiles and the Intel HEX name use the full
        // path.
        if (!paths::isAbsolute(seg->fileName))
            seg->fileName = mainDirectory + seg->fileName;
        // Without writeFiles_ nothing is created, though relative names are still resolved.
        if (writeFiles_ && !seg->file.create(seg->fileName))
            results_.reportOutputFailure(seg->fileName, seg->file.error());
    }
}

void TSegmentSet::closeFiles(bool intelHex)
{
    if (!writeFiles_)
        return;
    for (auto& seg : segments_) {
        if (seg->fileName.empty())
            continue;
        // fileSize stays 0 unless the segment file commits below.
        seg->fileSize = 0;
        // An ORG gap still pending reaches the file before it is finished.
        writeGap(*seg);
        TOutFile& file = seg->file;
        if (!file.isOpen()) {
            if (!file.commit()) // a write failed during the pass
                results_.reportOutputFailure(file.path(), file.error());
            continue;
        }
        TOutFile hex;
        // The HEX copy is made only after a successful flush and is read from the temporary file;
        // its byte address is startAddress (0 if none) times wordWidth, e.g. start 0x100 at width
        // 2 gives 0x200.
        if (intelHex && file.flush()) {
            const std::string hexName = intelHexName(seg->fileName);
            std::string error;
            if (!hex.create(hexName)) {
                results_.reportOutputFailure(hexName, hex.error());
            } else if (!writeIntelHex(file.temporaryPath(), hex,
                                      static_cast<int64_t>(std::max(seg->startAddress, 0)) * seg->wordWidth, error)) {
                hex.abandon();
                results_.reportOutputFailure(hexName, error);
            }
        }
        // The size is read before commit() and later capped at INT32_MAX for fileSize.
        const int64_t size = file.bytesWritten();
        if (!file.commit()) {
            results_.reportOutputFailure(file.path(), file.error());
            continue; // the Intel HEX copy of a failed file is dropped with it
        }
        seg->fileSize = static_cast<int32_t>(std::min<int64_t>(size, INT32_MAX));
        // The HEX copy is committed only after its segment file committed.
        if (!hex.commit())
            results_.reportOutputFailure(hex.path(), hex.error());
    }
}
