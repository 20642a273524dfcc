#!/bin/sh
# The clip's sound: the sea breathing under a slow, warm arpeggio that rises as the new island
# comes into view. Needs SoX; the Ogg it writes is committed here, and make_videos.sh weaves it
# into the clip's videos.
set -e
cd "$(dirname "$0")"
sox -n -r 44100 -c 1 /tmp/mult_sea.wav synth 9 brownnoise lowpass 500 tremolo 0.18 60 vol 0.35 fade q 1.5 9 2
for n in 0 1 2 3 4 5 6 7; do
  case $n in 0) f=C4;; 1) f=E4;; 2) f=G4;; 3) f=C5;; 4) f=A3;; 5) f=C4;; 6) f=E4;; 7) f=A4;; esac
  sox -n -r 44100 -c 1 /tmp/mult_note_$n.wav synth 1.6 pluck $f fade q 0.01 1.6 1.2 vol 0.28 pad $(echo "$n * 1.0" | bc) 0
done
sox -m /tmp/mult_sea.wav /tmp/mult_note_*.wav /tmp/mult_mix.wav trim 0 9 reverb 40 norm -3
sox /tmp/mult_mix.wav -C 2 mult_au19_intro_sound.ogg
rm -f /tmp/mult_sea.wav /tmp/mult_note_*.wav /tmp/mult_mix.wav
