// The documents the client has open: their UTF-8 text by URI, kept up to date by full and
// incremental changes; and the conversion between file URIs and paths.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The path of a file URI, percent-decoded; nullopt for another scheme or a damaged escape.
std::optional<std::string> pathOfUri(const std::string& uri);
// The file URI of an absolute path, with every byte outside the unreserved set and '/' escaped.
std::string uriOfPath(const std::string& path);
// The byte offset in UTF-8 text of an LSP position (line, UTF-16 code units), clamped to the line.
std::size_t offsetOfPosition(const std::string& text, int line, int character);
// The length of a line in UTF-16 code units (0 past the end).
int lineLength(const std::string& text, int line);

struct TDocument {
    std::string path; // absolute, lexically normal
    std::string text; // UTF-8
    int version = 0;
};

class TDocumentStore {
public:
    // False for a URI that names no file.
    bool open(const std::string& uri, std::string text, int version);
    // Applies the contentChanges of didChange in order; false when the document is not open.
    bool change(const std::string& uri, const nlohmann::json& changes, int version);
    void close(const std::string& uri) { documents_.erase(uri); }
    const TDocument* find(const std::string& uri) const;
    const std::map<std::string, TDocument>& all() const { return documents_; }

private:
    std::map<std::string, TDocument> documents_; // by URI
};
