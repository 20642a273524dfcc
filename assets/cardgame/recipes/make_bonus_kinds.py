#!/usr/bin/env python3
"""Writes the pictures, templates and animators of the gold, gift, lottery-ticket and booster-fan
cards into a folder of each kind under ../pictures, ../templates and ../settings.

Each kind keeps the plain card's template (faces, shadows, trail, click area) and adds its own
parts, so the card views stay interchangeable; its pictures carry the kind's prefix (gold_, gift_,
lottery_, fan_). Every kind has a silhouette of its own that reads at arm's length: the gold card
a gold face with a sunburst and a crown coin, the gift a wrapped box with a bow and a count, the
ticket a wide perforated stub that sticks out on both sides of the card it hides under, the fan
a round cage with three blades. Run it after make_pictures.py, which writes CardView.json.
"""
import copy
import json
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
PICTURES = os.path.join(ROOT, "pictures")
TEMPLATES = os.path.join(ROOT, "templates")
SETTINGS = os.path.join(ROOT, "settings")

CARD_W, CARD_H, CARD_R = 165, 250, 16
GOLD_HI, GOLD, GOLD_LO, GOLD_LINE = "#FFF1A8", "#FFC533", "#D8901A", "#9A5B12"
CORAL, CORAL_LO, ORCHID, ORCHID_LO = "#F0564A", "#B83226", "#9B59D0", "#6A3399"
LAGOON, DEEP_SEA, SAND, PARCHMENT = "#1FB5C9", "#0E5A7A", "#F6DFA4", "#FFF6DF"


# The folder of each kind, by the prefix of its pictures.
KIND_FOLDERS = {"gold": "gold", "gift": "gift", "lottery": "lottery", "fan": "fan"}


def folder(root, kind):
    path = os.path.join(root, kind)
    os.makedirs(path, exist_ok=True)
    return path


def write(name, width, height, body, defs=""):
    with open(os.path.join(folder(PICTURES, KIND_FOLDERS[name.split("_")[0]]), name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="0 0 {width} {height}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def gradient(gid, stops, x2=0.0, y2=1.0):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def star(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


# ---- gold card ----

def gold_face():
    defs = gradient("gf", [(0, GOLD_HI), (0.45, GOLD), (1, GOLD_LO)], x2=0.5, y2=1)
    cx, cy = CARD_W * 0.3, CARD_H * 0.78
    rays = "".join(
        f'<path d="M{cx} {cy} L{cx + 260 * math.cos(math.radians(a - 4)):.1f} {cy + 260 * math.sin(math.radians(a - 4)):.1f} '
        f'L{cx + 260 * math.cos(math.radians(a + 4)):.1f} {cy + 260 * math.sin(math.radians(a + 4)):.1f} Z" '
        f'fill="#FFFFFF" fill-opacity="0.16"/>' for a in range(0, 360, 24))
    coin = (f'<circle cx="{cx}" cy="{cy}" r="26" fill="{GOLD_LO}" stroke="{GOLD_LINE}" stroke-width="3"/>'
            f'<circle cx="{cx}" cy="{cy}" r="19" fill="{GOLD}" stroke="{GOLD_HI}" stroke-width="2"/>'
            f'<polygon points="{star(cx, cy + 1, 13, 5.5)}" fill="{GOLD_HI}" stroke="{GOLD_LINE}" stroke-width="1.5"/>')
    body = (f'<clipPath id="cl"><rect x="2" y="2" width="{CARD_W - 4}" height="{CARD_H - 4}" rx="{CARD_R}"/></clipPath>'
            f'<rect x="2" y="2" width="{CARD_W - 4}" height="{CARD_H - 4}" rx="{CARD_R}" fill="url(#gf)" '
            f'stroke="{GOLD_LINE}" stroke-width="4"/>'
            f'<g clip-path="url(#cl)">{rays}</g>'
            f'<rect x="9" y="9" width="{CARD_W - 18}" height="{CARD_H - 18}" rx="{CARD_R - 6}" fill="none" '
            f'stroke="{GOLD_HI}" stroke-width="3" stroke-dasharray="10 5"/>' + coin)
    write("gold_card_face", CARD_W, CARD_H, body, defs)


def gold_back():
    defs = (gradient("gb", [(0, GOLD), (0.5, GOLD_LO), (1, "#A8660F")]) +
            '<pattern id="lat" width="22" height="22" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">'
            f'<rect width="22" height="22" fill="none" stroke="{GOLD_HI}" stroke-opacity="0.35" stroke-width="3"/>'
            '</pattern>')
    cx, cy = CARD_W / 2, CARD_H / 2
    body = (f'<rect x="2" y="2" width="{CARD_W - 4}" height="{CARD_H - 4}" rx="{CARD_R}" fill="{GOLD_HI}" '
            f'stroke="{GOLD_LINE}" stroke-width="4"/>'
            f'<rect x="11" y="11" width="{CARD_W - 22}" height="{CARD_H - 22}" rx="{CARD_R - 6}" fill="url(#gb)"/>'
            f'<rect x="11" y="11" width="{CARD_W - 22}" height="{CARD_H - 22}" rx="{CARD_R - 6}" fill="url(#lat)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="40" fill="{GOLD_LINE}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="34" fill="{GOLD}" stroke="{GOLD_HI}" stroke-width="4"/>'
            f'<polygon points="{star(cx, cy + 2, 24, 10)}" fill="{GOLD_HI}" stroke="{GOLD_LINE}" stroke-width="2"/>')
    write("gold_card_back", CARD_W, CARD_H, body, defs)


def gold_noise():
    # Soft grey blotches: where the mask is dark the gold arrives first.
    rnd = random.Random(11)
    blobs = "".join(
        f'<circle cx="{rnd.uniform(0, CARD_W):.0f}" cy="{rnd.uniform(0, CARD_H):.0f}" r="{rnd.uniform(14, 34):.0f}" '
        f'fill="#{v:02X}{v:02X}{v:02X}"/>' for v in (rnd.randint(0, 255) for _ in range(70)))
    body = (f'<rect width="{CARD_W}" height="{CARD_H}" fill="#808080"/>'
            f'<g filter="url(#b)">{blobs}</g>')
    write("gold_noise", CARD_W, CARD_H, body, '<filter id="b"><feGaussianBlur stdDeviation="9"/></filter>')


def gold_shine():
    defs = gradient("sh", [(0, "#FFFFFF00"), (0.5, "#FFFFFF"), (1, "#FFFFFF00")])
    body = (f'<g transform="rotate(-18 90 40)"><rect x="-10" y="22" width="200" height="36" fill="url(#sh)" '
            f'fill-opacity="0.75"/></g>')
    write("gold_shine", 180, 80, body, defs)


# ---- gift card ----

def gift_face():
    defs = (gradient("gc", [(0, "#FFB0A8"), (1, CORAL)]) +
            '<pattern id="dots" width="24" height="24" patternUnits="userSpaceOnUse">'
            '<circle cx="6" cy="6" r="3" fill="#FFFFFF" fill-opacity="0.35"/>'
            '<circle cx="18" cy="18" r="3" fill="#FFFFFF" fill-opacity="0.35"/></pattern>')
    body = (f'<rect x="2" y="2" width="{CARD_W - 4}" height="{CARD_H - 4}" rx="{CARD_R}" fill="{PARCHMENT}" '
            f'stroke="{CORAL_LO}" stroke-width="3"/>'
            f'<rect x="10" y="10" width="{CARD_W - 20}" height="{CARD_H - 20}" rx="{CARD_R - 6}" fill="url(#gc)"/>'
            f'<rect x="10" y="10" width="{CARD_W - 20}" height="{CARD_H - 20}" rx="{CARD_R - 6}" fill="url(#dots)"/>')
    write("gift_card_face", CARD_W, CARD_H, body, defs)


def gift_box():
    w, h = 130, 100
    defs = gradient("gbx", [(0, "#C58BEF"), (1, ORCHID_LO)])
    body = (f'<rect x="6" y="8" width="{w - 12}" height="{h - 14}" rx="8" fill="url(#gbx)" stroke="#4E2373" '
            f'stroke-width="4"/>'
            f'<rect x="{w / 2 - 11}" y="8" width="22" height="{h - 14}" fill="{GOLD}" stroke="{GOLD_LINE}" stroke-width="3"/>'
            f'<path d="M16 18 V{h - 16}" stroke="#FFFFFF" stroke-opacity="0.4" stroke-width="6" stroke-linecap="round"/>')
    write("gift_box", w, h, body, defs)


def gift_lid():
    w, h = 150, 80
    defs = gradient("gl", [(0, "#D9A8F7"), (1, ORCHID)])
    body = (f'<path d="M{w / 2} 40 C{w / 2 - 10} 8 {w / 2 - 52} 2 {w / 2 - 50} 24 C{w / 2 - 48} 40 {w / 2 - 18} 42 {w / 2} 40 Z" '
            f'fill="{GOLD}" stroke="{GOLD_LINE}" stroke-width="3"/>'
            f'<path d="M{w / 2} 40 C{w / 2 + 10} 8 {w / 2 + 52} 2 {w / 2 + 50} 24 C{w / 2 + 48} 40 {w / 2 + 18} 42 {w / 2} 40 Z" '
            f'fill="{GOLD}" stroke="{GOLD_LINE}" stroke-width="3"/>'
            f'<rect x="4" y="40" width="{w - 8}" height="34" rx="7" fill="url(#gl)" stroke="#4E2373" stroke-width="4"/>'
            f'<rect x="{w / 2 - 13}" y="40" width="26" height="34" fill="{GOLD}" stroke="{GOLD_LINE}" stroke-width="3"/>'
            f'<circle cx="{w / 2}" cy="40" r="9" fill="{GOLD_HI}" stroke="{GOLD_LINE}" stroke-width="3"/>')
    write("gift_lid", w, h, body, defs)


# ---- lottery ticket ----

def lottery_ticket():
    w, h = 200, 104
    defs = gradient("lt", [(0, "#FFE27A"), (0.5, GOLD), (1, "#F29A1E")], x2=1, y2=0.3)
    notch = 11
    outline = (f"M10 0 H{w - 10} Q{w} 0 {w} 10 V{h / 2 - notch} A{notch} {notch} 0 0 0 {w} {h / 2 + notch} "
               f"V{h - 10} Q{w} {h} {w - 10} {h} H10 Q0 {h} 0 {h - 10} V{h / 2 + notch} "
               f"A{notch} {notch} 0 0 0 0 {h / 2 - notch} V10 Q0 0 10 0 Z")
    holes = "".join(f'<circle cx="{w * 0.28:.0f}" cy="{y}" r="3" fill="#B8661A"/>' for y in range(12, h - 6, 12))
    stars = "".join(f'<polygon points="{star(x, h / 2, 13, 5.5)}" fill="{c}" stroke="#7A3E0C" stroke-width="2"/>'
                    for x, c in ((w * 0.46, CORAL), (w * 0.64, ORCHID), (w * 0.82, LAGOON)))
    body = (f'<path d="{outline}" transform="translate(1 4)" fill="#5A2E08" fill-opacity="0.35"/>'
            f'<path d="{outline}" fill="url(#lt)" stroke="#7A3E0C" stroke-width="4"/>'
            f'<rect x="{w * 0.06:.0f}" y="16" width="{w * 0.16:.0f}" height="{h - 32}" rx="6" fill="{CORAL}" '
            f'stroke="#7A3E0C" stroke-width="3"/>'
            f'<polygon points="{star(w * 0.14, h / 2, 11, 4.5)}" fill="{GOLD_HI}"/>' + holes + stars +
            f'<path d="M20 8 H{w - 20}" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="3" stroke-linecap="round"/>')
    write("lottery_ticket", w, h, body, defs)


# ---- booster fan ----

def fan_face():
    defs = gradient("ff", [(0, "#9BE7F0"), (1, LAGOON)])
    body = (f'<rect x="2" y="2" width="{CARD_W - 4}" height="{CARD_H - 4}" rx="{CARD_R}" fill="{PARCHMENT}" '
            f'stroke="{DEEP_SEA}" stroke-width="3"/>'
            f'<rect x="10" y="10" width="{CARD_W - 20}" height="{CARD_H - 20}" rx="{CARD_R - 6}" fill="url(#ff)"/>'
            + "".join(f'<path d="M22 {y} Q60 {y - 10} 90 {y} T{CARD_W - 20} {y}" fill="none" stroke="#FFFFFF" '
                      f'stroke-opacity="0.45" stroke-width="5" stroke-linecap="round"/>' for y in (40, 205, 222)))
    write("fan_card_face", CARD_W, CARD_H, body, defs)


def fan_cage():
    s = 150
    c = s / 2
    spokes = "".join(f'<path d="M{c} {c} L{c + 64 * math.cos(math.radians(a)):.1f} {c + 64 * math.sin(math.radians(a)):.1f}" '
                     f'stroke="{DEEP_SEA}" stroke-width="3"/>' for a in range(0, 360, 30))
    body = (f'<circle cx="{c}" cy="{c}" r="68" fill="#FFFFFF" fill-opacity="0.25" stroke="{DEEP_SEA}" stroke-width="6"/>'
            f'<circle cx="{c}" cy="{c}" r="46" fill="none" stroke="{DEEP_SEA}" stroke-width="3"/>' + spokes +
            f'<path d="M{c - 50} {c - 40} A64 64 0 0 1 {c + 20} {c - 62}" fill="none" stroke="#FFFFFF" '
            f'stroke-opacity="0.8" stroke-width="5" stroke-linecap="round"/>')
    write("fan_cage", s, s, body)


def fan_blades():
    s = 130
    c = s / 2
    blade = (f"M{c} {c} C{c - 12} {c - 24} {c - 8} {c - 58} {c + 10} {c - 60} "
             f"C{c + 26} {c - 58} {c + 22} {c - 28} {c} {c} Z")
    blades = "".join(f'<path d="{blade}" transform="rotate({a} {c} {c})" fill="{c2}" stroke="#8F2016" stroke-width="3"/>'
                     for a, c2 in ((0, CORAL), (120, GOLD), (240, "#5CB947")))
    body = blades + (f'<circle cx="{c}" cy="{c}" r="13" fill="{PARCHMENT}" stroke="{DEEP_SEA}" stroke-width="4"/>'
                     f'<circle cx="{c - 4}" cy="{c - 4}" r="4" fill="#FFFFFF"/>')
    write("fan_blades", s, s, body)


# ---- templates ----

def load_card_view():
    with open(os.path.join(TEMPLATES, "CardView.json")) as f:
        return json.load(f)


def child(node, name):
    for c in node.get("Children", []):
        if c["Name"] == name:
            return c
    raise KeyError(name)


def without(node, *names):
    node["Children"] = [c for c in node["Children"] if c["Name"] not in names]


def set_view_kind(node, kind):
    for comp in node["Components"]:
        if comp["Kind"] == "CardView":
            comp["Kind"] = kind
    node["Name"] = kind


def sprite(name, order, facing="FrontOnly", **extra):
    d = {"Kind": "SpriteRenderer", "Sprite": {"$sprite": name}, "Facing": facing, "SortingOrder": order}
    d.update(extra)
    return d


def save_template(node, kind):
    with open(os.path.join(folder(TEMPLATES, kind), node["Name"] + ".json"), "w") as f:
        json.dump(node, f, indent=1)
        f.write("\n")


def one_sided(node, face):
    """A card that always lies face up shows its picture on both sides and has no rank or suit."""
    without(node, "CardRank", "CardSuit")
    for comp in node["Components"]:
        if comp["Kind"] == "SpriteRenderer":
            comp["Sprite"] = {"$sprite": face}
    child(node, "CardBack")["Components"][0]["Sprite"] = {"$sprite": face}


def gold_template(base):
    node = copy.deepcopy(base)
    set_view_kind(node, "GoldCardView")
    node["Components"].append({"Kind": "TextureSwapper", "NoiseSprite": {"$sprite": "gold_noise"},
                               "TargetSprite": {"$sprite": "gold_card_face"}})
    child(node, "CardBack")["Components"].append(
        {"Kind": "TextureSwapper", "NoiseSprite": {"$sprite": "gold_noise"},
         "TargetSprite": {"$sprite": "gold_card_back"}})
    node["Children"] += [
        {"Name": "Highlight", "Position": [0, 2, 0], "Components": [sprite("gold_shine", 3, Color="#FFFFFF00")]},
        {"Name": "HighlightBack", "Position": [0, 2, 0],
         "Components": [sprite("gold_shine", 3, "BackOnly", Color="#FFFFFF00")]},
    ]
    save_template(node, "gold")


def gift_template(base):
    node = copy.deepcopy(base)
    set_view_kind(node, "GiftCardView")
    one_sided(node, "gift_card_face")
    node["Children"].append({
        "Name": "Animator",
        "Components": [{"Kind": "Animator", "Controller": "gift_card_animator"}],
        "Children": [
            {"Name": "Box", "Position": [0, -0.3, 0], "Components": [sprite("gift_box", 2, "Both")]},
            {"Name": "Lid", "Position": [0, 0.42, 0], "Components": [sprite("gift_lid", 3, "Both")]},
            {"Name": "CountText", "Position": [0, -0.95, 0], "Components": [{
                "Kind": "WorldText", "Text": "+3", "Color": "#FFF6DF", "Size": 62, "Align": "Center",
                "VerticalAlign": "Middle", "Box": [1.5, 0.6], "OutlineWidth": 0.16, "OutlineColor": "#6A3399",
                "SortingOrder": 4}]},
        ]})
    save_template(node, "gift")


def lottery_template(base):
    node = copy.deepcopy(base)
    set_view_kind(node, "LotteryCardView")
    without(node, "CardRank", "CardSuit", "CardShadow", "CardShadowBack")
    for comp in node["Components"]:
        if comp["Kind"] == "SpriteRenderer":
            comp["Sprite"] = {"$sprite": "lottery_ticket"}
    child(node, "CardBack")["Components"][0]["Sprite"] = {"$sprite": "lottery_ticket"}
    save_template(node, "lottery")


def fan_template(base):
    node = copy.deepcopy(base)
    set_view_kind(node, "BoosterFanCardView")
    one_sided(node, "fan_card_face")
    node["Children"].append({
        "Name": "AnimatorContainer",
        "Children": [{
            "Name": "Animator", "Components": [{"Kind": "Animator", "Controller": "booster_fan_animator"}],
            "Children": [
                {"Name": "Blades", "Components": [sprite("fan_blades", 2, "Both")]},
                {"Name": "Cage", "Components": [sprite("fan_cage", 3, "Both")]},
            ]}]})
    save_template(node, "fan")


# ---- animators ----

def animators():
    gift = {
        "Name": "gift_card_animator",
        "Parameters": [{"Name": "Reset", "Type": "Trigger"}, {"Name": "Activate", "Type": "Trigger"},
                       {"Name": "Idle", "Type": "Trigger"}, {"Name": "Pulses", "Type": "Int", "Default": 0}],
        "Clips": [
            {"Name": "rest", "Length": 1, "Loop": True,
             "Curves": [{"Path": "Lid", "Property": "PositionY", "Keys": [[0, 0.42]]},
                        {"Path": "Lid", "Property": "RotationZ", "Keys": [[0, 0]]},
                        {"Path": "", "Property": "RotationZ", "Keys": [[0, 0]]}]},
            {"Name": "twitch", "Length": 0.6,
             "Curves": [{"Path": "", "Property": "RotationZ", "Keys": [[0, 0], [0.1, 6], [0.25, -6], [0.4, 3], [0.6, 0]]},
                        {"Path": "Lid", "Property": "PositionY", "Keys": [[0, 0.42], [0.15, 0.55], [0.3, 0.42]]}]},
            {"Name": "open", "Length": 0.5,
             "Curves": [{"Path": "Lid", "Property": "PositionY", "Keys": [[0, 0.42], [0.25, 1.05], [0.5, 0.95]]},
                        {"Path": "Lid", "Property": "RotationZ", "Keys": [[0, 0], [0.25, 18], [0.5, 14]]},
                        {"Path": "", "Property": "ScaleX", "Keys": [[0, 1], [0.15, 1.12], [0.5, 1]]},
                        {"Path": "", "Property": "ScaleY", "Keys": [[0, 1], [0.15, 0.9], [0.5, 1]]}]},
            {"Name": "vanish", "Length": 0.45,
             "Curves": [{"Path": "", "Property": "ScaleX", "Keys": [[0, 1], [0.15, 1.15], [0.45, 0]]},
                        {"Path": "", "Property": "ScaleY", "Keys": [[0, 1], [0.15, 1.15], [0.45, 0]]}]},
        ],
        "States": [{"Name": "Rest", "Clip": "rest"}, {"Name": "Twitch", "Clip": "twitch"},
                   {"Name": "Open", "Clip": "open"},
                   {"Name": "Vanish", "Clip": "vanish"}],
        "DefaultState": "Rest",
        "Transitions": [
            {"From": "Any", "To": "Rest", "Conditions": [{"Parameter": "Reset", "Mode": "If"}]},
            {"From": "Rest", "To": "Twitch", "Conditions": [{"Parameter": "Idle", "Mode": "If"}]},
            {"From": "Twitch", "To": "Rest", "ExitTime": 1},
            {"From": "Any", "To": "Open", "Conditions": [{"Parameter": "Activate", "Mode": "If"}]},
            {"From": "Open", "To": "Vanish", "ExitTime": 1,
             "Conditions": [{"Parameter": "Pulses", "Mode": "Less", "Value": 1}]},
        ],
    }
    fan = {
        "Name": "booster_fan_animator",
        "Parameters": [{"Name": "Reset", "Type": "Trigger"}, {"Name": "Activate", "Type": "Trigger"}],
        "Clips": [
            {"Name": "idle", "Length": 2, "Loop": True,
             "Curves": [{"Path": "Blades", "Property": "RotationZ", "Keys": [[0, 0], [2, -360]]},
                        {"Path": "", "Property": "ScaleX", "Keys": [[0, 1]]},
                        {"Path": "", "Property": "ScaleY", "Keys": [[0, 1]]}]},
            {"Name": "spin_up", "Length": 1.5,
             "Curves": [{"Path": "Blades", "Property": "RotationZ",
                         "Keys": [[0, 0], [0.5, -240], [1.0, -900], [1.5, -1800]]},
                        {"Path": "", "Property": "ScaleX", "Keys": [[0, 1], [0.4, 1.35], [1.5, 1.5]]},
                        {"Path": "", "Property": "ScaleY", "Keys": [[0, 1], [0.4, 1.35], [1.5, 1.5]]}]},
            {"Name": "blow", "Length": 0.25, "Loop": True,
             "Curves": [{"Path": "Blades", "Property": "RotationZ", "Keys": [[0, 0], [0.25, -360]]},
                        {"Path": "", "Property": "ScaleX", "Keys": [[0, 1.5]]},
                        {"Path": "", "Property": "ScaleY", "Keys": [[0, 1.5]]}]},
        ],
        "States": [{"Name": "Idle", "Clip": "idle"}, {"Name": "SpinUp", "Clip": "spin_up"},
                   {"Name": "Blow", "Clip": "blow"}],
        "DefaultState": "Idle",
        "Transitions": [
            {"From": "Any", "To": "Idle", "Conditions": [{"Parameter": "Reset", "Mode": "If"}]},
            {"From": "Any", "To": "SpinUp", "Conditions": [{"Parameter": "Activate", "Mode": "If"}]},
            {"From": "SpinUp", "To": "Blow", "ExitTime": 1},
        ],
    }
    for a, kind in ((gift, "gift"), (fan, "fan")):
        with open(os.path.join(folder(SETTINGS, kind), a["Name"] + ".json"), "w") as f:
            json.dump(a, f, indent=1)
            f.write("\n")


def main():
    for make in (gold_face, gold_back, gold_noise, gold_shine, gift_face, gift_box, gift_lid, lottery_ticket,
                 fan_face, fan_cage, fan_blades):
        make()
    base = load_card_view()
    gold_template(base)
    gift_template(base)
    lottery_template(base)
    fan_template(base)
    animators()


if __name__ == "__main__":
    main()
