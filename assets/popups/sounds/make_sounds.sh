#!/bin/sh
# Makes the level popups' sounds with SoX, at the loudness of the interface kit's. Run from this
# folder; the Ogg files it writes are committed, so an ordinary build needs no SoX.
set -e
RATE=44100
PEAK=-9

# tones NAME LENGTH FREQ...: a soft plucked tone per frequency, one after another.
tones() {
    out=$1
    len=$2
    shift 2
    parts=""
    i=0
    for f in "$@"; do
        sox -q -n -r $RATE -c 1 -b 16 "part$i.wav" synth "$len" pluck "$f" synth "$len" sine mix "$f" \
            fade q 0.005 "$len" 0.12
        parts="$parts part$i.wav"
        i=$((i + 1))
    done
    sox -q $parts "$out.wav"
    rm -f part*.wav
}

finish() {
    sox -q "$1.wav" -C 3 "$1.ogg" reverb 30 50 60 norm $PEAK gain "$2"
    rm -f "$1.wav"
}

# The win: a bright rising arpeggio that lands on a held chord.
tones win 0.11 523 659 784 1047
sox -q -n -r $RATE -c 1 -b 16 chord.wav synth 0.7 pluck 1047 synth 0.7 pluck mix 1319 synth 0.7 sine mix 784 \
    fade q 0.005 0.7 0.5
sox -q win.wav chord.wav m3_level_win_popup_sound.wav
rm -f win.wav chord.wav
finish m3_level_win_popup_sound -6

# The loss: a gentle falling pair, more a shrug than a failure.
tones m3_level_lose_popup_sound 0.22 440 370 294
finish m3_level_lose_popup_sound -6

# The reward reaching the counters: a short shimmer of small bells.
tones sc_level_completed_reward 0.06 1568 1760 2093 2349 2637
finish sc_level_completed_reward -8
