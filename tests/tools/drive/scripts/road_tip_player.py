#!/usr/bin/env python3
"""Turns the saving whose levels road has just opened into one that has not yet heard of the road
nor of the wheel's panel, with today's gift taken, so that the map greets the player with their
tips and nothing before them."""
import gzip
import json
import sys

path = sys.argv[1]
with open(path, "rb") as f:
    state = json.loads(gzip.decompress(f.read()))
tutorials = state["tutorials"]
tutorials["showed_ids"] = [i for i in tutorials["showed_ids"] if i not in (21065, 21087)]
state["daily_bonus"]["time"] = state["time"]
with open(path, "wb") as f:
    f.write(gzip.compress(json.dumps(state).encode()))
