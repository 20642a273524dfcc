#!/usr/bin/env python3
"""Turns a returning player's saving into one past the fiftieth level, whom the game may ask for a
rating once the card table has been visited."""
import gzip
import json
import sys

path = sys.argv[1]
with open(path, "rb") as f:
    state = json.loads(gzip.decompress(f.read()))
state["levels"]["num_completed"] = 60
state["levels"]["max_level"] = state["levels"]["num_completed"]
# The fortune wheel met before, its tickets spent.
state.setdefault("challenges", {})["FortuneWheel"] = {"StartTime": state["time"] - 20, "StartedLevel": 60,
                                                      "StartNumber": 1}
# A mini-game played at the sixtieth level, so the play button leads to a level.
state["minigames"] = {"last_played_at": 60}
with open(path, "wb") as f:
    f.write(gzip.compress(json.dumps(state).encode()))
