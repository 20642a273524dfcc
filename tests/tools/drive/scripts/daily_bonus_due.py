#!/usr/bin/env python3
"""Moves a returning player's last daily gift back one day, so that the next run's map entry
offers the next day's gift."""
import gzip
import json
import sys

path = sys.argv[1]
with open(path, "rb") as f:
    state = json.loads(gzip.decompress(f.read()))
state["daily_bonus"]["time"] -= 86400
with open(path, "wb") as f:
    f.write(gzip.compress(json.dumps(state).encode()))
