// Initialisation file reader and writer.
#include "IniFile.h"

#include <cstdint>
#include <fstream>
#include <sys/stat.h>
#include <iterator>

#include "Ansi.h"
#include "OptionString.h"
#include "OutputFile.h"

namespace {

// Blanks and tabs are removed from both ends, a CR only from the end; an all-blank text becomes
// empty.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Only one pair of enclosing double quotes is removed, and only when both ends have one: "a" in
// quotes reads a, a text with a single leading quote stays as written, and two quotes alone give
// an empty value.
std::string_view unquote(std::string_view s)
{
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        return s.substr(1, s.size() - 2);
    return s;
}

} // namespace

bool TIniFile::load(const std::string& path)
{
    // Cleared before the read, so a file that cannot be read leaves the object empty instead of
    // keeping the previous contents.
    sections_.clear();
    index_.clear();
    std::string text;
    if (!readFileText(path, text))
        return false;
    parse(text);
    return true;
}

// The bytes of a regular file; false for anything else (a folder among them) or a read failure.
bool TIniFile::readFileText(const std::string& path, std::string& text)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end of the file sets eof and failbit, which are expected here; only a hard
    // stream error counts as failure.
    return !in.bad();
}

void TIniFile::parse(std::string_view text)
{
    sections_.clear();
    index_.clear();
    // SIZE_MAX marks that no section header has been seen yet.
    std::size_t current = SIZE_MAX;
    while (!text.empty()) {
        // CR and LF both end a line; the empty piece between the CR and LF of a CR LF pair is
        // skipped below as an empty line.
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view line = trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Empty lines and lines starting with ; after their leading blanks are comments.
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // The name is the trimmed text between [ and the first ]; with no ] it runs to the end
            // of the line, so "[ Main ]" and "[Main" both name Main.
            const std::string_view name = trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
            // A header repeated later, in any letter case, continues the section first seen with
            // that name.
            current = sectionIndex(name);
            continue;
        }
        const std::size_t eq = line.find('=');
        // A line without = and any key line before the first header are dropped.
        if (current == SIZE_MAX || eq == std::string_view::npos)
            continue;
        // Key and value are split at the first =, so "a = b=c" gives key a and value b=c; a
        // repeated key keeps both entries in order.
        addEntry(sections_[current], std::string(trim(line.substr(0, eq))), std::string(trim(line.substr(eq + 1))));
    }
}

bool TIniFile::save(const std::string& path, std::string* error) const
{
    TOutFile out;
    if (!out.create(path)) {
        if (error)
            *error = out.error();
        return false;
    }
    // Each section is followed by an empty line, and every entry is written, repeated keys
    // included, with the spelling it was stored with.
    for (const TSection& s : sections_) {
        out.writeLine("[" + s.name + "]");
        for (const TEntry& e : s.entries)
            out.writeLine(e.first + "=" + e.second);
        out.writeLine("");
    }
    if (out.commit())
        return true;
    if (error)
        *error = out.error();
    return false;
}

const TIniFile::TSection* TIniFile::find(std::string_view section) const
{
    // The pointer refers into sections_ and stays valid only until a section is appended or
    // erased.
    const auto it = index_.find(ansi::upper(section));
    return it == index_.end() ? nullptr : &sections_[it->second];
}

std::size_t TIniFile::sectionIndex(std::string_view name)
{
    // try_emplace stores the next position only for a name not yet indexed; the section keeps the
    // name's first spelling.
    const auto [it, added] = index_.try_emplace(ansi::upper(name), sections_.size());
    if (added)
        sections_.push_back(TSection{std::string(name), {}, {}});
    return it->second;
}

void TIniFile::addEntry(TSection& section, std::string key, std::string value)
{
    // For a repeated key the index keeps pointing at the first entry, so reads and writeString see
    // the first one while save writes all of them.
    section.keys.try_emplace(ansi::upper(key), section.entries.size());
    section.entries.emplace_back(std::move(key), std::move(value));
}

const TIniFile::TEntry* TIniFile::findEntry(std::string_view section, std::string_view key) const
{
    const TSection* s = find(section);
    if (!s)
        return nullptr;
    const auto it = s->keys.find(ansi::upper(key));
    return it == s->keys.end() ? nullptr : &s->entries[it->second];
}

bool TIniFile::hasSection(std::string_view section) const { return find(section) != nullptr; }

bool TIniFile::hasKey(std::string_view section, std::string_view key) const { return findEntry(section, key) != nullptr; }

std::string TIniFile::readString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    const TEntry* e = findEntry(section, key);
    return std::string(e ? unquote(e->second) : fallback);
}

int TIniFile::readInteger(std::string_view section, std::string_view key, int fallback) const
{
    int value = 0;
    // A missing key reads as empty text, which intValue rejects, so it gives the fallback like a
    // non-number; a quoted 12 gives 12 because readString unquotes first.
    return options::intValue(readString(section, key, ""), value) ? value : fallback;
}

const std::vector<TIniFile::TEntry>& TIniFile::entries(std::string_view section) const
{
    // A static empty vector lets a missing section return a reference just as an existing one
    // does.
    static const std::vector<TEntry> kNone;
    const TSection* s = find(section);
    return s ? s->entries : kNone;
}

std::vector<std::string> TIniFile::sectionNames() const
{
    std::vector<std::string> names;
    for (const TSection& s : sections_)
        names.push_back(s.name);
    return names;
}

void TIniFile::writeString(std::string_view sectionName, std::string_view key, std::string_view value)
{
    // sectionIndex appends a missing section, so writing creates both section and key.
    TSection& s = sections_[sectionIndex(sectionName)];
    const auto it = s.keys.find(ansi::upper(key));
    if (it != s.keys.end())
        s.entries[it->second].second.assign(value);
    else
        addEntry(s, std::string(key), std::string(value));
}

void TIniFile::eraseSection(std::string_view section)
{
    const auto it = index_.find(ansi::upper(section));
    if (it == index_.end())
        return;
    // Erasing shifts the position of every later section, so the whole index is rebuilt from the
    // remaining names.
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(it->second));
    index_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i)
        index_.emplace(ansi::upper(sections_[i].name), i);
}
