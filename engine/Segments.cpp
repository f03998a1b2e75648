// Segments: the one emission step every byte passes through, the segment and address directives,
// and the segment files with their Intel HEX copies.
#include <algorithm>
#include <climits>

#include "Ansi.h"
#include "Assembly.h"
#include "FilePaths.h"
#include "IntelHex.h"
#include "ParserExceptions.h"

namespace {
// Five listed bytes take ten hex characters per listing line.
constexpr std::size_t kListedBytes = 5;
// Upper bound for the word width of DEFSEGMENT; 0 there selects the back-end default.
constexpr int32_t kMaxWordWidth = 16;
} // namespace

// Emits count bytes (data, or the fill value when data is null) into the current segment.
void TAssembly::emit(const uint8_t* data, int64_t count, uint8_t fill)
{
    if (count <= 0)
        return;
    TSegment& seg = segment();
    const int64_t width = seg.wordWidth;
    const int64_t before = seg.address;
    int64_t address = before;
    int64_t offset = seg.byteOffset;
    int64_t total = count;
    if (alignOn_) {
        // Rounds up to whole units: width 4 and count 6 give 2 units, total 8.
        const int64_t units = (count + width - 1) / width;
        total = units * width;
        address += units;
    } else {
        // ALIGN OFF packs into the partial unit: width 4, offset 3 and count 6 give address + 2
        // and offset 1, with no fill.
        address += count / width;
        offset += count % width;
        address += offset / width;
        offset %= width;
    }
    // Only the address limit is checked here; byteCount is not bounded.
    if (address > INT32_MAX)
        throw EExprOutOfRange();
    if (total > count)
        reportWarning(errnum::kFillBytes);
    seg.address = static_cast<int32_t>(address);
    seg.byteOffset = static_cast<int32_t>(offset);
    if (seg.sizeLimit > 0 && address > seg.sizeLimit)
        reportWarning(errnum::kSegmentSize);
    // Only the first segment is searched: the throw happens when the searched address lies in the
    // units [before, address) of this emission.
    if (current_ == 0 && searchAddress_ >= 0 && before <= searchAddress_ && searchAddress_ < address) {
        foundLocation_ = locationText(':');
        throw ESearchedAddressFound();
    }
    seg.byteCount += total;
    // In other passes only the address and byteCount move, so no checksum, file or listing work is
    // done.
    if (pass_ != 2)
        return;

    // Data is summed byte by byte; a fill run is fill times count mod 0x10000.
    uint32_t sum = 0;
    if (data)
        for (int64_t i = 0; i < count; ++i)
            sum += data[i];
    else
        sum = static_cast<uint32_t>((static_cast<uint64_t>(fill) * static_cast<uint64_t>(count)) & 0xFFFF);
    seg.checksum = static_cast<int32_t>((static_cast<uint32_t>(seg.checksum) + sum) & 0xFFFF);
    // The fill to whole words is written as zero bytes after the data, and bytesWritten counts
    // both, later becoming fileSize.
    if (output_ && !outputOff_ && seg.file.isOpen()) {
        if (data)
            seg.file.write(data, static_cast<std::size_t>(count));
        else
            seg.file.writeFill(fill, count);
        seg.file.writeFill(0, total - count);
        seg.bytesWritten += total;
    }
    // The first emission in pass 2 fixes startAddress unless an ORG already set it.
    if (seg.startAddress == -1)
        seg.startAddress = static_cast<int32_t>(before);
    static const char digits[] = "0123456789ABCDEF";
    // The listing also shows the padding zeros (i >= count), up to ten characters in all.
    for (int64_t i = 0; i < total && lineHex_.size() < 2 * kListedBytes; ++i) {
        const uint8_t b = i < count ? (data ? data[i] : fill) : 0;
        lineHex_.push_back(digits[b >> 4]);
        lineHex_.push_back(digits[b & 15]);
    }
}

void TAssembly::segmentDirective(int32_t number)
{
    switch (number) {
    case directive::ORG:
        orgDirective();
        break;
    case directive::SETBASE:
        setbaseDirective();
        break;
    case directive::ALIGN:
        alignDirective();
        break;
    case directive::OUTPUT:
        outputDirective();
        break;
    case directive::CHKSUM:
    case directive::CHKSUMSTART:
        checksumDirective(number);
        break;
    case directive::DEFSEGMENT:
        // Segments are defined only in pass 1; in pass 2 the DEFSEGMENT line does nothing.
        if (pass_ == 1)
            defsegmentDirective();
        break;
    default:
        // Any other directive number is taken as a segment selection.
        selectSegmentDirective();
        break;
    }
}

void TAssembly::orgDirective()
{
    expectParams(1, 1);
    TSegment& seg = segment();
    // ORG needs the address at a whole unit, so under ALIGN OFF a partial word must be completed
    // first.
    if (seg.byteOffset != 0)
        throw EAlignedAdrRequired();
    // After an ORG or any address advance, ORG may only move forward; the gap becomes zero bytes,
    // e.g. address 0x10, target 0x20 and width 2 emit 32 bytes.
    if (seg.orgDone || seg.address > 0) {
        reportWarning(errnum::kSecondOrg);
        const int32_t target = evalPass1(line_.params.line(0));
        if (target < seg.address)
            throw ESecondOrgAdrFail();
        emit(nullptr, (static_cast<int64_t>(target) - seg.address) * seg.wordWidth);
        seg.orgDone = true;
    } else {
        // The first ORG sets address and startAddress without emitting anything.
        const int32_t target = evalPass1(line_.params.line(0));
        seg.address = target;
        seg.startAddress = target;
        seg.orgDone = true;
    }
}

void TAssembly::setbaseDirective()
{
    expectParams(1, 1);
    if (segment().byteOffset != 0)
        throw EAlignedAdrRequired();
    // SETBASE moves the address counter alone; startAddress and orgDone stay as they were.
    segment().address = evalPass1(line_.params.line(0));
}

void TAssembly::alignDirective()
{
    expectParams(1, 1);
    const std::string word = ansi::upper(line_.params.line(0));
    if (word == "OFF") {
        alignOn_ = false;
    } else if (word == "ON") {
        TSegment& seg = segment();
        // Leaving ALIGN OFF pads the partial word while alignment is still off: width 4 and offset
        // 1 emit 3 zero bytes, giving offset 0 and address + 1.
        if (!alignOn_ && seg.byteOffset != 0)
            emit(nullptr, seg.wordWidth - seg.byteOffset);
        alignOn_ = true;
    } else {
        throw ESyntaxError();
    }
}

void TAssembly::outputDirective()
{
    expectParams(1, 1);
    // In pass 1 only the parameter count is checked; the word is trimmed of blanks before
    // comparing.
    if (pass_ != 2)
        return;
    std::string word = ansi::upper(line_.params.line(0));
    word.erase(0, word.find_first_not_of(' '));
    word.erase(word.find_last_not_of(' ') + 1);
    if (word == "OFF")
        outputOff_ = true;
    else if (word == "ON")
        outputOff_ = false;
    else
        throw ESyntaxError();
}

void TAssembly::checksumDirective(int32_t number)
{
    TSegment& seg = segment();
    if (number == directive::CHKSUMSTART) {
        expectParams(1, 1);
        // Pass 1 uses 0, so the expression is evaluated and range-checked only in pass 2.
        const int32_t value = pass_ == 2 ? eval_.evaluate(line_.params.line(0)) : 0;
        if (value < 0 || value > 0xFFFF)
            throw EExprOutOfRange();
        seg.checksum = value;
        return;
    }
    expectParams(0, 0);
    // Low byte first: checksum 0x1234 emits 0x34, 0x12, and in pass 2 these two bytes are then
    // added to the checksum as well.
    const uint8_t bytes[2] = {static_cast<uint8_t>(seg.checksum & 0xFF), static_cast<uint8_t>((seg.checksum >> 8) & 0xFF)};
    emit(bytes, 2);
}

void TAssembly::includeBinaryDirective()
{
    expectParams(1, 1);
    const std::string name = files_->resolve(line_.params.line(0));
    std::string contents;
    // The file is read in every pass; pass 1 needs only its size to move the address.
    if (!readWholeFile(name, contents))
        throw EFileNotFound();
    if (pass_ == 2)
        emit(reinterpret_cast<const uint8_t*>(contents.data()), static_cast<int64_t>(contents.size()));
    else
        emit(nullptr, static_cast<int64_t>(contents.size()));
}

// DEFSEGMENT "name", width, size [, "file"] (pass 1): the first one claims the implicit segment.
void TAssembly::defsegmentDirective()
{
    expectParams(3, 4);
    TSegment& cur = segment();
    // The lone implicit segment cannot be claimed once it has emitted bytes.
    if (segments_.size() == 1 && cur.implicit && cur.byteCount > 0)
        throw ESegDefTooLate();

    std::string name;
    if (!readQuotedString(line_.params.line(0), name))
        throw ESyntaxError();
    const std::string baseDir = paths::directoryOf(outputBase_);
    std::string fileName;
    if (line_.params.count() == 4) {
        std::string given;
        if (!readQuotedString(line_.params.line(3), given))
            throw ESyntaxError();
        given = paths::toSlashes(given);
        // Relative file names lie in the folder of outputBase_; an empty name stays empty, meaning
        // no output file.
        fileName = given.empty() || paths::isAbsolute(given) ? given : baseDir + given;
    } else if (cur.implicit) {
        // Without a file parameter, claiming the implicit segment keeps its existing file.
        fileName = cur.fileName;
    } else {
        // Characters listed below become blanks and the result is trimmed: "A/B" gives outputBase_
        // + ".A B.BIN"; a name left empty gives ".SEGMENT" plus the segment count + 1, e.g.
        // SEGMENT2 for a second segment.
        std::string cleaned = name;
        for (char& c : cleaned)
            if (std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos)
                c = ' ';
        cleaned.erase(0, cleaned.find_first_not_of(' '));
        cleaned.erase(cleaned.find_last_not_of(' ') + 1);
        fileName = cleaned.empty() ? outputBase_ + ".SEGMENT" + std::to_string(segments_.size() + 1) + ".BIN"
                                   : outputBase_ + "." + cleaned + ".BIN";
    }
    // File names are paths: two that differ in letter case are two files here.
    if (!cur.implicit) {
        // File names must match exactly to clash, while segment names clash regardless of letter
        // case.
        for (const auto& seg : segments_)
            if (seg->fileName == fileName)
                throw ESegDefFilenameTwice();
        for (const auto& seg : segments_)
            if (ansi::equalNoCase(seg->name, name))
                throw ESegDefNameTwice();
    }
    int32_t width = eval_.evaluate(line_.params.line(1));
    if (width < 0 || width > kMaxWordWidth)
        throw EExprOutOfRange();
    // Width 0 takes the back-end's default word width.
    if (width == 0)
        width = setup_.defaultWordWidth;
    // A size of 0 sets no limit.
    const int32_t size = eval_.evaluate(line_.params.line(2));
    if (size < 0)
        throw EExprOutOfRange();

    // The first DEFSEGMENT renames and reconfigures the implicit segment in place instead of
    // adding one.
    if (cur.implicit) {
        cur.name = name;
        cur.wordWidth = width;
        cur.fileName = fileName;
        cur.sizeLimit = size;
        cur.implicit = false;
        return;
    }
    // A new segment is appended but not made current; a segment directive must select it.
    auto seg = std::make_unique<TSegment>();
    seg->name = name;
    seg->wordWidth = width;
    seg->fileName = fileName;
    seg->sizeLimit = size;
    seg->implicit = false;
    segments_.push_back(std::move(seg));
}

void TAssembly::selectSegmentDirective()
{
    expectParams(1, 1);
    std::string name;
    if (!readQuotedString(line_.params.line(0), name))
        throw EUnknownSegment();
    // Searched from the end, so the last of equal names, letter case aside, is selected.
    for (std::size_t i = segments_.size(); i-- > 0;) {
        if (ansi::equalNoCase(segments_[i]->name, name)) {
            current_ = i;
            return;
        }
    }
    throw EUnknownSegment();
}

void TAssembly::openSegmentFiles()
{
    // Relative segment file names are resolved against the main file's folder and stored back.
    const std::string mainDir = paths::directoryOf(mainFile_);
    for (auto& seg : segments_) {
        if (seg->fileName.empty())
            continue;
        if (!paths::isAbsolute(seg->fileName))
            seg->fileName = mainDir + seg->fileName;
        // bytesWritten restarts at 0 for pass 2; files are created only when output_ is set.
        seg->bytesWritten = 0;
        if (output_)
            seg->file.create(seg->fileName);
    }
}

void TAssembly::closeSegmentFiles()
{
    if (!output_)
        return;
    for (auto& seg : segments_) {
        if (seg->fileName.empty())
            continue;
        // Whether the file was open is taken before close(), and fileSize is capped at INT32_MAX.
        const bool written = seg->file.isOpen();
        seg->fileSize = written ? static_cast<int32_t>(std::min<int64_t>(seg->bytesWritten, INT32_MAX)) : 0;
        seg->file.close();
        // The HEX copy is read from the closed segment file and starts at startAddress (0 if none)
        // times wordWidth.
        if (written && options_.intelHex)
            writeIntelHex(seg->fileName, intelHexName(seg->fileName),
                          static_cast<int64_t>(std::max(seg->startAddress, 0)) * seg->wordWidth);
    }
}
