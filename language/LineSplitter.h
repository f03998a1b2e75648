// Cuts one source line into line number, label, command word, parameters and comment, upper-casing
// everything outside strings and dropping blanks except one between two words.
#pragma once

#include <string>
#include <string_view>

#include "ParserSymbolChars.h"
#include "StringList.h"

struct TSplitLine {
    std::string lineNumber; // leading digits, may be empty
    std::string label;      // upper case, may be empty
    std::string command;    // upper case, may be empty
    TStringList params;
    std::string comment;    // from ";" to the end of the line, unchanged
    std::string scratch;    // the parameter being collected; kept to reuse its storage
};

class TLineSplitter {
public:
    explicit TLineSplitter(const TParserSymbolChars& chars) : chars_(chars) {}

    // labelMode 1: a symbol beginning in column 1 is a label even without ":".
    // Throws EUnexpectedColon, EStringNotTerminated or EMisplacedLabelChar. withParams false: the
    // parameters are checked the same way but not collected (out.params stays empty), for a caller
    // that needs them only for a few command words.
    void split(std::string_view line, int labelMode, TSplitLine& out, bool withParams = true) const;

    // Normalises a free-standing expression text (a parameter-file line) the way a parameter is
    // normalised: upper case and blanks dropped outside strings, ";" starts a comment.
    std::string normaliseExpression(std::string_view text) const;

private:
    bool blankKept(std::string_view line, std::size_t pos) const;

    const TParserSymbolChars& chars_;
};
