"""Makes the story maps' residents: the 3D characters (rigid low-polygon parts moved by animator
clips), the painted villagers and birds that hop between spots off screen, their chatter, and
the views they stand in on each map.

Run from anywhere: python3 assets/worldmap/characters/recipes/make_characters.py, then the maps'
compose recipes (they take the views from <map>_residents.json beside this file).
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.dirname(HERE)


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


# Meshes ------------------------------------------------------------------------------------------

def shade(color, k):
    return [round(min(1.0, c * k), 3) for c in color]


def hexrgb(h):
    return [int(h[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def box(x0, y0, z0, x1, y1, z1, color):
    """A box with a face colour each: lit from above and the front, darker behind and below."""
    c = hexrgb(color)
    faces = [  # corners, light
        ([(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)], 1.18),  # top
        ([(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)], 1.0),  # front (-z)
        ([(x1, y0, z0), (x1, y0, z1), (x1, y1, z1), (x1, y1, z0)], 0.8),  # right
        ([(x0, y0, z1), (x0, y0, z0), (x0, y1, z0), (x0, y1, z1)], 0.88),  # left
        ([(x1, y0, z1), (x0, y0, z1), (x0, y1, z1), (x1, y1, z1)], 0.7),  # back
        ([(x0, y0, z1), (x1, y0, z1), (x1, y0, z0), (x0, y0, z0)], 0.55),  # bottom
    ]
    return [(corners, shade(c, k)) for corners, k in faces]


def wedge(x0, y0, z0, x1, y1, z1, color):
    """A roof-like prism, ridge along z at the top middle: ears, beaks, fins."""
    c = hexrgb(color)
    xm = (x0 + x1) / 2
    return [([(x0, y0, z0), (x1, y0, z0), (xm, y1, z0)], shade(c, 1.0)),
            ([(x1, y0, z1), (x0, y0, z1), (xm, y1, z1)], shade(c, 0.7)),
            ([(x1, y0, z0), (x1, y0, z1), (xm, y1, z1), (xm, y1, z0)], shade(c, 0.85)),
            ([(x0, y0, z1), (x0, y0, z0), (xm, y1, z0), (xm, y1, z1)], shade(c, 1.1))]


def mesh(faces):
    positions, colors, indices = [], [], []
    for corners, color in faces:
        base = len(positions)
        for p in corners:
            positions.append([round(v, 4) for v in p])
            colors.append(color)
        for k in range(1, len(corners) - 1):
            indices += [base, base + k, base + k + 1]
    return {"Positions": positions, "Colors": colors, "Indices": indices}


# Characters: parts hang from their pivots; units are world units ----------------------------------

def quad(w, d, h):
    """Legs and arms: a thin box hanging down from its pivot."""
    return (-w / 2, -h, -d / 2, w / 2, 0, d / 2)


def raccoon():
    grey, dark, light = "#8E8A92", "#3B3840", "#E8E2DA"
    return {
        "Body": ((0, 0.34, 0), box(-0.2, -0.14, -0.16, 0.2, 0.14, 0.16, grey)),
        "Head": ((0, 0.52, -0.18), box(-0.16, -0.12, -0.14, 0.16, 0.14, 0.12, grey)
                 + box(-0.16, -0.02, -0.145, 0.16, 0.05, -0.13, dark)
                 + box(-0.06, -0.1, -0.24, 0.06, -0.01, -0.14, light)
                 + box(-0.025, -0.04, -0.25, 0.025, -0.005, -0.235, dark)
                 + wedge(-0.16, 0.14, -0.04, -0.05, 0.26, 0.04, dark)
                 + wedge(0.05, 0.14, -0.04, 0.16, 0.26, 0.04, dark)),
        "Tail": ((0, 0.42, 0.16), box(-0.06, -0.06, 0, 0.06, 0.06, 0.12, grey) + box(-0.065, -0.065, 0.12, 0.065, 0.065, 0.2, dark)
                 + box(-0.06, -0.06, 0.2, 0.06, 0.06, 0.3, grey) + box(-0.065, -0.065, 0.3, 0.065, 0.065, 0.36, dark)),
        "LegFL": ((-0.12, 0.22, -0.1), box(*quad(0.08, 0.08, 0.22), dark)),
        "LegFR": ((0.12, 0.22, -0.1), box(*quad(0.08, 0.08, 0.22), dark)),
        "LegBL": ((-0.12, 0.22, 0.1), box(*quad(0.08, 0.08, 0.22), dark)),
        "LegBR": ((0.12, 0.22, 0.1), box(*quad(0.08, 0.08, 0.22), dark)),
    }


def person(skin, shirt, trousers, hair, hat=None):
    parts = {
        "Body": ((0, 0.55, 0), box(-0.17, -0.2, -0.1, 0.17, 0.2, 0.1, shirt)),
        "Head": ((0, 0.9, 0), box(-0.13, -0.13, -0.12, 0.13, 0.13, 0.12, skin)
                 + box(-0.14, 0.06, -0.13, 0.14, 0.16, 0.13, hair)
                 + box(-0.08, 0.0, -0.125, -0.04, 0.04, -0.12, "#2A2020")
                 + box(0.04, 0.0, -0.125, 0.08, 0.04, -0.12, "#2A2020")),
        "ArmL": ((-0.22, 0.72, 0), box(*quad(0.08, 0.08, 0.32), shirt)),
        "ArmR": ((0.22, 0.72, 0), box(*quad(0.08, 0.08, 0.32), shirt)),
        "LegL": ((-0.08, 0.35, 0), box(*quad(0.1, 0.1, 0.35), trousers)),
        "LegR": ((0.08, 0.35, 0), box(*quad(0.1, 0.1, 0.35), trousers)),
    }
    if hat:
        parts["Head"] = (parts["Head"][0], parts["Head"][1] + box(-0.2, 0.14, -0.2, 0.2, 0.17, 0.2, hat)
                         + box(-0.11, 0.17, -0.11, 0.11, 0.26, 0.11, hat))
    return parts


def crab():
    """A shore crab: a domed shell with spots and a pale belly rim, eyes on stalks, two-part
    pincers and three legs a side."""
    red, dark, light, belly, eye = "#E0523A", "#9E2E22", "#F27A5E", "#F6C7A8", "#2A2020"
    white = "#F4EEE6"
    body = (box(-0.2, -0.06, -0.14, 0.2, 0.02, 0.14, red)
            + box(-0.21, -0.07, -0.15, 0.21, -0.04, 0.15, belly)
            + box(-0.16, 0.02, -0.11, 0.16, 0.07, 0.11, light)
            + box(-0.1, 0.07, -0.07, 0.1, 0.09, 0.07, light)
            + box(-0.12, 0.071, -0.03, -0.07, 0.092, 0.02, dark) + box(0.07, 0.071, -0.03, 0.12, 0.092, 0.02, dark)
            + box(-0.02, 0.091, 0.01, 0.02, 0.1, 0.05, dark)
            + box(-0.05, -0.03, -0.151, 0.05, -0.01, -0.14, dark))
    for x in (-0.075, 0.075):
        body += (box(x - 0.012, 0.02, -0.12, x + 0.012, 0.14, -0.1, red)
                 + box(x - 0.035, 0.13, -0.135, x + 0.035, 0.19, -0.085, white)
                 + box(x - 0.018, 0.148, -0.146, x + 0.018, 0.18, -0.128, eye)
                 + box(x - 0.02, 0.19, -0.125, x + 0.02, 0.2, -0.095, eye))

    def pincer(side):
        x0, x1 = (-0.14, 0) if side < 0 else (0, 0.14)
        tip = -0.17 if side < 0 else 0.17
        inner = -0.1 if side < 0 else 0.1
        return (box(x0, -0.04, -0.06, x1, 0.04, 0.0, dark)
                + box(min(inner, tip), -0.05, -0.16, max(inner, tip), 0.05, -0.06, red)
                + box(min(inner, tip), 0.01, -0.24, max(inner, tip), 0.05, -0.16, red)
                + box(min(inner, tip), -0.05, -0.21, max(inner, tip), -0.015, -0.16, dark))

    def legs(side):
        x0, x1 = (-0.13, 0) if side < 0 else (0, 0.13)
        return sum((box(x0, -0.1, z - 0.015, x1, -0.07, z + 0.015, dark) for z in (-0.06, 0.0, 0.06)), [])

    return {
        "Body": ((0, 0.14, 0), body),
        "ArmL": ((-0.2, 0.16, -0.12), pincer(-1)),
        "ArmR": ((0.2, 0.16, -0.12), pincer(1)),
        "LegL": ((-0.18, 0.1, 0.04), legs(-1)),
        "LegR": ((0.18, 0.1, 0.04), legs(1)),
    }


def turtle():
    shell, skin = "#5E8F3A", "#A7C46A"
    return {
        "Body": ((0, 0.15, 0), box(-0.22, -0.06, -0.26, 0.22, 0.1, 0.26, shell) + box(-0.15, 0.1, -0.18, 0.15, 0.16, 0.18, "#77A84B")),
        "Head": ((0, 0.14, -0.28), box(-0.07, -0.05, -0.14, 0.07, 0.06, 0.0, skin)),
        "LegFL": ((-0.2, 0.1, -0.16), box(*quad(0.1, 0.1, 0.1), skin)),
        "LegFR": ((0.2, 0.1, -0.16), box(*quad(0.1, 0.1, 0.1), skin)),
        "LegBL": ((-0.2, 0.1, 0.16), box(*quad(0.1, 0.1, 0.1), skin)),
        "LegBR": ((0.2, 0.1, 0.16), box(*quad(0.1, 0.1, 0.1), skin)),
    }


MODELS = {
    "raccoon": raccoon(),
    "quenla": person("#C98E63", "#E8704A", "#3D5A80", "#2B1D14"),
    "pelmo": person("#E0B08A", "#4F9D69", "#6B4A2E", "#8A8F96", hat="#E6C15A"),
    "crab": crab(),
    "turtle": turtle(),
}


def swing(path, axis, amp, length, phase=0.0):
    keys = [[0, 0], [length * 0.25, amp], [length * 0.75, -amp], [length, 0]]
    if phase:
        keys = [[0, 0], [length * 0.25, -amp], [length * 0.75, amp], [length, 0]]
    return {"Path": path, "Property": "Rotation" + axis, "Keys": keys}


def bob(path, base, amp, length):
    return {"Path": path, "Property": "PositionY", "Keys": [[0, base], [length / 2, base + amp], [length, base]]}


def clips(name, parts):
    body_y = parts["Body"][0][1]
    legs = [p for p in parts if p.startswith("Leg")]
    arms = [p for p in parts if p.startswith("Arm")]

    def gait(length, amp):
        curves = [bob("Body", body_y, 0.03, length / 2)]
        for k, leg in enumerate(sorted(legs)):
            curves.append(swing(leg, "X", amp, length, phase=(k % 2 == 1) != (leg.endswith("BL") or leg.endswith("BR"))))
        for k, arm in enumerate(sorted(arms)):
            curves.append(swing(arm, "X", amp * 0.8, length, phase=k % 2 == 0))
        if "Tail" in parts:
            curves.append(swing("Tail", "Y", 20, length))
        return curves

    idle = [bob("Body", body_y, 0.015, 1.6)]
    if "Head" in parts:
        idle.append({"Path": "Head", "Property": "RotationZ", "Keys": [[0, 0], [0.8, 6], [1.6, 0], [2.4, -6], [3.2, 0]]})
    if "Tail" in parts:
        idle.append(swing("Tail", "Y", 12, 2.0))
    happy = [{"Path": "Body", "Property": "PositionY", "Keys": [[0, body_y], [0.2, body_y + 0.18], [0.4, body_y]]}]
    for arm in arms:
        happy.append({"Path": arm, "Property": "RotationZ", "Keys": [[0, 0], [0.2, 150 if arm.endswith("L") else -150], [0.4, 0]]})
    # The idle variants play once and fall back to the plain idle: a look over the shoulder, and
    # a stretch (arms up for those who have arms, a wiggle of the body for the others).
    look = [bob("Body", body_y, 0.01, 2.4)]
    turner = "Head" if "Head" in parts else "Body"
    look.append({"Path": turner, "Property": "RotationY",
                 "Keys": [[0, 0], [0.5, 38], [1.1, 38], [1.5, -30], [2.0, -30], [2.4, 0]]})
    stretch = [{"Path": "Body", "Property": "PositionY",
                "Keys": [[0, body_y], [0.6, body_y + 0.05], [1.4, body_y + 0.05], [2.0, body_y]]}]
    if arms:
        for arm in arms:
            up = 165 if arm.endswith("L") else -165
            stretch.append({"Path": arm, "Property": "RotationZ", "Keys": [[0, 0], [0.6, up], [1.4, up], [2.0, 0]]})
    else:
        stretch.append({"Path": "Body", "Property": "RotationZ",
                        "Keys": [[0, 0], [0.25, 8], [0.5, -8], [0.75, 8], [1.0, -8], [1.25, 0], [2.0, 0]]})
    if "Tail" in parts:
        stretch.append(swing("Tail", "Y", 30, 1.0))
    return [
        {"Name": "idle", "Length": 3.2, "Loop": True, "Curves": idle},
        {"Name": "idle_look", "Length": 2.4, "Loop": False, "Curves": look},
        {"Name": "idle_stretch", "Length": 2.0, "Loop": False, "Curves": stretch},
        {"Name": "walk", "Length": 0.7, "Loop": True, "Curves": gait(0.7, 28)},
        {"Name": "run", "Length": 0.45, "Loop": True, "Curves": gait(0.45, 42)},
        {"Name": "happy", "Length": 0.8, "Loop": True, "Curves": happy},
    ]


STAGES = ["Idle", "Walk", "Run", "Happy", "Greeting", "Surprised", "Angry", "Dissatisfied", "Sad", "Scared",
          "Thoughtful", "Arround", "Show", "Scared_2"]
STATE_OF_STAGE = {0: "Idle", 1: "Walk", 2: "Run"}  # every other stage plays the happy hop


def controller(name, parts):
    transitions = []
    for stage in range(len(STAGES)):
        transitions.append({"From": "Any", "To": STATE_OF_STAGE.get(stage, "Happy"),
                            "Conditions": [{"Parameter": "OnStateChange", "Mode": "If"},
                                           {"Parameter": "Stage", "Mode": "Equals", "Value": stage}]})
    return {
        "Name": name + "_anim",
        "Parameters": [{"Name": "Stage", "Type": "Int"}, {"Name": "CurrentStage", "Type": "Int"},
                       {"Name": "IdleIndex", "Type": "Int"}, {"Name": "OnStateChange", "Type": "Trigger"}],
        "Clips": clips(name, parts),
        "States": [{"Name": "Idle", "Clip": "idle"}, {"Name": "Idle_1", "Clip": "idle_look"},
                   {"Name": "Idle_2", "Clip": "idle_stretch"}, {"Name": "Walk", "Clip": "walk"},
                   {"Name": "Run", "Clip": "run"}, {"Name": "Happy", "Clip": "happy"}],
        "DefaultState": "Idle",
        "Transitions": transitions + IDLE_TRANSITIONS,
    }


# The idle state's behaviour picks "IdleIndex" on every entry and sets the trigger; after one loop
# of the plain idle the index decides: 0 loops again (and picks anew), 1 looks around, 2 or more
# stretches. A variant goes back to the plain idle when it has played.
IDLE_TRANSITIONS = [
    {"From": "Idle", "To": "Idle", "ExitTime": 1,
     "Conditions": [{"Parameter": "OnStateChange", "Mode": "If"}, {"Parameter": "IdleIndex", "Mode": "Equals", "Value": 0}]},
    {"From": "Idle", "To": "Idle_1", "ExitTime": 1,
     "Conditions": [{"Parameter": "OnStateChange", "Mode": "If"}, {"Parameter": "IdleIndex", "Mode": "Equals", "Value": 1}]},
    {"From": "Idle", "To": "Idle_2", "ExitTime": 1,
     "Conditions": [{"Parameter": "OnStateChange", "Mode": "If"}, {"Parameter": "IdleIndex", "Mode": "Greater", "Value": 1}]},
    {"From": "Idle_1", "To": "Idle", "ExitTime": 1, "Conditions": []},
    {"From": "Idle_2", "To": "Idle", "ExitTime": 1, "Conditions": []},
]
# Three idle slots, two drawn: an index of 2 and the rare 3 (the top of the range) both stretch.
IDLE_COUNT, IDLE_CHANGE_PERCENT = 3, 0.6
STATE_NAMES = ["Idle", "Idle_1", "Idle_2", "Walk", "Run", "Happy"]


def behaviours():
    listed = [{"State": "Idle", "Kind": "Idle", "CountIdles": IDLE_COUNT, "ChangePercent": IDLE_CHANGE_PERCENT}]
    return listed + [{"State": state, "Kind": "Stage"} for state in STATE_NAMES]


# Where a walker's model stands within its view of one unit square: the middle of its feet, below
# and right of the view's corner, which is the walker's place on the map. The maps' recipes write
# the areas the walkers roam for it (au18/recipes/map_place.py), and the spawns below are where
# the feet stand.
MODEL_FEET = (0.5, -0.95)


def place_of_feet(x, y):
    """The walker's place on the map that puts its feet at (x, y)."""
    return round(x - MODEL_FEET[0], 3), round(y - MODEL_FEET[1], 3)


def model_template(view_id, name, parts, scale):
    children = []
    for k, (part, (pivot, faces)) in enumerate(parts.items()):
        write(os.path.join(FOLDER, "settings", f"{name}_{part.lower()}_mesh.json"), mesh(faces))
        children.append({"Name": part, "Position": list(pivot),
                         "Components": [{"Kind": "MeshRenderer", "Mesh": f"{name}_{part.lower()}_mesh", "SortingOrder": 1 + k}]})
    return {
        "Name": view_id,
        "Components": [{"Kind": "SortingGroup", "SortingOrder": 0}],
        "Children": [
            {"Name": "Shadow", "Position": [*MODEL_FEET, 0], "Scale": [scale, scale],
             "Components": [{"Kind": "SpriteRenderer", "Sprite": {"$sprite": "char_shadow"}, "SortingOrder": 0}]},
            {"Name": "Container", "Position": [*MODEL_FEET, 0], "Scale": [scale, scale, 1], "Children": [
                {"Name": "Model", "Components": [{"Kind": "Animator", "Controller": f"{name}_anim", "KeepState": True,
                                                "Behaviours": behaviours()}],
                 "Children": children}]},
        ],
    }


# Painted residents: a bird on its perch, a villager at his spot ------------------------------------

def parrot_svg():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="70" height="90">'
            '<path d="M30,60 L22,88 L38,70 Z" fill="#2F7FD1"/><path d="M34,60 L40,88 L46,66 Z" fill="#F4C542"/>'
            '<ellipse cx="35" cy="45" rx="17" ry="22" fill="#E0412F" stroke="#8E2318" stroke-width="3"/>'
            '<path d="M26,40 Q12,58 30,66 Q34,52 26,40 Z" fill="#2F9E5A" stroke="#1C6B3B" stroke-width="2"/>'
            '<circle cx="38" cy="24" r="13" fill="#E0412F" stroke="#8E2318" stroke-width="3"/>'
            '<circle cx="42" cy="22" r="5" fill="#FFFFFF"/><circle cx="43" cy="22" r="2.5" fill="#1A1410"/>'
            '<path d="M48,24 Q60,26 52,38 Q50,30 46,30 Z" fill="#F4C542" stroke="#A9822A" stroke-width="2"/>'
            '<rect x="20" y="84" width="32" height="5" rx="2" fill="#6E4220"/></svg>\n')


def tamsel_svg():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="90" height="150">'
            '<ellipse cx="45" cy="145" rx="30" ry="5" fill="#10301E" opacity="0.3"/>'
            '<rect x="30" y="100" width="12" height="44" rx="4" fill="#3D4F6B"/><rect x="48" y="100" width="12" height="44" rx="4" fill="#3D4F6B"/>'
            '<rect x="24" y="56" width="42" height="52" rx="10" fill="#F2B63C" stroke="#A87A1E" stroke-width="3"/>'
            '<rect x="14" y="60" width="12" height="38" rx="5" fill="#F2B63C" stroke="#A87A1E" stroke-width="2"/>'
            '<rect x="64" y="60" width="12" height="38" rx="5" fill="#F2B63C" stroke="#A87A1E" stroke-width="2"/>'
            '<path d="M74,66 L88,8" stroke="#6E4220" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M88,8 Q90,40 84,62" stroke="#DDDDDD" stroke-width="1.5" fill="none"/>'
            '<circle cx="45" cy="38" r="18" fill="#B57A52" stroke="#7A4E32" stroke-width="3"/>'
            '<circle cx="39" cy="36" r="2.5" fill="#1A1410"/><circle cx="51" cy="36" r="2.5" fill="#1A1410"/>'
            '<path d="M38,45 Q45,50 52,45" stroke="#5A3420" stroke-width="2.5" fill="none"/>'
            '<path d="M22,26 Q45,0 68,26 Z" fill="#E9D9A6" stroke="#A8905A" stroke-width="3"/></svg>\n')


def shadow_svg():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="80" height="30">'
            '<ellipse cx="40" cy="15" rx="38" ry="13" fill="#10301E" opacity="0.35"/></svg>\n')


def sprite_template(view_id, sprite, offset, order):
    return {"Name": view_id, "Children": [{"Name": sprite, "Position": [offset[0], offset[1], 0], "Scale": [1, 1],
            "Components": [{"Kind": "SpriteRenderer", "Sprite": {"$sprite": sprite}, "SortingOrder": order}]}]}


# The maps --------------------------------------------------------------------------------------

# A painted villager's feet, from the corner of his view.
PAINTED_FOOT = (0.45, -1.3)


def walker(cid, view, areas, spawn, speed, follow=False, delay=(2, 5), angle=0):
    behaviours = [{"Behaviour": "Rotate"}, {"Behaviour": "CalcZ", "Scale": 0.01, "Offset": {"x": 0, "y": -10}},
                  {"Behaviour": "Move", "MinDistancePerSecond": speed, "MaxDistancePerSecond": speed * 2.5}]
    if follow:
        behaviours.append({"Behaviour": "FollowToMouseClick"})
    # Character acts name the character they direct, as a scene's acts do.
    children = [{"Name": f"roam_{a}", "Act": {"Type": "Queue", "Children": [
        {"Type": "MoveCharacterToArea", "Id": cid, "Value": a},
        {"Type": "PlayCharacterAnim", "Id": cid, "Value": "Idle", "Duration": 4.0}]}}
        for a in areas]
    if not areas:
        # A resident with no areas to roam keeps to its spot, where its speech bubble stands.
        children.append({"Name": "stay", "Act": {"Type": "PlayCharacterAnim", "Id": cid, "Value": "Idle",
                                                 "Duration": 4.0}})
    children.append({"Name": "cheer", "Act": {"Type": "PlayCharacterAnim", "Id": cid, "Value": "Happy",
                                              "Duration": 1.6}})
    behaviours.append({"Behaviour": "Wander", "MinDelay": delay[0], "MaxDelay": delay[1], "Children": children})
    return {"Id": cid, "Type": "Character3D", "Views": [{"Id": view}],
            "Animations": [{"AnimState": "Walk", "Speed": 1}, {"AnimState": "Run", "Speed": 1.2}],
            "Behaviours": behaviours,
            "Spawn": [{"Points": [{"Position": {"x": x, "y": y, "z": 0}, "Angle": angle, "Wander": children[0]["Name"]}
                                  for x, y in (place_of_feet(*feet) for feet in spawn)]}]}


# How far the first island's story has come: nothing mended yet, under way, or the last quest done.
RUINED_AU18 = {"Type": "QuestNotCompleted", "Id": "1801"}
MENDING_AU18 = {"Type": "And", "Children": [{"Type": "QuestCompleted", "Id": "1801"},
                                            {"Type": "QuestNotCompleted", "Id": "1824"}]}
RESTORED_AU18 = {"Type": "QuestCompleted", "Id": "1824"}

MAPS = {
    "au18": {
        "walkers": [
            ("raccoon", "au18_raccoon", ["au18_village"], [(2.5, 1.6), (0.8, 2.4)], 1.3, True, 1.0),
            ("quenla", "au18_quenla", ["au18_village_east"], [(12.0, 0.55), (14.5, 2.0)], 0.9, False, 1.0),
            ("crab", "au18_crab", ["au18_strand"], [(-2.0, -1.6), (-3.2, -1.4)], 0.7, False, 0.8),
            ("turtle", "au18_turtle", ["au18_beach"], [(-10.2, 0.5)], 0.3, False, 0.9),
        ],
        "painted": [
            ("tamsel", "Simple", [("au18_tamsel_pier", -6.4, -1.1, "tamsel"), ("au18_tamsel_nets", -2.2, 0.6, "tamsel"),
                                  ("au18_tamsel_well", 7.0, 2.4, "tamsel")]),
            ("parrot", "Simple", [("au18_parrot_market", -1.6, 4.4, "parrot"), ("au18_parrot_huts", 4.6, 5.0, "parrot"),
                                  ("au18_parrot_shore", -12.0, 3.0, "parrot")]),
        ],
        # The first map's lines are the start-up text table's ("au18_speeches_texts").
        # A speech waits until every one of its views is on screen: the speaker, and whoever the
        # line is about. Tamsel speaks from whichever of his spots he stands at (he keeps to it
        # while he is watched), so each spot has its bubble.
        # Tamsel greets a newcomer only while the island is in ruins; later he speaks of the
        # mending as it goes, and at last of the island made whole.
        "speeches": [speech for spot in ("pier", "nets", "well") for speech in (
            ([f"au18_tamsel_{spot}"], [(f"au18_speech_tamsel_{spot}", "Au18_Speech_Welcome"),
                                       (f"au18_speech_tamsel_{spot}", "Au18_Speech_Help")], RUINED_AU18),
            ([f"au18_tamsel_{spot}"], [(f"au18_speech_tamsel_{spot}", "Au18_Speech_Mending")], MENDING_AU18),
            ([f"au18_tamsel_{spot}"], [(f"au18_speech_tamsel_{spot}", "Au18_Speech_Restored")], RESTORED_AU18),
            ([f"au18_tamsel_{spot}", "au18_raccoon"], [(f"au18_speech_tamsel_{spot}", "Au18_Speech_Raccoon")]))],
    },
    "au19": {
        "walkers": [
            ("raccoon", "au19_raccoon", ["au19_valley"], [(-2.5, -2.45)], 1.3, True, 1.0),
            # Pelmo says the map's lines, so he stays by his bubble.
            ("pelmo", "au19_pelmo", [], [(3.5, -1.95)], 0.8, False, 1.0),
            ("crab", "au19_crab", ["au19_valley_west"], [(-11.0, -1.6)], 0.7, False, 0.8),
        ],
        "painted": [
            ("parrot", "Simple", [("au19_parrot_valley", -6.0, 1.2, "parrot"), ("au19_parrot_terraces", 16.0, 4.4, "parrot")]),
        ],
        # The raccoon roams and follows the player's taps, so it has no bubble of its own: Pelmo
        # speaks, to the raccoon when it is near.
        "speeches": [
            (["au19_pelmo"], [("au19_speech_pelmo", "au19_chat_pelmo_1")]),
            (["au19_pelmo", "au19_raccoon"], [("au19_speech_pelmo", "au19_chat_pelmo_2")]),
        ],
    },
}

TEXTS = {
    "au19_chat_pelmo_1": ("The mountain smokes less today.", "Сегодня гора дымит меньше."),
    "au19_chat_pelmo_2": ("Slowly, little one. Slowly.", "Не спеши, малыш. Не спеши."),
}

SCALES = {"raccoon": 1.0, "quenla": 1.0, "pelmo": 1.0, "crab": 1.1, "turtle": 1.2}


def main():
    pictures = os.path.join(FOLDER, "pictures")
    with open(os.path.join(pictures, "char_parrot.svg"), "w") as f:
        f.write(parrot_svg())
    with open(os.path.join(pictures, "char_tamsel.svg"), "w") as f:
        f.write(tamsel_svg())
    with open(os.path.join(pictures, "char_shadow.svg"), "w") as f:
        f.write(shadow_svg())
    for name, parts in MODELS.items():
        write(os.path.join(FOLDER, "settings", f"{name}_anim.json"), controller(name, parts))
    texts = []
    for m, spec in MAPS.items():
        views, characters, speeches = [], [], []
        for cid, view, areas, spawn, speed, follow, delay_k in spec["walkers"]:
            name = cid
            write(os.path.join(FOLDER, "templates", view + ".json"), model_template(view, name, MODELS[name], SCALES[name]))
            x, y = place_of_feet(*spawn[0])
            views.append({"Id": view, "Type": "Character3DView", "X": x, "Y": y, "Width": 1, "Height": 1})
            characters.append(walker(cid, view, areas, spawn, speed, follow, (2 * delay_k, 5 * delay_k)))
        for cid, kind, spots in spec["painted"]:
            for view, x, y, sprite in spots:
                # The picture's foot at the spot; painted residents draw over the ground and props
                # around them.
                write(os.path.join(FOLDER, "templates", view + ".json"),
                      sprite_template(view, "char_" + sprite, (PAINTED_FOOT[0], -0.75 if sprite == "parrot" else PAINTED_FOOT[1]), 400))
                views.append({"Id": view, "Type": "Prefab", "X": x, "Y": y, "Width": 0.9, "Height": 1.5})
            characters.append({"Id": f"{m}_{cid}", "Type": kind, "TryToChangeInterval": 1, "HiddenDurationToChange": 6,
                               "Views": [{"Id": v} for v, *_ in spots]})
        # A bubble above each speaker's usual spot; the render shows it while the camera is near.
        bubbles = {}
        for visible, lines, *access in spec["speeches"]:
            for bubble, text_id in lines:
                bubbles.setdefault(bubble, None)
            speeches.append({"VisibleViews": visible, "Access": access[0] if access else {"Type": "True"},
                             "Texts": [{"TextId": t, "SpeechId": b} for b, t in lines]})
        # Where each speaker's feet are and how high its bubble stands over them: a walker at its
        # first spawn, a painted villager at one of his spots (his picture stands taller).
        spots = {c["Id"]: (c["Spawn"][0]["Points"][0]["Position"], 1.5) for c in characters
                 if c["Type"] == "Character3D"}
        for cid, kind, painted in spec["painted"]:
            for view, x, y, sprite in painted:
                spots[view.split("_", 1)[1]] = ({"x": x + PAINTED_FOOT[0], "y": y + PAINTED_FOOT[1]}, 2.8)
        for bubble in bubbles:
            p, lift = spots[bubble.split("_speech_")[1]]
            views.append({"Id": bubble, "Type": "Speech", "X": round(p["x"] - 0.6, 2), "Y": round(p["y"] + lift, 2), "Width": 3.2,
                          "Height": 1.2, "Left": p["x"] > 8})
        write(os.path.join(FOLDER, "settings", f"{m}_characters.json"), {"List": characters})
        write(os.path.join(FOLDER, "settings", f"{m}_speeches.json"), {"List": speeches})
        write(os.path.join(HERE, f"{m}_residents.json"),
              {"Views": views, "Files": {"Characters": f"{m}_characters", "Speeches": f"{m}_speeches"},
               "Dependencies": ["worldmap_characters_bundle", "worldmap_icons_bundle"]})
        table = [{"Id": k, "En": en, "Ru": ru} for k, (en, ru) in TEXTS.items() if k.startswith(m)]
        if table:
            write(os.path.join(FOLDER, "texts", f"{m}_speeches_texts.json"), {"List": table})
    write(os.path.join(FOLDER, "feature.json"), {"Pictures": {"char_parrot": {"Pivot": [0.5, 0]},
                                                             "char_tamsel": {"Pivot": [0.5, 0]},
                                                             "char_shadow": {"Pivot": [0.5, 0.5]}}})


main()
