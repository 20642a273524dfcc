#!/usr/bin/env python3
"""Turns the saving of a player a few levels into a season into one with the season pass's
tutorials seen, today's gift taken and every active mission begun, so that the map after the next
win greets the player with the chests' tip on buying the keys that are short."""
import sys

from season_pass_player import season_under_way
from second_map_player import change

change(sys.argv[1], lambda state: season_under_way(state, 1))
