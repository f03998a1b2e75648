// Finds the files that sources, settings and projects name: every component of the path is looked up
// exactly first and then without regard to letter case, so names written on a system that ignores
// case still find their files. Folder listings are read once per finder and kept.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TFileFinder {
public:
    // The path of an existing regular file: path itself when it exists, else the path with each
    // component that does not exist replaced by a name of its folder that differs only in letter
    // case (the first in sorted order). "" when there is none. A relative path is taken against the
    // working directory and stays relative.
    std::string find(std::string_view path);
    // Forgets the listings (a folder's contents may have changed).
    void clear() { listings_.clear(); }

private:
    struct TListing {
        // Upper-cased name -> the names of that spelling, sorted.
        std::unordered_map<std::string, std::vector<std::string>> byUpper;
    };
    const TListing& listing(const std::string& directory);
    // The existing entry of directory named like component (exactly, else without regard to case)
    // that is a folder (wantDirectory) or a regular file; "" when there is none.
    std::string match(const std::string& directory, std::string_view component, bool wantDirectory);

    std::unordered_map<std::string, TListing> listings_;
};
