// Project files.
#include "ApjProject.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Ansi.h"
#include "FilePaths.h"
#include "ProjectFileFormat.h"

namespace {

// Checks only the lead-byte patterns and that each following byte has the form 10xxxxxx. For
// example, a byte 0xE4 followed by "r" fails, because 0xE4 announces three bytes and "r" is no
// continuation byte.
bool validUtf8(const std::string& s)
{
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2)
                return false;
        i += n;
    }
    return true;
}

// The IDE writes UTF-8 and reads older files as Windows-1252.
std::string asUtf8(const std::string& bytes) { return validUtf8(bytes) ? bytes : ansi::toUtf8(bytes); }
// Text that is already valid UTF-8 is converted to single-byte; anything else is taken as
// single-byte and returned unchanged.
std::string asAnsi(const std::string& bytes) { return validUtf8(bytes) ? ansi::fromUtf8(bytes) : bytes; }

// The search path with its relative folders anchored at the project's folder: the server's own
// working folder is whatever the editor started it in.
std::string anchoredSearchPath(const std::string& searchPath, const std::string& folder)
{
    std::string result;
    for (const std::string& entry : paths::splitSearchPath(searchPath)) {
        const std::string slashed = paths::toSlashes(entry);
        const std::string dir = paths::isAbsolute(slashed) ? slashed : paths::lexicallyNormal(folder + slashed);
        // Each entry ends with ";". An entry that itself contains ";" is quoted, so splitting the
        // result again keeps it whole. An empty search path gives an empty result.
        result += dir.find(';') == std::string::npos ? dir : "\"" + dir + "\"";
        result += ';';
    }
    return result;
}

} // namespace

bool readApjProject(const std::string& path, TApjProject& project)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    TProjectFileFields fields;
    int badNumberLine = -1;
    // Only a damaged file is rejected; any other read result is accepted.
    if (readProjectFile(text, fields, badNumberLine) == TProjectFileRead::Damaged)
        return false;
    const std::string folder = paths::directoryOf(paths::lexicallyNormal(path));
    // Option strings stay single-byte text, while the back-end name, the search path and the
    // member names become UTF-8.
    project.backendOptions = asAnsi(fields.backendOptions);
    project.backend = asUtf8(fields.backend);
    project.engineOptions = asAnsi(fields.engineOptions);
    project.searchPath = anchoredSearchPath(asUtf8(fields.searchPath), folder);
    // Cleared first, so a reused project keeps no files from an earlier read. Relative member
    // names are anchored at the project's folder, like the search path entries.
    project.files.clear();
    for (const std::string& member : fields.files) {
        const std::string name = paths::toSlashes(asUtf8(member));
        project.files.push_back(paths::lexicallyNormal(paths::isAbsolute(name) ? name : folder + name));
    }
    project.mainFile = fields.mainFile;
    return true;
}

std::string projectFileIn(const std::string& folder)
{
    std::string found;
    std::error_code ec;
    // The error_code overload does not throw: a folder that cannot be listed yields no entries and
    // an empty result.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // Only regular files with at least one character before a case-insensitive ".apj" count. A
        // second match makes the choice ambiguous and returns empty.
        if (name.size() > 4 && ansi::equalNoCase(name.substr(name.size() - 4), ".apj") && entry.is_regular_file(ec)) {
            if (!found.empty())
                return std::string();
            found = entry.path().string();
        }
    }
    return found;
}
