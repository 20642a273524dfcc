#!/usr/bin/env python3
"""Writes the in-level panels' pictures and templates into ../pictures/panels and
../templates/panels: the boosters panel (undo and joker), the additional-card panel and the exit
panel. The buttons use the interface's booster icons and badges; the round wooden slots and the
badge marks are drawn here. Layout is in canvas pixels of the 1920 x 1080 reference screen.
"""
import json
import math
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
    gear = "".join(f'<rect x="58" y="6" width="12" height="24" rx="3" fill="{SAND}" stroke="{WOOD_LO}" stroke-width="3" '
                   f'transform="rotate({a} 64 64)"/>' for a in range(0, 360, 45))
    write("panel_options_icon", 128, gear + f'<circle cx="64" cy="64" r="38" fill="{SAND}" stroke="{WOOD_LO}" '
          f'stroke-width="5"/><circle cx="64" cy="64" r="14" fill="{WOOD}" stroke="{WOOD_LO}" stroke-width="4"/>')
    speaker = (f'<path d="M24 50 H44 L70 28 V100 L44 78 H24 Z" fill="{SAND}" stroke="{WOOD_LO}" stroke-width="5" '
               'stroke-linejoin="round"/>')
    waves = (f'<path d="M82 46 Q96 64 82 82 M92 34 Q114 64 92 94" fill="none" stroke="{SAND}" stroke-width="7" '
             'stroke-linecap="round"/>')
    cross = f'<path d="M84 44 L112 84 M112 44 L84 84" stroke="{CORAL}" stroke-width="9" stroke-linecap="round"/>'
    note = (f'<path d="M50 96 V30 L100 20 V84" fill="none" stroke="{SAND}" stroke-width="8" stroke-linejoin="round"/>'
            f'<circle cx="40" cy="96" r="14" fill="{SAND}"/><circle cx="90" cy="86" r="14" fill="{SAND}"/>')
    note_cross = f'<path d="M24 24 L104 104" stroke="{CORAL}" stroke-width="10" stroke-linecap="round"/>'
    write("panel_sound_on", 128, speaker + waves)
    write("panel_sound_off", 128, speaker + cross)
    write("panel_music_on", 128, note)
    write("panel_music_off", 128, note + note_cross)
    undo_pictures()
    # Giving up: a white flag on its pole, waving to the right.
    write("panel_give_up_flag", 96,
          f'<path d="M26 12 V88" stroke="{WOOD_LO}" stroke-width="9" stroke-linecap="round"/>'
          f'<path d="M26 12 V88" stroke="#C98A55" stroke-width="4" stroke-linecap="round"/>'
          '<path d="M30 16 Q46 8 60 16 T86 18 V52 Q72 44 58 52 T30 52 Z" fill="#FFFFFF" stroke="#CFC3B0" '
          'stroke-width="4" stroke-linejoin="round"/>'
          '<path d="M34 22 Q46 16 58 22" fill="none" stroke="#FFFFFF" stroke-opacity="0.9" stroke-width="3"/>')
    write("panel_price_tag", 64,
          f'<rect x="3" y="10" width="58" height="44" rx="14" fill="{GOLD}" stroke="#9A5B12" stroke-width="4"/>')


def undo_pictures():
    """The undo icon in two layers, so that the arrow can spin and grey on its own over the disc,
    and the soft glint that sweeps over the booster icons while a booster is worth a look."""
    disc = ('<radialGradient id="disc" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#86E4EE"/>'
            '<stop offset="0.6" stop-color="#1FB5C9"/><stop offset="1" stop-color="#0F7390"/></radialGradient>'
            '<linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF" '
            'stop-opacity="0.8"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0.05"/></linearGradient>')
    write("panel_undo_disc", 144,
          '<circle cx="72" cy="77" r="62" fill="#000000" fill-opacity="0.25"/>'
          '<circle cx="72" cy="76" r="62" fill="#0F7390" stroke="#0E5A7A" stroke-width="4"/>'
          '<circle cx="72" cy="70" r="62" fill="url(#disc)" stroke="#0E5A7A" stroke-width="4"/>'
          '<circle cx="72" cy="70" r="54" fill="none" stroke="#FFFFFF" stroke-opacity="0.4" stroke-width="3"/>'
          '<path d="M 34 40 A 46 34 0 0 1 110 40 A 50 28 0 0 1 34 40 Z" fill="url(#gloss)" opacity="0.55"/>', disc)
    # The arrow turns about the picture's centre, which is where its arc is centred.
    c, r = 72, 30

    def at(deg, radius=r):
        return c + radius * math.cos(math.radians(deg)), c + radius * math.sin(math.radians(deg))
    (x0, y0), (x1, y1) = at(30), at(-60)
    arc = f"M {x0:.1f} {y0:.1f} A {r} {r} 0 1 1 {x1:.1f} {y1:.1f}"
    tip, back, side = at(-20, r), at(-78, r + 14), at(-78, r - 14)
    head = f"M {tip[0]:.1f} {tip[1]:.1f} L {back[0]:.1f} {back[1]:.1f} L {side[0]:.1f} {side[1]:.1f} Z"
    write("panel_undo_arrow", 144,
          f'<path d="{arc}" fill="none" stroke="#0B4A66" stroke-width="17" stroke-linecap="round"/>'
          f'<path d="{arc}" fill="none" stroke="#FFF6DF" stroke-width="10" stroke-linecap="round"/>'
          f'<path d="{head}" fill="#FFF6DF" stroke="#0B4A66" stroke-width="4" stroke-linejoin="round"/>')
    glint = ('<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFFFFF" '
             'stop-opacity="0.95"/><stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0.5"/>'
             '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>')
    write("panel_booster_glint", 160,
          '<ellipse cx="80" cy="80" rx="62" ry="30" fill="url(#g)" transform="rotate(-18 80 80)"/>', glint)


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


def glint():
    """The sweeping glow: "Highlight" clips it to the icon's disc, "HighlightImage" moves."""
    return {"Name": "Highlight", "Components": [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [96, 96]), {"Kind": "RectMask"}],
            "Children": [{"Name": "HighlightImage", "Components": [rect([0.5, 0.5], [0.5, 0.5], [0, 26], [100, 100]),
                                                                   image("panel_booster_glint")]}]}


def booster_button(name, kind, icon, pos, arrow=None, icon_pos=(0, 4)):
    """A round slot with the booster's icon and the count, free and price badges. The glint sweeps
    under the icon, or under the arrow when the icon has one (undo), so that it follows the arrow."""
    icon_node = {"Name": "Image", "Components": [rect([0.5, 0.5], [0.5, 0.5], list(icon_pos), [120, 120]), image(icon)]}
    layers = [icon_node]
    if arrow:
        layers.append({"Name": "Arrow", "Components": [rect([0.5, 0.5], [0.5, 0.5], list(icon_pos), [120, 120]),
                                                       image(arrow)], "Children": [glint()]})
    else:
        icon_node["Children"] = [glint()]
    return {
        "Name": name, "Components": [rect([0.5, 0.5], [0.5, 0.5], pos, [170, 170]), {"Kind": kind}],
        "Children": [
            {"Name": "UnlockEffect", "Active": False,
             "Components": [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [260, 260]), image("reward_glow")]},
            {"Name": "Background", "Components": [full(), image("panel_booster_slot", True)]},
            *layers,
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


def load_template(name):
    with open(os.path.join(TEMPLATES, name + ".json")) as f:
        return json.load(f)


def save(node):
    os.makedirs(TEMPLATES, exist_ok=True)
    with open(os.path.join(TEMPLATES, node["Name"] + ".json"), "w") as f:
        json.dump(node, f, indent=1)
        f.write("\n")


def templates():
    # Undo and joker at the bottom right, clear of the piles.
    save({"Name": "BoostersPanel", "Components": [rect([1, 0], [1, 0], [-330, 115], [420, 200])],
          "Children": [booster_button("BtnUndo", "BtnUndo", "panel_undo_disc", [-100, 0], arrow="panel_undo_arrow"),
                       booster_button("BtnJoker", "BtnJoker", "booster_joker", [100, 0])]})
    # The vault at the top right: its chest, and a wooden strip with the rows.
    # The vault at the top right: the level's coins in the pill right of the chest; an adventure's
    # currency, when the level has one, in a second pill left of it.
    save({"Name": "SolitaireCurrencyVaultPanel", "Components": [rect([1, 1], [1, 1], [-250, -70], [420, 110])],
          "Children": [
              {"Name": "CurrencyBackground", "Active": False,
               "Components": [rect([0, 0.5], [0, 0.5], [-160, 0], [260, 110]), image("btn_pill_gold", Type="Sliced")]},
              {"Name": "Background", "Components": [full(), image("btn_pill_gold", Type="Sliced")],
               "Children": [{"Name": "Coins", "Components": [rect([0, 0], [1, 1], [40, 0], [-100, 0])]}]},
              {"Name": "Icon", "Components": [rect([0, 0.5], [0, 0.5], [0, 0], [130, 130]), image("panel_vault_icon")]}]})
    save({"Name": "SolitaireVaultItem", "Components": [rect([0, 0], [1, 1], [0, 0], [0, 0])],
          "Children": [
              {"Name": "Icon", "Components": [rect([0, 0.5], [0, 0.5], [60, 0], [70, 70]), image("panel_coins_icon_big")]},
              {"Name": "Count", "Components": [rect([0, 0], [1, 1], [50, 0], [-120, 0]),
                                               text(56, "#FFFFFF", "#9A5B12", "0")]}]})
    # The additional cards beside the empty draw pile, on the left.
    button = booster_button("AdditionalCardPanel", "BtnAdditionalCards", "booster_add_card", [0, 0], icon_pos=(0, 0))
    button["Components"][0] = rect([0.5, 0], [0.5, 0], [-420, 115], [170, 170])
    # Above the button, what it gives or when it opens; the table says in the pile's place that
    # it is empty.
    offer = text(28, "#FFFFFF", "#0E5A7A")
    offer.update({"AutoSize": True, "MinSize": 16, "MaxSize": 28})
    button["Children"].append({"Name": "Offer", "Components": [rect([0.5, 1], [0.5, 1], [0, 34], [300, 56]),
                                                               image("btn_pill_lagoon", Type="Sliced")],
                               "Children": [{"Name": "TmpOffer", "Components": [rect([0, 0], [1, 1], [0, 0], [-48, 0]),
                                                                                offer]}]})
    save(button)
    # The options button at the bottom left; opened, the switches and the quit in the middle.
    save({"Name": "Match3OptionsPanel", "Components": [rect([0, 0], [0, 0], [120, 110], [150, 150])],
          "Children": [{"Name": "BtnOptions", "Components": [full(), {"Kind": "KivButton"}],
                        "Children": [{"Name": "Image", "Components": [full(), image("panel_booster_slot", True)],
                                      "Children": [{"Name": "Gear", "Components": [
                                          rect([0.5, 0.5], [0.5, 0.5], [0, 4], [100, 100]),
                                          image("panel_options_icon")]}]}]}]})

    # Development builds: the same button with the cheats that end the level at once in a column
    # above it, over the exit button, where no card lies.
    def cheat(name, y):
        return {"Name": name, "Components": [rect([0.5, 0.5], [0.5, 0.5], [0, y], [190, 60]), {"Kind": "KivButton"}],
                "Children": [{"Name": "Image", "Components": [full(), image("btn_pill_coral", True, Type="Sliced")],
                              "Children": [{"Name": "Text", "Components": [full(), text(26, "#FFFFFF", "#8F2016")]}]}]}
    save({"Name": "Match3OptionsPanelWithCheats", "Components": [rect([0, 0], [0, 0], [120, 110], [150, 150])],
          "Children": [*load_template("Match3OptionsPanel")["Children"],
                       *[cheat(name, 300 + 70 * i) for i, name in enumerate(
                           ["BtnWin", "BtnWinByStep", "BtnLoseNoSteps", "BtnLoseNoAvailableTurns"])]]})

    def switch(name, kind, on, off, x):
        return {"Name": name, "Components": [rect([0.5, 0.5], [0.5, 0.5], [x, 50], [170, 170]),
                                             {"Kind": kind, "OnTextureNormal": on, "OffTextureNormal": off}],
                "Children": [{"Name": "Image", "Components": [full(), image(on, True)]}]}

    def label(points, outline):
        component = text(points, "#FFF6DF", outline)
        component.update({"AutoSize": True, "MinSize": 18, "MaxSize": points})
        return component

    def caption(name, pos, size, points, outline="#5E3415"):
        return {"Name": name, "Components": [rect([0.5, 0.5], [0.5, 0.5], pos, size), label(points, outline)]}
    # The board says what it is and what each switch does; leaving is a worded button, apart from
    # the cross in the corner that only closes the board.
    save({"Name": "Match3OptionsPanelOpened", "Components": [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [640, 560])],
          "Children": [
              {"Name": "Board", "Components": [full(), image("popup_wood", Type="Sliced")]},
              caption("Title", [0, 215], [460, 70], 50),
              caption("SoundLabel", [-120, -60], [220, 44], 32),
              caption("MusicLabel", [120, -60], [220, 44], 32),
              # The switches' other pictures, named here so that they load with the panel.
              {"Name": "OffPictures", "Active": False, "Children": [
                  {"Name": "SoundOff", "Components": [full(), image("panel_sound_off")]},
                  {"Name": "MusicOff", "Components": [full(), image("panel_music_off")]}]},
              switch("BtnSound", "BtnSound", "panel_sound_on", "panel_sound_off", -120),
              switch("BtnMusic", "BtnMusic", "panel_music_on", "panel_music_off", 120),
              {"Name": "BtnQuit", "Components": [rect([0.5, 0.5], [0.5, 0.5], [0, -170], [420, 110]),
                                                 {"Kind": "KivButton"}],
               "Children": [{"Name": "Image", "Components": [full(), image("btn_pill_coral", True, Type="Sliced")],
                             "Children": [{"Name": "Text", "Components": [rect([0, 0], [1, 1], [0, 4], [-40, -30]),
                                                                          label(40, "#8F2016")]}]}]},
              {"Name": "BtnOptions", "Components": [rect([1, 1], [1, 1], [-20, -20], [100, 100]),
                                                    {"Kind": "KivButton"}],
               "Children": [{"Name": "Image", "Components": [full(), image("btn_close", True)]}]}]})
    # Giving up, at the bottom left: a round button with the close cross, in every language.
    # Giving up is a worded coral pill with a white flag, so that it never reads as a cross that
    # closes something; the table and the mini-games write their own word on it.
    exit_label = text(40, "#FFF6DF", "#8F2016")
    exit_label.update({"AutoSize": True, "MinSize": 20, "MaxSize": 40, "Align": "Center", "VerticalAlign": "Middle"})
    save({"Name": "ExitPanel", "Components": [rect([0, 0], [0, 0], [175, 290], [300, 104])],
          "Children": [{"Name": "BtnExit", "Components": [full(), {"Kind": "KivButton"}],
                        "Children": [{"Name": "Image", "Components": [full(), image("btn_pill_coral", True,
                                                                                   Type="Sliced")],
                                      "Children": [{"Name": "Flag", "Components": [
                                                        rect([0, 0.5], [0, 0.5], [64, 6], [68, 68]),
                                                        image("panel_give_up_flag")]},
                                                   {"Name": "Text", "Components": [
                                                        rect([0, 0], [1, 1], [42, 4], [-140, -30]), exit_label]}]}]}]})

if __name__ == "__main__":
    pictures()
    templates()
