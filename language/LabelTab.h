// The one symbol table of an assembly run: labels, reserved words and macro names in a double-hashed
// open-addressing table with prime capacities, grown when it is about 95 % full.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class TLabelKind : uint8_t { Label = 0, Reserved = 1, Macro = 2 };

// One slot: 24 bytes, so that a large table stays in the caches. The name lives in the table's
// name store, right behind the ordinal of the line that defined it; the slot keeps 32 bits of its
// hash to skip most comparisons.
struct TLabelEntry {
    const char* name = nullptr; // nullptr: an empty slot
    uint32_t length = 0;
    uint32_t hashTag = 0;
    int32_t value = 0; // label value, reserved-word number or macro index
    TLabelKind kind = TLabelKind::Label;
    bool redefinable = false;

    bool used() const { return name != nullptr; }
    std::string_view nameView() const { return {name, length}; }
};

class TLabelTab {
public:
    void create();
    void discard();
    bool exists() const { return !slots_.empty(); }

    void defineLabel(std::string_view name, int32_t value, bool redefinable);
    // A name already present (of any kind) keeps its meaning.
    void defineReserved(std::string_view name, int32_t number);
    void defineMacro(std::string_view name, int32_t index, bool override);

    // New names take the value of this line counter as the ordinal of their defining line (0
    // without one, and for names entered before the counter was set).
    void setLineCounter(const uint32_t* counter) { lineCounter_ = counter; }
    // The ordinal of the line that entered the name; kept when a redefinable label is redefined.
    static uint32_t definitionLine(const TLabelEntry& entry);
    static void setDefinitionLine(const TLabelEntry& entry, uint32_t line);

    int32_t lookupLabel(std::string_view name) const;
    int32_t lookupReserved(std::string_view name) const;
    int32_t lookupMacro(std::string_view name) const;
    // The entry of a name, or nullptr; never throws except ENotInitialized.
    const TLabelEntry* find(std::string_view name) const;

    std::size_t capacity() const { return slots_.size(); }
    std::size_t usedCount() const { return used_; }

private:
    // Slot holding the name or the first empty one on its probe sequence.
    std::size_t probeFor(std::string_view name, uint64_t hash) const;
    void insertNew(std::size_t slot, std::string_view name, uint64_t hash, TLabelKind kind, int32_t value,
                   bool redefinable);
    void checkExists() const;
    void grow();

    // Copies a name into the name store; the text stays where it is until the table is discarded.
    const char* storeName(std::string_view name);

    std::vector<TLabelEntry> slots_;
    std::size_t used_ = 0;
    std::vector<std::unique_ptr<char[]>> nameBlocks_;
    std::size_t blockUsed_ = 0;
    std::size_t blockSize_ = 0;
    const uint32_t* lineCounter_ = nullptr;
};
