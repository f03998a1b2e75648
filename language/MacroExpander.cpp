// Macro expander and DEFINE table.
#include "MacroExpander.h"

#include "Ansi.h"
#include "ParserExceptions.h"

int32_t TMacroDefinitions::defineMacro(int32_t paramCount, bool conditional)
{
    // The new entry becomes the open one, and addBodyLine appends to it until another defineMacro
    // or clear. Its index is its position in entries_, and -1 marks it as not yet reached in any
    // pass.
    entries_.push_back(TMacroEntry{paramCount, {}, conditional, -1});
    open_ = static_cast<int32_t>(entries_.size()) - 1;
    return open_;
}

void TMacroDefinitions::markReached(int32_t index, int32_t pass)
{
    if (index < 0 || index >= count())
        throw EInternalParserError();
    entries_[index].reachedInPass = pass;
}

void TMacroDefinitions::addBodyLine(std::string_view text)
{
    if (open_ < 0)
        throw EMacroNotOpen();
    entries_[open_].body.emplace_back(text);
}

int32_t TMacroDefinitions::addRepeatBody(std::vector<std::string> body)
{
    // A repetition body is added but not opened, so addBodyLine keeps writing to the macro opened
    // last.
    TMacroEntry e;
    e.body = std::move(body);
    entries_.push_back(std::move(e));
    return static_cast<int32_t>(entries_.size()) - 1;
}

void TMacroDefinitions::truncate(int32_t index)
{
    // Keeps entries 0..index-1; with 5 entries, truncate(3) leaves 0, 1 and 2. An out-of-range
    // index changes nothing.
    if (index >= 0 && index < count())
        entries_.resize(static_cast<std::size_t>(index));
}

const TMacroEntry& TMacroDefinitions::entry(int32_t index) const
{
    if (index < 0 || index >= count())
        throw EInternalParserError();
    return entries_[index];
}

void TMacroDefinitions::clear()
{
    entries_.clear();
    open_ = -1;
}

void TMacroStack::push(int32_t macroIndex, TStringList params, bool lists)
{
    TMacroStackElement e;
    e.macroIndex = macroIndex;
    // The counter only restarts in reset, so every expansion gets a number no earlier one used,
    // which keeps its "~" names apart.
    e.instance = ++instanceCounter_;
    e.params = std::move(params);
    e.lists = lists;
    elements_.push_back(std::move(e));
}

void TMacroStack::pushRepeat(int32_t bodyIndex, int32_t count, TStringList params, int32_t fileLine)
{
    // Inside an expansion the repetition takes over its parameters, and with them their lists.
    const bool lists = !elements_.empty() && elements_.back().lists;
    push(bodyIndex, std::move(params), lists);
    // The first run through the body is the current one, so count 3 gives repeatsLeft 2 and three
    // runs in total.
    elements_.back().repeatsLeft = count - 1;
    elements_.back().fileLine = fileLine;
}

void TMacroStack::pop()
{
    if (elements_.empty())
        throw EMacroNotOpen();
    elements_.pop_back();
}

const std::string* TMacroStack::nextBodyLine(const TMacroDefinitions& definitions)
{
    TMacroStackElement& e = elements_.empty() ? throw EMacroNotOpen() : elements_.back();
    const TMacroEntry& entry = definitions.entry(e.macroIndex);
    if (e.position >= static_cast<int32_t>(entry.body.size())) {
        // At the end of the body, nullptr is returned and the element stays on the stack for the
        // caller to pop. An empty body yields nullptr at once, even with repetitions left, instead
        // of cycling without lines.
        if (e.repeatsLeft <= 0 || entry.body.empty())
            return nullptr;
        --e.repeatsLeft; // the next repetition: a new instance for its "~" names
        e.instance = ++instanceCounter_;
        e.position = 0;
    }
    // The pointer goes into the definition's body and is valid while entries_ is unchanged.
    return &entry.body[e.position++];
}

const TMacroStackElement& TMacroStack::top() const
{
    if (elements_.empty())
        throw EMacroNotOpen();
    return elements_.back();
}

std::string TMacroStack::instanceName() const
{
    if (elements_.empty())
        throw ETildeOutsideMacro();
    return "_INSTANCE" + std::to_string(elements_.back().instance);
}

std::string TMacroStack::expandLocal(std::string_view name) const
{
    if (name.empty() || name[0] != '~')
        return std::string(name);
    std::string out = instanceName();
    out.push_back('_');
    // For instance 7, "~LOOP" becomes "_INSTANCE7_LOOP"; names without "~" come back unchanged.
    out.append(name.substr(1));
    return out;
}

const std::string& TMacroStack::param(int32_t n) const
{
    const TMacroStackElement& e = top();
    // Parameters are numbered from 1, so @1 is the first entry of the list.
    if (n <= 0 || n > static_cast<int32_t>(e.params.count()))
        throw EInvalidMacroParam();
    return e.params.line(static_cast<std::size_t>(n - 1));
}

void TMacroStack::reset()
{
    elements_.clear();
    instanceCounter_ = 0;
}

std::string rewriteMacroArgument(std::string_view text, const TMacroStack& stack, const TParserSymbolChars& chars)
{
    // Work on " " + text with a mask that blanks everything but word characters and "@" outside strings.
    std::string src = " ";
    // The leading blank gives a "~" at the very start the same blank neighbour in the mask that a
    // "~" after an operator has.
    src.append(text);
    std::string mask(src.size(), ' ');
    char quote = 0;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (chars.isWordChar(c) || c == '@') {
            mask[i] = c;
        }
    }

    // One left-to-right pass: inserted parameter texts are not scanned again, so a parameter that
    // refers to itself cannot make the rewriting endless. Nested calls may still double an argument
    // at every level: the text is limited.
    std::string out;
    out.reserve(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        // A "~" is replaced only at the start of a word: with instance 3, "~L+1" becomes
        // "_INSTANCE3_L+1", while "A~B" is left unchanged.
        if (mask[i] == '~' && i > 0 && mask[i - 1] == ' ') {
            out += stack.instanceName();
            out.push_back('_');
        } else if (mask[i] == '@') {
            std::size_t j = i + 1;
            int64_t n = 0;
            while (j < src.size() && src[j] >= '0' && src[j] <= '9') {
                // Once n reaches a million it stops growing, so it stays below 10 million and fits
                // in int32_t. The whole digit run is still consumed.
                if (n < 1000000)
                    n = n * 10 + (src[j] - '0');
                ++j;
            }
            // An "@" not followed by a digit is an error.
            if (j == i + 1)
                throw EInvalidMacroParam();
            out += stack.param(static_cast<int32_t>(n));
            // The length is checked after each insertion, so output stays bounded however deeply
            // arguments nest.
            if (out.size() > kMaxMacroArgument)
                throw EStringOverflow();
            i = j - 1;
        } else {
            out.push_back(src[i]);
        }
    }
    // Drops the blank that was put in front at the start.
    return out.substr(1); // drop the blank put in front
}

namespace {

// Names and replacements may hold only digits, upper-case letters, "." and "_". Tokens also accept
// lower case because they are upper-cased before lookup.
bool isDefineChar(char c) { return c == '.' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }
bool isTokenChar(char c) { return isDefineChar(c) || (c >= 'a' && c <= 'z'); }

std::string trimmedUpper(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    // Only blanks are trimmed; a tab left at either end then fails checkDefineChars.
    return ansi::upper(s);
}

void checkDefineChars(const std::string& s)
{
    for (char c : s)
        if (!isDefineChar(c))
            throw EDefineMisplacedChar();
}

bool isReservedForDefine(const std::string& s) { return s == "MACRO" || s == "ENDMACRO" || s == "DEFINE"; }

} // namespace

void TDefineTable::define(std::string_view item, int32_t fileLine)
{
    const std::size_t eq = item.find('=');
    if (eq == std::string_view::npos)
        throw ESyntaxError();
    // For " foo = bar ", the name is "FOO" and the replacement "BAR".
    const std::string name = trimmedUpper(item.substr(0, eq));
    std::string replacement = trimmedUpper(item.substr(eq + 1));
    checkDefineChars(name);
    checkDefineChars(replacement);
    if (replacements_.count(name))
        throw EDefAlreadyRedefined();
    // A name that an earlier definition uses as its replacement cannot be defined later.
    if (usedAsReplacement_.count(name))
        throw EDefTargetAlreadyUsed();
    // With A=B defined, C=A stores C as B. Together with the check above, no stored replacement is
    // itself a defined name, so substitute needs only one lookup per token.
    if (const auto it = replacements_.find(replacement); it != replacements_.end())
        replacement = it->second;
    if (isReservedForDefine(name) || isReservedForDefine(replacement))
        throw ECannotDefineThis();
    usedAsReplacement_.insert(replacement);
    lines_.emplace(name, fileLine);
    replacements_.emplace(name, std::move(replacement));
}

int32_t TDefineTable::definitionLine(const std::string& name) const
{
    const auto it = lines_.find(name);
    // An unknown name gives 0.
    return it == lines_.end() ? 0 : it->second;
}

bool TDefineTable::substitute(std::string_view line, std::string& out) const
{
    out.clear();
    bool changed = false;
    std::string token;
    char quote = 0;
    std::size_t i = 0;
    const std::size_t n = line.size();
    // One pass over the line: quoted text is copied unchanged, and an unclosed quote copies the
    // rest of the line.
    while (i < n) {
        const char c = line[i];
        if (quote) {
            out.push_back(c);
            if (c == quote)
                quote = 0;
            ++i;
        } else if (c == '"' || c == '\'') {
            quote = c;
            out.push_back(c);
            ++i;
        } else if (isTokenChar(c)) {
            std::size_t j = i;
            while (j < n && isTokenChar(line[j]))
                ++j;
            token.assign(line.substr(i, j - i));
            ansi::toUpperInPlace(token);
            std::size_t open = j;
            // Blanks after DEFINED are skipped only to look for the "("; the text itself is copied
            // unchanged.
            if (token.size() == 7 && token == "DEFINED")
                while (open < n && (line[open] == ' ' || line[open] == '\t'))
                    ++open;
            if (open < n && line[open] == '(' && token == "DEFINED") {
                // DEFINED(name) asks for the name itself: the brackets are copied unchanged.
                const std::size_t close = line.find(')', open);
                // Without a ")" the rest of the line is copied.
                j = close == std::string_view::npos ? n : close + 1;
                out.append(line.substr(i, j - i));
            } else if (const auto it = replacements_.find(token); it != replacements_.end()) {
                out += it->second;
                changed = true;
            } else {
                out.append(line.substr(i, j - i));
            }
            i = j;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return changed;
}

void TDefineTable::clear()
{
    replacements_.clear();
    lines_.clear();
    usedAsReplacement_.clear();
}

namespace {

// End of the string that opens at text[i] (the index of its closing quote), or i when the quote
// opens none: a "'" without a second one is a character of its own (AF').
std::size_t stringEnd(std::string_view text, std::size_t i)
{
    const std::size_t close = text.find(text[i], i + 1);
    if (close != std::string_view::npos)
        return close;
    // An unclosed double quote runs to the last character. A lone "'" returns i, so the scan
    // continues after it.
    return text[i] == '"' ? text.size() - 1 : i;
}

// Where a group closes in one of its arguments; depth carries over to the next argument.
enum class GroupScan { Open, ClosedAtEnd, ClosedInside };

GroupScan scanGroupArgument(std::string_view arg, int32_t& depth)
{
    for (std::size_t i = 0; i < arg.size(); ++i) {
        const char c = arg[i];
        if (c == '"' || c == '\'') {
            i = stringEnd(arg, i);
        } else if ((c == '<' || c == '>') && i + 1 < arg.size() && arg[i + 1] == '=') {
            ++i;
        } else if (c == '<') {
            ++depth;
        } else if (c == '>' && --depth == 0) {
            return i + 1 == arg.size() ? GroupScan::ClosedAtEnd : GroupScan::ClosedInside;
        }
    }
    return GroupScan::Open;
}

} // namespace

void groupMacroArguments(TStringList& args)
{
    TStringList out;
    std::string group;
    const std::size_t n = args.count();
    std::size_t i = 0;
    while (i < n) {
        const std::string& first = args.line(i);
        std::size_t last = i;
        GroupScan scan = GroupScan::Open;
        // Only an argument beginning with "<" can start a group.
        if (!first.empty() && first[0] == '<') {
            int32_t depth = 0;
            for (last = i; last < n; ++last) {
                scan = scanGroupArgument(args.line(last), depth);
                if (scan != GroupScan::Open)
                    break;
            }
        }
        // A group that never closes, or that closes inside an argument ("<A>+1"), is not merged.
        // The first argument is passed through alone, and the following ones are scanned again on
        // their own.
        if (scan != GroupScan::ClosedAtEnd) {
            out.add(first);
            ++i;
            continue;
        }
        group.clear();
        for (std::size_t j = i; j <= last; ++j) {
            if (j > i)
                group.push_back(',');
            group += args.line(j);
        }
        // The commas the split removed are restored and the outer brackets dropped: "<1", "2>" and
        // "3" become "1,2" and "3".
        out.add(std::string_view(group).substr(1, group.size() - 2));
        i = last + 1;
    }
    args = std::move(out);
}

void splitAtCommas(std::string_view text, TStringList& out)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Commas inside strings do not split, and a lone "'" counts as an ordinary character.
        if (c == '"' || c == '\'') {
            i = stringEnd(text, i);
        } else if (c == ',') {
            out.add(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The text after the last comma is always added, so empty text gives one empty item and "A,"
    // gives "A" and "".
    out.add(text.substr(start));
}
