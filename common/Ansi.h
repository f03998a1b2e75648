// Windows-1252 character helpers: upper-casing as the engine and the editor do it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ansi {

// Upper-case mapping of every Windows-1252 byte.
extern const std::array<unsigned char, 256> kUpper;

inline char toUpper(char c) { return static_cast<char>(kUpper[static_cast<unsigned char>(c)]); }
void toUpperInPlace(std::string& text);
std::string upper(std::string_view text);
bool equalNoCase(std::string_view a, std::string_view b);

// Unicode code point of a Windows-1252 byte.
char32_t toUnicode(char c);
// Appends the UTF-8 form of a character of the basic plane.
void appendUtf8(std::string& out, char32_t c);
// Windows-1252 text as UTF-8.
std::string toUtf8(std::string_view text);
// UTF-8 text (a file name of the system) as Windows-1252; characters that Windows-1252 lacks become
// "?", and bytes that are no UTF-8 are kept as they are.
std::string fromUtf8(std::string_view text);
// The same, one byte per character; utf16Columns receives, for every byte of the result, the
// UTF-16 column of its character in the text, and the column after the last one.
std::string fromUtf8(std::string_view text, std::vector<int>* utf16Columns);

} // namespace ansi
