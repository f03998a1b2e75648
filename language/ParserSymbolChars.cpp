// Symbol character sets.
#include "ParserSymbolChars.h"

void TParserSymbolChars::setExtended(bool extended)
{
    extended_ = extended;
    // Digits land only in the symbol set and "~" only in the start set, so neither can take the
    // other's place.
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (extended && c >= 128);
        symbol_[c] = letter || (c >= '0' && c <= '9');
        start_[c] = letter || c == '~';
    }
}
