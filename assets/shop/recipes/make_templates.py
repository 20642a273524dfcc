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
from make_templates import INK, RIBBONLESS, WOOD, close_button, image, mascot, node, pill, popup, rect, text, use  # noqa: E402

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
        # Narrower than the card's paper, so the longest day names keep clear of its rim.
        node("Title", (0, 82), (118, 40), [text(28, title_color, wrap=False)]),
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


# The shop's size; its row of blocks fills it but for the frame and the title.
SHOP_SIZE = (1760, 900)
# The shop's cards: a block's grid cell is its card's size.
COIN_CARD = (300, 440)
PACK_CARD = (440, 620)
CARD_GAP = 24
TOP = ([0.5, 1], [0.5, 1])
FILL = ([0, 0], [1, 1])


def scroll_arrow(name, side):
    """A round arrow at one end of the shop's row; the left one is the right one turned over.
    The button scales its "Image" when pressed, so the turn is on the picture inside it."""
    x = side * (SHOP_SIZE[0] / 2 - 80)
    return node(name, (x, -50), (120, 120), [{"Kind": "KivButton"}], active=False, children=[
        node("Image", (0, 0), (120, 120), [image("shop_scroll_arrow", color="#FFFFFF00", raycast=True)], children=[
            node("Arrow", (0, 0), (120, 120), [image("shop_scroll_arrow")], scale=(side, 1, 1))])])


def block(name, card):
    """A block of the shop: one row of cards, as wide as its cards; the list sets its width."""
    return {"Name": name, "Components": [
        {"Kind": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [0, 1], "AnchoredPosition": [0, 0],
         "SizeDelta": [card[0], 0]},
        {"Kind": "ShopPopupBlock"},
        {"Kind": "GridLayout", "CellSize": list(card), "Spacing": [CARD_GAP, CARD_GAP], "Constraint": "FixedRowCount",
         "ConstraintCount": 1, "ChildAlignment": "MiddleLeft"}]}


def slot_icon(pos, size, badge_pos):
    """The icon with its discount badge; the badge shows only with a discount."""
    return node("ShopSlotIcon", pos, size, children=[
        node("Icon", (0, 0), size, [image("shop_coins_pack_1")]),
        node("Discount", badge_pos, (104, 104), [image("shop_discount_badge")], children=[
            node("Text", (0, 2), (96, 60), [text(30, "#FFFFFF", outline="#8E1B2C", wrap=False)])]),
    ])


def card_root(name, kind, size, back, children):
    return {"Name": name, "Components": [
        {"Kind": "RectTransform", "AnchorMin": [0.5, 0.5], "AnchorMax": [0.5, 0.5], "AnchoredPosition": [0, 0],
         "SizeDelta": list(size)},
        image(back, "Sliced"), {"Kind": kind}], "Children": children}


def coin_slot(name, kind, special):
    w, h = COIN_CARD
    children = []
    if special:
        children.append(node("Bg", (0, 0), (w, h), [image("Shop_Item_Pack_Choice_Bg", "Sliced")]))
    children += [
        slot_icon((0, 60), (230, 230), (86, 86)),
        node("Item", (0, -100), (220, 64)),
        pill("Green", "BtnBuy", (0, -170), (240, 96)),
    ]
    if special:
        # Left of the discount badge, which stands at the icon's top right corner.
        children.append(node("Title", (-52, h / 2 - 34), (w - 130, 52), [text(36, "#FFFFFF", outline="#3A2A1E",
                                                                              wrap=False)]))
    return card_root(name, kind, COIN_CARD, "shop_slot_card", children)


def pack_slot(name, kind, back, huge):
    w, h = PACK_CARD
    # The huge pack's icon makes room on its left for the caption.
    icon = slot_icon((70, 116), (190, 190), (80, 50)) if huge else slot_icon((0, 130), (200, 200), (130, 50))
    # Its row holds more items: smaller, so that they stay on the card.
    items_scale = 0.76 if huge else 1.0
    children = [
        node("Title", (0, h / 2 - 50), (w - 10, 96), [image("shop_title_lagoon", "Sliced")], children=[
            node("Text", (0, 4), (w - 100, 60), [text(40, "#FFFFFF", outline=INK, wrap=False)])]),
        icon,
        node("CoinsPanel", (0, 0), (w - 30, 64), [{"Kind": "HorizontalLayout", "Spacing": 8,
                                                  "ChildAlignment": "MiddleCenter"}]),
        node("Items", (0, -100), ((w - 24) / items_scale, 110), [{"Kind": "HorizontalLayout", "Spacing": 4,
                                                                "ChildAlignment": "MiddleCenter"}],
             scale=(items_scale, items_scale, 1) if huge else None),
        pill("Green", "BtnBuy", (0, -232), (290, 104)),
    ]
    if huge:
        children.append(node("BestDeal", (-120, 140), (160, 60), [text(34, "#FFE58A", outline="#5E2F8A", wrap=False)]))
    return card_root(name, kind, PACK_CARD, back, children)


def shop_item(name, size, glow):
    children = []
    if glow:
        children.append(node("Glow", (0, 6), (size[0] + 10, size[1] + 10), [image("reward_glow")]))
    children += [
        node("Icon", (0, 8), (size[0] - 14, size[1] - 24), [image("reward_icon_coins"),
                                                           {"Kind": "AspectFitter", "Mode": "HeightControlsWidth"}]),
        node("Count", (0, -size[1] / 2 + 12), (size[0] + 10, 32), [text(26, "#FFFFFF", outline=INK, wrap=False)]),
    ]
    return node(name, (0, 0), size, children=children)


def avatar(number):
    """One avatar to choose: its picture takes taps; the frame shows on the chosen one."""
    return node("Avatar%d" % number, size=(140, 140), comps=[image("icon_avatar_%d" % number, raycast=True),
                                                            {"Kind": "InteractiveObject"}], children=[
        node("SelectedFrame", size=(150, 150), comps=[image("selected_frame")], active=False)])


def saving_item(name, pos):
    """One saving of the choice: a paper card that takes taps, with its tick box."""
    return node(name, pos, (420, 330), [image("popup_paper", "Sliced", raycast=True), {"Kind": "InteractiveObject"}],
                children=[
                    node("Title", (0, 110), (380, 60), [text(40, WOOD, wrap=False)]),
                    node("Time", (0, 62), (380, 44), [text(28, "#6B4A2E", wrap=False)]),
                    node("DescLevel", (0, 0), (380, 56), [text(36, INK, wrap=False)]),
                    # White, so that the inline coin keeps its own colours.
                    node("DescDiamonds", (0, -58), (380, 56), [text(36, "#FFFFFF", outline=INK, wrap=False)]),
                    node("Toggle", (0, -122), (72, 72), [image("check_box")], children=[
                        node("Mark", (0, 4), (64, 64), [image("check_mark")], active=False)]),
                ])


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
        # The switches' pale pictures read on wood, as on the level's options board.
        node("SwitchesBoard", (0, 220), (420, 180), [image("popup_wood", "Sliced")]),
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

    # Opened over the options and as large, so that it covers them, ribbon and close button too.
    # The two links stand one above the other, each as wide as the longer caption needs at the
    # kit's full size, so that the pair reads alike in every language.
    write(popup("AboutGamePopup", (760, 760), [
        close_button((340, 340)),
        title((0, 370)),
        node("Desc", (0, 100), (640, 290), [text(36, INK)]),
        pill("Lagoon", "BtnPolicy", (0, -130), (520, 100)),
        pill("Lagoon", "BtnTerms", (0, -245), (520, 100)),
    ]))

    # The frame's ribbon carries the title of these notices.
    write(popup("LostConnectionPopup", (760, 560), [
        close_button((340, 240)),
        node("Picture", (0, 110), (180, 180), [image("lost_connection_icon")]),
        node("Text", (0, -40), (640, 120), [text(36, INK)]),
        pill("Green", "BtnOk", (0, -190), (380, 132)),
    ]))

    # Said when no browser showed a page of the game: its address is on the clipboard. As large
    # as the options and the about page it opens over, so that it covers them.
    write(popup("PageNotOpenedPopup", (760, 760), [
        close_button((340, 340)),
        title((0, 370)),
        node("Picture", (0, 170), (180, 180), [image("page_not_opened_icon")]),
        node("Text", (0, -30), (640, 180), [text(36, INK)]),
        pill("Green", "BtnOk", (0, -235), (380, 132)),
    ]))

    # The purchase notices: what was bought on its glow, "+count" at its foot, and OK.
    for name in ("PurchaseSuccessfulPopup", "PurchaseShopCancelledPopup", "PurchaseSaleCancelledPopup"):
        write(popup(name, (760, 620), [
            node("Glow", (0, 140), (340, 340), [image("reward_glow")]),
            node("Icon", (0, 150), (220, 220), [image("sales_purchase_cancelled_icon")]),
            node("Count", (0, 20), (400, 80), [text(60, "#FFFFFF", outline=INK, wrap=False)]),
            node("Desc", (0, -80), (640, 100), [text(34, INK)]),
            pill("Green", "BtnOk", (0, -220), (380, 132)),
        ]))

    # The shop fills the screen but for a margin; its list scrolls sideways through the blocks.
    write({"Name": "ShopPopup", "Components": [
        {"Kind": "RectTransform", "AnchorMin": [0.5, 0.5], "AnchorMax": [0.5, 0.5], "AnchoredPosition": [0, -30],
         "SizeDelta": list(SHOP_SIZE)}],
        "Children": [
            {"Template": "PopupFrame"},
            # On the frame's ribbon, where the frame's own title would stand.
            node("Title", (0, 2), (520, 110), [text(62, wrap=False, **WHITE_ON_LAGOON)], anchors=TOP),
            node("ScrollArea", (0, -50), (-90, -200), anchors=FILL),
            # Over the row's two ends: they show while more of the row lies that way.
            scroll_arrow("ScrollLeft", -1),
            scroll_arrow("ScrollRight", 1),
        ]})
    write(block("ShopBlockCoins", COIN_CARD))
    write(block("ShopBlockPacks", PACK_CARD))
    write(coin_slot("ShopSlotCoins", "ShopSlotCoins", False))
    write(coin_slot("ShopSlotCoinsSpecial", "ShopSlotCoinsSpecial", True))
    write(pack_slot("ShopSlotPackSlight", "ShopSlotPack", "shop_pack_card", False))
    write(pack_slot("ShopSlotPackHuge", "ShopSlotPackHuge", "shop_pack_huge_card", True))
    write(shop_item("ShopItem", (96, 108), False))
    write(shop_item("ShopItemSpecial", (104, 112), True))
    write({"Name": "ShopItemCoins", "Components": [
        {"Kind": "RectTransform", "AnchorMin": [0.5, 0.5], "AnchorMax": [0.5, 0.5], "AnchoredPosition": [0, 0],
         "SizeDelta": [180, 56]}], "Children": [
        node("Icon", (0, 0), (180, 56), [image("Shop_coins_bg")]),
        node("Count", (0, 0), (170, 50), [text(36, "#FFFFFF", outline=INK, wrap=False)]),
    ]})

    # The name stands clear of the paper's top edge, the Save button of its foot.
    write(popup("ProfilePopup", (900, 840), [
        close_button((410, 360)),
        node("Desc", (0, 258), (700, 60), [text(40, INK, wrap=False)]),
        node("Name", (0, 170), (600, 84), [image("popup_paper", "Sliced", raycast=True),
                                           {"Kind": "TextInput", "CharacterLimit": 20}], children=[
            node("Text", (0, 0), (560, 64), [text(38, INK, wrap=False)]),
            node("Placeholder", (0, 0), (560, 64), [text(34, "#A08A70", wrap=False)]),
        ]),
        node("Avatars", (0, -55), (780, 300), [{"Kind": "GridLayout", "CellSize": [140, 140], "Spacing": [16, 16],
                                              "Constraint": "FixedColumnCount", "ConstraintCount": 5,
                                              "ChildAlignment": "MiddleCenter"}],
             children=[avatar(n) for n in range(1, 11)]),
        pill("Green", "BtnOk", (0, -300), (380, 120)),
    ]))

    # No close button: the player must pick a saving.
    write(popup("ChooseSavingPopup", (1040, 740), [
        node("Desc", (0, 204), (900, 96), [text(34, INK)]),
        saving_item("Item1", (-240, -20)),
        saving_item("Item2", (240, -20)),
        pill("Green", "BtnOk", (0, -290), (380, 120)),
    ]))

    rating = popup("AppRatingPopup", (820, 640), [
        node("Desc", (0, 150), (700, 200), [text(38, INK)]),
        use("BtnCheck", "BtnCheck", (-250, -60), (84, 84)),
        node("DoNotReminderText", (60, -60), (520, 60), [text(32, "#6B4A2E", wrap=False, align="Left")]),
        pill("Lagoon", "BtnLate", (-180, -220), (320, 116)),
        pill("Green", "BtnOk", (180, -220), (320, 116)),
        *mascot((-640, -300), (-440, 160))[:1],
    ])
    # The request has no title: the frame's ribbon stays away.
    rating["Children"][0]["Overrides"] = RIBBONLESS
    write(rating)

    write(popup("DownloadContentPopup", (900, 660), [
        close_button((410, 290)),
        node("Picture", (0, 190), (180, 180), [image("download_content_icon")]),
        node("Description", (0, 50), (780, 110), [text(34, INK)]),
        node("ProgressTrack", (0, -60), (720, 48), [image("bar_track", "Sliced")]),
        {"Name": "ProgressBar", "Components": [rect((-360, -60), (720, 48), pivot=(0, 0.5)),
                                               image("bar_fill", "Sliced")]},
        node("PercentCounter", (0, -60), (400, 44), [text(30, "#FFFFFF", outline=INK, wrap=False)]),
        node("FilesCounter", (-190, -125), (360, 44), [text(30, "#6B4A2E", wrap=False)]),
        node("SizeCounter", (190, -125), (360, 44), [text(30, "#6B4A2E", wrap=False)]),
        pill("Green", "BtnStart", (0, -230), (380, 120)),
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
