#!/usr/bin/env python3
"""Writes the two levels roads, "Indonesia" and "Garden", into ../pictures, ../settings and
../templates: each road's ground picture (one screen, 19.2 x 10.8 world units at 100 pixels a
unit), its chests, its views and world settings, its levels settings and level files (the road's
own order of deals of the main road's level layouts), and the road's reward popup with one chest
per reward id. Chest views are named after the level markers of their levels. Run from this folder.
"""
import json
import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
LEVELS = os.path.join(HERE, "..", "..", "levels", "settings")
W, H = 1920, 1080
# The ground runs on past both sides of the design screen, so that a 2400 x 1080 window shows
# sea or lawn to its edges; the road itself keeps to the design screen.
GW = 2400
OX = (GW - W) // 2
INK, WOOD, WOOD_LO, GOLD, GOLD_LO = "#3A2A1E", "#9A5B2E", "#6B3A19", "#FFC533", "#A8620F"
SHADOW = ('<filter id="s" x="-20%" y="-20%" width="140%" height="150%"><feGaussianBlur in="SourceAlpha" '
          'stdDeviation="4"/><feOffset dy="5"/><feComponentTransfer><feFuncA type="linear" slope="0.35"/>'
          '</feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')

# Marker spots in pixels of the ground picture (top-left of the marker badge), in level order,
# and the levels whose chest stands beside their marker.
ROADS = {
    "Indonesia": {
        "prefix": "road_indonesia",
        "path": [(190, 860), (420, 900), (640, 820), (760, 640), (560, 520), (330, 430), (420, 250),
                 (700, 210), (960, 330), (1140, 520), (1380, 600), (1600, 430)],
        "chests": {4: "S", 8: "M", 12: "L"},
        # main-road layouts dealt on this road, in order
        "layouts": [2, 3, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16],
    },
    "Garden": {
        "prefix": "road_garden",
        "path": [(180, 300), (400, 220), (640, 260), (820, 420), (640, 580), (420, 700), (600, 880),
                 (880, 900), (1120, 780), (1280, 600), (1460, 440), (1680, 560)],
        "chests": {3: "S", 7: "M", 12: "L"},
        "layouts": [4, 6, 8, 9, 11, 13, 12, 15, 17, 16, 19, 21],
    },
}
CHEST_REWARDS = {
    "S": [{"Type": "Coins", "Count": 150}, {"Type": "Booster", "Count": 1, "Id": "Undo"}],
    "M": [{"Type": "Coins", "Count": 300}, {"Type": "Booster", "Count": 1, "Id": "Joker"},
          {"Type": "LivesInfin", "Count": 1800}],
    "L": [{"Type": "Coins", "Count": 600}, {"Type": "Booster", "Count": 2, "Id": "Joker"},
          {"Type": "Booster", "Count": 1, "Id": "AdditionalCard"}, {"Type": "LivesInfin", "Count": 3600}],
}
UNIT = 100.0
# The markers and chests keep to the middle 14.4 units, which a 4:3 screen still shows whole; the
# ground reaches the sides of a 16:9 one.
SAFE_LEFT, SAFE_WIDTH = 300, 1060


def safe(points):
    lo = min(x for x, _ in points)
    hi = max(x for x, _ in points)
    return [(round(SAFE_LEFT + (x - lo) * SAFE_WIDTH / (hi - lo)), y) for x, y in points]


def write(folder, name, text):
    with open(os.path.join(ROOT, folder, name), "w") as f:
        f.write(text)


def write_json(folder, name, data):
    write(folder, name + ".json", json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def path_d(points, dx=55, dy=-45):
    # A smooth trail through the marker spots (the badge's middle lies right of and below its corner).
    pts = [(x + dx, y - dy) for x, y in points]
    d = f"M{pts[0][0]} {pts[0][1]}"
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        d += f" Q{x0 + (x1 - x0) * 0.1} {y1 - (y1 - y0) * 0.1} {mx} {my} T{x1} {y1}"
    return d


def done_stamps(points, dx=55, dy=-45):
    """A worn stone with a green tick in every marker's spot, hidden under the marker until the
    level is passed and its marker leaves the road, so the walked part of the trail reads as done."""
    return "".join(
        f'<g filter="url(#s)"><circle cx="{x + dx}" cy="{y - dy}" r="32" fill="#F6DFA4" stroke="{WOOD}" '
        f'stroke-width="5"/><path d="M{x + dx - 15} {y - dy + 1} l10 11 l20 -23" stroke="#5CB947" stroke-width="9" '
        f'fill="none" stroke-linecap="round" stroke-linejoin="round"/></g>' for x, y in points)


def palm(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})" filter="url(#s)">'
            f'<path d="M0 0 Q-10 -80 12 -170" stroke="#7A4A26" stroke-width="16" fill="none" stroke-linecap="round"/>'
            + "".join(f'<path d="M12 -170 q{a} {b} {c} {e}" stroke="#2F8F3A" stroke-width="22" fill="none" '
                      f'stroke-linecap="round"/>' for a, b, c, e in
                      [(-60, -30, -110, 20), (60, -30, 110, 20), (-40, -60, -90, -50), (40, -60, 90, -50),
                       (0, -50, 5, -80)])
            + '<circle cx="8" cy="-160" r="9" fill="#6B3A19"/><circle cx="20" cy="-158" r="9" fill="#6B3A19"/></g>')


def indonesia_ground(points):
    sea = ('<linearGradient id="sea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1FB5C9"/>'
           '<stop offset="1" stop-color="#0F7F9E"/></linearGradient>'
           '<linearGradient id="land" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7CCB4E"/>'
           '<stop offset="1" stop-color="#4FA43B"/></linearGradient>')
    island = ("M80 1080 L60 760 Q40 560 180 420 Q250 180 520 130 Q820 80 1080 200 Q1320 260 1500 300 "
              "Q1760 320 1840 480 Q1900 640 1800 800 Q1700 1000 1500 1080 Z")
    body = (f'<rect x="{-OX}" width="{GW}" height="{H}" fill="url(#sea)"/>'
            + "".join(f'<path d="M{x} {y} q30 -14 60 0 t60 0" stroke="#BDEFF5" stroke-width="5" fill="none" '
                      f'stroke-linecap="round" opacity="0.7"/>' for x, y in
                      [(60, 90), (1560, 120), (1700, 980), (90, 300), (1250, 60), (1780, 240), (-200, 180),
                       (-150, 620), (-220, 940), (1990, 120), (2040, 560), (1980, 860)])
            # rocks out at sea on the wide screens
            + '<g filter="url(#s)"><ellipse cx="-130" cy="420" rx="46" ry="26" fill="#8C8C96"/>'
            '<ellipse cx="-140" cy="410" rx="30" ry="14" fill="#B4B4BE"/><ellipse cx="2080" cy="720" rx="52" ry="28" '
            'fill="#8C8C96"/><ellipse cx="2070" cy="708" rx="34" ry="15" fill="#B4B4BE"/></g>'
            + f'<path d="{island}" fill="#F2D68A" transform="translate(-20 -18) scale(1.02)"/>'
            + f'<path d="{island}" fill="url(#land)"/>'
            # rice terraces
            + "".join(f'<path d="M{1180 + i * 8} {700 + i * 46} q180 -40 360 0" stroke="#9BD86A" '
                      f'stroke-width="22" fill="none" stroke-linecap="round"/>' for i in range(5))
            # a volcano below the terraces, clear of the counters and the road's timer along the top
            + '<g transform="translate(440 830)"><path d="M860 200 L960 70 L1010 70 L1120 210 Z" fill="#8C6A4A"/>'
            '<path d="M940 96 L960 70 L1010 70 L1030 96 Q985 112 940 96 Z" fill="#5C3E2A"/>'
            '<circle cx="990" cy="52" r="18" fill="#E9E2DA" opacity="0.8"/><circle cx="1012" cy="30" r="14" '
            'fill="#E9E2DA" opacity="0.6"/></g>'
            # the trail
            + f'<path d="{path_d(points)}" stroke="#E3C27A" stroke-width="46" fill="none" stroke-linecap="round" '
              f'stroke-linejoin="round"/>'
            + f'<path d="{path_d(points)}" stroke="#CFA85C" stroke-width="8" fill="none" stroke-dasharray="2 26" '
              f'stroke-linecap="round"/>'
            + done_stamps(points)
            # a pagoda at the terraces' end, inside the middle that a 4:3 screen shows
            + '<g filter="url(#s)" transform="translate(-150 -60)"><rect x="1700" y="700" width="90" height="110" fill="#C0392B"/>'
            '<path d="M1670 710 L1745 650 L1820 710 Z" fill="#6B3A19"/><path d="M1680 660 L1745 605 L1810 660 Z" '
            'fill="#6B3A19"/><rect x="1732" y="750" width="26" height="60" fill="#3A2A1E"/></g>'
            + palm(150, 700, 1.0) + palm(900, 560, 0.9) + palm(1300, 420, 0.85) + palm(300, 250, 0.8)
            + palm(1720, 420, 0.9) + palm(1080, 980, 1.1))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{GW}" height="{H}" viewBox="{-OX} 0 {GW} {H}">'
            f'<defs>{SHADOW}{sea}</defs>{body}</svg>\n')


def flower(x, y, color):
    return ("".join(f'<circle cx="{x + dx}" cy="{y + dy}" r="11" fill="{color}"/>'
                    for dx, dy in [(-10, 0), (10, 0), (0, -10), (0, 10)])
            + f'<circle cx="{x}" cy="{y}" r="8" fill="#FFE066"/>')


def garden_ground(points):
    defs = ('<linearGradient id="lawn" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8ED65A"/>'
            '<stop offset="1" stop-color="#5FB340"/></linearGradient>'
            '<radialGradient id="pond" cx="0.5" cy="0.4" r="0.6"><stop offset="0" stop-color="#7FD6E8"/>'
            '<stop offset="1" stop-color="#2B8FB0"/></radialGradient>')
    stripes = "".join(f'<rect x="{-OX}" y="{y}" width="{GW}" height="60" fill="#FFFFFF" opacity="0.05"/>'
                      for y in range(0, H, 120))
    beds = ""
    for bx, by, colors in [(120, 520, ["#E84A5F", "#FF8A5C"]), (1400, 160, ["#B167D6", "#FF6FA3"]),
                           (1000, 560, ["#FFB03B", "#E84A5F"]), (1560, 820, ["#FF6FA3", "#FFFFFF"])]:
        beds += (f'<g filter="url(#s)"><ellipse cx="{bx + 110}" cy="{by + 60}" rx="130" ry="62" fill="#7A4A26"/>'
                 + "".join(flower(bx + 30 + i * 45, by + 40 + (i % 2) * 36, colors[i % 2]) for i in range(5))
                 + '</g>')
    hedges = "".join(f'<rect x="{x}" y="{y}" width="{w}" height="56" rx="28" fill="#2F7F3A" filter="url(#s)"/>'
                     for x, y, w in [(-OX, 0, 700 + OX), (900, 0, 1020 + OX), (-OX, 1024, 340 + OX), (1780, 300, 140),
                                     (1700, 1024, 220 + OX)])
    pond = ('<ellipse cx="1120" cy="300" rx="190" ry="110" fill="#C9B99A"/>'
            '<ellipse cx="1120" cy="296" rx="172" ry="96" fill="url(#pond)"/>'
            '<ellipse cx="1060" cy="280" rx="34" ry="16" fill="#4FA43B"/><ellipse cx="1180" cy="320" rx="28" '
            'ry="13" fill="#4FA43B"/>' + flower(1060, 276, "#FF9EC4"))
    gazebo = ('<g filter="url(#s)"><rect x="220" y="790" width="160" height="110" fill="#F5EBDD"/>'
              '<path d="M190 800 L300 720 L410 800 Z" fill="#C0392B"/><rect x="280" y="830" width="40" height="70" '
              'fill="#9A5B2E"/></g>')
    trail = (f'<path d="{path_d(points)}" stroke="#D9CBB0" stroke-width="50" fill="none" stroke-linecap="round" '
             f'stroke-linejoin="round"/>'
             f'<path d="{path_d(points)}" stroke="#B8A582" stroke-width="10" fill="none" stroke-dasharray="18 22" '
             f'stroke-linecap="round"/>')
    trees = "".join(f'<g filter="url(#s)"><rect x="{x - 10}" y="{y}" width="20" height="60" fill="#7A4A26"/>'
                    f'<circle cx="{x}" cy="{y - 20}" r="{r}" fill="#3E9B45"/><circle cx="{x - r / 2}" cy="{y}" '
                    f'r="{r * 0.7}" fill="#4FA43B"/></g>' for x, y, r in
                    [(80, 170, 60), (1800, 180, 70), (1820, 1000, 60), (760, 1000, 55), (980, 860, 40),
                     (-140, 420, 70), (-110, 800, 60), (2060, 480, 70), (2040, 820, 64)])
    body = f'<rect x="{-OX}" width="{GW}" height="{H}" fill="url(#lawn)"/>{stripes}{hedges}{pond}{trail}{beds}{done_stamps(points)}{gazebo}{trees}'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{GW}" height="{H}" viewBox="{-OX} 0 {GW} {H}">'
            f'<defs>{SHADOW}{defs}</defs>{body}</svg>\n')


def chest_svg(size, opened):
    # Seen from the front: a rounded lid over a box, gold bands and a lock; open, the lid stands
    # back and the gold shines out.
    w = {"S": 120, "M": 140, "L": 160}[size]
    h = int(w * 0.9)
    lid = int(h * 0.42)
    grads = ('<linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#CA834F"/>'
             f'<stop offset="1" stop-color="{WOOD_LO}"/></linearGradient>'
             '<radialGradient id="g" cx="0.5" cy="0.6" r="0.6"><stop offset="0" stop-color="#FFF6C2"/>'
             f'<stop offset="1" stop-color="{GOLD}" stop-opacity="0"/></radialGradient>')
    box = (f'<rect x="{w * 0.08}" y="{lid}" width="{w * 0.84}" height="{h - lid - 8}" rx="{w * 0.05}" fill="url(#b)" '
           f'stroke="{WOOD_LO}" stroke-width="4"/>'
           f'<rect x="{w * 0.2}" y="{lid}" width="{w * 0.1}" height="{h - lid - 8}" fill="{GOLD}" stroke="{GOLD_LO}" '
           f'stroke-width="2"/><rect x="{w * 0.7}" y="{lid}" width="{w * 0.1}" height="{h - lid - 8}" fill="{GOLD}" '
           f'stroke="{GOLD_LO}" stroke-width="2"/>')
    if opened:
        top = (f'<ellipse cx="{w / 2}" cy="{lid}" rx="{w * 0.6}" ry="{lid * 0.9}" fill="url(#g)"/>'
               f'<path d="M{w * 0.1} {lid} L{w * 0.16} {lid * 0.25} Q{w / 2} {-lid * 0.1} {w * 0.84} {lid * 0.25} '
               f'L{w * 0.9} {lid} Z" fill="{WOOD}" stroke="{WOOD_LO}" stroke-width="4"/>'
               f'<ellipse cx="{w / 2}" cy="{lid + 2}" rx="{w * 0.38}" ry="{h * 0.08}" fill="{GOLD}" stroke="{GOLD_LO}" '
               f'stroke-width="2"/>')
    else:
        top = (f'<path d="M{w * 0.06} {lid + 4} Q{w * 0.06} 6 {w / 2} 6 Q{w * 0.94} 6 {w * 0.94} {lid + 4} Z" '
               f'fill="url(#b)" stroke="{WOOD_LO}" stroke-width="4"/>'
               f'<rect x="{w * 0.06}" y="{lid - 6}" width="{w * 0.88}" height="12" fill="{GOLD}" stroke="{GOLD_LO}" '
               f'stroke-width="2"/><rect x="{w * 0.42}" y="{lid - 12}" width="{w * 0.16}" height="{h * 0.24}" rx="6" '
               f'fill="{GOLD}" stroke="{GOLD_LO}" stroke-width="2"/><circle cx="{w / 2}" cy="{lid + 6}" r="5" '
               f'fill="{INK}"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs>{SHADOW}{grads}</defs><g filter="url(#s)">{box}{top}</g></svg>\n')


def rect(x, y, w, h):
    return {"Kind": "RectTransform", "AnchorMin": [0.5, 0.5], "AnchorMax": [0.5, 0.5], "AnchoredPosition": [x, y],
            "SizeDelta": [w, h]}


def popup_chest(index, size):
    px = {"S": 300, "M": 340, "L": 380}[size]
    image = lambda name, sprite, active: {
        "Name": name, "Active": active,
        "Components": [rect(0, 0, px, px * 0.9), {"Kind": "Image", "Sprite": {"$sprite": sprite},
                                                   "RaycastTarget": False}]}
    return {"Name": f"Chest{index}", "Components": [rect(0, -80, px, px * 0.9)],
            "Children": [image("Closed", f"road_chest_{size.lower()}", True),
                         image("Opened", f"road_chest_{size.lower()}_open", False),
                         {"Name": "RewardsContainer",
                          "Components": [rect(0, px * 0.75, 900, 200),
                                         {"Kind": "HorizontalLayout", "Spacing": 30,
                                          "ChildAlignment": "MiddleCenter"}]},
                         # The line under the chest that asks for the tap, as the reward popups do.
                         {"Name": "TapToContinue",
                          "Components": [rect(0, -px * 0.45 - 110, 900, 70),
                                         {"Kind": "Text", "Size": 46, "Color": "#FFFFFF", "OutlineWidth": 0.08,
                                          "OutlineColor": "#3A2A1E", "RaycastTarget": False, "Wrap": False,
                                          "AutoSize": True, "MinSize": 23, "MaxSize": 46}]}]}


def main():
    features = {}
    for size in "SML":
        for opened in (False, True):
            name = f"road_chest_{size.lower()}" + ("_open" if opened else "")
            write("pictures", name + ".svg", chest_svg(size, opened))
            features[name] = {"Pivot": [0, 1]}
    most_levels = 0
    for road, spec in ROADS.items():
        prefix = spec["prefix"]
        points = safe(spec["path"])
        ground = prefix + "_ground"
        draw = indonesia_ground if road == "Indonesia" else garden_ground
        write("pictures", ground + ".svg", draw(points))
        features[ground] = {"Pivot": [0, 1]}
        left, top = -W / UNIT / 2, H / UNIT / 2
        views = [{"Id": ground, "Type": "Texture", "X": -GW / UNIT / 2, "Y": top, "Width": GW / UNIT,
                  "Height": H / UNIT}]
        levels = []
        for number, (x, y) in enumerate(points, start=1):
            vx, vy = round(left + x / UNIT, 2), round(top - y / UNIT, 2)
            views.append({"Id": f"level{number}", "Type": "LevelMarker", "X": vx, "Y": vy, "Width": 1.1,
                          "Height": 1.1})
            level = {"Number": number, "LevelMarker": ""}
            if number in spec["chests"]:
                size = spec["chests"][number]
                chest = f"{prefix}_chest_{number}"
                # the chest's picture is its view's id
                shutil.copyfile(os.path.join(ROOT, "pictures", f"road_chest_{size.lower()}.svg"),
                                os.path.join(ROOT, "pictures", chest + ".svg"))
                features[chest] = {"Pivot": [0, 1], "Scale": 0.8}
                views.append({"Id": chest, "Type": "Chest", "X": round(vx + 1.0, 2), "Y": round(vy + 0.6, 2),
                              "Width": 1.3, "Height": 1.2})
                level["LevelMarker"] = chest
                level["Reward"] = {"Items": CHEST_REWARDS[size]}
            levels.append(level)
            source = os.path.join(LEVELS, f"level_{spec['layouts'][number - 1]}.json")
            shutil.copyfile(source, os.path.join(ROOT, "settings", f"{prefix}_{number}.json"))
        most_levels = max(most_levels, len(levels))
        write_json("settings", f"levels_{prefix}_views", {"List": views})
        write_json("settings", f"levels_{prefix}_world_settings", {
            "Files": {"Views": f"levels_{prefix}_views"},
            "Zoom": {"DefaultCameraSize": 5.4, "MaxZoomCamera": 1, "MinZoomCamera": 1, "MouseSpeed": 1,
                     "TouchSpeed": 0.5, "TouchSensitive": 0.001, "IsFree": False, "IsActive": False},
            "FieldSize": {"X": left, "Y": top, "Width": W / UNIT, "Height": H / UNIT, "CameraZ": -10}})
        write_json("settings", f"levels_{prefix}_levels_settings", {
            "NumTotal": len(levels), "LevelNamePrefix": prefix, "IsMainRoad": False,
            "EachLevelReward": {"Items": [{"Type": "Coins", "Count": 50}]},
            "Hints": {"LevelHints": [{"Access": {"Type": "True"}, "Delay": 12}]},
            "BuyMoves": {"Count": 5, "Price": {"Type": "Coins", "Count": 300}},
            "Levels": levels})
    # The reward popup: one chest per reward id (the won level's index on its road).
    chests = []
    for index in range(most_levels):
        sizes = [spec["chests"].get(index + 1) for spec in ROADS.values()]
        size = next((s for s in sizes if s), "S")
        chests.append(popup_chest(index, size))
    write_json("templates", "LevelRoadRewardPopup", {
        "Name": "LevelRoadRewardPopup", "Components": [rect(0, 0, 1200, 900)], "Children": chests})
    write_json("", "feature", {"Dependencies": ["ui_bundle"], "Pictures": features})


if __name__ == "__main__":
    main()
