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


# ---- the backpack ----

SAND_DEFS = ('<linearGradient id="sandbg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF0C4"/>'
             '<stop offset="1" stop-color="#E8C77A"/></linearGradient>'
             '<linearGradient id="sea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8FE3EE"/>'
             f'<stop offset="1" stop-color="{TEAL}"/></linearGradient>'
             '<linearGradient id="canvas" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#D9A25E"/>'
             '<stop offset="1" stop-color="#9A5B2E"/></linearGradient>'
             '<linearGradient id="flap" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#C98A52"/>'
             '<stop offset="1" stop-color="#7A4520"/></linearGradient>'
             '<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#E6FFF4"/>'
             '<stop offset="0.5" stop-color="#5FE0B0"/><stop offset="1" stop-color="#1F6B45"/></radialGradient>')


def backpack_pictures():
    # The shore: sand with a strip of sea at the top, a few shells and a piece of driftwood.
    svg("int_it_backpack_bg", 1300, 820,
        '<g filter="url(#s)"><rect x="10" y="10" width="1280" height="796" rx="70" fill="#7A4520" '
        'stroke="#5E3417" stroke-width="8"/>'
        '<clipPath id="in"><rect x="50" y="48" width="1200" height="720" rx="44"/></clipPath>'
        '<g clip-path="url(#in)"><rect x="50" y="48" width="1200" height="720" fill="url(#sandbg)"/>'
        '<path d="M 50 48 H 1250 V 190 C 1100 230 980 170 820 200 C 640 236 480 170 300 206 C 190 228 110 200 50 210 Z" '
        'fill="url(#sea)"/>'
        '<path d="M 50 214 C 120 204 190 232 300 210 C 480 174 640 240 820 204 C 980 174 1100 234 1250 194" '
        'fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.8"/>'
        '<path d="M 120 110 q 30 -16 60 0 M 700 90 q 30 -16 60 0 M 1000 130 q 24 -12 48 0" fill="none" '
        'stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.6"/>'
        '<g fill="#F4B8A8" stroke="#C9786A" stroke-width="3"><path d="M 1120 640 l 20 -34 l 20 34 z"/>'
        '<circle cx="240" cy="700" r="14"/></g>'
        '<path d="M 880 700 C 960 680 1060 690 1150 720 L 1146 738 C 1060 712 960 704 884 718 Z" fill="#A47448" '
        'stroke="#6B4528" stroke-width="4"/>'
        '<g fill="#E3B96A" opacity="0.6"><circle cx="400" cy="640" r="5"/><circle cx="760" cy="600" r="4"/>'
        '<circle cx="1000" cy="560" r="6"/><circle cx="180" cy="420" r="4"/></g></g></g>', SAND_DEFS)
    # The open backpack: a canvas bag, its flap thrown back, three pockets.
    svg("int_it_backpack", 560, 600,
        '<g filter="url(#s)">'
        '<path d="M 120 90 C 120 20 440 20 440 90 L 460 120 L 100 120 Z" fill="url(#flap)" stroke="#5E3417" '
        'stroke-width="6" stroke-linejoin="round"/>'
        '<path d="M 80 150 C 80 110 480 110 480 150 L 500 540 C 500 580 60 580 60 540 Z" fill="url(#canvas)" '
        'stroke="#5E3417" stroke-width="7" stroke-linejoin="round"/>'
        '<path d="M 110 150 C 160 136 400 136 450 150" fill="none" stroke="#3A2A1E" stroke-width="18" '
        'stroke-linecap="round" opacity="0.55"/>'
        # Pockets.
        '<rect x="40" y="300" width="150" height="180" rx="30" fill="#B9773E" stroke="#5E3417" stroke-width="6"/>'
        '<rect x="370" y="300" width="150" height="180" rx="30" fill="#B9773E" stroke="#5E3417" stroke-width="6"/>'
        '<rect x="190" y="380" width="180" height="150" rx="30" fill="#C98A52" stroke="#5E3417" stroke-width="6"/>'
        '<g fill="none" stroke="#FFF0C4" stroke-width="4" stroke-dasharray="12 10" opacity="0.7">'
        '<rect x="52" y="312" width="126" height="156" rx="22"/><rect x="382" y="312" width="126" height="156" rx="22"/>'
        '<rect x="202" y="392" width="156" height="126" rx="22"/></g>'
        # Straps and buckles.
        '<path d="M 200 120 L 200 300 M 360 120 L 360 300" stroke="#6B3E1E" stroke-width="22"/>'
        '<rect x="186" y="280" width="28" height="30" rx="5" fill="#FFC533" stroke="#C98F12" stroke-width="4"/>'
        '<rect x="346" y="280" width="28" height="30" rx="5" fill="#FFC533" stroke="#C98F12" stroke-width="4"/>'
        '<path d="M 100 170 C 140 160 180 158 220 160" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" '
        'stroke-width="8" stroke-linecap="round"/></g>', SAND_DEFS)
    svg("int_it_backpack_pouch", 150, 130,
        '<g filter="url(#s)"><path d="M 30 40 C 10 120 140 120 120 40 C 110 20 40 20 30 40 Z" fill="#5CB947" '
        'stroke="#1F6B45" stroke-width="5"/><path d="M 40 36 C 60 46 90 46 110 36" fill="none" stroke="#FFC533" '
        'stroke-width="7" stroke-linecap="round"/><circle cx="75" cy="78" r="14" fill="#FFC533" '
        'stroke="#C98F12" stroke-width="4"/></g>')
    svg("quest_items_strange_gem", 140, 140,
        '<g filter="url(#s)"><circle cx="70" cy="70" r="58" fill="#5FE0B0" opacity="0.25"/>'
        '<path d="M 70 16 L 112 56 L 92 120 L 48 120 L 28 56 Z" fill="url(#glow)" stroke="#1F6B45" '
        'stroke-width="5" stroke-linejoin="round"/><path d="M 28 56 L 112 56 M 70 16 L 58 56 L 70 120 L 82 56 Z" '
        'fill="none" stroke="#E6FFF4" stroke-width="3" opacity="0.8"/></g>', SAND_DEFS)
    # The photo: a lighthouse on the cliff, a family waving at its foot.
    photo = ('<rect x="10" y="10" width="{w}" height="{h}" rx="8" fill="#FFFBEE" stroke="#C79A5B" stroke-width="4"/>'
             '<rect x="{ix}" y="{iy}" width="{iw}" height="{ih}" fill="url(#sky)"/>'
             '<path d="M {ix} {gy} C {q1} {g2} {q2} {g3} {ix2} {gy} L {ix2} {iy2} L {ix} {iy2} Z" fill="#7DAE5A"/>'
             '<path d="M {lx} {ly} L {lx2} {ly} L {lx3} {lt} L {lx4} {lt} Z" fill="#FFFFFF" stroke="#6B4528" '
             'stroke-width="3"/><path d="M {lx} {lm} L {lx2} {lm}" stroke="#F0564A" stroke-width="{sw}"/>'
             '<rect x="{lx4}" y="{lc}" width="{lw}" height="{lh}" fill="#FFC533" stroke="#6B4528" stroke-width="3"/>')
    def photo_svg(name, scale):
        w, h = 300 * scale, 240 * scale
        ix, iy, iw, ih = 24 * scale, 24 * scale, 272 * scale, 180 * scale
        vals = dict(w=w, h=h, ix=ix, iy=iy, iw=iw, ih=ih, ix2=ix + iw, iy2=iy + ih, gy=iy + ih * 0.7,
                    q1=ix + iw * 0.3, g2=iy + ih * 0.55, q2=ix + iw * 0.7, g3=iy + ih * 0.8,
                    lx=ix + iw * 0.62, lx2=ix + iw * 0.76, ly=iy + ih * 0.7, lx3=ix + iw * 0.73, lx4=ix + iw * 0.65,
                    lt=iy + ih * 0.22, lm=iy + ih * 0.46, sw=8 * scale, lc=iy + ih * 0.12, lw=iw * 0.08, lh=ih * 0.1)
        people = "".join(
            f'<circle cx="{ix + iw * x}" cy="{iy + ih * 0.66}" r="{7 * scale}" fill="#6B4528"/>'
            f'<path d="M {ix + iw * x - 8 * scale} {iy + ih * 0.9} L {ix + iw * x} {iy + ih * 0.69} '
            f'L {ix + iw * x + 8 * scale} {iy + ih * 0.9} Z" fill="{c}"/>'
            for x, c in ((0.2, "#F0564A"), (0.28, "#1FB5C9"), (0.35, "#9B59D0")))
        svg(name, w + 20, h + 20,
            '<g filter="url(#s)">' + photo.format(**vals) + people
            + '</g>',
            '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#F6C98A"/>'
            '<stop offset="1" stop-color="#8FD3E0"/></linearGradient>')
    photo_svg("quest_items_photo_icon", 0.5)
    photo_svg("int_it_backpack_photo", 2.2)
    svg("int_it_backpack_map", 170, 120,
        '<g filter="url(#s)"><rect x="14" y="20" width="142" height="80" rx="10" fill="#F6DFA4" '
        'stroke="#9A5B2E" stroke-width="5"/><ellipse cx="22" cy="60" rx="14" ry="42" fill="#E3B96A" '
        'stroke="#9A5B2E" stroke-width="5"/><path d="M 60 50 q 20 -20 40 0 t 40 0" fill="none" stroke="#F0564A" '
        'stroke-width="4" stroke-dasharray="8 6"/><path d="M 124 46 l 10 10 m 0 -10 l -10 10" stroke="#F0564A" '
        'stroke-width="4"/></g>')
    svg("int_it_backpack_pearl", 130, 110,
        '<g filter="url(#s)"><path d="M 14 70 C 14 20 116 20 116 70 Z" fill="#F4B8A8" stroke="#C9786A" '
        'stroke-width="5"/><path d="M 40 68 L 52 34 M 65 68 L 65 28 M 90 68 L 78 34" stroke="#C9786A" '
        'stroke-width="4"/><circle cx="65" cy="82" r="16" fill="#FFFFFF" stroke="#C7C0D8" stroke-width="3"/>'
        '<circle cx="60" cy="77" r="5" fill="#FFFFFF"/><path d="M 14 70 C 30 100 100 100 116 70" fill="#F4B8A8" '
        'stroke="#C9786A" stroke-width="5"/></g>')
    # The hermit crab's parts, for its frame-by-frame clips.
    svg("int_it_crab_shell", 190, 170,
        '<g filter="url(#s)"><path d="M 20 150 C 0 70 60 10 120 20 C 180 30 190 110 160 150 Z" fill="url(#shell)" '
        'stroke="#8A5128" stroke-width="6"/><path d="M 100 130 C 60 120 60 70 100 60 C 130 54 146 84 126 100 '
        'C 112 110 96 96 106 86" fill="none" stroke="#8A5128" stroke-width="6" stroke-linecap="round"/>'
        '<path d="M 50 50 C 70 30 100 26 120 30" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" '
        'stroke-width="7" stroke-linecap="round"/></g>',
        '<linearGradient id="shell" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFE2B8"/>'
        '<stop offset="1" stop-color="#E39A5A"/></linearGradient>')
    svg("int_it_crab_body", 150, 90,
        '<ellipse cx="75" cy="50" rx="66" ry="34" fill="#F0564A" stroke="#A8332B" stroke-width="5"/>'
        '<path d="M 34 40 C 54 28 96 28 116 40" fill="none" stroke="#FFFFFF" stroke-opacity="0.4" stroke-width="6" '
        'stroke-linecap="round"/>')
    svg("int_it_crab_claw", 90, 80,
        '<path d="M 10 60 C 10 20 50 6 70 20 L 50 40 L 80 44 C 76 70 40 80 10 60 Z" fill="#F0564A" '
        'stroke="#A8332B" stroke-width="5" stroke-linejoin="round"/>')
    svg("int_it_crab_eye", 40, 70,
        '<path d="M 20 68 L 20 30" stroke="#A8332B" stroke-width="6"/><circle cx="20" cy="20" r="16" '
        'fill="#FFFFFF" stroke="#3A2A1E" stroke-width="4"/><circle cx="16" cy="20" r="7" fill="#3A2A1E"/>')
    svg("int_it_crab_eye_closed", 40, 70,
        '<path d="M 20 68 L 20 30" stroke="#A8332B" stroke-width="6"/><circle cx="20" cy="20" r="16" '
        'fill="#F0564A" stroke="#A8332B" stroke-width="4"/><path d="M 8 20 Q 20 28 32 20" fill="none" '
        'stroke="#3A2A1E" stroke-width="4" stroke-linecap="round"/>')


def part(sprite, x, y, rot=0.0, sx=1.0, sy=1.0):
    return {"Sprite": sprite, "X": round(x, 3), "Y": round(y, 3), "Rotation": round(rot, 2), "ScaleX": sx,
            "ScaleY": sy}


def crab_frame(t, body=1.0, eyes="open", claw=0.0, hop=0.0, peek=0.0, wobble=0.0):
    """One frame: t the phase (0..1) of the breathing; body 1 is out of the shell, 0 inside."""
    bob = 0.02 * math.sin(2 * math.pi * t) + hop
    # The shell first; the crab comes out of its opening on the lower left, in front of it.
    parts = [part("int_it_crab_shell", 0.25, 0.6 + bob * 0.5, wobble)]
    if body > 0:
        y = 0.05 + 0.3 * body + bob
        parts.append(part("int_it_crab_claw", -0.75, y + 0.05, 10 + claw, 1, 1))
        parts.append(part("int_it_crab_body", -0.2, y, 0, 1, 1))
        parts.append(part("int_it_crab_claw", 0.3, y + 0.02, -10 - claw, -1, 1))
    if body > 0 or peek > 0:
        eye = "int_it_crab_eye" if eyes == "open" else "int_it_crab_eye_closed"
        ey = (0.45 + 0.25 * body + bob) if body > 0 else (0.3 + 0.25 * peek)
        parts.append(part(eye, -0.38, ey))
        parts.append(part(eye, -0.05, ey))
    return {"Parts": parts}


def crab_clips():
    n = 24
    clips = {
        "int_it_backpack_crab_idle": [crab_frame(i / n) for i in range(n)],
        "int_it_backpack_crab_idle_blink": [crab_frame(i / n, eyes="closed" if 10 <= i <= 12 else "open")
                                            for i in range(n)],
        "int_it_backpack_crab_idle_trick": [crab_frame(i / n, claw=30 * math.sin(math.pi * i / n)) for i in range(n)],
        "int_it_backpack_crab_click_reaction": [
            crab_frame(i / 16, body=max(0.0, 1 - max(0, i - 5) / 6), claw=40 if i < 6 else 0,
                       hop=0.12 * math.sin(math.pi * min(i, 6) / 6), wobble=8 * math.sin(i)) for i in range(16)],
        "int_it_backpack_crab_shell": [crab_frame(i / n, body=0, wobble=2 * math.sin(2 * math.pi * i / n))
                                       for i in range(n)],
        "int_it_backpack_crab_shell_blink": [crab_frame(i / n, body=0, peek=math.sin(math.pi * (i - 6) / 12)
                                                        if 6 <= i <= 18 else 0) for i in range(n)],
        "int_it_backpack_crab_shell_trick": [crab_frame(i / n, body=0, wobble=10 * math.sin(4 * math.pi * i / n))
                                             for i in range(n)],
    }
    for name, frames in clips.items():
        write_json(f"clips/{name}.json", {"Name": name, "Rate": 16, "Frames": frames})


BACKPACK_ZONES = {
    # zone: (what lies there, where on the backpack, where its icon shows)
    "RewardZone1": ("int_it_backpack_pouch", (-200, -70), (-420, 240)),
    "RewardZone2": ("quest_items_strange_gem", (0, 170), (-140, 290)),
    "RewardZone3": ("quest_items_photo_icon", (200, -60), (140, 290)),
    "RewardZone4": ("int_it_backpack_map", (0, -150), None),
}
BACKPACK_AT = (-60, -40)
# A find that pays nothing has no icon: it leaves the bag and stays in sight on the sand, at this
# place of the backpack's own layout, so that every find is seen.
BACKPACK_LAID_OUT = {"RewardZone4": (490, 280)}


def backpack_controller():
    clips, states, transitions, params = [], [{"Name": "Idle"}], [], []
    for i, (zone, (_, _, icon)) in enumerate(BACKPACK_ZONES.items(), 1):
        item = f"Item{i}"
        found = [curve(item, "Active", [(0, 1), (0.5, 0)])]
        pre = [curve(item, "Active", [(0, 0)])]
        if icon:
            found += [curve(f"Icon_{i}", "Active", [(0, 0), (0.4, 1)]),
                      curve(f"Icon_{i}", "ScaleX", [(0.4, 0), (0.6, 1.15), (0.75, 1)]),
                      curve(f"Icon_{i}", "ScaleY", [(0.4, 0), (0.6, 1.15), (0.75, 1)])]
            pre += [curve(f"Icon_{i}", "Active", [(0, 1)])]
        if zone in BACKPACK_LAID_OUT:
            at, (x, y) = BACKPACK_ZONES[zone][1], BACKPACK_LAID_OUT[zone]
            found = [curve(item, "Active", [(0, 1)]),
                     curve(item, "PositionX", [(0, at[0]), (0.2, at[0]), (0.6, x)]),
                     curve(item, "PositionY", [(0, at[1]), (0.2, at[1] + 80), (0.6, y)]),
                     curve(item, "ScaleX", [(0, 1), (0.2, 1.3), (0.6, 1.1), (0.75, 1)]),
                     curve(item, "ScaleY", [(0, 1), (0.2, 1.3), (0.6, 1.1), (0.75, 1)]),
                     curve(item, "RotationZ", [(0, 0), (0.6, -8)])]
            pre = [curve(item, "Active", [(0, 1)]), curve(item, "PositionX", [(0, x)]),
                   curve(item, "PositionY", [(0, y)]), curve(item, "RotationZ", [(0, -8)])]
        else:
            found += [curve(item, "ScaleX", [(0, 1), (0.2, 1.3), (0.5, 0.2)]),
                      curve(item, "ScaleY", [(0, 1), (0.2, 1.3), (0.5, 0.2)]),
                      curve(item, "Alpha", [(0, 1), (0.3, 1), (0.5, 0)])]
        for name, curves, length in ((f"Zone{i}Clicked", found, 0.8), (f"Zone{i}PreShoot", pre, 0.05)):
            params.append({"Name": name, "Type": "Bool"})
            clips.append({"Name": name, "Length": length, "Curves": curves})
            states.append({"Name": name, "Clip": name})
            transitions.append({"From": "Idle", "To": name, "Conditions": [{"Parameter": name, "Mode": "If"}]})
            transitions.append({"From": name, "To": "Idle", "ExitTime": 1})
    params.append({"Name": "EasterEggClicked", "Type": "Bool"})
    clips.append({"Name": "EasterEggClicked", "Length": 0.8, "Curves": [
        curve("Icon_4", "Active", [(0, 1)]),
        curve("Icon_4", "ScaleX", [(0, 0), (0.3, 1.2), (0.5, 1)]),
        curve("Icon_4", "ScaleY", [(0, 0), (0.3, 1.2), (0.5, 1)])]})
    states.append({"Name": "EasterEggClicked", "Clip": "EasterEggClicked"})
    transitions += [{"From": "Idle", "To": "EasterEggClicked",
                     "Conditions": [{"Parameter": "EasterEggClicked", "Mode": "If"}]},
                    {"From": "EasterEggClicked", "To": "Idle", "ExitTime": 1}]
    write_json("settings/int_it_backpack_controller.json",
               {"Name": "int_it_backpack_controller", "Parameters": params, "Clips": clips, "States": states,
                "DefaultState": "Idle", "Transitions": transitions})


def backpack_template():
    items, icons, zones = [], [], []
    sizes = {"int_it_backpack_pouch": (150, 130), "quest_items_strange_gem": (140, 140),
             "quest_items_photo_icon": (170, 140), "int_it_backpack_map": (170, 120)}
    for i, (zone, (sprite, at, icon)) in enumerate(BACKPACK_ZONES.items(), 1):
        items.append(node(f"Item{i}", at, sizes[sprite], [image(sprite)]))
        if icon:
            icons.append(reward_icon(f"Icon_{i}", (icon[0] - BACKPACK_AT[0], icon[1] - BACKPACK_AT[1])))
        zones.append(tap_zone(zone, (BACKPACK_AT[0] + at[0], BACKPACK_AT[1] + at[1]), (190, 170)))
    # The pearl's coins show over the shell they came from, clear of Tamsel's comments on the left.
    icons.append(reward_icon("Icon_4", (390 - BACKPACK_AT[0], -120 - BACKPACK_AT[1])))
    backpack = node("interactive_item_backpack", BACKPACK_AT, (560, 600), [animator("int_it_backpack_controller")],
                    children=[node("Bag", (0, 0), (560, 600), [image("int_it_backpack")])] + items + icons)
    # The crab only looks on: taps go through it to the sand.
    crab = node("Crab", (560, -170), (10, 10), [{"Kind": "CanvasGroup", "BlocksRaycasts": False}], scale=(75, 75, 1))
    egg = tap_zone("EasterEgg1", (390, -280), (130, 110), sprite="int_it_backpack_pearl")
    write_json("templates/IntItBackPackPopup.json", {
        "Name": "IntItBackPackPopup", "Components": [{"Kind": "RectTransform", "AnchorMin": [0.5, 0.5],
                                                      "AnchorMax": [0.5, 0.5], "AnchoredPosition": [0, 0],
                                                      "SizeDelta": [1920, 1080]}],
        "Children": [
            node("Scene", (0, 20), (1300, 820), [image("int_it_backpack_bg")]),
            backpack,
            crab,
            logic_holder(eggs=[egg], zones=zones),
            node("ReadyText", (0, -462), (900, 70), [text(48, WHITE, outline=INK, wrap=False)], active=False),
            hint_marker()]})
    write_json("templates/QuestItemsBackPackPhotoPopup.json", dict(
        screen_root("QuestItemsBackPackPhotoPopup"), Children=[
        shade(),
        node("Photo", (0, 120), (680, 550), [image("int_it_backpack_photo")], children=[]),
        screen_zone("BtnZone")]))


# ---- the compass ----

BRASS = ('<radialGradient id="brass" cx="0.4" cy="0.35" r="0.75"><stop offset="0" stop-color="#FFF0B0"/>'
         '<stop offset="0.55" stop-color="#E0A93A"/><stop offset="1" stop-color="#8A5A14"/></radialGradient>'
         '<radialGradient id="face" cx="0.45" cy="0.4" r="0.7"><stop offset="0" stop-color="#FFFBEE"/>'
         '<stop offset="1" stop-color="#EAD7A8"/></radialGradient>'
         '<linearGradient id="desk" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6B3E1E"/>'
         '<stop offset="1" stop-color="#3F2410"/></linearGradient>'
         '<linearGradient id="chart" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#F6E3B4"/>'
         '<stop offset="1" stop-color="#D9BE82"/></linearGradient>')


def compas_pictures():
    # An old sea chart on a dark desk.
    svg("int_it_compas_bg", 1300, 820,
        '<g filter="url(#s)"><rect x="10" y="10" width="1280" height="796" rx="70" fill="url(#desk)" '
        'stroke="#2A180A" stroke-width="8"/>'
        '<path d="M 120 90 L 1180 70 L 1210 740 L 90 760 Z" fill="url(#chart)" stroke="#9A5B2E" stroke-width="5"/>'
        '<g fill="none" stroke="#9A5B2E" stroke-width="2" opacity="0.35">'
        + "".join(f'<path d="M {120 + i * 90} 90 L {100 + i * 92} 760"/>' for i in range(12))
        + "".join(f'<path d="M 110 {140 + j * 80} L 1200 {120 + j * 80}"/>' for j in range(8))
        + '</g><path d="M 200 600 C 260 520 360 560 400 480 C 440 400 520 420 560 360" fill="none" '
        'stroke="#F0564A" stroke-width="6" stroke-dasharray="16 12"/>'
        '<path d="M 900 200 C 960 160 1040 180 1080 240 C 1120 300 1060 360 980 340 C 900 320 860 260 900 200 Z" '
        'fill="#B7D98A" stroke="#7A9A4A" stroke-width="4" opacity="0.8"/></g>', BRASS)
    # The open case: a brass ring round the compass rose.
    rose = "".join(
        f'<path d="M 0 0 L {r * math.cos(a - 0.12):.1f} {r * math.sin(a - 0.12):.1f} L {L * math.cos(a):.1f} '
        f'{L * math.sin(a):.1f} L {r * math.cos(a + 0.12):.1f} {r * math.sin(a + 0.12):.1f} Z" fill="{c}" '
        'stroke="#6B4528" stroke-width="2"/>'
        for k in range(8) for a, L, r, c in [(math.pi * k / 4 - math.pi / 2, 150 if k % 2 == 0 else 100, 28,
                                              "#9A5B2E" if k % 2 == 0 else "#C98A52")])
    ticks = "".join(f'<path d="M {176 * math.cos(2 * math.pi * i / 32):.1f} {176 * math.sin(2 * math.pi * i / 32):.1f} '
                    f'L {186 * math.cos(2 * math.pi * i / 32):.1f} {186 * math.sin(2 * math.pi * i / 32):.1f}" '
                    'stroke="#6B4528" stroke-width="3"/>' for i in range(32))
    svg("int_it_compas_case", 460, 460,
        '<g filter="url(#s)"><circle cx="230" cy="230" r="220" fill="url(#brass)" stroke="#6B4214" stroke-width="7"/>'
        '<circle cx="230" cy="230" r="192" fill="url(#face)" stroke="#8A5A14" stroke-width="5"/>'
        f'<g transform="translate(230 230)">{ticks}{rose}</g>'
        # North: a red mark at the top of the rim.
        '<path d="M 230 46 L 244 70 L 216 70 Z" fill="#F0564A" stroke="#8A2A22" stroke-width="3"/>'
        '<circle cx="230" cy="20" r="14" fill="url(#brass)" stroke="#6B4214" stroke-width="4"/></g>', BRASS)
    svg("int_it_compas_arrow", 60, 320,
        '<path d="M 30 6 L 50 160 L 30 150 L 10 160 Z" fill="#F0564A" stroke="#8A2A22" stroke-width="4" '
        'stroke-linejoin="round"/><path d="M 30 314 L 50 160 L 30 170 L 10 160 Z" fill="#EDE6D8" stroke="#6B6458" '
        'stroke-width="4" stroke-linejoin="round"/><circle cx="30" cy="160" r="14" fill="url(#brass)" '
        'stroke="#6B4214" stroke-width="4"/>', BRASS)
    # The lid, shut (a domed brass cover) and thrown open (seen edge on above the case).
    svg("int_it_compas_lid", 460, 460,
        '<g filter="url(#s)"><circle cx="230" cy="230" r="220" fill="url(#brass)" stroke="#6B4214" stroke-width="7"/>'
        '<circle cx="230" cy="230" r="170" fill="none" stroke="#8A5A14" stroke-width="5"/>'
        '<circle cx="230" cy="230" r="120" fill="none" stroke="#FFF0B0" stroke-width="3" opacity="0.6"/>'
        '<path d="M 230 120 L 250 210 L 340 230 L 250 250 L 230 340 L 210 250 L 120 230 L 210 210 Z" '
        'fill="#C98F12" stroke="#6B4214" stroke-width="4"/>'
        '<path d="M 90 150 A 170 170 0 0 1 200 70" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" '
        'stroke-width="12" stroke-linecap="round"/>'
        '<rect x="210" y="430" width="40" height="24" rx="8" fill="url(#brass)" stroke="#6B4214" '
        'stroke-width="4"/></g>', BRASS)
    svg("int_it_compas_lid_open", 480, 120,
        '<g filter="url(#s)"><ellipse cx="240" cy="60" rx="228" ry="44" fill="url(#brass)" stroke="#6B4214" '
        'stroke-width="6"/><ellipse cx="240" cy="56" rx="180" ry="28" fill="#F6DFA4" stroke="#8A5A14" '
        'stroke-width="4"/><path d="M 120 56 Q 240 30 360 56" fill="none" stroke="#9A5B2E" stroke-width="3" '
        'opacity="0.6"/></g>', BRASS)
    svg("int_it_compas_note", 120, 90,
        '<g filter="url(#s)"><path d="M 10 20 L 100 10 L 110 70 L 20 80 Z" fill="#FFFBEE" stroke="#C79A5B" '
        'stroke-width="4"/><path d="M 55 15 L 65 75" stroke="#C79A5B" stroke-width="3"/>'
        '<path d="M 24 36 L 50 33 M 26 50 L 48 48 M 70 32 L 96 29 M 72 46 L 98 43" stroke="#6B4528" '
        'stroke-width="3" stroke-linecap="round" opacity="0.6"/><path d="M 86 64 l 12 -2 l -2 10 z" '
        'fill="#F0564A"/></g>')
    svg("int_it_compas_secret", 110, 60,
        '<g filter="url(#s)"><rect x="8" y="8" width="94" height="44" rx="10" fill="url(#brass)" '
        'stroke="#6B4214" stroke-width="4"/><circle cx="55" cy="30" r="7" fill="#6B4214"/></g>', BRASS)
    # The note, folded and open, and its written lines as two pictures.
    svg("quest_item_note_compas_folded", 420, 320,
        '<g filter="url(#s)"><path d="M 20 40 L 380 20 L 400 280 L 40 300 Z" fill="#FFFBEE" stroke="#C79A5B" '
        'stroke-width="6"/><path d="M 200 30 L 220 290" stroke="#C79A5B" stroke-width="4"/>'
        '<path d="M 330 24 L 380 20 L 386 90 Z" fill="#EAD7A8" stroke="#C79A5B" stroke-width="4"/></g>')
    svg("quest_item_note_compas_open", 820, 560,
        '<g filter="url(#s)"><path d="M 30 50 L 790 24 L 800 520 L 20 540 Z" fill="#FFFBEE" stroke="#C79A5B" '
        'stroke-width="6"/><path d="M 410 40 L 410 530" stroke="#EAD7A8" stroke-width="5"/>'
        '<path d="M 30 290 L 800 270" stroke="#EAD7A8" stroke-width="5"/></g>')
    lines = lambda y0: "".join(
        f'<path d="M 20 {y0 + 52 * i} C 140 {y0 + 52 * i - 12} 260 {y0 + 52 * i + 10} 380 {y0 + 52 * i - 4} '
        f'S 600 {y0 + 52 * i + 8} {640 - 90 * (i % 2)} {y0 + 52 * i}" fill="none" stroke="#3A2A1E" '
        'stroke-width="5" stroke-linecap="round" opacity="0.75"/>' for i in range(3))
    svg("quest_item_note_compas_text_up", 680, 190, lines(40))
    svg("quest_item_note_compas_text_down", 680, 190,
        lines(30) + '<path d="M 470 150 l 40 -30 l 10 40 l 40 -30" fill="none" stroke="#F0564A" stroke-width="6" '
        'stroke-linecap="round"/>')


def compas_controller():
    states, transitions, clips = [{"Name": "Idle"}], [], []
    lid_open = [curve("Lid", "ScaleY", [(0, 1), (0.4, 0)]), curve("Lid", "Active", [(0, 1), (0.4, 0)]),
                curve("LidOpen", "Active", [(0, 0), (0.35, 1)]),
                curve("LidOpen", "ScaleY", [(0.35, 0.2), (0.55, 1.1), (0.7, 1)])]
    note = [curve("Note", "ScaleX", [(0, 1), (0.2, 1.3), (0.5, 0)]), curve("Note", "ScaleY", [(0, 1), (0.2, 1.3), (0.5, 0)]),
            curve("Note", "Active", [(0, 1), (0.5, 0)])]
    secret = [curve("SecretDoor", "ScaleX", [(0, 1), (0.3, 0)]), curve("SecretDoor", "Active", [(0, 1), (0.3, 0)]),
              curve("Icon_3", "Active", [(0, 0), (0.3, 1)]), curve("Icon_3", "ScaleX", [(0.3, 0), (0.5, 1.15), (0.65, 1)]),
              curve("Icon_3", "ScaleY", [(0.3, 0), (0.5, 1.15), (0.65, 1)])]
    arrow = [curve("Arrow", "RotationZ", [(0, 0), (0.5, -200), (0.9, -135), (1.2, -160)])] + [
        curve(icon, prop, keys) for icon in ("Icon_1", "Icon_22")
        for prop, keys in (("Active", [(0, 0), (0.8, 1)]), ("ScaleX", [(0.8, 0), (1.0, 1.15), (1.15, 1)]),
                           ("ScaleY", [(0.8, 0), (1.0, 1.15), (1.15, 1)]))]
    def pre(curves):
        # The found pose at once: every curve's last value.
        return [dict(c, Keys=[[0, c["Keys"][-1][1]]]) for c in curves]
    moves = {"Lid_Opened": (lid_open, 0.8), "Note_Taken": (note, 0.6), "Secret_Opened": (secret, 0.7),
             "Arrow_Turn": (arrow, 1.3), "Lid_PreShoot": (pre(lid_open), 0.05),
             "Note_PreShoot": (pre(lid_open) + pre(note), 0.05), "Secret_PreShoot": (pre(lid_open) + pre(secret), 0.05),
             "Note+Secret_PreShoot": (pre(lid_open) + pre(note) + pre(secret), 0.05)}
    for name, (curves, length) in moves.items():
        clips.append({"Name": name, "Length": length, "Curves": curves})
        states.append({"Name": name, "Clip": name})
        transitions.append({"From": "Idle", "To": name, "Conditions": [{"Parameter": name, "Mode": "If"}]})
        transitions.append({"From": name, "To": "Idle", "ExitTime": 1})
    write_json("settings/int_it_compas_controller.json",
               {"Name": "int_it_compas_controller",
                "Parameters": [{"Name": n, "Type": "Bool"} for n in moves], "Clips": clips, "States": states,
                "DefaultState": "Idle", "Transitions": transitions})
    write_json("settings/int_it_compas_note_controller.json", {
        "Name": "int_it_compas_note_controller", "Parameters": [{"Name": "Corner", "Type": "Bool"}],
        "Clips": [{"Name": "folded", "Length": 0.1, "Curves": [curve("Note", "Active", [(0, 0)]),
                                                              curve("Folded", "Active", [(0, 1)])]},
                  {"Name": "unfold", "Length": 0.5, "Curves": [
                      curve("Folded", "Active", [(0, 1), (0.2, 0)]), curve("Note", "Active", [(0, 0), (0.2, 1)]),
                      curve("Note", "ScaleX", [(0.2, 0.3), (0.4, 1.05), (0.5, 1)])]}],
        "States": [{"Name": "Folded", "Clip": "folded"}, {"Name": "Unfolded", "Clip": "unfold"}],
        "DefaultState": "Folded",
        "Transitions": [{"From": "Folded", "To": "Unfolded", "Conditions": [{"Parameter": "Corner", "Mode": "If"}]}]})


COMPAS_AT = (0, 40)


def compas_template():
    compas = node("interactive_item_compas", COMPAS_AT, (460, 460), [animator("int_it_compas_controller")], children=[
        node("LidOpen", (0, 250), (480, 120), [image("int_it_compas_lid_open")], active=False),
        node("Case", (0, 0), (460, 460), [image("int_it_compas_case")]),
        node("Note", (-90, -70), (120, 90), [image("int_it_compas_note")]),
        node("SecretDoor", (0, -150), (110, 60), [image("int_it_compas_secret")]),
        node("Arrow", (0, 0), (60, 320), [image("int_it_compas_arrow")]),
        node("Lid", (0, 0), (460, 460), [image("int_it_compas_lid")]),
        reward_icon("Icon_1", (-420, -60)), reward_icon("Icon_22", (420, -60)), reward_icon("Icon_3", (420, 190))])
    zones = [tap_zone("RewardZone1", (COMPAS_AT[0] - 90, COMPAS_AT[1] - 70), (140, 110)),
             tap_zone("RewardZone2", (COMPAS_AT[0] + 40, COMPAS_AT[1] + 70), (120, 180))]
    egg = tap_zone("EasterEgg1", (COMPAS_AT[0], COMPAS_AT[1] - 150), (130, 80))
    write_json("templates/IntItCompasPopup.json", {
        "Name": "IntItCompasPopup", "Components": [{"Kind": "RectTransform", "AnchorMin": [0.5, 0.5],
                                                    "AnchorMax": [0.5, 0.5], "AnchoredPosition": [0, 0],
                                                    "SizeDelta": [1920, 1080]}],
        "Children": [
            node("Scene", (0, 20), (1300, 820), [image("int_it_compas_bg")]),
            compas,
            node("LidHintPos", (COMPAS_AT[0], COMPAS_AT[1] - 40), (10, 10)),
            logic_holder(eggs=[egg], zones=zones),
            tap_zone("OpenZone", COMPAS_AT, (440, 440)),
            node("ReadyText", (0, -462), (900, 70), [text(48, WHITE, outline=INK, wrap=False)], active=False),
            hint_marker()]})
    write_json("templates/QuestItemsCompasNote.json", dict(
        screen_root("QuestItemsCompasNote", [animator("int_it_compas_note_controller")]), Children=[
            shade(),
            node("Folded", (0, 120), (420, 320), [image("quest_item_note_compas_folded")]),
            node("Note", (0, 120), (820, 560), [image("quest_item_note_compas_open")], active=False, children=[
                node("text_up", (0, 120), (680, 190), [image("quest_item_note_compas_text_up")]),
                node("text_down", (0, -130), (680, 190), [image("quest_item_note_compas_text_down")])]),
            screen_zone("BtnZone")]))


# ---- the totem ----

# The carved totem of the jungle clearing: a bird spreading its wings on top, a watching face
# with the symbol stone on its chest, and a great jaw at the foot that opens on its treasure.
TOTEM_W, TOTEM_H = 380, 720
TOTEM_AT = (0, 30)
JUNGLE = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#E9F7C8"/>'
          '<stop offset="1" stop-color="#9CCF6A"/></linearGradient>'
          '<linearGradient id="grass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6FB544"/>'
          '<stop offset="1" stop-color="#3D7D2A"/></linearGradient>'
          '<linearGradient id="leaf" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#3FA34D"/>'
          '<stop offset="1" stop-color="#1D5E2E"/></linearGradient>'
          '<linearGradient id="trunk" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#7A4520"/>'
          '<stop offset="0.5" stop-color="#B9773E"/><stop offset="1" stop-color="#6B3E1E"/></linearGradient>'
          '<linearGradient id="carve" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#8A5128"/>'
          '<stop offset="0.45" stop-color="#D09A5E"/><stop offset="1" stop-color="#7A4520"/></linearGradient>'
          '<linearGradient id="stoneg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#C9C2B0"/>'
          '<stop offset="1" stop-color="#8E8674"/></linearGradient>'
          '<radialGradient id="ember" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFF6C8"/>'
          f'<stop offset="0.45" stop-color="{GOLD}"/><stop offset="1" stop-color="#FF8A1A" stop-opacity="0"/>'
          '</radialGradient>')
# The five carved symbols, in the order of their buttons "1" to "5".
GLYPHS = ("sun", "wave", "turtle", "moon", "leaf")


def glyph(kind, ink, fill, width=7):
    """A symbol drawn round (0, 0) within a radius of about 52."""
    s = f'fill="{fill}" stroke="{ink}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
    if kind == "sun":
        rays = "".join(f'<path d="M {30 * math.cos(a):.1f} {30 * math.sin(a):.1f} L {50 * math.cos(a):.1f} '
                       f'{50 * math.sin(a):.1f}" {s}/>' for a in (2 * math.pi * i / 8 for i in range(8)))
        return rays + f'<circle r="20" {s}/>'
    if kind == "wave":
        return "".join(f'<path d="M -46 {y} Q -23 {y - 18} 0 {y} T 46 {y}" fill="none" stroke="{ink}" '
                       f'stroke-width="{width + 2}" stroke-linecap="round"/>' for y in (-22, 0, 22))
    if kind == "turtle":
        return (f'<ellipse cx="0" cy="4" rx="32" ry="26" {s}/>'
                f'<circle cx="0" cy="-32" r="10" {s}/>'
                + "".join(f'<ellipse cx="{x}" cy="{y}" rx="9" ry="7" {s}/>'
                          for x, y in ((-34, -12), (34, -12), (-32, 24), (32, 24)))
                + f'<path d="M -16 4 L 0 -10 L 16 4 L 0 18 Z" fill="none" stroke="{ink}" stroke-width="{width - 2}"/>')
    if kind == "moon":
        return (f'<path d="M 14 -44 A 46 46 0 1 0 14 44 A 34 34 0 1 1 14 -44 Z" {s}/>'
                f'<circle cx="30" cy="-8" r="6" fill="{ink}"/>')
    # leaf
    return (f'<path d="M 0 -50 C 40 -24 40 24 0 50 C -40 24 -40 -24 0 -50 Z" {s}/>'
            f'<path d="M 0 -40 L 0 44 M 0 -10 L 18 -24 M 0 10 L -18 -4 M 0 28 L 16 16" fill="none" stroke="{ink}" '
            f'stroke-width="{width - 2}" stroke-linecap="round"/>')


def totem_pictures():
    # The clearing: sky through the canopy, big leaves on both sides, a stone ring in the grass.
    leaves = "".join(
        f'<path d="M 0 0 C 60 -40 160 -30 220 10 C 160 50 60 50 0 0 Z" transform="translate({x} {y}) rotate({r})" '
        'fill="url(#leaf)" stroke="#174A24" stroke-width="4"/>'
        f'<path d="M 8 2 C 80 -6 150 0 212 10" transform="translate({x} {y}) rotate({r})" fill="none" '
        'stroke="#8FD06A" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
        for x, y, r in ((40, 120, 10), (30, 260, -20), (60, 430, 25), (1260, 140, 170), (1270, 300, 200),
                        (1250, 470, 150), (90, 40, 40), (1210, 50, 140)))
    svg("int_it_totem_bg", 1300, 820,
        '<g filter="url(#s)"><rect x="10" y="10" width="1280" height="796" rx="70" fill="#5E3417" '
        'stroke="#3A2210" stroke-width="8"/>'
        '<clipPath id="in"><rect x="50" y="48" width="1200" height="720" rx="44"/></clipPath>'
        '<g clip-path="url(#in)"><rect x="50" y="48" width="1200" height="720" fill="url(#sky)"/>'
        # Far trunks and the light between them.
        + "".join(f'<rect x="{x}" y="40" width="{w}" height="600" fill="url(#trunk)" opacity="0.55"/>'
                  for x, w in ((180, 46), (300, 30), (930, 40), (1060, 52)))
        + '<path d="M 520 48 L 780 48 L 900 640 L 400 640 Z" fill="#FFFBE0" opacity="0.35"/>'
        '<path d="M 50 560 C 300 520 500 560 650 540 C 820 520 1000 560 1250 530 L 1250 780 L 50 780 Z" '
        'fill="url(#grass)"/>'
        '<ellipse cx="650" cy="690" rx="300" ry="60" fill="url(#stoneg)" stroke="#6B6458" stroke-width="5"/>'
        '<ellipse cx="650" cy="684" rx="240" ry="40" fill="none" stroke="#E8E2D0" stroke-width="4" '
        'stroke-dasharray="30 16" opacity="0.7"/>'
        # Tufts of grass and a few flowers.
        + "".join(f'<path d="M {x} 740 q 6 -34 14 -40 M {x + 10} 740 q 2 -30 -8 -44 M {x + 20} 740 q 4 -26 16 -32" '
                  'fill="none" stroke="#2F6B22" stroke-width="5" stroke-linecap="round"/>'
                  for x in (120, 260, 420, 860, 1010, 1150))
        + "".join(f'<g transform="translate({x} {y})"><circle r="11" fill="{c}"/><circle r="4" fill="#FFF3B0"/></g>'
                  for x, y, c in ((200, 610, "#F0564A"), (1080, 600, "#FF9FC0"), (330, 700, "#FFC533"),
                                  (980, 720, "#F0564A")))
        + leaves + '</g></g>', JUNGLE)

    # The totem itself, drawn in its own box: the bird, the watching face, the jaw.
    w, h = TOTEM_W, TOTEM_H
    body = ['<g filter="url(#s)">']
    # The post behind the carvings.
    body.append(f'<rect x="70" y="60" width="240" height="{h - 70}" rx="24" fill="url(#carve)" stroke="#4A2A12" '
                'stroke-width="7"/>')
    # The bird: wings spread, a hooked beak, painted feathers.
    body.append('<path d="M 190 40 C 120 40 40 70 6 150 C 60 130 110 150 140 170 L 240 170 C 270 150 320 130 374 150 '
                'C 340 70 260 40 190 40 Z" fill="url(#carve)" stroke="#4A2A12" stroke-width="7" '
                'stroke-linejoin="round"/>')
    for i in range(4):
        body.append(f'<path d="M {40 + i * 24} {128 - i * 10} L {70 + i * 22} {150 - i * 4}" stroke="{TEAL_DARK}" '
                    'stroke-width="8" stroke-linecap="round"/>')
        body.append(f'<path d="M {340 - i * 24} {128 - i * 10} L {310 - i * 22} {150 - i * 4}" stroke="{TEAL_DARK}" '
                    'stroke-width="8" stroke-linecap="round"/>')
    body.append('<circle cx="190" cy="92" r="44" fill="#D09A5E" stroke="#4A2A12" stroke-width="6"/>'
                '<circle cx="172" cy="84" r="11" fill="#FFFBEE" stroke="#4A2A12" stroke-width="4"/>'
                '<circle cx="208" cy="84" r="11" fill="#FFFBEE" stroke="#4A2A12" stroke-width="4"/>'
                '<circle cx="174" cy="86" r="5" fill="#3A2A1E"/><circle cx="206" cy="86" r="5" fill="#3A2A1E"/>'
                '<path d="M 176 104 L 204 104 L 190 138 Z" fill="#FF9A2E" stroke="#8A4A12" stroke-width="5" '
                'stroke-linejoin="round"/>')
    # The watching face: brows, deep eye sockets, a broad nose, and the symbol stone below it.
    body.append('<rect x="58" y="176" width="264" height="230" rx="30" fill="url(#carve)" stroke="#4A2A12" '
                'stroke-width="7"/>')
    body.append('<path d="M 96 216 Q 140 196 176 222 M 204 222 Q 240 196 284 216" fill="none" stroke="#4A2A12" '
                'stroke-width="10" stroke-linecap="round"/>')
    for cx in (140, 240):
        body.append(f'<circle cx="{cx}" cy="252" r="30" fill="#2A1808" stroke="#4A2A12" stroke-width="6"/>'
                    f'<circle cx="{cx}" cy="252" r="38" fill="none" stroke="{GOLD}" stroke-width="5" opacity="0.8"/>')
    body.append('<path d="M 190 236 L 212 306 L 168 306 Z" fill="#B9773E" stroke="#4A2A12" stroke-width="6" '
                'stroke-linejoin="round"/>')
    body.append('<path d="M 70 190 L 70 400 M 310 190 L 310 400" stroke="#F0564A" stroke-width="8" opacity="0.8"/>')
    # The stone set in the chest, with the five symbols small on it.
    body.append('<ellipse cx="190" cy="360" rx="100" ry="38" fill="url(#stoneg)" stroke="#5C574C" '
                'stroke-width="6"/>')
    for i, kind in enumerate(GLYPHS):
        x = 118 + i * 36
        body.append(f'<g transform="translate({x} 360) scale(0.27)">{glyph(kind, "#4A463E", "none", 10)}</g>')
    # The jaw face: brows, wide nostrils, the mouth (its teeth are drawn apart) and the chin.
    body.append('<rect x="40" y="414" width="300" height="296" rx="40" fill="url(#carve)" stroke="#4A2A12" '
                'stroke-width="7"/>')
    body.append('<path d="M 80 464 Q 130 436 176 466 M 204 466 Q 250 436 300 464" fill="none" stroke="#4A2A12" '
                'stroke-width="12" stroke-linecap="round"/>'
                '<circle cx="130" cy="494" r="16" fill="#2A1808"/><circle cx="250" cy="494" r="16" fill="#2A1808"/>'
                '<path d="M 172 480 Q 190 520 208 480" fill="none" stroke="#4A2A12" stroke-width="8" '
                'stroke-linecap="round"/>')
    body.append('<rect x="96" y="536" width="188" height="128" rx="36" fill="#1E1006" stroke="#4A2A12" '
                'stroke-width="8"/>')
    body.append('<path d="M 60 690 L 320 690" stroke="#F0564A" stroke-width="8" opacity="0.8"/>'
                '<path d="M 84 430 L 84 700 M 296 430 L 296 700" stroke="#FFFFFF" stroke-opacity="0.18" '
                'stroke-width="10"/>')
    body.append('</g>')
    svg("int_it_totem", w, h, "".join(body), JUNGLE)
    teeth = lambda down: "".join(
        f'<path d="M {8 + i * 29} {4 if not down else 56} L {22 + i * 29} {52 if not down else 8} L {36 + i * 29} '
        f'{4 if not down else 56} Z" fill="#FFF6DF" stroke="#8A7A5A" stroke-width="3" stroke-linejoin="round"/>'
        for i in range(6))
    svg("int_it_totem_teeth_top", 190, 60,
        '<rect x="0" y="0" width="190" height="10" rx="5" fill="#8A5128"/>' + teeth(False))
    svg("int_it_totem_teeth_bottom", 190, 60,
        '<rect x="0" y="50" width="190" height="10" rx="5" fill="#8A5128"/>' + teeth(True))
    svg("int_it_totem_mouth_glow", 260, 200, '<ellipse cx="130" cy="100" rx="128" ry="96" fill="url(#ember)"/>',
        JUNGLE)
    svg("int_it_totem_eyes", 240, 90,
        '<circle cx="70" cy="45" r="40" fill="url(#ember)"/><circle cx="170" cy="45" r="40" fill="url(#ember)"/>'
        '<circle cx="70" cy="45" r="12" fill="#FFFBEE"/><circle cx="170" cy="45" r="12" fill="#FFFBEE"/>', JUNGLE)
    # The little carved frog hiding in the grass: the easter egg.
    svg("int_it_totem_frog", 130, 110,
        '<g filter="url(#s)"><ellipse cx="65" cy="70" rx="48" ry="30" fill="#5CB947" stroke="#1F6B45" '
        'stroke-width="5"/><circle cx="42" cy="40" r="16" fill="#5CB947" stroke="#1F6B45" stroke-width="5"/>'
        '<circle cx="88" cy="40" r="16" fill="#5CB947" stroke="#1F6B45" stroke-width="5"/>'
        '<circle cx="42" cy="40" r="7" fill="#3A2A1E"/><circle cx="88" cy="40" r="7" fill="#3A2A1E"/>'
        '<circle cx="44" cy="37" r="2.5" fill="#FFFFFF"/><circle cx="90" cy="37" r="2.5" fill="#FFFFFF"/>'
        '<path d="M 46 76 Q 65 90 84 76" fill="none" stroke="#1F6B45" stroke-width="4" stroke-linecap="round"/>'
        '<path d="M 20 92 q -10 10 4 12 M 110 92 q 10 10 -4 12" fill="none" stroke="#1F6B45" stroke-width="5" '
        'stroke-linecap="round"/><circle cx="30" cy="72" r="5" fill="#F0564A" opacity="0.5"/>'
        '<circle cx="100" cy="72" r="5" fill="#F0564A" opacity="0.5"/></g>')

    # The memory game's slab, its symbols (carved and lit), the glow behind a lit one, the restart.
    svg("int_it_totem_board", 1200, 700,
        '<g filter="url(#s)"><path d="M 40 60 Q 600 0 1160 60 L 1180 640 Q 600 700 20 640 Z" fill="url(#stoneg)" '
        'stroke="#4F4A40" stroke-width="9" stroke-linejoin="round"/>'
        '<path d="M 90 104 Q 600 54 1110 104 L 1126 600 Q 600 650 74 600 Z" fill="none" stroke="#6F6858" '
        'stroke-width="6" stroke-dasharray="26 12"/>'
        # Moss on the edges, cracks in the stone.
        '<path d="M 40 60 Q 120 40 220 50 Q 160 80 60 110 Z M 1180 640 Q 1100 670 980 664 Q 1080 630 1170 590 Z" '
        'fill="#5CB947" opacity="0.8"/>'
        '<path d="M 300 640 l 30 -50 l -10 -30 l 24 -40 M 900 70 l -20 40 l 16 30" fill="none" stroke="#5C574C" '
        'stroke-width="4" stroke-linecap="round"/>'
        # The totem's watching eyes carved at the top.
        '<path d="M 480 120 Q 520 96 560 120 Q 520 144 480 120 Z M 640 120 Q 680 96 720 120 Q 680 144 640 120 Z" '
        'fill="#6F6858" stroke="#4F4A40" stroke-width="5"/><circle cx="520" cy="120" r="9" fill="#2A2620"/>'
        '<circle cx="680" cy="120" r="9" fill="#2A2620"/></g>', JUNGLE)
    for i, kind in enumerate(GLYPHS, 1):
        svg(f"int_it_totem_glyph_{i}", 180, 180,
            '<circle cx="90" cy="90" r="82" fill="#A8A08C" stroke="#5C574C" stroke-width="7"/>'
            '<circle cx="90" cy="90" r="70" fill="none" stroke="#D8D2C0" stroke-width="3" opacity="0.7"/>'
            f'<g transform="translate(90 92)">{glyph(kind, "#3E3A32", "#8E8674")}</g>', JUNGLE)
        svg(f"int_it_totem_glyph_{i}_lit", 180, 180,
            f'<circle cx="90" cy="90" r="82" fill="#FFE9A0" stroke="{GOLD_DARK}" stroke-width="7"/>'
            '<circle cx="90" cy="90" r="70" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.8"/>'
            f'<g transform="translate(90 92)">{glyph(kind, "#9A5B00", GOLD)}</g>', JUNGLE)
    svg("int_it_totem_glow", 280, 280, '<circle cx="140" cy="140" r="138" fill="url(#ember)"/>', JUNGLE)
    svg("int_it_totem_restart", 130, 130,
        f'<g filter="url(#s)"><circle cx="65" cy="63" r="56" fill="url(#b)" stroke="{TEAL_DARK}" stroke-width="6"/>'
        '<path d="M 92 60 A 28 28 0 1 1 80 38" fill="none" stroke="#FFFFFF" stroke-width="10" '
        'stroke-linecap="round"/><path d="M 70 24 L 92 34 L 76 52 Z" fill="#FFFFFF"/></g>',
        '<linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8FE3EE"/>'
        f'<stop offset="1" stop-color="{TEAL}"/></linearGradient>')

    # The father's note: a page torn from a field book, a sketch of the totem's jaw in the corner.
    svg("quest_item_totem_note", 780, 560,
        '<g filter="url(#s)"><path d="M 30 30 L 750 20 L 760 530 L 40 540 Z" fill="#F6E7C4" stroke="#B08A50" '
        'stroke-width="6"/><path d="M 30 30 q 20 14 0 28 q -16 14 0 28 q 18 14 0 28" fill="none" stroke="#B08A50" '
        'stroke-width="4"/>'
        + "".join(f'<circle cx="60" cy="{70 + i * 80}" r="8" fill="#FFFBEE" stroke="#B08A50" stroke-width="3"/>'
                  for i in range(6))
        + '<path d="M 600 70 L 700 70 L 700 190 L 600 190 Z" fill="none" stroke="#6B4528" stroke-width="4"/>'
        '<path d="M 620 150 L 680 150 M 624 150 l 8 -14 l 8 14 l 8 -14 l 8 14 l 8 -14 l 8 14" fill="none" '
        'stroke="#6B4528" stroke-width="3"/><circle cx="630" cy="100" r="8" fill="none" stroke="#6B4528" '
        'stroke-width="3"/><circle cx="670" cy="100" r="8" fill="none" stroke="#6B4528" stroke-width="3"/>'
        '<path d="M 90 500 Q 300 480 520 506" fill="none" stroke="#C98F12" stroke-width="3" opacity="0.5"/></g>')
    def hand(rows, width, y0=30, gap=56, seed=0):
        """Cursive writing: words of little humps, now and then a tall letter, with gaps between."""
        out = []
        for row in range(rows):
            x, y, k = 12.0, y0 + gap * row, seed + row * 7
            end = width - 12 - 50 * ((row + seed) % 3)
            d = []
            while x < end - 20:
                letters = 3 + int(4 * (0.5 + 0.5 * math.sin(k * 1.7)))
                d.append(f"M {x:.0f} {y}")
                for _ in range(letters):
                    k += 1
                    h = 28 if math.sin(k * 2.3) > 0.75 else 10 + 7 * (0.5 + 0.5 * math.sin(k * 0.9))
                    d.append(f"q 6 {-h:.0f} 13 0")
                    x += 13
                x += 22
            out.append(f'<path d="{" ".join(d)}" fill="none" stroke="#2F3A5E" stroke-width="5" '
                       'stroke-linecap="round" stroke-linejoin="round" opacity="0.85"/>')
        return "".join(out)
    # The writing, with the five symbols in the order that opened the jaw.
    order = [GLYPHS[int(n) - 1] for n in ("1", "3", "5", "2", "4")]
    svg("quest_item_totem_note_text", 600, 340,
        hand(4, 470, y0=40) + "".join(f'<g transform="translate({60 + i * 110} 280) scale(0.42)">'
                               f'{glyph(kind, "#2F3A5E", "none", 9)}</g>' for i, kind in enumerate(order))
        + "".join(f'<path d="M {104 + i * 110} 280 l 14 0 m -6 -6 l 6 6 l -6 6" fill="none" stroke="#2F3A5E" '
                  'stroke-width="4" stroke-linecap="round"/>' for i in range(4)))

    # Three old photos kept with the note, each with a caption written under it.
    tree = lambda x, y, r: (f'<rect x="{x - 5}" y="{y}" width="10" height="{250 - y}" fill="#6E5A3E"/>'
                            f'<circle cx="{x}" cy="{y}" r="{r}" fill="#7E6A4C"/>'
                            f'<circle cx="{x - r * 0.6:.0f}" cy="{y + r * 0.4:.0f}" r="{r * 0.7:.0f}" fill="#8A7656"/>'
                            f'<circle cx="{x + r * 0.6:.0f}" cy="{y + r * 0.3:.0f}" r="{r * 0.7:.0f}" fill="#74603F"/>')
    person = lambda x, hat: (f'<path d="M {x - 20} 240 L {x - 16} 170 Q {x} 156 {x + 16} 170 L {x + 20} 240 Z" '
                             'fill="#5E4632"/>'
                             f'<path d="M {x - 16} 176 L {x - 34} 140 M {x + 16} 176 L {x + 28} 214" stroke="#5E4632" '
                             'stroke-width="8" stroke-linecap="round"/>'
                             f'<circle cx="{x}" cy="146" r="15" fill="#8A6A48"/>'
                             + (f'<ellipse cx="{x}" cy="134" rx="26" ry="6" fill="#3E2E20"/>'
                                f'<rect x="{x - 14}" y="118" width="28" height="16" rx="5" fill="#3E2E20"/>' if hat else ''))
    scenes = {
        # Tamsel's father beside the totem, waving.
        1: (tree(40, 80, 40) + tree(290, 70, 46)
            + '<rect x="170" y="40" width="70" height="210" rx="8" fill="#8A6A48" stroke="#5E4632" stroke-width="3"/>'
            '<circle cx="192" cy="90" r="9" fill="#3E2E20"/><circle cx="218" cy="90" r="9" fill="#3E2E20"/>'
            '<rect x="184" y="150" width="42" height="22" rx="6" fill="#3E2E20"/>'
            '<path d="M 0 240 L 320 240 L 320 260 L 0 260 Z" fill="#9A8462"/>' + person(110, True)),
        # The camp at the edge of the jungle, the fire still smoking.
        2: (tree(30, 70, 44) + tree(110, 90, 36) + tree(300, 60, 48)
            + '<path d="M 0 230 L 320 230 L 320 260 L 0 260 Z" fill="#9A8462"/>'
            '<path d="M 120 232 L 190 120 L 260 232 Z" fill="#C8AE86" stroke="#5E4632" stroke-width="4"/>'
            '<path d="M 190 120 L 190 232 M 190 232 L 172 200" stroke="#5E4632" stroke-width="4"/>'
            '<path d="M 60 232 l 12 -18 l 12 18 z" fill="#5E4632"/>'
            '<path d="M 72 210 C 60 180 86 170 72 140 C 62 120 80 106 74 86" fill="none" stroke="#D8C8A8" '
            'stroke-width="6" stroke-linecap="round" opacity="0.8"/>'),
        # The boat that brought him, pulled up on the sand, and the island beyond.
        3: ('<path d="M 0 150 L 320 150 L 320 250 L 0 250 Z" fill="#C8AE86"/>'
            '<path d="M 0 110 L 320 110 L 320 152 L 0 152 Z" fill="#8EA2A0"/>'
            '<path d="M 200 112 C 220 70 270 60 300 112 Z" fill="#6E5A3E"/>'
            '<path d="M 0 150 C 60 140 120 160 180 150 C 240 140 280 158 320 150" fill="none" stroke="#EADCC0" '
            'stroke-width="5"/>'
            '<path d="M 50 180 L 240 180 L 212 222 L 80 222 Z" fill="#6E4E30" stroke="#3E2E20" stroke-width="4"/>'
            '<path d="M 140 180 L 140 60" stroke="#3E2E20" stroke-width="5"/>'
            '<path d="M 146 64 L 146 170 L 220 170 Z" fill="#EADCC0" stroke="#5E4632" stroke-width="3"/>'
            '<path d="M 260 236 l 30 -10 m -20 0 l 8 12" stroke="#5E4632" stroke-width="4" stroke-linecap="round"/>'),
    }
    for i, scene in scenes.items():
        svg(f"int_it_totem_photo_{i}", 360, 320,
            '<g filter="url(#s)"><rect x="10" y="10" width="340" height="300" rx="6" fill="#FBF4E2" '
            'stroke="#B8A27A" stroke-width="4"/><clipPath id="p"><rect x="30" y="30" width="300" height="220"/>'
            '</clipPath><g clip-path="url(#p)"><rect x="30" y="30" width="300" height="220" fill="url(#sepia)"/>'
            f'<g transform="translate(30 30) scale(0.94 0.88)">{scene}</g></g>'
            '<rect x="30" y="30" width="300" height="220" fill="none" stroke="#7A6448" stroke-width="3"/></g>',
            '<linearGradient id="sepia" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#E8D6B0"/>'
            '<stop offset="1" stop-color="#B89A6E"/></linearGradient>')
        svg(f"quest_items_totem_photo_{i}", 240 - 30 * (i % 2), 44, hand(1, 240 - 30 * (i % 2), y0=30, seed=i * 5))


# In the jaw the rewards stand at half size; their amounts are drawn larger there, so that they read
# as well as anywhere else, and shrink back as the rewards come out.
JAW_LABEL_SCALE = 1.8


def totem_controller():
    pop = lambda path, t0, t1: [curve(path, "Active", [(0, 0), (t0, 1)]),
                                curve(path, "ScaleX", [(t0, 0), ((t0 + t1) / 2, 0.62), (t1, 0.5)]),
                                curve(path, "ScaleY", [(t0, 0), ((t0 + t1) / 2, 0.62), (t1, 0.5)]),
                                curve(path + "/text", "ScaleX", [(0, JAW_LABEL_SCALE)]),
                                curve(path + "/text", "ScaleY", [(0, JAW_LABEL_SCALE)])]
    clips = [
        {"Name": "idle", "Length": 3, "Loop": True, "Curves": [curve("Eyes", "Alpha", [(0, 0.35), (1.5, 0.9), (3, 0.35)])]},
        # The jaw opens: the teeth draw back into the gums and the treasure glows inside.
        {"Name": "teeth", "Length": 1.4, "Curves": [
            curve("Eyes", "Alpha", [(0, 0.9), (0.3, 1)]),
            curve("TeethTop", "PositionY", [(0, -210), (0.5, -189)]),
            curve("TeethTop", "ScaleY", [(0, 1), (0.5, 0.3)]),
            curve("TeethBottom", "PositionY", [(0, -270), (0.5, -291)]),
            curve("TeethBottom", "ScaleY", [(0, 1), (0.5, 0.3)]),
            curve("MouthGlow", "Active", [(0, 0), (0.3, 1)]),
            curve("MouthGlow", "Alpha", [(0.3, 0), (0.8, 1)]),
            curve("Shake", "RotationZ", [(0, 0), (0.1, -2), (0.2, 2), (0.3, -1), (0.4, 0)])]
            + pop("Icon_2", 0.6, 1.1) + pop("Icon_3", 0.7, 1.2)},
        # The two rewards come out of the jaw to both sides.
        {"Name": "icons", "Length": 0.8, "Curves": [
            curve("Icon_2", "PositionX", [(0, -45), (0.6, -330)]), curve("Icon_2", "PositionY", [(0, -240), (0.6, -150)]),
            curve("Icon_3", "PositionX", [(0, 45), (0.6, 330)]), curve("Icon_3", "PositionY", [(0, -240), (0.6, -150)])]
            + [curve(icon, axis, [(0, 0.5), (0.5, 1.15), (0.8, 1)]) for icon in ("Icon_2", "Icon_3")
               for axis in ("ScaleX", "ScaleY")]
            + [curve(icon + "/text", axis, [(0, JAW_LABEL_SCALE), (0.5, 1)]) for icon in ("Icon_2", "Icon_3")
               for axis in ("ScaleX", "ScaleY")]},
        # The frog hops off and leaves its gift.
        {"Name": "egg", "Length": 1.0, "Curves": [
            curve("Frog", "Active", [(0, 1), (0.6, 0)]),
            curve("Frog", "PositionX", [(0, -470), (0.6, -590)]),
            curve("Frog", "PositionY", [(0, -330), (0.3, -240), (0.6, -330)]),
            curve("Frog", "Alpha", [(0, 1), (0.4, 1), (0.6, 0)]),
            curve("Icon_1", "Active", [(0, 0), (0.2, 1)]),
            curve("Icon_1", "ScaleX", [(0.2, 0), (0.45, 1.2), (0.6, 1)]),
            curve("Icon_1", "ScaleY", [(0.2, 0), (0.45, 1.2), (0.6, 1)])]},
        # A totem reopened after its frog was found: the frog is gone.
        {"Name": "egg_found", "Length": 0.05, "Curves": [curve("Frog", "Active", [(0, 0)])]},
    ]
    moves = {"Teeth": "teeth", "IconsP2": "icons", "Hint": "egg", "HintCheat": "egg_found"}
    states = [{"Name": "Idle", "Clip": "idle"}] + [{"Name": n, "Clip": c} for n, c in moves.items()]
    transitions = []
    for name in moves:
        transitions.append({"From": "Idle", "To": name, "Conditions": [{"Parameter": name, "Mode": "If"}]})
        transitions.append({"From": name, "To": "Idle", "ExitTime": 1})
    write_json("settings/int_it_totem_controller.json",
               {"Name": "int_it_totem_controller", "Parameters": [{"Name": n, "Type": "Bool"} for n in moves],
                "Clips": clips, "States": states, "DefaultState": "Idle", "Transitions": transitions})


ORDER = ("1", "3", "5", "2", "4")
# The symbols on the slab, along a gentle arc.
SYMBOL_AT = {str(i + 1): (-420 + 210 * i, 20 + (40, 90, 110, 90, 40)[i] - 60) for i in range(5)}


def minigame_controller():
    names = [str(i) for i in range(1, 6)]
    fails = [n + "f" for n in names]
    params = [{"Name": n, "Type": "Bool"} for n in names + fails]
    no_fail = [{"Parameter": f, "Mode": "IfNot"} for f in fails]
    clips, states, transitions = [], [], []
    # One state per number of symbols lit: the order's first k, since symbols only ever light in order.
    for k in range(6):
        curves = []
        for j, n in enumerate(ORDER):
            on = 1 if j < k else 0
            curves += [curve(f"Symbol{n}/Lit", "Active", [(0, on)]), curve(f"Symbol{n}/Glow", "Active", [(0, on)])]
            if j == k - 1:
                curves += [curve(f"Symbol{n}", axis, [(0, 1.25), (0.15, 0.95), (0.25, 1)]) for axis in ("ScaleX", "ScaleY")]
                curves.append(curve(f"Symbol{n}/Glow", "Alpha", [(0, 0.2), (0.25, 1)]))
        clips.append({"Name": f"lit{k}", "Length": 0.25, "Curves": curves})
        states.append({"Name": f"Lit{k}", "Clip": f"lit{k}"})
        if k == 0:
            conditions = [{"Parameter": ORDER[0], "Mode": "IfNot"}]
        elif k == 5:
            conditions = [{"Parameter": ORDER[4], "Mode": "If"}]
        else:
            conditions = [{"Parameter": ORDER[k - 1], "Mode": "If"}, {"Parameter": ORDER[k], "Mode": "IfNot"}]
        transitions.append({"From": "Any", "To": f"Lit{k}", "Conditions": conditions + no_fail})
    # A wrong symbol shakes and flushes red, then the slab goes dark.
    for n in names:
        clips.append({"Name": f"fail{n}", "Length": 0.5, "Curves": [
            curve(f"Symbol{n}", "RotationZ", [(0, 0), (0.08, 12), (0.16, -12), (0.24, 8), (0.32, -6), (0.4, 0)]),
            curve(f"Symbol{n}/Glyph", "ColorG", [(0, 1), (0.1, 0.45), (0.4, 0.45), (0.5, 1)]),
            curve(f"Symbol{n}/Glyph", "ColorB", [(0, 1), (0.1, 0.4), (0.4, 0.4), (0.5, 1)])]})
        states.append({"Name": n + "f", "Clip": f"fail{n}"})
        transitions.insert(0, {"From": "Any", "To": n + "f", "Conditions": [{"Parameter": n + "f", "Mode": "If"}]})
        transitions.append({"From": n + "f", "To": "Lit0", "ExitTime": 1})
    write_json("settings/int_it_totem_minigame_controller.json",
               {"Name": "int_it_totem_minigame_controller", "Parameters": params, "Clips": clips, "States": states,
                "DefaultState": "Lit0", "Transitions": transitions})


def root(name, more=()):
    return {"Name": name, "Components": [{"Kind": "RectTransform", "AnchorMin": [0.5, 0.5], "AnchorMax": [0.5, 0.5],
                                          "AnchoredPosition": [0, 0], "SizeDelta": [1920, 1080]}] + list(more)}


def totem_template():
    frog_at = (-470, -300)
    local = lambda x, y: (x - TOTEM_AT[0], y - TOTEM_AT[1])
    totem = node("interactive_item_totem", TOTEM_AT, (TOTEM_W, TOTEM_H), [animator("int_it_totem_controller")],
                 children=[
                     node("Shake", (0, 0), (TOTEM_W, TOTEM_H), children=[
                         node("Body", (0, 0), (TOTEM_W, TOTEM_H), [image("int_it_totem")]),
                         node("Eyes", (0, 108), (240, 90), [image("int_it_totem_eyes")]),
                         node("MouthGlow", (0, -240), (260, 200), [image("int_it_totem_mouth_glow")], active=False),
                         node("TeethTop", (0, -210), (190, 60), [image("int_it_totem_teeth_top")]),
                         node("TeethBottom", (0, -270), (190, 60), [image("int_it_totem_teeth_bottom")])]),
                     node("arrow_totem_off", (0, -10), (10, 10)),
                     node("Frog", local(*frog_at), (130, 110), [image("int_it_totem_frog")], active=False),
                     reward_icon("Icon_1", local(frog_at[0], frog_at[1] + 120)),
                     reward_icon("Icon_2", (-45, -240)), reward_icon("Icon_3", (45, -240))])
    egg = tap_zone("EasterEgg1", frog_at, (130, 110), sprite="int_it_totem_frog")
    holder = logic_holder(eggs=[egg])
    holder["Children"].insert(0, tap_zone("OpenMinigame", (TOTEM_AT[0], TOTEM_AT[1] - 10), (220, 110)))
    write_json("templates/IntItTotemPopup.json", dict(root("IntItTotemPopup"), Children=[
        node("Scene", (0, 20), (1300, 820), [image("int_it_totem_bg")]),
        totem,
        holder,
        node("ReadyText", (0, -462), (900, 70), [text(48, WHITE, outline=INK, wrap=False)], active=False),
        hint_marker()]))

    symbols = [node(f"Symbol{n}", SYMBOL_AT[n], (180, 180), children=[
        node("Glow", (0, 0), (280, 280), [image("int_it_totem_glow")], active=False),
        node("Glyph", (0, 0), (180, 180), [image(f"int_it_totem_glyph_{n}")]),
        node("Lit", (0, 0), (180, 180), [image(f"int_it_totem_glyph_{n}_lit")], active=False)])
        for n in sorted(SYMBOL_AT)]
    restart = node("Restart", (470, -250), (130, 130), [{"Kind": "KivButton"}], active=False,
                   children=[node("Image", (0, 0), (130, 130), [image("int_it_totem_restart", raycast=True)])])
    write_json("templates/IntItTotemMinigamePopup.json", dict(root("IntItTotemMinigamePopup"), Children=[
        node("interactive_item_totem_minigame", (0, 0), (1200, 700), [animator("int_it_totem_minigame_controller")],
             children=[node("Board", (0, 0), (1200, 700), [image("int_it_totem_board", raycast=True)])] + symbols),
        node("Buttons", (0, 0), (1200, 700), children=[tap_zone(n, SYMBOL_AT[n], (190, 190)) for n in sorted(SYMBOL_AT)]),
        restart,
        node("your_turn_text", (0, -230), (700, 90), children=[
            node("text", (0, 0), (700, 90), [text(64, GOLD, outline=INK, wrap=False)])])]))

    write_json("templates/QuestItemsTotemNote.json", dict(screen_root("QuestItemsTotemNote"), Children=[
        shade(),
        node("Note", (0, 120), (780, 560), [image("quest_item_totem_note")], children=[
            node("text_down", (10, -10), (600, 340), [image("quest_item_totem_note_text")])]),
        screen_zone("BtnZone")]))

    photos = []
    for i, (x, y, turn) in enumerate(((-420, 150, 6), (0, 190, -4), (420, 140, 5)), 1):
        p = node(f"photo_{i}", (x, y), (360, 320), [image(f"int_it_totem_photo_{i}")], children=[
            node("text", (0, -128), (200, 44), [image(f"quest_items_totem_photo_{i}")])])
        p["Rotation"] = [0, 0, turn]
        photos.append(p)
    write_json("templates/QuestItemsPhotosPopup.json", dict(screen_root("QuestItemsPhotosPopup"), Children=[
        shade(), node("photos_holder", (0, 0), (1400, 500), children=photos), screen_zone("BtnZone")]))


# ---- shared puzzle pieces ----

def shared_pictures():
    # The hint's ring has a dark edge on both sides of its gold, so that it stands out on the
    # golden compass and the wooden totem as well as on sand; an arrow above it bounces towards it.
    svg("int_it_hint_ring", 200, 200,
        '<circle cx="100" cy="100" r="78" fill="none" stroke="#0E5A7A" stroke-width="22" opacity="0.85"/>'
        f'<circle cx="100" cy="100" r="78" fill="none" stroke="{GOLD}" stroke-width="12"/>'
        '<circle cx="100" cy="100" r="78" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.8"/>'
        '<circle cx="100" cy="100" r="94" fill="none" stroke="#FFF3B0" stroke-width="4" opacity="0.7"/>')
    svg("int_it_hint_arrow", 100, 120,
        '<g filter="url(#s)"><path d="M 30 8 H 70 V 58 H 92 L 50 108 L 8 58 H 30 Z" fill="url(#a)" '
        'stroke="#0E5A7A" stroke-width="6" stroke-linejoin="round"/><path d="M 38 16 V 56" stroke="#FFFFFF" '
        'stroke-opacity="0.6" stroke-width="6" stroke-linecap="round"/></g>',
        f'<linearGradient id="a" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF0A0"/>'
        f'<stop offset="1" stop-color="{GOLD}"/></linearGradient>')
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


STRETCH = ([0, 0], [1, 1])


def screen_root(name, more=()):
    """The root of a follow-up laid on the canvas itself: it covers the screen, whatever its shape."""
    return {"Name": name, "Components": [{"Kind": "RectTransform", "AnchorMin": STRETCH[0], "AnchorMax": STRETCH[1],
                                          "AnchoredPosition": [0, 0], "SizeDelta": [0, 0]}] + list(more)}


def shade():
    return node("Shade", (0, 0), (0, 0), [{"Kind": "Image", "Color": "#00000099", "RaycastTarget": False}],
                anchors=STRETCH)


def screen_zone(name):
    """An invisible button over the whole screen."""
    return node(name, (0, 0), (0, 0), [{"Kind": "KivButton"}], anchors=STRETCH, children=[
        node("Image", (0, 0), (0, 0), [{"Kind": "Image", "Color": CLEAR, "RaycastTarget": True}], anchors=STRETCH)])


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
        "Clips": [{"Name": "idle", "Length": 0.1, "Curves": [curve("Ring", "Alpha", [(0, 0)]),
                                                              curve("Arrow", "Alpha", [(0, 0)])]},
                  # Long enough to be seen after looking up from the button: three pulses, the
                  # arrow bouncing on each.
                  {"Name": "hint", "Length": 3.4, "Curves": [
                      curve("Ring", "Alpha", [(0, 0), (0.2, 1), (2.9, 1), (3.4, 0)]),
                      curve("Ring", "ScaleX", [(0, 1.8), (0.3, 1), (0.75, 1.15), (1.2, 1), (1.65, 1.15), (2.1, 1),
                                               (2.55, 1.15), (3.0, 1), (3.4, 0.9)]),
                      curve("Ring", "ScaleY", [(0, 1.8), (0.3, 1), (0.75, 1.15), (1.2, 1), (1.65, 1.15), (2.1, 1),
                                               (2.55, 1.15), (3.0, 1), (3.4, 0.9)]),
                      curve("Arrow", "Alpha", [(0, 0), (0.3, 1), (2.9, 1), (3.4, 0)]),
                      curve("Arrow", "PositionY", [(0, 190), (0.3, 150), (0.75, 180), (1.2, 150), (1.65, 180),
                                                   (2.1, 150), (2.55, 180), (3.0, 150)])]}],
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
        node("Ring", (0, 0), (200, 200), [image("int_it_hint_ring")]),
        node("Arrow", (0, 150), (90, 108), [image("int_it_hint_arrow")])])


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
            # The egg's flash glows behind the amulet and the gem's reward icon, which it would
            # otherwise wash out.
            node("flash_ornament", (520, -250), (520, 520), [image("int_it_flash")], active=False),
            ornament,
            logic_holder(buttons=zones, eggs=[egg]),
            node("ReadyText", (0, -462), (900, 70), [text(48, WHITE, outline=INK, wrap=False)], active=False),
            hint_marker()]})


# The bubble stands on the left, its right edge 185 px short of the puzzle's middle: the middle
# belongs to the puzzles (the totem's jaw, the backpack's finds) and to "Tap to close". It keeps
# above the hint button in the lower left corner and the frog at the totem's foot. It is placed
# from the screen's middle, as the puzzles are: a squarish screen, which is taller in the canvas's
# units, lifts the puzzle and the hint button, and the bubble with them.
SPEECH_SIZE = (540, 270)
SPEECH_AT = (-185 - SPEECH_SIZE[0] // 2, -230 + SPEECH_SIZE[1] // 2)


def speech_template():
    w, h = SPEECH_SIZE
    write_json("templates/IntItCommonSpeechPopup.json", {
        "Name": "IntItCommonSpeechPopup", "Components": [{"Kind": "RectTransform", "AnchorMin": [0.5, 0.5],
                                                          "AnchorMax": [0.5, 0.5], "AnchoredPosition": list(SPEECH_AT),
                                                          "SizeDelta": [w, h]}],
        "Children": [
            node("speech_bubble", (0, 0), (w, h), children=[
                node("text_bg", (70, -6), (400, 250), [image("int_it_speech_bubble", kind="Sliced")], children=[
                    node("speech_text", (6, 0), (340, 206), [text(36, INK, min_size=24)])]),
                node("face", (-185, 14), (170, 206), [image("au19_dialogue_head_tamsel_think")])]),
            tap_zone("ExitFromSpeech", (0, 0), (w, h))]})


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
    # comment or its photo is closed; the compass's note is one too. The backpack's map has no
    # icon to show an amount on, so it pays nothing and the pouch holds its coins: what the
    # puzzle pays is what its icons show.
    items = [
        {"Id": "BackPack", "HelpCooldown": 10,
         "InteractiveZones": [zone("RewardZone1", coins(150)), zone("RewardZone2", quest_item("quest_items_strange_gem")),
                              zone("RewardZone3", quest_item("quest_items_photo_icon")), zone("RewardZone4")],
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
    backpack_pictures()
    crab_clips()
    backpack_controller()
    backpack_template()
    compas_pictures()
    compas_controller()
    compas_template()
    totem_pictures()
    totem_controller()
    minigame_controller()
    totem_template()
    speech_template()
    cheat_template()
    write_json("texts/interactive_items_popups_texts.json",
               {"List": [{"Id": i, "En": en, "Ru": ru} for i, en, ru in TEXTS]})
    item_settings()


if __name__ == "__main__":
    main()
