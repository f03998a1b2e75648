// The editor's word characters (double clicks, symbol hints and lookups): 0-9, A-Z, a-z, "_", and
// the bytes 128..255 when the engine options switch EXTENDEDSYMBOLS on, as the engine reads symbols.
#pragma once

#include <cstddef>
#include <string_view>

bool isWordChar(char c, bool extendedSymbols);
// The word around a column, [start, end): the column is clipped to the text's length and the word
// reaches from there to the left and to the right; start == end when the column touches no word.
void wordBounds(std::string_view text, int col, bool extendedSymbols, std::size_t& start, std::size_t& end);
// Whether an engine option string ("LABELMODE=0;...;EXTENDEDSYMBOLS=1;") has EXTENDEDSYMBOLS on.
bool extendedSymbolsOn(std::string_view engineOptions);
