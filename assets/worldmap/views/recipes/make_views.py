"""Draws the map views' own pictures and writes their clips.

Run from anywhere: python3 assets/worldmap/views/recipes/make_views.py. It rewrites
assets/worldmap/views/pictures/*.svg, clips/*.json and the pivots in feature.json: the level
markers, the marker glow, the speech bubble, the chest, and the ambient animations of the
maps (waves, palm crowns, chimney smoke, birds, the mill wheel, the clock and the hands).
Motion is made of few pictures placed differently on each frame, so a clip costs one sprite.
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "props", "recipes"))
from props_art import shade  # noqa: E402

PX = 100
WOOD = "#9A5B2E"
LEAF = "#5CB947"
JUNGLE = "#1F6B45"
GOLD = "#FFC533"
CORAL = "#F0564A"
PARCHMENT = "#FFF6DF"
INK = "#3A2A1E"
LAGOON = "#1FB5C9"
STONE = "#C2BBA8"


def grad(gid, colour, vertical=True):
    x2, y2 = (0.3, 1) if vertical else (1, 0.3)
    stops = [(0, shade(colour, 0.16)), (0.55, colour), (1, shade(colour, -0.14))]
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def svg(w, h, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs>{defs}</defs>{body}</svg>\n')


def marker(fill, pressed=False):
    # A round wooden badge with a coloured face; pressed sinks and darkens.
    w, h = 100, 88
    dy = 4 if pressed else 0
    face = shade(fill, -0.08) if pressed else fill
    defs = grad("face", face) + grad("rim", WOOD)
    body = (f'<ellipse cx="50" cy="{50 + 2}" rx="44" ry="30" fill="{INK}" opacity="0.25"/>'
            f'<ellipse cx="50" cy="{44 + dy}" rx="44" ry="36" fill="url(#rim)" stroke="{shade(WOOD, -0.22)}" '
            f'stroke-width="4"/>'
            f'<ellipse cx="50" cy="{41 + dy}" rx="35" ry="28" fill="url(#face)" stroke="{shade(face, -0.25)}" '
            f'stroke-width="3"/>'
            f'<path d="M24 {34 + dy} Q50 {14 + dy} 76 {34 + dy}" fill="none" stroke="#FFFFFF" stroke-width="4" '
            f'stroke-linecap="round" opacity="0.55"/>')
    return svg(w, h, defs, body)


def glow():
    w = h = 160
    # A ring: the badge it rings stays clear.
    defs = ('<radialGradient id="g"><stop offset="0.5" stop-color="#FFF6DF" stop-opacity="0"/>'
            '<stop offset="0.62" stop-color="#FFF6DF" stop-opacity="0.9"/>'
            '<stop offset="0.78" stop-color="#FFC533" stop-opacity="0.6"/>'
            '<stop offset="1" stop-color="#FFC533" stop-opacity="0"/></radialGradient>')
    rays = "".join(
        f'<polygon points="{80 + 44 * math.cos(a):.1f},{80 + 44 * math.sin(a):.1f} '
        f'{80 + 78 * math.cos(a - 0.12):.1f},{80 + 78 * math.sin(a - 0.12):.1f} '
        f'{80 + 78 * math.cos(a + 0.12):.1f},{80 + 78 * math.sin(a + 0.12):.1f}" fill="#FFC533" opacity="0.35"/>'
        for a in (k * math.pi / 4 for k in range(8)))
    return svg(w, h, defs, '<g opacity="0.8">' + rays + '</g><circle cx="80" cy="80" r="70" fill="url(#g)"/>'
               '<circle cx="80" cy="80" r="34" fill="#FFFFFF" opacity="0"/>')


def bubble():
    # Nine-sliced: 30-pixel corners.
    w, h = 120, 100
    defs = grad("b", PARCHMENT)
    body = (f'<rect x="6" y="8" width="108" height="86" rx="28" fill="{INK}" opacity="0.18"/>'
            f'<rect x="4" y="4" width="110" height="86" rx="28" fill="url(#b)" stroke="{shade(PARCHMENT, -0.4)}" '
            f'stroke-width="5"/>'
            f'<path d="M24 16 Q60 8 96 16" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>')
    return svg(w, h, defs, body)


def tail():
    w, h = 50, 44
    body = (f'<path d="M6 2 L44 2 L10 40 Z" fill="{PARCHMENT}" stroke="{shade(PARCHMENT, -0.4)}" stroke-width="5" '
            f'stroke-linejoin="round"/><rect x="4" y="0" width="42" height="6" fill="{PARCHMENT}"/>')
    return svg(w, h, "", body)


def chest():
    w, h = 130, 110
    defs = grad("wood", WOOD) + grad("gold", GOLD)
    body = (f'<ellipse cx="65" cy="100" rx="58" ry="9" fill="{INK}" opacity="0.22"/>'
            f'<rect x="10" y="44" width="110" height="56" rx="10" fill="url(#wood)" stroke="{shade(WOOD, -0.22)}" '
            f'stroke-width="4"/>'
            f'<path d="M10 50 Q10 10 65 10 Q120 10 120 50 Z" fill="url(#wood)" stroke="{shade(WOOD, -0.22)}" '
            f'stroke-width="4"/>'
            f'<rect x="8" y="44" width="114" height="12" rx="4" fill="url(#gold)" stroke="{shade(GOLD, -0.3)}" '
            f'stroke-width="3"/>'
            f'<rect x="54" y="48" width="22" height="28" rx="5" fill="url(#gold)" stroke="{shade(GOLD, -0.3)}" '
            f'stroke-width="3"/><circle cx="65" cy="62" r="4" fill="{INK}"/>'
            f'<path d="M26 28 Q65 14 104 28" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.4"/>')
    return svg(w, h, defs, body)


def wave():
    w, h = 120, 30
    body = (f'<path d="M6 22 Q30 4 60 16 Q90 28 114 10" fill="none" stroke="#FFFFFF" stroke-width="7" '
            f'stroke-linecap="round" opacity="0.85"/>'
            f'<path d="M12 26 Q34 12 60 22" fill="none" stroke="{shade(LAGOON, 0.25)}" stroke-width="4" '
            f'stroke-linecap="round" opacity="0.7"/>')
    return svg(w, h, "", body)


def palm_crown():
    # Fronds around the top of the trunk; the pivot is where they meet.
    w, h = 260, 150
    defs = grad("leaf", LEAF)
    fronds = []
    for a, length in ((-160, 120), (-125, 110), (-90, 70), (-55, 110), (-20, 120), (-195, 90), (15, 90)):
        r = math.radians(a)
        ex, ey = 130 + length * math.cos(r), 110 + length * math.sin(r) * 0.7 + (40 if abs(a + 90) > 60 else 0)
        mx, my = 130 + length * 0.5 * math.cos(r), 110 + length * 0.5 * math.sin(r) * 0.7 - 25
        fronds.append(f'<path d="M130 110 Q{mx:.0f} {my:.0f} {ex:.0f} {ey:.0f} Q{mx:.0f} {my + 30:.0f} 130 118 Z" '
                      f'fill="url(#leaf)" stroke="{shade(LEAF, -0.25)}" stroke-width="4" stroke-linejoin="round"/>')
    nuts = "".join(f'<circle cx="{cx}" cy="120" r="11" fill="{WOOD}" stroke="{shade(WOOD, -0.22)}" stroke-width="3"/>'
                   for cx in (118, 136))
    return svg(w, h, defs, "".join(fronds) + nuts)


def smoke_puff():
    w = h = 80
    defs = ('<radialGradient id="s"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.9"/>'
            '<stop offset="0.7" stop-color="#E8E4DA" stop-opacity="0.7"/>'
            '<stop offset="1" stop-color="#E8E4DA" stop-opacity="0"/></radialGradient>')
    return svg(w, h, defs, '<circle cx="40" cy="40" r="38" fill="url(#s)"/>')


def bird(up):
    w, h = 70, 40
    wing = "M35 24 Q20 2 4 12" if up else "M35 22 Q20 34 4 30"
    wing2 = "M35 24 Q50 2 66 12" if up else "M35 22 Q50 34 66 30"
    body = (f'<path d="{wing}" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="{wing2}" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
            f'<ellipse cx="35" cy="24" rx="6" ry="4" fill="{PARCHMENT}" stroke="{INK}" stroke-width="2"/>')
    return svg(w, h, "", body)


def wheel():
    w = h = 160
    defs = grad("w", "#C08A55")
    spokes = "".join(
        f'<line x1="80" y1="80" x2="{80 + 70 * math.cos(k * math.pi / 4):.1f}" '
        f'y2="{80 + 70 * math.sin(k * math.pi / 4):.1f}" stroke="{WOOD}" stroke-width="8" stroke-linecap="round"/>'
        for k in range(8))
    paddles = "".join(
        f'<rect x="-10" y="-8" width="20" height="16" rx="3" fill="{WOOD}" stroke="{shade(WOOD, -0.22)}" '
        f'stroke-width="3" transform="translate({80 + 72 * math.cos(k * math.pi / 4):.1f} '
        f'{80 + 72 * math.sin(k * math.pi / 4):.1f}) rotate({k * 45})"/>'
        for k in range(8))
    body = (f'<circle cx="80" cy="80" r="66" fill="none" stroke="url(#w)" stroke-width="12"/>{spokes}{paddles}'
            f'<circle cx="80" cy="80" r="14" fill="{INK}"/><circle cx="76" cy="76" r="4" fill="#FFFFFF" '
            f'opacity="0.5"/>')
    return svg(w, h, defs, body)


def clock_face():
    w = h = 140
    defs = grad("f", PARCHMENT) + grad("r", GOLD)
    ticks = "".join(
        f'<line x1="{70 + 50 * math.sin(k * math.pi / 6):.1f}" y1="{70 - 50 * math.cos(k * math.pi / 6):.1f}" '
        f'x2="{70 + 56 * math.sin(k * math.pi / 6):.1f}" y2="{70 - 56 * math.cos(k * math.pi / 6):.1f}" '
        f'stroke="{INK}" stroke-width="{5 if k % 3 == 0 else 3}" stroke-linecap="round"/>' for k in range(12))
    body = (f'<circle cx="70" cy="70" r="66" fill="url(#r)" stroke="{shade(GOLD, -0.3)}" stroke-width="4"/>'
            f'<circle cx="70" cy="70" r="58" fill="url(#f)"/>{ticks}')
    return svg(w, h, defs, body)


def hand(length, width):
    # Drawn pointing up from its pivot at the bottom middle.
    w, h = width + 8, length + 8
    body = (f'<rect x="4" y="4" width="{width}" height="{length}" rx="{width / 2}" fill="{INK}" '
            f'stroke="{shade(INK, 0.2)}" stroke-width="2"/>')
    return svg(w, h, "", body)


def flag_pole():
    w, h = 24, 200
    defs = grad("p", WOOD, vertical=False)
    body = (f'<rect x="6" y="8" width="12" height="190" rx="5" fill="url(#p)" stroke="{shade(WOOD, -0.22)}" '
            f'stroke-width="3"/><circle cx="12" cy="10" r="8" fill="{GOLD}" stroke="{shade(GOLD, -0.3)}" '
            f'stroke-width="3"/>')
    return svg(w, h, defs, body)


def flag_cloth():
    w, h = 90, 60
    defs = grad("c", CORAL)
    body = (f'<path d="M4 6 Q30 0 50 8 Q70 16 86 10 L86 48 Q70 54 50 46 Q30 38 4 44 Z" fill="url(#c)" '
            f'stroke="{shade(CORAL, -0.25)}" stroke-width="4" stroke-linejoin="round"/>'
            f'<circle cx="44" cy="27" r="9" fill="{GOLD}" stroke="{shade(GOLD, -0.3)}" stroke-width="3"/>')
    return svg(w, h, defs, body)


def flag_skeleton():
    # A pole with a cloth on its own bone: it waves, flutters now and then, and is raised.
    return {
        "Name": "map_flag",
        "Bones": [{"Name": "root"}, {"Name": "cloth", "Parent": "root", "X": 0.08, "Y": 1.62}],
        "Slots": [{"Name": "pole", "Bone": "root", "Attachment": "pole"},
                  {"Name": "cloth", "Bone": "cloth", "Attachment": "cloth"}],
        "Skins": {"default": {"pole": {"pole": {"Sprite": "map_flag_pole"}},
                              "cloth": {"cloth": {"Sprite": "map_flag_cloth"}}}},
        "Animations": {
            "wave": {"Length": 1.2, "Curves": [
                {"Path": "cloth", "Property": "ScaleX", "Keys": [[0, 1], [0.6, 0.88], [1.2, 1]]},
                {"Path": "cloth", "Property": "RotationZ", "Keys": [[0, 0], [0.6, -5], [1.2, 0]]}]},
            "flutter": {"Length": 0.8, "Curves": [
                {"Path": "cloth", "Property": "ScaleY", "Keys": [[0, 1], [0.2, 0.8], [0.4, 1.1], [0.8, 1]]},
                {"Path": "cloth", "Property": "RotationZ", "Keys": [[0, 0], [0.2, 8], [0.4, -8], [0.8, 0]]}]},
            "raise": {"Length": 1.6, "Curves": [
                {"Path": "cloth", "Property": "PositionY", "Keys": [[0, 0.35], [1.6, 1.62]]},
                {"Path": "cloth", "Property": "ScaleX", "Keys": [[0, 0.3], [1.6, 1]]}]},
        },
    }


PICTURES = {
    "map_flag_pole": (flag_pole, [0.5, 0]),
    "map_flag_cloth": (flag_cloth, [0, 0.5]),
    "map_level_marker_n": (lambda: marker(LEAF), [0, 1]),
    "map_level_marker_p": (lambda: marker(LEAF, True), [0, 1]),
    "map_level_marker_d": (lambda: marker("#A9A398"), [0, 1]),
    "map_marker_glow": (glow, [0.5, 0.5]),
    "map_speech_bubble": (bubble, [0.5, 0.5]),
    "map_speech_tail": (tail, [0.2, 1]),
    "map_chest": (chest, [0, 1]),
    "map_wave": (wave, [0.5, 0.5]),
    "map_palm_crown": (palm_crown, [0.5, 0.22]),
    "map_smoke_puff": (smoke_puff, [0.5, 0.5]),
    "map_bird_up": (lambda: bird(True), [0.5, 0.5]),
    "map_bird_down": (lambda: bird(False), [0.5, 0.5]),
    "map_mill_wheel": (wheel, [0.5, 0.5]),
    "map_clock_face": (clock_face, [0.5, 0.5]),
    "map_clock_hour_hand": (lambda: hand(34, 10), [0.5, 0.15]),
    "map_clock_minute_hand": (lambda: hand(50, 7), [0.5, 0.1]),
}


def part(sprite, x=0.0, y=0.0, rotation=0.0, scale=1.0, alpha=1.0):
    entry = {"Sprite": sprite}
    if x:
        entry["X"] = round(x, 3)
    if y:
        entry["Y"] = round(y, 3)
    if rotation:
        entry["Rotation"] = round(rotation, 2)
    if scale != 1.0:
        entry["ScaleX"] = entry["ScaleY"] = round(scale, 3)
    if alpha < 1.0:
        entry["Color"] = "#FFFFFF" + f"{max(0, min(255, round(alpha * 255))):02X}"
    return entry


def clip(name, rate, frames):
    return {"Name": name, "Rate": rate, "Frames": [{"Parts": f} for f in frames]}


def clips():
    out = {}
    # Waves: a crest that swells, drifts and fades; 12 frames.
    out["map_waves"] = clip("map_waves", 8, [[part("map_wave", x=0.25 * math.sin(i / 12 * 2 * math.pi),
                                                    scale=0.85 + 0.15 * math.sin(i / 12 * math.pi),
                                                    alpha=0.35 + 0.65 * math.sin(i / 12 * math.pi))]
                                             for i in range(12)])
    # Palm crown: a slow sway either side; 16 frames.
    out["map_palm_sway"] = clip("map_palm_sway", 8, [[part("map_palm_crown", rotation=4 * math.sin(i / 16 * 2 * math.pi))]
                                                     for i in range(16)])
    # A gust: one wider swing, played when a palm is tapped.
    out["map_palm_shake"] = clip("map_palm_shake", 16, [[part("map_palm_crown", rotation=12 * math.sin(i / 4 * math.pi) *
                                                              (1 - i / 16))] for i in range(16)])
    # Chimney smoke: three puffs that rise, grow and fade in turn; 18 frames.
    frames = []
    for i in range(18):
        parts = []
        for k in range(3):
            t = ((i / 18) + k / 3) % 1
            parts.append(part("map_smoke_puff", x=0.15 * math.sin(t * 5), y=t * 1.4, scale=0.4 + t * 0.8,
                              alpha=(1 - t) * 0.9))
        frames.append(parts)
    out["map_smoke"] = clip("map_smoke", 9, frames)
    # Birds crossing: two birds flapping across the sky; 36 frames.
    frames = []
    for i in range(36):
        t = i / 35
        wing = "map_bird_up" if (i // 3) % 2 == 0 else "map_bird_down"
        frames.append([part(wing, x=-4 + 8 * t, y=0.6 * math.sin(t * math.pi)),
                       part(wing if i % 2 else ("map_bird_down" if wing == "map_bird_up" else "map_bird_up"),
                            x=-4.7 + 8 * t, y=0.45 + 0.5 * math.sin(t * math.pi), scale=0.8)])
    out["map_birds"] = clip("map_birds", 12, frames)
    # The mill wheel turning, one paddle's step in 6 frames.
    out["map_mill_wheel_turn"] = clip("map_mill_wheel_turn", 12, [[part("map_mill_wheel", rotation=-i * 7.5)]
                                                                  for i in range(6)])
    # Restored scenery arriving: a gold shimmer that blooms and fades over the spot.
    out["map_restore_shimmer"] = clip("map_restore_shimmer", 20, [[part("map_marker_glow", scale=0.5 + i * 0.12,
                                                                        alpha=1 - i / 20)] for i in range(20)])
    # The clock: its face, still; and a hand for each dial frame (frame n shows n steps after 12).
    out["map_clock"] = {"Name": "map_clock", "Rate": 1, "Frames": [{"Parts": [part("map_clock_face")]}]}
    out["map_clock_hours"] = clip("map_clock_hours", 1, [[part("map_clock_hour_hand", rotation=-(i + 1) * 6)]
                                                         for i in range(60)])
    out["map_clock_minutes"] = clip("map_clock_minutes", 1, [[part("map_clock_minute_hand", rotation=-(i + 1) * 6)]
                                                             for i in range(60)])
    # The next level's glow, breathing.
    out["level_marker_active"] = clip("level_marker_active", 12, [[part("map_marker_glow", x=0.5, y=-0.44,
                                                                        scale=0.9 + 0.1 * math.sin(i / 12 * 2 * math.pi),
                                                                        alpha=0.75 + 0.25 * math.sin(i / 12 * 2 * math.pi))]
                                                                  for i in range(12)])
    return out


def main():
    root = os.path.dirname(HERE)
    pivots = {}
    for name, (draw, pivot) in PICTURES.items():
        with open(os.path.join(root, "pictures", name + ".svg"), "w") as f:
            f.write(draw())
        pivots[name] = {"Pivot": pivot}
    pivots["map_speech_bubble"]["Border"] = [30, 30, 30, 30]
    with open(os.path.join(root, "settings", "map_flag_skeleton.json"), "w") as f:
        json.dump(flag_skeleton(), f, indent=1)
        f.write("\n")
    for name, data in clips().items():
        with open(os.path.join(root, "clips", name + ".json"), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
    feature_path = os.path.join(root, "feature.json")
    feature = {"Dependencies": ["ui_bundle"]}
    if os.path.exists(feature_path):
        with open(feature_path) as f:
            feature = json.load(f)
    feature.setdefault("Pictures", {}).update(pivots)
    with open(feature_path, "w") as f:
        json.dump(feature, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
