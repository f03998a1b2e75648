// The IDE's project file (.APJ) as the server needs it: the engine's options and search path, the
// back-end and the member files as absolute paths (the format: common/ProjectFileFormat.h).
#pragma once

#include <string>
#include <vector>

struct TApjProject {
    std::string backendOptions; // Windows-1252, as the engine takes them
    std::string backend;        // a name in the program directory or a path
    std::string engineOptions;  // Windows-1252
    std::string searchPath;     // the engine's form: folders separated by ";"; relative ones made
                                // absolute from the project file's folder
    std::vector<std::string> files; // absolute, lexically normal
    int mainFile = -1;

    std::string mainFileName() const { return mainFile >= 0 && mainFile < static_cast<int>(files.size()) ? files[mainFile] : std::string(); }
};

// Reads the project file; false for a file that cannot be read or is damaged.
bool readApjProject(const std::string& path, TApjProject& project);
// The one project file (*.APJ, any letter case) in a folder; empty when there is none or more than one.
std::string projectFileIn(const std::string& folder);
