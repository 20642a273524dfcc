# What the table's sound recipes share, sourced after they set $here: a working folder removed on
# exit, one sample rate and one peak, and the two steps of every sound.
sounds="$here/../sounds"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=44100
peak=-14

# save KIND NAME TRIM: the working file NAME.wav, levelled, as an Ogg of that kind.
save() {
    mkdir -p "$sounds/$1"
    sox "$work/$2.wav" -C 3 "$sounds/$1/$2.ogg" norm $((peak - $3))
}
# make NAME EFFECTS...: a working file NAME.wav made from silence by SoX's effects.
make() {
    out=$1
    shift
    sox -n -r $rate -c 1 -b 16 "$work/$out.wav" "$@"
}
