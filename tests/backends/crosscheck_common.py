"""Helpers shared by the cross-checks of the back-ends (tests/backends/*/crosscheck/crosscheck.py).

Each cross-check assembles its forms one per slot with orbil-asm and with independent tools and
compares the bytes. What they have in common lives here: the command line, finding the other
tools, running a tool and reading its output, the padded slot layout and the final verdict.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

FILLS = (0x00, 0xFF)   # the two paddings of a slot: the code is where both runs agree
SKIPPED = 77           # exit status when no peer tool is installed (CTest's SKIP_RETURN_CODE)


class ToolFailure(Exception):
    """An assembler failed or wrote something unexpected: the check ends with FAILED."""


# -- command line and tools -------------------------------------------------------------------


def parse_args(description, tools, keep_help):
    """ORBIL_ASM, then --OPTION PATH per other tool (default: $VARIABLE, else the one on PATH),
    --keep DIR and -v. tools: (option, dest, variable, command) in help order."""
    ap = argparse.ArgumentParser(description=description)
    ap.add_argument("orbil_asm")
    for option, dest, variable, command in tools:
        ap.add_argument(option, dest=dest, default=os.environ.get(variable) or shutil.which(command))
    ap.add_argument("--keep", metavar="DIR", help=keep_help)
    ap.add_argument("-v", "--verbose", action="store_true", help="list every compared form")
    return ap.parse_args()


def orbil_path(path):
    """The absolute path of orbil-asm, or None (with a message) when it is no executable."""
    if not os.access(path, os.X_OK):
        print(f"no executable orbil-asm at {path}", file=sys.stderr)
        return None
    return os.path.abspath(path)


def usable(path):
    """True for the path of an executable."""
    return bool(path) and os.access(path, os.X_OK)


def installed(candidates, packages):
    """candidates: {tool: path or None} in report order -> {tool: path} of those installed, with a
    note for each missing one; None after a "skipped" message when there is none."""
    found = {t: p for t, p in candidates.items() if usable(p)}
    if not found:
        plural = "s" if len(packages) > 1 else ""
        print(f"skipped: {', '.join(f'{t} not installed' for t in candidates)} "
              f"(Debian package{plural} {', '.join(packages)})")
        return None
    for t in candidates:
        if t not in found:
            print(f"note: {t} not installed, compared with {', '.join(found)} only")
    return found


def in_work_folder(keep, prefix, go):
    """Returns go(folder), in keep (left there) or in a temporary folder; a ToolFailure prints
    FAILED and gives 1."""
    try:
        if keep:
            os.makedirs(keep, exist_ok=True)
            return go(os.path.abspath(keep))
        with tempfile.TemporaryDirectory(prefix=prefix) as work:
            return go(work)
    except ToolFailure as e:
        print(f"FAILED: {e}")
        return 1


# -- running the tools ------------------------------------------------------------------------


def run(cmd, cwd):
    """Runs cmd in cwd (60 s at most); returns the exit status and its output."""
    try:
        p = subprocess.run(cmd, cwd=cwd, capture_output=True, text=True, timeout=60)
    except subprocess.TimeoutExpired:
        raise ToolFailure(f"{' '.join(cmd)}: no result after 60 s")
    return p.returncode, (p.stdout + p.stderr).strip()


def produce(name, cmd, src, out):
    """Runs cmd in the folder of src; it must succeed and write out (removed before)."""
    if os.path.exists(out):
        os.remove(out)
    rc, messages = run(cmd, os.path.dirname(src))
    if rc != 0 or not os.path.exists(out):
        raise ToolFailure(f"{name} failed on {src} (exit {rc}):\n{messages}")


def read_binary(path):
    with open(path, "rb") as f:
        return f.read()


def assemble_orbil(exe, cpu, src, options=None, labels=False, name="orbil-asm"):
    """orbil-asm --cpu CPU [--asm-options OPTIONS] [--labels] SRC; returns the binary, with
    labels also the label table {name: value}."""
    base = os.path.splitext(src)[0]
    cmd = [exe, "--cpu", cpu]
    if options:
        cmd += ["--asm-options", options]
    if labels:
        cmd.append("--labels")
        if os.path.exists(base + ".TAB"):
            os.remove(base + ".TAB")
    cmd.append(src)
    produce(name, cmd, src, base + ".BIN")
    binary = read_binary(base + ".BIN")
    if not labels:
        return binary
    table = {}
    with open(base + ".TAB", encoding="latin-1") as f:
        for line in f:
            label, _, rest = line.partition("=")
            table[label] = int(rest.split(":")[0])
    return binary, table


def read_intel_hex(path):
    """{address: byte} of the data records; extended segment and linear addresses are applied."""
    memory = {}
    upper = 0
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
            payload = raw[4:4 + count]
            if kind == 0:
                for i, b in enumerate(payload):
                    memory[upper + address + i] = b
            elif kind == 1:
                break
            elif kind == 2:
                upper = ((payload[0] << 8) | payload[1]) << 4
            elif kind == 4:
                upper = ((payload[0] << 8) | payload[1]) << 16
    return memory


def annotate(message, line_of, text_of, marks=(":{}:", "line {} ")):
    """Adds the instruction text (text_of(form index)) under the lines of message that name a
    source line (line_of: {line number: form index}) in one of the marks."""
    out = []
    for m in message.splitlines():
        out.append(m)
        for n, k in line_of.items():
            if any(mark.format(n) in m for mark in marks):
                out.append(f"    line {n}: {text_of(k)}")
                break
    return "\n".join(out)


# -- slots ------------------------------------------------------------------------------------


def slot_label(k):
    return f"L{k}"


def write_lines(path, lines):
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")


def orbil_header(title, constants, org):
    """The first lines of an orbil-asm source: the title comment, NAME: EQU VALUE per constant,
    ORG org."""
    return [title] + [f"{name}: EQU {value}" for name, value in constants] + [f"        ORG {org}"]


def write_slots(path, header, slots, fill, size, h="h", words=False):
    """Writes an orbil-asm source: the header lines, then per slot k its lines before, "Lk: text"
    and DEFS with the padding fill up to the next slot, size bytes (words: size words) on; a slot
    whose text is None is all padding. slots: (lines before, text) per slot. Returns {source line
    number of the text of slot k: k}."""
    lines = list(header)
    line_of = {}
    fill_text = f"0{fill:02X}{h}"
    for k, (before, text) in enumerate(slots):
        lines += before
        label = slot_label(k)
        if text is None:
            lines.append(f"{label}: DEFS {2 * size if words else size},{fill_text}")
            continue
        lines.append(f"{label}: {text}")
        line_of[len(lines)] = k
        rest = f"({label}+{size}-$)*2" if words else f"{label}+{size}-$"
        lines.append(f"        DEFS {rest},{fill_text}")
    write_lines(path, lines)
    return line_of


def padded_code(runs, count, size, what="binary", whole_words=False):
    """runs: the images of the two paddings (FILLS), count slots of size bytes each -> the code
    of every slot: the bytes before the padding, None where the two runs disagree there."""
    for b in runs:
        if len(b) != count * size:
            raise ToolFailure(f"{what} of {len(b)} bytes, expected {count * size} ({count} slots)")
    result = []
    for k in range(count):
        slot = [b[k * size:(k + 1) * size] for b in runs]
        length = 0
        for fill, s in zip(FILLS, slot):
            n = size
            while n > 0 and s[n - 1] == fill:
                n -= 1
            length = max(length, n)
        if whole_words:
            length += length % 2
        result.append(slot[0][:length] if slot[0][:length] == slot[1][:length] else None)
    return result


# -- reports ----------------------------------------------------------------------------------


def hexbytes(b):
    """Bytes as "3E 12"; "(none)" for no bytes, "-" for None."""
    if b is None:
        return "-"
    return " ".join(f"{x:02X}" for x in b) if b else "(none)"


def verdict(failures, heading):
    """Prints the failures under "FAILED: heading:" and gives 1, or that all agree and gives 0."""
    if failures:
        print(f"\nFAILED: {heading}:")
        for f in failures:
            print(f)
        return 1
    print("all compared forms agree")
    return 0
