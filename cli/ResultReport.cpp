// Result file report.
#include "ResultReport.h"

#include "Ansi.h"
#include "CliTexts.h"
#include "ParserExports.h"

namespace {

// Formats into a 512-byte stack buffer; snprintf cuts longer output, so the returned text holds at
// most 511 characters.
template <typename... Args> std::string format(const char* pattern, Args... args)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

} // namespace

int printMessages(const std::vector<TResultRecord>& records, int language, std::FILE* out)
{
    int hints = 0;
    for (const TResultRecord& m : records) {
        // The comparison adds 1 for each hint record. summaryLine needs this count to take the
        // hints back out of the engine's warning total.
        hints += m.kind == resultkind::kHint;
        // Messages of the run as a whole (no file) and of output files (line 0) name no source line.
        std::string where = m.file == "?" ? std::string("orbil-asm") : m.file;
        if (m.line > 0)
            where.append(":").append(std::to_string(m.line));
        std::string body;
        if (m.kind == resultkind::kText) {
            body.append(clitext::kEcho.get(language)).append(": ").append(ansi::toUtf8(m.text));
        } else {
            std::string text;
            // The text is looked up by the message number in the chosen language. It comes as
            // Windows-1252 and is converted to UTF-8 below.
            PARSER_GETERRORTEXT(text, language, m.number);
            const char* kind = m.kind == resultkind::kWarning ? clitext::kWarning.get(language)
                               : m.kind == resultkind::kHint  ? clitext::kHint.get(language)
                                                              : clitext::kError.get(language);
            // The letter and number form the code, so warning 17 prints "W17". Any kind that is
            // neither a warning nor a hint is reported as an error.
            const char letter = m.kind == resultkind::kWarning ? 'W' : m.kind == resultkind::kHint ? 'H' : 'E';
            body = format("%s %c%d: %s", kind, letter, m.number, ansi::toUtf8(text).c_str());
            if (!m.text.empty())
                body.append(": ").append(m.text); // the system's reason, or what an internal failure said
            if (m.macroLine > 0)
                body.append(" ").append(format(clitext::kMacroLine.get(language), m.macroLine));
        }
        std::fprintf(out, "%s: %s\n", where.c_str(), body.c_str());
    }
    return hints;
}

std::string summaryLine(const TASMSpecialInfo& info, int hints, int language)
{
    // WarningsReported includes the closing hint lines, so they are subtracted. For example, 3
    // reported with 1 hint prints "2 warnings".
    const int warnings = info.WarningsReported - hints;
    std::string s = info.ErrorsReported == 1 ? clitext::kOneError.get(language)
                                             : format(clitext::kErrors.get(language), info.ErrorsReported);
    s += ", ";
    s += warnings == 1 ? clitext::kOneWarning.get(language) : format(clitext::kWarnings.get(language), warnings);
    s += "; " + format(clitext::kLines.get(language), info.LinesProcessed) + "; ";
    // The code part needs produced code and a known start address. A negative StartAddress prints
    // the no-code text even when CodeSize is positive.
    if (info.CodeSize > 0 && info.StartAddress >= 0)
        s += format(clitext::kCode.get(language), info.CodeSize, static_cast<unsigned>(info.StartAddress));
    else
        s += clitext::kNoCode.get(language);
    return s;
}
