// The language server.
#include "Server.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "LspTexts.h"

using nlohmann::json;

namespace {

// These are the window/logMessage type values of LSP: 1 is an error and 2 is a warning.
constexpr int kLogError = 1;
constexpr int kLogWarning = 2;

} // namespace

// texts_ wraps textOf, so the symbol index and the editor services read the client's unsaved text
// before the disk's. The cancel point hands long feature loops to cancelPoint, which can read new
// input and throw to stop the running request.
TLanguageServer::TLanguageServer(TMessageReader& reader, int outFd, std::string scratchDir)
    : reader_(reader), outFd_(outFd), checker_(std::move(scratchDir)),
      texts_([this](const std::string& path) { return textOf(path); })
{
    features_.setCancelPoint([this] { cancelPoint(); });
    registerMethods();
}

// Open documents are matched by path, not by URI, so an edited buffer wins over the file on disk.
// Otherwise the whole file is read in binary mode, so its bytes reach the caller unchanged; a file
// that cannot be opened gives nullopt.
std::optional<std::string> TLanguageServer::textOf(const std::string& path) const
{
    for (const auto& [uri, doc] : documents_.all())
        if (doc.path == path)
            return doc.text;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Missing "textDocument" or "uri" keys make at() throw. A document that is not in the store
// becomes an invalid-params error answer naming the URI.
const TDocument& TLanguageServer::documentOf(const json& params) const
{
    const std::string uri = params.at("textDocument").at("uri").get<std::string>();
    const TDocument* doc = documents_.find(uri);
    if (!doc)
        throw ERpcError(rpcerror::kInvalidParams, lsptext::format(lsptext::kNotOpen, uri.c_str()));
    return *doc;
}

void TLanguageServer::send(const json& message)
{
    // An indent of -1 gives compact one-line JSON. The replace handler puts U+FFFD in place of
    // invalid UTF-8 in strings instead of throwing, so a bad byte in a diagnostic cannot stop a
    // message from being sent.
    sendBody(message.dump(-1, ' ', false, json::error_handler_t::replace));
}

void TLanguageServer::sendBody(const std::string& body)
{
    // After the first failed write no further writes are tried, and run() ends its loop on
    // outputBroken_.
    if (!outputBroken_ && !writeAll(outFd_, frameMessage(body)))
        outputBroken_ = true;
}

void TLanguageServer::logMessage(int type, const std::string& text)
{
    send({{"jsonrpc", "2.0"}, {"method", "window/logMessage"}, {"params", {{"type", type}, {"message", text}}}});
}

void TLanguageServer::registerMethods()
{
    // exit always passes the gate, so the loop can end even after shutdown. After shutdown every
    // other method gets InvalidRequest. Before initialize, requests get ServerNotInitialized and
    // notifications get 0.
    rpc_.setGate([this](const std::string& method, bool isRequest) -> std::optional<int> {
        if (method == "exit")
            return std::nullopt;
        if (shutdown_)
            return rpcerror::kInvalidRequest;
        if (!initialized_ && method != "initialize")
            return isRequest ? std::optional(rpcerror::kServerNotInitialized) : std::optional(0);
        return std::nullopt;
    });
    rpc_.onRequest("initialize", [this](const json& params) -> json {
        if (initialized_)
            throw ERpcError(rpcerror::kInvalidRequest, lsptext::kAlreadyInitialized);
        // The first workspace folder is preferred over rootUri. A URI that pathOfUri cannot turn
        // into a path leaves the workspace empty, so no project file is read and relative settings
        // stay as given.
        if (const auto folders = params.find("workspaceFolders"); folders != params.end() && folders->is_array() &&
                                                                   !folders->empty()) {
            workspace_ = pathOfUri(folders->at(0).at("uri").get<std::string>()).value_or(std::string());
        } else if (const auto root = params.find("rootUri"); root != params.end() && root->is_string()) {
            workspace_ = pathOfUri(root->get<std::string>()).value_or(std::string());
        }
        // Missing options become an empty object, so the project file is still read.
        const std::string problem = readInitializationOptions(params.value("initializationOptions", json::object()),
                                                              workspace_, config_);
        initialized_ = true;
        // A problem in the options is only logged as a warning; initialize still succeeds with the
        // defaults for what was unusable.
        if (!problem.empty())
            logMessage(kLogWarning, problem);
        // Hovers in Markdown when the client shows it, else plain text.
        const json formats = params.value("/capabilities/textDocument/hover/contentFormat"_json_pointer, json::array());
        // A client that lists no formats, or lists "markdown", gets Markdown; a list holding only
        // "plaintext" turns it off.
        features_.setMarkdown(!formats.is_array() || formats.empty() ||
                              std::find(formats.begin(), formats.end(), "markdown") != formats.end());
        features_.prepare(config_);
        // Sync kind 2 is incremental, so didChange carries ranged edits for documents_.change.
        // With includeText false, didSave only names the URI.
        return {{"capabilities",
                 {{"textDocumentSync", {{"openClose", true}, {"change", 2}, {"save", {{"includeText", false}}}}},
                  {"completionProvider", {{"resolveProvider", false}}},
                  {"hoverProvider", true},
                  {"definitionProvider", true},
                  {"referencesProvider", true},
                  {"documentSymbolProvider", true},
                  {"semanticTokensProvider", {{"legend", TLanguageFeatures::semanticTokensLegend()}, {"full", true}}}}},
                {"serverInfo", {{"name", "orbil-lsp"}}}};
    });
    rpc_.onNotification("initialized", [](const json&) {});
    rpc_.onRequest("shutdown", [this](const json&) -> json {
        // From here the gate rejects everything but exit, and run() returns 0.
        shutdown_ = true;
        return nullptr;
    });
    rpc_.onNotification("exit", [this](const json&) { exitRequested_ = true; });
    rpc_.onNotification("textDocument/didOpen", [this](const json& params) {
        const json& doc = params.at("textDocument");
        const std::string uri = doc.at("uri").get<std::string>();
        // When the store refuses the open, no check runs.
        if (!documents_.open(uri, doc.at("text").get<std::string>(), doc.value("version", 0)))
            return;
        checkNow(uri);
    });
    rpc_.onNotification("textDocument/didChange", [this](const json& params) {
        const json& doc = params.at("textDocument");
        const std::string uri = doc.at("uri").get<std::string>();
        if (!documents_.change(uri, params.at("contentChanges"), doc.value("version", 0))) {
            logMessage(kLogWarning, lsptext::format(lsptext::kUnknownDocument, uri.c_str()));
            return;
        }
        // Each change pushes the deadline kDebounce (150 ms) past now. Steady typing therefore
        // keeps postponing the check until a pause of 150 ms, and then one check covers every
        // pending URI.
        pendingUris_.insert(uri);
        pendingDeadline_ = std::chrono::steady_clock::now() + kDebounce;
    });
    rpc_.onNotification("textDocument/didSave", [this](const json& params) {
        const std::string uri = params.at("textDocument").at("uri").get<std::string>();
        // A save checks at once; checkNow also drops the URI from the pending set, so the debounce
        // does not check it again.
        if (documents_.find(uri))
            checkNow(uri);
    });
    // LSP positions are 0-based lines and characters.
    const auto at = [](const json& params) {
        const json& p = params.at("position");
        return std::make_pair(p.at("line").get<int>(), p.at("character").get<int>());
    };
    rpc_.onRequest("textDocument/completion", [this, at](const json& params) -> json {
        const auto [line, character] = at(params);
        return features_.completion(documentOf(params).text, line, character);
    });
    rpc_.onRequest("textDocument/hover", [this, at](const json& params) -> json {
        const auto [line, character] = at(params);
        return features_.hover(documentOf(params).text, line, character);
    });
    rpc_.onRequest("textDocument/definition", [this, at](const json& params) -> json {
        const auto [line, character] = at(params);
        return features_.definition(documentOf(params).text, line, character, texts_);
    });
    rpc_.onRequest("textDocument/references", [this, at](const json& params) -> json {
        const auto [line, character] = at(params);
        // A missing or non-boolean includeDeclaration counts as false.
        const bool declaration =
            params.value("/context/includeDeclaration"_json_pointer, json(false)).is_boolean() &&
            params.value("/context/includeDeclaration"_json_pointer, json(false)).get<bool>();
        return features_.references(documentOf(params).text, line, character, declaration, texts_);
    });
    rpc_.onRequest("textDocument/documentSymbol", [this](const json& params) -> json {
        const TDocument& doc = documentOf(params);
        return features_.documentSymbols(doc.path, doc.text);
    });
    rpc_.onRequest("textDocument/semanticTokens/full", [this](const json& params) -> json {
        return features_.semanticTokens(documentOf(params).text);
    });
    rpc_.onNotification("textDocument/didClose", [this](const json& params) {
        const std::string uri = params.at("textDocument").at("uri").get<std::string>();
        const TDocument* doc = documents_.find(uri);
        if (!doc)
            return;
        // The path is copied before close() because doc points into the store. Removing the URI
        // from the pending set keeps the debounce from checking a closed document. The empty
        // publish clears the client's list and drops the path from withDiagnostics_.
        const std::string path = doc->path;
        documents_.close(uri);
        pendingUris_.erase(uri);
        publish(path, {});
    });
}


void TLanguageServer::publish(const std::string& path, const std::vector<TDiagnostic>& diagnostics)
{
    // The range covers the line as the client holds it (or as the disk has it: then to column 0
    // of the next line).
    const std::string* text = nullptr;
    // If several open URIs share the path, the last one found supplies the text.
    for (const auto& [uri, doc] : documents_.all())
        if (doc.path == path)
            text = &doc.text;
    json list = json::array();
    for (const TDiagnostic& d : diagnostics) {
        const json end = text ? json{{"line", d.line}, {"character", lineLength(*text, d.line)}}
                              : json{{"line", d.line + 1}, {"character", 0}};
        list.push_back({{"range", {{"start", {{"line", d.line}, {"character", 0}}}, {"end", end}}},
                        {"severity", d.severity},
                        {"source", "orbil"},
                        {"message", d.message}});
    }
    // withDiagnostics_ records which paths will need an empty list once their findings go away.
    if (diagnostics.empty())
        withDiagnostics_.erase(path);
    else
        withDiagnostics_.insert(path);
    send({{"jsonrpc", "2.0"},
          {"method", "textDocument/publishDiagnostics"},
          {"params", {{"uri", uriOfPath(path)}, {"diagnostics", list}}}});
}

void TLanguageServer::checkNow(const std::string& uri)
{
    pendingUris_.erase(uri);
    const TDocument* doc = documents_.find(uri);
    if (!doc)
        return;
    // The views stay valid through the check because the input callback only queues messages and
    // never handles them, so no document changes while the engine reads.
    std::map<std::string, std::string_view> texts; // views of the documents: no copies
    for (const auto& [u, d] : documents_.all())
        texts[d.path] = d.text;
    // The check starts from the document's main file. The callback lets messages that arrive
    // during a long check reach the queue, where a cancellation can find the request it names.
    TCheckResult run = checker_.check(config_, config_.mainFileFor(doc->path), texts, [this] { takeWaitingInput(); });
    // The index is rebuilt after every check, so completion, hover and the rest answer from the
    // last run.
    features_.index().rebuild(run, texts_);
    TDiagnosticsByFile found = std::move(run.diagnostics);
    // Findings with no file are put at the front of the triggering document's list, so the client
    // shows them somewhere.
    if (const auto failure = found.find(kNoFile); failure != found.end()) {
        std::vector<TDiagnostic> list = std::move(failure->second);
        found.erase(failure);
        auto& target = found[doc->path];
        target.insert(target.begin(), list.begin(), list.end());
    }
    // Files that had findings and have none now get an empty list.
    for (const std::string& path : std::set<std::string>(withDiagnostics_))
        found.try_emplace(path);
    // The triggering document is always published, even with no findings.
    found.try_emplace(doc->path);
    for (const auto& [path, list] : found)
        publish(path, list);
}

void TLanguageServer::enqueue(std::string body)
{
    TQueued queued;
    // Parsing without exceptions turns bad JSON into a value that is not an object. It is still
    // queued with an empty id, and rpc_.handle deals with it.
    const json message = json::parse(body, nullptr, false);
    if (message.is_object() && message.contains("id") && message.contains("method"))
        queued.id = message["id"].dump();
    if (message.is_object() && message.value("method", json()) == "$/cancelRequest" && message.contains("params") &&
        message["params"].is_object() && message["params"].contains("id")) {
        // Marked only when it can still stop something: a request that waits or runs.
        const json& id = message["params"]["id"];
        const std::string key = id.dump();
        const bool waiting = std::any_of(queue_.begin(), queue_.end(), [&](const TQueued& q) { return q.id == key; });
        // For example, a request with id 7 waits in the queue and {"id":7} is cancelled: key "7"
        // matches, so the request is marked. A cancellation whose id is neither queued nor running
        // is not marked. The cancel message itself is queued either way.
        if (waiting || (!rpc_.currentId().is_null() && rpc_.currentId() == id))
            rpc_.markCancelled(id);
    }
    queued.body = std::move(body);
    queue_.push_back(std::move(queued));
}

void TLanguageServer::takeWaitingInput()
{
    if (inputEnded_)
        return;
    std::string body;
    for (;;) {
        // A timeout of 0 polls, and the loop drains everything already readable. A damaged header
        // is logged and its body dropped. inputEnded_ keeps later calls from reading past the end
        // and lets run() stop once the queue is empty.
        const TMessageReader::TStatus status = reader_.next(body, 0);
        if (status == TMessageReader::TStatus::Timeout)
            return;
        if (status == TMessageReader::TStatus::End) {
            inputEnded_ = true;
            return;
        }
        if (status == TMessageReader::TStatus::Damaged)
            logMessage(kLogError, lsptext::kDamagedHeader);
        else
            enqueue(std::move(body));
    }
}

void TLanguageServer::cancelPoint()
{
    takeWaitingInput();
    // The throw unwinds the feature's loop up to rpc_.handle. Messages read by the call above may
    // have just marked this request.
    if (!rpc_.currentId().is_null() && rpc_.isCancelled(rpc_.currentId()))
        throw ERpcError(rpcerror::kRequestCancelled, lsptext::kCancelled);
}

int TLanguageServer::run()
{
    // Besides exit and broken output, the loop also ends when the input has ended and the queue is
    // empty.
    while (!exitRequested_ && !outputBroken_) {
        if (queue_.empty()) {
            if (inputEnded_)
                break;
            // With nothing pending, the timeout is -1. Otherwise it is the time left to the
            // deadline, never below 0: a deadline 40 ms ahead gives 40, and one already passed
            // gives 0.
            int timeout = -1;
            if (!pendingUris_.empty()) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(pendingDeadline_ -
                                                                                        std::chrono::steady_clock::now());
                timeout = left.count() > 0 ? static_cast<int>(left.count()) : 0;
            }
            std::string body;
            const TMessageReader::TStatus status = reader_.next(body, timeout);
            if (status == TMessageReader::TStatus::Timeout) {
                // One check per main file: with a configured main file, one run covers them all.
                std::set<std::string> mains;
                // The loop walks a copy because checkNow erases from pendingUris_. For example,
                // with main file M, pending project files A and B both map to M, so only A's check
                // runs and it covers B.
                for (const std::string& uri : std::set<std::string>(pendingUris_)) {
                    const TDocument* doc = documents_.find(uri);
                    if (doc && mains.insert(config_.mainFileFor(doc->path)).second)
                        checkNow(uri);
                }
                pendingUris_.clear();
                continue;
            }
            // End of input with an empty queue stops serving, so run() returns 1 unless shutdown
            // came first.
            if (status == TMessageReader::TStatus::End)
                break;
            if (status == TMessageReader::TStatus::Damaged)
                logMessage(kLogError, lsptext::kDamagedHeader);
            else
                enqueue(std::move(body));
            // Everything that arrived with it joins the queue, so that a cancellation can overtake
            // the request it names.
            takeWaitingInput();
            continue;
        }
        // Queued messages are handled strictly in arrival order, one at a time. Nothing is sent
        // when handle returns no text.
        const std::string body = std::move(queue_.front().body);
        queue_.pop_front();
        if (const std::optional<std::string> response = rpc_.handle(body))
            sendBody(*response);
    }
    // Only a received shutdown gives 0, even when exit came.
    return shutdown_ ? 0 : 1;
}
