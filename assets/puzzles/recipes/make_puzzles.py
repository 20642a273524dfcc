#!/usr/bin/env python3
"""Draws the quest puzzles and writes their templates, animators, texts and settings.

The ornament is a round sun amulet of the terraces broken along two cracks into four pieces; the
player puts the pieces back and the cracks are glued with gold. The speech bubble is the small
parchment through which the islanders comment on a puzzle. The settings of every puzzle item
(what each zone gives) go to the core settings, read at start-up. Child names are the ones the
popups look up. Run from this folder after a change.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "..", "popups", "recipes"))
sys.path.insert(0, os.path.join(ROOT, "..", "dialogues", "recipes"))
from make_templates import INK, WOOD, close_button, image, node, pill, text  # noqa: E402
import make_dialogues  # noqa: E402

WHITE = "#FFFFFF"
PARCHMENT = "#FFF6DF"
GOLD, GOLD_DARK = "#FFC533", "#C98F12"
TEAL, TEAL_DARK = "#1FB5C9", "#0E5A7A"
CLEAR = "#FFFFFF00"
SHADOW = make_dialogues.SHADOW


def write_json(path, data):
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def svg(name, w, h, body, defs=""):
    with open(os.path.join(ROOT, "pictures", name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'<defs>{SHADOW}{defs}</defs>\n{body}\n</svg>\n')


# ---- the speakers' faces ----

def faces():
    make_dialogues.PICTURES = os.path.join(ROOT, "pictures")
    for who, face, parts in (("tamsel", "think", ("open", "worried", "flat")),
                             ("tamsel", "fear", ("wide", "worried", "o")),
                             ("quenla", "think", ("open", "up", "flat")),
                             ("quenla", "normal", ("open", "flat", "smile"))):
        getattr(make_dialogues, who)((face, parts))
        src = os.path.join(ROOT, "pictures", f"dialogue_head_{who}_{face}.svg")
        os.replace(src, os.path.join(ROOT, "pictures", f"au19_dialogue_head_{who}_{face}.svg"))


# ---- the ornament ----

R = 180  # the amulet's radius
# The two cracks through the middle, as offsets across their line: the vertical one from top to
# bottom, the horizontal one from left to right. Both pass through the centre.
CRACK_V = [(-6, -190), (10, -150), (-8, -108), (12, -66), (-4, -30), (0, 0), (10, 34), (-10, 72), (8, 112),
           (-6, 150), (6, 190)]
CRACK_H = [(-190, 8), (-150, -10), (-110, 6), (-70, -12), (-32, 6), (0, 0), (36, -8), (74, 10), (114, -6),
           (152, 10), (190, -4)]


def stone_defs():
    return ('<radialGradient id="stone" cx="0.4" cy="0.35" r="0.75"><stop offset="0" stop-color="#8FE3EE"/>'
            f'<stop offset="0.6" stop-color="{TEAL}"/><stop offset="1" stop-color="{TEAL_DARK}"/></radialGradient>'
            '<radialGradient id="sand" cx="0.4" cy="0.35" r="0.8"><stop offset="0" stop-color="#FFF0C4"/>'
            '<stop offset="1" stop-color="#E3B96A"/></radialGradient>'
            '<radialGradient id="sun" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#FFF3B0"/>'
            f'<stop offset="1" stop-color="{GOLD}"/></radialGradient>'
            '<radialGradient id="gem" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#F1D9FF"/>'
            '<stop offset="0.5" stop-color="#9B59D0"/><stop offset="1" stop-color="#4A2277"/></radialGradient>')


def amulet(cx, cy):
    """The whole amulet drawn around (cx, cy)."""
    parts = [f'<g transform="translate({cx} {cy})">',
             f'<circle r="{R}" fill="url(#stone)" stroke="{TEAL_DARK}" stroke-width="7"/>']
    # Carved dots round the rim.
    for i in range(28):
        a = 2 * math.pi * i / 28
        parts.append(f'<circle cx="{163 * math.cos(a):.1f}" cy="{163 * math.sin(a):.1f}" r="5" fill="{PARCHMENT}" '
                     'opacity="0.8"/>')
    parts.append(f'<circle r="140" fill="url(#sand)" stroke="{WOOD}" stroke-width="6"/>')
    # A ring of waves: the sea round the island.
    for i in range(12):
        a = 2 * math.pi * i / 12
        x, y = 112 * math.cos(a), 112 * math.sin(a)
        deg = math.degrees(a) + 90
        parts.append(f'<path d="M -16 4 Q -8 -10 0 4 Q 8 18 16 4" transform="translate({x:.1f} {y:.1f}) '
                     f'rotate({deg:.1f})" fill="none" stroke="{TEAL_DARK}" stroke-width="5" '
                     'stroke-linecap="round"/>')
    # The sun: rays, then its face.
    for i in range(12):
        a = 2 * math.pi * (i + 0.5) / 12
        p = [(92 * math.cos(a), 92 * math.sin(a)), (66 * math.cos(a - 0.16), 66 * math.sin(a - 0.16)),
             (66 * math.cos(a + 0.16), 66 * math.sin(a + 0.16))]
        parts.append('<path d="M {:.1f} {:.1f} L {:.1f} {:.1f} L {:.1f} {:.1f} Z" '.format(*p[0], *p[1], *p[2])
                     + f'fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="3" stroke-linejoin="round"/>')
    parts.append(f'<circle r="64" fill="url(#sun)" stroke="{GOLD_DARK}" stroke-width="5"/>')
    parts.append(f'<path d="M -30 -8 Q -22 -18 -14 -8 M 14 -8 Q 22 -18 30 -8" fill="none" stroke="{WOOD}" '
                 'stroke-width="5" stroke-linecap="round"/>')
    parts.append(f'<path d="M -24 18 Q 0 40 24 18" fill="none" stroke="{WOOD}" stroke-width="6" '
                 'stroke-linecap="round"/>')
    parts.append('<circle cx="-36" cy="10" r="7" fill="#F0564A" opacity="0.45"/>'
                 '<circle cx="36" cy="10" r="7" fill="#F0564A" opacity="0.45"/>')
    # Light on the upper left.
    parts.append(f'<path d="M -150 -70 A 165 165 0 0 1 -40 -160" fill="none" stroke="{WHITE}" '
                 'stroke-opacity="0.55" stroke-width="10" stroke-linecap="round"/>')
    parts.append('</g>')
    return "".join(parts)


def crack_path(points, vertical):
    return " ".join(f"{'M' if i == 0 else 'L'} {(p[0] if vertical else p[0])} {p[1]}" for i, p in enumerate(points))


def quarter_clip(qx, qy):
    """The region of one quarter (qx, qy are -1 or 1: left/right, top/bottom), bounded by the cracks."""
    v = [p for p in CRACK_V if (p[1] <= 0 if qy < 0 else p[1] >= 0)]
    h = [p for p in CRACK_H if (p[0] <= 0 if qx < 0 else p[0] >= 0)]
    if qy < 0:
        v = list(reversed(v))  # from the centre upwards
    if qx < 0:
        h = list(reversed(h))  # from the centre leftwards
    far = 230
    pts = [(0, 0)] + v[1:] + [(v[-1][0], far * qy), (far * qx, far * qy), (far * qx, h[-1][1])] + list(
        reversed(h[1:]))
    return "M " + " L ".join(f"{x} {y}" for x, y in pts) + " Z"


QUARTERS = {"Piece1": (-1, -1), "Piece2": (1, -1), "Piece3": (-1, 1), "Piece4": (1, 1)}
QW = 200  # a quarter's picture: the amulet's centre sits in its inner corner


def ornament_pictures():
    for i, (name, (qx, qy)) in enumerate(QUARTERS.items(), 1):
        cx = QW if qx < 0 else 0
        cy = QW if qy < 0 else 0
        clip = quarter_clip(qx, qy)
        body = (f'<clipPath id="q"><path transform="translate({cx} {cy})" d="{clip}"/></clipPath>'
                f'<g clip-path="url(#q)">{amulet(cx, cy)}</g>'
                # The broken edges, a shade darker.
                f'<path transform="translate({cx} {cy})" d="{clip}" fill="none" stroke="{TEAL_DARK}" '
                'stroke-width="4" stroke-linejoin="round" opacity="0.6" clip-path="url(#q)"/>')
        svg(f"int_it_ornament_piece_{i}", QW, QW, body, stone_defs())
    # The glued amulet: whole again, its cracks filled with gold.
    seams = "".join(
        f'<path d="{crack_path(c, v)}" transform="translate(200 200)" fill="none" stroke="{color}" '
        f'stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"/>'
        for c, v in ((CRACK_V, True), (CRACK_H, False)) for color, w in ((GOLD_DARK, 12), (GOLD, 7), ("#FFF3B0", 2)))
    svg("int_it_ornament_whole", 400, 400,
        f'<clipPath id="disc"><circle cx="200" cy="200" r="{R - 3}"/></clipPath>'
        f'<g filter="url(#s)">{amulet(200, 200)}<g clip-path="url(#disc)">{seams}</g></g>', stone_defs())
    # Rays behind the glued amulet.
    rays = "".join(
        f'<path d="M 0 0 L {300 * math.cos(a - 0.09):.1f} {300 * math.sin(a - 0.09):.1f} '
        f'L {300 * math.cos(a + 0.09):.1f} {300 * math.sin(a + 0.09):.1f} Z" fill="url(#ray)"/>'
        for a in (2 * math.pi * i / 16 for i in range(16)))
    svg("int_it_ornament_shine", 600, 600, f'<g transform="translate(300 300)">{rays}</g>',
        '<radialGradient id="ray" cx="0.5" cy="0.5" r="0.5" gradientUnits="objectBoundingBox">'
        '<stop offset="0" stop-color="#FFF3B0" stop-opacity="0.9"/>'
        f'<stop offset="1" stop-color="{GOLD}" stop-opacity="0"/></radialGradient>')
    svg("int_it_flash", 700, 700, '<circle cx="350" cy="350" r="350" fill="url(#f)"/>',
        '<radialGradient id="f"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.95"/>'
        '<stop offset="0.35" stop-color="#FFF3B0" stop-opacity="0.6"/>'
        f'<stop offset="1" stop-color="{GOLD}" stop-opacity="0"/></radialGradient>')
    # The purple gem that hides under the cloth's fold: the easter egg.
    svg("quest_items_gem_purple", 140, 140,
        '<g filter="url(#s)"><path d="M 70 10 L 122 46 L 104 118 L 36 118 L 18 46 Z" fill="url(#gem)" '
        'stroke="#3A1A5E" stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M 18 46 L 122 46 M 70 10 L 52 46 L 70 118 L 88 46 Z" fill="none" stroke="#E6C8FF" '
        'stroke-width="3" stroke-linejoin="round" opacity="0.8"/>'
        '<path d="M 40 36 L 56 24" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.8"/></g>',
        stone_defs())
    # The scene: a carved wooden tray lined with a woven cloth.
    svg("int_it_ornament_bg", 1300, 820,
        '<g filter="url(#s)"><rect x="10" y="10" width="1280" height="796" rx="70" fill="url(#wood)" '
        f'stroke="#5E3417" stroke-width="8"/>'
        '<rect x="60" y="56" width="1180" height="704" rx="40" fill="url(#cloth)" stroke="#6B3E1E" '
        'stroke-width="6"/><rect x="60" y="56" width="1180" height="704" rx="40" fill="url(#weave)"/>'
        '<rect x="86" y="82" width="1128" height="652" rx="28" fill="none" stroke="#FFC533" '
        'stroke-width="4" stroke-dasharray="18 12" opacity="0.55"/>'
        '<path d="M 40 40 H 1260" stroke="#FFFFFF" stroke-opacity="0.25" stroke-width="8" '
        'stroke-linecap="round"/>'
        # A fold of the cloth in the lower right corner, where something small could hide.
        '<path d="M 1240 560 C 1160 600 1120 680 1130 760 L 1240 760 Z" fill="#0F6E6A" stroke="#0A4A47" '
        'stroke-width="5"/></g>',
        '<linearGradient id="wood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#C98A52"/>'
        '<stop offset="1" stop-color="#8A5128"/></linearGradient>'
        '<linearGradient id="cloth" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#2FA39C"/>'
        '<stop offset="1" stop-color="#146F6A"/></linearGradient>'
        '<pattern id="weave" width="40" height="40" patternUnits="userSpaceOnUse">'
        '<path d="M 0 20 L 20 0 L 40 20 L 20 40 Z" fill="none" stroke="#FFFFFF" stroke-opacity="0.1" '
        'stroke-width="3"/></pattern>')


# ---- shared puzzle pieces ----

def shared_pictures():
    svg("int_it_hint_ring", 200, 200,
        f'<circle cx="100" cy="100" r="78" fill="none" stroke="{GOLD}" stroke-width="14"/>'
        '<circle cx="100" cy="100" r="78" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.8"/>'
        '<circle cx="100" cy="100" r="92" fill="none" stroke="#FFF3B0" stroke-width="4" opacity="0.6"/>')
    # The hint button: a round lagoon button with a magnifying glass.
    svg("int_it_hint_button", 160, 160,
        f'<g filter="url(#s)"><circle cx="80" cy="78" r="70" fill="url(#b)" stroke="{TEAL_DARK}" '
        'stroke-width="6"/><circle cx="70" cy="68" r="28" fill="#DDF7FA" stroke="#FFFFFF" stroke-width="9"/>'
        '<path d="M 90 88 L 116 114" stroke="#FFFFFF" stroke-width="16" stroke-linecap="round"/>'
        f'<path d="M 90 88 L 116 114" stroke="{WOOD}" stroke-width="8" stroke-linecap="round"/>'
        '<path d="M 40 40 Q 60 22 86 24" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="6" '
        'stroke-linecap="round"/></g>',
        '<linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8FE3EE"/>'
        f'<stop offset="1" stop-color="{TEAL}"/></linearGradient>')
    svg("int_it_hint_cover", 160, 160, '<circle cx="80" cy="78" r="70" fill="#3A2A1E" opacity="0.55"/>')
    svg("int_it_speech_bubble", 240, 200,
        f'<g filter="url(#s)"><rect x="8" y="8" width="224" height="176" rx="48" fill="url(#p)" stroke="{WOOD}" '
        f'stroke-width="8"/><path d="M 40 24 H 200" stroke="{WHITE}" stroke-opacity="0.7" stroke-width="6" '
        'stroke-linecap="round"/></g>',
        f'<linearGradient id="p" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{WHITE}"/>'
        f'<stop offset="1" stop-color="{PARCHMENT}"/></linearGradient>')


# ---- animators ----

def curve(path, prop, keys, **more):
    c = {"Path": path, "Property": prop, "Keys": [list(k) for k in keys]}
    c.update(more)
    return c


def ornament_controller():
    clips, states, transitions = [], [{"Name": "Idle"}], []
    params = [{"Name": n, "Type": "Bool"} for n in list(QUARTERS) + ["Glue", "EasterEgg"]]
    for name in QUARTERS:
        clips.append({"Name": name, "Length": 0.4, "Curves": [
            curve(name, "Alpha", [(0, 1), (0.2, 0)]),
            curve(name, "Active", [(0, 1), (0.2, 0)]),
            curve(name + "Placed", "Active", [(0, 1)]),
            curve(name + "Placed", "ScaleX", [(0, 1.3), (0.25, 0.95), (0.4, 1)]),
            curve(name + "Placed", "ScaleY", [(0, 1.3), (0.25, 0.95), (0.4, 1)]),
            curve(name + "Placed", "Alpha", [(0, 0), (0.2, 1)])]})
        states.append({"Name": name, "Clip": name})
        transitions.append({"From": "Idle", "To": name, "Conditions": [{"Parameter": name, "Mode": "If"}]})
        transitions.append({"From": name, "To": "Idle", "ExitTime": 1})
    icons = [curve(icon, "Active", [(0, 0), (0.5, 1)]) for icon in ("Icon_2", "Icon_3")] + [
        curve(icon, axis, [(0.5, 0), (0.7, 1.15), (0.85, 1)]) for icon in ("Icon_2", "Icon_3")
        for axis in ("ScaleX", "ScaleY")]
    clips.append({"Name": "glue", "Length": 1.0, "Curves": [
        curve("Whole", "Active", [(0, 1)]),
        curve("Whole", "Alpha", [(0, 0), (0.3, 1)]),
        curve("Whole", "ScaleX", [(0, 0.9), (0.35, 1.08), (0.6, 1)]),
        curve("Whole", "ScaleY", [(0, 0.9), (0.35, 1.08), (0.6, 1)]),
        curve("Shine", "Active", [(0, 1)]),
        curve("Shine", "Alpha", [(0, 0), (0.6, 0.9)])]
        + [curve(n + "Placed", "Active", [(0, 1), (0.3, 0)]) for n in QUARTERS] + icons})
    clips.append({"Name": "glued", "Length": 12, "Loop": True,
                  "Curves": [curve("Shine", "RotationZ", [(0, 0), (12, -360)])]})
    clips.append({"Name": "egg", "Length": 0.8, "Curves": [
        curve("Icon_1", "Active", [(0, 1)]),
        curve("Icon_1", "ScaleX", [(0, 0), (0.3, 1.2), (0.5, 1)]),
        curve("Icon_1", "ScaleY", [(0, 0), (0.3, 1.2), (0.5, 1)]),
        curve("Shine", "RotationZ", [(0, 0), (0.8, -24)])]})
    states += [{"Name": "Glue", "Clip": "glue"}, {"Name": "Glued", "Clip": "glued"},
               {"Name": "EasterEgg", "Clip": "egg"}, {"Name": "EggGlued", "Clip": "glued"}]
    transitions += [
        {"From": "Idle", "To": "Glue", "Conditions": [{"Parameter": "Glue", "Mode": "If"}]},
        {"From": "Glue", "To": "Glued", "ExitTime": 1},
        {"From": "Glued", "To": "EasterEgg", "Conditions": [{"Parameter": "EasterEgg", "Mode": "If"}]},
        {"From": "Glue", "To": "EasterEgg", "Conditions": [{"Parameter": "EasterEgg", "Mode": "If"}]},
        {"From": "EasterEgg", "To": "EggGlued", "ExitTime": 1}]
    write_json("settings/int_it_ornament_controller.json",
               {"Name": "int_it_ornament_controller", "Parameters": params, "Clips": clips, "States": states,
                "DefaultState": "Idle", "Transitions": transitions})


def hint_controller():
    write_json("settings/int_it_hint_controller.json", {
        "Name": "int_it_hint_controller",
        "Parameters": [{"Name": "Hint", "Type": "Bool"}],
        "Clips": [{"Name": "idle", "Length": 0.1, "Curves": [curve("Ring", "Alpha", [(0, 0)])]},
                  {"Name": "hint", "Length": 1.8, "Curves": [
                      curve("Ring", "Alpha", [(0, 0), (0.2, 1), (0.6, 0.4), (0.9, 1), (1.3, 0.4), (1.8, 0)]),
                      curve("Ring", "ScaleX", [(0, 1.6), (0.3, 1), (0.6, 1.15), (0.9, 1), (1.2, 1.15), (1.8, 0.9)]),
                      curve("Ring", "ScaleY", [(0, 1.6), (0.3, 1), (0.6, 1.15), (0.9, 1), (1.2, 1.15), (1.8, 0.9)])]}],
        "States": [{"Name": "Idle", "Clip": "idle"}, {"Name": "Hint", "Clip": "hint"}],
        "DefaultState": "Idle",
        "Transitions": [{"From": "Idle", "To": "Hint", "Conditions": [{"Parameter": "Hint", "Mode": "If"}]},
                        {"From": "Hint", "To": "Idle", "ExitTime": 1}]})


# ---- templates ----

def animator(controller):
    return {"Kind": "Animator", "Controller": controller}


def tap_zone(name, pos, size, active=True, sprite=None):
    """An invisible button (or one drawn with a sprite) that reports the press."""
    pic = image(sprite, raycast=True) if sprite else {"Kind": "Image", "Color": CLEAR, "RaycastTarget": True}
    return node(name, pos, size, [{"Kind": "KivButton"}], active=active,
                children=[node("Image", (0, 0), (0, 0), [pic], anchors=([0, 0], [1, 1]))])


def reward_icon(name, pos):
    return node(name, pos, (170, 200), active=False, children=[
        node("Item", (0, 20), (130, 130), [image("reward_icon_bg")]),
        node("text", (0, -70), (200, 56), [text(40, WHITE, outline=INK, wrap=False)])])


def logic_holder(buttons=(), eggs=(), zones=()):
    return node("LogicHolder", (0, 0), (1920, 1080), children=[
        node("Buttons", (0, 0), (1920, 1080), children=list(buttons)),
        node("EasterEggs", (0, 0), (1920, 1080), children=list(eggs)),
        node("RewardZones", (0, 0), (1920, 1080), children=list(zones)),
        node("HelpButton", (-720, -380), (160, 160), [{"Kind": "KivButton"}], children=[
            node("Image", (0, 0), (160, 160), [dict(image("int_it_hint_button", kind="Filled"), FillMethod="Radial360")]),
            node("ImageBG", (0, 0), (160, 160), [image("int_it_hint_cover")], active=False),
            node("Area", (0, 0), (170, 170), [{"Kind": "Image", "Color": CLEAR, "RaycastTarget": True}])]),
        dict(close_button((600, 380)), Name="Close"),
        pill("Coral", "BtnSkip", (690, -440), (300, 104))])


def hint_marker():
    return node("Hint", (0, 0), (200, 200), [animator("int_it_hint_controller")], active=False, children=[
        node("Ring", (0, 0), (200, 200), [image("int_it_hint_ring")])])


# Where the pieces lie scattered on the cloth, relative to the amulet's place, and how they are turned.
SCATTER = {"Piece1": (-440, 190, 24), "Piece2": (430, 220, -32), "Piece3": (-420, -210, -14), "Piece4": (440, -190, 36)}
AMULET_AT = (0, 40)


def ornament_template():
    pieces, placed, zones = [], [], []
    for i, (name, (qx, qy)) in enumerate(QUARTERS.items(), 1):
        x, y, turn = SCATTER[name]
        p = node(name, (x, y), (QW, QW), [image(f"int_it_ornament_piece_{i}")])
        p["Rotation"] = [0, 0, turn]
        pieces.append(p)
        placed.append(node(name + "Placed", (qx * QW / 2, -qy * QW / 2), (QW, QW),
                           [image(f"int_it_ornament_piece_{i}")], active=False))
        zones.append(tap_zone(name, (AMULET_AT[0] + x, AMULET_AT[1] + y), (230, 230)))
    ornament = node("interactive_item_ornament", AMULET_AT, (400, 400), [animator("int_it_ornament_controller")],
                    children=[node("Shine", (0, 0), (760, 760), [image("int_it_ornament_shine")], active=False)]
                    + placed
                    + [node("Whole", (0, 0), (400, 400), [image("int_it_ornament_whole")], active=False)]
                    + pieces
                    + [reward_icon("Icon_1", (470, -300)), reward_icon("Icon_2", (-130, -330)),
                       reward_icon("Icon_3", (130, -330))])
    egg = tap_zone("EasterEgg1", (520, -290), (120, 120), sprite="quest_items_gem_purple")
    write_json("templates/IntItOrnamentPopup.json", {
        "Name": "IntItOrnamentPopup", "Components": [{"Kind": "RectTransform", "AnchorMin": [0.5, 0.5],
                                                      "AnchorMax": [0.5, 0.5], "AnchoredPosition": [0, 0],
                                                      "SizeDelta": [1920, 1080]}],
        "Children": [
            node("Scene", (0, 20), (1300, 820), [image("int_it_ornament_bg")]),
            ornament,
            node("flash_ornament", (520, -250), (520, 520), [image("int_it_flash")], active=False),
            logic_holder(buttons=zones, eggs=[egg]),
            node("ReadyText", (0, -462), (900, 70), [text(48, WHITE, outline=INK, wrap=False)], active=False),
            hint_marker()]})


def speech_template():
    write_json("templates/IntItCommonSpeechPopup.json", {
        "Name": "IntItCommonSpeechPopup", "Components": [{"Kind": "RectTransform", "AnchorMin": [0.5, 0],
                                                          "AnchorMax": [0.5, 0], "AnchoredPosition": [0, 190],
                                                          "SizeDelta": [1100, 300]}],
        "Children": [
            node("speech_bubble", (0, 0), (1100, 300), children=[
                node("text_bg", (90, -10), (860, 250), [image("int_it_speech_bubble", kind="Sliced")], children=[
                    node("speech_text", (20, 0), (760, 200), [text(42, INK)])]),
                node("face", (-420, 20), (250, 302), [image("au19_dialogue_head_tamsel_think")])]),
            tap_zone("ExitFromSpeech", (0, 0), (1100, 300))]})


def cheat_template():
    # The developer's puzzle shortcuts live in the developer tools; the game keeps an empty holder.
    write_json("templates/IntItCheatButtons.json", {"Name": "IntItCheatButtons", "Components": [
        {"Kind": "RectTransform", "AnchorMin": [0.5, 0.5], "AnchorMax": [0.5, 0.5], "AnchoredPosition": [0, 0],
         "SizeDelta": [0, 0]}]})


# ---- texts and settings ----

TEXTS = [
    ("Interactive_Items_Tap_Text", "Tap to close", "Нажмите, чтобы закрыть"),
    ("Interactive_Items_BackPack_Popup_Text", "Someone left a backpack on the shore... Let's see what is inside.",
     "Кто-то оставил рюкзак на берегу... Посмотрим, что внутри."),
    ("Interactive_Items_Starange_Gem_Text", "What a strange gem! It glows from inside, as if it were warm.",
     "Какой странный камень! Он светится изнутри, будто тёплый."),
    ("Interactive_Items_Photo_Popup_Text", "An old photo... the lighthouse, and everyone beside it is smiling.",
     "Старая фотография... маяк, и все рядом с ним улыбаются."),
    ("Interactive_Items_Compas_Popup_Text", "A compass that points nowhere? I don't like the look of it.",
     "Компас, который никуда не показывает? Не нравится он мне."),
    ("Interactive_Items_Compas_Note_Popup_Text", "\"Follow the arrow when the sea is calm.\" Who wrote this?",
     "«Иди за стрелкой, когда море спокойно». Кто это написал?"),
    ("Interactive_Items_Ornament_Popup_Text",
     "The sun amulet of the terraces! It broke when the volcano woke. Let's put the pieces back together.",
     "Солнечный амулет террас! Он раскололся, когда проснулся вулкан. Давай соберём осколки."),
    ("Interactive_Items_Totem_Popup_Text", "The totem's eyes follow me... Maybe its symbols open something.",
     "Глаза тотема следят за мной... Может, его знаки что-то открывают."),
    ("Interactive_Items_Totem_Father_Note", "My father's handwriting! He was here long before us.",
     "Почерк моего отца! Он был здесь задолго до нас."),
    ("Interactive_Items_Totem_Your_Turn", "Your turn!", "Ваш ход!"),
]


def coins(n):
    return {"Type": "Coins", "Count": n}


def gems(n):
    return {"Type": "Gems", "Count": n}


def quest_item(item_id):
    return {"Type": "QuestItems", "Id": item_id}


def zone(zone_id, *items):
    return {"Id": zone_id, "Reward": {"Items": list(items)}}


def item_settings():
    # The backpack's second zone and its photo zone hold a quest item, which counts once its
    # comment or its photo is closed; the compass's note is one too.
    items = [
        {"Id": "BackPack", "HelpCooldown": 10,
         "InteractiveZones": [zone("RewardZone1", coins(100)), zone("RewardZone2", quest_item("quest_items_strange_gem")),
                              zone("RewardZone3", quest_item("quest_items_photo_icon")), zone("RewardZone4", coins(50))],
         "EasterEggs": [zone("EasterEgg1", coins(50))]},
        {"Id": "Compas", "HelpCooldown": 10,
         "InteractiveZones": [zone("RewardZone1", quest_item("quest_items_compas_note")),
                              zone("RewardZone2", coins(100), gems(1))],
         "EasterEggs": [zone("EasterEgg1", coins(75))]},
        {"Id": "Totem", "HelpCooldown": 10,
         "InteractiveZones": [zone("RewardZone1", coins(150), gems(1))],
         "EasterEggs": [zone("EasterEgg1", coins(50))]},
        {"Id": "Ornament", "HelpCooldown": 8,
         "InteractiveZones": [zone("RewardZone1", coins(150), gems(1))],
         "EasterEggs": [zone("EasterEgg1", coins(60))]},
    ]
    with open(os.path.join(ROOT, "..", "core", "settings", "interactive_items_settings.json"), "w") as f:
        json.dump({"List": items}, f, indent=2, ensure_ascii=False)
        f.write("\n")


def main():
    faces()
    ornament_pictures()
    shared_pictures()
    ornament_controller()
    hint_controller()
    ornament_template()
    speech_template()
    cheat_template()
    write_json("texts/interactive_items_popups_texts.json",
               {"List": [{"Id": i, "En": en, "Ru": ru} for i, en, ru in TEXTS]})
    item_settings()


if __name__ == "__main__":
    main()
