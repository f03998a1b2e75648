// Result file reader.
#include "ResultFile.h"

#include <climits>

#include "Ansi.h"

namespace {

void skipBlanks(std::string_view& s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
}

// Leading blanks are skipped and the field runs to the next blank; at the end of the line the
// field is empty.
std::string_view nextField(std::string_view& s)
{
    skipBlanks(s);
    std::size_t n = 0;
    while (n < s.size() && s[n] != ' ')
        ++n;
    const std::string_view field = s.substr(0, n);
    s.remove_prefix(n);
    return field;
}

// A decimal integer (with an optional minus); false for anything else.
bool number(std::string_view field, int32_t& value)
{
    const bool negative = !field.empty() && field.front() == '-';
    if (negative)
        field.remove_prefix(1);
    // At most 10 digits keep v far from int64 overflow, and the range check below then rejects
    // 2147483648 but accepts -2147483648.
    if (field.empty() || field.size() > 10)
        return false;
    int64_t v = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    v = negative ? -v : v;
    if (v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

} // namespace

bool parseResultLine(std::string_view line, TResultRecord& r)
{
    // The record is reset first, so fields that fail to parse keep their defaults.
    r = TResultRecord();
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // Every field is parsed even after an earlier one failed, because number() comes before && ok,
    // so a bad line still fills as many fields as it can.
    bool ok = number(nextField(line), r.pass);
    const std::string_view kind = nextField(line);
    if (kind.empty())
        ok = false;
    else
        r.kind = ansi::toUpper(kind.front());
    // A kind longer than one character still sets kind from its first letter, upper-cased, but
    // makes the line malformed.
    ok = kind.size() == 1 && ok;
    ok = number(nextField(line), r.number) && ok;
    ok = number(nextField(line), r.line) && ok;
    ok = number(nextField(line), r.macroLine) && ok;
    skipBlanks(line);
    const std::size_t tab = line.find('\t');
    // The file runs from the first non-blank after the fifth field to the tab or the end, so
    // blanks inside the path are kept; with no tab the text stays empty.
    r.file.assign(line.substr(0, tab));
    if (tab != std::string_view::npos)
        r.text.assign(line.substr(tab + 1));
    return ok;
}

std::vector<TResultRecord> resultRecords(const TStringList& lines)
{
    std::vector<TResultRecord> records;
    TResultRecord r;
    for (const std::string& line : lines)
        if (parseResultLine(line, r))
            records.push_back(std::move(r));
    return records;
}

bool readResultFile(const std::string& path, std::vector<TResultRecord>& records)
{
    TStringList lines;
    if (!lines.loadFromFile(path))
        return false;
    records = resultRecords(lines);
    return true;
}
