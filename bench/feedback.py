#!/usr/bin/python3
"""Click to screen: how long a right answer takes to show, with sound on.

Run under an X server (xvfb-run). Usage: feedback.py BUILD_FOLDER [CLICKS]

Plays Numbers Games between two people through the accessibility bus (as
tests/e2e/a11y.py does) with sound on (SDL's dummy driver still holds the
program for each recording's length) and clicks the right cell CLICKS times
(20 by default). For each click it reads the cell's pixels from the X server
until they change: the time from the click reaching the server to the
symbol on the screen. Before the games it clicks bench/bare_window as
often, measured the same way: that window's own click-to-paint time.
Prints the median and the worst of both, and their difference.
"""
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import a11y  # noqa: E402
from a11y import Board, Pointer, Tree, start_accessibility, start_session_bus, wait  # noqa: E402
from Xlib import X  # noqa: E402

TIMEOUT = 5.0


def pixels(d, box):
    x, y, w, h = box
    root = d.screen().root
    return root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data


def click_to_change(pointer, box, at):
    """ms from the click (synced with the server) to a change inside box."""
    d = pointer.d
    before = pixels(d, box)
    x, y = at
    from Xlib.ext import xtest
    xtest.fake_input(d, X.MotionNotify, x=x, y=y)
    d.sync()
    xtest.fake_input(d, X.ButtonPress, 1)
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()
    t0 = time.monotonic()
    while time.monotonic() - t0 < TIMEOUT:
        if pixels(d, box) != before:
            return 1000 * (time.monotonic() - t0)
    return None


def bare_click(pointer, bare_box):
    x, y, w, h = bare_box
    box = (x + 10, y + 10, 20, 20)
    return click_to_change(pointer, box, (x + w // 2, y + h // 2))


def main_window(tree, proc):
    """The main window once its Begin button and both grids show."""
    board, _ = wait(tree, lambda b: b.button("Begin") and b.button("Begin").showing
                    and all(len(b.cells[g]) == 24 and all(c.showing for c in b.cells[g])
                            for g in (0, 1)), "the main window", proc)
    Board.columns = [(min(c.box[0] for c in board.cells[g]),
                      max(c.box[0] + c.box[2] for c in board.cells[g])) for g in (0, 1)]
    return board


def right_cell(b, last):
    """ "won" once a winner is marked; else (grid, cell) for the right answer to
    an addition on the grid after `last`, or None while there is none."""
    if any(lab.description == "winner" for lab in b.nodes if lab.role == "label"):
        return "won"
    q = b.question()
    if q is None or q[1] != "plus":
        return None
    live = [g for g in (0, 1)
            if any(c.showing and c.enabled and c.name for c in b.cells[g])]
    if len(live) != 1 or live[0] == last:
        return None
    cells = [c for c in b.cells[live[0]]
             if c.showing and c.enabled and c.name == str(q[0] + q[2])]
    return (live[0], cells[0]) if cells else None


def game_clicks(tree, pointer, proc, wanted, game_ms):
    """Right answers clicked in one game, until it ends or enough are measured."""
    board = main_window(tree, proc)
    pointer.click(*board.button("Begin").centre())
    last = None
    while len(game_ms) < wanted:
        _, got = wait(tree, lambda b: right_cell(b, last), "an addition question or the win", proc)
        if got == "won":
            return
        g, cell = got
        # Let the program settle after the question appears, as a child would.
        time.sleep(0.3)
        ms = click_to_change(pointer, cell.box, cell.centre())
        if ms is None:
            a11y.fail("the cell did not change after a click")
        game_ms.append(ms)
        last = g
        time.sleep(1.5)   # "r" and the next question


def bare_window_box(d, proc):
    end = time.monotonic() + 20
    while time.monotonic() < end:
        for w in d.screen().root.query_tree().children:
            try:
                pid = w.get_full_property(d.intern_atom("_NET_WM_PID"), X.AnyPropertyType)
                attrs = w.get_attributes()
            except Exception:
                continue
            if pid and pid.value[0] == proc.pid and attrs.map_state == X.IsViewable:
                g = w.get_geometry()
                return g.x, g.y, g.width, g.height
        time.sleep(0.1)
    a11y.fail("bare window not seen")


def show(name, ms):
    print(f"{name:<22} median {statistics.median(ms):6.1f} ms   worst {max(ms):6.1f} ms   "
          f"({len(ms)} clicks)")


def main():
    built = sys.argv[1]
    wanted = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    work = tempfile.mkdtemp(prefix="qm-feedback-")
    bus, address = start_session_bus(work)
    env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address)
    for var in ("QT_QPA_PLATFORM", "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                "NO_AT_BRIDGE"):
        env.pop(var, None)
    procs = [bus]
    try:
        procs.append(start_accessibility(env))
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        import pyatspi

        pointer = Pointer()
        bare = subprocess.Popen([os.path.join(built, "bench", "bare_window")], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procs.append(bare)
        bare_box = bare_window_box(pointer.d, bare)
        # The bare window first: the program's windows would cover it.
        bare_ms = []
        for _ in range(wanted):
            bare_ms.append(bare_click(pointer, bare_box))
            time.sleep(0.2)
        bare.kill()
        game_ms = []
        games = 0
        while len(game_ms) < wanted and games < 10:
            games += 1
            folder = os.path.join(work, f"quillomath{games}")
            shutil.copytree(os.path.join(built, "quillomath"), folder,
                            ignore=shutil.ignore_patterns("*.dat", "*.opt", "*.hsc"))
            # Addition up to 10, two people, no answer timer, sound on.
            with open(os.path.join(folder, "numgame.opt"), "wb") as f:
                f.write(b'2\r\n1\r\n10\r\n2\r\n"Ann"\r\n"Bob"\r\n0\r\n1\r\n1\r\n0\r\n')
            with open(os.path.join(folder, "numopt.dat"), "wb") as f:
                f.write(b'0\r\n1\r\n""\r\n0\r\n')
            runtime = os.path.join(work, f"run{games}")
            os.mkdir(runtime, 0o700)
            prog = subprocess.Popen([os.path.join(folder, "quillomath")], cwd="/",
                                    env=dict(env, XDG_RUNTIME_DIR=runtime, SDL_AUDIODRIVER="dummy"),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                game_clicks(Tree(pyatspi, prog.pid), pointer, prog, wanted, game_ms)
            finally:
                prog.kill()
                prog.wait()
        print(f"load average {os.getloadavg()[0]:.2f}")
        show("Numbers Game, right", game_ms)
        show("bare window", bare_ms)
        print(f"difference of medians {statistics.median(game_ms) - statistics.median(bare_ms):.1f} ms"
              f" (goal: at most 16.7 ms)")
    finally:
        for p in procs[::-1]:
            if p.poll() is None:
                p.send_signal(signal.SIGKILL)
                p.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
