#!/usr/bin/env python3
"""Turns a returning player's saving into one fifteen levels in: the piggy bank starts on the
next run's first map and the beginner pack is on offer; the fortune wheel met before is over, so
that only the sales greet the player."""
import gzip
import json
import sys

path = sys.argv[1]
with open(path, "rb") as f:
    state = json.loads(gzip.decompress(f.read()))
state["levels"]["num_completed"] = 15
state["levels"]["max_level"] = 15
ended = {"StartTime": state["time"] - 20, "FinishTime": state["time"] - 10, "StartedLevel": 15, "StartNumber": 1}
state["challenges"]["FortuneWheel"] = dict(ended)
# The first level's lessons were learnt long ago.
shown = state["tutorials"]["showed_ids"]
shown.extend(i for i in (21001, 21002, 21003, 21004) if i not in shown)
with open(path, "wb") as f:
    f.write(gzip.compress(json.dumps(state).encode()))
