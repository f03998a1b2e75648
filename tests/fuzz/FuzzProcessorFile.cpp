// Fuzz target: random processor files through the readers of the MCS-51 and AVR back-ends.
//
// Input: the text of a processor file. It is read as an INI file, and every processor it lists
// (sections PROCTYPES and DEVICES, at most 64 of each) plus one name it does not list is described
// as the back-ends describe the processor of their options: the variant or device, its predefined
// labels with every label option on, and the message for a damaged entry in both languages.
//
// The only acceptable outcome is an answer: no crash, no hang, no sanitizer report, a positive
// program memory size where one is given, and upper-case label names.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Ansi.h"
#include "AvrDevice.h"
#include "IniFile.h"
#include "Mcs51Processor.h"

namespace {

constexpr std::size_t kMaxNames = 64;

[[noreturn]] void fault(const char* what, const std::string& name)
{
    std::fprintf(stderr, "fuzz_processor_file: %s for %s\n", what, name.c_str());
    std::abort();
}

void describeAvr(const TIniFile& file, const std::string& name)
{
    TProcessorProblem problem;
    const TAvrDevice device = avrDevice(file, name, problem);
    if (device.romWords && *device.romWords <= 0)
        fault("program memory size not positive", name);
    TAvrSettings settings;
    settings.procType = name;
    settings.predefBitIO = true;
    for (const auto& [label, value] : avrLabels(file, settings))
        if (label != ansi::upper(label))
            fault("label not upper case", label);
    problem.message(0);
    problem.message(1);
}

void describeMcs51(const TIniFile& file, const std::string& name)
{
    TProcessorProblem problem;
    mcs51Processor(file, name, problem);
    TMcs51Settings settings;
    settings.procType = name;
    mcs51Labels(file, settings);
    problem.message(0);
    problem.message(1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TIniFile file;
    file.parse(std::string_view(reinterpret_cast<const char*>(data), size));
    std::size_t n = 0;
    for (const auto& [name, text] : file.entries("DEVICES"))
        if (n++ < kMaxNames)
            describeAvr(file, ansi::upper(name));
    n = 0;
    for (const auto& [name, text] : file.entries("PROCTYPES"))
        if (n++ < kMaxNames)
            describeMcs51(file, ansi::upper(name));
    describeAvr(file, "NOT LISTED");
    describeMcs51(file, "NOT LISTED");
    return 0;
}
