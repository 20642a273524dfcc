#!/bin/sh
# Makes the interface's sound effects with SoX. Run from this folder; the Ogg files it writes
# are committed, so an ordinary build needs no SoX. Every effect is short, soft and normalised
# to the same peak, so none of them jumps out over the others or over the music.
set -e
RATE=44100
PEAK=-9
# Each effect's loudness is brought to about -20 dB RMS by its trim.

# make NAME TRIM_DB SYNTH...: normalised to the peak, then trimmed so the loudness matches.
make() {
    name=$1
    trim=$2
    shift 2
    sox -q -n -r $RATE -c 1 -b 16 "$name.wav" "$@"
    sox -q "$name.wav" -C 3 "$name.ogg" norm $PEAK gain "$trim"
    rm -f "$name.wav"
}

# A button tap: a soft wooden tock, two plucked partials that die away in 90 ms.
make click_sound 0 synth 0.09 pluck 1320 pluck 1980 fade q 0.002 0.09 0.07 lowpass 5000 vol 0.8

# A popup opening or closing: a quick airy rise with a round pop on top.
make popup_sound -4 synth 0.22 sine 380-880 synth 0.22 pinknoise mix \
    fade q 0.01 0.22 0.14 lowpass 3200 highpass 180

# Panels sliding in or out: a short brushed swish.
make panels_sound 2 synth 0.2 brownnoise fade h 0.05 0.2 0.12 bandpass 900 1.2q vol 0.9

# A counter running up: light ticks, eight in 0.4 s, for as long as the count runs.
sox -q -n -r $RATE -c 1 -b 16 tick.wav synth 0.05 pluck 2350 fade q 0.001 0.05 0.04
sox -q tick.wav tick.wav tick.wav tick.wav tick.wav tick.wav tick.wav tick.wav count_score_sound.wav
sox -q count_score_sound.wav -C 3 count_score_sound.ogg lowpass 6000 norm $PEAK gain -2
rm -f tick.wav count_score_sound.wav
