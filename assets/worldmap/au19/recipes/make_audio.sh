#!/bin/sh
# Remakes the highland map's tune and ambient sounds with the lagoon map's steps; see
# ../../au18/recipes/make_audio.sh for the tools.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
MAP_AUDIO_STEPS_ONLY=1
. "$here/../../au18/recipes/make_audio.sh"
tune "$here/au19_music_map.abc" "$here/../music/au19_music_map.ogg"
# The falls: brown noise, steady and deep.
ambience "$here/../sounds/au19_waterfall_sound.ogg" 8 brownnoise lowpass 900 highpass 80
# The crater: a low rumble with slow bubbles.
ambience "$here/../sounds/au19_lava_sound.ogg" 6 brownnoise tremolo 0.7 60 lowpass 300
