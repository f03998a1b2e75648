#!/usr/bin/env python3
"""A large Z80 program for comparing orbil-asm with pasmo and z80asm.

    gen_z80_source.py OUTDIR [--lines N] [--seed S]

Writes two sources of the same program, at least N lines each (default 1,000,000):

    OUTDIR/z80_N.orbil.asm   Orbil's syntax
    OUTDIR/z80_N.other.asm   the syntax pasmo and z80asm accept

The program: EQU constants, a common area of shared routines at 0100h, then banks of 16 KB
that all run at 0C000h. Each bank holds routines (loops with DJNZ, conditional skips with JR,
calls forward and back within the bank and into the common area, LD/ALU/bit/index
instructions) and DEFB/DEFW/DEFM tables. Relative jumps never leave their routine.

The banks are where the two sources differ: Orbil starts each bank with SETBASE 0C000h, the
code continues in the same output file. The other source starts each bank with ORG 0C000h;
z80asm's ORG only sets the address, so its binary is the same as Orbil's; pasmo places the
code in a 64 KB memory image, so its binary holds what the last bank wrote there.
The line counts of both sources are the same. Prints the number of lines written.
"""

import argparse
import os
import random

BANK_ADDRESS = 0xC000
BANK_LIMIT = 16000          # bytes of code and tables per bank (a bank holds 16384)
ROUTINES_PER_BANK = 48
ROUTINE_BUDGET = 300        # bytes per routine body
COMMON_ADDRESS = 0x0100
COMMON_ROUTINES = 40

REG8 = ["A", "B", "C", "D", "E", "H", "L"]
PAIRS = ["BC", "DE", "HL"]
ALU = ["ADD A,", "ADC A,", "SUB ", "SBC A,", "AND ", "XOR ", "OR ", "CP "]
ROT = ["RLC", "RRC", "RL", "RR", "SLA", "SRA", "SRL"]
CONDS = ["NZ", "Z", "NC", "C"]
LONG_CONDS = ["NZ", "Z", "NC", "C", "PO", "PE", "P", "M"]
WORDS = ["Ready", "Error", "Disk full", "Press a key", "Loading", "Saving", "Score", "Level",
         "Game over", "Checksum", "Retry", "Abort", "Insert tape", "Drive B:", "Memory test"]


def num8(rng):
    v = rng.randrange(256)
    return str(v) if rng.random() < 0.5 else f"0{v:02X}H"


def num16(rng):
    return f"0{rng.randrange(0x10000):04X}H"


def disp(rng):
    d = rng.randrange(-40, 64)
    return f"+{d}" if d >= 0 else str(d)


class Program:
    def __init__(self, rng):
        self.rng = rng
        self.orbil = []
        self.other = []
        self.variables = []   # EQU names of RAM variables
        self.ports = []
        self.constants = []

    # one line for both sources
    def line(self, text, other=None):
        self.orbil.append(text)
        self.other.append(text if other is None else other)

    def code(self, text):
        self.line("        " + text)

    # -- the instruction mix; each returns the bytes it wrote ---------------------------------

    def simple(self):
        """One instruction without control flow."""
        r = self.rng
        k = r.randrange(100)
        if k < 14:
            d, s = r.choice(REG8), r.choice(REG8)
            self.code(f"LD {d},{s}")
            return 1
        if k < 22:
            self.code(f"LD {r.choice(REG8)},{num8(r) if r.random() < 0.7 else r.choice(self.constants)}")
            return 2
        if k < 27:
            if r.random() < 0.5:
                self.code(f"LD {r.choice(REG8)},(HL)")
            else:
                self.code(f"LD (HL),{r.choice(REG8)}")
            return 1
        if k < 35:
            ix = r.choice(["IX", "IY"])
            if r.random() < 0.6:
                self.code(f"LD {r.choice(REG8)},({ix}{disp(r)})")
                return 3
            if r.random() < 0.7:
                self.code(f"LD ({ix}{disp(r)}),{r.choice(REG8)}")
                return 3
            self.code(f"LD ({ix}{disp(r)}),{num8(r)}")
            return 4
        if k < 41:
            v = r.choice(self.variables)
            off = r.randrange(8)
            target = f"{v}+{off}" if off else v
            c = r.randrange(4)
            if c == 0:
                self.code(f"LD A,({target})")
            elif c == 1:
                self.code(f"LD ({target}),A")
            elif c == 2:
                self.code(f"LD HL,({target})")
            else:
                self.code(f"LD ({target}),HL")
            return 3
        if k < 46:
            p = r.choice(PAIRS)
            self.code(f"LD {p},{num16(r) if r.random() < 0.5 else r.choice(self.variables)}")
            return 3
        if k < 60:
            op = r.choice(ALU)
            c = r.randrange(4)
            if c == 0:
                self.code(f"{op}{r.choice(REG8)}")
                return 1
            if c == 1:
                self.code(f"{op}{num8(r)}")
                return 2
            if c == 2:
                self.code(f"{op}(HL)")
                return 1
            self.code(f"{op}({r.choice(['IX', 'IY'])}{disp(r)})")
            return 3
        if k < 68:
            op = r.choice(["INC", "DEC"])
            c = r.randrange(3)
            if c == 0:
                self.code(f"{op} {r.choice(REG8)}")
                return 1
            if c == 1:
                self.code(f"{op} {r.choice(PAIRS + ['SP'])}")
                return 1
            self.code(f"{op} (IX{disp(r)})")
            return 3
        if k < 72:
            c = r.randrange(4)
            if c == 0:
                self.code(f"ADD HL,{r.choice(PAIRS + ['SP'])}")
                return 1
            if c == 1:
                self.code(f"{r.choice(['ADC', 'SBC'])} HL,{r.choice(PAIRS)}")
                return 2
            if c == 2:
                self.code(f"ADD IX,{r.choice(['BC', 'DE', 'IX', 'SP'])}")
                return 2
            self.code("EX DE,HL")
            return 1
        if k < 80:
            op = r.choice(["BIT", "SET", "RES"])
            b = r.randrange(8)
            c = r.randrange(3)
            if c == 0:
                self.code(f"{op} {b},{r.choice(REG8)}")
                return 2
            if c == 1:
                self.code(f"{op} {b},(HL)")
                return 2
            self.code(f"{op} {b},({r.choice(['IX', 'IY'])}{disp(r)})")
            return 4
        if k < 86:
            op = r.choice(ROT)
            if r.random() < 0.8:
                self.code(f"{op} {r.choice(REG8)}")
                return 2
            self.code(f"{op} (IX{disp(r)})")
            return 4
        if k < 90:
            self.code(r.choice(["RLCA", "RRCA", "RLA", "RRA", "CPL", "SCF", "CCF", "NOP", "EXX", "DAA"]))
            return 1
        if k < 93:
            self.code(r.choice(["NEG", "LDIR", "LDI", "CPIR", "LDDR", "RLD"]))
            return 2
        if k < 97:
            if r.random() < 0.5:
                self.code(f"IN A,({r.choice(self.ports)})")
            else:
                self.code(f"OUT ({r.choice(self.ports)}),A")
            return 2
        if r.random() < 0.5:
            self.code(f"LD IX,{r.choice(self.variables)}")
        else:
            self.code(f"LD IY,{num16(r)}")
        return 4

    def block(self, name, n, callees):
        """A straight run, a DJNZ loop, a JR skip or a call. Returns bytes."""
        r = self.rng
        k = r.randrange(10)
        size = 0
        if k < 3:
            for _ in range(r.randrange(3, 9)):
                size += self.simple()
        elif k < 5:
            label = f"{name}_L{n}"
            self.code(f"LD B,{r.randrange(2, 64)}")
            self.line(f"{label}:")
            size += 2
            for _ in range(r.randrange(2, 7)):
                size += self.simple()
            self.code(f"DJNZ {label}")
            size += 2
        elif k < 7:
            label = f"{name}_S{n}"
            self.code(f"CP {num8(r)}")
            self.code(f"JR {r.choice(CONDS)},{label}")
            size += 4
            for _ in range(r.randrange(1, 6)):
                size += self.simple()
            self.line(f"{label}:")
        elif k < 9 and callees:
            self.code(f"LD HL,{r.choice(self.variables)}")
            if r.random() < 0.7:
                self.code(f"CALL {r.choice(callees)}")
            else:
                self.code(f"CALL {r.choice(LONG_CONDS)},{r.choice(callees)}")
            size += 6
        else:
            self.code(f"OR A")
            self.code(f"JP {r.choice(LONG_CONDS)},{name}_X")
            size += 4
            for _ in range(r.randrange(1, 4)):
                size += self.simple()
        return size

    def routine(self, name, callees, budget):
        r = self.rng
        self.line(f"; {name}: {r.choice(WORDS).lower()} handler")
        self.line(f"{name}:")
        saved = r.sample(["BC", "DE", "HL", "IX"], r.randrange(1, 4))
        size = 0
        for p in saved:
            self.code(f"PUSH {p}")
            size += 2 if p == "IX" else 1
        n = 0
        while size < budget:
            size += self.block(name, n, callees)
            n += 1
        self.line(f"{name}_X:")
        for p in reversed(saved):
            self.code(f"POP {p}")
            size += 2 if p == "IX" else 1
        self.code("RET")
        return size + 1

    def table(self, name, labels):
        """DEFB rows, a DEFW jump table, DEFM strings and a DEFS gap. Returns bytes."""
        r = self.rng
        size = 0
        self.line(f"{name}:")
        for _ in range(r.randrange(8, 24)):
            self.code("DEFB " + ",".join(num8(r) for _ in range(8)))
            size += 8
        self.line(f"{name}_J:")
        for i in range(0, len(labels), 4):
            row = labels[i:i + 4]
            self.code("DEFW " + ",".join(row))
            size += 2 * len(row)
        for _ in range(r.randrange(2, 6)):
            text = r.choice(WORDS)
            self.code(f'DEFM "{text}"')
            self.code("DEFB 0")
            size += len(text) + 1
        gap = r.randrange(4, 32)
        self.code(f"DEFS {gap}")
        return size + gap


def generate(lines, seed):
    rng = random.Random(seed)
    p = Program(rng)
    p.line("; Generated Z80 program: constants, a common area, then banks at 0C000h.")
    p.line("")
    for i in range(64):
        p.ports.append(f"PORT_{i}")
        p.line(f"PORT_{i}: EQU {0x40 + i}")
    for i in range(256):
        name = f"VAR_{i}"
        p.variables.append(name)
        if i % 8 == 0:
            p.line(f"{name}: EQU 0{0x8000 + 64 * i:04X}H")
        else:
            p.line(f"{name}: EQU VAR_{i - i % 8}+{8 * (i % 8)}")
    for i in range(64):
        name = f"K_{i}"
        p.constants.append(name)
        p.line(f"{name}: EQU {rng.randrange(256)}")
    p.line("")
    p.line(f"        ORG 0{COMMON_ADDRESS:04X}H")
    common = [f"COM_{i}" for i in range(COMMON_ROUTINES)]
    p.code(f"JP {common[0]}")
    for i, name in enumerate(common):
        # later common routines call earlier ones: no recursion
        p.routine(name, common[:i], 60)
    p.table("COM_TAB", common)

    bank = 0
    while len(p.orbil) < lines:
        bank += 1
        p.line("")
        p.line(f"; ---- bank {bank}")
        p.line(f"        SETBASE 0{BANK_ADDRESS:04X}H", f"        ORG 0{BANK_ADDRESS:04X}H")
        names = [f"B{bank}_R{i}" for i in range(ROUTINES_PER_BANK)]
        size = 0
        for i, name in enumerate(names):
            # calls go back, forward within the bank and into the common area
            callees = names[max(0, i - 6):i] + names[i + 1:i + 4] + rng.sample(common, 3)
            size += p.routine(name, [c for c in callees if c != name], ROUTINE_BUDGET)
        size += p.table(f"B{bank}_TAB", names)
        if size > BANK_LIMIT:
            raise SystemExit(f"bank {bank} holds {size} bytes, more than {BANK_LIMIT}")
    p.line("        END")
    return p


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("outdir")
    ap.add_argument("--lines", type=int, default=1_000_000)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    p = generate(args.lines, args.seed)
    os.makedirs(args.outdir, exist_ok=True)
    base = os.path.join(args.outdir, f"z80_{args.lines}")
    for suffix, text in (("orbil", p.orbil), ("other", p.other)):
        with open(f"{base}.{suffix}.asm", "w") as f:
            f.write("\n".join(text) + "\n")
    print(len(p.orbil))


if __name__ == "__main__":
    main()
