// Server configuration.
#include "ServerConfig.h"

#include <cstdio>
#include <map>

#include "FilePaths.h"
#include "LspTexts.h"

namespace {

struct TCpu {
    const char* backend;
    const char* presetOptions;
};

// The CPU names of orbil-asm --cpu.
const std::map<std::string, TCpu> kCpus = {
    {"z80", {"TGT_Z80.so", ""}},          {"hd64180", {"TGT_Z80.so", "PROCTYPE=HD64180;"}},
    {"z80180", {"TGT_Z80.so", "PROCTYPE=Z80180;"}}, {"8051", {"TGT_51.so", ""}},
    {"avr", {"TGT_AVR.so", ""}},          {"8048", {"TGT_48.so", ""}},
};

std::string anchored(const std::string& path, const std::string& workspace)
{
    if (path.empty() || paths::isAbsolute(path) || workspace.empty())
        return path;
    return paths::lexicallyNormal(workspace + "/" + path);
}

std::string stringOption(const nlohmann::json& options, const char* key)
{
    const auto it = options.find(key);
    return it != options.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

std::string TServerConfig::searchPath() const
{
    std::string path;
    for (const std::string& dir : includePaths) {
        if (!path.empty())
            path.push_back(';');
        path += dir.find(';') == std::string::npos ? dir : "\"" + dir + "\"";
    }
    return path;
}

std::string readInitializationOptions(const nlohmann::json& options, const std::string& workspace, TServerConfig& config)
{
    if (!options.is_object())
        return std::string();
    std::string problem;
    const std::string cpu = stringOption(options, "cpu");
    std::string preset;
    if (!cpu.empty()) {
        const auto it = kCpus.find(cpu);
        if (it == kCpus.end()) {
            char buffer[256];
            std::snprintf(buffer, sizeof buffer, lsptext::kUnknownCpu, cpu.c_str());
            problem = buffer;
        } else {
            config.backend = it->second.backend;
            preset = it->second.presetOptions;
        }
    }
    if (const std::string backend = stringOption(options, "backend"); !backend.empty()) {
        config.backend = backend.find('/') == std::string::npos ? backend : anchored(backend, workspace);
        preset.clear();
    }
    config.backendOptions = preset + stringOption(options, "backendOptions");
    config.engineOptions = stringOption(options, "engineOptions");
    if (const auto it = options.find("includePaths"); it != options.end() && it->is_array())
        for (const nlohmann::json& dir : *it)
            if (dir.is_string())
                config.includePaths.push_back(anchored(dir.get<std::string>(), workspace));
    if (const std::string main = stringOption(options, "mainFile"); !main.empty())
        config.mainFile = paths::lexicallyNormal(anchored(main, workspace));
    return problem;
}
