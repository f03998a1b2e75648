// The colouring classes: PARSER_GETHILITESTRING answers one of the codes 0..11 and 14 per character;
// the editor, the settings file (keys TYPE0..TYPE21) and the options dialog number the text styles
// the same way and add the styles of their own elements.
#pragma once

#include <cstdint>

namespace hilite {
enum : uint8_t {
    // Codes of the colouring string.
    kPlain = 0,         // blanks, punctuation, anything not classified
    kLineNumber = 1,    // a line number at the start of the line
    kSymbol = 2,        // a label or known symbol
    kDirective = 3,
    kInstruction = 4,   // instructions and branch instructions
    kMacroCall = 5,     // a word in command position that is in no list
    kOperator = 6,
    kNumber = 7,        // numbers and the characters #, $, %
    kString = 8,        // strings, quotes included
    kCondition = 9,     // a condition after a branch instruction
    kRegister = 10,
    kComment = 11,
    kUnknownSymbol = 14, // a symbol the project does not define (the symbol check)
    // Text styles of the editor's own elements.
    kErrorLine = 12,
    kWarningLine = 13,
    kErrorMessage = 15,
    kWarningMessage = 16,
    kHintMessage = 17,
    kSelection = 18,
    kDivider = 19,
    kHelpText = 20,
    kHelpLink = 21,
};
constexpr int kStyleCount = 22;
} // namespace hilite
