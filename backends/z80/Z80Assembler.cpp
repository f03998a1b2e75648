// Z80 encoder. Operand texts come upper-cased and without blanks from the engine's line splitter;
// they are classified by comparing them with the fixed register and addressing forms.
#include "Z80Assembler.h"

#include <array>
#include <cstring>
#include <iterator>
#include <string_view>

#include "BackendFrame.h"

using namespace backend;

namespace {

// ---------------------------------------------------------------------------------------------
// Operand classes

enum class Kind : uint8_t {
    Reg8,      // B C D E H L A          code 0..5, 7
    MemHL,     // (HL)                   code 6
    Indexed,   // (IX+d) (IY-d) (IX)     code 0 = IX, 1 = IY
    Reg16,     // BC DE HL SP IX IY AF   code kBC..kAF
    MemBC,     // (BC)
    MemDE,     // (DE)
    Special,   // I R                    code 0 = I, 1 = R
    IndexHalf, // IXH IXL IYH IYL        code 0..3 (bit 1 = IY, bit 0 = low half)
    MemAddr,   // (expression)
    Expr,
};

// These values are the 2-bit register-pair field of the opcodes, so opcode + 16 * code picks the
// pair: BC 0, DE 1, HL 2, SP 3. IX, IY and AF lie beyond that field, and each encoder handles them
// apart, with a prefix or, for AF in PUSH and POP, slot 3.
enum : int { kBC = 0, kDE = 1, kHL = 2, kSP = 3, kIX = 4, kIY = 5, kAF = 6 };
// A is 7 because field value 6 in the 3-bit register field means (HL).
constexpr int kRegA = 7;
constexpr int kRegHL = 6;

// text points at the string passed to classify. In pass 2 the evaluators read it, so that string
// must outlive the Operand.
struct Operand {
    Kind kind;
    int code = 0;
    const std::string* text = nullptr;
    bool is(Kind k) const { return kind == k; }
    bool isReg(int c) const { return kind == Kind::Reg8 && code == c; }
    bool isReg16(int c) const { return kind == Kind::Reg16 && code == c; }
    // B C D E H L A or (HL): the 3-bit register field.
    bool isRegOrMemHL() const { return kind == Kind::Reg8 || kind == Kind::MemHL; }
};

// "(" ... ")" where the bracket opened first closes at the very end.
bool isParenthesised(std::string_view t)
{
    // "()" is the shortest form that can qualify.
    if (t.size() < 2 || t.front() != '(' || t.back() != ')')
        return false;
    // Brackets inside a quoted character or string are skipped, so "('(')" still counts as
    // parenthesised.
    int depth = 0;
    char quote = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            // The first bracket must close at the last character. "(1)+(2)" closes at index 2 and
            // so is an expression, not a memory operand.
            return i + 1 == t.size();
        }
    }
    // Reached only when the brackets never balance, for example "((1)".
    return false;
}

// Every operand of every instruction passes here in two passes: the fixed forms are told apart by
// their length first, then by a few characters.
Operand classify(const std::string& text, bool indexHalves)
{
    static constexpr std::array<std::string_view, 7> kReg16 = {"BC", "DE", "HL", "SP", "IX", "IY", "AF"};
    static constexpr std::array<std::string_view, 4> kHalves = {"IXH", "IXL", "IYH", "IYL"};
    // o.text keeps a pointer to the caller's string rather than to this view, so the evaluators
    // see the full text.
    const std::string_view t = text;
    // This starts as an expression with code 0; each fixed form below overwrites kind and code
    // before it returns.
    Operand o{Kind::Expr, 0, &text};
    switch (t.size()) {
    case 1:
        switch (t[0]) {
        // The comma expression sets both fields and then returns o. Codes 0..5 and 7 are the
        // register field, for example C = 1.
        case 'B': return o.kind = Kind::Reg8, o.code = 0, o;
        case 'C': return o.kind = Kind::Reg8, o.code = 1, o;
        case 'D': return o.kind = Kind::Reg8, o.code = 2, o;
        case 'E': return o.kind = Kind::Reg8, o.code = 3, o;
        case 'H': return o.kind = Kind::Reg8, o.code = 4, o;
        case 'L': return o.kind = Kind::Reg8, o.code = 5, o;
        case 'A': return o.kind = Kind::Reg8, o.code = kRegA, o;
        case 'I': return o.kind = Kind::Special, o.code = 0, o;
        case 'R': return o.kind = Kind::Special, o.code = 1, o;
        // Any other single character is an expression, such as a one-letter symbol X.
        default: return o;
        }
    case 2:
        // The index into kReg16 is the pair code: "SP" gives 3 and "AF" gives 6.
        for (int i = 0; i < 7; ++i)
            if (t == kReg16[i])
                return o.kind = Kind::Reg16, o.code = i, o;
        break; // "()" is an address
    case 3:
        // Index halves are recognised only when the caller passes true (undocInstr in the
        // encoder). Otherwise "IXH" stays an expression and is evaluated as a symbol.
        if (indexHalves)
            for (int i = 0; i < 4; ++i)
                if (t == kHalves[i])
                    return o.kind = Kind::IndexHalf, o.code = i, o;
        break; // "(N)" is an address
    // (HL) takes code 6, so it can go into the register field just like B..A.
    case 4:
        if (t == "(HL)")
            return o.kind = Kind::MemHL, o.code = kRegHL, o;
        if (t == "(BC)")
            return o.kind = Kind::MemBC, o;
        if (t == "(DE)")
            return o.kind = Kind::MemDE, o;
        break;
    default:
        break;
    }
    // (IX+d) (IY-d) (IX) (IY)
    if (t.size() >= 4 && t[0] == '(' && t[1] == 'I' && (t[2] == 'X' || t[2] == 'Y') &&
        (t[3] == '+' || t[3] == '-' || (t[3] == ')' && t.size() == 4)))
        return o.kind = Kind::Indexed, o.code = t[2] == 'Y', o;
    // The index test runs first, so "(IX+5)" is never read as an address. "(IXH)" fails that test
    // at its fourth character and becomes a memory address here.
    if (isParenthesised(t))
        return o.kind = Kind::MemAddr, o;
    // Everything else is a value to evaluate, for example "1+2", "(1)+(2)" or a bare "(".
    return o;
}

// Returns the 3-bit condition field: NZ 0, Z 1, NC 2, C 3, PO 4, PE 5, P 6, M 7. Any other text is
// an invalid argument. Here "C" is the carry condition, not the register.
int condition(const std::string& text)
{
    static constexpr std::array<std::string_view, 8> kConditions = {"NZ", "Z", "NC", "C", "PO", "PE", "P", "M"};
    for (int i = 0; i < 8; ++i)
        if (text == kConditions[i])
            return i;
    fail(letter::kInvalidArgument);
}

constexpr uint8_t kPrefixIX = 0xDD, kPrefixIY = 0xFD, kPrefixED = 0xED, kPrefixCB = 0xCB;

// Index code 0 (IX) gives DD and any other code gives FD. For index halves, callers pass code >>
// 1.
uint8_t indexPrefix(int indexCode) { return indexCode == 0 ? kPrefixIX : kPrefixIY; }

} // namespace

// ---------------------------------------------------------------------------------------------
// Encoding of one instruction

class TZ80Encoding {
public:
    // Only pass 2 evaluates operands. Any other pass number works as the sizing pass, where values
    // are 0.
    TZ80Encoding(const TZ80Settings& settings, uint8_t pass) : s_(settings), pass2_(pass == 2) {}

    std::string hex() const { return bytes_.hex(); }

    // Encoders named by the operand pattern they accept.
    void noOperand(const TZ80Instruction&, const TStringList&);
    void logical(const TZ80Instruction&, const TStringList&);
    void compare(const TZ80Instruction&, const TStringList&);
    void addWithCarry(const TZ80Instruction&, const TStringList&);
    void add(const TZ80Instruction&, const TStringList&);
    void test(const TZ80Instruction&, const TStringList&);
    void testIo(const TZ80Instruction&, const TStringList&);
    void incDec(const TZ80Instruction&, const TStringList&);
    void bitOp(const TZ80Instruction&, const TStringList&);
    void rotate(const TZ80Instruction&, const TStringList&);
    void call(const TZ80Instruction&, const TStringList&);
    void jump(const TZ80Instruction&, const TStringList&);
    void jumpRelative(const TZ80Instruction&, const TStringList&);
    void decJumpNonZero(const TZ80Instruction&, const TStringList&);
    void ret(const TZ80Instruction&, const TStringList&);
    void restart(const TZ80Instruction&, const TStringList&);
    void interruptMode(const TZ80Instruction&, const TStringList&);
    void in(const TZ80Instruction&, const TStringList&);
    void out(const TZ80Instruction&, const TStringList&);
    void in0(const TZ80Instruction&, const TStringList&);
    void out0(const TZ80Instruction&, const TStringList&);
    void multiply(const TZ80Instruction&, const TStringList&);
    void exchange(const TZ80Instruction&, const TStringList&);
    void pushPop(const TZ80Instruction&, const TStringList&);
    void load(const TZ80Instruction&, const TStringList&);
    void bitOpCopy(const TZ80Instruction&, const TStringList&);
    void rotateCopy(const TZ80Instruction&, const TStringList&);

private:
    // Every call classifies afresh. The undocInstr setting decides whether the IXH..IYL names
    // count as registers.
    Operand operand(const TStringList& ops, std::size_t i) const { return classify(ops.line(i), s_.undocInstr); }
    void emit(int b) { bytes_.add(b); }
    void emit(std::initializer_list<int> bs)
    {
        for (int b : bs)
            emit(b);
    }
    // Values are evaluated in pass 2 only; pass 1 needs just the length.
    int byteValue(const Operand& o) const { return pass2_ ? EvalByte(*o.text) : 0; }
    int wordValue(const Operand& o) const { return pass2_ ? EvalWord(*o.text) : 0; }
    int addressValue(const Operand& o) const { return pass2_ ? EvalAddress(*o.text) : 0; }
    int displacement(const Operand& o) const
    {
        // The text after "(IX" or "(IY" is evaluated behind "(0". "(IX+5)" gives "(0+5)" = 5,
        // "(IY-3)" gives "(0-3)" = -3, stored as FDh, and a bare "(IX)" gives "(0)" = 0.
        return pass2_ ? EvalSignedByte("(0" + o.text->substr(3)) & 0xFF : 0;
    }
    int portValue(const Operand& o) const;
    int bitNumber(const Operand& o) const;
    // Little-endian: 1234h is written as 34 12.
    void emitWord(int v) { emit({v & 0xFF, (v >> 8) & 0xFF}); }
    void emitRelative(const Operand& target);
    // Operand x of an 8-bit ALU instruction: register, (HL), (IX+d), index half or immediate.
    void aluOperand(const Operand& x, int base, int immediate, bool memoryAddressIsImmediate);
    void requireExpression(const Operand& o) const
    {
        if (!o.is(Kind::Expr))
            fail(letter::kInvalidArgument);
    }

    const TZ80Settings& s_;
    bool pass2_;
    TInstructionCode bytes_;
};

// Takes the text of a (n) operand without its outer brackets, so "(10)" is evaluated as "10". The
// port must lie in 0..255.
int TZ80Encoding::portValue(const Operand& o) const
{
    // The sizing pass needs no value, because the port byte is always one byte.
    if (!pass2_)
        return 0;
    const int32_t v = evaluate(o.text->substr(1, o.text->size() - 2));
    if (v < 0 || v > 255)
        fail(letter::kOutOfRange);
    return v;
}

int TZ80Encoding::bitNumber(const Operand& o) const
{
    // This check comes before the pass test, so a register used as the bit number fails in both
    // passes.
    requireExpression(o);
    if (!pass2_)
        return 0;
    const int32_t v = evaluate(*o.text);
    // Bit numbers outside 0..7 are rejected, because the number fills the 3-bit field of a CB
    // opcode.
    if (v < 0 || v > 7)
        fail(letter::kOutOfRange);
    return v;
}

// JR and DJNZ: distance from the instruction's own address, -126..129, written as distance - 2.
void TZ80Encoding::emitRelative(const Operand& target)
{
    requireExpression(target);
    // The sizing pass writes a placeholder byte, so the instruction keeps its 2-byte length.
    if (!pass2_) {
        emit(0);
        return;
    }
    // "$" is the address of the current instruction, and the calculation runs in 64 bits so that
    // extreme values cannot overflow.
    const int64_t distance = int64_t(evaluate(*target.text)) - evaluate("$");
    if (distance < -126 || distance > 129)
        fail(z80letter::kUnreachable);
    // The CPU adds the offset to the address after the 2-byte instruction. For example, a target
    // of $+5 gives a distance of 5 and stores 3, and the limits -126..129 map to -128..127.
    emit(static_cast<int>(distance - 2) & 0xFF);
}

// base is the opcode for register B, and the register code is added directly, not times 8. ADD A,C
// with base 80h gives 81h. immediate is the opcode used with a value byte.
void TZ80Encoding::aluOperand(const Operand& x, int base, int immediate, bool memoryAddressIsImmediate)
{
    switch (x.kind) {
    case Kind::Reg8:
    case Kind::MemHL:
        emit(base + x.code);
        return;
    case Kind::Indexed:
        // Field 6 together with a prefix means the indexed memory operand, and the displacement
        // follows the opcode. AND (IX+2) gives DD A6 02.
        emit({indexPrefix(x.code), base + kRegHL, displacement(x)});
        return;
    case Kind::IndexHalf:
        // Code >> 1 picks IX or IY, and the low bit picks H (field 4) or L (field 5). XOR IYL
        // gives FD AD.
        emit({indexPrefix(x.code >> 1), base + 4 + (x.code & 1)});
        return;
    case Kind::Expr:
        emit({immediate, byteValue(x)});
        return;
    default:
        // When the flag is set, a parenthesised expression or any other form is taken as the
        // immediate value, brackets included in the text. When it is clear, such forms are
        // rejected.
        if (memoryAddressIsImmediate) {
            emit({immediate, byteValue(x)});
            return;
        }
        fail(letter::kInvalidArgument);
    }
}

void TZ80Encoding::noOperand(const TZ80Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 0, 0);
    // Reads the fixed text two hex digits at a time: "EDA9" gives ED then A9. A trailing odd digit
    // is ignored.
    for (const char* p = ins.fixed; p[0] && p[1]; p += 2)
        emit(std::stoi(std::string(p, 2), nullptr, 16));
}

// AND, OR, XOR, SUB: x, or with extended syntax A,x.
void TZ80Encoding::logical(const TZ80Instruction& ins, const TStringList& ops)
{
    // The two-operand form is allowed only with extended syntax, and then its first operand must
    // be A. The source is always the last operand.
    checkOperandCount(ops, 1, s_.extendedSyntax ? 2 : 1);
    if (ops.count() == 2 && !operand(ops, 0).isReg(kRegA))
        fail(letter::kInvalidArgument);
    // op1 is the register base and op2 the immediate opcode. With the AND row (A0, E6), AND 5
    // gives E6 05 and AND B gives A0.
    aluOperand(operand(ops, ops.count() - 1), ins.op1, ins.op2, false);
}

// CP: x, or with extended syntax A,x (as AND, OR, XOR, SUB); anything that is no register form is
// the immediate value.
void TZ80Encoding::compare(const TZ80Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, s_.extendedSyntax ? 2 : 1);
    if (ops.count() == 2 && !operand(ops, 0).isReg(kRegA))
        fail(letter::kInvalidArgument);
    const Operand x = operand(ops, ops.count() - 1);
    // Any other form, such as "(10)" or a pair name, is passed to byteValue as text rather than
    // rejected, so it is encoded with the immediate opcode op2.
    if (x.is(Kind::Reg8) || x.is(Kind::MemHL) || x.is(Kind::Indexed) || x.is(Kind::IndexHalf))
        aluOperand(x, ins.op1, ins.op2, false);
    else
        emit({ins.op2, byteValue(x)});
}

// ADC, SBC: A,x or HL,rr (op2 = ED opcode for HL,BC).
void TZ80Encoding::addWithCarry(const TZ80Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const Operand d = operand(ops, 0), x = operand(ops, 1);
    if (d.isReg(kRegA)) {
        // op1 + 46h is the immediate opcode: ADC gives 88h + 46h = CEh and SBC gives DEh.
        aluOperand(x, ins.op1, ins.op1 + 0x46, false);
        return;
    }
    // Only BC, DE, HL and SP are accepted as the source. ADC HL,DE gives ED 5A (4Ah + 10h) and SBC
    // HL,SP gives ED 72.
    if (d.isReg16(kHL) && x.is(Kind::Reg16) && x.code <= kSP) {
        emit({kPrefixED, ins.op2 + 16 * x.code});
        return;
    }
    fail(letter::kInvalidArgument);
}

void TZ80Encoding::add(const TZ80Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const Operand d = operand(ops, 0), x = operand(ops, 1);
    if (d.isReg(kRegA)) {
        aluOperand(x, ins.op1, ins.op2, false);
        return;
    }
    if (d.is(Kind::Reg16) && (d.code == kHL || d.code == kIX || d.code == kIY) && x.is(Kind::Reg16)) {
        // The destination pair stands in the HL slot of the register field.
        int field = -1;
        // HL is accepted as the source only when it is also the destination, and IX or IY only
        // together with themselves. So ADD IX,IX gives DD 29 and ADD IX,DE gives DD 19, but ADD
        // IX,HL and ADD HL,IX fail.
        if (x.code == kBC || x.code == kDE || x.code == kSP)
            field = x.code;
        else if (x.code == d.code)
            field = kHL;
        if (field >= 0) {
            if (d.code != kHL)
                emit(d.code == kIX ? kPrefixIX : kPrefixIY);
            emit(0x09 + 16 * field);
            return;
        }
    }
    fail(letter::kInvalidArgument);
}

// TST (Z180): r, (HL) or n; with extended syntax also A,x.
void TZ80Encoding::test(const TZ80Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 1, s_.extendedSyntax ? 2 : 1);
    if (ops.count() == 2 && !operand(ops, 0).isReg(kRegA))
        fail(letter::kInvalidArgument);
    const Operand x = operand(ops, ops.count() - 1);
    // TST r puts the register in bits 3..5: TST B gives ED 04 and TST (HL) gives ED 34. A value
    // gives ED 64 n.
    if (x.isRegOrMemHL())
        emit({kPrefixED, 0x04 + 8 * x.code});
    else if (x.is(Kind::Expr))
        emit({kPrefixED, 0x64, byteValue(x)});
    else
        fail(letter::kInvalidArgument);
}

void TZ80Encoding::testIo(const TZ80Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const Operand x = operand(ops, 0);
    // Only a plain value is accepted, so a parenthesised port such as "(10)" is rejected here.
    requireExpression(x);
    emit({kPrefixED, 0x74, byteValue(x)});
}

// INC, DEC (op1 = 8-bit opcode for B, op2 = 16-bit opcode for BC).
void TZ80Encoding::incDec(const TZ80Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const Operand x = operand(ops, 0);
    // The 8-bit forms put the register in bits 3..5. INC A gives 04h + 38h = 3Ch, DEC (HL) gives
    // 35h, INC (IX+d) gives DD 34 d and DEC IYL gives FD 2D.
    switch (x.kind) {
    case Kind::Reg8:
    case Kind::MemHL:
        emit(ins.op1 + 8 * x.code);
        return;
    case Kind::Indexed:
        emit({indexPrefix(x.code), ins.op1 + 8 * kRegHL, displacement(x)});
        return;
    case Kind::IndexHalf:
        emit({indexPrefix(x.code >> 1), ins.op1 + 8 * (4 + (x.code & 1))});
        return;
    case Kind::Reg16:
        // The pair forms put the pair in bits 4..5: INC SP gives 33h and DEC BC gives 0Bh. IX and
        // IY use the HL slot with a prefix, so INC IX gives DD 23. AF falls through to the error.
        if (x.code <= kSP) {
            emit(ins.op2 + 16 * x.code);
            return;
        }
        if (x.code == kIX || x.code == kIY) {
            emit({x.code == kIX ? kPrefixIX : kPrefixIY, ins.op2 + 16 * kHL});
            return;
        }
        break;
    default:
        break;
    }
    fail(letter::kInvalidArgument);
}

// BIT, RES, SET b,x (op1 = CB opcode for bit 0 of B).
void TZ80Encoding::bitOp(const TZ80Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const Operand b = operand(ops, 0), x = operand(ops, 1);
    // The bit number must be a plain value, so BIT A,B fails before the target is looked at.
    requireExpression(b);
    if (x.isRegOrMemHL()) {
        const int bit = bitNumber(b);
        // Bit in bits 3..5 and register in bits 0..2: BIT 7,A gives CB 40h + 38h + 7 = CB 7F.
        emit({kPrefixCB, ins.op1 + 8 * bit + x.code});
    } else if (x.is(Kind::Indexed)) {
        const int bit = bitNumber(b);
        // In the indexed form the displacement comes before the final opcode, for example SET
        // 0,(IY+4) gives FD CB 04 C6.
        emit({indexPrefix(x.code), kPrefixCB, displacement(x), ins.op1 + 8 * bit + kRegHL});
    } else {
        fail(letter::kInvalidArgument);
    }
}

// RLC, RRC, RL, RR, SLA, SRA, SL1, SRL x (op1 = CB opcode for B).
void TZ80Encoding::rotate(const TZ80Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const Operand x = operand(ops, 0);
    // SRL A gives CB 38h + 7 = CB 3F. Index halves are not accepted here, even with undocumented
    // instructions on.
    if (x.isRegOrMemHL())
        emit({kPrefixCB, ins.op1 + x.code});
    else if (x.is(Kind::Indexed))
        emit({indexPrefix(x.code), kPrefixCB, displacement(x), ins.op1 + kRegHL});
    else
        fail(letter::kInvalidArgument);
}

void TZ80Encoding::call(const TZ80Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 1, 2);
    if (ops.count() == 1) {
        const Operand a = operand(ops, 0);
        // The target must be a plain value, so CALL (HL) or CALL HL is rejected.
        requireExpression(a);
        emit(0xCD);
        emitWord(addressValue(a));
        return;
    }
    const int cc = condition(ops.line(0));
    const Operand a = operand(ops, 1);
    requireExpression(a);
    // The condition fills bits 3..5: CALL Z,x gives CC and CALL C,x gives DC, each followed by the
    // address.
    emit(0xC4 + 8 * cc);
    emitWord(addressValue(a));
}

void TZ80Encoding::jump(const TZ80Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 1, 2);
    if (ops.count() == 2) {
        const int cc = condition(ops.line(0));
        const Operand a = operand(ops, 1);
        requireExpression(a);
        // For example, JP M,x gives C2h + 38h = FA and then the address.
        emit(0xC2 + 8 * cc);
        emitWord(addressValue(a));
        return;
    }
    // Only these three texts are register jumps; anything else, a bare HL too, is the address.
    const std::string& t = ops.line(0);
    // These compare the raw text, so "(IX+0)" is not among the register jumps.
    if (t == "(HL)")
        emit(0xE9);
    else if (t == "(IX)")
        emit({kPrefixIX, 0xE9});
    else if (t == "(IY)")
        emit({kPrefixIY, 0xE9});
    else {
        emit(0xC3);
        // The raw text is evaluated directly, so a bracketed address such as "(1234h)" is
        // evaluated with its brackets as the address.
        emitWord(pass2_ ? EvalAddress(t) : 0);
    }
}

void TZ80Encoding::jumpRelative(const TZ80Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 1, 2);
    if (ops.count() == 1) {
        emit(0x18);
        emitRelative(operand(ops, 0));
        return;
    }
    const int cc = condition(ops.line(0));
    // JR has only the four conditions NZ, Z, NC and C (0..3). PO, PE, P and M are rejected.
    if (cc > 3)
        fail(letter::kInvalidArgument);
    // JR NC,x gives 30h and then the offset byte.
    emit(0x20 + 8 * cc);
    emitRelative(operand(ops, 1));
}

void TZ80Encoding::decJumpNonZero(const TZ80Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    emit(0x10);
    // DJNZ has the same 2-byte form and the same reach as JR.
    emitRelative(operand(ops, 0));
}

void TZ80Encoding::ret(const TZ80Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 0, 1);
    // RET M gives C0h + 38h = F8. A wrong condition text fails inside condition.
    emit(ops.count() == 0 ? 0xC9 : 0xC0 + 8 * condition(ops.line(0)));
}

// RST p: 0, 8, ..., 56; with extended syntax also 1..7 for 8..56.
void TZ80Encoding::restart(const TZ80Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const Operand p = operand(ops, 0);
    requireExpression(p);
    // Every restart is one byte, so the sizing pass writes the opcode for 0.
    if (!pass2_) {
        emit(0xC7);
        return;
    }
    int32_t v = evaluate(*p.text);
    // With extended syntax, RST 3 means 18h and gives DF. RST 0 keeps 0, since only 1..7 are
    // scaled.
    if (s_.extendedSyntax && v >= 1 && v <= 7)
        v *= 8;
    // A value above 38h or not a multiple of 8 is rejected, for example RST 9 or RST 40h.
    if (v < 0 || v > 56 || v % 8 != 0)
        fail(letter::kInvalidArgument);
    emit(0xC7 + v);
}

void TZ80Encoding::interruptMode(const TZ80Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const Operand m = operand(ops, 0);
    requireExpression(m);
    // Indexed by the mode number: IM 0, IM 1 and IM 2 give ED 46, ED 56 and ED 5E.
    static constexpr int kModes[] = {0x46, 0x56, 0x5E};
    if (!pass2_) {
        emit({kPrefixED, kModes[0]});
        return;
    }
    const int32_t v = evaluate(*m.text);
    if (v < 0 || v > 2)
        fail(letter::kOutOfRange);
    emit({kPrefixED, kModes[v]});
}

void TZ80Encoding::in(const TZ80Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const Operand d = operand(ops, 0), port = operand(ops, 1);
    // "(C)" is matched as text before the port form, because classify reports it as a memory
    // address like "(10)". IN A,(C) gives ED 78.
    if (*port.text == "(C)") {
        if (d.is(Kind::Reg8))
            emit({kPrefixED, 0x40 + 8 * d.code});
        else if (*d.text == "F" && (s_.undocInstr || s_.isZ180()))
            emit({kPrefixED, 0x70});
        else
            fail(letter::kInvalidArgument);
        return;
    }
    // The port form is accepted only with A: IN A,(n) gives DB n.
    if (!d.isReg(kRegA) || !port.is(Kind::MemAddr))
        fail(letter::kInvalidArgument);
    emit({0xDB, portValue(port)});
}

void TZ80Encoding::out(const TZ80Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const Operand port = operand(ops, 0), x = operand(ops, 1);
    if (*port.text == "(C)") {
        if (x.is(Kind::Reg8))
            emit({kPrefixED, 0x41 + 8 * x.code});
        else if (*x.text == "0" && s_.undocInstr)
            emit({kPrefixED, 0x71});
        else
            fail(letter::kInvalidArgument);
        return;
    }
    // OUT (n),A gives D3 n. Any other register with a port number is rejected.
    if (!port.is(Kind::MemAddr) || !x.isReg(kRegA))
        fail(letter::kInvalidArgument);
    emit({0xD3, portValue(port)});
}

void TZ80Encoding::in0(const TZ80Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const Operand d = operand(ops, 0), port = operand(ops, 1);
    int field;
    // IN0 r,(n) puts the register in bits 3..5, so IN0 A,(n) gives ED 38 n. "F" takes field 6 and
    // gives ED 30 n.
    if (d.is(Kind::Reg8))
        field = d.code;
    else if (*d.text == "F")
        field = kRegHL;
    else
        fail(letter::kInvalidArgument);
    if (!port.is(Kind::MemAddr))
        fail(letter::kInvalidArgument);
    emit({kPrefixED, 8 * field, portValue(port)});
}

void TZ80Encoding::out0(const TZ80Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const Operand port = operand(ops, 0), x = operand(ops, 1);
    if (!port.is(Kind::MemAddr) || !x.is(Kind::Reg8))
        fail(letter::kInvalidArgument);
    // OUT0 (n),r gives ED 8r+1 n, for example OUT0 (n),A gives ED 39 n.
    emit({kPrefixED, 8 * x.code + 1, portValue(port)});
}

void TZ80Encoding::multiply(const TZ80Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const Operand x = operand(ops, 0);
    // Only BC, DE, HL and SP are accepted, so MLT SP gives ED 7C and MLT IX fails.
    if (!x.is(Kind::Reg16) || x.code > kSP)
        fail(letter::kInvalidArgument);
    emit({kPrefixED, 0x4C + 16 * x.code});
}

void TZ80Encoding::exchange(const TZ80Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    struct Pair {
        const char* first;
        const char* second;
        const char* code;
        bool swapped; // accepted with extended syntax only
    };
    static constexpr Pair kPairs[] = {
        {"AF", "AF'", "08", false},   {"DE", "HL", "EB", false},     {"(SP)", "HL", "E3", false},
        {"(SP)", "IX", "DDE3", false}, {"(SP)", "IY", "FDE3", false}, {"AF'", "AF", "08", true},
        {"HL", "DE", "EB", true},      {"HL", "(SP)", "E3", true},    {"IX", "(SP)", "DDE3", true},
        {"IY", "(SP)", "FDE3", true},
    };
    // The raw texts are compared, so the apostrophe in AF' is matched literally. The reversed
    // pairs are accepted only with extended syntax.
    for (const Pair& p : kPairs) {
        if (ops.line(0) == p.first && ops.line(1) == p.second && (!p.swapped || s_.extendedSyntax)) {
            // The code text is emitted as hex pairs, so "DDE3" gives DD E3.
            for (const char* c = p.code; *c; c += 2)
                emit(std::stoi(std::string(c, 2), nullptr, 16));
            return;
        }
    }
    fail(letter::kInvalidArgument);
}

// PUSH, POP (op1 = opcode for BC).
void TZ80Encoding::pushPop(const TZ80Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const Operand x = operand(ops, 0);
    // SP cannot be pushed. AF takes slot 3, where other instructions keep SP, so PUSH AF gives C5h
    // + 30h = F5.
    if (!x.is(Kind::Reg16) || x.code == kSP)
        fail(letter::kInvalidArgument);
    if (x.code == kIX || x.code == kIY)
        emit({x.code == kIX ? kPrefixIX : kPrefixIY, ins.op1 + 16 * kHL});
    else
        emit(ins.op1 + 16 * (x.code == kAF ? 3 : x.code));
}

void TZ80Encoding::load(const TZ80Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const Operand d = operand(ops, 0), x = operand(ops, 1);
    // Only an 8-bit register counts, so LD (HL),(HL) is rejected; its opcode would be 76h, the
    // code of HALT.
    const bool regSource = x.is(Kind::Reg8);
    switch (d.kind) {
    case Kind::Reg8:
        // LD B,A gives 47h and LD A,(HL) gives 7Eh. As a destination, Reg8 never has code 6, so
        // the register field stays valid.
        if (x.isRegOrMemHL())
            return emit(0x40 + 8 * d.code + x.code);
        // LD A,(IY+1) gives FD 7E 01.
        if (x.is(Kind::Indexed))
            return emit({indexPrefix(x.code), 0x46 + 8 * d.code, displacement(x)});
        // H and L are excluded as the destination, because under a prefix those fields mean the
        // index halves. LD A,IXH gives DD 7C.
        if (x.is(Kind::IndexHalf) && (d.code <= 3 || d.code == kRegA))
            return emit({indexPrefix(x.code >> 1), 0x44 + 8 * d.code + (x.code & 1)});
        // LD C,5 gives 0E 05.
        if (x.is(Kind::Expr))
            return emit({0x06 + 8 * d.code, byteValue(x)});
        if (d.code == kRegA) {
            if (x.is(Kind::MemBC))
                return emit(0x0A);
            if (x.is(Kind::MemDE))
                return emit(0x1A);
            if (x.is(Kind::Special))
                return emit({kPrefixED, x.code == 0 ? 0x57 : 0x5F});
            if (x.is(Kind::MemAddr)) {
                emit(0x3A);
                return emitWord(addressValue(x));
            }
        }
        break;
    case Kind::MemHL:
        // LD (HL),B gives 70h, and LD (HL),n gives 36 n.
        if (regSource)
            return emit(0x70 + x.code);
        if (x.is(Kind::Expr))
            return emit({0x36, byteValue(x)});
        break;
    case Kind::Indexed:
        if (regSource)
            return emit({indexPrefix(d.code), 0x70 + x.code, displacement(d)});
        if (x.is(Kind::Expr))
            return emit({indexPrefix(d.code), 0x36, displacement(d), byteValue(x)});
        break;
    case Kind::Reg16:
        // AF cannot be loaded at all.
        if (d.code == kAF)
            break;
        // SP takes a pair only from HL, IX or IY: F9, DD F9 or FD F9. LD SP,BC ends at the break.
        if (d.code == kSP && x.is(Kind::Reg16)) {
            if (x.code == kHL)
                return emit(0xF9);
            if (x.code == kIX || x.code == kIY)
                return emit({x.code == kIX ? kPrefixIX : kPrefixIY, 0xF9});
            break;
        }
        // HL has the short form 2A, which IX and IY share with a prefix. BC, DE and SP need ED 4B
        // + 16rr, so LD SP,(nn) gives ED 7B.
        if (x.is(Kind::MemAddr)) {
            if (d.code == kHL || d.code == kIX || d.code == kIY) {
                if (d.code != kHL)
                    emit(d.code == kIX ? kPrefixIX : kPrefixIY);
                emit(0x2A);
            } else {
                emit({kPrefixED, 0x4B + 16 * d.code});
            }
            return emitWord(addressValue(x));
        }
        // LD SP,nn gives 31h and LD IX,nn gives DD 21, each followed by a little-endian word.
        if (x.is(Kind::Expr)) {
            if (d.code == kIX || d.code == kIY)
                emit({d.code == kIX ? kPrefixIX : kPrefixIY, 0x21});
            else
                emit(0x01 + 16 * d.code);
            return emitWord(wordValue(x));
        }
        // Extended syntax: a pair from a pair as two 8-bit loads (high half, then low half).
        if (s_.extendedSyntax && d.code <= kHL && x.is(Kind::Reg16) && x.code <= kHL)
            return emit({0x40 + 8 * (2 * d.code) + 2 * x.code, 0x40 + 8 * (2 * d.code + 1) + 2 * x.code + 1});
        // Pairs beyond HL, or pair copies without extended syntax, end here. With it, LD BC,DE
        // gives 42 4B, the codes of LD B,D and LD C,E.
        break;
    case Kind::MemBC:
    case Kind::MemDE:
        // LD (BC),A gives 02 and LD (DE),A gives 12. No other source is accepted.
        if (x.isReg(kRegA))
            return emit(d.is(Kind::MemBC) ? 0x02 : 0x12);
        break;
    case Kind::Special:
        // LD I,A gives ED 47 and LD R,A gives ED 4F.
        if (x.isReg(kRegA))
            return emit({kPrefixED, d.code == 0 ? 0x47 : 0x4F});
        break;
    case Kind::IndexHalf: {
        const int prefix = indexPrefix(d.code >> 1);
        const int field = 4 + (d.code & 1);
        // Sources are B..E or A, never H or L. LD IXH,B gives DD 60.
        if (regSource && (x.code <= 3 || x.code == kRegA))
            return emit({prefix, 0x40 + 8 * field + x.code});
        // A half of the other index register is refused, since one prefix cannot name both. LD
        // IYL,IYH gives FD 6C.
        if (x.is(Kind::IndexHalf) && (x.code >> 1) == (d.code >> 1))
            return emit({prefix, 0x40 + 8 * field + 4 + (x.code & 1)});
        // LD IXL,n gives DD 2E n.
        if (x.is(Kind::Expr))
            return emit({prefix, 0x06 + 8 * field, byteValue(x)});
        break;
    }
    // The address comes from the destination: LD (nn),A gives 32, LD (nn),HL gives 22 and LD
    // (nn),SP gives ED 73, each with the word after it.
    case Kind::MemAddr:
        if (x.isReg(kRegA)) {
            emit(0x32);
        } else if (x.is(Kind::Reg16) && x.code != kAF) {
            if (x.code == kHL)
                emit(0x22);
            else if (x.code == kIX || x.code == kIY)
                emit({x.code == kIX ? kPrefixIX : kPrefixIY, 0x22});
            else
                emit({kPrefixED, 0x43 + 16 * x.code});
        } else {
            break;
        }
        return emitWord(addressValue(d));
    default:
        break;
    }
    fail(letter::kInvalidArgument);
}

// RESLD, SETLD b,(IX+d),r: the result is also copied to r (op1 = C0 or 80 base).
void TZ80Encoding::bitOpCopy(const TZ80Instruction& ins, const TStringList& ops)
{
    // A missing third operand gets its own message instead of the general count error.
    checkOperandCount(ops, 3, 3, z80letter::kThirdParameterExpected);
    const Operand b = operand(ops, 0), m = operand(ops, 1), r = operand(ops, 2);
    requireExpression(b);
    if (!m.is(Kind::Indexed) || !r.is(Kind::Reg8))
        fail(letter::kInvalidArgument);
    const int bit = bitNumber(b);
    // SETLD 3,(IX+2),B gives DD CB 02 D8: C0h + 18h + 0, with the displacement before the final
    // byte.
    emit({indexPrefix(m.code), kPrefixCB, displacement(m), ins.op1 + 8 * bit + r.code});
}

// RLCLD ... SRLLD (IX+d),r (op1 = CB opcode for B).
void TZ80Encoding::rotateCopy(const TZ80Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const Operand m = operand(ops, 0), r = operand(ops, 1);
    if (!m.is(Kind::Indexed) || !r.is(Kind::Reg8))
        fail(letter::kInvalidArgument);
    // RLCLD (IY+1),A gives FD CB 01 07.
    emit({indexPrefix(m.code), kPrefixCB, displacement(m), ins.op1 + r.code});
}

// ---------------------------------------------------------------------------------------------
// The rows. Their order is the command numbering: 1..67 always, then 68.. for the undocumented
// instructions (Z80 with UNDOCINSTR) or for the Z180 additions.

namespace {

using E = TZ80Encoding;

// op1 and op2 are the opcode bases that each encoder reads in its own way, and the text holds the
// fixed bytes of the no-operand rows.
constexpr TZ80Instruction kBase[] = {
    {"ADC", &E::addWithCarry, 0x88, 0x4A, nullptr, false},
    {"ADD", &E::add, 0x80, 0xC6, nullptr, false},
    {"AND", &E::logical, 0xA0, 0xE6, nullptr, false},
    {"BIT", &E::bitOp, 0x40, 0, nullptr, false},
    {"CALL", &E::call, 0, 0, nullptr, true},
    {"CCF", &E::noOperand, 0, 0, "3F", false},
    {"CP", &E::compare, 0xB8, 0xFE, nullptr, false},
    {"CPD", &E::noOperand, 0, 0, "EDA9", false},
    {"CPDR", &E::noOperand, 0, 0, "EDB9", false},
    {"CPI", &E::noOperand, 0, 0, "EDA1", false},
    {"CPIR", &E::noOperand, 0, 0, "EDB1", false},
    {"CPL", &E::noOperand, 0, 0, "2F", false},
    {"DAA", &E::noOperand, 0, 0, "27", false},
    {"DEC", &E::incDec, 0x05, 0x0B, nullptr, false},
    {"DI", &E::noOperand, 0, 0, "F3", false},
    {"DJNZ", &E::decJumpNonZero, 0, 0, nullptr, false},
    {"EI", &E::noOperand, 0, 0, "FB", false},
    {"EX", &E::exchange, 0, 0, nullptr, false},
    {"EXX", &E::noOperand, 0, 0, "D9", false},
    {"HALT", &E::noOperand, 0, 0, "76", false},
    {"IM", &E::interruptMode, 0, 0, nullptr, false},
    {"IN", &E::in, 0, 0, nullptr, false},
    {"INC", &E::incDec, 0x04, 0x03, nullptr, false},
    {"IND", &E::noOperand, 0, 0, "EDAA", false},
    {"INDR", &E::noOperand, 0, 0, "EDBA", false},
    {"INI", &E::noOperand, 0, 0, "EDA2", false},
    {"INIR", &E::noOperand, 0, 0, "EDB2", false},
    {"JP", &E::jump, 0, 0, nullptr, true},
    {"JR", &E::jumpRelative, 0, 0, nullptr, true},
    {"LD", &E::load, 0, 0, nullptr, false},
    {"LDD", &E::noOperand, 0, 0, "EDA8", false},
    {"LDDR", &E::noOperand, 0, 0, "EDB8", false},
    {"LDI", &E::noOperand, 0, 0, "EDA0", false},
    {"LDIR", &E::noOperand, 0, 0, "EDB0", false},
    {"NEG", &E::noOperand, 0, 0, "ED44", false},
    {"NOP", &E::noOperand, 0, 0, "00", false},
    {"OR", &E::logical, 0xB0, 0xF6, nullptr, false},
    {"OTDR", &E::noOperand, 0, 0, "EDBB", false},
    {"OTIR", &E::noOperand, 0, 0, "EDB3", false},
    {"OUT", &E::out, 0, 0, nullptr, false},
    {"OUTD", &E::noOperand, 0, 0, "EDAB", false},
    {"OUTI", &E::noOperand, 0, 0, "EDA3", false},
    {"POP", &E::pushPop, 0xC1, 0, nullptr, false},
    {"PUSH", &E::pushPop, 0xC5, 0, nullptr, false},
    {"RES", &E::bitOp, 0x80, 0, nullptr, false},
    {"RET", &E::ret, 0, 0, nullptr, true},
    {"RETI", &E::noOperand, 0, 0, "ED4D", false},
    {"RETN", &E::noOperand, 0, 0, "ED45", false},
    {"RL", &E::rotate, 0x10, 0, nullptr, false},
    {"RLA", &E::noOperand, 0, 0, "17", false},
    {"RLCA", &E::noOperand, 0, 0, "07", false},
    {"RLC", &E::rotate, 0x00, 0, nullptr, false},
    {"RLD", &E::noOperand, 0, 0, "ED6F", false},
    {"RR", &E::rotate, 0x18, 0, nullptr, false},
    {"RRA", &E::noOperand, 0, 0, "1F", false},
    {"RRC", &E::rotate, 0x08, 0, nullptr, false},
    {"RRCA", &E::noOperand, 0, 0, "0F", false},
    {"RRD", &E::noOperand, 0, 0, "ED67", false},
    {"RST", &E::restart, 0, 0, nullptr, false},
    {"SBC", &E::addWithCarry, 0x98, 0x42, nullptr, false},
    {"SCF", &E::noOperand, 0, 0, "37", false},
    {"SET", &E::bitOp, 0xC0, 0, nullptr, false},
    {"SLA", &E::rotate, 0x20, 0, nullptr, false},
    {"SRA", &E::rotate, 0x28, 0, nullptr, false},
    {"SRL", &E::rotate, 0x38, 0, nullptr, false},
    {"SUB", &E::logical, 0x90, 0xD6, nullptr, false},
    {"XOR", &E::logical, 0xA8, 0xEE, nullptr, false},
};
// Adding or removing a row would shift every later command number, and this assertion stops that
// at compile time.
static_assert(std::size(kBase) == 67, "commands 1..67");

constexpr TZ80Instruction kUndocumented[] = {
    {"RESLD", &E::bitOpCopy, 0x80, 0, nullptr, false},
    {"RLLD", &E::rotateCopy, 0x10, 0, nullptr, false},
    {"RLCLD", &E::rotateCopy, 0x00, 0, nullptr, false},
    {"RRLD", &E::rotateCopy, 0x18, 0, nullptr, false},
    {"RRCLD", &E::rotateCopy, 0x08, 0, nullptr, false},
    {"SETLD", &E::bitOpCopy, 0xC0, 0, nullptr, false},
    {"SLALD", &E::rotateCopy, 0x20, 0, nullptr, false},
    {"SRALD", &E::rotateCopy, 0x28, 0, nullptr, false},
    {"SRLLD", &E::rotateCopy, 0x38, 0, nullptr, false},
    {"SL1", &E::rotate, 0x30, 0, nullptr, false},
    {"SL1LD", &E::rotateCopy, 0x30, 0, nullptr, false},
};
// The undocumented rows and the Z180 rows both begin at 68, so the same number names different
// commands on each variant.
static_assert(std::size(kUndocumented) == 11, "commands 68..78 of the Z80");

constexpr TZ80Instruction kZ180[] = {
    {"SLP", &E::noOperand, 0, 0, "ED76", false},
    {"MLT", &E::multiply, 0, 0, nullptr, false},
    {"IN0", &E::in0, 0, 0, nullptr, false},
    {"OUT0", &E::out0, 0, 0, nullptr, false},
    {"OTIM", &E::noOperand, 0, 0, "ED83", false},
    {"OTIMR", &E::noOperand, 0, 0, "ED93", false},
    {"OTDM", &E::noOperand, 0, 0, "ED8B", false},
    {"OTDMR", &E::noOperand, 0, 0, "ED9B", false},
    {"TSTIO", &E::testIo, 0, 0, nullptr, false},
    {"TST", &E::test, 0, 0, nullptr, false},
};
static_assert(std::size(kZ180) == 10, "commands 68..77 of the Z180");

// The command lists: the base rows, then the Z180's or the undocumented ones; the register
// names likewise.
using TCommandRow = const TZ80Instruction*;

// Lists pointers to rows of a static array at compile time, so the pointers stay valid for the
// whole program.
template <std::size_t N>
constexpr std::array<TCommandRow, N> rowsOf(const TZ80Instruction (&rows)[N])
{
    std::array<TCommandRow, N> list{};
    for (std::size_t i = 0; i < N; ++i)
        list[i] = &rows[i];
    return list;
}

// Copies a, then b, into one array of size N + M, so the base rows keep their positions 1..67 in
// each joined list.
template <typename T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> joined(const std::array<T, N>& a, const std::array<T, M>& b)
{
    std::array<T, N + M> list{};
    for (std::size_t i = 0; i < N; ++i)
        list[i] = a[i];
    for (std::size_t i = 0; i < M; ++i)
        list[N + i] = b[i];
    return list;
}

constexpr auto kBaseCommands = rowsOf(kBase);
constexpr auto kZ180Commands = joined(kBaseCommands, rowsOf(kZ180));
constexpr auto kUndocumentedCommands = joined(kBaseCommands, rowsOf(kUndocumented));

// The registers and the condition names. C appears once, since it is both a register and a
// condition.
constexpr std::array<const char*, 23> kRegisterNames = {"A",  "B",  "C",  "D",  "E",  "H", "L", "I",
                                                        "R",  "BC", "DE", "HL", "SP", "AF", "IX", "IY",
                                                        "Z",  "P",  "M",  "NZ", "NC", "PO", "PE"};
// The Z180 adds F, which IN0 F,(n) and IN F,(C) accept.
constexpr auto kZ180RegisterNames = joined(kRegisterNames, std::array<const char*, 1>{"F"});
// The undocumented set adds the index halves and F, which IN F,(C) accepts with undocInstr.
constexpr auto kUndocumentedRegisterNames =
    joined(kRegisterNames, std::array<const char*, 5>{"IXH", "IXL", "IYH", "IYL", "F"});

} // namespace

std::span<const TZ80Instruction* const> z80Mnemonics(const TZ80Settings& settings)
{
    // The Z180 check comes first, so with both settings on, the list has the Z180 rows and none of
    // the undocumented ones.
    if (settings.isZ180())
        return kZ180Commands;
    if (settings.undocInstr)
        return kUndocumentedCommands;
    return kBaseCommands;
}

std::span<const char* const> z80RegisterNames(const TZ80Settings& settings)
{
    // The same order as z80Mnemonics, so the names always match the chosen command list.
    if (settings.isZ180())
        return kZ180RegisterNames;
    if (settings.undocInstr)
        return kUndocumentedRegisterNames;
    return kRegisterNames;
}

// A fresh encoding is built for each instruction and the row's encoder is called through its
// member pointer. In each form, the choice of branch depends on operand kinds, not values, so pass
// 1 yields the same byte count as pass 2, only with zeros for values.
std::string z80Assemble(const TZ80Settings& settings, const TZ80Instruction& instruction, const TStringList& operands,
                        uint8_t pass)
{
    TZ80Encoding encoding(settings, pass);
    (encoding.*instruction.encode)(instruction, operands);
    return encoding.hex();
}
