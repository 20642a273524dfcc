#!/bin/sh
# Remakes the sounds of the gold, gift, lottery-ticket and booster-fan cards with SoX (with
# libsox-fmt-all). The game ships the Ogg files this writes; the build never runs it.
#
# Same rules as the table's other effects: short, soft, one peak. Gold chimes, the ticket rustles
# and rings, the fan whooshes in and spins up into a gust.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
sounds="$here/../sounds"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=44100
peak=-14

finish() { # finish NAME TRIM KIND: the work file NAME.wav into the game's Ogg, in the kind's folder.
    mkdir -p "$sounds/$3"
    sox "$work/$1.wav" -C 3 "$sounds/$3/$1.ogg" norm $((peak - $2))
}

# A gold card appears: three bright bell notes rising, with a shimmer.
sox -n -r $rate -c 1 -b 16 "$work/g1.wav" synth 0.5 pluck 1319 synth 0.5 sine fmod 2637 fade q 0.002 0.5 0.4
sox -n -r $rate -c 1 -b 16 "$work/g2.wav" synth 0.5 pluck 1568 synth 0.5 sine fmod 3136 fade q 0.002 0.5 0.4 pad 0.09
sox -n -r $rate -c 1 -b 16 "$work/g3.wav" synth 0.6 pluck 2093 synth 0.6 sine fmod 4186 fade q 0.002 0.6 0.5 pad 0.18
sox -m "$work/g1.wav" "$work/g2.wav" "$work/g3.wav" "$work/gm.wav"
sox "$work/gm.wav" "$work/sc_gold_card_appear.wav" reverb 30 50 60
finish sc_gold_card_appear 1 gold

# The lottery ticket: a papery flutter and a little two-note ring.
sox -n -r $rate -c 1 -b 16 "$work/lf.wav" synth 0.35 pinknoise fade q 0.02 0.35 0.2 bandpass 2600 1q tremolo 24 70
sox -n -r $rate -c 1 -b 16 "$work/l1.wav" synth 0.3 pluck 988 fade q 0.002 0.3 0.25 pad 0.2
sox -n -r $rate -c 1 -b 16 "$work/l2.wav" synth 0.4 pluck 1319 fade q 0.002 0.4 0.35 pad 0.32
sox -m "$work/lf.wav" "$work/l1.wav" "$work/l2.wav" "$work/sc_lottery_ticket.wav"
finish sc_lottery_ticket 2 lottery

# The fan flies in: a soft whoosh that rises.
sox -n -r $rate -c 1 -b 16 "$work/sc_fan_appear.wav" synth 0.7 pinknoise fade q 0.2 0.7 0.3 \
    sinc 400-3000 synth 0.7 sine amod 6 60
finish sc_fan_appear 2 fan

# The fan spins up and blows: a motor hum that climbs, then a long gust.
sox -n -r $rate -c 1 -b 16 "$work/fm.wav" synth 1.6 sawtooth 60-240 lowpass 900 fade q 0.2 1.6 0.3 gain -8
sox -n -r $rate -c 1 -b 16 "$work/fg.wav" synth 2.2 brownnoise fade q 0.5 2.2 0.9 bandpass 900 0.6q pad 1.2
sox -m "$work/fm.wav" "$work/fg.wav" "$work/sc_fan_activate.wav"
finish sc_fan_activate 2 fan
