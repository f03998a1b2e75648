#!/usr/bin/python3
"""End to end: the syntax help and symbol completion at the keyboard. orbil opens the example project
with the symbol check on and a copy of examples/z80/crc16.asm in which one call names only the start
of a label; F1 on a mnemonic shows that instruction's topic in the help window, which opens at the
left below the bar; Tab and Enter follow a link of the topic and Z (Zurück) goes back; Ctrl+Space on
the started label completes it once the background check has read the project.

    help_e2e.py ORBIL EXAMPLES

Exit status 0 when everything holds, 1 on a failure, 77 when the desktop tools are missing."""

import os
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orbil_session import run_scenario, wait_for  # noqa: E402


def scenario(session):
    import pyatspi
    orbil = os.path.abspath(sys.argv[1])
    examples = os.path.abspath(sys.argv[2])
    work = session.work
    project = os.path.join(work, "examples")
    shutil.copytree(examples, project, ignore=shutil.ignore_patterns("*.BIN", "*.HEX", "*.LST", "*.TAB",
                                                                     "*.ERR", "*.BAK"))
    source = os.path.join(project, "z80", "crc16.asm")
    text = open(source, "rb").read()
    started = text.replace(b"CALL    crc16 ", b"CALL    crc_l ", 1)  # only crc_loop starts so
    assert started != text
    with open(source, "wb") as f:
        f.write(started)
    settings = os.path.join(work, "orbil.INI")
    with open(settings, "w") as f:
        f.write('[Assembler]\r\nDLLName="TGT_Z80.so"\r\n[Editor]\r\nSymbolCheck=1\r\n')
    env = {"ORBIL_INI": settings, "XDG_DATA_HOME": work}
    session.start_program([orbil, os.path.join(project, "z80", "crc16.APJ"), source], env)
    editor = session.window("crc16.asm")
    bar = session.window("Orbil - crc16")
    area = session.accessible("orbil", "text", "Quelltext").queryText()
    content = area.getText(0, -1)
    lines = content.split("\n")

    def caret_to(line, column):
        session.key(editor, "ctrl+Home", *(["Down"] * line), *(["Right"] * column))
        offset = sum(len(x) + 1 for x in lines[:line]) + column
        wait_for(f"the caret at line {line + 1}, column {column + 1}", lambda: area.caretOffset == offset)

    # F1 on "LD" of the line "start: LD SP,stack": the help window shows the topic of LD.
    row = next(i for i, x in enumerate(lines) if x.startswith("start:"))
    caret_to(row, lines[row].index("LD") + 1)
    session.key(editor, "F1")
    session.window("Syntaxhilfe")
    help_text = session.accessible("orbil", "label", "Hilfetext").queryText()
    wait_for("the topic of LD", lambda: help_text.getText(0, -1).startswith("LD"))
    ld_topic = help_text.getText(0, -1)
    session.screenshot("help.png")

    # A click puts the focus into the text, Tab moves it to the first link of the topic, Enter
    # follows it, Z goes back to LD.
    help_window = session.window("Syntaxhilfe")
    box = session.accessible("orbil", "label", "Hilfetext").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width - 20), str(box.y + 5), "click", "1"],
                   env=session.env, check=True)
    session.key(help_window, "Tab")
    session.key(help_window, "Return")
    wait_for("another topic", lambda: help_text.getText(0, -1) != ld_topic)
    session.key(help_window, "z")
    wait_for("the topic of LD again", lambda: help_text.getText(0, -1) == ld_topic)

    # Ctrl+Space on "crc_l": the background check knows crc_loop, the only label that fits.
    row = next(i for i, x in enumerate(lines) if "CALL    crc_l " in x)
    column = lines[row].index("crc_l") + 5
    deadline = time.monotonic() + 20
    while True:  # refused while the background check still reads the project
        caret_to(row, column)
        session.key(editor, "ctrl+space")
        try:
            wait_for("the label completed", lambda: "crc_loop" in area.getText(0, -1).split("\n")[row].lower(),
                     timeout=1)
            break
        except AssertionError:
            if time.monotonic() > deadline:
                raise
    assert area.getText(0, -1).count("\n") == content.count("\n")
    session.screenshot("completed.png")


if __name__ == "__main__":
    sys.exit(run_scenario("help", scenario))
