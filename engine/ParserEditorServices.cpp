// The engine's services for the editor: colouring, the known-symbol set, syntax help, the
// information text and the options dialog.
#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "Ansi.h"
#include "FilePaths.h"
#include "HiliteClasses.h"
#include "LineSplitter.h"
#include "OptionString.h"
#include "ParserExceptions.h"
#include "ParserMain.h"
#include "TextFile.h"

namespace {

// The engine's own help and rule files, looked up in the program directory alongside any the
// back-end names.
constexpr const char* kEngineHelpFile = "PARSER.SHP";
constexpr const char* kEngineRuleFile = "PARSER.SHR";
// The information text names the files as a Linux user finds them in the program directory.
constexpr const char* kEngineVersion = "libParser.so (v1.3)";

// The decimal number after "KEY=" in an upper-cased options string, up to the next ";".
int optionNumber(const std::string& options, std::string_view key)
{
    // Example: in "LISTING=1;LABELMODE=1;" the text after "LABELMODE=" is "1", giving 1; a missing
    // key or an unparsable value gives 0, and with no ';' after the key the value runs to the end.
    const std::size_t at = options.find(key);
    if (at == std::string::npos)
        return 0;
    const std::size_t from = at + key.size();
    int value = 0;
    return options::intValue(std::string_view(options).substr(from, options.find(';', from) - from), value) ? value : 0;
}

template <typename F> F entry(const TBackendLibrary& library, const char* name) { return library.symbol<F>(name); }

} // namespace

// Everything is built in locals without the lock and moved in under the exclusive lock at the end,
// so concurrent colouring sees either the old state or the new, never a partial one.
void TParser::prepareSyntaxHilite(const std::string& engineOptions, const std::string& backendFile,
                                  const std::string& backendOptions, THostApplication* app)
{
    TWordLists lists;
    lists.reset();
    std::string helpFile, ruleFile;
    const std::string dir = programDirectory(app);
    {
        // The library is unloaded at the end of this block, so all texts are copied out before
        // that and nothing later calls into it.
        TBackendLibrary library(backendPath(dir, backendFile));
        if (library.loaded()) {
            // The back-end is set up with its options before its word lists are queried.
            if (const auto setup = entry<TAsmSetupOptions>(library, "ASM_HILITE_SETUP"))
                setup(backendOptions);
            const std::pair<const char*, TWordList*> sources[] = {
                {"ASM_HILITE_COMMANDS", &lists.instructions}, {"ASM_HILITE_BRANCHCOMMANDS", &lists.branches},
                {"ASM_HILITE_REGISTERS", &lists.registers},   {"ASM_HILITE_CONDITIONS", &lists.conditions},
                {"ASM_HILITE_LABELS", &lists.predefined},     {"ASM_HILITE_PSEUDOCOMMANDS", &lists.directives}};
            // A missing entry point leaves its list as it was after reset; a present one appends
            // the text it returns.
            for (const auto& [name, list] : sources) {
                if (const auto query = entry<TAsmTextQuery>(library, name)) {
                    std::string text;
                    query(text);
                    list->append(text);
                }
            }
            if (const auto query = entry<TAsmTextQuery>(library, "ASM_GETSYNTAXHELPNAME"))
                query(helpFile);
            if (const auto query = entry<TAsmTextQuery>(library, "ASM_GETSYNTAXRULENAME"))
                query(ruleFile);
        }
    }
    std::vector<TKeywordHelpRule> rules;
    // Back-end rules come first, so syntaxHelp, which takes the first match, prefers them over the
    // engine's; an empty rule name, as with no back-end, is skipped.
    for (const std::string& file : {ruleFile, std::string(kEngineRuleFile)}) {
        if (file.empty())
            continue;
        TStringList lines;
        lines.loadFromFile(paths::findFile(dir + file));
        for (const std::string& line : lines)
            if (auto rule = TKeywordHelpRule::parse(line))
                rules.push_back(std::move(*rule));
    }
    // Upper-casing lets the keys be found whatever their case in the options string.
    const std::string upper = ansi::upper(engineOptions);

    std::unique_lock lock(editorState_);
    hiliteLists_ = std::move(lists);
    rules_ = std::move(rules);
    backendHelpFile_ = helpFile.empty() ? std::string() : dir + helpFile;
    hiliteLabelMode_ = optionNumber(upper, "LABELMODE=");
    hiliteChars_.setExtended(optionNumber(upper, "EXTENDEDSYMBOLS=") != 0);
}

void TParser::hiliteString(std::string& codes, const std::string& line, bool symbolCheck) const
{
    std::shared_lock lock(editorState_);
    if (!symbolCheck) {
        classifyLine(line, hiliteLists_, hiliteLabelMode_, hiliteChars_, nullptr, codes);
        return;
    }
    // The predicate is passed only when symbol checking is asked for; without it no word is
    // checked against the known symbols.
    const std::function<bool(std::string_view)> isKnown = [this](std::string_view w) { return knownSymbols_.contains(w); };
    classifyLine(line, hiliteLists_, hiliteLabelMode_, hiliteChars_, &isKnown, codes);
}

// Called with the shared lock held.
std::string TParser::lineLabel(std::string_view line) const
{
    std::size_t i = 0;
    // Mode 1: the label must start in column 0 and end at the line end, a blank, a tab, ':' or
    // ';', so "LOOP NOP" gives "LOOP" and "LOOP+1" gives none.
    if (hiliteLabelMode_ == 1) {
        if (line.empty() || !hiliteChars_.isStartChar(line[0]))
            return std::string();
        std::size_t e = 1;
        while (e < line.size() && hiliteChars_.isSymbolChar(line[e]))
            ++e;
        if (e < line.size() && line[e] != ' ' && line[e] != '\t' && line[e] != ':' && line[e] != ';')
            return std::string();
        return std::string(line.substr(0, e));
    }
    // Standard mode skips leading blanks, tabs and digits, then needs a ':' right after the name:
    // "  10 start: mov" gives "start", and a name without a colon gives none.
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || (line[i] >= '0' && line[i] <= '9')))
        ++i;
    if (i >= line.size() || !hiliteChars_.isStartChar(line[i]))
        return std::string();
    std::size_t e = i + 1;
    while (e < line.size() && hiliteChars_.isSymbolChar(line[e]))
        ++e;
    if (e >= line.size() || line[e] != ':')
        return std::string();
    return std::string(line.substr(i, e - i));
}

// Called with the shared lock held: the splitter reads the assembler's symbol characters.
std::vector<std::string> TParser::definedNames(const std::string& line) const
{
    std::vector<std::string> names;
    // Splitting uses the assembler's symbol characters, not the highlighter's; a line that fails
    // to split defines nothing.
    TLineSplitter splitter(symbolChars_);
    TSplitLine split;
    try {
        splitter.split(line, hiliteLabelMode_ == 1 ? 1 : 0, split);
    } catch (const EParserBase&) {
        return names;
    }
    if (split.command != "DEFINE")
        return names;
    // Each "NAME=value" parameter with a non-empty name adds NAME: "DEFINE A=1,B=2" gives A and B.
    for (const std::string& p : split.params) {
        const std::size_t eq = p.find('=');
        if (eq != std::string::npos && eq > 0)
            names.push_back(p.substr(0, eq));
    }
    return names;
}

void TParser::symbolTrack(const std::string& newLine, const std::string& oldLine)
{
    std::shared_lock lock(editorState_);
    const std::string newLabel = lineLabel(newLine);
    const std::string oldLabel = lineLabel(oldLine);
    // An unchanged label does nothing; one changed only in letter case is renamed in place;
    // otherwise the new label is added and the old one removed.
    if (newLabel != oldLabel) {
        if (!newLabel.empty() && ansi::equalNoCase(newLabel, oldLabel)) {
            knownSymbols_.rename(newLabel);
        } else {
            if (!newLabel.empty())
                knownSymbols_.add(newLabel);
            if (!oldLabel.empty())
                knownSymbols_.remove(oldLabel);
        }
    }
    // A case-blind text search skips both splits when neither line mentions DEFINE.
    if (ansi::upper(newLine).find("DEFINE") == std::string::npos &&
        ansi::upper(oldLine).find("DEFINE") == std::string::npos)
        return;
    std::vector<std::string> removed = definedNames(oldLine);
    std::vector<std::string> added = definedNames(newLine);
    // Names defined by both lines cancel out one for one, so an edit that keeps a definition
    // neither removes nor re-adds it.
    for (auto it = added.begin(); it != added.end();) {
        const auto match = std::find(removed.begin(), removed.end(), *it);
        if (match != removed.end()) {
            removed.erase(match);
            it = added.erase(it);
        } else {
            ++it;
        }
    }
    for (const std::string& name : added)
        knownSymbols_.add(name);
    for (const std::string& name : removed)
        knownSymbols_.remove(name);
}

void TParser::symbolTrackAdd(const TStringList& lines)
{
    for (const std::string& line : lines)
        symbolTrack(line, std::string());
}

void TParser::symbolTrackAddFile(const std::string& file)
{
    std::string text;
    // A file that cannot be read adds nothing, without any error.
    if (!readWholeFile(file, text))
        return;
    std::size_t position = 0;
    std::string_view line;
    std::string copy;
    while (nextTextLine(text, position, line)) {
        // The view is copied because symbolTrack takes a std::string.
        copy.assign(line);
        symbolTrack(copy, std::string());
    }
}

int32_t TParser::symbolTrackFillFits(const std::string& prefix, TStringList& list) const
{
    knownSymbols_.fillFits(prefix, list);
    // Returns 1 when the list holds any fitting symbol after the fill, otherwise 0.
    return list.count() > 0 ? 1 : 0;
}

void TParser::syntaxHelp(std::string& text, const std::string& line) const
{
    // The text stays empty when the line fails to split or no rule matches it.
    text.clear();
    std::shared_lock lock(editorState_);
    TLineSplitter splitter(symbolChars_);
    TSplitLine split;
    try {
        splitter.split(line, hiliteLabelMode_ == 1 ? 1 : 0, split);
    } catch (const EParserBase&) {
        return;
    }
    for (const TKeywordHelpRule& rule : rules_) {
        if (rule.matches(split)) {
            text = rule.text();
            return;
        }
    }
}

void TParser::fillSyntaxHelp(TStringList& list, THostApplication* app) const
{
    std::string backendFile;
    {
        std::shared_lock lock(editorState_);
        // Only the path is copied under the lock; the file reading below runs without it.
        backendFile = backendHelpFile_;
    }
    list.clear();
    // The engine's help comes first; the back-end's lines are appended only when its file loads.
    list.loadFromFile(paths::findFile(programDirectory(app) + kEngineHelpFile));
    if (!backendFile.empty()) {
        TStringList more;
        if (more.loadFromFile(paths::findFile(backendFile)))
            list.addAll(more);
    }
}

void TParser::fillKeywords(TStringList& words, std::string& classes) const
{
    words.clear();
    classes.clear();
    std::shared_lock lock(editorState_);
    // Branch commands share the instruction class; words and classes stay parallel, one class code
    // per word.
    const std::pair<const TWordList*, uint8_t> sources[] = {
        {&hiliteLists_.instructions, hilite::kInstruction}, {&hiliteLists_.branches, hilite::kInstruction},
        {&hiliteLists_.directives, hilite::kDirective},     {&hiliteLists_.registers, hilite::kRegister},
        {&hiliteLists_.conditions, hilite::kCondition},     {&hiliteLists_.operators, hilite::kOperator},
        {&hiliteLists_.predefined, hilite::kSymbol}};
    std::unordered_set<std::string> seen;
    std::vector<std::string> sorted;
    for (const auto& [list, cls] : sources) {
        sorted.clear();
        list->forEachWord([&](const std::string& word) {
            // A word is listed once, under the first source that has it, so a word that is both an
            // instruction and a directive is kept as an instruction; each source's new words are
            // sorted on their own.
            if (seen.insert(word).second)
                sorted.push_back(word);
        });
        std::sort(sorted.begin(), sorted.end());
        for (std::string& word : sorted) {
            words.add(std::move(word));
            classes.push_back(static_cast<char>(cls));
        }
    }
}

void TParser::informationText(std::string& text, THostApplication* app) const
{
    // The result is a comma-separated list of quoted strings: the engine entry, then one per
    // back-end, e.g. ,"b.so (Family: F): ","   V" when a version text exists.
    text = std::string("\"") + kEngineVersion + "\"";
    const std::string dir = programDirectory(app);
    for (const std::string& name : backendFilesIn(dir)) {
        TBackendLibrary library(dir + name);
        const auto family = library.loaded() ? library.symbol<TAsmFamily>("ASM_FAMILY") : nullptr;
        // Libraries that fail to load or lack ASM_FAMILY are left out.
        if (!family)
            continue;
        std::string familyText, versionText;
        const auto version = library.symbol<TAsmTextQuery>("ASM_GETVERSIONTEXT");
        try {
            family(familyText);
            if (version)
                version(versionText);
        } catch (...) {
            // The text is appended only after both calls succeed, so a failing back-end adds
            // nothing.
            continue; // a back-end that fails to tell is left out
        }
        text += ",\"" + name + " (Family: " + familyText + "): ";
        if (version)
            text += "\",\"   " + versionText;
        text += "\"";
    }
}
