// Golden-file tests. Each folder under tests/golden/ is one case:
//   case.opts        key=value lines: engine, backend, backend-options, main, check-only, search,
//                    search-address, version (MAJOR.MINOR.BUILD)
//   sources ...      copied to a temporary folder and assembled there
//   expected/        every output file the run must write, byte for byte, plus info.txt with the
//                    result record; the temporary folder is written as $DIR in text files
// ORBIL_GOLDEN_UPDATE=1 rewrites expected/ from the current output (read the diff before committing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "ParserExports.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The expected files live in the source tree itself, so update mode writes straight into the case
// folders.
const fs::path kGoldenDir = fs::path(ORBIL_SOURCE_DIR) / "tests" / "golden";

std::vector<std::string> caseNames()
{
    std::vector<std::string> names;
    // Only folders that hold a case.opts count as cases. Sorting fixes the test order, which
    // directory iteration alone leaves unspecified.
    for (const auto& entry : fs::directory_iterator(kGoldenDir))
        if (entry.is_directory() && fs::exists(entry.path() / "case.opts"))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::map<std::string, std::string> readOptions(const fs::path& file)
{
    std::map<std::string, std::string> opts;
    std::istringstream in(readFile(file.string()));
    std::string line;
    // A trailing CR is dropped so CRLF files parse too. Lines starting with "#" or lacking "=" are
    // skipped. The value is everything after the first "=", so "a=b=c" gives key "a" and value
    // "b=c", and a repeated key keeps its last value.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t eq = line.find('=');
        if (!line.empty() && line[0] != '#' && eq != std::string::npos)
            opts[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return opts;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not rescanned.
    for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
        text.replace(pos, from.size(), to);
    return text;
}

std::set<std::string> relativeFiles(const fs::path& root)
{
    std::set<std::string> files;
    // Nested files come back as paths like "expected/out.hex", which is why the copy loop below
    // filters on that prefix.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.insert(fs::relative(entry.path(), root).string());
    return files;
}

std::string infoText(const TASMSpecialInfo& info, int32_t result, const std::string& dir)
{
    std::ostringstream out;
    // Fields are joined with CRLF. The temporary folder becomes $DIR so the record does not depend
    // on where the folder was made.
    out << "Result=" << result << "\r\nErrorsReported=" << info.ErrorsReported
        << "\r\nWarningsReported=" << info.WarningsReported << "\r\nLinesProcessed=" << info.LinesProcessed
        << "\r\nCodeSize=" << info.CodeSize << "\r\nStartAddress=" << info.StartAddress
        << "\r\nListingWritten=" << int(info.ListingWritten) << "\r\nLabelTableWritten=" << int(info.LabelTableWritten)
        << "\r\nOutputBase=" << replaceAll(info.OutputBase, dir, "$DIR")
        << "\r\nFoundLocation=" << replaceAll(info.FoundLocation, dir, "$DIR") << "\r\n";
    return out.str();
}

class GoldenTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenTest, OutputsMatch)
{
    const fs::path caseDir = kGoldenDir / GetParam();
    auto opts = readOptions(caseDir / "case.opts");
    TTempDir temp;
    const std::string dir = temp.path();
    std::set<std::string> inputs;
    // Every file except case.opts and the expected tree is copied. Remembering the names lets the
    // outputs be told apart from these copies later.
    for (const std::string& file : relativeFiles(caseDir)) {
        if (file == "case.opts" || file.rfind("expected/", 0) == 0)
            continue;
        writeFile(dir + "/" + file, readFile((caseDir / file).string()));
        inputs.insert(file);
    }

    std::string search;
    std::istringstream entries(opts["search"]);
    // A missing "search" key gives an empty list. Relative entries are placed under the temporary
    // folder, while absolute and empty ones stay as they are, so "inc;/opt/x" becomes
    // "<dir>/inc;/opt/x".
    for (std::string entry; std::getline(entries, entry, ';');) {
        if (!search.empty())
            search.push_back(';');
        search += entry.empty() || entry[0] == '/' ? entry : dir + "/" + entry;
    }
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1); // 2023-11-14 22:13:20 UTC
    // Test back-ends lie in their own folder; the real ones in the program directory.
    const std::string backend = opts.count("backend") ? opts["backend"] : "TGT_TEST.so";
    TTestHost host(fs::exists(std::string(ORBIL_TEST_BACKEND_DIR) + backend) ? ORBIL_TEST_BACKEND_DIR : ORBIL_BIN_DIR);
    ASSERT_EQ(PARSER_SETUP(opts["engine"], search, backend, opts["backend-options"], &host), 0);
    TASMSpecialInfo info;
    info.CheckOnly = opts["check-only"] == "1";
    // Base 0 accepts "0x100" as well as "256"; without the key the address is -1.
    info.SearchAddress = opts.count("search-address") ? std::stoi(opts["search-address"], nullptr, 0) : -1;
    if (opts.count("version")) {
        int major = 0, minor = 0, build = 0;
        // Parts missing from the string stay 0, so "2.1" gives build 0. Major and minor are
        // narrowed to uint8_t, so 300 would become 44.
        std::sscanf(opts["version"].c_str(), "%d.%d.%d", &major, &minor, &build);
        info.VersionMajor = uint8_t(major);
        info.VersionMinor = uint8_t(minor);
        info.BuildNumber = build;
    }
    const std::string main = opts.count("main") ? opts["main"] : "main.asm";
    const int32_t result = PARSER_ASSEMBLE(dir + "/" + main, &host, 0, &info);
    PARSER_CLEAR();
    ::unsetenv("SOURCE_DATE_EPOCH");

    // Outputs are the files that were not copied in, so an input the run overwrote is never
    // compared.
    std::map<std::string, std::string> produced;
    for (const std::string& file : relativeFiles(dir))
        if (!inputs.count(file))
            produced[file] = replaceAll(readFile(dir + "/" + file), dir, "$DIR");
    produced["info.txt"] = infoText(info, result, dir);

    const fs::path expectedDir = caseDir / "expected";
    // Update mode replaces the whole expected folder, info.txt included, and skips the comparison
    // for this case.
    if (const char* update = std::getenv("ORBIL_GOLDEN_UPDATE"); update && std::string(update) == "1") {
        fs::remove_all(expectedDir);
        for (const auto& [file, contents] : produced)
            writeFile((expectedDir / file).string(), contents);
        GTEST_SKIP() << "expected files rewritten";
    }
    // A case with no expected folder expects no files, so every output then shows up in the set
    // mismatch.
    std::set<std::string> expectedFiles = fs::exists(expectedDir) ? relativeFiles(expectedDir) : std::set<std::string>();
    std::set<std::string> producedFiles;
    for (const auto& [file, contents] : produced)
        producedFiles.insert(file);
    EXPECT_EQ(producedFiles, expectedFiles) << "the set of output files differs";
    // Contents are compared only for files present on both sides; extra or missing files are
    // already reported by the set check above.
    for (const auto& [file, contents] : produced) {
        if (!expectedFiles.count(file))
            continue;
        EXPECT_EQ(contents, readFile((expectedDir / file).string())) << "in " << file;
    }
}

// Each test is named after its case folder.
INSTANTIATE_TEST_SUITE_P(Cases, GoldenTest, ::testing::ValuesIn(caseNames()),
                         [](const auto& info) { return info.param; });

} // namespace
