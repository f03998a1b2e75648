"""A desktop session for end-to-end runs of the real orbil: a virtual display (Xvfb) with a window
manager (openbox), a session bus with the accessibility bus, and helpers to start the program, wait
for its windows, press keys (xdotool), read the accessibility tree (pyatspi) and take screenshots.

Everything started here is stopped by its process id when the session ends. A missing tool makes the
caller skip (exit status 77 for CTest)."""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
TOOLS = ("Xvfb", "openbox", "xdotool", "xprop", "import", "dbus-daemon")
AT_SPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def skip(reason):
    print(f"skipped: {reason}")
    sys.exit(SKIP)


def wait_for(what, check, timeout=20.0, interval=0.05):
    """Polls check() until it returns a true value; fails with `what` after the timeout."""
    end = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(interval)


def name_language(settings, language="DE"):
    """Gives the settings file a language when it names none: the scenarios read the German captions,
    and without one the program would follow the system's language."""
    text = ""
    if os.path.exists(settings):
        with open(settings, "rb") as f:
            text = f.read().decode("utf-8", "replace")
    if any(line.strip().lower().startswith("language=") for line in text.splitlines()):
        return
    lines = text.splitlines()
    at = next((i + 1 for i, line in enumerate(lines) if line.strip().lower() == "[editor]"), None)
    if at is None:
        lines += ["[Editor]", f"Language={language}"]
    else:
        lines.insert(at, f"Language={language}")
    with open(settings, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("utf-8"))


class Session:
    def __init__(self):
        missing = [t for t in TOOLS if not shutil.which(t)]
        if missing:
            skip("not installed: " + ", ".join(missing))
        if not os.path.exists(AT_SPI_LAUNCHER):
            skip("at-spi2-core is not installed")
        try:
            import pyatspi  # noqa: F401
        except ImportError:
            skip("python3-pyatspi is not installed")
        self.processes = []
        self.work = tempfile.mkdtemp(prefix="orbil-e2e-")
        self.env = dict(os.environ)
        # The program's single-instance socket lives here: runs never meet a program started elsewhere.
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        self.env["XDG_RUNTIME_DIR"] = runtime
        self.display = self._start_display()
        self.env["DISPLAY"] = self.display
        self._start("window manager", ["openbox"])
        wait_for("the window manager", lambda: b"window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True).stdout)
        self._start_buses()

    def _start(self, name, command, **kwargs):
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   **kwargs)
        self.processes.append(process)
        return process

    def _start_display(self):
        """A display of its own: Xvfb picks a free number and reports it, so that sessions started
        at the same moment never share one."""
        read_end, write_end = os.pipe()
        self._start("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-noreset"],
                    pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        end = time.monotonic() + 20
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, end - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                os.close(read_end)
                raise AssertionError("Xvfb did not start")
            number += chunk
        os.close(read_end)
        return ":" + number.decode().strip()

    def _start_buses(self):
        out = subprocess.run(["dbus-daemon", "--session", "--print-address=1", "--print-pid=1", "--fork"],
                             env=self.env, capture_output=True, text=True, check=True).stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = out[0]
        self.dbus_pid = int(out[1])
        self._start("accessibility bus", [AT_SPI_LAUNCHER, "--launch-immediately"])
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = out[0]  # pyatspi in this process talks to it
        os.environ["DISPLAY"] = self.display
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env["NO_AT_BRIDGE"] = "0"

    def start_program(self, command, extra_env=None, cwd=None):
        env = dict(self.env)
        env.update(extra_env or {})
        if env.get("ORBIL_INI") and os.path.exists(env["ORBIL_INI"]):
            name_language(env["ORBIL_INI"])
        else:  # a first start: the language follows the system's, which is German here
            env.setdefault("LC_ALL", "de_DE.UTF-8")
        process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, cwd=cwd)
        self.processes.append(process)
        return process

    def start_on_new_source(self, orbil, settings_text=None):
        """Starts orbil on a new one-line source prog.asm in the work folder, with the settings file
        orbil.INI there (settings_text written into it first, if given); returns the program and the
        paths of the source and of the settings file."""
        source = os.path.join(self.work, "prog.asm")
        with open(source, "wb") as f:
            f.write(b"        NOP\r\n")
        settings = os.path.join(self.work, "orbil.INI")
        if settings_text is not None:
            with open(settings, "wb") as f:
                f.write(settings_text)
        program = self.start_program([orbil, source], {"ORBIL_INI": settings, "XDG_DATA_HOME": self.work})
        return program, source, settings

    def window(self, title_part, timeout=20):
        """The first visible window whose title contains title_part. Searched again and again: a
        search fails outright when a window of the program disappears while it runs."""
        def find():
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title_part],
                                 env=self.env, capture_output=True, text=True, timeout=10).stdout.split()
            return out[0] if out else None
        try:
            return wait_for(f"a window titled {title_part}", find, timeout=timeout, interval=0.1)
        except AssertionError:
            raise AssertionError(f"no window titled {title_part}") from None

    def windows(self, title_part):
        """The visible windows whose title contains title_part, now."""
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title_part], env=self.env,
                              capture_output=True, text=True, timeout=10).stdout.split()

    def key(self, window, *keys):
        # A slow program (a sanitizer build on a busy machine) may not take the focus at the first
        # request: the keys must not go to another window.
        for _ in range(10):
            subprocess.run(["xdotool", "windowactivate", "--sync", window], env=self.env, check=False,
                           capture_output=True)
            time.sleep(0.05)  # a window the program activates on its own comes now, not after the keys
            active = subprocess.run(["xdotool", "getactivewindow"], env=self.env, capture_output=True, text=True)
            if active.stdout.strip() == str(window):
                break
            time.sleep(0.2)
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], env=self.env, check=True)

    def drag(self, window, start, end, steps=6):
        """Presses the left button at `start` and releases it at `end` (window coordinates)."""
        run = lambda *a: subprocess.run(["xdotool", *a], env=self.env, check=True)  # noqa: E731
        run("mousemove", "--window", window, str(start[0]), str(start[1]), "mousedown", "1")
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i // steps
            y = start[1] + (end[1] - start[1]) * i // steps
            run("mousemove", "--window", window, str(x), str(y))
            time.sleep(0.05)
        run("mouseup", "1")

    def screenshot(self, name):
        path = os.path.join(self.work, name)
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)
        return path

    def accessible(self, application, role_name, name, timeout=20, match=None):
        """The first object of the application with that role name and accessible name (or whose
        name satisfies match)."""
        import pyatspi
        matches = match or (lambda n: n == name)

        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is None or app.name != application:
                    continue
                found = pyatspi.findDescendant(app, lambda o: o is not None and o.getRoleName() == role_name
                                               and matches(o.name))
                if found:
                    return found
            return None
        return wait_for(f"the accessible {role_name} '{name}'", find, timeout=timeout)

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
        if getattr(self, "dbus_pid", None):
            try:
                os.kill(self.dbus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.work, ignore_errors=True)


def run_scenario(name, scenario):
    """Runs scenario(session) in a fresh session and reports it: 0 when it holds, 1 on a failed
    check; the session is stopped either way."""
    session = Session()
    try:
        scenario(session)
        print(f"{name} end to end: ok")
        return 0
    except AssertionError as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        session.close()
