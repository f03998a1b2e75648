// Number notations of the source language.
#include "NumConverter.h"

#include "ToolTexts.h"
#include "UiText.h"

namespace {

// Fills the format's %1 with the text as the user wrote it.
QString message(const char* format, const QString& text) { return uiText(format).arg(text); }

// The value of a digit in the base, or -1.
int digitValue(QChar c, int base)
{
    // Letters count only from A to F. A digit at or above the base gives -1: '9' in base 8 and 'B'
    // in base 10 are not digits.
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    return value < base ? value : -1;
}

// Digits of base 2, 8 or 16 as a 32-bit pattern. Each step shifts by the digit's bit width, so the
// value overflows when one of its top `bits` bits is set before the shift.
uint32_t powerOfTwoDigits(QStringView digits, int bits, const char* notNumber, const QString& shown)
{
    // An empty digit string, such as "#" or "H", is not a number.
    if (digits.isEmpty())
        throw ENumConvert(message(notNumber, shown));
    const int base = 1 << bits;
    uint32_t value = 0;
    for (const QChar c : digits) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            throw ENumConvert(message(notNumber, shown));
        // The check comes before the shift, so nothing is lost. In hex, the ninth significant
        // digit fails because 0x10000000 >> 28 is 1; leading zeros keep value 0 and are always
        // allowed.
        if (value >> (32 - bits))
            throw ENumConvert(message(tooltext::kNumberTooLarge, shown));
        value = (value << bits) | static_cast<uint32_t>(digit);
    }
    return value;
}

// Decimal digits as a magnitude of at most `limit`.
uint32_t decimalDigits(QStringView digits, uint32_t limit, const QString& shown)
{
    if (digits.isEmpty())
        throw ENumConvert(message(tooltext::kNotDecimalNumber, shown));
    // Kept in 64 bits, so value * 10 + digit cannot wrap before the comparison: it is at most 2^31
    // before the step.
    uint64_t value = 0;
    for (const QChar c : digits) {
        const int digit = digitValue(c, 10);
        if (digit < 0)
            throw ENumConvert(message(tooltext::kNotDecimalNumber, shown));
        value = value * 10 + static_cast<uint64_t>(digit);
        // Checked after each digit, so a long number fails as soon as it passes the limit.
        if (value > limit)
            throw ENumConvert(message(tooltext::kNumberTooLarge, shown));
    }
    return static_cast<uint32_t>(value);
}

// The largest magnitude of a positive decimal.
constexpr uint32_t kMaxPositive = 0x7FFFFFFFu;
// The largest magnitude of a negative decimal, 2^31.
constexpr uint32_t kMaxNegative = 0x80000000u;

// The parser proper; every failure is an ENumConvert.
TParsedNumber parse(const QString& original)
{
    // Upper-casing makes prefixes and suffixes case-free. The original text is kept for messages.
    const QString text = original.toUpper();
    if (text.isEmpty())
        throw ENumConvert(message(tooltext::kNotANumber, original));
    // Only '-' is a sign here; '+' makes the text no number.
    const bool negative = text.startsWith('-');
    const QStringView body = QStringView(text).mid(negative ? 1 : 0);
    uint32_t magnitude = 0;
    TNumberKind kind = nkInvalid;
    // Prefixed hex and binary take the full 32 bits with no decimal limit: "#FFFFFFFF" gives -1.
    if (body.startsWith('#')) {
        magnitude = powerOfTwoDigits(body.mid(1), 4, tooltext::kNotHexNumber, original);
        kind = nkHexadecimal;
    } else if (body.startsWith('%')) {
        magnitude = powerOfTwoDigits(body.mid(1), 1, tooltext::kNotBinaryNumber, original);
        kind = nkBinary;
    } else {
        // A suffixed number must start with a decimal digit, so "FFH" fails and "0FFH" gives 255.
        if (body.isEmpty() || digitValue(body.front(), 10) < 0)
            throw ENumConvert(message(tooltext::kNotANumber, original));
        const QChar last = body.back();
        const QStringView digits = body.chopped(1);
        // A "-" is taken off first, so -2147483648 has the magnitude 2^31.
        const uint32_t decimalLimit = negative ? kMaxNegative : kMaxPositive;
        // A final digit makes the whole body decimal.
        if (digitValue(last, 10) >= 0) {
            magnitude = decimalDigits(body, decimalLimit, original);
            kind = nkDecimal;
        } else if (last == 'D') {
            magnitude = decimalDigits(digits, decimalLimit, original);
            kind = nkDecimal;
        } else if (last == 'B') {
            magnitude = powerOfTwoDigits(digits, 1, tooltext::kNotBinaryNumber, original);
            kind = nkBinary;
        } else if (last == 'H') {
            magnitude = powerOfTwoDigits(digits, 4, tooltext::kNotHexNumber, original);
            kind = nkHexadecimal;
        } else if (last == 'O') {
            magnitude = powerOfTwoDigits(digits, 3, tooltext::kNotOctalNumber, original);
            kind = nkOctal;
        } else {
            throw ENumConvert(message(tooltext::kNotANumber, original));
        }
    }
    // Values are 32-bit patterns: negating wraps, as the assembler's arithmetic does.
    return {static_cast<int32_t>(negative ? 0u - magnitude : magnitude), kind};
}

} // namespace

// Any failure becomes value 0 with nkInvalid. Callers must test the kind, because 0 is also a
// valid result.
TParsedNumber ParseNumber(const QString& text)
{
    try {
        return parse(text);
    } catch (const ENumConvert&) {
        return {0, nkInvalid};
    }
}

QString FormatNumber(int32_t value, TNumberKind kind)
{
    // Binary, octal and hex show the 32-bit pattern: -1 in hex gives "FFFFFFFFh". Decimal keeps
    // the sign.
    const auto bits = static_cast<uint32_t>(value);
    switch (kind) {
    case nkBinary:
        return QString::number(bits, 2) + 'b';
    case nkOctal:
        return QString::number(bits, 8) + 'o';
    case nkDecimal:
        return QString::number(value);
    case nkHexadecimal: {
        const QString digits = QString::number(bits, 16).toUpper();
        // A leading 0 is added when the first digit is a letter, so the result parses again: 255
        // gives "0FFh" and 16 gives "10h".
        return (digits.front() >= u'A' ? "0" + digits : digits) + 'h';
    }
    case nkInvalid:
        break;
    }
    // nkInvalid gives an empty string.
    return QString();
}

// Invalid input formats as 0, e.g. "xyz" in hex gives "0h".
QString ConvertNumber(const QString& text, TNumberKind kind) { return FormatNumber(ParseNumber(text).value, kind); }

int32_t HexToInt32(const QString& text)
{
    // A single optional '$' is skipped; no sign is accepted.
    const QStringView digits = text.startsWith('$') ? QStringView(text).mid(1) : QStringView(text);
    // Up to eight significant digits. Values above 0x7FFFFFFF wrap negative: "$FFFFFFFF" gives -1.
    return static_cast<int32_t>(powerOfTwoDigits(digits, 4, tooltext::kNotHexNumber, text));
}

int32_t DecToInt32(const QString& text)
{
    // "-2147483648" is accepted, but "2147483648" is too large.
    const bool negative = text.startsWith('-');
    const bool sign = negative || text.startsWith('+');
    const uint32_t magnitude =
        decimalDigits(QStringView(text).mid(sign ? 1 : 0), negative ? kMaxNegative : kMaxPositive, text);
    // The negation is done in unsigned arithmetic, so 2^31 becomes INT32_MIN without signed
    // overflow.
    return static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
}
