#!/usr/bin/env python3
"""Draws the raccoon mascot and its speech bubbles, and writes its six clips.

The raccoon is built from parts (tail, body, feet, arms, head, eyes, mouth, tear, sparkle), each
an SVG of its own; every clip frame places the parts around the clip's node, which stands at the
raccoon's feet. Motion is computed here, so the clips stay small and editable by re-running the
script from this folder. Offsets are in clip units of 100 pixels.
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "pictures")
CLIPS = os.path.join(HERE, "..", "clips")
RATE = 24

FUR = "#9A96A0"
FUR_LIGHT = "#D7D2DA"
FUR_DARK = "#5E5966"
MASK = "#3F3947"
LINE = "#4A4552"
INK = "#3A2A1E"
WHITE = "#FFFFFF"

SHADOW = """<filter id="s" x="-20%" y="-20%" width="140%" height="150%">
<feGaussianBlur in="SourceAlpha" stdDeviation="3"/><feOffset dy="3"/>
<feComponentTransfer><feFuncA type="linear" slope="0.25"/></feComponentTransfer>
<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>"""


def fur_gradient(gid, top=FUR_LIGHT, mid=FUR, bottom=FUR_DARK):
    return (f'<linearGradient id="{gid}" x1="0.2" y1="0" x2="0.6" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="0.45" stop-color="{mid}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def svg(name, w, h, body, defs=""):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs>{SHADOW}{defs}</defs>\n{body}\n</svg>\n')
    with open(os.path.join(PICTURES, name + ".svg"), "w") as f:
        f.write(text)


def draw_parts():
    # Tail: a plump curl with dark rings, its root at the lower right.
    rings = "".join(
        f'<path d="M {40 + i * 22} {200 - i * 38} q 34 -4 52 18" fill="none" stroke="{MASK}" stroke-width="20" '
        f'stroke-linecap="round" opacity="0.9"/>' for i in range(4))
    svg("raccoon_tail", 200, 260,
        f'<g filter="url(#s)"><path d="M 150 250 C 60 240 10 180 30 110 C 45 55 95 15 150 20 C 190 24 196 70 170 80 '
        f'C 130 95 120 140 150 180 C 170 205 175 240 150 250 Z" fill="url(#t)" stroke="{LINE}" stroke-width="5"/>'
        f'<clipPath id="tc"><path d="M 150 250 C 60 240 10 180 30 110 C 45 55 95 15 150 20 C 190 24 196 70 170 80 '
        f'C 130 95 120 140 150 180 C 170 205 175 240 150 250 Z"/></clipPath><g clip-path="url(#tc)">{rings}</g>'
        f'<path d="M 60 90 C 80 50 110 35 140 34" fill="none" stroke="{WHITE}" stroke-opacity="0.5" stroke-width="7" '
        f'stroke-linecap="round"/></g>', fur_gradient("t"))
    # Body: a soft pear with a pale belly.
    svg("raccoon_body", 260, 250,
        f'<g filter="url(#s)"><path d="M 130 8 C 200 8 246 80 246 150 C 246 215 196 242 130 242 C 64 242 14 215 14 150 '
        f'C 14 80 60 8 130 8 Z" fill="url(#b)" stroke="{LINE}" stroke-width="5"/>'
        f'<ellipse cx="130" cy="160" rx="72" ry="70" fill="url(#belly)"/>'
        f'<path d="M 60 70 C 80 40 105 28 130 26" fill="none" stroke="{WHITE}" stroke-opacity="0.45" stroke-width="8" '
        f'stroke-linecap="round"/></g>',
        fur_gradient("b") + f'<radialGradient id="belly" cx="0.45" cy="0.35" r="0.7"><stop offset="0" stop-color="#FFFFFF"/>'
        f'<stop offset="1" stop-color="{FUR_LIGHT}"/></radialGradient>')
    svg("raccoon_foot", 100, 64,
        f'<g filter="url(#s)"><ellipse cx="50" cy="34" rx="44" ry="24" fill="url(#f)" stroke="{LINE}" stroke-width="4"/>'
        f'<path d="M 32 46 v -10 M 50 50 v -12 M 68 46 v -10" stroke="{MASK}" stroke-width="4" stroke-linecap="round"/>'
        f'</g>', fur_gradient("f", FUR, FUR_DARK, MASK))
    # Arm: hangs from its shoulder at the top, a dark paw below.
    svg("raccoon_arm", 76, 140,
        f'<g filter="url(#s)"><path d="M 20 12 C 44 4 62 18 60 40 L 56 100 C 54 122 22 122 20 100 L 14 40 C 12 26 14 16 20 12 Z" '
        f'fill="url(#a)" stroke="{LINE}" stroke-width="4"/><ellipse cx="38" cy="108" rx="24" ry="22" fill="{MASK}" '
        f'stroke="{LINE}" stroke-width="4"/><path d="M 28 102 q 10 -8 20 0" fill="none" stroke="{FUR_DARK}" stroke-width="3"/>'
        f'</g>', fur_gradient("a"))
    # Head: round, big ears with pink insides, the bandit mask, a pale muzzle and a shiny nose.
    svg("raccoon_head", 330, 280,
        f'<g filter="url(#s)">'
        f'<path d="M 58 96 L 40 14 L 128 52 Z" fill="url(#h)" stroke="{LINE}" stroke-width="5" stroke-linejoin="round"/>'
        f'<path d="M 272 96 L 290 14 L 202 52 Z" fill="url(#h)" stroke="{LINE}" stroke-width="5" stroke-linejoin="round"/>'
        f'<path d="M 66 80 L 56 34 L 108 58 Z" fill="#F2A7B0"/><path d="M 264 80 L 274 34 L 222 58 Z" fill="#F2A7B0"/>'
        f'<ellipse cx="165" cy="150" rx="150" ry="118" fill="url(#h)" stroke="{LINE}" stroke-width="5"/>'
        f'<path d="M 22 150 C 40 110 110 100 165 128 C 220 100 290 110 308 150 C 296 196 236 204 165 172 '
        f'C 94 204 34 196 22 150 Z" fill="{MASK}"/>'
        f'<path d="M 165 150 C 120 150 96 190 104 220 C 114 256 216 256 226 220 C 234 190 210 150 165 150 Z" '
        f'fill="url(#m)" stroke="{FUR_LIGHT}" stroke-width="2"/>'
        f'<path d="M 140 182 C 140 168 190 168 190 182 C 190 198 175 204 165 204 C 155 204 140 198 140 182 Z" '
        f'fill="{INK}"/><ellipse cx="156" cy="178" rx="8" ry="5" fill="{WHITE}" opacity="0.7"/>'
        f'<path d="M 70 70 C 100 46 140 36 170 36" fill="none" stroke="{WHITE}" stroke-opacity="0.45" stroke-width="9" '
        f'stroke-linecap="round"/>'
        f'<ellipse cx="80" cy="212" rx="22" ry="12" fill="#F2A7B0" opacity="0.55"/>'
        f'<ellipse cx="250" cy="212" rx="22" ry="12" fill="#F2A7B0" opacity="0.55"/></g>',
        fur_gradient("h") + f'<radialGradient id="m" cx="0.5" cy="0.35" r="0.7"><stop offset="0" stop-color="#FFFFFF"/>'
        f'<stop offset="1" stop-color="{FUR_LIGHT}"/></radialGradient>')
    eye = lambda cx: (f'<ellipse cx="{cx}" cy="40" rx="27" ry="30" fill="{WHITE}" stroke="{LINE}" stroke-width="3"/>'
                      f'<circle cx="{cx + 3}" cy="44" r="17" fill="{INK}"/><circle cx="{cx + 9}" cy="36" r="6" fill="{WHITE}"/>')
    svg("raccoon_eyes_open", 200, 80, eye(50) + eye(150))
    svg("raccoon_eyes_happy", 200, 70,
        "".join(f'<path d="M {cx - 26} 46 Q {cx} 8 {cx + 26} 46" fill="none" stroke="{WHITE}" stroke-width="11" '
                f'stroke-linecap="round"/>' for cx in (50, 150)))
    sad_eye = lambda cx, d: (f'<ellipse cx="{cx}" cy="52" rx="25" ry="24" fill="{WHITE}" stroke="{LINE}" stroke-width="3"/>'
                             f'<circle cx="{cx}" cy="60" r="15" fill="{INK}"/><circle cx="{cx + 5}" cy="54" r="5" fill="{WHITE}"/>'
                             f'<path d="M {cx + 28 * d} {26} L {cx - 24 * d} {10}" stroke="{WHITE}" stroke-width="8" '
                             f'stroke-linecap="round"/>')
    svg("raccoon_eyes_sad", 200, 90, sad_eye(50, -1) + sad_eye(150, 1))
    svg("raccoon_eyes_closed", 200, 60,
        "".join(f'<path d="M {cx - 24} 28 Q {cx} 44 {cx + 24} 28" fill="none" stroke="{WHITE}" stroke-width="9" '
                f'stroke-linecap="round"/>' for cx in (50, 150)))
    svg("raccoon_mouth_smile", 110, 70,
        f'<path d="M 10 12 Q 55 22 100 12 Q 96 64 55 64 Q 14 64 10 12 Z" fill="#7A2E2E" stroke="{INK}" stroke-width="4" '
        f'stroke-linejoin="round"/><path d="M 30 50 Q 55 36 80 50 Q 70 62 55 62 Q 40 62 30 50 Z" fill="#F0707A"/>')
    svg("raccoon_mouth_frown", 90, 40,
        f'<path d="M 12 32 Q 45 4 78 32" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>')
    svg("raccoon_tear", 34, 48,
        f'<path d="M 17 2 C 28 20 32 28 32 34 C 32 42 25 46 17 46 C 9 46 2 42 2 34 C 2 28 6 20 17 2 Z" '
        f'fill="url(#d)" stroke="#0E5A7A" stroke-width="2"/><ellipse cx="12" cy="32" rx="4" ry="6" fill="{WHITE}" opacity="0.8"/>',
        '<linearGradient id="d" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#BFF3FA"/>'
        '<stop offset="1" stop-color="#1FB5C9"/></linearGradient>')
    svg("raccoon_sparkle", 64, 64,
        '<path d="M 32 2 C 35 22 42 29 62 32 C 42 35 35 42 32 62 C 29 42 22 35 2 32 C 22 29 29 22 32 2 Z" '
        'fill="#FFE27A" stroke="#FFC533" stroke-width="2"/>')


def draw_bubbles():
    bubble = (f'<path d="M 30 10 H 190 C 206 10 216 20 216 36 V 136 C 216 152 206 162 190 162 H 82 L 44 194 L 52 162 H 30 '
              f'C 14 162 4 152 4 136 V 36 C 4 20 14 10 30 10 Z" fill="#FFF6DF" stroke="#9A5B2E" stroke-width="6"/>')
    heart = ('<path d="M 110 142 C 60 110 48 84 58 64 C 68 44 96 44 110 66 C 124 44 152 44 162 64 C 172 84 160 110 110 142 Z" '
             'fill="url(#heart)" stroke="#A8302A" stroke-width="5"/>'
             '<path d="M 108 62 L 98 84 L 116 96 L 104 120" fill="none" stroke="#FFF6DF" stroke-width="7" '
             'stroke-linejoin="round"/><path d="M 70 70 q 6 -12 20 -12" stroke="#FFFFFF" stroke-width="6" '
             'stroke-linecap="round" fill="none" opacity="0.7"/>')
    grads = ('<linearGradient id="heart" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FF8A7A"/>'
             '<stop offset="1" stop-color="#D93A30"/></linearGradient>'
             '<linearGradient id="gold" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#FFF1B0"/>'
             '<stop offset="1" stop-color="#E0A21E"/></linearGradient>')
    svg("raccoon_bubble_life", 220, 200, f'<g filter="url(#s)">{bubble}{heart}</g>', grads)
    card = ('<rect x="42" y="40" width="64" height="90" rx="10" fill="url(#gold)" stroke="#B8700F" stroke-width="5" '
            'transform="rotate(-10 74 85)"/><path d="M 60 86 l 10 -18 l 10 18 l 10 -18 l 6 26 h -40 z" fill="#FFF6DF" '
            'transform="rotate(-10 74 85)"/>')
    for streak in range(4):
        flames = "".join(f'<path d="M {124 + (i % 2) * 34} {54 + (i // 2) * 44} c 14 10 16 26 4 34 c -14 -2 -20 -18 -4 -34 z" '
                         f'fill="#F0564A" stroke="#A8302A" stroke-width="3"/>' for i in range(streak))
        svg(f"raccoon_bubble_streak_win_{streak}", 220, 200,
            f'<g filter="url(#s)">{bubble}{card}{flames}<path d="M 130 140 l 14 14 l 28 -30" fill="none" '
            f'stroke="#5CB947" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/></g>', grads)
    for streak in range(1, 4):
        flames = "".join(f'<path d="M {124 + (i % 2) * 34} {54 + (i // 2) * 44} c 14 10 16 26 4 34 c -14 -2 -20 -18 -4 -34 z" '
                         f'fill="#B8B4BC" stroke="#6E6A74" stroke-width="3"/>' for i in range(streak))
        svg(f"raccoon_bubble_streak_lose_{streak}", 220, 200,
            f'<g filter="url(#s)">{bubble}{card}{flames}<path d="M 134 122 l 32 32 M 166 122 l -32 32" '
            f'stroke="#F0564A" stroke-width="10" stroke-linecap="round"/></g>', grads)


# ---- clips ----

def part(sprite, x=0.0, y=0.0, rot=0.0, sx=1.0, sy=1.0, alpha=1.0):
    return {"Sprite": sprite, "X": x, "Y": y, "Rotation": rot, "ScaleX": sx, "ScaleY": sy, "Alpha": alpha}


def pose(mood, t, arm_wave=0.0, bob=0.0, squash=0.0, tail=0.0, head_tilt=0.0, blink=False, tear=None, sparkle=None):
    """The raccoon's parts for one moment, standing at (0, 0)."""
    body_y = 1.25 + bob
    head_y = 3.05 + bob * 1.2 - squash * 0.4
    parts = [
        # Mirrored, so that the curl rises beside the body instead of behind it.
        part("raccoon_tail", 0.9, 0.45 + bob * 0.5, 14 + tail, -1, 1),
        part("raccoon_foot", -0.62, 0.22),
        part("raccoon_foot", 0.62, 0.22, 0, -1, 1),
        part("raccoon_body", 0, body_y, 0, 1 + squash, 1 - squash),
    ]
    droop = -6 if mood == "sad" else 0
    parts.append(part("raccoon_arm", -1.05, body_y + 0.1, -14 + droop, 1, 1))
    parts.append(part("raccoon_arm", 1.05, body_y + 0.1 + (0.5 if arm_wave else 0), 14 - droop + arm_wave, -1, 1))
    parts.append(part("raccoon_head", 0, head_y, head_tilt))
    rad = math.radians(head_tilt)
    def on_head(dx, dy):
        return (dx * math.cos(rad) - dy * math.sin(rad), head_y + dx * math.sin(rad) + dy * math.cos(rad))
    if blink:
        eyes = "raccoon_eyes_closed"
    else:
        eyes = {"happy": "raccoon_eyes_happy", "sad": "raccoon_eyes_sad"}.get(mood, "raccoon_eyes_open")
    ex, ey = on_head(0, 0.02)
    parts.append(part(eyes, ex, ey, head_tilt))
    mouth = "raccoon_mouth_smile" if mood == "happy" else "raccoon_mouth_frown"
    mx, my = on_head(0, -1.0)
    parts.append(part(mouth, mx, my, head_tilt))
    if tear is not None:
        tx, ty = on_head(-0.55, -0.35 - tear * 1.4)
        parts.append(part("raccoon_tear", tx, ty, 0, 1, 1, max(0.0, 1 - tear * 0.9)))
    if sparkle is not None:
        for i, (sx, sy) in enumerate(((-1.6, 4.2), (1.7, 3.9), (1.9, 2.2))):
            phase = (sparkle + i / 3) % 1.0
            s = 0.4 + 0.6 * math.sin(phase * math.pi)
            parts.append(part("raccoon_sparkle", sx, sy, phase * 90, s, s, s))
    return parts


def place(parts, gx=0.0, gy=0.0, gs=1.0, gsy=None, alpha=1.0):
    """Moves a whole pose: scaled about the feet, then shifted."""
    gsy = gs if gsy is None else gsy
    out = []
    for p in parts:
        q = dict(p)
        q["X"] = round(gx + p["X"] * gs, 4)
        q["Y"] = round(gy + p["Y"] * gsy, 4)
        q["ScaleX"] = round(p["ScaleX"] * gs, 4)
        q["ScaleY"] = round(p["ScaleY"] * gsy, 4)
        q["Rotation"] = round(p["Rotation"], 3)
        a = max(0.0, min(1.0, p.pop("Alpha", 1.0) if "Alpha" in p else 1.0)) * alpha
        q.pop("Alpha", None)
        if a < 0.999:
            q["Color"] = "#FFFFFF%02X" % int(round(a * 255))
        out.append(q)
    return {"Parts": out}


def back_out(x):
    c1, c3 = 1.70158, 2.70158
    return 1 + c3 * (x - 1) ** 3 + c1 * (x - 1) ** 2


def write_clip(name, frames):
    with open(os.path.join(CLIPS, name + ".json"), "w") as f:
        json.dump({"Name": name, "Rate": RATE, "Frames": frames}, f, indent=1)
        f.write("\n")


def make_clips():
    # Happy: pops up with a hop, then bobs, wags and waves with sparkles around; out with a hop down.
    n = 12
    write_clip("raccoon_happy_appear", [
        place(pose("happy", 0, squash=0.06 * (1 - i / (n - 1))), 0, 0.3 * math.sin(i / (n - 1) * math.pi),
              max(0.05, back_out(i / (n - 1)))) for i in range(n)])
    n = 36
    frames = []
    for i in range(n):
        t = i / n
        w = math.sin(t * 2 * math.pi)
        frames.append(place(pose("happy", t, arm_wave=28 + 18 * math.sin(t * 4 * math.pi), bob=0.06 * abs(w),
                                 squash=0.025 * math.cos(t * 4 * math.pi), tail=14 * w, head_tilt=4 * w,
                                 sparkle=t)))
    write_clip("raccoon_happy_idle", frames)
    # The last frame is held until the popup goes, so the shrunken raccoon must be gone by then, not a speck.
    n = 8
    write_clip("raccoon_happy_disappear", [
        place(pose("happy", 0), 0, 0.25 * math.sin(i / (n - 1) * math.pi * 0.6), max(0.02, 1 - (i / (n - 1)) ** 2),
              alpha=1 - 0.6 * i / (n - 1) if i < n - 1 else 0) for i in range(n)])
    # Sad: slides up sheepishly, then sighs with a drooping tail, a slow blink and a falling tear.
    n = 12
    write_clip("raccoon_sad_appear", [
        place(pose("sad", 0), 0, -1.2 * (1 - i / (n - 1)) ** 2, 0.9 + 0.1 * i / (n - 1), alpha=min(1.0, 0.2 + i / (n - 1)))
        for i in range(n)])
    n = 48
    frames = []
    for i in range(n):
        t = i / n
        w = math.sin(t * 2 * math.pi)
        tear = (t * 2) % 1.0 if t < 0.5 else None
        frames.append(place(pose("sad", t, bob=-0.04 * (1 + w) / 2, squash=0.02 * w, tail=5 * w, head_tilt=-3 - 3 * w,
                                 blink=30 <= i <= 32, tear=tear)))
    write_clip("raccoon_sad_idle", frames)
    n = 8
    write_clip("raccoon_sad_disappear", [
        place(pose("sad", 0), 0, -0.9 * (i / (n - 1)) ** 2, 1 - 0.15 * i / (n - 1), alpha=1 - i / (n - 1)) for i in range(n)])


if __name__ == "__main__":
    draw_parts()
    draw_bubbles()
    make_clips()
