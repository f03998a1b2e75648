#!/usr/bin/python3
"""End to end: the program help at the keyboard. Hilfe → Editor und Umgebung (Alt+H, E) opens the help
window at its contents; the page text is read through the accessibility tree; Tab and Return follow
the first link (Erste Schritte), Alt+Left goes back to the contents; Escape closes the window and the
program goes on. F1 in the options dialog opens the page of its tab, and the help window can be used
while the dialog is open.

    program_help_e2e.py ORBIL

Exit status 0 when everything holds, 1 on a failure, 77 when the desktop tools are missing."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orbil_session import run_scenario, wait_for  # noqa: E402


def scenario(session):
    orbil = os.path.abspath(sys.argv[1])
    program, _, _ = session.start_on_new_source(orbil)
    session.window("prog.asm")
    bar = session.window("Orbil - Unbenannt")

    session.key(bar, "alt+h", "e")
    help_window = session.window("Orbil-Hilfe")
    page = session.accessible("orbil", "label", "Hilfeseite").queryText()
    wait_for("the contents page", lambda: "Erste Schritte" in page.getText(0, -1)
             and "Tastaturübersicht" in page.getText(0, -1))
    session.screenshot("program_help.png")

    session.key(help_window, "Tab", "Return")
    wait_for("the page Erste Schritte", lambda: "Ein Programm schreiben" in page.getText(0, -1))
    session.key(help_window, "alt+Left")
    wait_for("the contents again", lambda: "Tastaturübersicht" in page.getText(0, -1))

    session.key(help_window, "Escape")
    wait_for("the help window closed", lambda: not session.windows("Orbil-Hilfe"))
    assert program.poll() is None, "orbil ended"
    assert session.windows("Orbil - Unbenannt"), "the bar is gone"

    # F1 in the (modal) options dialog opens the help at the page of the shown tab, and the help
    # window takes keys beside the dialog: Tab and Return follow its link to the contents.
    session.key(bar, "alt+o", "u")
    dialog = session.window("Optionen")
    session.key(dialog, "F1")
    help_window = session.window("Orbil-Hilfe")
    page = session.accessible("orbil", "label", "Hilfeseite").queryText()
    wait_for("the options page", lambda: "Anzahl Rückgängig-Schritte" in page.getText(0, -1))
    session.key(help_window, "Tab", "Return")
    wait_for("the contents from the options page", lambda: "Tastaturübersicht" in page.getText(0, -1))
    session.key(help_window, "Escape")
    wait_for("the help window closed", lambda: not session.windows("Orbil-Hilfe"))
    session.key(dialog, "Escape")
    wait_for("the dialog closed", lambda: not session.windows("Optionen"))


if __name__ == "__main__":
    sys.exit(run_scenario("program_help", scenario))
