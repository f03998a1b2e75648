// The frame every CPU back-end is built on: the evaluation callback, value conversions, operand
// counts and error letters. A back-end reports an instruction error by throwing AssemblerError.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "AssemblerError.h"
#include "BackendExports.h"
#include "StringList.h"

namespace backend {

// Error letters "A" to "G" mean the same in every back-end.
namespace letter {
constexpr char kSyntax = 'A';
constexpr char kNoParameterExpected = 'B';
constexpr char kParameterExpected = 'C';
constexpr char kOutOfRange = 'D';
constexpr char kSecondParameterExpected = 'E';
constexpr char kTooManyParameters = 'F';
constexpr char kInvalidArgument = 'G';
} // namespace letter

[[noreturn]] inline void fail(char code) { throw AssemblerError(code); }

void setEvaluator(TEvalFunction eval);
// Evaluates through the engine; the engine's own errors pass through unchanged.
int32_t evaluate(const std::string& expression);

// The low 8 bits of a value as two upper-case hexadecimal digits.
std::string ByteToHex(int32_t value);
// Low byte first.
std::string WordToHex(int32_t value);
// The machine code of one instruction, kept in place (an instruction is encoded for every source
// line in two passes): no instruction of the four families is longer than kMaxBytes (the longest,
// an MCS-48 conditional jump expanded across a page end, takes ten).
class TInstructionCode {
public:
    static constexpr std::size_t kMaxBytes = 16;

    void add(int32_t byte)
    {
        if (count_ == kMaxBytes)
            fail(0); // an encoder's own error, reported as an internal one
        bytes_[count_++] = static_cast<uint8_t>(byte);
    }
    // Low byte first.
    void addWord(int32_t word)
    {
        add(word & 0xFF);
        add((word >> 8) & 0xFF);
    }
    std::size_t size() const { return count_; }
    // Two upper-case hexadecimal digits per byte.
    std::string hex() const;

private:
    std::array<uint8_t, kMaxBytes> bytes_{};
    std::size_t count_ = 0;
};

// -128..255 (negative values plus 256), else "D".
int32_t EvalByte(const std::string& expression);
// -128..127, else "D".
int32_t EvalSignedByte(const std::string& expression);
// -32768..65535 (negative values plus 65536), else "D".
int32_t EvalWord(const std::string& expression);
// 0..65535, else "D".
int32_t EvalAddress(const std::string& expression);

// Operand count check: fewer than min gives "C" (or "E" when one of two is missing, or the third
// letter when two of three are missing), more than max gives "F" ("B" when none are allowed).
void checkOperandCount(const TStringList& operands, std::size_t min, std::size_t max, char thirdMissing = 'C');

// Text of an error letter: the common letters, then the back-end's own, else "unknown".
struct TErrorLetterText {
    char letter;
    const char* german;
    const char* english;
};
std::string errorLetterText(int32_t code, int32_t language, const TErrorLetterText* own, std::size_t ownCount);

// Folder of this back-end library (the program directory), ending in "/": processor files lie there.
std::string libraryDirectory();

// " WORD WORD " form of a word list: a blank in front and one after every word.
void appendWord(std::string& list, std::string_view word);

} // namespace backend
