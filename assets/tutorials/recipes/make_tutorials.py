#!/usr/bin/env python3
"""Draws the tutorial overlay's pictures and writes its templates and the arrows' clip.

The shade is one dark square stretched over the screen. The arrow points down with its tip at
its pivot; the game turns it. The bubble is parchment with a wooden rim, nine-sliced, in two
copies whose pivots sit at the corner nearest the speaker, so a bubble grows away from its
tail. The guide is the raccoon of the dialogues, and Quenla's head comes from there too. Run
from this folder after changing a look or a layout.
"""
import json
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "pictures")
TEMPLATES = os.path.join(HERE, "..", "templates")
CLIPS = os.path.join(HERE, "..", "clips")
sys.path.insert(0, os.path.join(HERE, "..", "..", "dialogues", "recipes"))
import make_dialogues as dialogues  # noqa: E402

INK = "#3A2A1E"
WOOD = "#9A5B2E"
PARCHMENT = "#FFF6DF"
SAND = "#F6DFA4"
GOLD = "#FFC533"
WHITE = "#FFFFFF"
SHADE = "#08202B"
# What the shade lets through: its template alpha.
SHADE_ALPHA = "B8"

SHADOW = dialogues.SHADOW


def svg(name, w, h, body, defs=""):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs>{SHADOW}{defs}</defs>\n{body}\n</svg>\n')
    with open(os.path.join(PICTURES, name + ".svg"), "w") as f:
        f.write(text)


def grad(gid, top, mid, bottom, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="0.5" stop-color="{mid}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def draw_pictures():
    svg("tutorial_shadow", 16, 16, f'<rect width="16" height="16" fill="{SHADE}"/>', "")
    # A fat gold arrow, lit from the upper left, tip at the bottom centre.
    svg("tutorial_arrow", 120, 160,
        f'<g filter="url(#s)"><path d="M 40 8 H 80 Q 88 8 88 16 V 84 H 108 Q 118 84 111 92 L 66 148 '
        f'Q 60 155 54 148 L 9 92 Q 2 84 12 84 H 32 V 16 Q 32 8 40 8 Z" fill="url(#a)" stroke="#C98F12" '
        f'stroke-width="5" stroke-linejoin="round"/>'
        f'<path d="M 42 20 V 92" stroke="{WHITE}" stroke-opacity="0.6" stroke-width="7" stroke-linecap="round"/>'
        f'</g>', grad("a", "#FFE58A", GOLD, "#E49B12"))
    body = (f'<g filter="url(#s)"><rect x="8" y="8" width="144" height="104" rx="40" fill="url(#p)" '
            f'stroke="{WOOD}" stroke-width="7"/><path d="M 40 22 H 120" stroke="{WHITE}" stroke-opacity="0.7" '
            f'stroke-width="6" stroke-linecap="round"/></g>')
    svg("tutorial_bubble_left", 160, 120, body, grad("p", WHITE, PARCHMENT, SAND))
    svg("tutorial_bubble_right", 160, 120, body, grad("p", WHITE, PARCHMENT, SAND))
    # The tail: its foot joins the bubble at the upper left, its tip is the lower right corner.
    svg("tutorial_bubble_corner", 90, 90,
        f'<path d="M 4 10 C 30 30 60 54 86 86 C 56 74 26 66 4 64 Z" fill="{PARCHMENT}" stroke="{WOOD}" '
        f'stroke-width="6" stroke-linejoin="round"/><rect x="0" y="14" width="10" height="46" fill="{PARCHMENT}"/>')
    # The guide and the country's head are the dialogue portraits' people.
    dialogues.PICTURES = PICTURES
    dialogues.raccoon("tutorial_raccoon", dialogues.RACCOON["happy"])
    dialogues.quenla(("tutorial", dialogues.HEADS["quenla"][1]["happy"]))
    shutil.move(os.path.join(PICTURES, "dialogue_head_quenla_tutorial.svg"),
                os.path.join(PICTURES, "tutorial_quenla_head.svg"))


# ---- templates ----

def sprite(name, layer_order, color=None, mode=None, flip=False):
    c = {"Kind": "SpriteRenderer", "Sprite": {"$sprite": name}, "SortingLayer": "Tutorial",
         "SortingOrder": layer_order}
    if color:
        c["Color"] = color
    if mode:
        c["Mode"] = mode
    if flip:
        c["FlipX"] = True
    return c


def stretch():
    return {"Kind": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "AnchoredPosition": [0, 0],
            "SizeDelta": [0, 0]}


# Sorting on the "Tutorial" layer: shade, lifted interface, characters, arrows, bubbles.
ORDER_SHADE, ORDER_CANVAS, ORDER_CHARACTER, ORDER_ARROW, ORDER_BUBBLE = 0, 10, 20, 30, 40


def bubble(side):
    left = side == "Left"
    sign = -1 if left else 1
    return {
        "Name": "Bubble" + side,
        "Children": [{
            # Drawn a quarter larger than laid out: the text reads well also on 4:3 screens, where
            # the whole overlay is drawn at three quarters, and folds as it does at its own size.
            "Name": "SpeechCorner",
            "Scale": [1.25, 1.25, 1],
            "Components": [sprite("tutorial_bubble_corner", ORDER_BUBBLE, flip=not left)],
            "Children": [{
                "Name": "View",
                "Children": [{
                    "Name": "Body",
                    "Position": [sign * 0.5, 0.45],
                    "Components": [sprite("tutorial_bubble_" + side.lower(), ORDER_BUBBLE + 1, mode="Sliced")],
                    "Children": [{
                        "Name": "Label",
                        "Position": [0, 0, -0.01],
                        "Components": [{"Kind": "WorldText", "Text": "", "Size": 34, "Color": INK,
                                        "SortingLayer": "Tutorial", "SortingOrder": ORDER_BUBBLE + 2,
                                        "Margins": [0.34, 0.26, 0.34, 0.26], "Align": "Center",
                                        "VerticalAlign": "Middle"}],
                    }],
                }],
            }],
        }],
    }


def templates():
    return {
        "TutorialManager": {"Name": "TutorialManager"},
        "Tutorial": {
            "Name": "Tutorial", "Active": False,
            "Children": [{"Name": "Shadow",
                          "Components": [sprite("tutorial_shadow", ORDER_SHADE, color=SHADE + SHADE_ALPHA),
                                         {"Kind": "BoxCollider2D", "Size": [0.16, 0.16]}]}],
        },
        "TutorialCanvas": {
            "Name": "TutorialCanvas",
            "Components": [stretch(), {"Kind": "Canvas", "OverrideSorting": True, "SortingLayer": "Tutorial",
                                       "SortingOrder": ORDER_CANVAS}],
            "Children": [{"Name": "Blocker", "Active": False,
                          "Components": [stretch(), {"Kind": "Image", "Color": "#00000000", "RaycastTarget": True}]}],
        },
        "Arrow": {"Name": "Arrow", "Children": [{"Name": "Clip", "Components": [sprite("tutorial_arrow", ORDER_ARROW)]}]},
        "DoubleArrows": {
            "Name": "DoubleArrows",
            "Children": [{"Name": "ArrowsRoot", "Children": [
                {"Name": "Arrow 1 Container", "Position": [-0.45, 0],
                 "Children": [{"Name": "Clip", "Components": [{"Kind": "VectorClip", "SortingLayer": "Tutorial",
                                                                "SortingOrder": ORDER_ARROW}]}]},
                {"Name": "Arrow 2 Container", "Position": [0.45, 0],
                 "Children": [{"Name": "Clip", "Components": [{"Kind": "VectorClip", "SortingLayer": "Tutorial",
                                                                "SortingOrder": ORDER_ARROW}]}]},
            ]}],
        },
        "BubbleLeft": bubble("Left"),
        "BubbleRight": bubble("Right"),
        "Character": {"Name": "Character", "Components": [sprite("tutorial_raccoon", ORDER_CHARACTER)]},
        "CharacterSwf": {
            "Name": "CharacterSwf",
            "Children": [{"Name": "Clip", "Components": [{"Kind": "VectorClip", "SortingLayer": "Tutorial",
                                                           "SortingOrder": ORDER_CHARACTER}]}],
        },
    }


def double_arrow_clip():
    # A slow pulse: grow, hold, shrink.
    scales = [1.0, 1.04, 1.08, 1.12, 1.12, 1.08, 1.04, 1.0]
    return {"Name": "tutorial_double_arrow", "Rate": 12,
            "Frames": [{"Parts": [{"Sprite": "tutorial_arrow", "ScaleX": s, "ScaleY": s}]} for s in scales]}


def write(folder, name, data):
    with open(os.path.join(folder, name + ".json"), "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    draw_pictures()
    for name, data in templates().items():
        write(TEMPLATES, name, data)
    write(CLIPS, "tutorial_double_arrow", double_arrow_clip())
