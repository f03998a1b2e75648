// The engine options kept between runs, read from an option string.
#pragma once

#include <string_view>

struct TEngineOptions {
    int labelMode = 0; // 1: a symbol in column 1 is a label; any other value acts as 0
    bool listing = false;
    bool listingMacros = false;
    bool labelTab = false;
    bool warnings = false;
    bool intelHex = false;
    bool extendedSymbols = false;

    // Applies every complete item of an option string; keys not present keep their value.
    void parse(std::string_view text);
};
