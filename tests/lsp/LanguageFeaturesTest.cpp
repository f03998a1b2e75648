// orbil-lsp's editor services on a small Z80 project through the protocol: completion, hover,
// definitions, references, document symbols and semantic tokens.
#include <gtest/gtest.h>

#include "ServerProcess.h"

namespace {

// A main file with a label, an EQU, a macro call and a character outside the basic plane (two
// UTF-16 units, one character for the engine) in front of a symbol; the macro and a routine live
// in an included file that the client has not opened.
const char* const kMain = "; Gr\xC3\xBC\xC3\x9F" "e\n"                         // 0
                          "COUNT:  EQU 10H\n"                                   // 1
                          "        INCLUDE \"inc.asm\"\n"                       // 2
                          "start:  LD A,COUNT\n"                                // 3
                          "        SHOW start\n"                                // 4
                          "        CALL helper\n"                               // 5
                          "        JR start\n"                                  // 6
                          "        DEFM \"\xF0\x9F\x98\x80\",COUNT\n"           // 7
                          "        DEFINE FAST=1\n";                           // 8
const char* const kInc = "        MACRO SHOW, 1\n"
                         "        LD HL,@1\n"
                         "        ENDMACRO\n"
                         "helper: RET\n";

class LspFeatures : public ::testing::Test {
protected:
    void SetUp() override
    {
        main_ = dir_.file("main.asm");
        inc_ = dir_.file("inc.asm");
        writeFile(inc_, kInc);
        // main.asm is empty on disk, so everything reported about it has to come from the opened
        // text.
        writeFile(main_, "");
        // The server runs in scratch_, a separate folder, so the source folder holds only the two
        // files.
        server_ = std::make_unique<TServerProcess>(scratch_.path());
        server_->initialize({{"cpu", "z80"}});
        server_->open(main_, kMain);
        // An empty list shows the text assembles cleanly, and an ASSERT failure in SetUp skips the
        // test body.
        ASSERT_EQ(server_->diagnostics(main_), json::array());
    }
    // Sends one request at a position in main.asm and returns its result, or null if the answer
    // has none; more is merged over the params, as with the references context.
    json ask(const std::string& method, int line, int character, const json& more = json::object())
    {
        json params = {{"textDocument", {{"uri", "file://" + main_}}},
                       {"position", {{"line", line}, {"character", character}}}};
        params.update(more);
        // Ids count up from 101, so response can match answers by id and they never meet the fixed
        // ids 1 and 2 used directly in the symbols test.
        server_->request(++id_, method, params);
        const json r = server_->response(id_);
        EXPECT_TRUE(r.contains("result")) << r.dump();
        return r.value("result", json());
    }
    // "file line:from-to" of a Location.
    std::string place(const json& location) const
    {
        const std::string uri = location["uri"];
        const json& range = location["range"];
        // No slash in the uri makes rfind return npos, and npos + 1 wraps to 0, so a uri of "x" is
        // kept whole; the end line is left out, e.g. "inc.asm 3:0-6".
        return uri.substr(uri.rfind('/') + 1) + " " + std::to_string(range["start"]["line"].get<int>()) + ":" +
               std::to_string(range["start"]["character"].get<int>()) + "-" +
               std::to_string(range["end"]["character"].get<int>());
    }
    static std::vector<std::string> labels(const json& completion)
    {
        std::vector<std::string> names;
        for (const json& item : completion["items"])
            names.push_back(item["label"]);
        return names;
    }

    TTempDir dir_, scratch_;
    std::string main_, inc_;
    std::unique_ptr<TServerProcess> server_;
    int id_ = 100;
};

bool has(const std::vector<std::string>& list, const std::string& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

TEST_F(LspFeatures, CompletionKnowsTheCommandPosition)
{
    // A command: instructions and directives, no labels.
    const std::vector<std::string> commands = labels(ask("textDocument/completion", 5, 9)); // "C|ALL"
    EXPECT_TRUE(has(commands, "CALL") && has(commands, "CP") && has(commands, "CAT"));
    EXPECT_FALSE(has(commands, "COUNT"));
    // At column 10 the typed prefix is "SH", and only the macro from the unopened include matches
    // it.
    EXPECT_EQ(labels(ask("textDocument/completion", 4, 10)), std::vector<std::string>{"SHOW"}); // the macro
    // An operand: labels, EQUs and registers, no instructions.
    const std::vector<std::string> operands = labels(ask("textDocument/completion", 6, 13)); // "st|art"
    // The prefix "st" leaves only the label start, with no register or EQU matching.
    EXPECT_EQ(operands, std::vector<std::string>{"start"});
    // Column 13 is right after the comma, so the prefix is empty and all operand names appear,
    // helper from the include among them.
    const std::vector<std::string> counts = labels(ask("textDocument/completion", 3, 13)); // "A,|COUNT"
    EXPECT_TRUE(has(counts, "COUNT") && has(counts, "HL") && has(counts, "helper"));
    EXPECT_FALSE(has(counts, "CALL"));
    // Column 16 is after the F of FAST, inside its own DEFINE line.
    EXPECT_TRUE(has(labels(ask("textDocument/completion", 8, 16)), "FAST")); // a DEFINE
    // Nothing inside a comment.
    EXPECT_EQ(ask("textDocument/completion", 0, 4)["items"], json::array());
}

TEST_F(LspFeatures, HoverShowsSyntaxHelpValuesAndMacros)
{
    const struct {
        int line, character;
        const char* start; // the hover's text begins so
        const char* range;
    } cases[] = {
        {3, 9, "#### **LD ", "3:8-10"},                              // the instruction's help topic
        {2, 10, "#### **INCLUDE ", "2:8-15"},                        // a directive's
        {3, 14, "`COUNT = 16 (0010H)`\n\ndefined in main.asm, line 2", "3:13-18"},
        {4, 8, "`macro SHOW`\n\ndefined in inc.asm, line 1", "4:8-12"},
        {7, 19, "`COUNT = 16", "7:18-23"},                           // UTF-16 columns behind the emoji
    };
    for (const auto& c : cases) {
        const json hover = ask("textDocument/hover", c.line, c.character);
        ASSERT_TRUE(hover.is_object()) << c.start;
        EXPECT_EQ(hover["contents"]["kind"], "markdown");
        const std::string value = hover["contents"]["value"];
        EXPECT_EQ(value.substr(0, std::string(c.start).size()), c.start) << value;
        EXPECT_EQ(place({{"uri", "x"}, {"range", hover["range"]}}), std::string("x ") + c.range);
    }
    // The LD topic's table of forms comes out as a Markdown table.
    EXPECT_NE(ask("textDocument/hover", 3, 9)["contents"]["value"].get<std::string>().find("| `LD r,r'` |"),
              std::string::npos);
    // Nothing to tell: a blank, a number.
    EXPECT_EQ(ask("textDocument/hover", 3, 6), nullptr);
    EXPECT_EQ(ask("textDocument/hover", 1, 13), nullptr);
}

TEST_F(LspFeatures, DefinitionsAndReferences)
{
    // Definitions can point into inc.asm although the client never opened it.
    EXPECT_EQ(place(ask("textDocument/definition", 5, 15)), "inc.asm 3:0-6");   // helper
    // SHOW's location 0:14-18 covers its name after "MACRO ", not the start of the line.
    EXPECT_EQ(place(ask("textDocument/definition", 4, 9)), "inc.asm 0:14-18");  // SHOW
    EXPECT_EQ(place(ask("textDocument/definition", 7, 20)), "main.asm 1:0-5");  // COUNT
    // An instruction mnemonic has no definition, so the result is null.
    EXPECT_EQ(ask("textDocument/definition", 3, 9), nullptr);                   // LD

    std::vector<std::string> found;
    for (const json& l : ask("textDocument/references", 6, 12, {{"context", {{"includeDeclaration", true}}}}))
        found.push_back(place(l));
    EXPECT_EQ(found, (std::vector<std::string>{"main.asm 3:0-5", "main.asm 4:13-18", "main.asm 6:11-16"}));
    found.clear();
    // Without the declaration, SHOW yields only its call in main.asm and not its definition in
    // inc.asm.
    for (const json& l : ask("textDocument/references", 4, 9, {{"context", {{"includeDeclaration", false}}}}))
        found.push_back(place(l));
    EXPECT_EQ(found, (std::vector<std::string>{"main.asm 4:8-12"}));
}

TEST_F(LspFeatures, DocumentSymbolsAndSemanticTokens)
{
    server_->request(1, "textDocument/documentSymbol", {{"textDocument", {{"uri", "file://" + main_}}}});
    const json answer = server_->response(1);
    std::vector<std::string> symbols;
    for (const json& s : answer["result"])
        symbols.push_back(s["name"].get<std::string>() + " " + std::to_string(s["kind"].get<int>()) + " " +
                          std::to_string(s["selectionRange"]["start"]["line"].get<int>()) + " " + s["detail"].get<std::string>());
    // Kind 14 is SymbolKind Constant in the protocol; only main.asm's own names appear, not helper
    // from the include, and detail gives each value as hex.
    EXPECT_EQ(symbols, (std::vector<std::string>{"COUNT 14 1 0010H", "start 14 3 0001H"})) << answer.dump();

    server_->request(2, "textDocument/semanticTokens/full", {{"textDocument", {{"uri", "file://" + main_}}}});
    const std::vector<int> data = server_->response(2)["result"]["data"];
    // The data is a flat run of five-integer groups: line delta, start column, length, type index
    // and modifiers.
    ASSERT_EQ(data.size() % 5, 0u);
    // Decoded to "line:column+length type" with the legend's names.
    std::vector<std::string> tokens;
    int line = 0, column = 0;
    // The names follow the order of the server's legend, so data[i + 3] indexes them directly.
    const char* const types[] = {"variable", "keyword", "function", "macro", "operator",
                                 "number",   "string",  "enumMember", "type", "comment"};
    for (std::size_t i = 0; i < data.size(); i += 5) {
        // The start column is relative to the previous token only when the line delta is 0; on a
        // new line it is absolute.
        column = data[i] == 0 ? column + data[i + 1] : data[i + 1];
        line += data[i];
        if (line == 3 || line == 7)
            tokens.push_back(std::to_string(line) + ":" + std::to_string(column) + "+" + std::to_string(data[i + 2]) +
                             " " + types[data[i + 3]]);
    }
    EXPECT_EQ(tokens, (std::vector<std::string>{"3:0+5 variable", "3:8+2 keyword", "3:11+1 type", "3:13+5 variable",
                                                "7:8+4 macro", "7:13+4 string", "7:18+5 variable"}));
}

TEST_F(LspFeatures, PlainTextHoversAndUnknownDocuments)
{
    // A second server with no root folder, whose client accepts only plain-text hovers.
    TServerProcess plain(scratch_.path());
    plain.request(1, "initialize",
                  {{"rootUri", nullptr},
                   {"initializationOptions", {{"cpu", "z80"}}},
                   {"capabilities", {{"textDocument", {{"hover", {{"contentFormat", {"plaintext"}}}}}}}}});
    ASSERT_TRUE(plain.response(1).contains("result"));
    plain.notify("initialized");
    plain.open(main_, kMain);
    // The diagnostics are awaited and discarded, so the open has been handled before the hover is
    // asked.
    plain.diagnostics(main_);
    plain.request(2, "textDocument/hover",
                  {{"textDocument", {{"uri", "file://" + main_}}}, {"position", {{"line", 3}, {"character", 9}}}});
    const json hover = plain.response(2)["result"];
    EXPECT_EQ(hover["contents"]["kind"], "plaintext");
    const std::string value = hover["contents"]["value"];
    // No Markdown mark may survive, and the heading comes out as plain "LD - ".
    for (const char* markdown : {"**", "`", "|---", "####"})
        EXPECT_EQ(value.find(markdown), std::string::npos) << value;
    EXPECT_EQ(value.substr(0, 5), "LD - ");
    // A document the client never opened: an error answer, and the server serves on.
    for (const char* method : {"textDocument/hover", "textDocument/completion", "textDocument/definition",
                               "textDocument/references", "textDocument/documentSymbol", "textDocument/semanticTokens/full"}) {
        // Every request reuses id 3, because each answer is read before the next request is sent.
        plain.request(3, method, {{"textDocument", {{"uri", "file:///nowhere/x.asm"}}},
                                  {"position", {{"line", 0}, {"character", 0}}}});
        // The unknown document is answered as a parameter error, and the loop going on shows the
        // server keeps serving.
        EXPECT_EQ(plain.response(3)["error"]["code"], -32602) << method;
    }
    plain.request(4, "shutdown");
    // shutdown answers with a null result.
    EXPECT_EQ(plain.response(4)["result"], nullptr);
}

// A cancellation reaches a request that is already running through a long document.
TEST(LspCancellation, StopsARunningRequest)
{
    TTempDir dir, scratch;
    std::string text;
    // Each of the 50000 lines defines its own label, from l0 onward, so documentSymbol later
    // yields one symbol per line.
    for (int i = 0; i < 50000; ++i)
        text.append("l").append(std::to_string(i)).append(": LD A,(IX+5) ; a comment\n");
    const std::string path = dir.file("big.asm");
    TServerProcess server(scratch.path());
    // The long document needs far more than the usual wait.
    server.setWaitMs(120000);
    server.initialize({{"cpu", "z80"}});
    server.open(path, text);
    // The diagnostics come first, so the document is fully checked before the timed request.
    ASSERT_EQ(server.diagnostics(path), json::array());
    server.request(2, "textDocument/semanticTokens/full", {{"textDocument", {{"uri", "file://" + path}}}});
    ::usleep(20000);
    // The cancel follows the request by about 20 ms, so it has to reach a request already running
    // rather than one still queued.
    server.notify("$/cancelRequest", {{"id", 2}});
    // -32800 is the code for a cancelled request.
    EXPECT_EQ(server.response(2)["error"]["code"], -32800);
    // The next request runs as usual.
    server.request(3, "textDocument/documentSymbol", {{"textDocument", {{"uri", "file://" + path}}}});
    // A full answer of 50000 symbols shows the cancellation did not leak into this request.
    EXPECT_EQ(server.response(3)["result"].size(), 50000u);
}
