#!/usr/bin/env python3
"""Turns a returning player's saving into one who has bought every quest of the first island and
not yet begun the second, with the fortune wheel over a moment ago."""
import gzip
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SETTINGS = os.path.join(HERE, "..", "..", "..", "..", "assets", "quests", "settings")


def buy_first_island(state):
    """Every quest of the first island bought, sixty levels won, the introductions seen."""
    now = state["time"]
    quests = state["quests"].setdefault("quests", {})
    with open(os.path.join(SETTINGS, "au18_quests_settings.json")) as f:
        for quest in json.load(f)["List"]:
            quests[str(quest["Id"])] = {"started_time": now - 10, "completed_time": now - 5, "item_stage": 0}
    state["levels"]["num_completed"] = 60
    state["levels"]["max_level"] = state["levels"]["num_completed"]
    state["tutorials"] = {"showed_ids": list(range(21000, 21100))}
    state["challenges"]["FortuneWheel"] = {"StartTime": now - 20, "FinishTime": now - 10, "StartedLevel": 60,
                                           "StartNumber": 1, "TicketsCount": 0}


def change(path, edit):
    with open(path, "rb") as f:
        state = json.loads(gzip.decompress(f.read()))
    edit(state)
    with open(path, "wb") as f:
        f.write(gzip.compress(json.dumps(state).encode()))


def on_second_island(state):
    buy_first_island(state)
    state["player"]["last_location"] = 5


if __name__ == "__main__":
    change(sys.argv[1], on_second_island)
