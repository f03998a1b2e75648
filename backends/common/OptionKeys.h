// A back-end's option keys in one table, in the order the back-end writes them. Reading an options
// string, writing it, and the options dialog (which applies a passed string to its controls) all
// go through the same rows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "OptionString.h"

template <typename TSettings> struct TOptionKey {
    const char* key;
    void (*read)(TSettings& settings, std::string_view value);
    std::string (*write)(const TSettings& settings);
};

// Applies every item of an options string whose key is in the table (keys compared exactly).
template <typename TSettings, std::size_t N>
void readOptionKeys(std::string_view text, TSettings& settings, const TOptionKey<TSettings> (&keys)[N])
{
    options::forEachItem(text, [&](std::string_view key, std::string_view value) {
        for (const TOptionKey<TSettings>& k : keys) {
            if (key == k.key) {
                k.read(settings, value);
                return;
            }
        }
    });
}

// "KEY=value;" for every row, in table order.
template <typename TSettings, std::size_t N>
std::string writeOptionKeys(const TSettings& settings, const TOptionKey<TSettings> (&keys)[N])
{
    std::string out;
    for (const TOptionKey<TSettings>& k : keys) {
        out += k.key;
        out.push_back('=');
        out += k.write(settings);
        out.push_back(';');
    }
    return out;
}

inline std::string flagText(bool on) { return on ? "1" : "0"; }
