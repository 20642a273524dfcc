#!/bin/sh
# Makes the challenges' sounds with SoX. Run from this folder's parent (assets/challenges). The
# Ogg files it writes are committed, so an ordinary build needs no SoX. They sit at the loudness of
# the interface kit's sounds.
set -e
RATE=44100
PEAK=-9
cd sounds

# The pumpkin grows: a soft rising boing with a rustle of leaves.
sox -q -n -r $RATE -c 1 -b 16 boing.wav synth 0.45 sine 180-520 fade 0 0.45 0.25 tremolo 9 40
sox -q -n -r $RATE -c 1 -b 16 leaves.wav synth 0.45 pinknoise highpass 3000 fade q 0.05 0.45 0.3 vol 0.15
sox -q -m boing.wav leaves.wav pumpkin_grow_sound.ogg norm $PEAK gain -4
rm -f boing.wav leaves.wav

# Loot picked up on a bar: two quick bright plucks.
sox -q -n -r $RATE -c 1 -b 16 p1.wav synth 0.1 pluck G5 fade 0 0.1 0.06
sox -q -n -r $RATE -c 1 -b 16 p2.wav synth 0.3 pluck D6 fade 0 0.3 0.25
sox -q p1.wav p2.wav pick_loot_sound.ogg reverb 20 norm $PEAK gain -6
rm -f p1.wav p2.wav

# Four scrapes of a coin on foil: short filtered noise bursts of different colour and length.
i=1
for band in "2500 900" "3200 1200" "1800 700" "4200 1500"; do
    set -- $band
    len=$(echo "0.16 + 0.04 * $i" | bc)
    sox -q -n -r $RATE -c 1 -b 16 "scrape_sound_$i.ogg" synth "$len" whitenoise bandpass "$1" "$2" \
        tremolo 30 60 fade q 0.02 "$len" 0.08 norm $PEAK gain -10
    i=$((i + 1))
done
