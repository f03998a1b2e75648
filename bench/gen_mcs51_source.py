#!/usr/bin/env python3
"""A large 8051 program for comparing orbil-asm with as31.

    gen_mcs51_source.py OUTDIR [--lines N] [--seed S]

The program is a banked 8051 firmware: a common area from 0000h (a reset jump, a table of LJMP
entry points at 0003h + 3i, shared routines, a lookup table) and code banks of 32 KB that all
run at 8000h. Each bank holds routines (register/direct/indirect moves, ALU, bit operations on
flags and port pins, MOVX through DPTR, MOVC table lookups, DJNZ loops, CJNE/JZ/JB skips, ACALL
to earlier routines of the same 2K page, LCALL within the bank and into the common area,
AJMP/LJMP back to a routine's retry point) followed by a table of bytes, strings and an LJMP
dispatch table. Relative jumps never leave their block and every bank stays below 32 KB.

64 KB of address space cannot hold a program of a million lines, and as31 knows no banks: its
.org may not go back over code it has already placed ("Location counter overlaps"). So the program
is written twice:

    OUTDIR/mcs51_N.orbil.asm     one source, every bank starting with SETBASE 8000H; the banks
                                 follow each other in the binary
    OUTDIR/mcs51_N.orbil/*.asm   the same program split into one source per area (Orbil syntax)
    OUTDIR/mcs51_N.as31/*.asm    the same split in as31's syntax: common.asm (.org 0) and
                                 bank_NNN.asm (.org 8000h), one as31 run each

Every split source repeats the constants (.equ), the bit flags (.flag) and, in the banks, the
addresses of the common entry points, as a banked project would share them through a header.
The binaries of the split sources, put one after the other in file order, are the binary of the
single source. Prints the number of lines of the single source.
"""

import os
import random
import shutil
import sys

sys.dont_write_bytecode = True  # keep bench/ free of __pycache__
from genlib import (check_bank, exit_label, handler_comment, loop_label, num8, num16,  # noqa: E402
                    numbered_until, output_base, parse_args, pick_some, repeat, routine_names,
                    skip_label, write_lines)

COMMON_ADDRESS = 0x0000
BANK_ADDRESS = 0x8000
BANK_LIMIT = 32000          # bytes of code and tables per bank (a bank holds 32768)
ROUTINES_PER_BANK = 96
ROUTINE_BUDGET = 300        # bytes per routine body
COMMON_ROUTINES = 40

REGS = [f"R{n}" for n in range(8)]
ALU = ["ADD", "ADDC", "SUBB", "ANL", "ORL", "XRL"]
LOGIC = ["ANL", "ORL", "XRL"]
SFRS = ["P1", "P3", "ACC", "B", "PSW", "DPL", "DPH", "SBUF", "TL0", "TH0", "TL1", "TH1"]
PIN_BITS = ["P1.0", "P1.1", "P1.2", "P1.3", "P1.4", "P1.5", "P1.6", "P1.7", "P3.2", "P3.3", "P3.4", "P3.5"]
SFR_BITS = ["TR0", "TR1", "TF0", "TF1", "TI", "RI", "EA", "ES", "ET0", "EX0", "F0", "OV", "ACC.7", "ACC.0", "B.3"]
WORDS = ["Ready", "Error", "Disk full", "Press a key", "Loading", "Saving", "Score", "Level",
         "Game over", "Checksum", "Retry", "Abort", "Insert card", "Door open", "Memory test"]


class Program:
    def __init__(self, rng):
        self.rng = rng
        self.orbil = []        # the single source
        self.parts = []        # [name, orbil lines, as31 lines] per split source
        self.header_orbil = []
        self.header_as31 = []
        self.variables = []    # direct RAM (30h..7Fh)
        self.xdata = []        # external RAM addresses
        self.constants = []
        self.flags = []        # bit variables in 20h..2Fh
        self.pc = 0

    # -- output -----------------------------------------------------------------------------

    def start_part(self, name):
        self.parts.append([name, list(self.header_orbil), list(self.header_as31)])

    def line(self, orbil, as31=None):
        self.orbil.append(orbil)
        part = self.parts[-1]
        part[1].append(orbil)
        part[2].append(orbil if as31 is None else as31)

    def header(self, orbil, as31):
        self.orbil.append(orbil)
        self.header_orbil.append(orbil)
        self.header_as31.append(as31)

    def code(self, text, size, as31=None):
        self.line("        " + text, None if as31 is None else "        " + as31)
        self.pc += size
        return size

    def label(self, name):
        self.line(f"{name}:")
        return self.pc

    # -- the instruction mix; each returns the bytes it wrote ---------------------------------

    def direct(self):
        r = self.rng
        return r.choice(self.variables) if r.random() < 0.75 else r.choice(SFRS)

    def source(self):
        """An A,x operand: register, indirect, immediate or direct; returns (text, size)."""
        r = self.rng
        k = r.randrange(10)
        if k < 4:
            return r.choice(REGS), 1
        if k < 5:
            return r.choice(["@R0", "@R1"]), 1
        if k < 8:
            return "#" + (num8(r) if r.random() < 0.7 else r.choice(self.constants)), 2
        d = self.direct()
        return (d if d != "ACC" else "B"), 2

    def bit(self):
        r = self.rng
        k = r.randrange(10)
        if k < 5:
            return r.choice(self.flags)
        if k < 8:
            return r.choice(PIN_BITS)
        return r.choice(SFR_BITS)

    def simple(self):
        """One instruction without control flow."""
        r = self.rng
        k = r.randrange(100)
        if k < 20:
            c = r.randrange(6)
            if c == 0:
                return self.code(f"MOV A,{r.choice(REGS)}", 1)
            if c == 1:
                return self.code(f"MOV {r.choice(REGS)},A", 1)
            if c == 2:
                return self.code(f"MOV {r.choice(REGS)},#{num8(r)}", 2)
            if c == 3:
                return self.code(f"MOV {r.choice(REGS)},{r.choice(self.variables)}", 2)
            if c == 4:
                return self.code(f"MOV {r.choice(self.variables)},{r.choice(REGS)}", 2)
            return self.code(f"MOV A,#{num8(r) if r.random() < 0.6 else r.choice(self.constants)}", 2)
        if k < 32:
            c = r.randrange(6)
            v = r.choice(self.variables)
            if c == 0:
                return self.code(f"MOV A,{v}", 2)
            if c == 1:
                return self.code(f"MOV {self.direct()},A", 2)
            if c == 2:
                return self.code(f"MOV {v},#{num8(r)}", 3)
            if c == 3:
                return self.code(f"MOV {v},{r.choice(self.variables)}", 3)
            if c == 4:
                return self.code(f"MOV {r.choice(['R0', 'R1'])},#{v}", 2)
            return self.indirect_move()
        if k < 50:
            op = r.choice(ALU)
            text, size = self.source()
            return self.code(f"{op} A,{text}", size)
        if k < 55:
            op = r.choice(LOGIC)
            d = self.direct()
            if r.random() < 0.5:
                return self.code(f"{op} {d},A", 2)
            return self.code(f"{op} {d},#{num8(r)}", 3)
        if k < 63:
            op = r.choice(["INC", "DEC"])
            c = r.randrange(4)
            if c == 0:
                return self.code(f"{op} A", 1)
            if c == 1:
                return self.code(f"{op} {r.choice(REGS)}", 1)
            if c == 2:
                return self.code(f"{op} {r.choice(['@R0', '@R1'])}", 1)
            return self.code(f"{op} {r.choice(self.variables)}", 2)
        if k < 75:
            c = r.randrange(8)
            b = self.bit()
            if c == 0:
                return self.code(f"SETB {b}", 2)
            if c == 1:
                return self.code(f"CLR {b}", 2)
            if c == 2:
                return self.code(f"CPL {b}", 2)
            if c == 3:
                return self.code(f"MOV C,{b}", 2)
            if c == 4:
                return self.code(f"MOV {r.choice(self.flags + PIN_BITS)},C", 2)
            if c == 5:
                return self.code(f"{r.choice(['ANL', 'ORL'])} C,{'/' if r.random() < 0.5 else ''}{b}", 2)
            return self.code(r.choice(["SETB C", "CLR C", "CPL C"]), 1)
        if k < 83:
            c = r.randrange(5)
            if c == 0:
                return self.code(f"MOV DPTR,#{r.choice(self.xdata) if r.random() < 0.7 else num16(r)}", 3)
            if c == 1:
                return self.code("MOVX A,@DPTR", 1)
            if c == 2:
                return self.code("MOVX @DPTR,A", 1)
            if c == 3:
                return self.code(f"MOVX {r.choice(['A,@R0', 'A,@R1', '@R0,A', '@R1,A'])}", 1)
            return self.code("INC DPTR", 1)
        if k < 92:
            return self.code(r.choice(["RL A", "RR A", "RLC A", "RRC A", "SWAP A", "DA A", "CLR A", "CPL A",
                                       "MUL AB", "DIV AB", "NOP"]), 1)
        if k < 97:
            c = r.randrange(3)
            if c == 0:
                return self.code(f"XCH A,{r.choice(REGS)}", 1)
            if c == 1:
                return self.code(f"XCH A,{r.choice(self.variables)}", 2)
            return self.code(f"XCHD A,{r.choice(['@R0', '@R1'])}", 1)
        return self.code(f"MOVC A,@A+{r.choice(['DPTR', 'PC'])}", 1)

    def indirect_move(self):
        r = self.rng
        ri = r.choice(["@R0", "@R1"])
        c = r.randrange(4)
        if c == 0:
            return self.code(f"MOV A,{ri}", 1)
        if c == 1:
            return self.code(f"MOV {ri},A", 1)
        if c == 2:
            return self.code(f"MOV {ri},#{num8(r)}", 2)
        return self.code(f"MOV {ri},{r.choice(self.variables)}", 2)

    def run(self, lo, hi):
        return repeat(self.rng, lo, hi, self.simple)

    def block(self, name, n, routine):
        """A straight run, a loop, a skip, a call, a lookup or a retry jump. Returns bytes."""
        r = self.rng
        k = r.randrange(20)
        size = 0
        if k < 6:
            size += self.run(3, 9)
        elif k < 9:
            label = loop_label(name, n)
            if r.random() < 0.7:
                counter = r.choice(["R7", "R6", "R5"])
                size += self.code(f"MOV {counter},#{r.randrange(2, 200)}", 2)
                self.label(label)
                size += self.run(2, 7)
                size += self.code(f"DJNZ {counter},{label}", 2)
            else:
                v = r.choice(self.variables)
                self.label(label)
                size += self.run(2, 7)
                size += self.code(f"DJNZ {v},{label}", 3)
        elif k < 13:
            label = skip_label(name, n)
            c = r.randrange(5)
            if c == 0:
                size += self.code(f"CJNE A,#{num8(r)},{label}", 3)
            elif c == 1:
                size += self.code(f"CJNE {r.choice(REGS + ['@R0', '@R1'])},#{num8(r)},{label}", 3)
            elif c == 2:
                size += self.code(f"CJNE A,{r.choice(self.variables)},{label}", 3)
            elif c == 3:
                size += self.code(f"{r.choice(['JB', 'JNB', 'JBC'])} {self.bit()},{label}", 3)
            else:
                size += self.code(f"{r.choice(['JZ', 'JNZ', 'JC', 'JNC'])} {label}", 2)
            size += self.run(1, 6)
            self.label(label)
        elif k < 16:
            size += self.call(routine)
        elif k < 17:
            # table lookup in the bank's table
            size += self.code(f"MOV DPTR,#{routine['table']}", 3)
            size += self.code(f"MOV A,#{r.randrange(64)}", 2)
            size += self.code("MOVC A,@A+DPTR", 1)
        elif k < 18:
            # retry: back to the routine's retry point, AJMP when it is in the page of $+2
            size += self.code(f"JNB {self.bit()},{name}_N{n}", 3)
            target = routine["retry"]
            if (self.pc + 2) & 0xF800 == target[1] & 0xF800:
                size += self.code(f"AJMP {target[0]}", 2)
            else:
                size += self.code(f"LJMP {target[0]}", 3)
            self.label(f"{name}_N{n}")
        elif k < 19:
            size += self.code(f"JZ {name}_Z{n}", 2)
            size += self.code(f"LJMP {exit_label(name)}", 3)
            self.label(f"{name}_Z{n}")
        else:
            size += self.code("MOV A,R7", 1)
            size += self.code("ANL A,#7", 2)
            size += self.code("MOV B,#3", 3)
            size += self.code("MUL AB", 1)
            size += self.code(f"MOV DPTR,#{routine['jumps']}", 3)
            size += self.code("JMP @A+DPTR", 1)
        return size

    def call(self, routine):
        r = self.rng
        near = [c for c in routine["earlier"] if c[1] & 0xF800 == (self.pc + 2) & 0xF800]
        c = r.randrange(10)
        if c < 4 and near:
            return self.code(f"ACALL {r.choice(near)[0]}", 2)
        if c < 7 and routine["later"]:
            return self.code(f"LCALL {r.choice(routine['later'])}", 3)
        if (c < 8 or not routine["common"]) and routine["earlier"]:
            return self.code(f"LCALL {r.choice(routine['earlier'])[0]}", 3)
        if routine["common"]:
            return self.code(f"LCALL {r.choice(routine['common'])}", 3)
        return self.run(1, 3)  # the first common routine calls nothing

    def routine(self, name, earlier, later, common, table, jumps, budget):
        r = self.rng
        self.line(handler_comment(r, name, WORDS))
        start = self.label(name)
        saved = pick_some(r, ["ACC", "B", "PSW", "DPL", "DPH"], 3)
        size = 0
        for p in saved:
            size += self.code(f"PUSH {p}", 2)
        routine = {"earlier": earlier, "later": later, "common": common, "table": table, "jumps": jumps,
                   "retry": (f"{name}_RT", self.pc)}
        self.label(f"{name}_RT")
        n = 0
        while size < budget:
            size += self.block(name, n, routine)
            n += 1
        self.label(exit_label(name))
        for p in reversed(saved):
            size += self.code(f"POP {p}", 2)
        size += self.code("RET", 1)
        return start, size

    def table(self, name, routines):
        """Bytes, strings and an LJMP dispatch table. Returns bytes."""
        r = self.rng
        size = 0
        self.label(name)
        for _ in range(8):  # 64 bytes: the lookups read up to offset 63
            size += self.code("DEFB " + ",".join(num8(r) for _ in range(8)), 8, None)
        for _ in range(r.randrange(2, 6)):
            text = r.choice(WORDS)
            size += self.code(f'DEFM "{text}"', len(text), f'.byte "{text}"')
            size += self.code("DEFB 0", 1, ".byte 0")
        self.label(f"{name}_J")
        for target in routines[:8]:
            size += self.code(f"LJMP {target}", 3)
        return size


def fix_defb(lines):
    """as31 spells DEFB as .byte."""
    return [l.replace("        DEFB ", "        .byte ", 1) if l.startswith("        DEFB ") else l for l in lines]


def generate(lines, seed):
    rng = random.Random(seed)
    p = Program(rng)
    p.header("; Generated banked 8051 program: constants, a common area at 0000h, banks at 8000h.",
             "; Generated banked 8051 program (as31 syntax).")
    for i in range(80):
        name = f"V_{i}"
        p.variables.append(name)
        p.header(f"{name}: EQU 0{0x30 + i:02X}H", f"        .equ {name}, 0{0x30 + i:02X}H")
    for i in range(128):
        name = f"X_{i}"
        p.xdata.append(name)
        p.header(f"{name}: EQU 0{0x0100 + 32 * i:04X}H", f"        .equ {name}, 0{0x0100 + 32 * i:04X}H")
    for i in range(64):
        name = f"K_{i}"
        p.constants.append(name)
        value = rng.randrange(256)
        p.header(f"{name}: EQU {value}", f"        .equ {name}, {value}")
    for i in range(64):
        name = f"FLAG_{i}"
        p.flags.append(name)
        where = f"0{0x20 + i // 8:02X}H.{i % 8}"
        p.header(f"{name}: BIT {where}", f"        .flag {name}, {where}")

    # common area: reset jump, entry table, routines, a table
    p.start_part("common")
    common = [f"COM_{i}" for i in range(COMMON_ROUTINES)]
    p.line("")
    p.line(f"        ORG 0{COMMON_ADDRESS:04X}H", f"        .org 0{COMMON_ADDRESS:04X}H")
    p.pc = COMMON_ADDRESS
    p.code(f"LJMP {common[0]}_B", 3)
    for name in common:
        p.label(name)
        p.code(f"LJMP {name}_B", 3)
    starts = []
    for i, name in enumerate(common):
        body = f"{name}_B"
        # common routines call earlier ones only
        start, _ = p.routine(body, starts[:], [], common[:i], "COM_TAB", "COM_TAB_J", 60)
        starts.append((body, start))
    p.table("COM_TAB", [f"{c}_B" for c in common])
    entry_equs = [f"        .equ {name}, 0{COMMON_ADDRESS + 3 + 3 * i:04X}H" for i, name in enumerate(common)]
    entry_orbil = [f"{name}: EQU 0{COMMON_ADDRESS + 3 + 3 * i:04X}H" for i, name in enumerate(common)]

    for bank in numbered_until(p.orbil, lines):
        p.start_part(f"bank_{bank:03d}")
        parts = p.parts[-1]
        parts[1] += entry_orbil      # the split Orbil bank sources need the entry points too
        parts[2] += entry_equs
        p.line("")
        p.line(f"; ---- bank {bank}")
        p.line(f"        SETBASE 0{BANK_ADDRESS:04X}H", f"        .org 0{BANK_ADDRESS:04X}H")
        parts[1][-1] = f"        ORG 0{BANK_ADDRESS:04X}H"
        p.pc = BANK_ADDRESS
        names = routine_names(f"B{bank}", ROUTINES_PER_BANK)
        table = f"B{bank}_TAB"
        size = 0
        earlier = []
        for i, name in enumerate(names):
            later = names[i + 1:i + 4]
            start, s = p.routine(name, earlier[-8:], later, common, table, f"{table}_J", ROUTINE_BUDGET)
            earlier.append((name, start))
            size += s
        size += p.table(table, names)
        check_bank(bank, size, BANK_LIMIT)
    p.line("        END", "        .end")
    return p


def main():
    args = parse_args(__doc__)
    p = generate(args.lines, args.seed)
    base = output_base(args.outdir, "mcs51", args.lines)
    write_lines(f"{base}.orbil.asm", p.orbil)
    for suffix, index, fix in (("orbil", 1, lambda x: x), ("as31", 2, fix_defb)):
        folder = f"{base}.{suffix}"
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        for part in p.parts:
            write_lines(os.path.join(folder, f"{part[0]}.asm"), fix(part[index]))
    print(len(p.orbil))


if __name__ == "__main__":
    main()
