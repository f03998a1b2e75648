// File name helpers.
#include "FilePaths.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

#include "FileFinder.h"

namespace paths {

std::string toSlashes(std::string_view name)
{
    std::string out(name);
    // Every backslash is converted, including any inside names.
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

bool isAbsolute(std::string_view name) { return !name.empty() && name.front() == '/'; }

bool isRegularFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string directoryOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    // "src/a.asm" gives "src/", and "a.asm" gives "".
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string fileNameOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string lexicallyNormal(std::string_view path)
{
    const bool absolute = isAbsolute(path);
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // "<=" also processes the text after the last "/", which is an empty part when the path ends
    // in "/".
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view part = path.substr(start, end - start);
        // ".." removes the previous real part. It is kept at the start of a relative path and
        // dropped at the root: "a/../../b" gives "../b", and "/../b" gives "/b".
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out = absolute ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i)
        out.append(i ? "/" : "").append(parts[i]);
    // A path that cancels out, such as "a/..", gives ".".
    return out.empty() ? std::string(".") : out;
}

std::vector<std::string> filesIn(const std::string& directory)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // The entry's type where the folder tells it; links and unknown types are looked at.
        const bool regular = entry->d_type == DT_REG ||
                             ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) &&
                              isRegularFile((directory.empty() ? "./" : directory) + name));
        if (regular)
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Uses a fresh finder each call, so no listing is kept between calls.
std::string findFile(const std::string& path) { return TFileFinder().find(path); }

std::vector<std::string> splitSearchPath(std::string_view searchPath)
{
    std::vector<std::string> folders;
    std::string entry;
    bool begun = false, quoted = false;
    // Trailing blanks are trimmed here. Leading blanks never enter the entry, because of "begun".
    const auto finish = [&] {
        while (!entry.empty() && entry.back() == ' ')
            entry.pop_back();
        if (!entry.empty())
            folders.push_back(std::move(entry));
        entry.clear();
        begun = false;
    };
    for (const char c : searchPath) {
        // ` a ; "b c;d" ` gives "a" and "b c;d". The quoted ";" and blanks are kept, and blanks
        // outside are dropped.
        if (c == '"') {
            quoted = !quoted;
            begun = true;
        } else if (quoted) {
            entry.push_back(c);
        } else if (c == ';') {
            finish();
        } else if (c != ' ' || begun) {
            entry.push_back(c);
            begun = true;
        }
    }
    finish();
    return folders;
}

} // namespace paths
