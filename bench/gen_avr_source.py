#!/usr/bin/env python3
"""A large AVR program for comparing orbil-asm with avra and the GNU assembler (avr-as).

    gen_avr_source.py OUTDIR [--lines N] [--seed S]

Writes three sources of the same program, at least N lines each (default 1,000,000), with the
same number of lines:

    OUTDIR/avr_N.orbil.asm   Orbil's syntax (EQU, DEFW, LO/HI, numbers like 0A5H)
    OUTDIR/avr_N.avra.asm    avra's syntax (.equ, .dw, LOW()/HIGH(), 0xA5)
    OUTDIR/avr_N.gas.s       avr-as syntax (.equ, .word, lo8()/hi8(), pm_lo8()/pm_hi8())

Program memory: one linear program from word 0 up, about 1.1 words per source line, so the
default of one million lines takes some 1.1M words (2.2 MB). That is far beyond the largest
real device (ATmega2560, 128K words) but inside the 22-bit reach of JMP and CALL (4M words,
8 MB); so the program is assembled for devices without a size limit: Orbil's "Generic AVR",
avra without .device (4M words, every instruction) and avr-as -mmcu=avr6 (assembly only, no
link). No bank switching is needed.

The program: EQU constants (I/O registers, RAM variables, small constants), a reset vector,
a common area of shared routines and a lookup table in the first 32K words (so that byte
addresses for LPM fit 16 bits), then modules of 32 routines and a DEFW table each. A routine
saves registers with PUSH, runs blocks (straight code, DEC/BRNE loops, compare-and-branch
skips, SBRC/SBRS skips, RCALL to neighbouring routines, CALL into the common area and to other
modules, LPM table reads, ICALL through Z), and ends with POP and RET. Conditional branches
never leave their block, RJMP and RCALL stay within the module.
Prints the number of lines written.
"""

import random
import sys

sys.dont_write_bytecode = True  # keep bench/ free of __pycache__
from genlib import (Sources, exit_label, handler_comment, loop_label, numbered_until,  # noqa: E402
                    output_base, parse_args, pick_some, repeat, routine_names, skip_label, write_lines)

ROUTINES_PER_MODULE = 32
ROUTINE_BUDGET = 120        # words per routine body
COMMON_ROUTINES = 40
COMMON_BUDGET = 60

DATA = [f"R{i}" for i in range(0, 24)]      # general registers the code works on
UPPER = [f"R{i}" for i in range(16, 24)]    # for the immediate instructions
TWO = ["MOV", "ADD", "ADC", "SUB", "SBC", "AND", "OR", "EOR", "CP", "CPC"]
IMM = ["LDI", "ANDI", "ORI", "SUBI", "SBCI", "CPI"]
ONE = ["INC", "DEC", "COM", "NEG", "LSL", "LSR", "ROL", "ROR", "ASR", "SWAP", "CLR", "TST"]
BRANCH = ["BREQ", "BRNE", "BRCS", "BRCC", "BRLO", "BRSH", "BRMI", "BRPL", "BRGE", "BRLT", "BRTS", "BRTC"]
FLAGS = ["SEC", "CLC", "SET", "CLT", "SEZ", "CLZ", "SEN", "CLN"]
WORDS = ["ready", "error", "timer", "uart", "adc", "spi", "twi", "eeprom", "motor", "sensor", "display",
         "keypad", "buzzer", "watchdog", "checksum"]


class Program(Sources):
    """The program in Orbil's (orbil), avra's (avra) and avr-as's (gas) syntax."""

    def __init__(self, rng):
        super().__init__(3)
        self.orbil, self.avra, self.gas = self.texts
        self.rng = rng
        self.ports = []      # I/O addresses 0..63
        self.low_ports = []  # I/O addresses 0..31 (bit instructions)
        self.variables = []  # RAM addresses
        self.constants = []

    def code(self, orbil, avra=None, gas=None):
        """An instruction; the others get it in lower case unless given."""
        lower = orbil.lower()
        self.line("        " + orbil, "        " + (avra or lower), "        " + (gas or avra or lower))

    # -- operands --------------------------------------------------------------------------------

    def num8(self):
        v = self.rng.randrange(256)
        return (str(v),) * 3 if self.rng.random() < 0.6 else (f"0{v:02X}H", f"0x{v:02X}", f"0x{v:02X}")

    def reg(self, pool=DATA):
        return self.rng.choice(pool)

    # -- the instruction mix; each returns the words it wrote ----------------------------------

    def simple(self):
        r = self.rng
        k = r.randrange(100)
        if k < 24:
            op = r.choice(TWO)
            self.code(f"{op} {self.reg()},{self.reg()}")
            return 1
        if k < 40:
            op = r.choice(IMM)
            d = self.reg(UPPER)
            if r.random() < 0.8:
                o, a, g = self.num8()
                self.code(f"{op} {d},{o}", f"{op} {d},{a}".lower(), f"{op} {d},{g}".lower())
            else:
                c = r.choice(self.constants)
                self.code(f"{op} {d},{c}", f"{op.lower()} {d.lower()},{c}")
            return 1
        if k < 50:
            self.code(f"{r.choice(ONE)} {self.reg()}")
            return 1
        if k < 59:
            c = r.randrange(6)
            ptr = ["X", "X+", "-X", "Y+", "-Y", "Z+"][c]
            if r.random() < 0.5:
                self.code(f"LD {self.reg()},{ptr}")
            else:
                self.code(f"ST {ptr},{self.reg()}")
            return 1
        if k < 66:
            ptr = r.choice(["Y", "Z"])
            q = r.randrange(64)
            if r.random() < 0.5:
                self.code(f"LDD {self.reg()},{ptr}+{q}")
            else:
                self.code(f"STD {ptr}+{q},{self.reg()}")
            return 1
        if k < 74:
            v = r.choice(self.variables)
            off = r.randrange(4)
            target = f"{v}+{off}" if off else v
            if r.random() < 0.5:
                d = self.reg()
                self.code(f"LDS {d},{target}", f"lds {d.lower()},{target}")
            else:
                d = self.reg()
                self.code(f"STS {target},{d}", f"sts {target},{d.lower()}")
            return 2
        if k < 80:
            c = r.randrange(4)
            d = self.reg()
            if c == 0:
                p = r.choice(self.ports)
                self.code(f"IN {d},{p}", f"in {d.lower()},{p}")
            elif c == 1:
                p = r.choice(self.ports)
                self.code(f"OUT {p},{d}", f"out {p},{d.lower()}")
            else:
                p = r.choice(self.low_ports)
                op, b = ("SBI" if c == 2 else "CBI"), r.randrange(8)
                self.code(f"{op} {p},{b}", f"{op.lower()} {p},{b}")
            return 1
        if k < 86:
            c = r.randrange(3)
            if c == 0:
                self.code(f"ADIW {r.choice(['R24', 'R26', 'R28', 'R30'])},{r.randrange(64)}")
            elif c == 1:
                self.code(f"SBIW {r.choice(['R24', 'R26', 'R28', 'R30'])},{r.randrange(64)}")
            else:
                self.code(f"MOVW {r.choice(['R0', 'R2', 'R4', 'R18', 'R20', 'R26'])},"
                          f"{r.choice(['R6', 'R8', 'R10', 'R22', 'R24', 'R30'])}")
            return 1
        if k < 89:
            op = r.choice(["MUL", "MULS", "MULSU", "FMUL"])
            pool = DATA if op == "MUL" else (UPPER if op == "MULS" else ["R16", "R17", "R18", "R19", "R20", "R21",
                                                                          "R22", "R23"])
            self.code(f"{op} {self.reg(pool)},{self.reg(pool)}")
            return 1
        if k < 93:
            c = r.randrange(3)
            if c == 0:
                self.code(f"LPM {self.reg()},Z+")
            elif c == 1:
                self.code(f"PUSH {self.reg()}")
                self.code(f"POP {self.reg()}")
                return 2
            else:
                self.code(f"LPM {self.reg()},Z")
            return 1
        if k < 97:
            c = r.randrange(3)
            if c == 0:
                self.code(f"BST {self.reg()},{r.randrange(8)}")
            elif c == 1:
                self.code(f"BLD {self.reg()},{r.randrange(8)}")
            else:
                self.code(r.choice(FLAGS))
            return 1
        # skip instructions: the next one is a one-word instruction
        c = r.randrange(3)
        if c == 0:
            self.code(f"{r.choice(['SBRC', 'SBRS'])} {self.reg()},{r.randrange(8)}")
        elif c == 1:
            self.code(f"CPSE {self.reg()},{self.reg()}")
        else:
            p = r.choice(self.low_ports)
            op, b = r.choice(["SBIC", "SBIS"]), r.randrange(8)
            self.code(f"{op} {p},{b}", f"{op.lower()} {p},{b}")
        self.code(f"{r.choice(ONE)} {self.reg()}")
        return 2

    def block(self, name, n, near, far, common):
        """Straight code, a loop, a skip, calls, a table read or an indirect call. Returns words."""
        r = self.rng
        k = r.randrange(20)
        size = 0
        if k < 6:
            size += repeat(r, 3, 9, self.simple)
        elif k < 9:
            label = loop_label(name, n)
            self.code(f"LDI R24,{r.randrange(2, 200)}")
            self.line(f"{label}:")
            size += 1
            size += repeat(r, 2, 8, self.simple)
            self.code("DEC R24")
            self.code(f"BRNE {label}", f"brne {label}")
            size += 2
        elif k < 12:
            label = skip_label(name, n)
            o, a, g = self.num8()
            d = self.reg(UPPER)
            self.code(f"CPI {d},{o}", f"cpi {d.lower()},{a}", f"cpi {d.lower()},{g}")
            br = r.choice(BRANCH)
            self.code(f"{br} {label}", f"{br.lower()} {label}")
            size += 2
            size += repeat(r, 1, 7, self.simple)
            self.line(f"{label}:")
        elif k < 15 and near:
            callee = r.choice(near)
            self.code(f"RCALL {callee}", f"rcall {callee}")
            size += 1
        elif k < 17:
            callee = r.choice(far) if far and r.random() < 0.4 else r.choice(common)
            self.code(f"CALL {callee}", f"call {callee}")
            size += 2
        elif k < 18:
            # read two bytes of the common table: LPM wants byte addresses
            i = r.randrange(16)
            self.code(f"LDI R30,LO (C_TAB*2+{2 * i})", f"ldi r30,LOW(C_TAB*2+{2 * i})", f"ldi r30,lo8(C_TAB+{2 * i})")
            self.code(f"LDI R31,HI (C_TAB*2+{2 * i})", f"ldi r31,HIGH(C_TAB*2+{2 * i})", f"ldi r31,hi8(C_TAB+{2 * i})")
            self.code("LPM R0,Z+")
            self.code("LPM R1,Z")
            size += 4
        elif k < 19:
            # indirect call of a common routine: ICALL wants word addresses
            callee = r.choice(common)
            self.code(f"LDI R30,LO {callee}", f"ldi r30,LOW({callee})", f"ldi r30,pm_lo8({callee})")
            self.code(f"LDI R31,HI {callee}", f"ldi r31,HIGH({callee})", f"ldi r31,pm_hi8({callee})")
            self.code("ICALL")
            size += 3
        else:
            d = self.reg()
            self.code(f"SBRC {d},{r.randrange(8)}")
            self.code(f"RJMP {exit_label(name)}", f"rjmp {exit_label(name)}")
            size += 2
            size += repeat(r, 1, 4, self.simple)
        return size

    def routine(self, name, near, far, common, budget):
        r = self.rng
        self.line(handler_comment(r, name, WORDS))
        self.line(f"{name}:")
        saved = sorted(pick_some(r, range(2, 16), 4))
        for s in saved:
            self.code(f"PUSH R{s}")
        size = len(saved)
        n = 0
        while size < budget:
            size += self.block(name, n, near, far, common)
            n += 1
        self.line(f"{exit_label(name)}:")
        for s in reversed(saved):
            self.code(f"POP R{s}")
        self.code("RET")
        return size + len(saved) + 1

    def table(self, name, labels, relative):
        """A DEFW table of routine addresses and rows of constants. Returns words.

        Absolute word addresses fit 16 bits in the common area only; a module's table holds the
        routines' distances from the module's first routine (in words)."""
        r = self.rng
        self.line(f"{name}:")
        size = 0
        for i in range(0, len(labels), 4):
            row = labels[i:i + 4]
            if relative:
                self.line("        DEFW " + ",".join(f"{x}-{labels[0]}" for x in row),
                          "        .dw " + ",".join(f"{x}-{labels[0]}" for x in row),
                          "        .word " + ",".join(f"({x}-{labels[0]})/2" for x in row))
            else:
                self.line("        DEFW " + ",".join(row), "        .dw " + ",".join(row),
                          "        .word " + ",".join(f"pm({x})" for x in row))
            size += len(row)
        for _ in range(r.randrange(4, 12)):
            values = [r.randrange(65536) for _ in range(8)]
            self.line("        DEFW " + ",".join(f"0{v:04X}H" for v in values),
                      "        .dw " + ",".join(f"0x{v:04X}" for v in values),
                      "        .word " + ",".join(f"0x{v:04X}" for v in values))
            size += 8
        return size


def generate(lines, seed):
    rng = random.Random(seed)
    p = Program(rng)
    p.line("; Generated AVR program: constants, a common area, then modules of routines.")
    p.line("")
    for i in range(64):
        name = f"PORT_{i}"
        p.ports.append(name)
        if i < 32:
            p.low_ports.append(name)
        p.line(f"{name}: EQU {i}", f".equ {name} = {i}", f"        .equ {name}, {i}")
    for i in range(256):
        name = f"VAR_{i}"
        p.variables.append(name)
        value = f"0{0x200 + 16 * i:04X}H", f"0x{0x200 + 16 * i:04X}"
        p.line(f"{name}: EQU {value[0]}", f".equ {name} = {value[1]}", f"        .equ {name}, {value[1]}")
    for i in range(64):
        name = f"K_{i}"
        p.constants.append(name)
        v = rng.randrange(256)
        p.line(f"{name}: EQU {v}", f".equ {name} = {v}", f"        .equ {name}, {v}")
    p.line("")
    p.line("        ORG 0", ".cseg", "        .text")
    p.line("; reset vector")
    common = [f"C_{i}" for i in range(COMMON_ROUTINES)]
    p.code(f"JMP {common[-1]}", f"jmp {common[-1]}")
    for i, name in enumerate(common):
        # later common routines call earlier ones: no recursion
        p.routine(name, common[max(0, i - 4):i], [], common[:i] or [common[0]], COMMON_BUDGET)
    p.table("C_TAB", common, False)

    for module in numbered_until(p.orbil, lines):
        p.section(f"module {module}")
        names = routine_names(f"M{module}", ROUTINES_PER_MODULE)
        # calls into the next module and back into the previous one go through CALL
        far = [f"M{module - 1}_R{i}" for i in range(0, ROUTINES_PER_MODULE, 5)] if module > 1 else []
        for i, name in enumerate(names):
            near = [c for c in names[max(0, i - 6):i] + names[i + 1:i + 4] if c != name]
            p.routine(name, near, far, common, ROUTINE_BUDGET)
        p.table(f"M{module}_TAB", names, True)
    p.line("        END", "; end", "; end")
    return p


def main():
    args = parse_args(__doc__)
    p = generate(args.lines, args.seed)
    base = output_base(args.outdir, "avr", args.lines)
    for name, text in (("orbil.asm", p.orbil), ("avra.asm", p.avra), ("gas.s", p.gas)):
        write_lines(f"{base}.{name}", text)
    print(len(p.orbil))


if __name__ == "__main__":
    main()
