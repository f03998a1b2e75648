#!/usr/bin/env python3
"""MCS-48 machine code of orbil-asm read back by an independent disassembler, d48 (package d52).

    crosscheck.py ORBIL_ASM [--d48 PATH] [--keep DIR] [-v]

The instruction set: every form of mcs48forms.py sits in its own 4-byte slot (label Lk at 4k,
then DEFS up to the next slot), assembled for the 8049 without jump expansion, with and without
the "#" in front of immediate data, each once with the slots padded with 27h (CLR A) and once
with 97h (CLR C). The disassembly must show the form at the start of its slot, and the bytes
behind it must be padding in both runs. Orbil's MOV spellings are compared as the disassembler's
MOVD and MOVP; JMP and CALL addresses are compared in their 11 bits (the disassembler adds the
bank that it follows through SEL MB0/MB1).

The expanded conditional jumps (CROSSPAGEJUMPS=1): each jump of mcs48forms.expansion_cases at
its address a, with the label Ek behind it (read from the label table). From a on there must be
one NOP (00h, read from the binary: d48 shows a run of them only once) for every step while a
and a + 4 lie in different pages; then the disassembly must show the opposite jump to Ek and
JMP target, or, for jumps without an opposite, the jump itself to the last JMP, a JMP to Ek and
JMP target, ending at Ek.

Exit status: 0 when everything agrees, 77 (skipped) when d48 is not installed, 1 on a difference or
a tool failure, 2 for a usage error.
"""

import argparse
import os
import re
import shutil
import sys

sys.dont_write_bytecode = True  # keep the source tree clean when run from CTest
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(os.path.dirname(HERE))]  # mcs48forms, crosscheck_common
import mcs48forms  # noqa: E402
from mcs48forms import OPPOSITE  # noqa: E402
from crosscheck_common import (SKIPPED, ToolFailure, assemble_orbil, in_work_folder, orbil_header, produce,  # noqa: E402
                               write_lines, write_slots)

SLOT = 4
# Padding bytes: one-byte instructions that d48 shows one by one (it shows a run of 00h and FFh
# bytes, taken for empty memory, only by its first byte, and not at all after another such run).
FILLS = {0x27: ("CLR", ("A",)), 0x97: ("CLR", ("C",))}
ADDRESS_BITS = {"JMP": 11, "CALL": 11}


# ----------------------------------------------------------------------------------------------
# the disassembler's output

LINE = re.compile(r"^(?:\S+:)?\s*(\w+)\s*(\S*)\s*$")
COMMENT = re.compile(r"^\s*([0-9a-fA-F]{4}) - ((?:[0-9a-fA-F]{2} ?)+)")
SYMBOL = re.compile(r"^X([0-9A-F]{4})$")
SPELLING = {"MOVD": "MOV", "MOVP": "MOV"}  # MOVP3 stays


def operand_key(text):
    t = text.upper()
    if t.startswith("#"):
        return ("#", int(t[1:], 0) & 0xFF)
    m = SYMBOL.match(t)
    if m:
        return ("@", int(m.group(1), 16))
    if re.match(r"^(0X[0-9A-F]+|[0-9]+)$", t):
        return ("@", int(t, 0))
    return t


def disassemble(d48, binary, work, name):
    """Runs d48 on the binary; returns {address: (bytes, mnemonic, operands as keys)}."""
    path = os.path.join(work, name + ".bin")
    with open(path, "wb") as f:
        f.write(binary)
    listing = os.path.join(work, name + ".d48")
    produce("d48", [d48, "-b", "-d", "-n", name], path, listing)
    result = {}
    with open(listing, encoding="latin-1") as f:
        for raw in f:
            code, sep, comment = raw.rstrip("\n").partition(";")
            if not sep or not code.strip():
                continue
            c = COMMENT.match(comment)
            m = LINE.match(code)
            if not c or not m:
                raise ToolFailure(f"cannot read the d48 line: {raw.rstrip()}")
            address = int(c.group(1), 16)
            data = bytes(int(x, 16) for x in c.group(2).split())
            mnemonic = m.group(1).upper()
            mnemonic = SPELLING.get(mnemonic, mnemonic)
            operands = tuple(operand_key(o) for o in m.group(2).split(",")) if m.group(2) else ()
            if mnemonic in ADDRESS_BITS:
                operands = tuple(("@", o[1] & ((1 << ADDRESS_BITS[mnemonic]) - 1)) if isinstance(o, tuple)
                                 else o for o in operands)
            result[address] = (data, mnemonic, operands)
    return result


def show(entry):
    if entry is None:
        return "(nothing)"
    data, mnemonic, operands = entry
    ops = ",".join(o if isinstance(o, str) else f"{o[0]}{o[1]:X}H" for o in operands)
    return f"{mnemonic} {ops}".rstrip() + "  [" + " ".join(f"{b:02X}" for b in data) + "]"


def show_key(key):
    mnemonic, operands = key
    return show((b"", mnemonic, operands)).replace("  []", "")


# ----------------------------------------------------------------------------------------------
# the instruction set: every form in its slot


def check_forms(exe, d48, work, verbose):
    forms = mcs48forms.slot_forms(lambda k: k * SLOT)
    failures = []
    for hashed in (False, True):
        options = f"PROCTYPE=8049;CROSSPAGEJUMPS=0;DIRDATAWITHNUMCH={int(hashed)};"
        code_by_fill = {}
        for fill in FILLS:
            name = f"forms_{int(hashed)}_{fill:02x}"
            src = os.path.join(work, name + ".asm")
            header = orbil_header(f"; MCS-48 forms, '#' {'on' if hashed else 'off'}, padding {fill:02X}h", (), "0")
            write_slots(src, header, [((), form.text(hashed)) for form in forms], fill, SLOT, h="H")
            binary = assemble_orbil(exe, "8048", src, options)
            if len(binary) != len(forms) * SLOT:
                raise ToolFailure(f"{src}: {len(binary)} bytes, expected {len(forms) * SLOT}")
            code_by_fill[fill] = (binary, disassemble(d48, binary, work, name))
        for k, form in enumerate(forms):
            start = k * SLOT
            problems = []
            seen = []
            for fill, (binary, dis) in code_by_fill.items():
                entry = dis.get(start)
                seen.append(entry)
                if entry is None or (entry[1], entry[2]) != form.key():
                    problems.append(f"padding {fill:02X}h: {show(entry)}")
                    continue
                length = len(entry[0])
                if binary[start + length:start + SLOT] != bytes([fill]) * (SLOT - length):
                    problems.append(f"padding {fill:02X}h: the slot holds "
                                    + " ".join(f"{b:02X}" for b in binary[start:start + SLOT]))
                    continue
                # whatever d48 shows behind the form must be padding
                for a in range(start + 1, start + SLOT):
                    pad = dis.get(a)
                    if pad is not None and (a < start + length or (pad[1], pad[2]) != FILLS[fill]):
                        problems.append(f"padding {fill:02X}h: at {a:04X}h {show(pad)}")
                        break
            if not problems and seen[0][0] != seen[1][0]:
                problems.append("the code depends on the padding")
            text = form.text(hashed)
            if problems:
                failures.append(f"{text:<18} expected {show_key(form.key())}; " + "; ".join(problems))
            elif verbose:
                print(f"ok  {text:<18} {show(seen[0])}")
    return len(forms), failures


# ----------------------------------------------------------------------------------------------
# expanded conditional jumps


def padding_before(a):
    count = 0
    while (a >> 8) != ((a + 4) >> 8):
        a += 1
        count += 1
    return count


def layout_expansions(cases):
    """Splits the cases into sources of at most 2K: lists of (case index, address)."""
    sources, current, cur = [], [], 0
    for k, (_, low, _) in enumerate(cases):
        a = (cur & ~0xFF) | low
        if a < cur:
            a += 0x100
        if a + 10 > 0x800:
            sources.append(current)
            current, cur = [], 0
            a = low
        current.append((k, a))
        cur = a + 10  # the longest expansion: four NOPs and six bytes
    if current:
        sources.append(current)
    return sources


def check_expansions(exe, d48, work, verbose):
    cases = mcs48forms.expansion_cases()
    failures = []
    for s, placed in enumerate(layout_expansions(cases)):
        name = f"expand_{s}"
        src = os.path.join(work, name + ".asm")
        lines = ["; MCS-48 expanded conditional jumps", "        ORG 0"]
        for k, a in placed:
            mnemonic, _, target = cases[k]
            lines.append(f"        DEFS 0{a:X}H-$,0FFH")
            lines.append(f"        {mnemonic} 0{target:X}H")
            lines.append(f"E{k}:")
        write_lines(src, lines)
        binary, labels = assemble_orbil(exe, "8048", src, "PROCTYPE=8049;CROSSPAGEJUMPS=1;DIRDATAWITHNUMCH=0;",
                                        labels=True)
        dis = disassemble(d48, binary, work, name)
        for k, a in placed:
            mnemonic, _, target = cases[k]
            end = labels.get(f"E{k}")
            nops = padding_before(a)
            seq, p = [], a + nops  # d48 shows a run of NOPs once: they are read from the binary
            while end is not None and p < end and p in dis:
                seq.append((p, dis[p]))
                p += len(dis[p][0])
            got = f"{nops} NOPs; " * (binary[a:a + nops] == bytes(nops)) + "; ".join(show(e) for _, e in seq)
            what = f"{mnemonic} 0{target:X}H at {a:04X}h"
            if end is None or p != end:
                failures.append(f"{what}: the disassembly does not end at the label behind it ({got})")
                continue
            body = seq
            ok = binary[a:a + nops] == bytes(nops) and binary[a + nops] != 0
            if mnemonic in OPPOSITE:
                ok = ok and len(body) == 2 and body[0][1][1:] == (OPPOSITE[mnemonic], (("@", end),)) \
                    and body[1][1][1:] == ("JMP", (("@", target),))
                expected = f"{nops} NOPs, {OPPOSITE[mnemonic]} {end:X}H, JMP {target:X}H"
            else:
                ok = ok and len(body) == 3 and body[0][1][1:] == (mnemonic, (("@", body[2][0]),)) \
                    and body[1][1][1:] == ("JMP", (("@", end),)) and body[2][1][1:] == ("JMP", (("@", target),))
                expected = f"{nops} NOPs, {mnemonic} to the last JMP, JMP {end:X}H, JMP {target:X}H"
            if not ok:
                failures.append(f"{what}: expected {expected}; got {got}")
            elif verbose:
                print(f"ok  {what}: {got}")
    return len(cases), failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("orbil")
    parser.add_argument("--d48", default=shutil.which("d48"))
    parser.add_argument("--keep", help="work in this folder and leave the files there")
    parser.add_argument("-v", "--verbose", action="store_true")
    args = parser.parse_args()
    if not os.path.isfile(args.orbil):
        print(f"orbil-asm not found: {args.orbil}", file=sys.stderr)
        return 2
    if not args.d48:
        print("d48 is not installed (package d52): MCS-48 cross-check skipped")
        return SKIPPED
    exe = os.path.abspath(args.orbil)

    def go(work):
        forms, form_failures = check_forms(exe, args.d48, work, args.verbose)
        jumps, jump_failures = check_expansions(exe, args.d48, work, args.verbose)
        for f in form_failures + jump_failures:
            print("DIFF " + f)
        print(f"{forms} forms (each with and without '#', two paddings) and {jumps} expanded "
              f"jumps compared with d48: {len(form_failures) + len(jump_failures)} differences")
        return 1 if form_failures or jump_failures else 0

    return in_work_folder(args.keep, "mcs48-crosscheck-", go)


if __name__ == "__main__":
    sys.exit(main())
