// Server configuration.
#include "ServerConfig.h"

#include <cstdio>
#include <algorithm>
#include <map>

#include "ApjProject.h"
#include "CpuNames.h"
#include "FilePaths.h"
#include "LspTexts.h"

namespace {

using TCpu = TCpuName;
// The table maps each CPU name to its back-end and the back-end options that CPU presets.
const std::map<std::string, TCpu>& kCpus = cpuNames();

// Only a relative path with a known workspace is joined to it and normalised: "inc" in "/w"
// becomes "/w/inc". Empty paths, absolute paths, and any path when there is no workspace come back
// unchanged.
std::string anchored(const std::string& path, const std::string& workspace)
{
    if (path.empty() || paths::isAbsolute(path) || workspace.empty())
        return path;
    return paths::lexicallyNormal(workspace + "/" + path);
}

std::string stringOption(const nlohmann::json& options, const char* key)
{
    const auto it = options.find(key);
    // A missing key and a non-string value both give the empty string, which callers treat as
    // unset.
    return it != options.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

std::string TServerConfig::searchPath() const
{
    std::string path;
    for (const std::string& dir : includePaths) {
        if (!path.empty())
            path.push_back(';');
        // A folder containing ';' is quoted so the separator stays unambiguous: {"a", "b;c"} gives
        // a;"b;c". The project's search path is appended after the client's folders.
        path += dir.find(';') == std::string::npos ? dir : "\"" + dir + "\"";
    }
    if (!projectSearchPath.empty())
        path += (path.empty() ? "" : ";") + projectSearchPath;
    return path;
}

std::string TServerConfig::mainFileFor(const std::string& path) const
{
    if (mainFile.empty())
        return path;
    // With a file list, only listed paths (compared as exact strings) go through the main file;
    // any other document is checked by itself.
    if (projectFiles.empty() || std::find(projectFiles.begin(), projectFiles.end(), path) != projectFiles.end())
        return mainFile;
    return path;
}

std::string readInitializationOptions(const nlohmann::json& options, const std::string& workspace, TServerConfig& config)
{
    if (!workspace.empty()) {
        TApjProject project;
        // The project is read first so that the options can override it. Its backend replaces the
        // default only when it names one, but its options, search path, main file and file list
        // replace the defaults even when empty.
        if (const std::string file = projectFileIn(workspace); !file.empty() && readApjProject(file, project)) {
            if (!project.backend.empty())
                config.backend = project.backend;
            config.backendOptions = project.backendOptions;
            config.engineOptions = project.engineOptions;
            config.projectSearchPath = project.searchPath;
            config.mainFile = project.mainFileName();
            config.projectFiles = project.files;
        }
    }
    // Options that are not an object leave the project's settings standing and report no problem.
    if (!options.is_object())
        return std::string();
    std::string problem;
    const std::string cpu = stringOption(options, "cpu");
    std::string preset;
    bool backendChosen = false;
    if (!cpu.empty()) {
        const auto it = kCpus.find(cpu);
        // An unknown CPU leaves the back-end as it was and reports the name; the text is cut to
        // 256 bytes.
        if (it == kCpus.end()) {
            char buffer[256];
            std::snprintf(buffer, sizeof buffer, lsptext::kUnknownCpu, cpu.c_str());
            problem = buffer;
        } else {
            config.backend = it->second.backend;
            preset = it->second.presetOptions;
            backendChosen = true;
        }
    }
    if (const std::string backend = stringOption(options, "backend"); !backend.empty()) {
        // A back-end with '/' is a path and is anchored to the workspace; a plain name is kept for
        // lookup in the program directory.
        config.backend = backend.find('/') == std::string::npos ? backend : anchored(backend, workspace);
        // An explicit back-end overrides the CPU's, and its preset is dropped with it.
        preset.clear();
        backendChosen = true;
    }
    // Another back-end does not take the project's options.
    if (backendChosen || options.contains("backendOptions"))
        config.backendOptions = preset + stringOption(options, "backendOptions");
    if (options.contains("engineOptions"))
        config.engineOptions = stringOption(options, "engineOptions");
    // The include folders are appended after any folders already in the config.
    if (const auto it = options.find("includePaths"); it != options.end() && it->is_array())
        for (const nlohmann::json& dir : *it)
            if (dir.is_string())
                config.includePaths.push_back(anchored(dir.get<std::string>(), workspace));
    if (const std::string main = stringOption(options, "mainFile"); !main.empty()) {
        config.mainFile = paths::lexicallyNormal(anchored(main, workspace));
        // An explicit main file applies to every document, so the project's file list is cleared.
        config.projectFiles.clear();
    }
    return problem;
}
