#!/bin/sh
# Remakes the lagoon map's tune and ambient sounds. The game ships the Ogg files this writes, so
# the build never needs the tools: sox (with libsox-fmt-all), abcmidi, fluidsynth and
# fluid-soundfont-gm. The highland map's recipe (../../au19/recipes/make_audio.sh) sets
# MAP_AUDIO_STEPS_ONLY and sources this file for its steps.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
rate=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# tune SCORE OUT: the score through the General MIDI font, the lead-in silence cut and a short
# fade at the end, so that it loops without a click; quieter than the menu tune, since the map
# plays for long.
tune() {
    abc2midi "$1" -o "$work/tune.mid" >/dev/null
    fluidsynth -ni -g 0.6 -r $rate -F "$work/tune.wav" /usr/share/sounds/sf2/FluidR3_GM.sf2 "$work/tune.mid" >/dev/null
    sox "$work/tune.wav" "$work/trimmed.wav" remix - silence 1 0.01 0.1% norm -10
    length=$(soxi -D "$work/trimmed.wav")
    sox "$work/trimmed.wav" -C 1 "$2" fade q 0.02 "$length" 0.8
}

# ambience OUT SECONDS EFFECTS...: a soft loop made from noise, faded in and out so that the seam
# does not click; ambient sounds sit well under the effects.
ambience() {
    out=$1
    seconds=$2
    shift 2
    sox -n -r $rate -c 1 -b 16 "$work/ambience.wav" synth "$seconds" "$@"
    sox "$work/ambience.wav" -C 2 "$out" norm -24 fade t 0.3 "$seconds" 0.3
}

if [ -z "${MAP_AUDIO_STEPS_ONLY:-}" ]; then
    tune "$here/au18_music_map.abc" "$here/../music/au18_music_map.ogg"
    # The surf on the lagoon: pink noise rising and falling like waves coming in.
    ambience "$here/../sounds/au18_waves_sound.ogg" 8 pinknoise tremolo 0.25 70 lowpass 1200
    # Birds over the shore: quick rising chirps on a quiet breeze.
    sox -n -r $rate -c 1 -b 16 "$work/c1.wav" synth 0.09 sine 2600-3900 fade q 0.005 0.09 0.04
    sox -n -r $rate -c 1 -b 16 "$work/c2.wav" synth 0.07 sine 3200-4400 fade q 0.005 0.07 0.03 pad 0.12
    sox -n -r $rate -c 1 -b 16 "$work/c3.wav" synth 0.11 sine 2400-3600 fade q 0.005 0.11 0.05 pad 0.5
    sox -m "$work/c1.wav" "$work/c2.wav" "$work/c3.wav" "$work/birds.wav" reverb 20 50 40
    sox "$work/birds.wav" -C 2 "$here/../sounds/au18_birds_sound.ogg" norm -20
fi
