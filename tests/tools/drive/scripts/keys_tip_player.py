#!/usr/bin/env python3
"""Turns the saving of a player a few levels into a season into one with the season pass's
tutorials seen, today's gift taken and every active mission begun, so that the map after the next
win greets the player with the chests' tip on buying the keys that are short."""
import gzip
import json
import sys

path = sys.argv[1]
with open(path, "rb") as f:
    state = json.loads(gzip.decompress(f.read()))
for mission in state["battlepass"]["Active"].values():
    mission["CurrentValue"] = 1
state["daily_bonus"] = {"time": state["time"], "day": 1}
shown = state["tutorials"]["showed_ids"]
for tutorial in (1000, 1001, 1002):
    if tutorial not in shown:
        shown.append(tutorial)
with open(path, "wb") as f:
    f.write(gzip.compress(json.dumps(state).encode()))
