// Command line of orbil-asm.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TCliOptions {
    std::string sourceFile;
    std::string backend = "TGT_Z80.so";
    std::string backendOptions;  // --cpu presets first, then --asm-options
    std::string engineOptions;   // --options first, then the convenience flags
    std::vector<std::string> includeDirs;
    bool checkOnly = false;
    std::optional<int32_t> findAddress;
    std::string findAddressText;
    std::string depsFile; // --deps: the Make dependency file to write; empty = none
    int versionMajor = 0, versionMinor = 0, buildNumber = -1;
    int language = 0; // 1 = German
    bool listCpus = false;
    bool listDevices = false;
    bool help = false;
    bool version = false;

    std::string searchPath() const;
};

// Parses argv; returns an error message (empty on success).
std::string parseCommandLine(int argc, char** argv, TCliOptions& options);

// The --help text.
const char* usageText();
