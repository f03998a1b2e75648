// The language server: the life cycle (initialize ... exit), the document notifications, the
// diagnostics of the debounced checks and the editor services, over a message reader and an output
// file descriptor.
//
// Every request is answered before the next message is read. A $/cancelRequest therefore reaches
// only requests still waiting in the same batch of messages (those that arrived together); such a
// request is answered with -32800 instead of running.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <set>
#include <string>

#include "Checker.h"
#include "DocumentStore.h"
#include "Framing.h"
#include "JsonRpc.h"
#include "LanguageFeatures.h"
#include "ServerConfig.h"

class TLanguageServer {
public:
    TLanguageServer(TMessageReader& reader, int outFd, std::string scratchDir);
    // Serves until exit or the end of the input; returns the exit code (0 after shutdown, else 1).
    int run();

    static constexpr std::chrono::milliseconds kDebounce{150};

private:
    void registerMethods();
    void send(const nlohmann::json& message);
    void logMessage(int type, const std::string& text);
    void checkNow(const std::string& uri);
    void publish(const std::string& path, const std::vector<TDiagnostic>& diagnostics);
    // The open document a request names (an error answer for one that is not open).
    const TDocument& documentOf(const nlohmann::json& params) const;
    // The client's text of a file when it is open, else the disk's.
    std::optional<std::string> textOf(const std::string& path) const;

    TMessageReader& reader_;
    int outFd_;
    TJsonRpc rpc_;
    TDocumentStore documents_;
    TServerConfig config_;
    TChecker checker_;
    TLanguageFeatures features_;
    TTextSource texts_;
    bool initialized_ = false;
    bool shutdown_ = false;
    bool exitRequested_ = false;
    bool outputBroken_ = false;
    std::string workspace_;
    // The documents whose changes wait for the debounce deadline.
    std::set<std::string> pendingUris_;
    std::chrono::steady_clock::time_point pendingDeadline_;
    std::set<std::string> withDiagnostics_; // paths that were last published with findings
};
