#!/usr/bin/python3
"""End to end: orbil on a virtual display opens the file named on its command line; the editor's
text, caret and selection read through the accessibility tree follow the keys pressed; the window
looks as it should; closing the main window ends the program and writes the settings file.

    editor_e2e.py ORBIL

Exit status 0 when everything holds, 1 on a failure, 77 when the desktop tools are missing."""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orbil_session import run_scenario, wait_for  # noqa: E402

SOURCE = b"; Gr\xf6\xdfe in Windows-1252\r\n        LD      A,5\r\nloop:   DJNZ    loop\r\n"


def scenario(session):
    orbil = os.path.abspath(sys.argv[1])
    source = os.path.join(session.work, "prog.asm")
    with open(source, "wb") as f:
        f.write(SOURCE)
    settings = os.path.join(session.work, "orbil.INI")
    program = session.start_program([orbil, source], {"ORBIL_INI": settings,
                                                      "XDG_DATA_HOME": session.work})
    window = session.window("prog.asm")
    text = session.accessible("orbil", "text", "Quelltext").queryText()
    expected = SOURCE.decode("cp1252").replace("\r\n", "\n").rstrip("\n")
    got = text.getText(0, -1)
    assert got == expected, f"accessible text {got!r}, expected {expected!r}"
    assert text.caretOffset == 0, text.caretOffset

    session.key(window, "ctrl+End")
    wait_for("the caret at the end", lambda: text.caretOffset == len(expected))
    session.key(window, "shift+Home")
    last_line = expected.rfind("\n") + 1
    wait_for("the last line selected", lambda: text.getNSelections() == 1
             and tuple(text.getSelection(0)) == (last_line, len(expected)))
    session.key(window, "ctrl+Home", "Down", "Right", "Right")
    wait_for("the caret in line 2", lambda: text.caretOffset == expected.find("\n") + 1 + 2)

    shot = session.screenshot("editor.png")
    # The text area is drawn: the screenshot has the white text ground and dark glyphs.
    colours = subprocess.run(["convert", shot, "-format", "%k", "info:"], capture_output=True,
                             text=True).stdout.strip()
    assert int(colours or 0) > 20, f"the screen shows {colours} colours"

    session.key(session.window("Orbil - Unbenannt"), "alt+F4")
    wait_for("orbil to end", lambda: program.poll() is not None, timeout=15)
    assert program.returncode == 0, program.stdout.read()
    ini = open(settings, "rb").read().decode("utf-8")
    assert "[Window]" in ini and "EditHeight=" in ini, ini


if __name__ == "__main__":
    sys.exit(run_scenario("editor", scenario))
