// orbil-asm when its output files cannot be written: a full file system, a folder that refuses new
// files, a write-protected old output, an output name taken by a folder, and two runs at once. A
// failed file is an error of the run that names the file and the system's reason; the old file stays
// as it was and nothing half-written is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <thread>

#include "ToolRun.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> namesIn(const std::string& dir)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string()[0] != '.' || entry.path().filename().string().find("orbil-") != std::string::npos)
            names.insert(entry.path().filename().string());
    return names;
}

bool hasLine(const std::string& text, const std::string& line) { return text.find(line + "\n") != std::string::npos; }

// Restores a folder's permissions when the test ends, so that it can be removed.
struct TWritableAgain {
    std::string dir;
    ~TWritableAgain() { fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add); }
};

} // namespace

TEST(CliOutputFailure, FullFileSystemKeepsTheOldBinaryAndReportsTheFile)
{
    TTempDir dir;
    const std::string mnt = dir.file("small"), out = dir.file("seen");
    fs::create_directories(mnt);
    fs::create_directories(out);
    // 90000 bytes of code do not fit into 64 KB; the source, the old binary and the messages do.
    writeFile(dir.file("a.asm"), " ORG 100H\n DEFS 30000,55H\n DEFS 30000,55H\n DEFS 30000,55H\n ECHO \"end\"\n");
    const std::string script = "mount -t tmpfs -o size=64k tmpfs " + quoted(mnt) + " || exit 99; cd " + quoted(mnt) +
                               " && cp " + quoted(dir.file("a.asm")) + " . && echo old > a.BIN && " + quoted(kTool) +
                               " --backend " + quoted(kBackend) + " --hex --listing a.asm 2>" + quoted(out + "/err") +
                               "; echo $? >" + quoted(out + "/status") + "; ls -A >" + quoted(out + "/names") +
                               "; cp a.BIN a.ERR " + quoted(out);
    // A private mount namespace holds the small file system (a user namespace too when not root).
    const std::string unshare = ::geteuid() == 0 ? "unshare -m" : "unshare -r -m";
    const int raw = std::system((unshare + " sh -c " + quoted(script) + " 2>/dev/null").c_str());
    if (!fileExists(out + "/status"))
        GTEST_SKIP() << "no private mount namespace here (status " << raw << ")";

    EXPECT_EQ(readFile(out + "/status"), "1\n");
    const std::string err = readFile(out + "/err");
    EXPECT_TRUE(hasLine(err, mnt + "/a.BIN: error E113: Output file cannot be written: No space left on device")) << err;
    EXPECT_TRUE(hasLine(err, mnt + "/a.asm:5: echo: ECHO: end ")) << err;
    EXPECT_NE(err.find("1 error, 0 warnings; 5 lines; no code"), std::string::npos) << err;
    EXPECT_EQ(readFile(out + "/a.BIN"), "old\n");
    // No temporary file is left behind, and the HEX of the failed binary is not written.
    EXPECT_EQ(readFile(out + "/names"), "a.BIN\na.ERR\na.LST\na.asm\n");
    EXPECT_NE(readFile(out + "/a.ERR").find("2 E 113 0 0 " + mnt + "/a.BIN\tNo space left on device\r\n"),
              std::string::npos);
}

TEST(CliOutputFailure, ReadOnlyFolderStillShowsEveryMessage)
{
    TTempDir dir;
    const std::string src = dir.file("ro");
    writeFile(src + "/a.asm", " ORG 100H\n TNOP\n ECHO \"here\"\n DEFB missing\n");
    writeFile(src + "/a.BIN", "old");
    fs::permissions(src, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    TWritableAgain restore{src};

    const TToolRun r = runTool(withBackend("--labels " + quoted(src + "/a.asm")), dir, kTool, unprivileged());
    EXPECT_EQ(r.status, 1);
    // The result file itself cannot be written, so its lines go to standard error.
    EXPECT_TRUE(hasLine(r.err, src + "/a.ERR: error E113: Output file cannot be written: Permission denied")) << r.err;
    EXPECT_TRUE(hasLine(r.err, src + "/a.TAB: error E113: Output file cannot be written: Permission denied")) << r.err;
    EXPECT_TRUE(hasLine(r.err, src + "/a.BIN: error E113: Output file cannot be written: Permission denied")) << r.err;
    EXPECT_TRUE(hasLine(r.err, src + "/a.asm:3: echo: ECHO: here ")) << r.err;
    EXPECT_TRUE(hasLine(r.err, src + "/a.asm:4: error E52: Undefined label")) << r.err;
    EXPECT_TRUE(hasLine(r.err, "4 errors, 0 warnings; 4 lines; no code")) << r.err;
    EXPECT_EQ(readFile(src + "/a.BIN"), "old");
    EXPECT_EQ(namesIn(src), (std::set<std::string>{"a.BIN", "a.asm"}));
}

TEST(CliOutputFailure, WriteProtectedOldOutputIsNotReplaced)
{
    TTempDir dir;
    writeFile(dir.file("a.asm"), " TNOP\n");
    writeFile(dir.file("a.BIN"), "kept");
    fs::permissions(dir.file("a.BIN"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const TToolRun r = runTool(withBackend(quoted(dir.file("a.asm"))), dir, kTool, unprivileged());
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(hasLine(r.err, dir.file("a.BIN") + ": error E113: Output file cannot be written: Permission denied"))
        << r.err;
    EXPECT_EQ(readFile(dir.file("a.BIN")), "kept");
    EXPECT_EQ(readFile(dir.file("a.ERR")), "2 E 113 0 0 " + dir.file("a.BIN") + "\tPermission denied\r\n");
}

TEST(CliOutputFailure, OutputNameTakenByAFolder)
{
    TTempDir dir;
    writeFile(dir.file("a.asm"), " TNOP\n");
    fs::create_directories(dir.file("a.ERR"));
    fs::create_directories(dir.file("a.BIN"));
    const TToolRun r = runTool(withBackend(quoted(dir.file("a.asm"))), dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(hasLine(r.err, dir.file("a.ERR") + ": error E113: Output file cannot be written: Is a directory")) << r.err;
    EXPECT_TRUE(hasLine(r.err, dir.file("a.BIN") + ": error E113: Output file cannot be written: Is a directory")) << r.err;
    EXPECT_TRUE(fs::is_directory(dir.file("a.ERR")));
}

TEST(CliOutputFailure, TwoRunsAtOnceLeaveOneWholeResult)
{
    TTempDir dir;
    // The same source, two include folders: a big binary of 11h bytes or one of 22h bytes.
    writeFile(dir.file("one/fill.asm"), " DEFS 1000000,11H\n DEFS 1000000,11H\n");
    writeFile(dir.file("two/fill.asm"), " DEFS 1000000,22H\n DEFS 1000000,22H\n");
    writeFile(dir.file("a.asm"), " INCLUDE \"fill.asm\"\n");
    const auto run = [&](const char* folder, const TTempDir& outputs) {
        runTool(withBackend("--hex -I " + quoted(dir.file(folder)) + " " + quoted(dir.file("a.asm"))), outputs);
    };
    TTempDir otherOutputs; // each run keeps its standard output and error apart
    std::thread first([&] { run("one", dir); });
    run("two", otherOutputs);
    first.join();
    const std::string bin = readFile(dir.file("a.BIN"));
    ASSERT_EQ(bin.size(), 2000000u);
    EXPECT_TRUE(bin == std::string(2000000, '\x11') || bin == std::string(2000000, '\x22'));
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"a.BIN", "a.ERR", "a.HEX", "a.asm", "one", "two"}));
}
