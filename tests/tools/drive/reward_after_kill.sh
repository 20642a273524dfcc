#!/bin/sh
# Killing the game anywhere between the win popup and the map neither loses nor doubles the win's
# reward: level 1, won as card_table_win plays it, pays 86 coins and a gem on top of the 500 coins
# a new player has. For each point the game is killed (no closing, no save on the way out),
# started again on the same data folder, and the saved game must hold the reward exactly once.
# Arguments: the drive tool, a scratch folder, the source folder of the scenarios.
drive=$1
data=$2
scenarios=$3
expect='"num_completed":1,.*"coins":{"count":586}.*"gems":{"count":1}'
win=$(grep -v '^#\|^tap Ribbon\|^until Mat\|^wait 3$' "$scenarios/card_table_win.drive")

for point in "until LevelWinPopup" "key Escape
wait 0.3" "key Escape
wait 1.5"; do
    rm -rf "$data" && mkdir -p "$data"
    out="$data.out"
    # Emptied here, not by the background run's redirection: a run that starts late would
    # otherwise let the previous point's state line through, and the fresh game die at once.
    : > "$out"
    printf '%s\n%s\nstate\nwait 600\n' "$win" "$point" > "$data.drive"
    "$drive" --data-dir "$data" "$data.drive" > "$out" 2>/dev/null &
    pid=$!
    # The state line tells that the point is reached; then the game dies at once.
    tries=0
    until grep -q '^{' "$out" 2>/dev/null; do
        tries=$((tries + 1))
        if [ $tries -gt 600 ] || ! kill -0 $pid 2>/dev/null; then
            echo "the game did not reach: $point"
            kill -9 $pid 2>/dev/null
            exit 1
        fi
        sleep 0.2
    done
    kill -9 $pid
    wait $pid 2>/dev/null
    # Started again, and left alone for a while on the map it comes back to.
    printf 'wait 5\nstate\n' > "$data.drive"
    saved=$("$drive" --data-dir "$data" "$data.drive" 2>/dev/null | grep '^{')
    if ! echo "$saved" | grep -q "$expect"; then
        echo "after a kill at \"$point\" the saved game holds:"
        echo "$saved" | grep -o '"levels":{[^}]*}\|"coins":{[^}]*}\|"gems":{[^}]*}'
        exit 1
    fi
done
echo "the reward was kept exactly once at every point"
