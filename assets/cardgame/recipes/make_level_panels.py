#!/usr/bin/env python3
"""Writes the in-level panels' pictures and templates into ../pictures/panels and
../templates/panels: the boosters panel (undo and joker), the additional-card panel and the exit
panel. The buttons use the interface's booster icons and badges; the round wooden slots and the
badge marks are drawn here. Layout is in canvas pixels of the 1920 x 1080 reference screen.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "pictures", "panels")
TEMPLATES = os.path.join(HERE, "..", "templates", "panels")
WOOD, WOOD_LO, SAND, GOLD, CORAL, LEAF, LEAF_LO = ("#9A5B2E", "#6B3A19", "#F6DFA4", "#FFC533", "#F0564A",
                                                   "#5CB947", "#1F6B45")


def write(name, size, body, defs=""):
    os.makedirs(PICTURES, exist_ok=True)
    with open(os.path.join(PICTURES, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">'
                f'<defs>{defs}</defs>{body}</svg>\n')


def pictures():
    defs = ('<radialGradient id="w" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#C98A55"/>'
            f'<stop offset="1" stop-color="{WOOD}"/></radialGradient>')
    write("panel_booster_slot", 180,
          f'<circle cx="90" cy="94" r="84" fill="{WOOD_LO}" fill-opacity="0.5"/>'
          f'<circle cx="90" cy="88" r="82" fill="url(#w)" stroke="{WOOD_LO}" stroke-width="6"/>'
          f'<circle cx="90" cy="88" r="66" fill="{SAND}" stroke="#CDB58A" stroke-width="4"/>', defs)
    write("btn_booster_mark_count", 64,
          f'<circle cx="32" cy="32" r="29" fill="{CORAL}" stroke="#8F2016" stroke-width="4"/>')
    write("btn_booster_mark_selected", 64,
          f'<circle cx="32" cy="32" r="29" fill="{LEAF}" stroke="{LEAF_LO}" stroke-width="4"/>'
          '<path d="M18 33 L28 43 L47 22" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" '
          'stroke-linejoin="round"/>')
    write("btn_booster_mark_plus", 64,
          f'<circle cx="32" cy="32" r="29" fill="{LEAF}" stroke="{LEAF_LO}" stroke-width="4"/>'
          '<path d="M32 18 V46 M18 32 H46" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>')
    write("panel_coins_icon_big", 96,
          '<ellipse cx="48" cy="70" rx="34" ry="12" fill="#C98A12"/><rect x="14" y="44" width="68" height="26" fill="#C98A12"/>'
          f'<ellipse cx="48" cy="44" rx="34" ry="12" fill="{GOLD}" stroke="#9A5B12" stroke-width="4"/>'
          '<ellipse cx="48" cy="30" rx="34" ry="12" fill="#FFE07A" stroke="#9A5B12" stroke-width="4"/>')
    write("panel_vault_icon", 128,
          f'<rect x="10" y="46" width="108" height="70" rx="10" fill="{WOOD}" stroke="{WOOD_LO}" stroke-width="6"/>'
          f'<path d="M10 56 Q64 0 118 56 Z" fill="#B8733D" stroke="{WOOD_LO}" stroke-width="6"/>'
          f'<rect x="54" y="56" width="20" height="26" rx="4" fill="{GOLD}" stroke="#9A5B12" stroke-width="4"/>'
          f'<path d="M10 76 H118" stroke="{GOLD}" stroke-width="6"/>')
    write("panel_price_tag", 64,
          f'<rect x="3" y="10" width="58" height="44" rx="14" fill="{GOLD}" stroke="#9A5B12" stroke-width="4"/>')


def rect(anchor_min, anchor_max, pos, size, pivot=None):
    r = {"Kind": "RectTransform", "AnchorMin": anchor_min, "AnchorMax": anchor_max, "AnchoredPosition": pos,
         "SizeDelta": size}
    if pivot:
        r["Pivot"] = pivot
    return r


def image(sprite, raycast=False, **extra):
    d = {"Kind": "Image", "Sprite": {"$sprite": sprite}, "RaycastTarget": raycast}
    d.update(extra)
    return d


def text(size, color, outline, value=""):
    return {"Kind": "Text", "Text": value, "Size": size, "Color": color, "OutlineWidth": 0.1, "OutlineColor": outline,
            "RaycastTarget": False, "Wrap": False}


def full():
    return rect([0, 0], [1, 1], [0, 0], [0, 0])


def booster_button(name, kind, icon, pos):
    """A round slot with the booster's icon and the count, free and price badges."""
    return {
        "Name": name, "Components": [rect([0.5, 0.5], [0.5, 0.5], pos, [170, 170]), {"Kind": kind}],
        "Children": [
            {"Name": "UnlockEffect", "Active": False,
             "Components": [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [260, 260]), image("reward_glow")]},
            {"Name": "Background", "Components": [full(), image("panel_booster_slot", True)]},
            # The highlight hops the icon; the canvas has no masks, so there is no sweeping glow.
            {"Name": "Image", "Components": [rect([0.5, 0.5], [0.5, 0.5], [0, 4], [120, 120]), image(icon)]},
            {"Name": "Circle", "Components": [rect([1, 1], [1, 1], [-24, -24], [64, 64]),
                                              image("btn_booster_mark_count")],
             "Children": [{"Name": "TmpCircle", "Components": [full(), text(38, "#FFFFFF", "#8F2016")]}]},
            {"Name": "Free", "Active": False, "Components": [rect([0.5, 0], [0.5, 0], [0, 14], [130, 50]),
                                                              image("btn_pill_green", Type="Sliced")],
             "Children": [{"Name": "TmpFree", "Components": [full(), text(30, "#FFFFFF", "#1F6B45", "free")]}]},
            {"Name": "Price", "Active": False, "Components": [rect([0.5, 0], [0.5, 0], [0, 14], [140, 54]),
                                                               image("btn_pill_gold", Type="Sliced")],
             "Children": [{"Name": "TmpPrice", "Components": [full(), text(32, "#FFFFFF", "#9A5B12")]}]},
        ]}


def save(node):
    os.makedirs(TEMPLATES, exist_ok=True)
    with open(os.path.join(TEMPLATES, node["Name"] + ".json"), "w") as f:
        json.dump(node, f, indent=1)
        f.write("\n")


def templates():
    # Undo and joker at the bottom right, clear of the piles.
    save({"Name": "BoostersPanel", "Components": [rect([1, 0], [1, 0], [-330, 115], [420, 200])],
          "Children": [booster_button("BtnUndo", "BtnUndo", "booster_undo", [-100, 0]),
                       booster_button("BtnJoker", "BtnJoker", "booster_joker", [100, 0])]})
    # The vault at the top right: its chest, and a wooden strip with the rows.
    save({"Name": "SolitaireCurrencyVaultPanel", "Components": [rect([1, 1], [1, 1], [-250, -70], [420, 110])],
          "Children": [
              {"Name": "Background", "Components": [full(), image("btn_pill_gold", Type="Sliced")],
               "Children": [{"Name": "Coins", "Components": [rect([0, 0], [1, 1], [40, 0], [-100, 0])]}]},
              {"Name": "Icon", "Components": [rect([0, 0.5], [0, 0.5], [0, 0], [130, 130]), image("panel_vault_icon")]}]})
    save({"Name": "SolitaireVaultItem", "Components": [rect([0, 0], [1, 1], [0, 0], [0, 0])],
          "Children": [
              {"Name": "Icon", "Components": [rect([0, 0.5], [0, 0.5], [60, 0], [70, 70]), image("panel_coins_icon_big")]},
              {"Name": "Count", "Components": [rect([0, 0], [1, 1], [50, 0], [-120, 0]),
                                               text(56, "#FFFFFF", "#9A5B12", "0")]}]})
    # The additional cards beside the empty draw pile, on the left.
    button = booster_button("AdditionalCardPanel", "BtnAdditionalCards", "booster_add_card", [0, 0])
    button["Components"][0] = rect([0.5, 0], [0.5, 0], [-420, 115], [170, 170])
    save(button)
    # Giving up, at the bottom left: a round button with the close cross, in every language.
    save({"Name": "ExitPanel", "Components": [rect([0, 0], [0, 0], [130, 115], [150, 150])],
          "Children": [{"Name": "BtnExit", "Components": [full(), {"Kind": "KivButton"}],
                        "Children": [{"Name": "Image", "Components": [full(), image("btn_close", True)]}]}]})

if __name__ == "__main__":
    pictures()
    templates()
