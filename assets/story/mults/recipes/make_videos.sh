#!/bin/sh
# The story clips' videos. Each scene under scenes/ (pictures, template, keyframe clip and words,
# written by assets/story/popups/recipes/make_story.py) is packed on its own, drawn picture by
# picture by the game's renderer and encoded as Ogg Theora with its sound by peaks-clip: one
# video per language, since the scenes show words. A modest size and rate; the game scales the
# picture up. Needs a configured build (cmake --preset quick, or BUILD=folder); the videos it
# writes under ../video are committed, so an ordinary build needs none of this.
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../../.." && pwd)
build=${BUILD:-$root/build/quick}
cmake --build "$build" -j 3 --target peaks-pack peaks-clip
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/pack/peaks-pack" --assets "$here/scenes" --out "$work/content"
mkdir -p "$here/../video"
for scene in mult_au19_intro; do
  for lang in en ru; do
    SDL_VIDEODRIVER=offscreen "$build/tools/clip/peaks-clip" --content "$work/content" --scene "$scene" \
      --lang "$lang" --size 768x432 --fps 20 --quality 44 --keyframes 40 --sound "$here/${scene}_sound.ogg" \
      --out "$here/../video/${scene}_$lang.ogg"
  done
done
