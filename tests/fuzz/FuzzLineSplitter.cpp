// Fuzz target: arbitrary bytes as one source line through TLineSplitter::split, in both label modes
// and with extended symbols off and on, and through normaliseExpression.
//
// The splitter's own errors (ELineSplitterError and its relatives) are normal results; any other
// exception is a fault. Two cheap checks ride along: a comment is the untouched rest of the line
// from its ";", and a split into a reused result record gives the same fields as into a fresh one.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "LineSplitter.h"
#include "ParserExceptions.h"
#include "ParserSymbolChars.h"

namespace {

[[noreturn]] void fault(const char* what, const char* detail = "")
{
    std::fprintf(stderr, "fuzz_line_splitter: %s %s\n", what, detail);
    std::abort();
}

bool sameFields(const TSplitLine& a, const TSplitLine& b)
{
    if (a.lineNumber != b.lineNumber || a.label != b.label || a.command != b.command || a.comment != b.comment ||
        a.params.count() != b.params.count())
        return false;
    for (std::size_t i = 0; i < a.params.count(); ++i)
        if (a.params.line(i) != b.params.line(i))
            return false;
    return true;
}

// Splits the line; returns the error number, 0 when it split.
int32_t splitOnce(const TLineSplitter& splitter, std::string_view line, int labelMode, TSplitLine& out)
{
    try {
        splitter.split(line, labelMode, out);
        return 0;
    } catch (const EParserBase& e) {
        return e.number();
    } catch (const std::exception& e) {
        fault("unexpected exception from split:", typeid(e).name());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    TSplitLine reused;
    reused.label = "STALE";
    reused.params.add("STALE");
    for (const bool extended : {false, true}) {
        TParserSymbolChars chars;
        chars.setExtended(extended);
        const TLineSplitter splitter(chars);
        for (const int labelMode : {0, 1}) {
            TSplitLine fresh;
            const int32_t error = splitOnce(splitter, line, labelMode, fresh);
            const int32_t again = splitOnce(splitter, line, labelMode, reused);
            if (error != again)
                fault("a second split of the same line gave another error");
            if (error != 0)
                continue;
            if (!sameFields(fresh, reused))
                fault("a split into a reused record differs from a split into a fresh one");
            if (!fresh.comment.empty() &&
                (fresh.comment.front() != ';' || fresh.comment.size() > line.size() ||
                 line.substr(line.size() - fresh.comment.size()) != fresh.comment))
                fault("the comment is not the rest of the line from its \";\"");
        }
        try {
            (void)splitter.normaliseExpression(line);
        } catch (const EParserBase&) {
        } catch (const std::exception& e) {
            fault("unexpected exception from normaliseExpression:", typeid(e).name());
        }
    }
    return 0;
}
