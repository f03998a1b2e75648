// F9 in the IDE against orbil-asm on the same source: the assembly runner with the editor's text
// handed over in memory, the engine's progress window and event processing, beside the command-line
// assembler and beside a run that processes events every time the engine offers (as the IDE did
// before the runner paced it).
//
//   run_bench SOURCE [RUNS]     (e.g. a 300,000-line program from gen_z80_source.py)
//
// Prints the median wall time of each way, in seconds, and the runner's ratio to orbil-asm.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QMainWindow>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "AssemblyRunner.h"
#include "IdeHost.h"
#include "ParserExports.h"
#include "SourceTexts.h"
#include "TextFile.h"

extern char** environ;

namespace {

// The IDE's host with the program directory of the build.
class TBenchHost : public TIdeHost {
public:
    std::string programDirectory() const override { return ORBIL_BIN_DIR; }
};

// The host as the IDE used it before: every offer of the engine processes events.
class TEagerRunHost : public TBenchHost {
public:
    explicit TEagerRunHost(const TSourceProvider* sources) : sources_(sources) {}
    const TSourceProvider* sourceProvider() const override { return sources_; }

private:
    const TSourceProvider* sources_;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timeRuns(int runs, const std::function<void()>& run)
{
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        seconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    return median(seconds);
}

// The text as the editor holds it and hands it over: lines joined with CR LF.
std::string editorText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text.append(line).append("\r\n");
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: run_bench SOURCE [RUNS]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans");
    const QString source = QFile::decodeName(argv[1]);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<std::string> lines;
    std::string error;
    if (!loadTextLines(argv[1], lines, error)) {
        std::fprintf(stderr, "run_bench: %s: %s\n", argv[1], error.c_str());
        return 2;
    }

    QMainWindow window; // the progress window's parent, as in the IDE
    window.resize(800, 600);
    window.show();
    QApplication::processEvents();

    TBenchHost host;
    TAssemblyRunner runner(&host);
    TRunPlan plan;
    plan.mainFile = source;
    plan.library = "TGT_Z80.so";
    int errors = 0;
    const double ide = timeRuns(runs, [&] {
        TSourceTexts sources;
        sources.Add(source, editorText(lines));
        TASMSpecialInfo info;
        const TRunResult result = runner.Run(plan, info, &sources);
        errors += result.Outcome == TRunOutcome::Finished ? info.ErrorsReported : 1;
    });

    const double eager = timeRuns(runs, [&] {
        TSourceTexts sources;
        sources.Add(source, editorText(lines));
        TEagerRunHost eagerHost(&sources);
        PARSER_SETUP(kEngineOptionsOff, "", "TGT_Z80.so", "", &eagerHost);
        TASMSpecialInfo info;
        PARSER_ASSEMBLE(argv[1], &eagerHost, 1, &info);
        PARSER_CLEAR();
        errors += info.ErrorsReported;
    });

    const std::string cli = std::string(ORBIL_BIN_DIR) + "orbil-asm";
    const double command = timeRuns(runs, [&] {
        char* args[] = {const_cast<char*>(cli.c_str()), argv[1], nullptr};
        posix_spawn_file_actions_t quiet;
        ::posix_spawn_file_actions_init(&quiet);
        ::posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        ::posix_spawn_file_actions_adddup2(&quiet, 1, 2);
        pid_t pid = 0;
        int status = 0;
        if (::posix_spawn(&pid, cli.c_str(), &quiet, nullptr, args, environ) != 0 || ::waitpid(pid, &status, 0) < 0 ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ++errors;
        ::posix_spawn_file_actions_destroy(&quiet);
    });

    std::printf("%zu lines, median of %d runs\n", lines.size(), runs);
    std::printf("orbil-asm                          %.3f s\n", command);
    std::printf("IDE runner (F9)                    %.3f s  = %.2f x orbil-asm\n", ide, ide / command);
    std::printf("events at every offer of the engine %.3f s  = %.2f x orbil-asm\n", eager, eager / command);
    if (errors != 0)
        std::printf("the runs reported %d errors: the figures are not comparable\n", errors);
    return errors == 0 ? 0 : 1;
}
