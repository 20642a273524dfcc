#!/usr/bin/env python3
"""Turns a returning player's saving into one whose play button leads to a mini-game further along
the schedule: the levels completed (14 by default: the third game, Shuffle) and the last mini-game
played one interval before them, with the fortune wheel's start and the introductions seen."""
import gzip
import json
import sys

path = sys.argv[1]
completed = int(sys.argv[2]) if len(sys.argv) > 2 else 14
with open(path, "rb") as f:
    state = json.loads(gzip.decompress(f.read()))
now = state["time"]
state["levels"]["num_completed"] = completed
state["levels"]["max_level"] = state["levels"]["num_completed"]
state["minigames"] = {"last_played_at": completed - 4}
state["challenges"]["FortuneWheel"] = {"StartTime": now - 20, "FinishTime": now - 10, "StartedLevel": completed,
                                       "StartNumber": 1}
state["tutorials"] = {"showed_ids": list(range(21000, 21100)) + [1000]}
with open(path, "wb") as f:
    f.write(gzip.compress(json.dumps(state).encode()))
