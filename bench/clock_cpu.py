#!/usr/bin/python3
"""CPU the program uses while the clock window runs "Time Now".

Run under an X server (xvfb-run). Usage: clock_cpu.py SECONDS PROGRAM_FOLDER [--idle]
(--idle leaves the live clock off, for comparison).
First measures bench/bare_window (beside PROGRAM_FOLDER) over SECONDS (the floor), then opens the
clock from the main window's menu, starts the live clock, waits a few
seconds, and reads the process's CPU time from /proc over SECONDS. Prints
both as a percentage of one core, their difference and the load average.
"""
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from clock import Twips, click, open_clock, prepare  # noqa: E402
from e2e import Screen  # noqa: E402


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def measure(pid, seconds):
    c0, t0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    c1, t1 = cpu_seconds(pid), time.monotonic()
    return 100 * (c1 - c0) / (t1 - t0), t1 - t0, c1 - c0


def bare_floor(folder, seconds):
    bare = os.path.join(os.path.dirname(os.path.abspath(folder)), "bench", "bare_window")
    proc = subprocess.Popen([bare],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(3)
        return measure(proc.pid, seconds)
    finally:
        proc.kill()
        proc.wait()


def main():
    seconds = float(sys.argv[1])
    floor = bare_floor(sys.argv[2], seconds)
    print(f"bare window:            {floor[0]:.3f} % of one core over {floor[1]:.1f} s "
          f"({floor[2]:.2f} s CPU)")
    work, folder, env = prepare(sys.argv[2])
    proc = subprocess.Popen([os.path.join(folder, "quillomath")], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        scr = Screen()
        _, clock_w = open_clock(scr, proc)
        if "--idle" not in sys.argv:
            click(scr, *Twips(scr, clock_w).at(5730 + 480, 4320 + 292))
        time.sleep(3)
        pct, span, cpu = measure(proc.pid, seconds)
        what = "clock window, idle:    " if "--idle" in sys.argv else "clock window, Time Now:"
        print(f"{what} {pct:.3f} % of one core over {span:.1f} s ({cpu:.2f} s CPU); "
              f"{pct - floor[0]:+.3f} over the floor; load average {os.getloadavg()[0]:.2f}")
    finally:
        proc.kill()
        proc.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
