// Label table: double hashing over the characters at even and odd positions of a name.
#include "LabelTab.h"

#include <algorithm>
#include <iterator>

#include "ParserExceptions.h"

namespace {

constexpr std::size_t kCapacities[] = {1031,     2053,     4099,     8209,      16411,     32771,    65537,
                                       131101,   262147,   524309,   1048583,   2097169,   4194319,  8388617,
                                       16777259, 33554467, 67108879, 134217757, 268435459, 536870923, 1073741827};

// XOR of the characters at positions start, start+2, ... (k of them), each shifted left by 0, 8,
// 16, 24, 0, ... in turn; top bit cleared.
uint32_t interleavedHash(std::string_view name, std::size_t start, std::size_t k)
{
    uint32_t h = 0;
    for (std::size_t i = 0; i < k; ++i)
        h ^= static_cast<uint32_t>(static_cast<unsigned char>(name[2 * i + start])) << ((i & 3) * 8);
    return h & 0x7FFFFFFFu;
}

} // namespace

void TLabelTab::create()
{
    if (exists())
        return;
    slots_.assign(kCapacities[0], TLabelEntry());
    used_ = 0;
}

void TLabelTab::discard()
{
    checkExists();
    std::vector<TLabelEntry>().swap(slots_);
    used_ = 0;
}

void TLabelTab::checkExists() const
{
    if (!exists())
        throw ENotInitialized();
}

std::size_t TLabelTab::probeFor(std::string_view name) const
{
    const std::size_t cap = slots_.size();
    const std::size_t k = name.size() / 2;
    uint32_t h1, h2;
    if (k == 0) {
        const uint32_t first = name.empty() ? 0 : static_cast<unsigned char>(name[0]);
        h1 = first;
        h2 = first << 8;
    } else {
        h1 = interleavedHash(name, 0, k);
        h2 = interleavedHash(name, 1, k);
    }
    std::size_t step = h2 % cap;
    if (step == 0)
        step = 1;
    std::size_t slot = h1 % cap;
    for (;;) {
        const TLabelEntry& e = slots_[slot];
        if (!e.used || e.name == name)
            return slot;
        slot += step;
        if (slot >= cap)
            slot -= cap;
    }
}

void TLabelTab::insertNew(std::size_t slot, std::string_view name, TLabelKind kind, int32_t value, bool redefinable)
{
    TLabelEntry& e = slots_[slot];
    e.name.assign(name);
    e.kind = kind;
    e.value = value;
    e.used = true;
    e.redefinable = redefinable;
    ++used_;
    const std::size_t cap = slots_.size();
    if (cap < cap / 20 + used_)
        grow();
}

void TLabelTab::grow()
{
    const auto next = std::upper_bound(std::begin(kCapacities), std::end(kCapacities), slots_.size());
    if (next == std::end(kCapacities))
        throw EInternalParserError(); // beyond a billion names: cannot grow further
    std::vector<TLabelEntry> old(*next);
    old.swap(slots_);
    for (TLabelEntry& e : old) {
        if (!e.used)
            continue;
        TLabelEntry& target = slots_[probeFor(e.name)];
        target = std::move(e);
    }
}

void TLabelTab::defineLabel(std::string_view name, int32_t value, bool redefinable)
{
    checkExists();
    const std::size_t slot = probeFor(name);
    TLabelEntry& e = slots_[slot];
    if (!e.used) {
        insertNew(slot, name, TLabelKind::Label, value, redefinable);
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
        e.value = value;
        e.redefinable = redefinable;
        break;
    }
}

void TLabelTab::defineReserved(std::string_view name, int32_t number)
{
    checkExists();
    const std::size_t slot = probeFor(name);
    if (!slots_[slot].used)
        insertNew(slot, name, TLabelKind::Reserved, number, false);
}

void TLabelTab::defineMacro(std::string_view name, int32_t index, bool override)
{
    checkExists();
    const std::size_t slot = probeFor(name);
    TLabelEntry& e = slots_[slot];
    if (!e.used) {
        insertNew(slot, name, TLabelKind::Macro, index, false);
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
        e.kind = TLabelKind::Macro;
        e.value = index;
        break;
    }
}

const TLabelEntry* TLabelTab::find(std::string_view name) const
{
    checkExists();
    if (name.empty())
        return nullptr;
    const TLabelEntry& e = slots_[probeFor(name)];
    return e.used ? &e : nullptr;
}

int32_t TLabelTab::lookupLabel(std::string_view name) const
{
    const TLabelEntry* e = find(name);
    if (!e)
        throw EUndefinedLabel();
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
