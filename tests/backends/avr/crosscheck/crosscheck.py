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

Exit status: 0 when all compared forms agree, 77 (skipped) when neither avra nor avr-as is installed, 1 on a difference or
an assembler failure, 2 for a usage error.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean when run from CTest
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(os.path.dirname(HERE))]  # avrforms, crosscheck_common
import avrforms  # noqa: E402
from crosscheck_common import (SKIPPED, FILLS, ToolFailure, annotate, assemble_orbil, in_work_folder,  # noqa: E402
                               installed, orbil_header, orbil_path, padded_code, parse_args, produce,
                               read_binary, read_intel_hex, run, slot_label, usable, verdict,
                               write_lines, write_slots)

BASE = 0x100       # word address of slot 0
SLOT = 4           # words per slot
SPARE = 520        # empty slots behind the forms (targets of the far RJMP/RCALL forms)
MARKS = (":{}:", "({})", "line {} ")   # how the tools name a source line in their messages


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
    slots = [((), forms[k].text("orbil", slot_label, resolver(k, count)) if k < len(forms) else None)
             for k in range(count)]
    header = orbil_header(f"; AVR cross-check, orbil-asm, padding {fill:02X}h", (), f"0{BASE:X}H")
    return write_slots(path, header, slots, fill, SLOT, h="H", words=True)


def org_slots(forms, syntax, header, org):
    """The lines of a source where each slot starts with org(word address) and then holds
    "Lk: instruction" or only the label; returns them with {source line number: form index}."""
    count = len(forms) + SPARE
    lines = list(header)
    line_of = {}
    for k in range(count):
        lines.append(org(BASE + SLOT * k))
        if k >= len(forms):
            lines.append(f"{slot_label(k)}:")
            continue
        lines.append(f"{slot_label(k)}: {forms[k].text(syntax, slot_label, resolver(k, count))}")
        line_of[len(lines)] = k
    return lines, line_of


def write_avra(path, forms):
    lines, line_of = org_slots(forms, "avra", ["; AVR cross-check, avra"], lambda w: f".org 0x{w:X}")
    write_lines(path, lines)
    return line_of


def write_gas(path, forms, fill):
    def org(w):
        return f"        .org 0x{2 * w:X}, 0x{fill:02X}"
    header = [f"; AVR cross-check, avr-as, padding {fill:02X}h", "        .text"]
    lines, line_of = org_slots(forms, "gas", header, org)
    lines.append(org(BASE + SLOT * (len(forms) + SPARE)))
    write_lines(path, lines)
    return line_of


# ----------------------------------------------------------------------------------------------
# running the assemblers


def image_of(memory, count, fill):
    start = 2 * BASE
    return bytes(memory.get(start + i, fill) for i in range(count * 2 * SLOT))


def failed(e, line_of, forms):
    """A ToolFailure with the message (or exception) e and the instruction text under each of its
    lines that names a source line."""
    return ToolFailure(annotate(str(e), line_of, lambda k: forms[k].orbil(), MARKS))


def assemble_orbil_images(exe, work, forms):
    images = []
    for fill in FILLS:
        src = os.path.join(work, f"orbil_{fill:02x}.asm")
        line_of = write_orbil(src, forms, fill)
        try:
            images.append(assemble_orbil(exe, "avr", src))
        except ToolFailure as e:
            raise failed(e, line_of, forms)
    return images


def assemble_avra(exe, work, forms):
    src = os.path.join(work, "avra.asm")
    line_of = write_avra(src, forms)
    out = os.path.join(work, "avra.hex")
    try:
        produce("avra", [exe, "--max_errors", "1000", "-o", out, src], src, out)
    except ToolFailure as e:
        raise failed(e, line_of, forms)
    memory = read_intel_hex(out)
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
                raise failed(f"{os.path.basename(cmd[0])} failed on {src} (exit {rc}):\n{messages}", line_of, forms)
        images.append(read_binary(out)[2 * BASE:])
    return images


def slots_of(images, count):
    """images: the two runs (padding 00h, FFh) -> list of instruction byte strings (whole words)."""
    return padded_code(images, count, 2 * SLOT, "image", whole_words=True)


def words(b):
    if b is None:
        return "-"
    return " ".join(f"{b[i] | (b[i + 1] << 8):04X}" for i in range(0, len(b), 2)) if b else "(none)"


# ----------------------------------------------------------------------------------------------


def main():
    args = parse_args("Cross-check orbil-asm's AVR code against avra and avr-as.",
                      [("--avra", "avra", "AVRA", "avra"), ("--avr-as", "gas", "AVR_AS", "avr-as")],
                      "write the sources and outputs to DIR and keep them")
    orbil = orbil_path(args.orbil_asm)
    if orbil is None:
        return 2
    gas = None  # avr-as counts as installed only with avr-ld and avr-objcopy beside it
    if usable(args.gas):
        gas_dir = os.path.dirname(os.path.abspath(args.gas))
        if all(usable(os.path.join(gas_dir, t)) for t in ("avr-ld", "avr-objcopy")):
            gas = os.path.abspath(args.gas)
    found = installed({"avra": args.avra, "avr-as": gas}, ["avra", "binutils-avr"])
    if found is None:
        return SKIPPED
    runners = {"avra": assemble_avra, "avr-as": assemble_gas}
    tools = {t: (exe, runners[t]) for t, exe in found.items()}

    forms = avrforms.forms()
    folder = os.path.dirname(orbil)
    if not any(n.upper() == "TGT_AVR.PRC" for n in os.listdir(folder)):
        print("note: no TGT_AVR.PRC beside orbil-asm: I/O forms left out (no I/O address is implemented)")
        forms = [f for f in forms if not f.io]
    count = len(forms) + SPARE

    def go(work):
        mine = slots_of(assemble_orbil_images(orbil, work, forms), count)
        other = {t: slots_of(fn(exe, work, forms), count) for t, (exe, fn) in tools.items()}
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
        return verdict(failures, "forms that encode differently")

    return in_work_folder(args.keep, "avr-crosscheck-", go)


if __name__ == "__main__":
    sys.exit(main())
