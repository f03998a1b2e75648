// Command-line host.
#include "CliHost.h"

#include <climits>
#include <unistd.h>

#include "FilePaths.h"

std::string TCliHost::programDirectory() const
{
    char buffer[PATH_MAX];
    // readlink does not null-terminate, so n gives the length. On failure the current folder "./"
    // is returned.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return "./";
    return paths::directoryOf(std::string(buffer, static_cast<std::size_t>(n)));
}
