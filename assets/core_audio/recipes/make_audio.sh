#!/bin/sh
# Remakes the shared sounds and the menu tune from their recipes. The game ships the Ogg files it
# writes, so the build never needs these tools: sox (with libsox-fmt-all), abcmidi, fluidsynth and
# fluid-soundfont-gm.
#
# Effects are short and soft, and level-matched: each is normalised to the same peak, then the
# few that carry more energy are lowered a little so that none jumps out.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
sounds="$here/../sounds"
music="$here/../music"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=44100
peak=-14 # dBFS of every effect

# sox -n: synthesised from nothing. "fade q in length out" shapes the edges so nothing clicks.
# effect NAME TRIM EFFECTS...: TRIM lowers the peak of sounds that are loud for their peak.
effect() {
    name=$1
    trim=$2
    shift 2
    sox -n -r $rate -c 1 -b 16 "$work/$name.wav" "$@"
    sox "$work/$name.wav" -C 4 "$sounds/$name.ogg" norm $((peak - trim))
}

# A woody tap: a quick pitch drop on a plucked tone.
effect click_sound 0 synth 0.09 pluck 1250 synth 0.09 sine fmod 700 \
    fade q 0.001 0.09 0.07 lowpass 5000

# A bubble that rises as the panel pops up, and sinks as it goes.
effect popup_open_sound 4 synth 0.24 sine 420-880 synth 0.24 sine amod 18 60 \
    fade q 0.01 0.24 0.12 reverb 20 50 30
effect popup_close_sound 4 synth 0.22 sine 820-390 synth 0.22 sine amod 18 60 \
    fade q 0.01 0.22 0.12 reverb 20 50 30

# The coin counter ticks many times a second, so it is the shortest and brightest.
effect count_score_sound 1 synth 0.07 pluck 1568 fade q 0.001 0.07 0.05 highpass 600

# A little three-note chime for a purchase: C6, E6, G6 plucked one after another.
sox -n -r $rate -c 1 -b 16 "$work/n1.wav" synth 0.30 pluck 1047 fade q 0.002 0.30 0.22
sox -n -r $rate -c 1 -b 16 "$work/n2.wav" synth 0.30 pluck 1319 fade q 0.002 0.30 0.22 pad 0.07
sox -n -r $rate -c 1 -b 16 "$work/n3.wav" synth 0.40 pluck 1568 fade q 0.002 0.40 0.30 pad 0.14
sox -m "$work/n1.wav" "$work/n2.wav" "$work/n3.wav" "$work/chime.wav" reverb 25 50 40
sox "$work/chime.wav" -C 4 "$sounds/buy_item_sound.ogg" norm $peak

# The menu tune: the score through a General MIDI font, with the silence before the first note cut
# and a short fade at the end so that it loops without a click.
abc2midi "$here/menu_music.abc" -o "$work/menu.mid" >/dev/null
fluidsynth -ni -g 0.6 -r $rate -F "$work/menu.wav" /usr/share/sounds/sf2/FluidR3_GM.sf2 "$work/menu.mid" >/dev/null
sox "$work/menu.wav" "$work/menu_trimmed.wav" remix - silence 1 0.01 0.1% norm -8
length=$(soxi -D "$work/menu_trimmed.wav")
sox "$work/menu_trimmed.wav" -C 1 "$music/menu_music.ogg" fade q 0.02 "$length" 0.6
