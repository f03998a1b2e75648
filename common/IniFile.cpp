// Initialisation file reader and writer.
#include "IniFile.h"

#include <fstream>
#include <iterator>

#include "Ansi.h"
#include "OptionString.h"

namespace {

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string_view unquote(std::string_view s)
{
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        return s.substr(1, s.size() - 2);
    return s;
}

} // namespace

bool TIniFile::load(const std::string& path)
{
    sections_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    return true;
}

void TIniFile::parse(std::string_view text)
{
    sections_.clear();
    TSection* current = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view line = trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            const std::string name(trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1)));
            current = const_cast<TSection*>(find(name));
            if (!current) {
                sections_.push_back(TSection{name, {}});
                current = &sections_.back();
            }
            continue;
        }
        const std::size_t eq = line.find('=');
        if (!current || eq == std::string_view::npos)
            continue;
        current->entries.emplace_back(std::string(trim(line.substr(0, eq))), std::string(trim(line.substr(eq + 1))));
    }
}

bool TIniFile::save(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    for (const TSection& s : sections_) {
        out << '[' << s.name << "]\r\n";
        for (const TEntry& e : s.entries)
            out << e.first << '=' << e.second << "\r\n";
        out << "\r\n";
    }
    return static_cast<bool>(out);
}

const TIniFile::TSection* TIniFile::find(std::string_view section) const
{
    for (const TSection& s : sections_)
        if (ansi::equalNoCase(s.name, section))
            return &s;
    return nullptr;
}

bool TIniFile::hasSection(std::string_view section) const { return find(section) != nullptr; }

bool TIniFile::hasKey(std::string_view section, std::string_view key) const
{
    if (const TSection* s = find(section))
        for (const TEntry& e : s->entries)
            if (ansi::equalNoCase(e.first, key))
                return true;
    return false;
}

std::string TIniFile::readString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    if (const TSection* s = find(section))
        for (const TEntry& e : s->entries)
            if (ansi::equalNoCase(e.first, key))
                return std::string(unquote(e.second));
    return std::string(fallback);
}

int TIniFile::readInteger(std::string_view section, std::string_view key, int fallback) const
{
    int value = 0;
    return options::intValue(readString(section, key, ""), value) ? value : fallback;
}

const std::vector<TIniFile::TEntry>& TIniFile::entries(std::string_view section) const
{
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

void TIniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    auto* s = const_cast<TSection*>(find(section));
    if (!s) {
        sections_.push_back(TSection{std::string(section), {}});
        s = &sections_.back();
    }
    for (TEntry& e : s->entries) {
        if (ansi::equalNoCase(e.first, key)) {
            e.second.assign(value);
            return;
        }
    }
    s->entries.emplace_back(std::string(key), std::string(value));
}

void TIniFile::eraseSection(std::string_view section)
{
    for (auto it = sections_.begin(); it != sections_.end(); ++it) {
        if (ansi::equalNoCase(it->name, section)) {
            sections_.erase(it);
            return;
        }
    }
}
