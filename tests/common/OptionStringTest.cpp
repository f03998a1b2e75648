// Option strings: items count only when ended by ";".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OptionString.h"

namespace {
// Joins each key and value as "key|value", so one comparison checks both parts and the order of
// the items.
std::vector<std::string> items(std::string_view text)
{
    std::vector<std::string> out;
    options::forEachItem(text, [&](std::string_view k, std::string_view v) { out.push_back(std::string(k) + "|" + std::string(v)); });
    return out;
}
} // namespace

TEST(OptionString, Items)
{
    EXPECT_EQ(items("A=1;B=x=y;C;"), (std::vector<std::string>{"A|1", "B|x=y", "C|"}));
    EXPECT_TRUE(items("LISTING=1").empty());
    // B=2 has no closing ";" and is dropped, while A=1 before it still counts.
    EXPECT_EQ(items("A=1;B=2"), (std::vector<std::string>{"A|1"}));
    EXPECT_TRUE(items("").empty());
}

TEST(OptionString, Values)
{
    EXPECT_TRUE(options::flagValue("1"));
    EXPECT_TRUE(options::flagValue("yes"));
    // An empty value, which a bare item such as "C;" gives, reads as on.
    EXPECT_TRUE(options::flagValue(""));
    EXPECT_FALSE(options::flagValue("0"));
    int v = 0;
    EXPECT_TRUE(options::intValue("-17", v));
    EXPECT_EQ(v, -17);
    // Trailing letters make the whole text invalid rather than yielding 12.
    EXPECT_FALSE(options::intValue("12AB", v));
    EXPECT_FALSE(options::intValue("", v));
}
