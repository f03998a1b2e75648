// Expression evaluator. Operators of equal level associate to the left; a tighter operator after a
// looser one takes the whole rest of the expression as the looser one's right operand, so
// 1 + 2 * 3 - 4 is 1 + (2 * 3 - 4).
#include "ExpressionEvaluator.h"

#include <climits>
#include <string>

#include "ParserExceptions.h"

// Reading position in one expression text, followed by the end marker: a blank, then CR.
struct TExpressionEvaluator::Cursor {
    std::string_view text;
    std::size_t pos = 0;
    // Past the text the cursor sees one blank and then CR from there on, so an operand always
    // meets a terminating blank and readOperator stops at CR. With "1 +", the operand after "+"
    // skips that blank, meets CR and raises EUnexpectedExprEnd.
    char at(std::size_t i) const { return i < text.size() ? text[i] : (i == text.size() ? ' ' : '\r'); }
    char cur() const { return at(pos); }
};

namespace {

bool isOperatorChar(char c) { return c == '*' || c == '+' || c == '-' || c == '/' || c == '<' || c == '=' || c == '>'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// These are the hex digits plus the radix letters H, O and X. B and D are already among A to F, so
// every notation numberValue accepts scans as one token.
bool isNumberChar(char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || c == 'H' || c == 'O' || c == 'X'; }

// Raises the depth of nested evaluations for the lifetime of the guard.
class DepthGuard {
public:
    // The depth is counted on construction. The decrement before throwing is needed because a
    // constructor that throws gets no destructor call, so depth_ would otherwise stay raised for
    // later evaluations.
    explicit DepthGuard(int& depth) : depth_(depth)
    {
        if (++depth_ > TExpressionEvaluator::kMaxDepth) {
            --depth_;
            throw EIntOverflow();
        }
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

// The digits accumulate in unsigned 32 bits, and letters outside 0-9 and A-F map to 99 so they
// fail the base check. Each base's limit is tested before the multiply so no bits are lost. Hex,
// octal and binary may fill all 32 bits and so come out negative (#FFFFFFFF gives -1). Decimal
// stops at INT32_MAX, so 2147483648 raises EConstantOverflow.
int32_t digitsValue(std::string_view digits, unsigned base)
{
    if (digits.empty())
        throw EMisplacedChar();
    uint32_t value = 0;
    for (const char c : digits) {
        const unsigned d = isDigit(c) ? unsigned(c - '0') : (c >= 'A' && c <= 'F') ? unsigned(c - 'A' + 10) : 99u;
        if (d >= base)
            throw EMisplacedChar();
        switch (base) {
        case 16:
            if (value > 0x0FFFFFFFu)
                throw EConstantOverflow();
            break;
        case 8:
            // Octal moves three bits per digit, so the top three must still be clear.
            if (value & 0xE0000000u)
                throw EConstantOverflow();
            break;
        case 2:
            if (value & 0x80000000u)
                throw EConstantOverflow();
            break;
        default:
            if (uint64_t(value) * 10 + d > uint64_t(INT32_MAX))
                throw EConstantOverflow();
            break;
        }
        value = value * base + d;
    }
    return static_cast<int32_t>(value);
}

} // namespace

int32_t TExpressionEvaluator::evaluate(std::string_view text) { return evaluateNested(text); }

// Each nested text (bracket contents, macro parameter, parameter-file line) gets its own cursor
// from position 0 and one more depth level, so recursion through any of them stops at kMaxDepth.
int32_t TExpressionEvaluator::evaluateNested(std::string_view text)
{
    DepthGuard guard(depth_);
    Cursor cur{text, 0};
    return evalFrom(cur);
}

int32_t TExpressionEvaluator::evalFrom(Cursor& cur)
{
    // A lone operand with no operator after it is the whole value.
    const int32_t left = readOperand(cur);
    Op op;
    if (!readOperator(cur, op))
        return left;
    return evalRest(left, op, cur);
}

int32_t TExpressionEvaluator::evalRest(int32_t left, Op op, Cursor& cur)
{
    for (;;) {
        const int32_t right = readOperand(cur);
        Op next;
        if (!readOperator(cur, next))
            return apply(left, op, right);
        // A higher level binds tighter, and the recursive call consumes everything to the end. For
        // 8 - 2 * 3 - 1 it computes 2 * 3 = 6, then 6 - 1 = 5, and the outer level returns 8 - 5 =
        // 3. The guard counts this recursion toward kMaxDepth.
        if (level(op) < level(next)) {
            DepthGuard guard(depth_);
            return apply(left, op, evalRest(right, next, cur));
        }
        // For an equal or looser operator the left side folds at once, so 2 * 3 + 4 becomes 6 with
        // Add pending, then 10.
        left = apply(left, op, right);
        op = next;
    }
}

int32_t TExpressionEvaluator::readOperand(Cursor& cur)
{
    std::string prefixes; // '-', 'N' (NOT), 'H' (HI), 'L' (LO) in written order
    int32_t value = 0;
    for (;;) {
        const char c = cur.cur();
        if (c == ' ') {
            ++cur.pos;
        } else if (c == '-') {
            prefixes.push_back('-');
            ++cur.pos;
        } else if (chars_.isStartChar(c)) {
            const std::size_t start = cur.pos++;
            while (chars_.isSymbolChar(cur.cur()))
                ++cur.pos;
            const std::string_view name = cur.text.substr(start, cur.pos - start);
            const char end = cur.cur();
            // DEFINED is special only when a bracket follows directly or after one blank; anywhere
            // else it is an ordinary label name.
            if (name.size() == 7 && name == "DEFINED" && (end == '(' || (end == ' ' && cur.text.substr(cur.pos, 2) == " ("))) {
                value = definedValue(cur);
                break;
            }
            // NOT, HI and LO are prefixes only when a blank follows them. Any other name, or one
            // of these directly before an operator character, is looked up as a label.
            if (end == ' ') {
                if (name == "NOT" || name == "HI" || name == "LO") {
                    prefixes.push_back(name[0]);
                    ++cur.pos;
                    continue;
                }
            } else if (!isOperatorChar(end)) {
                throw EMisplacedChar();
            }
            value = identifierValue(name);
            break;
        } else {
            value = readSimpleOperand(cur);
            break;
        }
    }
    // Prefixes apply from the operand outwards, last written first: "- NOT 0" takes NOT 0 = -1,
    // then negates it to 1.
    for (auto it = prefixes.rbegin(); it != prefixes.rend(); ++it) {
        switch (*it) {
        case '-':
            // Negating INT32_MIN has no 32-bit result.
            if (value == INT32_MIN)
                throw EIntOverflow();
            value = -value;
            break;
        case 'N':
            value = ~value;
            break;
        case 'H':
            // HI shifts the unsigned value, so HI 1234H is 12H and HI -1 is 00FFFFFFH, not -1.
            value = static_cast<int32_t>(static_cast<uint32_t>(value) >> 8);
            break;
        // Only 'L' reaches here: LO keeps the low byte.
        default:
            value &= 0xFF;
            break;
        }
    }
    return value;
}

// Numbers, strings, "$", brackets and macro parameter references.
int32_t TExpressionEvaluator::readSimpleOperand(Cursor& cur)
{
    const char c = cur.cur();
    // A number starts with a digit, '#' (hex) or '%' (binary), and its token must end at a blank
    // or an operator character.
    if (isDigit(c) || c == '#' || c == '%') {
        const std::size_t start = cur.pos++;
        while (isNumberChar(cur.cur()))
            ++cur.pos;
        if (cur.cur() != ' ' && !isOperatorChar(cur.cur()))
            throw EMisplacedChar();
        return numberValue(cur.text.substr(start, cur.pos - start));
    }
    if (c == '\'' || c == '"') {
        // The scan runs to the closing quote, stepping over doubled quotes. Reaching the end of
        // the text first raises EUnexpectedExprEnd.
        std::size_t j = cur.pos + 1;
        for (;;) {
            if (j >= cur.text.size())
                throw EUnexpectedExprEnd();
            if (cur.text[j] == c) {
                if (j + 1 < cur.text.size() && cur.text[j + 1] == c) {
                    j += 2;
                    continue;
                }
                break;
            }
            ++j;
        }
        const int32_t value = stringValue(cur.text.substr(cur.pos + 1, j - cur.pos - 1), c);
        cur.pos = j + 1;
        return value;
    }
    if (c == '$') {
        ++cur.pos;
        return dollar_;
    }
    if (c == '(') {
        // The matching bracket is found by counting nested brackets and ignoring those inside
        // quotes. The contents are then evaluated as a separate expression.
        int open = 1;
        char quote = 0;
        std::size_t j = cur.pos + 1;
        for (; j < cur.text.size(); ++j) {
            const char t = cur.text[j];
            if (quote) {
                if (t == quote)
                    quote = 0;
            } else if (t == '\'' || t == '"') {
                quote = t;
            } else if (t == '(') {
                ++open;
            } else if (t == ')' && --open == 0) {
                break;
            }
        }
        if (j >= cur.text.size())
            throw EMissingBracket();
        const int32_t value = evaluateNested(cur.text.substr(cur.pos + 1, j - cur.pos - 1));
        cur.pos = j + 1;
        return value;
    }
    if (c == '@') {
        // '@' followed by digits names a macro parameter. The digit run may be empty here;
        // macroParameter rejects that.
        const std::size_t start = ++cur.pos;
        while (isDigit(cur.cur()))
            ++cur.pos;
        if (cur.cur() != ' ' && !isOperatorChar(cur.cur()))
            throw EMisplacedChar();
        return macroParameter(cur.text.substr(start, cur.pos - start));
    }
    // CR means the text ended where an operand was due.
    if (c == '\r')
        throw EUnexpectedExprEnd();
    throw EMisplacedChar();
}

bool TExpressionEvaluator::readOperator(Cursor& cur, Op& op)
{
    // Word operators are runs of capital letters ended by a blank. A run cut short by an operator
    // character, as in "AND+", raises EMisplacedOperator, and an unknown word raises
    // EOperatorMissing.
    std::size_t wordStart = 0, wordLength = 0;
    for (;;) {
        const char c = cur.cur();
        if (c == ' ') {
            ++cur.pos;
            if (wordLength == 0)
                continue;
            const std::string_view word = cur.text.substr(wordStart, wordLength);
            if (word == "AND")
                op = Op::And;
            else if (word == "OR")
                op = Op::Or;
            else if (word == "XOR")
                op = Op::Xor;
            else if (word == "MOD")
                op = Op::Mod;
            else if (word == "SHL")
                op = Op::Shl;
            else if (word == "SHR")
                op = Op::Shr;
            else
                throw EOperatorMissing();
            return true;
        }
        if (c == '\r')
            return false;
        if (isOperatorChar(c)) {
            if (wordLength != 0)
                throw EMisplacedOperator();
            // The following character is taken before advancing so the two-character forms <=, <>
            // and >= can be recognised; the cursor moves past the second character only for those.
            const char n = cur.at(cur.pos + 1);
            ++cur.pos;
            switch (c) {
            case '*': op = Op::Mul; break;
            case '/': op = Op::Div; break;
            case '+': op = Op::Add; break;
            case '-': op = Op::Sub; break;
            case '=': op = Op::Eq; break;
            case '<':
                op = n == '=' ? Op::Le : n == '>' ? Op::Ne : Op::Lt;
                if (op != Op::Lt)
                    ++cur.pos;
                break;
            default: // '>'
                op = n == '=' ? Op::Ge : Op::Gt;
                if (op == Op::Ge)
                    ++cur.pos;
                break;
            }
            return true;
        }
        // Lower-case letters and any other character fall through to EMisplacedChar.
        if (c >= 'A' && c <= 'Z') {
            if (wordLength == 0)
                wordStart = cur.pos;
            ++wordLength;
            ++cur.pos;
            continue;
        }
        throw EMisplacedChar();
    }
}

int32_t TExpressionEvaluator::identifierValue(std::string_view name)
{
    // _READPAR takes the next line of the parameter file, normalised by the splitter, as a nested
    // expression.
    if (name == "_READPAR")
        return evaluateNested(splitter_.normaliseExpression(parameterFile_.readLine()));
    // Names beginning with '~' go through macros_.expandLocal before the lookup.
    if (name[0] == '~')
        return labels_.lookupLabel(macros_.expandLocal(name));
    return labels_.lookupLabel(name);
}

// DEFINED(name): -1 or 0; the cursor stands behind "DEFINED".
int32_t TExpressionEvaluator::definedValue(Cursor& cur)
{
    auto skipBlanks = [&cur] {
        while (cur.cur() == ' ')
            ++cur.pos;
    };
    // CR here means the text ran out before the closing bracket.
    auto fail = [&cur]() {
        if (cur.cur() == '\r')
            throw EMissingBracket();
        throw EMisplacedChar();
    };
    // readOperand enters here only with a bracket after DEFINED, directly or after a blank, so
    // skipping blanks and then one character passes that bracket.
    skipBlanks();
    ++cur.pos; // the opening bracket
    skipBlanks();
    const std::size_t start = cur.pos;
    if (!chars_.isStartChar(cur.cur()))
        fail();
    ++cur.pos;
    while (chars_.isSymbolChar(cur.cur()))
        ++cur.pos;
    const std::string_view name = cur.text.substr(start, cur.pos - start);
    skipBlanks();
    if (cur.cur() != ')')
        fail();
    ++cur.pos;
    bool defined = false;
    // An installed query decides alone. Otherwise any table entry counts, except a reserved one,
    // which raises ELabelReserved.
    if (definedQuery_) {
        defined = definedQuery_(name);
    } else if (const TLabelEntry* e = labels_.find(name)) {
        if (e->kind == TLabelKind::Reserved)
            throw ELabelReserved();
        defined = true;
    }
    // True is -1, all bits set, the same as the comparison operators.
    return defined ? -1 : 0;
}

int32_t TExpressionEvaluator::macroParameter(std::string_view digits)
{
    if (macros_.empty())
        throw EMacroNotOpen(); // a reference outside any expansion ends the run
    if (digits.empty())
        throw EInvalidMacroParam();
    int32_t n = 0;
    // The number stops growing once it reaches a million, so a long digit string cannot overflow.
    // The parameter text is evaluated nested, so chains of parameter references count toward
    // kMaxDepth.
    for (const char c : digits)
        n = n < 1000000 ? n * 10 + (c - '0') : n;
    return evaluateNested(macros_.param(n));
}

int32_t TExpressionEvaluator::numberValue(std::string_view t)
{
    if (t[0] == '#')
        return digitsValue(t.substr(1), 16);
    if (t[0] == '%')
        return digitsValue(t.substr(1), 2);
    const char last = t.back();
    // A prefix form needs at least one character after the two-character prefix and a last
    // character valid for its radix; otherwise the token falls through to the suffix forms. So 0B1
    // is binary 1, 0BH is hex 0B = 11, 0D5 is 5 and 0DH is 13. 0X takes the rest as hex whatever
    // its last character.
    if (t.size() > 2 && t[0] == '0') {
        const std::string_view rest = t.substr(2);
        switch (t[1]) {
        case 'B':
            if (last == '0' || last == '1')
                return digitsValue(rest, 2);
            break;
        case 'D':
            if (isDigit(last))
                return digitsValue(rest, 10);
            break;
        case 'O':
            if (last >= '0' && last <= '7')
                return digitsValue(rest, 8);
            break;
        case 'X':
            return digitsValue(rest, 16);
        default:
            break;
        }
    }
    // In the suffix form, a trailing digit means plain decimal. Otherwise the last letter picks
    // the radix of the body, so 1FH is 31, 101B is 5 and a bare 0B is binary 0.
    const std::string_view body = t.substr(0, t.size() - 1);
    if (isDigit(last))
        return digitsValue(t, 10);
    switch (last) {
    case 'B': return digitsValue(body, 2);
    case 'D': return digitsValue(body, 10);
    case 'H': return digitsValue(body, 16);
    case 'O': return digitsValue(body, 8);
    default: throw EMisplacedChar();
    }
}

int32_t TExpressionEvaluator::stringValue(std::string_view body, char quote)
{
    uint32_t value = 0;
    int length = 0;
    // Up to four characters are packed big-endian, the first one in the highest byte used: 'AB' is
    // 4142H. An empty string gives 0, and a fifth character raises EStringOverflow.
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == quote)
            ++i; // a doubled quote stands for one
        if (++length > 4)
            throw EStringOverflow();
        value = (value << 8) | static_cast<unsigned char>(body[i]);
    }
    return static_cast<int32_t>(value);
}

int32_t TExpressionEvaluator::apply(int32_t left, Op op, int32_t right)
{
    int32_t r = 0;
    switch (op) {
    case Op::Mul:
        // The checked builtins report overflow instead of wrapping, and the code turns that into
        // EIntOverflow.
        if (__builtin_mul_overflow(left, right, &r))
            throw EIntOverflow();
        return r;
    case Op::Add:
        if (__builtin_add_overflow(left, right, &r))
            throw EIntOverflow();
        return r;
    case Op::Sub:
        if (__builtin_sub_overflow(left, right, &r))
            throw EIntOverflow();
        return r;
    case Op::Div:
        if (right == 0)
            throw EDivByZero();
        // INT32_MIN / -1 is the one quotient out of range.
        if (left == INT32_MIN && right == -1)
            throw EIntOverflow();
        return left / right;
    case Op::Mod:
        if (right == 0)
            throw EDivByZero();
        // Any value MOD -1 is 0; answering directly keeps INT32_MIN % -1 from being evaluated.
        // Otherwise the remainder takes the left operand's sign: -7 MOD 2 is -1.
        return right == -1 ? 0 : left % right;
    case Op::And: return left & right;
    case Op::Or: return left | right;
    case Op::Xor: return left ^ right;
    // Shift counts use only their low five bits, and SHR fills with zeros: -1 SHR 28 is 15, and 1
    // SHL 33 is 2.
    case Op::Shl: return static_cast<int32_t>(static_cast<uint32_t>(left) << (right & 31));
    case Op::Shr: return static_cast<int32_t>(static_cast<uint32_t>(left) >> (right & 31));
    // Comparisons yield -1 for true and 0 for false, so AND, OR and XOR can combine them bitwise.
    case Op::Lt: return left < right ? -1 : 0;
    case Op::Gt: return left > right ? -1 : 0;
    case Op::Eq: return left == right ? -1 : 0;
    case Op::Le: return left <= right ? -1 : 0;
    case Op::Ge: return left >= right ? -1 : 0;
    case Op::Ne: return left != right ? -1 : 0;
    }
    // Reached only for a value outside the enumerators.
    throw EInternalError();
}

// A higher level binds tighter. All comparisons share level 0, the loosest, so 1 + 2 = 3 adds
// first and gives -1.
int TExpressionEvaluator::level(Op op)
{
    switch (op) {
    case Op::Mul:
    case Op::Div:
    case Op::Mod: return 40;
    case Op::Add:
    case Op::Sub: return 30;
    case Op::And:
    case Op::Or:
    case Op::Xor: return 20;
    case Op::Shl:
    case Op::Shr: return 10;
    default: return 0;
    }
}
