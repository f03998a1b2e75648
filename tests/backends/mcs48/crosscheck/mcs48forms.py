"""The MCS-48 forms for the cross-check: the full 8048/8049 instruction set with sample operands.

A form is a mnemonic and its operands in Orbil's spelling. An operand is a register or fixed text
("A", "R3", "@R0", "BUS", ...), an Imm (immediate data) or an Addr (a code address). Each form
knows its source text and its normalised reading, which is compared with the disassembly.
"""


class Imm:
    def __init__(self, value, text=None):
        self.value = value
        self.text = text if text is not None else str(value)

    def source(self, hashed):
        return ("#" if hashed else "") + self.text

    def key(self):
        return ("#", self.value & 0xFF)


class Addr:
    def __init__(self, value, bits=12):
        self.value = value
        self.bits = bits  # JMP and CALL carry 11 bits; the disassembler adds the bank it tracks

    def source(self, hashed):
        return f"0{self.value:X}H"

    def key(self):
        return ("@", self.value & ((1 << self.bits) - 1))


class Form:
    def __init__(self, mnemonic, *operands):
        self.mnemonic = mnemonic
        self.operands = operands

    def text(self, hashed):
        ops = ",".join(o if isinstance(o, str) else o.source(hashed) for o in self.operands)
        return f"{self.mnemonic} {ops}".rstrip()

    def key(self):
        return (self.mnemonic, tuple(o if isinstance(o, str) else o.key() for o in self.operands))


REGS = [f"R{n}" for n in range(8)]
INDIRECT = ["@R0", "@R1"]
IMMEDIATES = [Imm(5), Imm(0xA3, "0A3H"), Imm(-128), Imm(255), Imm(0x41, "'A'")]

CONDITIONAL = ["JB0", "JB1", "JB2", "JB3", "JB4", "JB5", "JB6", "JB7", "JC", "JF0", "JF1", "JNC",
               "JNI", "JNT0", "JNT1", "JNZ", "JTF", "JT0", "JT1", "JZ"]
OPPOSITE = {"JC": "JNC", "JNC": "JC", "JZ": "JNZ", "JNZ": "JZ", "JT0": "JNT0", "JNT0": "JT0",
            "JT1": "JNT1", "JNT1": "JT1"}
FAR_ADDRESSES = [0x000, 0x0FF, 0x123, 0x2A5, 0x3FF, 0x400, 0x5AB, 0x7FF]


def slot_forms(slot_address):
    """Every form; slot_address(k) is the address of the k-th form, for jumps inside the page."""
    forms = []

    def add(mnemonic, *operands):
        forms.append(Form(mnemonic, *operands))

    def local(low):
        # a target in the page of the instruction's second byte (slots never end a page)
        return lambda k: Addr((slot_address(k) & ~0xFF) | low)

    for m in ("ADD", "ADDC", "ANL", "ORL", "XRL"):
        for r in REGS + INDIRECT:
            add(m, "A", r)
        for imm in IMMEDIATES:
            add(m, "A", imm)
    for m in ("ANL", "ORL"):
        for port in ("BUS", "P1", "P2"):
            add(m, port, Imm(0x3C, "3CH"))
            add(m, port, Imm(0xC3, "0C3H"))
    for m in ("ANLD", "ORLD"):
        for p in ("P4", "P5", "P6", "P7"):
            add(m, p, "A")
    for m in ("JMP", "CALL"):
        for a in FAR_ADDRESSES:
            add(m, Addr(a, 11))
    for m in ("CLR", "CPL"):
        for x in ("A", "C", "F0", "F1"):
            add(m, x)
    for m in ("DA", "RL", "RLC", "RR", "RRC", "SWAP"):
        add(m, "A")
    add("DEC", "A")
    for r in REGS:
        add("DEC", r)
    for m in ("DIS", "EN"):
        add(m, "I")
        add(m, "TCNTI")
    add("ENT0", "CLK")
    add("IN", "A", "P1")
    add("IN", "A", "P2")
    add("INS", "A", "BUS")
    add("INC", "A")
    for r in REGS + INDIRECT:
        add("INC", r)
    add("JMPP", "@A")
    for imm in IMMEDIATES:
        add("MOV", "A", imm)
    add("MOV", "A", "PSW")
    for r in REGS + INDIRECT:
        add("MOV", "A", r)
    add("MOV", "A", "T")
    add("MOV", "PSW", "A")
    for r in REGS + INDIRECT:
        add("MOV", r, "A")
    for i, r in enumerate(REGS + INDIRECT):
        add("MOV", r, IMMEDIATES[i % len(IMMEDIATES)])
    add("MOV", "T", "A")
    add("MOV", "A", "@A")
    for p in ("P4", "P5", "P6", "P7"):
        add("MOV", "A", p)
        add("MOV", p, "A")
    add("MOVP3", "A", "@A")
    for r in INDIRECT:
        add("MOVX", "A", r)
        add("MOVX", r, "A")
    add("NOP")
    for port in ("BUS", "P1", "P2"):
        add("OUTL", port, "A")
    add("RET")
    add("RETR")
    add("SEL", "MB1")
    add("SEL", "MB0")  # right after MB1: the disassembler follows the bank for JMP and CALL
    add("SEL", "RB0")
    add("SEL", "RB1")
    add("STOP", "TCNT")
    add("STRT", "CNT")
    add("STRT", "T")
    for r in REGS + INDIRECT:
        add("XCH", "A", r)
    for r in INDIRECT:
        add("XCHD", "A", r)

    # short jumps: the address depends on the slot
    deferred = []
    for i, r in enumerate(REGS):
        deferred.append(("DJNZ", r, local((0x11 * i + 0x07) & 0xFF)))
    for i, m in enumerate(CONDITIONAL):
        deferred.append((m, None, local((0x0D * i + 0xF3) & 0xFF)))
    for m, r, target in deferred:
        k = len(forms)
        if r is None:
            add(m, target(k))
        else:
            add(m, r, target(k))
    return forms


def expansion_cases():
    """(mnemonic, low byte of the address, target) for the expanded conditional jumps: each jump at
    a place inside a page and at two places near its end, the ends taken in turn."""
    ends = [0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF]
    cases = []
    for i, m in enumerate(CONDITIONAL):
        target = (0x15B * (i + 1)) & 0x7FF
        cases.append((m, 0x40 + i, target))
        cases.append((m, ends[(2 * i) % len(ends)], target))
        cases.append((m, ends[(2 * i + 1) % len(ends)], target ^ 0x400))
    return cases
