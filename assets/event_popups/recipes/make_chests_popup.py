#!/usr/bin/env python3
"""Writes the chests adventure's window, ../templates/AdventureChestsPopup.json: the title, the
time the adventure has left and the keys held above three chests (small, medium, large: the
closed and the opened chest and the row their reward is laid out in), a button under each with
its key icon and its waiting time, the help button, the close button and the full-screen layer
that clears a shown reward. Child names are the ones the
code looks up. Layout is in canvas pixels of the 1920 x 1080 reference screen. Run from this folder.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLATES = os.path.join(HERE, "..", "templates")
INK, GOLD, WOOD_LO = "#3A2A1E", "#FFC533", "#9A5B2E"


def rect(x, y, w, h):
    return {"Kind": "RectTransform", "AnchorMin": [0.5, 0.5], "AnchorMax": [0.5, 0.5], "AnchoredPosition": [x, y],
            "SizeDelta": [w, h]}


def image(name, sprite, x, y, w, h, active=True):
    return {"Name": name, "Active": active,
            "Components": [rect(x, y, w, h), {"Kind": "Image", "Sprite": {"$sprite": sprite}, "RaycastTarget": False}]}


def text(name, x, y, w, h, size, color, outline=None, active=True, align=None):
    comp = {"Kind": "Text", "Size": size, "Color": color, "RaycastTarget": False, "Wrap": False, "AutoSize": True,
            "MinSize": size // 2, "MaxSize": size}
    if align:
        comp["Align"] = align
    if outline:
        comp.update({"OutlineWidth": 0.08, "OutlineColor": outline})
    return {"Name": name, "Active": active, "Components": [rect(x, y, w, h), comp]}


def chest(name, size, x, px):
    return {"Name": name, "Components": [rect(x, 60, px, px * 0.9)],
            "Children": [image("Closed", f"adventure_chest_{size}", 0, 0, px, px * 0.9),
                         image("Opened", f"adventure_chest_{size}_open", 0, 0, px, px * 0.9, active=False),
                         {"Name": "RewardsContainer",
                          "Components": [rect(0, px * 0.8, 560, 170),
                                         {"Kind": "HorizontalLayout", "Spacing": 16,
                                          "ChildAlignment": "MiddleCenter"}]}]}


def button(name, x):
    return {"Template": "BtnPillGreen", "Name": name,
            # The caption makes room on the pill for the key icon beside it.
            # Wide enough for the Russian caption with its price to keep near the English size.
            "Overrides": {"": {"Components": [rect(x, -250, 400, 120)]},
                          "Image/Text": {"Components": [{"Kind": "RectTransform", "AnchoredPosition": [-40, 6],
                                                         "SizeDelta": [-140, -24]}]}},
            "Children": [image("KeyIcon", "icon_key", 148, 4, 80, 80),
                         text("TimerText", 0, 4, 300, 70, 44, "#FFFFFF", outline=INK, active=False)]}


def main():
    popup = {
        "Name": "AdventureChestsPopup", "Components": [rect(0, 0, 1500, 860)],
        "Children": [
            {"Template": "PopupFrame"},
            text("TitleText", 0, 424, 520, 110, 80, "#FFFFFF", outline=INK),
            # The time the adventure has left, at the top of the paper above the chests.
            image("TimeLeftIcon", "hud_clock_icon", -200, 262, 64, 64),
            text("TimeLeftText", 30, 262, 380, 70, 46, INK, align="Left"),
            image("KeysIcon", "icon_key", 500, 330, 80, 80),
            text("KeysCountText", 620, 330, 160, 80, 60, "#FFFFFF", outline=INK),
            chest("SmallChestIcon", "small", -460, 260),
            chest("MediumChestIcon", "medium", 0, 300),
            chest("LargeChestIcon", "large", 460, 340),
            {"Template": "BtnPillLagoon", "Name": "BtnHelp",
             "Overrides": {"": {"Components": [rect(-640, 330, 100, 100)]}}},
            # Under the buttons' layer, so a reward being shown covers it as it covers the chests.
            {"Template": "BtnClose", "Name": "BtnClose",
             "Overrides": {"": {"Components": [rect(700, 390, 124, 124)]}}},
            {"Name": "ButtonsCanvas", "Components": [rect(0, 0, 1500, 860)],
             "Children": [button("SmallChestBtn", -460), button("MediumChestBtn", 0), button("LargeChestBtn", 460),
                          {"Name": "FullScreenClickHandler", "Active": False,
                           "Components": [rect(0, 0, 1920, 1080),
                                          {"Kind": "Image", "Sprite": {"$sprite": "popup_paper"},
                                           "RaycastTarget": True, "Color": "#00000000"},
                                          {"Kind": "InteractiveObject"}]}]},
        ]}
    with open(os.path.join(TEMPLATES, "AdventureChestsPopup.json"), "w") as f:
        f.write(json.dumps(popup, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
