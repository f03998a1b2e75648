// The symbols a project defines, counted per defining line, for the symbol check of the colouring
// and for completion. Safe to use from two threads: every operation takes the set's own lock.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "StringList.h"

class TKnownSymbols {
public:
    // A name: added or its count raised; removed when its count drops to zero.
    void add(std::string_view name);
    void remove(std::string_view name);
    // The entry keeps its count and shows the new letter case.
    void rename(std::string_view name);
    // Empties the set and adds the engine's predefined symbols.
    void reset();
    bool contains(std::string_view upperName) const;
    // Adds the display name of every symbol beginning with the prefix to the list.
    void fillFits(std::string_view prefix, TStringList& list) const;
    int32_t count(std::string_view name) const; // 0 when unknown

private:
    struct TEntry {
        std::string display; // as last written
        int32_t count;       // lines that define it
    };

    mutable std::mutex mutex_;
    std::map<std::string, TEntry, std::less<>> entries_; // by upper-case name
};
