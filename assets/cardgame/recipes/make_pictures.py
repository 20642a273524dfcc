#!/usr/bin/env python3
"""Writes the card table's pictures (SVG) into ../pictures.

The faces are composed on the table from three layers: the blank face, a rank picture (the very
large rank with a small suit under it, one per suit, so 52 in all) and the big suit. Generating
them keeps the 52 rank pictures and the four suits consistent; edit the constants here and run
the script again. The build rasterises the SVGs, so only someone changing the art needs Python.

Light comes from the upper left; outlines are a darker shade of their fill, never black.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "pictures")

# Palette.
LAGOON, DEEP_SEA, LEAF, JUNGLE = "#1FB5C9", "#0E5A7A", "#5CB947", "#1F6B45"
SAND, PARCHMENT, WOOD, GOLD, CORAL, ORCHID, INK = (
    "#F6DFA4", "#FFF6DF", "#9A5B2E", "#FFC533", "#F0564A", "#9B59D0", "#3A2A1E")

CARD_W, CARD_H, CARD_R = 165, 250, 16

SHADOW_FILTER = """<filter id="soft" x="-30%" y="-30%" width="160%" height="160%">
  <feGaussianBlur stdDeviation="{blur}"/></filter>"""

RED = {"hi": "#FF7A66", "mid": "#E8412F", "lo": "#B82A1E", "line": "#8F2016"}
BLACK = {"hi": "#5E4A3A", "mid": "#3A2A1E", "lo": "#24180F", "line": "#1A100A"}

SUITS = {
    # name: (letter, colours, path in a 100 x 100 box)
    "hearts": ("h", RED,
               "M50 90 C44 84 8 62 8 34 C8 18 20 8 32 8 C41 8 47 14 50 21 C53 14 59 8 68 8 "
               "C80 8 92 18 92 34 C92 62 56 84 50 90 Z"),
    "diamonds": ("d", RED, "M50 4 C60 22 74 38 90 50 C74 62 60 78 50 96 C40 78 26 62 10 50 C26 38 40 22 50 4 Z"),
    "clubs": ("c", BLACK,
              "M50 6 C63 6 71 16 71 27 C71 33 69 37 66 41 C70 39 74 38 78 38 C89 38 97 47 97 58 "
              "C97 70 88 78 77 78 C68 78 61 73 56 66 C57 76 61 85 68 94 L32 94 C39 85 43 76 44 66 "
              "C39 73 32 78 23 78 C12 78 3 70 3 58 C3 47 11 38 22 38 C26 38 30 39 34 41 C31 37 29 33 29 27 "
              "C29 16 37 6 50 6 Z"),
    "spades": ("s", BLACK,
               "M50 4 C58 16 92 38 92 60 C92 73 82 81 71 81 C64 81 58 78 55 73 C56 82 60 88 67 95 L33 95 "
               "C40 88 44 82 45 73 C42 78 36 81 29 81 C18 81 8 73 8 60 C8 38 42 16 50 4 Z"),
}
RANKS = {2: "2", 3: "3", 4: "4", 5: "5", 6: "6", 7: "7", 8: "8", 9: "9", 10: "10", 11: "J", 12: "Q", 13: "K",
         14: "A"}

# The ranks are drawn as thick rounded strokes in a 60 x 100 box (x from the left, y down), so the
# pictures need no font at build time. (width, path)
GLYPHS = {
    "A": (60, "M8 94 L30 8 L52 94 M17 62 H43"),
    "K": (58, "M10 8 V94 M50 8 L12 60 M27 43 L52 94"),
    "Q": (64, "M32 8 C16 8 8 26 8 50 C8 74 16 92 32 92 C48 92 56 74 56 50 C56 26 48 8 32 8 Z M38 72 L58 96"),
    "J": (52, "M42 8 V68 C42 86 32 94 22 94 C12 94 6 86 6 76"),
    "1": (40, "M8 24 L26 8 V94"),
    "0": (60, "M30 8 C16 8 8 26 8 51 C8 76 16 94 30 94 C44 94 52 76 52 51 C52 26 44 8 30 8 Z"),
    "2": (60, "M8 28 C8 14 18 8 30 8 C44 8 52 17 52 29 C52 45 36 58 8 94 H54"),
    "3": (60, "M8 18 C14 11 21 8 29 8 C43 8 51 16 51 27 C51 39 41 47 28 47 C44 47 54 57 54 71 C54 86 42 94 28 94 C18 94 10 90 6 84"),
    "4": (62, "M42 94 V8 L6 68 H58"),
    "5": (60, "M50 8 H15 L11 46 C17 42 23 40 30 40 C44 40 54 52 54 67 C54 84 42 94 28 94 C18 94 10 90 6 84"),
    "6": (60, "M47 12 C41 9 36 8 31 8 C16 8 7 26 7 52 C7 78 16 94 30 94 C44 94 53 83 53 68 C53 53 44 44 30 44 C18 44 9 51 7 61"),
    "7": (58, "M6 8 H52 L20 94"),
    "8": (60, "M30 47 C17 47 11 39 11 28 C11 16 19 8 30 8 C41 8 49 16 49 28 C49 39 43 47 30 47 C15 47 7 57 7 70 C7 85 17 94 30 94 C43 94 53 85 53 70 C53 57 45 47 30 47 Z"),
    "9": (60, "M13 90 C19 93 24 94 29 94 C44 94 53 76 53 50 C53 24 44 8 30 8 C16 8 7 19 7 34 C7 49 16 58 30 58 C42 58 51 51 53 41"),
    "+": (50, "M25 30 V78 M5 54 H45"),
}


def glyph_run(text, x_center, top, height, fill, line, stroke=15.0):
    """The text as stroked glyphs centred on x_center; top and height in picture pixels."""
    scale = height / 100.0
    gap = 6
    widths = [GLYPHS[c][0] for c in text]
    total = sum(widths) + gap * (len(text) - 1)
    x = x_center - total * scale / 2
    out = []
    for c, w in zip(text, widths):
        path = GLYPHS[c][1]
        t = f'translate({x:.1f} {top:.1f}) scale({scale:.3f})'
        out.append(f'<path d="{path}" transform="{t} translate(1.5 3)" fill="none" stroke="{line}" '
                   f'stroke-opacity="0.35" stroke-width="{stroke + 6}" stroke-linecap="round" stroke-linejoin="round"/>')
        out.append(f'<path d="{path}" transform="{t}" fill="none" stroke="{line}" stroke-width="{stroke + 6}" '
                   f'stroke-linecap="round" stroke-linejoin="round"/>')
        out.append(f'<path d="{path}" transform="{t}" fill="none" stroke="{fill}" stroke-width="{stroke}" '
                   f'stroke-linecap="round" stroke-linejoin="round"/>')
        x += (w + gap) * scale
    return "".join(out)


def write(name, width, height, body, defs=""):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="0 0 {width} {height}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def gradient(gid, stops, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def suit_shape(name, size, x, y, gid_prefix="g"):
    letter, col, path = SUITS[name]
    scale = size / 100.0
    gid = f"{gid_prefix}{letter}"
    defs = gradient(gid, [(0, col["hi"]), (0.45, col["mid"]), (1, col["lo"])], x2=0.4, y2=1)
    body = (f'<g transform="translate({x} {y}) scale({scale})">'
            f'<path d="{path}" fill="{col["lo"]}" transform="translate(0 3)" opacity="0.45"/>'
            f'<path d="{path}" fill="url(#{gid})" stroke="{col["line"]}" stroke-width="{3 / scale * scale:.1f}" '
            f'stroke-linejoin="round"/>'
            f'<path d="M30 20 C22 24 18 32 19 40" fill="none" stroke="#FFFFFF" stroke-opacity="0.55" '
            f'stroke-width="6" stroke-linecap="round"/></g>')
    return defs, body


def card_face():
    defs = gradient("face", [(0, "#FFFFFF"), (0.6, PARCHMENT), (1, "#F3E4BE")])
    body = (f'<rect x="2" y="2" width="{CARD_W - 4}" height="{CARD_H - 4}" rx="{CARD_R}" fill="url(#face)" '
            f'stroke="#CDB58A" stroke-width="3"/>'
            f'<rect x="8" y="8" width="{CARD_W - 16}" height="{CARD_H - 16}" rx="{CARD_R - 6}" fill="none" '
            f'stroke="#E9D7AE" stroke-width="2"/>'
            f'<path d="M{CARD_R + 2} 5 H{CARD_W - CARD_R - 2}" stroke="#FFFFFF" stroke-width="3" '
            f'stroke-linecap="round"/>'
            f'<path d="M{CARD_R + 2} {CARD_H - 4} H{CARD_W - CARD_R - 2}" stroke="#BFA574" stroke-width="2" '
            f'stroke-opacity="0.7" stroke-linecap="round"/>')
    write("card_face", CARD_W, CARD_H, body, defs)


def card_back():
    defs = (gradient("back", [(0, LAGOON), (0.55, "#168FA8"), (1, DEEP_SEA)]) +
            gradient("rim", [(0, "#FFFFFF"), (1, SAND)]) +
            '<pattern id="waves" width="28" height="20" patternUnits="userSpaceOnUse">'
            '<path d="M0 14 Q7 6 14 14 T28 14" fill="none" stroke="#FFFFFF" stroke-opacity="0.18" '
            'stroke-width="3"/></pattern>')
    cx, cy = CARD_W / 2, CARD_H / 2
    shell = (f'<g transform="translate({cx} {cy})">'
             f'<circle r="34" fill="{DEEP_SEA}" stroke="#0A4660" stroke-width="3"/>'
             f'<path d="M0 -24 C14 -24 24 -10 24 4 C24 16 14 24 0 24 C-14 24 -24 16 -24 4 C-24 -10 -14 -24 0 -24 Z" '
             f'fill="{GOLD}" stroke="#C98A12" stroke-width="3"/>'
             + "".join(f'<path d="M0 22 L{x} -18" stroke="#C98A12" stroke-width="2.5"/>'
                       for x in (-16, -8, 0, 8, 16)) +
             '<path d="M-14 -16 C-8 -22 4 -24 12 -18" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" '
             'stroke-width="4" stroke-linecap="round"/></g>')
    body = (f'<rect x="2" y="2" width="{CARD_W - 4}" height="{CARD_H - 4}" rx="{CARD_R}" fill="url(#rim)" '
            f'stroke="#CDB58A" stroke-width="3"/>'
            f'<rect x="11" y="11" width="{CARD_W - 22}" height="{CARD_H - 22}" rx="{CARD_R - 6}" fill="url(#back)" '
            f'stroke="#0C5470" stroke-width="2"/>'
            f'<rect x="11" y="11" width="{CARD_W - 22}" height="{CARD_H - 22}" rx="{CARD_R - 6}" fill="url(#waves)"/>'
            f'<path d="M22 16 H{CARD_W - 22}" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="3" '
            f'stroke-linecap="round"/>' + shell)
    write("card_back", CARD_W, CARD_H, body, defs)


def card_shadow():
    pad = 14
    defs = SHADOW_FILTER.format(blur=6)
    body = (f'<rect x="{pad}" y="{pad}" width="{CARD_W - 4}" height="{CARD_H - 4}" rx="{CARD_R}" '
            f'fill="#2A1A0A" fill-opacity="0.42" filter="url(#soft)"/>')
    write("card_shadow", CARD_W + 2 * pad, CARD_H + 2 * pad, body, defs)


def ranks():
    w, h = 112, 150
    for name, (letter, col, _) in SUITS.items():
        for value, text in RANKS.items():
            defs = gradient("rk", [(0, col["hi"]), (0.5, col["mid"]), (1, col["lo"])])
            label = glyph_run(text, w / 2, 8, 90, "url(#rk)", col["line"])
            sdefs, pip = suit_shape(name, 38, w / 2 - 19, 106, "p")
            write(f"rank_{letter}_{value}", w, h, label + pip, defs + sdefs)


def suits():
    for name in SUITS:
        defs, body = suit_shape(name, 84, 3, 2)
        write(f"suit_{name}", 90, 90, body, defs)


def pile_slot():
    body = (f'<rect x="4" y="4" width="{CARD_W - 8}" height="{CARD_H - 8}" rx="{CARD_R}" fill="#FFFFFF" '
            f'fill-opacity="0.10" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="4" stroke-dasharray="14 10"/>')
    write("pile_slot", CARD_W, CARD_H, body)


def card_glow():
    pad = 40
    defs = SHADOW_FILTER.format(blur=14)
    body = (f'<rect x="{pad - 6}" y="{pad - 6}" width="{CARD_W + 12}" height="{CARD_H + 12}" rx="{CARD_R + 8}" '
            f'fill="none" stroke="#FFFFFF" stroke-width="22" filter="url(#soft)"/>')
    write("card_glow", CARD_W + 2 * pad, CARD_H + 2 * pad, body, defs)


def sparkle():
    defs = ('<radialGradient id="core"><stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="0.35" stop-color="#FFF6DF" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#FFC533" stop-opacity="0"/></radialGradient>')
    body = ('<circle cx="32" cy="32" r="30" fill="url(#core)"/>'
            '<path d="M32 2 L36 28 L62 32 L36 36 L32 62 L28 36 L2 32 L28 28 Z" fill="#FFFFFF" fill-opacity="0.9"/>')
    write("table_sparkle", 64, 64, body, defs)


def trail():
    defs = ('<linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF" '
            'stop-opacity="0"/><stop offset="0.5" stop-color="#FFFFFF"/><stop offset="1" stop-color="#FFFFFF" '
            'stop-opacity="0"/></linearGradient>')
    write("table_trail", 64, 32, '<rect width="64" height="32" fill="url(#t)"/>', defs)


def backgrounds():
    w, h = 1200, 540
    sky = (gradient("sky", [(0, "#7CCFE0"), (0.6, "#A9E2EC"), (1, "#DDF3F2")]),
           f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
           '<g fill="#FFFFFF" fill-opacity="0.55">'
           '<ellipse cx="180" cy="90" rx="90" ry="22"/><ellipse cx="240" cy="78" rx="60" ry="24"/>'
           '<ellipse cx="860" cy="120" rx="110" ry="20"/><ellipse cx="920" cy="104" rx="64" ry="22"/>'
           '<ellipse cx="560" cy="60" rx="70" ry="14"/></g>')
    far = (gradient("sea", [(0, "#4FC3D2"), (1, "#2A9BB4")]),
           f'<path d="M0 250 C120 236 260 244 420 232 C560 222 700 240 860 230 C980 222 1100 236 {w} 228 V{h} H0 Z" '
           f'fill="#8CC9A0" fill-opacity="0.8"/>'
           f'<path d="M0 270 H{w} V{h} H0 Z" fill="url(#sea)"/>'
           '<g stroke="#FFFFFF" stroke-opacity="0.25" stroke-width="3" fill="none">'
           '<path d="M80 320 q20 -8 40 0"/><path d="M400 360 q24 -8 48 0"/><path d="M760 330 q20 -8 40 0"/>'
           '<path d="M1020 380 q24 -8 48 0"/></g>')
    middle = (gradient("sand", [(0, "#EBD49A"), (1, "#D9BE7C")]),
              f'<path d="M0 400 C200 372 360 388 600 380 C840 372 1000 392 {w} 376 V{h} H0 Z" fill="url(#sand)"/>'
              '<g fill="#5CB947" fill-opacity="0.55">'
              '<path d="M40 400 C60 320 120 300 150 290 C120 320 100 350 90 400 Z"/>'
              '<path d="M1120 392 C1100 320 1050 300 1010 292 C1050 324 1070 350 1080 392 Z"/></g>')
    # The near layer frames the play area with soft leaves at the corners, so the middle stays calm.
    near = (gradient("leaf", [(0, "#3E8F52"), (1, "#1F6B45")]),
            '<g fill="url(#leaf)" fill-opacity="0.85">'
            '<path d="M0 0 C90 40 150 110 170 200 C120 150 60 120 0 110 Z"/>'
            '<path d="M0 120 C70 140 120 190 130 260 C90 220 40 200 0 196 Z"/>'
            f'<path d="M{w} 0 C{w - 90} 40 {w - 150} 110 {w - 170} 200 C{w - 120} 150 {w - 60} 120 {w} 110 Z"/>'
            f'<path d="M{w} 120 C{w - 70} 140 {w - 120} 190 {w - 130} 260 C{w - 90} 220 {w - 40} 200 {w} 196 Z"/>'
            '</g>'
            f'<path d="M0 {h} C80 {h - 60} 160 {h - 70} 240 {h - 40} C180 {h - 30} 120 {h - 10} 90 {h} Z" '
            'fill="#1F6B45" fill-opacity="0.7"/>'
            f'<path d="M{w} {h} C{w - 80} {h - 60} {w - 160} {h - 70} {w - 240} {h - 40} C{w - 180} {h - 30} '
            f'{w - 120} {h - 10} {w - 90} {h} Z" fill="#1F6B45" fill-opacity="0.7"/>')
    # Below the shore on tall screens: plain sand, stretched.
    write("table_ground", 64, 64, '<rect width="64" height="64" fill="#D9BE7C"/>')
    for name, (defs, body) in {"table_sky": sky, "table_far": far, "table_middle": middle,
                               "table_near": near}.items():
        write(name, w, h, body, defs)


def felt():
    # The play area: a woven mat of deep lagoon, darker and quieter than the cards laid on it,
    # framed in wood.
    w, h = 900, 480
    defs = (gradient("mat", [(0, "#2F8F8C"), (1, "#1A626C")]) +
            '<pattern id="weave" width="24" height="24" patternUnits="userSpaceOnUse">'
            '<path d="M0 12 H24 M12 0 V24" stroke="#0E4A52" stroke-opacity="0.22" stroke-width="3"/></pattern>')
    body = (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="40" fill="url(#mat)" stroke="#7A4622" '
            f'stroke-width="8"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="40" fill="url(#weave)"/>'
            f'<path d="M46 13 H{w - 46}" stroke="#C98A52" stroke-opacity="0.8" stroke-width="4" '
            f'stroke-linecap="round"/>')
    write("table_mat", w, h, body, defs)


def streak_counter():
    w, h = 420, 120
    defs = gradient("wood", [(0, "#C07A40"), (0.5, WOOD), (1, "#6E3C18")])
    body = (f'<rect x="4" y="8" width="{w - 8}" height="{h - 16}" rx="50" fill="#4A2810" fill-opacity="0.35" '
            f'transform="translate(0 5)"/>'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 16}" rx="50" fill="url(#wood)" stroke="#5A3012" '
            f'stroke-width="4"/>'
            f'<rect x="18" y="18" width="{w - 150}" height="{h - 44}" rx="36" fill="#5A3012" fill-opacity="0.55"/>'
            f'<path d="M54 10 H{w - 54}" stroke="#F2C28A" stroke-opacity="0.8" stroke-width="4" '
            f'stroke-linecap="round"/>'
            f'<circle cx="{w - 64}" cy="{h / 2 - 6}" r="44" fill="{PARCHMENT}" stroke="#C9A05A" stroke-width="4"/>')
    write("streak_frame", w, h, body, defs)
    write("streak_pip_off", 44, 44, '<circle cx="22" cy="22" r="17" fill="#3A1E08" fill-opacity="0.55" '
                                     'stroke="#2A1404" stroke-opacity="0.5" stroke-width="3"/>')
    pdefs = ('<radialGradient id="on" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#FFF3B0"/>'
             '<stop offset="0.55" stop-color="#FFC533"/><stop offset="1" stop-color="#E08A12"/></radialGradient>')
    write("streak_pip_on", 44, 44, '<circle cx="22" cy="22" r="18" fill="url(#on)" stroke="#B8700F" stroke-width="3"/>'
                                    '<path d="M13 16 Q17 9 25 9" stroke="#FFFFFF" stroke-width="4" fill="none" '
                                    'stroke-linecap="round" stroke-opacity="0.8"/>', pdefs)
    # The coming reward: a small card, or a jester's star for a joker.
    icon_card = (f'<g transform="rotate(-8 40 48)"><rect x="18" y="12" width="44" height="66" rx="8" fill="{PARCHMENT}" '
                 f'stroke="#C9A05A" stroke-width="3"/>' +
                 glyph_run("+1", 40, 26, 34, CORAL, "#A8322A", 12) + '</g>')
    write("streak_card_icon", 80, 92, icon_card)
    jdefs = gradient("jk", [(0, "#C99AF0"), (1, "#7A38B0")])
    star = "M40 6 L50 32 L78 34 L56 52 L64 80 L40 64 L16 80 L24 52 L2 34 L30 32 Z"
    write("streak_joker_icon", 80, 88, f'<path d="{star}" fill="url(#jk)" stroke="#5E2A8A" stroke-width="3" '
                                        f'stroke-linejoin="round"/><circle cx="40" cy="44" r="9" fill="{GOLD}"/>',
          jdefs)
    write("streak_key_icon", 64, 64, f'<circle cx="22" cy="22" r="14" fill="none" stroke="{GOLD}" stroke-width="8"/>'
                                      f'<path d="M32 32 L56 56 M46 46 L40 52 M52 52 L46 58" stroke="{GOLD}" '
                                      f'stroke-width="8" stroke-linecap="round"/>')
    # The wheel's ticket as the HUD and the rewards draw it: notched, perforated, with its star.
    tdefs = gradient("tk", [(0, "#D6B0F5"), (0.5, "#9B59D0"), (1, "#6A3299")])
    ticket = ('<g transform="translate(36 26) scale(0.58) rotate(-12) translate(-64 -64)">'
              '<path d="M 14 36 H 114 V 52 A 12 12 0 0 0 114 76 V 92 H 14 V 76 A 12 12 0 0 0 14 52 Z" '
              'fill="url(#tk)" stroke="#4E2472" stroke-width="5" stroke-linejoin="round"/>'
              '<path d="M 84 40 V 88" stroke="#FFF6DF" stroke-opacity="0.7" stroke-width="4" stroke-dasharray="6 5"/>'
              '<path d="M 48 50 L 52 60 L 63 60 L 54 67 L 58 78 L 48 71 L 38 78 L 42 67 L 33 60 L 44 60 Z" '
              'fill="#FFC533" stroke="#A8620F" stroke-width="3" stroke-linejoin="round"/>'
              '<rect x="20" y="41" width="58" height="8" rx="4" fill="#FFFFFF" fill-opacity="0.45"/></g>')
    write("streak_ticket_icon", 72, 52, ticket, tdefs)


def boosters():
    # The plane: a little seaplane in lagoon and sand, nose to the right.
    pdefs = gradient("pl", [(0, "#6AD8E6"), (1, "#138AA0")])
    plane = ('<path d="M20 70 C40 56 120 52 170 60 C190 64 196 74 186 80 C150 92 60 92 24 84 Z" fill="url(#pl)" '
             'stroke="#0E5A7A" stroke-width="4"/>'
             '<path d="M80 60 L60 14 L96 14 L116 60 Z" fill="#F6DFA4" stroke="#B89456" stroke-width="4"/>'
             '<path d="M84 84 L70 120 L104 120 L114 84 Z" fill="#F6DFA4" stroke="#B89456" stroke-width="4"/>'
             '<path d="M24 70 L6 44 L28 44 L44 64 Z" fill="#F0564A" stroke="#A8322A" stroke-width="4"/>'
             '<circle cx="150" cy="68" r="9" fill="#DDF3F2" stroke="#0E5A7A" stroke-width="3"/>')
    write("booster_plane_big", 200, 130, plane, pdefs)
    mag = ('<circle cx="60" cy="60" r="44" fill="#DDF3F2" fill-opacity="0.55" stroke="#9A5B2E" stroke-width="12"/>'
           '<path d="M34 40 Q44 26 62 24" stroke="#FFFFFF" stroke-width="7" fill="none" stroke-linecap="round"/>'
           '<path d="M92 92 L128 128" stroke="#6E3C18" stroke-width="18" stroke-linecap="round"/>')
    write("booster_magnifier", 140, 140, mag)
    jdefs = gradient("jp", [(0, "#C99AF0"), (1, "#7A38B0")])
    jokers = (f'<g transform="rotate(-12 60 90)"><rect x="20" y="20" width="80" height="120" rx="12" fill="{PARCHMENT}" '
              f'stroke="#C9A05A" stroke-width="4"/><path d="M60 40 L70 70 L100 72 L76 90 L84 120 L60 102 L36 120 '
              f'L44 90 L20 72 L50 70 Z" transform="translate(0 0) scale(0.9) translate(7 4)" fill="url(#jp)" '
              f'stroke="#5E2A8A" stroke-width="3"/></g>'
              f'<g transform="rotate(12 120 90)"><rect x="80" y="20" width="80" height="120" rx="12" fill="{PARCHMENT}" '
              f'stroke="#C9A05A" stroke-width="4"/><path d="M120 40 L130 70 L160 72 L136 90 L144 120 L120 102 '
              f'L96 120 L104 90 L80 72 L110 70 Z" transform="scale(0.9) translate(13 4)" fill="url(#jp)" '
              f'stroke="#5E2A8A" stroke-width="3"/></g>')
    write("booster_jokers_pair", 180, 160, jokers, jdefs)
    hdefs = gradient("hat", [(0, "#6A4A9A"), (1, "#2E1A4A")])
    hat = ('<ellipse cx="80" cy="118" rx="74" ry="18" fill="#2E1A4A" stroke="#1E0E34" stroke-width="4"/>'
           '<path d="M36 116 L44 30 C60 22 100 22 116 30 L124 116 Z" fill="url(#hat)" stroke="#1E0E34" '
           'stroke-width="4"/>'
           f'<path d="M40 92 L120 92 L122 108 L38 108 Z" fill="{GOLD}" stroke="#B8700F" stroke-width="3"/>'
           '<path d="M54 36 C60 32 72 30 82 31" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="5" fill="none" '
           'stroke-linecap="round"/>')
    write("magic_hat", 160, 140, hat, hdefs)


def banner():
    w, h = 760, 200
    defs = gradient("rib", [(0, "#FFE07A"), (0.5, GOLD), (1, "#D9901A")])
    body = (f'<path d="M40 70 L0 50 L24 110 L0 170 L80 150 Z" fill="#C97E14" stroke="#8A5208" stroke-width="4"/>'
            f'<path d="M{w - 40} 70 L{w} 50 L{w - 24} 110 L{w} 170 L{w - 80} 150 Z" fill="#C97E14" '
            f'stroke="#8A5208" stroke-width="4"/>'
            f'<path d="M50 40 Q{w / 2} 0 {w - 50} 40 L{w - 50} 150 Q{w / 2} 110 50 150 Z" fill="url(#rib)" '
            f'stroke="#A8620F" stroke-width="5"/>'
            f'<path d="M80 44 Q{w / 2} 12 {w - 80} 44" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="6" '
            f'fill="none" stroke-linecap="round"/>')
    write("banner_ribbon", w, h, body, defs)
    # The raccoon cheering beside the ribbon.
    rdefs = gradient("fur", [(0, "#A8A0A0"), (1, "#6E6464")])
    racc = ('<ellipse cx="90" cy="150" rx="56" ry="44" fill="url(#fur)" stroke="#4E4646" stroke-width="4"/>'
            '<path d="M40 60 L30 14 L70 40 Z M140 60 L150 14 L110 40 Z" fill="#6E6464" stroke="#4E4646" '
            'stroke-width="4" stroke-linejoin="round"/>'
            '<ellipse cx="90" cy="78" rx="62" ry="50" fill="url(#fur)" stroke="#4E4646" stroke-width="4"/>'
            '<path d="M36 76 C50 58 76 62 90 74 C104 62 130 58 144 76 C130 96 104 96 90 86 C76 96 50 96 36 76 Z" '
            'fill="#3A3232"/>'
            '<circle cx="66" cy="76" r="9" fill="#FFFFFF"/><circle cx="114" cy="76" r="9" fill="#FFFFFF"/>'
            '<circle cx="68" cy="77" r="5" fill="#1A1414"/><circle cx="112" cy="77" r="5" fill="#1A1414"/>'
            '<ellipse cx="90" cy="100" rx="10" ry="7" fill="#1A1414"/>'
            '<path d="M74 110 Q90 126 106 110" stroke="#1A1414" stroke-width="5" fill="none" stroke-linecap="round"/>'
            '<path d="M30 130 L6 96 M150 130 L174 96" stroke="#6E6464" stroke-width="18" stroke-linecap="round"/>')
    write("banner_raccoon", 180, 200, racc, rdefs)


def main():
    os.makedirs(OUT, exist_ok=True)
    card_face()
    card_back()
    card_shadow()
    ranks()
    suits()
    pile_slot()
    card_glow()
    sparkle()
    trail()
    backgrounds()
    felt()
    streak_counter()
    boosters()
    banner()


if __name__ == "__main__":
    main()


def card_view_template():
    """The plain card's template: the face with its rank and suit layers, the back, two shadows,
    the flight trail and the clickable area. The sprite sets list every suit's rank pictures."""
    import json

    def suit_set(name):
        letter = SUITS[name][0]
        return [{"Suit": {"$sprite": f"suit_{name}"},
                 "RankSprites": [{"Sprite": {"$sprite": f"rank_{letter}_{v}"}} for v in range(2, 15)]}]

    def sprite(name, facing, order):
        return {"Kind": "SpriteRenderer", "Sprite": {"$sprite": name}, "Facing": facing, "SortingOrder": order}

    template = {
        "Name": "CardView",
        "Components": [
            sprite("card_face", "FrontOnly", 0),
            {"Kind": "SortingGroup"},
            {"Kind": "CardSpriteSetsContainer", "Hearts": suit_set("hearts"), "Diamonds": suit_set("diamonds"),
             "Clubs": suit_set("clubs"), "Spades": suit_set("spades")},
            {"Kind": "CardView"},
        ],
        "Children": [
            # Light from the upper left: the shadow falls to the lower right, also for a card lying
            # face down (its back shadow is mirrored with it).
            {"Name": "CardShadow", "Position": [0.09, -0.11, 0], "Components": [sprite("card_shadow", "FrontOnly", -2)]},
            {"Name": "CardShadowBack", "Position": [-0.09, -0.11, 0],
             "Components": [sprite("card_shadow", "BackOnly", -2)]},
            {"Name": "CardBack", "Components": [sprite("card_back", "BackOnly", 0)]},
            {"Name": "CardRank", "Position": [-0.3, 0.43, 0], "Components": [sprite("rank_h_2", "FrontOnly", 1)]},
            {"Name": "CardSuit", "Position": [0.3, -0.62, 0], "Components": [sprite("suit_hearts", "FrontOnly", 1)]},
            {"Name": "Trail", "Active": False, "Components": [{"Kind": "TrailRenderer", "Settings": "card_trail",
                                                               "SortingOrder": -3}]},
            {"Name": "InteractiveObject", "Components": [{"Kind": "BoxCollider2D", "Size": [1.65, 2.5]},
                                                         {"Kind": "CardInteractiveObject"}]},
        ],
    }
    path = os.path.join(HERE, "..", "templates", "CardView.json")
    with open(path, "w") as f:
        json.dump(template, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    card_view_template()
