// orbil-lsp: the language server of the assembler, speaking LSP over stdin and stdout.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "Framing.h"
#include "MainTexts.h"
#include "OrbilVersion.h"
#include "Server.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitNoShutdown = 1;
constexpr int kExitUsage = 2;

struct TMainOptions {
    bool help = false;
    bool version = false;
};

template <typename... Args> void complain(const char* pattern, Args... args)
{
    char buffer[2048];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    std::fprintf(stderr, "orbil-lsp: %s\n", buffer);
}

// Every argument is checked before any is acted on, so a bad one wins over --help. False (after
// saying why) for a bad one.
bool parseCommandLine(int argc, char** argv, TMainOptions& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--stdio") {
            // The only channel there is; clients pass it anyway.
        } else {
            const bool option = arg.size() > 1 && arg[0] == '-';
            complain(option ? lspmaintext::kUnknownOption : lspmaintext::kUnexpectedArgument, arg.c_str());
            return false;
        }
    }
    return true;
}

int serve()
{
    std::signal(SIGPIPE, SIG_IGN); // a vanished client ends the loop through a failed write
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = tmp && *tmp ? tmp : "/tmp";
    std::string pattern = base + "/orbil-lsp-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        complain(lspmaintext::kScratchFolder, base.c_str(), std::strerror(errno));
        return kExitNoShutdown;
    }
    TFdSource input(STDIN_FILENO);
    TMessageReader reader(input);
    int code = kExitNoShutdown;
    {
        TLanguageServer server(reader, STDOUT_FILENO, pattern);
        code = server.run();
    }
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    TMainOptions options;
    if (!parseCommandLine(argc, argv, options))
        return kExitUsage;
    if (options.help) {
        std::fputs(lspmaintext::kUsage, stdout);
        return kExitOk;
    }
    if (options.version) {
        std::printf(lspmaintext::kVersion, ORBIL_VERSION);
        return kExitOk;
    }
    return serve();
}
