// Running orbil-asm as users do: a separate process with arguments, output and exit status.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "TestSupport.h"

inline const std::string kTool = std::string(ORBIL_BIN_DIR) + "orbil-asm";
inline const std::string kBackend = std::string(ORBIL_TEST_BACKEND_DIR) + "TGT_TEST.so";

struct TToolRun {
    int status = -1;
    std::string out, err;
};

inline std::string quoted(const std::string& s) { return "'" + s + "'"; }

// Runs the tool (or another program) with a shell command line; prefix goes in front of the
// program (for example a command that drops privileges).
inline TToolRun runTool(const std::string& args, const TTempDir& dir, const std::string& tool = kTool,
                        const std::string& prefix = "")
{
    const std::string out = dir.file(".stdout"), err = dir.file(".stderr");
    const int raw = std::system((prefix + quoted(tool) + " " + args + " >" + quoted(out) + " 2>" + quoted(err)).c_str());
    TToolRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = readFile(out);
    r.err = readFile(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return r;
}

inline std::string withBackend(const std::string& args) { return "--backend " + quoted(kBackend) + " " + args; }

// A command prefix under which permissions apply: root keeps its user id but loses its capabilities,
// so that a write-protected file or folder refuses it as it refuses everybody else.
inline std::string unprivileged() { return ::geteuid() == 0 ? "setpriv --bounding-set=-all --inh-caps=-all " : ""; }
