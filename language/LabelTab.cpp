// Label table: double hashing over the characters at even and odd positions of a name.
#include "LabelTab.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "ParserExceptions.h"

namespace {

// Table sizes in rising order, each about twice the one before; create starts at the first, and
// grow moves to the next.
constexpr std::size_t kCapacities[] = {1031,     2053,     4099,     8209,      16411,     32771,    65537,
                                       131101,   262147,   524309,   1048583,   2097169,   4194319,  8388617,
                                       16777259, 33554467, 67108879, 134217757, 268435459, 536870923, 1073741827};

// 64-bit FNV-1a with a final avalanche: every character moves every bit, so names that differ only
// in a digit (LABEL1, LABEL2, ...) spread over the whole table.
uint64_t nameHash(std::string_view name)
{
    uint64_t h = 14695981039346656037ull;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    // The fold brings the high bits down into the low ones: probeFor takes the home slot from the
    // low 32 bits and the step and tag from the high 32, so both halves must depend on every
    // character.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

} // namespace

void TLabelTab::create()
{
    // Calling create on a table that exists keeps its contents.
    if (exists())
        return;
    slots_.assign(kCapacities[0], TLabelEntry());
    used_ = 0;
}

void TLabelTab::discard()
{
    checkExists();
    // Swapping with an empty vector releases the slot memory, and exists() turns false. Freeing
    // the blocks makes every name pointer and every entry pointer returned by find invalid.
    std::vector<TLabelEntry>().swap(slots_);
    nameBlocks_.clear();
    blockUsed_ = blockSize_ = 0;
    used_ = 0;
}

const char* TLabelTab::storeName(std::string_view name)
{
    constexpr std::size_t kBlock = 64 * 1024;
    const std::size_t size = sizeof(uint32_t) + name.size();
    // Each name takes 4 bytes of line ordinal plus its characters, with no terminator. When the
    // rest of a block is too small, a new block is started and that rest stays unused. A name
    // longer than 64 KiB gets a block of exactly its own size.
    if (blockUsed_ + size > blockSize_) {
        blockSize_ = std::max(kBlock, size);
        nameBlocks_.push_back(std::make_unique<char[]>(blockSize_));
        blockUsed_ = 0;
    }
    char* at = nameBlocks_.back().get() + blockUsed_;
    const uint32_t line = lineCounter_ ? *lineCounter_ : 0;
    // memcpy because the position inside the block need not be aligned for uint32_t.
    std::memcpy(at, &line, sizeof line);
    at += sizeof line;
    std::copy(name.begin(), name.end(), at);
    blockUsed_ += size;
    // The returned pointer is the text; the ordinal lies in the 4 bytes before it, where
    // definitionLine and setDefinitionLine reach it through name - 4.
    return at;
}

uint32_t TLabelTab::definitionLine(const TLabelEntry& entry)
{
    uint32_t line = 0;
    // The entry must be a used one; its name pointer is the one storeName returned.
    std::memcpy(&line, entry.name - sizeof line, sizeof line);
    return line;
}

void TLabelTab::setDefinitionLine(const TLabelEntry& entry, uint32_t line)
{
    // The name store is the table's own memory; the entry only points into it.
    std::memcpy(const_cast<char*>(entry.name) - sizeof line, &line, sizeof line);
}

void TLabelTab::checkExists() const
{
    if (!exists())
        throw ENotInitialized();
}

// Double hashing: the home slot and the step both come from the hash; the step lies in
// 1..capacity-1 and the capacity is prime, so the probe sequence visits every slot.
std::size_t TLabelTab::probeFor(std::string_view name, uint64_t hash) const
{
    // Multiply-shift maps 32 hash bits onto 0..n-1 without a division.
    auto range = [](uint64_t bits32, std::size_t n) { return static_cast<std::size_t>(((bits32 & 0xFFFFFFFFu) * n) >> 32); };
    const std::size_t cap = slots_.size();
    // The step lies in 1..cap-1. For cap 1031 and high bits 0x80000000, (2^31 * 1030) >> 32 is
    // 515, so the step is 516.
    const std::size_t step = 1 + range(hash >> 32, cap - 1);
    std::size_t slot = range(hash, cap);
    // The tag holds the same 32 bits that insertNew stores, so a differing tag skips the string
    // comparison.
    const uint32_t tag = static_cast<uint32_t>(hash >> 32);
    for (;;) {
        const TLabelEntry& e = slots_[slot];
        // The loop ends because insertNew grows the table long before it fills, so an empty slot
        // is always reached.
        if (!e.used() || (e.hashTag == tag && e.nameView() == name))
            return slot;
        slot += step;
        if (slot >= cap)
            slot -= cap;
    }
}

void TLabelTab::insertNew(std::size_t slot, std::string_view name, uint64_t hash, TLabelKind kind, int32_t value,
                          bool redefinable)
{
    TLabelEntry& e = slots_[slot];
    e.name = storeName(name);
    e.length = static_cast<uint32_t>(name.size());
    e.hashTag = static_cast<uint32_t>(hash >> 32);
    e.kind = kind;
    e.value = value;
    e.redefinable = redefinable;
    ++used_;
    const std::size_t cap = slots_.size();
    // The table grows when used exceeds cap - cap/20. For cap 1031: 1031 < 51 + 980 is false, but
    // 1031 < 51 + 981 is true, so the 981st name triggers growth.
    if (cap < cap / 20 + used_)
        grow();
}

void TLabelTab::grow()
{
    // upper_bound yields the first capacity strictly greater than the current one.
    const auto next = std::upper_bound(std::begin(kCapacities), std::end(kCapacities), slots_.size());
    if (next == std::end(kCapacities))
        throw EInternalParserError(); // beyond a billion names: cannot grow further
    // old is built at the new size and then swapped, so slots_ becomes the empty larger table and
    // old keeps the entries.
    std::vector<TLabelEntry> old(*next);
    old.swap(slots_);
    for (const TLabelEntry& e : old)
        if (e.used())
            slots_[probeFor(e.nameView(), nameHash(e.nameView()))] = e;
}

void TLabelTab::defineLabel(std::string_view name, int32_t value, bool redefinable)
{
    checkExists();
    const uint64_t hash = nameHash(name);
    const std::size_t slot = probeFor(name, hash);
    TLabelEntry& e = slots_[slot];
    if (!e.used()) {
        insertNew(slot, name, hash, TLabelKind::Label, value, redefinable);
        return;
    }
    switch (e.kind) {
    case TLabelKind::Reserved:
        throw ELabelReserved();
    case TLabelKind::Macro:
        throw ELabelMacro();
    case TLabelKind::Label:
        if (!e.redefinable)
            throw ELabelAlreadyDefined();
        // The definition line is left unchanged. Redefining with redefinable false makes the label
        // fixed from then on.
        e.value = value;
        e.redefinable = redefinable;
        break;
    }
}

void TLabelTab::defineReserved(std::string_view name, int32_t number)
{
    checkExists();
    const uint64_t hash = nameHash(name);
    const std::size_t slot = probeFor(name, hash);
    // A name already present, of any kind, is left as it is without an error.
    if (!slots_[slot].used())
        insertNew(slot, name, hash, TLabelKind::Reserved, number, false);
}

void TLabelTab::defineMacro(std::string_view name, int32_t index, bool override)
{
    checkExists();
    const uint64_t hash = nameHash(name);
    const std::size_t slot = probeFor(name, hash);
    TLabelEntry& e = slots_[slot];
    if (!e.used()) {
        insertNew(slot, name, hash, TLabelKind::Macro, index, false);
        return;
    }
    switch (e.kind) {
    case TLabelKind::Label:
        throw ELabelAlreadyDefined();
    case TLabelKind::Macro:
        throw EMacroAlreadyDefined();
    case TLabelKind::Reserved:
        if (!override)
            throw EMacroReserved();
        // The reserved name becomes a macro in place; its text and definition line remain.
        e.kind = TLabelKind::Macro;
        e.value = index;
        break;
    }
}

const TLabelEntry* TLabelTab::find(std::string_view name) const
{
    checkExists();
    // An empty name returns nullptr without probing.
    if (name.empty())
        return nullptr;
    const TLabelEntry& e = slots_[probeFor(name, nameHash(name))];
    // The pointer goes into slots_ and stays valid only until an insert grows the table.
    return e.used() ? &e : nullptr;
}

int32_t TLabelTab::lookupLabel(std::string_view name) const
{
    const TLabelEntry* e = find(name);
    if (!e)
        throw EUndefinedLabel();
    // Macro and reserved names are reported with their own errors rather than as undefined labels.
    if (e->kind == TLabelKind::Macro)
        throw EUnexpectedMacro();
    if (e->kind == TLabelKind::Reserved)
        throw ELabelReserved();
    return e->value;
}

int32_t TLabelTab::lookupReserved(std::string_view name) const
{
    const TLabelEntry* e = find(name);
    if (!e || e->kind != TLabelKind::Reserved)
        throw EUndefinedReserved();
    return e->value;
}

int32_t TLabelTab::lookupMacro(std::string_view name) const
{
    const TLabelEntry* e = find(name);
    if (!e || e->kind != TLabelKind::Macro)
        throw EUndefinedMacro();
    return e->value;
}
