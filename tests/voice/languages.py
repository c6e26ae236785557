#!/usr/bin/python3
"""Checks the clock's recordings in the languages other than English.

    languages.py RULESDIR PROGRAMDIR

Debian has a speech recognizer model for US English only, so these are not
listened to: each recording a language's rules name must be in the program's
folder under the language's own folder, mono 22050 Hz 16-bit, as long as a
word or two is, and not silent.
"""
import array
import os
import re
import sys
import wave


def recordings(rules):
    folder, names = None, []
    with open(rules, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\s*(folder|say)\s+(\S+)", line)
            if m and m.group(1) == "folder":
                folder = m.group(2)
            elif m:
                names.append(m.group(2))
    return folder, names


def fault(path):
    """What is wrong with the recording at `path`, or None."""
    if not os.path.isfile(path):
        return "missing"
    with wave.open(path) as w:
        if (w.getnchannels(), w.getframerate(), w.getsampwidth()) != (1, 22050, 2):
            return f"not mono 22050 Hz 16-bit: {w.getparams()}"
        frames = w.readframes(w.getnframes())
        seconds = w.getnframes() / w.getframerate()
    if not 0.1 <= seconds <= 2.5:
        return f"{seconds:.2f} s long"
    samples = array.array("h", frames)
    if max((abs(s) for s in samples), default=0) < 3000:
        return "silent"
    return None


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    rules_dir, program_dir = sys.argv[1:]
    wrong = []
    checked = 0
    for name in sorted(os.listdir(rules_dir)):
        if not name.endswith(".rules") or name == "en.rules":
            continue
        folder, names = recordings(os.path.join(rules_dir, name))
        if not folder or not names:
            wrong.append(f"{name}: no folder or no recordings")
            continue
        for n in names:
            problem = fault(os.path.join(program_dir, folder, n + ".wav"))
            checked += 1
            if problem:
                wrong.append(f"{folder}/{n}.wav: {problem}")
    print(f"{checked} recordings checked")
    if wrong:
        print("FAIL:\n  " + "\n  ".join(wrong))
        sys.exit(1)


if __name__ == "__main__":
    main()
