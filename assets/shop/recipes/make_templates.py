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
# A day card of the daily bonus; the row's pitch is the grid's cell width plus its spacing.
CARD = (160, 220)
CARD_SPACING = 14


def title(pos, width=620):
    return node("Title", pos, (width, 100), [text(58, wrap=False, **WHITE_ON_LAGOON)])


def switch(name, on, off, pos):
    return node(name, pos, (150, 150), [{"Kind": name, "OnTextureNormal": on, "OffTextureNormal": off}],
                [node("Image", size=(150, 150), comps=[image(on, raycast=True)])])


def day_card(kind, back, title_color, count_color):
    """One day of the daily bonus: its back, the day's title, the gift or the taken mark, the amount."""
    return node("DailyBonusPopupDay" + kind, size=CARD, comps=[image(back), {"Kind": "CanvasGroup"}], children=[
        node("Title", (0, 82), (140, 40), [text(30, title_color, wrap=False)]),
        node("Icon", (0, 6), (120, 120), [image("daily_bonus_completed")]),
        node("Count", (0, -80), (140, 44), [text(32, count_color, outline=count_color == "#FFFFFF" and INK or None,
                                                 wrap=False)]),
    ])


def gift(name, scale, foot_y, reward_y):
    """A gift box: "Anim" stands at the box's foot and is scaled so that clips place parts in
    units of 100 pixels; "Rewards" is the point above the box the reward comes out of."""
    # Plain transforms, not canvas rectangles: the flight moves the box freely over the screen.
    return {"Name": "DailyBonusGift" + name, "Scale": [scale, scale, 1], "Children": [
        {"Name": "Anim", "Position": [0, foot_y, 0], "Scale": [100, 100, 1]},
        {"Name": "Rewards", "Position": [0, reward_y, 0]},
    ]}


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
        node("Icon", (0, 130), (220, 220), [image("popup_icon_booster_1")]),
        node("Count", (90, 60), (160, 70), [text(56, "#FFFFFF", outline=INK, wrap=False)]),
        node("Desc", (0, -40), (640, 120), [text(34, INK)]),
        pill("Green", "BtnBuy", (0, -220), (420, 132)),
    ]))

    write(popup("AboutItemPopup", (760, 620), [
        title((0, 300)),
        node("Icon", (0, 120), (220, 220), [image("popup_icon_prestart_booster_1")]),
        node("Desc", (0, -50), (640, 150), [text(34, INK)]),
        pill("Green", "BtnOk", (0, -220), (380, 132)),
    ]))

    # No frame: the row of cards is the popup, over the dark screen.
    write({"Name": "DailyBonusPopup", "Components": [
        {"Kind": "RectTransform", "AnchorMin": [0.5, 0.5], "AnchorMax": [0.5, 0.5], "AnchoredPosition": [0, 0],
         "SizeDelta": [1200, 560]},
        {"Kind": "DailyBonusDayAppearEffect", "Duration": 0.35, "DelayBetween": 0.06, "ScaleFrom": 0.4,
         "ScaleEase": "BackOut", "RotateFrom": 40, "RotateEase": "QuadOut", "PositionOffsetFrom": [0, -140, 0],
         "PositionEase": "BackOut"},
        {"Kind": "DailyBonusDayDisappearEffect", "DurationMin": 0.25, "DurationMax": 0.4, "DelayMin": 0.0,
         "DelayMax": 0.12, "ScaleTo": 0.3, "ScaleEase": "BackIn", "RotateToMin": -35, "RotateToMax": 35,
         "RotateEase": "QuadIn"}],
        "Children": [
            node("Title", (0, 210), (1000, 110), [text(70, wrap=False, **WHITE_ON_LAGOON)]),
            node("Days", (0, 0), (1200, CARD[1]), [{"Kind": "GridLayout", "CellSize": list(CARD),
                                                    "Spacing": [CARD_SPACING, 0]}]),
            node("TapToTake", (0, -200), (900, 64), [text(44, "#FFFFFF", outline=INK, wrap=False)]),
        ]})
    write(day_card("Prev", "daily_bonus_day_prev", "#6B5A44", "#6B5A44"))
    write(day_card("Today", "daily_bonus_day_today", WOOD, "#FFFFFF"))
    write(day_card("Next", "daily_bonus_day_next", INK, WOOD))
    write(gift("Small", 0.7, -72, 60))
    write(gift("Big", 0.6, -90, 80))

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

    write(popup("LostConnectionPopup", (760, 560), [
        close_button((340, 240)),
        title((0, 270)),
        node("Picture", (0, 110), (180, 180), [image("lost_connection_icon")]),
        node("Text", (0, -40), (640, 120), [text(36, INK)]),
        pill("Green", "BtnOk", (0, -190), (380, 132)),
    ]))

    # The purchase notices: what was bought on its glow, "+count" at its foot, and OK.
    for name in ("PurchaseSuccessfulPopup", "PurchaseShopCancelledPopup", "PurchaseSaleCancelledPopup"):
        write(popup(name, (760, 620), [
            title((0, 300)),
            node("Glow", (0, 130), (340, 340), [image("reward_glow")]),
            node("Icon", (0, 130), (220, 220), [image("sales_purchase_cancelled_icon")]),
            node("Count", (0, 20), (400, 80), [text(60, "#FFFFFF", outline=INK, wrap=False)]),
            node("Desc", (0, -80), (640, 100), [text(34, INK)]),
            pill("Green", "BtnOk", (0, -220), (380, 132)),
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
