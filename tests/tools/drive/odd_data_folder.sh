#!/bin/sh
# What stands in the data folder in place of the game's files must not stop the start: the save
# file a link to an endless device (its backup is then played), or a pipe (a new game); folders
# where the settings and the device id should be; a pipe for a statistics queue.
# Arguments: the drive tool, a scratch folder, a save file.
drive=$1
data=$2
save=$3
printf 'wait 2\nstate\n' > "$data.drive"

start() {
    timeout 120 "$drive" --data-dir "$data" "$data.drive" > "$data.out" 2> "$data.log"
    status=$?
    if [ $status -ne 0 ]; then
        echo "$1: the game did not start (status $status)"
        tail -3 "$data.log"
        exit 1
    fi
}

rm -rf "$data" && mkdir -p "$data/settings.json" "$data/device_id"
cp "$save" "$data/game_save.json.bak"
ln -s /dev/zero "$data/game_save.json"
mkfifo "$data/stat_events_1.json"
start "a link to /dev/zero"
grep -q '"num_completed":14' "$data.out" || { echo "the backup was not played"; exit 1; }
[ -f "$data/game_save.json" ] && [ ! -L "$data/game_save.json" ] || { echo "the save file was not restored"; exit 1; }

rm -rf "$data" && mkdir -p "$data"
mkfifo "$data/game_save.json"
start "a pipe"
grep -q '^{' "$data.out" || { echo "no state"; exit 1; }
echo "the game started each time"
