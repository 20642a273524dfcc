#!/usr/bin/env python3
"""Gives a returning player a fortune wheel that started a moment ago, with tickets for exactly
one spin, so that the wheel opens by itself on entering the map."""
import gzip
import json
import sys

path = sys.argv[1]
with open(path, "rb") as f:
    state = json.loads(gzip.decompress(f.read()))
done = state["levels"]["num_completed"]
state["challenges"]["FortuneWheel"] = {"StartTime": state["time"] - 20, "StartedLevel": done, "StartNumber": 1}
state.setdefault("currencies", {})["FortuneTickets"] = 10
with open(path, "wb") as f:
    f.write(gzip.compress(json.dumps(state).encode()))
