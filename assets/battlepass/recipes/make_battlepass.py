#!/usr/bin/env python3
"""Writes the season pass's pictures and templates into ../pictures and ../templates: the mission
badges' two backgrounds and a finished task, the three chests of the paid track and the golden ticket, and the ticket, information and ticket-reward popups. Child names are the ones the
code looks up. Layout is in canvas pixels of the 1920 x 1080 reference screen. Run from this folder.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "pictures")
# The pictures the map's sidebar shows go where the other recipe sends them.
from make_season_screens import pictures_of  # noqa: E402
TEMPLATES = os.path.join(HERE, "..", "templates")
INK, WOOD, WOOD_LO, GOLD, GOLD_LO, LEAF, LEAF_LO, LAGOON, LAGOON_LO, CORAL = (
    "#3A2A1E", "#9A5B2E", "#6B3A19", "#FFC533", "#A8620F", "#5CB947", "#1F6B45", "#2FB5D6", "#16708A", "#F0564A")
SILVER, SILVER_LO = "#D9E2EA", "#6F8796"
SHADOW = ('<filter id="s" x="-20%" y="-20%" width="140%" height="150%"><feGaussianBlur in="SourceAlpha" '
          'stdDeviation="3"/><feOffset dy="4"/><feComponentTransfer><feFuncA type="linear" slope="0.35"/>'
          '</feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def svg(name, w, h, body, defs=""):
    folder = pictures_of(name)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'<defs>{SHADOW}{defs}</defs>{body}</svg>\n')


def grad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


# ---- pictures ----

def badge(name, top, bottom, rim):
    """A round mission badge: a bright disc in a darker rim with a soft highlight."""
    svg(name, 160, 160,
        f'<g filter="url(#s)"><circle cx="80" cy="78" r="68" fill="{rim}"/>'
        f'<circle cx="80" cy="78" r="58" fill="url(#g)"/></g>'
        f'<ellipse cx="60" cy="44" rx="26" ry="12" fill="#FFFFFF" fill-opacity="0.35" transform="rotate(-25 60 44)"/>',
        grad("g", top, bottom))


def task_done(name):
    """A finished daily task: the not-core badge with a white tick."""
    svg(name, 160, 160,
        f'<g filter="url(#s)"><circle cx="80" cy="78" r="68" fill="{LEAF_LO}"/>'
        f'<circle cx="80" cy="78" r="58" fill="url(#g)"/>'
        f'<path d="M50 80 L72 102 L112 56" fill="none" stroke="#FFFFFF" stroke-width="16" stroke-linecap="round" '
        f'stroke-linejoin="round"/></g>',
        grad("g", "#9BE07F", LEAF))


def chest(name, body_top, body_bottom, band, band_lo, gem):
    """A treasure chest: a domed lid over a box, both banded, with a lock and a gem."""
    svg(name, 200, 180,
        f'<g filter="url(#s)">'
        f'<rect x="22" y="80" width="156" height="84" rx="12" fill="url(#b)" stroke="{INK}" stroke-width="5"/>'
        f'<path d="M22 84 V64 Q22 18 100 18 Q178 18 178 64 V84 Z" fill="url(#b)" stroke="{INK}" stroke-width="5"/>'
        f'<rect x="22" y="78" width="156" height="14" fill="{band}" stroke="{band_lo}" stroke-width="3"/>'
        f'<rect x="44" y="22" width="18" height="140" fill="{band}" stroke="{band_lo}" stroke-width="3"/>'
        f'<rect x="138" y="22" width="18" height="140" fill="{band}" stroke="{band_lo}" stroke-width="3"/>'
        f'<rect x="84" y="70" width="32" height="40" rx="6" fill="{band}" stroke="{band_lo}" stroke-width="4"/>'
        f'<circle cx="100" cy="86" r="6" fill="{INK}"/><path d="M97 88 L103 88 L102 100 L98 100 Z" fill="{INK}"/>'
        f'<path d="M100 30 L112 42 L100 54 L88 42 Z" fill="{gem}" stroke="#FFFFFF" stroke-width="2"/></g>'
        f'<ellipse cx="70" cy="36" rx="22" ry="8" fill="#FFFFFF" fill-opacity="0.3" transform="rotate(-15 70 36)"/>',
        grad("b", body_top, body_bottom))


def ticket(name, w, h):
    """The golden ticket: a notched gold card with a star, a dashed tear line and a shine."""
    notch = h * 0.16
    body = (f'M14 10 H{w - 14} Q{w - 4} 10 {w - 4} 20 V{h / 2 - notch} A{notch} {notch} 0 0 0 {w - 4} {h / 2 + notch} '
            f'V{h - 20} Q{w - 4} {h - 10} {w - 14} {h - 10} H14 Q4 {h - 10} 4 {h - 20} V{h / 2 + notch} '
            f'A{notch} {notch} 0 0 0 4 {h / 2 - notch} V20 Q4 10 14 10 Z')
    cx, cy, r = w * 0.38, h / 2, h * 0.26
    star = " ".join(
        f'{cx + (r if k % 2 == 0 else r * 0.45) * __import__("math").sin(k * 3.14159 / 5):.1f},'
        f'{cy - (r if k % 2 == 0 else r * 0.45) * __import__("math").cos(k * 3.14159 / 5):.1f}' for k in range(10))
    svg(name, w, h,
        f'<g filter="url(#s)"><path d="{body}" fill="url(#t)" stroke="{GOLD_LO}" stroke-width="5"/></g>'
        f'<path d="M{w * 0.7} 22 V{h - 22}" stroke="{GOLD_LO}" stroke-width="4" stroke-dasharray="10 8"/>'
        f'<polygon points="{star}" fill="#FFF4C2" stroke="{GOLD_LO}" stroke-width="4" stroke-linejoin="round"/>'
        f'<rect x="{w * 0.76}" y="{h * 0.3}" width="{w * 0.14}" height="{h * 0.12}" rx="4" fill="{GOLD_LO}" fill-opacity="0.6"/>'
        f'<rect x="{w * 0.76}" y="{h * 0.5}" width="{w * 0.14}" height="{h * 0.12}" rx="4" fill="{GOLD_LO}" fill-opacity="0.6"/>'
        f'<path d="M20 24 Q{w * 0.3} 14 {w * 0.5} 24" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="6" fill="none" '
        f'stroke-linecap="round"/>',
        grad("t", "#FFE27A", GOLD))


def buy_button(name, w, h):
    """The ticket's buy button: a small golden ticket, notched at both ends, with a tear line and a
    star on each stub; the price sits on the middle part."""
    import math
    top, bottom, notch, corner = 8, h - 20, (h - 28) * 0.2, 18
    mid = (top + bottom) / 2

    def outline(x0, y0, x1, y1, n, c):
        return (f'M{x0 + c} {y0} H{x1 - c} Q{x1} {y0} {x1} {y0 + c} V{mid - n} A{n} {n} 0 0 0 {x1} {mid + n} '
                f'V{y1 - c} Q{x1} {y1} {x1 - c} {y1} H{x0 + c} Q{x0} {y1} {x0} {y1 - c} V{mid + n} '
                f'A{n} {n} 0 0 0 {x0} {mid - n} V{y0 + c} Q{x0} {y0} {x0 + c} {y0} Z')

    def star(cx, cy, r):
        return " ".join(f'{cx + (r if k % 2 == 0 else r * 0.45) * math.sin(k * math.pi / 5):.1f},'
                        f'{cy - (r if k % 2 == 0 else r * 0.45) * math.cos(k * math.pi / 5):.1f}' for k in range(10))

    stub = w * 0.15
    parts = [f'<g filter="url(#s)"><path d="{outline(6, top - 4, w - 6, bottom + 4, notch + 4, corner + 4)}" '
             f'fill="{GOLD_LO}"/>',
             f'<path d="{outline(12, top, w - 12, bottom, notch, corner)}" fill="url(#b)"/></g>',
             f'<rect x="{stub + 14}" y="{top + 8}" width="{w - 2 * stub - 28}" height="{h * 0.18}" '
             f'rx="{h * 0.09}" fill="#FFFFFF" fill-opacity="0.45"/>']
    for x in (stub, w - stub):
        parts.append(f'<path d="M{x} {top + 10} V{bottom - 10}" stroke="{GOLD_LO}" stroke-width="4" '
                     f'stroke-dasharray="9 7" stroke-linecap="round"/>')
    for cx in (stub / 2 + 8, w - stub / 2 - 8):
        parts.append(f'<polygon points="{star(cx, mid, (bottom - top) * 0.22)}" fill="#FFF4C2" '
                     f'stroke="{GOLD_LO}" stroke-width="3" stroke-linejoin="round"/>')
    svg(name, w, h, "".join(parts), grad("b", "#FFE78F", GOLD))


def pictures():
    buy_button("fortune_wheel_spin_btn", 400, 132)
    badge("battlepass_task_core_background", "#7FD8F0", LAGOON, LAGOON_LO)
    badge("battlepass_task_not_core_background", "#9BE07F", LEAF, LEAF_LO)
    task_done("battlepass_info_task_done")
    chest("battlepass_chest_base", "#C98A52", WOOD, GOLD, GOLD_LO, LEAF)
    chest("battlepass_chest_second", SILVER, SILVER_LO, "#FFFFFF", SILVER_LO, LAGOON)
    chest("battlepass_chest_third", "#FFE27A", GOLD_LO, "#FFF4C2", GOLD_LO, CORAL)
    ticket("battlepass_golden_ticket", 360, 200)


# ---- templates ----

def rect(pos, size, anchor=(0.5, 0.5)):
    return {"Kind": "RectTransform", "AnchorMin": list(anchor), "AnchorMax": list(anchor), "AnchoredPosition": list(pos),
            "SizeDelta": list(size)}


def node(name, pos, size, comps=(), children=()):
    n = {"Name": name, "Components": [rect(pos, size)] + list(comps)}
    if children:
        n["Children"] = list(children)
    return n


def image(sprite):
    return {"Kind": "Image", "Sprite": {"$sprite": sprite}, "RaycastTarget": False, "PreserveAspect": True}


def label(size, color=INK, wrap=True, **extra):
    d = {"Kind": "Text", "Size": size, "Color": color, "RaycastTarget": False, "Wrap": wrap, "AutoSize": True,
         "MinSize": 18, "MaxSize": size}
    d.update(extra)
    return d


def white(size, outline, **extra):
    return label(size, "#FFFFFF", OutlineWidth=0.09, OutlineColor=outline, ShadowOffset=[0, -0.04],
                 ShadowColor="#3A2A1E66", **extra)


def use(template, name, pos, size):
    return {"Template": template, "Name": name, "Overrides": {"": {"Components": [rect(pos, size)]}}}


def save(n):
    os.makedirs(TEMPLATES, exist_ok=True)
    with open(os.path.join(TEMPLATES, n["Name"] + ".json"), "w") as f:
        json.dump(n, f, indent=1)
        f.write("\n")


def ticket_popup():
    slots = []
    for i, (x, sprite) in enumerate([(-300, "battlepass_premium_car_icon"), (0, "battlepass_chest_third"),
                                     (300, "battlepass_chest_second")]):
        # Picture and caption stand clear of the buy pill below them.
        slots.append(node(f"Slot{i + 1}", (x, -40), (240, 200), [image(sprite)]))
        slots.append(node(f"TextSlot{i + 1}", (x, -185), (270, 90), [label(28)]))
    save({"Name": "BattlepassTicketPopup", "Components": [rect((0, 0), (1120, 760))], "Children": [
        {"Template": "PopupFrame"},
        node("TextHeader", (0, 376), (520, 80), [white(52, "#0B4A66", wrap=False)]),
        node("Ticket", (-380, 180), (220, 122), [image("battlepass_golden_ticket")]),
        node("TextUnderHeader", (110, 180), (700, 100), [label(32)]),
        node("TextColumns1", (-270, 100), (420, 60), [label(30, GOLD_LO)]),
        node("TextColumns2", (270, 100), (420, 60), [label(30, LEAF_LO)]),
        *slots,
        {"Template": "BtnPillGold", "Name": "BtnBuy", "Overrides": {
            "": {"Components": [rect((0, -300), (380, 120))]},
            "Image": {"Components": [{"Kind": "Image", "Sprite": {"$sprite": "fortune_wheel_spin_btn"}, "Type": "Simple"}]}}},
        use("BtnClose", "BtnClose", (510, 330), (124, 124)),
    ]})


def info_popup():
    steps = [(-360, 120, "battlepass_info_task_done"), (0, 120, "battlepass_chest_base"),
             (360, 120, "battlepass_info_car"), (-180, -140, "battlepass_golden_ticket"),
             (180, -140, "battlepass_chest_third")]
    # The frame's ribbon carries the page's title.
    children = [{"Template": "PopupFrame"}]
    for i, (x, y, sprite) in enumerate(steps):
        children.append(node(f"Step{i + 1}", (x, y + 60), (170, 130), [image(sprite)]))
        children.append(node(f"text_{i + 1}", (x, y - 50), (330, 100), [label(26)]))
    save({"Name": "BattlepassInfographicPopup", "Components": [rect((0, 0), (1160, 720))], "Children": children})


def reward_popup():
    save({"Name": "RewardBattlepassPopup", "Components": [rect((0, 0), (0, 0))], "Children": [
        node("LeftContainer", (-560, 0), (560, 900), [], [
            node("Ticket", (40, -60), (420, 240), [image("battlepass_golden_ticket")])]),
        node("RightContainer", (250, 10), (1160, 900), [], [
            node("TitleText", (0, 350), (1060, 150), [white(84, GOLD_LO, wrap=False)]),
            node("SubtitleText", (0, 250), (1060, 80), [white(44, "#0B4A66")]),
            node("RewardItemsContainer", (0, -110), (1060, 420),
                 [{"Kind": "HorizontalLayout", "Spacing": 40, "ChildAlignment": "MiddleCenter"}])]),
        node("TapToContinue", (250, -440), (900, 80), [white(44, "#0B4A66", wrap=False)]),
    ]})


if __name__ == "__main__":
    pictures()
    ticket_popup()
    info_popup()
    reward_popup()
