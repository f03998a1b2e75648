// Open documents and file URIs.
#include "DocumentStore.h"

#include "FilePaths.h"

namespace {

// Returns -1 for any character that is not a hexadecimal digit, which pathOfUri treats as a
// damaged escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The number of bytes of the UTF-8 sequence that begins with c (1 for a stray byte).
std::size_t sequenceLength(unsigned char c)
{
    // Continuation bytes (0x80–0xBF) count as 1, as do stray ones; a lead byte of 0xE2, for
    // example, gives 3.
    return c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
}

// The offset of the beginning of a line (the text's end when it has fewer lines).
std::size_t lineStart(const std::string& text, int line)
{
    // Only '\n' is counted, so with CR LF endings the CR stays at the end of the line before.
    std::size_t offset = 0;
    for (int i = 0; i < line; ++i) {
        const std::size_t nl = text.find('\n', offset);
        if (nl == std::string::npos)
            return text.size();
        offset = nl + 1;
    }
    return offset;
}

} // namespace

std::optional<std::string> pathOfUri(const std::string& uri)
{
    const std::string scheme = "file://";
    if (uri.compare(0, scheme.size(), scheme) != 0)
        return std::nullopt;
    std::string rest = uri.substr(scheme.size());
    // "file://host/path": only the local host (empty or "localhost") names a file here.
    const std::size_t slash = rest.find('/');
    if (slash == std::string::npos)
        return std::nullopt;
    const std::string host = rest.substr(0, slash);
    if (!host.empty() && host != "localhost")
        return std::nullopt;
    // Only the host is removed; the path keeps its leading '/'.
    rest.erase(0, slash);
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '?' || rest[i] == '#')
            break;
        if (rest[i] != '%') {
            path.push_back(rest[i]);
            continue;
        }
        // An escape needs two hexadecimal digits: "%20" gives a space, while "%2" at the end or
        // "%G1" fails.
        if (i + 2 >= rest.size() || hexValue(rest[i + 1]) < 0 || hexValue(rest[i + 2]) < 0)
            return std::nullopt;
        const char c = static_cast<char>(hexValue(rest[i + 1]) * 16 + hexValue(rest[i + 2]));
        // An escaped NUL would cut the path short in C strings, so it is refused.
        if (c == '\0')
            return std::nullopt;
        path.push_back(c);
        i += 2;
    }
    return paths::lexicallyNormal(path);
}

std::string uriOfPath(const std::string& path)
{
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file://";
    // Each byte is escaped on its own, so UTF-8 "é" (C3 A9) becomes "%C3%A9" and a space becomes
    // "%20".
    for (const char ch : path) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            uri.push_back(ch);
        } else {
            uri.push_back('%');
            uri.push_back(hex[c >> 4]);
            uri.push_back(hex[c & 15]);
        }
    }
    return uri;
}

// A negative line counts as 0. The walk goes code point by code point and stops at LF or CR, so a
// character past the line's end clamps to it. In "a😀b", character 3 gives byte 5 (at 'b');
// character 2, inside the surrogate pair, also gives 5.
std::size_t offsetOfPosition(const std::string& text, int line, int character)
{
    std::size_t offset = lineStart(text, line < 0 ? 0 : line);
    int units = 0;
    while (offset < text.size() && text[offset] != '\n' && text[offset] != '\r' && units < character) {
        const std::size_t n = sequenceLength(static_cast<unsigned char>(text[offset]));
        units += n == 4 ? 2 : 1; // outside the basic plane: a surrogate pair
        offset += n;
    }
    return offset < text.size() ? offset : text.size();
}

// Counts the same way as offsetOfPosition; past the last line, lineStart gives the text's end and
// the result is 0.
int lineLength(const std::string& text, int line)
{
    std::size_t offset = lineStart(text, line);
    int units = 0;
    while (offset < text.size() && text[offset] != '\n' && text[offset] != '\r') {
        const std::size_t n = sequenceLength(static_cast<unsigned char>(text[offset]));
        units += n == 4 ? 2 : 1;
        offset += n;
    }
    return units;
}

// Documents are keyed by the URI as sent, not by path; opening the same URI again replaces its
// text and version.
bool TDocumentStore::open(const std::string& uri, std::string text, int version)
{
    const std::optional<std::string> path = pathOfUri(uri);
    if (!path || !paths::isAbsolute(*path))
        return false;
    documents_[uri] = TDocument{*path, std::move(text), version};
    return true;
}

// Each change applies to the text the previous one left. A change without a range replaces
// everything. The version is set only after all changes are applied.
bool TDocumentStore::change(const std::string& uri, const nlohmann::json& changes, int version)
{
    const auto it = documents_.find(uri);
    if (it == documents_.end())
        return false;
    std::string& text = it->second.text;
    for (const nlohmann::json& change : changes) {
        const std::string& replacement = change.at("text").get_ref<const std::string&>();
        const auto range = change.find("range");
        if (range == change.end()) {
            text = replacement;
            continue;
        }
        const nlohmann::json& start = range->at("start");
        const nlohmann::json& end = range->at("end");
        // On "abcd", a range from (0,1) to (0,3) replaces "bc". A reversed range becomes an
        // insertion at its start.
        const std::size_t from = offsetOfPosition(text, start.at("line").get<int>(), start.at("character").get<int>());
        std::size_t to = offsetOfPosition(text, end.at("line").get<int>(), end.at("character").get<int>());
        if (to < from)
            to = from;
        text.replace(from, to - from, replacement);
    }
    it->second.version = version;
    return true;
}

// The pointer refers into the store and stays valid until the URI is closed.
const TDocument* TDocumentStore::find(const std::string& uri) const
{
    const auto it = documents_.find(uri);
    return it == documents_.end() ? nullptr : &it->second;
}
