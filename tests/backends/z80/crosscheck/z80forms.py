"""Z80 instruction forms for the cross-check against other Z80 assemblers.

Each form is one instruction written in Orbil's syntax plus the spelling pasmo and z80asm
accept (None where that assembler has no such form). All three read upper-case mnemonics and
registers, decimal numbers, "h"-suffixed hexadecimal numbers, labels and + - in operands.
"""

from dataclasses import dataclass
from typing import Callable, Optional

REG8 = ["B", "C", "D", "E", "H", "L", "A"]
CONDITIONS = ["NZ", "Z", "NC", "C", "PO", "PE", "P", "M"]
JR_CONDITIONS = ["NZ", "Z", "NC", "C"]
INDEX = ["IX", "IY"]
HALVES = {"IX": ["IXH", "IXL"], "IY": ["IYH", "IYL"]}
DISPLACEMENTS = [-128, -1, 0, 127]
BYTES = ["0", "1", "7Fh", "80h", "0FFh", "-1"]
WORDS = ["0", "1234h", "0FFFFh", "-1", "TABLE", "TABLE+3"]
ADDRESSES = ["0", "1234h", "0FFFFh", "TABLE", "TABLE+3"]
PORTS = ["0", "7Fh", "0FFh", "PORT", "PORT+1"]

# Symbols every source defines before the first instruction.
CONSTANTS = [("PORT", "10h"), ("TABLE", "2345h")]


@dataclass
class Form:
    orbil: str
    pasmo: Optional[str]
    z80asm: Optional[str]
    undocumented: bool = False
    # Tools whose encoding of this form is known to be wrong: tool -> Deviation. Their bytes are
    # still checked, against the wrong encoding the deviation predicts from Orbil's bytes.
    known_wrong: Optional[dict] = None

    def text(self, tool):
        return {"orbil": self.orbil, "pasmo": self.pasmo, "z80asm": self.z80asm}[tool]


def same(text, undocumented=False):
    return Form(text, text, text, undocumented)


def indexed(ix, d):
    return f"({ix}+{d})" if d >= 0 else f"({ix}{d})"


def memory_operands():
    """(HL), then (IX+d) and (IY+d) for every displacement."""
    return ["(HL)"] + [indexed(ix, d) for ix in INDEX for d in DISPLACEMENTS]


# ----------------------------------------------------------------------------------------------
# Documented instructions


def documented(slot_label):
    """All documented forms. slot_label(k) names the slot of form k (for JR/DJNZ targets)."""
    f = []
    add = f.append

    # 8-bit loads
    for d in REG8:
        for s in REG8:
            add(same(f"LD {d},{s}"))
        for n in BYTES:
            add(same(f"LD {d},{n}"))
        add(same(f"LD {d},(HL)"))
        add(same(f"LD (HL),{d}"))
        for ix in INDEX:
            for disp in DISPLACEMENTS:
                add(same(f"LD {d},{indexed(ix, disp)}"))
                add(same(f"LD {indexed(ix, disp)},{d}"))
    for n in BYTES:
        add(same(f"LD (HL),{n}"))
        for ix in INDEX:
            for disp in (-128, 0, 127):
                add(same(f"LD {indexed(ix, disp)},{n}"))
    add(same("LD A,(BC)"))
    add(same("LD A,(DE)"))
    add(same("LD (BC),A"))
    add(same("LD (DE),A"))
    for a in ADDRESSES:
        add(same(f"LD A,({a})"))
        add(same(f"LD ({a}),A"))
    for x in ("I", "R"):
        add(same(f"LD A,{x}"))
        add(same(f"LD {x},A"))

    # 16-bit loads
    for rr in ("BC", "DE", "HL", "SP", "IX", "IY"):
        for w in WORDS:
            add(same(f"LD {rr},{w}"))
        for a in ADDRESSES:
            add(same(f"LD {rr},({a})"))
            add(same(f"LD ({a}),{rr}"))
    for rr in ("HL", "IX", "IY"):
        add(same(f"LD SP,{rr}"))
    for rr in ("BC", "DE", "HL", "AF", "IX", "IY"):
        add(same(f"PUSH {rr}"))
        add(same(f"POP {rr}"))

    # exchange, block transfer and search
    for t in ("EX DE,HL", "EX AF,AF'", "EXX", "EX (SP),HL", "EX (SP),IX", "EX (SP),IY"):
        add(same(t))
    for t in ("LDI", "LDIR", "LDD", "LDDR", "CPI", "CPIR", "CPD", "CPDR"):
        add(same(t))

    # 8-bit arithmetic and logic
    operands8 = REG8 + memory_operands()
    for op in ("ADD", "ADC", "SBC"):
        for s in operands8 + BYTES:
            add(same(f"{op} A,{s}"))
    for op in ("SUB", "AND", "XOR", "OR", "CP"):
        for s in operands8 + BYTES:
            add(same(f"{op} {s}"))
            # Orbil's extended syntax A,x; pasmo rejects it and z80asm misreads it for most of
            # these, so both are given the one-operand spelling of the same instruction
            add(Form(f"{op} A,{s}", f"{op} {s}", f"{op} {s}"))
    for op in ("INC", "DEC"):
        for s in operands8:
            add(same(f"{op} {s}"))

    # general purpose and CPU control
    for t in ("DAA", "CPL", "NEG", "CCF", "SCF", "NOP", "HALT", "DI", "EI"):
        add(same(t))
    for m in (0, 1, 2):
        add(same(f"IM {m}"))

    # 16-bit arithmetic
    for rr in ("BC", "DE", "HL", "SP"):
        add(same(f"ADD HL,{rr}"))
        add(same(f"ADC HL,{rr}"))
        add(same(f"SBC HL,{rr}"))
    for ix in INDEX:
        for rr in ("BC", "DE", ix, "SP"):
            add(same(f"ADD {ix},{rr}"))
    for op in ("INC", "DEC"):
        for rr in ("BC", "DE", "HL", "SP", "IX", "IY"):
            add(same(f"{op} {rr}"))

    # rotates and shifts
    for t in ("RLCA", "RLA", "RRCA", "RRA", "RLD", "RRD"):
        add(same(t))
    for op in ("RLC", "RL", "RRC", "RR", "SLA", "SRA", "SRL"):
        for s in operands8:
            add(same(f"{op} {s}"))

    # bit set, reset and test
    for op in ("BIT", "SET", "RES"):
        for b in range(8):
            for s in REG8 + ["(HL)", "(IX-128)", "(IX+5)", "(IY-1)", "(IY+127)"]:
                add(same(f"{op} {b},{s}"))

    # jumps, calls, returns
    for a in ADDRESSES:
        add(same(f"JP {a}"))
        add(same(f"CALL {a}"))
        for cc in CONDITIONS:
            add(same(f"JP {cc},{a}"))
            add(same(f"CALL {cc},{a}"))
    for t in ("JP (HL)", "JP (IX)", "JP (IY)", "RET", "RETI", "RETN"):
        add(same(t))
    for cc in CONDITIONS:
        add(same(f"RET {cc}"))
    for p in range(0, 64, 8):
        add(same(f"RST {p}"))
    add(same("RST 38h"))

    # relative jumps: distances from the instruction itself, the extremes -126 and +129
    # included, and labels of slots before and after
    for distance in (-126, -3, 0, 2, 5, 129):
        for op in ["JR"] + [f"JR {cc}," for cc in JR_CONDITIONS] + ["DJNZ"]:
            k = len(f)
            target = f"{slot_label(k)}{distance:+d}" if distance else slot_label(k)
            add(same(f"{op} {target}" if not op.endswith(",") else f"{op}{target}"))
    for step in (-15, -1, 1, 15):
        for op in ("JR", "JR NC,", "DJNZ"):
            k = len(f)
            target = slot_label(k + step)
            add(same(f"{op} {target}" if not op.endswith(",") else f"{op}{target}"))

    # input and output
    for p in PORTS:
        add(same(f"IN A,({p})"))
        add(same(f"OUT ({p}),A"))
    for r in REG8:
        add(same(f"IN {r},(C)"))
        add(same(f"OUT (C),{r}"))
    for t in ("INI", "INIR", "IND", "INDR", "OUTI", "OTIR", "OUTD", "OTDR"):
        add(same(t))

    # index registers without displacement: z80asm wants (IX+0)
    for ix in INDEX:
        add(Form(f"LD A,({ix})", f"LD A,({ix})", None))
        add(Form(f"LD ({ix}),B", f"LD ({ix}),B", None))
        add(Form(f"INC ({ix})", f"INC ({ix})", None))
        add(Form(f"BIT 7,({ix})", f"BIT 7,({ix})", None))
    return f


# ----------------------------------------------------------------------------------------------
# Undocumented instructions (Orbil: UNDOCINSTR=1)

@dataclass(frozen=True)
class Deviation:
    reason: str
    predict: Callable[[bytes], bytes]  # the other tool's bytes, from the correct ones


# ADD A,IXH is DD 84; z80asm writes DD 85 (the IXL opcode), and the other way round.
Z80ASM_HALF_ALU = Deviation("z80asm swaps IXH/IXL (IYH/IYL) in 8-bit arithmetic and logic",
                            lambda b: b[:-1] + bytes([b[-1] ^ 1]))

# RLC (IX+d),B is DD CB d 00; z80asm accepts the register but drops it and writes the plain
# RLC (IX+d), DD CB d 06. Same for the other rotates, SET and RES.
Z80ASM_COPY = Deviation("z80asm ignores the register of the copying (IX+d),r forms",
                        lambda b: b[:-1] + bytes([(b[-1] & 0xF8) | 6]))


def undocumented():
    f = []

    def add(orbil, pasmo, z80asm, z80asm_deviation=None):
        f.append(Form(orbil, pasmo, z80asm, True, {"z80asm": z80asm_deviation} if z80asm_deviation else None))

    for ix in INDEX:
        halves = HALVES[ix]
        for h in halves:
            for r in ("B", "C", "D", "E", "A"):
                # z80asm has no LD A,IXH / LD A,IXL
                add(f"LD {r},{h}", f"LD {r},{h}", None if r == "A" else f"LD {r},{h}")
                add(f"LD {h},{r}", f"LD {h},{r}", f"LD {h},{r}")
            for h2 in halves:
                add(f"LD {h},{h2}", f"LD {h},{h2}", f"LD {h},{h2}")
            for n in ("0", "7Fh", "0FFh"):
                add(f"LD {h},{n}", f"LD {h},{n}", f"LD {h},{n}")
            for op in ("ADD A,", "ADC A,", "SBC A,", "SUB ", "AND ", "XOR ", "OR ", "CP "):
                t = f"{op}{h}"
                add(t, t, t, Z80ASM_HALF_ALU)
            for op in ("SUB", "AND", "XOR", "OR", "CP"):
                t = f"{op} {h}"
                add(f"{op} A,{h}", t, t, Z80ASM_HALF_ALU)
            for op in ("INC", "DEC"):
                # z80asm has no INC/DEC of an index half
                add(f"{op} {h}", f"{op} {h}", None)

    # shift left, bit 0 set: SL1 here, SLL in pasmo, SLI in z80asm
    for s in REG8 + memory_operands():
        add(f"SL1 {s}", f"SLL {s}", f"SLI {s}")

    add("OUT (C),0", None, "OUT (C),0")
    add("IN F,(C)", None, "IN F,(C)")

    # rotate or bit change on (IX+d) with the result also copied to a register
    for ix in INDEX:
        for d in (-128, 5, 127):
            m = indexed(ix, d)
            for r in REG8:
                for orbil, other in (("RLCLD", "RLC"), ("RRCLD", "RRC"), ("RLLD", "RL"), ("RRLD", "RR"),
                                     ("SLALD", "SLA"), ("SRALD", "SRA"), ("SL1LD", "SLI"), ("SRLLD", "SRL")):
                    add(f"{orbil} {m},{r}", None, f"{other} {m},{r}", Z80ASM_COPY)
            for b in (0, 3, 7):
                for r in ("B", "A"):
                    add(f"SETLD {b},{m},{r}", None, f"SET {b},{m},{r}", Z80ASM_COPY)
                    add(f"RESLD {b},{m},{r}", None, f"RES {b},{m},{r}", Z80ASM_COPY)
    return f
