// Fuzz target: arbitrary bytes as one expression through TExpressionEvaluator::evaluate, with a small
// label table and a parameter file, outside any macro expansion and inside a pushed one (where the
// input is also an actual parameter, reached through "@5"); with extended symbols off and on; raw
// and normalised the way the splitter normalises a parameter.
//
// Expression, label-table and macro errors (EParserBase) are normal results; any other exception
// is a fault. Checks that ride along: the same text evaluated twice gives the same result (unless
// it reads the parameter file), and the evaluator still computes 1+1 after whatever happened.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <typeinfo>

#include <unistd.h>

#include "Ansi.h"
#include "ExpressionEvaluator.h"
#include "ParserExceptions.h"

namespace {

std::string parameterFileName;

void removeParameterFile()
{
    if (!parameterFileName.empty())
        ::unlink(parameterFileName.c_str());
}

[[noreturn]] void fault(const char* what, const char* detail = "")
{
    std::fprintf(stderr, "fuzz_expression: %s %s\n", what, detail);
    std::abort();
}

struct Result {
    bool ok = false;
    int32_t value = 0; // when ok
    int32_t error = 0; // when not
    bool operator==(const Result& other) const = default;
};

class EvaluatorFixture {
public:
    explicit EvaluatorFixture(bool extended) : splitter(chars), eval(chars, labels, macros, parameterFile, splitter)
    {
        chars.setExtended(extended);
        labels.create();
        labels.defineLabel("COUNT", 10, false);
        labels.defineLabel("NEG", -2, false);
        labels.defineLabel("BIG", 0x7FFFFFFF, false);
        labels.defineLabel("_INSTANCE1_L", 77, false);
        labels.defineLabel("\xC4XT", 5, false); // a name with a character above 127
        labels.defineReserved("LD", 10001);
        labels.defineReserved("AND", 50);
        labels.defineMacro("MAC", 0, false);
        eval.setDollar(0x100);
        parameterFile.open(parameterFileName);
    }

    Result evaluate(std::string_view text)
    {
        Result r;
        try {
            r.value = eval.evaluate(text);
            r.ok = true;
        } catch (const EParserBase& e) {
            r.error = e.number();
        } catch (const std::exception& e) {
            fault("unexpected exception from evaluate:", typeid(e).name());
        }
        return r;
    }

    TParserSymbolChars chars;
    TLabelTab labels;
    TMacroStack macros;
    TParameterFile parameterFile;
    TLineSplitter splitter;
    TExpressionEvaluator eval;
};

bool readsParameterFile(std::string_view text) { return ansi::upper(std::string(text)).find("_READPAR") != std::string::npos; }

void checkStillWorks(EvaluatorFixture& f)
{
    const Result r = f.evaluate("1+1");
    if (!r.ok || r.value != 2)
        fault("the evaluator no longer computes 1+1 after this input");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orbil-fuzz-par-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        std::perror("fuzz_expression: mkstemp");
        std::exit(1);
    }
    ::close(fd);
    parameterFileName = pattern;
    std::atexit(removeParameterFile);
    std::ofstream(parameterFileName, std::ios::binary) << "5\r\n count * 2 ; comment\n_READPAR+1\n@1\n\n'x'\n~L\n";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool repeatable = !readsParameterFile(text);
    for (const bool extended : {false, true}) {
        EvaluatorFixture f(extended);

        // Outside any macro expansion.
        const Result first = f.evaluate(text);
        const Result second = f.evaluate(text);
        if (repeatable && !(first == second))
            fault("the same expression gave two different results");
        std::string normalised;
        try {
            normalised = f.splitter.normaliseExpression(text);
        } catch (const EParserBase&) {
        } catch (const std::exception& e) {
            fault("unexpected exception from normaliseExpression:", typeid(e).name());
        }
        f.evaluate(normalised);
        checkStillWorks(f);

        // Inside an expansion whose fifth actual parameter is the input.
        TStringList params;
        params.add("COUNT*2");
        params.add("@1+1");
        params.add("~L");
        params.add("'AB'");
        params.add(std::string(text));
        f.macros.push(0, params);
        f.evaluate(text);
        f.evaluate(normalised);
        f.evaluate("@5");
        f.evaluate("@5+@2");
        checkStillWorks(f);
        f.macros.pop();

        // And outside again: nothing of the expansion may stay behind.
        const Result after = f.evaluate(text);
        if (repeatable && !(after == first))
            fault("the result outside an expansion changed after one was pushed and popped");
        checkStillWorks(f);
    }
    return 0;
}
