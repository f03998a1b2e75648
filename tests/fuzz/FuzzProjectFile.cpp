// Fuzz target: arbitrary bytes as a project file (.APJ) through the project's reader, then, when
// it was read, each member resolved, the project saved to a scratch file and read back.
//
// Checks: reading never throws; a damaged file leaves the empty project with the default options;
// a project that was read saves to a file that reads back to the same members, options and
// version.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <unistd.h>

#include <QDir>

#include "GlobalOptionsUnit.h"
#include "Projektverwaltung.h"

namespace {

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "fuzz_project_file: %s\n", what);
    std::abort();
}

// A scratch folder for the save (libFuzzer's TMPDIR, see scripts/run-fuzzers.sh), made once.
const QString& scratch()
{
    static const QString folder = [] {
        std::string pattern = QDir::tempPath().toStdString() + "/orbil-fuzz-project-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            fault("no scratch folder");
        return QString::fromStdString(pattern);
    }();
    return folder;
}

bool same(const TProject& a, const TProject& b)
{
    return a.Files == b.Files && a.ASMOptions == b.ASMOptions && a.DLLName == b.DLLName &&
           a.ParserOptions == b.ParserOptions && a.SearchPath == b.SearchPath && a.MainFile == b.MainFile &&
           a.VersionMajor == b.VersionMajor && a.VersionMinor == b.VersionMinor && a.BuildNumber == b.BuildNumber &&
           a.AutoIncrement == b.AutoIncrement;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TLocalOptions defaults;
    defaults.DLLName = "TGT_Z80.so";
    defaults.ASMOptions = "PROCTYPE=Z80CPU;";
    const QString path = scratch() + "/fuzz.APJ";
    try {
        TProject project(defaults);
        QString message;
        const TProject::TLoadResult result = project.LoadFromText(text, path, message);
        if (result == TProject::TLoadResult::Failed) {
            if (message.isEmpty() || project.Count() != 0 || project.HasMainFile() || !project.Path.isEmpty() ||
                project.DLLName != defaults.DLLName || project.ASMOptions != defaults.ASMOptions)
                fault("a damaged file did not leave the empty project with the defaults");
            return 0;
        }
        if (result == TProject::TLoadResult::NoVersion && message.isEmpty())
            fault("no message for a file without version lines");
        for (int i = 0; i < project.Count(); ++i)
            (void)project.FileName(i);
        (void)project.Name();
        // Line ends inside a value cannot be written as one line: such a project is not saved.
        const auto oneLine = [](const QString& s) { return !s.contains('\r') && !s.contains('\n'); };
        bool writable = oneLine(project.ASMOptions) && oneLine(project.DLLName) && oneLine(project.ParserOptions) &&
                        oneLine(project.SearchPath);
        for (const QString& f : project.Files)
            writable = writable && oneLine(f);
        if (!writable)
            return 0;
        project.Save(path);
        TProject again(defaults);
        QString ignored;
        if (again.Load(path, ignored) != TProject::TLoadResult::Loaded)
            fault("a saved project did not read back");
        if (!same(project, again))
            fault("a saved project read back differently");
    } catch (const EProjectError&) {
        fault("the scratch project could not be saved");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_project_file: %s\n", e.what());
        fault("an exception left the project reader");
    }
    return 0;
}
