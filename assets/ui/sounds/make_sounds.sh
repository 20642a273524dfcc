#!/bin/sh
# Makes the popup and panel sounds with SoX; the click and the counter's tick are the shared
# ones of core_audio. Run from this folder. The Ogg files it writes are committed, so an
# ordinary build needs no SoX. Every effect is short and soft, and all sit at one loudness, so
# none of them jumps out over the others or over the music.
set -e
RATE=44100
PEAK=-9
# Each effect's loudness is brought to about -25 dB RMS by its trim, the level of the shared
# interface sounds.

# make NAME TRIM_DB SYNTH...: normalised to the peak, then trimmed so the loudness matches.
make() {
    name=$1
    trim=$2
    shift 2
    sox -q -n -r $RATE -c 1 -b 16 "$name.wav" "$@"
    sox -q "$name.wav" -C 3 "$name.ogg" norm $PEAK gain "$trim"
    rm -f "$name.wav"
}

# A popup opening or closing: a quick airy rise with a round pop on top.
make popup_sound -8.5 synth 0.22 sine 380-880 synth 0.22 pinknoise mix \
    fade q 0.01 0.22 0.14 lowpass 3200 highpass 180

# Panels sliding in or out: a short brushed swish.
make panels_sound -2 synth 0.2 brownnoise fade h 0.05 0.2 0.12 bandpass 900 1.2q vol 0.9
