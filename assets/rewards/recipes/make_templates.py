#!/usr/bin/env python3
"""Writes the reward popups' templates: the reward popup with one arrangement per item count,
the daily-bonus reward popup and the flying reward icon. Run from anywhere; the JSON it writes
is committed, so an ordinary build needs no Python."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "templates")

# Item views are 220 units wide with a glow of 300; neighbours stand this far apart.
STEP_X = 290
STEP_Y = 270
# The arrangements drawn, by item count: each slot's place in the items area.
LAYOUTS = {
    1: [(0, 0)],
    2: [(-STEP_X / 2, 0), (STEP_X / 2, 0)],
    3: [(-STEP_X, 0), (0, 0), (STEP_X, 0)],
    4: [(-STEP_X / 2, STEP_Y / 2), (STEP_X / 2, STEP_Y / 2), (-STEP_X / 2, -STEP_Y / 2), (STEP_X / 2, -STEP_Y / 2)],
    5: [(-STEP_X, STEP_Y / 2), (0, STEP_Y / 2), (STEP_X, STEP_Y / 2), (-STEP_X / 2, -STEP_Y / 2),
        (STEP_X / 2, -STEP_Y / 2)],
    6: [(-STEP_X, STEP_Y / 2), (0, STEP_Y / 2), (STEP_X, STEP_Y / 2), (-STEP_X, -STEP_Y / 2), (0, -STEP_Y / 2),
        (STEP_X, -STEP_Y / 2)],
}
TITLE_OUTLINE = "#0B4A66"
BROWN = "#3A2A1E"


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=None):
    r = {"Kind": "RectTransform", "AnchorMin": list(anchor_min), "AnchorMax": list(anchor_max or anchor_min),
         "AnchoredPosition": list(pos), "SizeDelta": list(size)}
    if pivot:
        r["Pivot"] = list(pivot)
    return r


def stretch(pos=(0, 0), size=(0, 0)):
    return rect((0, 0), (1, 1), pos, size)


def text(size, color="#FFFFFF", outline=TITLE_OUTLINE, wrap=False, auto=None):
    t = {"Kind": "Text", "Size": size, "Color": color, "RaycastTarget": False, "Wrap": wrap}
    if outline:
        t.update({"OutlineWidth": 0.088, "OutlineColor": outline, "ShadowOffset": [0, -0.04],
                  "ShadowColor": "#3A2A1E66"})
    if auto:
        t.update({"AutoSize": True, "MinSize": auto, "MaxSize": size})
    return t


def image(sprite, sliced=False, preserve=False):
    i = {"Kind": "Image", "Sprite": {"$sprite": sprite}, "RaycastTarget": False}
    if sliced:
        i["Type"] = "Sliced"
    if preserve:
        i["PreserveAspect"] = True
    return i


def node(name, components, children=None, active=True):
    n = {"Name": name, "Components": components}
    if not active:
        n["Active"] = False
    if children:
        n["Children"] = children
    return n


def ribbon(name, pos, width, label_name, label_size):
    return node(name, [rect(pos=pos, size=(width, 170)), image("popup_ribbon", sliced=True)],
                [node(label_name, [stretch((0, 10), (-220, -50)), text(label_size, auto=34)])])


def arrangement(count):
    slots = []
    for i, (x, y) in enumerate(LAYOUTS[count]):
        slots.append({"Template": "RewardPopupItem", "Name": f"Item{i + 1}",
                      "Overrides": {"": {"Components": [rect(pos=(x, y), size=(220, 220))]}}})
    return {"Name": f"RewardItems{count}",
            "Components": [stretch(), {"Kind": "ItemsPlacer", "Views": [f"Item{i + 1}" for i in range(count)]}],
            "Children": slots}


def reward_popup():
    wrapper = {"Kind": "ItemsWrapper",
               "Prefabs": [{"Count": c, "Prefab": {"$template": f"RewardItems{c}"}} for c in sorted(LAYOUTS)]}
    # The raccoon's clips are drawn in world units from its feet: the node stands where its feet go
    # and is scaled to the canvas, as in the level popups.
    raccoon = node("RaccoonAnim", [rect(pos=(0, -340), size=(10, 10))])
    raccoon["Scale"] = [100, 100, 1]
    left = node("LeftContainer", [rect(pos=(-560, 0), size=(560, 900))], [raccoon])
    right = node("RightContainer", [rect(pos=(250, 10), size=(1160, 900))], [
        node("TitleText", [rect(pos=(0, 350), size=(1060, 150)), text(92, "#FFE27A", BROWN, auto=48)]),
        node("SubtitleText", [rect(pos=(0, 250), size=(1060, 80)), text(44, "#FFF6DF", BROWN, auto=28)]),
        node("RewardItemsContainerNew", [rect(pos=(0, -110), size=(1060, 580))]),
    ])
    tap = node("TapToContinue", [rect((0.5, 0), (0.5, 0), (250, 80), (900, 80)), text(46, "#FFFFFF", BROWN)])
    return {"Name": "RewardPopup", "Components": [stretch(), wrapper], "Children": [left, right, tap]}


def daily_reward_popup():
    return {"Name": "DailyRewardPopup", "Components": [stretch()], "Children": [
        node("Head", [rect((0.5, 0.5), None, (0, 300), (900, 170))],
             [node("Ribbon", [stretch(), image("popup_ribbon", sliced=True)]),
              node("Title", [stretch((0, 10), (-220, -50)), text(64, auto=34)])]),
        node("TapToTake", [rect((0.5, 0.5), None, (0, -330), (1000, 80)), text(48, "#FFFFFF", BROWN)]),
    ]}


def reward_icon():
    return {"Name": "RewardIcon", "Components": [rect(size=(240, 240))], "Children": [
        node("GlowEffect", [rect(size=(360, 360)), image("reward_glow"),
                            {"Kind": "GlowEffect", "RotateDuration": 20, "RotateClockwise": True, "ScaleFrom": 1,
                             "ScaleTo": 1.15, "ScaleDuration": 1, "ScaleEase": "SineInOut"}]),
        node("Bg", [rect(size=(230, 230)), image("reward_icon_bg")]),
        node("Icon", [rect(size=(150, 150)), image("reward_icon_coins", preserve=True)]),
        node("Count", [rect((0.5, 0), None, (0, 14), (260, 64)), text(50, "#FFFFFF", BROWN)]),
    ]}


def write(template):
    with open(os.path.join(OUT, template["Name"] + ".json"), "w", encoding="utf-8") as f:
        json.dump(template, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for count in sorted(LAYOUTS):
        write(arrangement(count))
    write(reward_popup())
    write(daily_reward_popup())
    write(reward_icon())


if __name__ == "__main__":
    main()
