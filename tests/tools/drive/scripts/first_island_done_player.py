#!/usr/bin/env python3
"""Turns a returning player's saving into one who has bought every quest of the first island and
is still on it, so that the quests popup offers to sail on to the second."""
import gzip
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SETTINGS = os.path.join(HERE, "..", "..", "..", "..", "assets", "quests", "settings")

path = sys.argv[1]
with open(path, "rb") as f:
    state = json.loads(gzip.decompress(f.read()))
now = state["time"]
quests = state["quests"].setdefault("quests", {})
with open(os.path.join(SETTINGS, "au18_quests_settings.json")) as f:
    for quest in json.load(f)["List"]:
        quests[str(quest["Id"])] = {"started_time": now - 10, "completed_time": now - 5, "item_stage": 0}
state["player"]["last_location"] = 4
state["levels"]["num_completed"] = 60
state["levels"]["max_level"] = state["levels"]["num_completed"]
state["tutorials"] = {"showed_ids": list(range(21000, 21100)) + [1000]}
state["challenges"]["FortuneWheel"] = {"StartTime": now - 20, "FinishTime": now - 10, "StartedLevel": 60,
                                       "StartNumber": 1, "TicketsCount": 0}
with open(path, "wb") as f:
    f.write(gzip.compress(json.dumps(state).encode()))
