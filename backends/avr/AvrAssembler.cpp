// AVR encoder. Each row holds the instruction word with its operand fields zero; the encoders
// place the fields as the instruction set draws them, e.g. for ADD Rd,Rr:
//     0000 11rd dddd rrrr     (r = 5 bits split: bit 4 at position 9)
#include "AvrAssembler.h"

#include <iterator>

#include "Ansi.h"
#include "BackendFrame.h"

using namespace backend;
using namespace avrletter;

namespace {

// Pointer operands of LD and ST with their instruction words (Rd/Rr field zero).
struct Pointer {
    const char* text;
    uint16_t load;
    uint16_t store;
    int increments; // 0 plain, +1 post-increment, -1 pre-decrement
    int pointerLow; // register number of the pointer's low byte
};
// Rows run X, Y, Z, each in plain, post-increment and pre-decrement form. programMemory relies on
// index 7 being the Z+ row when it checks for an undefined result.
constexpr Pointer kPointers[] = {
    {"X", 0x900C, 0x920C, 0, 26},  {"X+", 0x900D, 0x920D, 1, 26}, {"-X", 0x900E, 0x920E, -1, 26},
    {"Y", 0x8008, 0x8208, 0, 28},  {"Y+", 0x9009, 0x9209, 1, 28}, {"-Y", 0x900A, 0x920A, -1, 28},
    {"Z", 0x8000, 0x8200, 0, 30},  {"Z+", 0x9001, 0x9201, 1, 30}, {"-Z", 0x9002, 0x9202, -1, 30},
};

// Matches an LD/ST pointer operand case-insensitively, so "x+" finds the X+ row. Any other text
// gives nullptr, which load and store turn into an invalid-argument error.
const Pointer* pointer(const std::string& text)
{
    const std::string upper = ansi::upper(text);
    for (const Pointer& p : kPointers)
        if (upper == p.text)
            return &p;
    return nullptr;
}


} // namespace

// Encodes a single instruction into code_. avrAssemble builds one encoding per instruction, calls
// the row's encoder through its member pointer, then reads wordCount() and hex(). In pass 1 the
// operand readers return placeholders instead of evaluating, and every encoder emits the same
// number of words in either pass, so an instruction's length never depends on the pass.
class TAvrEncoding {
public:
    // Operands are read only when pass is 2; any other pass value behaves like pass 1.
    TAvrEncoding(const TAvrDevice& device, int32_t command, int32_t address, uint8_t pass)
        : device_(device), command_(command), address_(address), pass2_(pass == 2)
    {
    }

    // code_ counts bytes, two per instruction word.
    std::size_t wordCount() const { return code_.size() / 2; }
    std::string hex() const { return code_.hex(); }

    void fixed(const TAvrInstruction&, const TStringList&);
    void twoRegisters(const TAvrInstruction&, const TStringList&);
    void registerTwice(const TAvrInstruction&, const TStringList&);
    void oneRegister(const TAvrInstruction&, const TStringList&);
    void immediate(const TAvrInstruction&, const TStringList&);
    void clearBits(const TAvrInstruction&, const TStringList&);
    void setRegister(const TAvrInstruction&, const TStringList&);
    void wordImmediate(const TAvrInstruction&, const TStringList&);
    void statusBit(const TAvrInstruction&, const TStringList&);
    void registerBit(const TAvrInstruction&, const TStringList&);
    void branchOnStatus(const TAvrInstruction&, const TStringList&);
    void branch(const TAvrInstruction&, const TStringList&);
    void longJump(const TAvrInstruction&, const TStringList&);
    void relativeJump(const TAvrInstruction&, const TStringList&);
    void ioBit(const TAvrInstruction&, const TStringList&);
    void in(const TAvrInstruction&, const TStringList&);
    void out(const TAvrInstruction&, const TStringList&);
    void load(const TAvrInstruction&, const TStringList&);
    void store(const TAvrInstruction&, const TStringList&);
    void loadDisplaced(const TAvrInstruction&, const TStringList&);
    void storeDisplaced(const TAvrInstruction&, const TStringList&);
    void loadDirect(const TAvrInstruction&, const TStringList&);
    void storeDirect(const TAvrInstruction&, const TStringList&);
    void programMemory(const TAvrInstruction&, const TStringList&);
    void moveWord(const TAvrInstruction&, const TStringList&);
    void multiplySigned(const TAvrInstruction&, const TStringList&);
    void fractional(const TAvrInstruction&, const TStringList&);

private:
    // Appends one 16-bit word; encoders of two-word instructions call it twice, first word first.
    void emit(int w) { code_.addWord(w); }
    // This device's availability level for the current command, indexed by command number. 0 means
    // the command is absent, which avrAssemble rejects; load, store and programMemory demand 2 or
    // 3 for some pointer forms.
    int level() const { return device_.levels[static_cast<std::size_t>(command_)]; }
    // A register R0..R31 or XL..ZH (read in pass 2; pass 1 takes the placeholder).
    int reg(const std::string& text, int placeholder = 16) const;
    // On pass 1 the placeholder is low itself, so the range check passes there.
    int regInRange(const std::string& text, int low, int high, char letter) const;
    // Returns 0 on pass 1 without evaluating, even when 0 lies outside low..high.
    int value(const std::string& text, int32_t low, int32_t high) const;
    // The address is first bounded to 0..63 so it can index device_.io, then checked for being
    // implemented, and only then compared with high. An unimplemented address therefore reports
    // that error even when it also exceeds high.
    int ioAddress(const std::string& text, int32_t high) const;
    int bitNumber(const std::string& text) const { return value(text, 0, 7); }
    // Target of a jump as a word address, checked against the program memory.
    int64_t target(const std::string& text) const;
    // Rd (5 bits at 4..8) and Rr (5 bits split over 0..3 and 9).
    static int dField(int d) { return d << 4; }
    // Example: r = 17 gives 0x200 | 0x1 = 0x201, so ADD R1,R17 becomes 0x0C00 | 0x010 | 0x201 =
    // 0x0E11.
    static int rField(int r) { return ((r & 0x10) << 5) | (r & 0x0F); }
    // Scatters the 6-bit q as LDD/STD need it: bit 5 goes to bit 13, bits 3..4 to bits 10..11, and
    // bits 0..2 stay put. q = 63 gives 0x2000 | 0x0C00 | 7 = 0x2C07.
    static int displacementField(int q) { return ((q & 0x20) << 8) | ((q & 0x18) << 7) | (q & 7); }
    int displacement(const std::string& text) const;
    void checkUndefined(const Pointer& p, const std::string& registerText) const;

    // Held by reference, so the device must outlive the encoding; avrAssemble keeps each encoding
    // local to one call.
    const TAvrDevice& device_;
    int32_t command_;
    // Word address of this instruction, the base of every relative distance.
    int32_t address_;
    bool pass2_;
    TInstructionCode code_;
};

// Pass 1 returns the placeholder without looking at the text, so syntax and range errors surface
// only in pass 2. XL..ZH map in order to 26..31. Any other text must be R, an optional sign and at
// least one digit. n stops growing once it reaches 1000, which avoids overflow on long digit
// strings while still failing the 0..31 check. A minus sign fails even for R-0.
int TAvrEncoding::reg(const std::string& text, int placeholder) const
{
    if (!pass2_)
        return placeholder;
    const std::string t = ansi::upper(text);
    static const char* const kNamed[] = {"XL", "XH", "YL", "YH", "ZL", "ZH"};
    for (int i = 0; i < 6; ++i)
        if (t == kNamed[i])
            return 26 + i;
    if (t.size() < 2 || t[0] != 'R')
        fail(letter::kSyntax);
    std::size_t i = 1;
    const bool negative = t[i] == '-' || t[i] == '+' ? t[i++] == '-' : false;
    if (i >= t.size())
        fail(letter::kSyntax);
    int64_t n = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            fail(letter::kSyntax);
        n = n < 1000 ? n * 10 + (t[i] - '0') : n;
    }
    if (negative || n > 31)
        fail(kRegister0To31);
    return static_cast<int>(n);
}

int TAvrEncoding::regInRange(const std::string& text, int low, int high, char letter) const
{
    const int r = reg(text, low);
    if (r < low || r > high)
        fail(letter);
    return r;
}

int TAvrEncoding::value(const std::string& text, int32_t low, int32_t high) const
{
    if (!pass2_)
        return 0;
    const int32_t v = evaluate(text);
    if (v < low || v > high)
        fail(letter::kOutOfRange);
    return v;
}

int TAvrEncoding::ioAddress(const std::string& text, int32_t high) const
{
    if (!pass2_)
        return 0;
    const int32_t a = value(text, 0, 63);
    if (!device_.io[static_cast<std::size_t>(a)])
        fail(kIoNotImplemented);
    if (a > high)
        fail(letter::kOutOfRange);
    return a;
}

// Evaluates whatever the pass, and callers call it only in pass 2. A negative target always fails;
// the upper bound is checked only when the device gives its program size.
int64_t TAvrEncoding::target(const std::string& text) const
{
    const int64_t t = evaluate(text);
    if (t < 0 || (device_.romWords && t >= *device_.romWords))
        fail(kOutsideRom);
    return t;
}

// Replaces the leading Y or Z with '0' and evaluates the rest. So "Y+5" becomes "0+5" = 5, and
// "Z-3" becomes "0-3" = -3, which fails the 0..63 range.
int TAvrEncoding::displacement(const std::string& text) const
{
    if (!pass2_)
        return 0;
    return value(std::string(1, '0').append(text, 1), 0, 63);
}

// Post-increment or pre-decrement of the pointer into one of its own registers.
void TAvrEncoding::checkUndefined(const Pointer& p, const std::string& registerText) const
{
    // Plain pointers leave the pointer unchanged, so only the + and - forms are checked. For
    // example, LD R26,X+ fails because R26 is X's low byte, while LD R26,X passes.
    if (!pass2_ || p.increments == 0)
        return;
    const int r = reg(registerText);
    if (r == p.pointerLow || r == p.pointerLow + 1)
        fail(kUndefinedResult);
}

// No operands are allowed, and the row's word is emitted unchanged.
void TAvrEncoding::fixed(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 0, 0);
    emit(ins.opcode);
}

// ADC ADD AND CP CPC CPSE EOR MOV MUL OR SBC SUB Rd,Rr.
void TAvrEncoding::twoRegisters(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const int d = reg(ops.line(0)), r = reg(ops.line(1));
    emit(ins.opcode | dField(d) | rField(r));
}

// LSL ROL TST CLR Rd: the two-register instruction with Rd twice.
void TAvrEncoding::registerTwice(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const int d = reg(ops.line(0));
    // Example: CLR R5 gives 0x2400 | 0x050 | 0x005 = 0x2455, the same word as EOR R5,R5.
    emit(ins.opcode | dField(d) | rField(d));
}

// ASR COM DEC INC LSR NEG POP PUSH ROR SWAP Rd.
void TAvrEncoding::oneRegister(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    emit(ins.opcode | dField(reg(ops.line(0))));
}

// ANDI CPI LDI ORI SBCI SUBI SBR Rd,K:   kkkk KKKK dddd KKKK with Rd 16..31.
void TAvrEncoding::immediate(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const int d = regInRange(ops.line(0), 16, 31, kRegister16To31);
    const int k = pass2_ ? EvalByte(ops.line(1)) : 0;
    // K's high nibble goes to bits 8..11 and its low nibble to bits 0..3. Example: LDI R20,0xA5
    // gives 0xE000 | 0xA00 | 0x40 | 0x5 = 0xEA45.
    emit(ins.opcode | ((k & 0xF0) << 4) | ((d - 16) << 4) | (k & 0x0F));
}

// CBR Rd,K: ANDI with the complement.
void TAvrEncoding::clearBits(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const int d = regInRange(ops.line(0), 16, 31, kRegister16To31);
    // Complemented and masked to 8 bits before encoding, so CBR R16,0x0F encodes as ANDI R16,0xF0.
    const int k = pass2_ ? ~EvalByte(ops.line(1)) & 0xFF : 0;
    emit(ins.opcode | ((k & 0xF0) << 4) | ((d - 16) << 4) | (k & 0x0F));
}

// SER Rd: LDI Rd,FFh.
void TAvrEncoding::setRegister(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    const int d = regInRange(ops.line(0), 16, 31, kRegister16To31);
    // Both nibbles of K are set to F directly, so no constant is evaluated.
    emit(ins.opcode | 0x0F00 | ((d - 16) << 4) | 0x0F);
}

// ADIW SBIW Rd,K:   1001 011x KKdd KKKK with Rd 24, 26, 28, 30 (or X, Y, Z) and K 6 bits.
void TAvrEncoding::wordImmediate(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const std::string name = ansi::upper(ops.line(0));
    // X, Y and Z are recognised by name in both passes. Other text goes through reg with
    // placeholder 24, a valid pair base, so pass 1 passes the check below.
    int d = name == "X" ? 26 : name == "Y" ? 28 : name == "Z" ? 30 : reg(ops.line(0), 24);
    if (d < 24 || d % 2 != 0)
        fail(kRegisterPair);
    int k = value(ops.line(1), -32, 63);
    // K from -32 to -1 is folded into 6 bits by adding 64, e.g. -1 becomes 63.
    if (k < 0)
        k += 64;
    // Example: ADIW Z,10 puts pair index (30 - 24) / 2 = 3 at bits 4..5 (0x30), with K's high bits
    // 0 and low nibble 0xA, giving 0x963A.
    emit(ins.opcode | ((k & 0x30) << 2) | (((d - 24) / 2) << 4) | (k & 0x0F));
}

// BCLR BSET s.
void TAvrEncoding::statusBit(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    // s in 0..7 lands in bits 4..6.
    emit(ins.opcode | (bitNumber(ops.line(0)) << 4));
}

// BLD BST SBRC SBRS Rd,b.
void TAvrEncoding::registerBit(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const int d = reg(ops.line(0));
    // The bit number sits in bits 0..2, beside Rd in bits 4..8.
    emit(ins.opcode | dField(d) | bitNumber(ops.line(1)));
}

// BRBC BRBS s,k:   1111 0xkk kkkk ksss
void TAvrEncoding::branchOnStatus(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const int s = bitNumber(ops.line(0));
    int k = 0;
    if (pass2_) {
        // Distance counts words from the instruction after this one. At address 10 a target of 5
        // gives -6, whose 7-bit form 0x7A is shifted into bits 3..9.
        const int64_t distance = target(ops.line(1)) - address_ - 1;
        if (distance < -64 || distance > 63)
            fail(kUnreachable);
        k = static_cast<int>(distance) & 0x7F;
    }
    // On pass 1, k stays 0 and s is the placeholder 0.
    emit(ins.opcode | (k << 3) | s);
}

// BREQ BRNE ... k: BRBS or BRBC with the row's status bit.
void TAvrEncoding::branch(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    int k = 0;
    if (pass2_) {
        const int64_t distance = target(ops.line(0)) - address_ - 1;
        if (distance < -64 || distance > 63)
            fail(kUnreachable);
        k = static_cast<int>(distance) & 0x7F;
    }
    // extra holds the status bit that BRBS or BRBC would take as s.
    emit(ins.opcode | (k << 3) | ins.extra);
}

// CALL JMP k:   1001 010k kkkk 11xk  kkkk kkkk kkkk kkkk  (22-bit word address)
void TAvrEncoding::longJump(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    int64_t k = 0;
    if (pass2_) {
        k = target(ops.line(0));
        if (k > 0x3FFFFF)
            fail(letter::kOutOfRange);
    }
    // Bits 17..21 of k go to bits 4..8 and bit 16 to bit 0 of the first word; bits 0..15 form the
    // second. Example: k = 0x12345 gives high = 1, so the words are opcode | 1 and 0x2345.
    const int high = static_cast<int>(k >> 16);
    emit(ins.opcode | ((high & 0x3E) << 3) | (high & 1));
    emit(static_cast<int>(k & 0xFFFF));
}

// RCALL RJMP k: 12-bit distance; on a device of at most 4K words the jump may wrap around.
void TAvrEncoding::relativeJump(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 1, 1);
    int k = 0;
    if (pass2_) {
        const int64_t distance = target(ops.line(0)) - address_ - 1;
        // With at most 4K words, a 12-bit distance wraps around, so any distance from -4096 to
        // 4095 reaches its target. Example: 4096 words, address 0, target 4000 gives distance
        // 3999, masked to 0xF9F. As a 12-bit value that is -97, and 0 + 1 - 97 lands on 4000
        // modulo 4096.
        const bool wraps = device_.romWords && *device_.romWords <= 4096 && distance >= -4096 && distance <= 4095;
        if ((distance < -2048 || distance > 2047) && !wraps)
            fail(kUnreachable);
        k = static_cast<int>(distance) & 0x0FFF;
    }
    emit(ins.opcode | k);
}

// CBI SBI SBIC SBIS A,b with A below 32.
void TAvrEncoding::ioBit(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    // Only addresses 0..31 fit the 5-bit field at bits 3..7.
    const int a = ioAddress(ops.line(0), 31);
    emit(ins.opcode | (a << 3) | bitNumber(ops.line(1)));
}

// IN Rd,A:   1011 0AAd dddd AAAA
void TAvrEncoding::in(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const int d = reg(ops.line(0));
    const int a = ioAddress(ops.line(1), 63);
    // Example: IN R16,0x3F gives 0x30 << 5 = 0x600, R16 at 0x100 and low nibble 0xF, so the word
    // is 0xB70F.
    emit(ins.opcode | ((a & 0x30) << 5) | dField(d) | (a & 0x0F));
}

// OUT A,Rr
void TAvrEncoding::out(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const int a = ioAddress(ops.line(0), 63);
    const int r = reg(ops.line(1));
    // OUT uses IN's layout, with Rr in the Rd position.
    emit(ins.opcode | ((a & 0x30) << 5) | dField(r) | (a & 0x0F));
}

// LD Rd,pointer; a device at level 1 has only LD Rd,Z.
void TAvrEncoding::load(const TAvrInstruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    // The row's opcode is 0; the whole word comes from the pointer table. The pointer is checked
    // first, then the level, then the register.
    const Pointer* p = pointer(ops.line(1));
    if (!p)
        fail(letter::kInvalidArgument);
    // Level 1 devices accept only the plain Z form.
    if (level() < 2 && std::string_view(p->text) != "Z")
        fail(kNotAvailable);
    const int d = reg(ops.line(0));
    checkUndefined(*p, ops.line(0));
    emit(p->load | dField(d));
}

// ST pointer,Rr
void TAvrEncoding::store(const TAvrInstruction&, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const Pointer* p = pointer(ops.line(0));
    if (!p)
        fail(letter::kInvalidArgument);
    if (level() < 2 && std::string_view(p->text) != "Z")
        fail(kNotAvailable);
    const int r = reg(ops.line(1));
    // Mirrors load with the operands swapped.
    checkUndefined(*p, ops.line(1));
    emit(p->store | dField(r));
}

namespace {
// Y+q or Z+q (also Y- and Z-, which then fail the range check): 8 for Y, 0 for Z.
int displacementBase(const std::string& text)
{
    // Only the first two characters decide; the rest is left to displacement.
    const std::string upper = ansi::upper(text.substr(0, 2));
    if (upper == "Y+" || upper == "Y-")
        return 0x08;
    if (upper == "Z+" || upper == "Z-")
        return 0x00;
    fail(letter::kSyntax);
}
} // namespace

// LDD Rd,Y+q:   10q0 qq0d dddd yqqq
void TAvrEncoding::loadDisplaced(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    // The base is read before the register, so a malformed pointer is reported first. 0x08 sets
    // the bit that selects Y.
    const int base = displacementBase(ops.line(1));
    const int d = reg(ops.line(0));
    emit(ins.opcode | base | displacementField(displacement(ops.line(1))) | dField(d));
}

// STD Y+q,Rr
void TAvrEncoding::storeDisplaced(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const int base = displacementBase(ops.line(0));
    const int q = displacement(ops.line(0));
    emit(ins.opcode | base | displacementField(q) | dField(reg(ops.line(1))));
}

// LDS Rd,k
void TAvrEncoding::loadDirect(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const int d = reg(ops.line(0));
    emit(ins.opcode | dField(d));
    // The second word is the data address, evaluated only in pass 2. Pass 1 still emits a zero
    // word, so the length is two words either way.
    emit(pass2_ ? EvalAddress(ops.line(1)) : 0);
}

// STS k,Rr
void TAvrEncoding::storeDirect(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    // The address is evaluated before the register, so its error comes first.
    const int k = pass2_ ? EvalAddress(ops.line(0)) : 0;
    emit(ins.opcode | dField(reg(ops.line(1))));
    emit(k);
}

// LPM, ELPM: no operand (the fixed word), Rd,Z (level 2) or Rd,Z+ (level 3).
void TAvrEncoding::programMemory(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 0, 2);
    // With no operands, the row's fixed word is used as is.
    if (ops.count() == 0)
        return emit(ins.opcode);
    if (ops.count() == 1)
        fail(letter::kSecondParameterExpected);
    const std::string ptr = ansi::upper(ops.line(1));
    // ELPM is told apart from LPM by its row opcode.
    const bool lpm = ins.opcode == 0x95C8;
    int word;
    if (ptr == "Z") {
        if (level() < 2)
            fail(kNotAvailable);
        word = lpm ? 0x9004 : 0x9006;
    } else if (ptr == "Z+") {
        if (level() < 3)
            fail(kNotAvailable);
        word = lpm ? 0x9005 : 0x9007;
        // kPointers[7] is the Z+ row, whose pointer bytes are R30 and R31.
        checkUndefined(kPointers[7], ops.line(0));
    } else {
        fail(letter::kInvalidArgument);
    }
    emit(word | dField(reg(ops.line(0))));
}

// MOVW Rd,Rr: even registers (X, Y, Z name their pairs).
void TAvrEncoding::moveWord(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    auto pairRegister = [&](const std::string& text) {
        const std::string name = ansi::upper(text);
        // X, Y and Z name the low register of their pair, and pass 1 yields 16, which is even.
        const int r = name == "X" ? 26 : name == "Y" ? 28 : name == "Z" ? 30 : reg(text, 16);
        if (r % 2 != 0)
            fail(kEvenRegister);
        return r;
    };
    const int d = pairRegister(ops.line(0)), r = pairRegister(ops.line(1));
    // Example: MOVW R30,R24 gives 0x0100 | 15 << 4 | 12 = 0x01FC.
    emit(ins.opcode | ((d / 2) << 4) | (r / 2));
}

// MULS Rd,Rr with both 16..31.
void TAvrEncoding::multiplySigned(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const int d = regInRange(ops.line(0), 16, 31, kRegister16To31);
    const int r = regInRange(ops.line(1), 16, 31, kRegister16To31);
    // Each register shrinks to 4 bits, so MULS R17,R31 gives 0x0200 | 0x10 | 0xF = 0x021F.
    emit(ins.opcode | ((d - 16) << 4) | (r - 16));
}

// FMUL FMULS FMULSU MULSU Rd,Rr with both 16..23.
void TAvrEncoding::fractional(const TAvrInstruction& ins, const TStringList& ops)
{
    checkOperandCount(ops, 2, 2);
    const int d = regInRange(ops.line(0), 16, 23, kRegister16To23);
    const int r = regInRange(ops.line(1), 16, 23, kRegister16To23);
    // Register offsets fit in 3 bits each, at bits 4..6 and 0..2. The row opcode supplies bits 3
    // and 7, which tell the four instructions apart.
    emit(ins.opcode | ((d - 16) << 4) | (r - 16));
}

namespace {

using E = TAvrEncoding;

// Named branches are BRBS (F000h) or BRBC (F400h) with the status bit in `extra`.
constexpr TAvrInstruction kInstructions[] = {
    {"ADC", &E::twoRegisters, 0x1C00, 0, false},     {"ADD", &E::twoRegisters, 0x0C00, 0, false},
    {"ADIW", &E::wordImmediate, 0x9600, 0, false},   {"AND", &E::twoRegisters, 0x2000, 0, false},
    {"ANDI", &E::immediate, 0x7000, 0, false},       {"ASR", &E::oneRegister, 0x9405, 0, false},
    {"BCLR", &E::statusBit, 0x9488, 0, false},       {"BLD", &E::registerBit, 0xF800, 0, false},
    {"BRBC", &E::branchOnStatus, 0xF400, 0, true},   {"BRBS", &E::branchOnStatus, 0xF000, 0, true},
    {"BRCC", &E::branch, 0xF400, 0, false},          {"BRCS", &E::branch, 0xF000, 0, false},
    {"BREQ", &E::branch, 0xF000, 1, false},          {"BRGE", &E::branch, 0xF400, 4, false},
    {"BRHC", &E::branch, 0xF400, 5, false},          {"BRHS", &E::branch, 0xF000, 5, false},
    {"BRID", &E::branch, 0xF400, 7, false},          {"BRIE", &E::branch, 0xF000, 7, false},
    {"BRLO", &E::branch, 0xF000, 0, false},          {"BRLT", &E::branch, 0xF000, 4, false},
    {"BRMI", &E::branch, 0xF000, 2, false},          {"BRNE", &E::branch, 0xF400, 1, false},
    {"BRPL", &E::branch, 0xF400, 2, false},          {"BRSH", &E::branch, 0xF400, 0, false},
    {"BRTC", &E::branch, 0xF400, 6, false},          {"BRTS", &E::branch, 0xF000, 6, false},
    {"BRVC", &E::branch, 0xF400, 3, false},          {"BRVS", &E::branch, 0xF000, 3, false},
    {"BSET", &E::statusBit, 0x9408, 0, false},       {"BST", &E::registerBit, 0xFA00, 0, false},
    {"CALL", &E::longJump, 0x940E, 0, false},        {"CBI", &E::ioBit, 0x9800, 0, false},
    {"CBR", &E::clearBits, 0x7000, 0, false},        {"CLC", &E::fixed, 0x9488, 0, false},
    {"CLH", &E::fixed, 0x94D8, 0, false},            {"CLI", &E::fixed, 0x94F8, 0, false},
    {"CLN", &E::fixed, 0x94A8, 0, false},            {"CLR", &E::registerTwice, 0x2400, 0, false},
    {"CLS", &E::fixed, 0x94C8, 0, false},            {"CLT", &E::fixed, 0x94E8, 0, false},
    {"CLV", &E::fixed, 0x94B8, 0, false},            {"CLZ", &E::fixed, 0x9498, 0, false},
    {"COM", &E::oneRegister, 0x9400, 0, false},      {"CP", &E::twoRegisters, 0x1400, 0, false},
    {"CPC", &E::twoRegisters, 0x0400, 0, false},     {"CPI", &E::immediate, 0x3000, 0, false},
    {"CPSE", &E::twoRegisters, 0x1000, 0, false},    {"DEC", &E::oneRegister, 0x940A, 0, false},
    {"EICALL", &E::fixed, 0x9519, 0, false},         {"EIJMP", &E::fixed, 0x9419, 0, false},
    {"ELPM", &E::programMemory, 0x95D8, 0, false},   {"EOR", &E::twoRegisters, 0x2400, 0, false},
    {"FMUL", &E::fractional, 0x0308, 0, false},      {"FMULS", &E::fractional, 0x0380, 0, false},
    {"FMULSU", &E::fractional, 0x0388, 0, false},    {"ICALL", &E::fixed, 0x9509, 0, false},
    {"IJMP", &E::fixed, 0x9409, 0, false},           {"IN", &E::in, 0xB000, 0, false},
    {"INC", &E::oneRegister, 0x9403, 0, false},      {"JMP", &E::longJump, 0x940C, 0, false},
    {"LD", &E::load, 0, 0, false},                   {"LDD", &E::loadDisplaced, 0x8000, 0, false},
    {"LDI", &E::immediate, 0xE000, 0, false},        {"LDS", &E::loadDirect, 0x9000, 0, false},
    {"LPM", &E::programMemory, 0x95C8, 0, false},    {"LSL", &E::registerTwice, 0x0C00, 0, false},
    {"LSR", &E::oneRegister, 0x9406, 0, false},      {"MOV", &E::twoRegisters, 0x2C00, 0, false},
    {"MOVW", &E::moveWord, 0x0100, 0, false},        {"MUL", &E::twoRegisters, 0x9C00, 0, false},
    {"MULS", &E::multiplySigned, 0x0200, 0, false},  {"MULSU", &E::fractional, 0x0300, 0, false},
    {"NEG", &E::oneRegister, 0x9401, 0, false},      {"NOP", &E::fixed, 0x0000, 0, false},
    {"OR", &E::twoRegisters, 0x2800, 0, false},      {"ORI", &E::immediate, 0x6000, 0, false},
    {"OUT", &E::out, 0xB800, 0, false},              {"POP", &E::oneRegister, 0x900F, 0, false},
    {"PUSH", &E::oneRegister, 0x920F, 0, false},     {"RCALL", &E::relativeJump, 0xD000, 0, false},
    {"RET", &E::fixed, 0x9508, 0, false},            {"RETI", &E::fixed, 0x9518, 0, false},
    {"RJMP", &E::relativeJump, 0xC000, 0, false},    {"ROL", &E::registerTwice, 0x1C00, 0, false},
    {"ROR", &E::oneRegister, 0x9407, 0, false},      {"SBC", &E::twoRegisters, 0x0800, 0, false},
    {"SBCI", &E::immediate, 0x4000, 0, false},       {"SBI", &E::ioBit, 0x9A00, 0, false},
    {"SBIC", &E::ioBit, 0x9900, 0, false},           {"SBIS", &E::ioBit, 0x9B00, 0, false},
    {"SBIW", &E::wordImmediate, 0x9700, 0, false},   {"SBR", &E::immediate, 0x6000, 0, false},
    {"SBRC", &E::registerBit, 0xFC00, 0, false},     {"SBRS", &E::registerBit, 0xFE00, 0, false},
    {"SEC", &E::fixed, 0x9408, 0, false},            {"SEH", &E::fixed, 0x9458, 0, false},
    {"SEI", &E::fixed, 0x9478, 0, false},            {"SEN", &E::fixed, 0x9428, 0, false},
    {"SER", &E::setRegister, 0xE000, 0, false},      {"SES", &E::fixed, 0x9448, 0, false},
    {"SET", &E::fixed, 0x9468, 0, false},            {"SEV", &E::fixed, 0x9438, 0, false},
    {"SEZ", &E::fixed, 0x9418, 0, false},            {"SLEEP", &E::fixed, 0x9588, 0, false},
    {"SPM", &E::fixed, 0x95E8, 0, false},            {"ST", &E::store, 0, 0, false},
    {"STD", &E::storeDisplaced, 0x8200, 0, false},   {"STS", &E::storeDirect, 0x9200, 0, false},
    {"SUB", &E::twoRegisters, 0x1800, 0, false},     {"SUBI", &E::immediate, 0x5000, 0, false},
    {"SWAP", &E::oneRegister, 0x9402, 0, false},     {"TST", &E::registerTwice, 0x2000, 0, false},
    {"WDR", &E::fixed, 0x95A8, 0, false},
};
// Row i holds command number i + 1, so the table must keep command order and this length.
static_assert(std::size(kInstructions) == kAvrCommandCount, "commands 1..113");

} // namespace

std::span<const TAvrInstruction> avrInstructions() { return kInstructions; }

std::string avrAssemble(const TAvrDevice& device, int32_t command, const TStringList& operands, uint8_t pass)
{
    // "$" evaluates to the current location, which is the address of this instruction.
    const int32_t address = evaluate("$");
    // levels is indexed by the command number itself, while kInstructions is indexed by command -
    // 1.
    if (device.levels[static_cast<std::size_t>(command)] == 0)
        fail(kNotAvailable);
    const TAvrInstruction& instruction = kInstructions[command - 1];
    TAvrEncoding encoding(device, command, address, pass);
    (encoding.*instruction.encode)(instruction, operands);
    // Fails when the last word would fall past program memory. With 1024 words, a two-word CALL at
    // 1023 would end at 1025 and fails.
    if (device.romWords && int64_t(address) + int64_t(encoding.wordCount()) > *device.romWords)
        fail(kRomFull);
    return encoding.hex();
}
