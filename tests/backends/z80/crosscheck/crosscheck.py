#!/usr/bin/env python3
"""Z80 machine code of orbil-asm against two independent assemblers, pasmo and z80asm.

    crosscheck.py ORBIL_ASM [--pasmo PATH] [--z80asm PATH] [--keep DIR] [-v]

Every form of z80forms.py sits in its own 8-byte slot (label Lk at 1000h + 8k, then DEFS up to
the next slot), so a wrong length cannot shift the code that follows and relative jumps see the
same addresses in every tool. Each source is assembled twice, once with the slots padded with
00h and once with FFh; an instruction's length is where the padding starts in both runs.

Documented forms are assembled by orbil-asm in its default mode, undocumented ones with
UNDOCINSTR=1. A tool that has no spelling for a form gets an empty slot there.

Exit status: 0 when all compared forms agree (also when neither pasmo nor z80asm is installed:
the run is then skipped with a message), 1 on a difference or an assembler failure, 2 for a
usage error.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree clean when run from CTest
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import z80forms  # noqa: E402

BASE = 0x1000
SLOT = 8
FILLS = (0x00, 0xFF)
TOOLS = ("orbil", "pasmo", "z80asm")


def slot_label(k):
    return f"L{k}"


# ----------------------------------------------------------------------------------------------
# sources


def write_source(path, forms, tool, fill):
    """Writes the slots; returns {source line number: form index}."""
    lines = [f"; Z80 cross-check, {tool}, padding {fill:02X}h"]
    for name, value in z80forms.CONSTANTS:
        lines.append(f"{name}: EQU {value}")
    lines.append(f"        ORG 0{BASE:X}h")
    line_of = {}
    fill_text = f"0{fill:02X}h"
    for k, form in enumerate(forms):
        text = form.text(tool)
        label = slot_label(k)
        if text is None:
            lines.append(f"{label}: DEFS {SLOT},{fill_text}")
            continue
        lines.append(f"{label}: {text}")
        line_of[len(lines)] = k
        lines.append(f"        DEFS {label}+{SLOT}-$,{fill_text}")
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")
    return line_of


# ----------------------------------------------------------------------------------------------
# running the assemblers


class ToolFailure(Exception):
    pass


def run(cmd, cwd):
    try:
        p = subprocess.run(cmd, cwd=cwd, capture_output=True, text=True, timeout=60)
    except subprocess.TimeoutExpired:
        raise ToolFailure(f"{' '.join(cmd)}: no result after 60 s")
    return p.returncode, (p.stdout + p.stderr).strip()


def assemble(tool, exe, src, undocumented):
    """Assembles src; returns the binary."""
    work = os.path.dirname(src)
    base = os.path.splitext(src)[0]
    if tool == "orbil":
        cmd = [exe, "--cpu", "z80"]
        if undocumented:
            cmd += ["--asm-options", "UNDOCINSTR=1;"]
        cmd.append(src)
        out = base + ".BIN"
    elif tool == "pasmo":
        out = base + ".pasmo.bin"
        cmd = [exe, "--bin", src, out]
    else:
        out = base + ".z80asm.bin"
        cmd = [exe, "-i", src, "-o", out]
    if os.path.exists(out):
        os.remove(out)
    rc, messages = run(cmd, work)
    if rc != 0 or not os.path.exists(out):
        raise ToolFailure(f"{tool} failed on {src} (exit {rc}):\n{messages}")
    with open(out, "rb") as f:
        return f.read()


def slots_of(binaries, count):
    """binaries: the two runs (padding 00h, FFh) -> list of instruction byte strings."""
    for b in binaries:
        if len(b) != count * SLOT:
            raise ToolFailure(f"binary of {len(b)} bytes, expected {count * SLOT} ({count} slots)")
    result = []
    for k in range(count):
        runs = [b[k * SLOT:(k + 1) * SLOT] for b in binaries]
        length = 0
        for fill, s in zip(FILLS, runs):
            n = SLOT
            while n > 0 and s[n - 1] == fill:
                n -= 1
            length = max(length, n)
        if runs[0][:length] != runs[1][:length]:
            result.append(None)  # the code itself depends on the padding: cannot happen
        else:
            result.append(runs[0][:length])
    return result


def hexbytes(b):
    if b is None:
        return "-"
    return " ".join(f"{x:02X}" for x in b) if b else "(none)"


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
                raise ToolFailure(annotate(str(e), lines, forms))
        code[tool] = slots_of(binaries, len(forms))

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


def annotate(message, lines, forms):
    """Adds the instruction text to messages that name a source line."""
    out = []
    for m in message.splitlines():
        out.append(m)
        for n, k in lines.items():
            if f":{n}:" in m or f"line {n} " in m:
                out.append(f"    line {n}: {forms[k].orbil}")
                break
    return "\n".join(out)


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
    ap = argparse.ArgumentParser(description="Cross-check orbil-asm's Z80 code against pasmo and z80asm.")
    ap.add_argument("orbil_asm")
    ap.add_argument("--pasmo", default=os.environ.get("PASMO") or shutil.which("pasmo"))
    ap.add_argument("--z80asm", default=os.environ.get("Z80ASM") or shutil.which("z80asm"))
    ap.add_argument("--keep", metavar="DIR", help="write the sources and binaries to DIR and keep them")
    ap.add_argument("-v", "--verbose", action="store_true", help="list every compared form")
    args = ap.parse_args()

    if not os.access(args.orbil_asm, os.X_OK):
        print(f"no executable orbil-asm at {args.orbil_asm}", file=sys.stderr)
        return 2
    tools = {"orbil": os.path.abspath(args.orbil_asm)}
    missing = []
    for t in ("pasmo", "z80asm"):
        exe = getattr(args, t)
        if exe and os.access(exe, os.X_OK):
            tools[t] = exe
        else:
            missing.append(t)
    if len(tools) == 1:
        print("skipped: pasmo not installed, z80asm not installed (Debian packages pasmo, z80asm)")
        return 0
    for t in missing:
        print(f"note: {t} not installed, compared with {', '.join(x for x in tools if x != 'orbil')} only")

    groups = [("documented", z80forms.documented(slot_label)), ("undocumented", z80forms.undocumented())]
    others = [t for t in TOOLS[1:] if t in tools]

    def go(work):
        all_failures, all_notes = [], []
        for name, forms in groups:
            try:
                failures, notes, counts = check_group(name, forms, tools, work, args.verbose)
            except ToolFailure as e:
                print(f"FAILED: {e}")
                return 1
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
        if all_failures:
            print(f"\nFAILED: {len(all_failures)} forms encode differently:")
            for row in all_failures:
                print(describe(row, others))
            return 1
        print("all compared forms agree")
        return 0

    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
        return go(os.path.abspath(args.keep))
    with tempfile.TemporaryDirectory(prefix="z80-crosscheck-") as work:
        return go(work)


if __name__ == "__main__":
    sys.exit(main())
