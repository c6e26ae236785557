#!/usr/bin/python3
"""What the program costs while it waits: the idle table.

Run under an X server (xvfb-run). Usage: idle_cpu.py SECONDS BUILD_FOLDER

In one run, each for SECONDS and one after the other, reads from /proc the
CPU time of
  - bench/bare_window (the floor),
  - a Numbers Game waiting for an answer ("?" blinking, sound on, no
    answer timer),
  - the win window after that game is played to its end (a two-person
    game won without a fault, so "Bonus !" blinks),
  - the clock window running "Time Now" (ticking each second, sound on).
Everything runs under a private session bus with accessibility switched on,
as a screen reader would have it, so the program's accessibility events
count. Prints each as a percentage of one core, its difference from the
floor, and the load average beside each.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y  # noqa: E402
from a11y import Pointer, Tree, start_accessibility, start_session_bus, wait  # noqa: E402
from clock import Twips, click, open_clock, prepare  # noqa: E402
from clock_cpu import measure  # noqa: E402
from feedback import main_window, right_cell  # noqa: E402
from e2e import MAIN_TITLE, Screen  # noqa: E402

SETTLE = 3.0
# Addition up to 10, two people, no answer timer; sound on.
GAME_OPT = b'2\r\n1\r\n10\r\n2\r\n"Ann"\r\n"Bob"\r\n0\r\n1\r\n1\r\n0\r\n'
NUMOPT = b'0\r\n1\r\n""\r\n0\r\n'


def program(built, work, name, env):
    """A copy of the program folder with the game's options, started."""
    folder = os.path.join(work, name)
    shutil.copytree(built, folder, ignore=shutil.ignore_patterns("*.dat", "*.opt", "*.hsc"))
    with open(os.path.join(folder, "numgame.opt"), "wb") as f:
        f.write(GAME_OPT)
    with open(os.path.join(folder, "numopt.dat"), "wb") as f:
        f.write(NUMOPT)
    runtime = os.path.join(work, "run-" + name)
    os.mkdir(runtime, 0o700)
    return subprocess.Popen([os.path.join(folder, "quillomath")], cwd="/",
                            env=dict(env, XDG_RUNTIME_DIR=runtime, SDL_AUDIODRIVER="dummy",
                                     XDG_DATA_HOME=os.path.join(work, "data-" + name),
                                     XDG_CONFIG_HOME=os.path.join(work, "config-" + name)),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def settled(pid, seconds):
    time.sleep(SETTLE)
    pct, span, cpu = measure(pid, seconds)
    return pct, span, cpu, os.getloadavg()[0]


def waiting_game(tree, pointer, proc, seconds):
    board = main_window(tree, proc)
    pointer.click(*board.button("Begin").centre())
    wait(tree, lambda b: b.question(), "the first question", proc)
    return settled(proc.pid, seconds)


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


def win_window(tree, pointer, proc, seconds):
    """Plays the game on to the win, then waits for the win window."""
    play_to_win(tree, pointer, proc)

    def shown():
        try:
            app = tree.app()
            return app is not None and any(
                w is not None and w.name and w.name != MAIN_TITLE
                for w in (app.getChildAtIndex(i) for i in range(app.childCount)))
        except Exception:
            return False

    end = time.monotonic() + 60
    while not shown():
        if time.monotonic() > end or proc.poll() is not None:
            a11y.fail("the win window did not open")
        time.sleep(0.2)
    return settled(proc.pid, seconds)


def live_clock(built, seconds):
    work, folder, env = prepare(built)
    proc = subprocess.Popen([os.path.join(folder, "quillomath")], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        scr = Screen()
        _, clock_w = open_clock(scr, proc)
        click(scr, *Twips(scr, clock_w).at(5730 + 480, 4320 + 292))
        return settled(proc.pid, seconds)
    finally:
        proc.kill()
        proc.wait()
        shutil.rmtree(work, ignore_errors=True)


def main():
    seconds = float(sys.argv[1])
    built = sys.argv[2]
    work = tempfile.mkdtemp(prefix="qm-idle-")
    bus, address = start_session_bus(work)
    env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address)
    for var in ("QT_QPA_PLATFORM", "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                "NO_AT_BRIDGE"):
        env.pop(var, None)
    procs = [bus]
    rows = []
    try:
        procs.append(start_accessibility(env))
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.update({k: v for k, v in env.items() if k not in os.environ})
        import pyatspi

        bare = subprocess.Popen([os.path.join(os.path.dirname(os.path.abspath(built)), "bench",
                                              "bare_window")], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procs.append(bare)
        rows.append(("bare window (floor)", settled(bare.pid, seconds)))
        bare.kill()

        pointer = Pointer()
        prog = program(built, work, "game", env)
        procs.append(prog)
        tree = Tree(pyatspi, prog.pid)
        rows.append(("Numbers Game, waiting", waiting_game(tree, pointer, prog, seconds)))
        rows.append(("win window, blinking", win_window(tree, pointer, prog, seconds)))
        prog.kill()

        rows.append(("clock, Time Now", live_clock(built, seconds)))
    finally:
        for p in procs[::-1]:
            if p.poll() is None:
                p.send_signal(signal.SIGKILL)
                p.wait()
        shutil.rmtree(work, ignore_errors=True)
        floor = rows[0][1][0] if rows else 0.0
        for name, (pct, span, cpu, load) in rows:
            print(f"{name:<24} {pct:6.3f} % of one core ({cpu:5.2f} s CPU over {span:4.1f} s)  "
                  f"{pct - floor:+.3f} over the floor   load average {load:.2f}")


if __name__ == "__main__":
    main()
