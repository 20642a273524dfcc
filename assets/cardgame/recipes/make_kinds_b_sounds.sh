#!/bin/sh
# Remakes the sounds of the bubbles, the bubbles fan and the powered cards' ivy with SoX (and
# libsox-fmt-all for Ogg). Each kind's sounds go to a folder of their own under sounds/; the Ogg files
# are committed, so the build never needs SoX. Effects are short, soft and brought to the same peak
# as the rest of the table's sounds.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/sox_recipe.sh"

# A bubble pops: a quick upward blip with a wet click.
make blip synth 0.07 sine 500-1600 fade q 0.002 0.07 0.05
make wet synth 0.03 pinknoise fade q 0.001 0.03 0.02 highpass 2500 gain -8
sox -m "$work/blip.wav" "$work/wet.wav" "$work/sc_pop.wav"
save bubbles sc_pop 3

# Bubbles rise over the table: soft, rising burbles.
make r1 synth 0.12 sine 300-700 fade q 0.01 0.12 0.08
make r2 synth 0.12 sine 380-900 fade q 0.01 0.12 0.08 pad 0.08
make r3 synth 0.14 sine 460-1100 fade q 0.01 0.14 0.1 pad 0.16
sox -m "$work/r1.wav" "$work/r2.wav" "$work/r3.wav" "$work/sc_bubbles_in_map.wav"
save bubbles sc_bubbles_in_map 6

# Bubbles come off a card: a fizz and a bright chirp.
make fizz synth 0.35 whitenoise fade q 0.02 0.35 0.25 bandpass 5000 1q gain -12
make chirp synth 0.15 sine 900-1800 fade q 0.005 0.15 0.1
sox -m "$work/fizz.wav" "$work/chirp.wav" "$work/sc_bubbles_from_card.wav"
save bubbles sc_bubbles_from_card 3

# A coin lands in the vault: two bright metallic plinks.
make c1 synth 0.2 pluck 1760 fade q 0.001 0.2 0.15
make c2 synth 0.25 pluck 2349 fade q 0.001 0.25 0.2 pad 0.06
sox -m "$work/c1.wav" "$work/c2.wav" "$work/sc_coins_to_bank.wav"
save bubbles sc_coins_to_bank 4

# The bubbles fan spins up: a soft whoosh that swells and falls.
make sc_fan synth 0.8 pinknoise fade q 0.25 0.8 0.4 bandpass 900 0.7q gain -4 tremolo 18 40
save bubbles sc_fan 2

# Ivy grows over a card: a leafy rustle that climbs.
make rustle synth 0.5 brownnoise fade q 0.1 0.5 0.3 highpass 1200 tremolo 26 60
make grow synth 0.4 sine 220-440 fade q 0.05 0.4 0.3 gain -14
sox -m "$work/rustle.wav" "$work/grow.wav" "$work/sc_ivy_appear.wav"
save powered sc_ivy_appear 3

# Ivy withers: a dry crackle and a falling tone.
make crack synth 0.35 whitenoise fade q 0.005 0.35 0.25 highpass 3000 tremolo 40 80 gain -4
make fall synth 0.35 sine 520-200 fade q 0.01 0.35 0.25 gain -12
sox -m "$work/crack.wav" "$work/fall.wav" "$work/sc_ivy_destroy.wav"
save powered sc_ivy_destroy 3
