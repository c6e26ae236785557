#!/usr/bin/python3
"""Start-up of a program's first window: time to the first frame and peak memory.

Run under an X server without a window manager (xvfb-run). Usage:

    startup.py RUNS PROGRAM [PROGRAM...]

Each run starts one program in a fresh runtime folder, so no lock is left
from the run before. The programs take turns run by run, so a change in the
machine's load falls on all of them alike.

first frame: from starting the process to the first drawing into its first
  top-level window after that window is mapped (XDamage on the root window
  sees every drawing on the screen).
cpu to frame: the CPU time the process (all its threads) has used when that
  first drawing is seen, from /proc/PID/task/*/schedstat. On a busy machine
  the wall-clock figure mostly measures the queue for a CPU; this one does
  not.
peak memory: the process's VmHWM (peak resident set) read from
  /proc/PID/status 4.0 s after the start. The title window loads the main
  window 4.32 s after it is built, so this covers the whole title sequence,
  the title tune included, and nothing of the main window.

Prints the minimum, median and maximum of each figure for each program, and
each program's medians against the first program's.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from Xlib.ext import damage

MEMORY_AT = 4.0   # seconds after the start
TIMEOUT = 20.0
FIGURES = (("first frame", "ms"), ("cpu to frame", "ms"), ("peak memory", "MiB"))


def vm_hwm_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def cpu_ms(pid):
    total = 0
    for t in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{t}/schedstat") as f:
                total += int(f.read().split()[0])
        except OSError:
            pass
    return total / 1e6


def next_event(d, deadline):
    while not d.pending_events():
        if time.perf_counter() > deadline:
            raise TimeoutError("no window drawn")
        time.sleep(0.0005)
    return d.next_event()


def once(d, root, prog, damage_event):
    while d.pending_events():
        d.next_event()
    runtime = tempfile.mkdtemp(prefix="qm-bench-")
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, SDL_AUDIODRIVER="dummy")
    t0 = time.perf_counter()
    p = subprocess.Popen([prog], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = t0 + TIMEOUT
        win = None
        while True:
            ev = next_event(d, deadline)
            if win is None and ev.type == X.MapNotify:
                win = ev.window
            elif win is not None and ev.type == damage_event:
                g = win.get_geometry()
                a = ev.area
                if (a.x < g.x + g.width and g.x < a.x + a.width and a.y < g.y + g.height
                        and g.y < a.y + a.height):
                    frame = (time.perf_counter() - t0) * 1000
                    cpu = cpu_ms(p.pid)
                    break
        rest = t0 + MEMORY_AT - time.perf_counter()
        if rest > 0:
            time.sleep(rest)
        if p.poll() is not None:
            raise RuntimeError(f"{prog} ended early")
        return frame, cpu, vm_hwm_kib(p.pid) / 1024
    finally:
        p.kill()
        p.wait()
        shutil.rmtree(runtime, ignore_errors=True)


def summary(values, unit):
    v = sorted(values)
    return (f"min {v[0]:.1f} {unit}, median {statistics.median(v):.1f} {unit}, "
            f"max {v[-1]:.1f} {unit}")


def main():
    runs = int(sys.argv[1])
    progs = sys.argv[2:]
    d = display.Display()
    if not d.has_extension("DAMAGE"):
        sys.exit("the X server has no DAMAGE extension")
    d.damage_query_version()
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    # Raw rectangles: one event for every drawing, none to acknowledge.
    root.damage_create(damage.DamageReportRawRectangles)
    damage_event = d.query_extension("DAMAGE").first_event + damage.DamageNotifyCode
    d.sync()

    results = {p: ([], [], []) for p in progs}
    for _ in range(runs):
        for prog in progs:
            for figure, value in zip(results[prog], once(d, root, prog, damage_event)):
                figure.append(value)

    base = progs[0]
    for prog in progs:
        print(f"{prog} ({runs} runs)")
        for k, (label, unit) in enumerate(FIGURES):
            line = f"  {label + ':':13} {summary(results[prog][k], unit)}"
            if prog != base:
                ratio = statistics.median(results[prog][k]) / statistics.median(results[base][k])
                line += f"; x{ratio:.2f} of {os.path.basename(base)}"
            print(line)


if __name__ == "__main__":
    main()
