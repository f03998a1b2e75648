// orbil-lsp: the language server of the assembler, speaking LSP over stdin and stdout.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "Framing.h"
#include "Server.h"

int main()
{
    std::signal(SIGPIPE, SIG_IGN); // a vanished client ends the loop through a failed write
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/orbil-lsp-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror("orbil-lsp: scratch folder");
        return 1;
    }
    TFdSource input(STDIN_FILENO);
    TMessageReader reader(input);
    int code = 1;
    {
        TLanguageServer server(reader, STDOUT_FILENO, pattern);
        code = server.run();
    }
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return code;
}
