// Project files (.APJ).
#include "ProjectFileFormat.h"

#include "OptionString.h"
#include "TextFile.h"

namespace {

bool blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

} // namespace

TProjectFileRead readProjectFile(std::string_view text, TProjectFileFields& fields, int& badNumberLine)
{
    // All lines are split first, so each field is addressed by its 0-based index.
    std::vector<std::string> lines;
    std::size_t position = 0;
    std::string_view next;
    while (nextTextLine(text, position, next))
        lines.emplace_back(next);
    badNumberLine = -1;
    // Records the index of the line that fails, even when that line is missing; each chain of
    // calls stops at its first failure.
    auto number = [&](std::size_t index, int& value) {
        if (index < lines.size() && options::intValue(lines[index], value))
            return true;
        badNumberLine = static_cast<int>(index);
        return false;
    };
    int main = -1, count = 0;
    // Fewer than six lines is checked before any number is read, so badNumberLine stays -1; a
    // negative count, or fewer file lines than it announces, is damage too.
    if (lines.size() < 6 || !number(4, main) || !number(5, count) || count < 0 ||
        lines.size() < 6 + static_cast<std::size_t>(count))
        return TProjectFileRead::Damaged;
    // fields is reset only once the header is valid, so a damaged header leaves it untouched,
    // while a damaged version part leaves the header fields already filled.
    fields = TProjectFileFields{};
    fields.backendOptions = lines[0];
    fields.backend = lines[1];
    fields.engineOptions = lines[2];
    fields.searchPath = lines[3];
    fields.mainFile = main;
    const std::size_t end = 6 + static_cast<std::size_t>(count);
    fields.files.assign(lines.begin() + 6, lines.begin() + static_cast<std::ptrdiff_t>(end));
    bool atEnd = true;
    // Only empty or blank lines (spaces and tabs) after the files mean an older file without a
    // version.
    for (std::size_t i = end; i < lines.size(); ++i)
        atEnd = atEnd && blank(lines[i]);
    if (atEnd)
        return TProjectFileRead::Read;
    int increment = 0;
    // Otherwise all four version lines must be numbers; a missing one reports its index as
    // badNumberLine.
    if (!number(end, fields.versionMajor) || !number(end + 1, fields.versionMinor) ||
        !number(end + 2, fields.buildNumber) || !number(end + 3, increment))
        return TProjectFileRead::Damaged;
    fields.hasVersion = true;
    fields.autoIncrement = increment != 0;
    return TProjectFileRead::Read;
}
