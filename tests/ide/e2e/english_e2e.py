#!/usr/bin/python3
"""End to end: the program in English. With Language=EN in the settings file the main window, the
menus reached at the keyboard with their English accelerators, the options dialog, the search
dialog and a question box come up in English; Exit ends the program and the choice stays in the
file.

    english_e2e.py ORBIL

Exit status 0 when everything holds, 1 on a failure, 77 when the desktop tools are missing."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orbil_session import run_scenario, wait_for  # noqa: E402


def scenario(session):
    orbil = os.path.abspath(sys.argv[1])
    program, source, settings = session.start_on_new_source(orbil, b"[Editor]\r\nLanguage=EN\r\n")
    session.window("prog.asm")
    bar = session.window("Orbil - Untitled")

    # Options → Environment...: the dialog and a control named in English.
    session.key(bar, "alt+o", "e")
    dialog = session.window("Options")
    session.accessible("orbil", "spin button", "Size")
    session.screenshot("options.png")
    session.key(dialog, "Escape")
    wait_for("the options dialog closed", lambda: not session.windows("Options"))

    # Search → Find...
    session.key(bar, "alt+s", "f")
    find = session.window("Find")
    session.key(find, "Escape")
    wait_for("the find dialog closed", lambda: not session.windows("Find"))

    # A question box: closing a changed file asks; Escape (Cancel) keeps it open.
    editor = session.window("prog.asm")
    session.key(editor, "ctrl+End", "x", "shift+F4")
    question = session.window("Close File")
    session.accessible("orbil", "push button", "Yes")
    session.screenshot("question.png")
    session.key(question, "Escape")
    wait_for("the question closed", lambda: not session.windows("Close File"))

    # File → Exit, and No to saving the change.
    session.key(bar, "alt+f", "x")
    session.key(session.window("Exit Orbil"), "alt+n")
    wait_for("orbil to end", lambda: program.poll() is not None, timeout=15)
    assert program.returncode == 0, program.stdout.read()
    assert open(source, "rb").read() == b"        NOP\r\n", "the change was saved after No"
    ini = open(settings, "rb").read().decode("utf-8")
    assert "Language=EN" in ini, ini


if __name__ == "__main__":
    sys.exit(run_scenario("english", scenario))
