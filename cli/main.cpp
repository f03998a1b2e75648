// orbil-asm: assembles one source file through libParser.so and a CPU back-end.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "Ansi.h"
#include "CliHost.h"
#include "CliOptions.h"
#include "CliTexts.h"
#include "DependencyFile.h"
#include "FilePaths.h"
#include "FoundLocation.h"
#include "OrbilVersion.h"
#include "ParserExports.h"
#include "ResultFile.h"
#include "ResultReport.h"

namespace {

// Exit codes: 0 for success, 1 for assembly errors, a failed assembly or an unwritable --deps
// file, 2 for problems found before assembling.
constexpr int kExitOk = 0;
constexpr int kExitErrors = 1;
constexpr int kExitSetup = 2;

// Returns kExitSetup so that callers can write "return fail(...)".
int fail(const std::string& message)
{
    std::fprintf(stderr, "orbil-asm: %s\n", message.c_str());
    return kExitSetup;
}

template <typename... Args> std::string format(const char* pattern, Args... args)
{
    char buffer[2048];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

// realpath resolves links, "." and "..". When it fails, for example on a missing file, the path
// comes back unchanged, so later checks report the name as given.
std::string absolute(const std::string& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::vector<std::string> linesOf(const TStringList& list)
{
    return std::vector<std::string>(list.begin(), list.end());
}

// --deps: written whenever the run read its main file, errors or not, so that Make sees the
// run's includes even while they still fail; false when the file cannot be written.
bool writeDependencies(const std::string& path, int language)
{
    TStringList inputs, outputs;
    // An empty input list means the run read no file, and nothing is written. That counts as
    // success, so the exit code is not raised. The outputs become the rule's targets and the
    // inputs its prerequisites.
    PARSER_GETRUNFILES(inputs, outputs);
    if (inputs.count() == 0)
        return true;
    std::string error;
    if (writeDependencyFile(path, dependencyText(linesOf(outputs), linesOf(inputs)), error))
        return true;
    std::fprintf(stderr, "orbil-asm: %s\n", format(clitext::kDepsFailed.get(language), path.c_str(), error.c_str()).c_str());
    return false;
}

int listCpus(TCliHost& host, int language)
{
    TStringList files, families;
    PARSER_ENUMFAMILIES(files, families, &host);
    // Finding no back-end prints a notice but still exits with 0.
    if (files.count() == 0) {
        std::fprintf(stderr, "orbil-asm: %s\n", format(clitext::kNoBackends.get(language), host.programDirectory().c_str()).c_str());
        return kExitOk;
    }
    for (std::size_t i = 0; i < files.count(); ++i)
        std::printf("%-16s %s\n", files.line(i).c_str(), families.line(i).c_str());
    return kExitOk;
}

// Modification times of the files named after an output base ("PROG." + anything).
std::map<std::string, timespec> outputCandidates(const std::string& outputBase)
{
    const std::string dir = paths::directoryOf(outputBase);
    // For base "/src/prog" the folder is "/src/" and the prefix "prog.". That matches "prog.hex"
    // and "prog.lst", and also the source "prog.asm", which writtenFiles leaves out.
    const std::string prefix = paths::fileNameOf(outputBase) + ".";
    std::map<std::string, timespec> found;
    for (const std::string& name : paths::filesIn(dir)) {
        struct stat st {};
        // compare(0, n, prefix) == 0 tests whether the name starts with the prefix.
        if (name.compare(0, prefix.size(), prefix) == 0 && ::stat((dir + name).c_str(), &st) == 0)
            found[dir + name] = st.st_mtim;
    }
    return found;
}

// The files the run wrote: new, or changed since the snapshot taken before it.
std::string writtenFiles(const std::string& outputBase, const std::map<std::string, timespec>& before,
                         const std::string& source)
{
    std::string list;
    for (const auto& [path, time] : outputCandidates(outputBase)) {
        const auto old = before.find(path);
        // A file counts as written when it is missing from the snapshot or either part of its
        // modification time differs.
        const bool changed = old == before.end() || old->second.tv_sec != time.tv_sec || old->second.tv_nsec != time.tv_nsec;
        if (!changed || path == source)
            continue;
        // The first entry is a full path and later ones are names only, in path order, e.g.
        // "/src/prog.hex, prog.lst".
        list += list.empty() ? path : ", " + paths::fileNameOf(path);
    }
    return list;
}

int listDevices(TCliHost& host, const std::string& backend, int language)
{
    TStringList names, descriptions;
    PARSER_ENUMPROCESSORS(backend, names, descriptions, &host);
    if (names.count() == 0)
        return fail(format(clitext::kNoDevices.get(language), backend.c_str()));
    for (std::size_t i = 0; i < names.count(); ++i)
        std::printf("%-20s %s\n", ansi::toUtf8(names.line(i)).c_str(),
                    i < descriptions.count() ? ansi::toUtf8(descriptions.line(i)).c_str() : "");
    return kExitOk;
}

} // namespace

int main(int argc, char** argv)
{
    TCliOptions options;
    const std::string problem = parseCommandLine(argc, argv, options);
    const int lang = options.language;
    if (!problem.empty())
        return fail(problem);
    if (options.help) {
        std::fputs(usageText(), stdout);
        return kExitOk;
    }
    if (options.version) {
        std::printf("orbil-asm %s\n", ORBIL_VERSION);
        return kExitOk;
    }
    TCliHost host;
    // The listing options are handled before the source check, so they need no source file.
    if (options.listCpus)
        return listCpus(host, lang);
    if (options.listDevices)
        return listDevices(host, options.backend, lang);

    const std::string source = absolute(options.sourceFile);
    // The source must exist as a regular file and be readable. The message shows the name as
    // typed, not the resolved path.
    if (!paths::isRegularFile(source) || ::access(source.c_str(), R_OK) != 0)
        return fail(format(clitext::kUnreadable.get(lang), options.sourceFile.c_str()));
    std::string backend = options.backend;
    // A back-end containing "/" is taken as a path and made absolute. A bare name is passed on
    // unchanged.
    if (backend.find('/') != std::string::npos)
        backend = absolute(backend);

    const int32_t setup = PARSER_SETUP(options.engineOptions, options.searchPath(), backend, options.backendOptions, &host);
    if (setup != setupresult::kReady) {
        std::string text, detail;
        // The failure text is the setup result's message plus the engine's setup detail. Both are
        // read before PARSER_CLEAR discards the engine state.
        PARSER_GETERRORTEXT(text, lang, setup);
        PARSER_GETSETUPMESSAGE(detail, lang);
        PARSER_CLEAR();
        if (!detail.empty())
            text += ": " + detail;
        std::string message = format(clitext::kBackendFailed.get(lang), backend.c_str(), ansi::toUtf8(text).c_str());
        if (setup == setupresult::kProcessorUnavailable)
            message.append(" ").append(clitext::kSeeDevices.get(lang));
        return fail(message);
    }

    TASMSpecialInfo info;
    info.CheckOnly = options.checkOnly ? 1 : 0;
    // -1 tells the engine that no address is searched.
    info.SearchAddress = options.findAddress.value_or(-1);
    info.VersionMajor = static_cast<uint8_t>(options.versionMajor);
    info.VersionMinor = static_cast<uint8_t>(options.versionMinor);
    info.BuildNumber = options.buildNumber;

    std::string base = source;
    // The extension is dropped only if the dot lies after the last "/". "/src/prog.asm" gives
    // "/src/prog", but "/src/v1.2/prog" stays whole.
    if (const std::size_t dot = base.rfind('.'); dot != std::string::npos && dot > base.rfind('/'))
        base.resize(dot);
    // The snapshot must be taken before assembling; otherwise files rewritten by this run could
    // not be told from older ones.
    const auto before = outputCandidates(base);
    const int32_t result = PARSER_ASSEMBLE(source, &host, lang, &info);
    // Dependencies are written whatever the assembly result. An empty --deps name counts as
    // written.
    const bool depsWritten = options.depsFile.empty() || writeDependencies(options.depsFile, lang);

    // The run's messages as the engine kept them: the same as its result file, and the only record
    // when that file could not be written.
    TStringList resultLines;
    PARSER_GETRESULTLINES(resultLines);
    const int hints = printMessages(resultRecords(resultLines), lang, stderr);
    std::fprintf(stderr, "%s\n", summaryLine(info, hints, lang).c_str());
    // Lists files under the engine's OutputBase, compared against the snapshot taken under the
    // base derived from the source.
    const std::string written = writtenFiles(info.OutputBase, before, source);
    if (!written.empty())
        std::fprintf(stderr, "%s\n", format(clitext::kWritten.get(lang), written.c_str()).c_str());
    if (options.findAddress) {
        const char* address = options.findAddressText.c_str();
        TFoundLocation where;
        // When the location text is missing or malformed, the address is reported as not found.
        if (parseFoundLocation(info.FoundLocation, where)) {
            const char* file = where.file.c_str();
            if (where.macroLine > 0)
                std::printf("%s\n", format(clitext::kFoundInMacro.get(lang), address, file, where.line, where.macroLine).c_str());
            else
                std::printf("%s\n", format(clitext::kFound.get(lang), address, file, where.line).c_str());
        } else {
            std::printf("%s\n", format(clitext::kNotFound.get(lang), options.findAddressText.c_str()).c_str());
        }
    }
    PARSER_CLEAR();
    // The errors counter, a failed result and a failed --deps write each give exit code 1.
    return info.ErrorsReported > 0 || result == assembleresult::kFailed || !depsWritten ? kExitErrors : kExitOk;
}
