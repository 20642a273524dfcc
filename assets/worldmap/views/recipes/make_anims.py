"""Writes the maps' animation files: which clip tree each animated view of a map plays.

Run from anywhere: python3 assets/worldmap/views/recipes/make_anims.py. The maps place views of
these ids (docs/content.md lists them); an id that a map does not place is skipped.
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
BUNDLE = "worldmap_views_bundle"


def mc(clip, fps, click=False, mass=1, sound=""):
    node = {"Type": "Mc", "Mc": clip, "Fps": fps, "Mass": mass}
    if click:
        node["OnClick"] = True
    if sound:
        # Played on and on while the view is on screen (a count of 0 loops).
        node["Sound"] = sound
        node["SoundCountPlay"] = 0
    return node


def queue(*children):
    return {"Type": "Queue", "Children": list(children)}


PALM = queue(mc("map_palm_sway", 8), mc("map_palm_shake", 16, click=True))
WHEEL = queue(mc("map_mill_wheel_turn", 12))
HOURS = queue(mc("map_clock_hours", 1))
MINUTES = queue(mc("map_clock_minutes", 1))
SHIMMER = queue(mc("map_restore_shimmer", 20))
# The flag skeleton's animations, by name.
FLAG_WAVE = queue(mc("wave", 0), mc("flutter", 0, click=True))
FLAG_FLUTTER = queue(mc("flutter", 0))
FLAG_RAISE = queue(mc("raise", 0))

# The ambience that each map's endless views carry: the surf, and birdsong around the village's
# chimneys on the island; the river falls and the rumbling crater of the highland. Many views share
# one loop, which plays once. (The birds flying by come now and then, and occasional views play
# no sound.)
AMBIENCE = {
    "au18": {"waves": "au18_waves_sound", "smoke": "au18_birds_sound"},
    "au19": {"waves": "au19_waterfall_sound", "smoke": "au19_lava_sound"},
}

UPGRADES = {
    "au18": ["pier", "beach_hut", "boat", "lighthouse", "shore_path", "fishing_nets", "palm_garden", "market",
             "village_huts", "well", "creek_bridge", "vegetable_gardens", "village_walls", "watchtower", "elder_house",
             "village_paths", "jungle_path", "rope_bridge", "temple_stairs", "temple_gate", "statue", "temple_garden",
             "temple", "shrine"],
    "au19": ["gorge_bridge", "miner_hut", "water_mill", "stone_path", "hot_springs", "lookout", "forge",
             "obsidian_gate", "terrace_gardens", "terrace_walls", "fire_temple", "beacon"],
}


def record(ids, logic):
    return {"BundleId": BUNDLE, "Ids": ids, "AnimsLogic": logic}


def main():
    for world, upgrades in UPGRADES.items():
        sounds = AMBIENCE[world]
        anims = [
            record([f"{world}_anim_waves_{i}" for i in range(1, 9)], queue(mc("map_waves", 8, sound=sounds.get("waves", "")))),
            record([f"{world}_anim_palm_{i}" for i in range(1, 7)], PALM),
            record([f"{world}_anim_smoke_{i}" for i in range(1, 4)], queue(mc("map_smoke", 9, sound=sounds.get("smoke", "")))),
            record([f"{world}_anim_birds_{i}" for i in range(1, 3)], queue(mc("map_birds", 12))),
            record([f"{world}_anim_clock_hours"], HOURS),
            record([f"{world}_anim_clock_minutes"], MINUTES),
            # Each restored spot arrives with a shimmer that a script plays.
            record([f"{world}_{u}_appear" for u in upgrades], SHIMMER),
        ]
        # Flags over restored spots: waving on and on, fluttering now and then, raised by a script.
        anims += [
            record([f"{world}_anim_flag_{i}" for i in range(1, 4)], FLAG_WAVE),
            record([f"{world}_anim_flag_flutter_{i}" for i in range(1, 3)], FLAG_FLUTTER),
            record([f"{world}_flag_raise"], FLAG_RAISE),
        ]
        if world == "au19":
            anims.append(record(["au19_anim_mill_wheel"], WHEEL))
        with open(os.path.join(os.path.dirname(HERE), "settings", f"{world}_views_anims.json"), "w") as f:
            json.dump({"Anims": anims}, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
