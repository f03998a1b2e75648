#!/usr/bin/python3
"""End to end: the edit, F9, read, fix loop. orbil opens a copy of examples/z80/crc16.asm; a word
dragged away with the mouse breaks a line; F9 lists the error; F5 puts the caret on that line; Ctrl+Z
mends it; F9 again assembles it, and the .BIN equals the one orbil-asm writes for the same source.
Then `orbil /A` assembles a clean source and ends with status 0, and stays open on one with errors.

    assemble_e2e.py ORBIL ORBIL_ASM EXAMPLES

Exit status 0 when everything holds, 1 on a failure, 77 when the desktop tools are missing."""

import os
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orbil_session import run_scenario, wait_for  # noqa: E402


def scenario(session):
    orbil, orbil_asm, examples = (os.path.abspath(a) for a in sys.argv[1:4])
    import pyatspi
    work = session.work
    for name in ("crc16.asm", "macros.inc"):
        shutil.copy(os.path.join(examples, "z80", name), work)
    reference = os.path.join(work, "reference")
    os.mkdir(reference)
    for name in ("crc16.asm", "macros.inc"):
        shutil.copy(os.path.join(examples, "z80", name), reference)
    subprocess.run([orbil_asm, "--cpu", "z80", os.path.join(reference, "crc16.asm")], check=True,
                   capture_output=True)
    settings = os.path.join(work, "orbil.INI")
    with open(settings, "w") as f:
        f.write('[Assembler]\r\nDLLName="TGT_Z80.so"\r\n')
    env = {"ORBIL_INI": settings, "XDG_DATA_HOME": work}
    source = os.path.join(work, "crc16.asm")
    original = open(source, "rb").read()
    source_inode = os.stat(source).st_ino

    program = session.start_program([orbil, source], env)
    editor = session.window("crc16.asm")
    text = session.accessible("orbil", "text", "Quelltext").queryText()
    content = text.getText(0, -1)
    lines = content.split("\n")
    broken_line = next(i for i, line in enumerate(lines) if "HL,message" in line)
    word = content.index("HL,message") + 3

    def centre(offset):
        x, y, w, h = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
        return x + w // 2, y + h // 2

    # Double click selects "message"; dragged behind the ";" of line 3 it becomes a comment there,
    # and line 16 reads "LD HL," — a syntax error.
    x, y = centre(word + 2)
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "1"], env=session.env,
                   check=True)
    wait_for("the word selected", lambda: text.getNSelections() == 1)
    comment = content.index("\n;\n") + 1
    tx, ty = centre(comment)
    run = lambda *a: subprocess.run(["xdotool", *a], env=session.env, check=True)  # noqa: E731
    run("mousedown", "1")
    for step in range(1, 7):
        run("mousemove", str(x + (tx + 40 - x) * step // 6), str(y + (ty - y) * step // 6))
    run("mouseup", "1")
    wait_for("the line broken", lambda: "HL,message" not in text.getText(0, -1))
    changed = text.getText(0, -1)
    line_start = sum(len(line) + 1 for line in changed.split("\n")[:broken_line])

    session.key(editor, "F9")
    item = session.accessible("orbil", "list item", None, match=lambda name: "(E" in name, timeout=30)
    assert "Zeile %d" % (broken_line + 1) in item.name, item.name
    session.screenshot("error.png")

    session.key(editor, "ctrl+Home", "F5")
    wait_for("the caret on the broken line", lambda: text.caretOffset == line_start)

    # The move is undone in its two steps, the insertion and the deletion.
    session.key(editor, "ctrl+z", "ctrl+z")
    wait_for("the text mended", lambda: text.getText(0, -1) == content)
    session.key(editor, "F9")
    binary = os.path.join(work, "crc16.BIN")
    wait_for("the program assembled",
             lambda: os.path.exists(binary) and open(binary, "rb").read() ==
             open(os.path.join(reference, "crc16.BIN"), "rb").read(), timeout=30)
    # The engine read the editor's text in memory: the source on disk was never written or renamed.
    assert open(source, "rb").read() == original, "the run changed the source on disk"
    assert os.stat(source).st_ino == source_inode, "the run replaced the source file"
    assert not os.path.exists(source + ".$$$")

    # The text was changed and changed back: the exit asks, Nein drops it.
    session.key(session.window("Orbil - "), "alt+F4")
    session.key(session.window("Programm beenden"), "alt+n")
    wait_for("orbil to end", lambda: program.poll() is not None, timeout=15)
    assert program.returncode == 0, program.stdout.read()

    # Batch: a clean source ends the program with 0; one with errors keeps it open.
    os.remove(binary)
    batch = session.start_program([orbil, "/A", source], env)
    wait_for("the batch run to end", lambda: batch.poll() is not None, timeout=30)
    assert batch.returncode == 0 and os.path.exists(binary)
    bad = os.path.join(work, "bad.asm")
    with open(bad, "wb") as f:
        f.write(b"        LD A,\r\n")
    batch = session.start_program([orbil, "/A", bad], env)
    session.window("bad.asm")
    session.accessible("orbil", "list item", None, match=lambda name: "(E" in name, timeout=30)
    assert batch.poll() is None, "the program ended after a run with errors"
    session.key(session.window("Orbil - "), "alt+F4")
    wait_for("orbil to end", lambda: batch.poll() is not None, timeout=15)


if __name__ == "__main__":
    sys.exit(run_scenario("assemble", scenario))
