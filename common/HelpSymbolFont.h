// The symbol character set of the help markup (\Y ... \y): the Unicode character shown for a
// character of a symbol run.
#pragma once

char32_t helpSymbolChar(char32_t c);
