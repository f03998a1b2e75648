// The result file writer.
#include "ResultFileWriter.h"

#include "ParserExceptions.h"
#include "ParserResults.h"

namespace {
// Errors are counted before the check, so the 101st error is the first one past the limit.
constexpr int32_t kErrorLimit = 100;
} // namespace

void TResultFileWriter::create(const std::string& path)
{
    lines_.clear();
    written_ = false;
    // A file that cannot be created is still reported in the kept lines, and finish() then skips
    // the commit.
    created_ = file_.create(path);
    if (!created_)
        reportOutputFailure(path, file_.error());
}

// pass, kind, number, location ("line macroline file"), and for texts a tab and the text.
void TResultFileWriter::writeLine(char kind, int32_t number, std::string_view location, std::string_view text)
{
    std::string out = std::to_string(state_.pass());
    out.push_back(' ');
    out.push_back(kind);
    out.push_back(' ');
    out += std::to_string(number);
    out.push_back(' ');
    out.append(location);
    if (!text.empty() || kind == resultkind::kText) {
        out.push_back('\t');
        out.append(text);
    }
    file_.writeLine(out);
    lines_.add(out);
}

void TResultFileWriter::reportError(int32_t number, bool mayStop)
{
    ++errors_;
    const std::string location = state_.locationText(' ');
    writeLine(resultkind::kError, number, location);
    // Past the limit, the error still gets its own line; a second line with error 21 at the same
    // location follows before the throw. With mayStop false, the error is only counted, so the
    // next stoppable error past the limit ends the run.
    if (mayStop && errors_ > kErrorLimit) {
        writeLine(resultkind::kError, errnum::kTooManyErrors, location);
        throw ETooManyErrors();
    }
}

void TResultFileWriter::reportErrorAt(int32_t number, const std::string& location)
{
    ++errors_;
    writeLine(resultkind::kError, number, location);
    if (errors_ > kErrorLimit) {
        writeLine(resultkind::kError, errnum::kTooManyErrors, location);
        throw ETooManyErrors();
    }
}

void TResultFileWriter::reportWarning(int32_t number)
{
    // With warnings off, a warning is neither written nor counted.
    if (!warnings_)
        return;
    ++warningCount_;
    writeLine(resultkind::kWarning, number, state_.locationText(' '));
}

void TResultFileWriter::reportCompleted()
{
    if (!warnings_)
        return;
    ++warningCount_;
    writeLine(resultkind::kHint, errnum::kCompleted, state_.locationText(' '));
}

void TResultFileWriter::writeText(std::string_view text)
{
    writeLine(resultkind::kText, 0, state_.locationText(' '), text);
}

void TResultFileWriter::reportOutputFailure(const std::string& file, const std::string& reason)
{
    ++errors_;
    // The location "0 0 file" keeps the usual line, macro-line and file fields, with both numbers
    // at 0.
    writeLine(resultkind::kError, errnum::kOutputFile, "0 0 " + file, reason);
}

void TResultFileWriter::reportFailure(std::string_view text)
{
    ++errors_;
    // One line in the file whatever the text holds.
    std::string flat(text);
    // Tabs would start a new field and line breaks would start a new result line.
    for (char& c : flat)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    writeLine(resultkind::kError, errnum::kInternal, "0 0 ?", flat);
}

void TResultFileWriter::finish()
{
    if (!created_)
        return; // reported when it could not be created
    // When the commit fails, its error line still joins lines_, so the host sees it through the
    // kept lines.
    written_ = file_.commit();
    if (!written_)
        reportOutputFailure(file_.path(), file_.error());
}
