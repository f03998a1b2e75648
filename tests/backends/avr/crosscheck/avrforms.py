"""AVR instruction forms for the cross-check against avra and the GNU assembler (avr-as).

A form is a mnemonic with typed operands; each tool gets its own spelling:

    reg        Orbil R5 (or a name such as XL), avra and avr-as r5
    imm        a number, decimal in every tool
    hex        a number, Orbil 0A5H, the others 0xA5
    ptr        a pointer form X, X+, -X, Y, Y+, -Y, Z, Z+, -Z (the same in every tool)
    disp       Y+q or Z+q (the same in every tool)
    target     the label of another slot plus some words; avr-as counts bytes, so the offset is
               doubled there
    far        an absolute word address for JMP and CALL: avr-as takes byte addresses

Only forms whose result is defined are listed (no LD R26,X+ and the like): the other assemblers
warn about or reject them. Register names XL..ZH and the pointer names X, Y, Z of ADIW, SBIW and
MOVW are Orbil spellings; avra (without an include file) and avr-as get r26..r31 for them.
"""

from dataclasses import dataclass
from typing import Optional, Tuple

NAMES = {"XL": 26, "XH": 27, "YL": 28, "YH": 29, "ZL": 30, "ZH": 31, "X": 26, "Y": 28, "Z": 30}


@dataclass(frozen=True)
class Op:
    kind: str
    value: object = None
    extra: int = 0   # target: words after the label
    name: Optional[str] = None  # reg: Orbil spelling instead of R<n>


@dataclass
class Form:
    mnemonic: str
    ops: Tuple[Op, ...]
    io: bool = False  # needs implemented I/O addresses (the processor file) in Orbil

    def text(self, tool, slot_label, slot_of_target):
        parts = [render(op, tool, slot_label, slot_of_target) for op in self.ops]
        mnemonic = self.mnemonic if tool == "orbil" else self.mnemonic.lower()
        return f"{mnemonic} {','.join(parts)}" if parts else mnemonic

    def orbil(self):
        """Orbil's spelling, targets given relative to the form's own slot (for messages)."""
        return self.text("orbil", lambda k: f"L(k{k:+d})", lambda op: op.value)


def render(op, tool, slot_label, slot_of_target):
    if op.kind == "reg":
        if tool == "orbil":
            return op.name or f"R{op.value}"
        return f"r{op.value}"
    if op.kind == "imm":
        return str(op.value)
    if op.kind == "hex":
        return f"0{op.value:X}H" if tool == "orbil" else f"0x{op.value:X}"
    if op.kind in ("ptr", "disp"):
        return op.value
    if op.kind == "target":
        k = slot_of_target(op)
        words = op.extra if tool != "gas" else 2 * op.extra
        return f"{slot_label(k)}+{words}" if words >= 0 else f"{slot_label(k)}{words}"
    if op.kind == "far":
        if tool == "orbil":
            return f"0{op.value:X}H"
        if tool == "avra":
            return f"0x{op.value:X}"
        return f"0x{2 * op.value:X}"
    raise ValueError(op.kind)


def R(n, name=None):
    return Op("reg", n, name=name)


def I(v):
    return Op("imm", v)


def H(v):
    return Op("hex", v)


def P(text):
    return Op("ptr", text)


def D(text):
    return Op("disp", text)


def T(slots, extra=0):
    """Branch target: the slot `slots` away from the form's own slot, plus `extra` words."""
    return Op("target", slots, extra)


def F(address):
    return Op("far", address)


REGS = [0, 1, 7, 8, 15, 16, 17, 23, 24, 30, 31]
UPPER = [16, 17, 23, 24, 31]
BYTES = [0, 1, 15, 16, 127, 128, 165, 255]
IO = [0, 1, 15, 16, 31, 32, 47, 48, 63]
IO_LOW = [0, 1, 15, 16, 31]

TWO = ["ADC", "ADD", "AND", "CP", "CPC", "CPSE", "EOR", "MOV", "MUL", "OR", "SBC", "SUB"]
IMMEDIATE = ["ANDI", "CBR", "CPI", "LDI", "ORI", "SBCI", "SBR", "SUBI"]
ONE = ["ASR", "COM", "DEC", "INC", "LSR", "NEG", "POP", "PUSH", "ROR", "SWAP", "LSL", "ROL", "TST", "CLR"]
FIXED = ["SEC", "SEZ", "SEN", "SEV", "SES", "SEH", "SET", "SEI", "CLC", "CLZ", "CLN", "CLV", "CLS", "CLH", "CLT",
         "CLI", "EICALL", "EIJMP", "ICALL", "IJMP", "NOP", "RET", "RETI", "SLEEP", "SPM", "WDR", "LPM", "ELPM"]
BRANCHES = ["BRCC", "BRCS", "BREQ", "BRGE", "BRHC", "BRHS", "BRID", "BRIE", "BRLO", "BRLT", "BRMI", "BRNE", "BRPL",
            "BRSH", "BRTC", "BRTS", "BRVC", "BRVS"]
# (slots, extra words): the branch sits at the start of its slot of 4 words, so 16 slots ahead
# is a distance of 63 words and 16 slots back plus one word is -64.
NEAR = [(0, 0), (1, 0), (-1, 0), (16, 0), (-16, 1), (5, 2), (-7, 3)]
# RJMP/RCALL: 512 slots ahead is 2047 words, 512 back plus one word is -2048.
FAR = [(0, 0), (1, 0), (-1, 0), (512, 0), (-512, 1), (100, 1), (-300, 2)]
TARGETS22 = [0, 1, 0xFFFF, 0x10000, 0x12345, 0x20000, 0x2AAAAA, 0x3FFFFF]


def undefined_result(reg, pointer):
    base = pointer.strip("+-")
    if "+" not in pointer and "-" not in pointer:
        return False
    return reg in {"X": (26, 27), "Y": (28, 29), "Z": (30, 31)}[base]


def forms():
    f = []
    add = f.append
    for m in TWO:
        for d in REGS:
            for r in REGS:
                add(Form(m, (R(d), R(r))))
        add(Form(m, (R(26, "XL"), R(31, "ZH"))))
    for m in IMMEDIATE:
        for d in UPPER:
            for k in BYTES:
                add(Form(m, (R(d), I(k) if k % 3 else H(k))))
    for d in UPPER:
        add(Form("SER", (R(d),)))
    for m in ONE:
        for d in range(32):
            add(Form(m, (R(d),)))
    for m in ("ADIW", "SBIW"):
        for d in (24, 26, 28, 30):
            for k in (0, 1, 31, 32, 63):
                add(Form(m, (R(d), I(k))))
        for name in ("X", "Y", "Z", "XL", "YL", "ZL"):
            add(Form(m, (R(NAMES[name], name), I(17))))
    for d in (0, 2, 14, 16, 24, 30):
        for r in (0, 2, 14, 16, 24, 30):
            add(Form("MOVW", (R(d), R(r))))
    add(Form("MOVW", (R(26, "X"), R(28, "Y"))))
    add(Form("MOVW", (R(30, "Z"), R(26, "XL"))))
    for d in UPPER:
        for r in UPPER:
            add(Form("MULS", (R(d), R(r))))
    for m in ("MULSU", "FMUL", "FMULS", "FMULSU"):
        for d in (16, 17, 22, 23):
            for r in (16, 17, 22, 23):
                add(Form(m, (R(d), R(r))))
    for m in ("BSET", "BCLR"):
        for s in range(8):
            add(Form(m, (I(s),)))
    for m in ("BLD", "BST", "SBRC", "SBRS"):
        for d in (0, 15, 16, 31):
            for b in range(8):
                add(Form(m, (R(d), I(b))))
    for m in FIXED:
        add(Form(m, ()))
    for m in ("LPM", "ELPM"):
        for d in (0, 1, 16, 30, 31):
            add(Form(m, (R(d), P("Z"))))
        for d in (0, 1, 16, 29):
            add(Form(m, (R(d), P("Z+"))))
    for p in ("X", "X+", "-X", "Y", "Y+", "-Y", "Z", "Z+", "-Z"):
        for d in (0, 1, 15, 16, 25, 26, 27, 28, 29, 30, 31):
            if not undefined_result(d, p):
                add(Form("LD", (R(d), P(p))))
                add(Form("ST", (P(p), R(d))))
    for p in ("Y", "Z"):
        for q in (0, 1, 7, 8, 31, 32, 63):
            for d in (0, 16, 31):
                add(Form("LDD", (R(d), D(f"{p}+{q}"))))
                add(Form("STD", (D(f"{p}+{q}"), R(d))))
    for d in (0, 16, 31):
        for k in (0, 0x60, 0x1234, 0xFFFF):
            add(Form("LDS", (R(d), H(k))))
            add(Form("STS", (H(k), R(d))))
    for d in (0, 16, 31):
        for a in IO:
            add(Form("IN", (R(d), I(a)), io=True))
            add(Form("OUT", (I(a), R(d)), io=True))
    for m in ("CBI", "SBI", "SBIC", "SBIS"):
        for a in IO_LOW:
            for b in range(8):
                add(Form(m, (I(a), I(b)), io=True))
    for m in BRANCHES:
        for slots, extra in NEAR:
            add(Form(m, (T(slots, extra),)))
    for m in ("BRBS", "BRBC"):
        for s in range(8):
            for slots, extra in NEAR[:4]:
                add(Form(m, (I(s), T(slots, extra))))
    for m in ("RJMP", "RCALL"):
        for slots, extra in FAR:
            add(Form(m, (T(slots, extra),)))
    for m in ("JMP", "CALL"):
        for k in TARGETS22:
            add(Form(m, (F(k),)))
        add(Form(m, (T(3, 1),)))
    return f
