// The background symbol check and the queue of line changes beside it, without a window: the
// engine's table after a check, changes queued while it runs, stopping, waiting, restarting and
// destroying a running check, and the user-interface thread colouring lines meanwhile. Run under
// ThreadSanitizer by make test-thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "GatedSymbolStep.h"
#include "ParserExports.h"
#include "SymbolTracking.h"
#include "TestSupport.h"

namespace {

// "head" n "tail", built by appending (GCC 12 warns wrongly about a literal + a temporary string).
std::string numbered(const char* head, int n, const char* tail = "")
{
    std::string text(head);
    text.append(std::to_string(n)).append(tail);
    return text;
}

class BackgroundSymbolCheck : public ::testing::Test {
protected:
    BackgroundSymbolCheck() : host(dir.path() + "/")
    {
        writeFile(dir.file("PARSER.SHR"), "NOP$NOP\r\n");
        PARSER_PREPARESYNTAXHILITE("LABELMODE=0;", "", "TGT_NONE.so", "", &host);
        stepsStarted = 0;
        gateOpen = false;
        tracking.onFinished = [this] { ++finishedCalls; };
    }
    ~BackgroundSymbolCheck() override { PARSER_SYMBOLTRACKCLEAR(); }

    // A source that defines the labels PREFIX0 .. PREFIXn-1.
    std::string source(const std::string& name, const std::string& prefix, int labels = 3)
    {
        std::string text;
        for (int i = 0; i < labels; ++i)
            text.append(prefix).append(std::to_string(i)).append(": NOP\r\n");
        writeFile(dir.file(name), text);
        return dir.file(name);
    }
    static bool known(const std::string& name)
    {
        TStringList fits;
        PARSER_SYMBOLTRACKFILLFITS(name, fits);
        for (std::size_t i = 0; i < fits.count(); ++i)
            if (fits.line(i) == name)
                return true;
        return false;
    }
    static void waitForFirstStep()
    {
        while (stepsStarted.load(std::memory_order_acquire) == 0)
            std::this_thread::yield();
    }
    // Ends the check as the editor's timer does: by looking until it has ended.
    void pollUntilEnded()
    {
        while (!tracking.Poll())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    TTempDir dir;
    TTestHost host;
    TSymbolTracking tracking;
    int finishedCalls = 0;
};

} // namespace

TEST_F(BackgroundSymbolCheck, ReadsTheAsmFilesOfTheListAndQueuesChangesInOrder)
{
    const std::string a = source("a.asm", "ALPHA"), text = source("notes.txt", "TEXT"), c = source("C.ASM", "GAMMA");
    PARSER_SYMBOLTRACK("OLD: NOP", "");
    tracking.FileStep = gatedStep;
    tracking.Start({a, text, c, dir.file("missing.asm")});
    EXPECT_FALSE(known("OLD")); // the table starts afresh
    waitForFirstStep();
    ASSERT_TRUE(tracking.Running());
    // Added, removed, added again and renamed: only the order of the queue gives this end.
    tracking.TrackLineChange("ONE: NOP", "");
    tracking.TrackLineChange("", "ONE: NOP");
    tracking.TrackLineChange("TWO: NOP", "");
    tracking.TrackLineChange("THREE: NOP", "TWO: NOP");
    EXPECT_EQ(tracking.PendingCount(), 4u);
    EXPECT_FALSE(tracking.Poll());
    gateOpen = true;
    pollUntilEnded();
    EXPECT_FALSE(tracking.Running());
    EXPECT_EQ(tracking.PendingCount(), 0u);
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_TRUE(known("ALPHA2"));
    EXPECT_TRUE(known("GAMMA0"));
    EXPECT_FALSE(known("TEXT0"));
    EXPECT_FALSE(known("ONE"));
    EXPECT_FALSE(known("TWO"));
    EXPECT_TRUE(known("THREE"));
    EXPECT_EQ(stepsStarted, 3); // the text file is left out, the missing one is tried
    // Without a check the changes go straight to the engine.
    tracking.TrackLineChange("FOUR: NOP", "");
    EXPECT_TRUE(known("FOUR"));
    EXPECT_FALSE(tracking.Poll());
    EXPECT_EQ(finishedCalls, 1);
}

TEST_F(BackgroundSymbolCheck, StoppingFinishesOnceAndPassesTheQueueOn)
{
    const std::string a = source("a.asm", "ALPHA"), b = source("b.asm", "BETA");
    tracking.FileStep = gatedStep;
    tracking.Start({a, b});
    waitForFirstStep();
    tracking.TrackLineChange("QUEUED: NOP", "");
    {
        const TLateOpener opener;
        tracking.Stop();
    }
    EXPECT_FALSE(tracking.Running());
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_TRUE(known("QUEUED"));
    EXPECT_TRUE(known("ALPHA0")); // the file in progress is read to its end
    tracking.Stop();
    tracking.Wait();
    EXPECT_EQ(finishedCalls, 1);
}

TEST_F(BackgroundSymbolCheck, TheStopRequestIsSeenBeforeEveryFile)
{
    const std::string a = source("a.asm", "ALPHA"), b = source("b.asm", "BETA");
    PARSER_SYMBOLTRACKCLEAR();
    TBackgroundSymbolCheck check({a, b}, gatedStep);
    waitForFirstStep();
    check.RequestStop();
    gateOpen = true;
    check.Join();
    EXPECT_TRUE(check.Finished());
    EXPECT_EQ(stepsStarted, 1);
    EXPECT_TRUE(known("ALPHA0"));
    EXPECT_FALSE(known("BETA0"));
}

TEST_F(BackgroundSymbolCheck, WaitingReadsEveryFile)
{
    const std::string a = source("a.asm", "ALPHA"), b = source("b.ASM", "BETA");
    tracking.FileStep = gatedStep;
    tracking.Start({a, b});
    tracking.TrackLineChange("QUEUED: NOP", "");
    {
        const TLateOpener opener;
        tracking.Wait();
    }
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_TRUE(known("ALPHA0"));
    EXPECT_TRUE(known("BETA2"));
    EXPECT_TRUE(known("QUEUED"));
}

TEST_F(BackgroundSymbolCheck, ARestartStopsTheRunningCheckFirst)
{
    const std::string a = source("a.asm", "ALPHA"), b = source("b.asm", "BETA");
    tracking.FileStep = gatedStep;
    tracking.Start({a});
    waitForFirstStep();
    tracking.TrackLineChange("QUEUED: NOP", "");
    tracking.FileStep = PARSER_SYMBOLTRACKADDFILE;
    {
        const TLateOpener opener;
        tracking.Start({b});
    }
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_TRUE(tracking.Running());
    tracking.Wait();
    EXPECT_EQ(finishedCalls, 2);
    EXPECT_FALSE(known("ALPHA0")); // cleared by the restart
    EXPECT_FALSE(known("QUEUED"));
    EXPECT_TRUE(known("BETA1"));
}

TEST_F(BackgroundSymbolCheck, DestroyingARunningCheckJoinsIt)
{
    std::vector<std::string> files;
    for (int i = 0; i < 50; ++i)
        files.push_back(source(numbered("f", i, ".asm"), numbered("F", i, "L"), 200));
    for (int round = 0; round < 5; ++round) {
        auto own = std::make_unique<TSymbolTracking>();
        int calls = 0;
        own->onFinished = [&calls] { ++calls; };
        own->Start(files);
        own->TrackLineChange("LATE: NOP", "");
        own.reset(); // stopped and joined, onFinished not told
        EXPECT_EQ(calls, 0);
    }
}

// The user-interface thread colours lines, asks for syntax help and queues changes while the
// check fills the table.
TEST_F(BackgroundSymbolCheck, TheUserInterfaceThreadWorksBesideTheCheck)
{
    std::vector<std::string> files;
    for (int i = 0; i < 40; ++i)
        files.push_back(source(numbered("f", i, ".asm"), numbered("F", i, "L"), 300));
    tracking.Start(files);
    std::string codes, help;
    int round = 0;
    do {
        PARSER_GETHILITESTRING(codes, "loop: NOP ; x", 0);
        PARSER_SYNTAXHELP(help, " NOP");
        tracking.TrackLineChange(numbered("EDIT", round, ": NOP"), "");
        ++round;
    } while (!tracking.Poll());
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_TRUE(known("F39L299"));
    EXPECT_TRUE(known(numbered("EDIT", round - 1)));
}
