#!/usr/bin/env python3
"""Draws the boosters' large pictures for the buy and about popups: each booster's reward icon
from the economy's pictures, set on a soft golden halo. Named by the boosters' numeric ids
("popup_icon_booster_1" is the undo). Run from this folder after changing an icon.
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "pictures")
ECONOMY = os.path.join(HERE, "..", "..", "economy", "pictures")

BOOSTERS = {1: "undo", 2: "joker", 3: "additionalcard"}
PRESTART_BOOSTERS = {1: "fan", 2: "peek", 3: "plane", 4: "jokers"}

SIZE = 220
INNER = 176


def inner_svg(name):
    with open(os.path.join(ECONOMY, "reward_icon_%s.svg" % name)) as f:
        src = f.read()
    head = re.search(r"<svg[^>]*>", src)
    view_box = re.search(r'viewBox="([^"]+)"', head.group(0)).group(1)
    body = src[head.end():src.rindex("</svg>")]
    # The icon's own ids stay apart from the halo's.
    body = re.sub(r'id="([\w-]+)"', r'id="i_\1"', body)
    body = re.sub(r"url\(#([\w-]+)\)", r"url(#i_\1)", body)
    off = (SIZE - INNER) / 2
    return ('<svg x="%g" y="%g" width="%d" height="%d" viewBox="%s">%s</svg>'
            % (off, off, INNER, INNER, view_box, body))


def write(file_name, name):
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">
  <defs>
    <radialGradient id="halo" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#FFF3B0" stop-opacity="0.95"/>
      <stop offset="0.55" stop-color="#FFD45A" stop-opacity="0.45"/>
      <stop offset="1" stop-color="#FFB020" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <circle cx="{SIZE / 2}" cy="{SIZE / 2}" r="{SIZE / 2}" fill="url(#halo)"/>
  {inner_svg(name)}
</svg>
"""
    with open(os.path.join(OUT, file_name + ".svg"), "w") as f:
        f.write(svg)


def main():
    os.makedirs(OUT, exist_ok=True)
    for number, name in BOOSTERS.items():
        write("popup_icon_booster_%d" % number, name)
    for number, name in PRESTART_BOOSTERS.items():
        write("popup_icon_prestart_booster_%d" % number, name)


if __name__ == "__main__":
    main()
