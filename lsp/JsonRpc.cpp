// JSON-RPC dispatching.
#include "JsonRpc.h"

#include <cstdio>

#include "LspTexts.h"

using nlohmann::json;

// Builds an error body by hand. The id is null when the message gave none or an unusable one. The
// replace error handler turns invalid UTF-8 in the message, such as bytes from an exception's
// what(), into replacement characters, so dump does not throw.
std::string TJsonRpc::errorResponse(const json& id, int code, const std::string& message)
{
    return json{{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}}.dump(
        -1, ' ', false, json::error_handler_t::replace);
}

std::optional<std::string> TJsonRpc::handle(const std::string& body)
{
    // With exceptions off, a body that is not JSON parses to a discarded value, which the next
    // test answers with kParseError and a null id.
    json message = json::parse(body, nullptr, false);
    if (message.is_discarded())
        return errorResponse(nullptr, rpcerror::kParseError, lsptext::kParseError);
    if (!message.is_object())
        return errorResponse(nullptr, rpcerror::kInvalidRequest, lsptext::kInvalidRequest);
    const auto idIt = message.find("id");
    const bool hasId = idIt != message.end();
    const json id = hasId ? *idIt : json(nullptr);
    // An id must be a string or an integer. A float, object or array id makes the message invalid,
    // and the error answer then carries a null id instead.
    const bool idValid = !hasId || id.is_string() || id.is_number_integer();
    const auto methodIt = message.find("method");
    // A message with an id, no method, and a result or error member is the client answering the
    // server, so nothing is sent back.
    if (methodIt == message.end() && hasId && (message.contains("result") || message.contains("error")))
        return std::nullopt; // the client's answer to a request of ours
    if (message.value("jsonrpc", json()) != "2.0" || methodIt == message.end() || !methodIt->is_string() || !idValid)
        return errorResponse(idValid ? id : json(nullptr), rpcerror::kInvalidRequest, lsptext::kInvalidRequest);
    const std::string method = *methodIt;
    const json params = message.value("params", json::object());
    // params may be an object, an array or null. Any other primitive, such as a number or a
    // string, is rejected, and only a request gets told so.
    if (params.is_primitive() && !params.is_null())
        return hasId ? std::optional(errorResponse(id, rpcerror::kInvalidRequest, lsptext::kInvalidRequest)) : std::nullopt;

    // The gate runs before cancellation and lookup. A refused notification is dropped silently.
    // For a request, any code other than kServerNotInitialized gets the shutting-down text.
    if (gate_) {
        if (const std::optional<int> refused = gate_(method, hasId)) {
            if (!hasId)
                return std::nullopt;
            return errorResponse(id, *refused,
                                 *refused == rpcerror::kServerNotInitialized ? lsptext::kNotInitialized : lsptext::kShutDown);
        }
    }
    if (!hasId) {
        const auto it = notifications_.find(method);
        if (it == notifications_.end())
            return std::nullopt; // unknown notifications (and "$/" ones) are ignored
        try {
            it->second(params);
        } catch (const std::exception&) {
            // a notification with unusable parameters has no one to answer
        }
        return std::nullopt;
    }
    // Cancellation is keyed by id.dump(), so the string id "1" and the integer id 1 are different
    // keys. erase also uses up a mark that was set before the request arrived.
    if (cancelled_.erase(id.dump()))
        return errorResponse(id, rpcerror::kRequestCancelled, lsptext::kCancelled);
    const auto it = requests_.find(method);
    if (it == requests_.end())
        return errorResponse(id, rpcerror::kMethodNotFound, lsptext::format(lsptext::kMethodNotFound, method.c_str()));
    // current_ lets a handler ask isCancelled(currentId()). The guard's destructor runs on every
    // way out, including a throw, and clears both the id and any cancellation that came in during
    // the run.
    current_ = id;
    struct TRunning {
        TJsonRpc& rpc;
        ~TRunning()
        {
            rpc.cancelled_.erase(rpc.current_.dump()); // a late cancellation has nothing left to stop
            rpc.current_ = nullptr;
        }
    } running{*this};
    try {
        // Built in place: a large result (semantic tokens, symbols) is neither copied nor parsed again.
        json response = json::object();
        response["jsonrpc"] = "2.0";
        response["id"] = id;
        response["result"] = it->second(params);
        return response.dump(-1, ' ', false, json::error_handler_t::replace);
    } catch (const ERpcError& e) {
        return errorResponse(id, e.code(), e.what());
    } catch (const json::exception& e) {
        return errorResponse(id, rpcerror::kInvalidParams, lsptext::format(lsptext::kInvalidParams, method.c_str(), e.what()));
    } catch (const std::exception& e) {
        return errorResponse(id, rpcerror::kInternalError, lsptext::format(lsptext::kInternalError, method.c_str(), e.what()));
    }
}
