// Known-symbol set.
#include "KnownSymbols.h"


#include "Ansi.h"

namespace {
// After it clears the set, reset() adds each of these with a count of 1.
constexpr const char* kPredefined[] = {"_VERSION", "_BUILD",   "_DATEYEAR", "_DATEMONTH", "_DATEDAY",
                                       "_TIMEHOUR", "_TIMEMIN", "_TIMESEC",  "_READPAR",   "_RECALLEDDATA"};
} // namespace

void TKnownSymbols::add(std::string_view name)
{
    // The map key is the upper-case name, and the display keeps the spelling of the first add.
    // Later adds in another case only raise the count.
    const std::string upper = ansi::upper(name);
    std::lock_guard lock(mutex_);
    const auto [it, inserted] = entries_.try_emplace(upper, TEntry{std::string(name), 1});
    if (!inserted)
        ++it->second.count;
}

void TKnownSymbols::remove(std::string_view name)
{
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(ansi::upper(name));
    if (it == entries_.end())
        return;
    // An entry goes once its count reaches zero. Removing an unknown name changes nothing.
    if (--it->second.count <= 0)
        entries_.erase(it);
}

void TKnownSymbols::rename(std::string_view name)
{
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(ansi::upper(name));
    if (it != entries_.end())
        it->second.display.assign(name);
}

void TKnownSymbols::reset()
{
    {
        // The lock must be released before the add calls, which take the same non-recursive mutex.
        // Another thread may see the set empty in between.
        std::lock_guard lock(mutex_);
        entries_.clear();
    }
    for (const char* name : kPredefined)
        add(name);
}

bool TKnownSymbols::contains(std::string_view upperName) const
{
    std::lock_guard lock(mutex_);
    // The name is not upper-cased here, so a mixed-case argument is never found.
    return entries_.find(upperName) != entries_.end();
}

void TKnownSymbols::fillFits(std::string_view prefix, TStringList& list) const
{
    const std::string upper = ansi::upper(prefix);
    std::lock_guard lock(mutex_);
    // Keys are sorted, so names with the prefix form one run starting at lower_bound. The loop
    // ends at the first key without the prefix, and an empty prefix lists every symbol.
    for (auto it = entries_.lower_bound(upper); it != entries_.end() && it->first.compare(0, upper.size(), upper) == 0; ++it)
        list.add(it->second.display);
}

int32_t TKnownSymbols::count(std::string_view name) const
{
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(ansi::upper(name));
    return it != entries_.end() ? it->second.count : 0;
}
