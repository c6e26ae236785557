#!/usr/bin/python3
"""Does every sound reach a PulseAudio server whole? Underruns and lost starts.

Usage: pulse_sound.py BUILD_FOLDER [--late-server]

Starts a private PulseAudio daemon (its own runtime folder, no autospawn,
debug log) with one null sink in the recordings' own format (22050 Hz mono,
16 bit), so the sink's monitor holds the samples exactly as played. parec
records the monitor while bench/sound_cues plays, through the program's SDL
backend, what the program plays most often with the device left open
between sounds:
  - the clock's tick each second, without waiting (as "Time Now" and the
    clock game play it),
  - the "2" click, waiting, 1.5 s apart,
  - "r", "w" and the timer's "beat2"/"beat6", waiting, 2 s apart.
Each cue is found in the recording by its own middle samples; its lost
start is how many of its first samples are missing there (in ms) and its
energy kept is the recorded share of its sum of squares. Prints per kind of
cue the median and worst of both, the daemon's count of underruns ("... underrun
of") and rewinds ("Requesting rewind"), and the CPU the cue program takes
while a tick plays each second (the device stays open), against the same
program playing nothing.

--late-server: the daemon starts 2 s after the cue program, which plays a
click each second: the clicks played once the server is up must be heard.
--restart-server: the same, but a first daemon runs from the start and is
killed after 2 s (the program has its device open on it); a new one starts
a second later.
"""
import array
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
import wave

RATE = 22050


def start_daemon(work):
    env = dict(os.environ)
    env.update({
        "XDG_RUNTIME_DIR": work,
        "PULSE_RUNTIME_PATH": os.path.join(work, "pulse"),
        "PULSE_STATE_PATH": os.path.join(work, "state"),
        "HOME": work,
    })
    client_conf = os.path.join(work, "client.conf")
    with open(client_conf, "w") as f:
        f.write("autospawn = no\n")
    env["PULSE_CLIENTCONFIG"] = client_conf
    log = os.path.join(work, "pulse.log")
    daemon = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
         "--use-pid-file=no", "--system=no", "--log-level=debug", f"--log-target=file:{log}",
         "--load=module-native-protocol-unix",
         f"--load=module-null-sink sink_name=quiet rate={RATE} channels=1 format=s16le",
         "--load=module-always-sink"],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env["PULSE_SERVER"] = "unix:" + os.path.join(work, "pulse", "native")
    for _ in range(100):
        if subprocess.run(["pactl", "info"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            return daemon, env, log
        time.sleep(0.1)
    daemon.kill()
    raise SystemExit("the PulseAudio daemon did not start")


def client_env(work):
    env = dict(os.environ)
    env.update({"XDG_RUNTIME_DIR": work, "HOME": work,
                "PULSE_SERVER": "unix:" + os.path.join(work, "pulse", "native"),
                "PULSE_CLIENTCONFIG": os.path.join(work, "client.conf"),
                "SDL_AUDIODRIVER": "pulseaudio"})
    return env


def samples_of(path):
    with wave.open(path) as w:
        assert w.getframerate() == RATE and w.getnchannels() == 1 and w.getsampwidth() == 2
        return w.readframes(w.getnframes())


def energy(raw):
    a = array.array("h", raw)
    return sum(v * v for v in a)


def find_cue(rec, ref, start):
    """Where the recording of `ref` begins in `rec`, searching from byte
    `start`, by its middle 20 ms; None when it is not there."""
    mid = (len(ref) // 4) * 2
    probe = ref[mid:mid + 2 * RATE // 50]
    at = rec.find(probe, start)
    if at < 0 or (at - start) % 2:
        return None
    return at - mid


def lost_start(rec, ref, at):
    """Samples missing from the start: the first sample from which the
    recording matches the reference up to its middle."""
    mid = len(ref) // 2 // 2 * 2
    if at >= 0 and rec[at:at + mid] == ref[:mid]:
        return 0
    lo, hi = 0, mid // 2   # in samples: rec matches ref from `hi` on
    while lo < hi:
        m = (lo + hi) // 2
        if at + 2 * m >= 0 and rec[at + 2 * m:at + mid] == ref[2 * m:mid]:
            hi = m
        else:
            lo = m + 1
    return lo


def record(env, path):
    return subprocess.Popen(["parec", "-d", "quiet.monitor", "--raw", "--format=s16le",
                             f"--rate={RATE}", "--channels=1", "--latency-msec=20", path],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def run_cues(built, cues, env):
    folder = os.path.join(built, "quillomath")
    out = subprocess.run([os.path.join(built, "bench", "sound_cues"), folder] + cues,
                         env=env, capture_output=True, text=True, check=True).stdout
    played = []
    cpu = None
    for line in out.splitlines():
        parts = line.split()
        if parts[0] == "cpu":
            cpu = (float(parts[1]), float(parts[3]))
        else:
            played.append((parts[0], float(parts[1]), float(parts[2])))
    return played, cpu


def count(log, text):
    with open(log, errors="replace") as f:
        return sum(text in line for line in f)


def analyse(built, rec, played):
    refs = {}
    rows = {}
    pos = 0
    missing = []
    for name, *_ in played:
        if name == "quiet":
            continue
        if name not in refs:
            refs[name] = samples_of(os.path.join(built, "quillomath", name + ".wav"))
        ref = refs[name]
        at = find_cue(rec, ref, pos)
        if at is None:
            missing.append(name)
            continue
        lost = lost_start(rec, ref, at)
        got = rec[max(at, 0):at + len(ref)]
        kept = energy(got[2 * lost if at >= 0 else 0:]) / max(1, energy(ref))
        kind = "tick" if name == "tick" else ("2 (click)" if name == "2" else "r, w, beats")
        rows.setdefault(kind, []).append((1000.0 * lost / RATE, kept))
        pos = at + len(ref)
    return rows, missing


def main():
    built = os.path.abspath(sys.argv[1])
    restart = "--restart-server" in sys.argv
    late = "--late-server" in sys.argv or restart
    work = tempfile.mkdtemp(prefix="qm-pulse-")
    daemon = parec = None
    try:
        if late:
            open(os.path.join(work, "client.conf"), "w").write("autospawn = no\n")
            env = client_env(work)
            if restart:
                first, _, _ = start_daemon(work)
            cues = ["2:1000"] * 12
            prog = subprocess.Popen([os.path.join(built, "bench", "sound_cues"),
                                     os.path.join(built, "quillomath")] + cues,
                                    env=env, stdout=subprocess.PIPE, text=True)
            time.sleep(2.0)
            if restart:
                first.kill()
                first.wait()
                time.sleep(1.0)
            daemon, denv, log = start_daemon(work)
            rec_path = os.path.join(work, "rec.raw")
            parec = record(denv, rec_path)
            up = time.monotonic()
            out = prog.communicate()[0]
            parec.send_signal(signal.SIGINT)
            parec.wait()
            played = [(p[0], float(p[1])) for p in (l.split() for l in out.splitlines())
                      if p[0] != "cpu"]
            with open(rec_path, "rb") as f:
                rec = f.read()
            rows, missing = analyse(built, rec, played)
            heard = sum(len(v) for v in rows.values())
            print(f"server up {time.monotonic() - up:.1f} s before the last click; "
                  f"clicks played {len(played)}, heard {heard}")
            return

        daemon, env, log = start_daemon(work)
        cenv = client_env(work)
        rec_path = os.path.join(work, "rec.raw")
        parec = record(env, rec_path)
        # parec records from its first buffer on, not from its start.
        for _ in range(100):
            if os.path.exists(rec_path) and os.path.getsize(rec_path) > 0:
                break
            time.sleep(0.05)
        time.sleep(0.5)
        cues = (["tick:1000:async"] * 20 + ["2:1500"] * 12
                + ["r:2000", "w:2000", "beat2:2000", "beat6:2000"] * 3 + ["quiet:4000"])
        played, _ = run_cues(built, cues, cenv)
        time.sleep(0.5)
        parec.send_signal(signal.SIGINT)
        parec.wait()
        with open(rec_path, "rb") as f:
            rec = f.read()
        rows, missing = analyse(built, rec, played)
        print(f"{sum(p[0] != 'quiet' for p in played)} cues played, {len(missing)} not found in the recording {missing}")
        for kind, vals in rows.items():
            lost = [v[0] for v in vals]
            kept = [v[1] for v in vals]
            whole = sum(1 for v in lost if v == 0)
            print(f"{kind:<12} {len(vals):3d} cues: lost start median {statistics.median(lost):5.2f} ms, "
                  f"worst {max(lost):5.2f} ms, whole {whole}/{len(vals)}; energy kept median "
                  f"{100 * statistics.median(kept):5.1f} %, worst {100 * min(kept):5.1f} %")
        print(f"server log: {count(log, 'underrun of')} underruns, "
              f"{count(log, 'Requesting rewind')} rewind requests")

        # What an open device costs: a tick each second for 10 s (the clock's
        # "Time Now", which keeps the device open), against 10 s with
        # nothing played; each the median of three runs.
        def cpu_pct(cues):
            played, (end_cpu, end_s) = run_cues(built, cues, cenv)
            _, at_ms, at_cpu = played[1]
            return 100 * (end_cpu - at_cpu) / (end_s - at_ms / 1000)
        ticking = statistics.median(cpu_pct(["tick:1000:async"] * 11) for _ in range(3))
        none = statistics.median(cpu_pct(["quiet:1000"] * 11) for _ in range(3))
        print(f"ticking each second: {ticking:.3f} % of a core; playing nothing: {none:.3f} %; "
              f"difference {ticking - none:+.3f} %")
    finally:
        for p in (parec, daemon):
            if p is not None and p.poll() is None:
                p.kill()
                p.wait()
        if os.environ.get("QM_KEEP"):
            print("kept", work)
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
