// Include file stack.
#include "FileStack.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include "FilePaths.h"
#include "ParserExceptions.h"

namespace {

// An empty folder stays empty, which as a prefix means the working directory.
std::string withSlash(std::string dir)
{
    if (!dir.empty() && dir.back() != '/')
        dir.push_back('/');
    return dir;
}

// A relative name gets the working directory in front, with leading "./" pieces dropped. If the
// working directory cannot be read, the name comes back unchanged.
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

TFileStack::TFileStack(std::string_view searchPath, const TSourceProvider* provider) : provider_(provider)
{
    // Each folder gets forward slashes and a trailing slash, so find can simply append the file
    // name.
    for (const std::string& folder : paths::splitSearchPath(searchPath))
        searchPath_.push_back(withSlash(paths::toSlashes(folder)));
}

std::string TFileStack::resolve(std::string_view name) const { return find(name, true); }

std::string TFileStack::resolveOnDisk(std::string_view name) const { return find(name, false); }

std::string TFileStack::providedName(const std::string& candidate) const
{
    if (!provider_)
        return std::string();
    // The provider is asked with the absolute, lexically normalised name, the same form openEntry
    // uses for the identity.
    std::string full = paths::lexicallyNormal(absolutePath(candidate));
    return provider_->sourceText(full) ? full : std::string();
}

std::string TFileStack::find(std::string_view name, bool askProvider) const
{
    // Surrounding blanks and double quotes are stripped, so " a.inc " and a.inc resolve alike.
    // Nothing left raises EFileNotFound.
    while (!name.empty() && (name.front() == ' ' || name.front() == '"'))
        name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '"'))
        name.remove_suffix(1);
    if (name.empty())
        throw EFileNotFound();
    const std::string file = paths::toSlashes(name);
    // A candidate the host provides wins over the disk's file of that name.
    auto candidate = [&](const std::string& path) {
        std::string found = askProvider ? providedName(path) : std::string();
        return found.empty() ? finder_.find(path) : found;
    };
    if (paths::isAbsolute(file)) {
        std::string found = candidate(file);
        if (found.empty())
            throw EFileNotFound();
        return found;
    }
    // A relative name is tried first in the current file's folder, then in the search-path folders
    // in order. The first hit wins and is made absolute.
    std::string found = candidate(currentDirectory_ + file);
    for (std::size_t i = 0; found.empty() && i < searchPath_.size(); ++i)
        found = candidate(searchPath_[i] + file);
    if (found.empty())
        throw EFileNotFound();
    return absolutePath(found);
}

void TFileStackEntry::readFailed() { throw EFileNotFound(); }

TFileStackEntry TFileStack::openEntry(const std::string& fullName) const
{
    TFileStackEntry entry;
    entry.fileName = fullName;
    // The identity name is absolute and normalised so two spellings of one path compare equal.
    // Device and inode are filled only for a file on disk.
    entry.identity.name = paths::lexicallyNormal(absolutePath(fullName));
    if (provider_)
        entry.provided = provider_->sourceText(entry.identity.name);
    struct stat st {};
    entry.identity.onDisk = ::stat(fullName.c_str(), &st) == 0;
    if (!entry.identity.onDisk && !entry.provided)
        throw EFileNotFound();
    if (entry.identity.onDisk) {
        entry.identity.device = st.st_dev;
        entry.identity.inode = st.st_ino;
    }
    // Every open file is checked, not only the top, so A including B including A is caught.
    for (const TFileStackEntry& e : entries_)
        if (e.identity.sameFile(entry.identity))
            throw ECircularReference();
    // Editors on other systems may start a file with a UTF-8 byte-order mark; it is no source text.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // For provided text, the read position starts behind the mark.
    if (entry.provided) {
        if (std::string_view(*entry.provided).substr(0, 3) == kByteOrderMark)
            entry.position = 3;
    } else {
        if (!entry.reader.open(fullName))
            throw EFileNotFound();
        entry.reader.skipPrefix(kByteOrderMark);
    }
    return entry;
}

void TFileStack::noteRead(const std::string& fullName)
{
    // A linear search keeps the first-read order and ignores repeats.
    if (std::find(filesRead_.begin(), filesRead_.end(), fullName) == filesRead_.end())
        filesRead_.push_back(fullName);
}

void TFileStack::push(std::string_view name)
{
    // The name resolves against the including file's folder before the new file becomes current.
    entries_.push_back(openEntry(resolve(name)));
    noteRead(entries_.back().fileName);
    currentDirectory_ = paths::directoryOf(entries_.back().fileName);
}

void TFileStack::replaceTop(std::string_view name)
{
    if (entries_.empty())
        throw EInternalParserError();
    // The name is resolved before the top is popped, so a relative name is taken from the replaced
    // file's folder.
    const std::string fullName = resolve(name);
    TFileStackEntry old = std::move(entries_.back());
    entries_.pop_back();
    // The chain carries every file replaced so far. With the old file added, A CAT B followed by B
    // CAT A raises ECircularReference.
    old.replaced.push_back(old.identity);
    try {
        TFileStackEntry entry = openEntry(fullName);
        for (const TFileIdentity& id : old.replaced)
            if (id.sameFile(entry.identity))
                throw ECircularReference();
        entry.replaced = std::move(old.replaced);
        entries_.push_back(std::move(entry));
        noteRead(entries_.back().fileName);
    } catch (...) {
        // On any failure the old entry returns with its chain as before, and reading goes on in
        // it.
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
    // The folder reverts to that of the file now on top.
    currentDirectory_ = entries_.empty() ? std::string() : paths::directoryOf(entries_.back().fileName);
}

void TFileStack::closeAll()
{
    // filesRead_ is kept.
    entries_.clear();
    currentDirectory_.clear();
}

namespace {

inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the line without its continuation backslash and the blanks after it, or npos when the
// line does not continue. A quote opens a string up to the next quote of its kind ("'" only when
// another follows, as in AF'); ";" outside strings begins a comment.
std::size_t continuedLength(std::string_view line)
{
    // Trailing blanks are ignored; the line continues only when a backslash is then last.
    std::size_t end = line.size();
    while (end > 0 && isBlank(line[end - 1]))
        --end;
    if (end == 0 || line[end - 1] != '\\')
        return std::string_view::npos;
    const std::size_t backslash = end - 1;
    for (std::size_t i = 0; i < backslash; ++i) {
        const char c = line[i];
        // A semicolon before the backslash puts the backslash inside a comment.
        if (c == ';')
            return std::string_view::npos;
        if (c == '"' || c == '\'') {
            const std::size_t close = line.find(c, i + 1);
            if (close == std::string_view::npos) {
                if (c == '"')
                    return std::string_view::npos; // the backslash is inside an open string
                // An unclosed "'" is an ordinary character.
                continue;
            }
            // A string that closes after the backslash contains it.
            if (close > backslash)
                return std::string_view::npos;
            i = close;
        }
    }
    // Blanks before the backslash stay: for "LD A,B \" the kept text is "LD A,B ".
    return backslash;
}

} // namespace

void TFileStack::joinContinued(TFileStackEntry& e, std::string_view& line)
{
    std::size_t keep = continuedLength(line);
    if (keep == std::string_view::npos)
        return;
    // The view handed back points into joined_ and stays valid only until the next continued
    // statement.
    continued_ = true;
    continuedAtEnd_ = false;
    joined_.assign(line.substr(0, keep));
    for (;;) {
        std::string_view next;
        if (!e.nextLine(next)) {
            continuedAtEnd_ = true;
            break;
        }
        // Each extra line is counted, so the next readLine moves lineCounter past the whole
        // statement.
        ++e.linesJoined;
        std::size_t start = 0;
        while (start < next.size() && isBlank(next[start]))
            ++start;
        next.remove_prefix(start);
        keep = continuedLength(next);
        if (keep == std::string_view::npos) {
            joined_.append(next);
            break;
        }
        joined_.append(next.substr(0, keep));
    }
    line = joined_;
}

const std::string& TFileStack::currentFileName() const
{
    // Both accessors need an open file; otherwise they raise EInternalParserError.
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
