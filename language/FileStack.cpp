// Include file stack.
#include "FileStack.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "FilePaths.h"
#include "ParserExceptions.h"

bool readWholeFile(const std::string& path, std::string& contents)
{
    contents.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    struct stat st {};
    if (::fstat(::fileno(f), &st) == 0 && st.st_size > 0)
        contents.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    std::size_t n;
    if (contents.capacity() > 0) {
        // One read straight into the string for a file of known size.
        contents.resize(contents.capacity());
        n = std::fread(contents.data(), 1, contents.size(), f);
        contents.resize(n);
    }
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        contents.append(buffer, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool nextTextLine(std::string_view text, std::size_t& position, std::string_view& line)
{
    const std::size_t size = text.size();
    if (position >= size)
        return false;
    const char* begin = text.data() + position;
    const std::size_t rest = size - position;
    // The line ends at the first LF or CR; a CR alone is rare, so look for LF first.
    const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', rest));
    const std::size_t lfAt = lf ? static_cast<std::size_t>(lf - begin) : rest;
    const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', lfAt));
    std::size_t length = cr ? static_cast<std::size_t>(cr - begin) : lfAt;
    line = text.substr(position, length);
    if (cr && length + 1 == lfAt)
        ++length; // CR LF
    position += length < rest ? length + 1 : length;
    return true;
}

namespace {

std::string withSlash(std::string dir)
{
    if (!dir.empty() && dir.back() != '/')
        dir.push_back('/');
    return dir;
}

std::string absolutePath(const std::string& path)
{
    if (paths::isAbsolute(path))
        return path;
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd))
        return path;
    std::string out = withSlash(cwd);
    std::string_view rest = path;
    while (rest.substr(0, 2) == "./")
        rest.remove_prefix(2);
    return out.append(rest);
}

} // namespace

TFileStack::TFileStack(std::string_view searchPath)
{
    std::string entry;
    bool begun = false, quoted = false;
    auto finish = [&] {
        while (!entry.empty() && entry.back() == ' ')
            entry.pop_back();
        if (!entry.empty())
            searchPath_.push_back(withSlash(paths::toSlashes(entry)));
        entry.clear();
        begun = false;
    };
    for (char c : searchPath) {
        if (c == '"') {
            quoted = !quoted;
            begun = true;
        } else if (quoted) {
            entry.push_back(c);
        } else if (c == ';') {
            finish();
        } else if (c == ' ' && !begun) {
            continue;
        } else {
            entry.push_back(c);
            begun = true;
        }
    }
    finish();
}

std::string TFileStack::resolve(std::string_view name) const
{
    while (!name.empty() && (name.front() == ' ' || name.front() == '"'))
        name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '"'))
        name.remove_suffix(1);
    if (name.empty())
        throw EFileNotFound();
    const std::string file = paths::toSlashes(name);
    if (paths::isAbsolute(file)) {
        std::string found = finder_.find(file);
        if (found.empty())
            throw EFileNotFound();
        return found;
    }
    std::string found = finder_.find(currentDirectory_ + file);
    for (std::size_t i = 0; found.empty() && i < searchPath_.size(); ++i)
        found = finder_.find(searchPath_[i] + file);
    if (found.empty())
        throw EFileNotFound();
    return absolutePath(found);
}

TFileStackEntry TFileStack::openEntry(const std::string& fullName) const
{
    struct stat st {};
    if (::stat(fullName.c_str(), &st) != 0)
        throw EFileNotFound();
    // Same name or same file reached by another name (links, "dir/../"): circular.
    for (const TFileStackEntry& e : entries_)
        if (e.fileName == fullName || (e.device == st.st_dev && e.inode == st.st_ino))
            throw ECircularReference();
    TFileStackEntry entry;
    if (!readWholeFile(fullName, entry.text))
        throw EFileNotFound();
    // Editors on other systems may start a file with a UTF-8 byte-order mark; it is no source text.
    if (entry.text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        entry.position = 3;
    entry.fileName = fullName;
    entry.device = st.st_dev;
    entry.inode = st.st_ino;
    return entry;
}

void TFileStack::push(std::string_view name)
{
    entries_.push_back(openEntry(resolve(name)));
    currentDirectory_ = paths::directoryOf(entries_.back().fileName);
}

void TFileStack::replaceTop(std::string_view name)
{
    if (entries_.empty())
        throw EInternalParserError();
    const std::string fullName = resolve(name);
    TFileStackEntry old = std::move(entries_.back());
    entries_.pop_back();
    old.replaced.emplace_back(old.device, old.inode);
    try {
        TFileStackEntry entry = openEntry(fullName);
        for (const auto& id : old.replaced)
            if (id.first == entry.device && id.second == entry.inode)
                throw ECircularReference();
        entry.replaced = std::move(old.replaced);
        entries_.push_back(std::move(entry));
    } catch (...) {
        old.replaced.pop_back();
        entries_.push_back(std::move(old)); // the current file goes on
        throw;
    }
    currentDirectory_ = paths::directoryOf(entries_.back().fileName);
}

void TFileStack::pop()
{
    if (entries_.empty())
        throw EInternalParserError();
    entries_.pop_back();
    currentDirectory_ = entries_.empty() ? std::string() : paths::directoryOf(entries_.back().fileName);
}

void TFileStack::closeAll()
{
    entries_.clear();
    currentDirectory_.clear();
}

bool TFileStack::readLine(std::string_view& line)
{
    if (entries_.empty())
        return false;
    TFileStackEntry& e = entries_.back();
    if (!nextTextLine(e.text, e.position, line))
        return false;
    ++e.lineCounter;
    return true;
}

const std::string& TFileStack::currentFileName() const
{
    if (entries_.empty())
        throw EInternalParserError();
    return entries_.back().fileName;
}

int32_t TFileStack::currentLine() const
{
    if (entries_.empty())
        throw EInternalParserError();
    return entries_.back().lineCounter;
}
