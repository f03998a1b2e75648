// Numbers as the source language writes them: reading one in any of its four notations, writing a
// value in a chosen notation, and the plain hexadecimal and decimal conversions of the find-address
// dialog.
#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

enum TNumberKind { nkBinary = 0, nkOctal = 1, nkDecimal = 2, nkHexadecimal = 3, nkInvalid = 4 };

// A text that is no number of the expected kind; what() is the German message (UTF-8).
class ENumConvert : public std::runtime_error {
public:
    explicit ENumConvert(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromUtf8(what()); }
};

struct TParsedNumber {
    int32_t value;
    TNumberKind kind;
};

// Reads a number: an optional "-", then "#" + hexadecimal digits, "%" + binary digits, or a digit
// first and the notation by the last character (a digit or "D" decimal, "B" binary, "H"
// hexadecimal, "O" octal), letters in either case. Anything else, and a value beyond 32 bits, gives
// {0, nkInvalid}.
TParsedNumber ParseNumber(const QString& text);
// The value written in the notation: "101b", "17o", "-12", "0FFh"; "" for nkInvalid.
QString FormatNumber(int32_t value, TNumberKind kind);
// The number of the text written in the notation; a text that is no number counts as 0.
QString ConvertNumber(const QString& text, TNumberKind kind);

// Hexadecimal digits, optionally after a "$", of at most 32 bits (0FFFFFFFF is -1); ENumConvert
// otherwise, naming the text.
int32_t HexToInt32(const QString& text);
// Decimal digits with an optional "-" or "+", within the int32 range; ENumConvert otherwise.
int32_t DecToInt32(const QString& text);
