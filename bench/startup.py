#!/usr/bin/python3
"""Time from starting a program to its first window being mapped.

Run under an X server (xvfb-run). Usage: startup.py RUNS PROGRAM [PROGRAM...]
Prints the minimum, median and maximum in milliseconds for each program.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display


def once(d, root, prog, env):
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    while d.pending_events():
        d.next_event()
    t0 = time.perf_counter()
    p = subprocess.Popen([prog], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # The window is painted as soon as it is mapped (no window manager).
        while d.next_event().type != X.MapNotify:
            pass
        return (time.perf_counter() - t0) * 1000
    finally:
        p.kill()
        p.wait()


def main():
    runs = int(sys.argv[1])
    d = display.Display()
    root = d.screen().root
    for prog in sys.argv[2:]:
        work = tempfile.mkdtemp()
        env = dict(os.environ, XDG_RUNTIME_DIR=work, SDL_AUDIODRIVER="dummy")
        times = sorted(once(d, root, prog, env) for _ in range(runs))
        print(f"{os.path.basename(prog)}: min {times[0]:.0f} ms, median "
              f"{statistics.median(times):.0f} ms, max {times[-1]:.0f} ms ({runs} runs)")


if __name__ == "__main__":
    main()
