#!/usr/bin/python3
"""Listens to the spoken recordings with an offline recognizer.

    recognize.py FOLDER [--check]

Each spoken recording in FOLDER is heard twice by pocketsphinx's US English
model: once choosing among the spoken words only (a closed grammar), once
with the model's open vocabulary. Prints what was heard and both figures.
With --check, fails unless every word is heard right within the word list.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

MODEL = "/usr/share/pocketsphinx/model/en-us"
NUMBERS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight",
           "nine", "ten", "eleven", "twelve", "thirteen", "fourteen"]
# Recording base name -> the words a listener should hear.
WORDS = {f"number{n}": w for n, w in enumerate(NUMBERS)}
WORDS.update({"number20": "twenty", "number25": "twenty five", "quarter": "quarter",
              "half": "half", "past": "past", "oclock": "o'clock", "almost": "almost",
              "justgone": "just gone"})


def hear(work, names, extra):
    """The words heard in each of work/NAME.wav, one decoder run for all."""
    ctl = os.path.join(work, "files.ctl")
    hyp = os.path.join(work, "heard.txt")
    with open(ctl, "w", encoding="utf-8") as f:
        f.write("".join(n + "\n" for n in names))
    subprocess.run(["pocketsphinx_batch", "-hmm", os.path.join(MODEL, "en-us"),
                    "-samprate", "16000", "-logfn", "/dev/null", "-adcin", "yes",
                    "-adchdr", "44", "-cepdir", work, "-cepext", ".wav", "-ctl", ctl,
                    "-hyp", hyp, *extra], check=True, timeout=600)
    heard = {}
    with open(hyp, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"(.*)\((\S+) -?\d+\)\s*$", line)
            if m:
                heard[m.group(2)] = m.group(1).strip()
    return heard


def normal(text):
    # The open vocabulary writes alternative pronunciations as word(2).
    return " ".join(re.sub(r"\(\d+\)$", "", w) for w in text.lower().split())


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    check = "--check" in sys.argv[1:]
    if len(args) != 1:
        sys.exit(__doc__)
    folder = args[0]
    if shutil.which("pocketsphinx_continuous") is None or not os.path.isdir(MODEL):
        print("SKIP: pocketsphinx and pocketsphinx-en-us are not installed "
              "(scripts/setup.sh installs them)")
        sys.exit(77)

    work = tempfile.mkdtemp(prefix="qm-voice-")
    try:
        # The closed word list: one grammar rule, its words from the model's dictionary.
        vocab = sorted({w for ws in WORDS.values() for w in ws.split()})
        full = {}
        with open(os.path.join(MODEL, "cmudict-en-us.dict"), encoding="utf-8") as f:
            for line in f:
                word, _, phones = line.partition(" ")
                base = re.sub(r"\(\d+\)$", "", word)
                if base in vocab:
                    full.setdefault(word, phones.strip())
        missing = [w for w in vocab if w not in full]
        if missing:
            sys.exit(f"FAIL: the model's dictionary lacks {missing}")
        dict_path = os.path.join(work, "words.dict")
        with open(dict_path, "w", encoding="utf-8") as f:
            for word, phones in sorted(full.items()):
                f.write(f"{word} {phones}\n")
        gram_path = os.path.join(work, "words.gram")
        with open(gram_path, "w", encoding="utf-8") as f:
            f.write("#JSGF V1.0;\ngrammar words;\npublic <word> = "
                    + " | ".join(f"( {w} )" for w in sorted(set(WORDS.values()))) + ";\n")
        closed = ["-jsgf", gram_path, "-dict", dict_path]
        opened = ["-lm", os.path.join(MODEL, "en-us.lm.bin"),
                  "-dict", os.path.join(MODEL, "cmudict-en-us.dict")]

        wrong = []
        found = []
        for name in WORDS:
            wav = os.path.join(folder, name + ".wav")
            if not os.path.isfile(wav):
                wrong.append(f"{name}: no recording")
                continue
            # The model wants 16 kHz; a little silence each side, as a
            # microphone would give, so the decoder finds the word's edges.
            subprocess.run(["sox", "-q", "-R", wav, "-r", "16000", "-c", "1", "-b", "16",
                            os.path.join(work, name + ".wav"), "pad", "0.3", "0.3"], check=True)
            found.append(name)
        closed_heard = hear(work, found, closed)
        open_heard = hear(work, found, opened)

        right_closed = right_open = 0
        for name in found:
            want = WORDS[name]
            heard_closed = normal(closed_heard.get(name, ""))
            heard_open = normal(open_heard.get(name, ""))
            ok_closed = heard_closed == want
            ok_open = heard_open == want
            right_closed += ok_closed
            right_open += ok_open
            if not ok_closed:
                wrong.append(f"{name}: heard '{heard_closed}' for '{want}'")
            print(f"{name:10} {want!r:14} list: {heard_closed!r:16} {'ok' if ok_closed else '--'}"
                  f"   open: {heard_open!r:24} {'ok' if ok_open else '--'}")
        total = len(WORDS)
        print(f"within the word list: {right_closed} of {total}")
        print(f"open vocabulary: {right_open} of {total}")
        if check and wrong:
            print("FAIL: not heard right within the word list:\n  " + "\n  ".join(wrong))
            sys.exit(1)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
