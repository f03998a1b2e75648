// Syntax-help rules: "COMMAND|field|field$help text". A rule matches a split line when its command
// pattern matches the command word and every field matches the parameter at its position.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LineSplitter.h"

class TKeywordHelpRule {
public:
    // Parses one rule line; nothing when it has no "$".
    static std::optional<TKeywordHelpRule> parse(std::string_view line);

    bool matches(const TSplitLine& line) const;
    const std::string& text() const { return text_; }

private:
    // An exact text, "?" for any non-empty text, or "prefix?" for a text that begins with prefix.
    static bool fieldMatches(const std::string& field, const std::string& value, bool commandPattern);

    std::string command_;
    std::vector<std::string> fields_;
    std::string text_;
};
