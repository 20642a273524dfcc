"""Composes the highland map (Au19): basalt cliffs, two waterfalls feeding a river, moss terraces
and a smoking volcano whose crater stays closed until the map's lock upgrade opens it.

Run from anywhere: python3 assets/worldmap/au19/recipes/compose.py (the drawing helpers live
beside the lagoon map's recipe).
"""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "au18", "recipes"))
import map_art  # noqa: E402
from map_place import World  # noqa: E402

LEFT, TOP, WIDTH, HEIGHT = -15, 8, 50, 16

PLATEAU = [(-15.5, 8.5), (35.5, 8.5), (35.5, -2.5), (30, -3.2), (24, -2.4), (18, -3.6), (12, -2.8), (6, -3.8),
           (0, -3.0), (-6, -4.0), (-11, -3.2), (-15.5, -3.8)]
UPPER = [(-15.5, 8.5), (35.5, 8.5), (35.5, 5.2), (28, 4.6), (20, 5.4), (12, 4.2), (6, 5.0), (-2, 4.4),
         (-9, 5.2), (-15.5, 4.6)]
RIVER = [(-15.5, -6.6), (-10, -5.6), (-4, -6.4), (2, -5.4), (6.2, -5.8), (10, -5.0), (16, -6.2), (22, -5.6),
         (28, -6.6), (35.5, -6.0)]
FALLS = [(-4.5, 4.6, -5.9), (9.2, 4.4, -5.4)]  # x, top, bottom of each fall
CREEKS = [[(-5.2, 8.5), (-4.2, 6.8), (-4.6, 4.8)], [(8.6, 8.5), (9.8, 6.6), (9.2, 4.6)]]
VOLCANO = [(21, 8.5), (35.5, 8.5), (35.5, 1.0), (30.5, 2.0), (26.5, 4.6), (23.0, 6.6)]
LOCKED = [(22.0, 8.5), (35.5, 8.5), (35.5, 0.6), (30.5, 1.6), (26.0, 4.4)]
TERRACES = [[(13, 2.6), (16, 3.0), (19, 2.4)], [(12.4, 1.4), (16, 1.8), (19.6, 1.2)],
            [(12, 0.2), (16, 0.6), (20.2, 0.0)]]
TRAILS = [
    [(-13, -2.0), (-9, -1.2), (-5.6, -1.8), (-2, -1.0), (2, -1.4), (5.8, -0.8), (9.0, -1.4)],
    [(9.0, -1.4), (12.5, -0.6), (16, -1.4), (20, -0.8), (23.6, -1.6), (27, -0.4)],
    [(-2, -1.0), (-1.2, 1.6), (0.6, 3.6)],
    [(27, -0.4), (26.2, 2.2), (24.4, 3.8)],
]

SPOTS = {
    "gorge_bridge": (-4.4, -6.0, "gorge_bridge"), "miner_hut": (-10.8, -0.4, "miner_hut"), "water_mill": (6.8, -4.4, "mill"),
    "stone_path": (-1.4, 1.8, "stone_path"), "hot_springs": (2.8, -1.2, "baths"), "lookout": (-11.6, 4.0, "lookout"),
    "forge": (5.2, 5.8, "forge"), "obsidian_gate": (25.2, -1.4, "obsidian_gate"),
    "terrace_gardens": (16.0, 1.4, "terraces"), "terrace_walls": (16.2, -1.8, "terrace_wall"),
    "fire_temple": (29.8, 3.2, "fire_temple"), "beacon": (18.6, 4.4, "beacon"),
}

rng = random.Random(1919)
c = map_art.Canvas(LEFT, TOP, WIDTH, HEIGHT)
c.gradient("rock", [(0, "#5E5560"), (1, "#2E2830")])
c.gradient("earth", [(0, "#9C6A45"), (1, "#7A4A30")])
c.gradient("moss", [(0, "#8CBF5A"), (0.6, "#5E9A48"), (1, "#4A7E3C")])
c.gradient("upper", [(0, "#6E9A4E"), (1, "#4E7A3A")])
c.gradient("river", [(0, "#7FD6E8"), (1, "#1FB5C9")])
c.gradient("fall", [(0, "#BDEFF6"), (0.5, "#7FD6E8"), (1, "#FFFFFF")], x1=0, y1=0, x2=1, y2=0)
c.gradient("cone", [(0, "#6A5058"), (1, "#3A2E34")], x1=0, y1=0, x2=1, y2=0)
c.radial("glow", [(0, "#FFC533", 0.95), (0.4, "#FF7A2D", 0.7), (1, "#F0564A", 0)])

c.add(f'<rect x="0" y="0" width="{WIDTH * map_art.PX}" height="{HEIGHT * map_art.PX}" fill="url(#rock)"/>')
# The river valley at the bottom, then the cliff face and the plateau above it.
c.path(c.smooth(RIVER, closed=False), stroke="#2A4A54", width=2.0)
c.path(c.smooth(RIVER, closed=False), stroke="url(#river)", width=1.5)
c.path(c.smooth([(x, y + 0.35) for x, y in RIVER], closed=False), stroke="#FFFFFF", width=0.1, opacity=0.5)
cliff = [(x, y - 0.9) for x, y in PLATEAU]
c.path(c.smooth(cliff), fill="#3E3438")
c.path(c.smooth([(x, y - 0.25) for x, y in PLATEAU]), fill="#5A3A2A")
c.path(c.smooth(PLATEAU), fill="url(#earth)")
c.path(c.smooth(PLATEAU), stroke="#D9A070", width=0.1, opacity=0.6)
moss = [(x, y + 0.6) for x, y in PLATEAU]
c.path(c.smooth(moss), fill="url(#moss)")
# The upper ridge where the creeks start, with its own cliff.
c.path(c.smooth([(x, y - 0.7) for x, y in UPPER]), fill="#4A4046")
c.path(c.smooth(UPPER), fill="url(#upper)")
c.path(c.smooth(UPPER), stroke="#A9D97A", width=0.08, opacity=0.6)
# The volcano over the north-east, glowing at its crater.
c.path(c.smooth(VOLCANO), fill="url(#cone)")
c.path(c.smooth(VOLCANO), stroke="#8A6A70", width=0.12, opacity=0.7)
c.ellipse(30.5, 6.6, 3.2, 1.4, "url(#glow)")
c.ellipse(30.5, 6.6, 1.6, 0.55, "#FF9A3D", 0.9)
for x, y in [(28.5, 5.2), (31.5, 4.6), (33.5, 5.6), (27.0, 3.4)]:
    c.path(c.smooth([(x, y + 0.4), (x + 0.3, y - 0.6), (x - 0.1, y - 1.4)], closed=False), stroke="#FF7A2D",
           width=0.18, opacity=0.8)
# Creeks over the ridge and the two falls down the cliffs.
for creek in CREEKS:
    c.path(c.smooth(creek, closed=False), stroke="#2A4A54", width=0.9)
    c.path(c.smooth(creek, closed=False), stroke="url(#river)", width=0.65)
for x, top, bottom in FALLS:
    c.add(f'<rect x="{c.x(x - 0.55):.0f}" y="{c.y(top):.0f}" width="{1.1 * map_art.PX:.0f}" '
          f'height="{(top - bottom) * map_art.PX:.0f}" rx="{0.3 * map_art.PX:.0f}" fill="url(#fall)" opacity="0.95"/>')
    for k in range(5):
        xx = x - 0.4 + k * 0.2
        c.path(f"M{c.x(xx):.0f},{c.y(top):.0f} L{c.x(xx + 0.03):.0f},{c.y(bottom):.0f}", stroke="#FFFFFF",
               width=0.05, opacity=0.6)
    c.ellipse(x, bottom, 1.4, 0.5, "#FFFFFF", 0.75)
    c.ellipse(x - 0.6, bottom + 0.2, 0.6, 0.3, "#FFFFFF", 0.6)
    c.ellipse(x + 0.7, bottom + 0.15, 0.5, 0.25, "#FFFFFF", 0.6)
# Terraces cut into the slope.
for terrace in TERRACES:
    c.path(c.smooth(terrace, closed=False), stroke="#5A3A2A", width=0.5)
    c.path(c.smooth([(x, y + 0.12) for x, y in terrace], closed=False), stroke="#A9D97A", width=0.25)
for trail in TRAILS:
    c.path(c.smooth(trail, closed=False), stroke="#6A4A36", width=0.6, opacity=0.6)
    c.path(c.smooth(trail, closed=False), stroke="#C9A070", width=0.4, opacity=0.8)
# Basalt boulders and columns.
for _ in range(60):
    x, y = rng.uniform(LEFT, LEFT + WIDTH), rng.uniform(-3.5, 7.5)
    if any((x - a) ** 2 + (y - b) ** 2 < 4 for a, b, _ in SPOTS.values()) or map_art.inside(VOLCANO, (x, y)):
        continue
    r = rng.uniform(0.18, 0.45)
    c.ellipse(x + 0.05, y - 0.08, r, r * 0.6, "#1A1410", 0.35)
    c.ellipse(x, y, r, r * 0.65, "#5E5560")
    c.ellipse(x - r * 0.25, y + r * 0.2, r * 0.45, r * 0.28, "#8A808A")
avoid = [(x, y + 0.8, 1.9) for x, y, _ in SPOTS.values()]
map_art.blobs(c, rng, [(x, y + 0.4) for x, y in PLATEAU], 60, 0.38, ("#3E6A34", "#5E8F4A", "#A9D97A"), avoid=avoid)
for _ in range(70):
    x, y = rng.uniform(LEFT, 22), rng.uniform(-3, 7)
    if all((x - a) ** 2 + (y - b) ** 2 > 3 for a, b, _ in SPOTS.values()):
        c.ellipse(x, y, 0.06, 0.06, rng.choice(["#FFC533", "#FFF6DF", "#9B59D0", "#F0564A"]))

world = World("au19", LEFT, TOP, WIDTH, HEIGHT, os.path.join(HERE, ".."))
world.ground(c.tiles(world.pictures, "au19", 10))
PINES = [(-14.2, 6.2), (-8.0, 6.8), (-1.0, 6.4), (2.4, 7.2), (12.6, 6.6), (15.4, 7.4), (-13.6, 1.6), (-6.8, 0.4),
         (0.2, -2.6), (11.0, -2.4), (20.4, -2.8), (21.6, 3.4)]
for i, (x, y) in enumerate(PINES):
    world.decor(f"au19_pine_{i}", "au19_pine", x, y)
for i, (x, y) in enumerate([(-8.4, -2.2), (3.6, 2.6), (8.0, 1.0), (13.4, -3.0), (-3.2, 3.2), (23.0, 0.8)]):
    world.decor(f"au19_fern_{i}", "au19_fern", x, y)
FLAGS = {"lookout": ("au19_anim_flag_2", "AnimInfinSpine", -10.5, 4.1),
         "fire_temple": ("au19_anim_flag_3", "AnimInfinSpine", 31.8, 3.3),
         "beacon": ("au19_anim_flag_1", "AnimInfinSpine", 19.5, 4.5),
         "forge": ("au19_anim_flag_flutter_1", "AnimSometimesSpine", 6.7, 5.9),
         "miner_hut": ("au19_anim_flag_flutter_2", "AnimSometimesSpine", -9.4, -0.3)}
for view, kind, x, y in FLAGS.values():
    world.flag(view, kind, x, y)
# Below the summit's crest, clear of the map's top edge and the counters over it, the beacon's
# flag is raised over the ruin, then the beacon stands lit under it.
world.flag("au19_flag_raise", "AnimModifySpine", 19.5, 4.5)
extras = {slug: [f[0]] for slug, f in FLAGS.items()}
extras["water_mill"] = ["au19_anim_mill_wheel"]
world.spots(SPOTS, animated=("water_mill", "fire_temple", "beacon"), extras=extras,
            appears={"beacon": "au19_flag_raise"})
# The mill's wheel turns once the mill is rebuilt.
world.anim("au19_anim_mill_wheel", "AnimInfin", 6.8 + 1.1, -4.4 + 0.74, 1.6, 1.6, base=-4.41)
# Ripples on the river, birds over the ridge, smoke from the crater and the forge.
for i, (x, y) in enumerate([(-13, -6.4), (-8, -5.8), (-1, -6.0), (4, -5.4), (12, -5.4), (18, -6.0), (24, -5.8),
                            (31, -6.4)]):
    world.anim(f"au19_anim_waves_{i + 1}", "AnimInfin", x, y, 1.5, 0.6)
    world.always(f"au19_anim_waves_{i + 1}")
for i, (x, y) in enumerate([(-6, 6.5), (14, 7.0)]):
    world.anim(f"au19_anim_birds_{i + 1}", "AnimSometimes", x, y, 10, 2.5, base=-9, DelayMin=4, DelayMax=10)
    world.always(f"au19_anim_birds_{i + 1}")
for i, (x, y) in enumerate([(30.0, 7.8), (31.6, 7.4), (5.6, 7.6)]):
    world.anim(f"au19_anim_smoke_{i + 1}", "AnimInfin", x, y, 1.5, 2.5, base=y - 2)
    world.always(f"au19_anim_smoke_{i + 1}")
world.lock("au19_lock_crater", LOCKED)
# Where the residents' feet may tread, clear of the plateau's edge over the gorge: the valley floor
# east of the western fall, between it and the pine by the springs, and west of it, below the
# miner's hut and short of the ferns, a step in from the map's edge where the sidebar's icons
# stand on a narrow screen; no walk crosses the falling water. A tap may also send the raccoon to
# the foot of the terraces, short of the gardens and the walls, or to the ridge between the western
# creek and the pines.
world.areas({
    "au19_valley": [(-3.2, -2.6), (-0.6, -2.6), (-0.6, 1.6), (-3.2, 1.6)],
    "au19_valley_west": [(-12.6, -2.6), (-9.3, -2.6), (-9.3, -0.55), (-12.6, -0.55)],
    "au19_terraces": [(11.8, -0.5), (14.4, -0.5), (14.4, 3.4), (11.8, 3.4)],
    "au19_ridge": [(-3.3, 5.5), (1.6, 5.5), (1.6, 6.25), (-3.3, 6.25)],
}, ground=PLATEAU, water=[([(x, top), (x, bottom)], 0.55) for x, top, bottom in FALLS] + [(creek, 0.45) for creek in CREEKS])
world.finish(zoom={"DefaultCameraSize": 5.4, "MaxZoomCamera": 1.6, "MinZoomCamera": 0.75, "MouseSpeed": 1,
                   "TouchSpeed": 0.5, "TouchSensitive": 0.001, "IsFree": False, "IsActive": True},
             upgrade_ids=(1900, 1930), first_upgrade=1901, anims="au19_views_anims")
