// Predefined labels as NAME=value pairs in file order, where a later section may give a name a new
// value (letter case aside). Linear in the number of labels.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Ansi.h"

class TLabelList {
public:
    void add(const std::string& name, const std::string& value)
    {
        byName_[ansi::upper(name)].push_back(entries_.size());
        entries_.emplace_back(name, value);
    }
    // Replaces the value of every entry of that name, or appends the pair when there is none.
    void set(const std::string& name, const std::string& value)
    {
        const auto it = byName_.find(ansi::upper(name));
        if (it == byName_.end()) {
            add(name, value);
            return;
        }
        for (std::size_t i : it->second)
            entries_[i].second = value;
    }
    std::vector<std::pair<std::string, std::string>> take() { return std::move(entries_); }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
    std::unordered_map<std::string, std::vector<std::size_t>> byName_;
};
