// Whole runs through PARSER_ASSEMBLE: the result record and the run-level rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "RunSource.h"

namespace {
// Builds a vector of strings from C-string literals, so expectations compare directly with
// errLines(), which returns whole result lines.
std::vector<std::string> lines(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }
} // namespace

// Each result line reads: pass, kind letter, number, source line, column, file; '?' stands where
// no file applies.
TEST(AssemblyRun, EmptyFile)
{
    // With default options the empty run produces no result text and result 0.
    TRunResult quiet = runSource("");
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(quiet.result, 0);
    // With WARNINGS=1 the same empty run adds one pass-2 "O" line without a file and the run
    // result becomes 1.
    TRunResult r = runSource("", "WARNINGS=1;");
    EXPECT_EQ(r.errLines(), lines({"2 O 1002 0 0 ?"}));
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.info.WarningsReported, 1);
    EXPECT_EQ(r.info.CodeSize, 0);
    // No code was emitted, so the start address stays at -1.
    EXPECT_EQ(r.info.StartAddress, -1);
    EXPECT_EQ(r.info.LinesProcessed, 0);
    // Every test ends with PARSER_CLEAR, which unbinds the back-end so the next test starts
    // unbound.
    PARSER_CLEAR();
}

TEST(AssemblyRun, VersionLabelsOnlyWithABuildNumber)
{
    TRunResult none = runSource(" DEFW _VERSION\n");
    EXPECT_EQ(none.errLines(), lines({"2 E 52 1 0 $DIR/main.asm"}));
    TASMSpecialInfo info;
    info.VersionMajor = 1;
    info.VersionMinor = 2;
    info.BuildNumber = 7;
    TRunResult r = runSource(" DEFW _VERSION, _BUILD\n", "", "TGT_TEST.so", info);
    // DEFW stores low byte first: _VERSION gives minor 2 then major 1 (02 01), and _BUILD 7 gives
    // 07 00.
    EXPECT_EQ(r.bin, std::string("\x02\x01\x07\x00", 4));
    PARSER_CLEAR();
}

TEST(AssemblyRun, DateLabelsFollowSourceDateEpoch)
{
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1); // 2023-11-14 22:13:20 UTC
    // The environment variable is removed right after the run, so later tests use the real clock.
    TRunResult r = runSource(" DEFW _DATEYEAR\n DEFB _DATEMONTH,_DATEDAY,_TIMEHOUR,_TIMEMIN,_TIMESEC\n DEFDATETIME\n");
    ::unsetenv("SOURCE_DATE_EPOCH");
    // Worked values: year 2023 = 07E7H as E7 07, month 11 = 0B, day 14 = 0E, hour 22 = 16H, minute
    // 13 = 0DH, second 20 = 14H; the DEFDATETIME text stops at the minutes.
    EXPECT_EQ(r.bin, std::string("\xE7\x07\x0B\x0E\x16\x0D\x14", 7) + "2023-11-14 22:13");
    PARSER_CLEAR();
}

TEST(AssemblyRun, UndefinedLabelInIfIsReportedOnceAndSkipsTheBlock)
{
    TRunResult r = runSource(" IF nothere\n DEFB 1\n ELSE\n DEFB 2\n ENDIF\n");
    EXPECT_EQ(r.errLines(), lines({"1 E 3 1 0 $DIR/main.asm"}));
    // The failed condition counts as false, so only the ELSE branch emits its byte.
    EXPECT_EQ(r.bin, "\x02");
    PARSER_CLEAR();
}

TEST(AssemblyRun, TooManyErrorsStopsAtTheHundredAndFirst)
{
    std::string source;
    // 150 lines each raising back-end error letter H, which maps to 10000 + 'H' = 10072.
    for (int i = 0; i < 150; ++i)
        source += " TERR H\n";
    TRunResult r = runSource(source);
    const auto l = r.errLines();
    ASSERT_EQ(l.size(), 102u);
    EXPECT_EQ(l[100], "1 E 10072 101 0 $DIR/main.asm");
    EXPECT_EQ(l[101], "1 E 21 101 0 $DIR/main.asm");
    // The stop message is not counted, so 101 errors are reported for 102 lines.
    EXPECT_EQ(r.info.ErrorsReported, 101);
    PARSER_CLEAR();
}

TEST(AssemblyRun, CheckOnlyWritesOnlyTheResultFiles)
{
    TTempDir dir;
    writeFile(dir.file("main.asm"), "x: EQU 1, EXPORT\n TNOP\n");
    TTestHost host;
    ASSERT_EQ(PARSER_SETUP("LISTING=1;LABELTAB=1;INTELHEX=1;", "", "TGT_TEST.so", "", &host), 0);
    TASMSpecialInfo info;
    info.CheckOnly = 1;
    PARSER_ASSEMBLE(dir.file("main.asm"), &host, 0, &info);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    // Check-only mode writes only the .ERR, .SYM and .TAB files; no listing, binary or hex file
    // appears even though those options are on.
    EXPECT_EQ(names, (std::vector<std::string>{"main.ERR", "main.SYM", "main.TAB", "main.asm"}));
    EXPECT_EQ(info.ListingWritten, 0);
    EXPECT_EQ(info.LabelTableWritten, 1);
    // The TNOP line produces no code in check-only mode.
    EXPECT_EQ(info.CodeSize, 0);
    PARSER_CLEAR();
}

TEST(AssemblyRun, MissingMainFileIsReportedInItsResultFile)
{
    TTempDir dir;
    TTestHost host;
    ASSERT_EQ(PARSER_SETUP("", "", "TGT_TEST.so", "", &host), 0);
    TASMSpecialInfo info;
    PARSER_ASSEMBLE(dir.file("missing.asm"), &host, 0, &info);
    // A missing main file yields a pass-0 error 81 with no line and no file, written with a CRLF
    // ending.
    EXPECT_EQ(readFile(dir.file("missing.ERR")), "0 E 81 0 0 ?\r\n");
    EXPECT_EQ(info.ErrorsReported, 1);
    // OutputBase is the main file's path without its extension, even though the file does not
    // exist.
    EXPECT_EQ(info.OutputBase, dir.file("missing"));
    PARSER_CLEAR();
}

TEST(AssemblyRun, SearchedAddressEndsTheRun)
{
    TASMSpecialInfo info;
    info.SearchAddress = 0x102;
    TRunResult r = runSource(" ORG 100H\n TNOP\n TDATA 1,2,3\n TNOP\n", "", "TGT_TEST.so", info);
    EXPECT_EQ(r.info.FoundLocation.substr(0, 4), "3:0:");
    EXPECT_NE(r.info.FoundLocation.find("/main.asm"), std::string::npos);
    EXPECT_EQ(r.err, "");
    PARSER_CLEAR();
}

TEST(AssemblyRun, OptionItemsNeedTheirSemicolon)
{
    TTestHost host;
    TTempDir dir;
    writeFile(dir.file("main.asm"), " TNOP\n");
    ASSERT_EQ(PARSER_SETUP("LISTING=0;", "", "TGT_TEST.so", "", &host), 0);
    // An option item is only applied once its semicolon is read, so LISTING stays 0 from the
    // previous call.
    ASSERT_EQ(PARSER_SETUP("LISTING=1", "", "TGT_TEST.so", "", &host), 0); // no ";": unchanged
    TASMSpecialInfo info;
    PARSER_ASSEMBLE(dir.file("main.asm"), &host, 0, &info);
    EXPECT_EQ(info.ListingWritten, 0);
    PARSER_SETUP("LISTING=0;", "", "TGT_TEST.so", "", &host);
    PARSER_CLEAR();
}

TEST(AssemblyRun, HostIsAskedToProcessMessagesEvery123Lines)
{
    TTestHost host;
    TTempDir dir;
    std::string source;
    for (int i = 0; i < 300; ++i)
        source += " TNOP\n";
    writeFile(dir.file("main.asm"), source);
    ASSERT_EQ(PARSER_SETUP("", "", "TGT_TEST.so", "", &host), 0);
    TASMSpecialInfo info;
    PARSER_ASSEMBLE(dir.file("main.asm"), &host, 0, &info);
    EXPECT_EQ(host.messageCalls, 6); // lines 123 and 246 in each of the three passes
    PARSER_CLEAR();
}

TEST(AssemblyRun, MacroArgumentsThatDoubleAtEveryLevelStopWithAnError)
{
    // M calls itself with @1+@1, so the argument goes 1, 1+1, 1+1+1+1 and doubles at each level
    // until error 101 stops it.
    TRunResult r = runSource(" MACRO M, 1\n M @1+@1\n ENDMACRO\n M 1\n");
    const auto l = r.errLines();
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.front().substr(0, 8), "1 E 101 "); // the argument grew too long
    PARSER_CLEAR();
}

TEST(AssemblyRun, LongMacroExpansionsKeepTheHostResponsive)
{
    // One file line expands to 4096 lines: the host is asked to process messages along the way,
    // so that an Abort can stop an expansion that would run for ever.
    TTestHost host;
    TTempDir dir;
    // M n calls M n-1 twice until n reaches 0, so M 11 ends in 2^11 = 2048 TNOP lines of one byte
    // each, giving the expected 2048 bytes.
    writeFile(dir.file("main.asm"), " MACRO M, 1\n IF @1\n M @1-1\n M @1-1\n ELSE\n TNOP\n ENDIF\n ENDMACRO\n M 11\n");
    ASSERT_EQ(PARSER_SETUP("", "", "TGT_TEST.so", "", &host), 0);
    TASMSpecialInfo info;
    PARSER_ASSEMBLE(dir.file("main.asm"), &host, 0, &info);
    EXPECT_EQ(info.ErrorsReported, 0);
    EXPECT_EQ(info.CodeSize, 2048);
    // The file has only nine lines, so calls beyond 100 can only come from the expanded lines.
    EXPECT_GT(host.messageCalls, 100);
    PARSER_CLEAR();
}

TEST(AssemblyRun, NoSearchWithoutASearchAddress)
{
    // ORG 0FFFFFFFFH places the TNOP at address -1; no location is recorded, and the binary holds
    // just that one zero byte.
    TRunResult r = runSource(" ORG 0FFFFFFFFH\n TNOP\n"); // code at the address -1
    EXPECT_EQ(r.info.FoundLocation, "");
    EXPECT_EQ(r.bin, std::string(1, '\0'));
    PARSER_CLEAR();
}

TEST(AssemblyRun, IncludeBinaryLargerThanOneReadBlock)
{
    // 200001 bytes in a segment of 16-bit words: copied in blocks, one fill byte at the very end,
    // one warning for it, the checksum over every byte.
    TTempDir data;
    std::string blob;
    uint32_t sum = 0;
    for (int i = 0; i < 200001; ++i) {
        // The i / 256 term makes the byte pattern shift from block to block, so a misplaced block
        // would change the output.
        blob.push_back(static_cast<char>(i * 13 + i / 256));
        // The sum adds unsigned byte values; the fill byte is zero and so leaves it unchanged.
        sum += static_cast<uint8_t>(blob.back());
    }
    writeFile(data.file("blob.bin"), blob);
    // TGT_TESTW2 uses 16-bit words, so the odd total of 200001 bytes needs one fill byte.
    TRunResult r = runSource(" INCLUDEBINARY \"" + data.file("blob.bin") + "\"\n CHKSUM\n", "WARNINGS=1;", "TGT_TESTW2.so");
    // Warning 1003 is reported for the fill in passes 1 and 2, followed by the same closing pass-2
    // "O" line as in EmptyFile.
    EXPECT_EQ(r.errLines(), lines({"1 W 1003 1 0 $DIR/main.asm", "2 W 1003 1 0 $DIR/main.asm", "2 O 1002 0 0 ?"}));
    // The two checksum bytes are the low 16 bits of the sum, low byte first.
    const std::string chk{static_cast<char>(sum & 0xFF), static_cast<char>((sum >> 8) & 0xFF)};
    EXPECT_EQ(r.bin, blob + std::string(1, '\0') + chk);
    PARSER_CLEAR();
}

TEST(AssemblyRun, ABackEndFailureEndsTheRunAsAResult)
{
    TTempDir dir;
    writeFile(dir.file("main.asm"), " TNOP\n TERR CRASH\n TNOP\n");
    TTestHost host;
    ASSERT_EQ(PARSER_SETUP("WARNINGS=0;", "", "TGT_TEST.so", "", &host), 0);
    TASMSpecialInfo info;
    // TERR CRASH makes the back-end fail, so the run returns kFailed instead of completing its
    // passes.
    EXPECT_EQ(PARSER_ASSEMBLE(dir.file("main.asm"), &host, 0, &info), assembleresult::kFailed);
    TStringList lines;
    EXPECT_EQ(PARSER_GETRESULTLINES(lines), 1);
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(lines.line(0), "1 E 500 2 0 " + dir.file("main.asm")); // the line that failed
    // Error 105 carries the back-end's message after a tab and names no line or file.
    EXPECT_EQ(lines.line(1), "1 E 105 0 0 ?\ttest back-end failure");
    EXPECT_EQ(readFile(dir.file("main.ERR")), lines.line(0) + "\r\n" + lines.line(1) + "\r\n");
    EXPECT_EQ(info.ErrorsReported, 2);

    // The engine is ready for the next run.
    writeFile(dir.file("main.asm"), " TNOP\n");
    // Reusing the same host and info, a clean source now assembles normally and writes its
    // one-byte binary.
    EXPECT_EQ(PARSER_ASSEMBLE(dir.file("main.asm"), &host, 0, &info), 0);
    EXPECT_EQ(readFile(dir.file("main.BIN")), std::string(1, '\0'));

    // A failing set-up unbinds the back-end and tells why.
    EXPECT_EQ(PARSER_SETUP("", "", "TGT_TEST.so", "CRASH=1;", &host), setupresult::kFailed);
    std::string why;
    PARSER_GETSETUPMESSAGE(why, 0);
    EXPECT_EQ(why, "test back-end failure");
    PARSER_CLEAR();
}

namespace {

// Serves source texts from a map keyed by full path and records each requested name; a null return
// makes the engine use the disk instead.
class TProvidingHost : public TTestHost, public TSourceProvider {
public:
    std::map<std::string, std::string> texts;
    const TSourceProvider* sourceProvider() const override { return this; }
    const std::string* sourceText(const std::string& fullName) const override
    {
        // asked is mutable because sourceText is const.
        asked.push_back(fullName);
        const auto it = texts.find(fullName);
        return it == texts.end() ? nullptr : &it->second;
    }
    mutable std::vector<std::string> asked;
};

} // namespace

TEST(AssemblyRun, ProvidedSourcesAreAssembledAndLeaveTheDiskAlone)
{
    TTempDir dir;
    writeFile(dir.file("main.asm"), " DEFB 1\n");
    writeFile(dir.file("inc.asm"), " DEFB 2\n");
    TProvidingHost host;
    // The provided main file replaces the disk text and uses CRLF endings; inc.asm is not in the
    // map, so it comes from disk.
    host.texts[dir.file("main.asm")] = " DEFB 3\r\n INCLUDE inc.asm\r\n INCLUDE \"new.asm\"\r\n";
    host.texts[dir.file("new.asm")] = " DEFB 4"; // a file the disk does not have yet, named as quoted
    ASSERT_EQ(PARSER_SETUP("WARNINGS=0;LISTING=1;", "", "TGT_TEST.so", "", &host), 0);
    TASMSpecialInfo info;
    EXPECT_EQ(PARSER_ASSEMBLE(dir.file("main.asm"), &host, 0, &info), 0) << readFile(dir.file("main.ERR"));
    // The bytes come from the provided main (3), inc.asm on disk (2) and new.asm, which exists
    // only in the map (4).
    EXPECT_EQ(readFile(dir.file("main.BIN")), "\x03\x02\x04");
    EXPECT_EQ(readFile(dir.file("main.asm")), " DEFB 1\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.asm")));
    EXPECT_NE(std::find(host.asked.begin(), host.asked.end(), dir.file("new.asm")), host.asked.end());
    // A main file only the host has still gets its outputs beside its name.
    host.texts[dir.file("only.asm")] = " DEFB 5\n";
    // only.asm exists only in the map, yet only.BIN is written beside that name.
    EXPECT_EQ(PARSER_ASSEMBLE(dir.file("only.asm"), &host, 0, &info), 0);
    EXPECT_EQ(readFile(dir.file("only.BIN")), "\x05");
    EXPECT_EQ(info.OutputBase, dir.file("only"));
    PARSER_CLEAR();
}

// The files of the last run, as --deps writes them: every file read once, in the order first read,
// and the code files of every segment.
TEST(AssemblyRun, RunFilesNameWhatTheRunReadAndTheCodeFilesItNamed)
{
    TTempDir dir;
    writeFile(dir.file("inc/defs.asm"), " DEFB 2\n");
    writeFile(dir.file("blob.bin"), "\x07");
    writeFile(dir.file("par.txt"), "4\n");
    writeFile(dir.file("tail.asm"), " DEFB 9\n");
    // defs.asm is found through the include directory dir/inc given to PARSER_SETUP; none.bin does
    // not exist.
    writeFile(dir.file("main.asm"), " DEFSEGMENT \"CODE\", 0, 0\n DEFSEGMENT \"DATA\", 0, 0, \"data.bin\"\n"
                                    " INCLUDE \"defs.asm\"\n INCLUDE \"defs.asm\"\n INCLUDEBINARY \"blob.bin\"\n"
                                    " PARAMETERFILE \"par.txt\"\n DEFB _READPAR\n INCLUDEBINARY \"none.bin\"\n"
                                    " CAT \"tail.asm\"\n");
    TTestHost host;
    TStringList inputs, outputs;
    PARSER_GETRUNFILES(inputs, outputs);
    ASSERT_EQ(PARSER_SETUP("WARNINGS=0;", dir.file("inc"), "TGT_TEST.so", "", &host), 0);
    TASMSpecialInfo info;
    PARSER_ASSEMBLE(dir.file("main.asm"), &host, 0, &info);
    TStringList results;
    PARSER_GETRESULTLINES(results);
    EXPECT_EQ(std::vector<std::string>(results.begin(), results.end()),
              (std::vector<std::string>{"1 E 81 8 0 " + dir.file("main.asm"), "2 E 81 8 0 " + dir.file("main.asm")}));
    PARSER_GETRUNFILES(inputs, outputs);
    const std::vector<std::string> read(inputs.begin(), inputs.end());
    // defs.asm appears once despite two INCLUDEs; the source files come before blob.bin and
    // par.txt, although those two appear earlier in main.asm than tail.asm.
    EXPECT_EQ(read, (std::vector<std::string>{dir.file("main.asm"), dir.file("inc/defs.asm"), dir.file("tail.asm"),
                                              dir.file("blob.bin"), dir.file("par.txt")}));
    const std::vector<std::string> code(outputs.begin(), outputs.end());
    // The CODE segment names no file and so uses main.BIN; DATA names data.bin.
    EXPECT_EQ(code, (std::vector<std::string>{dir.file("main.BIN"), dir.file("data.bin")}));

    // A main file that cannot be found leaves nothing read; the code file is still named.
    PARSER_ASSEMBLE(dir.file("gone.asm"), &host, 0, &info);
    PARSER_GETRUNFILES(inputs, outputs);
    EXPECT_EQ(inputs.count(), 0u);
    ASSERT_EQ(outputs.count(), 1u);
    // The code file keeps the main file's base name.
    EXPECT_EQ(outputs.line(0), dir.file("gone.BIN"));
    PARSER_CLEAR();
}
