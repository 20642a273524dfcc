#!/usr/bin/env python3
"""Writes the story's content: the intro cartoon's page and slides, the clip that carries the
player to the second island, the chapter card, the diary pages, the photos, the infographic and
the plain popups. Pictures are SVG that the content build rasterises; everything else is JSON.
The speakers' faces come from the dialogue heads' recipe, so the story looks the same on every
screen. Run it from anywhere; what it writes is committed."""
import importlib.util
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
STORY = os.path.join(HERE, "..", "..")
ASSETS = os.path.join(STORY, "..")

INK = "#3A2A1E"
PARCHMENT = "#FFF6DF"
SAND = "#F6DFA4"
WOOD = "#9A5B2E"
GOLD = "#FFC533"
LAGOON = "#1FB5C9"
DEEP = "#0E5A7A"
LEAF = "#5CB947"
JUNGLE = "#1F6B45"
CORAL = "#F0564A"
WHITE = "#FFFFFF"

SHADOW = ('<filter id="s" x="-20%" y="-20%" width="140%" height="150%"><feGaussianBlur in="SourceAlpha" '
          'stdDeviation="5"/><feOffset dy="5"/><feComponentTransfer><feFuncA type="linear" slope="0.3"/>'
          '</feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


# ---- the speakers, drawn by the dialogue heads' recipe ----

def load_heads():
    path = os.path.join(ASSETS, "dialogues", "recipes", "make_dialogues.py")
    spec = importlib.util.spec_from_file_location("make_dialogues", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    drawn = {}
    module.svg = lambda name, w, h, body, defs="": drawn.__setitem__(name, (defs, body))
    module.draw_heads()
    # Pelmo's father, who sailed away long ago: Pelmo's hair, a sailor's shirt and a short beard.
    hair = ('<path d="M 80 170 C 70 84 160 50 220 60 C 300 74 318 140 302 184 C 286 150 262 132 236 130 '
            'C 190 126 130 132 80 170 Z" fill="url(#hair)" stroke="#5A3A1E" stroke-width="5"/>')
    stubble = ('<path d="M 96 236 C 110 300 150 322 180 322 C 214 322 266 300 284 236 C 260 262 224 272 180 272 '
               'C 140 272 112 260 96 236 Z" fill="#7A5230" opacity="0.55"/>')
    module.human("dialogue_head_father_default", ("open", "flat", "smile"), "#E9B48A", "#B9805A", "#8A5A2E",
                 "#5A3A1E", "#FFFFFF", "#0E5A7A", "", hair, stubble)
    return drawn


HEADS = load_heads()
_uses = [0]


def head(who, face, x, y, scale, flip=False):
    """A speaker's head and shoulders (380 x 460 at scale 1) with its feet of the bust at (x, y)."""
    defs, body = HEADS[f"dialogue_head_{who}_{face}"]
    _uses[0] += 1
    tag = f"h{_uses[0]}"
    ids = set(re.findall(r'id="([^"]+)"', defs))
    for i in ids:
        defs = defs.replace(f'id="{i}"', f'id="{i}_{tag}"')
        body = body.replace(f"url(#{i})", f"url(#{i}_{tag})")
    sx = -scale if flip else scale
    ox = x + (190 * scale if flip else -190 * scale)
    return f'<defs>{defs}</defs><g transform="translate({ox} {y - 460 * scale}) scale({sx} {scale})">{body}</g>'


# ---- writing ----

def write_svg(feature, name, w, h, body, defs=""):
    folder = os.path.join(STORY, feature, "pictures")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'<defs>{SHADOW}{defs}</defs>\n{body}\n</svg>\n')


def write_json(feature, folder, name, value):
    path = os.path.join(STORY, feature, folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


def texts(feature, name, rows):
    write_json(feature, "texts", name, {"List": [{"Id": i, "En": en, "Ru": ru} for i, en, ru in rows]})


def lin(gid, *stops, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def rad(gid, *stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.5">{s}</radialGradient>'


# ---- template pieces ----

def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=None):
    r = {"Kind": "RectTransform", "AnchorMin": list(anchor_min), "AnchorMax": list(anchor_max or anchor_min),
         "AnchoredPosition": list(pos), "SizeDelta": list(size)}
    if pivot:
        r["Pivot"] = list(pivot)
    return r


def stretch(pos=(0, 0), size=(0, 0)):
    return rect((0, 0), (1, 1), pos, size)


def text(size, color=WHITE, outline=INK, wrap=False, auto=None, align=None):
    t = {"Kind": "Text", "Size": size, "Color": color, "RaycastTarget": False, "Wrap": wrap}
    if outline:
        t.update({"OutlineWidth": 0.085, "OutlineColor": outline, "ShadowOffset": [0, -0.04],
                  "ShadowColor": "#3A2A1E66"})
    if auto:
        t.update({"AutoSize": True, "MinSize": auto, "MaxSize": size})
    if align:
        t["Alignment"] = align
    return t


def image(sprite, sliced=False, preserve=False, raycast=False, color=None):
    i = {"Kind": "Image", "Sprite": {"$sprite": sprite}, "RaycastTarget": raycast}
    if sliced:
        i["Type"] = "Sliced"
    if preserve:
        i["PreserveAspect"] = True
    if color:
        i["Color"] = color
    return i


def node(name, components, children=None, active=True):
    n = {"Name": name, "Components": components}
    if not active:
        n["Active"] = False
    if children:
        n["Children"] = children
    return n


def use(template, name, components, active=True):
    n = {"Template": template, "Name": name, "Overrides": {"": {"Components": components}}}
    if not active:
        n["Overrides"][""]["Active"] = False
    return n


# ==== the intro cartoon =========================================================================

SLIDE_W, SLIDE_H = 580, 400
WIDE_W = 880
SLIDES = [
    # (picture, position, bubble or None, bubble position)
    ("intro_slide_1", (-600, 250), "intro_bubble_1", (40, 130)),
    ("intro_slide_2", (0, 250), "intro_bubble_2", (-40, 130)),
    ("intro_slide_3", (600, 250), "intro_bubble_3", (-70, 130)),
    ("intro_slide_4", (-450, -205), "intro_bubble_4", (-100, 125)),
    ("intro_slide_5", (450, -205), "intro_bubble_5", (90, 125)),
]
BUBBLES = [
    ("intro_bubble_1", "Beyond the horizon lies the island where I grew up.",
     "За горизонтом лежит остров, где я вырос."),
    ("intro_bubble_2", "Hold on tight, Grandpa!", "Держись крепче, дедушка!"),
    ("intro_bubble_3", "Don't worry, I've got the cards!", "Не бойтесь, карты у меня!"),
    ("intro_bubble_4", "There it is... but what has the storm done to it?",
     "Вот он... но что же с ним сделала буря?"),
    ("intro_bubble_5", "Then we'll bring it back, piece by piece!", "Значит, вернём его по кусочку!"),
]


def sea(y, w, h, top, bottom, gid):
    return (f'<rect x="0" y="{y}" width="{w}" height="{h - y}" fill="url(#{gid})"/>', lin(gid, (0, top), (1, bottom)))


def waves(y, w, color, amp=14, step=90, opacity=0.5, width=6):
    d = f"M 0 {y}"
    x = 0
    while x < w:
        d += f" q {step / 4} {-amp} {step / 2} 0 t {step / 2} 0"
        x += step
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-opacity="{opacity}" stroke-width="{width}" stroke-linecap="round"/>'


def boat(x, y, s=1.0, tilt=0, sail=True):
    hull = (f'<path d="M -150 0 L 150 0 L 110 60 L -110 60 Z" fill="url(#hull)" stroke="#5A3216" stroke-width="6" '
            f'stroke-linejoin="round"/><path d="M -140 8 L 140 8" stroke="{GOLD}" stroke-width="8"/>')
    mast = ('<rect x="-6" y="-200" width="12" height="200" fill="#6B3E1E"/>'
            if sail else "")
    canvas = (f'<path d="M 10 -190 Q 120 -110 100 -20 L 10 -20 Z" fill="{PARCHMENT}" stroke="#C9B48A" stroke-width="5"/>'
              f'<path d="M -10 -170 Q -90 -100 -80 -30 L -10 -30 Z" fill="{CORAL}" stroke="#A8332B" stroke-width="5"/>'
              if sail else "")
    return (f'<g transform="translate({x} {y}) rotate({tilt}) scale({s})" filter="url(#s)">{mast}{canvas}{hull}</g>')


def palm(x, y, s=1.0, lean=-8):
    leaves = "".join(
        f'<path d="M 0 0 Q {dx * 0.5} {dy - 40} {dx} {dy}" fill="none" stroke="{LEAF}" stroke-width="26" '
        f'stroke-linecap="round"/>' for dx, dy in ((-120, 40), (120, 30), (-90, -30), (90, -40), (0, -80)))
    return (f'<g transform="translate({x} {y}) scale({s})"><path d="M 0 0 Q {lean} -120 {lean * 3} -240" fill="none" '
            f'stroke="{WOOD}" stroke-width="22" stroke-linecap="round"/><g transform="translate({lean * 3} -240)">'
            f'{leaves}<circle cx="-8" cy="10" r="12" fill="#6B3E1E"/><circle cx="10" cy="14" r="12" fill="#6B3E1E"/>'
            f'</g></g>')


def island(cx, y, w, h, ruined=True):
    body = (f'<path d="M {cx - w / 2} {y} Q {cx - w / 4} {y - h} {cx} {y - h * 1.1} Q {cx + w / 4} {y - h} '
            f'{cx + w / 2} {y} Z" fill="url(#isle)"/>'
            f'<path d="M {cx - w / 2 - 20} {y} Q {cx} {y - 30} {cx + w / 2 + 20} {y} Z" fill="{SAND}"/>')
    if ruined:
        body += (f'<path d="M {cx - 40} {y - h * 0.8} l 0 -40 l 16 -14 l 16 30 l 0 24 Z" fill="#B9AE97" '
                 f'stroke="#7F7560" stroke-width="4"/>'
                 f'<path d="M {cx + 60} {y - h * 0.7} l 0 -60 l 22 0 l 0 60 Z" fill="#B9AE97" stroke="#7F7560" '
                 f'stroke-width="4"/>')
    return body


def intro_slides():
    common = lin("hull", (0, "#C27A44"), (1, "#6B3E1E")) + lin("isle", (0, LEAF), (1, JUNGLE))
    w, h = SLIDE_W, SLIDE_H
    # 1: a sunny crossing; Grandpa Tamsel points ahead, Pelmo listens.
    sea_body, sea_defs = sea(230, w, h, LAGOON, DEEP, "sea1")
    body = (f'<rect width="{w}" height="{h}" fill="url(#sky1)"/><circle cx="470" cy="80" r="46" fill="{GOLD}"/>'
            f'{island(120, 236, 120, 40, False)}{sea_body}{waves(270, w, WHITE)}{waves(330, w, WHITE, opacity=0.35)}'
            f'{boat(330, 300, 0.85, -3)}'
            + head("tamsel", "default", 240, 300, 0.42) + head("pelmo", "happy", 420, 308, 0.36, flip=True))
    write_svg("intro_cartoon", "intro_slide_1", w, h, body,
              common + sea_defs + lin("sky1", (0, "#8FE3F0"), (1, "#E9FBFF")))
    # 2: the storm: dark sky, lightning, big waves.
    sea_body, sea_defs = sea(220, w, h, "#24506A", "#0A2233", "sea2")
    body = (f'<rect width="{w}" height="{h}" fill="url(#sky2)"/>'
            f'<path d="M 380 20 l -40 90 l 34 0 l -30 80 l 80 -110 l -36 0 l 34 -60 Z" fill="#FFE27A" '
            f'stroke="#C98F12" stroke-width="4"/>'
            f'<ellipse cx="130" cy="60" rx="150" ry="50" fill="#3C4658"/><ellipse cx="460" cy="40" rx="170" ry="55" '
            f'fill="#2E3646"/>{sea_body}'
            f'<path d="M 0 250 Q 80 170 160 240 Q 240 150 330 240 Q 420 160 580 230 L 580 400 L 0 400 Z" '
            f'fill="#1B3F55" opacity="0.9"/>{boat(280, 290, 0.8, 14)}'
            + head("pelmo", "surprised", 230, 290, 0.34) + head("tamsel", "worried", 350, 285, 0.36, flip=True)
            + waves(330, w, "#BFE9F2", amp=22, step=120, opacity=0.7, width=9))
    write_svg("intro_cartoon", "intro_slide_2", w, h, body,
              common + sea_defs + lin("sky2", (0, "#1D2433"), (1, "#4A5A70")))
    # 3: the raccoon climbs out of the cargo with a fan of cards, low enough for its ears to show under
    # the bubble, whose tail points at it.
    body = (f'<rect width="{w}" height="{h}" fill="url(#sky3)"/>'
            f'<rect x="60" y="250" width="460" height="150" rx="18" fill="url(#hull)" stroke="#5A3216" stroke-width="6"/>'
            f'<rect x="140" y="200" width="300" height="110" rx="10" fill="#C98E4A" stroke="#7A4A22" stroke-width="6"/>'
            f'<path d="M 140 230 L 440 230 M 140 270 L 440 270" stroke="#7A4A22" stroke-width="5"/>'
            + head("raccoon", "happy", 290, 300, 0.45)
            + "".join(f'<g transform="translate(480 330) rotate({a})"><rect x="-30" y="-100" width="60" height="88" '
                      f'rx="8" fill="{WHITE}" stroke="{INK}" stroke-width="4"/><text x="0" y="-50" font-size="34" '
                      f'font-family="DejaVu Sans" font-weight="bold" text-anchor="middle" fill="{c}">{r}</text></g>'
                      for a, r, c in ((-24, "A", CORAL), (-8, "K", INK), (8, "Q", CORAL), (24, "J", INK))))
    write_svg("intro_cartoon", "intro_slide_3", w, h, body, common + lin("sky3", (0, "#5C6B84"), (1, "#A7B7C9")))
    # 4: morning after; the island ahead, its jetty broken, ruins in the jungle.
    w = WIDE_W
    sea_body, sea_defs = sea(250, w, h, LAGOON, DEEP, "sea4")
    body = (f'<rect width="{w}" height="{h}" fill="url(#sky4)"/><circle cx="720" cy="90" r="60" fill="#FFE9A0"/>'
            f'{island(470, 262, 560, 150)}{palm(300, 250, 0.6)}{palm(640, 240, 0.5, 10)}'
            f'<path d="M 160 262 l 30 -24 l 16 0 l -20 30 Z M 220 262 l 28 -12 l 10 10 Z" fill="#8A5A33"/>'
            f'{sea_body}{waves(300, w, WHITE, opacity=0.4)}{boat(200, 340, 0.7, 0, sail=False)}'
            + head("tamsel", "worried", 160, 335, 0.4) + head("pelmo", "surprised", 270, 340, 0.34, flip=True))
    write_svg("intro_cartoon", "intro_slide_4", w, h, body,
              common + sea_defs + lin("sky4", (0, "#FFD7A8"), (1, "#FFF3DA")) + lin("isle", (0, LEAF), (1, JUNGLE)))
    # 5: on the beach together, ready to begin.
    body = (f'<rect width="{w}" height="{h}" fill="url(#sky5)"/><circle cx="140" cy="90" r="56" fill="{GOLD}"/>'
            f'<rect y="250" width="{w}" height="150" fill="{SAND}"/><path d="M 0 250 Q 440 220 880 250" fill="none" '
            f'stroke="{WHITE}" stroke-width="10" stroke-opacity="0.7"/>{palm(90, 300, 0.8)}{palm(800, 300, 0.75, 10)}'
            + head("tamsel", "happy", 330, 400, 0.62) + head("raccoon", "happy", 470, 400, 0.55)
            + head("pelmo", "happy", 610, 400, 0.56, flip=True))
    write_svg("intro_cartoon", "intro_slide_5", w, h, body, common + lin("sky5", (0, "#7FD8F2"), (1, "#D8F6FF")))


def intro_pieces():
    # A comic panel's frame: ink-brown rounded border, sliced.
    write_svg("intro_cartoon", "intro_frame", 120, 120,
              f'<rect x="6" y="6" width="108" height="108" rx="18" fill="none" stroke="{INK}" stroke-width="10"/>'
              f'<rect x="14" y="14" width="92" height="92" rx="12" fill="none" stroke="{WHITE}" stroke-opacity="0.6" '
              f'stroke-width="3"/>')
    # Speech bubbles: a cloud with a tail; the words are drawn over it in the player's language.
    for name, tail in (("intro_bubble_1", "left"), ("intro_bubble_2", "left"), ("intro_bubble_3", "right"),
                       ("intro_bubble_4", "left"), ("intro_bubble_5", "right")):
        tx = 90 if tail == "left" else 330
        write_svg("intro_cartoon", name, 420, 170,
                  f'<g filter="url(#s)"><path d="M {tx} 136 L {tx + (-20 if tail == "left" else 20)} 166 L '
                  f'{tx + (40 if tail == "left" else -40)} 130 Z" fill="{WHITE}" stroke="{INK}" stroke-width="5" '
                  f'stroke-linejoin="round"/><rect x="6" y="6" width="408" height="132" rx="56" fill="{WHITE}" '
                  f'stroke="{INK}" stroke-width="5"/><path d="M {tx - 4} 134 L {tx + (40 if tail == "left" else -40) + 4} 134" '
                  f'stroke="{WHITE}" stroke-width="8"/></g>')
    write_json("intro_cartoon", "settings", "IntroCartoonSettings", {
        "Name": "Intro",
        "Slides": [{"Position": {"x": x, "y": y}, "Size": {"x": 0, "y": 0}, "IdImage": pic, "IdFrame": "intro_frame",
                    "SpeechBubble": {"IdSpeech": bubble or "", "Position": {"x": bx, "y": by}}}
                   for pic, (x, y), bubble, (bx, by) in SLIDES]})
    texts("intro_cartoon", "intro_cartoon_texts", BUBBLES + [
        ("IntroCartoon_BtnNext", "Next", "Дальше"),
        ("IntroCartoon_BtnEnd", "Let's go!", "Вперёд!"),
    ])
    with open(os.path.join(STORY, "intro_cartoon", "feature.json"), "w") as f:
        json.dump({"Atlas": "IntroCartoonAtlas",
                   "Pictures": {"intro_frame": {"Border": [40, 40, 40, 40]}}}, f, indent=1)
        f.write("\n")


def frond(x, y, angle, length, gid):
    """A palm frond from (x, y) at an angle (degrees, 0 = right): broad leaflets either side of a
    rib that droops towards its tip, the leaflets shortening as they go."""
    import math
    def rib(t):
        return t * length, 0.12 * t * t * length
    leaves = []
    for k in range(1, 12):
        t = k / 12
        bx, by = rib(t)
        tx, ty = rib(min(1.0, t + 0.01))
        heading = math.atan2(ty - by, tx - bx)
        size = 190 * (1 - 0.55 * t)
        width = 30 * (1 - 0.4 * t)
        for side in (1, -1):
            a = heading + side * math.radians(48)
            ex, ey = bx + size * math.cos(a), by + size * math.sin(a) + 0.25 * size
            mx, my = (bx + ex) / 2, (by + ey) / 2
            nx, ny = -(ey - by) / size, (ex - bx) / size
            leaves.append(f'<path d="M {bx:.0f} {by:.0f} Q {mx + nx * width:.0f} {my + ny * width:.0f} {ex:.0f} {ey:.0f} '
                          f'Q {mx - nx * width * 0.4:.0f} {my - ny * width * 0.4:.0f} {bx:.0f} {by:.0f} Z" '
                          f'fill="url(#{gid})" stroke="{JUNGLE}" stroke-width="3" stroke-linejoin="round"/>')
    ex, ey = rib(1.0)
    stem = (f'<path d="M 0 0 Q {length * 0.5:.0f} {0.03 * length:.0f} {ex:.0f} {ey:.0f}" fill="none" stroke="#2F7A3A" '
            f'stroke-width="9" stroke-linecap="round"/>')
    return f'<g transform="translate({x} {y}) rotate({angle})">{"".join(leaves)}{stem}</g>'


def slot_position(i):
    """Where slide i's frame stands on the page, with its size: the picture's and the frame's rim."""
    _, pos, _, _ = SLIDES[i]
    w = SLIDE_W if i < 3 else WIDE_W
    return pos, (w + 16, SLIDE_H + 16)


def cartoon_body():
    write_svg("cartoon_body", "cartoon_page", 200, 200,
              f'<rect x="4" y="4" width="192" height="192" rx="30" fill="url(#page)" stroke="{WOOD}" stroke-width="8"/>'
              f'<rect x="18" y="18" width="164" height="164" rx="22" fill="none" stroke="#E8D5A8" stroke-width="4" '
              f'stroke-dasharray="10 8"/>', lin("page", (0, PARCHMENT), (1, "#F3E2B8")))
    write_svg("cartoon_body", "cartoon_backdrop", 64, 64, f'<rect width="64" height="64" fill="url(#bd)"/>',
              lin("bd", (0, "#0E5A7A"), (1, "#1FB5C9")))
    # Around the page, whatever the screen's shape: fronds over the top corners and a beach along
    # the bottom, lit from the upper left like everything else.
    leaf = lin("leaf", (0, "#7FD36A"), (1, LEAF))
    fronds = (frond(-10, -20, 70, 520, "leaf") + frond(-20, -10, 40, 600, "leaf") + frond(-30, 10, 12, 560, "leaf"))
    write_svg("cartoon_body", "cartoon_fronds_left", 640, 640, f'<g filter="url(#s)">{fronds}</g>', leaf)
    write_svg("cartoon_body", "cartoon_fronds_right", 640, 640,
              f'<g transform="translate(640 0) scale(-1 1)" filter="url(#s)">{fronds}</g>', leaf)
    write_svg("cartoon_body", "cartoon_beach", 1200, 220,
              f'<path d="M 0 70 Q 300 30 600 64 T 1200 56 L 1200 220 L 0 220 Z" fill="url(#sand)"/>'
              f'<path d="M 0 70 Q 300 30 600 64 T 1200 56" fill="none" stroke="{WHITE}" stroke-opacity="0.75" '
              f'stroke-width="12" stroke-linecap="round"/>'
              + "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.6:.0f}" fill="#E9C98A"/>'
                        for x, y, r in ((150, 150, 14), (430, 180, 10), (760, 140, 12), (1040, 170, 16))),
              lin("sand", (0, "#FBE9B8"), (1, "#E9C98A")))
    # Where each panel of the page will come, before it has: a pencilled frame with its number,
    # so a page that has only begun reads as a comic still to be filled in.
    write_svg("cartoon_body", "cartoon_slot", 120, 120,
              f'<rect x="6" y="6" width="108" height="108" rx="18" fill="#EAD6A6" fill-opacity="0.5" '
              f'stroke="#CDAE74" stroke-width="5"/><rect x="14" y="14" width="92" height="92" rx="12" fill="none" '
              f'stroke="{WHITE}" stroke-opacity="0.45" stroke-width="3"/>')
    for n in range(1, len(SLIDES) + 1):
        write_svg("cartoon_body", f"cartoon_slot_{n}", 120, 120,
                  f'<circle cx="60" cy="60" r="52" fill="#E8D2A0" stroke="#C9A86E" stroke-width="5"/>'
                  f'<text x="60" y="82" font-size="64" font-family="Comfortaa" font-weight="bold" '
                  f'text-anchor="middle" fill="#B08850">{n}</text>')
    slots = []
    for i in range(len(SLIDES)):
        pos, size = slot_position(i)
        slots.append(node(f"Slot{i + 1}", [rect(pos=pos, size=size), image("cartoon_slot", sliced=True)], [
            node("Number", [rect(size=(120, 120)), image(f"cartoon_slot_{i + 1}")])]))
    write_json("cartoon_body", "templates", "CartoonBody", {
        "Name": "CartoonBody", "Components": [stretch(), {"Kind": "CanvasGroup"}], "Children": [
            node("Backdrop", [stretch(), image("cartoon_backdrop", sliced=True)]),
            node("Beach", [rect((0, 0), (1, 0), (0, 110), (0, 220)), image("cartoon_beach")]),
            node("FrondsLeft", [rect((0, 1), None, (250, -250), (640, 640)), image("cartoon_fronds_left")]),
            node("FrondsRight", [rect((1, 1), None, (-250, -250), (640, 640)), image("cartoon_fronds_right")]),
            node("Page", [rect(size=(1880, 1060)), image("cartoon_page", sliced=True)]),
            # The slides' places lie under the slides, outside "Content", whose children are the slides.
            node("Slots", [rect(size=(1800, 980))], slots),
            node("Content", [rect(size=(1800, 980))]),
            node("ClickableArea", [stretch(), image("ui_white", color="#FFFFFF00", raycast=True),
                                   {"Kind": "InteractiveObject"}]),
            use("BtnPillGreen", "NextBtn", [rect(pos=(720, -470), size=(320, 112))]),
            use("BtnPillGold", "EndBtn", [rect(pos=(720, -470), size=(340, 112))], active=False),
            use("BtnClose", "CloseBtn", [rect(pos=(880, 470), size=(110, 110))]),
        ]})
    write_json("cartoon_body", "templates", "CartoonSlide", {
        "Name": "CartoonSlide", "Components": [stretch(), {"Kind": "CanvasGroup"}], "Children": [
            node("Image", [rect(size=(SLIDE_W, SLIDE_H)), image("cartoon_backdrop")], [
                node("Frame", [stretch(size=(16, 16)), image("cartoon_backdrop", sliced=True)]),
                node("SpeechBubble", [rect(size=(420, 170)), image("cartoon_backdrop")], [
                    node("Words", [stretch((0, 12), (-56, -50)), text(30, INK, None, wrap=True, auto=18,
                                                                           align="MiddleCenter")])
                ], active=False),
            ]),
        ]})
    with open(os.path.join(STORY, "cartoon_body", "feature.json"), "w") as f:
        json.dump({"Atlas": "CartoonBodyAtlas",
                   "Pictures": {"cartoon_page": {"Border": [60, 60, 60, 60]},
                                "cartoon_backdrop": {"Border": [8, 8, 8, 8]},
                                "cartoon_slot": {"Border": [40, 40, 40, 40]}}}, f, indent=1)
        f.write("\n")


# ==== the clip to the second island =============================================================

def mults():
    # A clip is a video (`video/<name>_<lang>.ogg`) that recipes/make_videos.sh renders from its
    # scene: the scene's pictures, template, keyframe clip and words live in recipes/scenes/<name>
    # and are packed only for that render, so the game ships the video alone.
    scene_dir = "mults/recipes/scenes/mult_au19_intro"
    write_svg(scene_dir, "mult_sky", 64, 256, '<rect width="64" height="256" fill="url(#g)"/>',
              lin("g", (0, "#3B2A5C"), (0.55, "#F0806A"), (1, "#FFD08A")))
    write_svg(scene_dir, "mult_sea", 64, 128, '<rect width="64" height="128" fill="url(#g)"/>',
              lin("g", (0, "#2A6F8E"), (1, "#0B2E44")))
    write_svg(scene_dir, "mult_sun", 240, 240, f'<circle cx="120" cy="120" r="110" fill="url(#g)"/>',
              rad("g", (0, "#FFF2B0"), (0.7, "#FFC533"), (1, "#FFC53300")))
    write_svg(scene_dir, "mult_home", 700, 260,
              island(350, 250, 640, 170, False) + palm(220, 220, 0.6) + palm(470, 210, 0.5, 10)
              + '<path d="M 330 110 l 0 -50 l 24 0 l 0 50 Z" fill="#FFF6DF" stroke="#9A5B2E" stroke-width="5"/>'
              + '<circle cx="342" cy="54" r="14" fill="#FFE27A"/>',
              lin("isle", (0, LEAF), (1, JUNGLE)))
    write_svg(scene_dir, "mult_volcano", 900, 420,
              '<path d="M 20 410 L 330 90 L 420 70 L 520 96 L 880 410 Z" fill="url(#rock)" stroke="#3E2A2A" '
              'stroke-width="6"/><path d="M 330 90 L 380 140 L 420 100 L 470 150 L 520 96 L 420 70 Z" fill="#F0564A"/>'
              '<path d="M 0 410 Q 450 370 900 410 Z" fill="#5CB947"/>',
              lin("rock", (0, "#7A5A5A"), (1, "#3E2A2A")))
    write_svg(scene_dir, "mult_smoke", 200, 160, '<g fill="#E8E0E0" opacity="0.85"><circle cx="60" cy="100" r="50"/>'
              '<circle cx="120" cy="80" r="60"/><circle cx="150" cy="120" r="36"/></g>')
    write_svg(scene_dir, "mult_boat", 360, 300, boat(180, 220, 0.9, 0), lin("hull", (0, "#C27A44"), (1, "#6B3E1E")))
    write_svg("mults", "mult_skip_bg", 120, 120, f'<rect x="4" y="4" width="112" height="112" rx="30" '
              f'fill="#00000066"/>')

    def place(name, sprite, pos, size, children=None, sliced=False):
        return node(name, [rect(pos=pos, size=size), image(sprite, sliced=sliced)], children)

    scene = {"Name": "mult_au19_intro", "Components": [stretch()], "Children": [
        node("Sky", [stretch(), image("mult_sky")]),
        place("Sun", "mult_sun", (-300, 60), (300, 300)),
        place("Volcano", "mult_volcano", (520, -40), (900, 420), [
            place("Smoke", "mult_smoke", (-20, 260), (200, 160))]),
        # The home island stands on the horizon, its beach at the waterline.
        place("Home", "mult_home", (-760, 10), (700, 260)),
        # The horizon stays where the islands stand, however tall the picture.
        node("Sea", [rect((0, 0), (1, 0.5), (0, -40), (0, -80)), image("mult_sea")]),
        place("Boat", "mult_boat", (-520, -200), (360, 300)),
        node("Caption", [rect((0.5, 1), None, (0, -160), (1500, 140)),
                         text(72, "#FFF6DF", INK, auto=36, align="MiddleCenter")]),
    ]}
    write_json(scene_dir, "templates", "mult_au19_intro", scene)
    length = 9.0
    write_json(scene_dir, "settings", "mult_au19_intro_clip", {
        "Name": "mult_au19_intro", "Length": length, "Loop": False, "Curves": [
            {"Path": "Boat", "Property": "PositionX", "Keys": [[0, -520], [length, 380]]},
            {"Path": "Boat", "Property": "PositionY", "Keys": [[0, -200], [2, -190], [4, -205], [6, -192], [length, -215]]},
            {"Path": "Boat", "Property": "RotationZ", "Keys": [[0, 0], [1.5, 4], [3, -3], [4.5, 4], [6, -3], [7.5, 3], [length, 0]]},
            {"Path": "Boat", "Property": "ScaleX", "Keys": [[0, 1], [length, 0.55]]},
            {"Path": "Boat", "Property": "ScaleY", "Keys": [[0, 1], [length, 0.55]]},
            {"Path": "Home", "Property": "PositionX", "Keys": [[0, -760], [length, -1100]]},
            {"Path": "Sun", "Property": "PositionY", "Keys": [[0, 60], [length, -120]]},
            {"Path": "Volcano/Smoke", "Property": "PositionY", "Keys": [[0, 250], [length, 330]]},
            {"Path": "Volcano/Smoke", "Property": "Alpha", "Keys": [[0, 0.4], [3, 1], [6, 0.6], [length, 1]]},
            {"Path": "Caption", "Property": "Alpha", "Keys": [[0, 0], [1.5, 1], [7.5, 1], [length, 0]]},
        ]})
    # A clip's words: the text "<clip>_<node>" on each empty text of its scene.
    texts(scene_dir, "mult_au19_intro_texts", [("mult_au19_intro_Caption", "Across the lagoon, a new island waits...",
                                                "За лагуной ждёт новый остров...")])
    write_json("mults", "settings", "mults_settings", {"List": [
        {"Id": 1, "SkipDelay": 2, "CanSkip": True, "VideoName": "mult_au19_intro", "SaveTimestampOnComplete": 0,
         "LocationSwitchEffectType": "BlackScreen"}]})
    # The video fills the screen as far as its shape allows, on black, under the interface's
    # canvas (the skip button, popups).
    write_json("mults", "templates", "MultLocation", {"Name": "MultLocation", "Children": [
        node("Canvas", [{"Kind": "RectTransform"}, {"Kind": "Canvas", "Mode": "ScreenSpaceCamera",
                                                    "ReferenceResolution": [1920, 1080]}], [
            node("Black", [stretch(), image("ui_white", color="#000000")]),
            node("Video", [stretch(), image("ui_white", preserve=True), {"Kind": "CanvasGroup"},
                           {"Kind": "VideoPlayer"}]),
        ])]})
    write_json("mults", "templates", "MultSkipPanel", {
        "Name": "MultSkipPanel", "Components": [rect((1, 1), None, (-190, -100), (300, 110))], "Children": [
            use("BtnPillLagoon", "BtnSkip", [rect(size=(300, 110))])]})


# ==== popups ====================================================================================

def gear(name, teeth, r, color, dark):
    import math
    pts = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.8
        pts.append(f"{120 + rr * math.cos(a):.1f},{120 + rr * math.sin(a):.1f}")
    write_svg("popups", name, 240, 240,
              f'<g filter="url(#s)"><polygon points="{" ".join(pts)}" fill="url(#g)" stroke="{dark}" stroke-width="6" '
              f'stroke-linejoin="round"/><circle cx="120" cy="120" r="{r * 0.35}" fill="#474747" stroke="{dark}" '
              f'stroke-width="6"/></g>', lin("g", (0, color), (1, dark)))


def chapter_popup():
    gear("chapter_gear_big", 12, 110, "#FFD66A", "#B5862A")
    gear("chapter_gear_small", 9, 80, "#E0E0E0", "#8A8A8A")
    write_svg("popups", "chapter_line", 600, 20, f'<rect x="0" y="6" width="600" height="8" rx="4" fill="url(#g)"/>',
              lin("g", (0, "#FFC53300"), (0.5, GOLD), (1, "#FFC53300"), vertical=False))
    write_json("popups", "templates", "ChapterPopup", {"Name": "ChapterPopup", "Components": [stretch()], "Children": [
        node("Gears", [rect(pos=(0, 210), size=(400, 260))], [
            node("GearBig", [rect(pos=(-60, 0), size=(220, 220)), image("chapter_gear_big")]),
            node("GearSmall", [rect(pos=(100, -70), size=(150, 150)), image("chapter_gear_small")]),
        ]),
        node("Title", [rect(pos=(0, 10), size=(1500, 130)), text(96, "#FFE27A", INK, auto=48, align="MiddleCenter")]),
        node("Line", [rect(pos=(0, -70), size=(700, 20)), image("chapter_line")]),
        node("SubTitle", [rect(pos=(0, -150), size=(1500, 110)),
                          text(58, PARCHMENT, INK, auto=30, align="MiddleCenter")]),
    ]})
    rows = [("ChapterPopup_Title", "Chapter [id]", "Глава [id]"),
            ("ChapterPopup_Subtitle_sometimes", "A little later...", "Немного погодя...")]
    for cid, en, ru in ((1, "The Shore", "Берег"), (2, "The Village", "Деревня"), (3, "The Jungle Temple", "Храм в джунглях"),
                        (14001, "The Smoky Valley", "Дымная долина"), (14002, "The Crater Rim", "Край кратера")):
        rows.append((f"ChapterPopup_Subtitle_{cid}", en, ru))
    texts("popups", "chapter_popup_texts", rows)


def paper_sheet(w, h, extra, defs=""):
    return (f'<g filter="url(#s)"><path d="M 12 16 L {w - 14} 10 L {w - 10} {h - 16} L 16 {h - 10} Z" fill="url(#paper)" '
            f'stroke="#C9B48A" stroke-width="4"/>{extra}</g>', lin("paper", (0, "#FFF9E8"), (1, "#EFDDB0")) + defs)


def diary():
    # Kind 0: Grandpa's hand-drawn map of the island, a page template of its own.
    body, defs = paper_sheet(900, 620,
                             f'<path d="M 170 420 Q 200 250 380 200 Q 560 150 700 260 Q 800 360 690 450 Q 520 540 '
                             f'330 500 Q 190 480 170 420 Z" fill="#CFE7B5" stroke="{JUNGLE}" stroke-width="6"/>'
                             f'<path d="M 260 430 C 330 380 420 420 480 340 S 610 300 640 260" fill="none" stroke="{CORAL}" '
                             f'stroke-width="8" stroke-dasharray="18 14" stroke-linecap="round"/>'
                             f'<path d="M 625 245 l 30 30 M 655 245 l -30 30" stroke="{CORAL}" stroke-width="10" '
                             f'stroke-linecap="round"/>'
                             f'<path d="M 420 290 l 20 -40 l 20 40 Z M 470 300 l 16 -30 l 16 30 Z" fill="{JUNGLE}"/>'
                             f'<path d="M 250 440 l 0 -40 l 12 0 l 0 40 Z" fill="{WOOD}"/>'
                             + waves(560, 900, LAGOON, amp=10, step=80, opacity=0.6)
                             + waves(120, 900, LAGOON, amp=10, step=80, opacity=0.4))
    write_svg("popups", "diary_map_sheet", 900, 620, body, defs)
    write_json("popups", "templates", "diary_page_map", {"Name": "diary_page_map", "Components": [rect(size=(900, 620))],
                                                          "Children": [node("Sheet", [stretch(), image("diary_map_sheet")])]})
    # The compass that swings on that page.
    write_svg("popups", "diary_compass", 220, 220,
              f'<g filter="url(#s)"><circle cx="110" cy="110" r="100" fill="url(#brass)" stroke="#7A5A1E" stroke-width="8"/>'
              f'<circle cx="110" cy="110" r="78" fill="{PARCHMENT}" stroke="#C9B48A" stroke-width="4"/>'
              + "".join(f'<path d="M 110 {36 + 0} l 0 14" stroke="{INK}" stroke-width="5" transform="rotate({a} 110 110)"/>'
                        for a in range(0, 360, 45)) + '</g>',
              lin("brass", (0, "#FFE08A"), (1, "#B5862A")))
    write_svg("popups", "diary_compass_arrow", 40, 160,
              f'<path d="M 20 4 L 34 80 L 20 72 L 6 80 Z" fill="{CORAL}" stroke="#A8332B" stroke-width="3"/>'
              f'<path d="M 20 156 L 34 80 L 20 88 L 6 80 Z" fill="#5A5A5A" stroke="#333333" stroke-width="3"/>'
              f'<circle cx="20" cy="80" r="7" fill="{GOLD}"/>')
    write_svg("popups", "diary_compass_shadow", 40, 160,
              '<path d="M 20 4 L 34 80 L 20 156 L 6 80 Z" fill="#3A2A1E" opacity="0.3"/>')
    # Kind 1: a loose leaf with a sketch of the lighthouse.
    body, defs = paper_sheet(560, 720,
                             f'<path d="M 240 600 L 260 260 L 300 260 L 320 600 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="6"/>'
                             f'<path d="M 250 420 L 310 420 M 246 500 L 314 500 M 255 340 L 305 340" stroke="{CORAL}" stroke-width="16"/>'
                             f'<rect x="244" y="200" width="72" height="60" fill="#FFE27A" stroke="{INK}" stroke-width="6"/>'
                             f'<path d="M 236 200 L 280 150 L 324 200 Z" fill="{CORAL}" stroke="{INK}" stroke-width="6"/>'
                             f'<path d="M 316 220 L 520 160 L 520 280 Z M 244 220 L 40 160 L 40 280 Z" fill="#FFE27A" opacity="0.45"/>'
                             f'<path d="M 80 620 Q 280 570 480 620" fill="none" stroke="{INK}" stroke-width="6"/>'
                             + waves(660, 560, DEEP, amp=10, step=70, opacity=0.7))
    write_svg("popups", "diary_leaf_lighthouse", 560, 720, body, defs)
    # Kind 2: a message drawn on a note: follow the sun to the temple.
    write_svg("popups", "diary_note_message", 460, 300,
              f'<circle cx="80" cy="90" r="40" fill="{GOLD}" stroke="#C98F12" stroke-width="5"/>'
              f'<path d="M 140 110 C 200 60 260 160 320 110" fill="none" stroke="{INK}" stroke-width="7" '
              f'stroke-dasharray="16 12" stroke-linecap="round"/><path d="M 318 90 l 24 20 l -28 14" fill="none" '
              f'stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
              f'<path d="M 350 230 L 350 170 L 390 140 L 430 170 L 430 230 Z" fill="#B9AE97" stroke="{INK}" stroke-width="6"/>'
              f'<path d="M 378 230 L 378 196 L 402 196 L 402 230" fill="{INK}"/>'
              f'<path d="M 60 250 Q 150 220 240 250 T 420 260" fill="none" stroke="{JUNGLE}" stroke-width="6"/>')
    write_svg("popups", "quest_items_note_bg", 620, 460,
              f'<g filter="url(#s)"><rect x="10" y="10" width="600" height="440" rx="10" fill="url(#n)" stroke="#D8C27A" '
              f'stroke-width="4"/>' + "".join(f'<path d="M 40 {y} L 580 {y}" stroke="#A9C7D8" stroke-width="3"/>'
                                              for y in range(80, 440, 50)) + '</g>',
              lin("n", (0, "#FFF8C8"), (1, "#F6E7A0")))
    write_svg("popups", "quest_items_note_corner_up", 120, 120,
              '<path d="M 0 0 L 120 0 L 0 120 Z" fill="#E9D68A" stroke="#C9B060" stroke-width="4"/>')
    # Kind 3: Pelmo's photo and his father's, taped in.
    def photo(name, who, face, bg):
        write_svg("popups", name, 380, 440,
                  f'<g filter="url(#s)"><rect x="10" y="10" width="360" height="420" fill="{WHITE}" stroke="#D8D0C0" '
                  f'stroke-width="3"/><rect x="30" y="30" width="320" height="320" fill="url(#bg)"/></g>'
                  + head(who, face, 190, 350, 0.68),
                  lin("bg", (0, bg), (1, "#FFF6DF")))
    photo("quest_items_photo_p1", "pelmo", "happy", "#9FE0F0")
    photo("quest_items_photo_p2", "father", "default", "#E8C9A0")
    write_svg("popups", "quest_items_photo_scotch", 200, 70,
              '<path d="M 6 10 L 194 4 L 190 62 L 10 66 Z" fill="#FFF9DD" opacity="0.75" stroke="#E0D6A8" stroke-width="2"/>')
    # The popups: one template per page kind.
    tap = node("TapToContinue", [rect((0.5, 0), None, (0, 90), (1000, 80)), text(48, WHITE, INK)])
    write_json("popups", "templates", "DiaryPopup", {"Name": "DiaryPopup", "Components": [rect(size=(1160, 900))], "Children": [
        {"Template": "PopupFrame"},
        node("Bg", [rect(pos=(0, 10), size=(900, 620))]),
        node("Compass", [rect(pos=(440, 230), size=(200, 200)), image("diary_compass", raycast=True),
                         {"Kind": "InteractiveObject"},
                         {"Kind": "DiaryPopupCompassSettings", "FromMin": 0, "FromMax": 5, "ToMin": 10, "ToMax": 15,
                          "DurationMin": 1.5, "DurationMax": 2.5}], [
            node("Shadow", [rect(pos=(4, -6), size=(36, 144)), image("diary_compass_shadow")]),
            node("Arrow", [rect(size=(36, 144)), image("diary_compass_arrow")]),
        ]),
        use("BtnPillGreen", "BtnOk", [rect(pos=(0, -380), size=(360, 124))]),
    ]})
    write_json("popups", "templates", "DiaryPopupLeaf", {"Name": "DiaryPopupLeaf", "Components": [stretch()], "Children": [
        node("Bg", [rect(pos=(0, 40), size=(560, 720)), image("diary_leaf_lighthouse")]), tap]})
    write_json("popups", "templates", "DiaryPopupNote", {"Name": "DiaryPopupNote", "Components": [stretch()], "Children": [
        node("NoteBg", [rect(pos=(0, 40), size=(620, 460)), image("quest_items_note_bg")], [
            node("Corner", [rect((1, 1), None, (-60, -60), (120, 120)), image("quest_items_note_corner_up")])]),
        node("BgMessage", [rect(pos=(0, 40), size=(460, 300)), image("diary_note_message")]), tap]})
    write_json("popups", "templates", "DiaryPopupPelmoWithFatherPhoto", {
        "Name": "DiaryPopupPelmoWithFatherPhoto", "Components": [stretch()], "Children": [
            node("FatherPhoto", [rect(pos=(-200, 60), size=(380, 440)), image("quest_items_photo_p2")]),
            node("PelmoPhoto", [rect(pos=(200, 40), size=(380, 440)), image("quest_items_photo_p1")]),
            node("Scotch", [rect(pos=(0, 250), size=(200, 70)), image("quest_items_photo_scotch")]), tap]})
    write_json("popups", "settings", "diary_settings", {"List": [
        {"Id": 1, "PopupType": "DiaryPopup", "Bg": "diary_page_map", "BgOffset": {"x": -60, "y": 0}},
        {"Id": 2, "PopupType": "DiaryLeaf", "Bg": "diary_leaf_lighthouse", "BgOffset": {"x": 0, "y": 0}},
        {"Id": 3, "PopupType": "DiaryNote", "Bg": "diary_note_message", "BgOffset": {"x": 0, "y": -10}},
        {"Id": 4, "PopupType": "DiaryPelmoWithFatherPhoto", "Bg": "", "BgOffset": {"x": 0, "y": 0}},
    ]})
    texts("popups", "diary_popup_texts", [("DiaryPopup_Title", "Grandpa's diary", "Дневник дедушки"),
                                          ("DiaryPopup_BtnOk", "Close the diary", "Закрыть"),
                                          ("DiaryPopup_TapToContinue", "Tap to continue", "Нажмите, чтобы продолжить")])


def photos():
    scenes = {
        1: ("tamsel", "happy", "#8FE3F0", "Grandpa Tamsel as a young fisher"),
        2: ("quenla", "happy", "#F6DFA4", "Quenla at the market"),
        3: ("pelmo", "surprised", "#CFE7B5", "Pelmo finds the temple"),
    }
    for index, (who, face, bg, _) in scenes.items():
        write_svg("popups", f"photo_bg_{index}", 760, 560,
                  f'<g filter="url(#s)"><rect x="10" y="10" width="740" height="540" rx="6" fill="{WHITE}" stroke="#D8D0C0" '
                  f'stroke-width="3"/><rect x="34" y="34" width="692" height="492" fill="url(#bg)"/></g>'
                  + palm(140, 520, 0.9) + palm(640, 520, 0.8, 10)
                  + f'<rect x="34" y="440" width="692" height="86" fill="{SAND}"/>' + head(who, face, 380, 526, 0.95),
                  lin("bg", (0, bg), (1, PARCHMENT)))
    write_json("popups", "templates", "PhotoPopup", {"Name": "PhotoPopup", "Components": [rect(size=(960, 860))], "Children": [
        {"Template": "PopupFrame"},
        node("Bg", [rect(pos=(0, 30), size=(760, 560)), image("photo_bg_1")]),
        use("BtnPillGreen", "BtnOk", [rect(pos=(0, -340), size=(340, 124))]),
    ]})
    texts("popups", "photo_popup_texts", [("PhotoPopup_Title", "An old photo", "Старая фотография"),
                                          ("PhotoPopup_BtnOk", "Lovely!", "Чудесно!")])


def infographic():
    def card(name, colour, peak):
        write_svg("popups", name, 520, 300,
                  f'<g filter="url(#s)"><rect x="8" y="8" width="504" height="284" rx="30" fill="url(#sky)" stroke="{WOOD}" '
                  f'stroke-width="8"/>{island(260, 250, 380, peak)}{palm(170, 230, 0.45)}</g>'
                  f'<path d="M 8 250 L 512 250 L 512 262 Q 512 292 482 292 L 38 292 Q 8 292 8 262 Z" fill="{LAGOON}"/>',
                  lin("sky", (0, colour), (1, PARCHMENT)) + lin("isle", (0, LEAF), (1, JUNGLE)))
    card("infographic_au18", "#8FE3F0", 110)
    card("infographic_au19", "#F0A07A", 170)
    write_svg("popups", "infographic_icon_cards", 120, 120,
              f'<g filter="url(#s)"><rect x="22" y="14" width="60" height="88" rx="8" fill="{WHITE}" stroke="{INK}" '
              f'stroke-width="4" transform="rotate(-12 52 58)"/><rect x="42" y="16" width="60" height="88" rx="8" '
              f'fill="{WHITE}" stroke="{INK}" stroke-width="4" transform="rotate(10 72 60)"/>'
              f'<path d="M 72 46 C 60 30 44 50 72 74 C 100 50 84 30 72 46 Z" fill="{CORAL}"/></g>')
    write_svg("popups", "infographic_icon_quests", 120, 120,
              f'<g filter="url(#s)"><path d="M 20 100 L 20 50 L 60 20 L 100 50 L 100 100 Z" fill="{SAND}" stroke="{WOOD}" '
              f'stroke-width="6"/><path d="M 12 56 L 60 16 L 108 56" fill="none" stroke="{CORAL}" stroke-width="12" '
              f'stroke-linecap="round"/><rect x="48" y="64" width="24" height="36" fill="{WOOD}"/></g>')
    write_svg("popups", "infographic_arrow", 80, 60,
              f'<path d="M 6 22 L 46 22 L 46 6 L 76 30 L 46 54 L 46 38 L 6 38 Z" fill="{GOLD}" stroke="#C98F12" stroke-width="4"/>')
    steps = [((-420, 20), "infographic_icon_cards"), ((-140, 20), "icon_gem"), ((140, 20), "infographic_icon_quests"),
             ((420, 20), "icon_coin")]
    children = [{"Template": "PopupFrame"},
                node("LocationImageAu18", [rect(pos=(0, 160), size=(480, 277)), image("infographic_au18")]),
                node("LocationImageAu19", [rect(pos=(0, 160), size=(480, 277)), image("infographic_au19")], active=False)]
    for k, ((x, y), icon) in enumerate(steps, 1):
        children.append(node(f"Icon_{k}", [rect(pos=(x, y - 40), size=(120, 120)), image(icon, preserve=True)]))
        children.append(node(f"text_{k}", [rect(pos=(x, y - 200), size=(250, 170)),
                                           text(30, INK, None, wrap=True, auto=18, align="UpperCenter")]))
        if k < 4:
            children.append(node(f"Arrow_{k}", [rect(pos=(x + 140, y - 40), size=(60, 45)), image("infographic_arrow")]))
    write_json("popups", "templates", "InfographicPopup", {"Name": "InfographicPopup", "Components": [rect(size=(1260, 800))],
                                                            "Children": children})
    texts("popups", "infographic_popup_texts", [
        ("InfographicPopup_Title", "How the island comes back", "Как оживить остров"),
        ("InfographicPopup_Text_1", "Clear the cards in a level", "Соберите карты в уровне"),
        ("InfographicPopup_Text_2", "Win a gem for every level", "Получайте кристалл за каждый уровень"),
        ("InfographicPopup_Text_3", "Spend gems on quests to restore the island", "Тратьте кристаллы на задания: остров оживёт"),
        ("InfographicPopup_Text_4", "Coins buy boosters and extra cards", "Монеты идут на бустеры и новые карты"),
    ])


def plain_popups():
    # A close button and nothing else: no text table, so the frame shows no empty ribbon either.
    for name in ("BoosterPopup", "TestPopup"):
        write_json("popups", "templates", name, {"Name": name, "Components": [rect(size=(760, 560))], "Children": [
            {"Template": "PopupFrame", "Overrides": {"Bg/Head": {"Active": False}}},
            use("BtnClose", "BtnClose", [rect((1, 1), None, (-30, -30), (110, 110))]),
        ]})


def main():
    intro_slides()
    intro_pieces()
    cartoon_body()
    mults()
    chapter_popup()
    diary()
    photos()
    infographic()
    plain_popups()
    with open(os.path.join(STORY, "popups", "feature.json"), "w") as f:
        json.dump({"Pictures": {"quest_items_note_bg": {"Border": [0, 0, 0, 0]}}}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
