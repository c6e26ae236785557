#!/usr/bin/env bash
# Makes the program's recordings: speech with festival's US English HTS voice
# "slt" (Debian's festvox-us-slt-hts), effects and music with sox. Every file
# ends up mono, 22050 Hz, 16-bit.
#
#   make_recordings.sh --list            the base names, one a line
#   make_recordings.sh OUTDIR [NAME...]  writes OUTDIR/NAME.wav (all without NAME)
set -euo pipefail

NUMBERS=(zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen)
NAMES=(2 p fx2 fx1 r w 4a 4b 8 v 7 3 9 beat2 beat6 a Numbers1 tick sfx1
       quarter half past oclock almost justgone number20 number25)
for n in "${!NUMBERS[@]}"; do NAMES+=("number$n"); done

if [[ ${1:-} == --list ]]; then
    printf '%s\n' "${NAMES[@]}"
    exit 0
fi
[[ $# -ge 1 ]] || { echo "usage: $0 --list | OUTDIR [NAME...]" >&2; exit 2; }
outdir=$1
shift
[[ $# -gt 0 ]] || set -- "${NAMES[@]}"
mkdir -p "$outdir"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Working rate: sox's pluck needs 44.1 kHz; the result is resampled at the end.
RATE=44100

# tone FILE LENGTH TYPE FREQ [EFFECT...]: one voice. Frequencies as %n are
# semitones from A4 (%3 = C5).
tone() {
    local file=$1 len=$2 type=$3 freq=$4
    shift 4
    sox -q -r $RATE -c 1 -n -b 16 "$work/$file.wav" synth "$len" "$type" "$freq" vol 0.4 "$@"
}

# chord FILE LENGTH TYPE FREQ... : several voices of one type, mixed.
chord() {
    local file=$1 len=$2 type=$3
    shift 3
    local voices=()
    for f in "$@"; do voices+=("$type" "$f"); done
    sox -q -r $RATE -c $# -n -b 16 "$work/$file.wav" synth "$len" "${voices[@]}" remix - vol 0.5
}

# bell FILE LENGTH SEMITONE: a struck bell, a tone with a faint octave, dying away.
bell() {
    sox -q -r $RATE -c 2 -n -b 16 "$work/$1.wav" synth "$2" sine "%$3" sine "%$(($3 + 12))" \
        remix 1v0.4,2v0.12 fade l 0 "$2" "$2"
}

# brass FILE LENGTH FREQ: a trumpet-like note for fanfares.
brass() {
    tone "$1" "$2" sawtooth "$3" lowpass 2200 fade q 0.01 "$2" 0.04
}

# silence FILE LENGTH
silence() { sox -q -r $RATE -c 1 -n -b 16 "$work/$1.wav" trim 0 "$2"; }

# join OUT PART...: the parts one after the other.
join() {
    local out=$1
    shift
    local parts=()
    for p in "$@"; do parts+=("$work/$p.wav"); done
    sox -q "${parts[@]}" "$work/$out.wav"
}

# finish NAME FILE LEVEL: writes OUTDIR/NAME.wav peaking at LEVEL dB. The
# dither is seeded (-R), so a rebuild makes the same file.
finish() {
    sox -q -R "$work/$2.wav" -c 1 -b 16 "$work/$1.out.wav" rate 22050 gain -n "$3"
    mv "$work/$1.out.wav" "$outdir/$1.wav"
}

# speak NAME TEXT: a natural, friendly voice, a little slower than normal,
# with the silence around the words trimmed so spoken phrases run on smoothly.
# The trim is gentle, so soft endings ("half", "past") keep their breath; a
# short fade keeps a cut from clicking.
speak() {
    festival --batch "(voice_cmu_us_slt_arctic_hts)" "(Parameter.set 'Duration_Stretch 1.1)" \
        "(utt.save.wave (utt.synth (Utterance Text \"$2\")) \"$work/$1.raw.wav\" 'riff)" >&2
    [[ -s $work/$1.raw.wav ]] || { echo "make_recordings: festival made no '$1'" >&2; return 1; }
    # Half volume first: the voice peaks at full scale and would clip when resampled.
    sox -q -R -v 0.5 "$work/$1.raw.wav" -r $RATE "$work/$1.sp.wav" \
        silence 1 0.01 0.1% reverse silence 1 0.01 0.1% fade t 0.01 reverse fade t 0.005 pad 0.02 0.06
    finish "$1" "$1.sp" -1
}

make_one() {
    case $1 in
    2)  # button click: a crisp tap
        sox -q -r $RATE -c 2 -n -b 16 "$work/c.wav" synth 0.025 whitenoise sine 2400 \
            remix 1v0.2,2v0.2 highpass 1200 fade l 0 0.025 0.024
        finish 2 c -6 ;;
    tick)  # the clock's second: a dry wooden tick
        sox -q -r $RATE -c 1 -n -b 16 "$work/t.wav" synth 0.03 whitenoise vol 0.4 \
            bandpass 3200 2q fade l 0 0.03 0.029
        finish tick t -12 ;;
    beat2)  # answer timer, even ticks: a high woodblock "tick"
        tone b 0.045 sine 1500 fade l 0 0.045 0.044
        finish beat2 b -14 ;;
    beat6)  # answer timer, odd ticks: a lower "tock"
        tone b 0.055 sine 950 fade l 0 0.055 0.054
        finish beat6 b -14 ;;
    r)  # right answer: a happy rising chime
        tone n1 0.09 pluck %15 ; tone n2 0.09 pluck %19 ; tone n3 0.09 pluck %22
        tone n4 0.35 pluck %27 fade l 0 0.35 0.3
        join r n1 n2 n3 n4
        finish r r -3 ;;
    w)  # wrong answer: a low, soft bonk
        tone w 0.3 sine 170:75 overdrive 6 lowpass 900 fade l 0.005 0.3 0.27
        finish w w -4 ;;
    sfx1)  # wrong in the clock game: a short double buzz
        tone z1 0.11 square 140 lowpass 1400 fade q 0.005 0.11 0.02
        silence z2 0.05
        tone z3 0.16 square 120 lowpass 1400 fade q 0.005 0.16 0.05
        join z z1 z2 z3
        finish sfx1 z -6 ;;
    p)  # a pass: a quick downward slide
        tone p 0.28 sine 950:480 fade q 0.01 0.28 0.1
        finish p p -5 ;;
    fx2)  # a game begins: a whoosh that rises
        sox -q -r $RATE -c 2 -n -b 16 "$work/f.wav" synth 0.6 pinknoise sine 250:1250 \
            remix 1v0.3,2v0.1 highpass 300 lowpass 5000 fade h 0.3 0.6 0.3
        finish fx2 f -4 ;;
    fx1)  # a pairs window opens: a bubbly pop
        tone f 0.08 sine 320:1400 fade h 0.005 0.08 0.06
        finish fx1 f -5 ;;
    4a)  # two wrong tries: "uh-oh"
        tone u1 0.17 triangle %-2 fade q 0.01 0.17 0.04
        silence u2 0.04
        tone u3 0.3 triangle %-5:%-6 fade q 0.01 0.3 0.15
        join u u1 u2 u3
        finish 4a u -4 ;;
    4b)  # ... and here is the answer: a soft shimmer
        chord s 0.6 pluck %7 %14 %19
        finish 4b s -5 ;;
    8)  # time is up: a ding-dong
        bell d1 0.4 7 ; bell d2 0.55 3
        join d d1 d2
        finish 8 d -3 ;;
    v)  # victory, part one: a fanfare
        brass v1 0.12 %-2 ; brass v2 0.12 %3 ; brass v3 0.12 %7 ; brass v4 0.5 %10
        silence g 0.03
        join v v1 g v2 g v3 g v4
        finish v v -3 ;;
    7)  # victory, part two: a ringing chord with a cymbal shimmer
        chord k1 1.0 pluck %3 %7 %10 %15
        sox -q -r $RATE -c 1 -n -b 16 "$work/k2.wav" synth 1.0 whitenoise vol 0.1 \
            highpass 6000 fade l 0 1.0 0.95
        sox -q -m "$work/k1.wav" "$work/k2.wav" "$work/k.wav"
        finish 7 k -3 ;;
    3)  # the computer wins: a sad falling trombone
        brass t1 0.3 %-2 ; brass t2 0.3 %-3 ; brass t3 0.3 %-4
        tone t4 0.8 sawtooth %-5 lowpass 1500 tremolo 6 40 fade q 0.01 0.8 0.4
        join t t1 t2 t3 t4
        finish 3 t -4 ;;
    9)  # a pairs board is cleared: a twinkling run upwards
        local run=()
        for s in 3 7 10 15 19 22; do tone "n$s" 0.07 pluck "%$s"; run+=("n$s"); done
        tone top 0.35 pluck %27 fade l 0 0.35 0.3
        join tw "${run[@]}" top
        finish 9 tw -3 ;;
    a)  # the game ends: "ta-daa"
        chord a1 0.14 pluck %3 %7 %10
        chord a2 0.65 pluck %8 %12 %15
        join ta a1 a2
        finish a ta -3 ;;
    Numbers1)  # the title tune: a short cheerful jingle over a walking bass
        local melody=() bass=() i=0
        for s in 3 7 10 15 12 10 14 17; do
            tone "m$i" 0.14 pluck "%$s"; melody+=("m$i"); i=$((i + 1))
        done
        chord end 0.5 pluck %15 %10 %7
        melody+=(end)
        for s in -21 -14; do
            tone "b$s" 0.56 triangle "%$s" fade q 0.01 0.56 0.1; bass+=("b$s")
        done
        tone b-end 0.5 triangle %-21 fade q 0.01 0.5 0.3
        join mel "${melody[@]}"
        join bas "${bass[@]}" b-end
        sox -q -m -v 0.7 "$work/mel.wav" -v 0.3 "$work/bas.wav" "$work/tune.wav"
        finish Numbers1 tune -2 ;;
    quarter|half|past|almost) speak "$1" "$1" ;;
    oclock)   speak oclock "o'clock" ;;
    justgone) speak justgone "just gone" ;;
    number20) speak number20 "twenty" ;;
    number25) speak number25 "twenty-five" ;;
    # "number2" is also the clock's "to": the same sound.
    number[0-9]|number1[0-4]) speak "$1" "${NUMBERS[${1#number}]}" ;;
    *) echo "make_recordings: unknown recording '$1'" >&2; return 1 ;;
    esac
}

for name in "$@"; do make_one "$name"; done
