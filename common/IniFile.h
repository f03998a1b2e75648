// Initialisation files (settings, processor files): [sections] of key=value lines. Section and key
// names match without regard to letter case; values lose surrounding double quotes when read.
// Entries keep their order, so a file that is read and written again stays stable. Reading is
// linear in the file's size; sections and keys are found by hash.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class TIniFile {
public:
    using TEntry = std::pair<std::string, std::string>;

    // Replaces the contents with a file's; false (and empty) when it cannot be read.
    bool load(const std::string& path);
    void parse(std::string_view text);
    // Writes the sections in their order with CR LF line ends; the old file is replaced only when
    // the new one was written completely. False when it cannot be written (error: the reason).
    bool save(const std::string& path, std::string* error = nullptr) const;

    bool hasSection(std::string_view section) const;
    bool hasKey(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    // A decimal integer; the fallback when the key is missing or not a number.
    int readInteger(std::string_view section, std::string_view key, int fallback) const;
    // The entries of a section in file order (empty when there is none).
    const std::vector<TEntry>& entries(std::string_view section) const;
    std::vector<std::string> sectionNames() const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void eraseSection(std::string_view section);

private:
    struct TSection {
        std::string name;
        std::vector<TEntry> entries;
        std::unordered_map<std::string, std::size_t> keys; // upper-cased key -> its first entry
    };
    const TSection* find(std::string_view section) const;
    std::size_t sectionIndex(std::string_view name); // found or appended
    static void addEntry(TSection& section, std::string key, std::string value);
    const TEntry* findEntry(std::string_view section, std::string_view key) const;
    static bool readFileText(const std::string& path, std::string& text);

    std::vector<TSection> sections_;
    std::unordered_map<std::string, std::size_t> index_; // upper-cased section name -> position
};
