#!/usr/bin/python3
"""End to end: one orbil per user. A second start hands its file to the running program and ends;
a third hands over the Z80 example project, whose two files open. A change to one of them (a line
dragged with the mouse), then closing the program and answering Ja to the save question, writes the
file and keeps the old text as its first backup generation.

    program_e2e.py ORBIL EXAMPLES

Exit status 0 when everything holds, 1 on a failure, 77 when the desktop tools are missing."""

import os
import shutil
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orbil_session import run_scenario, wait_for  # noqa: E402


def scenario(session):
    orbil = os.path.abspath(sys.argv[1])
    examples = os.path.abspath(sys.argv[2])
    work = session.work
    project = os.path.join(work, "examples")
    shutil.copytree(examples, project, ignore=shutil.ignore_patterns("*.BIN", "*.HEX", "*.LST", "*.TAB",
                                                                     "*.ERR", "*.BAK"))
    for name in ("a.asm", "b.asm"):
        with open(os.path.join(work, name), "wb") as f:
            f.write(b"; " + name.encode() + b"\r\n")
    env = {"ORBIL_INI": os.path.join(work, "orbil.INI"), "XDG_DATA_HOME": work}

    first = session.start_program([orbil, "a.asm"], env, cwd=work)
    session.window("a.asm")
    session.window("Orbil - Unbenannt")

    # A relative name is taken in the second start's own folder.
    second = session.start_program([orbil, "b.asm"], env, cwd=work)
    wait_for("the second start to end", lambda: second.poll() is not None, timeout=15)
    assert second.returncode == 0, second.stdout.read()
    session.window("b.asm")  # the running program shows it
    assert first.poll() is None, "the first program ended"

    third = session.start_program([orbil, os.path.join(project, "z80", "crc16.APJ")], env)
    wait_for("the third start to end", lambda: third.poll() is not None, timeout=15)
    session.window("Orbil - crc16")
    editor = session.window("macros.inc")  # the last of the project's files is the current one
    session.screenshot("project.png")

    # Change the file: select its first line and drag it three lines down with the mouse.
    source = os.path.join(project, "z80", "macros.inc")
    original = open(source, "rb").read()
    session.key(editor, "ctrl+Home", "shift+End")
    session.drag(editor, (60, 42), (40, 90))

    session.key(session.window("Orbil - crc16"), "alt+F4")
    question = session.window("Programm beenden")
    session.screenshot("question.png")
    session.key(question, "alt+j")  # Ja
    wait_for("orbil to end", lambda: first.poll() is not None, timeout=15)
    assert first.returncode == 0, first.stdout.read()

    saved = open(source, "rb").read().replace(b"\r\n", b"\n")  # the editor writes CR LF
    assert saved != original and sorted(saved) == sorted(original), saved[:300]
    assert open(source + ".BAK", "rb").read() == original
    assert not os.path.exists(os.path.join(project, "z80", "macros.2.inc.BAK"))
    for other in ("z80/crc16.asm", "8051/blink.asm", "avr/blink.asm", "8048/patterns.asm"):
        assert not os.path.exists(os.path.join(project, other + ".BAK")), other


if __name__ == "__main__":
    sys.exit(run_scenario("program", scenario))
