// Result file report.
#include "ResultReport.h"

#include <cstdlib>
#include <sstream>

#include "Ansi.h"
#include "CliTexts.h"
#include "ParserExports.h"
#include "StringList.h"

namespace {

template <typename... Args> std::string format(const char* pattern, Args... args)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

} // namespace

bool parseResultLine(const std::string& line, TResultMessage& m)
{
    std::istringstream in(line);
    std::string kind;
    if (!(in >> m.pass >> kind >> m.number >> m.line >> m.macroLine) || kind.size() != 1)
        return false;
    m.kind = kind[0];
    std::string rest;
    std::getline(in, rest);
    if (!rest.empty() && rest[0] == ' ')
        rest.erase(0, 1);
    const std::size_t tab = rest.find('\t');
    m.file = rest.substr(0, tab);
    m.text = tab == std::string::npos ? std::string() : rest.substr(tab + 1);
    return true;
}

int printResultFile(const std::string& errFile, int language, std::FILE* out)
{
    TStringList lines;
    lines.loadFromFile(errFile);
    int hints = 0;
    for (const std::string& line : lines) {
        TResultMessage m;
        if (!parseResultLine(line, m))
            continue;
        hints += m.kind == 'O';
        std::string where = m.file == "?" ? std::string("orbil-asm") : m.file + ":" + std::to_string(m.line);
        std::string body;
        if (m.kind == 'C') {
            body = std::string(clitext::kEcho.get(language)) + ": " + ansi::toUtf8(m.text);
        } else {
            std::string text;
            PARSER_GETERRORTEXT(text, language, m.number);
            const char* kind = m.kind == 'W' ? clitext::kWarning.get(language)
                               : m.kind == 'O' ? clitext::kHint.get(language)
                                               : clitext::kError.get(language);
            const char letter = m.kind == 'W' ? 'W' : m.kind == 'O' ? 'H' : 'E';
            body = format("%s %c%d: %s", kind, letter, m.number, ansi::toUtf8(text).c_str());
            if (m.macroLine > 0)
                body.append(" ").append(format(clitext::kMacroLine.get(language), m.macroLine));
        }
        std::fprintf(out, "%s: %s\n", where.c_str(), body.c_str());
    }
    return hints;
}

std::string summaryLine(const TASMSpecialInfo& info, int hints, int language)
{
    const int warnings = info.WarningsReported - hints;
    std::string s = info.ErrorsReported == 1 ? clitext::kOneError.get(language)
                                             : format(clitext::kErrors.get(language), info.ErrorsReported);
    s += ", ";
    s += warnings == 1 ? clitext::kOneWarning.get(language) : format(clitext::kWarnings.get(language), warnings);
    s += "; " + format(clitext::kLines.get(language), info.LinesProcessed) + "; ";
    if (info.CodeSize > 0 && info.StartAddress >= 0)
        s += format(clitext::kCode.get(language), info.CodeSize, static_cast<unsigned>(info.StartAddress));
    else
        s += clitext::kNoCode.get(language);
    return s;
}
