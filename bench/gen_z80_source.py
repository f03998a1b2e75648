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

import random
import sys

sys.dont_write_bytecode = True  # keep bench/ free of __pycache__
from genlib import (Sources, check_bank, exit_label, handler_comment, loop_label, num8, num16,  # noqa: E402
                    numbered_until, output_base, parse_args, pick_some, repeat, routine_names,
                    skip_label, write_lines)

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


def disp(rng):
    d = rng.randrange(-40, 64)
    return f"+{d}" if d >= 0 else str(d)


class Program(Sources):
    """The program in Orbil's syntax (orbil) and in the other one (other)."""

    def __init__(self, rng):
        super().__init__(2)
        self.orbil, self.other = self.texts
        self.rng = rng
        self.variables = []   # EQU names of RAM variables
        self.ports = []
        self.constants = []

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
            size += repeat(r, 3, 9, self.simple)
        elif k < 5:
            label = loop_label(name, n)
            self.code(f"LD B,{r.randrange(2, 64)}")
            self.line(f"{label}:")
            size += 2
            size += repeat(r, 2, 7, self.simple)
            self.code(f"DJNZ {label}")
            size += 2
        elif k < 7:
            label = skip_label(name, n)
            self.code(f"CP {num8(r)}")
            self.code(f"JR {r.choice(CONDS)},{label}")
            size += 4
            size += repeat(r, 1, 6, self.simple)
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
            self.code(f"JP {r.choice(LONG_CONDS)},{exit_label(name)}")
            size += 4
            size += repeat(r, 1, 4, self.simple)
        return size

    def routine(self, name, callees, budget):
        r = self.rng
        self.line(handler_comment(r, name, WORDS))
        self.line(f"{name}:")
        saved = pick_some(r, ["BC", "DE", "HL", "IX"], 3)
        size = 0
        for p in saved:
            self.code(f"PUSH {p}")
            size += 2 if p == "IX" else 1
        n = 0
        while size < budget:
            size += self.block(name, n, callees)
            n += 1
        self.line(f"{exit_label(name)}:")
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

    for bank in numbered_until(p.orbil, lines):
        p.section(f"bank {bank}")
        p.line(f"        SETBASE 0{BANK_ADDRESS:04X}H", f"        ORG 0{BANK_ADDRESS:04X}H")
        names = routine_names(f"B{bank}", ROUTINES_PER_BANK)
        size = 0
        for i, name in enumerate(names):
            # calls go back, forward within the bank and into the common area
            callees = names[max(0, i - 6):i] + names[i + 1:i + 4] + rng.sample(common, 3)
            size += p.routine(name, [c for c in callees if c != name], ROUTINE_BUDGET)
        size += p.table(f"B{bank}_TAB", names)
        check_bank(bank, size, BANK_LIMIT)
    p.line("        END")
    return p


def main():
    args = parse_args(__doc__)
    p = generate(args.lines, args.seed)
    base = output_base(args.outdir, "z80", args.lines)
    for suffix, text in (("orbil", p.orbil), ("other", p.other)):
        write_lines(f"{base}.{suffix}.asm", text)
    print(len(p.orbil))


if __name__ == "__main__":
    main()
