#!/usr/bin/env python3
"""Turns the saving of a first run into a returning player's who has won ten levels, with the
intro cartoon seen, 5000 coins and today's gift taken: on the next run the beginner pack starts
on the story map."""
import gzip
import json
import sys

path = sys.argv[1]
with open(path, "rb") as f:
    state = json.loads(gzip.decompress(f.read()))
state["timestamps"]["2"] = state["time"]  # the intro cartoon
state["levels"]["num_completed"] = 10
state["coins"]["count"] = 5000
state["daily_bonus"] = {"time": state["time"], "day": 1}
with open(path, "wb") as f:
    f.write(gzip.compress(json.dumps(state).encode()))
