// Back-end frame: value conversions and error letters.
#include "BackendFrame.h"

#include <dlfcn.h>

#include "FilePaths.h"

namespace backend {

namespace {

// This is the process-wide engine callback set through ASM_SETUPEVALFUNCTION; it is null until
// then.
TEvalFunction evaluator = nullptr;

// These letters are searched before a back-end's own table, so a back-end entry with one of them
// is never reached.
constexpr TErrorLetterText kCommonLetters[] = {
    {'A', "Syntaxfehler", "Syntax error"},
    {'B', "Kein Parameter erwartet", "No parameter expected"},
    {'C', "Parameter erwartet", "Parameter expected"},
    {'D', "Ausdruck au\xDF" "erhalb des zul\xE4ssigen Wertebereichs", "Expression out of range"},
    {'E', "Zweiter Parameter erwartet", "Second parameter expected"},
    {'F', "Zu viele Parameter", "Too many parameters"},
    {'G', "Argument hier nicht zul\xE4ssig", "Invalid argument"},
};

constexpr const char* kUnknownGerman = "Unbekannte Fehlernummer - Interner Fehler";
constexpr const char* kUnknownEnglish = "Unknown error code - internal error";

// Throws "D" when v lies outside low..high, bounds included; otherwise v is returned unchanged.
int32_t inRange(int32_t v, int32_t low, int32_t high)
{
    if (v < low || v > high)
        fail(letter::kOutOfRange);
    return v;
}

} // namespace

void setEvaluator(TEvalFunction eval) { evaluator = eval; }

// Without a callback this fails with code 0, which errorLetterText reports as an unknown, internal
// error unless a back-end's own table lists code 0.
int32_t evaluate(const std::string& expression)
{
    if (!evaluator)
        fail(0); // the engine always hands over its callback before assembling
    return evaluator(expression);
}

// Only the low 8 bits count: 0x1A3 gives "A3", and -1 gives "FF".
std::string ByteToHex(int32_t value)
{
    static const char digits[] = "0123456789ABCDEF";
    return {digits[(value >> 4) & 15], digits[value & 15]};
}

// 0x1234 gives "3412".
std::string WordToHex(int32_t value) { return ByteToHex(value) + ByteToHex(value >> 8); }

// count_ never exceeds kMaxBytes because add fails first, so the buffer always fits.
std::string TInstructionCode::hex() const
{
    static const char digits[] = "0123456789ABCDEF";
    char text[2 * kMaxBytes];
    for (std::size_t i = 0; i < count_; ++i) {
        text[2 * i] = digits[bytes_[i] >> 4];
        text[2 * i + 1] = digits[bytes_[i] & 15];
    }
    return std::string(text, 2 * count_);
}

// -1 gives 255, 200 stays 200, and 256 or -129 throws "D".
int32_t EvalByte(const std::string& expression)
{
    const int32_t v = inRange(evaluate(expression), -128, 255);
    return v < 0 ? v + 256 : v;
}

int32_t EvalSignedByte(const std::string& expression) { return inRange(evaluate(expression), -128, 127); }

// -2 gives 65534, and 65536 throws "D".
int32_t EvalWord(const std::string& expression)
{
    const int32_t v = inRange(evaluate(expression), -32768, 65535);
    return v < 0 ? v + 65536 : v;
}

int32_t EvalAddress(const std::string& expression) { return inRange(evaluate(expression), 0, 65535); }

// With min 3 and max 3, no operands gives "C", one gives "E", two gives thirdMissing, and four
// gives "F". With max 0, any operand gives "B".
void checkOperandCount(const TStringList& operands, std::size_t min, std::size_t max, char thirdMissing)
{
    const std::size_t n = operands.count();
    if (n > max)
        fail(max == 0 ? letter::kNoParameterExpected : letter::kTooManyParameters);
    if (n >= min)
        return;
    if (n == 0)
        fail(letter::kParameterExpected);
    if (n == 1)
        fail(letter::kSecondParameterExpected);
    fail(thirdMissing);
}

// Language 1 gives the German text and every other value the English one.
std::string errorLetterText(int32_t code, int32_t language, const TErrorLetterText* own, std::size_t ownCount)
{
    for (const TErrorLetterText& t : kCommonLetters)
        if (code == t.letter)
            return language == 1 ? t.german : t.english;
    for (std::size_t i = 0; i < ownCount; ++i)
        if (code == own[i].letter)
            return language == 1 ? own[i].german : own[i].english;
    return language == 1 ? kUnknownGerman : kUnknownEnglish;
}

// dladdr on a function of this library yields this library's file path. If the lookup fails, the
// current directory "./" is used.
std::string libraryDirectory()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&libraryDirectory), &info) && info.dli_fname)
        return paths::directoryOf(info.dli_fname);
    return "./";
}

// An empty list first gets a leading blank: adding "A" gives " A ", then adding "B" gives " A B ".
void appendWord(std::string& list, std::string_view word)
{
    if (list.empty())
        list.push_back(' ');
    list.append(word);
    list.push_back(' ');
}

} // namespace backend
