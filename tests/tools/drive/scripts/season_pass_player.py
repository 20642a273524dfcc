#!/usr/bin/env python3
"""Turns the saving of a player on the first day of a season into one whose active missions are
all ready to be claimed, with 250 season points already earned, today's gift taken and the
pass's tutorials seen, so that the season's screen opens the daily missions and claims them."""
import sys

from second_map_player import change


def season_under_way(state, mission_value):
    """Every active mission at the value, today's gift taken and the pass's tutorials seen."""
    for mission in state["battlepass"]["Active"].values():
        mission["CurrentValue"] = mission_value
    state["daily_bonus"] = {"time": state["time"], "day": 1}
    shown = state["tutorials"]["showed_ids"]
    for tutorial in (1000, 1001, 1002):
        if tutorial not in shown:
            shown.append(tutorial)


def missions_ready(state):
    season_under_way(state, 100000)
    state["currencies"]["BattlepassPoints"] = 250


if __name__ == "__main__":
    change(sys.argv[1], missions_ready)
