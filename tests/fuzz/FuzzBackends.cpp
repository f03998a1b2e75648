// Fuzz target: random operand lists through ASM_ASSEMBLE of the four back-ends, for every command
// number, in both passes, with the engine's own evaluator as the evaluation callback.
//
// Input: byte 0 picks the back-end and one of its option sets, byte 1 the command number (modulo
// the length of its command list, plus a few numbers beyond it), byte 2 the pass and bits of "$";
// the rest is the operand text, split at commas by the engine's line splitter.
//
// The only acceptable outcomes: machine code (an even number of hexadecimal digits; BIT may answer
// "LD" + hex), an AssemblerError with a letter, or an engine error raised by the callback.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>

#include "AssemblerError.h"
#include "BackendExports.h"
#include "ExpressionEvaluator.h"
#include "ParserExceptions.h"

namespace {

struct TBackendUnderTest {
    const char* file;
    const char* options[4];
    TAsmSetupOptions setupOptions = nullptr;
    TAsmSetupEvalFunction setupEval = nullptr;
    TAsmFillCommandList fillCommands = nullptr;
    TAsmAssemble assemble = nullptr;
};

TBackendUnderTest backends[] = {
    {"TGT_Z80.so",
     {"PROCTYPE=Z80CPU;EXTENDEDSYNTAX=1;UNDOCINSTR=0;", "PROCTYPE=Z80CPU;UNDOCINSTR=1;EXTENDEDSYNTAX=0;",
      "PROCTYPE=HD64180;PREDEFIO=1;", "PROCTYPE=Z80180;PREDEFIO=4;EXTENDEDSYNTAX=1;"}},
    {"TGT_51.so",
     {"PROCTYPE=GENERIC;", "PROCTYPE=8051;", "PROCTYPE=AT89C2051;", "PROCTYPE=NOSUCHCHIP;"}},
    {"TGT_AVR.so",
     {"PROCTYPE=Generic AVR;", "PROCTYPE=AT90S1200;", "PROCTYPE=ATtiny13;", "PROCTYPE=ATmega2560;"}},
    {"TGT_48.so",
     {"PROCTYPE=8048;", "PROCTYPE=8049;CROSSPAGEJUMPS=0;", "PROCTYPE=8021;DIRDATAWITHNUMCH=1;",
      "PROCTYPE=8022;CROSSPAGEJUMPS=1;"}},
};

[[noreturn]] void fault(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "fuzz_backends: %s %s\n", what, detail.c_str());
    std::abort();
}

class TContext {
public:
    TContext() : splitter(chars), eval(chars, labels, macros, parameterFile, splitter)
    {
        labels.create();
        labels.defineLabel("TARGET", 0x1234, false);
        labels.defineLabel("NEAR", 0x10, false);
        labels.defineLabel("FAR", 0x7FFF0000, false);
        labels.defineLabel("NEG", -1, false);
        for (TBackendUnderTest& b : backends) {
            void* handle = ::dlopen((std::string(ORBIL_BIN_DIR) + b.file).c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle)
                fault("cannot load", b.file);
            b.setupOptions = reinterpret_cast<TAsmSetupOptions>(::dlsym(handle, "ASM_SETUPOPTIONS"));
            b.setupEval = reinterpret_cast<TAsmSetupEvalFunction>(::dlsym(handle, "ASM_SETUPEVALFUNCTION"));
            b.fillCommands = reinterpret_cast<TAsmFillCommandList>(::dlsym(handle, "ASM_FILLCOMMANDLIST"));
            b.assemble = reinterpret_cast<TAsmAssemble>(::dlsym(handle, "ASM_ASSEMBLE"));
            b.setupEval(&TContext::evaluate);
        }
    }

    static int32_t evaluate(const std::string& text) { return instance().eval.evaluate(text); }
    static TContext& instance()
    {
        static TContext context;
        return context;
    }

    TParserSymbolChars chars;
    TLabelTab labels;
    TMacroStack macros;
    TParameterFile parameterFile;
    TLineSplitter splitter;
    TExpressionEvaluator eval;
};

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

void checkResult(const std::string& result, const std::string& line)
{
    std::size_t start = result.size() >= 2 && result[0] == 'L' && result[1] == 'D' ? 2 : 0;
    if (start == 0 && result.size() % 2 != 0)
        fault("odd machine code", result + " for " + line);
    for (std::size_t i = start; i < result.size(); ++i)
        if (!isHex(result[i]))
            fault("not hexadecimal", result + " for " + line);
}

} // namespace

// The back-end and option set of the previous input: set up again only when they change, as the
// engine does between runs (the libraries stay loaded for the whole fuzzing run).
struct TCurrentSetup {
    int choice = -1;
    std::size_t commandCount = 0;
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    TContext& context = TContext::instance();
    static TCurrentSetup current;
    TBackendUnderTest& b = backends[(data[0] >> 2) % 4];
    const int choice = data[0] & 15;
    if (choice != current.choice) {
        b.setupOptions(b.options[data[0] & 3]);
        TStringList commands;
        b.fillCommands(commands);
        current.choice = choice;
        current.commandCount = commands.count();
    }
    const int32_t command = 1 + static_cast<int32_t>(data[1] % (current.commandCount + 3));
    const uint8_t pass = (data[2] & 1) ? 2 : 1;
    context.eval.setDollar((data[2] >> 1) * 0x101);

    const std::string operands(reinterpret_cast<const char*>(data + 3), size - 3);
    TSplitLine split;
    try {
        context.splitter.split(" X " + operands, 0, split);
    } catch (const EParserBase&) {
        return 0; // the engine would not hand such a line to a back-end
    }
    std::string result = "stale";
    try {
        b.assemble(result, command, split.params, pass);
    } catch (const AssemblerError&) {
        return 0;
    } catch (const EParserBase&) {
        return 0;
    }
    checkResult(result, std::string(b.file) + " #" + std::to_string(command) + " " + operands);
    return 0;
}
