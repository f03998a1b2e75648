// The editor's word characters (double clicks, symbol hints and lookups): 0-9, A-Z, a-z, "_", and
// the bytes 128..255 when the engine options switch EXTENDEDSYMBOLS on, as the engine reads symbols.
#pragma once

#include <string_view>

bool isWordChar(char c, bool extendedSymbols);
// Whether an engine option string ("LABELMODE=0;...;EXTENDEDSYMBOLS=1;") has EXTENDEDSYMBOLS on.
bool extendedSymbolsOn(std::string_view engineOptions);
