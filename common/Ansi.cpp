// Windows-1252 upper-case table.
#include "Ansi.h"

namespace ansi {

namespace {
// Starts from identity, lowers 'a'..'z' and 0xE0..0xFE (except 0xF7) by 32, then sets four single
// pairs. The table is built by a constexpr function.
constexpr std::array<unsigned char, 256> makeUpper()
{
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<unsigned char>(i);
    for (int c = 'a'; c <= 'z'; ++c)
        t[c] = static_cast<unsigned char>(c - 32);
    for (int c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7) // division sign
            t[c] = static_cast<unsigned char>(c - 32);
    t[0x9A] = 0x8A; // s caron
    t[0x9C] = 0x8C; // oe ligature
    t[0x9E] = 0x8E; // z caron
    t[0xFF] = 0x9F; // y diaeresis
    return t;
}
} // namespace

const std::array<unsigned char, 256> kUpper = makeUpper();

void toUpperInPlace(std::string& text)
{
    // The mapping is byte for byte, so the length never changes.
    for (char& c : text)
        c = toUpper(c);
}

std::string upper(std::string_view text)
{
    std::string out(text);
    toUpperInPlace(out);
    return out;
}

bool equalNoCase(std::string_view a, std::string_view b)
{
    // Upper-casing keeps the length, so texts of different lengths can never match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (toUpper(a[i]) != toUpper(b[i]))
            return false;
    return true;
}

namespace {
// Code points of 0x80..0x9F; the rest of Windows-1252 equals Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

char32_t toUnicode(char c)
{
    const auto b = static_cast<unsigned char>(c);
    // Only 0x80..0x9F need the table. Every other byte equals its Latin-1 code point.
    return b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : b;
}

// Writes one to three bytes. U+00E9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string toUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        appendUtf8(out, toUnicode(c));
    return out;
}

std::string fromUtf8(std::string_view text) { return fromUtf8(text, nullptr); }

std::string fromUtf8(std::string_view text, std::vector<int>* utf16Columns)
{
    std::string out;
    out.reserve(text.size());
    int column = 0;
    if (utf16Columns)
        utf16Columns->clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Length from the lead byte: 0xxxxxxx gives 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4. A
        // continuation byte or any other byte gives 0, which is invalid.
        const std::size_t length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        // A sequence cut off by the end of the text is invalid.
        bool valid = length > 0 && i + length <= text.size();
        // Keeps the payload bits of the lead byte; each continuation byte adds six more.
        char32_t u = length == 1 ? b : length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            valid = (c & 0xC0) == 0x80;
            u = (u << 6) | (c & 0x3F);
        }
        if (utf16Columns)
            utf16Columns->push_back(column);
        if (!valid) {
            // An invalid byte is copied raw and counts one column. The scan restarts at the next
            // byte, so the rest of a broken sequence is copied byte by byte too.
            out.push_back(text[i++]);
            ++column;
            continue;
        }
        i += length;
        column += length == 4 ? 2 : 1; // outside the basic plane: a surrogate pair
        char mapped = '?';
        // ASCII and 0xA0..0xFF keep their byte. Other code points are searched in kHighControls,
        // and those not found become "?".
        if (u < 0x80 || (u >= 0xA0 && u < 0x100)) {
            mapped = static_cast<char>(u);
        } else {
            for (int k = 0; k < 32; ++k)
                if (kHighControls[k] == u)
                    mapped = static_cast<char>(0x80 + k);
        }
        out.push_back(mapped);
    }
    if (utf16Columns)
        utf16Columns->push_back(column);
    return out;
}

} // namespace ansi
