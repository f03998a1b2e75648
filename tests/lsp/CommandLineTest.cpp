// orbil-lsp's command line: usage, version, --stdio, and the exit status of a bad argument.
#include <gtest/gtest.h>

#include "OrbilVersion.h"
#include "ToolRun.h"

namespace {

// The server name is appended directly, so ORBIL_BIN_DIR must end with a path separator.
const std::string kServer = std::string(ORBIL_BIN_DIR) + "orbil-lsp";

// Adds the header that LSP messages need: Content-Length gives the body's byte count, followed by
// a blank line and then the body.
std::string framed(const std::string& body) { return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body; }

const std::string kInitialize = framed(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{}})");
// A shutdown request followed by the exit notification ends a session with status 0; input that
// stops after initialize gives status 1.
const std::string kShutdownExit =
    framed(R"({"jsonrpc":"2.0","id":2,"method":"shutdown"})") + framed(R"({"jsonrpc":"2.0","method":"exit"})");

struct TCase {
    const char* name;
    const char* args;
    std::string input;  // what the server reads on stdin
    int status;
    // Compared only as a prefix, since served output depends on the reply bodies.
    std::string out;    // expected start of stdout ("" = nothing at all)
    std::string err;    // expected stderr, whole
};

// Any bad argument gives status 2 and an empty stdout, even when --help comes first; --stdio and
// no argument at all both serve.
const TCase kCases[] = {
    {"help", "--help", "", 0, "Usage: orbil-lsp [options]\n", ""},
    {"shortHelp", "-h", "", 0, "Usage: orbil-lsp [options]\n", ""},
    {"version", "--version", "", 0, "orbil-lsp " ORBIL_VERSION "\n", ""},
    {"stdioServes", "--stdio", kInitialize + kShutdownExit, 0, "Content-Length: ", ""},
    {"noArgumentServes", "", kInitialize + kShutdownExit, 0, "Content-Length: ", ""},
    {"stdioInputEndsEarly", "--stdio", kInitialize, 1, "Content-Length: ", ""},
    {"unknownOption", "--frobnicate", kInitialize + kShutdownExit, 2, "",
     "orbil-lsp: unknown option --frobnicate (see --help)\n"},
    {"optionWithValue", "--version=2", "", 2, "", "orbil-lsp: unknown option --version=2 (see --help)\n"},
    {"badOptionBeatsHelp", "--help -x", "", 2, "", "orbil-lsp: unknown option -x (see --help)\n"},
    {"fileArgument", "--stdio main.asm", kInitialize + kShutdownExit, 2, "",
     "orbil-lsp: unexpected argument main.asm (see --help)\n"},
};

void PrintTo(const TCase& c, std::ostream* os) { *os << c.name; }

class LspCommandLine : public ::testing::TestWithParam<TCase> {};

TEST_P(LspCommandLine, StatusAndOutput)
{
    const TCase& c = GetParam();
    TTempDir dir;
    writeFile(dir.file("input"), c.input);
    // The input reaches the server's stdin through the "<" redirection in the argument text, with
    // the file's path quoted.
    const TToolRun r = runTool(std::string(c.args) + " <" + quoted(dir.file("input")), dir, kServer);
    // stderr is printed with a wrong status to show the reason.
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.out.empty())
        EXPECT_EQ(r.out, "");
    else
        EXPECT_EQ(r.out.substr(0, c.out.size()), c.out) << r.out;
    EXPECT_EQ(r.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(Cases, LspCommandLine, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TCase>& info) { return std::string(info.param.name); });

// The usage names every option the server takes, and says what the exit statuses mean.
TEST(LspCommandLineUsage, NamesOptionsAndExitStatus)
{
    TTempDir dir;
    // Standard input is /dev/null, so the server gets no input while it prints the usage.
    const std::string usage = runTool("--help </dev/null", dir, kServer).out;
    for (const char* part : {"--stdio", "--version", "-h, --help", "LSP 3.17", "initializationOptions",
                             ".APJ", "Exit status: 0 after shutdown and exit, 1 when the input ends"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
}

} // namespace
