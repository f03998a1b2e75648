// orbil-lsp as a client sees it: a process spoken to in framed JSON-RPC over its stdin and stdout.
#include <gtest/gtest.h>

#include "ServerProcess.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> listing(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// "line: message" for each diagnostic.
std::vector<std::string> summary(const json& diagnostics)
{
    std::vector<std::string> lines;
    for (const json& d : diagnostics)
        lines.push_back(std::to_string(d["range"]["start"]["line"].get<int>()) + ": " + d["message"].get<std::string>() +
                        " [" + std::to_string(d["severity"].get<int>()) + "]");
    return lines;
}

} // namespace

TEST(LspProtocol, LifeCycleAndExitCodes)
{
    TTempDir dir;
    {
        TServerProcess server(dir.path());
        server.request(1, "initialize", {{"processId", nullptr}, {"rootUri", nullptr}, {"capabilities", json::object()}});
        const json r = server.response(1);
        ASSERT_TRUE(r.contains("result")) << r.dump();
        const json sync = r["result"]["capabilities"]["textDocumentSync"];
        EXPECT_EQ(sync["change"], 2);
        EXPECT_EQ(sync["openClose"], true);
        EXPECT_TRUE(sync.contains("save"));
        server.notify("initialized");
        server.request(2, "shutdown");
        EXPECT_EQ(server.response(2), json::parse(R"({"jsonrpc":"2.0","id":2,"result":null})"));
        server.request(3, "textDocument/hover");
        EXPECT_EQ(server.response(3)["error"]["code"], -32600); // nothing after shutdown
        server.notify("exit");
        EXPECT_EQ(server.exitStatus(kWaitMs), 0);
    }
    {
        TServerProcess server(dir.path());
        server.initialize();
        server.notify("exit");
        EXPECT_EQ(server.exitStatus(kWaitMs), 1); // exit without shutdown
    }
    {
        TServerProcess server(dir.path());
        server.initialize();
        server.closeInput();
        EXPECT_EQ(server.exitStatus(kWaitMs), 1); // the client vanished: the server ends by itself
    }
    {
        TServerProcess server(dir.path());
        server.initialize();
        server.request(2, "shutdown");
        server.response(2);
        server.closeInput();
        EXPECT_EQ(server.exitStatus(kWaitMs), 0);
    }
    // Every scratch folder of the servers is gone.
    EXPECT_TRUE(listing(dir.path()).empty());
}

TEST(LspProtocol, BrokenAndUnexpectedMessagesAreAnswered)
{
    TTempDir dir;
    TServerProcess server(dir.path());
    server.request(1, "shutdown");
    EXPECT_EQ(server.response(1)["error"]["code"], -32002); // before initialize
    server.initialize();
    const struct {
        std::string body;
        int code;
    } cases[] = {
        {R"({"jsonrpc":"2.0","id":7,"method":"textDocument/formatting","params":{}})", -32601},
        {R"({"jsonrpc":"2.0","id":8,"method")", -32700},
        {R"("just a string")", -32600},
        {R"({"jsonrpc":"2.0","id":9,"method":"initialize","params":{}})", -32600},
    };
    for (const auto& c : cases) {
        server.sendBody(c.body);
        const json r = server.waitFor([](const json& m) { return m.contains("error"); });
        EXPECT_EQ(r["error"]["code"], c.code) << c.body;
    }
    // A change of a document that is not open, and a header without a length: logged, no answer.
    server.notify("textDocument/didChange", {{"textDocument", {{"uri", "file:///nowhere.asm"}, {"version", 2}}},
                                             {"contentChanges", json::array({{{"text", "x"}}})}});
    server.sendRaw("Content-Type: nothing\r\n\r\n");
    // A request cancelled in the same batch is answered with -32800.
    const std::string ping = R"({"jsonrpc":"2.0","id":20,"method":"textDocument/hover","params":{}})";
    const std::string cancel = R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":20}})";
    server.sendRaw("Content-Length: " + std::to_string(ping.size()) + "\r\n\r\n" + ping + "Content-Length: " +
                   std::to_string(cancel.size()) + "\r\n\r\n" + cancel);
    EXPECT_EQ(server.response(20)["error"]["code"], -32800);
    // Still serving.
    server.request(30, "shutdown");
    EXPECT_EQ(server.response(30)["result"], nullptr);
    server.notify("exit");
    EXPECT_EQ(server.exitStatus(kWaitMs), 0);
}

TEST(LspProtocol, DiagnosticsOfMainAndIncludedFiles)
{
    TTempDir dir;
    TTempDir scratch;
    const std::string main = dir.file("main.asm"), inc = dir.file("inc.asm");
    writeFile(inc, " TNOP\n DEFW missing2\n");
    writeFile(main, " TNOP\n");
    const std::vector<std::string> before = listing(dir.path());
    TServerProcess server(scratch.path());
    server.initialize();
    // The unsaved text counts, not the disk's.
    server.open(main, " TNOP\n DEFW missing\n ECHO \"hi\"\n MACRO M, 1\n DEFB @1\n ENDMACRO\n M nothere\n"
                      " INCLUDE \"inc.asm\"\n");
    const json mainDiagnostics = server.diagnostics(main);
    const std::vector<std::string> expected = {"1: E52: Undefined label [1]", "2: echo: ECHO: hi  [3]",
                                               "6: E52: Undefined label (macro line 1) [1]"};
    EXPECT_EQ(summary(mainDiagnostics), expected) << mainDiagnostics.dump();
    EXPECT_EQ(summary(server.diagnostics(inc)), std::vector<std::string>{"1: E52: Undefined label [1]"});
    // The range spans the line as the client has it.
    EXPECT_EQ(mainDiagnostics[0]["range"]["end"], json::parse(R"({"line":1,"character":13})"));

    // A change that fixes both: empty lists for both files, after the debounce.
    server.notify("textDocument/didChange",
                  {{"textDocument", {{"uri", "file://" + main}, {"version", 2}}},
                   {"contentChanges", json::array({{{"text", " TNOP\nmissing2: EQU 1\n INCLUDE \"inc.asm\"\n"}}})}});
    EXPECT_EQ(server.diagnostics(main), json::array());
    EXPECT_EQ(server.diagnostics(inc), json::array());
    // An incremental change that breaks it again, then closing: the error goes on close.
    server.notify("textDocument/didChange",
                  {{"textDocument", {{"uri", "file://" + main}, {"version", 3}}},
                   {"contentChanges", json::array({{{"range", {{"start", {{"line", 0}, {"character", 1}}},
                                                              {"end", {{"line", 0}, {"character", 5}}}}},
                                                    {"text", "BOGUS"}}})}});
    EXPECT_EQ(summary(server.diagnostics(main)), std::vector<std::string>{"0: E19: Syntax error [1]"});
    server.notify("textDocument/didClose", {{"textDocument", {{"uri", "file://" + main}}}});
    EXPECT_EQ(server.diagnostics(main), json::array());
    // No file was written beside the sources.
    EXPECT_EQ(listing(dir.path()), before);
    server.request(9, "shutdown");
    server.response(9);
    server.notify("exit");
    EXPECT_EQ(server.exitStatus(kWaitMs), 0);
}

TEST(LspProtocol, CleanFilesAndUnusableSetups)
{
    TTempDir dir;
    const std::string clean = dir.file("clean file.asm");
    writeFile(clean, " TNOP\n");
    {
        TServerProcess server(dir.path());
        server.initialize();
        server.notify("textDocument/didOpen", {{"textDocument",
                                                {{"uri", "file://" + dir.path() + "/clean%20file.asm"},
                                                 {"languageId", "asm"}, {"version", 1}, {"text", " TNOP\n"}}}});
        EXPECT_EQ(server.diagnostics(dir.path() + "/clean%20file.asm"), json::array());
        // A save checks again.
        server.notify("textDocument/didSave", {{"textDocument", {{"uri", "file://" + dir.path() + "/clean%20file.asm"}}}});
        EXPECT_EQ(server.diagnostics(dir.path() + "/clean%20file.asm"), json::array());
        // Changes in quick succession are checked once, in their final state: an error that lasted
        // one keystroke is never shown.
        for (const char* text : {" DEFW broken\n", " TNOP\n"})
            server.notify("textDocument/didChange",
                          {{"textDocument", {{"uri", "file://" + dir.path() + "/clean%20file.asm"}, {"version", 2}}},
                           {"contentChanges", json::array({{{"text", text}}})}});
        EXPECT_EQ(server.diagnostics(dir.path() + "/clean%20file.asm"), json::array());
    }
    // Checks that cannot start: one error on the first line of the document, and the server goes on.
    const struct {
        json options;
        const char* message;
    } failures[] = {
        {{{"backend", std::string(ORBIL_TEST_BACKEND_DIR) + "TGT_NOTALIB.so"}}, "cannot load the back-end"},
        {{{"backend", kBackend}, {"mainFile", "sub/nothere.asm"}}, "cannot read "},
    };
    for (const auto& f : failures) {
        TServerProcess server(dir.path());
        server.request(1, "initialize", {{"rootUri", "file://" + dir.path()}, {"initializationOptions", f.options}});
        server.response(1);
        server.open(dir.file("x.asm"), " TNOP\n");
        const json d = server.diagnostics(dir.file("x.asm"));
        ASSERT_EQ(d.size(), 1u) << d.dump();
        EXPECT_NE(d[0]["message"].get<std::string>().find(f.message), std::string::npos) << d.dump();
        server.request(2, "shutdown");
        EXPECT_EQ(server.response(2)["result"], nullptr);
    }
}

TEST(LspProtocol, ProjectFileOfTheWorkspaceChoosesMainFileAndBackEnd)
{
    TTempDir dir;
    writeFile(dir.file("main.asm"), " TNOP\n DEFW onlyinmain\n INCLUDE \"inc.asm\"\n INCLUDE \"deep.inc\"\n");
    writeFile(dir.file("inc.asm"), " TNOP\n");
    writeFile(dir.file("other.asm"), " TNOP\n");
    // deep.inc is found through the project's search path, relative to the project's folder.
    fs::create_directories(dir.path() + "/lib");
    writeFile(dir.file("lib/deep.inc"), " TNOP\n");
    writeFile(dir.file("Demo.APJ"), "\n" + kBackend + "\nWARNINGS=1;\n nothere; lib \n0\n2\nmain.asm\ninc.asm\n1\n0\n0\n0\n");
    const std::vector<std::string> before = listing(dir.path());
    TServerProcess server(dir.path() + "/..");
    server.request(1, "initialize", {{"rootUri", "file://" + dir.path()}});
    ASSERT_TRUE(server.response(1).contains("result"));
    // A member of the project: the project's main file is checked, with the member's unsaved text.
    server.open(dir.file("inc.asm"), " DEFW ininc\n");
    EXPECT_EQ(summary(server.diagnostics(dir.file("inc.asm"))), std::vector<std::string>{"0: E52: Undefined label [1]"});
    EXPECT_EQ(summary(server.diagnostics(dir.file("main.asm"))), std::vector<std::string>{"1: E52: Undefined label [1]"});
    // Another file is its own main file.
    server.open(dir.file("other.asm"), " DEFW inother\n");
    EXPECT_EQ(summary(server.diagnostics(dir.file("other.asm"))), std::vector<std::string>{"0: E52: Undefined label [1]"});
    EXPECT_EQ(listing(dir.path()), before);
}
