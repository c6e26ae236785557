#!/usr/bin/python3
"""End-to-end run of the built program under an X server (xvfb-run).

Copies the program folder to a temporary folder, starts the program there,
and drives it through X: waits for the main window, checks a second start
is refused, closes the window, answers the save question and checks the
files it wrote. Also checks a lock left by a killed run does not block, and
that a lock that cannot be made lets the program start with one line on
standard error.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display, protocol
from Xlib.ext import xtest

MAIN_TITLE = "Quillomath: The Numbers Game"
TIMEOUT = 40.0


def fail(msg):
    print("FAIL:", msg)
    sys.exit(1)


def chord(d, *names):
    """Presses the keys in order and lets them go in reverse (one key alone
    is a press and a release)."""
    codes = [d.keysym_to_keycode(XK.string_to_keysym(n)) for n in names]
    for c in codes:
        xtest.fake_input(d, X.KeyPress, c)
    for c in reversed(codes):
        xtest.fake_input(d, X.KeyRelease, c)
    d.sync()


class Screen:
    def __init__(self):
        self.d = display.Display()
        self.root = self.d.screen().root

    def windows(self):
        out = []

        def walk(w):
            try:
                name = w.get_wm_name()
                attrs = w.get_attributes()
                children = w.query_tree().children
            except Exception:
                return
            if name is not None and attrs.map_state == X.IsViewable:
                out.append((w, name if isinstance(name, str) else name.decode("latin-1")))
            for c in children:
                walk(c)

        walk(self.root)
        return out

    def wait_for(self, pred, what, proc=None):
        end = time.monotonic() + TIMEOUT
        while time.monotonic() < end:
            for w, name in self.windows():
                if pred(name):
                    return w
            if proc is not None and proc.poll() is not None:
                fail(f"program ended (code {proc.returncode}) while waiting for {what}")
            time.sleep(0.1)
        fail(f"timed out waiting for {what}; windows: {[n for _, n in self.windows()]}")

    def close(self, w):
        wm_protocols = self.d.intern_atom("WM_PROTOCOLS")
        wm_delete = self.d.intern_atom("WM_DELETE_WINDOW")
        ev = protocol.event.ClientMessage(window=w, client_type=wm_protocols,
                                          data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
        w.send_event(ev)
        self.d.flush()

    def key(self, w, keysym_name):
        w.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.d.sync()
        chord(self.d, keysym_name)


def start(folder, env):
    return subprocess.Popen([os.path.join(folder, "quillomath")], cwd="/", env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)


def wait_exit(proc, what):
    try:
        return proc.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        proc.kill()
        fail(f"{what} did not end")


def main():
    built = sys.argv[1]
    work = tempfile.mkdtemp(prefix="qm-e2e-")
    folder = os.path.join(work, "quillomath")
    shutil.copytree(built, folder, ignore=shutil.ignore_patterns("*.dat", "*.opt", "*.hsc"))
    runtime = os.path.join(work, "run")
    os.mkdir(runtime, 0o700)
    # Its own per-user folders: the games' progress record stays out of the real home.
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, SDL_AUDIODRIVER="dummy",
               XDG_DATA_HOME=os.path.join(work, "data"), XDG_CONFIG_HOME=os.path.join(work, "config"))
    env.pop("QT_QPA_PLATFORM", None)

    # A returning user: saved game options, so no option dialogs open.
    with open(os.path.join(folder, "numgame.opt"), "wb") as f:
        f.write(b'2\r\n1\r\n20\r\n2\r\n"Ann, the first"\r\n"Bob"\r\n0\r\n2\r\n0\r\n0\r\n')
    with open(os.path.join(folder, "numopt.dat"), "wb") as f:
        f.write(b'1\r\n1\r\n""\r\n0\r\n')

    scr = Screen()
    first = start(folder, env)
    main_w = scr.wait_for(lambda n: n == MAIN_TITLE, "the main window", first)

    # A second start is refused with a message and ends; the first runs on.
    second = start(folder, env)
    box = scr.wait_for(lambda n: n == "Quillomath", "the already-running message", second)
    scr.key(box, "Return")
    if wait_exit(second, "the second instance") != 0:
        fail("second instance did not end cleanly")
    if first.poll() is not None:
        fail("first instance ended when the second started")

    # Close: the save question (a speed was chosen), answered Yes.
    scr.close(main_w)
    question = scr.wait_for(lambda n: n == "Quillomath", "the save question", first)
    scr.key(question, "y")
    wait_exit(first, "the program after closing")

    game = open(os.path.join(folder, "numgame.opt"), "rb").read()
    opts = open(os.path.join(folder, "numopt.dat"), "rb").read()
    lines = game.split(b"\r\n")
    if len(lines) != 11 or lines[-1] != b"":
        fail(f"numgame.opt is not ten CR LF lines: {game!r}")
    if lines[4] != b'"Ann, the first"' or lines[0] != b"2" or lines[2] != b"20":
        fail(f"numgame.opt lost what was read: {game!r}")
    if opts != b'1\r\n1\r\n""\r\n0\r\n':
        fail(f"numopt.dat not rewritten as read: {opts!r}")

    # A lock left by a killed run does not block the next start.
    third = start(folder, env)
    scr.wait_for(lambda n: n == MAIN_TITLE, "the main window (third run)", third)
    third.send_signal(signal.SIGKILL)
    third.wait()
    fourth = start(folder, env)
    w = scr.wait_for(lambda n: n == MAIN_TITLE, "the main window after a killed run", fourth)
    fourth.send_signal(signal.SIGKILL)
    fourth.wait()

    # A lock that cannot be made (here a folder stands in its place) must not
    # pass for a running copy: the program starts and says why, in one line.
    blocked = os.path.join(work, "blocked")
    os.mkdir(blocked, 0o700)
    os.mkdir(os.path.join(blocked, "quillomath.lock"))
    fifth = start(folder, dict(env, XDG_RUNTIME_DIR=blocked))
    w = scr.wait_for(lambda n: n == MAIN_TITLE, "the main window without a lock", fifth)
    fifth.send_signal(signal.SIGKILL)
    out = fifth.communicate()[0].decode("latin-1").splitlines()
    said = [line for line in out if line.startswith("Quillomath: ")]
    if len(said) != 1 or "lock" not in said[0]:
        fail(f"expected one line about the lock on standard error, got {out!r}")

    shutil.rmtree(work, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    main()
