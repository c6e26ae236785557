#!/usr/bin/python3
"""CPU the program uses while the clock window runs "Time Now".

Run under an X server (xvfb-run). Usage: clock_cpu.py SECONDS PROGRAM_FOLDER [--idle]
(--idle leaves the live clock off, for comparison).
Opens the clock from the main window's menu, starts the live clock, waits a
few seconds, then reads the process's CPU time from /proc over SECONDS and
prints it as a percentage of one core.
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


def main():
    seconds = float(sys.argv[1])
    work, folder, env = prepare(sys.argv[2])
    proc = subprocess.Popen([os.path.join(folder, "quillomath")], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        scr = Screen()
        _, clock_w = open_clock(scr, proc)
        if "--idle" not in sys.argv:
            click(scr, *Twips(scr, clock_w).at(5730 + 480, 4320 + 292))
        time.sleep(3)
        c0, t0 = cpu_seconds(proc.pid), time.monotonic()
        time.sleep(seconds)
        c1, t1 = cpu_seconds(proc.pid), time.monotonic()
        print(f"clock window, Time Now: {100 * (c1 - c0) / (t1 - t0):.3f} % of one core "
              f"over {t1 - t0:.1f} s ({c1 - c0:.2f} s CPU)")
    finally:
        proc.kill()
        proc.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
