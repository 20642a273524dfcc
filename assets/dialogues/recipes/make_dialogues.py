#!/usr/bin/env python3
"""Draws the speakers' portraits and the dialogue and tooltip pictures, and writes the templates.

Every portrait is one SVG per face: head and shoulders, drawn facing left (the dialogue mirrors
the portraits of the left side, so everyone looks towards the middle). A face is the same head
with other eyes, brows and mouth. The templates name every child the dialogue scene and the
tooltips look up. Run from this folder after changing a look or a layout.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "pictures")
TEMPLATES = os.path.join(HERE, "..", "templates")
INK = "#3A2A1E"
WOOD = "#9A5B2E"
PARCHMENT = "#FFF6DF"
SAND = "#F6DFA4"
WHITE = "#FFFFFF"
W, H = 380, 460

SHADOW = """<filter id="s" x="-20%" y="-20%" width="140%" height="150%">
<feGaussianBlur in="SourceAlpha" stdDeviation="4"/><feOffset dy="4"/>
<feComponentTransfer><feFuncA type="linear" slope="0.25"/></feComponentTransfer>
<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>"""


def grad(gid, top, mid, bottom):
    return (f'<linearGradient id="{gid}" x1="0.2" y1="0" x2="0.6" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="0.5" stop-color="{mid}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def svg(name, w, h, body, defs=""):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs>{SHADOW}{defs}</defs>\n{body}\n</svg>\n')
    with open(os.path.join(PICTURES, name + ".svg"), "w") as f:
        f.write(text)


# ---- faces: eyes, brows and mouths, placed around the head's centre (cx, cy) ----

def eyes(kind, cx, cy, line, spacing=46):
    out = []
    for dx in (-spacing, spacing * 0.8):
        x = cx + dx
        if kind == "happy":
            out.append(f'<path d="M {x - 14} {cy + 4} q 14 -16 28 0" fill="none" stroke="{line}" stroke-width="7" '
                       f'stroke-linecap="round"/>')
        elif kind == "wide":
            out.append(f'<ellipse cx="{x}" cy="{cy}" rx="15" ry="19" fill="{WHITE}" stroke="{line}" stroke-width="4"/>'
                       f'<circle cx="{x - 3}" cy="{cy + 1}" r="8" fill="{INK}"/>'
                       f'<circle cx="{x - 6}" cy="{cy - 3}" r="3" fill="{WHITE}"/>')
        elif kind == "closed":
            out.append(f'<path d="M {x - 14} {cy} q 14 10 28 0" fill="none" stroke="{line}" stroke-width="7" '
                       f'stroke-linecap="round"/>')
        else:
            out.append(f'<ellipse cx="{x}" cy="{cy}" rx="12" ry="15" fill="{WHITE}" stroke="{line}" stroke-width="4"/>'
                       f'<circle cx="{x - 3}" cy="{cy + 2}" r="7" fill="{INK}"/>'
                       f'<circle cx="{x - 5}" cy="{cy - 1}" r="2.5" fill="{WHITE}"/>')
    return "".join(out)


def brows(kind, cx, cy, color, spacing=46):
    out = []
    for side, dx in ((-1, -spacing), (1, spacing * 0.8)):
        x = cx + dx
        if kind == "worried":
            # Inner ends raised.
            y_in, y_out = cy - 10, cy + 2
        elif kind == "up":
            y_in, y_out = cy - 12, cy - 12
        else:
            y_in, y_out = cy, cy - 4
        x_in, x_out = x - side * -12, x + side * 16
        x_in = x + (14 if side < 0 else -14)
        x_out = x + (-16 if side < 0 else 16)
        out.append(f'<path d="M {x_out} {y_out} L {x_in} {y_in}" stroke="{color}" stroke-width="8" '
                   f'stroke-linecap="round"/>')
    return "".join(out)


def mouth(kind, cx, cy, line):
    if kind == "grin":
        return (f'<path d="M {cx - 34} {cy - 4} Q {cx - 4} {cy + 40} {cx + 28} {cy - 4} Z" fill="#8E2F2A" '
                f'stroke="{line}" stroke-width="5" stroke-linejoin="round"/>'
                f'<path d="M {cx - 26} {cy} Q {cx - 4} {cy + 8} {cx + 20} {cy}" fill="{WHITE}"/>')
    if kind == "o":
        return f'<ellipse cx="{cx - 4}" cy="{cy + 8}" rx="12" ry="15" fill="#8E2F2A" stroke="{line}" stroke-width="5"/>'
    if kind == "flat":
        return (f'<path d="M {cx - 24} {cy + 10} q 20 -8 40 2" fill="none" stroke="{line}" stroke-width="6" '
                f'stroke-linecap="round"/>')
    return (f'<path d="M {cx - 28} {cy} q 24 22 48 0" fill="none" stroke="{line}" stroke-width="6" '
            f'stroke-linecap="round"/>')


def blush(cx, cy):
    return (f'<ellipse cx="{cx - 70}" cy="{cy}" rx="18" ry="10" fill="#F0564A" opacity="0.28"/>'
            f'<ellipse cx="{cx + 56}" cy="{cy}" rx="16" ry="9" fill="#F0564A" opacity="0.28"/>')


# ---- the speakers ----

def human(name, face, skin, skin_dark, hair, hair_dark, shirt, shirt_dark, extra_back="", extra_front="",
          beard=None):
    """Head and shoulders of an islander; `face` is (eyes, brows, mouth)."""
    e, b, m = face
    cx, cy = 190, 190
    defs = (grad("skin", "#FFE9D2", skin, skin_dark) + grad("hair", hair, hair, hair_dark) +
            grad("shirt", shirt, shirt, shirt_dark))
    body = (f'<g filter="url(#s)">{extra_back}'
            # Shoulders and shirt.
            f'<path d="M 40 460 C 40 370 100 330 190 330 C 280 330 340 370 340 460 Z" fill="url(#shirt)" '
            f'stroke="{shirt_dark}" stroke-width="5"/>'
            f'<path d="M 150 334 L 190 380 L 230 334 Z" fill="{skin}" stroke="{skin_dark}" stroke-width="4"/>'
            # Neck and head.
            f'<rect x="160" y="280" width="60" height="60" rx="20" fill="{skin_dark}"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="112" ry="122" fill="url(#skin)" stroke="{skin_dark}" stroke-width="5"/>'
            # The ear on the far side (the head faces left).
            f'<ellipse cx="{cx + 108}" cy="{cy + 10}" rx="20" ry="28" fill="{skin}" stroke="{skin_dark}" stroke-width="4"/>'
            f'<path d="M {cx - 104} {cy + 10} q -10 16 2 26" fill="none" stroke="{skin_dark}" stroke-width="5" '
            f'stroke-linecap="round"/>'
            + blush(cx, cy + 48)
            + eyes(e, cx - 12, cy + 6, INK)
            + brows(b, cx - 12, cy - 30, hair_dark)
            + (beard or "")
            + mouth(m, cx - 12, cy + 66, INK)
            # A light rim on the upper left of the head.
            + f'<path d="M {cx - 80} {cy - 70} C {cx - 50} {cy - 110} {cx} {cy - 118} {cx + 30} {cy - 116}" '
            f'fill="none" stroke="{WHITE}" stroke-opacity="0.45" stroke-width="8" stroke-linecap="round"/>'
            f'{extra_front}</g>')
    svg(name, W, H, body, defs)


def quenla(face):
    hair, hair_dark = "#4A2C1E", "#2E1A12"
    back = (f'<path d="M 70 200 C 50 90 130 40 200 44 C 290 48 330 120 320 220 C 340 300 320 360 300 380 '
            f'C 290 320 290 280 300 240 L 90 240 C 90 300 80 340 66 360 C 50 320 56 260 70 200 Z" '
            f'fill="url(#hair)" stroke="{hair_dark}" stroke-width="5"/>')
    front = (f'<path d="M 78 170 C 90 80 170 56 230 70 C 290 84 312 130 306 176 C 270 130 220 118 180 120 '
             f'C 140 122 110 140 78 170 Z" fill="url(#hair)" stroke="{hair_dark}" stroke-width="5"/>'
             # An orchid headscarf knotted over the forehead, with a flower.
             f'<path d="M 74 150 C 110 96 260 84 312 140 L 318 166 C 260 116 120 122 80 178 Z" fill="#9B59D0" '
             f'stroke="#6E3A9E" stroke-width="5"/>'
             f'<circle cx="292" cy="142" r="24" fill="#FFC533" stroke="#C98F12" stroke-width="4"/>'
             f'<circle cx="292" cy="142" r="9" fill="#F0564A"/>')
    human("dialogue_head_quenla_" + face[0], face[1], "#E9B48A", "#B9805A", hair, hair_dark, "#1FB5C9", "#0E5A7A",
          back, front)


def tamsel(face):
    beard = (f'<path d="M 84 230 C 96 320 150 350 180 350 C 220 350 284 320 296 230 C 270 268 230 280 180 282 '
             f'C 130 280 104 262 84 230 Z" fill="#E9E4DA" stroke="#A9A294" stroke-width="5"/>'
             f'<path d="M 136 252 C 160 240 200 240 224 252" fill="none" stroke="#A9A294" stroke-width="10" '
             f'stroke-linecap="round"/>')
    # A wide straw hat.
    front = (f'<ellipse cx="190" cy="110" rx="170" ry="38" fill="#F6DFA4" stroke="#B58A3C" stroke-width="5"/>'
             f'<path d="M 100 106 C 104 30 280 30 282 106 Z" fill="#F6DFA4" stroke="#B58A3C" stroke-width="5"/>'
             f'<path d="M 102 96 C 150 110 240 110 280 96 L 281 110 C 240 122 150 122 101 110 Z" fill="#F0564A"/>'
             f'<path d="M 40 108 C 120 96 260 96 340 108" fill="none" stroke="{WHITE}" stroke-opacity="0.5" '
             f'stroke-width="6" stroke-linecap="round"/>')
    human("dialogue_head_tamsel_" + face[0], face[1], "#C98E63", "#93603E", "#B7B0A4", "#7F786C", "#5CB947",
          "#1F6B45", "", front, beard)


def pelmo(face):
    hair, hair_dark = "#E0A33A", "#A86F1A"
    front = (f'<path d="M 80 170 C 70 80 160 46 220 58 C 300 72 320 140 300 186 C 290 150 270 130 250 128 '
             f'L 240 150 L 220 124 L 200 146 L 186 120 L 166 146 L 150 122 C 120 130 96 150 80 170 Z" '
             f'fill="url(#hair)" stroke="{hair_dark}" stroke-width="5"/>'
             # A leaf tucked in the hair.
             f'<path d="M 250 60 C 290 20 340 30 350 40 C 330 80 290 92 258 76 Z" fill="#5CB947" stroke="#1F6B45" '
             f'stroke-width="4"/><path d="M 258 74 L 340 42" stroke="#1F6B45" stroke-width="3"/>')
    human("dialogue_head_pelmo_" + face[0], face[1], "#F1C29A", "#C08B62", hair, hair_dark, "#F0564A", "#A8332B",
          "", front)


def raccoon(name, face):
    e, b, m = face
    fur, light, dark, mask, line = "#9A96A0", "#D7D2DA", "#5E5966", "#3F3947", "#4A4552"
    cx, cy = 190, 230
    defs = grad("fur", light, fur, dark)
    body = (f'<g filter="url(#s)">'
            f'<path d="M 60 460 C 60 380 110 350 190 350 C 270 350 320 380 320 460 Z" fill="url(#fur)" '
            f'stroke="{line}" stroke-width="5"/>'
            f'<ellipse cx="190" cy="430" rx="80" ry="60" fill="{light}"/>'
            # Ears.
            f'<path d="M 80 150 L 92 60 L 160 120 Z" fill="url(#fur)" stroke="{line}" stroke-width="5"/>'
            f'<path d="M 300 150 L 288 60 L 220 120 Z" fill="url(#fur)" stroke="{line}" stroke-width="5"/>'
            f'<path d="M 98 132 L 104 88 L 138 118 Z" fill="{mask}"/>'
            f'<path d="M 282 132 L 276 88 L 242 118 Z" fill="{mask}"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="130" ry="112" fill="url(#fur)" stroke="{line}" stroke-width="5"/>'
            # Muzzle and mask.
            f'<path d="M 70 226 C 90 170 150 180 190 206 C 230 180 290 170 310 226 C 290 262 240 258 190 240 '
            f'C 140 258 90 262 70 226 Z" fill="{mask}"/>'
            f'<ellipse cx="180" cy="282" rx="70" ry="50" fill="{light}" stroke="{line}" stroke-width="4"/>'
            f'<ellipse cx="172" cy="258" rx="18" ry="12" fill="{INK}"/>'
            + eyes(e, cx - 10, cy - 4, WHITE if e in ("happy", "closed") else line, spacing=58)
            + mouth(m, cx - 4, cy + 62, line)
            + f'<path d="M 90 160 C 120 130 160 122 200 122" fill="none" stroke="{WHITE}" stroke-opacity="0.5" '
            f'stroke-width="7" stroke-linecap="round"/></g>')
    svg(name, W, H, body, defs)


HEADS = {
    "quenla": (quenla, {"default": ("open", "flat", "smile"), "happy": ("happy", "up", "grin"),
                        "surprised": ("wide", "up", "o"), "worried": ("open", "worried", "flat")}),
    "tamsel": (tamsel, {"default": ("open", "flat", "smile"), "happy": ("closed", "up", "grin"),
                        "worried": ("open", "worried", "flat")}),
    "pelmo": (pelmo, {"default": ("open", "flat", "smile"), "happy": ("happy", "up", "grin"),
                      "surprised": ("wide", "up", "o")}),
}
RACCOON = {"default": ("open", "flat", "smile"), "happy": ("happy", "up", "grin"), "surprised": ("wide", "up", "o")}


def draw_heads():
    for key, (draw, faces) in HEADS.items():
        for face, parts in faces.items():
            draw((face, parts))
    for face, parts in RACCOON.items():
        raccoon("dialogue_head_raccoon_" + face, parts)


def draw_pieces():
    # The bubble: parchment with a wooden rim, nine-sliced.
    svg("dialogue_bubble", 240, 200,
        f'<g filter="url(#s)"><rect x="8" y="8" width="224" height="176" rx="48" fill="url(#p)" stroke="{WOOD}" '
        f'stroke-width="8"/><path d="M 40 24 H 200" stroke="{WHITE}" stroke-opacity="0.7" stroke-width="6" '
        f'stroke-linecap="round"/></g>', grad("p", WHITE, PARCHMENT, SAND))
    # The tail towards the speaker. The scene turns it a quarter anticlockwise, so the picture's
    # width stands upright: its left edge is the foot on the bubble and its upper right corner
    # the tip, leaning towards a left speaker; a y mirror sends it towards a right one.
    svg("dialogue_arrow", 100, 120,
        f'<path d="M 2 22 C 40 22 74 14 96 6 C 84 40 60 80 2 104 Z" fill="{PARCHMENT}" stroke="{WOOD}" '
        f'stroke-width="7" stroke-linejoin="round"/><rect x="0" y="26" width="12" height="74" fill="{PARCHMENT}"/>')
    # The name plate: a small wooden board.
    svg("dialogue_name_plate", 200, 80,
        f'<g filter="url(#s)"><rect x="6" y="6" width="188" height="62" rx="26" fill="url(#w)" stroke="#6B3D1C" '
        f'stroke-width="5"/><path d="M 30 18 H 170" stroke="{WHITE}" stroke-opacity="0.35" stroke-width="5" '
        f'stroke-linecap="round"/></g>', grad("w", "#C98650", WOOD, "#6B3D1C"))
    # The tooltip's bubble: parchment with a gold rim.
    svg("tooltip_bg", 160, 120,
        f'<g filter="url(#s)"><rect x="6" y="6" width="148" height="104" rx="34" fill="url(#t)" stroke="#C98F12" '
        f'stroke-width="6"/></g>', grad("t", WHITE, PARCHMENT, SAND))


# ---- templates ----

CENTER = ([0.5, 0.5], [0.5, 0.5])
STRETCH = ([0, 0], [1, 1])


def rect(pos=(0, 0), size=(100, 100), anchors=CENTER, pivot=None):
    r = {"Kind": "RectTransform", "AnchorMin": list(anchors[0]), "AnchorMax": list(anchors[1]),
         "AnchoredPosition": list(pos), "SizeDelta": list(size)}
    if pivot:
        r["Pivot"] = list(pivot)
    return r


def node(name, pos=(0, 0), size=(100, 100), comps=(), children=(), anchors=CENTER, active=True, scale=None,
         pivot=None, rotation=None):
    n = {"Name": name, "Components": [rect(pos, size, anchors, pivot)] + list(comps)}
    if children:
        n["Children"] = list(children)
    if not active:
        n["Active"] = False
    if scale:
        n["Scale"] = list(scale)
    if rotation:
        n["Rotation"] = list(rotation)
    return n


def image(sprite, kind=None, raycast=False):
    c = {"Kind": "Image", "Sprite": {"$sprite": sprite}, "RaycastTarget": raycast}
    if kind:
        c["Type"] = kind
    return c


def text(size, color=INK, outline=None, wrap=True, align=None, min_size=None):
    c = {"Kind": "Text", "Size": size, "Color": color, "RaycastTarget": False, "Wrap": wrap, "AutoSize": True,
         "MinSize": min_size or max(18, size // 2), "MaxSize": size}
    if outline:
        c["OutlineWidth"] = 0.08
        c["OutlineColor"] = outline
    if align:
        c["Align"] = align
    return c


BUBBLE = (1480, 300)
SLOTS = 2  # portraits per side


def portrait_slots(side):
    """Portraits stand on the bubble's top edge at its ends; a second slot stands a little inwards."""
    sign = -1 if side == "Left" else 1
    slots = []
    for i in range(SLOTS):
        x = sign * (BUBBLE[0] / 2 - 200 - i * 230)
        slots.append(node(f"{side}{i + 1}" if i else side + "Head", (x, BUBBLE[1] / 2 - 40), (W, H),
                          [image("dialogue_head_raccoon_default")], pivot=(0.5, 0), active=False))
    return node(side, anchors=STRETCH, size=(0, 0), children=slots)


def dialogue_view():
    bubble = node("TextBubble", (0, 60 + BUBBLE[1] / 2), BUBBLE, anchors=([0.5, 0], [0.5, 0]), children=[
        node("Characters", anchors=STRETCH, size=(0, 0), children=[portrait_slots("Left"), portrait_slots("Right")]),
        node("Image", anchors=STRETCH, size=(0, 0), comps=[image("dialogue_bubble", "Sliced")]),
        node("Arrow", (0, BUBBLE[1] / 2 + 42), (100, 120), [image("dialogue_arrow")], rotation=(0, 0, 90)),
        node("Text", (0, -14), (BUBBLE[0] - 120, BUBBLE[1] - 90),
             [text(46, INK, align="Left", min_size=26)]),
        node("CharacterName", (0, BUBBLE[1] / 2 - 4), (300, 76), [image("dialogue_name_plate", "Sliced")], children=[
            node("Text", size=(260, 60), comps=[text(38, WHITE, outline="#4A2A12", wrap=False)])]),
    ])
    skip = {"Template": "BtnPillLagoon", "Name": "SkipButton",
            "Overrides": {"": {"Components": [rect((-170, -80), (260, 96), ([1, 1], [1, 1])),
                                              {"Kind": "KivButton"}, {"Kind": "CanvasGroup"}]},
                          "Image/Text": {"Components": [{"Kind": "Text", "Text": "", "Size": 40}]}}}
    return {"Name": "DialogueView", "Active": False,
            "Components": [rect(anchors=STRETCH, size=(0, 0)), {"Kind": "CanvasGroup", "Alpha": 0}],
            "Children": [bubble, skip]}


def tooltip():
    return {"Name": "Tooltip", "Active": False, "Components": [rect(size=(420, 150))], "Children": [
        node("Bg", size=(420, 150), comps=[image("tooltip_bg", "Sliced")], children=[
            node("Text", size=(370, 110), comps=[text(34, INK, min_size=20)])])]}


def reward_tooltip():
    return {"Name": "RewardTooltip", "Active": False, "Components": [rect(size=(300, 150))], "Children": [
        node("Bg", size=(300, 150), comps=[image("tooltip_bg", "Sliced")], children=[
            node("Items", size=(200, 120), comps=[{"Kind": "HorizontalLayout", "Spacing": 4,
                                                   "ChildAlignment": "MiddleCenter"}])])]}


def reward_tooltip_item():
    # Icon and amount take 120; the plus sign adds its own 44 to the right.
    return {"Name": "RewardTooltipItem", "Components": [rect(size=(164, 120))], "Children": [
        node("Icon", (-22, 12), (90, 90), [image("icon_coin")], scale=(0.8, 0.8, 1)),
        node("Count", (-22, -38), (120, 44), [text(32, WHITE, outline=INK, wrap=False)]),
        node("Plus", (60, 4), (44, 60), [dict(text(44, WOOD, outline=PARCHMENT, wrap=False), Text="+")]),
    ]}


def write_templates():
    for name, tree in (("DialogueView", dialogue_view()), ("Tooltip", tooltip()), ("RewardTooltip", reward_tooltip()),
                       ("RewardTooltipItem", reward_tooltip_item())):
        with open(os.path.join(TEMPLATES, name + ".json"), "w") as f:
            json.dump(tree, f, indent=1, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    os.makedirs(PICTURES, exist_ok=True)
    os.makedirs(TEMPLATES, exist_ok=True)
    draw_heads()
    draw_pieces()
    write_templates()
