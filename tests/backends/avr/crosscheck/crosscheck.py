#!/usr/bin/env python3
"""AVR machine code of orbil-asm against two independent assemblers, avra and avr-as.

    crosscheck.py ORBIL_ASM [--avra PATH] [--avr-as PATH] [--keep DIR] [-v]

Every form of avrforms.py sits in its own slot of 4 words (label Lk at word 100h + 4k), so a
wrong length cannot shift the code that follows and branches see the same addresses in every
tool. A run of empty slots follows the forms, so that the far RJMP/RCALL targets exist.

  orbil-asm  ORG, then per slot "Lk: instruction" and DEFS up to the next slot. Assembled twice,
             with the padding 00h and FFh; an instruction's length is where the padding starts
             in both runs. Default device "Generic AVR"; its I/O addresses are all implemented
             only with the processor file TGT_AVR.PRC beside orbil-asm: without it the I/O forms
             are left out.
  avra       .org per slot, no .device (all instructions, 4M words); its Intel HEX output holds
             exactly the bytes of each instruction.
  avr-as     -mmcu=avr6, .org (byte offsets) per slot, linked at 0 with avr-ld, avr-objcopy -O
             binary; assembled twice with the padding 00h and FFh like orbil-asm.

Exit status: 0 when all compared forms agree (also when neither avra nor avr-as is installed:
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
import avrforms  # noqa: E402

BASE = 0x100       # word address of slot 0
SLOT = 4           # words per slot
SPARE = 520        # empty slots behind the forms (targets of the far RJMP/RCALL forms)
FILLS = (0x00, 0xFF)


def slot_label(k):
    return f"L{k}"


class ToolFailure(Exception):
    pass


# ----------------------------------------------------------------------------------------------
# sources


def resolver(k, count):
    def slot_of_target(op):
        t = k + op.value
        if not 0 <= t < count:
            raise ValueError(f"target slot {t} of slot {k} does not exist")
        return t
    return slot_of_target


def write_orbil(path, forms, fill):
    count = len(forms) + SPARE
    lines = [f"; AVR cross-check, orbil-asm, padding {fill:02X}h", f"        ORG 0{BASE:X}H"]
    line_of = {}
    for k in range(count):
        form = forms[k] if k < len(forms) else None
        label = slot_label(k)
        if form is None:
            lines.append(f"{label}: DEFS {2 * SLOT},0{fill:02X}H")
            continue
        lines.append(f"{label}: {form.text('orbil', slot_label, resolver(k, count))}")
        line_of[len(lines)] = k
        lines.append(f"        DEFS ({label}+{SLOT}-$)*2,0{fill:02X}H")
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")
    return line_of


def write_avra(path, forms):
    count = len(forms) + SPARE
    lines = ["; AVR cross-check, avra"]
    line_of = {}
    for k in range(count):
        lines.append(f".org 0x{BASE + SLOT * k:X}")
        form = forms[k] if k < len(forms) else None
        if form is None:
            lines.append(f"{slot_label(k)}:")
            continue
        lines.append(f"{slot_label(k)}: {form.text('avra', slot_label, resolver(k, count))}")
        line_of[len(lines)] = k
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")
    return line_of


def write_gas(path, forms, fill):
    count = len(forms) + SPARE
    lines = [f"; AVR cross-check, avr-as, padding {fill:02X}h", "        .text"]
    line_of = {}
    for k in range(count):
        lines.append(f"        .org 0x{2 * (BASE + SLOT * k):X}, 0x{fill:02X}")
        form = forms[k] if k < len(forms) else None
        if form is None:
            lines.append(f"{slot_label(k)}:")
            continue
        lines.append(f"{slot_label(k)}: {form.text('gas', slot_label, resolver(k, count))}")
        line_of[len(lines)] = k
    lines.append(f"        .org 0x{2 * (BASE + SLOT * count):X}, 0x{fill:02X}")
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")
    return line_of


# ----------------------------------------------------------------------------------------------
# running the assemblers


def run(cmd, cwd):
    try:
        p = subprocess.run(cmd, cwd=cwd, capture_output=True, text=True, timeout=60)
    except subprocess.TimeoutExpired:
        raise ToolFailure(f"{' '.join(cmd)}: no result after 60 s")
    return p.returncode, (p.stdout + p.stderr).strip()


def annotate(message, line_of, forms):
    """Adds the instruction text to messages that name a source line."""
    out = []
    for m in message.splitlines():
        out.append(m)
        for n, k in line_of.items():
            if f":{n}:" in m or f"({n})" in m or f"line {n} " in m:
                out.append(f"    line {n}: {forms[k].orbil()}")
                break
    return "\n".join(out)


def read_hex(path):
    """Intel HEX -> {byte address: value}."""
    memory = {}
    upper = 0
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line.startswith(":"):
                continue
            data = bytes.fromhex(line[1:])
            n, address, kind = data[0], (data[1] << 8) | data[2], data[3]
            payload = data[4:4 + n]
            if kind == 0:
                for i, b in enumerate(payload):
                    memory[upper + address + i] = b
            elif kind == 2:
                upper = ((payload[0] << 8) | payload[1]) << 4
            elif kind == 4:
                upper = ((payload[0] << 8) | payload[1]) << 16
    return memory


def image_of(memory, count, fill):
    start = 2 * BASE
    return bytes(memory.get(start + i, fill) for i in range(count * 2 * SLOT))


def assemble_orbil(exe, work, forms):
    images = []
    for fill in FILLS:
        src = os.path.join(work, f"orbil_{fill:02x}.asm")
        line_of = write_orbil(src, forms, fill)
        out = os.path.splitext(src)[0] + ".BIN"
        if os.path.exists(out):
            os.remove(out)
        rc, messages = run([exe, "--cpu", "avr", src], work)
        if rc != 0 or not os.path.exists(out):
            raise ToolFailure(annotate(f"orbil-asm failed on {src} (exit {rc}):\n{messages}", line_of, forms))
        with open(out, "rb") as f:
            images.append(f.read())
    return images


def assemble_avra(exe, work, forms):
    src = os.path.join(work, "avra.asm")
    line_of = write_avra(src, forms)
    out = os.path.join(work, "avra.hex")
    if os.path.exists(out):
        os.remove(out)
    rc, messages = run([exe, "--max_errors", "1000", "-o", out, src], work)
    if rc != 0 or not os.path.exists(out):
        raise ToolFailure(annotate(f"avra failed on {src} (exit {rc}):\n{messages}", line_of, forms))
    memory = read_hex(out)
    count = len(forms) + SPARE
    return [image_of(memory, count, fill) for fill in FILLS]


def assemble_gas(exe, work, forms):
    tools = os.path.dirname(exe)
    ld = os.path.join(tools, "avr-ld")
    objcopy = os.path.join(tools, "avr-objcopy")
    images = []
    for fill in FILLS:
        src = os.path.join(work, f"gas_{fill:02x}.s")
        line_of = write_gas(src, forms, fill)
        obj, elf, out = (os.path.join(work, f"gas_{fill:02x}.{e}") for e in ("o", "elf", "bin"))
        for cmd in ([exe, "-mmcu=avr6", "-o", obj, src],
                    [ld, "-m", "avr6", "-Ttext=0", "-o", elf, obj],
                    [objcopy, "-O", "binary", "-j", ".text", elf, out]):
            rc, messages = run(cmd, work)
            if rc != 0:
                raise ToolFailure(annotate(f"{os.path.basename(cmd[0])} failed on {src} (exit {rc}):\n{messages}",
                                           line_of, forms))
        with open(out, "rb") as f:
            images.append(f.read()[2 * BASE:])
    return images


def slots_of(images, count):
    """images: the two runs (padding 00h, FFh) -> list of instruction byte strings."""
    for b in images:
        if len(b) != count * 2 * SLOT:
            raise ToolFailure(f"image of {len(b)} bytes, expected {count * 2 * SLOT} ({count} slots)")
    result = []
    size = 2 * SLOT
    for k in range(count):
        runs = [b[k * size:(k + 1) * size] for b in images]
        length = 0
        for fill, s in zip(FILLS, runs):
            n = size
            while n > 0 and s[n - 1] == fill:
                n -= 1
            length = max(length, n)
        length += length % 2  # whole words
        result.append(runs[0][:length] if runs[0][:length] == runs[1][:length] else None)
    return result


def words(b):
    if b is None:
        return "-"
    return " ".join(f"{b[i] | (b[i + 1] << 8):04X}" for i in range(0, len(b), 2)) if b else "(none)"


# ----------------------------------------------------------------------------------------------


def main():
    ap = argparse.ArgumentParser(description="Cross-check orbil-asm's AVR code against avra and avr-as.")
    ap.add_argument("orbil_asm")
    ap.add_argument("--avra", default=os.environ.get("AVRA") or shutil.which("avra"))
    ap.add_argument("--avr-as", dest="gas", default=os.environ.get("AVR_AS") or shutil.which("avr-as"))
    ap.add_argument("--keep", metavar="DIR", help="write the sources and outputs to DIR and keep them")
    ap.add_argument("-v", "--verbose", action="store_true", help="list every compared form")
    args = ap.parse_args()

    if not os.access(args.orbil_asm, os.X_OK):
        print(f"no executable orbil-asm at {args.orbil_asm}", file=sys.stderr)
        return 2
    orbil = os.path.abspath(args.orbil_asm)
    tools = {}
    if args.avra and os.access(args.avra, os.X_OK):
        tools["avra"] = (args.avra, assemble_avra)
    if args.gas and os.access(args.gas, os.X_OK):
        gas_dir = os.path.dirname(os.path.abspath(args.gas))
        if all(os.access(os.path.join(gas_dir, t), os.X_OK) for t in ("avr-ld", "avr-objcopy")):
            tools["avr-as"] = (os.path.abspath(args.gas), assemble_gas)
    if not tools:
        print("skipped: avra not installed, avr-as not installed (Debian packages avra, binutils-avr)")
        return 0
    for t in ("avra", "avr-as"):
        if t not in tools:
            print(f"note: {t} not installed, compared with {', '.join(tools)} only")

    forms = avrforms.forms()
    folder = os.path.dirname(orbil)
    if not any(n.upper() == "TGT_AVR.PRC" for n in os.listdir(folder)):
        print("note: no TGT_AVR.PRC beside orbil-asm: I/O forms left out (no I/O address is implemented)")
        forms = [f for f in forms if not f.io]
    count = len(forms) + SPARE

    def go(work):
        try:
            mine = slots_of(assemble_orbil(orbil, work, forms), count)
            other = {t: slots_of(fn(exe, work, forms), count) for t, (exe, fn) in tools.items()}
        except ToolFailure as e:
            print(f"FAILED: {e}")
            return 1
        failures = []
        for k, form in enumerate(forms):
            wrong = {t: code[k] for t, code in other.items() if code[k] != mine[k]}
            if args.verbose or wrong:
                text = form.text("orbil", slot_label, resolver(k, count))
                if not wrong:
                    print(f"  ok   {text:<24} {words(mine[k])}")
                    continue
                lines = [f"L{k}: {text}", f"    orbil-asm {words(mine[k])}"]
                for t, code in other.items():
                    mark = "   <- differs" if t in wrong else ""
                    lines.append(f"    {t:<9} {words(code[k])}{mark}")
                failures.append("\n".join(lines))
        for k in range(len(forms), count):
            for t, code in [("orbil-asm", mine)] + list(other.items()):
                if code[k]:
                    failures.append(f"L{k}: empty slot holds {words(code[k])} in {t}")
        per_tool = ", ".join(f"{t} {len(forms)}" for t in tools)
        print(f"{len(forms)} forms of {len({f.mnemonic for f in forms})} mnemonics; compared with {per_tool}; "
              f"{len(failures)} differences")
        if failures:
            print("\nFAILED: forms that encode differently:")
            for f in failures:
                print(f)
            return 1
        print("all compared forms agree")
        return 0

    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
        return go(os.path.abspath(args.keep))
    with tempfile.TemporaryDirectory(prefix="avr-crosscheck-") as work:
        return go(work)


if __name__ == "__main__":
    sys.exit(main())
