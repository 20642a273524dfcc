#!/usr/bin/env python3
"""Writes the adventures' pictures and templates into ../pictures and ../templates: the sidebar
icons of the chests, the gold-cards tournament and the levels road, the tournament's start,
information, leaderboard and finish popups with the leaderboard rows, and the finish and
information popups of the chests and the fortune wheel. Child names are the ones the code looks
up. Layout is in canvas pixels of the 1920 x 1080 reference screen. Run from this folder.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "pictures")
TEMPLATES = os.path.join(HERE, "..", "templates")
sys.path.insert(0, os.path.join(HERE, "..", "..", "popups", "recipes"))
from make_templates import RIBBONLESS  # noqa: E402
INK, WOOD, WOOD_LO, GOLD, GOLD_LO, LEAF, LAGOON_LO = (
    "#3A2A1E", "#9A5B2E", "#6B3A19", "#FFC533", "#A8620F", "#5CB947", "#16708A")
SHADOW = ('<filter id="s" x="-20%" y="-20%" width="140%" height="150%"><feGaussianBlur in="SourceAlpha" '
          'stdDeviation="3"/><feOffset dy="4"/><feComponentTransfer><feFuncA type="linear" slope="0.35"/>'
          '</feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')
CENTER = ([0.5, 0.5], [0.5, 0.5])


# ---- pictures ----

def svg(name, w, h, body, defs=""):
    with open(os.path.join(PICTURES, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'<defs>{SHADOW}{defs}</defs>{body}</svg>\n')


def grad(gid, top, mid, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="0.5" stop-color="{mid}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def medal(name, face, rim, ribbon):
    svg(name, 120, 140,
        f'<path d="M34 4 L56 60 L44 66 L22 10 Z" fill="{ribbon}" stroke="{INK}" stroke-opacity="0.4" stroke-width="3"/>'
        f'<path d="M86 4 L64 60 L76 66 L98 10 Z" fill="{ribbon}" stroke="{INK}" stroke-opacity="0.4" stroke-width="3"/>'
        f'<g filter="url(#s)"><circle cx="60" cy="86" r="44" fill="{rim}"/>'
        f'<circle cx="60" cy="86" r="34" fill="url(#f)" stroke="{rim}" stroke-width="4"/></g>'
        f'<path d="M60 64 L66 80 L83 80 L69 90 L74 106 L60 96 L46 106 L51 90 L37 80 L54 80 Z" fill="#FFFFFF" '
        f'fill-opacity="0.75"/>'
        f'<ellipse cx="46" cy="66" rx="12" ry="6" fill="#FFFFFF" fill-opacity="0.45" transform="rotate(-30 46 66)"/>',
        grad("f", "#FFFFFF", face, rim))


def chest(name, size, body, lid, band, gem):
    # Seen from the front: a rounded lid over a box, gold bands and a lock with a gem.
    w, h = size, int(size * 0.86)
    lid_h = int(h * 0.42)
    svg(name, w, h,
        f'<g filter="url(#s)">'
        f'<rect x="{w * 0.08}" y="{lid_h}" width="{w * 0.84}" height="{h - lid_h - 10}" rx="{w * 0.05}" '
        f'fill="url(#b)" stroke="{WOOD_LO}" stroke-width="5"/>'
        f'<path d="M{w * 0.06} {lid_h + 4} Q{w * 0.06} 10 {w * 0.5} 10 Q{w * 0.94} 10 {w * 0.94} {lid_h + 4} Z" '
        f'fill="url(#l)" stroke="{WOOD_LO}" stroke-width="5"/>'
        f'<rect x="{w * 0.2}" y="12" width="{w * 0.1}" height="{h - 24}" fill="{band}" stroke="{GOLD_LO}" stroke-width="3"/>'
        f'<rect x="{w * 0.7}" y="12" width="{w * 0.1}" height="{h - 24}" fill="{band}" stroke="{GOLD_LO}" stroke-width="3"/>'
        f'<rect x="{w * 0.06}" y="{lid_h - 6}" width="{w * 0.88}" height="14" fill="{band}" stroke="{GOLD_LO}" stroke-width="3"/>'
        f'<rect x="{w * 0.41}" y="{lid_h - 14}" width="{w * 0.18}" height="{h * 0.26}" rx="8" fill="{band}" '
        f'stroke="{GOLD_LO}" stroke-width="4"/>'
        f'<circle cx="{w * 0.5}" cy="{lid_h + h * 0.06}" r="{w * 0.045}" fill="{gem}" stroke="#FFFFFF" stroke-width="3"/>'
        f'</g><ellipse cx="{w * 0.34}" cy="{lid_h * 0.45}" rx="{w * 0.12}" ry="{lid_h * 0.12}" fill="#FFFFFF" '
        f'fill-opacity="0.3"/>',
        grad("b", body[0], body[1], body[2]) + grad("l", lid[0], lid[1], lid[2]))


def chest_open(name, size, body, lid, band, gem):
    # The same chest with its lid thrown back and the gold inside shining over the rim.
    w, h = size, int(size * 0.86)
    lid_h = int(h * 0.42)
    svg(name, w, h,
        f'<g filter="url(#s)">'
        f'<path d="M{w * 0.1} {lid_h} L{w * 0.16} 8 L{w * 0.84} 8 L{w * 0.9} {lid_h} Z" fill="url(#l)" '
        f'stroke="{WOOD_LO}" stroke-width="5"/>'
        f'<path d="M{w * 0.14} {lid_h - 4} L{w * 0.19} 18 L{w * 0.81} 18 L{w * 0.86} {lid_h - 4} Z" fill="{WOOD_LO}" '
        f'fill-opacity="0.55"/>'
        f'<ellipse cx="{w * 0.5}" cy="{lid_h + 6}" rx="{w * 0.4}" ry="{h * 0.09}" fill="url(#c)" stroke="{GOLD_LO}" '
        f'stroke-width="3"/>'
        f'<rect x="{w * 0.08}" y="{lid_h + 8}" width="{w * 0.84}" height="{h - lid_h - 18}" rx="{w * 0.05}" '
        f'fill="url(#b)" stroke="{WOOD_LO}" stroke-width="5"/>'
        f'<rect x="{w * 0.2}" y="{lid_h + 8}" width="{w * 0.1}" height="{h - lid_h - 20}" fill="{band}" '
        f'stroke="{GOLD_LO}" stroke-width="3"/>'
        f'<rect x="{w * 0.7}" y="{lid_h + 8}" width="{w * 0.1}" height="{h - lid_h - 20}" fill="{band}" '
        f'stroke="{GOLD_LO}" stroke-width="3"/>'
        f'<rect x="{w * 0.41}" y="{lid_h + 8}" width="{w * 0.18}" height="{h * 0.2}" rx="8" fill="{band}" '
        f'stroke="{GOLD_LO}" stroke-width="4"/>'
        f'<circle cx="{w * 0.5}" cy="{lid_h + 8 + h * 0.1}" r="{w * 0.045}" fill="{gem}" stroke="#FFFFFF" '
        f'stroke-width="3"/></g>'
        f'<ellipse cx="{w * 0.5}" cy="{lid_h}" rx="{w * 0.46}" ry="{h * 0.2}" fill="url(#g)"/>',
        grad("b", body[0], body[1], body[2]) + grad("l", lid[0], lid[1], lid[2]) +
        grad("c", "#FFF4B8", GOLD, GOLD_LO) +
        '<radialGradient id="g"><stop offset="0" stop-color="#FFF6C0" stop-opacity="0.8"/>'
        '<stop offset="1" stop-color="#FFE27A" stop-opacity="0"/></radialGradient>')


CHESTS = (("adventure_chest_small", 200, ("#C98A52", WOOD, WOOD_LO), ("#D99A60", "#B06A34", WOOD_LO), "#D6D9DE",
           "#3D7FD6"),
          ("adventure_chest_medium", 240, ("#C98A52", WOOD, WOOD_LO), ("#D99A60", "#B06A34", WOOD_LO), GOLD,
           "#5CB947"),
          ("adventure_chest_large", 280, ("#8C5ACB", "#6A3BA8", "#44217A"), ("#A775E0", "#7C48BF", "#44217A"), GOLD,
           "#E0463C"))


def pictures():
    os.makedirs(PICTURES, exist_ok=True)
    medal("gold_cards_medal_gold", GOLD, "#C07A12", "#E0463C")
    medal("gold_cards_medal_silver", "#D8DEE6", "#7E8894", "#3D7FD6")
    medal("gold_cards_medal_bronze", "#E6A36A", "#8E4E22", "#5CB947")
    for name, *look in CHESTS:
        chest(name, *look)
        chest_open(name + "_open", *look)
    # The gift of a place on the leaderboard: a wrapped box with a bow.
    svg("gold_cards_gift", 120, 120,
        f'<g filter="url(#s)"><rect x="14" y="46" width="92" height="64" rx="8" fill="url(#g)" stroke="#8E2A22" '
        f'stroke-width="4"/><rect x="8" y="32" width="104" height="22" rx="6" fill="#F0564A" stroke="#8E2A22" '
        f'stroke-width="4"/><rect x="52" y="32" width="16" height="78" fill="{GOLD}" stroke="{GOLD_LO}" stroke-width="3"/>'
        f'<path d="M60 32 C40 6 20 16 34 30 Z M60 32 C80 6 100 16 86 30 Z" fill="{GOLD}" stroke="{GOLD_LO}" '
        f'stroke-width="4" stroke-linejoin="round"/></g>',
        grad("g", "#FF8A7A", "#F0564A", "#B8342A"))
    # A rival's head for places below the medals: a plain rounded badge with a face.
    svg("gold_cards_head", 90, 90,
        f'<g filter="url(#s)"><circle cx="45" cy="43" r="36" fill="#F3E2BE" stroke="{WOOD}" stroke-width="5"/></g>'
        f'<circle cx="33" cy="38" r="5" fill="{INK}"/><circle cx="57" cy="38" r="5" fill="{INK}"/>'
        f'<path d="M30 54 Q45 66 60 54" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')
    # Leaderboard rows: parchment for rivals, fresh green for the player. A row is far wider and
    # taller than its picture, so the picture is nine-sliced: its round ends keep their shape.
    rows = {}
    for name, fill, rim in (("gold_cards_row", "#F6E7C4", "#C9A46A"), ("gold_cards_row_player", "#C9EFA8", "#4E9A3A")):
        svg(name, 120, 60, f'<rect x="3" y="3" width="114" height="54" rx="18" fill="{fill}" stroke="{rim}" '
                           f'stroke-width="5"/>')
        rows[name] = {"Border": [24, 24, 24, 24]}
    with open(os.path.join(HERE, "..", "feature.json"), "w") as f:
        json.dump({"Pictures": rows}, f, indent=2)
        f.write("\n")
    # The tournament's cup, on the start popup and the information page.
    svg("gold_cards_cup", 260, 260,
        f'<g filter="url(#s)"><path d="M70 40 H190 V96 C190 150 160 176 130 176 C100 176 70 150 70 96 Z" '
        f'fill="url(#c)" stroke="{GOLD_LO}" stroke-width="6"/>'
        f'<path d="M70 60 C30 60 30 120 78 128 M190 60 C230 60 230 120 182 128" fill="none" stroke="{GOLD_LO}" '
        f'stroke-width="12" stroke-linecap="round"/>'
        f'<rect x="116" y="174" width="28" height="36" fill="{GOLD}" stroke="{GOLD_LO}" stroke-width="5"/>'
        f'<rect x="84" y="206" width="92" height="34" rx="8" fill="{WOOD}" stroke="{WOOD_LO}" stroke-width="5"/></g>'
        f'<path d="M130 70 L138 92 L160 92 L142 106 L148 128 L130 114 L112 128 L118 106 L100 92 L122 92 Z" '
        f'fill="#FFFFFF" fill-opacity="0.8"/>',
        grad("c", "#FFF1B0", GOLD, "#D9861A"))
    # Three steps of the information pages: play, collect, climb.
    svg("gold_cards_info_play", 180, 180,
        f'<g filter="url(#s)"><rect x="40" y="24" width="80" height="116" rx="12" fill="#FFFFFF" stroke="{INK}" '
        f'stroke-width="5" transform="rotate(-10 80 82)"/><rect x="64" y="30" width="80" height="116" rx="12" '
        f'fill="url(#c)" stroke="{GOLD_LO}" stroke-width="5" transform="rotate(8 104 88)"/></g>',
        grad("c", "#FFF1B0", GOLD, "#D9861A"))
    svg("gold_cards_info_climb", 180, 180,
        f'<g filter="url(#s)"><rect x="20" y="110" width="40" height="50" fill="#D6D9DE" stroke="{INK}" stroke-width="4"/>'
        f'<rect x="70" y="70" width="40" height="90" fill="{GOLD}" stroke="{GOLD_LO}" stroke-width="4"/>'
        f'<rect x="120" y="96" width="40" height="64" fill="#E6A36A" stroke="#8E4E22" stroke-width="4"/></g>'
        f'<path d="M90 20 L110 50 H98 V62 H82 V50 H70 Z" fill="{LEAF}" stroke="#1F6B45" stroke-width="4" '
        f'stroke-linejoin="round"/>')
    # The exchange of a finish popup: a fat arrow from the currency to the coins.
    svg("event_exchange_arrow", 150, 100,
        f'<g filter="url(#s)"><path d="M10 34 H86 V10 L140 50 L86 90 V66 H10 Z" fill="url(#a)" stroke="{GOLD_LO}" '
        f'stroke-width="5" stroke-linejoin="round"/></g>', grad("a", "#FFF1B0", GOLD, "#D9861A"))
    # The level start popup's ribbon while the tournament runs, by the level's hardness: the kit's
    # ribbon shape in gold, red and purple, with a gold card at each end.
    for name, top, mid, low, tail in (("normal", "#FFE58A", GOLD, "#D9861A", GOLD_LO),
                                      ("red", "#FF9A8A", "#E0463C", "#A62A22", "#7A1C16"),
                                      ("purple", "#C9A2F0", "#8C5ACB", "#5A2F96", "#3D1D6B")):
        cards = "".join(
            f'<rect x="{x}" y="58" width="34" height="48" rx="6" fill="#FFF1B0" stroke="{GOLD_LO}" stroke-width="3" '
            f'transform="rotate({a} {x + 17} 82)"/>' for x, a in ((26, -12), (452, 12)))
        svg(f"gold_cards_ribbon_{name}", 512, 160,
            f'<g filter="url(#s)"><path d="M10 48 L92 48 L92 132 L10 132 L40 90 Z" fill="{tail}" stroke="{INK}" '
            f'stroke-opacity="0.5" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M502 48 L420 48 L420 132 L502 132 L472 90 Z" fill="{tail}" stroke="{INK}" stroke-opacity="0.5" '
            f'stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M64 24 Q256 6 448 24 L448 116 Q256 98 64 116 Z" fill="url(#r)" stroke="{tail}" stroke-width="5" '
            f'stroke-linejoin="round"/></g>{cards}'
            f'<path d="M84 36 Q256 20 428 36" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="6" '
            f'stroke-linecap="round"/>', grad("r", top, mid, low))
    # Sidebar pictures of the three adventures.
    svg("adventure_chests_icon", 150, 150,
        f'<g filter="url(#s)"><rect x="22" y="62" width="106" height="66" rx="8" fill="{WOOD}" stroke="{WOOD_LO}" '
        f'stroke-width="5"/><path d="M18 66 Q18 24 75 24 Q132 24 132 66 Z" fill="#B06A34" stroke="{WOOD_LO}" '
        f'stroke-width="5"/><rect x="64" y="54" width="22" height="32" rx="6" fill="{GOLD}" stroke="{GOLD_LO}" '
        f'stroke-width="4"/><rect x="40" y="26" width="12" height="100" fill="{GOLD}" fill-opacity="0.85"/>'
        f'<rect x="98" y="26" width="12" height="100" fill="{GOLD}" fill-opacity="0.85"/></g>')
    svg("adventure_tournament_icon", 150, 150,
        f'<g filter="url(#s)"><path d="M40 24 H110 V58 C110 92 92 106 75 106 C58 106 40 92 40 58 Z" fill="url(#c)" '
        f'stroke="{GOLD_LO}" stroke-width="5"/><path d="M40 36 C14 36 14 76 44 80 M110 36 C136 36 136 76 106 80" '
        f'fill="none" stroke="{GOLD_LO}" stroke-width="8" stroke-linecap="round"/>'
        f'<rect x="66" y="104" width="18" height="18" fill="{GOLD}" stroke="{GOLD_LO}" stroke-width="4"/>'
        f'<rect x="46" y="120" width="58" height="18" rx="5" fill="{WOOD}" stroke="{WOOD_LO}" stroke-width="4"/></g>',
        grad("c", "#FFF1B0", GOLD, "#D9861A"))
    svg("adventure_levels_road_icon", 150, 150,
        f'<g filter="url(#s)"><circle cx="75" cy="75" r="56" fill="#7BC8E8" stroke="{LAGOON_LO}" stroke-width="5"/>'
        f'<path d="M30 110 C60 90 50 70 75 60 C100 50 92 34 112 28" fill="none" stroke="#F6DFA4" stroke-width="14" '
        f'stroke-linecap="round"/><path d="M30 110 C60 90 50 70 75 60 C100 50 92 34 112 28" fill="none" '
        f'stroke="{WOOD}" stroke-width="3" stroke-dasharray="6 8"/>'
        f'<path d="M104 16 V40 M104 16 L124 22 L104 28" fill="{LEAF}" stroke="#1F6B45" stroke-width="4" '
        f'stroke-linejoin="round"/></g>')


# ---- templates ----

def rect(pos=(0, 0), size=(100, 100), anchors=CENTER):
    return {"Kind": "RectTransform", "AnchorMin": list(anchors[0]), "AnchorMax": list(anchors[1]),
            "AnchoredPosition": list(pos), "SizeDelta": list(size)}


def node(name, pos=(0, 0), size=(100, 100), comps=(), children=(), active=True, anchors=CENTER, scale=None):
    n = {"Name": name, "Components": [rect(pos, size, anchors)] + list(comps)}
    if children:
        n["Children"] = list(children)
    if not active:
        n["Active"] = False
    if scale:
        n["Scale"] = list(scale)
    return n


def image(sprite, kind=None, color=None, raycast=False):
    c = {"Kind": "Image", "Sprite": {"$sprite": sprite}, "RaycastTarget": raycast}
    if kind:
        c["Type"] = kind
    if color:
        c["Color"] = color
    return c


def text(size, color=INK, outline=None, wrap=True, align=None):
    c = {"Kind": "Text", "Size": size, "Color": color, "RaycastTarget": False, "Wrap": wrap, "AutoSize": True,
         "MinSize": max(18, size // 2), "MaxSize": size}
    if outline:
        c["OutlineWidth"] = 0.08
        c["OutlineColor"] = outline
    if align:
        c["Align"] = align
    return c


def use(template, name, pos=(0, 0), size=None, overrides=None):
    n = {"Template": template, "Name": name}
    o = dict(overrides or {})
    if size:
        o[""] = {"Components": [rect(pos, size)]}
    if o:
        n["Overrides"] = o
    return n


def popup(name, size, children, ribbon=True):
    # The kit's wooden frame; without a title the ribbon goes.
    frame = {"Template": "PopupFrame"}
    if not ribbon:
        frame["Overrides"] = RIBBONLESS
    return {"Name": name, "Components": [rect((0, 0), size)], "Children": [frame] + children}


def write(template):
    with open(os.path.join(TEMPLATES, template["Name"] + ".json"), "w", encoding="utf-8") as f:
        json.dump(template, f, indent=2, ensure_ascii=False)
        f.write("\n")


def icon(name, extra=None, timer_extra=None):
    # The sidebar's plain timed icon, copied, with the kind's own label on it or on its timer.
    with open(os.path.join(HERE, "..", "..", "hud", "templates", "SidebarIconWithTimer.json")) as f:
        tree = json.load(f)
    tree["Name"] = name
    tree["Children"] += extra or []
    for child in tree["Children"]:
        if child["Name"] == "TimerBg" and timer_extra:
            child["Children"] = child.get("Children", []) + timer_extra
    return tree


def leaderboard_row(name, bg):
    return {"Name": name, "Components": [rect((0, 0), (860, 118))], "Children": [
        # The row takes the press, so a drag on it reaches the list's scroll view above it.
        node("Bg", size=(860, 110), comps=[image(bg, "Sliced", raycast=True)]),
        node("TextPlayerNumber", (-372, 0), (80, 70), [text(44, "#FFFFFF", outline=INK, wrap=False)]),
        node("Medal", (-372, 4), (78, 92), [image("gold_cards_medal_gold")]),
        node("Head", (-290, 0), (74, 74), [image("gold_cards_head")]),
        node("Avatar", (-290, 0), (86, 86), [image("icon_avatar_0")]),
        node("TextNamePlayer", (-78, 0), (290, 70), [text(38, INK, wrap=False, align="Left")]),
        node("TextScore", (200, 0), (160, 70), [text(44, "#FFFFFF", outline=GOLD_LO, wrap=False)], children=[
            node("CardIcon", (-96, 0), (52, 52), [image("icon_gold_card")])]),
        node("Gift", (350, 0), (96, 96), [image("gold_cards_gift", raycast=True), {"Kind": "InteractiveObject"}]),
        # The count stands on the coins' lower edge, inside the row's frame.
        node("Reward", (350, 14), (76, 76), [image("icon_coin")], active=False, children=[
            node("Count", (0, -36), (120, 40), [text(30, "#FFFFFF", outline=INK, wrap=False)])]),
    ]}


def finish_popup(name, count_name, currency_icon):
    # No frame: the mascot, the title and the exchange stand on the black screen.
    return {"Name": name, "Components": [rect((0, 0), (1200, 800))], "Children": [
        node("RaccoonAnim", (-640, -330), (10, 10), scale=(55, 55, 1)),
        node("TitleText", (0, 300), (1100, 130), [text(90, GOLD, outline=WOOD, wrap=False)]),
        node("SubtitleText", (0, 190), (1000, 80), [text(46, "#FFFFFF", outline=INK)]),
        node("ExchangeIcons", (0, 0), (900, 240), [{"Kind": "CanvasGroup"}], children=[
            node("CurrencyIcon", (-260, 20), (180, 180), [image(currency_icon)]),
            node(count_name, (-260, -100), (260, 80), [text(64, "#FFFFFF", outline=INK, wrap=False)]),
            node("Arrow", (0, 20), (150, 100), [image("event_exchange_arrow")]),
            node("CoinsIcon", (260, 20), (180, 180), [image("icon_coin")]),
            node("CoinsCountText", (260, -100), (260, 80), [text(64, "#FFFFFF", outline=INK, wrap=False)]),
        ]),
        node("CoinsStartPos", (260, 20), (10, 10)),
        {"Name": "CoinsContainer"},
        node("TapToContinue", (0, -330), (900, 70), [text(46, "#FFFFFF", outline=INK, wrap=False)]),
    ]}


def info_popup(name, pictures, text_names, tap_name):
    steps = []
    for i, (picture, label) in enumerate(zip(pictures, text_names)):
        x = -320 + 320 * i
        steps += [node(f"Step{i + 1}", (x, 60), (200, 200), [image(picture)]),
                  node(label, (x, -120), (300, 150), [text(32, INK)])]
    tap = [node(tap_name, (0, -240), (900, 60), [text(34, "#6B4A2E", wrap=False)])] if tap_name else []
    page = popup(name, (1100, 640), steps + tap)
    # A page that says "tap to continue" takes the tap on itself too, not only beside it.
    if tap_name:
        page["Components"].append({"Kind": "InteractiveObject"})
    return page


def finish_chest(name, sprite, size):
    # The closed and the opened chest, and the row above it that the reward is laid out in; its
    # animator drops it in from the top and opens it as it lands.
    return node(name, (0, -40), size, [{"Kind": "Animator", "Controller": "tournament_finish_chest_anim"}], children=[
        node("Closed", size=size, comps=[image(sprite)]),
        node("Opened", size=size, comps=[image(sprite + "_open")], active=False),
        node("RewardsContainer", (0, size[1] * 0.8), (620, 170),
             [{"Kind": "HorizontalLayout", "Spacing": 16, "ChildAlignment": "MiddleCenter"}])])


def templates():
    os.makedirs(TEMPLATES, exist_ok=True)
    write(icon("ChestsIcon"))
    write(icon("TournamentGoldCardsIcon", [
        node("Rating", (0, 10), (120, 80), [text(64, "#FFFFFF", outline=GOLD_LO, wrap=False)])]))
    write(icon("LevelRoadIcon", timer_extra=[
        node("Levels", (0, 62), (90, 56), [text(40, "#FFFFFF", outline=LAGOON_LO, wrap=False)])]))
    write(icon("FortuneWheelIcon", timer_extra=[
        node("Tickets", (0, 62), (90, 56), [text(40, "#FFFFFF", outline=INK, wrap=False)])]))

    main = lambda children: node("main", size=(900, 640), children=children)
    write(popup("TournamentGoldCardsStartPopup", (900, 640), [
        node("PopUp", size=(900, 640), children=[main([
            # On the frame's ribbon.
            node("Title", (0, 318), (560, 100), [text(58, "#FFFFFF", outline=LAGOON_LO, wrap=False)]),
            node("Cup", (0, 100), (230, 230), [image("gold_cards_cup")]),
            node("Desc", (0, -88), (760, 110), [text(36, INK)]),
            node("кнопка", (0, -240), (400, 132), children=[use("BtnPillGreen", "BtnStart", (0, 0), (400, 132))]),
        ])])]))
    write(info_popup("TournamentGoldCardsInfographicPopup",
                     ("gold_cards_info_play", "icon_gold_card", "gold_cards_info_climb"),
                     ("Text_1", "Text_2", "Text_3"), None))
    write({"Name": "TournamentGoldCardsPopup", "Components": [rect((0, 0), (1000, 900))], "Children": [
        {"Template": "PopupFrame", "Overrides": {"Bg/Head": {"Active": False}}},
        node("Bg", (0, 444), (720, 160), [image("popup_ribbon")], children=[
            node("Title", (0, 8), (520, 100), [text(60, "#FFFFFF", outline=LAGOON_LO, wrap=False)])]),
        node("Timer", (0, 330), (300, 60), [image("hud_timer_bg", "Sliced")], children=[
            node("Text", size=(280, 54), comps=[text(38, "#FFFFFF", outline=INK, wrap=False)])]),
        node("PopupBg_1", (0, -50), (900, 620), [image("popup_paper", "Sliced", color="#F3E2BE")], children=[
            node("ScrollArea", size=(880, 600), children=[
                node("Content", size=(880, 600), anchors=([0, 1], [1, 1]))])]),
        use("BtnClose", "BtnClose", (450, 400), (124, 124)),
        use("BtnPillLagoon", "BtnHelp", (-450, 400), (100, 100),
            overrides={"Image/Text": {"Components": [{"Kind": "Text", "Text": "?", "Size": 56}]}}),
        use("BtnPillGreen", "BtnGet", (0, -420), (420, 132)),
    ]})
    write(leaderboard_row("TournamentGoldCardsPlayerPanel", "gold_cards_row"))
    write(leaderboard_row("TournamentGoldCardsPlayerPanelGreen", "gold_cards_row_player"))
    write({"Name": "TournamentGoldCardsFinishPopup", "Components": [rect((0, 0), (1000, 800))], "Children": [
        node("FullScreenClickHandler", size=(1920, 1080), comps=[image("popup_paper", color="#00000000", raycast=True),
                                                               {"Kind": "InteractiveObject"}]),
        node("PopUp", size=(1000, 800), children=[
            # Its animator pops the title and the button in each time the popup appears.
            node("main", size=(1000, 800), comps=[{"Kind": "Animator", "Controller": "tournament_finish_main_anim"}],
                 children=[
                node("Title", (0, 320), (900, 120), [text(86, GOLD, outline=WOOD, wrap=False)]),
                node("кнопка", (0, -320), (400, 132), children=[use("BtnPillGreen", "BtnStart", (0, 0), (400, 132))]),
            ]),
            finish_chest("SmallChestIcon", "adventure_chest_small", (200, 172)),
            finish_chest("MediumChestIcon", "adventure_chest_medium", (240, 206)),
            finish_chest("LargeChestIcon", "adventure_chest_large", (280, 240)),
        ]),
    ]})
    write(finish_popup("AdventureChestsFinishPopup", "KeysCountText", "icon_key"))
    write(finish_popup("FortuneWheelFinishPopup", "TicketsCountText", "icon_ticket"))
    write(info_popup("AdventureChestsInfographicPopup",
                     ("icon_key", "adventure_chest_medium", "adventure_chest_large"),
                     ("Text1", "Text2", "Text3"), "TextTap"))
    write(info_popup("FortuneWheelInfographicPopup", ("icon_ticket", "hud_wheel_icon", "icon_coin"),
                     ("Text1", "Text2", "Text3"), "TextTap"))


if __name__ == "__main__":
    pictures()
    templates()
