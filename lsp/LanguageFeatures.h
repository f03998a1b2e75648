// The editor services of the server: completion, hover, go to definition, references, document
// symbols and semantic tokens, from the engine's colouring lists, known-symbol set and syntax help
// and from the symbols of the last check. Texts and positions are the client's (UTF-8, lines and
// UTF-16 columns, 0-based); results are LSP JSON.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "ServerConfig.h"
#include "SymbolIndex.h"

struct TEngineLine;
struct TToken;

class TLanguageFeatures {
public:
    // Prepares the colouring lists, the keywords and the help topics of the configured back-end.
    void prepare(const TServerConfig& config);
    // Whether hovers are Markdown (else plain text), as the client can show them.
    void setMarkdown(bool markdown) { markdown_ = markdown; }
    TSymbolIndex& index() { return index_; }
    // Called now and then by long requests; it throws to stop them.
    void setCancelPoint(std::function<void()> cancelPoint) { cancelPoint_ = std::move(cancelPoint); }

    // A CompletionList.
    nlohmann::json completion(const std::string& text, int line, int character) const;
    // A Hover, or null.
    nlohmann::json hover(const std::string& text, int line, int character) const;
    // A Location, or null.
    nlohmann::json definition(const std::string& text, int line, int character, const TTextSource& texts) const;
    // An array of Locations in the files of the last check.
    nlohmann::json references(const std::string& text, int line, int character, bool includeDeclaration,
                              const TTextSource& texts) const;
    // An array of DocumentSymbols: the labels and macros the file defines.
    nlohmann::json documentSymbols(const std::string& path, const std::string& text) const;
    // SemanticTokens of the whole text.
    nlohmann::json semanticTokens(const std::string& text) const;
    // The legend the server announces: token types by index.
    static nlohmann::json semanticTokensLegend();

private:
    std::string topicMarkup(const std::string& topic) const;
    nlohmann::json locationOf(const TDefinition& definition, const TTextSource& texts) const;

    void lineDone(int lineNumber) const
    {
        if (cancelPoint_ && (lineNumber & 1023) == 1023)
            cancelPoint_();
    }

    TSymbolIndex index_;
    std::function<void()> cancelPoint_;
    bool markdown_ = true;
    std::vector<std::pair<std::string, uint8_t>> keywords_; // upper case, with their colouring class
    std::unordered_map<std::string, std::string> topics_;   // upper-case topic name -> markup
};
