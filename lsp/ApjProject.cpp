// Project files.
#include "ApjProject.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Ansi.h"
#include "FilePaths.h"
#include "OptionString.h"
#include "TextFile.h"

namespace {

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
std::string asAnsi(const std::string& bytes) { return validUtf8(bytes) ? ansi::fromUtf8(bytes) : bytes; }

} // namespace

bool readApjProject(const std::string& path, TApjProject& project)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::vector<std::string> lines;
    std::size_t position = 0;
    std::string_view line;
    while (nextTextLine(text, position, line))
        lines.emplace_back(line);
    int main = -1, count = 0;
    if (lines.size() < 6 || !options::intValue(lines[4], main) || !options::intValue(lines[5], count) || count < 0 ||
        lines.size() < 6 + static_cast<std::size_t>(count))
        return false;
    const std::string folder = paths::directoryOf(paths::lexicallyNormal(path));
    project.backendOptions = asAnsi(lines[0]);
    project.backend = asUtf8(lines[1]);
    project.engineOptions = asAnsi(lines[2]);
    project.searchPath = asUtf8(lines[3]);
    project.files.clear();
    for (int i = 0; i < count; ++i) {
        const std::string name = paths::toSlashes(asUtf8(lines[6 + static_cast<std::size_t>(i)]));
        project.files.push_back(paths::lexicallyNormal(paths::isAbsolute(name) ? name : folder + name));
    }
    project.mainFile = main;
    return true;
}

std::string projectFileIn(const std::string& folder)
{
    std::string found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && ansi::equalNoCase(name.substr(name.size() - 4), ".apj") && entry.is_regular_file(ec)) {
            if (!found.empty())
                return std::string();
            found = entry.path().string();
        }
    }
    return found;
}
