"""MCS-51 instruction forms for the cross-check against as31.

Each form is one instruction in Orbil's syntax and the same instruction in as31's syntax. Both
read upper-case mnemonics and registers, decimal numbers, "h"-suffixed hexadecimal numbers with a
leading digit, character constants, labels, + and - in operands, byte.bit and the usual SFR and
bit names; as31 writes the location counter as "*" where Orbil writes "$", defines constants with
".equ NAME, value" and bit names with ".flag NAME, byte.bit" (Orbil: "NAME: EQU value" and
"NAME: BIT byte.bit"). A decimal number with a leading zero is octal to as31, so none is used.

Forms are laid out in 8-byte slots from BASE on; builders that need the address of their own slot
(relative jumps, AJMP/ACALL page) get it from the builder.
"""

from dataclasses import dataclass, field
from typing import List, Optional

BASE = 0x1000
SLOT = 8

REGS = [f"R{n}" for n in range(8)]
INDIRECT = ["@R0", "@R1"]
IMMEDIATES = ["0", "1", "7Fh", "80h", "0FFh", "-1", "-127", "'A'", "DATA", "DATA+1"]
DIRECTS = ["0", "1", "7Fh", "80h", "0FFh", "DATA", "DATA+1", "P0", "P1", "SP", "DPL", "DPH", "PSW", "ACC", "B",
           "SBUF", "TCON", "IE"]
BITS = ["0", "1", "7Fh", "80h", "0FFh", "20h.0", "20h.7", "21h.7", "2Fh.0", "2Fh.7", "DATA.1", "P1.3", "P3.7",
        "ACC.0", "ACC.7", "B.0", "PSW.5", "TCON.5", "0E0h.7", "0F8h.0", "80h.7", "TR0", "CY", "EA", "RI", "OV"]
WORDS = ["0", "1", "1234h", "0FFFFh", "TABLE", "TABLE+3"]

# Symbols every source defines before the first instruction.
CONSTANTS = [("DATA", "20h"), ("TABLE", "2345h")]

# The SFR and bit names both assemblers predefine for a plain 8051 (Orbil: processor "Generic").
SFR_NAMES = ["P0", "SP", "DPL", "DPH", "PCON", "TCON", "TMOD", "TL0", "TL1", "TH0", "TH1", "P1", "SCON", "SBUF",
             "P2", "IE", "P3", "IP", "PSW", "ACC", "B"]
BIT_NAMES = ["IT0", "IE0", "IT1", "IE1", "TR0", "TF0", "TR1", "TF1", "RI", "TI", "RB8", "TB8", "REN", "SM2", "SM1",
             "SM0", "EX0", "ET0", "EX1", "ET1", "ES", "EA", "RXD", "TXD", "INT0", "INT1", "T0", "T1", "WR", "RD",
             "PX0", "PT0", "PX1", "PT1", "PS", "P", "OV", "RS0", "RS1", "F0", "AC", "CY"]


@dataclass
class Form:
    orbil: str
    as31: str
    # lines placed before the slot (no code): label definitions
    pre_orbil: List[str] = field(default_factory=list)
    pre_as31: List[str] = field(default_factory=list)

    def text(self, tool):
        return self.orbil if tool == "orbil" else self.as31

    def pre(self, tool):
        return self.pre_orbil if tool == "orbil" else self.pre_as31


def to_as31(text):
    return text.replace("$", "*")


def same(text):
    return Form(text, to_as31(text))


def slot_address(k):
    return BASE + SLOT * k


class Builder:
    def __init__(self):
        self.forms = []

    def add(self, text):
        self.forms.append(same(text))

    def here(self):
        """Slot index of the next form."""
        return len(self.forms)

    def label(self, k):
        return f"L{k}"


def _a_source(b, mnemonic):
    for r in REGS + INDIRECT:
        b.add(f"{mnemonic} A,{r}")
    for v in IMMEDIATES:
        b.add(f"{mnemonic} A,#{v}")
    for d in DIRECTS:
        if d != "ACC" or mnemonic != "MOV":
            b.add(f"{mnemonic} A,{d}")


def _relative_targets(b, text_of, length):
    """text_of(target) -> instruction; targets: other slots, own slot, the reach limits."""
    k = b.here()
    for target in (b.label(max(k - 12, 0)), b.label(k + 12), b.label(k), "$", f"$+{length}",
                   f"$+{127 + length}", f"$-{128 - length}"):
        b.add(text_of(target))


def accepted():
    """Every form with sample operands."""
    b = Builder()
    add = b.add

    for m in ("ADD", "ADDC", "SUBB", "ANL", "ORL", "XRL"):
        _a_source(b, m)
    for m in ("ANL", "ORL", "XRL"):
        for d in ("0", "7Fh", "DATA", "P1", "ACC", "0FFh"):
            add(f"{m} {d},A")
            for v in ("0", "0FFh", "-1", "DATA"):
                add(f"{m} {d},#{v}")
    for m in ("ANL", "ORL"):
        for bit in BITS:
            add(f"{m} C,{bit}")
            add(f"{m} C,/{bit}")

    for r in REGS + INDIRECT:
        add(f"XCH A,{r}")
    for d in DIRECTS:
        add(f"XCH A,{d}")
    add("XCHD A,@R0")
    add("XCHD A,@R1")

    for m in ("INC", "DEC"):
        for x in ["A"] + REGS + INDIRECT + DIRECTS:
            add(f"{m} {x}")
    add("INC DPTR")

    for m in ("CLR", "CPL"):
        add(f"{m} A")
    for m in ("CLR", "CPL", "SETB"):
        add(f"{m} C")
        for bit in BITS:
            add(f"{m} {bit}")

    for m in ("PUSH", "POP"):
        for d in DIRECTS:
            add(f"{m} {d}")

    for fixed in ("DA A", "DIV AB", "MUL AB", "JMP @A+DPTR", "RL A", "RLC A", "RR A", "RRC A", "SWAP A", "NOP", "RET",
                  "RETI", "MOVC A,@A+DPTR", "MOVC A,@A+PC", "MOVX A,@DPTR", "MOVX A,@R0", "MOVX A,@R1",
                  "MOVX @DPTR,A", "MOVX @R0,A", "MOVX @R1,A"):
        add(fixed)

    # relative jumps
    for m in ("SJMP", "JC", "JNC", "JZ", "JNZ"):
        _relative_targets(b, lambda t, m=m: f"{m} {t}", 2)
    for r in REGS:
        _relative_targets(b, lambda t, r=r: f"DJNZ {r},{t}", 2)
    for d in ("0", "DATA", "P1", "0FFh"):
        _relative_targets(b, lambda t, d=d: f"DJNZ {d},{t}", 3)
    for m in ("JB", "JNB", "JBC"):
        for bit in ("P1.3", "20h.0", "2Fh.7", "TR0", "0", "0FFh"):
            _relative_targets(b, lambda t, m=m, bit=bit: f"{m} {bit},{t}", 3)
    for v in ("0", "7Fh", "0FFh", "-1", "DATA"):
        _relative_targets(b, lambda t, v=v: f"CJNE A,#{v},{t}", 3)
    for d in ("0", "DATA", "P1", "B", "0FFh"):
        _relative_targets(b, lambda t, d=d: f"CJNE A,{d},{t}", 3)
    for r in REGS + INDIRECT:
        for v in ("0", "0FFh", "DATA"):
            _relative_targets(b, lambda t, r=r, v=v: f"CJNE {r},#{v},{t}", 3)

    # 2K-page jumps: targets in the page of the next instruction
    for m in ("AJMP", "ACALL"):
        for offset in (0, 0x001, 0x0FF, 0x100, 0x2AA, 0x3C3, 0x555, 0x700, 0x7FF):
            page = (slot_address(b.here()) + 2) & 0xF800
            add(f"{m} 0{page + offset:X}h")
        add(f"{m} $")
        add(f"{m} {b.label(b.here())}")
        k = b.here()
        page = (slot_address(k) + 2) & 0xF800
        j = k - 3 if k >= 3 and slot_address(k - 3) & 0xF800 == page else k + 3
        add(f"{m} {b.label(j)}")

    for m in ("LJMP", "LCALL"):
        for w in WORDS + ["$", b.label(0)]:
            add(f"{m} {w}")

    # MOV
    _a_source(b, "MOV")
    for r in REGS:
        add(f"MOV {r},A")
        for v in ("0", "0FFh", "-1", "DATA"):
            add(f"MOV {r},#{v}")
        for d in ("0", "7Fh", "P1", "ACC", "DATA+1"):
            add(f"MOV {r},{d}")
    for r in INDIRECT:
        add(f"MOV {r},A")
        for v in ("0", "0FFh", "-1", "'A'"):
            add(f"MOV {r},#{v}")
        for d in ("0", "7Fh", "P1", "ACC"):
            add(f"MOV {r},{d}")
    for w in WORDS:
        add(f"MOV DPTR,#{w}")
    for bit in BITS:
        add(f"MOV C,{bit}")
        add(f"MOV {bit},C")
    for d in DIRECTS:
        add(f"MOV {d},A")
        add(f"MOV {d},#5Ah")
        add(f"MOV {d},R{len(d) % 8}")
        add(f"MOV {d},@R{len(d) % 2}")
    for src in ("0", "7Fh", "P1", "ACC", "DATA"):
        for dst in ("0", "0FFh", "P2", "B", "DATA+1"):
            add(f"MOV {dst},{src}")

    # predefined names
    for name in SFR_NAMES:
        add(f"MOV {name},#{len(name)}")
    for name in BIT_NAMES:
        add(f"SETB {name}")

    # bit names defined in the source
    for n, bit in enumerate(("20h.0", "2Fh.7", "DATA.3", "P1.3", "ACC.7", "PSW.5", "0F8h.0")):
        name = f"FLAG{n}"
        k = b.here()
        b.forms.append(Form(f"SETB {name}", f"SETB {name}", [f"{name}: BIT {bit}"], [f"        .flag {name}, {bit}"]))
        b.forms.append(Form(f"JNB {name},{b.label(k)}", f"JNB {name},{b.label(k)}"))
    return b.forms


@dataclass
class Rejected:
    """A line both assemblers must reject, or one where they disagree by design."""
    orbil: str
    as31: str
    # None: both reject. Otherwise the tool that accepts the line and why.
    accepted_by: Optional[str] = None
    reason: str = ""

    def text(self, tool):
        return self.orbil if tool == "orbil" else self.as31


def rejected_same(text):
    return Rejected(text, to_as31(text))


def rejected():
    """Lines with an operand out of range or a form the instruction set does not have, each
    assembled on its own at 1000h."""
    r = [rejected_same(t) for t in (
        "MOV A,#256", "MOV A,#-129", "ADD A,#300", "MOV 30h,#-129", "CJNE R0,#256,$",
        "MOV A,100h", "MOV 100h,A", "PUSH 100h", "INC 256", "MOV 100h,30h",
        "SETB 100h", "CLR 300", "SETB 30h.0", "SETB 1Fh.7", "ANL C,/30h.1", "MOV C,8.3", "SETB 0E1h.0",
        "SETB 81h.1",
        "SJMP $+130", "SJMP $-127", "JZ $+200", "DJNZ R0,$+130", "DJNZ 30h,$+131", "JB P1.3,$+131",
        "JBC 20h.0,$-126", "CJNE A,#1,$+131", "CJNE @R1,#1,$-126",
        "AJMP 1800h", "AJMP 0FFFh", "ACALL 2000h", "ACALL 0",
        "LJMP 10000h", "LCALL 12345h", "MOV DPTR,#10000h",
        "JMP 1234h", "MOV A,A", "MOV R0,R1", "XCH A,#5", "XCHD A,R3", "SETB A", "DEC DPTR", "MOVX A,R0",
    )]
    r += [
        Rejected("MOV A,#-128", "MOV A,#-128", "orbil",
                 "as31 takes -127..255 for an 8-bit immediate, Orbil -128..255"),
        Rejected("MOV A,ACC", "MOV A,ACC", "as31", "Orbil rejects MOV A,ACC (error M), as31 encodes E5 E0"),
    ]
    return r
