// Command-line parsing of orbil-asm.
#include "CliOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "CliTexts.h"
#include "CpuNames.h"

namespace {

using TCpu = TCpuName;
// The table is looked up by the name given to --cpu and supplies the default back-end and preset
// options.
const std::map<std::string, TCpu>& kCpus = cpuNames();

// Pairs a convenience flag with the engine option text it appends.
struct TFlag {
    const char* option;
    const char* engineItem;
};

// Each item ends in ";", so the items join into one list. For example, --listing --hex gives
// "LISTING=1;INTELHEX=1;".
constexpr TFlag kEngineFlags[] = {
    {"--listing", "LISTING=1;"},
    {"--listing-macros", "LISTINGMACROS=1;"},
    {"--labels", "LABELTAB=1;"},
    {"--hex", "INTELHEX=1;"},
    {"--warnings", "WARNINGS=1;"},
    {"--column-labels", "LABELMODE=1;"},
    {"--extended-symbols", "EXTENDEDSYMBOLS=1;"},
};

template <typename... Args> std::string format(const char* pattern, Args... args)
{
    char buffer[1024];
    // snprintf cuts the text at 1023 characters and always terminates the buffer.
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

// Decimal, 0x hexadecimal, or hexadecimal with a trailing h.
bool parseAddress(const std::string& text, int32_t& value)
{
    // An empty string is rejected before back() is called, which requires a non-empty string.
    if (text.empty())
        return false;
    std::string digits = text;
    int base = 0;
    // A trailing h or H means base 16. Otherwise base 0 lets strtoll accept decimal or a 0x
    // prefix. For example, "1FH" becomes "1F" in base 16, which is 31, and "0x1F" is also 31.
    if (digits.back() == 'h' || digits.back() == 'H') {
        digits.pop_back();
        base = 16;
    }
    char* end = nullptr;
    const long long v = std::strtoll(digits.c_str(), &end, base);
    // digits.empty() catches a lone "h", *end rejects trailing text such as "12G", and the range
    // check keeps the value inside int32_t.
    if (digits.empty() || *end != '\0' || v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool parseVersion(const std::string& text, TCliOptions& o)
{
    int major = 0, minor = 0, build = 0;
    char tail = 0;
    // The extra %c makes trailing text count as a fourth conversion. "1.2.3" gives 3 and is
    // accepted; "1.2.3x" gives 4 and "1.2" gives 2, and both are rejected.
    if (std::sscanf(text.c_str(), "%d.%d.%d%c", &major, &minor, &build, &tail) != 3)
        return false;
    // Major and minor are limited to 0..255, the build number only to non-negative values.
    if (major < 0 || major > 255 || minor < 0 || minor > 255 || build < 0)
        return false;
    o.versionMajor = major;
    o.versionMinor = minor;
    o.buildNumber = build;
    return true;
}

} // namespace

// Joins the include folders with ";" and quotes any folder that contains ";". For example, {"a",
// "b;c"} gives a;"b;c".
std::string TCliOptions::searchPath() const
{
    std::string path;
    for (const std::string& dir : includeDirs) {
        if (!path.empty())
            path.push_back(';');
        // Quoted, so that a ";" in a folder name does not split it.
        path += dir.find(';') == std::string::npos ? dir : "\"" + dir + "\"";
    }
    return path;
}

std::string parseCommandLine(int argc, char** argv, TCliOptions& o)
{
    // The language is needed for the messages about the other options: look for it first.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--lang") == 0 && std::strcmp(argv[i + 1], "de") == 0)
            o.language = 1;
    // Fixed after the pre-scan. Every message is in the chosen language, even for an error that
    // comes before --lang on the command line.
    const int lang = o.language;
    std::string cpu = "z80";
    std::string backend, asmOptions, engineOptions, flags;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Consumes the next argument and advances i, so that the value is not read as an option or
        // file. It returns false when the option is the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc)
                return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        bool isFlag = false;
        // Matched flags are appended in command-line order; a repeated flag is appended again. A
        // flag takes no value and skips the other branches.
        for (const TFlag& f : kEngineFlags)
            if (arg == f.option) {
                flags += f.engineItem;
                isFlag = true;
            }
        if (isFlag)
            continue;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--list-cpus") {
            o.listCpus = true;
        } else if (arg == "--list-devices") {
            o.listDevices = true;
        } else if (arg == "--check") {
            o.checkOnly = true;
        } else if (arg == "--cpu" || arg == "--backend" || arg == "--asm-options" || arg == "--options" ||
                   arg == "-I" || arg == "--find-address" || arg == "--version-info" || arg == "--lang" ||
                   arg == "--deps") {
            if (!value(v))
                return format(clitext::kMissingValue.get(lang), arg.c_str());
            if (arg == "--cpu") {
                cpu = v;
                // The --cpu name is checked here, so the table lookup at the end gets either a
                // checked name or the default "z80".
                if (!kCpus.count(cpu))
                    return format(clitext::kUnknownCpu.get(lang), v.c_str());
            } else if (arg == "--backend") {
                backend = v;
            } else if (arg == "--asm-options") {
                asmOptions = v;
            } else if (arg == "--options") {
                engineOptions = v;
            } else if (arg == "-I") {
                o.includeDirs.push_back(v);
            } else if (arg == "--deps") {
                // An empty file name after --deps is rejected.
                if (v.empty())
                    return format(clitext::kBadValue.get(lang), arg.c_str(), v.c_str());
                o.depsFile = v;
            } else if (arg == "--find-address") {
                int32_t address = 0;
                if (!parseAddress(v, address))
                    return format(clitext::kBadValue.get(lang), arg.c_str(), v.c_str());
                o.findAddress = address;
                // The address text is kept as typed for the result messages, which print it with
                // %s.
                o.findAddressText = v;
            } else if (arg == "--version-info") {
                if (!parseVersion(v, o))
                    return format(clitext::kBadValue.get(lang), arg.c_str(), v.c_str());
            } else if (v == "en" || v == "de") {
                o.language = v == "de" ? 1 : 0;
            } else {
                return format(clitext::kBadValue.get(lang), arg.c_str(), v.c_str());
            }
        } else if (arg.size() > 2 && arg.compare(0, 2, "-I") == 0) {
            o.includeDirs.push_back(arg.substr(2));
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return format(clitext::kUnknownOption.get(lang), arg.c_str());
        } else {
            files.push_back(arg);
        }
    }
    const TCpu& chosen = kCpus.at(cpu);
    // --list-devices needs a back-end but no source file, so the back-end is set before the file
    // checks.
    if (o.listDevices)
        o.backend = backend.empty() ? chosen.backend : backend;
    // The listing and information modes succeed without a source file.
    if (o.help || o.version || o.listCpus || o.listDevices)
        return std::string();
    if (files.empty())
        return clitext::kNoFile.get(lang);
    if (files.size() > 1)
        return clitext::kOneFile.get(lang);
    o.sourceFile = files.front();
    o.backend = backend.empty() ? chosen.backend : backend;
    // Presets apply only when no --backend is given. The --asm-options text follows them, so the
    // presets come first in the string.
    o.backendOptions = std::string(backend.empty() ? chosen.presetOptions : "") + asmOptions;
    // --options text first, then the flags in the order they appeared.
    o.engineOptions = engineOptions + flags;
    return std::string();
}

const char* usageText()
{
    // A raw string literal, so the quotes and parentheses in the text need no escaping.
    return R"(Usage: orbil-asm [options] FILE

Assembles FILE. The output files go beside it with the same base name:
FILE.BIN (code), FILE.ERR (messages; always), and as chosen FILE.HEX, FILE.LST,
FILE.TAB and FILE.SYM. Messages are printed as PATH:LINE: error E52: text.
Exit status: 0 without errors, 1 with errors, 2 for a usage or set-up failure.

Processor:
  --cpu NAME            z80 (default), hd64180, z80180, 8051, avr, 8048
  --backend FILE        back-end library: a name in the program directory or a path
  --asm-options STRING  back-end options, e.g. "PROCTYPE=Z80180;PREDEFIO=1;"
  --list-cpus           list the installed back-ends with their processor families
  --list-devices        list the processor types (PROCTYPE values) of the chosen back-end

Engine:
  --options STRING      engine options, e.g. "LISTING=1;WARNINGS=1;"
  --listing             write the listing FILE.LST          (LISTING=1;)
  --listing-macros      list lines from macro expansions    (LISTINGMACROS=1;)
  --labels              write the label table FILE.TAB      (LABELTAB=1;)
  --hex                 write Intel HEX files               (INTELHEX=1;)
  --warnings            report warnings                     (WARNINGS=1;)
  --column-labels       a word in column 1 is a label       (LABELMODE=1;)
  --extended-symbols    allow characters 128..255 in symbols (EXTENDEDSYMBOLS=1;)
  -I DIR                add DIR to the include search path (repeatable)

Run:
  --check               syntax check: run all passes, write no code, listing or HEX
  --find-address N      report the source line whose code covers address N
                        (decimal, 0x1F or 1FH)
  --version-info A.B.C  define _VERSION = A*256+B and _BUILD = C
  --deps FILE           write a Make dependency file: the code files (FILE.BIN)
                        depend on every file the run read (sources, includes,
                        INCLUDEBINARY and PARAMETERFILE files)
  --lang en|de          message language (default en)
  --version             the version of orbil-asm
  -h, --help            this text
)";
}
