// The layout of a listing line.
#include "ListingLine.h"

#include <cstdio>

#include "LineSplitter.h"

namespace {

constexpr std::size_t kLabelColumnEnd = 40;
constexpr std::size_t kCommandColumnEnd = 50;
constexpr std::size_t kCommentColumn = 65;
constexpr std::size_t kByteColumn = 7;       // after "XXXXXh "
// The byte column spans columns 7 to 17 of the line.
constexpr std::size_t kByteColumnWidth = 11; // ten hex digits and a blank

void padTo(std::string& s, std::size_t length)
{
    if (s.size() < length)
        s.append(length - s.size(), ' ');
}

void composePrefix(int32_t address, std::string_view hexBytes, bool outputOff, std::string& out)
{
    char head[16];
    // The address is masked to 20 bits so that %05X always prints five digits. For example,
    // 0x123456 prints as 23456h.
    std::snprintf(head, sizeof head, "%05Xh ", static_cast<unsigned>(address) & 0xFFFFFu);
    out.assign(head);
    if (outputOff) {
        // With output off, the byte column is blank, so the label still starts at column 18.
        out.append(kByteColumnWidth, ' ');
    } else {
        // At most ten hex digits (five bytes) are shown, and any further bytes are dropped. The
        // padding to column 17 plus a blank puts the label at column 18.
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
    std::string& out = second;
    composePrefix(address, hexBytes, outputOff, out);
    if (!line.label.empty()) {
        out += line.label;
        out.push_back(':');
        // Example: a 23-character label plus its colon ends at 18 + 24 = 42, which is past 40, so
        // it moves to a line of its own.
        if (out.size() > kLabelColumnEnd) {
            // The label gets a line of its own without bytes; the statement follows on the next.
            out.replace(kByteColumn, kByteColumnWidth, kByteColumnWidth, ' ');
            first.swap(out);
            composePrefix(address, hexBytes, outputOff, out);
        }
    }
    padTo(out, kLabelColumnEnd);
    out += line.command;
    // The blank keeps the command apart from the parameters when the command runs past column 50.
    out.push_back(' ');
    padTo(out, kCommandColumnEnd);
    for (std::size_t i = 0; i < line.params.count(); ++i) {
        if (i)
            out.push_back(',');
        out += line.params.line(i);
    }
    if (!line.comment.empty()) {
        // The comment starts at column 65, or right after the parameters when they run past it.
        padTo(out, kCommentColumn);
        out += line.comment;
    }
}
