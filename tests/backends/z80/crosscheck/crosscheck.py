#!/usr/bin/env python3
"""Z80 machine code of orbil-asm against two independent assemblers, pasmo and z80asm.

    crosscheck.py ORBIL_ASM [--pasmo PATH] [--z80asm PATH] [--keep DIR] [-v]

Every form of z80forms.py sits in its own 8-byte slot (label Lk at 1000h + 8k, then DEFS up to
the next slot), so a wrong length cannot shift the code that follows and relative jumps see the
same addresses in every tool. Each source is assembled twice, once with the slots padded with
00h and once with FFh; an instruction's length is where the padding starts in both runs.

Documented forms are assembled by orbil-asm in its default mode, undocumented ones with
UNDOCINSTR=1. A tool that has no spelling for a form gets an empty slot there.

Exit status: 0 when all compared forms agree, 77 (skipped) when neither pasmo nor z80asm is installed, 1 on a difference or
an assembler failure, 2 for a usage error.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean when run from CTest
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(os.path.dirname(HERE))]  # z80forms, crosscheck_common
import z80forms  # noqa: E402
from crosscheck_common import (SKIPPED, FILLS, ToolFailure, annotate, assemble_orbil, hexbytes,  # noqa: E402
                               in_work_folder, installed, orbil_header, orbil_path, padded_code,
                               parse_args, produce, read_binary, slot_label, verdict, write_slots)

BASE = 0x1000
SLOT = 8
TOOLS = ("orbil", "pasmo", "z80asm")


# ----------------------------------------------------------------------------------------------
# sources


def write_source(path, forms, tool, fill):
    """Writes the slots; returns {source line number: form index}."""
    header = orbil_header(f"; Z80 cross-check, {tool}, padding {fill:02X}h", z80forms.CONSTANTS, f"0{BASE:X}h")
    return write_slots(path, header, [((), form.text(tool)) for form in forms], fill, SLOT)


# ----------------------------------------------------------------------------------------------
# running the assemblers


def assemble(tool, exe, src, undocumented):
    """Assembles src; returns the binary."""
    if tool == "orbil":
        return assemble_orbil(exe, "z80", src, "UNDOCINSTR=1;" if undocumented else None, name="orbil")
    base = os.path.splitext(src)[0]
    if tool == "pasmo":
        out = base + ".pasmo.bin"
        cmd = [exe, "--bin", src, out]
    else:
        out = base + ".z80asm.bin"
        cmd = [exe, "-i", src, "-o", out]
    produce(tool, cmd, src, out)
    return read_binary(out)


# ----------------------------------------------------------------------------------------------
# comparison


def check_group(name, forms, tools, work, verbose):
    """Assembles one group with every tool and compares. Returns (failures, notes, counts)."""
    undocumented = name == "undocumented"
    code = {}
    line_of = {}
    for tool, exe in tools.items():
        binaries = []
        for fill in FILLS:
            src = os.path.join(work, f"{name}_{tool}_{fill:02x}.asm")
            lines = write_source(src, forms, tool, fill)
            line_of.setdefault(tool, lines)
            try:
                binaries.append(assemble(tool, exe, src, undocumented))
            except ToolFailure as e:
                raise ToolFailure(annotate(str(e), lines, lambda k: forms[k].orbil))
        code[tool] = padded_code(binaries, len(forms), SLOT)

    orbil_line = {k: n for n, k in line_of["orbil"].items()}
    failures, notes = [], []
    counts = {t: 0 for t in tools if t != "orbil"}
    for k, form in enumerate(forms):
        mine = code["orbil"][k]
        others = {t: code[t][k] for t in counts if form.text(t) is not None}
        for t in others:
            counts[t] += 1
        wrong = {t: b for t, b in others.items() if b != mine}
        if not wrong:
            if verbose:
                print(f"  ok   {form.orbil:<24} {hexbytes(mine)}")
            continue
        known = form.known_wrong or {}
        explained = {t for t, b in wrong.items()
                     if t in known and mine is not None and mine and b == known[t].predict(mine)}
        row = (name, orbil_line.get(k, 0), form, mine, others)
        if len(explained) < len(wrong):
            failures.append(row)
        else:
            for t in explained:
                notes.append((row, f"{t}: {known[t].reason}"))
    return failures, notes, counts


def describe(row, tool_names, failure=True):
    name, line, form, mine, others = row
    parts = [f"{name} line {line}: {form.orbil}", f"    orbil   {hexbytes(mine)}"]
    for t in tool_names:
        if t in others:
            mark = "" if others[t] == mine else "   <- differs"
            parts.append(f"    {t:<7} {hexbytes(others[t])}{mark}   ({form.text(t)})")
    if failure and others and all(b != mine for b in others.values()):
        parts.append("    orbil differs from every assembler that has this form")
    return "\n".join(parts)


def main():
    args = parse_args("Cross-check orbil-asm's Z80 code against pasmo and z80asm.",
                      [("--pasmo", "pasmo", "PASMO", "pasmo"), ("--z80asm", "z80asm", "Z80ASM", "z80asm")],
                      "write the sources and binaries to DIR and keep them")
    orbil = orbil_path(args.orbil_asm)
    if orbil is None:
        return 2
    found = installed({"pasmo": args.pasmo, "z80asm": args.z80asm}, ["pasmo", "z80asm"])
    if found is None:
        return SKIPPED
    tools = {"orbil": orbil, **found}

    groups = [("documented", z80forms.documented(slot_label)), ("undocumented", z80forms.undocumented())]
    others = [t for t in TOOLS[1:] if t in tools]

    def go(work):
        all_failures, all_notes = [], []
        for name, forms in groups:
            failures, notes, counts = check_group(name, forms, tools, work, args.verbose)
            per_tool = ", ".join(f"{t} {counts[t]}" for t in others)
            print(f"{name}: {len(forms)} forms; compared with {per_tool}; "
                  f"{len(failures)} differences, {len(notes)} known deviations of another tool")
            all_failures += failures
            all_notes += notes
        reasons = {}
        for row, reason in all_notes:
            reasons.setdefault(reason, []).append(row)
        for reason, rows in reasons.items():
            shown = rows if args.verbose else rows[:2]
            print(f"known deviation, {len(rows)} forms, {reason}; the bytes match that pattern, e.g.")
            for row in shown:
                print(describe(row, others, failure=False))
        return verdict([describe(row, others) for row in all_failures],
                       f"{len(all_failures)} forms encode differently")

    return in_work_folder(args.keep, "z80-crosscheck-", go)


if __name__ == "__main__":
    sys.exit(main())
