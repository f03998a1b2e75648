// The engine as the IDE's event loop uses it: calls made from inside processMessages() during a run,
// the result lines kept for the host, the processor a back-end cannot describe.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ParserExports.h"
#include "TestSupport.h"

namespace {

const std::string kAllOff = "LABELMODE=0;LISTING=0;LISTINGMACROS=0;LABELTAB=0;WARNINGS=0;INTELHEX=0;EXTENDEDSYMBOLS=0;";

// A host whose message processing runs a piece of the test, as an event handler of the IDE would.
class TCallingHost : public TTestHost {
public:
    std::function<void()> onMessages;
    void processMessages() override
    {
        TTestHost::processMessages();
        if (onMessages)
            onMessages();
    }
};

std::string lineList(const TStringList& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

TEST(EngineAsLibrary, CallsThatWouldDisturbARunAreRefusedDuringIt)
{
    TTempDir dir;
    std::string source;
    for (int i = 0; i < 300; ++i)
        source += " TBYTE " + std::to_string(i % 256) + "\n";
    writeFile(dir.file("main.asm"), source);
    writeFile(dir.file("other.asm"), " TBYTE 1\n");

    TCallingHost host;
    ASSERT_EQ(PARSER_SETUP(kAllOff, "", "TGT_TEST.so", "", &host), 0);
    int calls = 0;
    host.onMessages = [&] {
        ++calls;
        EXPECT_EQ(PARSER_SETUP(kAllOff, "", "TGT_TESTW2.so", "", &host), setupresult::kBusy);
        PARSER_CLEAR(); // the back-end stays bound under the running pass
        TASMSpecialInfo nested;
        nested.CodeSize = 77;
        EXPECT_EQ(PARSER_ASSEMBLE(dir.file("other.asm"), &host, 0, &nested), -1);
        EXPECT_EQ(nested.CodeSize, 77);
        std::string engine = "E", backend = "B", options = "O";
        PARSER_CONFIGURE(engine, backend, options, &host, 0);
        EXPECT_EQ(engine + backend + options, "EBO");
        // What an event handler may ask at any time still answers.
        std::string text;
        PARSER_GETERRORTEXT(text, 0, 52);
        EXPECT_EQ(text, "Undefined label");
        TStringList files, families;
        PARSER_ENUMFAMILIES(files, families, &host);
        EXPECT_GT(files.count(), 0u);
    };
    TASMSpecialInfo info;
    EXPECT_EQ(PARSER_ASSEMBLE(dir.file("main.asm"), &host, 0, &info), 0);
    EXPECT_GE(calls, 4); // 300 lines in each of passes 0, 1 and 2, every 123 lines
    EXPECT_EQ(info.CodeSize, 300);
    std::string expected;
    for (int i = 0; i < 300; ++i)
        expected.push_back(static_cast<char>(i % 256));
    EXPECT_EQ(readFile(dir.file("main.BIN")), expected);
    EXPECT_FALSE(fileExists(dir.file("other.ERR")));

    // After the run every call works again: the refused CLEAR did not happen.
    host.onMessages = nullptr;
    std::string text;
    PARSER_GETERRORTEXT(text, 0, 10065);
    EXPECT_NE(text, "Unknown error - DLL failure");
    PARSER_CLEAR();
    PARSER_GETERRORTEXT(text, 0, 10065);
    EXPECT_EQ(text, "Unknown error - DLL failure");
}

TEST(EngineAsLibrary, ResultLinesReachTheHostAlsoWithoutAResultFile)
{
    TTempDir dir;
    writeFile(dir.file("main.asm"), " TBYTE 1\n ECHO \"hello\"\n DEFB nothere\n");
    TTestHost host;
    ASSERT_EQ(PARSER_SETUP(kAllOff, "", "TGT_TEST.so", "", &host), 0);
    TASMSpecialInfo info;
    PARSER_ASSEMBLE(dir.file("main.asm"), &host, 0, &info);
    TStringList lines;
    EXPECT_EQ(PARSER_GETRESULTLINES(lines), 1);
    const std::string main = dir.file("main.asm");
    EXPECT_EQ(lineList(lines), "2 C 0 2 0 " + main + "\tECHO: hello \n2 E 52 3 0 " + main + "\n");
    EXPECT_EQ(readFile(dir.file("main.ERR")), "2 C 0 2 0 " + main + "\tECHO: hello \r\n2 E 52 3 0 " + main + "\r\n");

    // The result file's name taken by a folder: the lines name that failure too.
    std::filesystem::create_directory(dir.file("main.ERR.tmp"));
    std::filesystem::remove(dir.file("main.ERR"));
    std::filesystem::rename(dir.file("main.ERR.tmp"), dir.file("main.ERR"));
    TASMSpecialInfo again;
    PARSER_ASSEMBLE(dir.file("main.asm"), &host, 0, &again);
    EXPECT_EQ(PARSER_GETRESULTLINES(lines), 0);
    EXPECT_EQ(lineList(lines), "0 E 113 0 0 " + dir.file("main.ERR") + "\tIs a directory\n2 C 0 2 0 " + main +
                                   "\tECHO: hello \n2 E 52 3 0 " + main + "\n");
    EXPECT_EQ(again.ErrorsReported, 2);

    // A listing that cannot be written is not reported as written.
    std::filesystem::create_directory(dir.file("main.LST"));
    ASSERT_EQ(PARSER_SETUP(kAllOff + "LISTING=1;LABELTAB=1;", "", "TGT_TEST.so", "", &host), 0);
    TASMSpecialInfo listed;
    PARSER_ASSEMBLE(dir.file("main.asm"), &host, 0, &listed);
    EXPECT_EQ(listed.ListingWritten, 0);
    EXPECT_EQ(listed.LabelTableWritten, 1);
    EXPECT_TRUE(fileExists(dir.file("main.TAB")));
    PARSER_CLEAR();
}

TEST(EngineAsLibrary, ProcessorTheBackEndCannotDescribe)
{
    TTestHost host(ORBIL_BIN_DIR);
    EXPECT_EQ(PARSER_SETUP(kAllOff, "", "TGT_51.so", "PROCTYPE=AT89S52;", &host), setupresult::kReady);
    std::string message = "stale";
    PARSER_GETSETUPMESSAGE(message, 0);
    EXPECT_EQ(message, "");
    EXPECT_EQ(PARSER_SETUP(kAllOff, "", "TGT_51.so", "PROCTYPE=8052X;", &host), setupresult::kProcessorUnavailable);
    PARSER_GETSETUPMESSAGE(message, 1);
    EXPECT_EQ(message, "Prozessor 8052X ist in " + std::string(ORBIL_BIN_DIR) + "TGT_51.PRC nicht aufgef\xFChrt");
    std::string text;
    PARSER_GETERRORTEXT(text, 0, setupresult::kProcessorUnavailable);
    EXPECT_EQ(text, "Processor description missing or damaged");
    // The binding stands (a host may still go on), and the next good set-up clears the message.
    EXPECT_EQ(PARSER_SETUP(kAllOff, "", "TGT_51.so", "PROCTYPE=GENERIC;", &host), setupresult::kReady);
    PARSER_GETSETUPMESSAGE(message, 0);
    EXPECT_EQ(message, "");
    // Back-ends without a processor file have nothing to report.
    EXPECT_EQ(PARSER_SETUP(kAllOff, "", "TGT_Z80.so", "PROCTYPE=Z999;", &host), setupresult::kReady);
    PARSER_CLEAR();
    PARSER_GETSETUPMESSAGE(message, 0);
    EXPECT_EQ(message, "");

    TStringList names, descriptions;
    PARSER_ENUMPROCESSORS("TGT_51.so", names, descriptions, &host);
    ASSERT_GT(names.count(), 10u);
    EXPECT_EQ(names.line(0), "GENERIC");
    EXPECT_EQ(descriptions.line(0), "Generic 8051 (every address available)");
    PARSER_ENUMPROCESSORS("TGT_NONE.so", names, descriptions, &host);
    EXPECT_EQ(names.count(), 0u);
}
