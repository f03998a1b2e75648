// Colouring speed: PARSER_GETHILITESTRING on typical source lines of about 80 characters, with the
// word lists of the Z80 back-end, without and with the symbol check.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchHost.h"
#include "ParserExports.h"

namespace {

// Five lines used in turn; every identifier these lines use as a label or operand is among the
// seven names prepare passes to PARSER_SYMBOLTRACK, so the symbol-check run has them tracked.
const std::vector<std::string> kLines = {
    "copy_loop:      LD      A,(IX+offset)   ; fetch the next byte of the source block  ",
    "                DJNZ    copy_loop       ; B counts the bytes still to copy (max 256)",
    "table:          DEFB    10H, 20H, 'A', \"text\", count*2+1, HI address, LO address  ",
    "                JP      NZ,error_handler ; anything but zero means the check failed ",
    "        IF      (version >= 0102H) AND NOT debug   ; only in release builds     ",
};

void prepare()
{
    // Both benchmarks call prepare, so the static flag keeps the highlighter setup and the symbol
    // list to one pass per process; the list is cleared before the seven names go in.
    static bool done = false;
    if (done)
        return;
    TBenchHost host;
    PARSER_PREPARESYNTAXHILITE("LABELMODE=0;", "", "TGT_Z80.so", "PROCTYPE=Z80CPU;", &host);
    PARSER_SYMBOLTRACKCLEAR();
    // Each name goes in with a colon appended, e.g. "copy_loop:".
    for (const char* name : {"copy_loop", "offset", "table", "count", "address", "error_handler", "version"})
        PARSER_SYMBOLTRACK(std::string(name) + ":", "");
    done = true;
}

void colour(benchmark::State& state, uint8_t symbolCheck)
{
    prepare();
    std::string codes;
    std::size_t i = 0, characters = 0;
    for (auto _ : state) {
        // The index cycles 0,1,2,3,4,0,… over the lines, and codes is reused, so later iterations
        // write into a buffer that already has room.
        const std::string& line = kLines[i++ % kLines.size()];
        PARSER_GETHILITESTRING(codes, line, symbolCheck);
        // Keeps the compiler from dropping a call whose result is otherwise unused.
        benchmark::DoNotOptimize(codes.data());
        characters += line.size();
    }
    // Average characters coloured per iteration, so the time per iteration can be related to line
    // length.
    state.counters["chars/line"] = double(characters) / double(state.iterations());
}

void ColourLine(benchmark::State& state) { colour(state, 0); }
void ColourLineWithSymbolCheck(benchmark::State& state) { colour(state, 1); }

} // namespace

BENCHMARK(ColourLine);
BENCHMARK(ColourLineWithSymbolCheck);
BENCHMARK_MAIN();
