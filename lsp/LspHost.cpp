// The engine's host in the language server.
#include "LspHost.h"

#include <climits>
#include <unistd.h>

#include "FilePaths.h"

std::string TLspHost::programDirectory() const
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n <= 0 ? std::string("./") : paths::directoryOf(std::string(buffer, static_cast<std::size_t>(n)));
}
