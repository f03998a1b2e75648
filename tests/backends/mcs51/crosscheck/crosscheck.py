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

Exit status: 0 when everything agrees (also when as31 is not installed: the run is then skipped
with a message), 1 on a difference or an assembler failure, 2 for a usage error.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree clean when run from CTest
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mcs51forms  # noqa: E402
from mcs51forms import BASE, SLOT  # noqa: E402

FILLS = (0x00, 0xFF)
ORBIL_OPTIONS = "PROCTYPE=GENERIC;SFRRESERVED=1;BITRESERVED=1;"


class ToolFailure(Exception):
    pass


def run(cmd, cwd):
    try:
        p = subprocess.run(cmd, cwd=cwd, capture_output=True, text=True, timeout=60)
    except subprocess.TimeoutExpired:
        raise ToolFailure(f"{' '.join(cmd)}: no result after 60 s")
    return p.returncode, (p.stdout + p.stderr).strip()


# ----------------------------------------------------------------------------------------------
# sources


def orbil_source(path, forms, fill):
    """Returns {source line number: form index}."""
    lines = [f"; MCS-51 cross-check, orbil, padding {fill:02X}h"]
    for name, value in mcs51forms.CONSTANTS:
        lines.append(f"{name}: EQU {value}")
    lines.append(f"        ORG 0{BASE:X}h")
    line_of = {}
    for k, form in enumerate(forms):
        lines += form.pre("orbil")
        label = f"L{k}"
        lines.append(f"{label}: {form.orbil}")
        line_of[len(lines)] = k
        lines.append(f"        DEFS {label}+{SLOT}-$,0{fill:02X}h")
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")
    return line_of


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
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")
    return line_of


# ----------------------------------------------------------------------------------------------
# assembling


def assemble_orbil(exe, src):
    out = os.path.splitext(src)[0] + ".BIN"
    if os.path.exists(out):
        os.remove(out)
    rc, messages = run([exe, "--cpu", "8051", "--asm-options", ORBIL_OPTIONS, src], os.path.dirname(src))
    if rc != 0 or not os.path.exists(out):
        raise ToolFailure(f"orbil-asm failed on {src} (exit {rc}):\n{messages}")
    with open(out, "rb") as f:
        return f.read()


def read_intel_hex(path):
    """{address: byte} of the data records."""
    memory = {}
    with open(path) as f:
        for n, line in enumerate(f, 1):
            line = line.strip()
            if not line:
                continue
            if not line.startswith(":"):
                raise ToolFailure(f"{path}:{n}: not an Intel HEX record")
            raw = bytes.fromhex(line[1:])
            if sum(raw) & 0xFF:
                raise ToolFailure(f"{path}:{n}: checksum error")
            count, address, kind = raw[0], (raw[1] << 8) | raw[2], raw[3]
            if kind == 0:
                for i, b in enumerate(raw[4:4 + count]):
                    memory[address + i] = b
            elif kind == 1:
                break
    return memory


def assemble_as31(exe, src):
    out = os.path.splitext(src)[0] + ".hex"
    if os.path.exists(out):
        os.remove(out)
    rc, messages = run([exe, "-Fhex", f"-O{out}", src], os.path.dirname(src))
    if rc != 0 or not os.path.exists(out):
        raise ToolFailure(f"as31 failed on {src} (exit {rc}):\n{messages}")
    return read_intel_hex(out)


def orbil_slots(binaries, count):
    """The two padded runs -> instruction bytes of every slot."""
    for b in binaries:
        if len(b) != count * SLOT:
            raise ToolFailure(f"orbil binary of {len(b)} bytes, expected {count * SLOT} ({count} slots)")
    result = []
    for k in range(count):
        runs = [b[k * SLOT:(k + 1) * SLOT] for b in binaries]
        length = 0
        for fill, s in zip(FILLS, runs):
            n = SLOT
            while n > 0 and s[n - 1] == fill:
                n -= 1
            length = max(length, n)
        result.append(runs[0][:length] if runs[0][:length] == runs[1][:length] else None)
    return result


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


def hexbytes(b):
    if b is None:
        return "-"
    return " ".join(f"{x:02X}" for x in b) if b else "(none)"


# ----------------------------------------------------------------------------------------------
# checks


def check_accepted(orbil, as31, work, verbose):
    forms = mcs51forms.accepted()
    binaries = []
    line_of = {}
    for fill in FILLS:
        src = os.path.join(work, f"accepted_orbil_{fill:02x}.asm")
        line_of = orbil_source(src, forms, fill)
        binaries.append(assemble_orbil(orbil, src))
    mine = orbil_slots(binaries, len(forms))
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
    with open(src, "w") as out:
        out.write("\n".join(lines) + "\n")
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
    ap = argparse.ArgumentParser(description="Cross-check orbil-asm's MCS-51 code against as31.")
    ap.add_argument("orbil_asm")
    ap.add_argument("--as31", default=os.environ.get("AS31") or shutil.which("as31"))
    ap.add_argument("--keep", metavar="DIR", help="write the sources and outputs to DIR and keep them")
    ap.add_argument("-v", "--verbose", action="store_true", help="list every compared form")
    args = ap.parse_args()

    if not os.access(args.orbil_asm, os.X_OK):
        print(f"no executable orbil-asm at {args.orbil_asm}", file=sys.stderr)
        return 2
    if not args.as31 or not os.access(args.as31, os.X_OK):
        print("skipped: as31 not installed (Debian package as31)")
        return 0
    orbil = os.path.abspath(args.orbil_asm)

    def go(work):
        try:
            differences = check_accepted(orbil, args.as31, work, args.verbose)
            differences += check_rejected(orbil, args.as31, work, args.verbose)
        except ToolFailure as e:
            print(f"FAILED: {e}")
            return 1
        if differences:
            print(f"\nFAILED: {len(differences)} differences:")
            for d in differences:
                print(d)
            return 1
        print("all compared forms agree")
        return 0

    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
        return go(os.path.abspath(args.keep))
    with tempfile.TemporaryDirectory(prefix="mcs51-crosscheck-") as work:
        return go(work)


if __name__ == "__main__":
    sys.exit(main())
