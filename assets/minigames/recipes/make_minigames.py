#!/usr/bin/env python3
"""Writes the mini-games' pictures and templates into ../pictures and ../templates.

The cards are the card game's own (face, back, rank and suit pictures); the location is the card
table's beach. World layouts are in units of the field (1080 px = 10.8 units high);
canvas layouts in pixels of the 1920 x 1080 reference screen. Run from this folder.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CARD_VIEW = os.path.join(HERE, "..", "..", "cardgame", "templates", "CardView.json")
LEVEL_WIN_POPUP = os.path.join(HERE, "..", "..", "popups", "templates", "LevelWinPopup.json")
PICTURES = os.path.join(HERE, "..", "pictures")
TEMPLATES = os.path.join(HERE, "..", "templates")
INK, WOOD, WOOD_LO, SAND, GOLD, GOLD_LO = "#3A2A1E", "#9A5B2E", "#6B3A19", "#F6DFA4", "#FFC533", "#A8620F"
LEAF, LAGOON, CORAL, FUR, FUR_LO, MASK = "#5CB947", "#2FB5D6", "#F0564A", "#9C9AA6", "#5E5B6B", "#2F2C3A"
SHADOW = ('<filter id="s" x="-20%" y="-20%" width="140%" height="150%"><feGaussianBlur in="SourceAlpha" '
          'stdDeviation="4"/><feOffset dy="5"/><feComponentTransfer><feFuncA type="linear" slope="0.35"/>'
          '</feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')
SUIT_PATHS = {
    "h": ("#E2403A", "M0 10 C-14 -2 -12 -14 -6 -16 C-2 -17 0 -14 0 -11 C0 -14 2 -17 6 -16 C12 -14 14 -2 0 10 Z"),
    "d": ("#E2403A", "M0 -16 L11 0 L0 16 L-11 0 Z"),
    "c": ("#2F2C3A", "M0 -16 A6 6 0 1 1 0 -4 A6 6 0 1 1 6 6 L2 2 L3 14 H-3 L-2 2 L-6 6 A6 6 0 1 1 0 -4 Z"),
    "s": ("#2F2C3A", "M0 -16 C10 -6 14 0 8 6 C4 9 1 6 1 4 L3 14 H-3 L-1 4 C-1 6 -4 9 -8 6 C-14 0 -10 -6 0 -16 Z"),
}


# The glossy kit's gradients: every picture of the mini-games draws from these, so one light, from
# the upper left, falls on the mascot, the cards and the coins alike.
GLOSS = (
    '<linearGradient id="fur" x1="0.2" y1="0" x2="0.6" y2="1"><stop offset="0" stop-color="#D7D2DA"/>'
    '<stop offset="0.45" stop-color="#9A96A0"/><stop offset="1" stop-color="#5E5966"/></linearGradient>'
    '<linearGradient id="mask" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5A5263"/>'
    '<stop offset="1" stop-color="#2F2A36"/></linearGradient>'
    '<linearGradient id="muzzle" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
    '<stop offset="1" stop-color="#D9D4DE"/></linearGradient>'
    '<radialGradient id="ear" cx="0.5" cy="0.7" r="0.6"><stop offset="0" stop-color="#F7B9C4"/>'
    '<stop offset="1" stop-color="#D98A9A"/></radialGradient>'
    '<linearGradient id="face" x1="0" y1="0" x2="0.3" y2="1"><stop offset="0" stop-color="#FFFFFF"/>'
    '<stop offset="1" stop-color="#F3E6C4"/></linearGradient>'
    '<linearGradient id="back" x1="0" y1="0" x2="0.3" y2="1"><stop offset="0" stop-color="#4FD0E4"/>'
    '<stop offset="0.55" stop-color="#1FB5C9"/><stop offset="1" stop-color="#0E5A7A"/></linearGradient>'
    '<radialGradient id="gold" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#FFF0A0"/>'
    '<stop offset="0.5" stop-color="#FFC533"/><stop offset="1" stop-color="#D88A12"/></radialGradient>'
    '<linearGradient id="paper" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFBEF"/>'
    '<stop offset="1" stop-color="#FBE9C0"/></linearGradient>')


def svg(name, w, h, body, defs=""):
    os.makedirs(PICTURES, exist_ok=True)
    with open(os.path.join(PICTURES, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'<defs>{SHADOW}{GLOSS}{defs}</defs>{body}</svg>\n')


def card(x, y, w=66, h=96, face=True, suit="h", label="A", rot=0, glow=None, coin_badge=False):
    """A small card of the rules pictures, face up with a corner rank and a suit, or face down: the
    card game's cream face and lagoon back with its golden shell, each with a rim and a lip."""
    t = f'transform="translate({x} {y}) rotate({rot})"'
    ring = f'<rect x="{-w/2-7}" y="{-h/2-7}" width="{w+14}" height="{h+14}" rx="13" fill="{glow}"/>' if glow else ""
    lip = f'<rect x="{-w/2}" y="{-h/2+4}" width="{w}" height="{h}" rx="9" fill="#00000033"/>'
    badge = coin(w / 2 - 4, -h / 2 + 4, 13) if coin_badge else ""
    if not face:
        return (f'<g {t}>{ring}{lip}<rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" rx="9" fill="#FFF6DF" '
                f'stroke="#C9B88E" stroke-width="2"/><rect x="{-w/2+5}" y="{-h/2+5}" width="{w-10}" height="{h-10}" '
                f'rx="6" fill="url(#back)"/><path d="M{-w/2+9} {-h/2+12} Q0 {-h/2+4} {w/2-9} {-h/2+12}" fill="none" '
                f'stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="3" stroke-linecap="round"/>'
                f'<circle r="{w*0.2}" fill="#0E5A7A"/><circle r="{w*0.15}" fill="url(#gold)"/>{badge}</g>')
    colour, path = SUIT_PATHS[suit]
    return (f'<g {t}>{ring}{lip}<rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" rx="9" fill="url(#face)" '
            f'stroke="#C9B88E" stroke-width="3"/><path d="M{-w/2+8} {-h/2+5} H{w/2-8}" stroke="#FFFFFF" '
            f'stroke-width="3" stroke-linecap="round"/><text x="{-w/2+8}" y="{-h/2+27}" font-family="sans-serif" '
            f'font-weight="bold" font-size="26" fill="{colour}">{label}</text>'
            f'<path d="{path}" fill="{colour}" transform="translate(6 14) scale(1.25)"/>{badge}</g>')


def coin(x, y, r=18):
    return (f'<g transform="translate({x} {y})"><circle r="{r}" cy="{r*0.18}" fill="{GOLD_LO}"/>'
            f'<circle r="{r}" fill="url(#gold)" stroke="{GOLD_LO}" stroke-width="{max(2, r*0.18):.1f}"/>'
            f'<circle r="{r*0.58}" fill="none" stroke="#FFF3B8" stroke-width="{max(1.5, r*0.14):.1f}"/>'
            f'<ellipse cx="{-r*0.35}" cy="{-r*0.4}" rx="{r*0.28}" ry="{r*0.16}" fill="#FFFFFF" fill-opacity="0.8"/></g>')


def arrow(x1, y1, x2, y2, colour=WOOD):
    return (f'<path d="M{x1} {y1} Q{(x1+x2)/2} {min(y1, y2)-40} {x2} {y2}" fill="none" stroke="{colour}" '
            f'stroke-width="7" stroke-linecap="round" stroke-dasharray="14 10"/>'
            f'<circle cx="{x2}" cy="{y2}" r="9" fill="{colour}"/>')


def rules_frame(name, body):
    svg(name, 560, 320, f'<g filter="url(#s)"><rect x="10" y="8" width="540" height="296" rx="28" fill="url(#paper)" '
                         f'stroke="{WOOD}" stroke-width="6"/><path d="M40 16 H520" stroke="#FFFFFF" stroke-width="4" '
                         f'stroke-linecap="round"/></g>{body}')


def raccoon(name, prop):
    """The mascot as the popups draw it: shaded fur, a dark mask, shining eyes and a smile, holding
    a prop of its game in both paws."""
    ears = ('<path d="M88 118 L100 38 L156 88 Z" fill="url(#fur)" stroke="#4A4552" stroke-width="5" '
            'stroke-linejoin="round"/><path d="M104 98 L110 60 L138 88 Z" fill="url(#ear)"/>'
            '<path d="M272 118 L260 38 L204 88 Z" fill="url(#fur)" stroke="#4A4552" stroke-width="5" '
            'stroke-linejoin="round"/><path d="M256 98 L250 60 L222 88 Z" fill="url(#ear)"/>')
    head = ('<ellipse cx="180" cy="152" rx="114" ry="94" fill="url(#fur)" stroke="#4A4552" stroke-width="6"/>'
            '<path d="M100 86 Q180 44 262 88" fill="none" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="8" '
            'stroke-linecap="round"/>'
            '<path d="M82 152 C108 110 150 122 180 140 C210 122 252 110 278 152 C252 180 214 176 180 162 '
            'C146 176 108 180 82 152 Z" fill="url(#mask)"/>'
            '<ellipse cx="180" cy="208" rx="60" ry="38" fill="url(#muzzle)"/>'
            '<circle cx="136" cy="148" r="17" fill="#FFFFFF"/><circle cx="224" cy="148" r="17" fill="#FFFFFF"/>'
            '<circle cx="140" cy="151" r="10" fill="#2A1E16"/><circle cx="220" cy="151" r="10" fill="#2A1E16"/>'
            '<circle cx="144" cy="146" r="4" fill="#FFFFFF"/><circle cx="224" cy="146" r="4" fill="#FFFFFF"/>'
            '<ellipse cx="180" cy="190" rx="16" ry="11" fill="#2A1E16"/>'
            '<ellipse cx="175" cy="186" rx="6" ry="3" fill="#FFFFFF" fill-opacity="0.7"/>'
            '<path d="M156 214 Q180 236 204 214" fill="none" stroke="#2A1E16" stroke-width="5" stroke-linecap="round"/>'
            '<ellipse cx="112" cy="196" rx="16" ry="9" fill="#F29AA8" fill-opacity="0.55"/>'
            '<ellipse cx="248" cy="196" rx="16" ry="9" fill="#F29AA8" fill-opacity="0.55"/>')
    paws = ''.join(f'<ellipse cx="{x}" cy="302" rx="34" ry="24" fill="url(#fur)" stroke="#4A4552" stroke-width="5"/>'
                   f'<path d="M{x-16} 292 Q{x} 284 {x+16} 292" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" '
                   f'stroke-width="4" stroke-linecap="round"/>' for x in (96, 264))
    svg(name, 360, 360, f'<g filter="url(#s)">{ears}{head}{prop}{paws}</g>')


def pictures():
    raccoon("memory_raccoon", card(130, 282, face=False, rot=-14) + card(230, 282, suit="h", label="Q", rot=12))
    raccoon("guess_raccoon", card(180, 286, suit="s", label="K") + '<text x="236" y="262" font-family="sans-serif" '
            f'font-weight="bold" font-size="64" fill="{CORAL}" stroke="#FFFFFF" stroke-width="4">?</text>')
    raccoon("shuffle_raccoon", card(110, 286, face=False, rot=-18) + card(180, 278, face=False)
            + card(250, 286, face=False, rot=18))
    raccoon("streak_raccoon", card(120, 286, suit="d", label="6", rot=-10) + card(180, 280, suit="c", label="7")
            + card(240, 286, suit="h", label="8", rot=10))
    raccoon("swipe_raccoon", card(180, 280, suit="c", label="J", rot=-8)
            + f'<path d="M70 250 L40 280 L70 310" fill="none" stroke="{LEAF}" stroke-width="10" stroke-linecap="round"/>'
            + f'<path d="M290 250 L320 280 L290 310" fill="none" stroke="{LEAF}" stroke-width="10" stroke-linecap="round"/>')
    # The rules: what a tap does in each game.
    rules_frame("memory_desc", card(90, 130, suit="h", label="A") + card(170, 130, face=False)
                + card(250, 130, suit="h", label="A", glow="#9BE07A") + card(330, 130, face=False)
                + card(410, 130, suit="s", label="9") + card(480, 130, face=False)
                + arrow(90, 80, 250, 80, LEAF) + "".join(coin(170 + 55 * i, 250) for i in range(5)))
    # The table's queen knocks weaker cards away, and each card still standing keeps its coins
    # until the king is found.
    rules_frame("guess_desc", card(88, 172, suit="h", label="Q", w=84, h=122)
                + "".join(card(210 + 82 * i, 104, face=False, coin_badge=True) for i in range(3))
                + card(456, 104, suit="s", label="K", glow="#9BE07A", coin_badge=True)
                + card(236, 246, suit="c", label="5", rot=-28) + arrow(130, 140, 222, 214, CORAL)
                + coin(420, 252, 20) + coin(462, 262, 20) + coin(504, 252, 20))
    rules_frame("shuffle_desc", card(150, 150, face=False) + card(280, 150, face=False) + card(410, 150, face=False)
                + arrow(150, 90, 410, 90) + arrow(410, 230, 150, 230, LAGOON)
                + coin(280, 150, 24) + '<text x="262" y="284" font-family="sans-serif" font-weight="bold" '
                f'font-size="34" fill="{GOLD_LO}">x3</text>')
    rules_frame("streak_desc", card(100, 220, suit="d", label="7", w=80, h=116)
                + card(250, 110, suit="c", label="8", glow="#9BE07A") + card(340, 110, suit="h", label="6",
                                                                         glow="#9BE07A")
                + card(430, 110, suit="s", label="J") + arrow(250, 160, 110, 200, LEAF)
                + "".join(coin(260 + 55 * i, 250) for i in range(4)))
    # Two sides with a red and a black suit each; the circling arrows say that the pairs change
    # from game to game, so the player reads the sides before the first card comes.
    bins = ""
    for x, fill, stroke, suits in ((40, "#9BE07A", LEAF, "hc"), (380, "#FFFFFF", WOOD, "ds")):
        bins += (f'<rect x="{x}" y="160" width="140" height="130" rx="18" fill="{fill}" fill-opacity="0.5" '
                 f'stroke="{stroke}" stroke-width="5" stroke-dasharray="16 9"/>')
        for i, k in enumerate(suits):
            bins += (f'<path d="{SUIT_PATHS[k][1]}" fill="{SUIT_PATHS[k][0]}" '
                     f'transform="translate({x + 45 + 50 * i} 225) scale(1.6)"/>')
    swap = ('<g transform="translate(280 232)" fill="none" stroke="#0E5A7A" stroke-width="7" stroke-linecap="round">'
            '<path d="M-34 -6 A36 30 0 0 1 30 -16"/><path d="M34 6 A36 30 0 0 1 -30 16"/>'
            '<path d="M18 -28 L32 -15 L14 -6" stroke-linejoin="round"/>'
            '<path d="M-18 28 L-32 15 L-14 6" stroke-linejoin="round"/></g>')
    rules_frame("swipe_desc", card(280, 96, suit="h", label="5") + bins + swap + arrow(250, 120, 120, 170, LEAF))
    # The swipe game's slots, their flash, the arrows, and the guess game's compare spot.
    svg("mg_slot", 240, 320, f'<rect x="8" y="8" width="224" height="304" rx="22" fill="#FFFFFF" fill-opacity="0.25" '
                             f'stroke="#FFFFFF" stroke-width="8" stroke-dasharray="22 14"/>')
    svg("mg_slot_highlight", 260, 340, '<rect x="6" y="6" width="248" height="328" rx="28" fill="#FFFFFF" '
                                       'fill-opacity="0.55" stroke="#FFFFFF" stroke-width="10"/>')
    svg("mg_arrow", 160, 120, f'<g filter="url(#s)"><path d="M10 60 L70 10 V38 H150 V82 H70 V110 Z" fill="{SAND}" '
                              f'stroke="{WOOD}" stroke-width="6" stroke-linejoin="round"/></g>')
    svg("mg_compare_spot", 185, 270, '<rect x="6" y="6" width="173" height="258" rx="16" fill="#FFFFFF" '
                                     'fill-opacity="0.2" stroke="#FFFFFF" stroke-width="6" stroke-dasharray="18 12"/>')
    svg("mg_claimed", 120, 120, f'<circle cx="60" cy="60" r="50" fill="{LEAF}" stroke="#1F6B45" stroke-width="6"/>'
                                '<path d="M34 62 L52 80 L88 42" fill="none" stroke="#FFFFFF" stroke-width="12" '
                                'stroke-linecap="round" stroke-linejoin="round"/>')
    # The win popup's heap: three stacks of coins with a few loose ones in front.
    heap = ""
    for x, y, n in ((70, 150, 4), (190, 150, 3), (130, 160, 6)):
        for i in range(n):
            cy = y - 14 * i
            heap += (f'<ellipse cx="{x}" cy="{cy + 6}" rx="46" ry="16" fill="{GOLD_LO}"/>'
                     f'<ellipse cx="{x}" cy="{cy}" rx="46" ry="16" fill="{GOLD}" stroke="{GOLD_LO}" stroke-width="4"/>')
        heap += f'<ellipse cx="{x}" cy="{y - 14 * (n - 1)}" rx="28" ry="9" fill="none" stroke="#FFF3B8" stroke-width="4"/>'
    heap += "".join(coin(x, y, 20) for x, y in ((38, 172), (226, 174)))
    svg("mg_coins_heap", 260, 200, f'<g filter="url(#s)">{heap}</g>')
    # The coins a guess card holds (its game pays 10 a card), on the card's corner.
    svg("mg_coin_badge", 120, 120, f'<g filter="url(#s)">{coin(60, 56, 44)}<text x="60" y="72" '
                                   'font-family="sans-serif" font-weight="bold" font-size="46" text-anchor="middle" '
                                   f'fill="#FFFFFF" stroke="{GOLD_LO}" stroke-width="6" paint-order="stroke">10</text></g>')
    svg("mg_coin_big", 120, 120, f'<g filter="url(#s)"><circle cx="60" cy="58" r="48" fill="{GOLD}" '
                                 f'stroke="{GOLD_LO}" stroke-width="6"/><circle cx="60" cy="58" r="30" fill="none" '
                                 'stroke="#FFF3B8" stroke-width="5"/></g>')


# ---- templates ----

def rect(anchor_min, anchor_max, pos, size, pivot=None):
    r = {"Kind": "RectTransform", "AnchorMin": anchor_min, "AnchorMax": anchor_max, "AnchoredPosition": pos,
         "SizeDelta": size}
    if pivot:
        r["Pivot"] = pivot
    return r


def full():
    return rect([0, 0], [1, 1], [0, 0], [0, 0])


def centre(pos, size):
    return rect([0.5, 0.5], [0.5, 0.5], pos, size)


def image(sprite, raycast=False, **extra):
    d = {"Kind": "Image", "Sprite": {"$sprite": sprite}, "RaycastTarget": raycast}
    d.update(extra)
    return d


def text(size, color, outline=None, value="", **extra):
    d = {"Kind": "Text", "Text": value, "Size": size, "Color": color, "RaycastTarget": False, "AutoSize": True,
         "MinSize": max(18, size // 2), "MaxSize": size, "Align": "Center", "VerticalAlign": "Middle"}
    if outline:
        d.update({"OutlineWidth": 0.1, "OutlineColor": outline})
    d.update(extra)
    return d


def world_text(value, size, color, box, outline="#7A4208", **extra):
    d = {"Kind": "WorldText", "Text": value, "Color": color, "Size": size, "Align": "Center",
         "VerticalAlign": "Middle", "Box": box, "OutlineWidth": 0.12, "OutlineColor": outline}
    d.update(extra)
    return d


def sprite(name, sprite_id, pos=(0, 0), order=0, facing=None, color=None, scale=None, active=True):
    c = {"Kind": "SpriteRenderer", "Sprite": {"$sprite": sprite_id}, "SortingOrder": order}
    if facing:
        c["Facing"] = facing
    if color:
        c["Color"] = color
    n = {"Name": name, "Position": list(pos), "Components": [c]}
    if scale:
        n["Scale"] = list(scale)
    if not active:
        n["Active"] = False
    return n


def save(node):
    os.makedirs(TEMPLATES, exist_ok=True)
    with open(os.path.join(TEMPLATES, node["Name"] + ".json"), "w") as f:
        json.dump(node, f, indent=1)
        f.write("\n")


def trail():
    return sprite("Trail", "mg_coin_big", (0, 0, -0.1), 20, scale=(0.6, 0.6), active=False)


def card_base(kind, group=0, rank="rank_h_14", suit="suit_hearts", extra=None, touch="InteractiveObject"):
    """A card of the card game's look: face, back, corner rank and suit."""
    # The back draws over everything on the face: texts have no facing, and a face-down card must
    # not show its value through its back.
    children = [sprite("CardShadow", "card_shadow", (0.09, -0.11), -2, "FrontOnly"),
                sprite("CardBack", "card_back", (0, 0), 10, "BackOnly"),
                sprite("CardRank", rank, (-0.3, 0.43), 1, "FrontOnly"),
                sprite("CardSuit", suit, (0.3, -0.62), 1, "FrontOnly")] + (extra or []) + [trail()]
    if touch == "InteractiveObject":
        children.append({"Name": "InteractiveObject", "Components": [{"Kind": "BoxCollider2D", "Size": [1.65, 2.5]},
                                                                     {"Kind": "InteractiveObject"}]})
    else:
        children.append({"Name": "Touch", "Components": [{"Kind": "BoxCollider2D", "Size": [1.9, 2.8]},
                                                         {"Kind": "SwipeObject"}]})
    return {"Name": "Card", "Components": [
        {"Kind": "SpriteRenderer", "Sprite": {"$sprite": "card_face"}, "Facing": "FrontOnly", "SortingOrder": 0},
        {"Kind": "SortingGroup"}, {"Kind": kind, "Group": group}], "Children": children}


def card_sprite_sets():
    """The card game's rank and suit pictures, as its plain card template lists them."""
    with open(CARD_VIEW) as f:
        plain = json.load(f)
    return next(c for c in plain["Components"] if c["Kind"] == "CardSpriteSetsContainer")


def named(node, name, pos):
    node = dict(node)
    node["Name"] = name
    node["Position"] = list(pos)
    return node


def tap_to_start(y=-4.9):
    # A clear sheet over the whole table: any tap on it starts.
    return {"Name": "TapToStartPanel", "Position": [0, 0, -1], "Scale": [125, 70, 1], "Components": [
        {"Kind": "SpriteRenderer", "Sprite": {"$sprite": "ui_white"}, "Color": "#FFFFFF00", "SortingOrder": 40},
        {"Kind": "BoxCollider2D", "Size": [0.32, 0.29]}, {"Kind": "InteractiveObject"}],
            "Children": [{"Name": "Text", "Position": [0, y / 70, 0], "Scale": [1 / 125, 1 / 70, 1], "Components": [
                # A long translation shrinks to one line that leaves a margin at the screen's sides.
                world_text("", 80, "#FFFFFF", [8, 1.2], SortingOrder=50, AutoSize=True, MinSize=40, MaxSize=80,
                           Wrap=False)]}]}


def progress_bar(name, thresholds, coins):
    # The bar reads at a glance across the table: each milestone is a big coin with its prize in
    # white on it, lit or not, so that the player sees what taking more cards brings.
    track, icon = 780, 112
    icons = []
    for i, at in enumerate(thresholds):
        x = -track / 2 + track * at
        icons.append({"Name": f"Icon{i}", "Components": [centre([x, 0], [icon, icon]), {"Kind": "ProgressBarIcon",
                                                                                      "EnableAtValue": at}],
                      "Children": [{"Name": "Icon", "Components": [full(), image("icon_coin")]},
                                   {"Name": "Text", "Components": [centre([0, -2], [icon - 10, 56]),
                                                                   text(46, "#FFFFFF", GOLD_LO, str(coins),
                                                                        OutlineWidth=0.16)]},
                                   {"Name": "ToggleParticles", "Active": False,
                                    "Components": [centre([0, 0], [icon + 60, icon + 60]), image("reward_glow")]},
                                   sprite("Trail", "mg_coin_big", (0, 0, 0), 30, scale=(0.6, 0.6), active=False)]})
    return {"Name": name, "Components": [rect([0.5, 1], [0.5, 1], [0, -118], [track + 40, 80]), {"Kind": "ProgressBar"}],
            "Children": [{"Name": "FillBg", "Components": [centre([0, 0], [track + 20, 56]),
                                                           image("bar_track", Type="Sliced")]},
                         {"Name": "Fill", "Components": [rect([0, 0.5], [0, 0.5], [14, 0], [track + 12, 46], [0, 0.5]),
                                                         image("bar_fill", Type="Sliced")]}] + icons}


def canvas(children):
    return {"Name": "Canvas", "Components": [full(), {"Kind": "Canvas", "Mode": "ScreenSpaceCamera",
                                                      "PlaneDistance": 1}], "Children": children}


def templates():
    # The card table's beach in its four depths, at the table's own size, so that it fills every
    # screen shape as the table's does. The games lay their cards out on the beach itself: a mat
    # would fit none of their layouts, and would stand empty behind the popups once the cards fall.
    save({"Name": "MiniGameLocation", "Children": [
        sprite("Sky", "table_sky", (0, 0, 0), -1000, scale=(2, 2.8)),
        sprite("Far", "table_far", (0, 0, 0), -999, scale=(2, 2)),
        sprite("Middle", "table_middle", (0, 0, 0), -998, scale=(2, 2)),
        sprite("Ground", "table_ground", (0, -7.35, 0), -998, scale=(52, 6.2)),
        sprite("Near", "table_near", (0, 0, 0), -996, scale=(2, 2)),
        {"Name": "Canvas", "Components": [full(), {"Kind": "Canvas", "Mode": "ScreenSpaceCamera"}]}]})

    # Memory: six pairs in three rows of four.
    faces = [("rank_h_14", "suit_hearts"), ("rank_s_13", "suit_spades"), ("rank_d_12", "suit_diamonds"),
             ("rank_c_11", "suit_clubs"), ("rank_h_10", "suit_hearts"), ("rank_s_7", "suit_spades")]
    cards = []
    for i in range(12):
        rank, suit = faces[i // 2]
        x, y = -4.5 + 3 * (i % 4), 1.95 - 2.65 * (i // 4)
        cards.append(named(card_base("MiniGameCard", i // 2, rank, suit), f"Card{i}", (x, y, 0)))
    save({"Name": "MiniGameMemory", "Children": cards + [
        tap_to_start(0),
        {"Name": "GameStartTimer", "Position": [0, 0, -3], "Children": [
            {"Name": "TimerText", "Components": [world_text(
                "3", 260, GOLD, [9, 3], SortingOrder=60, AutoSize=True, MinSize=120, MaxSize=260, Wrap=False)]}]},
        canvas([progress_bar("ProgressBar", [0, 0.25, 0.5, 0.75, 0.99], 20)])]})

    # Guess: one strong king among weak cards. Each card wears the coins it is worth on its
    # corner, face up or face down: the back's badge stands at the mirrored place, so that a card
    # turned face down shows it in the same corner.
    def coin_badge():
        return [sprite("CoinBadge", "mg_coin_badge", (0.62, 1.05, -0.02), 3, "FrontOnly", scale=(0.55, 0.55)),
                sprite("CoinBadgeBack", "mg_coin_badge", (-0.62, 1.05, 0.02), 12, "BackOnly",
                       scale=(0.55, 0.55))]

    guess = []
    for i in range(6):
        strong = 1 if i == 4 else 0
        rank, suit = ("rank_s_13", "suit_spades") if strong else (f"rank_{'hdcs'[i % 4]}_{2 + i}",
                                                                  f"suit_{['hearts', 'diamonds', 'clubs', 'spades'][i % 4]}")
        guess.append(named(card_base("MiniGameCard", strong, rank, suit, coin_badge()), f"Card{i}",
                           (-0.3 + 2.3 * (i % 3), 1.3 - 2.9 * (i // 3), 0)))
    save({"Name": "MiniGameGuess", "Children": [
        {"Name": "CardsContainer", "Children": guess + [
            {"Name": "ComparePosition", "Position": [-2.6, -0.15, 0], "Components": [
                {"Kind": "SpriteRenderer", "Sprite": {"$sprite": "mg_compare_spot"}, "SortingOrder": -5}]}]},
        named(card_base("MiniGameCard", 0, "rank_h_12", "suit_hearts", coin_badge()), "ComparingCard",
              (-5.6, -0.15, 0))]})

    # Shuffle: five cards of growing value.
    shuffle = []
    for i, value in enumerate([10, 20, 30, 50, 100]):
        extra = [sprite("NotClaimed", "mg_coin_big", (0, 0.1), 2, "FrontOnly", scale=(0.8, 0.8)),
                 sprite("Claimed", "mg_claimed", (0, 0.1), 3, "FrontOnly", "#FFFFFF00", scale=(0.9, 0.9)),
                 {"Name": "CoinsText", "Position": [0, -0.75, 0], "Components": [
                     world_text("", 60, GOLD, [1.6, 0.6], SortingOrder=4)]},
                 {"Name": "ClaimedText", "Position": [0, -0.75, 0], "Components": [
                     world_text("", 40, "#FFFFFF00", [1.6, 0.6], "#1F6B45", SortingOrder=4)]}]
        c = card_base("MiniGameShuffleCard", value, "rank_d_14", "suit_diamonds", extra)
        c["Children"] = [ch for ch in c["Children"] if ch["Name"] not in ("CardRank", "CardSuit")]
        shuffle.append(named(c, f"Card{i}", (-6 + 3 * i, 0, 0)))
    # The tap line stands high enough to clear the exit button in the corner on 4:3 screens, where
    # the table is narrowest and a long translation reaches the button's side.
    save({"Name": "MiniGameShuffle", "Scale": [1.15, 1.15, 1], "Children": shuffle + [tap_to_start(-2.9)]})

    # Streak: the hand card and twelve board cards in two rows of six, close enough that on 4:3
    # screens, where the view is narrowest (7.2 units either side of the middle), the outer cards
    # keep about half a card's width from the window's edges.
    board = [named(card_base("MiniGameStreakCard"), f"Card{i}", (-5.625 + 2.25 * (i % 6), 2.05 - 2.9 * (i // 6), 0))
             for i in range(12)]
    hand = named(card_base("MiniGameStreakCard"), "CardInHand", (0, -3.95, 0.2))
    # The cards that show a drawn rank and suit take its pictures from the card game's sets.
    save({"Name": "MiniGameStreak", "Components": [card_sprite_sets()], "Children": [{"Name": "Board", "Children": board}, hand,
                                                 canvas([progress_bar("StreakBar", [0.25, 0.5, 0.75, 0.99], 25)])]})

    # Swipe: fourteen cards falling down the middle between two slots.
    slot_icons = [{"Name": "Icon0", "Position": [-0.5, 0.3, -0.05]}, {"Name": "Icon1", "Position": [0.5, 0.3, -0.05]}]

    def slot(name, x):
        return {"Name": name, "Position": [x, -1.2, 0.5], "Components": [
            {"Kind": "SpriteRenderer", "Sprite": {"$sprite": "mg_slot"}, "SortingOrder": -10}],
                "Children": slot_icons + [sprite("Highlight", "mg_slot_highlight", (0, 0), -11, color="#FFFFFF00")]}

    swipe_cards = [named(card_base("MiniGameSwipeCard", touch="Swipe"), f"Card{i}", (0, 6 + 7.5 * i, 0))
                   for i in range(14)]
    save({"Name": "MiniGameSwipe", "Components": [card_sprite_sets()], "Children": [
        slot("LeftSlot", -5.2), slot("RightSlot", 5.2),
        {"Name": "LeftStack", "Position": [-5.2, -4.4, 0.4], "Components": [{"Kind": "CardsStack"}]},
        {"Name": "RightStack", "Position": [5.2, -4.4, 0.4], "Components": [{"Kind": "CardsStack"}]},
        sprite("LeftArrow", "mg_arrow", (-2.6, -1.2, 0.5), -9),
        sprite("RightArrow", "mg_arrow", (2.6, -1.2, 0.5), -9, scale=(-1, 1)),
        {"Name": "Suits", "Children": [sprite(s, f"suit_{s.lower()}", (0, 0, 0.4), -8)
                                       for s in ("Hearts", "Diamonds", "Clubs", "Spades")]},
        {"Name": "Cards", "Children": swipe_cards}]})

    # The vault in the top left corner, where the coins counter stands on the other screens: the
    # middle of the top belongs to the games (the bars, and the sorting game's falling cards).
    save({"Name": "MiniGamesVaultPanel", "Components": [rect([0, 1], [0, 1], [200, -72], [300, 96])],
          "Children": [{"Name": "Bg", "Components": [rect([0, 0], [1, 1], [20, 0], [-40, -10]),
                                                     image("btn_pill_gold", Type="Sliced")]},
                       {"Name": "Text", "Components": [rect([0, 0], [1, 1], [40, 4], [-120, -30]),
                                                       text(48, "#FFFFFF", GOLD_LO, "0")]},
                       {"Name": "Icon", "Components": [rect([0, 0.5], [0, 0.5], [42, 0], [104, 104]),
                                                       image("icon_coin")]}]})
    # The rules before a game: the mascot on the left, the rules picture and texts on the paper.
    # Its "Tap to start" holds on the page as well as beside it.
    save({"Name": "MiniGameStartPopup", "Components": [centre([0, 0], [1100, 680]), {"Kind": "CanvasGroup"},
                                                       {"Kind": "InteractiveObject"}],
          "Children": [{"Template": "PopupFrame"},
                       # On the frame's ribbon, as the level popups' titles stand.
                       {"Name": "TitleText", "Components": [centre([0, 342], [520, 110]),
                                                            text(58, "#FFFFFF", "#0E5A7A", Wrap=False)]},
                       {"Name": "RaccoonImage", "Components": [centre([-340, -20], [360, 360]),
                                                               image("memory_raccoon")]},
                       {"Name": "DescImage", "Components": [centre([150, 70], [560, 320]), image("memory_desc")]},
                       {"Name": "DescText", "Components": [centre([150, -200], [640, 150]),
                                                           text(36, INK, Wrap=True)]},
                       # Under the frame, as the win popups' line stands: the popup has no button.
                       {"Name": "TapToStart", "Components": [centre([0, -410], [900, 70]),
                                                             text(46, "#FFFFFF", INK, Wrap=False,
                                                                  OutlineWidth=0.08)]}]})
    save(win_popup())


def win_popup():
    """The level win popup's look, with a heap of coins where a level shows its gem."""
    with open(LEVEL_WIN_POPUP) as f:
        win = json.load(f)
    win["Name"] = "MiniGameWinPopup"
    win["Children"] = [c for c in win["Children"] if c["Name"] != "RaccoonBubble"]
    reward = next(c for c in win["Children"] if c["Name"] == "Reward")
    currency = next(c for c in reward["Children"] if c["Name"] == "Currency")
    amount = next(c for c in currency["Children"] if c["Name"] == "Text")
    amount["Components"][0]["AnchoredPosition"] = [0, -90]
    currency["Children"] = [{"Name": "CoinsHeap", "Components": [centre([0, 60], [340, 260]), image("mg_coins_heap")]},
                            amount]
    return win


if __name__ == "__main__":
    pictures()
    templates()
