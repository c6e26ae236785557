#!/usr/bin/python3
"""Click to screen: how long the three games take to show a click, with sound on.

Run under an X server (xvfb-run). Usage: feedback.py BUILD_FOLDER [CLICKS]

Everything goes through the accessibility bus (as tests/e2e/a11y.py does),
with sound on: SDL's dummy driver still holds the program for each
recording's length. For each click it reads pixels from the X server until
they change: the time from the click reaching the server to the change on
the screen. CLICKS (20 by default) of each:
  - bench/bare_window, first: its own click-to-paint time, the floor;
  - the Numbers Game: a right cell clicked, until its symbol shows;
  - the sum pairs game (the bonus after a Numbers Game won without a fault):
    a covered card clicked, until its face shows. The game plays the click
    sound "2" and waits for it before it turns the card, so the figure holds
    that sound's length;
  - the clock game: the face clicked while a spoken time waits for its
    answer, until the hands move. It too plays "2" and waits first.
Prints the median and the worst of each, and each median's difference from
the floor's.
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
from clock import CLOCK_TITLE, open_clock  # noqa: E402
from e2e import Screen  # noqa: E402
from Xlib import X  # noqa: E402

TIMEOUT = 5.0
SETTLE = 0.4


def pixels(d, box):
    x, y, w, h = box
    root = d.screen().root
    return root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data


def click_to_change(pointer, box, at):
    """ms from the click (synced with the server) to the last change inside
    box before it stays still for SETTLE seconds: a pressed look drawn first
    does not count, only what the click brings. None when nothing changed."""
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
    last = None
    while True:
        now = time.monotonic()
        if now - t0 > TIMEOUT or (last is not None and now - t0 - last > SETTLE):
            break
        seen = pixels(d, box)
        if seen != before:
            last = now - t0
            before = seen
    return None if last is None else 1000 * last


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
    found = b.addition_answer(last)
    return (found[1], found[2][0]) if found else None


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


def show(name, ms, floor):
    if not ms:
        print(f"{name:<22} no clicks measured")
        return
    median = statistics.median(ms)
    print(f"{name:<22} median {median:6.1f} ms   worst {max(ms):6.1f} ms   "
          f"({len(ms)} clicks)   median {median - floor:+6.1f} ms over the floor")


def accessible_session(work, procs):
    """A private session bus with accessibility on, as a screen reader has it;
    the environment to start programs in. What it starts goes into procs."""
    bus, address = start_session_bus(work)
    procs.append(bus)
    env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address)
    for var in ("QT_QPA_PLATFORM", "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                "NO_AT_BRIDGE"):
        env.pop(var, None)
    procs.append(start_accessibility(env))
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
    return env


def end_session(procs, work):
    """Ends what was started, the newest first, and removes the work folder."""
    for p in procs[::-1]:
        if p.poll() is None:
            p.send_signal(signal.SIGKILL)
            p.wait()
    shutil.rmtree(work, ignore_errors=True)


def program(folder, work, name, env):
    """A copy of the program folder with a two-person addition game's options
    (no answer timer, sound on), started."""
    copy = os.path.join(work, name)
    shutil.copytree(folder, copy, ignore=shutil.ignore_patterns("*.dat", "*.opt", "*.hsc"))
    with open(os.path.join(copy, "numgame.opt"), "wb") as f:
        f.write(b'2\r\n1\r\n10\r\n2\r\n"Ann"\r\n"Bob"\r\n0\r\n1\r\n1\r\n0\r\n')
    with open(os.path.join(copy, "numopt.dat"), "wb") as f:
        f.write(b'0\r\n1\r\n""\r\n0\r\n')
    runtime = os.path.join(work, "run-" + name)
    os.mkdir(runtime, 0o700)
    return subprocess.Popen([os.path.join(copy, "quillomath")], cwd="/",
                            env=dict(env, XDG_RUNTIME_DIR=runtime, SDL_AUDIODRIVER="dummy",
                                     XDG_DATA_HOME=os.path.join(work, "data-" + name),
                                     XDG_CONFIG_HOME=os.path.join(work, "config-" + name)),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def play_to_win(tree, pointer, proc):
    """Answers every question right, from the first question to the win."""
    last = None
    for _ in range(200):
        _, got = wait(tree, lambda b: right_cell(b, last), "an addition question or the win", proc)
        if got == "won":
            return
        last, cell = got
        pointer.click(*cell.centre())
    a11y.fail("no winner after 200 questions")


def window(tree, pred):
    """The nodes of the program's first window whose name passes pred, or None."""
    try:
        app = tree.app()
        for i in range(app.childCount if app else 0):
            w = app.getChildAtIndex(i)
            if w is not None and w.name and pred(w.name):
                return tree.nodes(w)
    except Exception:
        pass
    return None


def wait_window(tree, pred, what, proc, timeout=60):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if proc.poll() is not None:
            a11y.fail(f"the program ended while waiting for {what}")
        nodes = window(tree, pred)
        if nodes:
            return nodes
        time.sleep(0.2)
    a11y.fail(f"timed out waiting for {what}")


def still(pointer, box):
    """Waits until nothing moves inside box, so a change is the click's."""
    before = pixels(pointer.d, box)
    for _ in range(50):
        time.sleep(0.1)
        now = pixels(pointer.d, box)
        if now == before:
            return
        before = now


def pairs_clicks(tree, pointer, proc, wanted):
    """Wins a Numbers Game, closes the win window, and clicks covered cards in
    the sum pairs game that follows, two a go."""
    play_to_win(tree, pointer, proc)
    win = wait_window(tree, lambda n: n != a11y.MAIN_TITLE, "the win window", proc)
    ok = next(n for n in win if n.role == "push button" and n.showing)
    time.sleep(0.5)
    pointer.click(*ok.centre())
    ms = []
    misses = 0
    while len(ms) < wanted and misses < 5:
        nodes = wait_window(tree, lambda n: n == "Matching Pairs", "the sum pairs game", proc)
        covered = [n for n in nodes if n.role == "push button" and n.showing
                   and n.name.startswith("Covered card")]
        if len(ms) % 2 == 0 and len(covered) < 2:
            break
        card = covered[(len(ms) * 5) % len(covered)]
        still(pointer, card.box)
        got = click_to_change(pointer, card.box, card.centre())
        if got is None:
            misses += 1   # a click while the game judges a go
            continue
        ms.append(got)
        # After the second card of a go, the game shows both, then judges.
        time.sleep(0.3 if len(ms) % 2 else 3.0)
    return ms


def clock_clicks(tree, pointer, proc, wanted):
    """Opens the clock, begins its game and clicks the face while a spoken
    time waits for an answer."""
    scr = Screen()
    open_clock(scr, proc)

    def clock_nodes():
        return wait_window(tree, lambda n: n == CLOCK_TITLE, "the clock window", proc)

    def node(pred, what):
        end = time.monotonic() + 20
        while time.monotonic() < end:
            n = next((n for n in clock_nodes() if pred(n)), None)
            if n is not None:
                return n
            time.sleep(0.2)
        a11y.fail(f"no {what} in the clock window")

    pointer.click(*node(lambda n: n.role == "radio button" and n.name == "Game", "Game").centre())
    time.sleep(0.5)
    pointer.click(*node(lambda n: n.role == "push button" and n.name == "Begin" and n.showing,
                        "Begin").centre())
    face = node(lambda n: n.name == "clock face" and n.showing, "clock face")
    # The first time is spoken before the face takes clicks.
    time.sleep(4)
    ms = []
    misses = 0
    while len(ms) < wanted and misses < 5:
        still(pointer, face.box)
        got = click_to_change(pointer, face.box, face.centre())
        if got is None:
            misses += 1   # between two questions the face stays still
        else:
            ms.append(got)
        time.sleep(0.5)
    return ms


def main():
    built = sys.argv[1]
    wanted = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    folder = os.path.join(built, "quillomath")
    work = tempfile.mkdtemp(prefix="qm-feedback-")
    procs = []
    try:
        env = accessible_session(work, procs)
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
        rows = [("bare window (floor)", bare_ms)]

        game_ms = []
        games = 0
        while len(game_ms) < wanted and games < 10:
            games += 1
            prog = program(folder, work, f"numbers{games}", env)
            procs.append(prog)
            game_clicks(Tree(pyatspi, prog.pid), pointer, prog, wanted, game_ms)
            prog.kill()
        rows.append(("Numbers Game, right", game_ms))

        prog = program(folder, work, "pairs", env)
        procs.append(prog)
        tree = Tree(pyatspi, prog.pid)
        pointer.click(*main_window(tree, prog).button("Begin").centre())
        rows.append(("sum pairs, card", pairs_clicks(tree, pointer, prog, wanted)))
        prog.kill()

        prog = program(folder, work, "clock", env)
        procs.append(prog)
        rows.append(("clock game, face", clock_clicks(Tree(pyatspi, prog.pid), pointer, prog,
                                                      wanted)))
        prog.kill()

        print(f"load average {os.getloadavg()[0]:.2f}")
        floor = statistics.median(bare_ms)
        for name, ms in rows:
            show(name, ms, floor)
        print("goal: a median at most 16.7 ms over the floor's")
    finally:
        end_session(procs, work)


if __name__ == "__main__":
    main()
