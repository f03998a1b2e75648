// The language server: the life cycle (initialize ... exit), the document notifications, the
// diagnostics of the debounced checks and the editor services, over a message reader and an output
// file descriptor.
//
// Messages are handled one at a time, in order. While a request or a check runs, the messages that
// arrive meanwhile are read into the queue at its cancellation points, so a $/cancelRequest reaches
// a request that waits in the queue (answered with -32800 instead of running) and one that runs
// through a long loop (references, semantic tokens: it stops and answers -32800).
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
    void sendBody(const std::string& body);
    void logMessage(int type, const std::string& text);
    void checkNow(const std::string& uri);
    void publish(const std::string& path, const std::vector<TDiagnostic>& diagnostics);
    // Reads the messages that have arrived, without waiting, into the queue.
    void takeWaitingInput();
    void enqueue(std::string body);
    // Called by long work: takes waiting input and stops the running request when it is cancelled.
    void cancelPoint();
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
    bool inputEnded_ = false;
    struct TQueued {
        std::string body;
        std::string id; // a request's id as JSON text, else empty
    };
    std::deque<TQueued> queue_;
    std::string workspace_;
    // The documents whose changes wait for the debounce deadline.
    std::set<std::string> pendingUris_;
    std::chrono::steady_clock::time_point pendingDeadline_;
    std::set<std::string> withDiagnostics_; // paths that were last published with findings
};
