#!/usr/bin/python3
"""End-to-end run of the clock under an X server (xvfb-run).

Starts the built program with the sound log on, opens the clock from the
main window's "Tell the Time" menu, puts a random time on the face and
clicks the face to hear it, starts "Time Now" and listens for its ticks,
leaves the clock and the program, and checks "clock.opt".
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X
from Xlib.ext import xtest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e import MAIN_TITLE, Screen, chord, fail, wait_exit  # noqa: E402

CLOCK_TITLE = "Quillomath: Tell theTime"
AREA_TWIPS = (7365, 4995)   # the clock window below its menu bar
BACKGROUND = (192, 255, 192)   # the clock window's light green
CLICK_ME = (255, 255, 128)     # the "Click Me" label's light yellow
DEADLINE = 20.0


def poll(pred, what, proc=None):
    """Waits until pred() holds, failing after the deadline."""
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        if pred():
            return
        if proc is not None and proc.poll() is not None:
            fail(f"program ended while waiting for {what}")
        time.sleep(0.05)
    fail(f"timed out waiting for {what}")


def mapped(scr):
    """The top-level windows on the screen, menus included."""
    out = set()
    for c in scr.root.query_tree().children:
        try:
            if c.get_attributes().map_state == X.IsViewable:
                out.add(c.id)
        except Exception:
            pass
    return out


def pixel(scr, x, y):
    """The colour on the screen at x, y, as (red, green, blue)."""
    data = scr.root.get_image(x, y, 1, 1, X.ZPixmap, 0xffffffff).data
    return (data[2], data[1], data[0])


def combo(scr, w, *names, opens=None):
    """Presses the keys in order and lets them go in reverse; with `opens`,
    waits for the new window (a menu) they open."""
    before = mapped(scr)
    w.set_input_focus(X.RevertToParent, X.CurrentTime)
    scr.d.sync()
    chord(scr.d, *names)
    if opens:
        poll(lambda: mapped(scr) - before, opens)


def click(scr, x, y):
    xtest.fake_input(scr.d, X.MotionNotify, x=x, y=y)
    scr.d.sync()
    # The press lands where the pointer is: wait until it got there.
    poll(lambda: (lambda p: (p.root_x, p.root_y))(scr.root.query_pointer()) == (x, y),
         f"the pointer at {x}, {y}")
    xtest.fake_input(scr.d, X.ButtonPress, 1)
    xtest.fake_input(scr.d, X.ButtonRelease, 1)
    scr.d.sync()


class Twips:
    """Turns the clock window's design twips into screen pixels."""

    def __init__(self, scr, w):
        g = w.get_geometry()
        at = w.translate_coords(scr.root, 0, 0)
        self.left, self.top = -at.x, -at.y
        self.scale = g.width * 15.0 / AREA_TWIPS[0]
        self.menu = g.height - round(AREA_TWIPS[1] * self.scale / 15)

    def at(self, x, y):
        return (self.left + round(x * self.scale / 15),
                self.top + self.menu + round(y * self.scale / 15))


def log_lines(path):
    with open(path, "rb") as f:
        return f.read().decode("latin-1").splitlines()


def played(path):
    return [m.group(1) for line in log_lines(path)
            for m in [re.search(r'quillomath\.sound: play "([^"]*)"', line)] if m]


def wait_log(path, pred, what, proc):
    end = time.monotonic() + 20
    while time.monotonic() < end:
        if pred(played(path)):
            return
        if proc.poll() is not None:
            fail(f"program ended while waiting for {what}")
        time.sleep(0.1)
    fail(f"timed out waiting for {what}; played: {played(path)}")


def prepare(built, **extra_env):
    """A copy of the program folder for a returning user (saved game
    options, sound on), and the environment to start it in."""
    work = tempfile.mkdtemp(prefix="qm-e2e-clock-")
    folder = os.path.join(work, "quillomath")
    shutil.copytree(built, folder, ignore=shutil.ignore_patterns("*.dat", "*.opt", "*.hsc"))
    runtime = os.path.join(work, "run")
    os.mkdir(runtime, 0o700)
    # Its own per-user folders: the games' progress record stays out of the real home.
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, SDL_AUDIODRIVER="dummy",
               XDG_DATA_HOME=os.path.join(work, "data"), XDG_CONFIG_HOME=os.path.join(work, "config"),
               **extra_env)
    env.pop("QT_QPA_PLATFORM", None)
    # The phrases checked are English ones, whatever the desktop speaks.
    for var in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(var, None)
    env["LANG"] = "C.UTF-8"
    with open(os.path.join(folder, "numgame.opt"), "wb") as f:
        f.write(b'2\r\n1\r\n20\r\n2\r\n"Ann"\r\n"Bob"\r\n0\r\n2\r\n0\r\n0\r\n')
    with open(os.path.join(folder, "numopt.dat"), "wb") as f:
        f.write(b'0\r\n0\r\n""\r\n0\r\n')
    return work, folder, env


def open_clock(scr, proc):
    """The clock from the main window's "&Tell the Time" > "&Start clock module"."""
    main_w = scr.wait_for(lambda n: n == MAIN_TITLE, "the main window", proc)
    # The menu opens once the window takes keys: until then, press again.
    end = time.monotonic() + DEADLINE
    while True:
        before = mapped(scr)
        combo(scr, main_w, "Alt_L", "t")
        opened = time.monotonic() + 1.0
        while time.monotonic() < opened and not mapped(scr) - before:
            time.sleep(0.05)
        if mapped(scr) - before:
            break
        if time.monotonic() > end or proc.poll() is not None:
            fail("the main window's \"Tell the Time\" menu did not open")
    combo(scr, main_w, "s")
    clock_w = scr.wait_for(lambda n: n == CLOCK_TITLE, "the clock window", proc)
    return main_w, clock_w


def wait_pixel(scr, at, colour, what, proc):
    poll(lambda: pixel(scr, *at) == colour, what, proc)


def main():
    work, folder, env = prepare(sys.argv[1], QT_LOGGING_RULES="quillomath.sound.debug=true")
    log = os.path.join(work, "log.txt")
    with open(log, "wb") as out:
        proc = subprocess.Popen([os.path.join(folder, "quillomath")], cwd="/", env=env,
                                stdout=out, stderr=subprocess.STDOUT)
    scr = Screen()
    main_w, clock_w = open_clock(scr, proc)
    tw = Twips(scr, clock_w)
    # Drawn: the background shows beside the face.
    wait_pixel(scr, tw.at(200, 4200), BACKGROUND, "the clock window drawn", proc)

    # Random Time, then the face: the time is spoken.
    before = len(played(log))
    click(scr, *tw.at(945 + 480, 4290 + 300))
    wait_pixel(scr, tw.at(1823 + 1440 + 40, 355 + 2370 + 40), CLICK_ME, "\"Click Me\"", proc)
    click(scr, *tw.at(1823 + 1955, 355 + 1400))
    wait_log(log, lambda p: any(x in ("oclock",) for x in p[before:]),
             "the spoken time", proc)
    said = played(log)[before:]
    if said[0] != "2":
        fail(f"Random Time did not click: {said}")
    spoken = said[1:]
    if not spoken or not all(re.fullmatch(r"Number\d+|oclock|past|number2|quarter|half", s)
                             for s in spoken):
        fail(f"not a spoken time: {said}")

    # Time Now: the live clock ticks once a second.
    before = len(played(log))
    click(scr, *tw.at(5730 + 480, 4320 + 292))
    wait_log(log, lambda p: p[before:].count("tick") >= 2, "the ticks of the live clock", proc)

    # "&File" > "Exit &Clock", Yes.
    combo(scr, clock_w, "Alt_L", "f", opens="the clock's File menu")
    combo(scr, clock_w, "c")
    box = scr.wait_for(lambda n: n == "Quillomath", "the leaving question", proc)
    scr.key(box, "y")
    end = time.monotonic() + 20
    while any(n == CLOCK_TITLE for _, n in scr.windows()):
        if time.monotonic() > end:
            fail("the clock window did not close")
        time.sleep(0.1)
    opt = open(os.path.join(folder, "clock.opt"), "rb").read()
    if opt != b"1\r\n3\r\n1\r\n1\r\n":
        fail(f"clock.opt: {opt!r}")

    # The main window carries on; closing it keeps the options.
    scr.close(main_w)
    question = scr.wait_for(lambda n: n == "Quillomath", "the save question", proc)
    scr.key(question, "y")
    wait_exit(proc, "the program after closing")
    if not os.path.exists(os.path.join(folder, "clock.opt")):
        fail("clock.opt was deleted though the options were kept")
    lines = [l for l in log_lines(log) if "quillomath.sound" in l]
    if any(not re.fullmatch(r'quillomath\.sound: play "[^"]*"', l) for l in lines):
        fail(f"the sound log says more than what plays: {lines[:5]}")
    shutil.rmtree(work, ignore_errors=True)
    print("PASS", len(lines), "recordings")


if __name__ == "__main__":
    main()
