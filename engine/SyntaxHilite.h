// Syntax colouring: the word lists of the engine and the back-end, and the class code of every
// character of a line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "HiliteClasses.h"
#include "ParserSymbolChars.h"

// A word list: " WORD WORD " text as the back-ends deliver it, and a set for lookups.
class TWordList {
public:
    void assign(std::string_view text);
    void append(std::string_view text);
    bool contains(std::string_view word) const { return words_.count(word) > 0; }
    const std::string& text() const { return text_; }
    // The words in upper case, in no particular order.
    template <typename F> void forEachWord(F&& f) const
    {
        for (const std::string& word : words_)
            f(word);
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::string text_;
    std::unordered_set<std::string, Hash, std::equal_to<>> words_;
};

struct TWordLists {
    TWordList instructions, branches, directives, conditions, registers, operators, predefined;
    void reset();
};

// Classifies lines with the word lists, the colouring label mode and the colouring copy of the
// symbol characters. isKnown answers whether a symbol is defined in the project (the symbol check).
void classifyLine(std::string_view line, const TWordLists& lists, int labelMode, const TParserSymbolChars& chars,
                  const std::function<bool(std::string_view)>* isKnown, std::string& codes);
