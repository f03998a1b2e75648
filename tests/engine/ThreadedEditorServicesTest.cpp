// The known-symbol set filled from a background thread while the user-interface thread colours
// lines, asks for syntax help and prepares the colouring and the assembler again. Meant for the
// ThreadSanitizer build (make test-thread); in other builds it checks that nothing is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ParserExports.h"
#include "TestSupport.h"

TEST(ThreadedEditorServices, BackgroundSymbolCheckBesideTheEditor)
{
    TTempDir dir;
    std::string project;
    for (int i = 0; i < 300; ++i)
        project += "label" + std::to_string(i) + ": nop\r\n DEFINE D" + std::to_string(i) + "=1\r\n";
    writeFile(dir.file("project.asm"), project);
    writeFile(dir.file("PARSER.SHR"), "NOP$NOP\r\nDEFINE|?$DEFINE\r\n");
    TTestHost host(dir.path() + "/");

    PARSER_PREPARESYNTAXHILITE("LABELMODE=0;", "", "TGT_NONE.so", "", &host);
    PARSER_SYMBOLTRACKCLEAR();
    std::atomic<bool> done{false};
    std::thread background([&] {
        for (int round = 0; round < 20; ++round)
            PARSER_SYMBOLTRACKADDFILE(dir.file("project.asm"));
        done = true;
    });
    std::string codes, help;
    int rounds = 0;
    while (!done || rounds < 100) {
        PARSER_GETHILITESTRING(codes, "loop: djnz loop ; x", 0);
        PARSER_SYNTAXHELP(help, " DEFINE A=1");
        if (rounds % 10 == 0) {
            PARSER_PREPARESYNTAXHILITE(rounds % 20 == 0 ? "LABELMODE=1;EXTENDEDSYMBOLS=1;" : "LABELMODE=0;", "",
                                       "TGT_NONE.so", "", &host);
            PARSER_SETUP(rounds % 20 == 0 ? "EXTENDEDSYMBOLS=1;" : "EXTENDEDSYMBOLS=0;", "", "TGT_NONE.so", "", &host);
        }
        ++rounds;
    }
    background.join();
    PARSER_CLEAR();
    PARSER_PREPARESYNTAXHILITE("LABELMODE=0;", "", "TGT_NONE.so", "", &host);
    TStringList fits;
    PARSER_SYMBOLTRACKFILLFITS("LABEL299", fits);
    EXPECT_EQ(fits.count(), 1u);
}
