#!/usr/bin/env python3
"""Turns the saving of a first run into a returning player's: the intro cartoon seen, four levels
won (or as many as the second argument says), 1250 coins and 35 gems and today's gift already
taken, so that the next run enters the story map with nothing due on it."""
import gzip
import json
import sys

path = sys.argv[1]
with open(path, "rb") as f:
    state = json.loads(gzip.decompress(f.read()))
state["timestamps"]["2"] = state["time"]  # the intro cartoon
state["levels"]["num_completed"] = int(sys.argv[2]) if len(sys.argv) > 2 else 4
# The road goes on from the last level won, as the game itself keeps it.
state["levels"]["max_level"] = state["levels"]["num_completed"]
state["coins"]["count"] = 1250
state["gems"]["count"] = 35
state["daily_bonus"] = {"time": state["time"], "day": 1}
# The challenges met before: the pumpkin and the hat over a moment ago, the lottery's next ticket
# far ahead; the fortune wheel waits for its level.
done = state["levels"]["num_completed"]
ended = {"StartTime": state["time"] - 20, "FinishTime": state["time"] - 10, "StartedLevel": done, "StartNumber": 1}
state["challenges"] = {"Pumpkin": dict(ended), "Hat": dict(ended),
                       "Lottery": {"StartTime": state["time"] - 20, "StartedLevel": done, "StartNumber": 1,
                                   "NextRewardedLevel": done + 1000}}
# The season pass that comes with the sixth level has been introduced before.
shown = state.setdefault("tutorials", {}).setdefault("showed_ids", [])
if 1000 not in shown:
    shown.append(1000)
with open(path, "wb") as f:
    f.write(gzip.compress(json.dumps(state).encode()))
