#!/usr/bin/env python3
"""Draws the challenges' pictures into ../pictures: the pumpkin's four stages, the hat, the gift
boxes of the panels, the vertical bar with its arrow and marks, the scratch card (ticket, foil,
coin print, hand, the dab that cuts the foil, a foil flake) and the fortune wheel (disc, sector light, arrow, hub, chest, premium mark, icon).
Light comes from the upper left; outlines are a darker shade of the fill. Run from this folder.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "pictures")
SHADOW = ('<filter id="s" x="-20%" y="-20%" width="140%" height="150%"><feGaussianBlur in="SourceAlpha" '
          'stdDeviation="3"/><feOffset dy="4"/><feComponentTransfer><feFuncA type="linear" slope="0.35"/>'
          '</feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def grad(gid, *stops, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def radial(gid, *stops, cx=0.35, cy=0.3):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="0.8">{s}</radialGradient>'


def write(name, w, h, body, defs=""):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'<defs>{SHADOW}{defs}</defs>{body}</svg>\n')


def gloss(cx, cy, rx, ry, angle=-25, alpha=0.4):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#FFFFFF" fill-opacity="{alpha}" '
            f'transform="rotate({angle} {cx} {cy})"/>')


def pumpkin(name, size, ribs, leaves, face):
    """A pumpkin of `ribs` lobes that grows from a sprout to a proud gourd with a grin."""
    w, h = 260, 230
    cx, base = w / 2, h - 18
    rx, ry = size * 1.1, size * 0.82
    cy = base - ry
    body = f'<g filter="url(#s)">'
    # Lobes from the outside in, so the middle one sits in front.
    order = sorted(range(ribs), key=lambda i: -abs(i - (ribs - 1) / 2))
    for i in order:
        off = (i - (ribs - 1) / 2) * rx * 1.5 / ribs
        lrx = rx * (0.55 if ribs > 1 else 1.0)
        body += (f'<ellipse cx="{cx + off:.1f}" cy="{cy:.1f}" rx="{lrx:.1f}" ry="{ry:.1f}" fill="url(#p)" '
                 f'stroke="#A8420F" stroke-width="4"/>')
    body += '</g>'
    # The stalk and its leaves.
    top = cy - ry + 6
    body += (f'<path d="M{cx - 6} {top + 6} C{cx - 8} {top - 18} {cx + 2} {top - 30} {cx + 14} {top - 34} '
             f'L{cx + 18} {top - 24} C{cx + 8} {top - 18} {cx + 6} {top - 6} {cx + 8} {top + 6} Z" '
             f'fill="#7A4A1E" stroke="#4E2E12" stroke-width="3" stroke-linejoin="round"/>')
    for k in range(leaves):
        sx = -1 if k % 2 == 0 else 1
        lx = cx + sx * (22 + 10 * (k // 2))
        ly = top - 6 - 8 * (k // 2)
        body += (f'<path d="M{cx} {top - 4} C{lx} {ly - 26} {lx + sx * 30} {ly - 10} {lx + sx * 36} {ly + 4} '
                 f'C{lx + sx * 12} {ly + 8} {cx + sx * 8} {top + 4} {cx} {top - 4} Z" fill="url(#l)" '
                 f'stroke="#1F6B45" stroke-width="3" stroke-linejoin="round"/>')
    body += gloss(cx - rx * 0.45, cy - ry * 0.45, rx * 0.28, ry * 0.16)
    if face:
        ey = cy - ry * 0.12
        for sx in (-1, 1):
            body += f'<ellipse cx="{cx + sx * rx * 0.3:.1f}" cy="{ey:.1f}" rx="{rx * 0.08:.1f}" ry="{ry * 0.13:.1f}" fill="#5A2208"/>'
            body += f'<circle cx="{cx + sx * rx * 0.3 - 3:.1f}" cy="{ey - 5:.1f}" r="3.5" fill="#FFFFFF"/>'
        body += (f'<path d="M{cx - rx * 0.34:.1f} {cy + ry * 0.22:.1f} Q{cx:.1f} {cy + ry * 0.62:.1f} '
                 f'{cx + rx * 0.34:.1f} {cy + ry * 0.22:.1f}" fill="none" stroke="#5A2208" stroke-width="7" '
                 f'stroke-linecap="round"/>')
    write(name, w, h, body,
          radial("p", (0, "#FFD27A"), (0.45, "#FF9A2E"), (1, "#D9611A")) +
          grad("l", (0, "#9BE07A"), (1, "#3E9434")))


def gift(name, w, h, body_color, body_lo, ribbon, ribbon_lo):
    """A wrapped present with a bow: the panels' gift at a rewarded count."""
    bw, bh = w * 0.74, h * 0.5
    x0, y0 = (w - bw) / 2, h - bh - 10
    body = (f'<g filter="url(#s)"><rect x="{x0}" y="{y0}" width="{bw}" height="{bh}" rx="8" fill="url(#b)" '
            f'stroke="{body_lo}" stroke-width="4"/>'
            f'<rect x="{x0 - 6}" y="{y0 - 18}" width="{bw + 12}" height="24" rx="8" fill="url(#b)" '
            f'stroke="{body_lo}" stroke-width="4"/>'
            f'<rect x="{w / 2 - 9}" y="{y0 - 18}" width="18" height="{bh + 18}" fill="{ribbon}" stroke="{ribbon_lo}" '
            f'stroke-width="3"/>'
            f'<path d="M{w / 2} {y0 - 18} C{w / 2 - 40} {y0 - 52} {w / 2 - 46} {y0 - 6} {w / 2} {y0 - 18} Z" '
            f'fill="{ribbon}" stroke="{ribbon_lo}" stroke-width="3"/>'
            f'<path d="M{w / 2} {y0 - 18} C{w / 2 + 40} {y0 - 52} {w / 2 + 46} {y0 - 6} {w / 2} {y0 - 18} Z" '
            f'fill="{ribbon}" stroke="{ribbon_lo}" stroke-width="3"/></g>'
            + gloss(x0 + bw * 0.25, y0 + bh * 0.25, bw * 0.16, bh * 0.1))
    write(name, w, h, body, grad("b", (0, "#FFFFFF"), (0.08, body_color), (1, body_lo)))


def hat(name):
    """The magician's hat with a star band: the hat challenge's emblem."""
    w, h = 240, 220
    body = ('<g filter="url(#s)">'
            '<ellipse cx="120" cy="182" rx="104" ry="26" fill="url(#brim)" stroke="#2A1748" stroke-width="4"/>'
            '<path d="M62 180 L74 46 C76 30 164 30 166 46 L178 180 Z" fill="url(#crown)" stroke="#2A1748" '
            'stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M68 140 L172 140 L175 170 L65 170 Z" fill="url(#band)" stroke="#A8620F" stroke-width="3"/>'
            '<ellipse cx="120" cy="44" rx="46" ry="12" fill="#5B3A8E" stroke="#2A1748" stroke-width="3"/></g>')
    for x in (92, 120, 148):
        body += star(x, 155, 10, 4.5, "#FFF6DF", "#A8620F")
    body += gloss(92, 80, 12, 34, angle=8, alpha=0.3)
    write(name, w, h, body,
          grad("crown", (0, "#9B6BD8"), (0.5, "#6A3FA8"), (1, "#3E2470"), x2=1, y2=0) +
          grad("brim", (0, "#7D52BE"), (1, "#3E2470")) + grad("band", (0, "#FFE27A"), (1, "#E0A21F")))


def star(cx, cy, r_out, r_in, fill, stroke, width=2):
    pts = []
    for k in range(10):
        r = r_out if k % 2 == 0 else r_in
        a = math.pi / 2 + k * math.pi / 5
        pts.append(f"{cx + r * math.cos(a):.1f},{cy - r * math.sin(a):.1f}")
    return (f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" '
            f'stroke-linejoin="round"/>')


def bar():
    """The pumpkin panel's bar: an upright track, its fill, an arrow pointing at it and a mark."""
    write("challenge_bar_track", 48, 300,
          '<rect x="6" y="4" width="36" height="292" rx="18" fill="#6B3A19" fill-opacity="0.35"/>'
          '<rect x="8" y="6" width="32" height="286" rx="16" fill="url(#t)" stroke="#6B3A19" stroke-width="3"/>',
          grad("t", (0, "#C89A6A"), (1, "#E8C99A"), x2=1, y2=0))
    write("challenge_bar_fill", 40, 292,
          '<rect x="4" y="2" width="32" height="288" rx="16" fill="url(#f)"/>'
          '<rect x="9" y="8" width="8" height="276" rx="4" fill="#FFFFFF" fill-opacity="0.35"/>',
          grad("f", (0, "#FFB347"), (0.5, "#FF8A1F"), (1, "#D9611A"), x2=1, y2=0))
    write("challenge_bar_arrow", 70, 56,
          '<g filter="url(#s)"><path d="M8 26 L38 6 C44 2 62 2 62 12 L62 40 C62 50 44 50 38 46 Z" fill="url(#a)" '
          'stroke="#A8620F" stroke-width="4" stroke-linejoin="round"/></g>'
          '<path d="M22 22 L40 11 C46 8 54 9 55 14" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" '
          'stroke-width="4" stroke-linecap="round"/>',
          grad("a", (0, "#FFE27A"), (0.5, "#FFC533"), (1, "#E0A21F")))
    write("challenge_bar_mark", 40, 12, '<rect x="2" y="2" width="36" height="8" rx="4" fill="#FFF6DF" '
          'stroke="#6B3A19" stroke-width="2"/>')


def hat_marks():
    """The hat's streak: a dim star for a level still to win, a golden one for a level won, and
    the faint present that waits where a gift will appear."""
    write("challenge_hat_star_off", 64, 64, star(32, 34, 26, 12, "#C7B8DA", "#7D6A98", 3))
    write("challenge_hat_star_on", 64, 64,
          f'<g filter="url(#s)">{star(32, 32, 28, 13, "url(#g)", "#A8620F", 3)}</g>' + gloss(24, 24, 6, 3),
          grad("g", (0, "#FFF3B0"), (0.5, "#FFC533"), (1, "#E0A21F")))
    write("challenge_hat_gift_slot", 80, 80,
          '<rect x="12" y="30" width="56" height="42" rx="8" fill="#7D6A98" fill-opacity="0.25" '
          'stroke="#7D6A98" stroke-opacity="0.6" stroke-width="3" stroke-dasharray="7 5"/>'
          '<text x="40" y="62" font-family="sans-serif" font-weight="bold" font-size="28" text-anchor="middle" '
          'fill="#7D6A98" fill-opacity="0.7">?</text>')


def rough_blob(cx, cy, r, points, jitter, seed):
    """A round shape with a ragged edge, as a coin's edge leaves it: the radius wanders by up to
    `jitter` of itself, the same way on every run."""
    pts = []
    for i in range(points):
        a = 2 * math.pi * i / points
        wobble = math.sin(i * 2.3 + seed) * 0.6 + math.sin(i * 5.1 + seed * 1.7) * 0.4
        rr = r * (1 + jitter * wobble)
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return " ".join(pts)


def lottery():
    """The scratch card: a ticket with six windows, the silver foil over them with a coin print
    on each, the pointing hand, the ragged dab a coin rubs out of the foil, a flake of rubbed-off
    foil and a slot's glow."""
    w, h = 1000, 560
    holes = ""
    for i in range(6):
        x = 240 + 260 * (i % 3) - 110
        y = (215 if i < 3 else 405) - 85
        holes += f"M{x} {y} h220 v170 h-220 Z "
    write("lottery_card", w, h,
          '<g filter="url(#s)"><path d="M30 20 H970 V200 A40 40 0 0 0 970 280 V540 H30 V280 A40 40 0 0 0 30 200 Z" '
          'fill="url(#t)" stroke="#4E2472" stroke-width="6" stroke-linejoin="round"/></g>'
          '<path d="M60 46 H940" stroke="#FFF6DF" stroke-opacity="0.6" stroke-width="4" stroke-dasharray="12 10"/>'
          '<path d="M60 520 H940" stroke="#FFF6DF" stroke-opacity="0.6" stroke-width="4" stroke-dasharray="12 10"/>'
          + "".join(star(x, 24 + 8, 10, 4.5, "#FFC533", "#A8620F") for x in (300, 500, 700))
          + f'<path d="{holes}" fill="#FFF6DF" stroke="#4E2472" stroke-width="4"/>',
          grad("t", (0, "#D6B0F5"), (0.5, "#9B59D0"), (1, "#6A3299")))
    # The foil: one silver panel over each window, a little larger than it, with a soft sheen, a
    # few glints and a darker rim. The rest of the picture is empty, so the ticket shows between.
    panels = ""
    for i in range(6):
        x, y = 20 + 260 * (i % 3), 5 + 190 * (i // 3)
        panels += (f'<rect x="{x}" y="{y}" width="240" height="180" rx="14" fill="url(#f)" stroke="#7C8192" '
                   f'stroke-width="5"/>'
                   f'<path d="M{x + 12} {y + 150} L{x + 150} {y + 12} H{x + 190} L{x + 12} {y + 178} Z" '
                   f'fill="#FFFFFF" fill-opacity="0.28"/>'
                   f'<path d="M{x + 120} {y + 170} L{x + 228} {y + 62} V{y + 92} L{x + 150} {y + 170} Z" '
                   f'fill="#FFFFFF" fill-opacity="0.16"/>'
                   + "".join(f'<circle cx="{x + dx}" cy="{y + dy}" r="2.5" fill="#FFFFFF" fill-opacity="0.75"/>'
                             for dx, dy in ((26, 30), (200, 40), (60, 140), (170, 150), (120, 22)))
                   + f'<rect x="{x + 4}" y="{y + 3}" width="232" height="8" rx="4" fill="#FFFFFF" '
                     f'fill-opacity="0.45"/>')
    write("lottery_cover", 800, 380, panels,
          grad("f", (0, "#EEF0F5"), (0.45, "#BFC4D1"), (0.75, "#A5AABA"), (1, "#8A8FA0"), x2=1, y2=1))
    # Pressed into the foil of every window: a coin with a question mark.
    write("lottery_cover_mark", 110, 110,
          '<circle cx="55" cy="55" r="44" fill="url(#m)" stroke="#8A8FA0" stroke-width="5"/>'
          '<circle cx="55" cy="55" r="34" fill="none" stroke="#F4F5F9" stroke-opacity="0.7" stroke-width="3" '
          'stroke-dasharray="5 6"/>'
          '<text x="55" y="74" font-family="sans-serif" font-weight="bold" font-size="54" text-anchor="middle" '
          'fill="#8A8FA0" stroke="#F4F5F9" stroke-width="2">?</text>',
          grad("m", (0, "#DADDE6"), (1, "#A9AEBD"), x2=1, y2=1))
    write("lottery_hand", 150, 170,
          '<g filter="url(#s)"><path d="M58 10 C70 10 74 18 74 28 V78 L86 74 C96 72 102 78 104 84 L114 80 '
          'C124 78 130 84 131 90 L138 88 C148 88 152 96 152 104 V128 C152 150 136 166 112 166 H84 C66 166 54 156 '
          '46 142 L18 98 C12 88 16 78 26 76 C34 74 40 78 44 86 V28 C44 18 48 10 58 10 Z" fill="url(#h)" '
          'stroke="#A8620F" stroke-width="4" stroke-linejoin="round"/></g>'
          '<path d="M52 24 V70" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"/>',
          grad("h", (0, "#FFE6C7"), (1, "#F2BE8A")))
    # Only the shape counts (it cuts the foil): a dab with a ragged rim and a few loose bits.
    write("lottery_finger_mask", 64, 64,
          f'<polygon points="{rough_blob(32, 32, 24, 28, 0.14, 1.0)}" fill="#FFFFFF"/>'
          '<circle cx="8" cy="26" r="3" fill="#FFFFFF"/><circle cx="54" cy="46" r="2.5" fill="#FFFFFF"/>'
          '<circle cx="44" cy="6" r="2" fill="#FFFFFF"/>')
    write("lottery_foil_flake", 24, 24,
          '<polygon points="3,8 12,2 21,6 19,17 9,22 2,15" fill="url(#k)" stroke="#7C8192" stroke-width="1.5" '
          'stroke-linejoin="round"/><path d="M6 9 L12 5" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="2" '
          'stroke-linecap="round"/>',
          grad("k", (0, "#F4F5F9"), (1, "#9AA0B0"), x2=1, y2=1))
    write("lottery_slot_glow", 260, 200, '<ellipse cx="130" cy="100" rx="126" ry="96" fill="url(#g)"/>',
          '<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFF3B0"/>'
          '<stop offset="0.6" stop-color="#FFC533" stop-opacity="0.55"/>'
          '<stop offset="1" stop-color="#FFC533" stop-opacity="0"/></radialGradient>')


SECTOR_COLOURS = ["#1FB5C9", "#FFC533", "#5CB947", "#F0564A", "#9B59D0", "#FFC533", "#5CB947", "#F0564A"]


def wheel():
    """The fortune wheel: eight coloured sectors under a wooden rim with gold studs, sector 0 at the
    top and the others clockwise, as the arrow counts them."""
    size, c, r = 720, 360, 330
    sectors = ""
    for i in range(8):
        a0 = math.radians(i * 45 - 22.5)
        a1 = math.radians(i * 45 + 22.5)
        x0, y0 = c + r * math.sin(a0), c - r * math.cos(a0)
        x1, y1 = c + r * math.sin(a1), c - r * math.cos(a1)
        colour = SECTOR_COLOURS[i]
        sectors += (f'<path d="M{c} {c} L{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f} Z" fill="{colour}" '
                    f'stroke="#FFF6DF" stroke-width="6" stroke-linejoin="round"/>')
    studs = "".join(f'<circle cx="{c + (r + 8) * math.sin(math.radians(k * 22.5 - 11.25)):.1f}" '
                    f'cy="{c - (r + 8) * math.cos(math.radians(k * 22.5 - 11.25)):.1f}" r="8" fill="url(#g)" '
                    f'stroke="#A8620F" stroke-width="2"/>' for k in range(16))
    write("fortune_wheel_disc", size, size,
          f'<g filter="url(#s)"><circle cx="{c}" cy="{c}" r="{r + 24}" fill="url(#w)" stroke="#6B3A19" '
          f'stroke-width="6"/></g>{sectors}'
          f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#shade)"/>{studs}',
          grad("w", (0, "#C88A52"), (0.5, "#9A5B2E"), (1, "#6B3A19")) +
          grad("g", (0, "#FFF3B0"), (1, "#E0A21F")) +
          '<radialGradient id="shade" cx="0.35" cy="0.3" r="0.75"><stop offset="0" stop-color="#FFFFFF" '
          'stop-opacity="0.25"/><stop offset="0.7" stop-color="#FFFFFF" stop-opacity="0"/>'
          '<stop offset="1" stop-color="#3A2A1E" stop-opacity="0.25"/></radialGradient>')
    # One sector's light, pointing up from the wheel's centre; each copy is turned onto its sector.
    half = math.radians(22.5)
    wl = 2 * r * math.sin(half)
    write("fortune_wheel_sector_light", int(wl) + 4, r + 4,
          f'<path d="M{wl / 2 + 2:.1f} {r + 2} L2 {r * (1 - math.cos(half)) + 2:.1f} '
          f'A{r} {r} 0 0 1 {wl + 2:.1f} {r * (1 - math.cos(half)) + 2:.1f} Z" fill="url(#l)" '
          f'stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"/>',
          '<linearGradient id="l" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="#FFFFFF" '
          'stop-opacity="0.1"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0.65"/></linearGradient>')
    write("fortune_wheel_arrow", 90, 300,
          '<g filter="url(#s)"><path d="M45 8 L78 96 L56 90 L56 266 C56 280 34 280 34 266 L34 90 L12 96 Z" '
          'fill="url(#a)" stroke="#8C1F1A" stroke-width="5" stroke-linejoin="round"/></g>'
          '<path d="M45 26 L62 74" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"/>',
          grad("a", (0, "#FF8A7A"), (0.5, "#F0564A"), (1, "#B8322A"), x2=1, y2=0))
    write("fortune_wheel_hub", 120, 120,
          '<g filter="url(#s)"><circle cx="60" cy="58" r="48" fill="url(#h)" stroke="#A8620F" stroke-width="5"/></g>'
          + star(60, 58, 26, 11, "#FFF6DF", "#A8620F", 3) + gloss(44, 40, 14, 7),
          grad("h", (0, "#FFE27A"), (0.5, "#FFC533"), (1, "#E0A21F")))
    write("fortune_wheel_chest", 130, 110,
          '<g filter="url(#s)"><path d="M12 46 C12 16 118 16 118 46 V52 H12 Z" fill="url(#lid)" stroke="#6B3A19" '
          'stroke-width="4"/><rect x="12" y="50" width="106" height="50" rx="6" fill="url(#box)" stroke="#6B3A19" '
          'stroke-width="4"/><rect x="12" y="48" width="106" height="10" fill="#FFC533" stroke="#A8620F" '
          'stroke-width="3"/><rect x="56" y="44" width="18" height="26" rx="4" fill="#FFE27A" stroke="#A8620F" '
          'stroke-width="3"/></g>' + gloss(40, 32, 16, 6),
          grad("lid", (0, "#C88A52"), (1, "#8A4E22")) + grad("box", (0, "#B8773F"), (1, "#7A4218")))
    # The paid spin's mark: three gold stars on a purple pill, the middle one the largest.
    write("fortune_wheel_premium", 150, 70,
          '<g filter="url(#s)"><rect x="6" y="8" width="138" height="54" rx="27" fill="url(#p)" stroke="#4E2472" '
          'stroke-width="4"/></g>' + '<rect x="22" y="14" width="106" height="12" rx="6" fill="#FFFFFF" '
          'fill-opacity="0.25"/>' + star(40, 37, 13, 5.5, "#FFC533", "#A8620F") +
          star(75, 35, 19, 8, "#FFC533", "#A8620F") + star(110, 37, 13, 5.5, "#FFC533", "#A8620F"),
          grad("p", (0, "#D6B0F5"), (0.5, "#9B59D0"), (1, "#6A3299")))
    # The wheel's own icon, as its challenge hands it to icons: a small wheel with its arrow.
    small = ""
    for i in range(8):
        a0, a1 = math.radians(i * 45 - 22.5), math.radians(i * 45 + 22.5)
        small += (f'<path d="M64 64 L{64 + 48 * math.sin(a0):.1f} {64 - 48 * math.cos(a0):.1f} A48 48 0 0 1 '
                  f'{64 + 48 * math.sin(a1):.1f} {64 - 48 * math.cos(a1):.1f} Z" fill="{SECTOR_COLOURS[i]}" '
                  f'stroke="#FFF6DF" stroke-width="2"/>')
    write("fortune_wheel_icon", 128, 128,
          f'<g filter="url(#s)"><circle cx="64" cy="64" r="56" fill="#9A5B2E" stroke="#6B3A19" stroke-width="4"/>'
          f'{small}<circle cx="64" cy="64" r="12" fill="#FFC533" stroke="#A8620F" stroke-width="3"/>'
          f'<path d="M64 10 L74 34 L54 34 Z" fill="#F0564A" stroke="#8C1F1A" stroke-width="3" '
          f'stroke-linejoin="round"/></g>')


def main():
    pumpkin("pumpkin_stage_1", 48, 3, 2, False)
    pumpkin("pumpkin_stage_2", 64, 3, 2, False)
    pumpkin("pumpkin_stage_3", 80, 5, 3, True)
    pumpkin("pumpkin_stage_4", 96, 5, 4, True)
    gift("daily_bonus_gift_small", 90, 90, "#1FB5C9", "#0E5A7A", "#FFC533", "#A8620F")
    gift("daily_bonus_gift_big", 110, 110, "#F0564A", "#8C1F1A", "#FFC533", "#A8620F")
    hat("challenge_hat")
    bar()
    hat_marks()
    lottery()
    wheel()


if __name__ == "__main__":
    main()
