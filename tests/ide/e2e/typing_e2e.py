#!/usr/bin/python3
"""End to end: writing a program in Orbil alone, with the German keyboard. A new file gets a short
program with umlauts in a comment, typed key by key; saved through the save dialog it is the same
file byte for byte (Windows-1252, CR LF). F9 lists the error of its third line; typing the missing
operand mends it, and F9 writes the .BIN that orbil-asm writes for the saved file. Replace-all
renames a label everywhere; Ctrl+Z takes it back in one step and Ctrl+Shift+Z redoes it. Then more
text is typed and the program is ended by SIGTERM: it keeps the unsaved text as an autosave copy, says so,
and ends with status 128 + 15.

    typing_e2e.py ORBIL ORBIL_ASM

Exit status 0 when everything holds, 1 on a failure, 77 when the desktop tools are missing."""

import os
import signal
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orbil_session import run_scenario, wait_for  # noqa: E402

PROGRAM = ["; Prüfsumme über die Größe", "start: LD A,5", "loop: LD B,", "fin: JP start"]


def scenario(session):
    orbil, orbil_asm = (os.path.abspath(a) for a in sys.argv[1:3])
    work = session.work
    subprocess.run(["setxkbmap", "de"], env=session.env, check=True)
    settings = os.path.join(work, "orbil.INI")
    with open(settings, "w") as f:
        f.write('[Assembler]\r\nDLLName="TGT_Z80.so"\r\n')
    program = session.start_program([orbil], {"ORBIL_INI": settings, "XDG_DATA_HOME": work, "HOME": work})
    bar = session.window("Orbil - Unbenannt")
    session.key(bar, "alt+d", "n")  # Datei › Neu
    editor = session.window("NONAME1.ASM")
    area = session.accessible("orbil", "text", "Quelltext").queryText()

    def typed(text):
        subprocess.run(["xdotool", "windowactivate", "--sync", editor], env=session.env, check=False)
        subprocess.run(["xdotool", "type", "--delay", "20", text], env=session.env, check=True)

    for i, line in enumerate(PROGRAM):
        typed(line)
        if i + 1 < len(PROGRAM):
            session.key(editor, "Return")
    expected = "\n".join(PROGRAM)
    wait_for("the program typed", lambda: area.getText(0, -1) == expected)

    # Saving asks for a name: the path typed into the dialog.
    source = os.path.join(work, "prog.asm")
    session.key(editor, "ctrl+F2")
    dialog = session.window("Datei speichern")
    subprocess.run(["xdotool", "windowactivate", "--sync", dialog], env=session.env, check=False)
    subprocess.run(["xdotool", "key", "ctrl+a"], env=session.env, check=True)
    subprocess.run(["xdotool", "type", "--delay", "10", source], env=session.env, check=True)
    subprocess.run(["xdotool", "key", "Return"], env=session.env, check=True)
    wait_for("the file saved", lambda: os.path.exists(source))
    wanted = ("\r\n".join(PROGRAM) + "\r\n").encode("cp1252")
    wait_for("the whole text written", lambda: open(source, "rb").read() == wanted)
    editor = session.window("prog.asm")

    # F9 lists the error of line 3; the missing operand typed there mends it.
    session.key(editor, "F9")
    item = session.accessible("orbil", "list item", None, match=lambda name: "(E" in name, timeout=30)
    assert "Zeile 3" in item.name, item.name
    session.key(editor, "ctrl+Home", "Down", "Down", "End")
    typed("7")
    session.key(editor, "ctrl+F2")
    wait_for("the mended file saved", lambda: b"LD B,7" in open(source, "rb").read())
    binary = os.path.join(work, "prog.BIN")
    os.remove(binary) if os.path.exists(binary) else None
    session.key(editor, "F9")
    wait_for("the program assembled", lambda: os.path.exists(binary) and os.path.getsize(binary) > 0, timeout=30)
    produced = open(binary, "rb").read()
    reference = os.path.join(work, "reference")
    os.mkdir(reference)
    with open(os.path.join(reference, "prog.asm"), "wb") as f:
        f.write(open(source, "rb").read())
    subprocess.run([orbil_asm, "--cpu", "z80", os.path.join(reference, "prog.asm")], check=True, capture_output=True)
    assert produced == open(os.path.join(reference, "prog.BIN"), "rb").read(), produced

    # Replace-all without confirmation, undone in one step and redone.
    before = area.getText(0, -1)
    session.key(editor, "ctrl+Home", "ctrl+r")
    dialog = session.window("Suchen und Ersetzen")
    subprocess.run(["xdotool", "windowactivate", "--sync", dialog], env=session.env, check=False)
    subprocess.run(["xdotool", "key", "alt+s", "ctrl+a"], env=session.env, check=True)
    subprocess.run(["xdotool", "type", "--delay", "20", "start"], env=session.env, check=True)
    subprocess.run(["xdotool", "key", "alt+e", "ctrl+a"], env=session.env, check=True)
    subprocess.run(["xdotool", "type", "--delay", "20", "begin"], env=session.env, check=True)
    subprocess.run(["xdotool", "key", "alt+u", "alt+l"], env=session.env, check=True)  # Bestätigung off, Alle
    replaced = before.replace("start", "begin")
    wait_for("every start replaced", lambda: area.getText(0, -1) == replaced)
    session.accessible("orbil", "label", None, match=lambda name: "2 mal ersetzt" in (name or ""))
    subprocess.run(["xdotool", "key", "Return"], env=session.env, check=True)  # the count message
    wait_for("the count message closed", lambda: not session.windows("Suchen und Ersetzen"))
    session.key(editor, "ctrl+z")
    wait_for("the replacement undone in one step", lambda: area.getText(0, -1) == before)
    session.key(editor, "ctrl+shift+z")
    wait_for("the replacement redone", lambda: area.getText(0, -1) == replaced)

    # Unsaved text, then SIGTERM: the text is kept beside the file and the log says so.
    session.key(editor, "ctrl+End", "Return")
    typed("; unsaved")
    wait_for("the text typed", lambda: area.getText(0, -1).endswith("; unsaved"))
    program.send_signal(signal.SIGTERM)
    wait_for("orbil to end", lambda: program.poll() is not None, timeout=15)
    log = program.stdout.read().decode("utf-8", "replace")
    assert program.returncode == 128 + signal.SIGTERM, (program.returncode, log)
    kept = source + ".AUTOSAVED"
    assert open(kept, "rb").read().endswith(b"; unsaved\r\n"), open(kept, "rb").read()
    assert kept in log and "Signal 15" in log, log
    assert b"; unsaved" not in open(source, "rb").read()
    assert "[Window]" in open(settings, "rb").read().decode("utf-8"), "the settings were not written"


if __name__ == "__main__":
    sys.exit(run_scenario("typing", scenario))
