#!/usr/bin/env bash
# Makes the clock's recordings for a language other than English from its
# rules (resources/speech/LANG.rules: the "say" lines name each recording and
# what it says). English is made by make_recordings.sh.
#
#   make_speech.sh RULES --list     the recordings' base names, one a line
#   make_speech.sh RULES --voice    whether this machine has the voice (exit 0)
#   make_speech.sh RULES OUTDIR     writes OUTDIR/NAME.wav for every recording
#
# The voice for each language: the best Debian 12 has.
#   it      festival with voice_lp_diphone (festvox-italp16k)
#   other   espeak-ng's own voice for the language (espeak-ng)
# To add a language: its rules file, and a line below when espeak-ng is not
# the best voice for it.
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 RULES --list | --voice | OUTDIR" >&2; exit 2; }
rules=$1
lang=$(awk '$1 == "language" { print $2 }' "$rules")
[[ -n $lang ]] || { echo "make_speech: $rules names no language" >&2; exit 1; }

# The say lines as NAME<TAB>TEXT, TEXT being what the voice speaks (after '|'
# when the line has one, else the words).
says() {
    sed -n 's/^[[:space:]]*say[[:space:]]\+\([A-Za-z0-9_]\+\)[[:space:]]\+\(.*\)$/\1\t\2/p' "$rules" |
        awk -F'\t' '{ t = $2; i = index(t, "|"); if (i) t = substr(t, i + 1);
                      gsub(/^[ \t]+|[ \t]+$/, "", t); print $1 "\t" t }'
}

case $lang in
it) voice=festival ;;
*)  voice=espeak ;;
esac

case $2 in
--list) says | cut -f1; exit 0 ;;
--voice)
    if [[ $voice == festival ]]; then
        [[ -d /usr/share/festival/voices/italian/lp_diphone ]] && command -v festival >/dev/null
    else
        command -v espeak-ng >/dev/null && espeak-ng --voices="$lang" | grep -q .
    fi
    exit ;;
esac
outdir=$2
mkdir -p "$outdir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Raw speech into $work/NAME.raw.wav. Festival loads its voice once for all.
if [[ $voice == festival ]]; then
    script=("(voice_lp_diphone)" "(Parameter.set 'Duration_Stretch 1.05)")
    while IFS=$'\t' read -r name text; do
        text=${text//\\/}
        text=${text//\"/}
        script+=("(utt.save.wave (utt.synth (Utterance Text \"$text\")) \"$work/$name.raw.wav\" 'riff)")
    done < <(says)
    festival --batch "${script[@]}" >&2
else
    while IFS=$'\t' read -r name text; do
        espeak-ng -v "$lang" -s 140 -w "$work/$name.raw.wav" -- "$text"
    done < <(says)
fi

# As the English words: half volume (no clipping when resampled), the silence
# around them trimmed gently, a short fade, mono 22050 Hz 16-bit, peaking at
# -1 dB. The dither is seeded, so a rebuild makes the same file.
while IFS=$'\t' read -r name text; do
    [[ -s $work/$name.raw.wav ]] || { echo "make_speech: no '$name' for $lang" >&2; exit 1; }
    sox -q -R -v 0.5 "$work/$name.raw.wav" -r 44100 "$work/$name.sp.wav" \
        silence 1 0.01 0.1% reverse silence 1 0.01 0.1% fade t 0.01 reverse fade t 0.005 pad 0.02 0.06
    sox -q -R "$work/$name.sp.wav" -c 1 -b 16 "$work/$name.out.wav" rate 22050 gain -n -1
    mv "$work/$name.out.wav" "$outdir/$name.wav"
done < <(says)
