// Macro definitions, the stack of open macro expansions, macro-local names and the DEFINE table.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ParserSymbolChars.h"
#include "StringList.h"

struct TMacroEntry {
    int32_t paramCount = 0;
    std::vector<std::string> body; // raw source lines between MACRO and ENDMACRO
    // A definition inside an IF block is callable only after its MACRO line was reached in a taken
    // branch of the same pass.
    bool conditional = false;
    int32_t reachedInPass = -1;
};

// The definitions of one run; a macro's index is its position in the list.
class TMacroDefinitions {
public:
    // Appends an entry and makes it the open definition; returns its index.
    int32_t defineMacro(int32_t paramCount, bool conditional = false);
    // A conditional definition was reached in a taken branch of the pass.
    void markReached(int32_t index, int32_t pass);
    void addBodyLine(std::string_view text); // EMacroNotOpen without an open definition
    void closeDefinition() { open_ = -1; }
    // A REPT body of passes 1 and 2: an unnamed entry after the macros of pass 0; returns its index.
    int32_t addRepeatBody(std::vector<std::string> body);
    // Drops the entries from index on (REPT bodies whose repetition ended, or all at a pass start).
    void truncate(int32_t index);
    bool recordingOpen() const { return open_ >= 0; }
    int32_t count() const { return static_cast<int32_t>(entries_.size()); }
    const TMacroEntry& entry(int32_t index) const;
    void clear();

private:
    std::vector<TMacroEntry> entries_;
    int32_t open_ = -1;
};

struct TMacroStackElement {
    int32_t macroIndex = 0;
    int32_t instance = 0;
    int32_t position = 0; // body lines already taken
    int32_t repeatsLeft = 0; // REPT: repetitions after the current one (0 for macros)
    int32_t fileLine = 0;    // REPT read from a file: its line, named by messages of the repetition
    TStringList params;
    bool lists = false; // a parameter may hold a list with commas (passed as "<a,b>")
};

class TMacroStack {
public:
    static constexpr int32_t kMaxDepth = 250;

    void push(int32_t macroIndex, TStringList params, bool lists = false);
    // A REPT repetition: the body is taken count times, each time as a new instance (own "~" names);
    // fileLine is the REPT line when read from a file (0 inside an expansion).
    void pushRepeat(int32_t bodyIndex, int32_t count, TStringList params, int32_t fileLine);
    // The REPT line of the outermost element when that is a repetition read from a file, else 0.
    int32_t outerFileLine() const { return elements_.empty() ? 0 : elements_.front().fileLine; }
    void pop();
    bool empty() const { return elements_.empty(); }
    int32_t depth() const { return static_cast<int32_t>(elements_.size()); }
    // Next body line of the innermost expansion, or nullptr at the end of its body.
    const std::string* nextBodyLine(const TMacroDefinitions& definitions);
    const TMacroStackElement& top() const; // EMacroNotOpen when empty
    bool topHasLists() const { return !elements_.empty() && elements_.back().lists; }
    // "_INSTANCE" + instance number of the innermost expansion; ETildeOutsideMacro when empty.
    std::string instanceName() const;
    // "~NAME" -> "_INSTANCE<n>_NAME"; names without "~" are returned unchanged.
    std::string expandLocal(std::string_view name) const;
    // Actual parameter n (1-based) of the innermost expansion; EInvalidMacroParam when out of range.
    const std::string& param(int32_t n) const;
    void reset();

private:
    std::vector<TMacroStackElement> elements_;
    int32_t instanceCounter_ = 0;
};

// Longest actual parameter a rewriting may produce.
constexpr std::size_t kMaxMacroArgument = 65536;

// Rewrites an actual parameter of a macro call made inside an expansion: "~" names get the enclosing
// instance and "@n" references outside strings are replaced by the enclosing actual parameters.
std::string rewriteMacroArgument(std::string_view text, const TMacroStack& stack, const TParserSymbolChars& chars);

// Textual replacement of names (DEFINE), applied to whole lines before splitting.
class TDefineTable {
public:
    // Adds one "name=text" item of the given file line (the count of file lines read, for DEFINED);
    // throws the DEFINE errors 19, 23..26.
    void define(std::string_view item, int32_t fileLine = 0);
    // The file line of a defined name (upper case), 0 when the name is not defined.
    int32_t definitionLine(const std::string& name) const;
    bool empty() const { return replacements_.empty(); }
    // Replaces defined tokens outside quotes and outside the brackets of DEFINED( ); returns false
    // (line untouched) when nothing changed.
    bool substitute(std::string_view line, std::string& out) const;
    void clear();

private:
    std::unordered_map<std::string, std::string> replacements_;
    std::unordered_set<std::string> usedAsReplacement_;
    std::unordered_map<std::string, int32_t> lines_;
};

// The arguments of a macro call as the line splitter cut them at its commas -> the arguments passed.
// A run of arguments whose first begins with "<" and whose matching ">" is the last character of
// one of them is one argument: the run joined by its commas, the two brackets removed. Inside the
// run "<" opens and ">" closes, except in "<=" and ">="; strings are skipped. Every other argument,
// an unbalanced "<" too, stays as it is.
void groupMacroArguments(TStringList& args);
// Adds the pieces of text cut at its commas outside strings to out.
void splitAtCommas(std::string_view text, TStringList& out);
