"""Draws the shared props of the story maps, a ruined and a restored picture of each.

Run from anywhere: python3 assets/worldmap/props/recipes/make_props.py. It rewrites
assets/worldmap/props/pictures/prop_<name>_<stage>.svg and the pictures' pivots (the middle of the
base) in assets/worldmap/props/feature.json, which the maps' compose scripts read for sizes.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from props_art import Prop, shade, weather  # noqa: E402

WOOD = "#9A5B2E"
PLANK = "#C08A55"
THATCH = "#D9A84E"
STONE = "#C2BBA8"
GREY = "#9C9A92"
LEAF = "#5CB947"
JUNGLE = "#1F6B45"
SAND = "#F6DFA4"
LAGOON = "#1FB5C9"
GOLD = "#FFC533"
CORAL = "#F0564A"
ORCHID = "#9B59D0"
PARCHMENT = "#FFF6DF"
INK = "#3A2A1E"
MUD = "#8A6A4A"


def tone(colour, ruined):
    return weather(colour) if ruined else colour


def pier(p, ruined):
    p.shadow(3.6, 0.3)
    p.ellipse(0, 0.25, 2.0, 0.3, LAGOON, opacity=0.55)
    posts = [-1.7, -0.9, -0.1, 0.7, 1.5]
    for i, x in enumerate(posts):
        if ruined and i == 3:
            p.rect(x - 0.09, 0.1, 0.18, 0.35, tone(WOOD, ruined))
            continue
        p.rect(x - 0.09, 0.1, 0.18, 0.95, tone(WOOD, ruined))
    if ruined:
        p.poly([(-1.9, 0.95), (0.2, 0.95), (0.25, 1.15), (-1.9, 1.15)], tone(PLANK, True))
        p.poly([(0.5, 0.75), (1.3, 0.5), (1.35, 0.68), (0.55, 0.93)], tone(PLANK, True))
        p.poly([(1.45, 0.95), (1.9, 0.95), (1.9, 1.15), (1.45, 1.15)], tone(PLANK, True))
        p.vines([(-1.7, 0.2), (-1.6, 0.6), (-1.75, 0.95)])
    else:
        p.rect(-1.95, 0.95, 3.9, 0.22, PLANK, radius=0.05)
        for x in (-1.5, -0.7, 0.1, 0.9, 1.7):
            p.line([(x, 0.97), (x, 1.15)], shade(PLANK, -0.2), 0.03)
        p.rect(1.62, 1.17, 0.08, 0.75, WOOD)
        p.rect(1.5, 1.9, 0.32, 0.3, GOLD, radius=0.06)
        p.circle(1.66, 2.05, 0.28, GOLD, opacity=0.25)


def hut(p, ruined):
    p.shadow(2.8)
    if ruined:
        p.poly([(-1.1, 0), (-1.15, 1.1), (-0.2, 1.3), (0.2, 0.9), (1.05, 0.95), (1.1, 0)], tone(WOOD, True))
        p.poly([(-1.5, 0.9), (-0.3, 1.7), (0.4, 1.2), (-0.6, 0.75)], tone(THATCH, True))
        p.poly([(0.3, 0.25), (1.4, 0.55), (1.35, 0.8), (0.2, 0.5)], tone(THATCH, True))
        p.rect(-0.3, 0, 0.55, 0.75, INK, radius=0.2, opacity=0.75, rim=False)
        p.vines([(-1.1, 0.1), (-0.9, 0.5), (-1.05, 0.9), (-0.8, 1.2)])
        p.rubble(-1.2, 1.2, tone(THATCH, True), 4)
    else:
        p.rect(-1.05, 0, 2.1, 1.3, WOOD)
        for x in (-0.7, -0.35, 0.35, 0.7):
            p.line([(x, 0.08), (x, 1.22)], shade(WOOD, -0.15), 0.03)
        p.poly([(-1.4, 1.15), (0, 2.55), (1.4, 1.15)], THATCH)
        for i in range(5):
            y = 1.35 + i * 0.22
            half = 1.2 - i * 0.24
            p.line([(-half, y), (half, y)], shade(THATCH, -0.15), 0.03, 0.8)
        p.rect(-0.28, 0, 0.56, 0.85, shade(WOOD, -0.2), radius=0.22)
        p.rect(0.45, 0.55, 0.38, 0.36, LAGOON, radius=0.06)
        p.blob(-1.15, 0.25, 0.28, LEAF)


def boat(p, ruined):
    p.shadow(3.0, 0.3)
    p.ellipse(0, 0.25, 1.8, 0.28, LAGOON, opacity=0.55)
    if ruined:
        p.poly([(-1.3, 0.2), (1.2, 0.05), (1.0, 0.55), (-1.45, 0.75)], tone(WOOD, True))
        p.line([(-0.1, 0.6), (0.25, 1.5)], tone(WOOD, True), 0.1)
        p.line([(0.25, 1.5), (0.7, 1.2)], tone(WOOD, True), 0.08)
        p.ellipse(0, 0.22, 1.7, 0.18, LAGOON, opacity=0.7)
        p.vines([(-1.2, 0.5), (-0.8, 0.7), (-0.4, 0.6)], leaves=True)
    else:
        p.poly([(-1.4, 0.75), (1.4, 0.75), (1.0, 0.15), (-1.0, 0.15)], WOOD)
        p.line([(-1.3, 0.62), (1.3, 0.62)], CORAL, 0.08)
        p.rect(-0.06, 0.75, 0.12, 1.75, shade(WOOD, -0.1), radius=0.04)
        p.poly([(0.1, 2.45), (1.2, 0.95), (0.1, 0.95)], PARCHMENT)
        p.poly([(-0.1, 2.2), (-0.9, 1.0), (-0.1, 1.0)], shade(PARCHMENT, -0.05))
        p.poly([(0, 2.5), (0.45, 2.38), (0, 2.26)], CORAL)


def lighthouse(p, ruined):
    p.shadow(2.0)
    top = 2.6 if ruined else 3.35
    p.poly([(-0.75, 0), (0.75, 0), (0.5, top), (-0.5, top)], tone(PARCHMENT, ruined))
    for i, y in enumerate((0.6, 1.5, 2.4)):
        if y + 0.45 > top:
            break
        half = 0.72 - y * 0.07
        p.poly([(-half, y), (half, y), (half - 0.04, y + 0.45), (-half + 0.04, y + 0.45)], tone(CORAL, ruined))
    p.rect(-0.18, 0, 0.36, 0.6, shade(WOOD, -0.15), radius=0.15)
    if ruined:
        p.poly([(-0.5, top), (-0.2, top + 0.3), (0.1, top - 0.05), (0.5, top + 0.2), (0.5, top)], weather(PARCHMENT))
        p.line([(0.1, 1.2), (0.25, 1.6), (0.12, 1.9)], INK, 0.03, 0.6)
        p.vines([(-0.7, 0.05), (-0.55, 0.7), (-0.62, 1.3), (-0.45, 1.9)])
        p.rubble(0.5, 1.3, weather(PARCHMENT), 3)
    else:
        p.rect(-0.6, top, 1.2, 0.15, INK, radius=0.04)
        p.rect(-0.38, top + 0.15, 0.76, 0.5, GOLD, radius=0.1)
        p.circle(0, top + 0.4, 0.55, GOLD, opacity=0.3)
        p.poly([(-0.5, top + 0.65), (0.5, top + 0.65), (0, top + 1.0)], CORAL)


def path(p, ruined):
    if ruined:
        p.ellipse(0, 0.35, 1.75, 0.32, MUD, opacity=0.85)
        for x in (-1.3, -0.6, 0.2, 0.9, 1.5):
            p.blob(x, 0.38 + 0.05 * (x > 0), 0.16, LEAF)
        p.ellipse(0.4, 0.3, 0.3, 0.08, shade(MUD, -0.15))
    else:
        p.ellipse(0, 0.35, 1.75, 0.32, SAND)
        for x, y in ((-1.2, 0.38), (-0.55, 0.3), (0.1, 0.4), (0.75, 0.32), (1.35, 0.38)):
            p.ellipse(x, y, 0.2, 0.1, STONE)
        p.blob(-1.75, 0.3, 0.14, LEAF)
        p.blob(1.78, 0.32, 0.14, LEAF)


def nets(p, ruined):
    p.shadow(3.0)
    if ruined:
        p.line([(-1.3, 0), (-1.25, 1.4)], tone(WOOD, True), 0.12)
        p.line([(1.3, 0), (0.9, 1.0)], tone(WOOD, True), 0.12)
        p.line([(-1.25, 1.35), (0.3, 0.9)], tone(WOOD, True), 0.08)
        for i in range(5):
            x = -1.1 + i * 0.3
            p.line([(x, 1.3 - i * 0.09), (x + 0.1, 0.5)], GREY, 0.03, 0.8)
        p.ellipse(0.6, 0.12, 0.6, 0.1, GREY, opacity=0.8)
    else:
        for x in (-1.3, 1.3):
            p.line([(x, 0), (x, 1.55)], WOOD, 0.12)
        p.line([(-1.35, 1.5), (1.35, 1.5)], WOOD, 0.09)
        p.poly([(-1.2, 1.45), (1.2, 1.45), (1.0, 0.45), (-1.0, 0.45)], PARCHMENT, opacity=0.55)
        for i in range(9):
            x = -1.1 + i * 0.275
            p.line([(x, 1.45), (x * 0.85, 0.45)], shade(PARCHMENT, -0.35), 0.025)
        for y in (0.7, 0.95, 1.2):
            p.line([(-1.05, y), (1.05, y)], shade(PARCHMENT, -0.35), 0.025)
        p.circle(0.7, 0.75, 0.12, GOLD)
        p.circle(-0.5, 1.0, 0.1, CORAL)


def garden(p, ruined):
    p.shadow(3.0, 0.3)
    p.ellipse(0, 0.35, 1.45, 0.33, MUD if ruined else shade(MUD, 0.05))
    if ruined:
        for x in (-1.1, -0.5, 0.2, 0.8, 1.2):
            p.line([(x, 0.3), (x - 0.1, 0.75), (x + 0.05, 0.95)], shade(MUD, -0.1), 0.04)
        p.blob(-0.2, 0.45, 0.2, weather(LEAF))
        p.line([(-1.45, 0.15), (-1.4, 0.65)], weather(WOOD), 0.06)
        p.line([(1.45, 0.15), (1.35, 0.5)], weather(WOOD), 0.06)
    else:
        for i, x in enumerate((-1.05, -0.5, 0.05, 0.6, 1.1)):
            p.blob(x, 0.5, 0.2, LEAF)
            p.circle(x, 0.72, 0.09, (CORAL, GOLD, ORCHID, PARCHMENT, CORAL)[i])
        for x in (-1.45, -0.72, 0, 0.72, 1.45):
            p.line([(x, 0.1), (x, 0.7)], WOOD, 0.07)
        p.line([(-1.45, 0.55), (1.45, 0.55)], WOOD, 0.05)


def market(p, ruined):
    p.shadow(3.4)
    for i, x in enumerate((-0.85, 0.85)):
        p.rect(x - 0.7, 0, 1.4, 0.75, tone(WOOD, ruined))
        if ruined:
            p.line([(x - 0.6, 0.75), (x - 0.4, 1.2)], weather(WOOD), 0.07)
            p.line([(x + 0.6, 0.75), (x + 0.65, 1.5)], weather(WOOD), 0.07)
            p.poly([(x - 0.75, 0.8), (x + 0.7, 1.45), (x + 0.75, 1.6), (x - 0.8, 1.0)], weather((CORAL, LAGOON)[i]))
        else:
            p.line([(x - 0.62, 0.75), (x - 0.62, 1.7)], WOOD, 0.07)
            p.line([(x + 0.62, 0.75), (x + 0.62, 1.7)], WOOD, 0.07)
            colour = (CORAL, LAGOON)[i]
            p.poly([(x - 0.85, 1.55), (x + 0.85, 1.55), (x + 0.7, 2.1), (x - 0.7, 2.1)], colour)
            for k in range(4):
                sx = x - 0.64 + k * 0.43
                p.poly([(sx, 1.55), (sx + 0.215, 1.55), (sx + 0.18, 2.1), (sx + 0.02, 2.1)], PARCHMENT, opacity=0.85)
            for k, fruit in enumerate((GOLD, CORAL, LEAF)):
                p.circle(x - 0.4 + k * 0.4, 0.88, 0.14, fruit)
    if ruined:
        p.rubble(-1.5, 1.5, weather(WOOD), 5)


def well(p, ruined):
    p.shadow(1.8)
    if ruined:
        p.rubble(-0.75, 0.75, STONE, 5)
        p.ellipse(0, 0.3, 0.55, 0.15, INK, opacity=0.7)
        p.line([(-0.6, 0.2), (-0.7, 1.2)], weather(WOOD), 0.09)
        p.vines([(-0.7, 1.1), (-0.4, 0.8), (-0.2, 0.5)])
    else:
        p.rect(-0.7, 0, 1.4, 0.7, STONE, radius=0.2)
        for y in (0.25, 0.5):
            p.line([(-0.65, y), (0.65, y)], shade(STONE, -0.2), 0.03)
        p.ellipse(0, 0.7, 0.68, 0.14, shade(LAGOON, -0.2))
        p.line([(-0.6, 0.7), (-0.6, 1.7)], WOOD, 0.1)
        p.line([(0.6, 0.7), (0.6, 1.7)], WOOD, 0.1)
        p.poly([(-0.85, 1.6), (0, 2.15), (0.85, 1.6)], CORAL)
        p.line([(0, 1.6), (0, 1.1)], INK, 0.025)
        p.rect(-0.14, 0.88, 0.28, 0.24, WOOD, radius=0.05)


def bridge(p, ruined):
    p.shadow(3.6, 0.3)
    deck = [(-1.8, 0.35), (-0.9, 0.7), (0, 0.82), (0.9, 0.7), (1.8, 0.35)]
    if ruined:
        p.poly([(-1.8, 0.3), (-0.55, 0.68), (-0.5, 0.85), (-1.8, 0.5)], weather(PLANK))
        p.poly([(0.7, 0.55), (1.8, 0.3), (1.8, 0.5), (0.75, 0.72)], weather(PLANK))
        p.poly([(-0.3, 0.15), (0.2, 0.05), (0.25, 0.2), (-0.25, 0.3)], weather(PLANK))
        p.line([(-1.7, 0.5), (-1.7, 1.0)], weather(WOOD), 0.08)
        p.line([(1.7, 0.5), (1.6, 0.85)], weather(WOOD), 0.08)
    else:
        p.poly(deck + [(1.8, 0.55), (0.9, 0.9), (0, 1.02), (-0.9, 0.9), (-1.8, 0.55)], PLANK)
        for x in (-1.35, -0.45, 0.45, 1.35):
            y = 0.82 - abs(x) * 0.27
            p.line([(x, y + 0.2), (x, y + 0.75)], WOOD, 0.07)
        p.line([(-1.8, 1.05), (-0.9, 1.55), (0, 1.7), (0.9, 1.55), (1.8, 1.05)], WOOD, 0.07)
        for x in (-1.8, 1.8):
            p.line([(x, 0.2), (x, 1.2)], shade(WOOD, -0.1), 0.12)


def wall(p, ruined):
    p.shadow(3.6)
    rows = 3
    for r in range(rows):
        for c in range(5):
            if ruined and (r == 2 and c in (1, 2, 3) or r == 1 and c == 2):
                continue
            offset = 0.35 if r % 2 else 0
            x = -1.75 + c * 0.7 + offset
            if x + 0.66 > 1.8:
                continue
            p.rect(x, r * 0.38, 0.66, 0.36, tone(STONE, ruined), radius=0.07, rim=False)
    if ruined:
        p.rubble(-0.8, 1.4, weather(STONE), 5)
        p.vines([(-1.7, 0.1), (-1.5, 0.6), (-1.6, 1.0)])
    else:
        p.rect(-1.8, 1.14, 3.6, 0.14, shade(STONE, 0.05), radius=0.05, rim=False)
        p.blob(1.7, 0.2, 0.22, LEAF)


def tower(p, ruined):
    p.shadow(2.0)
    lean = 0.5 if ruined else 0
    for x in (-0.6, 0.6):
        p.line([(x, 0), (x * 0.7 + lean, 2.6)], tone(WOOD, ruined), 0.13)
    p.line([(-0.55, 0.6), (0.45 + lean * 0.25, 1.6)], tone(WOOD, ruined), 0.06)
    p.line([(0.55, 0.6), (-0.45 + lean * 0.6, 1.6)], tone(WOOD, ruined), 0.06)
    p.rect(-0.75 + lean, 2.5, 1.5, 0.3, tone(PLANK, ruined), radius=0.05)
    if ruined:
        p.poly([(0.9, 0.1), (1.7, 0.3), (1.6, 0.5), (0.8, 0.3)], weather(THATCH))
        p.vines([(-0.6, 0.05), (-0.45, 0.9), (-0.5, 1.6)])
    else:
        for x in (-0.65, 0.65):
            p.line([(x, 2.8), (x, 3.3)], WOOD, 0.07)
        p.poly([(-0.95, 3.25), (0, 3.95), (0.95, 3.25)], THATCH)
        p.poly([(0, 3.95), (0, 4.0), (0.35, 3.85)], CORAL)


def house(p, ruined):
    p.shadow(3.2)
    p.rect(-1.3, 0, 2.6, 1.6, tone(PARCHMENT, ruined))
    p.rect(-0.3, 0, 0.6, 1.0, shade(WOOD, -0.15), radius=0.25)
    for x in (-0.9, 0.9):
        p.rect(x - 0.22, 0.8, 0.44, 0.44, INK if ruined else LAGOON, radius=0.06)
    if ruined:
        p.poly([(-1.55, 1.5), (-0.3, 2.55), (0.2, 2.1), (1.55, 1.5)], weather(CORAL))
        p.poly([(0.2, 2.1), (0.6, 1.85), (0.35, 1.7)], INK, opacity=0.7)
        p.vines([(-1.3, 0.1), (-1.05, 0.7), (-1.25, 1.2), (-0.8, 1.7), (-0.4, 2.2)])
        p.vines([(1.3, 0.2), (1.0, 0.9), (1.2, 1.4)])
    else:
        p.poly([(-1.6, 1.5), (0, 2.85), (1.6, 1.5)], CORAL)
        p.rect(-1.45, 0, 2.9, 0.14, WOOD, radius=0.04, rim=False)
        for x in (-1.4, 1.4):
            p.line([(x, 0.14), (x, 1.05)], WOOD, 0.07)
        p.rect(-1.5, 1.0, 3.0, 0.12, WOOD, radius=0.04, rim=False)
        p.blob(1.55, 0.25, 0.25, LEAF)
        p.circle(1.55, 0.45, 0.07, ORCHID)


def stairs(p, ruined):
    p.shadow(2.4)
    for i in range(5):
        w = 2.3 - i * 0.35
        if ruined and i in (2, 4):
            p.rect(-w / 2, i * 0.32, w * 0.45, 0.3, weather(STONE), radius=0.05, rim=False)
            continue
        p.rect(-w / 2, i * 0.32, w, 0.3, tone(STONE, ruined), radius=0.05)
    if ruined:
        p.line([(0.2, 0.3), (0.35, 0.6), (0.25, 0.85)], INK, 0.03, 0.6)
        p.rubble(0.7, 1.2, weather(STONE), 3)
        p.vines([(-1.1, 0.05), (-0.85, 0.45), (-0.6, 0.8)])


def gate(p, ruined):
    p.shadow(2.8)
    for x in (-1.0, 1.0):
        height = 2.3 if not (ruined and x > 0) else 1.4
        p.rect(x - 0.3, 0, 0.6, height, tone(STONE, ruined))
    if ruined:
        p.poly([(-0.2, 0.1), (1.3, 0.35), (1.25, 0.65), (-0.25, 0.4)], weather(STONE))
        p.vines([(-1.2, 0.1), (-0.9, 0.8), (-1.1, 1.5), (-0.85, 2.2)])
    else:
        p.rect(-1.4, 2.2, 2.8, 0.45, STONE)
        p.rect(-1.5, 2.62, 3.0, 0.2, GOLD, radius=0.06)
        p.circle(0, 2.42, 0.14, CORAL)
        p.line([(-0.7, 1.9), (0, 2.1), (0.7, 1.9)], GOLD, 0.06)


def statue(p, ruined):
    p.shadow(1.8)
    p.rect(-0.6, 0, 1.2, 0.6, tone(STONE, ruined))
    body = GOLD if not ruined else GREY
    if ruined:
        p.ellipse(0.2, 0.75, 0.55, 0.2, body)
        p.circle(-0.45, 0.78, 0.22, body)
        p.ellipse(0.85, 0.7, 0.3, 0.09, body)
        p.rubble(-0.8, 0.8, weather(STONE), 3)
        p.vines([(-0.6, 0.05), (-0.3, 0.45), (0.1, 0.55)])
    else:
        p.ellipse(0, 1.2, 0.42, 0.55, body)
        p.circle(0, 1.95, 0.36, body)
        for x in (-0.24, 0.24):
            p.poly([(x - 0.12, 2.15), (x + 0.12, 2.15), (x * 1.2, 2.45)], body)
        p.ellipse(0, 1.9, 0.3, 0.1, shade(GOLD, -0.35))
        p.circle(-0.12, 2.0, 0.05, INK)
        p.circle(0.12, 2.0, 0.05, INK)
        p.ellipse(0.5, 0.95, 0.12, 0.35, shade(GOLD, -0.1))


def temple(p, ruined):
    p.shadow(4.2, 0.3)
    for i, w in enumerate((4.0, 3.2, 2.4)):
        p.rect(-w / 2, i * 0.55, w, 0.55, tone(STONE, ruined))
    p.rect(-0.35, 0, 0.7, 0.9, INK, radius=0.3, opacity=0.85)
    if ruined:
        p.poly([(-1.0, 1.65), (-0.2, 2.3), (0.3, 1.9), (1.0, 1.65)], weather(STONE))
        p.vines([(-2.0, 0.05), (-1.7, 0.55), (-1.4, 1.1), (-1.0, 1.6), (-0.4, 2.1)])
        p.vines([(1.9, 0.1), (1.5, 0.7), (1.1, 1.3)])
        p.blob(1.7, 0.6, 0.35, JUNGLE)
        p.blob(-1.8, 1.0, 0.3, LEAF)
    else:
        for x in (-0.9, 0.9):
            p.rect(x - 0.14, 1.65, 0.28, 0.8, PARCHMENT, radius=0.05)
        p.poly([(-1.45, 2.4), (0, 3.55), (1.45, 2.4)], GOLD)
        p.circle(0, 3.6, 0.15, CORAL)
        p.line([(-1.2, 2.55), (1.2, 2.55)], shade(GOLD, -0.2), 0.05)
        p.blob(-2.0, 0.3, 0.25, LEAF)
        p.blob(2.0, 0.3, 0.25, LEAF)


def shrine(p, ruined):
    p.shadow(1.8)
    p.rect(-0.55, 0, 1.1, 0.45, tone(STONE, ruined))
    for x in (-0.45, 0.45):
        p.line([(x, 0.45), (x, 1.6 if not (ruined and x > 0) else 1.1)], tone(CORAL, ruined), 0.1)
    if ruined:
        p.poly([(-0.7, 1.5), (0, 1.95), (0.4, 1.6), (-0.3, 1.35)], weather(CORAL))
        p.ellipse(0.6, 0.1, 0.2, 0.12, weather(GOLD))
        p.vines([(-0.5, 0.05), (-0.4, 0.7), (-0.5, 1.3)])
    else:
        p.poly([(-0.8, 1.55), (0, 2.3), (0.8, 1.55)], CORAL)
        p.rect(-0.85, 1.5, 1.7, 0.12, GOLD, radius=0.04, rim=False)
        p.poly([(-0.15, 1.45), (0.15, 1.45), (0.1, 1.15), (-0.1, 1.15)], GOLD)
        p.ellipse(0, 0.6, 0.16, 0.06, INK)
        p.ellipse(0, 0.78, 0.11, 0.2, GOLD, opacity=0.9)
        p.ellipse(0, 0.74, 0.06, 0.11, CORAL)


def mill(p, ruined):
    p.shadow(2.8)
    p.rect(-1.2, 0, 1.5, 1.6, tone(STONE, ruined))
    p.rect(-0.7, 0, 0.5, 0.8, shade(WOOD, -0.15), radius=0.2)
    if ruined:
        p.poly([(-1.4, 1.5), (-0.6, 2.2), (-0.2, 1.8), (0.4, 1.5)], weather(WOOD))
        p.circle(0.85, 0.9, 0.7, weather(WOOD), opacity=0.35)
        p.line([(0.85, 0.9), (1.4, 1.3)], weather(WOOD), 0.09)
        p.line([(0.85, 0.9), (0.6, 0.3)], weather(WOOD), 0.09)
        p.rubble(0.5, 1.3, weather(PLANK), 3)
    else:
        p.poly([(-1.45, 1.5), (-0.45, 2.5), (0.55, 1.5)], WOOD)
        p.circle(0.85, 0.9, 0.75, PLANK, opacity=0.9)
        p.circle(0.85, 0.9, 0.55, shade(PLANK, 0.1))
        for k in range(8):
            import math
            a = k * math.pi / 4
            p.line([(0.85, 0.9), (0.85 + 0.72 * math.cos(a), 0.9 + 0.72 * math.sin(a))], WOOD, 0.06)
        p.circle(0.85, 0.9, 0.12, INK)


def baths(p, ruined):
    p.shadow(3.2, 0.3)
    for cx, rx in ((-0.8, 0.75), (0.85, 0.65)):
        p.ellipse(cx, 0.4, rx + 0.12, 0.32, tone(STONE, ruined))
        p.ellipse(cx, 0.45, rx - 0.05, 0.2, shade(MUD, -0.1) if ruined else LAGOON)
        if not ruined:
            for k in range(3):
                x = cx - 0.3 + k * 0.3
                p.line([(x, 0.6), (x + 0.1, 0.85), (x - 0.05, 1.05), (x + 0.08, 1.2)], PARCHMENT, 0.06, 0.6)
    if ruined:
        p.line([(-0.9, 0.3), (-0.7, 0.5), (-0.85, 0.6)], INK, 0.03, 0.6)
        p.rubble(-1.4, 1.4, weather(STONE), 4)
    else:
        p.blob(-1.6, 0.35, 0.22, LEAF)
        p.circle(1.55, 0.35, 0.15, ORCHID)


def forge(p, ruined):
    p.shadow(2.6)
    p.rect(-1.1, 0, 2.0, 1.2, tone(STONE, ruined))
    chimney = 2.4 if not ruined else 1.6
    p.rect(0.35, 1.0, 0.45, chimney - 1.0, tone(STONE, ruined), radius=0.05)
    p.rect(-0.75, 0.15, 0.8, 0.6, INK, radius=0.3)
    if ruined:
        p.rubble(0.6, 1.2, weather(STONE), 3)
        p.ellipse(-0.35, 0.25, 0.25, 0.06, GREY)
        p.vines([(-1.05, 0.05), (-0.8, 0.6), (-1.0, 1.1)])
    else:
        p.ellipse(-0.35, 0.35, 0.28, 0.16, CORAL)
        p.ellipse(-0.35, 0.4, 0.15, 0.12, GOLD)
        p.circle(-0.35, 0.45, 0.45, GOLD, opacity=0.2)
        p.rect(-1.3, 1.15, 1.5, 0.14, WOOD, radius=0.04, rim=False)
        p.rect(0.9, 0.0, 0.5, 0.35, INK, radius=0.08)
        p.rect(0.85, 0.33, 0.6, 0.12, shade(INK, 0.1), radius=0.04, rim=False)


# The highland's own props: dark basalt and black glass instead of the lagoon's pale stone.
BASALT = "#6A6470"
OBSIDIAN = "#3B3450"
ASH = "#B5AEA6"
EMBER = "#F07A3A"


def beacon(p, ruined):
    """A cairn of basalt on the summit with a fire bowl on top."""
    p.shadow(1.9)
    courses = [(-0.75, 0.0, 1.5, 0.42), (-0.62, 0.4, 1.24, 0.4), (-0.5, 0.78, 1.0, 0.38), (-0.38, 1.14, 0.76, 0.36)]
    for i, (left, bottom, width, height) in enumerate(courses):
        if ruined and i == 3:
            continue
        shift = 0.18 if ruined and i == 2 else 0
        p.rect(left + shift, bottom, width, height, tone(BASALT, ruined), radius=0.12)
        p.line([(left + shift + width * 0.35, bottom + 0.06), (left + shift + width * 0.4, bottom + height - 0.06)],
               shade(BASALT, -0.2), 0.03, 0.7)
    if ruined:
        p.rubble(-0.95, 0.95, weather(BASALT), 4)
        p.ellipse(0.65, 0.2, 0.32, 0.1, ASH)
        # The fire bowl lies cold on its side at the foot of the cairn.
        p.poly([(0.3, 0.05), (0.85, 0.1), (0.8, 0.45), (0.4, 0.5)], weather(GOLD))
        p.ellipse(0.6, 0.28, 0.12, 0.18, shade(ASH, -0.2))
    else:
        p.poly([(-0.55, 1.5), (0.55, 1.5), (0.4, 1.85), (-0.4, 1.85)], shade(INK, 0.15))
        p.rect(-0.6, 1.8, 1.2, 0.1, GOLD, radius=0.04, rim=False)
        p.poly([(-0.38, 1.9), (-0.2, 2.55), (0, 2.2), (0.12, 2.8), (0.25, 2.3), (0.38, 1.9)], EMBER)
        p.poly([(-0.2, 1.9), (-0.05, 2.35), (0.08, 2.15), (0.2, 1.9)], GOLD)
        p.circle(0, 2.25, 0.6, GOLD, opacity=0.18)


def fire_temple(p, ruined):
    """The highland's temple: a stepped basalt platform under a black-glass roof, its eternal
    flame in a gold bowl between two ember-veined columns."""
    p.shadow(4.0, 0.3)
    for i, (left, width) in enumerate(((-1.9, 3.8), (-1.55, 3.1), (-1.2, 2.4))):
        p.rect(left, i * 0.42, width, 0.42, tone(shade(BASALT, i * 0.05), ruined), radius=0.06)
        p.line([(left + 0.15, i * 0.42 + 0.38), (left + width - 0.15, i * 0.42 + 0.38)], shade(BASALT, 0.25), 0.03,
               0.7)
    p.rect(-0.3, 1.26, 0.6, 0.5, INK, radius=0.25, opacity=0.85)
    if ruined:
        # One column stands, the other lies broken; the roof has fallen in and the bowl is cold.
        p.rect(-0.98, 1.26, 0.3, 1.2, tone(OBSIDIAN, True), radius=0.05)
        p.poly([(0.5, 1.28), (1.5, 1.36), (1.46, 1.6), (0.46, 1.52)], weather(OBSIDIAN))
        p.poly([(-1.4, 2.4), (-0.4, 2.7), (0.2, 2.35), (-0.9, 2.2)], weather(OBSIDIAN))
        p.rubble(1.1, 1.7, weather(BASALT), 4)
        p.ellipse(0.0, 1.3, 0.42, 0.1, ASH)
        p.vines([(-1.8, 0.05), (-1.5, 0.5), (-1.2, 0.95)])
    else:
        for x in (-0.95, 0.95):
            p.rect(x - 0.16, 1.26, 0.32, 1.3, OBSIDIAN, radius=0.05)
            p.line([(x - 0.04, 1.36), (x + 0.04, 1.8), (x - 0.02, 2.3)], EMBER, 0.04, 0.9)
        p.poly([(-1.6, 2.5), (1.6, 2.5), (1.15, 2.95), (0, 3.45), (-1.15, 2.95)], OBSIDIAN)
        p.poly([(-1.35, 2.58), (0, 2.58), (0, 3.3), (-1.0, 2.92)], shade(OBSIDIAN, 0.3), opacity=0.5)
        p.circle(0, 3.45, 0.14, EMBER)
        p.poly([(-0.42, 1.78), (0.42, 1.78), (0.3, 2.02), (-0.3, 2.02)], GOLD)
        p.poly([(-0.26, 2.02), (-0.12, 2.45), (0.0, 2.2), (0.1, 2.55), (0.24, 2.02)], EMBER)
        p.poly([(-0.12, 2.02), (0.0, 2.3), (0.12, 2.02)], GOLD)
        p.circle(0, 2.2, 0.55, GOLD, opacity=0.18)


def terraces(p, ruined):
    """Two steps of dark volcanic soil held by basalt kerbs, planted in rows."""
    p.shadow(3.2, 0.3)
    for step, (left, bottom, width) in enumerate(((-1.05, 0.62, 2.1), (-1.55, 0.0, 3.1))):
        p.rect(left, bottom + 0.12, width, 0.5, shade(MUD, -0.08) if not ruined else ASH, radius=0.1, rim=False)
        for k in range(int(width / 0.42)):
            x = left + 0.05 + k * 0.42
            if ruined and (k + step) % 3 == 1:
                continue
            p.rect(x, bottom, 0.38, 0.22, tone(BASALT, ruined), radius=0.08, rim=False)
        if ruined:
            p.line([(left + 0.3, bottom + 0.4), (left + 0.6, bottom + 0.5), (left + 0.9, bottom + 0.38)],
                   shade(ASH, -0.25), 0.04)
        else:
            for k in range(int(width / 0.5)):
                x = left + 0.3 + k * 0.5
                p.blob(x, bottom + 0.42, 0.15, LEAF)
                if k % 2 == 0:
                    p.circle(x + 0.06, bottom + 0.58, 0.06, (GOLD, CORAL)[(k // 2 + step) % 2])
    if ruined:
        p.rubble(0.7, 1.5, weather(BASALT), 3)
        p.blob(1.2, 0.75, 0.12, weather(LEAF))


def terrace_wall(p, ruined):
    """Dry-stone courses of uneven basalt blocks under flat capstones."""
    p.shadow(3.6)
    blocks = [(-1.8, 0.0, 0.8, 0.45), (-0.98, 0.0, 0.62, 0.5), (-0.34, 0.0, 0.86, 0.42), (0.54, 0.0, 0.6, 0.48),
              (1.16, 0.0, 0.64, 0.44), (-1.7, 0.46, 0.62, 0.42), (-1.06, 0.48, 0.9, 0.4), (-0.14, 0.44, 0.58, 0.44),
              (0.46, 0.46, 0.78, 0.4), (1.26, 0.46, 0.5, 0.42)]
    for i, (left, bottom, width, height) in enumerate(blocks):
        if ruined and i in (6, 7, 8):
            continue
        lean = 0.04 if i % 2 else -0.04
        p.poly([(left, bottom), (left + width, bottom), (left + width - lean, bottom + height),
                (left + 0.06 + lean, bottom + height + 0.02)], tone(shade(BASALT, (i % 3 - 1) * 0.06), ruined))
    if ruined:
        p.rubble(-1.0, 1.3, weather(BASALT), 6)
        p.ellipse(0.2, 0.95, 0.5, 0.08, ASH, opacity=0.8)
    else:
        for left in (-1.85, -0.6, 0.65):
            p.rect(left, 0.9, 1.22, 0.16, shade(BASALT, 0.12), radius=0.05)
        p.blob(-1.75, 1.1, 0.16, LEAF)
        p.blob(1.7, 0.2, 0.2, LEAF)


def obsidian_gate(p, ruined):
    """An arch of black volcanic glass with a glowing ember stone in its lintel."""
    p.shadow(2.8)

    def pillar(cx, top):
        p.poly([(cx - 0.32, 0), (cx + 0.32, 0), (cx + 0.26, top), (cx, top + 0.2), (cx - 0.26, top)],
               tone(OBSIDIAN, ruined))
        # A light facet along the side the sun falls on.
        p.poly([(cx - 0.22, 0.1), (cx - 0.08, 0.1), (cx - 0.06, top - 0.1), (cx - 0.18, top - 0.15)],
               shade(OBSIDIAN, 0.35), opacity=0.55)

    pillar(-1.05, 2.15)
    pillar(1.05, 2.15 if not ruined else 1.1)
    if ruined:
        p.poly([(0.1, 0.05), (1.5, 0.25), (1.42, 0.5), (0.05, 0.32)], weather(OBSIDIAN))
        p.line([(-1.1, 0.6), (-0.95, 1.1), (-1.12, 1.5)], ASH, 0.04)
        p.rubble(-0.6, 0.6, weather(OBSIDIAN), 3)
    else:
        p.poly([(-1.5, 2.2), (1.5, 2.2), (1.2, 2.62), (0, 2.9), (-1.2, 2.62)], OBSIDIAN)
        p.poly([(-1.3, 2.28), (0, 2.28), (0, 2.8), (-1.1, 2.56)], shade(OBSIDIAN, 0.3), opacity=0.5)
        p.circle(0, 2.5, 0.17, EMBER)
        p.circle(0, 2.5, 0.32, GOLD, opacity=0.25)
        for x, y in ((-1.15, 1.6), (0.95, 0.9), (1.12, 1.75)):
            p.poly([(x, y + 0.09), (x + 0.05, y), (x, y - 0.09), (x - 0.05, y)], PARCHMENT, opacity=0.9)



def gorge_bridge(p, ruined):
    """A basalt arch over the gorge, where the fire burnt the wooden bridge: black-glass capstones
    along its parapet and an ember lantern at each end."""
    p.shadow(3.6, 0.3)
    p.ellipse(0, 0.2, 1.05 if not ruined else 1.5, 0.18, LAGOON, opacity=0.5)
    if ruined:
        # Two stumps of the old piers, the deck's charred beams fallen between them.
        p.poly([(-1.9, 0), (-1.2, 0), (-1.05, 0.35), (-0.85, 0.5), (-1.1, 0.75), (-1.9, 0.75)], weather(BASALT))
        p.poly([(1.9, 0), (1.2, 0), (1.05, 0.3), (0.95, 0.45), (1.3, 0.6), (1.9, 0.65)], weather(BASALT))
        for left in (-1.9, 1.25):
            p.line([(left + 0.1, 0.38), (left + 0.55, 0.4)], shade(BASALT, -0.2), 0.03, 0.7)
        p.poly([(-1.1, 0.7), (-0.1, 0.25), (-0.05, 0.4), (-1.05, 0.84)], shade(INK, 0.08))
        p.poly([(0.35, 0.1), (1.0, 0.36), (0.97, 0.48), (0.32, 0.22)], shade(INK, 0.08))
        p.rubble(-0.45, 0.55, weather(BASALT), 4)
        p.ellipse(-1.45, 0.78, 0.38, 0.07, ASH)
        p.ellipse(1.55, 0.67, 0.3, 0.06, ASH)
    else:
        arch = [(-1.25, 0), (-1.1, 0.32), (-0.72, 0.58), (0, 0.7), (0.72, 0.58), (1.1, 0.32), (1.25, 0)]
        deck = [(1.9, 0.75), (0.9, 1.02), (0, 1.12), (-0.9, 1.02), (-1.9, 0.75)]
        p.poly([(-1.9, 0)] + arch + [(1.9, 0)] + deck, BASALT)
        # The arch's wedge stones, and the courses of the piers beside it.
        for (ax, ay), (ox, oy) in zip(arch[1:-1], [(-1.45, 0.5), (-0.95, 0.86), (0, 0.98), (0.95, 0.86),
                                                   (1.45, 0.5)]):
            p.line([(ax, ay), (ox, oy)], shade(BASALT, -0.2), 0.03, 0.8)
        for x in (-1.6, 1.6):
            p.line([(x - 0.25, 0.35), (x + 0.25, 0.35)], shade(BASALT, -0.2), 0.03, 0.7)
        p.poly([(-1.95, 0.7), (-0.9, 0.98), (0, 1.08), (0.9, 0.98), (1.95, 0.7), (1.95, 0.9), (0.9, 1.18),
                (0, 1.28), (-0.9, 1.18), (-1.95, 0.9)], OBSIDIAN)
        p.line([(-1.85, 0.87), (-0.9, 1.13), (0, 1.23), (0.9, 1.13), (1.85, 0.87)], shade(OBSIDIAN, 0.35), 0.03, 0.7)
        for x in (-1.72, 1.72):
            p.rect(x - 0.07, 0.85, 0.14, 0.6, OBSIDIAN, radius=0.03, rim=False)
            p.rect(x - 0.13, 1.42, 0.26, 0.24, EMBER, radius=0.06)
            p.rect(x - 0.07, 1.47, 0.14, 0.14, GOLD, radius=0.03, rim=False)
            p.circle(x, 1.54, 0.3, GOLD, opacity=0.2)


def miner_hut(p, ruined):
    """A miner's cottage of basalt blocks under a roof of black slates, its window lit, a pickaxe
    against the wall and a heap of ore with gold in it."""
    p.shadow(2.8)
    if ruined:
        p.rect(0.55, 0.6, 0.3, 0.55, weather(BASALT), radius=0.04)
        p.poly([(-1.05, 0), (-1.1, 1.05), (-0.5, 1.2), (-0.1, 0.8), (0.5, 0.9), (1.0, 0.6), (1.05, 0)],
               weather(BASALT))
        for y, x0, x1 in ((0.42, -1.0, 1.0), (0.84, -1.05, -0.15)):
            p.line([(x0, y), (x1, y)], shade(BASALT, -0.22), 0.03, 0.7)
        p.rect(-0.3, 0, 0.55, 0.75, INK, radius=0.2, opacity=0.75, rim=False)
        p.poly([(-1.45, 0.85), (-0.3, 1.55), (0.2, 1.15), (-0.8, 0.65)], weather(OBSIDIAN))
        p.poly([(0.35, 0.05), (1.35, 0.3), (1.3, 0.5), (0.3, 0.25)], weather(OBSIDIAN))
        p.ellipse(0.55, 0.1, 0.75, 0.12, ASH)
        p.rubble(-1.35, -0.9, weather(BASALT), 3)
        p.line([(-1.25, 0.08), (-0.55, 0.2)], weather(WOOD), 0.06)
    else:
        p.rect(0.55, 1.3, 0.3, 0.95, BASALT, radius=0.04)
        p.ellipse(0.7, 2.25, 0.12, 0.05, EMBER, opacity=0.8)
        p.rect(-1.05, 0, 2.1, 1.25, BASALT)
        for row, y in enumerate((0.42, 0.84)):
            p.line([(-1.0, y), (1.0, y)], shade(BASALT, -0.22), 0.03, 0.7)
            for x in ((-0.6, 0.35, 0.85) if row else (-0.8, 0.05, 0.6)):
                p.line([(x, y), (x, y + 0.4)], shade(BASALT, -0.22), 0.03, 0.7)
        p.poly([(-1.35, 1.1), (0, 2.2), (1.35, 1.1)], OBSIDIAN)
        for i in range(4):
            y = 1.3 + i * 0.22
            half = 1.1 - i * 0.27
            p.line([(-half, y), (half, y)], shade(OBSIDIAN, 0.3), 0.03, 0.8)
        p.rect(-0.3, 0, 0.55, 0.85, shade(WOOD, -0.2), radius=0.22)
        p.rect(0.45, 0.5, 0.38, 0.34, GOLD, radius=0.06)
        p.line([(0.64, 0.52), (0.64, 0.82)], shade(WOOD, -0.2), 0.04)
        p.circle(0.64, 0.67, 0.4, GOLD, opacity=0.18)
        p.line([(-1.32, 0.02), (-1.08, 0.95)], WOOD, 0.06)
        p.line([(-1.42, 0.78), (-1.12, 0.98), (-0.82, 0.9)], ASH, 0.08)
        for x, y, r in ((1.15, 0.12, 0.16), (1.38, 0.1, 0.12), (1.26, 0.26, 0.12)):
            p.ellipse(x, y, r, r * 0.75, shade(BASALT, -0.05))
        for x, y in ((1.12, 0.16), (1.3, 0.3), (1.4, 0.12)):
            p.circle(x, y, 0.035, GOLD)


def stone_path(p, ruined):
    """Hexagonal slabs of basalt, the tops of the rock's columns, set in dark earth; the ruin lies
    under a drift of ash with a slab or two showing."""

    def slab(cx, cy, r, colour):
        p.poly([(cx - r, cy), (cx - r / 2, cy + r * 0.45), (cx + r / 2, cy + r * 0.45), (cx + r, cy),
                (cx + r / 2, cy - r * 0.45), (cx - r / 2, cy - r * 0.45)], colour)

    p.ellipse(0, 0.35, 1.75, 0.32, shade(MUD, -0.18))
    if ruined:
        slab(-1.0, 0.36, 0.22, weather(BASALT))
        slab(0.85, 0.32, 0.2, weather(BASALT))
        drifts = ((-1.45, 0.34, 0.32, 0.13, -0.08), (-0.45, 0.38, 0.48, 0.17, 0), (0.2, 0.3, 0.36, 0.13, 0.06),
                  (1.3, 0.38, 0.38, 0.14, -0.04), (-0.2, 0.5, 0.26, 0.08, 0.12))
        for x, y, rx, ry, k in drifts:
            p.ellipse(x, y, rx, ry, shade(ASH, k))
        p.line([(-0.8, 0.4), (-0.45, 0.46), (-0.1, 0.41)], shade(ASH, -0.2), 0.03, 0.7)
        p.line([(1.05, 0.36), (1.35, 0.43), (1.6, 0.37)], shade(ASH, -0.2), 0.03, 0.7)
    else:
        for x, y in ((-1.25, 0.36), (-0.62, 0.3), (0.0, 0.4), (0.62, 0.31), (1.24, 0.37)):
            slab(x, y, 0.26, BASALT)
        for x, y in ((-0.93, 0.47), (0.31, 0.22), (0.93, 0.48)):
            p.circle(x, y, 0.035, EMBER, opacity=0.85)
        p.blob(-1.75, 0.3, 0.14, LEAF)
        p.blob(1.78, 0.32, 0.14, LEAF)


def lookout(p, ruined):
    """A tapering tower of basalt courses with a slit window, a black-glass roof on posts over its
    platform and a lantern under it; short enough to stand below the ridge's crest."""
    p.shadow(2.0)
    if ruined:
        p.poly([(-0.7, 0), (0.7, 0), (0.62, 1.1), (0.3, 1.35), (0.0, 1.15), (-0.35, 1.45), (-0.6, 1.25)],
               weather(BASALT))
        for y in (0.45, 0.9):
            half = 0.7 - y * 0.08
            p.line([(-half + 0.05, y), (half - 0.05, y)], shade(BASALT, -0.22), 0.03, 0.7)
        p.rect(-0.2, 0, 0.4, 0.6, INK, radius=0.18, opacity=0.75, rim=False)
        p.poly([(0.55, 0.02), (1.05, 0.08), (1.0, 0.28), (0.5, 0.22)], weather(OBSIDIAN))
        p.rubble(-1.0, -0.6, weather(BASALT), 3)
        p.ellipse(0.1, 1.22, 0.22, 0.05, ASH)
    else:
        p.poly([(-0.7, 0), (0.7, 0), (0.55, 1.8), (-0.55, 1.8)], BASALT)
        for i, y in enumerate((0.45, 0.9, 1.35)):
            half = 0.7 - y * 0.08
            p.line([(-half + 0.05, y), (half - 0.05, y)], shade(BASALT, -0.22), 0.03, 0.7)
            x = -0.2 if i % 2 else 0.25
            p.line([(x, y), (x, y + 0.45)], shade(BASALT, -0.22), 0.03, 0.7)
        p.rect(-0.2, 0, 0.4, 0.6, shade(WOOD, -0.2), radius=0.18)
        p.rect(-0.06, 1.0, 0.12, 0.36, INK, radius=0.05, rim=False)
        p.rect(-0.82, 1.78, 1.64, 0.22, OBSIDIAN, radius=0.05)
        for x in (-0.58, 0.58):
            p.line([(x, 2.0), (x, 2.4)], OBSIDIAN, 0.08)
        p.line([(0, 2.42), (0, 2.25)], INK, 0.025)
        p.rect(-0.1, 2.06, 0.2, 0.2, EMBER, radius=0.05, rim=False)
        p.circle(0, 2.16, 0.32, GOLD, opacity=0.2)
        p.poly([(-0.8, 2.36), (0, 2.72), (0.8, 2.36)], OBSIDIAN)
        p.poly([(-0.6, 2.41), (0, 2.41), (0, 2.64)], shade(OBSIDIAN, 0.3), opacity=0.5)


# The pictures are drawn at this share of their design size, so that both stages of every prop
# share one atlas page; the maps place them at the size they are drawn.
SCALE = 0.8

# name: (width, height, draw); sizes in world units.
PROPS = {
    "pier": (4.0, 2.3, pier),
    "hut": (3.0, 2.7, hut),
    "boat": (3.2, 2.6, boat),
    "lighthouse": (2.0, 4.45, lighthouse),
    "path": (3.8, 0.8, path),
    "nets": (3.0, 1.7, nets),
    "garden": (3.2, 1.0, garden),
    "market": (3.5, 2.2, market),
    "well": (1.8, 2.25, well),
    "bridge": (3.8, 1.8, bridge),
    "wall": (3.7, 1.35, wall),
    "tower": (2.2, 4.05, tower),
    "house": (3.4, 2.95, house),
    "stairs": (2.4, 1.65, stairs),
    "gate": (3.1, 2.9, gate),
    "statue": (2.0, 2.55, statue),
    "temple": (4.3, 3.8, temple),
    "shrine": (1.9, 2.35, shrine),
    "mill": (3.0, 2.6, mill),
    "baths": (3.3, 1.3, baths),
    "forge": (2.9, 2.5, forge),
    "beacon": (2.0, 3.0, beacon),
    "fire_temple": (4.1, 3.6, fire_temple),
    "terraces": (3.3, 1.5, terraces),
    "terrace_wall": (3.8, 1.25, terrace_wall),
    "obsidian_gate": (3.1, 3.0, obsidian_gate),
    "gorge_bridge": (3.8, 1.8, gorge_bridge),
    "miner_hut": (3.0, 2.7, miner_hut),
    "stone_path": (3.8, 0.8, stone_path),
    "lookout": (2.2, 2.75, lookout),
}


def main():
    root = os.path.dirname(HERE)
    pictures = os.path.join(root, "pictures")
    os.makedirs(pictures, exist_ok=True)
    pivots = {}
    for name, (width, height, draw) in PROPS.items():
        for stage in ("ruined", "restored"):
            picture = f"prop_{name}_{stage}"
            prop = Prop(picture, width, height)
            draw(prop, stage == "ruined")
            with open(os.path.join(pictures, picture + ".svg"), "w") as f:
                f.write(prop.svg())
            pivots[picture] = {"Scale": SCALE, "Pivot": prop.pivot()}
    feature_path = os.path.join(root, "feature.json")
    feature = {}
    if os.path.exists(feature_path):
        with open(feature_path) as f:
            feature = json.load(f)
    feature.setdefault("Pictures", {}).update(pivots)
    with open(feature_path, "w") as f:
        json.dump(feature, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
