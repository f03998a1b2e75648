// Fuzz target: arbitrary bytes as the IDE's settings file, through the INI reader and every key of
// the settings (numbers, flags, quoted strings, colours and styles, the file history, the emulator
// sections of two back-ends), then written back and read again.
//
// Checks: reading never throws; what the settings write reads back to the same settings (written
// values are the ones read, so a second round gives the same file).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "GlobalOptionsUnit.h"
#include "IniFile.h"

namespace {

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "fuzz_settings_file: %s\n", what);
    std::abort();
}

// The file's text after the settings went through it once more.
std::string roundTrip(const TIniFile& file, const std::vector<std::pair<QString, QString>>& backends,
                      TLocalOptions& settings, TIniFile& written)
{
    settings.read(file);
    settings.EpromEmulator.read(file, backends);
    written = file;
    settings.write(written);
    std::string text;
    for (const std::string& section : written.sectionNames()) {
        text += "[" + section + "]\n";
        for (const auto& [key, value] : written.entries(section))
            text += key + "=" + value + "\n";
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::pair<QString, QString>> backends = {{"TGT_Z80.so", "Z80"}, {"TGT_51.so", "8051"}};
    try {
        TIniFile file;
        file.parse(text);
        TLocalOptions first, second;
        TIniFile once, twice;
        const std::string a = roundTrip(file, backends, first, once);
        const std::string b = roundTrip(once, backends, second, twice);
        if (a != b)
            fault("the settings written do not read back to the same file");
        (void)first.FontList();
        for (int n = -2; n < kTextElementCount + 2; ++n)
            (void)first.Style(n);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_settings_file: %s\n", e.what());
        fault("an exception left the settings reader");
    }
    return 0;
}
