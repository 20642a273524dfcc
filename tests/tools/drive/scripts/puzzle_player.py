#!/usr/bin/env python3
"""Turns a returning player's saving into one on the second island whose every quest up to the
one with the given id (the quest of a puzzle) is bought, with gems enough to open the puzzle."""
import gzip
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SETTINGS = os.path.join(HERE, "..", "..", "..", "..", "assets", "quests", "settings")

path, quest = sys.argv[1], int(sys.argv[2])
with open(path, "rb") as f:
    state = json.loads(gzip.decompress(f.read()))
now = state["time"]
quests = state["quests"].setdefault("quests", {})
location = 4
for name, loc in (("au18", 4), ("au19", 5)):
    with open(os.path.join(SETTINGS, name + "_quests_settings.json")) as f:
        ids = [q["Id"] for q in json.load(f)["List"]]
    for qid in ids:
        done = qid != quest
        quests[str(qid)] = {"started_time": now - 10, "completed_time": now - 5 if done else 0, "item_stage": 0}
        if not done:
            location = loc
            break
    if location == loc and str(quest) in quests:
        break
state["player"]["last_location"] = location
state["levels"]["num_completed"] = 60
state["levels"]["max_level"] = state["levels"]["num_completed"]
state["gems"]["count"] = 40
# The fortune wheel met before is over, so that nothing opens on the map under the puzzle.
ended = {"StartTime": now - 20, "FinishTime": now - 10, "StartedLevel": 60, "StartNumber": 1}
state["challenges"]["FortuneWheel"] = dict(ended)
# So far into the story every introduction has been seen, the season pass's too.
state["tutorials"] = {"showed_ids": list(range(21000, 21100)) + [1000]}
with open(path, "wb") as f:
    f.write(gzip.compress(json.dumps(state).encode()))
