#!/usr/bin/python3
"""What the program costs while it waits: the idle table.

Run under an X server (xvfb-run). Usage: idle_cpu.py SECONDS BUILD_FOLDER

In one run, each for SECONDS and one after the other, reads from /proc the
CPU time of
  - bench/bare_window (the floor),
  - the same with a bold label blinking every 500 ms, painted in place as
    the program's blinks are: what any Qt window pays for such a blink,
  - a Numbers Game waiting for an answer ("?" blinking, sound on, no
    answer timer),
  - the win window after that game is played to its end (a two-person
    game won without a fault, so "Bonus !" blinks),
  - the clock window running "Time Now" (ticking each second, sound on).
Everything runs under a private session bus with accessibility switched on,
as a screen reader would have it, so the program's accessibility events
count. Prints each as a percentage of one core: from the process's CPU-time
clock (exact to the nanosecond, threads that ended meanwhile included) with
its difference from the floor's, the same in clock ticks (10 ms steps), the
main thread's share, and the load average.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y import Pointer, Tree, wait  # noqa: E402
from clock import Twips, click, open_clock, prepare  # noqa: E402
from clock_cpu import measure  # noqa: E402
from feedback import (accessible_session, end_session, main_window, play_to_win,  # noqa: E402
                      program, wait_window)
from e2e import MAIN_TITLE, Screen  # noqa: E402

SETTLE = 3.0


def process_ns(pid):
    """Nanoseconds the process has spent on a CPU, its ended threads
    included: its CPU-time clock, as clock_getcpuclockid(3) names it."""
    return time.clock_gettime_ns(((~pid) << 3) | 2)


def main_thread_ns(pid):
    with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
        return int(f.read().split()[0])


def settled(pid, seconds):
    """The process's share of a core in clock ticks; the same exact to the
    nanosecond; and its main thread's."""
    time.sleep(SETTLE)
    before, main_before = process_ns(pid), main_thread_ns(pid)
    pct, span, cpu = measure(pid, seconds)
    after, main_after = process_ns(pid), main_thread_ns(pid)
    exact_pct = 100 * (after - before) / 1e9 / span
    main_pct = 100 * (main_after - main_before) / 1e9 / span
    return pct, span, cpu, os.getloadavg()[0], main_pct, exact_pct


def waiting_game(tree, pointer, proc, seconds):
    board = main_window(tree, proc)
    pointer.click(*board.button("Begin").centre())
    wait(tree, lambda b: b.question(), "the first question", proc)
    return settled(proc.pid, seconds)


def win_window(tree, pointer, proc, seconds):
    """Plays the game on to the win, then waits for the win window."""
    play_to_win(tree, pointer, proc)

    wait_window(tree, lambda n: n != MAIN_TITLE, "the win window", proc)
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
    procs = []
    rows = []
    try:
        env = accessible_session(work, procs)
        import pyatspi

        bare_window = os.path.join(os.path.dirname(os.path.abspath(built)), "bench", "bare_window")
        for name, args in (("bare window (floor)", []),
                           ("bare window, blink 500", ["--blink", "500"])):
            bare = subprocess.Popen([bare_window] + args, env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            procs.append(bare)
            rows.append((name, settled(bare.pid, seconds)))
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
        end_session(procs, work)
        floor = rows[0][1][5] if rows else 0.0
        for name, row in rows:
            pct, span, cpu, load, main_pct, exact_pct = row
            print(f"{name:<24} exact {exact_pct:6.3f} % ({exact_pct - floor:+.3f} over the floor)   "
                  f"ticks {pct:6.3f} % ({cpu:5.2f} s CPU over {span:4.1f} s)   "
                  f"main thread {main_pct:6.3f} %   load average {load:.2f}")


if __name__ == "__main__":
    main()
