// Syntax check through libParser.so.
#include "Checker.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Ansi.h"
#include "FilePaths.h"
#include "LspHost.h"
#include "LspTexts.h"
#include "ParserExports.h"
#include "ResultFile.h"

namespace {

// The sources held in memory, in the engine's encoding, by lexically normal absolute path; a name
// that matches none exactly matches one that differs only in letter case.
class TTextProvider : public TSourceProvider {
public:
    // Keys are made lexically normal so that the engine's full names find them; adding the same
    // path again replaces its text.
    void add(const std::string& path, std::string ansiText) { texts_[paths::lexicallyNormal(path)] = std::move(ansiText); }
    // The exact lookup comes first; only when it fails are all names scanned and compared without
    // letter case, and the first match in the map's sorted order wins. nullptr means no held text
    // has the name.
    const std::string* sourceText(const std::string& fullName) const override
    {
        if (const auto it = texts_.find(fullName); it != texts_.end())
            return &it->second;
        for (const auto& [name, text] : texts_)
            if (ansi::equalNoCase(name, fullName))
                return &text;
        return nullptr;
    }

private:
    std::map<std::string, std::string> texts_;
};

// The file is read in binary, so its bytes (line ends included) are kept unchanged. Unlike the
// client's texts, they are not converted from UTF-8. The result is false when the file cannot be
// opened or the stream breaks.
bool readText(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return !in.bad();
}

// The engine's search path separates folders with ';', so a folder that contains one is quoted:
// "/a;b" becomes "\"/a;b\"".
std::string quotedDir(const std::string& dir) { return dir.find(';') == std::string::npos ? dir : "\"" + dir + "\""; }

} // namespace

// Every entry goes, including the result file and label table the run wrote. Errors are collected
// in ec and ignored, so a missing folder just ends the loop.
void TChecker::clearScratch() const
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(scratchDir_, ec))
        std::filesystem::remove_all(entry.path(), ec);
}

TCheckResult TChecker::check(const TServerConfig& config, const std::string& mainFile,
                             const std::map<std::string, std::string_view>& texts, const std::function<void()>& idle) const
{
    TCheckResult run;
    TDiagnosticsByFile& result = run.diagnostics;
    // Creating the empty entry first keeps the main file in the result even when the run reports
    // nothing for it.
    result[mainFile];
    TTextProvider provider;
    for (const auto& [path, text] : texts)
        provider.add(path, ansi::fromUtf8(text));

    // The copy of the main file in the scratch folder.
    const std::string copy = paths::lexicallyNormal(scratchDir_ + "/" + paths::fileNameOf(mainFile));
    std::string mainText;
    // A text the client holds wins over the file on disk.
    if (const auto it = texts.find(mainFile); it != texts.end()) {
        mainText = ansi::fromUtf8(it->second);
    } else if (!readText(mainFile, mainText)) {
        result[kNoFile].push_back({0, lspseverity::kError, lsptext::format(lsptext::kUnreadable, mainFile.c_str())});
        return run;
    }
    provider.add(copy, mainText);

    TLspHost host(&provider, idle);
    // The main file's own folder comes first, then the configured path after a ';'.
    std::string searchPath = quotedDir(paths::directoryOf(mainFile));
    if (const std::string more = config.searchPath(); !more.empty())
        searchPath.append(";").append(more);
    // The label table (in the scratch folder) gives the symbols' definitions and values.
    const int32_t setup = PARSER_SETUP(std::string(kEngineOptionsOff) + config.engineOptions + ";LABELTAB=1;", searchPath,
                                       config.backend, config.backendOptions, &host);
    if (setup != setupresult::kReady) {
        std::string text, detail;
        PARSER_GETERRORTEXT(text, 0, setup);
        PARSER_GETSETUPMESSAGE(detail, 0);
        PARSER_CLEAR();
        if (!detail.empty())
            text.append(": ").append(detail);
        result[kNoFile].push_back(
            {0, lspseverity::kError, lsptext::format(lsptext::kBackendFailed, config.backend.c_str(), ansi::toUtf8(text).c_str())});
        return run;
    }
    TASMSpecialInfo info;
    info.CheckOnly = 1;
    PARSER_ASSEMBLE(copy, &host, 0, &info);
    TStringList lines;
    PARSER_GETRESULTLINES(lines);
    for (const TResultRecord& record : resultRecords(lines)) {
        TDiagnostic d;
        if (record.kind == resultkind::kHint)
            continue; // "completed without errors" is no finding
        if (record.kind == resultkind::kText) {
            d.severity = lspseverity::kInformation;
            d.message = lsptext::format(lsptext::kEcho, ansi::toUtf8(record.text).c_str());
        } else {
            std::string text;
            PARSER_GETERRORTEXT(text, 0, record.number);
            d.severity = record.kind == resultkind::kWarning ? lspseverity::kWarning : lspseverity::kError;
            d.message = lsptext::format("%c%d: %s", record.kind == resultkind::kWarning ? 'W' : 'E', record.number,
                               ansi::toUtf8(text).c_str());
            if (!record.text.empty())
                d.message += ": " + ansi::toUtf8(record.text);
        }
        if (record.macroLine > 0)
            d.message.append(" ").append(lsptext::format(lsptext::kMacroLine, record.macroLine));
        // The engine counts lines from 1 and LSP from 0; a line of 0 or less goes to 0.
        d.line = record.line > 0 ? record.line - 1 : 0;
        std::string file = record.file == "?" ? copy : paths::lexicallyNormal(record.file);
        if (file == copy || record.line <= 0) {
            file = mainFile; // the run as a whole, and the copy, stand for the main file
            if (record.file != "?" && paths::lexicallyNormal(record.file) != copy)
                d.message.append(" (").append(record.file).append(")");
        }
        // The engine reports some errors in more than one pass: one diagnostic each.
        std::vector<TDiagnostic>& list = result[file];
        // A linear scan: a diagnostic equal in line, severity and message to one already listed
        // for the file is dropped.
        const bool known = std::any_of(list.begin(), list.end(), [&](const TDiagnostic& o) {
            return o.line == d.line && o.severity == d.severity && o.message == d.message;
        });
        if (!known)
            list.push_back(std::move(d));
    }
    // The copy stands for the main file here too.
    const auto original = [&](const std::string& file) {
        const std::string normal = paths::lexicallyNormal(file);
        return normal == copy ? mainFile : normal;
    };
    TStringList inputs, outputs;
    PARSER_GETRUNFILES(inputs, outputs);
    for (const std::string& file : inputs)
        run.inputs.push_back(original(file));
    // The label table lies in the scratch folder, so it must be read before clearScratch empties
    // it. Locations are remapped only when reading succeeds.
    if (readLabelTableFile(info.OutputBase + ".TAB", run.labels))
        for (TLabelRecord& label : run.labels)
            label.location.file = original(label.location.file);
    PARSER_CLEAR();
    clearScratch();
    return run;
}
