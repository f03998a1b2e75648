// REPT count ... ENDREPT: the body read up to its matching ENDREPT and taken count times as an
// expansion of its own, each repetition a new instance with its own "~" labels.
#include "Assembly.h"

#include "ParserExceptions.h"

namespace {

constexpr int32_t kMaxRepeatCount = 0x100000; // like DEFS
// The lines all repetitions of a pass may take together (error 43 beyond), so that nested counts
// cannot run for hours.
constexpr int64_t kMaxRepeatedLines = 0x1000000;

} // namespace

// REPT count: the body up to the matching ENDREPT is read first, also when the count is wrong (then
// it is taken no time), so that its ENDREPT is not an error of its own.
void TAssembly::reptDirective()
{
    repeat_ = TRepeatRecording{};
    repeat_.open = true;
    repeat_.macroDepth = macros_.depth();
    repeat_.fileDepth = files_.depth();
    repeat_.fileLine = macros_.empty() && !files_.empty() ? files_.currentLine() : 0;
    repeat_.location = state_.locationText(' ');
    if (state_.pass() == 2) {
        // The count pass 1 found (0 after an error there): both passes take the same lines.
        if (repeatsReplayed_ >= repeatCounts_.size())
            throw EInternalParserError();
        repeat_.count = repeatCounts_[repeatsReplayed_++];
        return;
    }
    repeatCounts_.push_back(0);
    expectParams(1, 1);
    const int32_t count = evalPass1(line_.params.line(0));
    if (count < 0 || count > kMaxRepeatCount)
        throw EExprOutOfRange();
    repeat_.count = count;
    repeatCounts_.back() = count;
}

// A line between REPT and its ENDREPT: kept as read; nested REPT lines are counted so that the
// matching ENDREPT ends the body.
void TAssembly::recordRepeatLine(std::string_view text)
{
    try {
        splitter_.split(text, labelMode_, line_);
    } catch (const ELineSplitterError&) {
        // Reported when a repetition assembles it; listed here as read.
        line_.lineNumber.clear();
        line_.label.clear();
        line_.command.clear();
        line_.params.clear();
        line_.comment.assign(text);
        repeat_.body.push_back(lineText_);
        return;
    }
    if (line_.command == "REPT") {
        ++repeat_.nesting;
    } else if (line_.command == "ENDREPT" && repeat_.nesting-- == 0) {
        startRepetition();
        return;
    }
    repeat_.body.push_back(lineText_);
}

// The matching ENDREPT: the body is pushed as an expansion taken count times. The "@n" of an
// enclosing expansion stay valid inside it.
void TAssembly::startRepetition()
{
    TRepeatRecording r = std::move(repeat_);
    repeat_ = TRepeatRecording{};
    if (!line_.label.empty())
        results_.reportError(ESyntaxError().number());
    else if (line_.params.count() != 0)
        results_.reportError(ENoParameterExpected().number());
    if (r.count <= 0 || r.body.empty())
        return;
    const int64_t lines = static_cast<int64_t>(r.count) * static_cast<int64_t>(r.body.size());
    if (repeatedLines_ + lines > kMaxRepeatedLines) {
        results_.reportErrorAt(ETooManyRepeatedLines().number(), r.location);
        return;
    }
    if (macros_.depth() >= TMacroStack::kMaxDepth) {
        results_.reportErrorAt(ETooManyNestedMacros().number(), r.location);
        return;
    }
    repeatedLines_ += lines;
    TStringList params;
    if (!macros_.empty())
        params = macros_.top().params;
    const int32_t index = macroDefs_.addRepeatBody(std::move(r.body));
    macros_.pushRepeat(index, r.count, std::move(params), r.fileLine);
}

// The innermost expansion has no more lines: a REPT body still open in it lacks its ENDREPT, and the
// body of an ended repetition is dropped.
void TAssembly::endOfExpansion()
{
    if (repeat_.open)
        checkRepeatEnd(false);
    const int32_t index = macros_.top().macroIndex;
    macros_.pop();
    if (index >= namedMacros_)
        macroDefs_.truncate(index);
}

// The source of an open REPT body ends (its file, or the expansion it was read from): error 41 at
// the REPT line; the lines read are not assembled.
void TAssembly::checkRepeatEnd(bool fileEnds)
{
    if (fileEnds ? repeat_.macroDepth != 0 || files_.depth() > repeat_.fileDepth
                 : macros_.depth() != repeat_.macroDepth)
        return;
    const std::string location = std::move(repeat_.location);
    repeat_ = TRepeatRecording{};
    results_.reportErrorAt(EREPTWithoutENDREPT().number(), location);
}
