#!/usr/bin/env python3
"""Writes the map HUD's pictures and templates into ../pictures and ../templates: the lives, coins
and gems counters, the play, quests, options, return and close buttons, the countdown, the two
sidebars with their icons, the fortune wheel's button and the skip panel. The counters are the
interface's gold pill with a badge icon on its left; the round buttons sit on a wooden slot.
Layout is in canvas pixels of the 1920 x 1080 reference screen.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "pictures")
TEMPLATES = os.path.join(HERE, "..", "templates")
WOOD, WOOD_LO, SAND, GOLD, GOLD_LO, CORAL, LEAF, LEAF_LO, LAGOON, LAGOON_LO = (
    "#9A5B2E", "#6B3A19", "#F6DFA4", "#FFC533", "#A8620F", "#F0564A", "#5CB947", "#1F6B45", "#2FB5D6", "#16708A")
SHADOW = ('<filter id="s" x="-20%" y="-20%" width="140%" height="150%"><feGaussianBlur in="SourceAlpha" '
          'stdDeviation="3"/><feOffset dy="4"/><feComponentTransfer><feFuncA type="linear" slope="0.35"/>'
          '</feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def write(name, w, h, body, defs=""):
    os.makedirs(PICTURES, exist_ok=True)
    with open(os.path.join(PICTURES, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'<defs>{SHADOW}{defs}</defs>{body}</svg>\n')


def round_slot(name, rim, face, rim_lo, size=180):
    c = size / 2
    write(name, size, size,
          f'<g filter="url(#s)"><circle cx="{c}" cy="{c - 2}" r="{c - 10}" fill="{rim}" stroke="{rim_lo}" '
          f'stroke-width="6"/><circle cx="{c}" cy="{c - 2}" r="{c - 26}" fill="{face}" stroke="{rim_lo}" '
          f'stroke-opacity="0.4" stroke-width="4"/></g>'
          f'<ellipse cx="{c - 24}" cy="{c - 40}" rx="26" ry="12" fill="#FFFFFF" fill-opacity="0.35" '
          f'transform="rotate(-25 {c - 24} {c - 40})"/>')


def pictures():
    # The green plus of a counter that can be tapped to get more.
    write("hud_plus", 72, 72,
          f'<g filter="url(#s)"><circle cx="36" cy="34" r="28" fill="{LEAF}" stroke="{LEAF_LO}" stroke-width="4"/></g>'
          '<path d="M36 20 V48 M22 34 H50" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>')
    # The play button: a green pill with a white triangle on its left end.
    write("hud_btn_play", 340, 150,
          f'<g filter="url(#s)"><rect x="8" y="16" width="324" height="120" rx="60" fill="{LEAF_LO}"/>'
          f'<rect x="8" y="8" width="324" height="118" rx="59" fill="url(#g)" stroke="{LEAF_LO}" stroke-width="5"/></g>'
          '<path d="M50 22 H290 C316 22 322 40 314 50 C306 60 290 62 270 62 H70 C50 62 34 60 28 50 C22 40 30 22 50 22 Z" '
          'fill="#FFFFFF" fill-opacity="0.35"/>'
          '<path d="M62 40 L116 67 L62 94 Z" fill="#FFFFFF" stroke="#2E7A2A" stroke-width="5" stroke-linejoin="round"/>',
          '<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9BE07A"/>'
          f'<stop offset="0.5" stop-color="{LEAF}"/><stop offset="1" stop-color="#3E9434"/></linearGradient>')
    # The mini-game form: the same pill in lagoon blue with three cards fanned out.
    write("hud_btn_play_minigame", 340, 150,
          f'<g filter="url(#s)"><rect x="8" y="16" width="324" height="120" rx="60" fill="{LAGOON_LO}"/>'
          f'<rect x="8" y="8" width="324" height="118" rx="59" fill="url(#g)" stroke="{LAGOON_LO}" stroke-width="5"/></g>'
          + "".join(f'<rect x="140" y="30" width="46" height="66" rx="8" fill="#FFFFFF" stroke="{LAGOON_LO}" '
                    f'stroke-width="4" transform="rotate({a} 163 110)"/>' for a in (-20, 0, 20)),
          '<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8FE3F5"/>'
          f'<stop offset="0.5" stop-color="{LAGOON}"/><stop offset="1" stop-color="{LAGOON_LO}"/></linearGradient>')
    # The gold-cards streak badge on the play button.
    write("hud_play_streak", 96, 96,
          f'<g filter="url(#s)"><rect x="22" y="10" width="52" height="72" rx="8" fill="{GOLD}" stroke="{GOLD_LO}" '
          'stroke-width="5"/></g><path d="M34 54 L40 34 L48 46 L56 34 L62 54 Z" fill="#FFFFFF"/>')
    round_slot("hud_slot_wood", WOOD, SAND, WOOD_LO)
    round_slot("hud_sidebar_slot", "#C98A55", "#FFF4D6", WOOD_LO, 191)
    # The quests button: a scroll on the wooden slot.
    write("hud_quests_icon", 128, 128,
          f'<rect x="24" y="22" width="80" height="86" rx="8" fill="#FFF4D6" stroke="{WOOD_LO}" stroke-width="5"/>'
          f'<rect x="16" y="14" width="96" height="18" rx="9" fill="{SAND}" stroke="{WOOD_LO}" stroke-width="5"/>'
          f'<rect x="16" y="98" width="96" height="18" rx="9" fill="{SAND}" stroke="{WOOD_LO}" stroke-width="5"/>'
          + "".join(f'<path d="M38 {y} H90" stroke="{WOOD}" stroke-width="6" stroke-linecap="round"/>'
                    for y in (48, 64, 80)))
    # Back to where the player came from.
    write("hud_back_icon", 128, 128,
          f'<path d="M22 64 L62 26 V48 H104 V80 H62 V102 Z" fill="#FFFFFF" stroke="{LAGOON_LO}" stroke-width="6" '
          'stroke-linejoin="round"/>')
    # The fortune wheel's button.
    spokes = "".join(f'<path d="M64 64 L{64 + 46 * c:.1f} {64 + 46 * s:.1f}" stroke="{WOOD_LO}" stroke-width="4"/>'
                     for c, s in ((1, 0), (0.707, 0.707), (0, 1), (-0.707, 0.707), (-1, 0), (-0.707, -0.707),
                                  (0, -1), (0.707, -0.707)))
    wedges = "".join(f'<path d="M64 64 L{64 + 46 * a[0]:.1f} {64 + 46 * a[1]:.1f} A46 46 0 0 1 '
                     f'{64 + 46 * b[0]:.1f} {64 + 46 * b[1]:.1f} Z" fill="{col}"/>'
                     for a, b, col in (((1, 0), (0.707, 0.707), CORAL), ((0, 1), (-0.707, 0.707), CORAL),
                                       ((-1, 0), (-0.707, -0.707), CORAL), ((0, -1), (0.707, -0.707), CORAL)))
    write("hud_wheel_icon", 128, 128,
          f'<circle cx="64" cy="64" r="50" fill="{GOLD}" stroke="{WOOD_LO}" stroke-width="6"/>' + wedges + spokes +
          f'<circle cx="64" cy="64" r="10" fill="{SAND}" stroke="{WOOD_LO}" stroke-width="4"/>')
    # The pill under a sidebar icon that holds its countdown.
    write("hud_timer_bg", 180, 56,
          f'<g filter="url(#s)"><rect x="6" y="4" width="168" height="44" rx="22" fill="{WOOD}" stroke="{WOOD_LO}" '
          'stroke-width="4"/></g>')
    # The countdown's clock, for the levels road.
    write("hud_clock_icon", 96, 96,
          f'<circle cx="48" cy="50" r="38" fill="#FFFFFF" stroke="{LAGOON_LO}" stroke-width="7"/>'
          f'<path d="M48 26 V50 L64 60" fill="none" stroke="{LAGOON_LO}" stroke-width="7" stroke-linecap="round"/>')
    # The dimming behind a skippable scene.
    write("hud_skip_shadow", 16, 16, '<rect width="16" height="16" fill="#000000" fill-opacity="0.45"/>')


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


def text(size, color, outline, value="", **extra):
    d = {"Kind": "Text", "Text": value, "Size": size, "Color": color, "OutlineWidth": 0.1, "OutlineColor": outline,
         "RaycastTarget": False, "Wrap": False, "ShadowOffset": [0, -0.04], "ShadowColor": "#3A2A1E66",
         "AutoSize": True, "MinSize": 20, "MaxSize": size}
    d.update(extra)
    return d


def full():
    return rect([0, 0], [1, 1], [0, 0], [0, 0])


def centre(pos, size):
    return rect([0.5, 0.5], [0.5, 0.5], pos, size)


def save(node):
    os.makedirs(TEMPLATES, exist_ok=True)
    with open(os.path.join(TEMPLATES, node["Name"] + ".json"), "w") as f:
        json.dump(node, f, indent=1)
        f.write("\n")


def counter(name, anchor, pos, size, icon, icon_name, icon_size, plus, timer=False):
    """The gold pill with its icon over the left end, the count in the pill, and a plus at the right end."""
    w, h = size
    children = [{"Name": "Bg", "Components": [rect([0, 0], [1, 1], [20, 0], [-40, -10]),
                                               image("btn_pill_gold", True, Type="Sliced")]}]
    if timer:
        # Lives: the count sits on the heart, the timer fills the pill from the heart to the plus, so
        # the longer words for full lives read at the timer's size too.
        children.append({"Name": "TmpTimer", "Components": [rect([0, 0], [1, 1], [22, 4], [-156, -30]),
                                                            text(38, "#FFFFFF", GOLD_LO, "00:00")]})
    else:
        # Between the icon and the plus.
        children.append({"Name": "TmpCount", "Components": [rect([0, 0], [1, 1], [14 if plus else 40, 4],
                                                                 [-172 if plus else -130, -30]),
                                                            text(48, "#FFFFFF", GOLD_LO, "0")]})
    icon_node = {"Name": icon_name, "Components": [rect([0, 0.5], [0, 0.5], [icon_size / 2 - 10, 0],
                                                        [icon_size, icon_size]), image(icon)]}
    if timer:
        icon_node["Children"] = [{"Name": "TmpCount", "Components": [rect([0, 0], [1, 1], [0, 2], [-20, -30]),
                                                                    text(44, "#FFFFFF", "#8F2016", "5")]}]
    children.append(icon_node)
    if plus:
        children.append({"Name": "Plus", "Components": [rect([1, 0.5], [1, 0.5], [-20, 0], [64, 64]),
                                                        image("hud_plus")]})
    save({"Name": name, "Components": [rect(anchor, anchor, pos, size), {"Kind": "InteractiveObject"}],
          "Children": children})


def round_button(name, button, kind, anchor, pos, icon, size=150, extra=None):
    btn = {"Name": button, "Components": [full(), {"Kind": kind}],
           "Children": [{"Name": "Image", "Components": [full(), image("hud_slot_wood", True)],
                         "Children": [{"Name": "Icon", "Components": [centre([0, 4], [size * 0.62, size * 0.62]),
                                                                      image(icon)]}] + (extra or [])}]}
    save({"Name": name, "Components": [rect(anchor, anchor, pos, [size, size])], "Children": [btn]})


def templates():
    # The counters along the top left; the map shifts coins and gems to the right of the lives.
    counter("LivesPanel", [0, 1], [175, -72], [260, 96], "icon_life", "Icon", 110, True, timer=True)
    counter("CoinsPanel_TopLeft", [0, 1], [175, -72], [260, 96], "icon_coin", "IconPositionTransform", 104, True)
    counter("CoinsPanel_TopLeftBig", [0, 1], [210, -80], [320, 112], "icon_coin", "IconPositionTransform", 124, True)
    counter("CoinsPanel_TopRight", [1, 1], [-200, -72], [260, 96], "icon_coin", "IconPositionTransform", 104, True)
    counter("GemsPanel_TopLeft", [0, 1], [175, -72], [260, 96], "icon_gem", "IconPosition", 100, False)
    counter("GemsPanel_TopRight", [1, 1], [-200, -72], [260, 96], "icon_gem", "IconPosition", 100, False)
    # The play button at the bottom right, the level's number on it.
    save({"Name": "BtnPlayPanel", "Components": [rect([1, 0], [1, 0], [-230, 120], [340, 150])],
          "Children": [{"Name": "BtnPlay", "Components": [
              full(), {"Kind": "BtnPlay", "NormalSprite": "hud_btn_play", "MiniGameSprite": "hud_btn_play_minigame",
                       "GoldCardsSprites": ["hud_play_streak"]}],
              "Children": [{"Name": "Image", "Components": [full(), image("hud_btn_play", True)], "Children": [
                  {"Name": "Text", "Components": [rect([0, 0], [1, 1], [40, 4], [-150, -40]),
                                                  text(72, "#FFFFFF", "#2E7A2A", "1")]},
                  {"Name": "Bg", "Components": [full()], "Children": [
                      {"Name": "GoldCardStreak", "Active": False,
                       "Components": [rect([1, 1], [1, 1], [-20, -10], [80, 80]), image("hud_play_streak")]}]}]}]}]})
    # The options at the top right, the quests at the bottom left.
    round_button("OptionsPanel", "BtnOptions", "KivButton", [1, 1], [-100, -90], "panel_options_icon", 140)
    mark = [{"Name": "Mark", "Active": False, "Components": [rect([1, 1], [1, 1], [-26, -26], [64, 64]),
                                                               image("badge_mark")]}]
    round_button("BtnQuestsPanel", "BtnQuests", "BtnQuests", [0, 0], [130, 130], "hud_quests_icon", 180, mark)
    save({"Name": "BtnAu19QuestsPanel", "Components": [rect([0, 0], [0, 0], [130, 130], [180, 180])],
          "Children": [
              {"Name": "BtnQuests", "Components": [full(), {"Kind": "BtnQuests"}],
               "Children": [{"Name": "Image", "Components": [full(), image("hud_slot_wood", True)],
                             "Children": [{"Name": "Icon", "Components": [centre([0, 4], [112, 112]),
                                                                          image("hud_quests_icon")]}] + mark}]},
              {"Name": "BtnStartAdventure", "Active": False,
               "Components": [rect([0, 0.5], [0, 0.5], [200, 0], [400, 130]), {"Kind": "KivButton"}],
               "Children": [{"Name": "Image", "Components": [full(), image("btn_pill_green", True, Type="Sliced")],
                             "Children": [{"Name": "Text", "Components": [rect([0, 0], [1, 1], [0, 6], [-60, -30]),
                                                                          text(44, "#FFFFFF", LEAF_LO)]}]}]}]})
    round_button("BtnReturnPanel", "BtnBack", "KivButton", [0, 1], [100, -90], "hud_back_icon", 140)
    save({"Name": "ClosePanel", "Components": [rect([1, 1], [1, 1], [-90, -90], [130, 130])],
          "Children": [{"Name": "BtnBack", "Components": [full(), {"Kind": "KivButton"}],
                        "Children": [{"Name": "Image", "Components": [full(), image("btn_close", True)]}]}]})
    save({"Name": "TimerPanel", "Components": [rect([0.5, 1], [0.5, 1], [0, -72], [280, 90])],
          "Children": [{"Name": "Bg", "Components": [full(), image("btn_pill_lagoon", Type="Sliced")]},
                       {"Name": "Clock", "Components": [rect([0, 0.5], [0, 0.5], [30, 0], [90, 90]),
                                                        image("hud_clock_icon")]},
                       {"Name": "TmpTimer", "Components": [rect([0, 0], [1, 1], [40, 4], [-110, -30]),
                                                          text(44, "#FFFFFF", LAGOON_LO, "00:00")]}]})
    # The fortune wheel's button under the counters on the left, with the tickets held against the
    # cost of a spin on a pill below the wheel.
    save({"Name": "FortuneWheelPanel", "Components": [rect([0, 1], [0, 1], [110, -220], [170, 170]),
                                                      {"Kind": "KivButton"}],
          "Children": [{"Name": "Image", "Components": [full(), image("hud_slot_wood", True)],
                        "Children": [{"Name": "Icon", "Components": [centre([0, 10], [110, 110]),
                                                                     image("hud_wheel_icon")]},
                                     {"Name": "ProgressBar", "Components": [rect([0.5, 0], [0.5, 0], [0, 8], [150, 50]),
                                                                            image("hud_timer_bg")],
                                      "Children": [{"Name": "Text",
                                                    "Components": [rect([0, 0], [1, 1], [0, 2], [-16, -8]),
                                                                   text(32, "#FFFFFF", WOOD_LO, "0/0")]}]}]}]})
    # The sidebars: columns of 191-pixel icons laid out from the container's top left corner. They
    # start under the wheel's panel and are drawn at three quarters, so that a full column of three
    # ends above the quests and play buttons in the bottom corners.
    for name, anchor, x in (("SidebarLeftPanel", [0, 1], 20), ("SidebarRightPanel", [1, 1], -20)):
        save({"Name": name, "Components": [rect(anchor, anchor, [x, -315], [432, 700], [anchor[0], 1])],
              "Scale": [0.75, 0.75, 1],
              "Children": [{"Name": "IconsContainer",
                            "Components": [rect([0, 1], [0, 1], [0, 0], [0, 0], [0, 1])]}]})
    attention = {"Name": "AttentionIcon", "Active": False,
                 "Components": [rect([1, 1], [1, 1], [-34, -34], [64, 64]), image("badge_mark")]}
    frame = {"Name": "Frame", "Components": [centre([0, 0], [180, 180]), image("hud_sidebar_slot", True)]}
    save({"Name": "SidebarIcon", "Components": [centre([0, 0], [191, 191]), {"Kind": "KivButton"}],
          "Children": [frame, {"Name": "Image", "Components": [centre([0, 6], [150, 150]),
                                                               image("icon_key", True, PreserveAspect=True)]},
                       attention]})
    save({"Name": "SidebarIconWithTimer", "Components": [centre([0, 0], [191, 191]), {"Kind": "KivButton"}],
          "Children": [frame, {"Name": "Image", "Components": [centre([0, 12], [140, 140]),
                                                               image("icon_key", True, PreserveAspect=True)]},
                       attention,
                       {"Name": "TimerBg", "Components": [rect([0.5, 0], [0.5, 0], [0, 10], [176, 54]),
                                                          image("hud_timer_bg")],
                        "Children": [{"Name": "Timer", "Components": [rect([0, 0], [1, 1], [0, 2], [-20, -10]),
                                                                      text(34, "#FFFFFF", WOOD_LO, "00:00")]}]}]})
    # The skip panel: over everything, the dimming and the tap-to-continue inside its container,
    # which stays hidden while scenes cannot be skipped.
    save({"Name": "SkipPanel", "Components": [full()],
          "Children": [{"Name": "Container", "Active": False, "Components": [full(), {"Kind": "InteractiveObject"}],
                        "Children": [
                            {"Name": "Shadow", "Components": [full(), {"Kind": "CanvasGroup", "Alpha": 0},
                                                              image("hud_skip_shadow", True)]},
                            {"Name": "TapToContinue", "Components": [rect([0.5, 0], [0.5, 0], [0, 120], [900, 90]),
                                                                     text(56, "#FFFFFF", WOOD_LO)]}]}]})


if __name__ == "__main__":
    pictures()
    templates()
