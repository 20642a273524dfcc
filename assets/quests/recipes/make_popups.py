#!/usr/bin/env python3
"""Writes the quest popups' templates, pictures and texts: the quests popup with its chapter bar
and list, the list's row, the chapter gift icons and the small popup a quest's map icon opens.
They are built from the interface kit's parts, in the look of the level popups whose helpers this
borrows; the child names are the ones the popups look up. Run from this folder after a change.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "..", "popups", "recipes"))
from make_templates import INK, WOOD, close_button, image, node, pill, popup, rect, text  # noqa: E402

WHITE_ON_WOOD = dict(color="#FFFFFF", outline=WOOD)
# One row of the list; the popup's list is as wide as the row.
ROW = (800, 150)
LIST = (ROW[0], 3 * ROW[1] + 2 * 12)
BAR = (520, 44)
BAR_X = 50  # the chapter's bar stands right of the middle, with its share written before it


def write_json(path, data):
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def write_template(template):
    write_json(os.path.join("templates", template["Name"] + ".json"), template)


def write_svg(name, svg):
    with open(os.path.join(ROOT, "pictures", name + ".svg"), "w") as f:
        f.write(svg)


ROW_BG = '''<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
<defs><linearGradient id="p" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFBEE"/>
<stop offset="1" stop-color="#F6DFA4"/></linearGradient></defs>
<rect x="4" y="8" width="112" height="108" rx="26" fill="#3A2A1E" opacity="0.18"/>
<rect x="4" y="4" width="112" height="106" rx="26" fill="url(#p)" stroke="#C79A5B" stroke-width="3"/>
<rect x="14" y="9" width="92" height="7" rx="3.5" fill="#FFFFFF" opacity="0.7"/>
</svg>
'''

# A round frame of leaves with the restored island's sun inside: every offered quest is done.
COMPLETED = '''<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240" viewBox="0 0 240 240">
<defs>
<radialGradient id="sky" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#8FE3EE"/>
<stop offset="1" stop-color="#1FB5C9"/></radialGradient>
<radialGradient id="sun" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#FFF3B0"/>
<stop offset="1" stop-color="#FFC533"/></radialGradient>
<linearGradient id="leaf" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7FD36A"/>
<stop offset="1" stop-color="#1F6B45"/></linearGradient>
<linearGradient id="sand" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF0C4"/>
<stop offset="1" stop-color="#E8C77A"/></linearGradient>
</defs>
<ellipse cx="120" cy="226" rx="80" ry="10" fill="#3A2A1E" opacity="0.2"/>
<circle cx="120" cy="116" r="96" fill="url(#sky)" stroke="#0E5A7A" stroke-width="5"/>
<circle cx="120" cy="96" r="34" fill="url(#sun)" stroke="#E6A81F" stroke-width="3"/>
<g stroke="#FFC533" stroke-width="6" stroke-linecap="round">
<line x1="120" y1="44" x2="120" y2="30"/><line x1="162" y1="60" x2="172" y2="50"/>
<line x1="78" y1="60" x2="68" y2="50"/><line x1="176" y1="98" x2="190" y2="98"/>
<line x1="64" y1="98" x2="50" y2="98"/></g>
<path d="M30 150 Q120 118 210 150 Q205 190 120 208 Q35 190 30 150 Z" fill="url(#sand)" stroke="#C79A5B" stroke-width="3"/>
<path d="M40 160 Q120 140 200 160" fill="none" stroke="#1FB5C9" stroke-width="6" opacity="0.6"/>
<g fill="url(#leaf)" stroke="#1F6B45" stroke-width="2">
<path d="M28 120 C4 96 14 60 34 52 C30 80 40 100 28 120 Z"/>
<path d="M212 120 C236 96 226 60 206 52 C210 80 200 100 212 120 Z"/>
<path d="M48 196 C22 196 10 170 16 152 C34 170 48 176 48 196 Z"/>
<path d="M192 196 C218 196 230 170 224 152 C206 170 192 176 192 196 Z"/>
</g>
<path d="M92 118 l20 20 l38 -44" fill="none" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round"
 stroke-linejoin="round"/>
<path d="M92 118 l20 20 l38 -44" fill="none" stroke="#5CB947" stroke-width="8" stroke-linecap="round"
 stroke-linejoin="round"/>
</svg>
'''


def gift(name, sprite, size):
    """A chapter gift on the bar: its picture, tappable for what is inside."""
    return {"Name": name, "Components": [rect((0, 0), size), image(sprite, raycast=True),
                                         {"Kind": "InteractiveObject"}]}


def row():
    return {"Name": "QuestsPopupItem", "Components": [rect((0, 0), ROW), {"Kind": "QuestsPopupItem"}], "Children": [
        node("Bg", (0, 0), ROW, [image("quests_row_bg", "Sliced")]),
        node("IconBack", (-315, 0), (140, 124), [image("popup_paper", "Sliced", color="#E9F7F9")]),
        node("Icon", (-315, 0), (128, 112), [image("quests_row_bg")]),
        node("IconAdd", (-262, -38), (56, 56), [image("quests_row_bg")]),
        node("Tmp", (-20, 0), (390, 120), [text(36, INK, align="Left", min_size=22)]),
        pill("Green", "BtnBuy", (285, 0), (200, 104)),
    ]}


def quests_popup():
    settings = {"Kind": "QuestsPopupSettings", "MoveLeftDuration": 0.25, "MoveLeftEase": "SineIn",
                "MoveUpDuration": 0.15, "MoveUpDelay": 0.05, "MoveUpEase": "SineInOut",
                # The gifts' tooltips open below the bar, over the list, and leave the titles readable.
                "TooltipOffsetX": 0, "TooltipOffsetY": -60}
    template = popup("QuestsPopup", (920, 860), [
        close_button((418, 350)),
        node("ChapterTitle", (0, 280), (700, 52), [text(40, WOOD, wrap=False)]),
        node("ProgressBarTrack", (BAR_X, 226), BAR, [image("bar_track", "Sliced")], children=[
            {"Name": "ProgressBar", "Components": [rect((0, 0), BAR, ([0, 0.5], [0, 0.5]), pivot=(0, 0.5)),
                                                    image("bar_fill", "Sliced")]},
        ]),
        node("ChapterGiftsBar", (BAR_X, 226), BAR),
        # Before the bar, where the fill never runs under it.
        node("ChapterPercent", (BAR_X - BAR[0] // 2 - 62, 226), (110, 44), [text(32, WOOD, wrap=False)]),
        node("ScrollArea", (0, -110), LIST),
        node("CompletedAllIcon", (0, 30), (240, 240), [image("quests_completed_all")]),
        node("CompletedAllText", (0, -170), (760, 120), [text(38, INK)]),
        pill("Green", "BtnGotoNextLocation", (0, -310), (460, 120)),
    ])
    template["Components"].append(settings)
    return template


def map_quest_popup():
    # A frame of its own without the ribbon: the quest's name is the popup's only caption.
    frame = node("PopupBg", (0, 0), (0, 0), anchors=([0, 0], [1, 1]), children=[
        node("Bg", (0, 0), (0, 0), [image("popup_wood", "Sliced")], anchors=([0, 0], [1, 1]), children=[
            node("Sub", (0, 0), (-60, -60), [image("popup_paper", "Sliced")], anchors=([0, 0], [1, 1])),
        ]),
    ])
    return {"Name": "MapQuestPopup", "Components": [rect((0, 0), (560, 560))], "Children": [
        frame,
        node("Head", (0, 70), (400, 300), children=[
            node("IconBack", (0, 30), (300, 230), [image("popup_paper", "Sliced", color="#E9F7F9")]),
            node("Icon", (0, 30), (280, 210), [image("quests_row_bg")]),
            node("IconAdd", (110, -60), (80, 80), [image("quests_row_bg")]),
        ]),
        # Room for a title of two lines between the picture and the button.
        node("Tmp", (0, -100), (480, 100), [text(40, INK, min_size=24)]),
        pill("Green", "BtnBuy", (0, -218), (300, 116)),
    ]}


TEXTS = [
    ("QuestsPopup_Title", "Quests", "Задания"),
    ("QuestsPopup_ChapterTitle", "Chapter [num]", "Глава [num]"),
    ("QuestsPopup_CompletedAll", "Everything here is restored! New quests are on their way.",
     "Здесь всё восстановлено! Новые задания уже в пути."),
    ("QuestsPopup_CompletedAllCanContinue", "This island is restored! Sail on to the next one.",
     "Этот остров восстановлен! Плывём к следующему."),
    ("QuestsPopup_GotoNextLocationButtonLabel", "Sail on", "Отплыть"),
    ("quest_continue", "Continue", "Продолжить"),
]


def main():
    write_svg("quests_row_bg", ROW_BG)
    write_svg("quests_completed_all", COMPLETED)
    write_template(row())
    write_template(quests_popup())
    write_template(map_quest_popup())
    write_template(gift("QuestsChapterGift", "quests_chapter_gift", (96, 96)))
    write_template(gift("QuestsChapterGiftSmall", "quests_chapter_gift_small", (72, 72)))
    write_json("texts/quests_popup_texts.json", {"List": [{"Id": i, "En": en, "Ru": ru} for i, en, ru in TEXTS]})
    write_json("feature.json", {"Pictures": {"quests_row_bg": {"Border": [40, 40, 40, 40]}}})


if __name__ == "__main__":
    main()
