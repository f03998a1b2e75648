#!/usr/bin/env python3
"""Writes the benchmark sources for the assembly engine.

Two kinds of source, both using only the engine's own statements (no CPU
instructions), so any back-end can assemble them:

  big    a large source that looks like a real project: a main file that
         INCLUDEs a constants file, a macro library, a few data files and
         several code parts; labels, EQU and DEFL, DEFB/DEFW/DEFINT lists whose
         expressions refer to labels defined before and after the line,
         IF/ELSE/ENDIF blocks, macro definitions with local labels and many
         macro calls (some nested), DEFM strings, DEFS, comments and blank
         lines.

  chain  N symbols defined as a chain of EQUs, each one referring to the
         previous one (SYM1: EQU SYM0+1, ...), with the last one used at the
         end. Every EQU must be resolved in pass 1 from the symbol before it.

Output is deterministic (fixed seed): the same arguments give the same bytes.

Usage:
  gen_engine_source.py big   OUTDIR [--lines N]   -> OUTDIR/main.asm (+ includes)
  gen_engine_source.py chain FILE.asm [--symbols N]
"""

import argparse
import os
import random
import sys

sys.dont_write_bytecode = True  # keep bench/ free of __pycache__
from genlib import Writer  # noqa: E402

SEED = 20240611

WORDS = (
    "init reset read write poll scan send recv timer irq uart spi i2c adc dac "
    "pwm key lcd led clock buffer queue table parse format check update copy "
    "fill clear store load shift count delay wait flush wake sleep"
).split()

TEXTS = [
    "Ready", "Error: device not found", "Press any key", "Calibrating...",
    "Temperature", "Voltage low", "OK", "Retry? (y/n)", "Main menu",
    "Settings saved", "Checksum mismatch", "Version 1.0", "Battery",
]


# Macro library: (name, parameter count, body lines). Local labels begin
# with "~"; @n refers to the n-th actual parameter.
MACROS = [
    ("PUTB", 1, [
        "        DEFB @1",
    ]),
    ("PUTW2", 2, [
        "        DEFW @1, @2",
    ]),
    ("ENTRY", 2, [
        "~e:     DEFW @1 AND 0FFFFH      ; handler address",
        "        DEFB @2, LO ~e",
    ]),
    ("STRZ", 1, [
        "~s:     DEFM @1, 0",
        "        DEFB LO ($ - ~s)",
    ]),
    ("RECORD", 3, [
        "; one record: id, flags, link",
        "~r:     DEFB @1, @2",
        "        DEFW @3 AND 0FFFFH",
        "        DEFB LO (~r SHR 8), LO ~r",
    ]),
    ("TABLE4", 2, [
        "~t:     DEFB @1, @1 + 1, @1 + 2, @1 + 3",
        "        DEFW (@2) AND 0FFFFH",
        "        IF (@1 AND 1) = 0",
        "        DEFB 0",
        "        ELSE",
        "        DEFB 0FFH",
        "        ENDIF",
    ]),
    ("VECTOR", 2, [
        # a macro that calls other macros
        "        ENTRY @1, @2",
        "        PUTB LO @2",
    ]),
    ("PADTO", 1, [
        "        DEFS @1, 0FFH",
    ]),
    ("CHECKED", 3, [
        "~c:     DEFINT @1",
        "        RECORD @2, @3, ~c",
    ]),
]


def gen_defs(path, rng, n_consts):
    """Constants file: EQUs that build on earlier ones, a few IFDEF blocks."""
    w = Writer(path)
    w.line("; Project constants.")
    w.line("; Every value here is known in pass 1: only earlier names are used.")
    w.line()
    w.line("CFG_BASE:   EQU 1000H")
    w.line("CFG_BANKS:  EQU 4")
    w.line("CFG_STEP:   EQU 3")
    w.line("CFG_DEBUG:  EQU 0")
    w.line()
    for i in range(n_consts):
        if i % 25 == 0:
            w.line()
            w.line("; ---- group %d ----" % (i // 25))
        kind = rng.randrange(5)
        if i == 0:
            expr = "CFG_BASE"
        elif kind == 0:
            expr = "C%d + CFG_STEP" % (i - 1)
        elif kind == 1:
            expr = "(C%d AND 0FFH) * 2" % rng.randrange(i)
        elif kind == 2:
            expr = "C%d XOR %d" % (rng.randrange(i), rng.randrange(256))
        elif kind == 3:
            expr = "%0XH" % rng.randrange(0x10000)
            if not expr[0].isdigit():
                expr = "0" + expr
        else:
            expr = "C%d SHR 2" % rng.randrange(i)
        comment = "   ; %s" % rng.choice(WORDS) if rng.random() < 0.3 else ""
        w.line("C%d: EQU %s%s" % (i, expr, comment))
    w.line()
    w.line("        IFDEF CFG_DEBUG")
    w.line("DBG_LEVEL: EQU 2")
    w.line("        ELSE")
    w.line("DBG_LEVEL: EQU 0")
    w.line("        ENDIF")
    w.close()
    return w.lines


def gen_macros(path):
    w = Writer(path)
    w.line("; Macro library.")
    w.line()
    for name, count, body in MACROS:
        w.line("; %s: %d parameter(s)" % (name, count))
        w.line("        MACRO %s, %d" % (name, count))
        for b in body:
            w.line(b)
        w.line("        ENDMACRO")
        w.line()
    w.close()
    return w.lines


class Body:
    """Generates the code parts: a sequence of routines with their data."""

    def __init__(self, rng, n_consts):
        self.rng = rng
        self.n_consts = n_consts
        self.routine = 0      # next routine number (global over all parts)

    def const(self):
        return "C%d" % self.rng.randrange(self.n_consts)

    def byte_expr(self, r):
        """A byte value; may refer to the routine before (r-1) or after (r+1)."""
        rng = self.rng
        k = rng.randrange(9)
        if k == 0:
            return str(rng.randrange(256))
        if k == 1:
            return "0%02XH" % rng.randrange(256)
        if k == 2:
            return "LO RT%d" % (r + 1)                        # forward
        if k == 3 and r > 0:
            return "LO (RT%d SHR 8)" % (r - 1)                 # backward
        if k == 4:
            return "LO %s" % self.const()
        if k == 5:
            return "'%s'" % rng.choice("ABCDEFGHXYZ")
        if k == 6:
            return "(RT%d_N + %d) AND 0FFH" % (r, rng.randrange(16))
        if k == 7 and r > 0:
            return "LO (RT%d - RT%d)" % (r + 1, r - 1)          # both ways
        return bin(rng.randrange(256))[2:] + "B"

    def word_expr(self, r):
        rng = self.rng
        k = rng.randrange(6)
        if k == 0:
            return "RT%d AND 0FFFFH" % (r + 1)
        if k == 1 and r > 0:
            return "RT%d_T AND 0FFFFH" % (r - 1)
        if k == 2:
            return "%s + %d" % (self.const(), rng.randrange(100))
        if k == 3:
            return "%04XH" % rng.randrange(0x1000)
        if k == 4:
            return "($ + 4) AND 0FFFFH"
        return str(rng.randrange(30000))

    def routine_block(self, w, budget):
        """Writes one routine; returns when done (uses roughly budget lines)."""
        rng = self.rng
        r = self.routine
        self.routine += 1
        start = w.lines
        w.line()
        w.line("; " + "-" * 60)
        w.line("; RT%d: %s %s" % (r, rng.choice(WORDS), rng.choice(WORDS)))
        w.line("; " + "-" * 60)
        w.line("RT%d_N: EQU %s AND 0FFH" % (r, self.const()))
        w.line("RT%d:" % r)
        while w.lines - start < budget:
            k = rng.randrange(100)
            if k < 22:
                n = rng.randint(2, 8)
                vals = ", ".join(self.byte_expr(r) for _ in range(n))
                tail = "  ; %s" % rng.choice(WORDS) if rng.random() < 0.25 else ""
                w.line("        DEFB %s%s" % (vals, tail))
            elif k < 32:
                n = rng.randint(1, 4)
                w.line("        DEFW %s" % ", ".join(self.word_expr(r) for _ in range(n)))
            elif k < 35:
                w.line("        DEFINT %s, RT%d" % (self.const(), r + 1))
            elif k < 55:
                self.macro_call(w, r)
            elif k < 63:
                self.if_block(w, r)
            elif k < 67:
                w.line("        DEFM \"%s\", 0" % rng.choice(TEXTS))
            elif k < 69:
                w.line("        DEFS %d, %s" % (rng.randint(1, 6), self.byte_expr(r)))
            elif k < 73:
                w.line("; %s the %s" % (rng.choice(WORDS), rng.choice(WORDS)))
            elif k < 78:
                w.line()
            elif k < 81:
                w.line("RT%d_CNT: DEFL RT%d_N + %d" % (r, r, rng.randrange(8)))
            elif k < 85:
                w.line("RT%d_L%d: DEFB %s" % (r, w.lines, self.byte_expr(r)))
            else:
                w.line("        DEFB %s, %s  ; %s" % (self.byte_expr(r), self.byte_expr(r), rng.choice(WORDS)))
        w.line("RT%d_T:  DEFW RT%d AND 0FFFFH, RT%d AND 0FFFFH" % (r, r, r + 1))

    def macro_call(self, w, r):
        rng = self.rng
        name, count, _ = MACROS[rng.randrange(len(MACROS))]
        if name == "PUTB":
            args = [self.byte_expr(r)]
        elif name == "PUTW2":
            args = [self.word_expr(r), self.word_expr(r)]
        elif name == "ENTRY":
            args = ["RT%d" % (r + 1), str(rng.randrange(256))]
        elif name == "STRZ":
            args = ['"%s"' % rng.choice(TEXTS)]
        elif name == "RECORD":
            args = [str(rng.randrange(256)), "RT%d_N" % r, "RT%d" % (r + 1)]
        elif name == "TABLE4":
            args = [str(rng.randrange(250)), "RT%d_T" % max(r - 1, 0)]
        elif name == "VECTOR":
            args = ["RT%d" % (r + 1), str(rng.randrange(256))]
        elif name == "PADTO":
            args = [str(rng.randint(1, 4))]
        else:  # CHECKED
            args = [self.const(), str(rng.randrange(200)), "RT%d_N" % r]
        assert len(args) == count
        w.line("        %s %s" % (name, ", ".join(args)))

    def if_block(self, w, r):
        rng = self.rng
        k = rng.randrange(4)
        if k == 0:
            cond = "(RT%d_N AND %d) = 0" % (r, 1 << rng.randrange(4))
        elif k == 1:
            cond = "%s > %s" % (self.const(), self.const())
        elif k == 2:
            cond = "CFG_DEBUG"
        else:
            cond = "(RT%d - RT%d) < 100H" % (r, max(r - 1, 0))   # backward labels only
        w.line("        IF %s" % cond)
        w.line("RT%d_I%d: DEFB %s, %s" % (r, w.lines, self.byte_expr(r), self.byte_expr(r)))
        if rng.random() < 0.4:
            self.macro_call(w, r)
        if rng.random() < 0.7:
            w.line("        ELSE")
            w.line("        DEFW %s" % self.word_expr(r))
            if rng.random() < 0.3:
                w.line("        IF DBG_LEVEL > 1")
                w.line("        DEFM \"debug\"")
                w.line("        ENDIF")
        w.line("        ENDIF")

    def part(self, w, target_lines):
        while w.lines < target_lines:
            self.routine_block(w, self.rng.randint(10, 60))


def gen_big(outdir, total_lines):
    os.makedirs(outdir, exist_ok=True)
    rng = random.Random(SEED)
    n_consts = 2000
    counts = {}
    counts["defs.asm"] = gen_defs(os.path.join(outdir, "defs.asm"), rng, n_consts)
    counts["macros.asm"] = gen_macros(os.path.join(outdir, "macros.asm"))

    # The code is spread over the main file and a few included parts; the main
    # file gets about half, the four parts share the rest.
    body = Body(rng, n_consts)
    n_parts = 4
    header = 20
    remaining = total_lines - counts["defs.asm"] - counts["macros.asm"] - header
    part_lines = remaining // (2 * n_parts)
    for p in range(n_parts):
        name = "part%d.asm" % (p + 1)
        w = Writer(os.path.join(outdir, name))
        w.line("; Code part %d." % (p + 1))
        body.part(w, part_lines)
        w.close()
        counts[name] = w.lines

    main = Writer(os.path.join(outdir, "main.asm"))
    main.line("; Benchmark project: main file.")
    main.line()
    main.line('        INCLUDE "defs.asm"')
    main.line('        INCLUDE "macros.asm"')
    main.line()
    main.line("        ORG 0")
    main.line("START:  DEFW MAIN_END AND 0FFFFH, RT0 AND 0FFFFH")
    main.line()
    for p in range(n_parts):
        main.line('        INCLUDE "part%d.asm"' % (p + 1))
    main.line()
    main_target = total_lines - sum(counts.values()) - 6
    body.part(main, main_target)
    # The last routine referred forward to R<n>: define it.
    main.line()
    main.line("RT%d:     DEFB 0" % body.routine)
    main.line("RT%d_T:   DEFW 0" % body.routine)
    main.line("MAIN_END: DEFB LO ($ - START)")
    main.line("        END")
    main.close()
    counts["main.asm"] = main.lines
    total = sum(counts.values())
    return total, counts


def gen_chain(path, n):
    d = os.path.dirname(path)
    if d:
        os.makedirs(d, exist_ok=True)
    w = Writer(path)
    w.line("; Chain of %d EQU symbols, each built on the one before." % n)
    w.line("        ORG 0")
    w.line("SYM0: EQU 0")
    for i in range(1, n):
        w.line("SYM%d: EQU SYM%d+1" % (i, i - 1))
    w.line("        DEFINT SYM%d" % (n - 1))
    w.line("        DEFW SYM%d AND 0FFFFH, SYM%d AND 0FFFFH" % (n - 1, n // 2))
    w.close()
    return w.lines


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="kind", required=True)
    b = sub.add_parser("big", help="large realistic source with includes")
    b.add_argument("outdir")
    b.add_argument("--lines", type=int, default=1_000_000)
    c = sub.add_parser("chain", help="chain of EQU symbols")
    c.add_argument("file")
    c.add_argument("--symbols", type=int, default=100_000)
    args = ap.parse_args()

    if args.kind == "big":
        total, counts = gen_big(args.outdir, args.lines)
        for name, n in sorted(counts.items()):
            print("  %-12s %9d lines" % (name, n), file=sys.stderr)
        print(total)
    else:
        print(gen_chain(args.file, args.symbols))


if __name__ == "__main__":
    main()
