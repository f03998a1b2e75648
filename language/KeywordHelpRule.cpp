// Syntax-help rule matching.
#include "KeywordHelpRule.h"

std::optional<TKeywordHelpRule> TKeywordHelpRule::parse(std::string_view line)
{
    // Everything after the first "$" becomes the help text, so a "$" inside the help text itself
    // is kept as text.
    const std::size_t dollar = line.find('$');
    if (dollar == std::string_view::npos)
        return std::nullopt;
    TKeywordHelpRule rule;
    rule.text_.assign(line.substr(dollar + 1));
    std::string_view pattern = line.substr(0, dollar);
    std::size_t bar = pattern.find('|');
    // With no "|" the whole pattern is the command and the loop adds no fields; "LD|A|?$text"
    // gives command "LD" and fields "A" and "?".
    rule.command_.assign(pattern.substr(0, bar));
    while (bar != std::string_view::npos) {
        pattern.remove_prefix(bar + 1);
        bar = pattern.find('|');
        rule.fields_.emplace_back(pattern.substr(0, bar));
    }
    return rule;
}

bool TKeywordHelpRule::fieldMatches(const std::string& field, const std::string& value, bool commandPattern)
{
    if (!field.empty() && field.back() == '?') {
        if (field.size() == 1)
            return commandPattern || !value.empty(); // "?" alone: anything (a parameter: not empty)
        // A value shorter than the prefix compares unequal; "IX?" matches "IX+3" and "IX" but not
        // "I".
        return value.compare(0, field.size() - 1, field, 0, field.size() - 1) == 0;
    }
    return field == value;
}

bool TKeywordHelpRule::matches(const TSplitLine& line) const
{
    if (!fieldMatches(command_, line.command, true))
        return false;
    // A rule with more fields than the line has parameters fails; parameters beyond the last field
    // are not checked.
    if (fields_.size() > line.params.count())
        return false;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (!fieldMatches(fields_[i], line.params.line(i), false))
            return false;
    return true;
}
