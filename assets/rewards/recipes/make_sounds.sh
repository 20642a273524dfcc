#!/bin/sh
# Makes the reward sounds with SoX. Run from this folder's parent (assets/rewards). The Ogg files
# it writes are committed, so an ordinary build needs no SoX. They sit at the loudness of the
# interface kit's sounds.
set -e
RATE=44100
PEAK=-9
cd sounds

# make NAME TRIM_DB SYNTH...: normalised to the peak, then trimmed so the loudness matches.
make() {
    name=$1
    trim=$2
    shift 2
    sox -q -n -r $RATE -c 1 -b 16 "$name.wav" "$@"
    sox -q "$name.wav" -C 3 "$name.ogg" norm $PEAK gain "$trim"
    rm -f "$name.wav"
}

# A reward shown: a bright rising arpeggio (C E G C) over a soft shimmer.
sox -q -n -r $RATE -c 1 -b 16 n1.wav synth 0.16 pluck C5 fade 0 0.16 0.1
sox -q -n -r $RATE -c 1 -b 16 n2.wav synth 0.16 pluck E5 fade 0 0.16 0.1
sox -q -n -r $RATE -c 1 -b 16 n3.wav synth 0.16 pluck G5 fade 0 0.16 0.1
sox -q -n -r $RATE -c 1 -b 16 n4.wav synth 0.5 pluck C6 fade 0 0.5 0.4
sox -q n1.wav n2.wav n3.wav n4.wav arp.wav
sox -q -n -r $RATE -c 1 -b 16 shimmer.wav synth 0.98 pinknoise highpass 6000 fade q 0.2 0.98 0.6 vol 0.12
sox -q -m arp.wav shimmer.wav mix.wav
sox -q mix.wav -C 3 reward_sound.ogg reverb 30 norm $PEAK gain -6
rm -f n1.wav n2.wav n3.wav n4.wav arp.wav shimmer.wav mix.wav

# Icons setting off for their counters: a quick upward whoosh with a twinkle.
make m3_bonus_sun_create_sound -5 synth 0.35 sine 600-2400 synth 0.35 pinknoise mix \
    fade q 0.02 0.35 0.2 highpass 400

# A gift box tapped: a short wooden knock.
make m3_snail_click_sound -3 synth 0.08 sine 520 synth 0.08 brownnoise mix fade q 0.002 0.08 0.06 \
    lowpass 2200

# A small window opening: a soft pop that rises.
make smallwindow_appear_sound -7 synth 0.18 sine 300-700 fade q 0.01 0.18 0.12 lowpass 2800
