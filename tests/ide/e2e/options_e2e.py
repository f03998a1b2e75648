#!/usr/bin/python3
"""End to end: Optionen → Umgebung at the keyboard. The dialog opens from the menu; a new font size
entered and left with Escape (Abbrechen) is not there when the dialog opens again; entered again and confirmed with Return (OK) it is
written to the settings file when the program ends.

    options_e2e.py ORBIL

Exit status 0 when everything holds, 1 on a failure, 77 when the desktop tools are missing."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orbil_session import run_scenario, wait_for  # noqa: E402


def scenario(session):
    orbil = os.path.abspath(sys.argv[1])
    program, _, settings = session.start_on_new_source(orbil)
    session.window("prog.asm")
    bar = session.window("Orbil - Unbenannt")

    def font_size(keys_after):
        session.key(bar, "alt+o", "u")
        dialog = session.window("Optionen")
        size = session.accessible("orbil", "spin button", "Größe")
        wait_for("the size of the settings", lambda: size.queryValue().currentValue == 10)
        session.key(dialog, "alt+g", "ctrl+a", "2", "4")
        wait_for("the size 24 entered", lambda: size.queryValue().currentValue == 24)
        session.screenshot("options.png")
        session.key(dialog, *keys_after)
        wait_for("the dialog closed", lambda: not session.windows("Optionen"))

    font_size(["Escape"])
    font_size(["Return"])
    session.key(bar, "alt+F4")
    wait_for("orbil to end", lambda: program.poll() is not None, timeout=15)
    assert program.returncode == 0, program.stdout.read()
    ini = open(settings, "rb").read().decode("utf-8")
    assert "FontSize=24" in ini.split("[Print]")[0], ini


if __name__ == "__main__":
    sys.exit(run_scenario("options", scenario))
