// JSON-RPC dispatching: results, error codes, notifications, the gate and cancellation.
#include <gtest/gtest.h>

#include "JsonRpc.h"

using nlohmann::json;

// Each case feeds one raw message to handle and checks either the whole answer, only its error
// code, or that no answer comes.
TEST(LspJsonRpc, AnswersEveryKindOfMessage)
{
    TJsonRpc rpc;
    int notified = 0;
    // at() throws when "b" is missing, and the case with id "x" expects that to come back as
    // -32602.
    rpc.onRequest("add", [](const json& p) -> json { return p.at("a").get<int>() + p.at("b").get<int>(); });
    // An ERpcError thrown by a handler keeps its own code, here -32001, in the error answer.
    rpc.onRequest("fail", [](const json&) -> json { throw ERpcError(-32001, "no"); });
    rpc.onNotification("note", [&](const json&) { ++notified; });
    const struct {
        const char* in;
        const char* out; // "" = no answer
    } cases[] = {
        {R"({"jsonrpc":"2.0","id":1,"method":"add","params":{"a":2,"b":3}})", R"({"id":1,"jsonrpc":"2.0","result":5})"},
        {R"({"jsonrpc":"2.0","id":"x","method":"add","params":{"a":2}})", "-32602"},
        {R"({"jsonrpc":"2.0","id":2,"method":"nope"})", "-32601"},
        {R"({"jsonrpc":"2.0","id":3,"method":"fail"})", "-32001"},
        {R"({"jsonrpc":"2.0","id":4,"method":)", "-32700"},
        {R"([1,2])", "-32600"},
        {R"({"jsonrpc":"1.0","id":5,"method":"add"})", "-32600"},
        {R"({"jsonrpc":"2.0","id":{"a":1},"method":"add"})", "-32600"},
        {R"({"jsonrpc":"2.0","method":"note"})", ""},
        {R"({"jsonrpc":"2.0","method":"unknown/note"})", ""},
        {R"({"jsonrpc":"2.0","id":9,"result":null})", ""},
    };
    // Messages without an id and responses get no answer; broken JSON gets -32700; a non-object, a
    // wrong version or an object id gets -32600.
    for (const auto& c : cases) {
        const std::optional<std::string> answer = rpc.handle(c.in);
        // Expected strings starting with '-' are error codes read with stoi; the rest are whole
        // answers compared as parsed JSON, so key order does not matter.
        if (std::string(c.out).empty()) {
            EXPECT_FALSE(answer) << c.in;
        } else if (c.out[0] == '-') {
            ASSERT_TRUE(answer) << c.in;
            EXPECT_EQ(json::parse(*answer)["error"]["code"], std::stoi(c.out)) << c.in;
        } else {
            ASSERT_TRUE(answer) << c.in;
            EXPECT_EQ(json::parse(*answer), json::parse(c.out)) << c.in;
        }
    }
    // Only the "note" message reaches a handler; the unknown notification is dropped without an
    // answer.
    EXPECT_EQ(notified, 1);
}

TEST(LspJsonRpc, GateAndCancellation)
{
    TJsonRpc rpc;
    bool open = false;
    rpc.onRequest("ping", [](const json&) -> json { return "pong"; });
    // The gate runs before dispatch; while it returns a code, here -32002, that code becomes the
    // request's error.
    rpc.setGate([&](const std::string&, bool) -> std::optional<int> {
        return open ? std::nullopt : std::optional(-32002);
    });
    EXPECT_EQ(json::parse(*rpc.handle(R"({"jsonrpc":"2.0","id":1,"method":"ping"})"))["error"]["code"], -32002);
    open = true;
    // Marking id 2 before its request arrives makes the answer -32800 instead of running the
    // handler.
    rpc.markCancelled(2);
    EXPECT_EQ(json::parse(*rpc.handle(R"({"jsonrpc":"2.0","id":2,"method":"ping"})"))["error"]["code"], -32800);
    // A cancellation counts once.
    EXPECT_EQ(json::parse(*rpc.handle(R"({"jsonrpc":"2.0","id":2,"method":"ping"})"))["result"], "pong");
}
