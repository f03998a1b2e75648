// The character sets that decide what may appear in a symbol, with or without the characters
// 128..255 ("extended symbols").
#pragma once

#include <array>

class TParserSymbolChars {
public:
    TParserSymbolChars() { setExtended(false); }

    void setExtended(bool extended);
    bool extended() const { return extended_; }

    // 0-9 A-Z _ a-z (and 128..255 when extended).
    bool isSymbolChar(char c) const { return symbol_[static_cast<unsigned char>(c)]; }
    // A-Z _ a-z ~ (and 128..255 when extended): "~" may begin a symbol but not appear inside one.
    bool isStartChar(char c) const { return start_[static_cast<unsigned char>(c)]; }
    // Union of both sets.
    bool isWordChar(char c) const { return symbol_[static_cast<unsigned char>(c)] || start_[static_cast<unsigned char>(c)]; }

private:
    bool extended_ = false;
    std::array<bool, 256> symbol_{};
    std::array<bool, 256> start_{};
};
