#!/usr/bin/env python3
"""Turns a returning player's saving into one who has bought every quest of the first island and
is still on it, with the season pass introduced, so that the quests popup offers to sail on."""
import sys

from second_map_player import buy_first_island, change


def on_first_island(state):
    buy_first_island(state)
    state["tutorials"]["showed_ids"].append(1000)
    state["player"]["last_location"] = 4


change(sys.argv[1], on_first_island)
