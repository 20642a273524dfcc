#!/usr/bin/env python3
"""Writes the season pass's own screens into ../pictures, ../templates and ../settings: the track
(its seaside tiles, the reward plates of both rows, the milestones, the palms, the start gate, the
two cars and the final prize), the location's four panels and its play button, the daily-missions
popup with its three rows, the mission badges' pictures, and the map's sidebar icon of the pass.
World pieces are in world units (100 pixels a unit); interface pieces in canvas pixels of the
1920 x 1080 reference screen. Child names are the ones the code looks up. Run from this folder.
"""
import copy
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "pictures")
# What the map's sidebar shows of the pass (its icon, the padlock and the mission preview's badges)
# goes into the events' atlas, which the map holds anyway, so the pass's own large atlas is in
# the driver only while the pass's screens show.
MAP_PICTURES = os.path.join(HERE, "..", "..", "events", "pictures")


def pictures_of(name):
    on_map = name in ("adventure_battlepass_icon", "battlepass_lock") or name.startswith("battlepass_task_")
    return MAP_PICTURES if on_map else PICTURES
TEMPLATES = os.path.join(HERE, "..", "templates")
SETTINGS = os.path.join(HERE, "..", "settings")
HUD_TEMPLATES = os.path.join(HERE, "..", "..", "hud", "templates")
sys.path.insert(0, os.path.join(HERE, "..", "..", "popups", "recipes"))
from make_templates import rect, use  # noqa: E402
INK, WOOD, WOOD_LO, SAND, GOLD, GOLD_LO, LEAF, LEAF_LO, LAGOON, LAGOON_LO, CORAL, CORAL_LO = (
    "#3A2A1E", "#9A5B2E", "#6B3A19", "#F6DFA4", "#FFC533", "#A8620F", "#5CB947", "#1F6B45", "#2FB5D6", "#16708A",
    "#F0564A", "#B8302A")
ORCHID, ORCHID_LO, SILVER, SILVER_LO = "#B36AD9", "#6E2F94", "#D9E2EA", "#6F8796"
FONT = 'font-family="DejaVu Sans" font-weight="bold" text-anchor="middle"'
SHADOW = ('<filter id="s" x="-20%" y="-20%" width="140%" height="150%"><feGaussianBlur in="SourceAlpha" '
          'stdDeviation="3"/><feOffset dy="4"/><feComponentTransfer><feFuncA type="linear" slope="0.35"/>'
          '</feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')

# The track, in world units: the golden row above the road, the free row below it.
TILE_W = 12.0
TOP_Y, ROAD_Y, MARKER_Y, BOTTOM_Y = 2.4, -0.35, -1.45, -3.45
STEP = 3.6
REWARD_W = 2.6
FIRST = 3.4  # the first reward tile's left edge
THRESHOLDS = 31  # reward tiles: one per threshold of the pass's tracks
TRACK_END = FIRST + THRESHOLDS * STEP + 4.6
PASS_FROM_LEVEL = 6
TILES = math.ceil((TRACK_END + 2) / TILE_W)
# The play sign's height on the screen, as a share of it: over the road, below the golden row.
PLAY_Y = 0.525
# The sign: a wooden plate with its caption along the top and the play button under it.
PLAY_SIGN_W, PLAY_SIGN_H = 370, 198


def svg(name, w, h, body, defs=""):
    folder = pictures_of(name)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'<defs>{SHADOW}{defs}</defs>{body}</svg>\n')


def grad(gid, top, bottom, x2=0, y2=1):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def shine(x, y, rx, ry, angle=-20, opacity=0.35):
    return (f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#FFFFFF" fill-opacity="{opacity}" '
            f'transform="rotate({angle} {x} {y})"/>')


# ---- the track's pictures ----

def tile(name, seed):
    """One screen of seaside: sky, sea, dunes and the sandy road. Drawn at half size (scale 2); every
    band meets its neighbour at both edges, so the tiles line up in any order."""
    w, h = 600, 540
    ground = 270 - ROAD_Y * 50  # the road's centre in tile pixels
    hills = []
    for i, (cx, r, colour) in enumerate([(110 + seed * 40, 120, "#9ADB7A"), (330 - seed * 30, 160, "#86CF67"),
                                        (520 + seed * 20, 110, "#9ADB7A")]):
        hills.append(f'<ellipse cx="{cx}" cy="{ground - 40}" rx="{r + 60}" ry="{r * 0.55}" fill="{colour}"/>')
    clouds = "".join(
        f'<g fill="#FFFFFF" fill-opacity="0.9"><ellipse cx="{x}" cy="{y}" rx="46" ry="18"/>'
        f'<ellipse cx="{x + 30}" cy="{y - 12}" rx="30" ry="18"/><ellipse cx="{x - 26}" cy="{y - 6}" rx="24" ry="14"/></g>'
        for x, y in [(120 + seed * 90, 46), (420 - seed * 60, 86)])
    waves = "".join(f'<path d="M{x} {y} q14 -6 28 0" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="3" fill="none"/>'
                    for x, y in [(60 + seed * 25, 150), (250, 162), (470 - seed * 30, 148), (360, 140)])
    dashes = "".join(f'<rect x="{x}" y="{ground - 2}" width="34" height="5" rx="2" fill="#FFFFFF" fill-opacity="0.7"/>'
                     for x in range(8, w, 75))
    flowers = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{c}"/><circle cx="{x}" cy="{y}" r="2" fill="{GOLD}"/>'
                      for x, y, c in [(70 + seed * 50, 420, CORAL), (200, 470, "#FFFFFF"), (330 + seed * 40, 440, ORCHID),
                                      (500, 490, CORAL), (560 - seed * 60, 410, "#FFFFFF")])
    svg(name, w, h,
        f'<rect width="{w}" height="{h}" fill="url(#sky)"/>{clouds}'
        f'<rect y="128" width="{w}" height="60" fill="url(#sea)"/>{waves}'
        f'<rect y="180" width="{w}" height="14" fill="#F3E0A6"/>'
        f'{"".join(hills)}'
        f'<rect y="{ground - 70}" width="{w}" height="{h - ground + 70}" fill="url(#grass)"/>'
        f'<rect y="{ground - 26}" width="{w}" height="52" fill="#E9C98A"/>'
        f'<rect y="{ground - 26}" width="{w}" height="5" fill="#C9A266"/>'
        f'<rect y="{ground + 21}" width="{w}" height="5" fill="#C9A266"/>{dashes}{flowers}',
        grad("sky", "#7FD0EE", "#D6F3FB") + grad("sea", "#2FB5D6", "#1A8DB0") + grad("grass", "#8CD46F", "#5CB947"))


def plate(name, top, bottom, rim):
    """A reward plate: a rounded card with a soft inner glow and a rim."""
    svg(name, 260, 230,
        f'<g filter="url(#s)"><rect x="10" y="8" width="240" height="208" rx="34" fill="{rim}"/>'
        f'<rect x="20" y="18" width="220" height="188" rx="26" fill="url(#p)"/></g>'
        f'<ellipse cx="130" cy="112" rx="86" ry="70" fill="#FFFFFF" fill-opacity="0.25"/>'
        + shine(70, 40, 40, 10), grad("p", top, bottom))


def padlock(name):
    svg(name, 84, 96,
        f'<g filter="url(#s)"><path d="M22 44 V30 Q22 8 42 8 Q62 8 62 30 V44" fill="none" stroke="{SILVER_LO}" '
        f'stroke-width="10"/><rect x="10" y="40" width="64" height="48" rx="10" fill="url(#l)" stroke="{INK}" '
        f'stroke-width="4"/><circle cx="42" cy="60" r="7" fill="{INK}"/><rect x="39" y="62" width="6" height="14" '
        f'rx="2" fill="{INK}"/></g>', grad("l", "#FFE27A", GOLD_LO))


def check(name):
    svg(name, 96, 96,
        f'<g filter="url(#s)"><circle cx="48" cy="46" r="40" fill="{LEAF_LO}"/><circle cx="48" cy="46" r="33" '
        f'fill="url(#c)"/><path d="M30 47 L43 60 L67 34" fill="none" stroke="#FFFFFF" stroke-width="10" '
        f'stroke-linecap="round" stroke-linejoin="round"/></g>', grad("c", "#9BE07F", LEAF))


def marker(name):
    """A milestone: a round sign on a short post, the number goes on its face."""
    svg(name, 120, 150,
        f'<rect x="54" y="80" width="12" height="64" rx="4" fill="{WOOD_LO}"/>'
        f'<g filter="url(#s)"><circle cx="60" cy="56" r="50" fill="{LAGOON_LO}"/>'
        f'<circle cx="60" cy="56" r="42" fill="#FFFFFF"/></g>' + shine(42, 30, 18, 7))


def car_body(trim, roof):
    """The car's body seen from the side, filled with the gradient "b"."""
    return (f'<g filter="url(#s)">'
        f'<path d="M18 104 Q14 70 44 64 L84 60 Q100 24 140 22 L176 22 Q196 24 206 58 L232 64 Q252 70 248 104 Z" '
        f'fill="url(#b)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
        f'<path d="M98 58 Q110 34 138 32 L170 32 Q186 34 192 58 Z" fill="#CFF3FB" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M146 32 V58" stroke="{INK}" stroke-width="4"/>'
        f'<rect x="18" y="86" width="230" height="14" rx="6" fill="{trim}"/>'
        f'<circle cx="236" cy="76" r="8" fill="#FFF4C2" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="20" y="70" width="16" height="10" rx="3" fill="{CORAL}"/>'
        f'<rect x="112" y="14" width="60" height="10" rx="5" fill="{roof}"/>'
        f'</g>' + shine(120, 44, 46, 8, -6, 0.3))


def car(name, body_top, body_bottom, trim, roof):
    """A little open car seen from the side, without its wheels (they turn on their own)."""
    svg(name, 260, 150, car_body(trim, roof), grad("b", body_top, body_bottom))


def wheel_shape(cx, cy, r):
    k = r / 28
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{INK}"/><circle cx="{cx}" cy="{cy}" r="{15 * k:.1f}" fill="{SILVER}"/>'
            f'<path d="M{cx} {cy - 14 * k:.1f} V{cy + 14 * k:.1f} M{cx - 14 * k:.1f} {cy} H{cx + 14 * k:.1f}" '
            f'stroke="{SILVER_LO}" stroke-width="{5 * k:.1f}" stroke-linecap="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{5 * k:.1f}" fill="{SILVER_LO}"/>')


def car_picture(name, body_top, body_bottom, trim, roof):
    """The whole car, wheels on, as a still picture for the pages that explain the track."""
    svg(name, 260, 150, car_body(trim, roof) + wheel_shape(64, 112, 26) + wheel_shape(196, 112, 26),
        grad("b", body_top, body_bottom))


def wheel(name):
    svg(name, 64, 64,
        f'<circle cx="32" cy="32" r="28" fill="{INK}"/><circle cx="32" cy="32" r="15" fill="{SILVER}"/>'
        f'<path d="M32 18 V46 M18 32 H46" stroke="{SILVER_LO}" stroke-width="5" stroke-linecap="round"/>'
        f'<circle cx="32" cy="32" r="5" fill="{SILVER_LO}"/>')


def palm(name):
    leaves = "".join(
        f'<path d="M100 70 Q{100 + dx * 0.5} {70 + dy * 0.2 - 30} {100 + dx} {70 + dy} Q{100 + dx * 0.4} {70 + dy * 0.5} 100 78 Z" '
        f'fill="{c}" stroke="{LEAF_LO}" stroke-width="3"/>'
        for dx, dy, c in [(-90, 30, LEAF), (90, 30, LEAF), (-70, -30, "#7ED060"), (70, -30, "#7ED060"), (0, -60, LEAF)])
    svg(name, 200, 340,
        f'<path d="M96 330 Q84 200 100 74 L110 76 Q100 200 116 330 Z" fill="url(#t)" stroke="{WOOD_LO}" stroke-width="4"/>'
        + "".join(f'<path d="M{92 + i * 0.8} {300 - i * 40} h20" stroke="{WOOD_LO}" stroke-width="3"/>' for i in range(6))
        + leaves + f'<circle cx="94" cy="84" r="9" fill="{WOOD}"/><circle cx="108" cy="86" r="9" fill="{WOOD_LO}"/>',
        grad("t", "#C98A52", WOOD, 1, 0))


def bush(name):
    svg(name, 190, 110,
        f'<g filter="url(#s)"><ellipse cx="60" cy="70" rx="52" ry="36" fill="{LEAF}"/>'
        f'<ellipse cx="120" cy="62" rx="58" ry="44" fill="#6CC454"/><ellipse cx="95" cy="80" rx="70" ry="26" fill="{LEAF}"/></g>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="{c}"/>' for x, y, c in
                  [(50, 58, CORAL), (110, 44, "#FFFFFF"), (140, 70, CORAL), (84, 76, "#FFFFFF")]))


def gate(name):
    """The start: a wooden arch with a chequered banner."""
    checks = "".join(f'<rect x="{40 + i * 22}" y="{30 + (j * 20)}" width="22" height="20" fill="{INK if (i + j) % 2 else "#FFFFFF"}"/>'
                     for i in range(10) for j in range(2))
    svg(name, 300, 320,
        f'<g filter="url(#s)"><rect x="24" y="20" width="22" height="296" rx="6" fill="{WOOD}" stroke="{WOOD_LO}" '
        f'stroke-width="4"/><rect x="254" y="20" width="22" height="296" rx="6" fill="{WOOD}" stroke="{WOOD_LO}" '
        f'stroke-width="4"/><rect x="36" y="26" width="228" height="48" rx="6" fill="#FFFFFF" stroke="{INK}" '
        f'stroke-width="4"/>{checks}</g>'
        f'<path d="M35 10 L35 -4 L60 4 Z" fill="{CORAL}"/><path d="M265 10 L265 -4 L290 4 Z" fill="{CORAL}"/>')


def glow(name):
    rays = "".join(f'<path d="M200 200 L{200 + 190 * math.cos(a):.1f} {200 + 190 * math.sin(a):.1f} '
                   f'L{200 + 190 * math.cos(a + 0.2):.1f} {200 + 190 * math.sin(a + 0.2):.1f} Z" fill="#FFF4C2" '
                   f'fill-opacity="0.55"/>' for a in [k * math.pi / 7 for k in range(14)])
    svg(name, 400, 400, f'<circle cx="200" cy="200" r="180" fill="url(#g)"/>{rays}',
        '<radialGradient id="g"><stop offset="0" stop-color="#FFF4C2" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#FFC533" stop-opacity="0"/></radialGradient>')


# ---- interface pictures ----

def medal(name):
    """The points medal of a mission: a gold star coin on a ribbon."""
    star = " ".join(f'{48 + (24 if k % 2 == 0 else 11) * math.sin(k * math.pi / 5):.1f},'
                    f'{50 - (24 if k % 2 == 0 else 11) * math.cos(k * math.pi / 5):.1f}' for k in range(10))
    svg(name, 96, 96,
        f'<g filter="url(#s)"><circle cx="48" cy="48" r="40" fill="{GOLD_LO}"/><circle cx="48" cy="48" r="33" '
        f'fill="url(#m)"/><polygon points="{star}" fill="#FFF4C2" stroke="{GOLD_LO}" stroke-width="3" '
        f'stroke-linejoin="round"/></g>' + shine(34, 28, 12, 5), grad("m", "#FFE27A", GOLD))


def level_star(name):
    star = " ".join(f'{60 + (56 if k % 2 == 0 else 30) * math.sin(k * math.pi / 5):.1f},'
                    f'{64 - (56 if k % 2 == 0 else 30) * math.cos(k * math.pi / 5):.1f}' for k in range(10))
    svg(name, 120, 124, f'<g filter="url(#s)"><polygon points="{star}" fill="url(#m)" stroke="{ORCHID_LO}" '
                        f'stroke-width="6" stroke-linejoin="round"/></g>', grad("m", "#E3B3F5", ORCHID))


def missions_icon(name):
    """A clipboard with ticked lines."""
    lines = "".join(f'<path d="M36 {48 + i * 26} l8 8 l14 -16" fill="none" stroke="{LEAF}" stroke-width="6" '
                    f'stroke-linecap="round"/><rect x="66" y="{46 + i * 26}" width="40" height="8" rx="4" fill="{SILVER_LO}"/>'
                    for i in range(3))
    svg(name, 140, 140,
        f'<g filter="url(#s)"><rect x="20" y="18" width="100" height="116" rx="12" fill="{WOOD}" stroke="{WOOD_LO}" '
        f'stroke-width="4"/><rect x="28" y="28" width="84" height="98" rx="6" fill="#FFFFFF"/>'
        f'<rect x="50" y="10" width="40" height="20" rx="6" fill="{SILVER}" stroke="{SILVER_LO}" stroke-width="4"/>'
        f'{lines}</g>')


def row(name, top, bottom, rim, w=900, h=150):
    svg(name, w, h, f'<rect x="4" y="4" width="{w - 8}" height="{h - 12}" rx="28" fill="{rim}"/>'
                    f'<rect x="12" y="10" width="{w - 24}" height="{h - 26}" rx="22" fill="url(#r)"/>',
        grad("r", top, bottom))


def panel_plate(name, w, h):
    svg(name, w, h, f'<g filter="url(#s)"><rect x="6" y="4" width="{w - 12}" height="{h - 16}" rx="36" fill="{WOOD}" '
                    f'stroke="{WOOD_LO}" stroke-width="6"/><rect x="18" y="14" width="{w - 36}" height="{h - 38}" '
                    f'rx="28" fill="{SAND}"/></g>')


# ---- mission badges ----

def card_shape(body, fill="#FFFFFF", x=30, y=18, w=60, h=84, rot=0):
    return (f'<g transform="rotate({rot} 60 60)"><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="9" fill="{fill}" '
            f'stroke="{INK}" stroke-width="4"/>{body}</g>')


SUITS = {
    "clubs": lambda c: (f'<g fill="{c}"><circle cx="60" cy="44" r="13"/><circle cx="47" cy="62" r="13"/>'
                        f'<circle cx="73" cy="62" r="13"/><path d="M56 62 L52 84 H68 L64 62 Z"/></g>'),
    "hearts": lambda c: f'<path d="M60 86 L36 60 Q26 46 38 36 Q50 28 60 42 Q70 28 82 36 Q94 46 84 60 Z" fill="{c}"/>',
    "spades": lambda c: (f'<g fill="{c}"><path d="M60 30 L84 58 Q92 72 80 78 Q68 82 60 70 Q52 82 40 78 Q28 72 36 58 Z"/>'
                         f'<path d="M56 70 L52 88 H68 L64 70 Z"/></g>'),
    "diamonds": lambda c: f'<path d="M60 28 L84 60 L60 92 L36 60 Z" fill="{c}"/>',
}


def task_icon(name, body):
    svg(name, 120, 120, f'<g filter="url(#s)">{body}</g>')


def mission_icons():
    white = "#FFFFFF"
    # Prestart boosters: the fan, the jokers and the plane.
    fan = "".join(f'<ellipse cx="60" cy="38" rx="12" ry="24" fill="{c}" stroke="{INK}" stroke-width="3" '
                  f'transform="rotate({a} 60 60)"/>' for a, c in [(0, LAGOON), (120, CORAL), (240, GOLD)])
    task_icon("battlepass_task_core_icon_1", fan + f'<circle cx="60" cy="60" r="10" fill="{white}" stroke="{INK}" stroke-width="3"/>')
    jester = (f'<path d="M24 84 Q30 40 60 36 Q90 40 96 84 Z" fill="{ORCHID}" stroke="{INK}" stroke-width="4"/>'
              f'<path d="M60 36 L40 14 M60 36 L80 14 M60 36 L60 10" stroke="{INK}" stroke-width="4"/>'
              f'<circle cx="40" cy="14" r="7" fill="{GOLD}"/><circle cx="80" cy="14" r="7" fill="{GOLD}"/>'
              f'<circle cx="60" cy="10" r="7" fill="{CORAL}"/><rect x="22" y="80" width="76" height="14" rx="6" fill="{GOLD}" '
              f'stroke="{INK}" stroke-width="3"/>')
    task_icon("battlepass_task_core_icon_2", jester)
    task_icon("battlepass_task_core_icon_3",
              f'<path d="M14 62 L104 22 L70 98 L58 70 Z" fill="{white}" stroke="{INK}" stroke-width="4" '
              f'stroke-linejoin="round"/><path d="M58 70 L104 22" stroke="{SILVER_LO}" stroke-width="4"/>')
    task_icon("battlepass_task_core_icon_4", card_shape(
        f'<path d="M60 44 V76 M44 60 H76" stroke="{LEAF}" stroke-width="10" stroke-linecap="round"/>'))
    task_icon("battlepass_task_core_icon_5", card_shape(
        f'<text x="60" y="74" {FONT} font-size="40" fill="{ORCHID}">J</text>'
        f'<circle cx="60" cy="30" r="6" fill="{GOLD}"/>', fill="#FFF4C2"))
    task_icon("battlepass_task_core_icon_6",
              f'<path d="M86 70 A28 28 0 1 1 78 38" fill="none" stroke="{white}" stroke-width="14" '
              f'stroke-linecap="round"/><path d="M66 22 L94 30 L80 54 Z" fill="{white}"/>')
    streak = "".join(card_shape("", fill=c, x=36, y=22, w=48, h=70, rot=r) for r, c in
                     [(-22, "#FFE27A"), (0, "#FFFFFF"), (22, "#FFFFFF")])
    task_icon("battlepass_task_core_icon_7",
              streak + f'<path d="M66 40 L52 64 H62 L54 86 L74 56 H64 Z" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>')
    task_icon("battlepass_task_core_icon_8", card_shape(
        f'<rect x="38" y="26" width="44" height="68" rx="6" fill="none" stroke="{white}" stroke-width="4"/>'
        f'<path d="M60 40 L72 60 L60 80 L48 60 Z" fill="{white}"/>', fill=CORAL))
    for index, (suit, colour) in enumerate([("clubs", INK), ("hearts", CORAL), ("spades", INK), ("diamonds", CORAL)]):
        task_icon(f"battlepass_task_core_icon_{9 + index}",
                  f'<circle cx="60" cy="60" r="44" fill="#FFFFFF"/>' + SUITS[suit](colour))
    for index, rank in enumerate(["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]):
        colour = CORAL if index % 2 else INK
        size = 34 if rank == "10" else 42
        task_icon(f"battlepass_task_core_icon_{13 + index}", card_shape(
            f'<text x="60" y="{74 if rank != "10" else 72}" {FONT} font-size="{size}" fill="{colour}">{rank}</text>'))
    # Winning, a winning streak, the wheel and coins.
    cup = (f'<path d="M34 22 H86 V44 Q86 72 60 74 Q34 72 34 44 Z" fill="{GOLD}" stroke="{GOLD_LO}" stroke-width="4"/>'
           f'<path d="M34 30 Q16 30 20 46 Q24 58 38 58 M86 30 Q104 30 100 46 Q96 58 82 58" fill="none" '
           f'stroke="{GOLD_LO}" stroke-width="5"/><rect x="54" y="72" width="12" height="14" fill="{GOLD_LO}"/>'
           f'<rect x="38" y="84" width="44" height="14" rx="5" fill="{WOOD}" stroke="{WOOD_LO}" stroke-width="3"/>')
    task_icon("battlepass_task_notcore_icon_1", cup + shine(50, 36, 8, 4))
    flames = (f'<path d="M60 100 Q26 92 30 60 Q34 40 48 28 Q46 48 58 52 Q54 30 70 14 Q72 40 86 50 Q96 62 90 78 '
              f'Q84 96 60 100 Z" fill="{CORAL}" stroke="{CORAL_LO}" stroke-width="4"/>'
              f'<path d="M60 96 Q42 90 46 72 Q50 60 58 56 Q58 70 68 72 Q76 80 72 88 Q68 96 60 96 Z" fill="{GOLD}"/>')
    task_icon("battlepass_task_notcore_icon_2", flames)
    sectors = "".join(
        f'<path d="M60 60 L{60 + 44 * math.cos(a):.1f} {60 + 44 * math.sin(a):.1f} A44 44 0 0 1 '
        f'{60 + 44 * math.cos(a + math.pi / 3):.1f} {60 + 44 * math.sin(a + math.pi / 3):.1f} Z" fill="{c}"/>'
        for a, c in zip([k * math.pi / 3 for k in range(6)], [CORAL, GOLD, LAGOON, CORAL, GOLD, LAGOON]))
    task_icon("battlepass_task_notcore_icon_3",
              f'<circle cx="60" cy="60" r="50" fill="{WOOD}" stroke="{WOOD_LO}" stroke-width="4"/>{sectors}'
              f'<circle cx="60" cy="60" r="9" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
              f'<path d="M52 4 H68 L60 22 Z" fill="{CORAL}" stroke="{INK}" stroke-width="3"/>')
    coins = "".join(f'<ellipse cx="{x}" cy="{y}" rx="26" ry="12" fill="{GOLD}" stroke="{GOLD_LO}" stroke-width="4"/>'
                    for x, y in [(50, 92), (50, 78), (50, 64), (76, 88)])
    task_icon("battlepass_task_notcore_icon_4", coins + f'<circle cx="78" cy="44" r="24" fill="url(#c)" '
              f'stroke="{GOLD_LO}" stroke-width="4"/><text x="78" y="54" {FONT} font-size="28" fill="{GOLD_LO}">$</text>'
              f'<defs>{grad("c", "#FFE27A", GOLD)}</defs>')


def adventure_icon(name):
    """The pass on the map's sidebar: the little golden car on a golden ticket."""
    svg(name, 160, 160,
        f'<g filter="url(#s)" transform="rotate(-12 80 80)"><rect x="14" y="34" width="132" height="92" rx="14" '
        f'fill="url(#t)" stroke="{GOLD_LO}" stroke-width="5"/><path d="M110 40 V120" stroke="{GOLD_LO}" '
        f'stroke-width="4" stroke-dasharray="8 6"/></g>'
        f'<g transform="translate(16 62) scale(0.42)">'
        f'<path d="M18 104 Q14 70 44 64 L84 60 Q100 24 140 22 L176 22 Q196 24 206 58 L232 64 Q252 70 248 104 Z" '
        f'fill="{CORAL}" stroke="{INK}" stroke-width="8"/><circle cx="70" cy="108" r="24" fill="{INK}"/>'
        f'<circle cx="196" cy="108" r="24" fill="{INK}"/></g>'
        f'<path d="M124 52 l6 12 l13 2 l-9 9 l2 13 l-12 -6 l-12 6 l2 -13 l-9 -9 l13 -2 Z" fill="#FFF4C2" '
        f'stroke="{GOLD_LO}" stroke-width="3"/>', grad("t", "#FFE27A", GOLD))


def pictures():
    adventure_icon("adventure_battlepass_icon")
    for i in range(3):
        tile(f"battlepass_tile_{i + 1}", i)
    plate("battlepass_plate_golden", "#FFE78F", "#F0A92A", GOLD_LO)
    plate("battlepass_plate_free", "#BFEFF8", "#59C4DE", LAGOON_LO)
    plate("battlepass_plate_final", "#F3D1FF", "#C27BE3", ORCHID_LO)
    padlock("battlepass_lock")
    check("btn_check")
    marker("battlepass_marker")
    car("battlepass_car_base", "#FF8A7E", CORAL, "#FFFFFF", CORAL_LO)
    # The help page shows the car the track starts with.
    car_picture("battlepass_info_car", "#FF8A7E", CORAL, "#FFFFFF", CORAL_LO)
    car("battlepass_car_premium", "#FFE78F", GOLD, "#FFF4C2", GOLD_LO)
    wheel("battlepass_car_wheel")
    palm("battlepass_palm")
    bush("battlepass_bush")
    gate("battlepass_start_gate")
    glow("battlepass_final_glow")
    medal("battlepass_medal")
    level_star("battlepass_level_star")
    missions_icon("battlepass_missions_icon")
    row("battlepass_row_active", "#FFF8E4", "#F6E2B0", WOOD)
    row("battlepass_row_blocked", "#E7ECF0", "#C9D2DA", SILVER_LO, h=110)
    row("battlepass_row_done", "#E4F7D8", "#BFE6A6", LEAF_LO, h=110)
    panel_plate("battlepass_progress_plate", 760, 150)
    panel_plate("battlepass_play_plate", PLAY_SIGN_W, PLAY_SIGN_H)
    mission_icons()


# ---- template pieces ----

CENTER = ((0.5, 0.5), (0.5, 0.5))
FULL = ((0, 0), (1, 1))


def save(n, folder=TEMPLATES):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, n["Name"] + ".json"), "w") as f:
        json.dump(n, f, indent=1)
        f.write("\n")


def node(name, pos=(0, 0), size=(100, 100), comps=(), children=(), active=True, anchors=CENTER, scale=None):
    n = {"Name": name, "Components": [rect(pos, size, anchors)] + list(comps)}
    if children:
        n["Children"] = list(children)
    if not active:
        n["Active"] = False
    if scale:
        n["Scale"] = list(scale)
    return n


def image(sprite, kind=None, color=None, raycast=False, **extra):
    c = {"Kind": "Image", "Sprite": {"$sprite": sprite}, "RaycastTarget": raycast}
    if kind:
        c["Type"] = kind
    if color:
        c["Color"] = color
    c.update(extra)
    return c


def text(size, color=INK, outline=None, wrap=True, align=None, value=""):
    c = {"Kind": "Text", "Text": value, "Size": size, "Color": color, "RaycastTarget": False, "Wrap": wrap,
         "AutoSize": True, "MinSize": max(16, size // 2), "MaxSize": size}
    if outline:
        c.update({"OutlineWidth": 0.09, "OutlineColor": outline, "ShadowOffset": [0, -0.04],
                  "ShadowColor": "#3A2A1E66"})
    if align:
        c["Align"] = align
    return c


def sprite(name, sprite_id, pos=(0, 0, 0), order=0, scale=None, active=True, children=(), extra=()):
    n = {"Name": name, "Position": list(pos) + [0] * (3 - len(pos)),
         "Components": [{"Kind": "SpriteRenderer", "Sprite": {"$sprite": sprite_id}, "SortingOrder": order}] + list(extra)}
    if scale:
        n["Scale"] = [scale, scale, 1] if isinstance(scale, (int, float)) else list(scale)
    if not active:
        n["Active"] = False
    if children:
        n["Children"] = list(children)
    return n


def group(name, pos=(0, 0, 0), children=(), comps=(), active=True):
    n = {"Name": name, "Position": list(pos) + [0] * (3 - len(pos)), "Components": list(comps)}
    if children:
        n["Children"] = list(children)
    if not active:
        n["Active"] = False
    return n


def touch(w, h):
    return [{"Kind": "BoxCollider2D", "Size": [w, h]}, {"Kind": "InteractiveObject"}]


def world_canvas(pos, size, children, order=10):
    """A small canvas standing in the track, one canvas pixel a hundredth of a unit."""
    return {"Name": "Canvas", "Position": list(pos) + [0] * (3 - len(pos)), "Scale": [0.01, 0.01, 1],
            "Components": [{"Kind": "Canvas", "Mode": "WorldSpace", "SortingOrder": order}, rect((0, 0), size)],
            "Children": list(children)}


def get_button(y=-10, size=(210, 78)):
    return use("BtnPillGreen", "BtnGet", (0, y), size)


# ---- the track's templates ----

def reward_slot(name, y, plate_sprite, chest_sprite):
    return group(name, (0, y), [
        sprite("Plate", plate_sprite, (0, 0, 0.02), 0),
        group("Sprite", (0, 0.26), [
            sprite("Icon", "reward_icon_coins", (0, 0), 2, 0.9),
            sprite("Chest", chest_sprite, (0, 0), 2, 0.8, active=False),
        ], touch(2.3, 1.9)),
        sprite("Lock", "battlepass_lock", (0.98, 0.86), 6),
        sprite("Got", "btn_check", (0.98, 0.86), 6, active=False),
        world_canvas((0, -0.8), (260, 90), [
            node("RewardCount", (0, 78), (240, 56), [text(40, "#FFFFFF", outline=INK, wrap=False)]),
            get_button(-22),
        ]),
    ])


def track_templates():
    save(group("BattlepassLocation", children=[
        sprite("SkyAbove", "ui_white", (0, 7.4, 1), -300, (400, 400, 1), extra=()),
        sprite("GrassBelow", "ui_white", (0, -7.4, 1), -300, (400, 400, 1)),
    ]))
    # The backdrop bands are tinted plain squares, far larger than any screen.
    location = json.load(open(os.path.join(TEMPLATES, "BattlepassLocation.json")))
    location["Children"][0]["Components"][0]["Color"] = "#D6F3FB"
    location["Children"][1]["Components"][0]["Color"] = "#5CB947"
    save(location)
    save(group("BattlepassLayersContainer"))
    for i in range(3):
        # Drawn at half size and shown twice as large: soft scenery needs no more.
        save(sprite(f"BattlepassTile{i + 1}", f"battlepass_tile_{i + 1}", (0, 0, 0.5), -100, 2.0))
    save(group("BattlepassRewardTile", children=[
        reward_slot("TopReward", TOP_Y, "battlepass_plate_golden", "battlepass_chest_base"),
        reward_slot("BottomReward", BOTTOM_Y, "battlepass_plate_free", "battlepass_chest_base"),
    ]))
    save(group("BattlepassFinalReward", children=[
        sprite("Glow", "battlepass_final_glow", (0, 0.6, 0.05), -5, 1.2),
        group("Reward", (0, 0.5), [
            sprite("Plate", "battlepass_plate_final", (0, 0, 0.02), 0, 1.45),
            sprite("Chest", "battlepass_chest_third", (0, 0.25), 2, 1.2),
            sprite("Car", "battlepass_premium_car_icon", (0.9, -0.55), 3, 0.8),
            sprite("Lock", "battlepass_lock", (1.45, 1.3), 6, 1.2),
            sprite("Got", "btn_check", (1.45, 1.3), 6, 1.2, active=False),
            world_canvas((0, -1.25), (300, 100), [get_button(0, (250, 90))]),
        ], touch(3.6, 3.2)),
    ]))
    save(group("BattlepassMarker", children=[
        sprite("Sign", "battlepass_marker", (0, MARKER_Y), 1),
        {"Name": "Number", "Position": [0, MARKER_Y + 0.18, 0], "Components": [
            {"Kind": "WorldText", "Text": "1", "Color": LAGOON_LO, "Size": 52, "Align": "Center",
             "VerticalAlign": "Middle", "Box": [0.9, 0.7], "SortingOrder": 3}]},
        group("Touch", (0, MARKER_Y + 0.2), comps=touch(1.1, 1.1)),
    ]))
    save(sprite("BattlepassPalm", "battlepass_palm", (0, 1.25, 0.3), -40, 0.75))
    save(sprite("BattlepassBush", "battlepass_bush", (0, -2.05, 0.3), -40, 0.8))
    save(sprite("BattlepassStartGate", "battlepass_start_gate", (0, ROAD_Y + 1.3, 0.3), -30))

    def body(name, picture, active):
        return group(name, children=[
            sprite("Body", picture, (0, 0.15), 12),
            sprite("WheelBack", "battlepass_car_wheel", (-0.72, -0.42), 13),
            sprite("WheelFront", "battlepass_car_wheel", (0.74, -0.42), 13),
        ], comps=[{"Kind": "Animator", "Controller": "battlepass_car_animator"}], active=active)

    save(group("BattlepassVehicle", (0, ROAD_Y + 0.55, -0.1), [
        body("BaseCar", "battlepass_car_base", True),
        body("PremiumCar", "battlepass_car_premium", False),
    ]))


def car_animator():
    spin = [[0, 0], [0.5, -360]]
    animator = {
        "Name": "battlepass_car_animator",
        "Parameters": [{"Name": "Start", "Type": "Trigger"}, {"Name": "Stop", "Type": "Trigger"}],
        "Clips": [
            {"Name": "idle", "Length": 2, "Loop": True,
             "Curves": [{"Path": "Body", "Property": "PositionY", "Keys": [[0, 0.15], [1, 0.18], [2, 0.15]]},
                        {"Path": "Body", "Property": "RotationZ", "Keys": [[0, 0]]},
                        {"Path": "WheelBack", "Property": "RotationZ", "Keys": [[0, 0]]},
                        {"Path": "WheelFront", "Property": "RotationZ", "Keys": [[0, 0]]}]},
            {"Name": "drive", "Length": 0.5, "Loop": True,
             "Curves": [{"Path": "Body", "Property": "PositionY", "Keys": [[0, 0.15], [0.12, 0.22], [0.25, 0.15],
                                                                          [0.37, 0.21], [0.5, 0.15]]},
                        {"Path": "Body", "Property": "RotationZ", "Keys": [[0, 2], [0.25, 3.5], [0.5, 2]]},
                        {"Path": "WheelBack", "Property": "RotationZ", "Keys": spin},
                        {"Path": "WheelFront", "Property": "RotationZ", "Keys": spin}]},
        ],
        "States": [{"Name": "Idle", "Clip": "idle"}, {"Name": "Drive", "Clip": "drive"}],
        "DefaultState": "Idle",
        "Transitions": [
            {"From": "Any", "To": "Drive", "Conditions": [{"Parameter": "Start", "Mode": "If"}]},
            {"From": "Any", "To": "Idle", "Conditions": [{"Parameter": "Stop", "Mode": "If"}]},
        ],
    }
    save(animator, SETTINGS)


def track_layers():
    """The layers of the pass adventure's track, for the adventures list."""
    marker_w, car_w, final_w = 1.2, 2.6, 4.0
    decorations = []
    for i in range(int(TRACK_END // (2 * STEP))):
        decorations.append("BattlepassPalm" if i % 3 != 1 else "BattlepassBush")
    return [
        {"Type": "BackgroundTiles", "Prefabs": [f"BattlepassTile{i % 3 + 1}" for i in range(TILES)],
         "Width": TILE_W, "LeftPadding": 0, "Spacing": 0, "RightPadding": 0},
        {"Type": "DecorationSingle", "Prefabs": ["BattlepassStartGate"], "Width": 3, "LeftPadding": 0.2,
         "Spacing": 0, "RightPadding": 0},
        {"Type": "DecorationMultiple", "Prefabs": decorations, "Width": 1.0,
         "LeftPadding": FIRST + REWARD_W + STEP, "Spacing": 2 * STEP - 1.0, "RightPadding": 0},
        {"Type": "Markers", "Prefabs": ["BattlepassMarker"] * THRESHOLDS, "Width": marker_w,
         "LeftPadding": FIRST + (REWARD_W - marker_w) / 2, "Spacing": STEP - marker_w, "RightPadding": 0},
        {"Type": "Rewards", "Prefabs": ["BattlepassRewardTile"], "Width": REWARD_W, "LeftPadding": FIRST,
         "Spacing": STEP - REWARD_W, "RightPadding": 0},
        {"Type": "FinalReward", "Prefabs": ["BattlepassFinalReward"], "Width": final_w,
         # In the middle of the last screen, where the track's end stops the view.
         "LeftPadding": TILES * TILE_W - 8.0 - final_w / 2, "Spacing": 0, "RightPadding": 0},
        {"Type": "Vehicle", "Prefabs": ["BattlepassVehicle"], "Width": car_w,
         "LeftPadding": FIRST + (REWARD_W - car_w) / 2, "Spacing": STEP,
         "RightPadding": TRACK_END - FIRST - car_w},
    ]


def adventures_list():
    path = os.path.join(HERE, "..", "..", "events", "objects", "AdventuresListsContainer.json")
    with open(path) as f:
        container = json.load(f)
    for entry in container["List"]:
        for adventure in entry["List"]["List"]:
            if adventure["Id"] != "Battlepass":
                continue
            # A season comes with the sixth level won and again a cooldown after the last one ended.
            adventure["IconAccess"] = {"Type": "LevelsCompleted", "Min": str(PASS_FROM_LEVEL)}
            adventure["StartAccess"] = {"Type": "And", "Children": [
                {"Type": "LevelsCompleted", "Min": str(PASS_FROM_LEVEL)},
                {"Type": "AdventureTimeSinceEnd", "Id": "Battlepass", "Min": str(adventure["CooldownTime"])}]}
            adventure["Layers"] = track_layers()
            adventure["LayersContainer"] = "BattlepassLayersContainer"
            adventure["Velocity"] = 3.0
    with open(path, "w") as f:
        json.dump(container, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---- the location's panels ----

def panel_templates():
    save({"Name": "BattlepassClosePanel", "Components": [rect((-90, -90), (130, 130), ((1, 1), (1, 1)))],
          "Children": [node("BtnBattlepassClose", size=(0, 0), anchors=FULL, comps=[{"Kind": "BtnBattlepassClose"}],
                            children=[node("Image", size=(0, 0), anchors=FULL, comps=[image("btn_close", raycast=True)])])]})
    save({"Name": "BattlepassMissionsPanel", "Components": [rect((130, 110), (180, 180), ((0, 0.5), (0, 0.5)))],
          "Children": [node("BtnBattlepassMissions", size=(0, 0), anchors=FULL,
                            comps=[{"Kind": "BtnBattlepassMissions"}], children=[
              node("Image", size=(0, 0), anchors=FULL, comps=[image("hud_slot_wood", raycast=True)], children=[
                  node("Icon", (0, 4), (112, 112), [image("battlepass_missions_icon")]),
                  node("Mark", (-26, -26), (64, 64), [image("badge_mark")], active=False, anchors=((1, 1), (1, 1)))])])]})
    save({"Name": "BattlepassTicketPanel", "Components": [rect((150, -120), (240, 190), ((0, 0.5), (0, 0.5)))],
          "Children": [node("BtnBattlepassTicket", size=(0, 0), anchors=FULL, comps=[{"Kind": "BtnBattlepassTicket"}],
                            children=[
              node("Image", (0, 20), (230, 128), [image("battlepass_golden_ticket", raycast=True)]),
              node("Caption", (0, -62), (230, 64), [image("btn_pill_gold", "Sliced")], children=[
                  node("Text", (0, 3), (200, 50), [text(32, "#FFFFFF", outline=GOLD_LO, wrap=False)])])])]})
    save({"Name": "BattlepassProgressPanel", "Components": [rect((0, -84), (760, 150), ((0.5, 1), (0.5, 1)))],
          "Children": [node("Btn", size=(0, 0), anchors=FULL, comps=[{"Kind": "KivButton"}], children=[
              node("Image", size=(0, 0), anchors=FULL, comps=[image("battlepass_progress_plate", raycast=True)],
                   children=[
                  node("ProgressBG", (50, 2), (540, 60), [image("bar_track", "Sliced")], children=[
                      node("ProgressStatus", size=(-8, -8), anchors=FULL,
                           comps=[image("bar_fill", "Filled", FillMethod="Horizontal", FillAmount=0)]),
                      node("TextStatus", size=(0, 0), anchors=FULL, comps=[text(36, "#FFFFFF", outline=INK, wrap=False)])]),
                  node("Level", (-300, 4), (124, 128), [image("battlepass_level_star")], children=[
                      node("Text", (0, -2), (80, 60), [text(46, "#FFFFFF", outline=ORCHID_LO, wrap=False)])])])])]})
    with open(os.path.join(HUD_TEMPLATES, "BtnPlayPanel.json")) as f:
        play = json.load(f)
    play["Name"] = "BtnPlayBattlepassPanel"
    # Both reward rows scroll under the panels, so the play sign stands at the right end of the
    # road, below the golden row. The map's own play button must not seem to show through: here
    # it stands on the season's wooden plate, whose caption says what a level brings.
    play["Components"][0].update({"AnchorMin": [1, PLAY_Y], "AnchorMax": [1, PLAY_Y], "AnchoredPosition": [-230, 0],
                                  "SizeDelta": [PLAY_SIGN_W, PLAY_SIGN_H]})
    button = play["Children"][0]
    button["Components"][0].update({"AnchorMin": [0.5, 0.5], "AnchorMax": [0.5, 0.5], "AnchoredPosition": [0, -22],
                                    "SizeDelta": [304, 130]})
    play["Children"] = [
        node("Plate", size=(0, 0), anchors=FULL, comps=[image("battlepass_play_plate", raycast=True)]),
        node("Caption", (0, 64), (PLAY_SIGN_W - 60, 44), [text(30, INK, wrap=False)]),
        button]
    save(play)


# ---- the daily-missions popup ----

def bar(name, pos, size, fill_name, text_name):
    return [node(name + "BG", pos, size, [image("bar_track", "Sliced")]),
            node(fill_name, pos, (size[0] - 8, size[1] - 8),
                 [image("bar_fill", "Filled", FillMethod="Horizontal", FillAmount=0)]),
            node(text_name, pos, size, [text(34, "#FFFFFF", outline=INK, wrap=False)])]


def missions_popup():
    children = [{"Template": "PopupFrame", "Overrides": {"Bg/Head": {"Active": False}}},
                node("Header", (0, 440), (760, 160), [image("popup_ribbon", "Sliced")], children=[
                    node("Title", (0, 8), (560, 100), [text(58, "#FFFFFF", outline=LAGOON_LO, wrap=False)]),
                    node("TimerContainer", (0, -92), (300, 60), [image("hud_timer_bg", "Sliced")], children=[
                        node("TimerText", size=(270, 50), comps=[text(36, "#FFFFFF", outline=INK, wrap=False)])])]),
                node("ProgressBarContainer", (0, 250), (880, 130), children=[
                    node("ProgressBarIcon", (-390, 0), (110, 110), [image("battlepass_medal")]),
                    *bar("ProgressBar", (0, 0), (640, 60), "ProgressBarStatus", "ProgressTextStatus"),
                    node("ProgressBarIcon2", (390, 4), (118, 122), [image("battlepass_level_star")], children=[
                        node("ProgressBarIcon2Level", (0, -2), (80, 60),
                             [text(46, "#FFFFFF", outline=ORCHID_LO, wrap=False)])])]),
                node("ScrollAreaContainer", (0, -170), (960, 600), [image("popup_paper", "Sliced", color="#F3E2BE")],
                     children=[node("ScrollArea", size=(930, 580), children=[
                         node("Content", size=(930, 580), anchors=((0, 1), (1, 1)))])]),
                use("BtnClose", "BtnClose", (500, 420), (124, 124)),
                use("BtnPillLagoon", "BtnHelp", (-500, 420), (100, 100),
                    overrides={"Image/Text": {"Components": [{"Kind": "Text", "Text": "?", "Size": 56}]}})]
    for i in range(6):
        children.append(node(f"Medal{i}", (0, 0), (90, 90), [image("battlepass_medal")], active=False))
    save({"Name": "DailyMissionsPopup", "Components": [rect((0, 0), (1120, 1000))], "Children": children})
    badge = node("Badge", (-370, 0), (120, 120), [image("battlepass_task_core_background")], children=[
        node("Picture", (0, 0), (92, 92), [image("battlepass_task_core_icon_8")])])
    save({"Name": "DailyMissionsPopupActiveItem", "Components": [rect((0, 0), (900, 150))], "Children": [
        node("Bg", size=(900, 150), comps=[image("battlepass_row_active")]),
        badge,
        node("Description", (-20, 28), (520, 60), [text(34, INK, align="Left")]),
        node("ProgressBar", (-60, -30), (440, 44), [image("bar_track", "Sliced")], children=[
            node("ProgressBarStatus", size=(-6, -6), anchors=FULL,
                 comps=[image("bar_fill", "Filled", FillMethod="Horizontal", FillAmount=0)]),
            node("ProgressBarText", size=(0, 0), anchors=FULL, comps=[text(28, "#FFFFFF", outline=INK, wrap=False)])]),
        node("Icon", (330, 10), (96, 96), [image("battlepass_medal")]),
        node("Count", (330, -48), (140, 44), [text(34, "#FFFFFF", outline=GOLD_LO, wrap=False)]),
    ]})
    save({"Name": "DailyMissionsPopupBlockedItem", "Components": [rect((0, 0), (900, 110))], "Children": [
        node("Bg", size=(900, 110), comps=[image("battlepass_row_blocked")]),
        node("Lock", (-370, 0), (70, 80), [image("battlepass_lock")]),
        node("Description", (40, 0), (700, 70), [text(32, SILVER_LO, align="Left")]),
    ]})
    save({"Name": "DailyMissionsPopupInactiveItem", "Components": [rect((0, 0), (900, 110))], "Children": [
        node("Bg", size=(900, 110), comps=[image("battlepass_row_done")]),
        node("Check", (-370, 0), (84, 84), [image("btn_check")]),
        node("Description", (40, 0), (700, 70), [text(32, LEAF_LO, align="Left")]),
    ]})


def sidebar_icon():
    """The pass's icon on the map's left sidebar, with its locked look and the mission preview."""
    timer = [text(34, "#FFFFFF", outline=WOOD_LO, wrap=False, value="00:00")]
    save({"Name": "BattlepassIcon", "Components": [rect((0, 0), (191, 191)), {"Kind": "KivButton"}], "Children": [
        node("Frame", size=(180, 180), comps=[image("hud_sidebar_slot", raycast=True)]),
        node("Image", (0, 12), (140, 140), [image("adventure_battlepass_icon", raycast=True, PreserveAspect=True)],
             children=[
            node("UnlockedIcon", size=(0, 0), anchors=FULL, children=[
                node("TimerBg", (0, -82), (176, 54), [image("hud_timer_bg")], children=[
                    node("Timer", (0, 2), (156, 44), [timer[0]])])]),
            node("LockedIcon", size=(0, 0), anchors=FULL, active=False, children=[
                node("Shade", size=(150, 150), comps=[image("hud_sidebar_slot", color="#3A2A1E99")]),
                node("Padlock", (0, 6), (70, 80), [image("battlepass_lock")]),
                node("TimerPlate", (0, -82), (176, 54), [image("hud_timer_bg")]),
                node("Timer", (0, -80), (156, 44), [timer[0]])])]),
        node("AttentionIcon", (-34, -34), (64, 64), [image("badge_mark")], active=False, anchors=((1, 1), (1, 1))),
        node("BattlepassDailyTask", (250, 0), (300, 130), [{"Kind": "CanvasGroup"}], children=[
            node("Bg", size=(300, 130), comps=[image("popup_paper", "Sliced")]),
            node("Image", (-84, 0), (110, 110), children=[
                # The mission pictures, 120 across, take their own size: two thirds of it fits
                # the badge's bright disc.
                node("IconBackground", size=(110, 110), comps=[image("battlepass_task_core_background")], children=[
                    node("ImageTask", size=(120, 120), comps=[image("battlepass_task_core_icon_8")],
                         scale=(2 / 3, 2 / 3, 1))])]),
            node("ProgressBarContainer", (58, 0), (160, 40), children=[
                node("ProgressbarStatusBG", size=(160, 40), comps=[image("bar_track", "Sliced")], children=[
                    node("ProgressBarStatus", size=(-6, -6), anchors=FULL,
                         comps=[image("bar_fill", "Filled", FillMethod="Horizontal", FillAmount=0)])])])]),
    ]})


if __name__ == "__main__":
    sidebar_icon()
    pictures()
    track_templates()
    car_animator()
    panel_templates()
    missions_popup()
    adventures_list()
