#!/usr/bin/python3
"""End to end: the first run of a new user. No settings file yet (ORBIL_INI names one in an empty
folder); orbil starts on a copy of the Z80 example project. The bar spans the screen and the editor
fills the screen below it; the bar's accessible name is its caption. F9 assembles the project's main
file with the back-end the project names, writes crc16.BIN, and the editor's status bar tells the
outcome. Screenshots of the layout and of the status bar stay in the session folder while it runs.

    firstrun_e2e.py ORBIL EXAMPLES

Exit status 0 when everything holds, 1 on a failure, 77 when the desktop tools are missing."""

import os
import re
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orbil_session import run_scenario, wait_for  # noqa: E402

SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024  # the session's virtual screen


def geometry(session, window):
    """x, y, width, height of a window's frame as the window manager placed it."""
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=session.env,
                         capture_output=True, text=True, check=True).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def scenario(session):
    orbil = os.path.abspath(sys.argv[1])
    examples = os.path.abspath(sys.argv[2])
    work = session.work
    project = os.path.join(work, "z80")
    shutil.copytree(os.path.join(examples, "z80"), project,
                    ignore=shutil.ignore_patterns("*.BIN", "*.HEX", "*.LST", "*.TAB", "*.ERR", "*.BAK"))
    settings = os.path.join(work, "config", "orbil.INI")
    assert not os.path.exists(settings)
    env = {"ORBIL_INI": settings, "XDG_DATA_HOME": work}

    program = session.start_program([orbil, os.path.join(project, "crc16.APJ")], env)
    bar = session.window("Orbil - crc16")
    editor = session.window("macros.inc")  # the last of the project's files is the current one
    frame = session.accessible("orbil", "frame", "Orbil - crc16")
    assert frame.name == "Orbil - crc16"

    # The first-start layout: the bar across the screen, the editor below it down to the bottom.
    def placed():
        x, y, w, h = geometry(session, bar)
        ex, ey, ew, eh = geometry(session, editor)
        return w >= SCREEN_WIDTH - 20 and ey > y and ey + eh >= SCREEN_HEIGHT - 40
    wait_for("the first-start layout", placed, timeout=10)
    session.screenshot("firstrun-layout.png")

    session.key(editor, "F9")
    binary = os.path.join(project, "crc16.BIN")
    wait_for("crc16.BIN", lambda: os.path.exists(binary) and os.path.getsize(binary) > 0)
    panel = session.accessible("orbil", "label", "Ergebnis des letzten Laufs")
    expected = re.compile(r"Übersetzt: 0 Fehler, 0 Warnungen, (\d+) Bytes")
    outcome = wait_for("the outcome in the status bar", lambda: expected.fullmatch(panel.description or ""))
    assert int(outcome.group(1)) == os.path.getsize(binary), (outcome.group(0), os.path.getsize(binary))
    session.screenshot("firstrun-status.png")
    shots = os.environ.get("ORBIL_E2E_SHOTS")
    if shots:  # kept for a person to look at
        for name in ("firstrun-layout.png", "firstrun-status.png"):
            shutil.copy(os.path.join(work, name), shots)

    # The project's back-end was taken although no settings file named one; ending the program
    # writes the settings file, with the installed Z80 back-end as the default.
    session.key(bar, "alt+F4")
    wait_for("orbil to end", lambda: program.poll() is not None, timeout=15)
    assert program.returncode == 0, program.stdout.read()
    written = open(settings, "rb").read()
    assert b'DLLName="TGT_Z80.so"' in written, written[:400]


if __name__ == "__main__":
    sys.exit(run_scenario("first run", scenario))
