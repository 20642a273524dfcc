"""Places a story map's views and writes its files: the ground tiles, plants, the buildings of
every upgrade (from the shared props' pictures), the locked ground and the world's settings."""

import json
import math
import os
import re

import map_art

PROPS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "props"))
# Ground and veils are drawn at this fraction of the map's resolution and shown enlarged.
GROUND_SCALE = 2
VEIL_SCALE = 4
CAMERA_Z = -10
# Where a walker's model stands within its view of one unit square: the middle of its feet, below
# and right of the view's corner, which is the walker's place on the map
# (characters/recipes/make_characters.py draws the model there).
WALKER_FEET = (0.5, -0.95)


def svg_size(path):
    with open(path) as f:
        head = f.read(600)
    w = re.search(r'width="([\d.]+)', head)
    h = re.search(r'height="([\d.]+)', head)
    return float(w.group(1)), float(h.group(1))


def inside(polygon, point):
    x, y = point
    result = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (x2 - x1) * (y - y1) / (y2 - y1):
            result = not result
    return result


def distance_to_outline(polygon, point):
    px, py = point
    best = math.inf
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy or 1)))
        best = min(best, math.hypot(px - x1 - t * dx, py - y1 - t * dy))
    return best


def convex_hull(points):
    """The corners of the convex hull of the points, counter-clockwise."""
    ordered = sorted(set(points))
    if len(ordered) < 3:
        return ordered

    def chain(seq):
        out = []
        for p in seq:
            while len(out) >= 2 and ((out[-1][0] - out[-2][0]) * (p[1] - out[-2][1]) -
                                     (out[-1][1] - out[-2][1]) * (p[0] - out[-2][0])) <= 0:
                out.pop()
            out.append(p)
        return out[:-1]

    return chain(ordered) + chain(ordered[::-1])


def hull_outline(points, step=0.1):
    """Points every `step` along the convex hull of the points."""
    hull = convex_hull(points)
    if len(hull) < 3:
        return hull
    samples = []
    for (x1, y1), (x2, y2) in zip(hull, hull[1:] + hull[:1]):
        n = max(1, int(math.hypot(x2 - x1, y2 - y1) / step))
        samples += [(x1 + (x2 - x1) * k / n, y1 + (y2 - y1) * k / n) for k in range(n)]
    return samples


class World:
    def __init__(self, prefix, left, top, width, height, folder):
        self.prefix = prefix
        self.left, self.top, self.width, self.height = left, top, width, height
        self.folder = os.path.normpath(folder)
        self.pictures = os.path.join(self.folder, "pictures")
        self.templates = os.path.join(self.folder, "templates")
        self.settings = os.path.join(self.folder, "settings")
        for d in (self.pictures, self.templates, self.settings):
            os.makedirs(d, exist_ok=True)
        for d in (self.pictures, self.templates):
            for name in os.listdir(d):
                os.remove(os.path.join(d, name))
        self.back = []    # ground and veils under everything
        self.middle = []  # (base y, view, template) sorted back to front
        self.front = []   # veils over everything
        self.pivots = {}
        self.ground_views = []
        self.lock_views = []
        self.modifies = []
        self.area_list = []
        # Where the walkers roam, as the ground under their feet, and what they must keep clear of:
        # everything that stands on the ground (id and rectangle of its picture) and the water.
        self.area_feet = {}
        self.standing = []
        self.ground_outline = []
        self.water = []
        self.locked = []
        props_config = os.path.join(PROPS, "feature.json")
        self.props_options = {}
        if os.path.exists(props_config):
            with open(props_config) as f:
                self.props_options = json.load(f).get("Pictures", {})
        self.missing = []

    # Views -------------------------------------------------------------------------------------

    def _sprite_template(self, tid, sprite, scale, offset, size):
        return {"tid": tid, "children": [(sprite, offset, scale)], "size": size}

    def ground(self, tiles):
        for tid, x, y, w, h in tiles:
            view = tid.replace("_ground_", "_land_")
            self.pivots[tid] = [0, 1]
            self.back.append(({"Id": view, "Type": "Prefab", "X": x, "Y": y, "Width": w, "Height": h},
                              {"tid": view, "children": [(tid, (0, 0), GROUND_SCALE)]}))
            self.ground_views.append(view)

    def decor(self, view, picture, x, y):
        """A plant whose base stands at (x, y)."""
        path = os.path.join(self.pictures, picture + ".svg")
        if not os.path.exists(path):
            with open(path, "w") as f:
                f.write(PLANTS[picture.split("_", 1)[1]]())
        self.pivots[picture] = [0.5, 0]
        w, h = svg_size(path)
        w, h = w / 100, h / 100
        self.middle.append((y, {"Id": view, "Type": "Prefab", "X": x - w / 2, "Y": y + h, "Width": w, "Height": h},
                            {"tid": view, "children": [(picture, (w / 2, -h), 1)]}))
        if picture.split("_", 1)[1] in PALM_TRUNKS:
            # A palm's picture is mostly its crown overhead: on the ground only its trunk is in the
            # way, up to where the crown hangs over a walker passing behind it.
            (left, right), crown = PALM_TRUNKS[picture.split("_", 1)[1]]
            self.standing.append((view, (x + left, y, x + right, y + crown)))
        else:
            self.standing.append((view, (x - w / 2, y, x + w / 2, y + h)))
        self.ground_views.append(view)

    def anim(self, view, kind, x, y, w, h, base=None, **extra):
        """An animated view whose clip is centred on (x, y); its area covers w by h around it."""
        record = {"Id": view, "Type": kind, "X": x, "Y": y, "Width": w, "Height": h, "OffsetX": -w / 2,
                  "OffsetY": h / 2}
        record.update(extra)
        self.middle.append((y - h / 2 if base is None else base, record, None))

    def flag(self, view, kind, x, y):
        """A flag of the views' skeleton, its pole standing at (x, y)."""
        record = {"Id": view, "Type": kind, "X": x, "Y": y, "Width": 1.2, "Height": 2.2, "OffsetX": -0.2,
                  "OffsetY": 2.2, "PrefabId": "map_flag"}
        self.middle.append((y, record, None))
        self.standing.append((view, (x - 0.2, y, x + 1.0, y + 2.2)))

    def texture(self, view, x, y, w, h, base):
        """A shared picture drawn as it is, its pivot at (x, y)."""
        self.middle.append((base, {"Id": view, "Type": "Texture", "X": x, "Y": y, "Width": w, "Height": h}, None))

    def spots(self, spots, animated=(), extras=None, appears=None):
        """The two views of every upgrade at its spot: ruined and restored, from the shared props."""
        with open(os.path.join(self.settings, f"{self.prefix}_upgrades_settings.json")) as f:
            upgrades = json.load(f)
        self.upgrades = upgrades
        for upgrade in upgrades["List"]:
            stages = upgrade["Stages"]
            if len(stages) != 2 or not stages[0]["Views"] or not stages[1]["Views"]:
                continue
            ruined, restored = stages[0]["Views"][0], stages[1]["Views"][0]
            slug = ruined[len(self.prefix) + 1:-len("_ruined")]
            x, y, prop = spots[slug]
            placed = True
            for view, state in ((ruined, "ruined"), (restored, "restored")):
                picture = f"prop_{prop}_{state}"
                path = os.path.join(PROPS, "pictures", picture + ".svg")
                if not os.path.exists(path):
                    self.missing.append(picture)
                    placed = False
                    continue
                options = self.props_options.get(picture, {})
                scale = options.get("Scale", 1)
                px, py = options.get("Pivot", [0.5, 0.5])
                w, h = svg_size(path)
                w, h = w * scale / 100, h * scale / 100
                self.middle.append((y, {"Id": view, "Type": "Prefab", "X": x - w / 2, "Y": y + h, "Width": w,
                                        "Height": h},
                                    {"tid": view, "children": [(picture, (px * w, -h + py * h), 1)]}))
                self.standing.append((view, (x - w / 2, y, x + w / 2, y + h)))
            for view in (extras or {}).get(slug, []):
                if view not in stages[1]["Views"]:
                    stages[1]["Views"].append(view)
            if not placed:
                continue
            if slug in animated:
                # The landmarks shimmer over their ruin, then stand restored.
                appear = (appears or {}).get(slug)
                if not appear:
                    appear = f"{self.prefix}_{slug}_appear"
                    self.anim(appear, "AnimModify", x, y + 1.2, 3, 3, base=y - 0.01)
                self.modifies.append({"Type": "Appear", "View": restored, "CameraOffset": {"x": 0, "y": 0},
                                      "CameraZoom": 0, "From": [ruined], "By": [ruined, appear],
                                      "To": [restored] + (extras or {}).get(slug, [])})
            else:
                # The restored building fades in over the ruin while the camera looks at it.
                self.modifies.append({"Type": "Appear", "View": restored, "CameraOffset": {"x": 0, "y": 0},
                                      "CameraZoom": 0, "From": [ruined], "By": [],
                                      "To": [restored] + (extras or {}).get(slug, [])})

    def lock(self, view, polygon):
        """Ground that opens with the map's lock upgrade: a tap mask and a veil over it."""
        xs = [p[0] for p in polygon]
        ys = [p[1] for p in polygon]
        x0, x1 = max(min(xs), self.left), min(max(xs), self.left + self.width)
        y0, y1 = max(min(ys), self.top - self.height), min(max(ys), self.top)
        w, h = x1 - x0, y1 - y0
        # The mask: black where the ground is locked. Ten texels a unit are plenty for a tap.
        texel = 10
        pts = " ".join(f"{(px - x0) * texel:.1f},{(y1 - py) * texel:.1f}" for px, py in polygon)
        with open(os.path.join(self.pictures, view + ".svg"), "w") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * texel:.0f}" height="{h * texel:.0f}">'
                    f'<rect width="100%" height="100%" fill="#FFFFFF"/><polygon points="{pts}" fill="#000000"/></svg>\n')
        self.pivots[view] = [0, 1]
        self.front.append(({"Id": view, "Type": "LockedArea", "X": x0, "Y": y1, "Width": w, "Height": h}, None))
        veil = view + "_veil"
        picture = view + "_veil_art"
        # The veil's clumps spill over the locked edge, so its picture has room around it.
        margin = 1.5
        vx0, vy1 = max(x0 - margin, self.left), min(y1 + margin, self.top)
        vw = min(x1 + margin, self.left + self.width) - vx0
        vh = vy1 - max(y0 - margin, self.top - self.height)
        with open(os.path.join(self.pictures, picture + ".svg"), "w") as f:
            f.write(VEILS[self.prefix](polygon, vx0, vy1, vw, vh))
        self.pivots[picture] = [0, 1]
        self.front.append(({"Id": veil, "Type": "Prefab", "X": vx0, "Y": vy1, "Width": vw, "Height": vh},
                           {"tid": veil, "children": [(picture, (0, 0), VEIL_SCALE)]}))
        self.lock_views = [view, veil]
        self.locked = polygon
        self.modifies.append({"Type": "Disappear", "View": veil, "CameraOffset": {"x": 0, "y": 0}, "CameraZoom": 0,
                              "From": [veil], "By": [], "To": []})

    def areas(self, areas, ground, water=(), margin=0.4):
        """Where the walkers roam. Each area is the ground their feet may tread; a walk between two
        of its points goes straight, so the whole of its convex hull must keep `margin` inside
        `ground`, the outline of the land. `water` lists what flows over the land (creeks, falls)
        as lines with their half width. The files hold the places of the walkers' views."""
        self.ground_outline, self.water, self.margin = ground, list(water), margin
        for aid, points in areas.items():
            for x, y in hull_outline(points):
                if not inside(ground, (x, y)) or distance_to_outline(ground, (x, y)) < margin:
                    raise ValueError(f"{aid}: a walk through ({x:.2f}, {y:.2f}) would leave the land")
            self.area_feet[aid] = list(points)
            self.area_list.append({"Id": aid, "Points": [{"x": round(x - WALKER_FEET[0], 3),
                                                          "y": round(y - WALKER_FEET[1], 3)} for x, y in points]})

    def check_walkers(self, resident_views, clearance=0.1):
        """Every walk a resident may take keeps its feet on open land, and so does every area, to
        any point of which a tap may send the raccoon. A walker goes straight from
        its spawn to a point of one of its areas and on between points of its areas, so all its
        walks lie within the convex hull of those points: that hull must keep inside the land,
        clear of the water, of the locked ground, of every picture of something standing on the
        ground (whichever stage of its upgrade shows) and of the residents who keep to a spot.
        Standing behind a building or on a garden bed is as wrong as standing in the sea, since
        the residents are drawn over everything."""
        path = os.path.join(self.folder, "..", "characters", "settings", f"{self.prefix}_characters.json")
        if not os.path.exists(path):
            return
        with open(path) as f:
            characters = json.load(f)["List"]
        places = {v["Id"]: v for v in resident_views}
        standing = list(self.standing)
        walkers = []
        for character in characters:
            views = [places[v["Id"]] for v in character.get("Views", []) if v["Id"] in places]
            if character.get("Type") != "Character3D":
                standing += [(v["Id"], (v["X"], v["Y"] - v["Height"], v["X"] + v["Width"], v["Y"])) for v in views]
                continue
            areas = set()

            def collect(act):
                if act.get("Type") == "MoveCharacterToArea":
                    areas.add(act.get("Value", ""))
                for child in act.get("Children", []):
                    collect(child)

            for behaviour in character.get("Behaviours", []):
                for child in behaviour.get("Children", []):
                    collect(child.get("Act", {}))
            spawns = [(p["Position"]["x"] + WALKER_FEET[0], p["Position"]["y"] + WALKER_FEET[1])
                      for spawn in character.get("Spawn", []) for p in spawn.get("Points", [])]
            if not areas:
                # Keeps to its spot: its body there is in the way of the others.
                standing += [(v["Id"], (v["X"], v["Y"] - 1, v["X"] + 1, v["Y"])) for v in views]
                continue
            missing = areas - set(self.area_feet)
            if missing:
                raise ValueError(f"{character['Id']} roams areas the map does not have: {sorted(missing)}")
            walkers.append((character, spawns + [p for a in sorted(areas) for p in self.area_feet[a]]))
        # A tap sends the raccoon's feet to any point of any area, whoever roams it.
        walkers += [({"Id": f"a tap in {aid}"}, points) for aid, points in self.area_feet.items()]
        faults = []
        for character, points in walkers:
            own = {v["Id"] for v in character.get("Views", [])}
            hull = convex_hull(points)
            outline = hull_outline(points) + hull

            def fault(what, point):
                faults.append(f"{character['Id']}: a walk through ({point[0]:.2f}, {point[1]:.2f}) {what}")

            for point in outline:
                if not inside(self.ground_outline, point) or \
                        distance_to_outline(self.ground_outline, point) < self.margin:
                    fault("would leave the land", point)
                    break
            for line, half in self.water:
                crossing = [p for p in map_art.along(line, 0.1) if inside(hull, p)]
                near = [p for p in outline if min(distance_to_outline([a, b], p) for a, b in zip(line, line[1:]))
                        < half + self.margin]
                if crossing or near:
                    fault("would wade through the water", (crossing or near)[0])
            if self.locked:
                locked = [p for p in outline if inside(self.locked, p)]
                if locked:
                    fault("would enter the locked ground", locked[0])
            for view, (x0, y0, x1, y1) in standing:
                if view in own:
                    continue
                x0, y0, x1, y1 = x0 - clearance, y0 - clearance, x1 + clearance, y1 + clearance
                hits = [p for p in outline if x0 < p[0] < x1 and y0 < p[1] < y1]
                hits += [c for c in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)) if inside(hull, c)]
                if hits:
                    fault(f"would stand on {view}", hits[0])
        if faults:
            raise ValueError("walkers out of place:\n  " + "\n  ".join(faults))

    # Files -------------------------------------------------------------------------------------

    def always(self, view):
        """A view of the ground upgrade, drawn whatever the stages."""
        self.ground_views.append(view)

    def finish(self, zoom, upgrade_ids, first_upgrade, anims=""):
        base_id, lock_id = upgrade_ids
        self.middle.sort(key=lambda item: -item[0])
        entries = self.back + [(v, t) for _, v, t in self.middle] + self.front
        views = []
        for order, (view, template) in enumerate(entries):
            views.append(view)
            if template is None:
                continue
            children = []
            for k, (sprite, (ox, oy), scale) in enumerate(template["children"]):
                children.append({"Name": sprite, "Position": [round(ox, 3), round(oy, 3), 0],
                                 "Scale": [scale, scale],
                                 "Components": [{"Kind": "SpriteRenderer", "Sprite": {"$sprite": sprite},
                                                 "SortingOrder": order}]})
            map_art.write_json(os.path.join(self.templates, template["tid"] + ".json"),
                               {"Name": template["tid"], "Children": children})
        p = self.prefix
        # The map's residents (characters, their bubbles) come from the characters' recipe and
        # stand over everything placed here.
        residents = {"Views": [], "Files": {}, "Dependencies": []}
        residents_file = os.path.join(self.folder, "..", "characters", "recipes", f"{p}_residents.json")
        if os.path.exists(residents_file):
            with open(residents_file) as f:
                residents = json.load(f)
        views += residents["Views"]
        self.check_walkers(residents["Views"])
        map_art.write_json(os.path.join(self.settings, f"{p}_views.json"), {"List": views})
        map_art.write_json(os.path.join(self.settings, f"{p}_views_modify.json"), {"List": self.modifies})
        map_art.write_json(os.path.join(self.settings, f"{p}_areas.json"), {"List": self.area_list})
        # The story's scripts are written by hand in the acts file: only a missing one starts empty.
        acts_file = os.path.join(self.settings, f"{p}_acts.json")
        if not os.path.exists(acts_file):
            map_art.write_json(acts_file, {"List": []})
        map_art.write_json(os.path.join(self.settings, f"{p}_world_settings.json"), {
            "Files": {"Acts": [f"{p}_acts"], "Anims": anims, "Views": f"{p}_views", "ViewsModify": f"{p}_views_modify",
                      "Speeches": residents["Files"].get("Speeches", ""),
                      "Characters": residents["Files"].get("Characters", ""), "Areas": f"{p}_areas"},
            "Zoom": zoom,
            "FieldSize": {"X": self.left, "Y": self.top, "Width": self.width, "Height": self.height,
                          "CameraZ": CAMERA_Z},
        })
        for upgrade in self.upgrades["List"]:
            if upgrade["Id"] == base_id:
                upgrade["Stages"][0]["Views"] = self.ground_views
            elif upgrade["Id"] == lock_id:
                upgrade["Stages"][0]["Views"] = self.lock_views
        map_art.write_json(os.path.join(self.settings, f"{p}_upgrades_settings.json"), self.upgrades)
        # The world's other files come with its settings: the animations file, the animated views'
        # template and clips, and the map's own templates.
        feature = {"Dependencies": ["worldmap_views_bundle", "worldmap_map_bundle"] + residents["Dependencies"],
                   "Pictures": {k: {"Pivot": v} for k, v in sorted(self.pivots.items())}}
        map_art.write_json(os.path.join(self.folder, "feature.json"), feature)
        if self.missing:
            print("props not drawn yet:", " ".join(sorted(set(self.missing))))
        print(f"{p}: {len(views)} views, {len(self.modifies)} modifies")


# Plants ------------------------------------------------------------------------------------------

def palm(tall=False, crown=True):
    h = 320 if tall else 250
    lean = 22 if tall else -18
    trunk = (f'<path d="M{95},{h} C{92},{h * 0.6} {100 + lean * 0.6},{h * 0.35} {100 + lean},{95}" '
             f'stroke="#6E4220" stroke-width="18" fill="none" stroke-linecap="round"/>'
             f'<path d="M{95},{h} C{92},{h * 0.6} {100 + lean * 0.6},{h * 0.35} {100 + lean},{95}" '
             f'stroke="#9A5B2E" stroke-width="12" fill="none" stroke-linecap="round"/>')
    rings = "".join(f'<path d="M{88 + lean * t * 0.9:.0f},{h - (h - 95) * t:.0f} h14" stroke="#6E4220" '
                    f'stroke-width="3" stroke-linecap="round"/>' for t in (0.15, 0.3, 0.45, 0.6, 0.75))
    cx, cy = 100 + lean, 95
    leaves = ""
    for angle, length, color in [(200, 95, "#1F6B45"), (340, 95, "#1F6B45"), (160, 85, "#3E9A45"),
                                 (20, 85, "#3E9A45"), (250, 70, "#2F8A52"), (290, 70, "#2F8A52"),
                                 (120, 75, "#5CB947"), (60, 75, "#5CB947"), (90, 55, "#7FCE5A")]:
        a = math.radians(angle)
        ex, ey = cx + math.cos(a) * length, cy - math.sin(a) * length * 0.75
        mx, my = cx + math.cos(a) * length * 0.5, cy - math.sin(a) * length * 0.75 * 0.5 - 18
        leaves += (f'<path d="M{cx},{cy} Q{mx:.0f},{my:.0f} {ex:.0f},{ey:.0f} Q{mx + 6:.0f},{my + 14:.0f} '
                   f'{cx},{cy} Z" fill="{color}" stroke="#17502F" stroke-width="2"/>')
    nuts = f'<circle cx="{cx - 7}" cy="{cy + 8}" r="8" fill="#6E4220"/><circle cx="{cx + 6}" cy="{cy + 10}" r="7" fill="#7A4A26"/>'
    shadow = f'<ellipse cx="95" cy="{h - 4}" rx="40" ry="9" fill="#10301E" opacity="0.3"/>'
    if not crown:
        leaves = nuts = ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="220" height="{h}">{shadow}{trunk}{rings}'
            f'{leaves}{nuts}</svg>\n')


def clock_post():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="260">'
            '<ellipse cx="60" cy="254" rx="36" ry="6" fill="#10301E" opacity="0.3"/>'
            '<rect x="50" y="90" width="20" height="165" rx="4" fill="#6E4220"/>'
            '<rect x="54" y="90" width="6" height="165" fill="#9A5B2E"/>'
            '<rect x="30" y="236" width="60" height="18" rx="6" fill="#8C8577" stroke="#5E574B" stroke-width="3"/>'
            '<path d="M10,40 L60,4 L110,40 Z" fill="#F0564A" stroke="#A8332A" stroke-width="4" stroke-linejoin="round"/>'
            '<rect x="16" y="38" width="88" height="92" rx="14" fill="#9A5B2E" stroke="#6E4220" stroke-width="4"/>'
            '</svg>\n')


def bush():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="140" height="90">'
            '<ellipse cx="70" cy="84" rx="60" ry="8" fill="#10301E" opacity="0.3"/>'
            '<circle cx="40" cy="55" r="30" fill="#2F8A52" stroke="#1F6B45" stroke-width="3"/>'
            '<circle cx="95" cy="55" r="32" fill="#2F8A52" stroke="#1F6B45" stroke-width="3"/>'
            '<circle cx="68" cy="40" r="34" fill="#3E9A45" stroke="#1F6B45" stroke-width="3"/>'
            '<circle cx="58" cy="28" r="14" fill="#7FCE5A" opacity="0.8"/>'
            '<circle cx="40" cy="60" r="5" fill="#F0564A"/><circle cx="92" cy="48" r="5" fill="#F0564A"/>'
            '<circle cx="75" cy="66" r="5" fill="#FFC533"/></svg>\n')


def pine():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="230">'
            '<ellipse cx="60" cy="224" rx="40" ry="7" fill="#1A1410" opacity="0.35"/>'
            '<rect x="52" y="170" width="16" height="55" rx="6" fill="#5A3A22"/>'
            '<path d="M60,8 L104,110 L78,104 L112,178 L8,178 L42,104 L16,110 Z" fill="#2D5A3A" stroke="#1B3A26" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M60,14 L44,100 L60,94 Z" fill="#4F8A5C" opacity="0.8"/>'
            '<path d="M40,112 L26,170 L52,120 Z" fill="#4F8A5C" opacity="0.7"/></svg>\n')


def fern():
    leaves = "".join(f'<path d="M70,86 Q{70 + dx * 0.5},{40 + abs(dx) * 0.2} {70 + dx},{30 + abs(dx) * 0.4}" '
                     f'stroke="#3E7A48" stroke-width="9" fill="none" stroke-linecap="round"/>'
                     for dx in (-55, -30, 0, 30, 55))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="140" height="92">'
            f'<ellipse cx="70" cy="86" rx="50" ry="6" fill="#1A1410" opacity="0.35"/>{leaves}</svg>\n')


PLANTS = {"palm": lambda: palm(False), "palm_tall": lambda: palm(True), "palm_trunk": lambda: palm(False, False),
          "bush": bush, "pine": pine, "fern": fern, "clock_post": clock_post}
# Where the crown of a trunk-only palm sits above its base, in world units.
PALM_CROWN = (-0.28, 1.55)
# What of a palm stands in a walker's way, from its base: the trunk's span with room for the
# walker's body beside it, and the height of its lowest leaves.
PALM_TRUNKS = {"palm": ((-0.5, 0.2), 1.3), "palm_tall": ((-0.5, 0.2), 2.0), "palm_trunk": ((-0.5, 0.2), 1.6)}


# Veils over locked ground ------------------------------------------------------------------------

def _veil(polygon, x0, y1, w, h, shade, clumps, seed, extra):
    """Dims the locked ground and walls it off along its open edge, so the player sees what lies
    behind and where it begins."""
    import random
    q = 100 / VEIL_SCALE  # pixels a unit in the veil picture, which the map shows enlarged
    rng = random.Random(seed)

    def px(point):
        return (point[0] - x0) * q, (y1 - point[1]) * q

    pts = " ".join(f"{a:.1f},{b:.1f}" for a, b in map(px, polygon))
    items = [f'<polygon points="{pts}" fill="{shade}" opacity="0.42"/>']
    # The open edge: the polygon's sides that do not run along the picture's border.
    edge = []
    ring = polygon + polygon[:1]
    for a, b in zip(ring, ring[1:]):
        on_border = all(abs(p[0] - x0) < 0.3 or abs(p[0] - (x0 + w)) < 0.3 or abs(p[1] - y1) < 0.3 or
                        abs(p[1] - (y1 - h)) < 0.3 for p in (a, b))
        if not on_border:
            edge += map_art.along([a, b], 0.35)
    dark, mid, light = clumps
    for x, y in edge:
        for _ in range(2):
            cx, cy = x + rng.uniform(-0.5, 0.7), y + rng.uniform(-0.5, 0.5)
            r = rng.uniform(0.45, 0.95)
            X, Y = px((cx, cy))
            items.append(f'<ellipse cx="{X + 0.1 * q:.1f}" cy="{Y + 0.15 * q:.1f}" rx="{r * q:.1f}" ry="{r * 0.85 * q:.1f}" '
                         f'fill="#0B1A10" opacity="0.35"/>')
            items.append(f'<ellipse cx="{X:.1f}" cy="{Y:.1f}" rx="{r * q:.1f}" ry="{r * 0.85 * q:.1f}" fill="{dark}"/>')
            items.append(f'<ellipse cx="{X - 0.2 * r * q:.1f}" cy="{Y - 0.15 * r * q:.1f}" rx="{0.7 * r * q:.1f}" '
                         f'ry="{0.55 * r * q:.1f}" fill="{mid}"/>')
            items.append(f'<ellipse cx="{X - 0.35 * r * q:.1f}" cy="{Y - 0.35 * r * q:.1f}" rx="{0.3 * r * q:.1f}" '
                         f'ry="{0.2 * r * q:.1f}" fill="{light}" opacity="0.8"/>')
    items.append(extra(q, edge, px, rng))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * q:.0f}" height="{h * q:.0f}">'
            + "".join(items) + "</svg>\n")


def jungle_veil(polygon, x0, y1, w, h):
    def vines(q, edge, px, rng):
        out = ""
        for x, y in edge[::3]:
            X, Y = px((x + rng.uniform(0, 0.6), y))
            length = rng.uniform(0.8, 1.8) * q
            out += (f'<path d="M{X:.0f},{Y:.0f} q{q * 0.25:.0f},{length / 2:.0f} 0,{length:.0f}" stroke="#0F3A22" '
                    f'stroke-width="{q * 0.1:.1f}" fill="none"/>'
                    f'<ellipse cx="{X:.0f}" cy="{Y + length:.0f}" rx="{q * 0.14:.1f}" ry="{q * 0.08:.1f}" fill="#4FA35C"/>')
            if rng.random() < 0.3:
                out += f'<circle cx="{X + q * 0.2:.0f}" cy="{Y + q * 0.1:.0f}" r="{q * 0.12:.1f}" fill="#F0564A"/>'
        return out
    return _veil(polygon, x0, y1, w, h, "#0B2E1B", ("#17502F", "#2F8A52", "#7FCE5A"), 7, vines)


def smoke_veil(polygon, x0, y1, w, h):
    def embers(q, edge, px, rng):
        out = ""
        for x, y in edge[::2]:
            X, Y = px((x + rng.uniform(0.5, 2.5), y + rng.uniform(-0.5, 1.5)))
            out += f'<circle cx="{X:.0f}" cy="{Y:.0f}" r="{q * 0.1:.1f}" fill="#FF9A3D" opacity="0.85"/>'
        return out
    return _veil(polygon, x0, y1, w, h, "#2E2830", ("#4E464E", "#7A727A", "#B4ACB4"), 19, embers)


VEILS = {"au18": jungle_veil, "au19": smoke_veil}
