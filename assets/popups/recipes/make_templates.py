#!/usr/bin/env python3
"""Writes the level popups' templates from the interface kit's parts.

Every popup is the kit's wooden frame ("PopupFrame") with its own body; the child names are the
ones the popups look up. Run from this folder after changing a layout.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "templates")
INK = "#3A2A1E"
WOOD = "#9A5B2E"
CENTER = ([0.5, 0.5], [0.5, 0.5])


def rect(pos=(0, 0), size=(100, 100), anchors=CENTER, pivot=None):
    r = {"Kind": "RectTransform", "AnchorMin": list(anchors[0]), "AnchorMax": list(anchors[1]),
         "AnchoredPosition": list(pos), "SizeDelta": list(size)}
    if pivot:
        r["Pivot"] = list(pivot)
    return r


def node(name, pos=(0, 0), size=(100, 100), comps=(), children=(), anchors=CENTER, active=True, scale=None):
    n = {"Name": name, "Components": [rect(pos, size, anchors)] + list(comps)}
    if children:
        n["Children"] = list(children)
    if not active:
        n["Active"] = False
    if scale:
        n["Scale"] = list(scale)
    return n


def image(sprite, kind=None, color=None, raycast=False):
    c = {"Kind": "Image", "Sprite": {"$sprite": sprite}, "RaycastTarget": raycast}
    if kind:
        c["Type"] = kind
    if color:
        c["Color"] = color
    return c


def text(size, color=INK, outline=None, wrap=True, align=None, min_size=None):
    c = {"Kind": "Text", "Size": size, "Color": color, "RaycastTarget": False, "Wrap": wrap, "AutoSize": True,
         "MinSize": min_size or max(18, size // 2), "MaxSize": size}
    if outline:
        c["OutlineWidth"] = 0.08
        c["OutlineColor"] = outline
    if align:
        c["Align"] = align
    return c


def use(template, name, pos=(0, 0), size=None, overrides=None):
    n = {"Template": template, "Name": name}
    o = {}
    if size:
        o[""] = {"Components": [rect(pos, size)]}
    if overrides:
        o.update(overrides)
    if o:
        n["Overrides"] = o
    return n


def pill(color, name, pos, size=(380, 132)):
    return use("BtnPill" + color, name, pos, size)


def close_button(pos):
    return use("BtnClose", "BtnClose", pos, (124, 124))


# The kit's frame without its ribbon, as the overrides of a "PopupFrame" use: the paper takes the
# band the ribbon stood on, so the frame is as wide all round.
RIBBONLESS = {"Bg/Head": {"Active": False},
              "Bg/Sub": {"Components": [{"Kind": "RectTransform", "AnchoredPosition": [0, 0], "SizeDelta": [-76, -76]}]}}


def popup(name, size, children):
    return {"Name": name, "Components": [rect((0, 0), size)], "Children": [{"Template": "PopupFrame"}] + children}


def tasks_row(pos, views=4, scale=1.0):
    """The goals: a row of parchment tiles, each with its card icon and the count left."""
    tiles = []
    for i in range(views):
        tiles.append(node(f"Task{i + 1}", size=(130, 150), comps=[image("paper_card_task_icon", "Sliced"),
                                                              {"Kind": "LevelTaskView"}], children=[
            node("Icon", (0, 16), (86, 102), [image("goals_card_normal_icon")]),
            node("Count", (0, -52), (120, 50), [text(40, "#FFFFFF", outline=INK, wrap=False)]),
            node("MarkCompleted", (34, -46), (70, 70), [image("check_mark")], active=False),
        ]))
    grid = node("Grid", size=(views * 150, 160), comps=[{"Kind": "HorizontalLayout", "Spacing": 18,
                                                          "ChildAlignment": "MiddleCenter"}], children=tiles)
    return node("LevelTasks", pos, (views * 150, 160), [{"Kind": "LevelTasksViews", "LeftPaddings": [0, 0, 0, 0, 0]}],
                [grid], scale=(scale, scale, 1) if scale != 1.0 else None)


# The prestart boosters a level popup offers, by `PrestartBoosterId` name, with their icons.
BOOSTERS = (("Fan", "booster_fan"), ("Jokers", "booster_jokers"), ("Plane", "booster_plane"))
# The help popup's rows, by the child names the popup looks its texts up by: its middle row's
# names say "Peek", and its texts (PrestartBooster_Cap*) describe the jokers' cap.
HELP_ROWS = (("Fan", "booster_fan"), ("Peek", "booster_jokers"), ("Plane", "booster_plane"))


def booster_button(kind, icon, pos):
    """A prestart booster to take along: its round icon, the stock or a plus, free and infinite badges."""
    return node(f"BtnPrestartBooster{kind}", pos, (150, 150), [{"Kind": "BtnPrestartBooster", "PrestartBooster": kind}], [
        node("SelectGlow", size=(210, 210), comps=[image("reward_glow", color="#FFE27A")], active=False),
        node("Image", size=(140, 140), comps=[image(icon, raycast=True)]),
        node("Circle", (50, 50), (64, 64), [image("btn_booster_mark_count")], children=[
            node("TmpCircle", size=(56, 50), comps=[text(34, "#FFFFFF", outline=INK, wrap=False)])]),
        node("Free", (0, -62), (130, 52), [image("btn_pill_green", "Sliced")], active=False, children=[
            node("TmpFree", size=(110, 44), comps=[text(30, "#FFFFFF", outline="#1F6B45", wrap=False)])]),
        node("InfinBg", (0, -62), (150, 52), [image("btn_pill_lagoon", "Sliced")], active=False, children=[
            node("InfinText", size=(130, 44), comps=[text(28, "#FFFFFF", outline="#0E5A7A", wrap=False)])]),
        # A closed booster says from which level it can be taken along.
        node("Locked", (0, -66), (170, 46), [image("popup_paper", "Sliced", color="#E8D2A6")], active=False, children=[
            node("TmpLocked", size=(156, 40), comps=[text(26, INK, wrap=False, min_size=16)])]),
    ])


def boosters_block(pos, title_y=110):
    return [
        node("PrestartBoostersTitle", (pos[0], pos[1] + title_y), (620, 56), [text(38, INK, wrap=False)], children=[
            use("BtnPillLagoon", "BtnHelpSmall", (316, 0), (76, 76),
                overrides={"Image/Text": {"Components": [{"Kind": "Text", "Text": "?", "Size": 46}]}}),
        ]),
        node("PrestartBoosters", pos, (620, 170), children=[
            booster_button(kind, icon, (-200 + 200 * i, 0)) for i, (kind, icon) in enumerate(BOOSTERS)]),
    ]


def mascot(pos, bubble_pos):
    # Beside an 840-wide popup the bubble stands left of x = -420, clear of the popup's frame, and
    # above the mascot's ears.
    return [
        node("RaccoonAnim", pos, (10, 10), scale=(100, 100, 1)),
        node("RaccoonBubble", bubble_pos, (220, 200), [image("raccoon_bubble_life"), {"Kind": "CanvasGroup"},
                                                       {"Kind": "RaccoonBubble", "LoseLife": "raccoon_bubble_life",
                                                        "GoldCardsWinSprites": [f"raccoon_bubble_streak_win_{i}" for i in range(4)],
                                                        # By streak: a streak of 0 has nothing to lose, so its slot repeats the first.
                                                        "GoldCardsLoseSprites": [f"raccoon_bubble_streak_lose_{max(1, i)}" for i in range(4)]}]),
    ]


def daily_task(pos):
    return node("BattlepassDailyTask", pos, (440, 128), [image("popup_paper", "Sliced", raycast=True), {"Kind": "KivButton"}],
                active=False, children=[
                    # What the season pass's mission asks, over its badge and bar.
                    node("MissionTitle", (0, 34), (410, 44), [text(28, INK, wrap=False, min_size=16)]),
                    # The button's own picture: clear, it only carries the press effect to the badge.
                    node("Image", (-150, -18), (80, 80), [image("ui_white", color="#FFFFFF00")], children=[
                        # The mission pictures are drawn 120 across and shown at their own size:
                        # at half of it the tallest stays inside the badge's bright disc.
                        node("IconBackground", size=(80, 80), comps=[image("badge_count")], children=[
                            node("ImageTask", size=(120, 120), comps=[image("goals_card_normal_icon")],
                                 scale=(0.5, 0.5, 1))])]),
                    node("ProgressBarContainer", (40, -18), (280, 40), children=[
                        node("ProgressbarStatusBG", size=(280, 36), comps=[image("bar_track", "Sliced")], children=[
                            node("ProgressBarStatus", size=(276, 32),
                                 comps=[image("bar_fill", "Filled"), ])]),
                        node("ProgressbarText", size=(270, 34), comps=[text(26, "#FFFFFF", outline=INK, wrap=False)])]),
                ])


def start_popup(name, heads):
    body = [
        close_button((375, 260)),
        # The goal under its caption, then the boosters with theirs. The caption keeps a margin of
        # paper under the frame's top edge.
        node("GoalTitle", (0, 176), (600, 36), [text(30, INK, wrap=False)]),
        tasks_row((0, 92), scale=0.8),
        # The season pass's mission, when there is one, under the frame: inside it would cover the
        # boosters' title, and beside it the challenges' panels stand.
        daily_task((0, -412)),
        *boosters_block((0, -95), title_y=98),
        pill("Green", "BtnOk", (0, -250), (400, 132)),
    ]
    # "Title" is the ribbon's own, the first of that name below the popup.
    if heads:
        body.insert(0, node("HeadArt", (0, 330), (520, 140), [image("raccoon_bubble_streak_win_0")], active=False))
    return popup(name, (840, 640), body)


def write(template):
    with open(os.path.join(OUT, template["Name"] + ".json"), "w") as f:
        json.dump(template, f, indent=2, ensure_ascii=False)
        f.write("\n")


def main():
    write(start_popup("LevelStartPopup", False))
    write(start_popup("TournamentGoldCardsLevelStartPopup", True))

    help_rows = []
    for i, (kind, icon) in enumerate(HELP_ROWS):
        y = 150 - 170 * i
        help_rows += [
            node(f"{kind}Icon", (-330, y), (130, 130), [image(icon)]),
            node(f"{kind}TitleText", (60, y + 36), (620, 50), [text(36, INK, wrap=False, align="Left")]),
            node(f"{kind}DescText", (60, y - 26), (620, 80), [text(28, "#6B4A2E", align="Left")]),
        ]
    write(popup("PrestartBoostersHelpPopup", (960, 700), [
        close_button((430, 300)),
        node("TitleText", (0, 352), (520, 110), [text(58, "#FFFFFF", outline="#0E5A7A", wrap=False)]),
        *help_rows,
    ]))

    # The leave button keeps a margin of paper above the frame's lower edge.
    write(popup("LevelExitPopup", (840, 660), [
        node("Desc", (0, 170), (700, 90), [text(36, INK)]),
        tasks_row((0, 40)),
        pill("Green", "BtnPlay", (0, -100), (420, 132)),
        pill("Coral", "BtnLose", (0, -220), (360, 104)),
        *mascot((-660, -300), (-540, 225)),
    ]))

    write(popup("LevelPreLosePopup", (840, 660), [
        node("CoinsSub", (0, 110), (700, 200), [image("popup_paper", "Sliced", color="#F3E2BE")], children=[
            node("Arrow", (0, 112), (64, 34), [image("level_popup_arrow", color="#F3E2BE")]),
            node("Desc", (0, 46), (640, 90), [text(34, INK)]),
            # The lottery ticket follows the coins' count with no blank: its icon keeps room of its own.
            node("Vault", (0, -50), (640, 80), children=[
                node("Count", size=(640, 80),
                     comps=[{**text(52, "#FFFFFF", outline=WOOD, wrap=False), "SpriteSpacing": 0.3}])]),
        ]),
        pill("Green", "BtnContinue", (0, -90), (420, 132)),
        pill("Coral", "BtnExit", (0, -210), (360, 104)),
        *mascot((-660, -300), (-540, 225)),
    ]))

    write(popup("LevelLosePopup", (840, 680), [
        close_button((375, 300)),
        tasks_row((0, 170)),
        *boosters_block((0, -50), title_y=100),
        pill("Green", "BtnOk", (0, -250), (400, 132)),
        *mascot((-660, -340), (-540, 205)),
    ]))

    write({"Name": "LevelWinPopup", "Components": [rect((0, 0), (1200, 760))], "Children": [
        node("Title", (0, 300), (1100, 140), [text(96, "#FFC533", outline=WOOD, wrap=False)]),
        # The mascot stands left of the tap line's whole width, even the Russian one, so that the
        # lower place it takes on squarish screens still leaves the line clear.
        *mascot((-640, -330), (-410, 180)),
        # The reward in the middle, under the title and over the tap line.
        node("Reward", (0, 10), (420, 420), [{"Kind": "CanvasGroup"}], children=[
            node("Glow", size=(440, 440), comps=[image("reward_glow", color="#FFE27A")]),
            node("VaultIconGroup", (0, 20), (240, 210), [{"Kind": "CanvasGroup"}], children=[
                node("VaultIcon", size=(220, 190), comps=[image("level_win_popup_vault_icon")])]),
            node("Currency", (0, 0), (420, 300), [{"Kind": "CanvasGroup"}], children=[
                node("GemIcon", (-40, 70), (120, 120), [image("icon_gem")]),
                node("GemCount", (70, 62), (120, 80), [text(60, "#FFFFFF", outline=WOOD, wrap=False, align="Left")]),
                node("Text", (0, -40), (420, 90), [text(72, "#FFFFFF", outline=WOOD, wrap=False),
                                                     {"Kind": "CanvasGroup"}]),
                node("CurrencyText", (0, -120), (420, 70), [text(54, "#FFFFFF", outline=WOOD, wrap=False),
                                                              {"Kind": "CanvasGroup"}]),
            ]),
            # A plain node, without a rectangle: the flying coins below it go where their flight
            # puts them, where a laid-out parent would hold them at their anchored place.
            {"Name": "CoinsContainer"},
            node("CoinsStartTransform", (0, -20), (10, 10)),
            use("CoinsSpawnEffect", "CoinsSpawnEffect", (0, -20)),
        ]),
        node("TapToContinue", (0, -330), (900, 70), [text(46, "#FFFFFF", outline=INK, wrap=False)]),
    ]})


if __name__ == "__main__":
    main()
