#!/usr/bin/env python3
"""MCS-51 machine code of orbil-asm against an independent assembler, as31.

    crosscheck.py ORBIL_ASM [--as31 PATH] [--keep DIR] [-v]

Accepted forms (mcs51forms.accepted): every form sits in its own 8-byte slot (label Lk at
1000h + 8k), so a wrong length cannot shift the code that follows and relative and 2K-page jumps
see the same addresses in both tools. Orbil assembles the source twice, with the slots padded by
DEFS with 00h and with FFh; an instruction's length is where the padding starts in both runs.
as31 gets one source where every slot starts with .org and writes Intel HEX, which holds exactly
the bytes of the instructions.

Rejected lines (mcs51forms.rejected): operands out of range, jumps out of reach. Both tools must
report an error on each of these lines; a few lines where the two differ by design must show
exactly that difference.

Exit status: 0 when everything agrees, 77 (skipped) when as31 is not installed, 1 on a difference or
an assembler failure, 2 for a usage error.
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree clean when run from CTest
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(os.path.dirname(HERE))]  # mcs51forms, crosscheck_common
import mcs51forms  # noqa: E402
from mcs51forms import BASE, SLOT  # noqa: E402
from crosscheck_common import (SKIPPED, FILLS, ToolFailure, assemble_orbil, hexbytes, in_work_folder,  # noqa: E402
                               installed, orbil_header, orbil_path, padded_code, parse_args, produce,
                               read_intel_hex, run, verdict, write_lines, write_slots)

ORBIL_OPTIONS = "PROCTYPE=GENERIC;SFRRESERVED=1;BITRESERVED=1;"


# ----------------------------------------------------------------------------------------------
# sources


def orbil_source(path, forms, fill):
    """Returns {source line number: form index}."""
    header = orbil_header(f"; MCS-51 cross-check, orbil, padding {fill:02X}h", mcs51forms.CONSTANTS, f"0{BASE:X}h")
    return write_slots(path, header, [(form.pre("orbil"), form.orbil) for form in forms], fill, SLOT)


def as31_source(path, forms):
    lines = ["; MCS-51 cross-check, as31"]
    for name, value in mcs51forms.CONSTANTS:
        lines.append(f"        .equ {name}, {value}")
    line_of = {}
    for k, form in enumerate(forms):
        lines += form.pre("as31")
        lines.append(f"        .org 0x{mcs51forms.slot_address(k):04X}")
        lines.append(f"L{k}:    {form.as31}")
        line_of[len(lines)] = k
    write_lines(path, lines)
    return line_of


# ----------------------------------------------------------------------------------------------
# assembling


def assemble_as31(exe, src):
    out = os.path.splitext(src)[0] + ".hex"
    produce("as31", [exe, "-Fhex", f"-O{out}", src], src, out)
    return read_intel_hex(out)


def as31_slots(memory, count):
    result = []
    for k in range(count):
        start = mcs51forms.slot_address(k)
        code = bytearray()
        while start + len(code) in memory and len(code) < SLOT:
            code.append(memory[start + len(code)])
        result.append(bytes(code))
    stray = [a for a in memory if not BASE <= a < BASE + count * SLOT]
    if stray:
        raise ToolFailure(f"as31 wrote bytes outside the slots, first at {min(stray):04X}h")
    return result


# ----------------------------------------------------------------------------------------------
# checks


def check_accepted(orbil, as31, work, verbose):
    forms = mcs51forms.accepted()
    binaries = []
    line_of = {}
    for fill in FILLS:
        src = os.path.join(work, f"accepted_orbil_{fill:02x}.asm")
        line_of = orbil_source(src, forms, fill)
        binaries.append(assemble_orbil(orbil, "8051", src, ORBIL_OPTIONS))
    mine = padded_code(binaries, len(forms), SLOT, "orbil binary")
    src = os.path.join(work, "accepted_as31.asm")
    as31_source(src, forms)
    theirs = as31_slots(assemble_as31(as31, src), len(forms))

    orbil_line = {k: n for n, k in line_of.items()}
    differences = []
    for k, form in enumerate(forms):
        if mine[k] is None or mine[k] != theirs[k]:
            differences.append(f"line {orbil_line[k]}: {form.orbil}\n    orbil  {hexbytes(mine[k])}\n"
                               f"    as31   {hexbytes(theirs[k])}   ({form.as31})")
        elif verbose:
            print(f"  ok   {form.orbil:<26} {hexbytes(mine[k])}")
    print(f"accepted: {len(forms)} forms compared; {len(differences)} differences")
    return differences


def rejects(tool, exe, text, work, n):
    """Assembles text alone at 1000h; True when the tool reports an error on that line."""
    src = os.path.join(work, f"rejected_{n}_{tool}.asm")
    if tool == "orbil":
        lines = [f"{k}: EQU {v}" for k, v in mcs51forms.CONSTANTS] + [f"        ORG 0{BASE:X}h"]
        cmd = [exe, "--cpu", "8051", "--asm-options", ORBIL_OPTIONS, "--check", src]
        pattern = rf"{re.escape(os.path.basename(src))}:(\d+): error"
    else:
        lines = [f"        .equ {k}, {v}" for k, v in mcs51forms.CONSTANTS] + [f"        .org 0x{BASE:04X}"]
        cmd = [exe, "-Fhex", f"-O{os.path.splitext(src)[0]}.hex", src]
        pattern = r"line (\d+),"
    lines.append(f"        {text}")
    write_lines(src, lines)
    rc, messages = run(cmd, work)
    errors = {int(m.group(1)) for m in re.finditer(pattern, messages)}
    if errors - {len(lines)} or (rc != 0) != bool(errors):
        raise ToolFailure(f"{tool} on {text!r}: exit {rc}, messages:\n{messages}")
    return bool(errors)


def check_rejected(orbil, as31, work, verbose):
    rows = mcs51forms.rejected()
    differences, deviations = [], []
    for i, r in enumerate(rows):
        expect = {"orbil", "as31"} - ({r.accepted_by} if r.accepted_by else set())
        got = {t for t, exe in (("orbil", orbil), ("as31", as31)) if rejects(t, exe, r.text(t), work, i)}
        if got != expect:
            want = "both reject" if not r.accepted_by else f"only {next(iter(expect))} rejects"
            differences.append(f"{r.orbil}: expected {want}, rejected by {', '.join(sorted(got)) or 'neither'}")
        elif r.accepted_by:
            deviations.append(f"{r.orbil}: {r.reason}")
        elif verbose:
            print(f"  ok   {r.orbil:<26} rejected by both")
    print(f"rejected: {len(rows)} lines; {len(rows) - len(deviations) - len(differences)} rejected by both, "
          f"{len(deviations)} known differences by design, {len(differences)} unexpected")
    for d in deviations:
        print(f"  by design: {d}")
    return differences


def main():
    args = parse_args("Cross-check orbil-asm's MCS-51 code against as31.", [("--as31", "as31", "AS31", "as31")],
                      "write the sources and outputs to DIR and keep them")
    orbil = orbil_path(args.orbil_asm)
    if orbil is None:
        return 2
    if installed({"as31": args.as31}, ["as31"]) is None:
        return SKIPPED

    def go(work):
        differences = check_accepted(orbil, args.as31, work, args.verbose)
        differences += check_rejected(orbil, args.as31, work, args.verbose)
        return verdict(differences, f"{len(differences)} differences")

    return in_work_folder(args.keep, "mcs51-crosscheck-", go)


if __name__ == "__main__":
    sys.exit(main())
