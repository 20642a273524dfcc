#!/usr/bin/env python3
"""Writes the system popups' templates (buy lives, buy and about items, options, about the game,
quit) from the interface kit's parts, in the look of the level popups whose helpers it borrows.
The child names are the ones the popups look up. Run from this folder after changing a layout.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "templates")
sys.path.insert(0, os.path.join(HERE, "..", "..", "popups", "recipes"))
from make_templates import INK, WOOD, close_button, image, mascot, node, pill, popup, text  # noqa: E402

WHITE_ON_LAGOON = dict(color="#FFFFFF", outline="#0E5A7A")


def title(pos, width=620):
    return node("Title", pos, (width, 100), [text(58, wrap=False, **WHITE_ON_LAGOON)])


def switch(name, on, off, pos):
    return node(name, pos, (150, 150), [{"Kind": name, "OnTextureNormal": on, "OffTextureNormal": off}],
                [node("Image", size=(150, 150), comps=[image(on, raycast=True)])])


def write(template):
    with open(os.path.join(OUT, template["Name"] + ".json"), "w") as f:
        json.dump(template, f, indent=2, ensure_ascii=False)
        f.write("\n")


def main():
    write(popup("BuyLivesPopup", (760, 620), [
        close_button((340, 270)),
        title((0, 300)),
        node("Heart", (0, 120), (200, 200), [image("icon_life")], children=[
            node("LivesCount", (0, -6), (160, 110), [text(84, "#FFFFFF", outline="#9B1C2E", wrap=False)])]),
        node("TimerTitle", (0, -20), (640, 56), [text(36, INK, wrap=False)]),
        node("TimerValue", (0, -78), (320, 64), [text(52, WOOD, wrap=False)]),
        pill("Green", "BtnBuy", (0, -220), (420, 132)),
    ]))

    write(popup("BuyItemPopup", (760, 640), [
        close_button((340, 280)),
        title((0, 310)),
        node("Icon", (0, 130), (200, 200), [image("booster_undo")]),
        node("Count", (90, 60), (160, 70), [text(56, "#FFFFFF", outline=INK, wrap=False)]),
        node("Desc", (0, -40), (640, 120), [text(34, INK)]),
        pill("Green", "BtnBuy", (0, -220), (420, 132)),
    ]))

    write(popup("AboutItemPopup", (760, 620), [
        title((0, 300)),
        node("Icon", (0, 120), (200, 200), [image("booster_undo")]),
        node("Desc", (0, -50), (640, 150), [text(34, INK)]),
        pill("Green", "BtnOk", (0, -220), (380, 132)),
    ]))

    write(popup("OptionsPopup", (760, 760), [
        close_button((340, 340)),
        title((0, 370)),
        # The switches' other pictures, named here so that they load with the popup.
        node("OffPictures", active=False, children=[
            node("SoundOff", comps=[image("panel_sound_off")]), node("MusicOff", comps=[image("panel_music_off")])]),
        switch("BtnMusic", "panel_music_on", "panel_music_off", (-110, 220)),
        switch("BtnSound", "panel_sound_on", "panel_sound_off", (110, 220)),
        pill("Lagoon", "BtnProfile", (-170, 70), (320, 110)),
        pill("Lagoon", "BtnHelp", (170, 70), (320, 110)),
        pill("Gold", "BtnAbout", (-170, -60), (320, 110)),
        pill("Coral", "BtnQuit", (170, -60), (320, 110)),
        node("TapToCopyArea", (0, -215), (680, 120), [image("popup_paper", "Sliced", raycast=True),
                                                       {"Kind": "InteractiveObject"}]),
        node("Id", (0, -200), (640, 50), [text(26, INK, wrap=False)]),
        node("TapToCopy", (0, -242), (640, 40), [text(24, "#6B4A2E", wrap=False)]),
        node("AppearingText", (0, -140), (500, 60), [text(40, "#FFFFFF", outline="#1F6B45", wrap=False)],
             active=False),
    ]))

    write(popup("AboutGamePopup", (760, 640), [
        close_button((340, 280)),
        node("Desc", (0, 70), (640, 320), [text(34, INK)]),
        pill("Lagoon", "BtnPolicy", (-170, -210), (320, 110)),
        pill("Lagoon", "BtnTerms", (170, -210), (320, 110)),
    ]))

    write(popup("QuitPopup", (760, 560), [
        title((0, 270)),
        node("Desc", (0, 100), (640, 140), [text(38, INK)]),
        pill("Green", "BtnContinue", (0, -60), (420, 132)),
        pill("Coral", "BtnQuit", (0, -190), (340, 104)),
        *mascot((-620, -280), (-420, 160))[:1],
    ]))


if __name__ == "__main__":
    main()
