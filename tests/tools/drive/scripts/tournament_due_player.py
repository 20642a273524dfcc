#!/usr/bin/env python3
"""Turns a returning player's saving into one past the tenth level whose chests ended over four
hours ago, so that the tournament is next in the adventures' turns; every introduction has been
seen and the fortune wheel is over a moment ago."""
import gzip
import json
import sys

path = sys.argv[1]
with open(path, "rb") as f:
    state = json.loads(gzip.decompress(f.read()))
now = state["time"]
state["levels"]["num_completed"] = 10
state["levels"]["max_level"] = state["levels"]["num_completed"]
state["tutorials"] = {"showed_ids": list(range(21000, 21100))}
state["challenges"]["FortuneWheel"] = {"StartTime": now - 20, "FinishTime": now - 10, "StartedLevel": 10,
                                       "StartNumber": 1, "TicketsCount": 0}
state["adventures"] = {"Chests": {"StartTime": now - 200000, "FinishTime": now - 20000, "StartNumber": 1},
                       "LevelStarted": False, "LastActiveAdventure": "Chests"}
with open(path, "wb") as f:
    f.write(gzip.compress(json.dumps(state).encode()))
