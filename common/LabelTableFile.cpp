// Label table reader.
#include "LabelTableFile.h"

#include "OptionString.h"
#include "TextFile.h"

bool parseLabelLine(std::string_view line, TLabelRecord& record)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::size_t eq = line.find('=');
    // eq == 0 rejects a line with an empty name; the name runs up to the first =.
    if (eq == std::string_view::npos || eq == 0)
        return false;
    const std::string_view rest = line.substr(eq + 1);
    // VALUE ends at the first colon after the =, so the location after it may contain further
    // colons.
    const std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos)
        return false;
    // The record is built in a local copy and assigned only at the end, so a rejected line leaves
    // the caller's record unchanged.
    TLabelRecord parsed;
    if (!parseFoundLocation(rest.substr(colon + 1), parsed.location))
        return false;
    parsed.name.assign(line.substr(0, eq));
    parsed.valueText.assign(rest.substr(0, colon));
    int value = 0;
    // A VALUE that is no decimal number still yields a record, with value 0 and its text kept:
    // "X=$1F:..." gives value 0 and valueText $1F.
    parsed.value = options::intValue(parsed.valueText, value) ? value : 0;
    record = std::move(parsed);
    return true;
}

bool readLabelTableFile(const std::string& path, std::vector<TLabelRecord>& records)
{
    records.clear();
    std::string text;
    if (!readWholeFile(path, text))
        return false;
    std::size_t position = 0;
    std::string_view line;
    TLabelRecord record;
    while (nextTextLine(text, position, line))
        if (parseLabelLine(line, record))
            records.push_back(std::move(record));
    return true;
}
