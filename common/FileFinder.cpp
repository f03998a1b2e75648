// File lookup without regard to letter case.
#include "FileFinder.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

#include "Ansi.h"

namespace {

bool isKind(const std::string& path, bool directory)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (directory ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode));
}

} // namespace

const TFileFinder::TListing& TFileFinder::listing(const std::string& directory)
{
    // A folder is listed once. Later calls, including for unreadable folders, return the cached
    // (possibly empty) listing.
    auto [it, added] = listings_.try_emplace(directory);
    if (!added)
        return it->second;
    if (DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..")
                it->second.byUpper[ansi::upper(name)].emplace_back(name);
        }
        ::closedir(dir);
        for (auto& [upper, names] : it->second.byUpper)
            std::sort(names.begin(), names.end());
    }
    return it->second;
}

std::string TFileFinder::match(const std::string& directory, std::string_view component, bool wantDirectory)
{
    std::string exact = directory;
    exact.append(component);
    // The exact name is tried first, without listing the folder. "." and ".." are accepted
    // unchecked.
    if (component == "." || component == ".." || isKind(exact, wantDirectory))
        return std::string(component);
    const TListing& entries = listing(directory);
    const auto it = entries.byUpper.find(ansi::upper(component));
    if (it == entries.byUpper.end())
        return std::string();
    for (const std::string& name : it->second)
        if (name != component && isKind(directory + name, wantDirectory))
            return name;
    return std::string();
}

std::string TFileFinder::find(std::string_view path)
{
    const std::string whole(path);
    if (isKind(whole, false))
        return whole;
    // A leading "/" is kept, so absolute paths stay absolute and relative ones relative.
    std::string found = !path.empty() && path.front() == '/' ? "/" : "";
    std::size_t at = found.size();
    while (at < path.size()) {
        std::size_t end = path.find('/', at);
        const bool last = end == std::string_view::npos;
        if (last)
            end = path.size();
        const std::string_view component = path.substr(at, end - at);
        at = end + 1;
        if (component.empty()) // "a//b"
            continue;
        // Components before the last must be folders, and the last one a regular file.
        const std::string name = match(found, component, !last);
        if (name.empty())
            return std::string();
        found += name;
        if (!last)
            found.push_back('/');
    }
    // "a/" ends the loop with "a/", a folder, so the result is "".
    return isKind(found, false) ? found : std::string();
}
