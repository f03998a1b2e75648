// orbil-asm: exit status, message format, options reaching the engine and the back-end.
#include <gtest/gtest.h>

#include <filesystem>

#include "OrbilVersion.h"
#include "ToolRun.h"

namespace fs = std::filesystem;

TEST(Cli, UsageProblemsExitWithTwo)
{
    TTempDir dir;
    // Running with no arguments at all counts as a usage problem, not as an empty assembly.
    EXPECT_EQ(runTool("", dir).status, 2);
    const TToolRun help = runTool("--help", dir);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: orbil-asm"), std::string::npos);
    // An unknown option is rejected before any file is read, so x.asm need not exist.
    const TToolRun unknown = runTool("--frobnicate x.asm", dir);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "orbil-asm: unknown option --frobnicate\n");
    const TToolRun cpu = runTool("--cpu 6502 x.asm", dir);
    EXPECT_EQ(cpu.status, 2);
    EXPECT_NE(cpu.err.find("unknown CPU '6502'"), std::string::npos);
    // withBackend adds the back-end option, so the read failure is the only problem left; a source
    // that cannot be read exits with 2, not 1.
    const TToolRun missing = runTool(withBackend(quoted(dir.file("none.asm"))), dir);
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos);
    writeFile(dir.file("a.asm"), " TNOP\n");
    // No back-end file of this name exists, so loading it fails and the run stops as a set-up
    // failure.
    const TToolRun noBackend = runTool("--backend TGT_NONE.so " + quoted(dir.file("a.asm")), dir);
    EXPECT_EQ(noBackend.status, 2);
    EXPECT_NE(noBackend.err.find("Failed to load assembler DLL"), std::string::npos);
    // zz is not an address, so --find-address rejects it with a usage status before assembling.
    EXPECT_EQ(runTool("--find-address zz " + quoted(dir.file("a.asm")), dir).status, 2);
}

TEST(Cli, CleanRunSummaryAndOutputFiles)
{
    TTempDir dir;
    // Three source lines give three bytes: one for TNOP and two for DEFW, stored low byte first as
    // 34h 12h.
    writeFile(dir.file("prog.asm"), " ORG 100H\n TNOP\n DEFW 1234H\n");
    const TToolRun r = runTool(withBackend("--listing --labels --hex " + quoted(dir.file("prog.asm"))), dir);
    EXPECT_EQ(r.status, 0);
    // Run statistics go to standard error, not standard output, so the test searches r.err.
    EXPECT_NE(r.err.find("0 errors, 0 warnings; 3 lines; code 3 bytes at 0100h\n"), std::string::npos) << r.err;
    // Only the first output is named with its full path; the others follow as bare file names.
    EXPECT_NE(r.err.find("output: " + dir.file("prog.BIN") + ", prog.ERR, prog.HEX, prog.LST, prog.TAB\n"),
              std::string::npos) << r.err;
    EXPECT_EQ(readFile(dir.file("prog.BIN")), std::string("\x00\x34\x12", 3));
}

TEST(Cli, MessagesNameFileLineAndMacroLine)
{
    TTempDir dir;
    // The macro body's second line uses an undefined label, so the error is reported on the
    // calling line of main.asm together with the macro line.
    writeFile(dir.file("inc.asm"), " MACRO twice, 1\n DEFB @1\n DEFB nothere\n ENDMACRO\n DEFB alsomissing\n");
    writeFile(dir.file("main.asm"), " ORG 10H\n INCLUDE \"inc.asm\"\n twice 1\n ECHO \"done\"\n ORG 20H\n");
    const TToolRun r = runTool(withBackend("--warnings " + quoted(dir.file("main.asm"))), dir);
    EXPECT_EQ(r.status, 1);
    const std::string main = dir.file("main.asm");
    // ORG 10H and then ORG 20H fill 10h to 1Fh with zeros, which gives the 16 bytes in the
    // summary; the warning appears once in each pass.
    const std::string org = ":5: warning W1001: ORG twice - inserting zero bytes until new origin address\n";
    // 10 lines is 5 lines of main.asm plus 5 of inc.asm; the errors, the echo and the second
    // warning come only from pass 2.
    EXPECT_EQ(r.err, main + org +                                                        // pass 1
                         dir.file("inc.asm") + ":5: error E52: Undefined label\n" +      // pass 2 ...
                         main + ":3: error E52: Undefined label (macro line 2)\n" +
                         main + ":4: echo: ECHO: done \n" +
                         main + org +
                         "2 errors, 2 warnings; 10 lines; code 16 bytes at 0010h\n" +
                         "output: " + dir.file("main.BIN") + ", main.ERR\n");
    // --lang switches the message texts, including the macro-line note, to German.
    const TToolRun german = runTool(withBackend("--lang de " + quoted(dir.file("main.asm"))), dir);
    EXPECT_NE(german.err.find("Fehler E52: Label nicht definiert (Makrozeile 2)"), std::string::npos) << german.err;
}

TEST(Cli, OptionsReachTheEngineAndTheBackEnd)
{
    TTempDir dir;
    // The include sits in a subfolder that main.asm can reach only through -I.
    writeFile(dir.file("inc/defs.asm"), "value: EQU TESTVAL + _BUILD\n");
    writeFile(dir.file("main.asm"), "start DEFB value\n INCLUDE \"defs.asm\"\n");
    const TToolRun r = runTool(withBackend("--column-labels -I " + quoted(dir.file("inc")) +
                                           " --asm-options 'TESTVAL=40;' --version-info 1.2.2 " +
                                           quoted(dir.file("main.asm"))),
                               dir);
    EXPECT_EQ(r.status, 0) << r.err;
    // The single byte 2Ah is 42, which is TESTVAL 40 from --asm-options plus a 2 from
    // --version-info 1.2.2 through _BUILD.
    EXPECT_EQ(readFile(dir.file("main.BIN")), "\x2A");

    const TToolRun check = runTool(withBackend("--check " + quoted(dir.file("main.asm"))), dir);
    EXPECT_EQ(check.status, 1); // without column labels "START" is an unknown command
    // The old binary is removed so that the check below can show it writes no code file.
    fs::remove(dir.file("main.BIN"));
    runTool(withBackend("--check --column-labels -I " + quoted(dir.file("inc")) + " " + quoted(dir.file("main.asm"))), dir);
    EXPECT_FALSE(fileExists(dir.file("main.BIN")));

    const TToolRun find = runTool(withBackend("--column-labels -I " + quoted(dir.file("inc")) + " --find-address 0 " +
                                              quoted(dir.file("main.asm"))),
                                  dir);
    EXPECT_EQ(find.out, "address 0: " + dir.file("main.asm") + " line 1\n");
    const TToolRun notFound = runTool(withBackend("--column-labels -I " + quoted(dir.file("inc")) +
                                                  " --find-address 10h " + quoted(dir.file("main.asm"))),
                                      dir);
    // The code is one byte long, so address 10h belongs to no source line.
    EXPECT_EQ(notFound.out, "address 10h: not found\n");
}

TEST(Cli, ListCpusShowsTheBackEndsBesideTheProgram)
{
    TTempDir dir;
    // Copying the program into its own folder means --list-cpus sees only the back-ends placed
    // beside it there.
    for (const char* f : {"orbil-asm", "libParser.so"})
        fs::copy_file(std::string(ORBIL_BIN_DIR) + f, dir.file(f));
    fs::copy_file(kBackend, dir.file("TGT_TEST.so"));
    // The third argument runs the copied program instead of the built one.
    const TToolRun r = runTool("--list-cpus", dir, dir.file("orbil-asm"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "TGT_TEST.so      Test\n");
}

TEST(Cli, VersionAndProcessorTypes)
{
    TTempDir dir;
    const TToolRun version = runTool("--version", dir);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "orbil-asm " ORBIL_VERSION "\n"); // the project's one version number
    const TToolRun z80 = runTool("--cpu z80 --list-devices", dir);
    EXPECT_EQ(z80.status, 0);
    EXPECT_EQ(z80.out, "Z80CPU               Z80 CPU\nHD64180              HD64180/Z64180\n"
                       "Z80180               Z80180/Z8L180/Z8S180\n");
    const TToolRun avr = runTool("--cpu avr --list-devices", dir);
    EXPECT_EQ(avr.status, 0);
    // rfind with start 0 returning 0 means the list begins with the generic entry.
    EXPECT_EQ(avr.out.rfind("Generic AVR ", 0), 0u) << avr.out;
    EXPECT_NE(avr.out.find("\nATmega8 "), std::string::npos) << avr.out;
    EXPECT_NE(runTool("--cpu 8051 --list-devices", dir).out.find("\nAT89C2051 "), std::string::npos);
}

// A processor the processor file does not describe stops the run before it starts: without its
// description every device limit would be dropped without a word.
TEST(Cli, UnknownProcessorOrDamagedProcessorFileIsASetUpFailure)
{
    TTempDir dir;
    writeFile(dir.file("a.asm"), " NOP\n");
    // ATmega9 is not in the processor file; the message shows the name in upper case.
    const TToolRun unknown = runTool("--cpu avr --asm-options 'PROCTYPE=ATmega9;' " + quoted(dir.file("a.asm")), dir);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "orbil-asm: back-end TGT_AVR.so: Processor description missing or damaged: processor "
                           "ATMEGA9 is not listed in " + std::string(ORBIL_BIN_DIR) + "TGT_AVR.PRC "
                           "(--list-devices lists the processor types)\n");
    // Because the set-up failure stops the run before assembling, not even a result file is
    // written.
    EXPECT_FALSE(fileExists(dir.file("a.ERR")));

    // A program directory of its own, with a damaged and then without a processor file.
    TTempDir program;
    for (const char* f : {"orbil-asm", "libParser.so", "TGT_AVR.so", "TGT_51.so"})
        fs::copy_file(std::string(ORBIL_BIN_DIR) + f, program.file(f));
    // The lower-case file name is still used for TGT_AVR.so, since the message below quotes it;
    // the non-numeric UndefinedCmds value makes it damaged.
    writeFile(program.file("tgt_avr.prc"), "[DEVICES]\nATtiny1=ATtiny1\n[ATtiny1]\nROMWordSize=512\n"
                                           "UndefinedCmds=1,2,nine\n");
    const std::string tool = program.file("orbil-asm");
    const TToolRun damaged = runTool("--cpu avr --asm-options 'PROCTYPE=ATtiny1;' " + quoted(dir.file("a.asm")), dir, tool);
    EXPECT_EQ(damaged.status, 2);
    EXPECT_NE(damaged.err.find("processor ATTINY1: entry UndefinedCmds=1,2,nine in section [ATTINY1] of " +
                               program.file("tgt_avr.prc") + " is damaged"),
              std::string::npos)
        << damaged.err;
    // The program folder has no processor file for TGT_51.so, and without PROCTYPE the processor
    // GENERIC is looked up.
    const TToolRun missing = runTool("--lang de --cpu 8051 " + quoted(dir.file("a.asm")), dir, tool);
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("Prozessordatei " + program.file("TGT_51.PRC") + " nicht gefunden (Prozessor GENERIC)"),
              std::string::npos)
        << missing.err;
}
