// JSON-RPC 2.0: turns one message body into a call of a registered handler and, for a request, into
// the response body. Knows nothing of the language server's methods.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace rpcerror {
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kInternalError = -32603;
constexpr int kServerNotInitialized = -32002;
constexpr int kRequestCancelled = -32800;
} // namespace rpcerror

// Thrown by a handler to answer with an error.
class ERpcError : public std::runtime_error {
public:
    ERpcError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

class TJsonRpc {
public:
    using TRequestHandler = std::function<nlohmann::json(const nlohmann::json& params)>;
    using TNotificationHandler = std::function<void(const nlohmann::json& params)>;
    // Answers whether a method may run now; an error code (such as kServerNotInitialized) refuses it.
    using TGate = std::function<std::optional<int>(const std::string& method, bool isRequest)>;

    void onRequest(const std::string& method, TRequestHandler handler) { requests_[method] = std::move(handler); }
    void onNotification(const std::string& method, TNotificationHandler handler)
    {
        notifications_[method] = std::move(handler);
    }
    void setGate(TGate gate) { gate_ = std::move(gate); }
    // A request whose id is marked is answered with kRequestCancelled instead of running; a running
    // handler asks isCancelled(currentId()) and throws ERpcError(kRequestCancelled) to stop.
    void markCancelled(const nlohmann::json& id) { cancelled_.insert(id.dump()); }
    bool isCancelled(const nlohmann::json& id) const { return cancelled_.count(id.dump()) > 0; }
    // The id of the request whose handler runs now; null between requests.
    const nlohmann::json& currentId() const { return current_; }

    // Handles one body; returns the response body for a request or a broken message, nothing for a
    // notification or a client's response.
    std::optional<std::string> handle(const std::string& body);

    static std::string errorResponse(const nlohmann::json& id, int code, const std::string& message);

private:
    std::map<std::string, TRequestHandler> requests_;
    std::map<std::string, TNotificationHandler> notifications_;
    TGate gate_;
    std::set<std::string> cancelled_;
    nlohmann::json current_;
};
