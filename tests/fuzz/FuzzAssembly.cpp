// Fuzz target: arbitrary bytes as a source program, assembled by the whole engine (PARSER_SETUP,
// PARSER_ASSEMBLE, PARSER_GETERRORTEXT) with the test back-end TGT_TEST.so.
//
// Input layout:
//   byte 0    engine options: bit 0 LABELMODE, 1 LISTING, 2 LISTINGMACROS, 3 LABELTAB, 4 WARNINGS,
//             5 INTELHEX, 6 EXTENDEDSYMBOLS; bit 7 = check only, with a search for address 3.
//   the rest  the main file main.asm, up to the first separator ";;;; inc.asm" (a comment line in
//             the seeds); the bytes after the separator's line end become the file inc.asm beside
//             it, so that INCLUDE, CAT, INCLUDEBINARY and PARAMETERFILE have something to read.
//
// Engine failures are reported in the result file and never leave PARSER_ASSEMBLE. A run that ends
// by a failure no error number covers (assembleresult::kFailed) is a fault unless the failure is
// the test back-end's own (TERR CRASH): anything else the engine threw is a bug (libFuzzer reports
// the abort as a crash).
//
// Keeping a run contained:
// - everything happens in one scratch folder per process, emptied before each input;
// - while the engine runs, fopen (wrapped at link time, -Wl,--wrap=fopen) refuses every file
//   outside that folder, so a source naming "/..." or "../.." can neither read nor write elsewhere;
//   libFuzzer's artifact folder stays writable for the crash file;
// - files are limited to kMaxFileBytes (RLIMIT_FSIZE, SIGXFSZ ignored: a write past it just fails),
//   which bounds ORG gaps and DEFS output on disk;
// - the host presses "Abort" after kAbortAfterCalls progress calls (one per 123 file lines), the
//   way a user ends a run that reads too many lines; the engine reports error 20 and returns.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "ASMSpecialInfo.h"
#include "HostApplication.h"
#include "ParserExceptions.h"
#include "ParserExports.h"

namespace {

constexpr std::string_view kSeparator = ";;;; inc.asm";
constexpr rlim_t kMaxFileBytes = 16u << 20;
constexpr int kAbortAfterCalls = 300;
constexpr int32_t kSearchAddress = 3;
constexpr std::string_view kBackendFailure = "test back-end failure"; // TERR CRASH

std::string sandbox;                  // scratch folder, real path without "/" at the end
std::vector<std::string> allowedDirs; // real paths fopen may reach while the engine runs
bool confined = false;

class TFuzzHost : public THostApplication {
public:
    std::string programDirectory() const override { return ORBIL_TEST_BACKEND_DIR; }
    void processMessages() override
    {
        if (++calls_ > kAbortAfterCalls)
            throw EUserBreak();
    }
    bool hasGui() const override { return false; }
    QWidget* parentWindow() const override { return nullptr; }
    void reset() { calls_ = 0; }

private:
    int calls_ = 0;
};

TFuzzHost host;

std::string realDirectory(const std::string& dir)
{
    char buffer[PATH_MAX];
    return ::realpath(dir.c_str(), buffer) ? std::string(buffer) : std::string();
}

// True when the file named by path lies directly in one of the allowed folders.
bool allowedPath(const char* path)
{
    if (!path)
        return false;
    const std::string_view p(path);
    const std::size_t slash = p.rfind('/');
    const std::string dir = slash == std::string_view::npos ? "." : slash == 0 ? "/" : std::string(p.substr(0, slash));
    const std::string_view name = slash == std::string_view::npos ? p : p.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return false;
    const std::string real = realDirectory(dir);
    for (const std::string& allowed : allowedDirs)
        if (!real.empty() && real == allowed)
            return true;
    return false;
}

void removeSandbox()
{
    std::error_code ec;
    if (!sandbox.empty())
        std::filesystem::remove_all(sandbox, ec);
}

void emptySandbox()
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(sandbox, ec))
        std::filesystem::remove_all(entry.path(), ec);
}

void writeFile(const std::string& path, std::string_view contents)
{
    std::ofstream out(path, std::ios::binary);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

// Folder of libFuzzer's crash files: from -artifact_prefix or -exact_artifact_path, else the
// current folder.
void allowArtifactFolder(int argc, char** argv)
{
    std::string prefix = "./";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        for (const std::string_view flag : {"-artifact_prefix=", "-exact_artifact_path="})
            if (arg.substr(0, flag.size()) == flag)
                prefix = std::string(arg.substr(flag.size()));
    }
    const std::size_t slash = prefix.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : prefix.substr(0, slash);
    const std::string real = realDirectory(dir);
    if (!real.empty())
        allowedDirs.push_back(real);
}

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "fuzz_assembly: %s\n", what);
    std::abort();
}

std::string engineOptions(uint8_t bits)
{
    static const char* const keys[] = {"LABELMODE", "LISTING", "LISTINGMACROS", "LABELTAB",
                                       "WARNINGS", "INTELHEX", "EXTENDEDSYMBOLS"};
    std::string text;
    for (int i = 0; i < 7; ++i) {
        text += keys[i];
        text += (bits >> i) & 1 ? "=1;" : "=0;";
    }
    return text;
}

// Asks for the text of every message number of the result file, in both languages.
void fetchErrorTexts(const std::string& errFile)
{
    std::ifstream in(errFile, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int pass = 0;
        char kind = 0;
        long number = 0;
        if (!(fields >> pass >> kind >> number) || number < INT32_MIN || number > INT32_MAX)
            continue;
        std::string text;
        PARSER_GETERRORTEXT(text, 0, static_cast<int32_t>(number));
        PARSER_GETERRORTEXT(text, 1, static_cast<int32_t>(number));
    }
}

} // namespace

// Every fopen of the program lands here; see the comment at the top.
extern "C" FILE* __real_fopen(const char* path, const char* mode);
extern "C" FILE* __wrap_fopen(const char* path, const char* mode)
{
    if (confined && !allowedPath(path)) {
        errno = EACCES;
        return nullptr;
    }
    return __real_fopen(path, mode);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orbil-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("fuzz_assembly: mkdtemp");
        std::exit(1);
    }
    sandbox = realDirectory(pattern);
    std::atexit(removeSandbox);
    allowedDirs.push_back(sandbox);
    allowArtifactFolder(*argc, *argv);

    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1); // the date and time labels stay the same
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > kMaxFileBytes)) {
        limit.rlim_cur = kMaxFileBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }

    const int32_t rc = PARSER_SETUP(engineOptions(0), sandbox, "TGT_TEST.so", "TESTVAL=5", &host);
    if (rc != 0) {
        std::fprintf(stderr, "fuzz_assembly: the test back-end in %s does not load (%d)\n", ORBIL_TEST_BACKEND_DIR, rc);
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // libFuzzer installs its own SIGXFSZ handler after LLVMFuzzerInitialize and treats the signal as
    // a crash; here a file reaching the limit is expected, and the write past it simply fails.
    static const bool xfszIgnored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    (void)xfszIgnored;
    const uint8_t bits = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string_view mainText = rest, includeText;
    if (const std::size_t at = rest.find(kSeparator); at != std::string_view::npos) {
        mainText = rest.substr(0, at);
        includeText = rest.substr(at + kSeparator.size());
        if (!includeText.empty() && includeText.front() == '\r')
            includeText.remove_prefix(1);
        if (!includeText.empty() && includeText.front() == '\n')
            includeText.remove_prefix(1);
    }

    emptySandbox();
    const std::string mainFile = sandbox + "/main.asm";
    writeFile(mainFile, mainText);
    writeFile(sandbox + "/inc.asm", includeText);

    if (PARSER_SETUP(engineOptions(bits), sandbox, "TGT_TEST.so", "TESTVAL=5", &host) != 0)
        fault("PARSER_SETUP failed for the bound test back-end");

    TASMSpecialInfo info;
    info.CheckOnly = bits & 0x80 ? 1 : 0;
    info.SearchAddress = bits & 0x80 ? kSearchAddress : -1;
    info.VersionMajor = 1;
    info.VersionMinor = 2;
    info.BuildNumber = 34;
    host.reset();
    confined = true;
    const int32_t result = PARSER_ASSEMBLE(mainFile, &host, (bits >> 3) & 1, &info);
    confined = false;

    if (result == assembleresult::kFailed) {
        TStringList lines;
        PARSER_GETRESULTLINES(lines);
        const std::string_view last = lines.count() > 0 ? std::string_view(lines.line(lines.count() - 1)) : "";
        if (last.find(" E 105 0 0 ?\t" + std::string(kBackendFailure)) == std::string_view::npos)
            fault("PARSER_ASSEMBLE failed with something else than the test back-end's failure");
    } else if (result != info.ErrorsReported + info.WarningsReported) {
        fault("PARSER_ASSEMBLE returned something else than errors + warnings");
    }
    if (info.OutputBase != sandbox + "/main")
        fault("OutputBase is not the main file without its extension");
    fetchErrorTexts(info.OutputBase + ".ERR");
    return 0;
}
