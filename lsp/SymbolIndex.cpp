// The symbols of the last check.
#include "SymbolIndex.h"

#include <algorithm>

#include "Ansi.h"
#include "EngineLine.h"
#include "HiliteClasses.h"
#include "ParserExports.h"

namespace {

// Files named by INCLUDEBINARY are data: a zero byte near the start tells them apart.
bool looksLikeText(const std::string& text) { return text.find('\0', 0) >= std::min<std::size_t>(text.size(), 4096); }

} // namespace

std::optional<std::pair<std::size_t, std::size_t>> macroDefinedBy(const TEngineLine& line)
{
    // Only the first directive counts, and a comment before any directive ends the search. Blanks
    // after MACRO are skipped, and the name runs up to a space, tab, comma or semicolon: "  MACRO
    // name, 2" gives the bytes of "name". The offsets index line.ansi.
    for (const TToken& token : tokensOf(line)) {
        if (token.cls == hilite::kComment)
            return std::nullopt;
        if (token.cls != hilite::kDirective)
            continue;
        if (!ansi::equalNoCase(token.textIn(line), "MACRO"))
            return std::nullopt;
        std::size_t begin = token.end;
        while (begin < line.ansi.size() && (line.ansi[begin] == ' ' || line.ansi[begin] == '\t'))
            ++begin;
        std::size_t end = begin;
        while (end < line.ansi.size() && std::string_view(" \t,;").find(line.ansi[end]) == std::string_view::npos)
            ++end;
        if (end == begin)
            return std::nullopt;
        return std::make_pair(begin, end);
    }
    return std::nullopt;
}

void TSymbolIndex::rebuild(const TCheckResult& run, const TTextSource& texts)
{
    definitions_.clear();
    byName_.clear();
    sourceFiles_.clear();
    for (const TLabelRecord& label : run.labels) {
        // A line of 0 or less, or the file "?", marks a symbol the run defined itself. The run's
        // 1-based line becomes 0-based.
        if (label.location.line <= 0 || label.location.file == "?")
            continue; // predefined by the run
        definitions_.push_back(
            {label.name, label.location.file, label.location.line - 1, label.location.macroLine, false, label.value});
    }
    // The engine's symbol tracking is emptied here and refilled with the lines of every source
    // file below.
    PARSER_SYMBOLTRACKCLEAR();
    TStringList lines;
    for (const std::string& file : run.inputs) {
        // Each input is scanned once. Files that cannot be read or that look binary stay out of
        // sourceFiles_ and out of symbol tracking.
        if (std::find(sourceFiles_.begin(), sourceFiles_.end(), file) != sourceFiles_.end())
            continue;
        const std::optional<std::string> text = texts(file);
        if (!text || !looksLikeText(*text))
            continue;
        sourceFiles_.push_back(file);
        lines.clear();
        forEachLine(*text, [&](int number, std::string_view utf8) {
            lines.add(ansi::fromUtf8(utf8));
            // This cheap byte test skips the engine tokenising on lines that cannot hold the
            // directive.
            if (utf8.find_first_of("mM") == std::string_view::npos)
                return; // no MACRO on this line
            const TEngineLine line = engineLine(utf8);
            if (const auto name = macroDefinedBy(line)) {
                TDefinition d;
                d.name = line.ansi.substr(name->first, name->second - name->first);
                d.file = file;
                d.line = number;
                d.isMacro = true;
                definitions_.push_back(std::move(d));
            }
        });
        PARSER_SYMBOLTRACKADD(lines);
    }
    // try_emplace keeps the first index for each upper-case name. A label therefore wins over a
    // macro of the same name, and an earlier label wins over a later duplicate.
    for (std::size_t i = 0; i < definitions_.size(); ++i)
        byName_.try_emplace(ansi::upper(definitions_[i].name), i);
}

const TDefinition* TSymbolIndex::find(std::string_view name) const
{
    const auto it = byName_.find(ansi::upper(name));
    // The returned pointer stays valid only until the next rebuild.
    return it == byName_.end() ? nullptr : &definitions_[it->second];
}

std::vector<const TDefinition*> TSymbolIndex::definitionsIn(const std::string& file) const
{
    std::vector<const TDefinition*> found;
    for (const TDefinition& d : definitions_)
        if (d.file == file)
            found.push_back(&d);
    // The stable sort keeps labels ahead of macros on the same line. The pointers last until the
    // next rebuild.
    std::stable_sort(found.begin(), found.end(), [](const TDefinition* a, const TDefinition* b) { return a->line < b->line; });
    return found;
}
