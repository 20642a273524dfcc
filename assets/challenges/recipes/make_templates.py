#!/usr/bin/env python3
"""Writes the challenges' templates and the pumpkin's animator from the interface kit's parts, in
the look of the level popups whose helpers it borrows: the pumpkin and hat panels with their
gifts, the two challenge popups, the scratch card and the fortune wheel. The child names are the
ones the code looks up. Layout is in canvas pixels of the 1920 x 1080 reference screen. Run from
this folder after changing a layout.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLATES = os.path.join(HERE, "..", "templates")
SETTINGS = os.path.join(HERE, "..", "settings")
sys.path.insert(0, os.path.join(HERE, "..", "..", "popups", "recipes"))
from make_templates import INK, WOOD, close_button, image, mascot, node, pill, popup, rect, text, use  # noqa: E402

WHITE_ON_LAGOON = dict(color="#FFFFFF", outline="#0E5A7A")
WHITE_ON_WOOD = dict(color="#FFFFFF", outline="#6B3A19")

# The pumpkin panel: a vertical bar whose arrow climbs from ArrowMin to ArrowMax, gifts on its left.
PUMPKIN_PANEL = (320, 650)
BAR_X, BAR_BOTTOM, BAR_TOP = 70, -215, 40
ARROW_X = BAR_X + 38
# The scratch card's six windows, in the prize layer's space, and each one's size.
SLOT_SIZE = (220, 170)
SLOTS = [(-260 + 260 * (i % 3), 95 if i < 3 else -95) for i in range(6)]
CARD_ORIGIN = (0, -30)
# The wheel: eight sectors, sector 0 at the top and the others clockwise.
WHEEL_SECTORS, WHEEL_RADIUS, ITEM_RADIUS = 8, 330, 232


def write(folder, data, name=None):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, (name or data["Name"]) + ".json"), "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def timer(pos, width=220):
    return node("Timer", pos, (width, 56), [image("hud_timer_bg")], children=[
        node("Clock", (-width / 2 + 26, 2), (44, 44), [image("hud_clock_icon")]),
        node("Text", (16, 2), (width - 70, 44), [text(32, "#FFFFFF", outline="#6B3A19", wrap=False)])])


def panel_bg(size):
    return [node("Frame", size=size, comps=[image("popup_wood", "Sliced")], children=[
        node("Paper", size=(size[0] - 36, size[1] - 36), comps=[image("popup_paper", "Sliced")])])]


def pumpkin_panel():
    stages = [node(f"Stage{i + 1}", (0, 0), (260, 230), [image(f"pumpkin_stage_{i + 1}")], active=(i == 0))
              for i in range(4)]
    bar_h = BAR_TOP - BAR_BOTTOM + 40
    return {"Name": "ChallengePumpkinPanel", "Components": [rect((790, 20), PUMPKIN_PANEL)], "Children": [
        *panel_bg(PUMPKIN_PANEL),
        node("Pumpkin", (0, 200), (260, 230), children=[
            node("Anim", size=(260, 230), comps=[{"Kind": "Animator", "Controller": "pumpkin_animator"}],
                 children=stages)]),
        node("BgTrack", (BAR_X, (BAR_TOP + BAR_BOTTOM) / 2), (48, bar_h), [image("challenge_bar_track", "Sliced")]),
        node("BgFill", (BAR_X, (BAR_TOP + BAR_BOTTOM) / 2), (36, bar_h - 8),
             [dict(image("challenge_bar_fill"), Type="Filled", FillMethod="Vertical", FillAmount=0.06)]),
        node("ArrowMin", (ARROW_X, BAR_BOTTOM), (64, 52), [image("challenge_bar_arrow")], children=[
            node("RiskSmall", (BAR_X - ARROW_X, 0), (30, 8), [image("challenge_bar_mark")])]),
        node("ArrowMax", (ARROW_X, BAR_TOP), (64, 52), [image("challenge_bar_arrow")], children=[
            node("RiskBig", (BAR_X - ARROW_X, 0), (46, 12), [image("challenge_bar_mark", color="#FFE27A")])]),
        timer((0, -282)),
    ]}


def pumpkin_risk():
    """A mark of the pumpkin's bar beyond the two the panel carries; the bar sizes and places it."""
    return {"Name": "ChallengePanelRisk", "Components": [rect((0, 0), (30, 8)), image("challenge_bar_mark")]}


def pumpkin_gift():
    return {"Name": "ChallengePanelGiftPumpkin", "Components": [rect((0, 0), (96, 96)),
                                                                 {"Kind": "InteractiveObject"}], "Children": [
        node("Icon", (0, 8), (80, 80), [image("daily_bonus_gift_small", raycast=True)]),
        # The level count stands beside the box, large enough to read, not under its corner.
        node("Text", (-66, 8), (60, 56), [text(44, "#FFFFFF", outline="#6B3A19", wrap=False)]),
    ]}


def hat_panel(mode, pos, help_button):
    # The lose-side panel carries the warning of what a loss takes back; without it the panel is
    # shorter, and everything above the timer moves down by half the difference.
    lose = mode == "Lose"
    # Wide enough for the longer names to keep close to the size the short ones show at.
    size = (400, 520 if lose else 430)
    dy = (size[1] - 520) // 2
    marks = 6
    mark_y = -38
    risks_off = [node(f"Off{i}", (-125 + 50 * i, mark_y), (46, 46), [image("challenge_hat_star_off")])
                 for i in range(marks)]
    risks_on = [node(f"Risk{i}", (-125 + 50 * i, mark_y), (50, 50), [image("challenge_hat_star_on")], active=False)
                for i in range(marks)]
    # Where a gift will show once its level is won: the row of the level's star, lifted.
    slots = [node(f"Slot{n}", (-125 + 50 * (n - 1), mark_y + 62), (64, 64), [image("challenge_hat_gift_slot")])
             for n in (2, 4, 6)]
    children = [
        *panel_bg(size),
        # Beside the help button the title keeps clear of it, and shrinks to fit a longer name.
        node("Title", (-26 if help_button else 0, 215 + dy), (290, 56) if help_button else (350, 56),
             [text(36, **WHITE_ON_LAGOON, wrap=False)]),
        node("Hat", (0, 118 + dy), (140, 128), [image("challenge_hat")]),
        node("ProgressBar", (0, dy), (320, 200), children=[
            node("Track", (0, mark_y), (320, 60), [image("bar_track", "Sliced")]),
            node("RisksOff", size=(320, 200), children=risks_off),
            node("GiftSlots", size=(320, 200), children=slots),
            node("Risks", size=(320, 200), children=risks_on),
            node("Gifts", size=(320, 200)),
        ]),
        timer((0, -size[1] // 2 + 42)),
    ]
    # The warning of what a loss takes back belongs to the lose-side popups only.
    if lose:
        children.insert(-1, node("Desc", (0, -118), (340, 92), [text(26, INK, min_size=16)]))
    if help_button:
        children.append(use("BtnPillLagoon", "BtnHelp", (160, 218 + dy), (70, 70),
                            overrides={"Image/Text": {"Components": [{"Kind": "Text", "Text": "?", "Size": 44}]}}))
    return {"Name": "ChallengeHatPanel" + mode, "Components": [rect(pos, size)], "Children": children}


def hat_gift():
    # The gift's picture is drawn at its own size, a reward icon's; the gift shrinks it to a slot's.
    return {"Name": "ChallengePanelGiftHat", "Scale": [0.5, 0.5, 1], "Components": [rect((0, 0), (70, 70))], "Children": [
        node("Icon", size=(66, 66), comps=[dict(image("reward_icon_infin_fan"), PreserveAspect=True)])]}


def challenge_popup(name, art, art_size):
    return popup(name, (860, 640), [
        close_button((385, 275)),
        node("Art", (0, 150), art_size, [image(art)]),
        node("Desc", (0, -20), (740, 160), [text(34, INK)]),
        timer((0, -135), 260),
        pill("Green", "BtnOk", (0, -240), (400, 124)),
    ])


def lottery_slot(i, glow):
    x, y = SLOTS[i]
    children = [node("Image", size=(150, 130), comps=[dict(image("reward_icon_coins"), PreserveAspect=True)], children=[
        node("Text", (0, -62), (200, 50), [text(36, "#FFFFFF", outline="#4E2472", wrap=False)])])]
    if glow:
        children.insert(0, node("Glow", size=(260, 200), comps=[image("lottery_slot_glow")], active=False,
                                scale=(0, 0, 1)))
    return node(f"Slot{i + 1}", (x, y), SLOT_SIZE, children=children)


def particles(name, settings):
    # Among the card's pictures in drawing order: on the interface's layer, in tree order.
    return node(name, size=(10, 10), comps=[{"Kind": "ParticleSystem", "Settings": settings,
                                             "SortingLayer": "Interfaces"}])


def lottery_cover_marks():
    """The coin prints pressed into the foil, one per window: the cover's children, which go when
    the scratching ends; the popup lays a fresh set on the next card's foil."""
    return {"Name": "ChallengeLotteryCoverMarks", "Components": [rect((0, 0), (800, 380))], "Children": [
        node(f"Mark{i + 1}", (x, y), (110, 110), [image("lottery_cover_mark")]) for i, (x, y) in enumerate(SLOTS)]}


# The hand that shows how to rub starts 350 below the popup's middle and swings right: the popup
# stands this much higher than its card, so that the hand passes over the foil's lower windows.
LOTTERY_LIFT = 250


def lottery_popup():
    # Drawing order: the ticket with its own symbols, the prize layer, the dabs that cut the foil,
    # the foil (cut where the dabs lie), the flakes rubbed off it, the hint, the texts, Skip.
    def low(x, y):
        return x, y - LOTTERY_LIFT

    card = low(*CARD_ORIGIN)
    return {"Name": "ChallengeLotteryPopup", "Components": [rect((0, LOTTERY_LIFT), (1000, 560))], "Children": [
        node("Ticket", low(0, 0), (1000, 560), [image("lottery_card")], children=[
            node("Slots", CARD_ORIGIN, (800, 380), children=[lottery_slot(i, False) for i in range(6)])]),
        node("Slots", card, (800, 380), children=[lottery_slot(i, True) for i in range(6)]),
        particles("MaskParticles", "lottery_mask_particles"),
        node("Cover", card, (800, 380), [image("lottery_cover")],
             children=[{"Template": "ChallengeLotteryCoverMarks", "Name": "Marks"}]),
        particles("LotteryParticles", "lottery_scratch_particles"),
        node("Hand", (-200, -350), (150, 170), [image("lottery_hand")], active=False),
        # The name on a ribbon over the card, and the rule on the card's top band.
        node("TitleRibbon", low(0, 330), (640, 140), [image("popup_ribbon", "Sliced")], children=[
            node("Title", (0, 10), (500, 90), [text(56, "#FFFFFF", outline=WOOD, wrap=False)])]),
        node("Rules", low(0, 205), (860, 64), [text(34, "#FFFFFF", outline="#4E2472", wrap=False, min_size=20)]),
        use("BtnPillLagoon", "SkipButton", low(0, -360), (300, 104),
            overrides={"": {"Components": [rect(low(0, -360), (300, 104)), {"Kind": "CanvasGroup", "Alpha": 0}]}}),
    ]}


def wheel_sector(i):
    angle = math.radians(i * 360 / WHEEL_SECTORS)
    pos = (round(ITEM_RADIUS * math.sin(angle), 1), round(ITEM_RADIUS * math.cos(angle), 1))
    return node(f"Sector{i + 1}", pos, (150, 130), children=[
        node("Chest", size=(130, 110), comps=[dict(image("fortune_wheel_chest", raycast=True), PreserveAspect=True),
                                               {"Kind": "InteractiveObject"}], active=False),
        node("Item", size=(110, 96), comps=[dict(image("reward_icon_coins"), PreserveAspect=True)], children=[
            node("Value", (0, -50), (150, 46), [text(34, "#FFFFFF", outline=INK, wrap=False)])]),
    ])


def sector_light(i):
    n = node(f"Light{i + 1}", (0, 0), (256, WHEEL_RADIUS + 4), [image("fortune_wheel_sector_light")],
             active=False)
    n["Components"][0]["Pivot"] = [0.5, 0.0]
    n["Rotation"] = [0, 0, -i * 360 / WHEEL_SECTORS]
    return n


def wheel_popup():
    arrow = node("Arrow", (0, 0), (90, 300), [image("fortune_wheel_arrow")])
    arrow["Children"] = []
    # The arrow turns about the hub: its picture stands on the pivot at its tail.
    arrow["Components"][0]["Pivot"] = [0.5, 0.1]
    return {"Name": "FortuneWheelPopup", "Components": [rect((0, 0), (1500, 900))], "Children": [
        node("Wheel", (-180, -30), (720, 720), children=[
            node("Disc", size=(720, 720), comps=[image("fortune_wheel_disc")]),
            node("SectorHighlight", size=(720, 720), children=[sector_light(i) for i in range(WHEEL_SECTORS)]),
            node("Sectors", size=(720, 720), children=[wheel_sector(i) for i in range(WHEEL_SECTORS)]),
            arrow,
            node("Hub", size=(120, 120), comps=[image("fortune_wheel_hub")]),
        ]),
        node("TopPanel", (0, 390), (1500, 140), children=[
            node("Ribbon", (0, 0), (760, 140), [image("popup_ribbon", "Sliced")]),
            node("Title", (0, 12), (620, 90), [text(58, **WHITE_ON_LAGOON, wrap=False)]),
            node("Premium", (-420, 0), (150, 70), [image("fortune_wheel_premium")], active=False),
            close_button((560, -20)),
        ]),
        node("RightPanel", (500, -40), (440, 520), [image("popup_wood", "Sliced")], children=[
            node("Paper", size=(400, 480), comps=[image("popup_paper", "Sliced")]),
            node("SpinText", (0, 170), (360, 120), [text(34, INK)]),
            node("Text", (0, 40), (360, 80), [text(52, "#FFFFFF", outline=WOOD, wrap=False)]),
            pill("Green", "BtnSpin", (0, -120), (360, 132)),
        ]),
        *mascot((-720, -360), (-540, 150))[:1],
    ]}


def sector_parts():
    write(TEMPLATES, {"Name": "FortuneWheelSectorChest", "Components": [rect((0, 0), (130, 110)),
                                                                         image("fortune_wheel_chest")]})
    write(TEMPLATES, {"Name": "FortuneWheelSectorItem", "Components": [rect((0, 0), (110, 96)),
                                                                        image("reward_icon_coins")],
                      "Children": [node("Value", (0, -50), (150, 46), [text(34, "#FFFFFF", outline=INK, wrap=False)])]})


def shows(stage):
    """Curves that show exactly one stage of the pumpkin."""
    return [{"Path": f"Stage{i + 1}", "Property": "Active", "Keys": [[0, 1 if i == stage else 0]]} for i in range(4)]


def grows(stage):
    """From one stage to the next: the old pumpkin squashes, the new one pops up and settles."""
    old, new = f"Stage{stage + 1}", f"Stage{stage + 2}"
    curves = [c for c in shows(stage) if c["Path"] not in (old, new)]
    curves += [
        {"Path": old, "Property": "Active", "Keys": [[0, 1], [0.35, 0]]},
        {"Path": new, "Property": "Active", "Keys": [[0, 0], [0.35, 1]]},
        {"Path": old, "Property": "ScaleX", "Keys": [[0, 1], [0.2, 1.15], [0.35, 0.8]]},
        {"Path": old, "Property": "ScaleY", "Keys": [[0, 1], [0.2, 0.85], [0.35, 1.1]]},
        {"Path": new, "Property": "ScaleX", "Keys": [[0.35, 0.7], [0.55, 1.18], [0.75, 0.94], [0.9, 1]]},
        {"Path": new, "Property": "ScaleY", "Keys": [[0.35, 0.7], [0.55, 1.22], [0.75, 0.92], [0.9, 1]]},
    ]
    return curves


def pumpkin_animator():
    statics = ["1pumpkin_static", "3pumpkin_static", "5pumpkin_static", "7pumpkin_static"]
    actions = ["2pumpkin_action", "4pumpkin_action", "6pumpkin_action"]
    clips = [{"Name": s, "Length": 1, "Loop": True, "Curves": shows(i)} for i, s in enumerate(statics)]
    clips += [{"Name": a, "Length": 0.9, "Curves": grows(i)} for i, a in enumerate(actions)]
    states = [{"Name": c["Name"], "Clip": c["Name"]} for c in clips]
    transitions = [{"From": a, "To": statics[i + 1], "ExitTime": 1} for i, a in enumerate(actions)]
    write(SETTINGS, {"Name": "pumpkin_animator", "Clips": clips, "States": states, "DefaultState": statics[0],
                     "Transitions": transitions})


def main():
    write(TEMPLATES, pumpkin_panel())
    write(TEMPLATES, pumpkin_gift())
    write(TEMPLATES, pumpkin_risk())
    write(TEMPLATES, hat_panel("Start", (-700, 40), True))
    write(TEMPLATES, hat_panel("Lose", (700, 40), False))
    write(TEMPLATES, hat_gift())
    write(TEMPLATES, challenge_popup("ChallengePumpkinPopup", "pumpkin_stage_4", (260, 230)))
    write(TEMPLATES, challenge_popup("ChallengeHatPopup", "challenge_hat", (240, 220)))
    write(TEMPLATES, lottery_cover_marks())
    write(TEMPLATES, lottery_popup())
    write(TEMPLATES, wheel_popup())
    sector_parts()
    pumpkin_animator()


if __name__ == "__main__":
    main()
