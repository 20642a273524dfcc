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
state["levels"]["max_level"] = state["levels"]["num_completed"]
state["coins"]["count"] = 5000
state["daily_bonus"] = {"time": state["time"], "day": 1}
# The challenges met before, so that only the pack greets the player: the pumpkin and the hat over
# a moment ago, the lottery's next ticket far ahead.
ended = {"StartTime": state["time"] - 20, "FinishTime": state["time"] - 10, "StartedLevel": 10, "StartNumber": 1}
state["challenges"] = {"Pumpkin": dict(ended), "Hat": dict(ended),
                       "Lottery": {"StartTime": state["time"] - 20, "StartedLevel": 10, "StartNumber": 1,
                                   "NextRewardedLevel": 1010}}
# The season pass that comes with the sixth level has been introduced before.
shown = state.setdefault("tutorials", {}).setdefault("showed_ids", [])
if 1000 not in shown:
    shown.append(1000)
with open(path, "wb") as f:
    f.write(gzip.compress(json.dumps(state).encode()))
