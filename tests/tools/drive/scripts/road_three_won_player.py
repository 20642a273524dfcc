#!/usr/bin/env python3
"""Turns the saving whose levels road has just opened into one whose first three road levels are
won, with today's gift taken, so that the road's next level is the one with the first chest."""
import gzip
import json
import sys

path = sys.argv[1]
with open(path, "rb") as f:
    state = json.loads(gzip.decompress(f.read()))
road = state["adventures"]["LevelsRoad"]["LevelsManager"]
road["num_completed"] = 3
road["max_level"] = 3
state["daily_bonus"]["time"] = state["time"]
with open(path, "wb") as f:
    f.write(gzip.compress(json.dumps(state).encode()))
