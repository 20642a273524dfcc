"""Composes the lagoon map (Au18): its ground, plants, building spots, locked jungle and files.

Run from anywhere: python3 assets/worldmap/au18/recipes/compose.py. It rewrites the map's
pictures, templates and settings from the layout below and from the sizes of the shared props'
pictures, so moving a building or a palm is an edit here and a run.
"""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import map_art  # noqa: E402
from map_place import World  # noqa: E402

LEFT, TOP, WIDTH, HEIGHT = -20, 8, 60, 16

# The coast, clockwise from the top left; the sea is everything else.
LAND = [(-20, 8.5), (40.5, 8.5), (40.5, -8.5), (23, -8.5), (19.5, -6.8), (15, -5.6), (11, -6.0), (8.5, -5.2),
        (5, -5.6), (1.5, -4.6), (-1.5, -2.9), (-5, -2.2), (-9, -1.4), (-12.5, -0.4), (-14.5, -1.2),
        (-16.2, -2.6), (-17.6, -3.3), (-18.8, -2.8), (-20.5, -2.2)]
GRASS = [(-20.5, 8.5), (40.5, 8.5), (40.5, -8.5), (24, -8.5), (20.5, -6.0), (15.5, -4.8), (11.5, -5.1),
         (8.5, -4.3), (5, -4.7), (2, -3.6), (-1.2, -1.6), (-5, -0.6), (-9, 0.2), (-12.6, 1.0), (-15.2, 0.4),
         (-16.6, -1.0), (-18.0, -1.6), (-19.2, -1.2), (-20.5, -0.8)]
SEA = [(-20.5, -8.5), (40, -8.5), (40, -8.5), (-20.5, 8)]
JUNGLE = [(20, 8.5), (40.5, 8.5), (40.5, -8.5), (24, -8.5), (21, -6), (19, -2), (19.5, 3)]
CREEK = [(9.5, 8.5), (8.6, 6.4), (9.8, 4.2), (8.4, 1.8), (9.4, -0.6), (8.2, -2.8), (9.0, -5.6)]
RAVINE = [(28.6, 8.5), (27.8, 5.5), (28.8, 2.0), (27.6, -1.5), (28.4, -5.0), (27.8, -8.5)]
TRAILS = [
    [(-17, -1.8), (-13.5, 0.2), (-9.5, 0.8), (-5.5, 0.4), (-2, 0.5), (2, 0.0), (6, -0.3), (8.8, -0.8)],
    [(9.4, -0.6), (12, 0.2), (15, 1.0), (18, 0.6), (21, 1.2), (24, 0.8), (27.6, 0.6)],
    [(28.6, 0.6), (31, 1.4), (33.5, 3.0), (35, 5.2)],
    [(-5.5, 0.4), (-6, 3), (-4, 5.5)],
    [(12, 0.2), (12.5, 3.5), (15, 5.5)],
]
LOCKED = [(20.5, 8.5), (40.5, 8.5), (40.5, -8.5), (23.5, -8.5), (21.5, -5), (20.2, -1), (20.8, 4)]

# Where each restorable building stands: the middle of its base, in world units.
SPOTS = {
    "pier": (-6.2, -2.6, "pier"), "beach_hut": (-10.5, 1.6, "hut"), "boat": (-8.6, -4.6, "boat"), "lighthouse": (-17.2, -2.2, "lighthouse"),
    "shore_path": (-13.0, 0.3, "path"), "fishing_nets": (-2.8, -0.6, "nets"), "palm_garden": (-14.2, 3.8, "garden"), "market": (-2.6, 2.6, "market"),
    "village_huts": (3.8, 3.2, "hut"), "well": (6.0, 0.9, "well"), "creek_bridge": (9.2, -0.4, "bridge"), "vegetable_gardens": (13.5, 4.6, "garden"),
    "village_walls": (16.6, 2.4, "wall"), "watchtower": (18.6, -1.6, "tower"), "elder_house": (1.0, 6.2, "house"), "village_paths": (12.6, -2.2, "path"),
    "jungle_path": (23.6, 0.6, "path"), "rope_bridge": (28.2, 0.4, "bridge"), "temple_stairs": (32.2, 1.8, "stairs"), "temple_gate": (30.6, -3.2, "gate"),
    "statue": (25.2, -4.2, "statue"), "temple_garden": (36.2, -2.2, "garden"), "temple": (34.6, 4.6, "temple"), "shrine": (24.4, 5.8, "shrine"),
}

rng = random.Random(1818)
c = map_art.Canvas(LEFT, TOP, WIDTH, HEIGHT)
c.gradient("sea", [(0, "#1FB5C9"), (0.55, "#1597B3"), (1, "#0E5A7A")])
c.gradient("sand", [(0, "#FBEBC0"), (1, "#EBCB86")])
c.gradient("grass", [(0, "#7FCE5A"), (0.6, "#5CB947"), (1, "#4AA23B")])
c.gradient("jungle", [(0, "#3E9A55"), (1, "#2A7A4C")], x1=0, y1=0, x2=1, y2=0)
c.gradient("water", [(0, "#5FD3E0"), (1, "#1FB5C9")])
c.gradient("chasm", [(0, "#3A2A1E"), (1, "#5A3F2A")], x1=0, y1=0, x2=1, y2=0)

# Sea, with lighter shallows towards the shore.
c.add(f'<rect x="0" y="0" width="{WIDTH * map_art.PX}" height="{HEIGHT * map_art.PX}" fill="url(#sea)"/>')
shallow = [(x, y - 0.9) for x, y in LAND]
c.path(c.smooth(shallow), fill="#5FD3E0", opacity=0.45)
c.path(c.smooth([(x, y - 0.45) for x, y in LAND]), fill="#9BE5E8", opacity=0.5)
# Land: a darker lip under the sand, the sand, a light rim, then grass and the jungle.
c.path(c.smooth([(x + 0.05, y - 0.22) for x, y in LAND]), fill="#C9A466")
c.path(c.smooth(LAND), fill="url(#sand)")
c.path(c.smooth(LAND), stroke="#FFFFFF", width=0.12, opacity=0.55)
c.path(c.smooth([(x, y - 0.16) for x, y in GRASS]), fill="#3E8E35", opacity=0.8)
c.path(c.smooth(GRASS), fill="url(#grass)")
c.path(c.smooth(GRASS), stroke="#9BE07A", width=0.08, opacity=0.7)
c.path(c.smooth(JUNGLE), fill="url(#jungle)", opacity=0.92)
map_art.waves(c, rng, [(-20, -8), (40, -8), (40, -5.5), (-20, 0)], 70, avoid=[[(x, y - 0.6) for x, y in LAND]])
# The creek from the hills to the lagoon, and the ravine through the jungle.
c.path(c.smooth(CREEK, closed=False), stroke="#3E8E35", width=1.15)
c.path(c.smooth(CREEK, closed=False), stroke="url(#water)", width=0.85)
c.path(c.smooth(CREEK, closed=False), stroke="#FFFFFF", width=0.12, opacity=0.5)
c.path(c.smooth(RAVINE, closed=False), stroke="#16422A", width=2.2)
c.path(c.smooth(RAVINE, closed=False), stroke="url(#chasm)", width=1.7)
c.path(c.smooth([(x - 0.55, y) for x, y in RAVINE], closed=False), stroke="#7A5A3A", width=0.2, opacity=0.8)
# Worn trails between the spots.
for trail in TRAILS:
    c.path(c.smooth(trail, closed=False), stroke="#B99A62", width=0.62, opacity=0.55)
    c.path(c.smooth(trail, closed=False), stroke="#E9D29A", width=0.42, opacity=0.75)
# Rocks on the lighthouse point and along the jungle.
for x, y, r in [(-18.6, -3.0, 0.45), (-17.9, -3.5, 0.3), (-16.0, -2.9, 0.35), (22.2, -6.6, 0.5), (26, -7.4, 0.6),
                (37, 6.9, 0.7), (31.8, 6.6, 0.5)]:
    c.ellipse(x + 0.06, y - 0.1, r, r * 0.6, "#3A2A1E", 0.35)
    c.ellipse(x, y, r, r * 0.62, "#8C8577")
    c.ellipse(x - r * 0.25, y + r * 0.18, r * 0.5, r * 0.3, "#B9B2A4")
avoid = [(x, y + 0.8, 1.9) for x, y, _ in SPOTS.values()]
avoid += [(x, y, 1.6) for x, y in map_art.along(RAVINE, 0.5)]
for trail in TRAILS:
    avoid += [(x, y, 0.7) for x, y in map_art.along(trail, 0.5)]
map_art.blobs(c, rng, JUNGLE, 100, 0.85, ("#1F6B45", "#2F8A52", "#6FBF5E"), avoid=avoid)
map_art.blobs(c, rng, JUNGLE, 30, 0.6, ("#2F6A2A", "#4F8A3A", "#8CBF5A"), avoid=avoid)
meadow = [(-20, 8), (20, 8), (19.5, 3), (19, -2), (16, -4.4), (5, -4.2), (-5, -0.2), (-12.6, 1.2), (-20, -0.5)]
map_art.blobs(c, rng, meadow, 70, 0.42, ("#3F9A3A", "#5CB947", "#9BE07A"), avoid=avoid)
for _ in range(90):
    x, y = rng.uniform(-20, 20), rng.uniform(-4, 8)
    if map_art.inside(meadow, (x, y)) and all((x - a) ** 2 + (y - b) ** 2 > 3 for a, b, _ in SPOTS.values()):
        c.ellipse(x, y, 0.07, 0.07, rng.choice(["#F0564A", "#FFC533", "#FFF6DF", "#9B59D0"]))

world = World("au18", LEFT, TOP, WIDTH, HEIGHT, os.path.join(HERE, ".."))
world.ground(c.tiles(world.pictures, "au18", 10))

# Palms and bushes stand as their own views so that buildings behind them sort under them.
PALMS = [(-19.0, 0.4), (-15.4, 1.8), (-12.0, -0.2), (-8.2, -0.4), (-4.2, -1.4), (0.4, -3.0), (4.4, -4.0),
         (-18.2, 5.4), (-11.8, 6.4), (-7.4, 4.8), (7.2, 5.8), (10.8, 2.6), (14.6, -3.6), (17.6, 6.6), (-1.2, 4.4)]
for i, (x, y) in enumerate(PALMS):
    world.decor(f"au18_palm_{i}", "au18_palm" if i % 3 else "au18_palm_tall", x, y)
for i, (x, y) in enumerate([(-9.8, 3.2), (2.6, -2.0), (6.8, 3.8), (16.0, -0.2), (-16.6, 6.8), (11.4, 6.8)]):
    world.decor(f"au18_bush_{i}", "au18_bush", x, y)

# Flags over restored spots: three that wave (a tap flutters them) and two that flutter now and then.
FLAGS = {"pier": ("au18_anim_flag_1", "AnimInfinSpine", -7.3, -2.5),
         "market": ("au18_anim_flag_2", "AnimInfinSpine", -1.0, 2.7),
         "watchtower": ("au18_anim_flag_3", "AnimInfinSpine", 19.7, -1.5),
         "temple": ("au18_anim_flag_flutter_1", "AnimSometimesSpine", 36.8, 4.7),
         "elder_house": ("au18_anim_flag_flutter_2", "AnimSometimesSpine", 2.5, 6.3)}
for view, kind, x, y in FLAGS.values():
    world.flag(view, kind, x, y)
world.spots(SPOTS, animated=("lighthouse", "temple"), extras={slug: [f[0]] for slug, f in FLAGS.items()})
# Waves on the lagoon, birds over the sea and the jungle, smoke from the village fires.
for i, (x, y) in enumerate([(-15, -5), (-10, -6.6), (-4, -5.2), (1, -6.8), (6, -7.2), (12, -7.4), (-18, -6.8),
                            (-2, -3.6)]):
    world.anim(f"au18_anim_waves_{i + 1}", "AnimInfin", x, y, 1.5, 0.6)
    world.always(f"au18_anim_waves_{i + 1}")
for i, (x, y) in enumerate([(-8, 4.5), (26, 5.5)]):
    world.anim(f"au18_anim_birds_{i + 1}", "AnimSometimes", x, y, 10, 2.5, base=-9, DelayMin=3, DelayMax=8)
    world.always(f"au18_anim_birds_{i + 1}")
for i, (x, y) in enumerate([(4.2, 5.4), (1.4, 8.0), (-10.2, 3.6)]):
    world.anim(f"au18_anim_smoke_{i + 1}", "AnimInfin", x, y, 1.5, 2.5, base=y - 2)
    world.always(f"au18_anim_smoke_{i + 1}")
# The village clock on its post by the path.
world.decor("au18_clock_stand", "au18_clock_post", 4.4, -1.9)
world.texture("map_clock_face", 4.4, -1.9 + 1.8, 1.4, 1.4, base=-1.91)
world.anim("au18_anim_clock_hours", "AnimHours", 4.4, -1.9 + 1.8, 1.4, 1.4, base=-1.92)
world.anim("au18_anim_clock_minutes", "AnimMinutes", 4.4, -1.9 + 1.8, 1.4, 1.4, base=-1.93)
for view in ("map_clock_face", "au18_anim_clock_hours", "au18_anim_clock_minutes"):
    world.always(view)
world.lock("au18_lock_jungle", LOCKED)
# Where the residents' feet may tread: the sand of the western cove, between the palms, below the
# beach hut and short of the shore path; the strand under the fishing nets, east of the pier and
# below Tamsel's spot there; the village square between the clock and the huts, short of the well;
# and the gardens east of the creek, short of the vegetable beds and the wall. So no one walks on
# the water, in the creek, over a garden bed or a path's ruin, behind a hut or over Tamsel's head
# (the recipe refuses any walk that would). The jungle, locked at first, with its ravine and the
# temple's grounds, is no place to send anyone.
world.areas({
    "au18_beach": [(-11.2, -0.2), (-8.9, -0.2), (-8.9, 1.35), (-11.2, 1.35)],
    "au18_strand": [(-3.75, -1.95), (-0.4, -2.4), (-0.4, -1.1), (-3.75, -1.1)],
    "au18_village": [(0.25, 0.95), (5.0, 0.95), (5.0, 3.05), (0.25, 3.05)],
    "au18_village_east": [(11.2, -0.4), (14.8, -0.4), (14.8, 4.4), (11.2, 4.4)],
}, ground=LAND, water=[(CREEK, 0.58), (RAVINE, 1.1)])
world.finish(zoom={"DefaultCameraSize": 5.4, "MaxZoomCamera": 1.6, "MinZoomCamera": 0.75, "MouseSpeed": 1,
                   "TouchSpeed": 0.5, "TouchSensitive": 0.001, "IsFree": False, "IsActive": True},
             upgrade_ids=(1800, 1830), first_upgrade=1801, anims="au18_views_anims")
