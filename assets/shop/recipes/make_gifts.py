#!/usr/bin/env python3
"""Draws the daily bonus: the gift boxes ("Small" and "Big"), their four vector clips each
(static, shudder, open, disappear), the day cards' backs and the taken-day mark.

Clip parts are placed in units of 100 pixels around the clip's node, which stands at the foot of
the box (the gift templates scale their "Anim" node by 100). Run from this folder after a change.
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "pictures")
CLIPS = os.path.join(HERE, "..", "clips")
FPS = 30

GIFTS = {
    # name: (box width, box height, body colour, dark edge, ribbon colour)
    "small": (112, 88, "#3FA7D6", "#1F6B94", "#FFD23F"),
    "big": (150, 116, "#E8505B", "#9B1C2E", "#FFD23F"),
}


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{body}\n</svg>\n')


def box(w, h, fill, edge, ribbon):
    r = max(10, w // 7)
    return svg(w, h, f"""  <rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="10" fill="{fill}" stroke="{edge}" stroke-width="5"/>
  <rect x="8" y="8" width="{w - 16}" height="{h // 4}" rx="6" fill="#FFFFFF" opacity="0.22"/>
  <rect x="{(w - r) / 2}" y="3" width="{r}" height="{h - 6}" fill="{ribbon}" stroke="#C98A12" stroke-width="3"/>""")


def lid(w, h, fill, edge, ribbon):
    lw, lh = w + 14, max(34, h // 2)
    r = max(10, w // 7)
    bow = lh  # room above the lid for the bow
    total = lh + bow
    cx = lw / 2
    return svg(lw, total, f"""  <path d="M{cx} {bow + 4} C {cx - 46} {bow - 40}, {cx - 58} {bow + 6}, {cx} {bow + 4} Z" fill="{ribbon}" stroke="#C98A12" stroke-width="4"/>
  <path d="M{cx} {bow + 4} C {cx + 46} {bow - 40}, {cx + 58} {bow + 6}, {cx} {bow + 4} Z" fill="{ribbon}" stroke="#C98A12" stroke-width="4"/>
  <rect x="3" y="{bow}" width="{lw - 6}" height="{lh - 6}" rx="9" fill="{fill}" stroke="{edge}" stroke-width="5"/>
  <rect x="{cx - r / 2}" y="{bow}" width="{r}" height="{lh - 6}" fill="{ribbon}" stroke="#C98A12" stroke-width="3"/>
  <circle cx="{cx}" cy="{bow + 2}" r="{r * 0.55}" fill="#FFE680" stroke="#C98A12" stroke-width="3"/>""")


def burst():
    rays = []
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 9)
        rays.append(f"M100 100 L{100 + 98 * math.cos(a):.1f} {100 + 98 * math.sin(a):.1f} "
                    f"L{100 + 98 * math.cos(b):.1f} {100 + 98 * math.sin(b):.1f} Z")
    return svg(200, 200, f"""  <defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#FFFBE0"/><stop offset="1" stop-color="#FFD23F" stop-opacity="0"/></radialGradient></defs>
  <path d="{' '.join(rays)}" fill="#FFE680" opacity="0.8"/>
  <circle cx="100" cy="100" r="70" fill="url(#g)"/>""")


def card(fill, edge, glow=None):
    extra = ""
    if glow:
        extra = f'  <rect x="2" y="2" width="156" height="216" rx="22" fill="none" stroke="{glow}" stroke-width="6" opacity="0.9"/>\n'
    return svg(160, 220, f"""{extra}  <rect x="8" y="8" width="144" height="204" rx="18" fill="{fill}" stroke="{edge}" stroke-width="5"/>
  <rect x="16" y="16" width="128" height="40" rx="12" fill="#FFFFFF" opacity="0.35"/>""")


def completed():
    return svg(110, 110, """  <circle cx="55" cy="55" r="50" fill="#4CB050" stroke="#1F6B45" stroke-width="6"/>
  <path d="M30 57 L48 75 L82 38" fill="none" stroke="#FFFFFF" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>""")


def part(sprite, x=0.0, y=0.0, rot=0.0, sx=1.0, sy=1.0, alpha=1.0):
    p = {"Sprite": sprite, "X": round(x, 3), "Y": round(y, 3), "Rotation": round(rot, 2),
         "ScaleX": round(sx, 3), "ScaleY": round(sy, 3)}
    if alpha < 1.0:
        p["Color"] = "#FFFFFF%02X" % max(0, min(255, int(alpha * 255)))
    return p


def write_clip(name, frames):
    with open(os.path.join(CLIPS, name + ".json"), "w") as f:
        json.dump({"Name": name, "Rate": FPS, "Frames": [{"Parts": parts} for parts in frames]}, f, indent=1)
        f.write("\n")


def gift_clips(name, w, h):
    b, l = f"daily_bonus_{name}_box", f"daily_bonus_{name}_lid"
    # The box's pivot is its foot, the lid's the lower middle of its band.
    lid_y = (h - 8) / 100.0

    def closed(rot=0.0, hop=0.0, squash=1.0):
        r = math.radians(rot)
        lx, ly = -math.sin(r) * lid_y, math.cos(r) * lid_y * squash + hop
        return [part(b, 0, 0, rot, 1 / squash ** 0.5, squash), part(l, lx, ly, rot)]

    write_clip(f"daily_bonus_{name}_static", [closed()])

    shudder = []
    n = 18
    for i in range(n):
        t = i / (n - 1)
        decay = 1 - t
        shudder.append(closed(rot=9 * math.sin(t * math.pi * 4) * decay,
                              hop=0.08 * abs(math.sin(t * math.pi * 4)) * decay,
                              squash=1 - 0.06 * math.sin(t * math.pi * 2) * decay))
    shudder.append(closed())
    write_clip(f"daily_bonus_{name}_shudder", shudder)

    opening = []
    n = 27
    for i in range(n):
        t = i / (n - 1)
        squash = 1 - 0.12 * math.sin(min(1, t * 3) * math.pi)
        up = 1.8 * (1 - (1 - t) ** 2)
        frame = [part("daily_bonus_burst", 0, lid_y + 0.2, t * 60, 0.3 + 1.5 * t, 0.3 + 1.5 * t, min(1, t * 3))]
        frame.append(part(b, 0, 0, 0, 1 / squash ** 0.5, squash))
        frame.append(part(l, 0.9 * t, lid_y * squash + up, 35 * t, 1, 1, 1 - max(0, t - 0.6) / 0.4))
        opening.append(frame)
    write_clip(f"daily_bonus_{name}_open", opening)

    gone = []
    n = 10
    for i in range(n):
        t = i / (n - 1)
        s = 1 - t
        gone.append([part("daily_bonus_burst", 0, lid_y + 0.2, 60 + 20 * t, 1.8 * s + 0.01, 1.8 * s + 0.01, s),
                     part(b, 0, 0, 0, s + 0.01, s + 0.01, s)])
    write_clip(f"daily_bonus_{name}_disappear", gone)


def main():
    os.makedirs(PICTURES, exist_ok=True)
    os.makedirs(CLIPS, exist_ok=True)
    for name, (w, h, fill, edge, ribbon) in GIFTS.items():
        with open(os.path.join(PICTURES, f"daily_bonus_{name}_box.svg"), "w") as f:
            f.write(box(w, h, fill, edge, ribbon))
        with open(os.path.join(PICTURES, f"daily_bonus_{name}_lid.svg"), "w") as f:
            f.write(lid(w, h, fill, edge, ribbon))
        gift_clips(name, w, h)
    pictures = {
        "daily_bonus_burst": burst(),
        "daily_bonus_completed": completed(),
        "daily_bonus_day_prev": card("#D9CBB0", "#9A8A6E"),
        "daily_bonus_day_today": card("#FFF1C2", "#C98A12", glow="#FFE680"),
        "daily_bonus_day_next": card("#F6E7C8", "#9A5B2E"),
    }
    for name, body in pictures.items():
        with open(os.path.join(PICTURES, name + ".svg"), "w") as f:
            f.write(body)


if __name__ == "__main__":
    main()
