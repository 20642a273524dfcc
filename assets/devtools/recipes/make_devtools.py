#!/usr/bin/env python3
"""Writes the developer tools' pictures and templates into ../pictures and ../templates: the story
map's cheats panel, the quests and upgrades cheat popups with their rows, the stage buttons and
the marks. They are plain: the interface kit's frame, pills and rows, with a few pictures of their
own. Layout is in canvas pixels of the 1920 x 1080 reference screen. Run from this folder after a
change.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "..", "popups", "recipes"))
from make_templates import INK, WOOD, close_button, image, node, pill, popup, rect, text  # noqa: E402

LIST_ROW = (800, 120)
UPGRADE_ROW = (800, 160)
LIST = (800, 560)


def save(template):
    os.makedirs(os.path.join(ROOT, "templates"), exist_ok=True)
    with open(os.path.join(ROOT, "templates", template["Name"] + ".json"), "w", encoding="utf-8") as f:
        json.dump(template, f, indent=1, ensure_ascii=False)
        f.write("\n")


def svg(name, w, h, body):
    os.makedirs(os.path.join(ROOT, "pictures"), exist_ok=True)
    with open(os.path.join(ROOT, "pictures", name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n')


def labelled(template_node, label):
    template_node.setdefault("Overrides", {})["Image/Text"] = {"Components": [{"Kind": "Text", "Text": label}]}
    return template_node


def titled(name, size, children, title):
    p = popup(name, size, children)
    p["Children"][0]["Overrides"] = {"Bg/Head/Title": {"Components": [{"Kind": "Text", "Text": title}]}}
    return p


def pictures():
    # A quest marked completed: a green disc with a white tick.
    svg("popup_mark_completed", 88, 88,
        '<circle cx="44" cy="46" r="38" fill="#1F6B45" opacity="0.3"/>'
        '<circle cx="44" cy="42" r="38" fill="#5CB947" stroke="#1F6B45" stroke-width="5"/>'
        '<path d="M26 43 l12 12 l24 -26" fill="none" stroke="#FFFFFF" stroke-width="9" '
        'stroke-linecap="round" stroke-linejoin="round"/>')
    # Not completed: a pale disc with a grey cross.
    svg("popup_mark_cancelled", 88, 88,
        '<circle cx="44" cy="46" r="38" fill="#3A2A1E" opacity="0.2"/>'
        '<circle cx="44" cy="42" r="38" fill="#F3EAD6" stroke="#9C8B72" stroke-width="5"/>'
        '<path d="M30 28 L58 56 M58 28 L30 56" stroke="#9C8B72" stroke-width="8" stroke-linecap="round"/>')
    # A stage button: a white tile that the popup tints when the stage is chosen.
    svg("cheat_stage_tile", 72, 72,
        '<rect x="4" y="7" width="64" height="62" rx="14" fill="#3A2A1E" opacity="0.25"/>'
        '<rect x="4" y="4" width="64" height="62" rx="14" fill="#FFFFFF" stroke="#6B6B6B" stroke-width="3"/>')


def templates():
    # Two pills at the top centre of the map, under the row of counters and above the sidebars'
    # icons, so that they cover no part of the HUD in landscape or portrait. Scripts tell them from
    # the HUD's own quests button by the panel's name ("CheatsPanel/BtnQuests").
    save({"Name": "CheatsPanel", "Components": [rect((0, -175), (440, 90), ([0.5, 1], [0.5, 1]))],
          "Children": [labelled(pill("Lagoon", "BtnQuests", (-112, 0), (210, 84)), "Quests"),
                       labelled(pill("Gold", "BtnUpgrades", (112, 0), (210, 84)), "Upgrades")]})

    save(titled("QuestsCheatPopup", (920, 860), [
        close_button((418, 350)),
        node("ScrollArea", (0, -20), LIST),
        labelled(pill("Green", "BtnApply", (0, -360), (320, 110)), "Apply"),
    ], "Quests"))
    save({"Name": "QuestsCheatPopupItem", "Components": [rect((0, 0), LIST_ROW), {"Kind": "QuestsCheatPopupItem"}],
          "Children": [
              node("Bg", (0, 0), LIST_ROW, [image("quests_row_bg", "Sliced")]),
              node("Icon", (-330, 0), (96, 96), [image("quests_row_bg")]),
              node("IconAdd", (-290, -32), (44, 44), [image("quests_row_bg")]),
              node("QuestId", (-110, 28), (300, 44), [dict(text(30, WOOD, wrap=False, align="Left"))]),
              node("QuestName", (-30, -20), (460, 56), [dict(text(34, INK, wrap=False, align="Left"))]),
              node("MarkCompleted", (330, 0), (88, 88), [image("popup_mark_cancelled", raycast=True),
                                                         {"Kind": "InteractiveObject"}]),
          ]})

    save(titled("UpgradesCheatPopup", (920, 860), [
        close_button((418, 350)),
        node("ScrollArea", (0, -20), LIST),
        labelled(pill("Green", "BtnApply", (0, -360), (320, 110)), "Apply"),
    ], "Upgrades"))
    # The stage buttons stand in a row at x = 80 k - 200 from the row's centre, under the name.
    save({"Name": "UpgradesCheatPopupItem",
          "Components": [rect((0, 0), UPGRADE_ROW), {"Kind": "UpgradesCheatPopupItem"}],
          "Children": [
              node("Bg", (0, 0), UPGRADE_ROW, [image("quests_row_bg", "Sliced")]),
              node("Name", (0, 48), (740, 52), [dict(text(34, INK, wrap=False, align="Left"))]),
              node("Stages", (0, -22), (0, 0)),
          ]})
    save({"Name": "UpgradesCheatPopupStage",
          "Components": [rect((0, 0), (72, 72)), image("cheat_stage_tile", raycast=True),
                         {"Kind": "InteractiveObject"}],
          "Children": [
              node("Num", (0, 0), (60, 56), [text(34, INK, wrap=False)]),
              node("Mark", (24, 24), (40, 40), [image("check_mark")], active=False),
          ]})


if __name__ == "__main__":
    pictures()
    templates()
