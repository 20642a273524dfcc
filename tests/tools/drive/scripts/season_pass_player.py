#!/usr/bin/env python3
"""Turns the saving of a player on the first day of a season into one whose active missions are
all ready to be claimed, with 250 season points already earned, today's gift taken and the
pass's tutorials seen, so that the season's screen opens the daily missions and claims them."""
import gzip
import json
import sys

path = sys.argv[1]
with open(path, "rb") as f:
    state = json.loads(gzip.decompress(f.read()))
passes = state["battlepass"]
for mission in passes["Active"].values():
    mission["CurrentValue"] = 100000
state["currencies"]["BattlepassPoints"] = 250
state["daily_bonus"] = {"time": state["time"], "day": 1}
shown = state["tutorials"]["showed_ids"]
for tutorial in (1000, 1001, 1002):
    if tutorial not in shown:
        shown.append(tutorial)
with open(path, "wb") as f:
    f.write(gzip.compress(json.dumps(state).encode()))
