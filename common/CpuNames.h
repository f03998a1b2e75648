// The processor names of the command-line tools (--cpu of orbil-asm, "cpu" of orbil-lsp): each names
// its family's back-end and the back-end options it presets.
#pragma once

#include <map>
#include <string>

struct TCpuName {
    const char* backend;
    const char* presetOptions;
};

inline const std::map<std::string, TCpuName>& cpuNames()
{
    static const std::map<std::string, TCpuName> names = {
        {"z80", {"TGT_Z80.so", ""}},
        {"hd64180", {"TGT_Z80.so", "PROCTYPE=HD64180;"}},
        {"z80180", {"TGT_Z80.so", "PROCTYPE=Z80180;"}},
        {"8051", {"TGT_51.so", ""}},
        {"avr", {"TGT_AVR.so", ""}},
        {"8048", {"TGT_48.so", ""}},
    };
    return names;
}
