// Output files and the listing line layout.
#include "OutputFiles.h"

#include <algorithm>
#include <iterator>

#include "LineSplitter.h"

// Closes any file still open first, so one object can be reused for a new path; a successful open
// gets a fully buffered 64 KiB stream.
bool TOutFile::create(const std::string& path)
{
    close();
    file_ = std::fopen(path.c_str(), "wb");
    if (file_)
        std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
    return file_ != nullptr;
}

void TOutFile::close()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

// A write that fails (disk full, file too large) closes the file: the rest is ignored at once.
void TOutFile::write(const void* data, std::size_t size)
{
    // A zero size never reaches fwrite, and a count from fwrite that falls short of size is what
    // marks the failure.
    if (file_ && size && std::fwrite(data, 1, size, file_) != size)
        close();
}

void TOutFile::writeFill(uint8_t value, int64_t count)
{
    if (!file_ || count <= 0)
        return;
    // The block is filled only once, with min(count, 4096) bytes, and no chunk written is larger,
    // so unfilled bytes are never written: a count of 10000 writes 4096, 4096 and 1808.
    char block[4096];
    std::fill_n(block, std::min<int64_t>(count, int64_t(sizeof block)), static_cast<char>(value));
    // Testing file_ on each pass ends the loop as soon as a failed write has closed the file.
    while (count > 0 && file_) {
        const std::size_t n = count > int64_t(sizeof block) ? sizeof block : std::size_t(count);
        write(block, n);
        count -= int64_t(n);
    }
}

void TOutFile::writeLine(std::string_view text)
{
    if (!file_)
        return;
    write(text.data(), text.size());
    write("\r\n", 2);
}

namespace {

// Columns count from the start of the line: the label starts after the 18-character prefix, the
// command at 40, the parameters at 50 and the comment at 65.
constexpr std::size_t kLabelColumnEnd = 40;
constexpr std::size_t kCommandColumnEnd = 50;
constexpr std::size_t kCommentColumn = 65;
constexpr std::size_t kByteColumn = 7;       // after "XXXXXh "
constexpr std::size_t kByteColumnWidth = 11; // ten hex digits and a blank

void padTo(std::string& s, std::size_t length)
{
    if (s.size() < length)
        s.append(length - s.size(), ' ');
}

void composePrefix(int32_t address, std::string_view hexBytes, bool outputOff, std::string& out)
{
    char head[16];
    // The address is masked to 20 bits so it fits five hex digits: 0x123456 prints as "23456h ".
    std::snprintf(head, sizeof head, "%05Xh ", static_cast<unsigned>(address) & 0xFFFFFu);
    out.assign(head);
    // With output off the byte field is blank but just as wide, so later columns stay in place;
    // otherwise at most ten hex characters are kept, padded to column 17, plus a blank, so the
    // prefix is 18 characters either way.
    if (outputOff) {
        out.append(kByteColumnWidth, ' ');
    } else {
        out.append(hexBytes.substr(0, 10));
        padTo(out, kByteColumn + 10);
        out.push_back(' ');
    }
}

} // namespace

void composeListingLines(int32_t address, std::string_view hexBytes, bool outputOff, const TSplitLine& line,
                         std::string& first, std::string& second)
{
    first.clear();
    second.clear();
    // out aliases second, which always receives the statement; first stays empty unless the label
    // overflows its column.
    std::string& out = second;
    composePrefix(address, hexBytes, outputOff, out);
    if (!line.label.empty()) {
        out += line.label;
        out.push_back(':');
        // After the 18-character prefix, a label of up to 21 characters plus its colon ends at
        // column 40 and stays; 22 characters reach 41 and move to a line of their own.
        if (out.size() > kLabelColumnEnd) {
            // The label gets a line of its own without bytes; the statement follows on the next.
            out.replace(kByteColumn, kByteColumnWidth, kByteColumnWidth, ' ');
            first.swap(out);
            // The swap left second empty, so the prefix is rebuilt there, bytes included, for the
            // statement line.
            composePrefix(address, hexBytes, outputOff, out);
        }
    }
    padTo(out, kLabelColumnEnd);
    out += line.command;
    // The blank keeps a gap before the parameters even when the command runs past column 50, since
    // padTo only ever adds.
    out.push_back(' ');
    padTo(out, kCommandColumnEnd);
    for (std::size_t i = 0; i < line.params.count(); ++i) {
        if (i)
            out.push_back(',');
        out += line.params.line(i);
    }
    if (!line.comment.empty()) {
        // Parameters that already run past column 65 get the comment appended straight after them
        // with no gap.
        padTo(out, kCommentColumn);
        out += line.comment;
    }
}
