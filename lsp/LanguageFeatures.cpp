// Completion, hover, definitions, references, document symbols and semantic tokens.
#include "LanguageFeatures.h"

#include <algorithm>
#include <cstdio>

#include "Ansi.h"
#include "EngineLine.h"
#include "FilePaths.h"
#include "HelpMarkdown.h"
#include "HiliteClasses.h"
#include "LspHost.h"
#include "LspTexts.h"
#include "ParserExports.h"
#include "DocumentStore.h"

using nlohmann::json;

namespace {

// LSP kinds (CompletionItemKind, SymbolKind).
constexpr int kCompletionFunction = 3;
constexpr int kCompletionVariable = 6;
constexpr int kCompletionKeyword = 14;
constexpr int kCompletionEnumMember = 20;
constexpr int kCompletionOperator = 24;
constexpr int kSymbolFunction = 12;
constexpr int kSymbolConstant = 14;

// More completion items than this make the list incomplete: the client asks again as the word grows.
constexpr std::size_t kMaxCompletionItems = 1000;

// The semantic token types, and the type of each colouring class (-1: no token).
const char* const kTokenTypes[] = {"variable", "keyword", "function", "macro",  "operator",
                                   "number",   "string",  "enumMember", "type", "comment"};
// Returns an index into kTokenTypes, so the two must stay in the same order. For example,
// kCondition gives 7, "enumMember". Classes that return -1 produce no semantic token.
int tokenTypeOf(uint8_t cls)
{
    switch (cls) {
    case hilite::kSymbol:
    case hilite::kUnknownSymbol: return 0;
    case hilite::kInstruction: return 1;
    case hilite::kMacroCall: return 2;
    case hilite::kDirective: return 3;
    case hilite::kOperator: return 4;
    case hilite::kNumber:
    case hilite::kLineNumber: return 5;
    case hilite::kString: return 6;
    case hilite::kCondition: return 7;
    case hilite::kRegister: return 8;
    case hilite::kComment: return 9;
    default: return -1;
    }
}

// Words that name something: not numbers, strings, comments or punctuation.
bool isWordClass(uint8_t cls)
{
    return cls == hilite::kSymbol || cls == hilite::kUnknownSymbol || cls == hilite::kDirective ||
           cls == hilite::kInstruction || cls == hilite::kMacroCall || cls == hilite::kRegister ||
           cls == hilite::kCondition || cls == hilite::kOperator;
}

bool isCommandClass(uint8_t cls)
{
    return cls == hilite::kInstruction || cls == hilite::kDirective || cls == hilite::kMacroCall;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && ansi::equalNoCase(text.substr(0, prefix.size()), prefix);
}

json position(int line, int character) { return {{"line", line}, {"character", character}}; }

// begin and end are byte offsets into the engine line. columns maps a byte offset, including the
// offset just past a token, to the client's column.
json rangeOf(int lineNumber, const TEngineLine& line, std::size_t begin, std::size_t end)
{
    return {{"start", position(lineNumber, line.columns[begin])}, {"end", position(lineNumber, line.columns[end])}};
}

// The word under the cursor: a token of a word class.
std::optional<TToken> wordAt(const TEngineLine& line, int character)
{
    // The client's column is first turned into a byte offset of the engine line. A token that is
    // not a word class, such as a number or string, counts as no word.
    const std::optional<TToken> token = tokenAt(line, line.byteOfColumn(character));
    return token && isWordClass(token->cls) ? token : std::nullopt;
}

// The first word of the line that is the name.
std::optional<TToken> findName(const TEngineLine& line, std::string_view name)
{
    for (const TToken& token : tokensOf(line))
        if (isWordClass(token.cls) && ansi::equalNoCase(token.textIn(line), name))
            return token;
    return std::nullopt;
}

// Negative values and values above 0xFFFF print as 32 bits, others as 16 bits padded to four
// digits. A leading 0 is added when the first digit is a letter. For example, 10 gives "000AH",
// 0xABCD gives "0ABCDH" and -1 gives "0FFFFFFFFH".
std::string hexText(int32_t value)
{
    std::string hex = lsptext::format("%X", static_cast<uint32_t>(value) & (value < 0 || value > 0xFFFF ? 0xFFFFFFFFu : 0xFFFFu));
    if (hex.size() < 4)
        hex.insert(0, 4 - hex.size(), '0');
    if (hex[0] > '9')
        hex.insert(0, 1, '0');
    return hex + "H";
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

void TLanguageFeatures::prepare(const TServerConfig& config)
{
    TLspHost host;
    PARSER_PREPARESYNTAXHILITE(config.engineOptions, "", config.backend, config.backendOptions, &host);
    TStringList words;
    std::string classes;
    PARSER_FILLKEYWORDS(words, classes);
    keywords_.clear();
    // classes holds one colouring class per word, at the same index. Only words starting with A–Z,
    // '_' or '.' are kept, and an empty word is treated as a space and dropped.
    for (std::size_t i = 0; i < words.count(); ++i) {
        const std::string& word = words.line(i);
        const char first = word.empty() ? ' ' : word[0];
        const bool identifier = (first >= 'A' && first <= 'Z') || first == '_' || first == '.';
        if (identifier) // not the operator signs
            keywords_.emplace_back(word, static_cast<uint8_t>(classes[i]));
    }
    TStringList entries;
    PARSER_FILLSYNTAXHELP(entries);
    topics_.clear();
    for (const std::string& entry : entries) {
        // Each entry reads name=markup. An entry without '=' keeps its whole text as the name,
        // because substr(0, npos) takes everything, and gets empty markup. Surrounding quotes are
        // stripped only when both are present.
        const std::size_t eq = entry.find('=');
        std::string text = eq == std::string::npos ? std::string() : entry.substr(eq + 1);
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
            text = text.substr(1, text.size() - 2);
        topics_.try_emplace(ansi::upper(std::string_view(entry).substr(0, eq)), std::move(text)); // the first wins
    }
}

std::string TLanguageFeatures::topicMarkup(const std::string& topic) const
{
    // An unknown topic gives empty markup, which hover treats the same as having no help.
    const auto it = topics_.find(ansi::upper(topic));
    return it == topics_.end() ? std::string() : it->second;
}

// ---------------------------------------------------------------------------------------------
// Completion

json TLanguageFeatures::completion(const std::string& text, int lineNumber, int character) const
{
    json items = json::array();
    const TEngineLine line = engineLine(lineOfText(text, lineNumber));
    const std::size_t cursor = line.byteOfColumn(character);
    std::string prefix;
    std::optional<TToken> word = tokenAt(line, cursor);
    // Inside a comment or string, the list is empty and complete. With the cursor exactly at the
    // token's first byte, completion still goes on.
    if (word && (word->cls == hilite::kComment || word->cls == hilite::kString) && cursor > word->begin)
        return {{"isIncomplete", false}, {"items", items}};
    if (word && !isWordClass(word->cls))
        word.reset();
    // The prefix is only the part of the word before the cursor. With the cursor after "AB" in
    // "ABCD", the prefix is "AB".
    if (word)
        prefix = line.ansi.substr(word->begin, cursor - word->begin);
    // The command position: the word being typed is coloured as a command, or no command stands
    // before the cursor yet.
    bool command = word && isCommandClass(word->cls);
    // codes holds one colouring class per byte. With no word at the cursor, any command-coloured
    // byte before the cursor means the command is already written.
    if (!word) {
        command = true;
        for (std::size_t i = 0; i < cursor && i < line.codes.size(); ++i)
            if (isCommandClass(static_cast<uint8_t>(line.codes[i])))
                command = false;
    }

    bool incomplete = false;
    // Past kMaxCompletionItems, items are no longer added, and isIncomplete makes the client ask
    // again as the prefix grows.
    const auto add = [&](const std::string& label, int kind, const char* detail) {
        if (items.size() >= kMaxCompletionItems) {
            incomplete = true;
            return;
        }
        items.push_back({{"label", ansi::toUtf8(label)}, {"kind", kind}, {"detail", detail}});
    };
    for (const auto& [keyword, cls] : keywords_) {
        if (!startsWithNoCase(keyword, prefix))
            continue;
        // Instructions and directives are offered only in the command position. Registers,
        // conditions, operators and the remaining keyword classes are offered only after the
        // command.
        const bool commandWord = cls == hilite::kInstruction || cls == hilite::kDirective;
        if (commandWord != command)
            continue;
        switch (cls) {
        case hilite::kInstruction: add(keyword, kCompletionKeyword, lsptext::kKindInstruction); break;
        case hilite::kDirective: add(keyword, kCompletionKeyword, lsptext::kKindDirective); break;
        case hilite::kRegister: add(keyword, kCompletionVariable, lsptext::kKindRegister); break;
        case hilite::kCondition: add(keyword, kCompletionEnumMember, lsptext::kKindCondition); break;
        case hilite::kOperator: add(keyword, kCompletionOperator, lsptext::kKindOperator); break;
        default: add(keyword, kCompletionVariable, lsptext::kKindPredefined); break;
        }
    }
    if (command) {
        for (const TDefinition& d : index_.definitions())
            if (d.isMacro && startsWithNoCase(d.name, prefix))
                add(d.name, kCompletionFunction, lsptext::kKindMacro);
    } else {
        // Labels and DEFINEs of the project from the engine's known-symbol set.
        TStringList symbols;
        // The engine's known-symbol set is queried with the prefix in upper case. The index then
        // tells a project label apart from another symbol.
        PARSER_SYMBOLTRACKFILLFITS(ansi::upper(prefix), symbols);
        for (const std::string& symbol : symbols) {
            const TDefinition* d = index_.find(symbol);
            add(symbol, kCompletionVariable, d && !d->isMacro ? lsptext::kKindLabel : lsptext::kKindSymbol);
        }
    }
    return {{"isIncomplete", incomplete}, {"items", items}};
}

// ---------------------------------------------------------------------------------------------
// Hover

json TLanguageFeatures::hover(const std::string& text, int lineNumber, int character) const
{
    const TEngineLine line = engineLine(lineOfText(text, lineNumber));
    const std::optional<TToken> word = wordAt(line, character);
    if (!word)
        return nullptr;
    const std::string name(word->textIn(line));
    std::string value;
    const TDefinition* d = index_.find(name);
    std::string topic;
    // A command word that is not a project macro gets help for the whole statement, then for the
    // bare word with a leading space. A non-command word gets help only if the project does not
    // define it, so a label takes precedence over a help topic.
    if (isCommandClass(word->cls) && !(d && d->isMacro)) {
        PARSER_SYNTAXHELP(topic, line.ansi); // the form of the whole statement
        if (topic.empty())
            PARSER_SYNTAXHELP(topic, " " + name);
    } else if (!d) {
        PARSER_SYNTAXHELP(topic, " " + name);
    }
    // Help markup takes precedence over the definition text.
    const std::string markup = topic.empty() ? std::string() : topicMarkup(topic);
    if (!markup.empty()) {
        value = helpToMarkdown(markup, markdown_);
    } else if (d) {
        const std::string file = paths::fileNameOf(d->file);
        // The name as the cursor's word writes it (the label table has it in upper case).
        const std::string written = ansi::toUtf8(name);
        // For example, label Start with value 10 gives "Start = 10 (000AH)", wrapped in backticks
        // for Markdown.
        value = d->isMacro ? lsptext::format(lsptext::kHoverMacro, written.c_str())
                           : lsptext::format(lsptext::kHoverLabel, written.c_str(), d->value, hexText(d->value).c_str());
        if (markdown_)
            value = "`" + value + "`";
        // Definition lines are 0-based and are shown 1-based.
        value.append(markdown_ ? "\n\n" : "\n").append(lsptext::format(lsptext::kDefinedAt, file.c_str(), d->line + 1));
    }
    if (value.empty())
        return nullptr;
    return {{"contents", {{"kind", markdown_ ? "markdown" : "plaintext"}, {"value", value}}},
            {"range", rangeOf(lineNumber, line, word->begin, word->end)}};
}

// ---------------------------------------------------------------------------------------------
// Definitions and references

json TLanguageFeatures::locationOf(const TDefinition& d, const TTextSource& texts) const
{
    // If the file cannot be read or the name is no longer on its line, the location becomes an
    // empty range at the start of the definition line.
    json range = {{"start", position(d.line, 0)}, {"end", position(d.line, 0)}};
    if (const std::optional<std::string> text = texts(d.file)) {
        const TEngineLine line = engineLine(lineOfText(*text, d.line));
        if (const std::optional<TToken> token = findName(line, d.name))
            range = rangeOf(d.line, line, token->begin, token->end);
    }
    return {{"uri", uriOfPath(d.file)}, {"range", range}};
}

json TLanguageFeatures::definition(const std::string& text, int lineNumber, int character, const TTextSource& texts) const
{
    const TEngineLine line = engineLine(lineOfText(text, lineNumber));
    const std::optional<TToken> word = wordAt(line, character);
    const TDefinition* d = word ? index_.find(word->textIn(line)) : nullptr;
    return d ? locationOf(*d, texts) : json(nullptr);
}

json TLanguageFeatures::references(const std::string& text, int lineNumber, int character, bool includeDeclaration,
                                   const TTextSource& texts) const
{
    json found = json::array();
    const TEngineLine line = engineLine(lineOfText(text, lineNumber));
    const std::optional<TToken> word = wordAt(line, character);
    const TDefinition* d = word ? index_.find(word->textIn(line)) : nullptr;
    if (!d)
        return found;
    const std::string upperName = ansi::upper(d->name);
    // Every source file of the last check is scanned, and files the text source cannot supply are
    // skipped.
    for (const std::string& file : index_.sourceFiles()) {
        const std::optional<std::string> source = texts(file);
        if (!source)
            continue;
        forEachLine(*source, [&](int number, std::string_view utf8) {
            // Calling lineDone on every line gives the cancel point a chance to run every 1024
            // lines.
            lineDone(number);
            // The substring test lets through lines where the name is only part of a longer word.
            // The token comparison below then filters those out.
            if (ansi::upper(ansi::fromUtf8(utf8)).find(upperName) == std::string::npos)
                return; // cheap test before colouring the line
            const TEngineLine candidate = engineLine(utf8);
            bool declarationSeen = false;
            for (const TToken& token : tokensOf(candidate)) {
                if (!isWordClass(token.cls) || !ansi::equalNoCase(token.textIn(candidate), d->name))
                    continue;
                // The definition is the first occurrence on its line.
                const bool declaration = !declarationSeen && file == d->file && number == d->line;
                declarationSeen = declarationSeen || declaration;
                if (declaration && !includeDeclaration)
                    continue;
                found.push_back({{"uri", uriOfPath(file)}, {"range", rangeOf(number, candidate, token.begin, token.end)}});
            }
        });
    }
    return found;
}

// ---------------------------------------------------------------------------------------------
// Document symbols and semantic tokens

json TLanguageFeatures::documentSymbols(const std::string& path, const std::string& text) const
{
    json symbols = json::array();
    std::vector<std::string_view> lines;
    // The lines are collected first so each definition can index its line directly. A definition
    // past the end of the text gets an empty line.
    forEachLine(text, [&](int, std::string_view line) { lines.push_back(line); });
    for (const TDefinition* d : index_.definitionsIn(path)) {
        if (d->macroLine > 0)
            continue; // made by a macro call: not written in this file
        // The count passed here is of symbols, not lines, so the cancel point runs once every 1024
        // symbols.
        lineDone(static_cast<int>(symbols.size()));
        const TEngineLine line =
            engineLine(d->line < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(d->line)] : std::string_view());
        // The name as the line writes it, when the line still holds it.
        std::string name = d->name;
        json selection = {{"start", position(d->line, 0)}, {"end", position(d->line, 0)}};
        // The symbol keeps the spelling found in the file. Without a match, it keeps the index's
        // spelling and a zero-width selection at the start of the line.
        if (const std::optional<TToken> token = findName(line, d->name)) {
            name = token->textIn(line);
            selection = rangeOf(d->line, line, token->begin, token->end);
        }
        symbols.push_back({{"name", ansi::toUtf8(name)},
                           {"kind", d->isMacro ? kSymbolFunction : kSymbolConstant},
                           {"detail", d->isMacro ? std::string(lsptext::kKindMacro) : hexText(d->value)},
                           {"range", {{"start", position(d->line, 0)}, {"end", position(d->line, line.columns.back())}}},
                           {"selectionRange", selection}});
    }
    return symbols;
}

json TLanguageFeatures::semanticTokens(const std::string& text) const
{
    std::vector<int> data;
    int previousLine = 0;
    forEachLine(text, [&](int number, std::string_view utf8) {
        lineDone(number);
        const TEngineLine line = engineLine(utf8);
        // previousStart can be reset on each line because the first token of a new line always has
        // a line delta above zero and uses its absolute start. previousLine carries over from line
        // to line.
        int previousStart = 0;
        for (const TToken& token : tokensOf(line)) {
            const int type = tokenTypeOf(token.cls);
            if (type < 0)
                continue;
            const int start = line.columns[token.begin];
            const int deltaLine = number - previousLine;
            data.insert(data.end(), {deltaLine, deltaLine == 0 ? start - previousStart : start,
                                     line.columns[token.end] - start, type, 0});
            previousLine = number;
            previousStart = start;
        }
    });
    return {{"data", data}};
}

json TLanguageFeatures::semanticTokensLegend()
{
    // The array's order is the index that tokenTypeOf returns.
    return {{"tokenTypes", kTokenTypes}, {"tokenModifiers", json::array()}};
}
