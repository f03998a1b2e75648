"""Helpers shared by the bench source generators (gen_*_source.py).

Every random choice goes through the generator's own random.Random, in the order the callers
make them, so a seed gives the same sources as before any of this was shared.
"""

import argparse
import os

# -- command line and output files ------------------------------------------------------------


def parse_args(doc):
    """OUTDIR [--lines N] [--seed S], the command line of the CPU program generators."""
    ap = argparse.ArgumentParser(description=doc.split("\n")[0])
    ap.add_argument("outdir")
    ap.add_argument("--lines", type=int, default=1_000_000)
    ap.add_argument("--seed", type=int, default=1)
    return ap.parse_args()


def output_base(outdir, family, lines):
    """Creates outdir; returns the common start of the file names, OUTDIR/FAMILY_N."""
    os.makedirs(outdir, exist_ok=True)
    return os.path.join(outdir, f"{family}_{lines}")


def write_lines(path, lines):
    """Writes the lines to path, each ended by a newline."""
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


class Writer:
    """A text file that counts its lines."""

    def __init__(self, path):
        self.f = open(path, "w", newline="\n")
        self.lines = 0

    def line(self, text=""):
        self.f.write(text)
        self.f.write("\n")
        self.lines += 1

    def close(self):
        self.f.close()


class Sources:
    """One program written in several syntaxes at once, as lists of lines (texts[0] is Orbil's).

    line() takes the text of each syntax in order; where a later one is left out or None, it is
    the same as the first."""

    def __init__(self, count):
        self.texts = [[] for _ in range(count)]

    def line(self, *texts):
        for i, out in enumerate(self.texts):
            text = texts[i] if i < len(texts) else None
            out.append(texts[0] if text is None else text)

    def section(self, title):
        """A blank line and a "; ---- title" comment in every syntax."""
        self.line("")
        self.line(f"; ---- {title}")


# -- random choices ---------------------------------------------------------------------------


def num8(rng):
    """A byte, in decimal or in hex (0A5H)."""
    v = rng.randrange(256)
    return str(v) if rng.random() < 0.5 else f"0{v:02X}H"


def num16(rng):
    """A 16-bit word in hex (01234H)."""
    return f"0{rng.randrange(0x10000):04X}H"


def repeat(rng, lo, hi, emit):
    """Calls emit() between lo and hi - 1 times; returns the sum of what it returned (the size)."""
    return sum(emit() for _ in range(rng.randrange(lo, hi)))


def pick_some(rng, pool, most):
    """1 to most different items of pool, in random order (the registers a routine saves)."""
    return rng.sample(pool, rng.randrange(1, most + 1))


def handler_comment(rng, name, words):
    """The comment line in front of a routine."""
    return f"; {name}: {rng.choice(words).lower()} handler"


# -- labels and layout ------------------------------------------------------------------------


def routine_names(prefix, count):
    """PREFIX_R0 .. PREFIX_R(count-1), the routines of one bank or module."""
    return [f"{prefix}_R{i}" for i in range(count)]


def loop_label(routine, n):
    """The label at the top of the n-th block of a routine when that block is a loop."""
    return f"{routine}_L{n}"


def skip_label(routine, n):
    """The label behind the n-th block of a routine when that block is skipped over."""
    return f"{routine}_S{n}"


def exit_label(routine):
    """The label of a routine's epilogue (restoring the registers and returning)."""
    return f"{routine}_X"


def numbered_until(lines, target):
    """Numbers 1, 2, ... of the banks (or modules) to write while the list lines is shorter than
    target; the length is checked again before each number."""
    n = 0
    while len(lines) < target:
        n += 1
        yield n


def check_bank(bank, size, limit):
    """Stops the generator when a bank holds more than limit bytes."""
    if size > limit:
        raise SystemExit(f"bank {bank} holds {size} bytes, more than {limit}")
