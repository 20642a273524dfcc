#!/bin/sh
# Remakes the card table's sounds and its tune from their recipes. The game ships the Ogg files this
# writes, so the build never needs these tools: sox (with libsox-fmt-all), abcmidi, fluidsynth and
# fluid-soundfont-gm.
#
# Effects are short, soft and brought to one peak; the card sounds are papery noise, the streak
# notes a marimba-like pluck climbing a pentatonic scale, so that a long run sounds like a tune.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
sounds="$here/../sounds"
music="$here/../music"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$sounds" "$music"

rate=44100
peak=-14 # dBFS of every effect

# effect NAME TRIM EFFECTS...: synthesised from nothing; TRIM lowers sounds that are loud for their peak.
effect() {
    name=$1
    trim=$2
    shift 2
    sox -n -r $rate -c 1 -b 16 "$work/$name.wav" "$@"
    sox "$work/$name.wav" -C 3 "$sounds/$name.ogg" norm $((peak - trim))
}

# Seven card flicks: a breath of pink noise through a band that sits a little higher each time,
# so a deal never sounds like one sample repeated.
i=1
for band in 1800 2100 2400 2700 3000 3300 3600; do
    effect "sc_deal_card_$i" 3 synth 0.07 pinknoise fade q 0.002 0.07 0.05 bandpass $band 1.2q gain -3
    i=$((i + 1))
done

# Taking a card: a swish up and a soft tap on landing.
sox -n -r $rate -c 1 -b 16 "$work/swish.wav" synth 0.22 pinknoise fade q 0.05 0.22 0.12 sinc 1200-5000
sox -n -r $rate -c 1 -b 16 "$work/tap.wav" synth 0.05 pluck 660 fade q 0.001 0.05 0.04 pad 0.2
sox -m "$work/swish.wav" "$work/tap.wav" "$work/take.wav"
sox "$work/take.wav" -C 3 "$sounds/sc_take_card_from_board.ogg" norm $((peak - 2))
effect sc_take_card_from_library 2 synth 0.16 pinknoise fade q 0.01 0.16 0.1 sinc 2000-6000 \
    synth 0.16 sine amod 30 40
# Turning a card over: a short papery flap.
effect sc_card_open 3 synth 0.1 brownnoise fade q 0.004 0.1 0.07 highpass 900 tremolo 60 60
# A refused click: a soft wooden bonk that wobbles down.
effect sc_fake_match 2 synth 0.22 sine 320-190 synth 0.22 sine amod 14 50 fade q 0.003 0.22 0.15

# The streak climbs C, D, E, G, A of the fifth octave, each a plucked marimba-like note.
n=1
for f in 523 587 659 784 880; do
    sox -n -r $rate -c 1 -b 16 "$work/s$n.wav" synth 0.35 pluck $f synth 0.35 sine fmod $((f * 2)) \
        fade q 0.002 0.35 0.28 reverb 15 50 30
    sox "$work/s$n.wav" -C 3 "$sounds/sc_streak_$n.ogg" norm $((peak - 1))
    n=$((n + 1))
done
# A broken run: two notes falling.
sox -n -r $rate -c 1 -b 16 "$work/r1.wav" synth 0.16 pluck 440 fade q 0.002 0.16 0.12
sox -n -r $rate -c 1 -b 16 "$work/r2.wav" synth 0.22 pluck 330 fade q 0.002 0.22 0.18 pad 0.12
sox -m "$work/r1.wav" "$work/r2.wav" "$work/reset.wav"
sox "$work/reset.wav" -C 3 "$sounds/sc_streak_reset.ogg" norm $((peak - 2))

# chime NAME F1 F2 F3 F4: four plucks one after another with a little room.
chime() {
    name=$1
    shift
    k=0
    parts=""
    for f in "$@"; do
        sox -n -r $rate -c 1 -b 16 "$work/$name$k.wav" synth 0.4 pluck $f fade q 0.002 0.4 0.3 pad "0.0$((k * 6))"
        parts="$parts $work/$name$k.wav"
        k=$((k + 1))
    done
    # shellcheck disable=SC2086
    sox -m $parts "$work/$name.wav" reverb 30 50 50
    sox "$work/$name.wav" -C 3 "$sounds/$name.ogg" norm $peak
}
chime sc_streak_card_award 784 988 1175 1568
chime sc_streak_joker_award 880 1109 1319 1760
chime sc_last_blast 1319 1568
chime solitaire_effect_all_tasks_completed_sound 523 659 784 1047

# Boosters: a little seaplane's buzz passing by, a shimmer for the magnifier, a sparkle for jokers.
effect sc_plane_appear 6 synth 1.2 sawtooth 110-150 synth 1.2 sine amod 24 70 lowpass 900 \
    fade q 0.2 1.2 0.5 tremolo 8 40
effect sc_magnifier_appear 3 synth 0.8 sine 600-1400 synth 0.8 sine amod 12 60 fade q 0.05 0.8 0.4 \
    reverb 40 50 60
effect sc_jokers_appear 3 synth 0.9 sine 880-1760 synth 0.9 sine fmod 7 fade q 0.02 0.9 0.5 \
    tremolo 14 50 reverb 30 50 50

# The table's tune: the score through a General MIDI font, trimmed and faded at the end so that it
# loops without a click.
abc2midi "$here/solitaire_music.abc" -o "$work/table.mid" >/dev/null
fluidsynth -ni -g 0.6 -r $rate -F "$work/table.wav" /usr/share/sounds/sf2/FluidR3_GM.sf2 "$work/table.mid" >/dev/null
sox "$work/table.wav" "$work/table_trimmed.wav" remix - silence 1 0.01 0.1% norm -9
length=$(soxi -D "$work/table_trimmed.wav")
sox "$work/table_trimmed.wav" -C 1 "$music/au18_music_solitaire.ogg" fade q 0.02 "$length" 0.6
