#!/usr/bin/env python3
"""Writes the pictures, templates and animators of five special card kinds: jokers, keys and
locks, bombs, petards and clouds, curtains. Each kind keeps its files in a folder of its own under
pictures/, templates/ and settings/. Run it from anywhere; it overwrites what it wrote before.

Pictures are drawn at 100 pixels per field unit (a card is 165 x 250). Light comes from the upper
left: every shape has a two- or three-stop gradient, a light rim on top and a darker lip below,
and outlines are a darker shade of the fill.
"""
import math

from kind_recipe import (CORAL, GOLD, INK, LAGOON, LEAF, ORCHID, PARCHMENT, SAND, WOOD, grad, rgrad, settings,
                         sprite, sprite_sets, svg, template)


# The four key-and-lock groups: a colour and a symbol each, so that a pair reads by shape as well.
GROUPS = [
    ("gold", ("#FFE08A", GOLD, "#C98A12"), "star"),
    ("lagoon", ("#7FE3EF", LAGOON, "#0E7C8C"), "moon"),
    ("coral", ("#FF9A8C", CORAL, "#B0302A"), "shell"),
    ("leaf", ("#A7E58F", LEAF, "#2F7A2A"), "leaf"),
]


# ---- the card body every kind shares -------------------------------------------------------------

def card_tree(name, view_kind, face="card_face", back="card_back", rank=True, suit=True, face_on_child=False,
              face_facing="FrontOnly", sets=True, view_fields=None, extra_children=(), shadow=True,
              collider=True):
    view = {"Kind": view_kind}
    view.update(view_fields or {})
    components = []
    if face and not face_on_child:
        components.append(sprite(face, 0, face_facing))
    elif face:
        # The drawn face is a child that the view animates on its own; the card's own outline,
        # clear, is what a tap finds.
        components.append(sprite(face, -5, "Both", Color="#FFFFFF00"))
    components.append({"Kind": "SortingGroup"})
    if sets:
        components.append(sprite_sets())
    components.append(view)
    children = []
    if shadow:
        children += [
            {"Name": "CardShadow", "Position": [0.09, -0.11, 0], "Components": [sprite("card_shadow", -2)]},
            {"Name": "CardShadowBack", "Position": [-0.09, -0.11, 0],
             "Components": [sprite("card_shadow", -2, "BackOnly")]},
        ]
    if face and face_on_child:
        children.append({"Name": "CardFace", "Components": [sprite(face, 0, face_facing)]})
    if back:
        children.append({"Name": "CardBack", "Components": [sprite(back, 0, "BackOnly")]})
    if rank:
        children.append({"Name": "CardRank", "Position": [-0.3, 0.43, 0], "Components": [sprite("rank_h_2", 1)]})
    if suit:
        children.append({"Name": "CardSuit", "Position": [0.3, -0.62, 0], "Components": [sprite("suit_hearts", 1)]})
    children += list(extra_children)
    children.append({"Name": "Trail", "Active": False,
                     "Components": [{"Kind": "TrailRenderer", "Settings": "card_trail", "SortingOrder": -3}]})
    if collider:
        children.append({"Name": "InteractiveObject", "Components": [
            {"Kind": "BoxCollider2D", "Size": [1.65, 2.5]}, {"Kind": "CardInteractiveObject"}]})
    return {"Name": name, "Components": components, "Children": children}


# ---- jokers ----------------------------------------------------------------------------------------

def jester_hat(colours, points=3, w=130, h=110):
    """A jester's cap: a band below and points curling out, each with a gold bell."""
    defs = grad("band", [(0, "#FFE7A0"), (0.5, GOLD), (1, "#C98A12")])
    body = ""
    tips = [(14, 22), (65, 6), (116, 22)] if points == 3 else [(22, 14), (108, 14)]
    base_y = 82
    n = len(tips)
    for i, (tx, ty) in enumerate(tips):
        hi, mid, lo = colours[i % len(colours)]
        defs += grad(f"p{i}", [(0, hi), (0.55, mid), (1, lo)], x2=0.3)
        left = 18 + (w - 36) * i / n
        right = 18 + (w - 36) * (i + 1) / n
        cx = (left + right) / 2
        body += (f'<path d="M{left:.1f} {base_y} C{left:.1f} 54 {tx - 4} {ty + 26} {tx} {ty} '
                 f'C{tx + 6} {ty + 30} {right:.1f} 56 {right:.1f} {base_y} Z" fill="url(#p{i})" stroke="{lo}" '
                 f'stroke-width="3" stroke-linejoin="round"/>')
        body += (f'<path d="M{cx - 6:.1f} {base_y - 12} C{cx - 4:.1f} 62 {tx - 2} {ty + 30} {tx} {ty + 8}" '
                 f'stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="3" fill="none" stroke-linecap="round"/>')
    for i, (tx, ty) in enumerate(tips):
        body += (f'<circle cx="{tx}" cy="{ty}" r="9" fill="url(#band)" stroke="#B07810" stroke-width="2.5"/>'
                 f'<circle cx="{tx - 3}" cy="{ty - 3}" r="3" fill="#FFFFFF" opacity="0.8"/>')
    body += (f'<rect x="12" y="{base_y - 4}" width="{w - 24}" height="22" rx="11" fill="url(#band)" stroke="#B07810" '
             f'stroke-width="3"/><path d="M22 {base_y + 1} H{w - 22}" stroke="#FFFFFF" stroke-opacity="0.7" '
             f'stroke-width="3" stroke-linecap="round"/>')
    for k in range(4):
        x = 30 + k * (w - 60) / 3
        body += f'<path d="M{x:.1f} {base_y + 2} l6 5 l-6 5 l-6 -5 Z" fill="{CORAL}" stroke="#B0302A" stroke-width="1.5"/>'
    return defs, body


def make_jokers():
    k = "jokers"
    # The joker's face: parchment flushed with orchid, gold lozenges in the corners.
    defs = grad("jf", [(0, "#FFFFFF"), (0.5, "#F7EAFB"), (1, "#E4CDF0")])
    body = ('<rect x="2" y="2" width="161" height="246" rx="16" fill="url(#jf)" stroke="#A57CC0" stroke-width="3"/>'
            '<rect x="9" y="9" width="147" height="232" rx="10" fill="none" stroke="#D2B4E6" stroke-width="2" '
            'stroke-dasharray="6 5"/><path d="M18 5 H147" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>')
    for x, y in [(24, 26), (141, 26), (24, 224), (141, 224)]:
        body += f'<path d="M{x} {y - 12} l9 12 l-9 12 l-9 -12 Z" fill="{GOLD}" stroke="#C98A12" stroke-width="2"/>'
    svg(k, "joker_face", 165, 250, body, defs)
    defs = grad("jb", [(0, "#C08BE6"), (0.55, ORCHID), (1, "#6A3096")])
    defs += grad("st", [(0, "#FFE7A0"), (1, "#E0A21E")])
    star = " ".join(f"{82.5 + (40 if i % 2 == 0 else 17) * math.sin(i * math.pi / 5):.1f},"
                    f"{125 - (40 if i % 2 == 0 else 17) * math.cos(i * math.pi / 5):.1f}" for i in range(10))
    body = ('<rect x="2" y="2" width="161" height="246" rx="16" fill="url(#jb)" stroke="#5A2482" stroke-width="3"/>'
            '<rect x="12" y="12" width="141" height="226" rx="10" fill="none" stroke="#E6CCF6" stroke-width="3"/>'
            f'<polygon points="{star}" fill="url(#st)" stroke="#B07810" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M18 5 H147" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="3" stroke-linecap="round"/>')
    svg(k, "joker_back", 165, 250, body, defs)
    defs, body = jester_hat([("#FF9A8C", CORAL, "#B0302A"), ("#C08BE6", ORCHID, "#6A3096"),
                             ("#7FE3EF", LAGOON, "#0E7C8C")])
    # The hat and the star take the rank's and the suit's frames (112 x 150 and 90 x 90), so that a
    # card turned into a joker dissolves each of its pictures into the joker's in place.
    svg(k, "joker_hat", 112, 150, f'<g transform="translate(0 27) scale(0.8615)">{body}</g>', defs)
    star = " ".join(f"{35 + (30 if i % 2 == 0 else 13) * math.sin(i * math.pi / 5):.1f},"
                    f"{36 - (30 if i % 2 == 0 else 13) * math.cos(i * math.pi / 5):.1f}" for i in range(10))
    svg(k, "joker_star", 90, 90,
        f'<g transform="translate(3 3) scale(1.2)"><polygon points="{star}" fill="url(#st)" stroke="#B07810" '
        'stroke-width="3" stroke-linejoin="round"/><circle cx="28" cy="26" r="4" fill="#FFFFFF" opacity="0.8"/></g>',
        grad("st", [(0, "#FFE7A0"), (1, "#E0A21E")]))
    for colour, tones in [("red", [("#FF9A8C", CORAL, "#B0302A"), ("#FF7A66", "#E8412F", "#B82A1E")]),
                          ("black", [("#6E5A4A", INK, "#1A100A"), ("#5E4A3A", "#4A3828", "#24180F")])]:
        defs, body = jester_hat(tones, points=2, w=112, h=110)
        svg(k, f"half_joker_{colour}", 112, 110, body, defs)

    # Built looking like a plain card; each picture dissolves through the noise into the joker's.
    def swapper(target):
        return {"Kind": "TextureSwapper", "NoiseSprite": {"$sprite": "gold_noise"}, "TargetSprite": {"$sprite": target}}
    tree = card_tree("JokerCardView", "JokerCardView")
    tree["Components"].append(swapper("joker_face"))
    for child in tree["Children"]:
        target = {"CardBack": "joker_back", "CardRank": "joker_hat", "CardSuit": "joker_star"}.get(child["Name"])
        if target:
            child["Components"].append(swapper(target))
    template(k, "JokerCardView", tree)
    half = card_tree("HalfJokerView", "HalfJokerView", view_fields={
        "BlackSuitSprite": {"$sprite": "half_joker_black"}, "RedSuitSprite": {"$sprite": "half_joker_red"}})
    for child in half["Children"]:
        if child["Name"] == "CardRank":
            child["Position"] = [-0.12, 0.38, 0]
            child["Components"][0]["Sprite"] = {"$sprite": "half_joker_red"}
    template(k, "HalfJokerView", half)


# ---- keys and locks -------------------------------------------------------------------------------

def symbol_path(kind, cx, cy, r):
    if kind == "star":
        pts = " ".join(f"{cx + (r if i % 2 == 0 else r * 0.45) * math.sin(i * math.pi / 5):.1f},"
                       f"{cy - (r if i % 2 == 0 else r * 0.45) * math.cos(i * math.pi / 5):.1f}" for i in range(10))
        return f'<polygon points="{pts}"'
    if kind == "moon":
        return (f'<path d="M{cx + r * 0.3:.1f} {cy - r:.1f} A{r} {r} 0 1 0 {cx + r * 0.3:.1f} {cy + r:.1f} '
                f'A{r * 0.75:.1f} {r * 0.75:.1f} 0 1 1 {cx + r * 0.3:.1f} {cy - r:.1f} Z"')
    if kind == "shell":
        d = f"M{cx - r:.1f} {cy + r * 0.55:.1f} "
        for i in range(5):
            a0 = math.pi + i * math.pi / 5
            a1 = math.pi + (i + 1) * math.pi / 5
            x1, y1 = cx + r * math.cos(a1), cy + r * 0.2 + r * math.sin(a1)
            d += f"Q{cx + r * 1.15 * math.cos((a0 + a1) / 2):.1f} {cy + r * 0.2 + r * 1.15 * math.sin((a0 + a1) / 2):.1f} {x1:.1f} {y1:.1f} "
        d += f"L{cx + r * 0.35:.1f} {cy + r * 0.55:.1f} L{cx:.1f} {cy + r:.1f} L{cx - r * 0.35:.1f} {cy + r * 0.55:.1f} Z"
        return f'<path d="{d}"'
    # leaf
    return (f'<path d="M{cx - r:.1f} {cy + r * 0.8:.1f} C{cx - r:.1f} {cy - r * 0.6:.1f} {cx:.1f} {cy - r:.1f} '
            f'{cx + r:.1f} {cy - r:.1f} C{cx + r:.1f} {cy:.1f} {cx + r * 0.4:.1f} {cy + r:.1f} {cx - r:.1f} {cy + r * 0.8:.1f} Z"')


def make_keys_and_locks():
    k = "keys"
    defs = grad("kf", [(0, "#FFFFFF"), (0.6, "#E6F7F9"), (1, "#C6E8EE")])
    body = ('<rect x="2" y="2" width="161" height="246" rx="16" fill="url(#kf)" stroke="#7FB3BD" stroke-width="3"/>'
            '<rect x="10" y="10" width="145" height="230" rx="11" fill="none" stroke="#A9D8E0" stroke-width="2"/>'
            '<path d="M18 5 H147" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>'
            # a keyhole watermark
            '<circle cx="82.5" cy="106" r="26" fill="#FFFFFF" opacity="0.55"/>'
            '<path d="M82.5 92 a10 10 0 1 1 -0.1 0 Z M76 112 h13 l5 34 h-23 Z" fill="#9CCBD4" opacity="0.6"/>')
    svg(k, "key_card_face", 165, 250, body, defs)
    defs = grad("lf", [(0, "#E8C59B"), (0.55, "#C99263"), (1, WOOD)])
    body = ('<rect x="2" y="2" width="161" height="246" rx="16" fill="url(#lf)" stroke="#6E3E1C" stroke-width="3"/>')
    for y in range(30, 240, 34):
        body += f'<path d="M14 {y} C60 {y - 6} 110 {y + 6} 151 {y - 2}" stroke="#8A4F26" stroke-width="2" fill="none" opacity="0.5"/>'
    body += ('<rect x="10" y="10" width="145" height="230" rx="11" fill="none" stroke="#F2D6AF" stroke-width="2" opacity="0.7"/>'
             '<path d="M18 5 H147" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="3" stroke-linecap="round"/>')
    for x, y in [(20, 20), (145, 20), (20, 230), (145, 230)]:
        body += f'<circle cx="{x}" cy="{y}" r="5" fill="#D9D2C4" stroke="#6E6658" stroke-width="1.5"/>'
    svg(k, "lock_card_face", 165, 250, body, defs)

    for name, (hi, mid, lo), symbol in GROUPS:
        defs = grad("kg", [(0, hi), (0.5, mid), (1, lo)])
        body = (f'<circle cx="34" cy="40" r="28" fill="url(#kg)" stroke="{lo}" stroke-width="4"/>'
                f'<rect x="58" y="33" width="100" height="14" rx="6" fill="url(#kg)" stroke="{lo}" stroke-width="3"/>'
                f'<path d="M118 45 v16 h12 v-16 M140 45 v22 h12 v-22" fill="url(#kg)" stroke="{lo}" stroke-width="3" '
                'stroke-linejoin="round"/>'
                f'<path d="M64 36 H150" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="3" stroke-linecap="round"/>'
                + symbol_path(symbol, 34, 40, 15) + f' fill="{PARCHMENT}" stroke="{lo}" stroke-width="2.5" '
                'stroke-linejoin="round"/>'
                '<path d="M16 28 A22 22 0 0 1 36 16" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="4" fill="none" '
                'stroke-linecap="round"/>')
        svg(k, f"key_{name}", 160, 80, body, defs)
        body = symbol_path(symbol, 35, 35, 28) + f' fill="url(#sg)" stroke="{lo}" stroke-width="4" stroke-linejoin="round"/>'
        svg(k, f"lock_symbol_{name}", 70, 70, body, grad("sg", [(0, hi), (0.5, mid), (1, lo)]))

    defs = grad("lb", [(0, "#FFE7A0"), (0.5, GOLD), (1, "#B07810")])
    body = ('<rect x="6" y="6" width="108" height="86" rx="18" fill="url(#lb)" stroke="#8A5A08" stroke-width="4"/>'
            '<path d="M20 14 H100" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M14 86 H106" stroke="#8A5A08" stroke-opacity="0.5" stroke-width="4" stroke-linecap="round"/>')
    svg(k, "lock_body", 120, 98, body, defs)
    defs = grad("sh", [(0, "#F4F1EA"), (0.5, "#BDB6A8"), (1, "#7E776A")], x2=1, y2=0)
    body = ('<path d="M14 80 V40 A36 36 0 0 1 86 40 V80" fill="none" stroke="#6E6658" stroke-width="20" stroke-linecap="round"/>'
            '<path d="M14 80 V40 A36 36 0 0 1 86 40 V80" fill="none" stroke="url(#sh)" stroke-width="13" stroke-linecap="round"/>')
    svg(k, "lock_shackle", 100, 90, body, defs)

    key_suits = {"Suits": [{"Sprite": {"$sprite": f"key_{n}"}} for n, _, _ in GROUPS]}
    lock_suits = {"Suits": [{"Sprite": {"$sprite": f"lock_symbol_{n}"}} for n, _, _ in GROUPS]}
    key = card_tree("KeyCardView", "KeyCardView", face="key_card_face", face_on_child=True, rank=False, suit=False,
                    view_fields=key_suits, extra_children=[
                        {"Name": "Key", "Position": [0.05, -0.45, 0], "Rotation": [0, 0, 35],
                         "Components": [sprite("key_gold", 4, "Both"),
                                        {"Kind": "SortingGroup", "SortingOrder": 4}]}])
    template(k, "KeyCardView", key)
    lock_children = [
        {"Name": "LockContainer", "Position": [0, -0.1, 0], "Children": [
            {"Name": "Lock", "Components": [{"Kind": "Animator", "Controller": "lock_animator"}], "Children": [
                {"Name": "Shackle", "Position": [0, 0.62, 0], "Components": [sprite("lock_shackle", 2)]},
                {"Name": "Body", "Components": [sprite("lock_body", 3)]},
                {"Name": "Symbol", "Position": [0, 0.02, 0], "Scale": [0.9, 0.9]}]}]},
        {"Name": "KeyTarget", "Position": [0, -0.1, 0], "Rotation": [0, 0, 90]},
    ]
    lock = card_tree("LockCardView", "LockCardView", face="lock_card_face", face_on_child=True, rank=False,
                     suit=False, view_fields=lock_suits, extra_children=lock_children)
    # The group's symbol is the lock's "suit": it sits on the padlock's body.
    lock["Children"].append({"Name": "CardSuit", "Position": [0, -0.08, 0], "Components": [sprite("lock_symbol_gold", 4)]})
    template(k, "LockCardView", lock)
    settings(k, "lock_animator", {
        "Name": "lock_animator",
        "Parameters": [{"Name": "Unlock", "Type": "Trigger"}, {"Name": "Idle", "Type": "Trigger"},
                       {"Name": "Reset", "Type": "Trigger"}],
        "Clips": [
            {"Name": "rest", "Length": 1,
             "Curves": [{"Path": "Shackle", "Property": "PositionY", "Keys": [[0, 0.62], [1, 0.62]]},
                        {"Path": "", "Property": "RotationZ", "Keys": [[0, 0], [1, 0]]}]},
            {"Name": "idle", "Length": 0.6,
             "Curves": [{"Path": "", "Property": "RotationZ", "Keys": [[0, 0], [0.15, -6], [0.3, 5], [0.45, -3], [0.6, 0]]}]},
            {"Name": "unlock", "Length": 0.717,
             "Curves": [{"Path": "Shackle", "Property": "PositionY", "Keys": [[0, 0.62], [0.25, 0.9], [0.717, 0.86]]},
                        {"Path": "Shackle", "Property": "RotationY", "Keys": [[0, 0], [0.25, 0], [0.55, 160]]},
                        {"Path": "", "Property": "RotationZ", "Keys": [[0, 0], [0.2, 8], [0.45, -6], [0.717, 0]]}]}],
        "States": [{"Name": "Rest", "Clip": "rest"}, {"Name": "Idle", "Clip": "idle"},
                   {"Name": "Unlock", "Clip": "unlock"}],
        "DefaultState": "Rest",
        "Transitions": [
            {"From": "Any", "To": "Rest", "Conditions": [{"Parameter": "Reset", "Mode": "If"}]},
            {"From": "Any", "To": "Idle", "Conditions": [{"Parameter": "Idle", "Mode": "If"}]},
            {"From": "Any", "To": "Unlock", "Conditions": [{"Parameter": "Unlock", "Mode": "If"}]},
            {"From": "Idle", "To": "Rest", "ExitTime": 1}]})


# ---- bombs ----------------------------------------------------------------------------------------

def make_bombs():
    k = "bombs"
    defs = rgrad("bb", [(0, "#6C7A8C"), (0.45, "#34404E"), (1, "#161C24")])
    defs += grad("cap", [(0, "#E2DCCF"), (1, "#8E8677")])
    body = ('<circle cx="52" cy="62" r="40" fill="url(#bb)" stroke="#0E1318" stroke-width="3"/>'
            '<ellipse cx="38" cy="46" rx="12" ry="8" fill="#FFFFFF" opacity="0.55" transform="rotate(-35 38 46)"/>'
            '<rect x="60" y="14" width="22" height="16" rx="4" fill="url(#cap)" stroke="#5E5648" stroke-width="2.5" '
            'transform="rotate(40 71 22)"/>'
            '<path d="M78 14 C86 4 96 6 100 0" stroke="#9A5B2E" stroke-width="4" fill="none" stroke-linecap="round"/>'
            f'<path d="M24 92 C40 102 66 102 82 90" stroke="#0E1318" stroke-opacity="0.6" stroke-width="4" fill="none"/>')
    svg(k, "bomb_body", 104, 104, body, defs)
    defs = rgrad("bg", [(0, "#FF9A8C"), (0.6, CORAL), (1, "#B0302A")], cx=0.4, cy=0.35, r=0.7)
    body = ('<circle cx="30" cy="30" r="26" fill="url(#bg)" stroke="#8C221C" stroke-width="3"/>'
            '<path d="M14 20 A18 18 0 0 1 30 10" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="3" fill="none" '
            'stroke-linecap="round"/>')
    svg(k, "bomb_counter_badge", 60, 60, body, defs)
    pts = []
    for i in range(24):
        r = 120 if i % 2 == 0 else 62
        a = i * math.pi / 12
        pts.append(f"{130 + r * math.cos(a):.1f},{130 + r * math.sin(a):.1f}")
    defs = rgrad("bl", [(0, "#FFFFFF"), (0.3, "#FFE7A0"), (0.65, GOLD), (1, CORAL)], cx=0.5, cy=0.5, r=0.55)
    svg(k, "bomb_blast", 260, 260, f'<polygon points="{" ".join(pts)}" fill="url(#bl)" stroke="#E0583C" stroke-width="4" '
        'stroke-linejoin="round" opacity="0.95"/>', defs)
    defs = rgrad("sp", [(0, "#FFFFFF"), (0.35, "#FFE7A0"), (0.7, GOLD), (1, "#FFC53300")], cx=0.5, cy=0.5, r=0.5)
    svg(k, "bomb_spark", 36, 36, '<circle cx="18" cy="18" r="18" fill="url(#sp)"/>', defs)

    settings(k, "bomb_fuse_particles", {
        "Duration": 1, "Looping": True, "PlayOnAwake": True, "Space": "World", "MaxParticles": 30,
        "RateOverTime": 24, "StartLifetime": {"Min": 0.2, "Max": 0.45}, "StartSpeed": {"Min": 0.6, "Max": 1.6},
        "StartSize": {"Min": 0.06, "Max": 0.16}, "StartColor": ["#FFFFFF", GOLD], "Gravity": 0.4,
        "ShapeRadius": 0.03, "Direction": 80, "Spread": 90,
        "ColorOverLifetime": [{"Time": 0, "Color": "#FFFFFF"}, {"Time": 1, "Color": "#F0564A00"}],
        "SizeOverLifetime": [[0, 1], [1, 0.2]], "Sprite": "table_sparkle", "Additive": True})
    settings(k, "bomb_spark_trail", {
        "Time": 0.35, "MinVertexDistance": 0.04, "Width": [[0, 0.28], [1, 0.02]],
        "Colors": [{"Time": 0, "Color": "#FFE7A0DD"}, {"Time": 1, "Color": "#F0564A00"}],
        "Sprite": "table_trail", "Additive": True})
    settings(k, "bomb_blast_particles", {
        "Duration": 0.6, "Looping": False, "PlayOnAwake": True, "Space": "World", "MaxParticles": 70,
        "Bursts": [{"Time": 0, "Count": 50}], "StartLifetime": {"Min": 0.35, "Max": 0.8},
        "StartSpeed": {"Min": 3, "Max": 7}, "StartSize": {"Min": 0.12, "Max": 0.34},
        "StartColor": [GOLD, CORAL], "Gravity": 0.6, "ShapeRadius": 0.3, "Direction": 90, "Spread": 360,
        "ColorOverLifetime": [{"Time": 0, "Color": "#FFFFFF"}, {"Time": 1, "Color": "#FFFFFF00"}],
        "SizeOverLifetime": [[0, 1], [1, 0.3]], "Sprite": "table_sparkle", "Additive": True})

    def spark(i):
        return {"Name": f"Spark{i}", "Active": False, "Components": [
            sprite("bomb_spark", 6, "Both"), {"Kind": "BombSparkView"},
            {"Kind": "TrailRenderer", "Settings": "bomb_spark_trail", "SortingOrder": 5}],
            "Children": [{"Name": "wick_for_TNT", "Children": [
                {"Name": "Sparkles", "Components": [{"Kind": "ParticleSystem", "Settings": "bomb_fuse_particles",
                                                     "SortingOrder": 6}]}]}]}

    bomb = card_tree("BombCardView", "BombCardView", extra_children=[
        {"Name": "BombContainer", "Position": [0.28, -0.5, 0], "Children": [
            {"Name": "TNT", "Active": False, "Components": [{"Kind": "Animator", "Controller": "bomb_animator"}],
             "Children": [
                 {"Name": "Body", "Components": [sprite("bomb_body", 3)]},
                 {"Name": "Fuse", "Position": [0.48, 0.62, 0], "Components": [
                     {"Kind": "ParticleSystem", "Settings": "bomb_fuse_particles", "SortingOrder": 4}]}]},
            {"Name": "CounterContainer", "Position": [-0.05, -0.1, 0], "Children": [
                {"Name": "Counter", "Active": False,
                 "Components": [{"Kind": "Animator", "Controller": "bomb_counter_animator"}, {"Kind": "BombCounterView"}],
                 "Children": [
                     {"Name": "Badge", "Components": [sprite("bomb_counter_badge", 5)]},
                     {"Name": "CounterText", "Position": [0, -0.02, 0], "Components": [
                         {"Kind": "WorldText", "Text": "15", "Size": 40, "Align": "Center", "VerticalAlign": "Middle",
                          "Color": PARCHMENT, "OutlineWidth": 0.12, "OutlineColor": "#8C221C", "Box": [0.6, 0.5],
                          "SortingOrder": 6}]}]}]}]},
        {"Name": "Explosion", "Active": False, "Children": [
            {"Name": "Blast", "Components": [sprite("bomb_blast", 7, "Both")]},
            {"Name": "Burst", "Components": [{"Kind": "ParticleSystem", "Settings": "bomb_blast_particles",
                                              "SortingOrder": 8}]}]},
        {"Name": "Sparks", "Active": False, "Position": [0.28, -0.4, 0], "Children": [spark(i) for i in range(3)]},
    ])
    # The suit steps aside for the bomb; the rank stays large in its corner.
    for child in bomb["Children"]:
        if child["Name"] == "CardSuit":
            child["Position"] = [-0.42, -0.7, 0]
            child["Scale"] = [0.55, 0.55]
    template(k, "BombCardView", bomb)
    settings(k, "bomb_animator", {
        "Name": "bomb_animator",
        "Parameters": [{"Name": n, "Type": "Trigger"} for n in ["Reset", "Appear", "Explode", "Disappear"]],
        "Clips": [
            {"Name": "hidden", "Length": 0.1, "Curves": [{"Path": "Body", "Property": "ScaleX", "Keys": [[0, 0]]},
                                                          {"Path": "Body", "Property": "ScaleY", "Keys": [[0, 0]]}]},
            {"Name": "appear", "Length": 0.4,
             "Curves": [{"Path": "Body", "Property": "ScaleX", "Keys": [[0, 0], [0.25, 1.2], [0.4, 1]]},
                        {"Path": "Body", "Property": "ScaleY", "Keys": [[0, 0], [0.25, 1.2], [0.4, 1]]}]},
            {"Name": "idle", "Length": 1.2, "Loop": True,
             "Curves": [{"Path": "Body", "Property": "ScaleX", "Keys": [[0, 1], [0.6, 1.06], [1.2, 1]]},
                        {"Path": "Body", "Property": "ScaleY", "Keys": [[0, 1], [0.6, 0.95], [1.2, 1]]},
                        {"Path": "Body", "Property": "RotationZ", "Keys": [[0, -3], [0.6, 3], [1.2, -3]]}]},
            {"Name": "explode", "Length": 0.417,
             "Curves": [{"Path": "Body", "Property": "ScaleX", "Keys": [[0, 1], [0.2, 1.5], [0.417, 0]]},
                        {"Path": "Body", "Property": "ScaleY", "Keys": [[0, 1], [0.2, 1.5], [0.417, 0]]}]},
            {"Name": "disappear", "Length": 0.417,
             "Curves": [{"Path": "Body", "Property": "ScaleX", "Keys": [[0, 1], [0.12, 1.15], [0.417, 0]]},
                        {"Path": "Body", "Property": "ScaleY", "Keys": [[0, 1], [0.12, 1.15], [0.417, 0]]},
                        {"Path": "Body", "Property": "RotationZ", "Keys": [[0, 0], [0.417, 90]]}]}],
        "States": [{"Name": "Hidden", "Clip": "hidden"}, {"Name": "Appear", "Clip": "appear"},
                   {"Name": "Idle", "Clip": "idle"}, {"Name": "Explode", "Clip": "explode"},
                   {"Name": "Disappear", "Clip": "disappear"}],
        "DefaultState": "Hidden",
        "Transitions": [
            {"From": "Any", "To": "Hidden", "Conditions": [{"Parameter": "Reset", "Mode": "If"}]},
            {"From": "Any", "To": "Appear", "Conditions": [{"Parameter": "Appear", "Mode": "If"}]},
            {"From": "Any", "To": "Explode", "Conditions": [{"Parameter": "Explode", "Mode": "If"}]},
            {"From": "Any", "To": "Disappear", "Conditions": [{"Parameter": "Disappear", "Mode": "If"}]},
            {"From": "Appear", "To": "Idle", "ExitTime": 1}]})
    settings(k, "bomb_counter_animator", {
        "Name": "bomb_counter_animator",
        "Parameters": [{"Name": n, "Type": "Trigger"} for n in ["Reset", "Appear", "Disappear", "Update"]],
        "Clips": [
            {"Name": "rest", "Length": 0.1, "Curves": [{"Path": "", "Property": "ScaleX", "Keys": [[0, 1]]},
                                                        {"Path": "", "Property": "ScaleY", "Keys": [[0, 1]]}]},
            {"Name": "appear", "Length": 0.35,
             "Curves": [{"Path": "", "Property": "ScaleX", "Keys": [[0, 0], [0.2, 1.25], [0.35, 1]]},
                        {"Path": "", "Property": "ScaleY", "Keys": [[0, 0], [0.2, 1.25], [0.35, 1]]}]},
            {"Name": "update", "Length": 0.3,
             "Curves": [{"Path": "", "Property": "ScaleX", "Keys": [[0, 1], [0.12, 1.4], [0.3, 1]]},
                        {"Path": "", "Property": "ScaleY", "Keys": [[0, 1], [0.12, 1.4], [0.3, 1]]}]},
            {"Name": "disappear", "Length": 0.3,
             "Curves": [{"Path": "", "Property": "ScaleX", "Keys": [[0, 1], [0.3, 0]]},
                        {"Path": "", "Property": "ScaleY", "Keys": [[0, 1], [0.3, 0]]}]}],
        "States": [{"Name": "Rest", "Clip": "rest"}, {"Name": "Appear", "Clip": "appear"},
                   {"Name": "Update", "Clip": "update"}, {"Name": "Disappear", "Clip": "disappear"}],
        "DefaultState": "Rest",
        "Transitions": [
            {"From": "Any", "To": "Rest", "Conditions": [{"Parameter": "Reset", "Mode": "If"}]},
            {"From": "Any", "To": "Appear", "Conditions": [{"Parameter": "Appear", "Mode": "If"}]},
            {"From": "Any", "To": "Update", "Conditions": [{"Parameter": "Update", "Mode": "If"}], "ToSelf": True},
            {"From": "Any", "To": "Disappear", "Conditions": [{"Parameter": "Disappear", "Mode": "If"}]},
            {"From": "Appear", "To": "Rest", "ExitTime": 1}, {"From": "Update", "To": "Rest", "ExitTime": 1}]})


# ---- petards and clouds ---------------------------------------------------------------------------

def make_petards():
    k = "petards"
    defs = grad("pl", [(0, "#FBEBC4"), (0.6, SAND), (1, "#D9BB78")])
    body = ('<rect x="4" y="4" width="157" height="242" rx="22" fill="url(#pl)" stroke="#B08A48" stroke-width="3" '
            'stroke-dasharray="10 6"/><path d="M24 8 H141" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="3" '
            'stroke-linecap="round"/>')
    svg(k, "petard_plate", 165, 250, body, defs)
    defs = grad("rb", [(0, "#FF9A8C"), (0.5, CORAL), (1, "#A82A22")], x2=1, y2=0)
    defs += grad("rc", [(0, "#C08BE6"), (1, "#6A3096")], x2=1, y2=0)
    defs += grad("rg", [(0, "#FFE7A0"), (1, "#C98A12")])
    body = ('<path d="M10 150 L22 112 H36 Z M74 150 L62 112 H48 Z" fill="url(#rc)" stroke="#4E1C74" stroke-width="2.5" '
            'stroke-linejoin="round"/>'
            '<rect x="20" y="44" width="44" height="96" rx="8" fill="url(#rb)" stroke="#8C221C" stroke-width="3"/>'
            '<rect x="18" y="62" width="48" height="10" rx="4" fill="url(#rg)" stroke="#B07810" stroke-width="2"/>'
            '<rect x="18" y="112" width="48" height="10" rx="4" fill="url(#rg)" stroke="#B07810" stroke-width="2"/>'
            '<path d="M20 46 L42 6 L64 46 Z" fill="url(#rc)" stroke="#4E1C74" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M28 50 V134" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="4" stroke-linecap="round"/>')
    svg(k, "petard_rocket", 84, 156, body, defs)
    defs = rgrad("pb", [(0, "#FFFFFF"), (0.7, PARCHMENT), (1, "#EAD8B0")])
    body = ('<circle cx="32" cy="32" r="28" fill="url(#pb)" stroke="#9A5B2E" stroke-width="4"/>'
            '<path d="M14 22 A20 20 0 0 1 30 10" stroke="#FFFFFF" stroke-width="3" fill="none" stroke-linecap="round"/>')
    svg(k, "petard_bubble", 64, 64, body, defs)
    # Colour tasks: two suits of one colour side by side.
    for colour, fill, line in [("red", "#E8412F", "#B82A1E"), ("black", INK, "#1A100A")]:
        if colour == "red":
            shapes = ('<path d="M12 20 C12 12 22 10 24 18 C26 10 36 12 36 20 C36 28 24 34 24 36 C24 34 12 28 12 20 Z"/>'
                      '<path d="M52 8 L62 22 L52 36 L42 22 Z"/>')
        else:
            shapes = ('<circle cx="18" cy="14" r="6"/><circle cx="12" cy="23" r="6"/><circle cx="24" cy="23" r="6"/>'
                      '<path d="M16 24 h4 l2 12 h-8 Z"/>'
                      '<path d="M52 8 C58 16 64 20 62 26 C60 31 54 30 52 27 C50 30 44 31 42 26 C40 20 46 16 52 8 Z"/>'
                      '<path d="M50 26 h4 l2 10 h-8 Z"/>')
        svg(k, f"petard_colour_{colour}", 72, 44, f'<g fill="{fill}" stroke="{line}" stroke-width="2">{shapes}</g>')

    fire = {"Duration": 1, "Looping": True, "PlayOnAwake": True, "Space": "World", "MaxParticles": 40, "RateOverTime": 30,
            "StartLifetime": {"Min": 0.2, "Max": 0.5}, "StartSpeed": {"Min": 0.8, "Max": 2},
            "StartSize": {"Min": 0.06, "Max": 0.18}, "StartColor": ["#FFFFFF", GOLD], "Gravity": 0.5,
            "ShapeRadius": 0.04, "Direction": 90, "Spread": 70,
            "ColorOverLifetime": [{"Time": 0, "Color": "#FFFFFF"}, {"Time": 1, "Color": "#F0564A00"}],
            "SizeOverLifetime": [[0, 1], [1, 0.2]], "Sprite": "table_sparkle", "Additive": True}
    settings(k, "petard_fire_particles", fire)
    settings(k, "petard_explode_particles", dict(fire, Looping=False, PlayOnAwake=False, RateOverTime=0, MaxParticles=60,
                                                   Bursts=[{"Time": 0, "Count": 40}], StartSpeed={"Min": 2, "Max": 5},
                                                   Spread=360, StartColor=[CORAL, GOLD]))
    for i, colours in enumerate([[GOLD, "#FFFFFF"], [CORAL, GOLD], [LAGOON, "#FFFFFF"], [ORCHID, "#FFE7A0"]]):
        settings(k, f"fireworks_burst_{i + 1}", {
            "Duration": 1.2, "Looping": False, "PlayOnAwake": False, "Space": "World", "MaxParticles": 90,
            "Bursts": [{"Time": 0, "Count": 70}], "StartLifetime": {"Min": 0.8, "Max": 1.3},
            "StartSpeed": {"Min": 2.5, "Max": 4.5}, "StartSize": {"Min": 0.12, "Max": 0.3},
            "StartColor": colours, "Gravity": 0.9, "ShapeRadius": 0.1, "Direction": 90, "Spread": 360,
            "ColorOverLifetime": [{"Time": 0, "Color": "#FFFFFF"}, {"Time": 0.7, "Color": "#FFFFFFCC"},
                                  {"Time": 1, "Color": "#FFFFFF00"}],
            "SizeOverLifetime": [[0, 1], [1, 0.4]], "Sprite": "table_sparkle", "Additive": True})
        template(k, f"FireworksBurst{i + 1}", {"Name": f"FireworksBurst{i + 1}", "Components": [
            {"Kind": "SortingGroup", "SortingLayer": "Default", "SortingOrder": 240},
            {"Kind": "ParticleSystem", "Settings": f"fireworks_burst_{i + 1}"}]})

    settings(k, "petard_task_animator", {
        "Name": "petard_task_animator",
        "Parameters": [{"Name": n, "Type": "Trigger"} for n in ["Reset", "Tap", "Destroy"]],
        "Clips": [
            {"Name": "rest", "Length": 0.1, "Curves": [{"Path": "", "Property": "ScaleX", "Keys": [[0, 1]]},
                                                        {"Path": "", "Property": "ScaleY", "Keys": [[0, 1]]}]},
            {"Name": "tap", "Length": 0.3,
             "Curves": [{"Path": "", "Property": "ScaleX", "Keys": [[0, 1], [0.1, 1.2], [0.3, 1]]},
                        {"Path": "", "Property": "ScaleY", "Keys": [[0, 1], [0.1, 0.85], [0.3, 1]]}]},
            {"Name": "destroy", "Length": 0.5,
             "Curves": [{"Path": "", "Property": "ScaleX", "Keys": [[0, 1], [0.15, 1.35], [0.5, 0]]},
                        {"Path": "", "Property": "ScaleY", "Keys": [[0, 1], [0.15, 1.35], [0.5, 0]]},
                        {"Path": "", "Property": "RotationZ", "Keys": [[0, 0], [0.5, 120]]}]}],
        "States": [{"Name": "Rest", "Clip": "rest"}, {"Name": "Tap", "Clip": "tap"},
                   {"Name": "Destroy", "Clip": "destroy"}],
        "DefaultState": "Rest",
        "Transitions": [
            {"From": "Any", "To": "Rest", "Conditions": [{"Parameter": "Reset", "Mode": "If"}]},
            {"From": "Any", "To": "Tap", "Conditions": [{"Parameter": "Tap", "Mode": "If"}]},
            {"From": "Any", "To": "Destroy", "Conditions": [{"Parameter": "Destroy", "Mode": "If"}]},
            {"From": "Tap", "To": "Rest", "ExitTime": 1}]})

    def task_slot(i, x, y):
        return {"Name": f"Slot{i}", "Position": [x, y, 0], "Children": [
            {"Name": "PetardTaskView", "Components": [
                {"Kind": "PetardTaskView", "TaskDisappearDelay": 0.5, "StartPetardDelay": 0.6},
                {"Kind": "Animator", "Controller": "petard_task_animator"}],
             "Children": [
                 {"Name": "Bubble", "Components": [sprite("petard_bubble", 5, "Both")]},
                 {"Name": "Task", "Scale": [0.42, 0.42], "Components": [
                     sprite("suit_hearts", 6, "Both"), {"Kind": "CircleCollider2D", "Radius": 0.7},
                     {"Kind": "CardInteractiveObject"}]}]}]}

    # Bubbles stacked up the rocket's right side, one per task.
    layouts = {2: [(0.55, 0.45), (0.55, -0.3)], 3: [(0.55, 0.7), (0.55, 0.05), (0.55, -0.6)],
               4: [(0.5, 0.8), (0.5, 0.22), (0.5, -0.36), (0.5, -0.94)]}
    for n, places in layouts.items():
        template(k, f"PetardBody{n}", {"Name": f"PetardBody{n}", "Children": [
            {"Name": "Body", "Children": [task_slot(i, x, y) for i, (x, y) in enumerate(places)]}]})

    rank_set = [{"Sprite": {"$sprite": f"rank_s_{r}"}} for r in range(2, 15)]
    petard = card_tree("PetardCardView", "PetardCardView", face="petard_plate", face_facing="Both", back=None,
                       rank=False, suit=False, sets=False, shadow=True, collider=False, view_fields={
                           "TasksPrefabs": [{"Prefab": {"$template": f"PetardBody{n}"}} for n in (2, 3, 4)],
                           "Compression": 0.22, "ShiftTransform": 0.92, "CompressionDuration": 0.25,
                           "DecompressionDuration": 0.15, "FlyDuration": 0.8, "DecreaseDelay": 0.3,
                           "FlyingPetardScale": 0.45, "CompressionEasing": 3, "DecompressionEasing": 28,
                           "FlyEasing": 6, "PetardBodyPositions": [[-0.3, 0], [-0.3, 0], [-0.3, 0]]})
    petard["Components"].append({"Kind": "PetardSpriteSetsContainer",
                                 "Color": [{"Sprite": {"$sprite": "petard_colour_red"}},
                                           {"Sprite": {"$sprite": "petard_colour_black"}}],
                                 "Suit": [{"Sprite": {"$sprite": f"suit_{s}"}} for s in
                                          ("hearts", "diamonds", "clubs", "spades")],
                                 "Rank": rank_set})
    petard["Children"].insert(2, {"Name": "Petard", "Children": [
        {"Name": "Rocket", "Components": [sprite("petard_rocket", 3, "Both")]},
        {"Name": "Wick", "Position": [0, -0.8, 0], "Children": [
            {"Name": "Fire", "Components": [{"Kind": "ParticleSystem", "Settings": "petard_fire_particles",
                                             "SortingOrder": 4}]}]},
        {"Name": "Explode", "Components": [{"Kind": "ParticleSystem", "Settings": "petard_explode_particles",
                                            "SortingOrder": 8}]},
        {"Name": "Tasks", "Position": [0.3, 0, 0]}]})
    template(k, "PetardCardView", petard)

    # Clouds: two soft puffs, each covering one card cell with room to spare.
    for i, lobes in enumerate([[(60, 170, 58), (118, 118, 70), (178, 168, 60), (104, 200, 62), (150, 80, 44)],
                               [(66, 150, 62), (120, 96, 58), (172, 150, 66), (118, 200, 64), (74, 230, 40)]]):
        defs = rgrad("cl", [(0, "#FFFFFF"), (0.7, "#F1FAFC"), (1, "#C9E6EE")], cx=0.4, cy=0.3, r=0.8)
        shade = "".join(f'<circle cx="{x + 6}" cy="{y + 10}" r="{r}" fill="#9CC7D6" opacity="0.5"/>' for x, y, r in lobes)
        puff = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#cl)"/>' for x, y, r in lobes)
        rim = "".join(f'<path d="M{x - r * 0.6:.0f} {y - r * 0.55:.0f} A{r} {r} 0 0 1 {x + r * 0.2:.0f} {y - r * 0.95:.0f}" '
                      'stroke="#FFFFFF" stroke-width="6" fill="none" stroke-linecap="round"/>' for x, y, r in lobes[:3])
        svg(k, f"cloud_puff_{i + 1}", 240, 290, shade + puff + rim, defs)
        template(k, f"CloudPiece{i + 1}", {"Name": f"CloudPiece{i + 1}", "Scale": [1.15, 1.1],
                                           "Components": [sprite(f"cloud_puff_{i + 1}", 10, "Both")]})
    cloud = card_tree("CloudCardView", "CloudCardView", face=None, back=None, rank=False, suit=False, sets=False,
                      shadow=False, collider=False, view_fields={
                          "CloudPrefabs": [{"Prefab": {"$template": f"CloudPiece{i}"}} for i in (1, 2)],
                          "FireworksPrefabs": [{"Prefab": {"$template": f"FireworksBurst{i}"}} for i in (1, 2, 3, 4)],
                          "HideCloudsDuration": 0.8})
    cloud["Children"].insert(0, {"Name": "Clouds"})
    template(k, "CloudCardView", cloud)


# ---- curtains -------------------------------------------------------------------------------------

def make_curtains():
    k = "curtains"
    defs = grad("dr", [(0, "#C77BE0"), (0.5, ORCHID), (1, "#5A2482")], x2=1, y2=0)
    folds = "".join(f'<path d="M{x} 14 C{x + 6} 90 {x - 6} 170 {x + 4} 236" stroke="#4E1C74" stroke-opacity="0.45" '
                    f'stroke-width="5" fill="none"/><path d="M{x + 8} 14 C{x + 14} 90 {x + 2} 170 {x + 12} 236" '
                    'stroke="#E9C6F5" stroke-opacity="0.5" stroke-width="3" fill="none"/>' for x in (16, 40, 64))
    body = ('<path d="M2 6 H92 C86 80 90 170 80 244 H2 Z" fill="url(#dr)" stroke="#4E1C74" stroke-width="3" '
            'stroke-linejoin="round"/>' + folds +
            f'<path d="M4 160 C30 150 60 154 86 166" stroke="{GOLD}" stroke-width="7" fill="none" stroke-linecap="round"/>'
            f'<circle cx="86" cy="168" r="8" fill="{GOLD}" stroke="#B07810" stroke-width="2"/>'
            f'<path d="M82 176 l-4 18 h16 l-4 -18 Z" fill="{GOLD}" stroke="#B07810" stroke-width="2"/>')
    svg(k, "curtain_drape", 96, 250, body, defs)
    defs = grad("pe", [(0, "#FFE7A0"), (0.45, GOLD), (1, "#B07810")])
    scallops = "".join(f'<path d="M{x} 34 a14 14 0 0 0 28 0" fill="{CORAL}" stroke="#8C221C" stroke-width="2.5"/>'
                       for x in range(6, 170, 28))
    body = (scallops + '<rect x="2" y="4" width="176" height="32" rx="10" fill="url(#pe)" stroke="#8A5A08" stroke-width="3"/>'
            '<path d="M14 10 H166" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>')
    svg(k, "curtain_pelmet", 180, 52, body, defs)

    curtain = card_tree("CurtainCardView", "CurtainCardView", extra_children=[
        {"Name": "Animator", "Components": [{"Kind": "Animator", "Controller": "curtain_animator"}], "Children": [
            {"Name": "Left", "Position": [-0.82, 0, 0], "Children": [
                {"Name": "Drape", "Position": [0.44, 0, 0], "Components": [sprite("curtain_drape", 4)]}]},
            {"Name": "Right", "Position": [0.82, 0, 0], "Children": [
                {"Name": "Drape", "Position": [-0.44, 0, 0], "Components": [sprite("curtain_drape", 4, FlipX=True)]}]},
            {"Name": "Pelmet", "Position": [0, 1.12, 0], "Components": [sprite("curtain_pelmet", 5)]}]}])
    template(k, "CurtainCardView", curtain)
    # Drawn open the drapes gather at the card's edges; shut they meet in the middle.
    def pose(name, length, left, right, pelmet, loop=False):
        curves = [{"Path": "Left", "Property": "ScaleX", "Keys": left}, {"Path": "Right", "Property": "ScaleX",
                                                                           "Keys": right},
                  {"Path": "Pelmet", "Property": "ScaleY", "Keys": pelmet},
                  {"Path": "Left", "Property": "Active", "Keys": [[0, 1 if left[-1][1] > 0 else 0]]},
                  {"Path": "Right", "Property": "Active", "Keys": [[0, 1 if right[-1][1] > 0 else 0]]},
                  {"Path": "Pelmet", "Property": "Active", "Keys": [[0, 1 if pelmet[-1][1] > 0 else 0]]}]
        return {"Name": name, "Length": length, "Loop": loop, "Curves": curves}

    settings(k, "curtain_animator", {
        "Name": "curtain_animator",
        "Parameters": [{"Name": "IsVisible", "Type": "Bool"}, {"Name": "IsOpen", "Type": "Bool"},
                       {"Name": "Reset", "Type": "Trigger"}],
        "Clips": [
            pose("hidden", 0.1, [[0, 0]], [[0, 0]], [[0, 0]]),
            pose("shut", 0.35, [[0, 0.3], [0.3, 1.05], [0.35, 1]], [[0, 0.3], [0.3, 1.05], [0.35, 1]], [[0, 1]]),
            pose("drawn", 0.35, [[0, 1], [0.3, 0.22], [0.35, 0.26]], [[0, 1], [0.3, 0.22], [0.35, 0.26]], [[0, 1]])],
        "States": [{"Name": "Hidden", "Clip": "hidden"}, {"Name": "Shut", "Clip": "shut"},
                   {"Name": "Drawn", "Clip": "drawn"}],
        "DefaultState": "Hidden",
        "Transitions": [
            {"From": "Any", "To": "Hidden", "Conditions": [{"Parameter": "IsVisible", "Mode": "IfNot"}]},
            {"From": "Any", "To": "Shut", "Conditions": [{"Parameter": "IsVisible", "Mode": "If"},
                                                         {"Parameter": "IsOpen", "Mode": "IfNot"}]},
            {"From": "Any", "To": "Drawn", "Conditions": [{"Parameter": "IsVisible", "Mode": "If"},
                                                          {"Parameter": "IsOpen", "Mode": "If"}]}]})


if __name__ == "__main__":
    make_jokers()
    make_keys_and_locks()
    make_bombs()
    make_petards()
    make_curtains()
