// MCS-48 encoder. Operand texts are compared literally with the fixed forms; anything else is
// immediate data (written "#n" when the settings ask for it).
#include "Mcs48Assembler.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "BackendFrame.h"

using namespace backend;
using namespace mcs48letter;

namespace {

// Each constant holds the one bit of its processor type, so types combine with | into the masks
// that the instruction table and is() test.
constexpr TMcs48Types k8039 = typeBit(TMcs48Type::T8039), k8048 = typeBit(TMcs48Type::T8048),
                      k8049 = typeBit(TMcs48Type::T8049), k8021 = typeBit(TMcs48Type::T8021),
                      k8022 = typeBit(TMcs48Type::T8022);
constexpr TMcs48Types kAll = k8039 | k8048 | k8049 | k8021 | k8022;
constexpr TMcs48Types kFull = k8039 | k8048 | k8049; // the types with the whole instruction set
// Every type but the 8021. DIS, EN, JNT0 and JT0 are available on these types, and SEL is listed
// on them.
constexpr TMcs48Types kNot8021 = kAll & ~k8021;

// These operand texts are never data. With the "#" rule off, isImmediate treats any text outside
// this list and outside R0..R7 as an expression. The match is exact, so a text spelled differently
// from these falls to immediate data.
constexpr std::array<std::string_view, 28> kFixedForms = {
    "A", "C",     "@R0", "@R1", "@A", "P0",  "P1",  "P2",  "BUS", "P4",  "P5",  "P6",  "P7",  "F0",
    "F1", "I", "TCNTI", "TCNT", "CNT", "T",  "CLK", "PSW", "MB0", "MB1", "RB0", "RB1", "AN0", "AN1"};

// R0..R7: the register number, else -1.
int registerNumber(const std::string& t) { return t.size() == 2 && t[0] == 'R' && t[1] >= '0' && t[1] <= '7' ? t[1] - '0' : -1; }
// @R0, @R1: the register number, else -1.
int indirectNumber(const std::string& t) { return t == "@R0" ? 0 : t == "@R1" ? 1 : -1; }
// P4..P7: 0..3, else -1.
int expanderPort(const std::string& t) { return t.size() == 2 && t[0] == 'P' && t[1] >= '4' && t[1] <= '7' ? t[1] - '4' : -1; }
// True for R0..R7 and the listed forms. "R8" and "P3" are not fixed forms, so without the "#" rule
// they count as immediate data.
bool isFixedForm(const std::string& t)
{
    return registerNumber(t) >= 0 || std::find(kFixedForms.begin(), kFixedForms.end(), t) != kFixedForms.end();
}

// Opcode of JMP, used when conditional jumps are expanded; the JMP row has the same op1.
constexpr int kJmp = 0x04;

} // namespace

// Builds the bytes of one instruction. mcs48Assemble creates one per call and calls the encoder
// named by the table row. The encoder checks the operands, reports errors through fail() and
// appends bytes to bytes_, and hex() then gives the result. Outside pass 2, immediate values and
// jump targets are not evaluated and stand as 0. The same bytes are still emitted, so the byte
// count never depends on those values.
class TMcs48Encoding {
public:
    // Only pass 2 counts as the final pass; any other pass number encodes like pass 1.
    TMcs48Encoding(const TMcs48Settings& settings, uint8_t pass) : s_(settings), pass2_(pass == 2) {}

    std::string hex() const { return bytes_.hex(); }

    void noOperand(const TMcs48Instruction&, const TStringList&);
    void fixedOperand(const TMcs48Instruction&, const TStringList&);
    void accumulator(const TMcs48Instruction&, const TStringList&);
    void logical(const TMcs48Instruction&, const TStringList&);
    void expanderLogical(const TMcs48Instruction&, const TStringList&);
    void exchange(const TMcs48Instruction&, const TStringList&);
    void exchangeDigit(const TMcs48Instruction&, const TStringList&);
    void increment(const TMcs48Instruction&, const TStringList&);
    void decrement(const TMcs48Instruction&, const TStringList&);
    void clearComplement(const TMcs48Instruction&, const TStringList&);
    void interrupt(const TMcs48Instruction&, const TStringList&);
    void in(const TMcs48Instruction&, const TStringList&);
    void inBus(const TMcs48Instruction&, const TStringList&);
    void outLatch(const TMcs48Instruction&, const TStringList&);
    void moveExternal(const TMcs48Instruction&, const TStringList&);
    void movePage3(const TMcs48Instruction&, const TStringList&);
    void select(const TMcs48Instruction&, const TStringList&);
    void start(const TMcs48Instruction&, const TStringList&);
    void longJump(const TMcs48Instruction&, const TStringList&);
    void decJump(const TMcs48Instruction&, const TStringList&);
    void conditionalJump(const TMcs48Instruction&, const TStringList&);
    void move(const TMcs48Instruction&, const TStringList&);

private:
    bool is(TMcs48Types types) const { return (typeBit(s_.type) & types) != 0; }
    void emit(int b) { bytes_.add(b); }
    void emit(std::initializer_list<int> bs)
    {
        for (int b : bs)
            emit(b);
    }
    // Immediate data: "#n" with the "#" rule, else any text that is no fixed form.
    bool isImmediate(const std::string& t) const { return s_.immediateNeedsHash ? !t.empty() && t[0] == '#' : !isFixedForm(t); }
    int immediate(const std::string& t) const;
    // A jump target, checked against the program memory of the type.
    int target(const std::string& t) const;
    // Bits 8..10 of the address go into bits 5..7 of the opcode, and the low byte follows. JMP
    // 345h gives (3 << 5) | 04h = 64h, then 45h. Bits above 10 are masked off.
    void emitJump(int opcode, int address) { emit({(((address >> 8) & 7) << 5) | opcode, address & 0xFF}); }
    // The second byte of a short jump: the target must lie in the page of that byte.
    int samePage(int address, int targetAddress) const;

    // This is a reference, so the settings must outlive the encoding, as they do within
    // mcs48Assemble.
    const TMcs48Settings& s_;
    bool pass2_;
    TInstructionCode bytes_;
};

// The form is checked in every pass, so a wrong operand is already reported in pass 1. The value
// is evaluated only in pass 2, after the "#" is stripped when the rule asks for it: "#12" is
// evaluated as "12".
int TMcs48Encoding::immediate(const std::string& t) const
{
    if (!isImmediate(t))
        fail(letter::kInvalidArgument);
    if (!pass2_)
        return 0;
    return EvalByte(s_.immediateNeedsHash ? t.substr(1) : t);
}

// Pass 1 returns 0 without evaluating, so labels defined later do not matter there. In pass 2 the
// address must lie between 0 and the highest program address of the type.
int TMcs48Encoding::target(const std::string& t) const
{
    if (!pass2_)
        return 0;
    const int32_t address = evaluate(t);
    if (address < 0 || address > s_.highestAddress())
        fail(kOutOfAddressRange);
    return address;
}

// Compares everything above the low eight bits. A second byte at 1FFh and a target at 205h lie in
// pages 100h and 200h, which fails with kOtherPage. The check runs only in pass 2, and the low
// byte of the target is returned.
int TMcs48Encoding::samePage(int byteAddress, int targetAddress) const
{
    if (pass2_ && (byteAddress & ~0xFF) != (targetAddress & ~0xFF))
        fail(kOtherPage);
    return targetAddress & 0xFF;
}

void TMcs48Encoding::noOperand(const TMcs48Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 0, 0);
    emit(ins.op1);
}

// DA RL RLC RR RRC SWAP "A", JMPP "@A", ENT0 "CLK", STOP "TCNT".
void TMcs48Encoding::fixedOperand(const TMcs48Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    if (ops.line(0) != ins.fixed)
        fail(letter::kInvalidArgument);
    emit(ins.op1);
}

// ADD ADDC XRL A,x (op1 = A,@R0; op2 = A,#n); ANL and ORL go through here for their A forms.
void TMcs48Encoding::accumulator(const TMcs48Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    if (ops.line(0) != "A")
        fail(letter::kInvalidArgument);
    const std::string& x = ops.line(1);
    // Rn gives op1 + 8 + n and @Ri gives op1 + i, so ADD A,R3 is 60h + 8 + 3 = 6Bh and ADD A,@R1
    // is 61h. Anything else goes to immediate(): ADD A,#5 gives 03h 05h.
    if (const int r = registerNumber(x); r >= 0)
        return emit(ins.op1 + 8 + r);
    if (const int i = indirectNumber(x); i >= 0)
        return emit(ins.op1 + i);
    emit({ins.op2, immediate(x)});
}

// ANL ORL: the A forms, and BUS,#n / P1,#n / P2,#n (op2 + 45h = the BUS form).
void TMcs48Encoding::logical(const TMcs48Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const std::string& d = ops.line(0);
    // 0 is BUS, 1 is P1 and 2 is P2. Any other destination is handled as an accumulator form,
    // which then requires "A".
    const int port = d == "BUS" ? 0 : d == "P1" ? 1 : d == "P2" ? 2 : -1;
    if (port < 0)
        return accumulator(ins, ops);
    // The BUS form needs the 8048 or 8049; the port forms need any of the three full types.
    if (port == 0 && !is(k8048 | k8049))
        fail(kNotAvailable);
    if (port > 0 && !is(kFull))
        fail(kNotAvailable);
    // ANL has op2 53h, so BUS, P1 and P2 give 98h, 99h and 9Ah; ORL with op2 43h gives 88h, 89h
    // and 8Ah. The data byte follows.
    emit({ins.op2 + 0x45 + port, immediate(ops.line(1))});
}

// ANLD ORLD P4..P7,A.
void TMcs48Encoding::expanderLogical(const TMcs48Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    // P4..P7 map to 0..3 and are added to op1, so ANLD P5,A gives 9Ch + 1 = 9Dh.
    const int p = expanderPort(ops.line(0));
    if (p < 0 || ops.line(1) != "A")
        fail(letter::kInvalidArgument);
    emit(ins.op1 + p);
}

void TMcs48Encoding::exchange(const TMcs48Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    if (ops.line(0) != "A")
        fail(letter::kInvalidArgument);
    // XCH A,Rn is 28h + n and XCH A,@Ri is 20h + i; no other source is accepted.
    if (const int r = registerNumber(ops.line(1)); r >= 0)
        return emit(0x28 + r);
    if (const int i = indirectNumber(ops.line(1)); i >= 0)
        return emit(0x20 + i);
    fail(letter::kInvalidArgument);
}

void TMcs48Encoding::exchangeDigit(const TMcs48Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const int i = indirectNumber(ops.line(1));
    if (ops.line(0) != "A" || i < 0)
        fail(letter::kInvalidArgument);
    emit(0x30 + i);
}

void TMcs48Encoding::increment(const TMcs48Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const std::string& x = ops.line(0);
    if (x == "A")
        return emit(0x17);
    if (const int r = registerNumber(x); r >= 0)
        return emit(0x18 + r);
    if (const int i = indirectNumber(x); i >= 0)
        return emit(0x10 + i);
    fail(letter::kInvalidArgument);
}

void TMcs48Encoding::decrement(const TMcs48Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const std::string& x = ops.line(0);
    if (x == "A")
        return emit(0x07);
    // DEC Rn exists only on the full types. On the 8021 and 8022 it is reported as an invalid
    // argument, not as kNotAvailable.
    if (const int r = registerNumber(x); r >= 0 && is(kFull))
        return emit(0xC8 + r);
    fail(letter::kInvalidArgument);
}

// CLR (op1 27h) and CPL (op1 37h) A, C, F0, F1.
void TMcs48Encoding::clearComplement(const TMcs48Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const std::string& x = ops.line(0);
    // CLR and CPL share this encoder, and the op1 of the row tells them apart.
    const bool clear = ins.op1 == 0x27;
    if (x == "A")
        return emit(ins.op1);
    if (x == "C")
        return emit(clear ? 0x97 : 0xA7);
    // F1 lies 20h above F0: CLR F1 is 85h + 20h = A5h and CPL F1 is 95h + 20h = B5h. The flags
    // need a full type.
    if ((x == "F0" || x == "F1") && is(kFull))
        return emit((clear ? 0x85 : 0x95) + (x == "F1" ? 0x20 : 0));
    fail(letter::kInvalidArgument);
}

// DIS (15h) and EN (05h) I, TCNTI.
void TMcs48Encoding::interrupt(const TMcs48Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const std::string& x = ops.line(0);
    if (x == "I")
        return emit(ins.op1);
    // TCNTI lies 20h above I, so EN TCNTI is 25h and DIS TCNTI is 35h.
    if (x == "TCNTI")
        return emit(ins.op1 + 0x20);
    fail(letter::kInvalidArgument);
}

void TMcs48Encoding::in(const TMcs48Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const std::string& p = ops.line(1);
    if (ops.line(0) == "A") {
        if (p == "P1")
            return emit(0x09);
        if (p == "P2")
            return emit(0x0A);
        // IN A,P0 is accepted only on the 8021 and 8022. It shares the byte 08h with INS A,BUS of
        // the other types.
        if (p == "P0" && is(k8021 | k8022))
            return emit(0x08);
    }
    fail(letter::kInvalidArgument);
}

void TMcs48Encoding::inBus(const TMcs48Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    if (ops.line(0) != "A" || ops.line(1) != "BUS")
        fail(letter::kInvalidArgument);
    emit(0x08);
}

void TMcs48Encoding::outLatch(const TMcs48Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const std::string& p = ops.line(0);
    if (ops.line(1) == "A") {
        if (p == "P1")
            return emit(0x39);
        if (p == "P2")
            return emit(0x3A);
        // P0 is accepted only on the 8021 and 8022, and BUS only on the full types; elsewhere both
        // are reported as invalid arguments.
        if (p == "P0" && is(k8021 | k8022))
            return emit(0x90);
        if (p == "BUS" && is(kFull))
            return emit(0x02);
    }
    fail(letter::kInvalidArgument);
}

void TMcs48Encoding::moveExternal(const TMcs48Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    // The direction decides the base: A,@Ri gives 80h + i and @Ri,A gives 90h + i.
    if (const int i = indirectNumber(ops.line(1)); ops.line(0) == "A" && i >= 0)
        return emit(0x80 + i);
    if (const int i = indirectNumber(ops.line(0)); ops.line(1) == "A" && i >= 0)
        return emit(0x90 + i);
    fail(letter::kInvalidArgument);
}

void TMcs48Encoding::movePage3(const TMcs48Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    if (ops.line(0) != "A" || ops.line(1) != "@A")
        fail(letter::kInvalidArgument);
    emit(0xE3);
}

void TMcs48Encoding::select(const TMcs48Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const std::string& x = ops.line(0);
    struct Choice {
        const char* text;
        int opcode;
        TMcs48Types types;
    };
    // A text is accepted only on the types of its row. MB0..RB1 need a full type and AN0 and AN1
    // need the 8022; otherwise the loop ends in kInvalidArgument. The SEL row is available on
    // every type, so on the 8021 every SEL ends there.
    static constexpr Choice kChoices[] = {{"MB0", 0xE5, kFull}, {"MB1", 0xF5, kFull}, {"RB0", 0xC5, kFull},
                                          {"RB1", 0xD5, kFull}, {"AN0", 0x95, k8022}, {"AN1", 0x85, k8022}};
    for (const Choice& c : kChoices)
        if (x == c.text && is(c.types))
            return emit(c.opcode);
    fail(letter::kInvalidArgument);
}

void TMcs48Encoding::start(const TMcs48Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const std::string& x = ops.line(0);
    if (x == "CNT")
        return emit(0x45);
    if (x == "T")
        return emit(0x55);
    fail(letter::kInvalidArgument);
}

// JMP (04h) and CALL (14h): 11-bit address, bits 8..10 in the opcode.
void TMcs48Encoding::longJump(const TMcs48Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    // In pass 1 the target is 0, so the opcode carries no page bits; the length is two bytes
    // either way.
    emitJump(ins.op1, target(ops.line(0)));
}

// DJNZ Rn,target: the target in the page of the second byte.
void TMcs48Encoding::decJump(const TMcs48Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    // Only R0..R7 can be counted down; the register number is added to E8h.
    const int r = registerNumber(ops.line(0));
    if (r < 0)
        fail(letter::kInvalidArgument);
    int low = 0;
    if (pass2_)
        low = samePage(evaluate("$") + 1, target(ops.line(1)));
    emit({0xE8 + r, low});
}

// Conditional jumps (op1 = opcode, op2 = the opposite jump or 0). With cross-page jumps every one is
// expanded: NOPs until the next four bytes share a page, then
//     opposite jump to a+4, JMP target                       (a jump with an opposite)
//     the jump to a+4, JMP a+6, JMP target                   (the others)
void TMcs48Encoding::conditionalJump(const TMcs48Instruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    // $ is the address of the first byte; the padding loop moves it on.
    int32_t a = evaluate("$");
    if (!s_.crossPageJumps) {
        const int t = target(ops.line(0));
        // Without the expansion the instruction is two bytes, and the target must share the page
        // of the second byte.
        return emit({ins.op1, pass2_ ? samePage(a + 1, t) : 0});
    }
    // Each NOP moves the start one byte on until a and a + 4 lie in one page. From FDh, three NOPs
    // are emitted and the jump starts at 100h.
    while ((a & ~0xFF) != ((a + 4) & ~0xFF)) {
        emit(0x00);
        ++a;
    }
    const int t = target(ops.line(0));
    // The opposite jump at a skips to a + 4, past the JMP at a + 2, when the condition does not
    // hold; so JC becomes JNC a+4, JMP target.
    if (ins.op2 != 0) {
        emit({ins.op2, (a + 4) & 0xFF});
        emitJump(kJmp, t);
    } else {
        // Without an opposite, the jump itself goes to a + 4 when the condition holds. Otherwise
        // the JMP at a + 2 skips to a + 6, past the JMP to the target. JTF at 20h gives 16h 24h,
        // 04h 26h, then the JMP.
        emit({ins.op1, (a + 4) & 0xFF});
        emitJump(kJmp, a + 6);
        emitJump(kJmp, t);
    }
}

void TMcs48Encoding::move(const TMcs48Instruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const std::string& d = ops.line(0);
    const std::string& x = ops.line(1);
    // PSW moves need a full type; on the others MOV A,PSW and MOV PSW,A end in kInvalidArgument.
    const bool psw = is(kFull);
    if (d == "A") {
        if (const int r = registerNumber(x); r >= 0)
            return emit(0xF8 + r);
        if (const int i = indirectNumber(x); i >= 0)
            return emit(0xF0 + i);
        if (x == "@A")
            return emit(0xA3); // code memory of the current page
        if (const int p = expanderPort(x); p >= 0)
            return emit(0x0C + p); // read an expander port
        if (x == "PSW" && psw)
            return emit(0xC7);
        if (x == "T")
            return emit(0x42);
        // This test comes last, so fixed forms are never taken as data here. Without the "#" rule
        // MOV A,P1 is an invalid argument, while MOV A,5 gives 23h 05h.
        if (isImmediate(x))
            return emit({0x23, immediate(x)});
    } else if (const int r = registerNumber(d); r >= 0) {
        if (x == "A")
            return emit(0xA8 + r);
        if (isImmediate(x))
            return emit({0xB8 + r, immediate(x)});
    } else if (const int i = indirectNumber(d); i >= 0) {
        if (x == "A")
            return emit(0xA0 + i);
        if (isImmediate(x))
            return emit({0xB0 + i, immediate(x)});
    } else if (const int p = expanderPort(d); p >= 0) {
        if (x == "A")
            return emit(0x3C + p); // write an expander port
    } else if (d == "PSW" && psw && x == "A") {
        return emit(0xD7);
    } else if (d == "T" && x == "A") {
        return emit(0x62);
    }
    fail(letter::kInvalidArgument);
}

namespace {

using E = TMcs48Encoding;

// One row per mnemonic, at the command number minus one as assemble indexes it, so rows must keep
// this order and count. Rows whose encoder ignores op1 and op2 carry 0 there. INS is listed on the
// 8039 but available only on the 8048 and 8049. SEL is available on all types but listed without
// the 8021. RETI and RETR share 93h and are told apart by type.
constexpr TMcs48Instruction kInstructions[] = {
    {"ADD", &E::accumulator, kAll, kAll, 0x60, 0x03, nullptr},
    {"ADDC", &E::accumulator, kAll, kAll, 0x70, 0x13, nullptr},
    {"ANL", &E::logical, kAll, kAll, 0x50, 0x53, nullptr},
    {"ANLD", &E::expanderLogical, kAll, kAll, 0x9C, 0, nullptr},
    {"CALL", &E::longJump, kAll, kAll, 0x14, 0, nullptr},
    {"CLR", &E::clearComplement, kAll, kAll, 0x27, 0, nullptr},
    {"CPL", &E::clearComplement, kAll, kAll, 0x37, 0, nullptr},
    {"DA", &E::fixedOperand, kAll, kAll, 0x57, 0, "A"},
    {"DEC", &E::decrement, kAll, kAll, 0, 0, nullptr},
    {"DIS", &E::interrupt, kNot8021, kNot8021, 0x15, 0, nullptr},
    {"DJNZ", &E::decJump, kAll, kAll, 0, 0, nullptr},
    {"EN", &E::interrupt, kNot8021, kNot8021, 0x05, 0, nullptr},
    {"ENT0", &E::fixedOperand, kFull, kFull, 0x75, 0, "CLK"},
    {"IN", &E::in, kAll, kAll, 0, 0, nullptr},
    {"INC", &E::increment, kAll, kAll, 0, 0, nullptr},
    {"INS", &E::inBus, k8048 | k8049, kFull, 0, 0, nullptr},
    {"JB0", &E::conditionalJump, kFull, kFull, 0x12, 0, nullptr},
    {"JB1", &E::conditionalJump, kFull, kFull, 0x32, 0, nullptr},
    {"JB2", &E::conditionalJump, kFull, kFull, 0x52, 0, nullptr},
    {"JB3", &E::conditionalJump, kFull, kFull, 0x72, 0, nullptr},
    {"JB4", &E::conditionalJump, kFull, kFull, 0x92, 0, nullptr},
    {"JB5", &E::conditionalJump, kFull, kFull, 0xB2, 0, nullptr},
    {"JB6", &E::conditionalJump, kFull, kFull, 0xD2, 0, nullptr},
    {"JB7", &E::conditionalJump, kFull, kFull, 0xF2, 0, nullptr},
    {"JC", &E::conditionalJump, kAll, kAll, 0xF6, 0xE6, nullptr},
    {"JF0", &E::conditionalJump, kFull, kFull, 0xB6, 0, nullptr},
    {"JF1", &E::conditionalJump, kFull, kFull, 0x76, 0, nullptr},
    {"JMP", &E::longJump, kAll, kAll, 0x04, 0, nullptr},
    {"JMPP", &E::fixedOperand, kAll, kAll, 0xB3, 0, "@A"},
    {"JNC", &E::conditionalJump, kAll, kAll, 0xE6, 0xF6, nullptr},
    {"JNI", &E::conditionalJump, kFull, kFull, 0x86, 0, nullptr},
    {"JNT0", &E::conditionalJump, kNot8021, kNot8021, 0x26, 0x36, nullptr},
    {"JNT1", &E::conditionalJump, kAll, kAll, 0x46, 0x56, nullptr},
    {"JNZ", &E::conditionalJump, kAll, kAll, 0x96, 0xC6, nullptr},
    {"JTF", &E::conditionalJump, kAll, kAll, 0x16, 0, nullptr},
    {"JT0", &E::conditionalJump, kNot8021, kNot8021, 0x36, 0x26, nullptr},
    {"JT1", &E::conditionalJump, kAll, kAll, 0x56, 0x46, nullptr},
    {"JZ", &E::conditionalJump, kAll, kAll, 0xC6, 0x96, nullptr},
    {"MOV", &E::move, kAll, kAll, 0, 0, nullptr},
    {"MOVP3", &E::movePage3, kFull, kFull, 0, 0, nullptr},
    {"MOVX", &E::moveExternal, kFull, kFull, 0, 0, nullptr},
    {"NOP", &E::noOperand, kAll, kAll, 0x00, 0, nullptr},
    {"ORL", &E::logical, kAll, kAll, 0x40, 0x43, nullptr},
    {"ORLD", &E::expanderLogical, kFull, kFull, 0x8C, 0, nullptr},
    {"OUTL", &E::outLatch, kAll, kAll, 0, 0, nullptr},
    {"RAD", &E::noOperand, k8022, k8022, 0x80, 0, nullptr},
    {"RET", &E::noOperand, kAll, kAll, 0x83, 0, nullptr},
    {"RETI", &E::noOperand, k8022, k8022, 0x93, 0, nullptr},
    {"RETR", &E::noOperand, kFull, kFull, 0x93, 0, nullptr},
    {"RL", &E::fixedOperand, kAll, kAll, 0xE7, 0, "A"},
    {"RLC", &E::fixedOperand, kAll, kAll, 0xF7, 0, "A"},
    {"RR", &E::fixedOperand, kAll, kAll, 0x77, 0, "A"},
    {"RRC", &E::fixedOperand, kAll, kAll, 0x67, 0, "A"},
    {"SEL", &E::select, kAll, kNot8021, 0, 0, nullptr},
    {"STOP", &E::fixedOperand, kAll, kAll, 0x65, 0, "TCNT"},
    {"STRT", &E::start, kAll, kAll, 0, 0, nullptr},
    {"SWAP", &E::fixedOperand, kAll, kAll, 0x47, 0, "A"},
    {"XCH", &E::exchange, kAll, kAll, 0, 0, nullptr},
    {"XCHD", &E::exchangeDigit, kAll, kAll, 0, 0, nullptr},
    {"XRL", &E::accumulator, kAll, kAll, 0xD0, 0xD3, nullptr},
};
// The command numbers 1..60 follow this table; adding or removing a row shifts that numbering.
static_assert(std::size(kInstructions) == 60, "commands 1..60");

// fillCommandList adds these after the mnemonics, so they follow command 60 in the list; assemble
// rejects numbers above 60.
constexpr const char* kRegisterNames[] = {"A",  "C",  "BUS", "P0",  "P1",   "P2",   "P4",  "P5",  "P6",  "P7",
                                          "R0", "R1", "R2",  "R3",  "R4",   "R5",   "R6",  "R7",  "F0",  "F1",
                                          "I",  "TCNTI", "TCNT", "CNT", "CLK", "PSW", "T",  "AN0", "AN1", "MB0",
                                          "MB1", "RB0", "RB1"};

} // namespace

// Both spans view the static arrays and stay valid for the life of the process.
std::span<const TMcs48Instruction> mcs48Instructions() { return kInstructions; }
std::span<const char* const> mcs48RegisterNames() { return kRegisterNames; }

std::string mcs48Assemble(const TMcs48Settings& settings, const TMcs48Instruction& instruction,
                          const TStringList& operands, uint8_t pass)
{
    if ((typeBit(settings.type) & instruction.available) == 0)
        fail(kNotAvailable); // before the operands are looked at
    // A fresh encoding per call, so no bytes carry over; the row's member pointer selects the
    // encoder.
    TMcs48Encoding encoding(settings, pass);
    (encoding.*instruction.encode)(instruction, operands);
    return encoding.hex();
}
