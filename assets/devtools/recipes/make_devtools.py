#!/usr/bin/env python3
"""Writes the templates of the developer tools into ../templates: the story map's cheats panel and
the quests and upgrades cheat popups with their rows and stage buttons. They are plain: lagoon
and gold pills of the interface kit over its paper, with labels in the interface font. Layout is
in canvas pixels of the 1920 x 1080 reference screen.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLATES = os.path.join(HERE, "..", "templates")
INK, PAPER_INK, LAGOON_LO = "#FFFFFF", "#6B3A19", "#16708A"


def rect(anchor_min, anchor_max, pos, size, pivot=None):
    r = {"Kind": "RectTransform", "AnchorMin": anchor_min, "AnchorMax": anchor_max, "AnchoredPosition": pos,
         "SizeDelta": size}
    if pivot:
        r["Pivot"] = pivot
    return r


def full(inset=0):
    return rect([0, 0], [1, 1], [0, 0], [-2 * inset, -2 * inset])


def image(sprite, raycast=False, **extra):
    d = {"Kind": "Image", "Sprite": {"$sprite": sprite}, "RaycastTarget": raycast}
    d.update(extra)
    return d


def text(size, color, outline, value="", **extra):
    d = {"Kind": "Text", "Text": value, "Size": size, "Color": color, "OutlineWidth": 0.1, "OutlineColor": outline,
         "RaycastTarget": False, "Wrap": False, "AutoSize": True, "MinSize": 16, "MaxSize": size}
    d.update(extra)
    return d


def pill(name, sprite, label, size, pos, anchor=(0.5, 0.5), kind="KivButton"):
    return {"Name": name, "Components": [rect(list(anchor), list(anchor), pos, size), {"Kind": kind}],
            "Children": [{"Name": "Image", "Components": [full(), image(sprite, True, Type="Sliced")],
                          "Children": [{"Name": "Text", "Components": [full(12), text(40, INK, LAGOON_LO, label)]}]}]}


def save(node):
    os.makedirs(TEMPLATES, exist_ok=True)
    with open(os.path.join(TEMPLATES, node["Name"] + ".json"), "w") as f:
        json.dump(node, f, indent=1)
        f.write("\n")


def templates():
    # Two pills at the top of the map, between the counters and the options.
    save({"Name": "CheatsPanel", "Components": [rect([0.5, 1], [0.5, 1], [120, -80], [440, 90])],
          "Children": [pill("BtnQuests", "btn_pill_lagoon", "Quests", [210, 84], [-112, 0]),
                       pill("BtnUpgrades", "btn_pill_gold", "Upgrades", [210, 84], [112, 0])]})


if __name__ == "__main__":
    templates()
