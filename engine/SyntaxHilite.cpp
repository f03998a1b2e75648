// Syntax colouring.
#include "SyntaxHilite.h"

#include "Ansi.h"

namespace {

// Words are separated by single blanks; TWordList::append splits on them and skips the outer
// blanks.
constexpr const char* kDirectiveWords =
    " IF IFDEF ELSE ENDIF INCLUDE INCLUDEBINARY CAT END MACRO ENDMACRO ORG SETBASE DEFL EQU DEFB DEFW DEFINT DEFS "
    "DEFM ECHO DEFDATETIME CHKSUM CHKSUMSTART OUTPUT IFSTREQ DEFINE DEFSEGMENT SEGMENT ALIGN LIST DEFFMTSTR EXPORT "
    "ERROR PARAMETERFILE STOREDATA RECALLDATA ELSEIF REPT ENDREPT ";
// Symbols such as "+" and "<=" are stored as words too.
constexpr const char* kOperatorWords = " AND OR XOR MOD SHL SHR NOT HI LO DEFINED + - / * < > = <= >= OVERRIDE ON OFF ";

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'F'); }

} // namespace

void TWordList::assign(std::string_view text)
{
    // Replaces both the raw text and the word set; append() adds to them.
    text_.clear();
    words_.clear();
    append(text);
}

void TWordList::append(std::string_view text)
{
    // text_ keeps the raw text, while each blank-separated word is stored upper-cased, so lookups
    // on the upper-cased line copy ignore letter case.
    text_.append(text);
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
        const std::size_t end = text.find(' ', pos);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > pos)
            words_.insert(ansi::upper(text.substr(pos, stop - pos)));
        pos = stop;
    }
}

void TWordLists::reset()
{
    // Back-end lists start empty; only directives and operators get built-in words.
    instructions.assign("");
    branches.assign("");
    conditions.assign("");
    registers.assign("");
    predefined.assign("");
    directives.assign(kDirectiveWords);
    operators.assign(kOperatorWords);
}

namespace {

// Gives each character of one line a hilite code in codes, working on an upper-cased copy: run()
// first takes a leading label, command word or line number, then strings and the comment, then the
// remaining words, numbers and operator signs.
class TLineClassifier {
public:
    TLineClassifier(std::string_view line, const TWordLists& lists, int labelMode, const TParserSymbolChars& chars,
                    const std::function<bool(std::string_view)>* isKnown, std::string& codes)
        : lists_(lists), labelMode_(labelMode), chars_(chars), isKnown_(isKnown), codes_(codes)
    {
        // The copy is upper-cased for list lookups, and codes is sized to the line with every
        // character plain.
        copy_.assign(line);
        ansi::toUpperInPlace(copy_);
        end_ = copy_.size();
        codes_.assign(copy_.size(), static_cast<char>(hilite::kPlain));
    }

    void run();

private:
    // Overwrites codes in [from, to) with one code.
    void mark(std::size_t from, std::size_t to, uint8_t code) { codes_.replace(from, to - from, to - from, static_cast<char>(code)); }
    std::size_t wordEnd(std::size_t i) const
    {
        // The first character is taken as a word start; the word then runs over symbol characters.
        ++i;
        while (i < end_ && chars_.isSymbolChar(copy_[i]))
            ++i;
        return i;
    }
    // A word in command position: instruction, directive, register, operator or a macro call.
    void commandWord(std::size_t from, std::size_t to);
    void quotesAndComment(std::size_t from);

    const TWordLists& lists_;
    int labelMode_;
    const TParserSymbolChars& chars_;
    const std::function<bool(std::string_view)>* isKnown_;
    std::string& codes_;
    std::string copy_;
    std::size_t end_;
    bool commandSeen_ = false;
    bool branchSeen_ = false;
    bool macroName_ = false;
};

void TLineClassifier::commandWord(std::size_t from, std::size_t to)
{
    const std::string_view w = std::string_view(copy_).substr(from, to - from);
    commandSeen_ = true;
    // A word in no list is taken to be a macro call.
    uint8_t code = hilite::kMacroCall;
    if (lists_.branches.contains(w)) {
        code = hilite::kInstruction;
        branchSeen_ = true;
    } else if (lists_.instructions.contains(w)) {
        code = hilite::kInstruction;
    } else if (lists_.directives.contains(w)) {
        code = hilite::kDirective;
        // After MACRO the next word is marked as a symbol instead of being looked up.
        macroName_ = macroName_ || w == "MACRO";
    } else if (lists_.registers.contains(w)) {
        code = hilite::kRegister;
    } else if (lists_.operators.contains(w)) {
        code = hilite::kOperator;
    }
    mark(from, to, code);
}

// Single quotes become double quotes when another one follows; strings are marked and blanked;
// the first ";" outside them starts the comment.
void TLineClassifier::quotesAndComment(std::size_t from)
{
    // Only with at least two single quotes from this point on are they all turned into double
    // quotes; a lone one stays as it is.
    const std::size_t single = copy_.find('\'', from);
    if (single != std::string::npos && copy_.find('\'', single + 1) != std::string::npos)
        for (std::size_t i = single; i < end_; ++i)
            if (copy_[i] == '\'')
                copy_[i] = '"';
    bool inString = false;
    // Both quote characters and everything between them are marked string and blanked, so a ";" or
    // a word inside a string is not seen later: in DEFM "A;B" ; C the comment starts at the second
    // semicolon.
    for (std::size_t i = from; i < end_; ++i) {
        if (copy_[i] == '"') {
            inString = !inString;
        } else if (!inString) {
            continue;
        }
        codes_[i] = static_cast<char>(hilite::kString);
        copy_[i] = ' ';
    }
    const std::size_t semicolon = copy_.find(';', from);
    if (semicolon != std::string::npos) {
        mark(semicolon, end_, hilite::kComment);
        // Shortening end_ keeps the word scan below out of the comment.
        end_ = semicolon;
    }
}

void TLineClassifier::run()
{
    std::size_t i = 0;
    while (i < end_ && isBlank(copy_[i]))
        ++i;
    // A blank line keeps every character plain.
    if (i >= end_)
        return;

    const char first = copy_[i];
    if (chars_.isStartChar(first)) {
        const std::size_t e = wordEnd(i);
        const char after = e < end_ ? copy_[e] : '\0';
        const bool atEnd = e >= end_;
        // A word is a label when a ':' follows it, or in labelMode_ 1 when it starts in column 0
        // and is followed by the end, a blank, ':' or ';'.
        const bool label = after == ':' ||
                           (labelMode_ == 1 && i == 0 && (atEnd || isBlank(after) || after == ':' || after == ';'));
        if (label) {
            mark(i, e, hilite::kSymbol);
            i = atEnd ? e : e + 1; // the character after the label is passed over
        } else {
            commandWord(i, e);
            i = e;
        }
    } else if (isDigit(first)) {
        std::size_t e = i;
        while (e < end_ && isDigit(copy_[e]))
            ++e;
        // Leading digits followed by a blank or the line end form a line number: in "10 LD A,1"
        // only "10" is marked.
        if (e >= end_ || isBlank(copy_[e])) {
            mark(i, e, hilite::kLineNumber);
            i = e >= end_ ? e : e + 1;
        } else {
            i = e;
        }
    }

    // Strings and the comment are handled from after the label, so the first word's code stays.
    quotesAndComment(i);

    while (i < end_) {
        const char c = copy_[i];
        if (isBlank(c)) {
            ++i;
        } else if (chars_.isStartChar(c)) {
            const std::size_t e = wordEnd(i);
            const std::string_view w = std::string_view(copy_).substr(i, e - i);
            // Until a command word is seen, the next word takes the command position.
            if (!commandSeen_) {
                commandWord(i, e);
            } else if (lists_.operators.contains(w)) {
                mark(i, e, hilite::kOperator);
            } else if (lists_.instructions.contains(w)) {
                mark(i, e, hilite::kInstruction);
            } else if (lists_.branches.contains(w)) {
                mark(i, e, hilite::kInstruction);
                branchSeen_ = true;
            } else if (lists_.directives.contains(w)) {
                mark(i, e, hilite::kDirective);
            } else if (branchSeen_ && lists_.conditions.contains(w)) {
                mark(i, e, hilite::kCondition);
            } else if (lists_.registers.contains(w)) {
                mark(i, e, hilite::kRegister);
            } else if (!isKnown_ || macroName_) {
                mark(i, e, hilite::kSymbol);
                macroName_ = false;
            } else {
                const bool known = (*isKnown_)(w) || lists_.predefined.contains(w);
                mark(i, e, known ? hilite::kSymbol : hilite::kUnknownSymbol);
            }
            i = e;
        } else if (c == '#' || c == '$' || c == '%') {
            codes_[i++] = static_cast<char>(hilite::kNumber);
        } else if (c == '*' || c == '+' || c == '-' || c == '/' || c == '<' || c == '>') {
            codes_[i++] = static_cast<char>(hilite::kOperator);
        } else if (c == '=') {
            // '=' before any command acts as the command and is marked as an instruction;
            // afterwards it is an operator.
            codes_[i++] = static_cast<char>(commandSeen_ ? hilite::kOperator : hilite::kInstruction);
            commandSeen_ = true;
        } else if (isDigit(c)) {
            std::size_t e = i;
            // The digit run also takes hex digits; "0X1F" and "0O17" take a prefix, and a B, D, H
            // or O suffix closes others, e.g. "0FFH" marks four characters.
            while (e < end_ && isHexDigit(copy_[e]))
                ++e;
            if (e == i + 1 && copy_[i] == '0' && e < end_ && (copy_[e] == 'O' || copy_[e] == 'X')) {
                ++e;
                while (e < end_ && isHexDigit(copy_[e]))
                    ++e;
            } else if (e < end_ && (copy_[e] == 'B' || copy_[e] == 'D' || copy_[e] == 'H' || copy_[e] == 'O')) {
                ++e;
            }
            mark(i, e, hilite::kNumber);
            i = e;
        } else {
            ++i;
        }
    }
}

} // namespace

void classifyLine(std::string_view line, const TWordLists& lists, int labelMode, const TParserSymbolChars& chars,
                  const std::function<bool(std::string_view)>* isKnown, std::string& codes)
{
    // The classifier lives only for this call and writes the codes straight into the caller's
    // string.
    TLineClassifier(line, lists, labelMode, chars, isKnown, codes).run();
}
