// Fuzz target: arbitrary bytes as what a client sends orbil-lsp, through the server's readers: the
// framing of the byte stream (delivered in chunks of varying size), JSON-RPC, the documents' full
// and incremental changes with any positions and texts, and the help-markup converter on every
// body.
//
// Checks: nothing throws out of the readers; every position maps into its document's text; a line
// of the text has a length.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "DocumentStore.h"
#include "Framing.h"
#include "HelpMarkdown.h"
#include "JsonRpc.h"

namespace {

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "fuzz_lsp_messages: %s\n", what);
    std::abort();
}

// The input in chunks whose sizes come from the input's bytes, as a pipe delivers them.
class TMemorySource : public TByteSource {
public:
    TMemorySource(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    long read(char* buffer, std::size_t size, int) override
    {
        if (at_ >= size_)
            return 0;
        const std::size_t chunk = std::min({size, size_ - at_, static_cast<std::size_t>(data_[at_] % 97 + 1)});
        std::copy(data_ + at_, data_ + at_ + chunk, buffer);
        at_ += chunk;
        return static_cast<long>(chunk);
    }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TMemorySource source(data, size);
    TMessageReader reader(source);
    TDocumentStore documents;
    TJsonRpc rpc;
    rpc.onNotification("textDocument/didOpen", [&](const nlohmann::json& params) {
        const nlohmann::json& doc = params.at("textDocument");
        documents.open(doc.at("uri").get<std::string>(), doc.at("text").get<std::string>(), doc.value("version", 0));
    });
    rpc.onNotification("textDocument/didChange", [&](const nlohmann::json& params) {
        documents.change(params.at("textDocument").at("uri").get<std::string>(), params.at("contentChanges"), 0);
    });
    rpc.onRequest("textDocument/hover", [&](const nlohmann::json& params) -> nlohmann::json {
        const TDocument* doc = documents.find(params.at("textDocument").at("uri").get<std::string>());
        if (!doc)
            return nullptr;
        const int line = params.at("position").at("line").get<int>();
        const int character = params.at("position").at("character").get<int>();
        if (offsetOfPosition(doc->text, line, character) > doc->text.size())
            fault("a position maps past the end of its text");
        return lineLength(doc->text, line);
    });
    try {
        std::string body;
        for (;;) {
            const TMessageReader::TStatus status = reader.next(body, 0);
            if (status == TMessageReader::TStatus::End || status == TMessageReader::TStatus::Timeout)
                break;
            if (status != TMessageReader::TStatus::Message)
                continue;
            rpc.handle(body);
            helpToMarkdown(body);
            helpToMarkdown(body, false);
        }
    } catch (const std::exception& e) {
        fault(e.what());
    }
    for (const auto& [uri, doc] : documents.all())
        if (!pathOfUri(uri))
            fault("an open document without a path");
    return 0;
}
