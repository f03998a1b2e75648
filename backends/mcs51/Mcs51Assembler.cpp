// MCS-51 encoder. Operand texts come upper-cased and without blanks from the engine's line
// splitter; they are compared literally with the register and addressing forms.
#include "Mcs51Assembler.h"

#include <iterator>

#include "BackendFrame.h"

using namespace backend;
using namespace mcs51letter;

namespace {

// Kind is what classify finds in one operand text; Other is the fallback, and the encoder decides
// by the operand's position whether it is a direct address, a bit or a jump target.
enum class Kind : uint8_t {
    Register,  // R0..R7           code = n
    Indirect,  // @R0 @R1          code = i
    Acc,       // A
    Carry,     // C
    AB,        // AB
    Dptr,      // DPTR
    AtDptr,    // @DPTR
    AtADptr,   // @A+DPTR
    AtAPc,     // @A+PC
    Immediate, // #expression
    NotBit,    // /bit
    Other,     // a direct address or a bit, depending on the position
};

// code holds the register number 0..7 for Register and the index 0 or 1 for Indirect; text points
// at the string given to classify and is the only way later steps reach the expression.
struct Operand {
    Kind kind;
    int code = 0;
    const std::string* text = nullptr;
    bool is(Kind k) const { return kind == k; }
};

// The register and addressing forms are compared as whole texts, so "R8" or "@R2" fall through to
// Other and are then evaluated as expressions; only '#' and '/' are checked as prefixes.
Operand classify(const std::string& t)
{
    Operand o{Kind::Other, 0, &t};
    if (t.size() == 2 && t[0] == 'R' && t[1] >= '0' && t[1] <= '7')
        return o.kind = Kind::Register, o.code = t[1] - '0', o;
    // The digit of "@R0" or "@R1" becomes code, for example "@R1" gives 1.
    if (t == "@R0" || t == "@R1")
        return o.kind = Kind::Indirect, o.code = t[2] - '0', o;
    if (t == "A")
        return o.kind = Kind::Acc, o;
    if (t == "C")
        return o.kind = Kind::Carry, o;
    if (t == "AB")
        return o.kind = Kind::AB, o;
    if (t == "DPTR")
        return o.kind = Kind::Dptr, o;
    if (t == "@DPTR")
        return o.kind = Kind::AtDptr, o;
    if (t == "@A+DPTR")
        return o.kind = Kind::AtADptr, o;
    if (t == "@A+PC")
        return o.kind = Kind::AtAPc, o;
    // The empty check keeps t[0] from being read on an empty operand, which then ends as Other.
    if (!t.empty() && t[0] == '#')
        return o.kind = Kind::Immediate, o;
    if (!t.empty() && t[0] == '/')
        return o.kind = Kind::NotBit, o;
    return o;
}

// Direct address of the accumulator, used to reject MOV A,ACC.
constexpr int kAccumulatorSfr = 0xE0;

} // namespace

// One instance encodes one instruction: an encoder appends bytes, or, for BIT only, sets result.
// In pass 1 every evaluated value is 0, but the same number of bytes is emitted, so instruction
// lengths already match pass 2.
class TMcs51Encoding {
public:
    // pass2_ is true only for pass 2; any other pass number leaves all expressions unevaluated.
    TMcs51Encoding(const TMcs51Processor& processor, uint8_t pass) : p_(processor), pass2_(pass == 2) {}

    std::string hex() const { return bytes_.hex(); }

    void noOperand(const TMcs51Instruction&, const TStringList&);
    void fixedOperand(const TMcs51Instruction&, const TStringList&);
    void arithmetic(const TMcs51Instruction&, const TStringList&);
    void logical(const TMcs51Instruction&, const TStringList&);
    void exchange(const TMcs51Instruction&, const TStringList&);
    void exchangeDigit(const TMcs51Instruction&, const TStringList&);
    void incDec(const TMcs51Instruction&, const TStringList&);
    void bitOp(const TMcs51Instruction&, const TStringList&);
    void stack(const TMcs51Instruction&, const TStringList&);
    void compareJump(const TMcs51Instruction&, const TStringList&);
    void decJump(const TMcs51Instruction&, const TStringList&);
    void bitJump(const TMcs51Instruction&, const TStringList&);
    void relativeJump(const TMcs51Instruction&, const TStringList&);
    void absoluteJump(const TMcs51Instruction&, const TStringList&);
    void longJump(const TMcs51Instruction&, const TStringList&);
    void moveCode(const TMcs51Instruction&, const TStringList&);
    void moveExternal(const TMcs51Instruction&, const TStringList&);
    void move(const TMcs51Instruction&, const TStringList&);
    void bitDefinition(const TMcs51Instruction&, const TStringList&);

    // When non-empty, mcs51Assemble returns this instead of the hex bytes.
    std::string result;

private:
    static Operand operand(const TStringList& ops, std::size_t i) { return classify(ops.line(i)); }
    void emit(int b) { bytes_.add(b); }
    void emit(std::initializer_list<int> bs)
    {
        for (int b : bs)
            emit(b);
    }
    // The text after '#' is evaluated only in pass 2; pass 1 gives 0, so a label defined later
    // cannot fail here.
    int immediate(const Operand& o) const { return pass2_ ? EvalByte(o.text->substr(1)) : 0; }
    int direct(const Operand& o) const;
    int bit(const std::string& text) const;
    // Distance to the target from the end of an instruction of the given length.
    int relative(const Operand& target, int length) const;
    // Operand x of the accumulator forms (ADD A,x ...): base + 8 + n, base + 6 + i, base + 4 #n,
    // base + 5 direct.
    void accumulatorSource(const Operand& x, int base);

    const TMcs51Processor& p_;
    bool pass2_;
    TInstructionCode bytes_;
};

// A direct address is evaluated only in pass 2. It must lie in 0..255 and be marked in the
// variant's addresses table, otherwise letter O.
int TMcs51Encoding::direct(const Operand& o) const
{
    if (!pass2_)
        return 0;
    const int32_t v = evaluate(*o.text);
    if (v < 0 || v > 255)
        fail(letter::kOutOfRange);
    if (!p_.addresses[static_cast<std::size_t>(v)])
        fail(kNoSuchAddress);
    return v;
}

// A bit address, written "byte.bit" or as a bit address expression.
int TMcs51Encoding::bit(const std::string& t) const
{
    if (!pass2_)
        return 0;
    const std::size_t n = t.size();
    // The dotted form needs at least one character before ".n" and a bit number 0..7; anything
    // else is read as a plain bit address below.
    if (n > 2 && t[n - 2] == '.' && t[n - 1] >= '0' && t[n - 1] <= '7') {
        const int32_t byte = evaluate(t.substr(0, n - 2));
        const int number = t[n - 1] - '0';
        if (byte < 0 || byte > 255)
            fail(letter::kOutOfRange);
        // Bytes below 128 must lie in the bit-addressable RAM 20h..2Fh, eight bits per byte: byte
        // 25h bit 3 gives (25h-20h)*8+3 = 43 = 2Bh.
        if (byte < 128) {
            if (byte < 0x20 || byte > 0x2F)
                fail(letter::kOutOfRange);
            return (byte - 0x20) * 8 + number;
        }
        // An SFR byte must exist in the variant, be a multiple of 8 and have the bit listed in
        // p_.bits, indexed from 128: byte D0h bit 7 gives bit address D7h, bits index 57h.
        if (!p_.addresses[static_cast<std::size_t>(byte)])
            fail(kNoSuchAddress);
        if (byte % 8 != 0)
            fail(kNotBitAddressable);
        if (!p_.bits[static_cast<std::size_t>(byte + number - 128)])
            fail(kNoSuchBit);
        return byte + number;
    }
    // A plain expression is the bit address itself; values 0..127 are RAM bits accepted without a
    // lookup, 128..255 must be listed in p_.bits.
    const int32_t v = evaluate(t);
    if (v < 0 || v > 255)
        fail(letter::kOutOfRange);
    if (v >= 128 && !p_.bits[static_cast<std::size_t>(v - 128)])
        fail(kNoSuchBit);
    return v;
}

// The offset is counted from the address after the instruction, $ + length. For example SJMP at
// 100h to F0h gives F0h - 102h = -18, emitted as EEh. Offsets outside -128..127 fail with letter
// H. The 64-bit arithmetic keeps the subtraction from overflowing.
int TMcs51Encoding::relative(const Operand& target, int length) const
{
    if (!pass2_)
        return 0;
    const int64_t distance = int64_t(evaluate(*target.text)) - (int64_t(evaluate("$")) + length);
    if (distance < -128 || distance > 127)
        fail(kUnreachable);
    return static_cast<int>(distance) & 0xFF;
}

// For example ADD A,R3 with base 20h gives 2Bh, and ADD A,@R1 gives 27h. A, C, DPTR, /bit and the
// other fixed forms fail.
void TMcs51Encoding::accumulatorSource(const Operand& x, int base)
{
    switch (x.kind) {
    case Kind::Register:
        return emit(base + 8 + x.code);
    case Kind::Indirect:
        return emit(base + 6 + x.code);
    case Kind::Immediate:
        return emit({base + 4, immediate(x)});
    case Kind::Other:
        return emit({base + 5, direct(x)});
    default:
        fail(letter::kInvalidArgument);
    }
}

void TMcs51Encoding::noOperand(const TMcs51Instruction& ins, const TStringList& ops)
{
    // Exactly zero operands are allowed.
    checkOperandCount(ops, 0, 0);
    emit(ins.opcode);
}

// DA A, DIV AB, MUL AB, JMP @A+DPTR, RL A, RLC A, RR A, RRC A, SWAP A.
void TMcs51Encoding::fixedOperand(const TMcs51Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    // The single operand must equal the row's fixed text literally, for example "AB" for DIV.
    if (ops.line(0) != ins.fixed)
        fail(letter::kInvalidArgument);
    emit(ins.opcode);
}

// ADD, ADDC, SUBB A,x.
void TMcs51Encoding::arithmetic(const TMcs51Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    // The first operand must be A; the second picks the opcode through accumulatorSource.
    if (!operand(ops, 0).is(Kind::Acc))
        fail(letter::kInvalidArgument);
    accumulatorSource(operand(ops, 1), ins.opcode);
}

// ANL, ORL, XRL: A,x; direct,A; direct,#n; ANL and ORL also C,bit and C,/bit.
void TMcs51Encoding::logical(const TMcs51Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    // base is 50h for ANL, 40h for ORL and 60h for XRL; the carry forms below test these values.
    const Operand d = operand(ops, 0), x = operand(ops, 1);
    const int base = ins.opcode;
    if (d.is(Kind::Acc))
        return accumulatorSource(x, base);
    if (d.is(Kind::Carry) && base != 0x60) { // XRL has no carry forms
        const bool anl = base == 0x50;
        // C,bit gives 82h for ANL and 72h for ORL; C,/bit gives B0h and A0h, with the '/' removed
        // before evaluation.
        if (x.is(Kind::Other))
            return emit({anl ? 0x82 : 0x72, bit(*x.text)});
        if (x.is(Kind::NotBit))
            return emit({anl ? 0xB0 : 0xA0, bit(x.text->substr(1))});
        fail(letter::kInvalidArgument);
    }
    if (d.is(Kind::Other)) {
        if (x.is(Kind::Acc))
            return emit({base + 2, direct(d)});
        // The bytes are opcode, address, data: ORL 30h,#1 gives 43h 30h 01h.
        if (x.is(Kind::Immediate)) {
            const int address = direct(d);
            return emit({base + 3, address, immediate(x)});
        }
    }
    fail(letter::kInvalidArgument);
}

void TMcs51Encoding::exchange(const TMcs51Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const Operand d = operand(ops, 0), x = operand(ops, 1);
    // XCH uses base C0h: Rn C8h+n, @Ri C6h+i, direct C5h. The immediate form is rejected because
    // C4h is SWAP A.
    if (!d.is(Kind::Acc) || x.is(Kind::Immediate))
        fail(letter::kInvalidArgument);
    accumulatorSource(x, 0xC0);
}

void TMcs51Encoding::exchangeDigit(const TMcs51Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const Operand d = operand(ops, 0), x = operand(ops, 1);
    if (!d.is(Kind::Acc) || !x.is(Kind::Indirect))
        fail(letter::kInvalidArgument);
    // XCHD A,@Ri gives D6h+i.
    emit(0xD6 + x.code);
}

// INC (base 00h, also DPTR) and DEC (base 10h).
void TMcs51Encoding::incDec(const TMcs51Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const Operand x = operand(ops, 0);
    const int base = ins.opcode;
    // INC and DEC share the layout base+4 A, base+5 direct, base+6+i, base+8+n.
    switch (x.kind) {
    case Kind::Acc:
        return emit(base + 4);
    case Kind::Register:
        return emit(base + 8 + x.code);
    case Kind::Indirect:
        return emit(base + 6 + x.code);
    case Kind::Other:
        return emit({base + 5, direct(x)});
    // Only INC (base 00h) has a DPTR form, A3h; DEC DPTR falls through to the error.
    case Kind::Dptr:
        if (base == 0x00)
            return emit(0xA3);
        break;
    default:
        break;
    }
    fail(letter::kInvalidArgument);
}

// CLR (C2h), CPL (B2h), SETB (D2h): bit at the base, C at base + 1, A at base + 2 (not SETB).
void TMcs51Encoding::bitOp(const TMcs51Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const Operand x = operand(ops, 0);
    const int base = ins.opcode;
    // C uses base+1: CLR C C3h, CPL C B3h, SETB C D3h.
    if (x.is(Kind::Carry))
        return emit(base + 1);
    // CLR A is E4h and CPL A F4h, away from the bit-opcode layout; SETB A is rejected.
    if (x.is(Kind::Acc) && base != 0xD2)
        return emit(base == 0xC2 ? 0xE4 : 0xF4);
    if (x.is(Kind::Other))
        return emit({base, bit(*x.text)});
    fail(letter::kInvalidArgument);
}

void TMcs51Encoding::stack(const TMcs51Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const Operand x = operand(ops, 0);
    // PUSH and POP take only a direct address; registers such as R0 or A classify otherwise and
    // fail.
    if (!x.is(Kind::Other))
        fail(letter::kInvalidArgument);
    emit({ins.opcode, direct(x)});
}

void TMcs51Encoding::compareJump(const TMcs51Instruction&, const TStringList& ops)
{
    // CJNE needs three operands, and the letter for a missing third parameter is passed to the
    // count check.
    checkOperandCount(ops, 3, 3, kThirdParameterExpected);
    const Operand a = operand(ops, 0), b = operand(ops, 1), target = operand(ops, 2);
    int opcode;
    // A,#n gives B4h, A,direct B5h, Rn,#n B8h+n and @Ri,#n B6h+i; every form is three bytes long.
    if (a.is(Kind::Acc) && b.is(Kind::Immediate))
        opcode = 0xB4;
    else if (a.is(Kind::Acc) && b.is(Kind::Other))
        opcode = 0xB5;
    else if (a.is(Kind::Register) && b.is(Kind::Immediate))
        opcode = 0xB8 + a.code;
    else if (a.is(Kind::Indirect) && b.is(Kind::Immediate))
        opcode = 0xB6 + a.code;
    else
        fail(letter::kInvalidArgument);
    const int distance = relative(target, 3);
    // The second byte is a direct address only for B5h; every other form carries immediate data.
    emit({opcode, opcode == 0xB5 ? direct(b) : immediate(b), distance});
}

void TMcs51Encoding::decJump(const TMcs51Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const Operand r = operand(ops, 0), target = operand(ops, 1);
    // DJNZ Rn is two bytes (D8h+n, offset), so its offset is counted from $ + 2; the direct form
    // is three bytes (D5h, address, offset).
    if (r.is(Kind::Register))
        return emit({0xD8 + r.code, relative(target, 2)});
    if (r.is(Kind::Other)) {
        const int distance = relative(target, 3);
        return emit({0xD5, direct(r), distance});
    }
    fail(letter::kInvalidArgument);
}

// JB (20h), JNB (30h), JBC (10h) bit,target.
void TMcs51Encoding::bitJump(const TMcs51Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const Operand b = operand(ops, 0), target = operand(ops, 1);
    if (!b.is(Kind::Other))
        fail(letter::kInvalidArgument);
    // JB, JNB and JBC are three bytes: opcode, bit address, offset.
    const int distance = relative(target, 3);
    emit({ins.opcode, bit(*b.text), distance});
}

// SJMP, JC, JNC, JZ, JNZ target.
void TMcs51Encoding::relativeJump(const TMcs51Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    // These jumps are two bytes, so the offset is counted from $ + 2.
    emit({ins.opcode, relative(operand(ops, 0), 2)});
}

// AJMP (01h), ACALL (11h): the target must lie in the 2K page of the next instruction.
void TMcs51Encoding::absoluteJump(const TMcs51Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    int target = 0;
    // In pass 1 the target stays 0, which still emits two bytes. In pass 2 bits 11..15 of the
    // target must equal those of $ + 2, otherwise letter I.
    if (pass2_) {
        target = EvalAddress(ops.line(0));
        const int32_t next = evaluate("$") + 2;
        if ((target & 0xF800) != (next & 0xF800))
            fail(kOtherPage);
    }
    // Target bits 8..10 go into opcode bits 5..7: AJMP 345h gives (3 << 5) | 01h = 61h, then 45h.
    emit({((target >> 8) & 7) << 5 | ins.opcode, target & 0xFF});
}

// LJMP (02h), LCALL (12h): address high byte first.
void TMcs51Encoding::longJump(const TMcs51Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const int target = pass2_ ? EvalAddress(ops.line(0)) : 0;
    // LCALL 1234h gives 12h 12h 34h.
    emit({ins.opcode, target >> 8, target & 0xFF});
}

void TMcs51Encoding::moveCode(const TMcs51Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const Operand d = operand(ops, 0), x = operand(ops, 1);
    // MOVC has only A,@A+DPTR (93h) and A,@A+PC (83h).
    if (d.is(Kind::Acc) && x.is(Kind::AtADptr))
        return emit(0x93);
    if (d.is(Kind::Acc) && x.is(Kind::AtAPc))
        return emit(0x83);
    fail(letter::kInvalidArgument);
}

void TMcs51Encoding::moveExternal(const TMcs51Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    // The variant's externalData flag is checked before the operands, so on a variant without it
    // any two-operand MOVX fails with letter N.
    if (!p_.externalData)
        fail(kNotAvailable);
    const Operand d = operand(ops, 0), x = operand(ops, 1);
    if (d.is(Kind::Acc) && x.is(Kind::Indirect))
        return emit(0xE2 + x.code);
    if (d.is(Kind::Acc) && x.is(Kind::AtDptr))
        return emit(0xE0);
    if (d.is(Kind::Indirect) && x.is(Kind::Acc))
        return emit(0xF2 + d.code);
    if (d.is(Kind::AtDptr) && x.is(Kind::Acc))
        return emit(0xF0);
    fail(letter::kInvalidArgument);
}

void TMcs51Encoding::move(const TMcs51Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const Operand d = operand(ops, 0), x = operand(ops, 1);
    // The destination's kind picks the group; each group tries its source forms and breaks to the
    // shared error.
    switch (d.kind) {
    case Kind::Acc:
        if (x.is(Kind::Other)) {
            const int address = direct(x);
            // The check runs only in pass 2, because in pass 1 direct returns 0.
            if (pass2_ && address == kAccumulatorSfr)
                fail(kMovAAcc);
            return emit({0xE5, address});
        }
        if (x.is(Kind::Immediate))
            return emit({0x74, immediate(x)});
        // A,Rn gives E8h+n and A,@Ri E6h+i, the accumulator layout with base E0h.
        if (x.is(Kind::Register) || x.is(Kind::Indirect))
            return accumulatorSource(x, 0xE0);
        break;
    case Kind::Register:
        if (x.is(Kind::Acc))
            return emit(0xF8 + d.code);
        if (x.is(Kind::Immediate))
            return emit({0x78 + d.code, immediate(x)});
        if (x.is(Kind::Other))
            return emit({0xA8 + d.code, direct(x)});
        break;
    case Kind::Indirect:
        if (x.is(Kind::Acc))
            return emit(0xF6 + d.code);
        if (x.is(Kind::Immediate))
            return emit({0x76 + d.code, immediate(x)});
        if (x.is(Kind::Other))
            return emit({0xA6 + d.code, direct(x)});
        break;
    case Kind::Dptr:
        if (x.is(Kind::Immediate)) {
            // MOV DPTR,#data16 evaluates the text after '#' as an address and emits high byte then
            // low byte.
            const int value = pass2_ ? EvalAddress(x.text->substr(1)) : 0;
            return emit({0x90, value >> 8, value & 0xFF});
        }
        break;
    case Kind::Carry:
        // MOV C,bit gives A2h; MOV bit,C below gives 92h.
        if (x.is(Kind::Other))
            return emit({0xA2, bit(*x.text)});
        break;
    case Kind::Other:
        if (x.is(Kind::Carry))
            return emit({0x92, bit(*d.text)});
        if (x.is(Kind::Acc))
            return emit({0xF5, direct(d)});
        if (x.is(Kind::Register))
            return emit({0x88 + x.code, direct(d)});
        if (x.is(Kind::Indirect))
            return emit({0x86 + x.code, direct(d)});
        if (x.is(Kind::Immediate)) {
            const int address = direct(d);
            return emit({0x75, address, immediate(x)});
        }
        // The source address comes before the destination: MOV 30h,40h gives 85h 40h 30h.
        if (x.is(Kind::Other)) {
            const int source = direct(x);
            return emit({0x85, source, direct(d)});
        }
        break;
    default:
        break;
    }
    fail(letter::kInvalidArgument);
}

// BIT: defines the line's label as a bit address; evaluated in both passes.
void TMcs51Encoding::bitDefinition(const TMcs51Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    // Setting pass2_ makes bit() evaluate already in pass 1. result gets "LD" followed by
    // ByteToHex of the bit address, and then replaces the hex bytes.
    pass2_ = true; // the label needs its value already in pass 1
    result = "LD" + ByteToHex(bit(ops.line(0)));
}

namespace {

using E = TMcs51Encoding;

// A row's position is its command number minus one, so the engine's command numbers depend on this
// order; opcode is the base the row's encoder adds to, and 0 where the encoder ignores it.
constexpr TMcs51Instruction kInstructions[] = {
    {"ACALL", &E::absoluteJump, 0x11, nullptr},
    {"ADD", &E::arithmetic, 0x20, nullptr},
    {"ADDC", &E::arithmetic, 0x30, nullptr},
    {"AJMP", &E::absoluteJump, 0x01, nullptr},
    {"ANL", &E::logical, 0x50, nullptr},
    {"CJNE", &E::compareJump, 0, nullptr},
    {"CLR", &E::bitOp, 0xC2, nullptr},
    {"CPL", &E::bitOp, 0xB2, nullptr},
    {"DA", &E::fixedOperand, 0xD4, "A"},
    {"DEC", &E::incDec, 0x10, nullptr},
    {"DIV", &E::fixedOperand, 0x84, "AB"},
    {"DJNZ", &E::decJump, 0, nullptr},
    {"INC", &E::incDec, 0x00, nullptr},
    {"JB", &E::bitJump, 0x20, nullptr},
    {"JBC", &E::bitJump, 0x10, nullptr},
    {"JC", &E::relativeJump, 0x40, nullptr},
    {"JMP", &E::fixedOperand, 0x73, "@A+DPTR"},
    {"JNB", &E::bitJump, 0x30, nullptr},
    {"JNC", &E::relativeJump, 0x50, nullptr},
    {"JNZ", &E::relativeJump, 0x70, nullptr},
    {"JZ", &E::relativeJump, 0x60, nullptr},
    {"LCALL", &E::longJump, 0x12, nullptr},
    {"LJMP", &E::longJump, 0x02, nullptr},
    {"MOV", &E::move, 0, nullptr},
    {"MOVC", &E::moveCode, 0, nullptr},
    {"MOVX", &E::moveExternal, 0, nullptr},
    {"MUL", &E::fixedOperand, 0xA4, "AB"},
    {"NOP", &E::noOperand, 0x00, nullptr},
    {"ORL", &E::logical, 0x40, nullptr},
    {"POP", &E::stack, 0xD0, nullptr},
    {"PUSH", &E::stack, 0xC0, nullptr},
    {"RET", &E::noOperand, 0x22, nullptr},
    {"RETI", &E::noOperand, 0x32, nullptr},
    {"RL", &E::fixedOperand, 0x23, "A"},
    {"RLC", &E::fixedOperand, 0x33, "A"},
    {"RR", &E::fixedOperand, 0x03, "A"},
    {"RRC", &E::fixedOperand, 0x13, "A"},
    {"SETB", &E::bitOp, 0xD2, nullptr},
    {"SJMP", &E::relativeJump, 0x80, nullptr},
    {"SUBB", &E::arithmetic, 0x90, nullptr},
    {"SWAP", &E::fixedOperand, 0xC4, "A"},
    {"XCH", &E::exchange, 0xC0, nullptr},
    {"XCHD", &E::exchangeDigit, 0xD6, nullptr},
    {"XRL", &E::logical, 0x60, nullptr},
    {"BIT", &E::bitDefinition, 0, nullptr},
};
// The row count is fixed at 45, and a row added or removed breaks the build here.
static_assert(std::size(kInstructions) == 45, "commands 1..45");

// Follow the mnemonics in the command list; unlike hiliteRegisters, B is absent.
constexpr const char* kRegisterNames[] = {"A",  "C",  "AB", "DPTR", "R0", "R1", "R2",
                                          "R3", "R4", "R5", "R6",   "R7", "PC"};

} // namespace

std::span<const TMcs51Instruction> mcs51Instructions() { return kInstructions; }
std::span<const char* const> mcs51RegisterNames() { return kRegisterNames; }

// A fresh encoding is made for each call and the row's member pointer encodes the operands; errors
// leave through fail before anything is returned.
std::string mcs51Assemble(const TMcs51Processor& processor, const TMcs51Instruction& instruction,
                          const TStringList& operands, uint8_t pass)
{
    TMcs51Encoding encoding(processor, pass);
    (encoding.*instruction.encode)(instruction, operands);
    return encoding.result.empty() ? encoding.hex() : encoding.result;
}
