// What a check runs with: the back-end, its options, the engine options and the include folders,
// from the client's initializationOptions over orbil-asm's defaults (Z80, no options).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct TServerConfig {
    std::string backend = "TGT_Z80.so"; // a name in the program directory or a path
    std::string backendOptions;
    std::string engineOptions;
    std::vector<std::string> includePaths;
    std::string projectSearchPath; // the project file's, in the engine's form
    std::string mainFile; // absolute; empty: each document is its own main file
    // The project's files: only they are checked through mainFile (empty: every document is).
    std::vector<std::string> projectFiles;

    // The include folders as the engine's search path.
    std::string searchPath() const;
    // The main file of a check started by a document.
    std::string mainFileFor(const std::string& path) const;
};

// Reads the settings: first the one project file (.APJ) in the workspace folder, then
// initializationOptions {"cpu", "backend", "backendOptions", "engineOptions", "includePaths",
// "mainFile"}, whose keys win; relative folders and files count from the workspace folder. Returns
// an error text (empty when the options were usable; the defaults stand for what was not).
std::string readInitializationOptions(const nlohmann::json& options, const std::string& workspace, TServerConfig& config);
