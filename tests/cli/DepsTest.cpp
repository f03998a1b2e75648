// orbil-asm --deps: the Make dependency file, read by make itself.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <vector>

#include "ToolRun.h"

namespace fs = std::filesystem;

namespace {

// A project in a folder with a blank in its name: the main file reads an include with a blank in
// its name (found on the search path), a binary file, a parameter file and, by CAT, a last part.
struct TProject {
    TTempDir temp;
    std::string dir = temp.file("my project");
    std::string main = dir + "/main.asm";
    std::string include = dir + "/inc/my inc.asm";
    std::string binary = dir + "/data#1.bin";
    std::string parameters = dir + "/par.txt";
    std::string part = dir + "/part$2.asm";
    std::string code = dir + "/main.BIN";
    std::string deps = dir + "/main.d";

    TProject()
    {
        writeFile(include, " TNOP\n");
        writeFile(binary, "\x01\x02");
        writeFile(parameters, "5\n");
        writeFile(part, " TBYTE 3\n");
        writeFile(main, " INCLUDE \"my inc.asm\"\n INCLUDEBINARY \"data#1.bin\"\n PARAMETERFILE \"par.txt\"\n"
                        " TBYTE _READPAR\n CAT \"part$2.asm\"\n");
    }
    TToolRun assemble(const std::string& extra = "")
    {
        return runTool(withBackend("-I " + ::quoted(dir + "/inc") + " --deps " + ::quoted(deps) + " " + extra + " " +
                                   ::quoted(main)),
                       temp);
    }
    std::vector<std::string> inputs() const { return {main, include, part, binary, parameters}; }
};

// The temporary folder's own name needs no escaping: only the names the project adds do.
std::string escapedPrefix(const TTempDir& temp)
{
    EXPECT_EQ(temp.path().find_first_of(" #$\\:"), std::string::npos);
    return temp.path() + "/my\\ project/";
}

TToolRun makeDryRun(const TProject& p)
{
    return runTool("-n -f " + ::quoted(p.temp.file("Makefile")), p.temp, "make");
}

void setTime(const std::string& file, fs::file_time_type time) { fs::last_write_time(file, time); }

} // namespace

TEST(CliDeps, RuleNamesTheCodeFileAndEveryFileTheRunRead)
{
    TProject p;
    const TToolRun r = p.assemble();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readFile(p.code), std::string("\x00\x01\x02\x05\x03", 5));
    const std::string d = escapedPrefix(p.temp);
    // Sources, includes and CAT files are read in pass 0, binary and parameter files in pass 1.
    EXPECT_EQ(readFile(p.deps), d + "main.BIN: \\\n " + d + "main.asm \\\n " + d + "inc/my\\ inc.asm \\\n " + d +
                                    "part$$2.asm \\\n " + d + "data\\#1.bin \\\n " + d + "par.txt\n\n" + d +
                                    "inc/my\\ inc.asm:\n\n" + d + "part$$2.asm:\n\n" + d + "data\\#1.bin:\n\n" + d +
                                    "par.txt:\n");
    EXPECT_NE(r.err.find("output: " + p.code + ", main.ERR, main.d\n"), std::string::npos) << r.err;
    // Written through a temporary file beside it: nothing else is left in the folder.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(p.dir))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"data#1.bin", "inc", "main.BIN", "main.ERR", "main.asm", "main.d",
                                            "par.txt", "part$2.asm"}));
}

TEST(CliDeps, MakeRebuildsAfterAChangedIncludeAndAcceptsADeletedOne)
{
    TProject p;
    ASSERT_EQ(p.assemble().status, 0);
    writeFile(p.temp.file("Makefile"), "include " + escapedPrefix(p.temp) + "main.d\n" + escapedPrefix(p.temp) +
                                           "main.BIN:\n\t@echo rebuild\n");
    const auto built = fs::last_write_time(p.code);
    for (const std::string& file : p.inputs())
        setTime(file, built - std::chrono::minutes(1));
    const TToolRun upToDate = makeDryRun(p);
    EXPECT_EQ(upToDate.status, 0) << upToDate.err;
    EXPECT_EQ(upToDate.out.find("rebuild"), std::string::npos) << upToDate.out;

    for (const std::string& file : {p.include, p.binary, p.part, p.parameters}) {
        SCOPED_TRACE(file);
        setTime(file, built + std::chrono::seconds(1));
        const TToolRun changed = makeDryRun(p);
        EXPECT_EQ(changed.status, 0) << changed.err;
        EXPECT_NE(changed.out.find("echo rebuild"), std::string::npos) << changed.out;
        setTime(file, built - std::chrono::minutes(1));
    }

    fs::remove(p.include);
    const TToolRun deleted = makeDryRun(p);
    EXPECT_EQ(deleted.status, 0) << deleted.err; // without the empty rules: "No rule to make target"
    EXPECT_NE(deleted.out.find("echo rebuild"), std::string::npos) << deleted.out;
}

// The file is written whenever the run read its main file: after errors, and after a syntax check.
TEST(CliDeps, WrittenAfterErrorsAndChecksButNeverHalf)
{
    struct Case {
        const char* name;
        const char* extraSource;
        const char* options;
        int status;
    };
    const Case cases[] = {
        {"clean run", "", "", 0},
        {"run with errors", " TBYTE nothere\n", "", 1},
        {"syntax check", "", "--check", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TProject p;
        writeFile(p.part, std::string(" TBYTE 3\n") + c.extraSource);
        const TToolRun r = p.assemble(c.options);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(readFile(p.deps).rfind(escapedPrefix(p.temp) + "main.BIN: \\\n", 0), 0u) << readFile(p.deps);
    }

    // A dependency file that cannot be written is an error of the run; the old one stays.
    TProject p;
    const std::string locked = p.temp.file("locked");
    p.deps = locked + "/main.d";
    writeFile(p.deps, "old\n");
    fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const TToolRun r = runTool(withBackend("-I " + ::quoted(p.dir + "/inc") + " --deps " + ::quoted(p.deps) + " " +
                                           ::quoted(p.main)),
                               p.temp, kTool, unprivileged());
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("orbil-asm: cannot write the dependency file " + p.deps + ": Permission denied\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(readFile(p.deps), "old\n");
    EXPECT_TRUE(fileExists(p.code)); // the run's own outputs are written all the same

    TTempDir dir;
    const TToolRun help = runTool("--help", dir);
    EXPECT_NE(help.out.find("\n  --deps FILE "), std::string::npos);
    EXPECT_EQ(runTool("--deps", dir).status, 2);
}
