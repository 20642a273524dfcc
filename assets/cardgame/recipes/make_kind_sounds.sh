#!/bin/sh
# Remakes the sounds of the jokers, keys and locks, bombs, petards and clouds, and curtains with SoX
# (and libsox-fmt-all for Ogg). Each kind's sounds go to a folder of their own under sounds/; the
# Ogg files are committed, so the build never needs SoX. Effects are short, soft and brought to the
# same peak as the rest of the table's sounds.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/sox_recipe.sh"

# A joker arrives: three bright plucks climbing a major triad over a shimmer of noise.
make j1 synth 0.18 pluck 1046.5 fade q 0.002 0.18 0.12
make j2 synth 0.18 pluck 1318.5 fade q 0.002 0.18 0.12 pad 0.07
make j3 synth 0.3 pluck 1568 fade q 0.002 0.3 0.22 pad 0.14
make jshimmer synth 0.45 pinknoise fade q 0.05 0.45 0.3 bandpass 6000 0.8q gain -18
sox -m "$work/j1.wav" "$work/j2.wav" "$work/j3.wav" "$work/jshimmer.wav" "$work/sc_buy_joker.wav"
save jokers sc_buy_joker 2

# The padlock opens: a short metal click, then a warm two-note chime.
make click synth 0.04 square 2200 fade q 0.001 0.04 0.03 highpass 1500 gain -6
make chime1 synth 0.35 pluck 784 fade q 0.002 0.35 0.25 pad 0.08
make chime2 synth 0.5 pluck 1175 fade q 0.002 0.5 0.35 pad 0.2
sox -m "$work/click.wav" "$work/chime1.wav" "$work/chime2.wav" "$work/sc_lock_open.wav"
save keys sc_lock_open 2

# The bomb goes off: a low thump and a rumble of brown noise that dies away, softened for a casual table.
make thump synth 0.25 sine 70:38 fade q 0.002 0.25 0.2
make rumble synth 0.9 brownnoise fade q 0.005 0.9 0.7 lowpass 900 gain -4
make crack synth 0.12 whitenoise fade q 0.001 0.12 0.1 bandpass 2500 1q gain -8
sox -m "$work/thump.wav" "$work/rumble.wav" "$work/crack.wav" "$work/sc_bomb_explode.wav"
save bombs sc_bomb_explode 1

# The petard lifts off: a whistle sliding up over a hiss; each firework bursts with a pop and crackles.
make whistle synth 0.7 sine 900:2400 fade q 0.02 0.7 0.2 gain -6
make hiss synth 0.7 pinknoise fade q 0.05 0.7 0.3 highpass 3000 gain -10
sox -m "$work/whistle.wav" "$work/hiss.wav" "$work/sc_fireworks_start.wav"
save petards sc_fireworks_start 3
make pop synth 0.08 brownnoise fade q 0.001 0.08 0.07 lowpass 1200
make crackle synth 0.5 whitenoise fade q 0.01 0.5 0.4 bandpass 4000 2q tremolo 38 90 gain -6 pad 0.05
sox -m "$work/pop.wav" "$work/crackle.wav" "$work/sc_fireworks_boom.wav"
save petards sc_fireworks_boom 2

# The curtain draws: a soft cloth swish.
make sc_curtain synth 0.32 pinknoise fade q 0.08 0.32 0.18 bandpass 1400 0.7q tremolo 9 30
save curtains sc_curtain 2
