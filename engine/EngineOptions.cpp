// Engine option string.
#include "EngineOptions.h"

#include "OptionString.h"

// Keys are compared exactly, so a key in another letter case is ignored like any unknown key.
void TEngineOptions::parse(std::string_view text)
{
    options::forEachItem(text, [this](std::string_view key, std::string_view value) {
        if (key == "LABELMODE") {
            int mode = 0;
            // labelMode becomes 1 only for a value that reads as the integer 1. A value such as
            // "2", "abc" or an empty value sets it to 0 and does not keep the earlier value.
            labelMode = options::intValue(value, mode) && mode == 1 ? 1 : 0;
        } else if (key == "LISTING") {
            listing = options::flagValue(value);
        } else if (key == "LISTINGMACROS") {
            listingMacros = options::flagValue(value);
        } else if (key == "LABELTAB") {
            labelTab = options::flagValue(value);
        } else if (key == "WARNINGS") {
            warnings = options::flagValue(value);
        } else if (key == "INTELHEX") {
            intelHex = options::flagValue(value);
        } else if (key == "EXTENDEDSYMBOLS") {
            extendedSymbols = options::flagValue(value);
        }
    });
}
