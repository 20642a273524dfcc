#!/bin/sh
# Remakes the sounds of the gold, gift, lottery-ticket and booster-fan cards, of the in-level
# boosters and of leaving a level, with SoX (with
# libsox-fmt-all). The game ships the Ogg files this writes; the build never runs it.
#
# Same rules as the table's other effects: short, soft, one peak. Gold chimes, the ticket rustles
# and rings, the fan whooshes in and spins up into a gust.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/sox_recipe.sh"

# A gold card appears: three bright bell notes rising, with a shimmer.
make g1 synth 0.5 pluck 1319 synth 0.5 sine fmod 2637 fade q 0.002 0.5 0.4
make g2 synth 0.5 pluck 1568 synth 0.5 sine fmod 3136 fade q 0.002 0.5 0.4 pad 0.09
make g3 synth 0.6 pluck 2093 synth 0.6 sine fmod 4186 fade q 0.002 0.6 0.5 pad 0.18
sox -m "$work/g1.wav" "$work/g2.wav" "$work/g3.wav" "$work/gm.wav"
sox "$work/gm.wav" "$work/sc_gold_card_appear.wav" reverb 30 50 60
save gold sc_gold_card_appear 1

# The lottery ticket: a papery flutter and a little two-note ring.
make lf synth 0.35 pinknoise fade q 0.02 0.35 0.2 bandpass 2600 1q tremolo 24 70
make l1 synth 0.3 pluck 988 fade q 0.002 0.3 0.25 pad 0.2
make l2 synth 0.4 pluck 1319 fade q 0.002 0.4 0.35 pad 0.32
sox -m "$work/lf.wav" "$work/l1.wav" "$work/l2.wav" "$work/sc_lottery_ticket.wav"
save lottery sc_lottery_ticket 2

# The fan flies in: a soft whoosh that rises.
make sc_fan_appear synth 0.7 pinknoise fade q 0.2 0.7 0.3 \
    sinc 400-3000 synth 0.7 sine amod 6 60
save fan sc_fan_appear 2

# The fan spins up and blows: a motor hum that climbs, then a long gust.
make fm synth 1.6 sawtooth 60-240 lowpass 900 fade q 0.2 1.6 0.3 gain -8
make fg synth 2.2 brownnoise fade q 0.5 2.2 0.9 bandpass 900 0.6q pad 1.2
sox -m "$work/fm.wav" "$work/fg.wav" "$work/sc_fan_activate.wav"
save fan sc_fan_activate 2

# The in-level boosters and leaving the level.
# Bought cards: a quick riffle of five flicks climbing, and a soft chime.
for i in 1 2 3 4 5; do
    sox -n -r $rate -c 1 -b 16 "$work/r$i.wav" synth 0.06 pinknoise fade q 0.002 0.06 0.04 \
        bandpass $((1800 + 300 * i)) 1.2q pad $(echo "0.07 * ($i - 1)" | bc)
done
make rc synth 0.4 pluck 1175 fade q 0.002 0.4 0.3 pad 0.38
sox -m "$work/r1.wav" "$work/r2.wav" "$work/r3.wav" "$work/r4.wav" "$work/r5.wav" "$work/rc.wav" \
    "$work/sc_buy_additional_cards.wav"
save panels sc_buy_additional_cards 2
# Undo: a short swish that falls, as if the card were pulled back.
make sc_undo synth 0.25 pinknoise fade q 0.02 0.25 0.15 sinc 3000-800 \
    synth 0.25 sine amod 20 50
save panels sc_undo 2
# Leaving: the cards slide off the table together, a long papery rush that fades.
make sc_cards_fall synth 1.1 pinknoise fade q 0.05 1.1 0.8 \
    bandpass 1500 0.7q tremolo 18 40
save panels sc_cards_fall 3
