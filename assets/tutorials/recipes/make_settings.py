#!/usr/bin/env python3
"""Writes the tutorials files, their text tables and the guides' heads file.

The guide is the island's raccoon: a speaking head in the lower corner of the screen whose
bubble opens towards the middle. On the table it points at cards by their ids in the level's
layout (level 1: cards 0..9 on the field, 10..19 in the pile, 19 turned up first). Every line
is written in English and Russian below. Run from this folder after changing a tutorial.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SETTINGS = os.path.join(HERE, "..", "settings")
TEXTS = os.path.join(HERE, "..", "texts")

# The guide's heads: an emotion set (lines with faces) and an animated one (lines said in one go).
RACCOON = "tutorial_raccoon"
RACCOON_ANIM = "tutorial_raccoon_anim"
FACES = ["default", "happy", "surprised"]

texts = []


def say(text_id, en, ru):
    texts.append({"Id": text_id, "En": en, "Ru": ru})
    return text_id


# On the card table the raccoon stands smaller, above the options gear in the lower left corner,
# where its bubble reaches no further than the level's open cards begin.
TABLE_GUIDE = {"x": 190, "y": 720, "size": 300}
# Level 1's lines are said high at the left, under the coins and left of the pyramid's slope,
# clear of its open row, the pile and the gear below: its longer lines are broken by hand, so
# that no bubble runs under the pyramid's second row.
LEVEL1_GUIDE = {"x": 190, "y": 355, "size": 300}


def guide(side, y=800, anim=False, x=None, size=340):
    """The raccoon low at the left edge, facing the screen, or at the right edge above the play
    button."""
    left = side == "Left"
    if x is None:
        x = 230 if left else 1690
    # A mirrored clip is shifted right by its width.
    if anim and left:
        x -= size
    return {"Type": "AnimHead" if anim else "EmotionHead", "Sprite": RACCOON_ANIM if anim else RACCOON,
            "X": x, "Y": y if left else y - 260, "Width": size, "Height": size, "Flip": left}


def bubble(text_id, side):
    # The bubble opens towards the middle of the screen: right of a guide on the left.
    return {"Text": text_id, "Direction": "Right" if side == "Left" else "Left"}


def steps(side, *lines):
    return [{"HeadId": 0, "Emotion": face, "Bubble": bubble(text_id, side)} for text_id, face in lines]


def canvas(name, parent="", active=True, arrow="Down", shift=0, lift=0):
    area = {"Type": "CanvasArea", "GameObjectName": name, "ParentName": parent, "Active": active}
    if arrow:
        area["Arrow"] = {"Type": "Single", "Direction": arrow}
        if shift:
            area["Arrow"]["OffsetX"] = shift
        if lift:
            area["Arrow"]["OffsetY"] = lift
    return area


def card(card_id, active=True, arrow="Down"):
    area = {"Type": "SolitaireArea", "IdCard": card_id, "Active": active}
    if arrow:
        area["Arrow"] = {"Type": "Single", "Direction": arrow}
    return area


def tutorial(tid, side, lines, areas=(), end="OnActiveAreaClick", nxt=0, start="None", level="", wait=0.0,
             skip=False, anim=False, y=800, at=None):
    place = at or {"y": y}
    entry = {"Id": tid, "NextTutorial": nxt, "StartCondition": start, "EndCondition": end, "CanBeSkipped": skip,
             "Areas": list(areas), "Characters": [guide(side, anim=anim, **place)]}
    if level:
        entry["StartLevel"] = level
    if wait:
        entry["WaitSecond"] = wait
    if anim:
        # An animated head says its one line from its own bubble.
        entry["Characters"][0]["Bubble"] = bubble(lines[0][0], side)
    else:
        entry["Steps"] = steps(side, *lines)
    return entry


def talk(tid, side, key, en, ru, face="default", nxt=0, y=800, at=None):
    """A tutorial that only speaks: any tap goes on."""
    return tutorial(tid, side, [(say(key, en, ru), face)], end="OnClickAnywhere", nxt=nxt, skip=True, y=y, at=at)


def solitaire():
    return [
        # Level 1, on every start: the current card, the open card that fits it, the pile, the goal.
        # Level 1 deals the same open cards and pile each time: the 8 turned up fits only the open 9
        # (card 7), and once the 9 is taken no open card fits it.
        tutorial(21001, "Left", [
            (say("Tutorial_Level1_Hello", "Hi! Let's clear this table together.",
                 "Привет! Давай вместе расчистим этот стол."), "happy"),
            (say("Tutorial_Level1_Current", "This is your current card.", "Это твоя текущая карта."), "default"),
        ], areas=[card(19, active=False, arrow="Left")], end="OnClickAnywhere", start="OnLevelStart", level="level_1",
            nxt=21002, at=LEVEL1_GUIDE),
        tutorial(21002, "Left", [
            (say("Tutorial_Level1_Take",
                 "Tap an open card one\nhigher or one lower\nthan yours. Ace and\nTwo are neighbours too!",
                 "Нажми на открытую\nкарту на одну выше\nили ниже твоей. Туз\nи двойка тоже соседи!"), "default"),
        ], areas=[card(7)], nxt=21003, at=LEVEL1_GUIDE),
        tutorial(21003, "Left", [
            (say("Tutorial_Level1_Pile", "Now no card fits\nyour 9. Tap the pile\nto turn a new one.",
                 "Теперь к девятке\nничего не подходит.\nНажми на колоду —\nоткроется новая карта."),
             "surprised"),
        ], areas=[card(18, active=False)], end="OnClickAnywhere", nxt=21004, at=LEVEL1_GUIDE),
        tutorial(21004, "Left", [
            (say("Tutorial_Level1_Goal", "Clear every card before\nthe pile runs out, and\nthe level is yours!",
                 "Убери все карты, пока\nне кончилась колода,\nи уровень пройден!"), "happy"),
        ], end="OnClickAnywhere", at=LEVEL1_GUIDE),
        # The boosters, each on the level where it is first free.
        tutorial(20, "Left", [
            (say("Tutorial_BoosterUndo", "Made a wrong move? Undo takes it back. This one is on me!",
                 "Ошибся? Отмена вернёт ход назад. Эта — в подарок!"), "happy"),
        ], areas=[canvas("BtnUndo", active=False)], end="OnClickAnywhere", at=TABLE_GUIDE),
        tutorial(19, "Left", [
            (say("Tutorial_BoosterJoker", "A joker fits any card. Tap it and try!",
                 "Джокер подходит к любой карте. Нажми и попробуй!"), "happy"),
        ], areas=[canvas("BtnJoker")], at=TABLE_GUIDE),
        tutorial(21044, "Left", [
            (say("Tutorial_BoosterAdditionalCard", "Out of cards? This button gives you more to finish the table.",
                 "Карты кончились? Эта кнопка даст ещё, чтобы доиграть."), "surprised"),
        # Its arrow stands over the caption that tops the button.
        ], areas=[canvas("AdditionalCardPanel", active=False, lift=70)], end="OnClickAnywhere",
            start="OnWaitSecond", wait=0.6, at=TABLE_GUIDE),
        talk(21062, "Left", "Tutorial_AdventureChestsInGame", "Cards with a key open the chests. Collect them all!",
             "Карты с ключом открывают сундуки. Собери их все!", at=TABLE_GUIDE),
    ]


# Beside the level start popup the raccoon stands a little smaller in the lower left corner, its face
# on the screen, its bubble below the popup's play button and left of a challenge's bar under it.
START_POPUP_GUIDE = {"x": 165, "y": 955, "size": 290}
PASS_TRACK_Y = 1160
# On the map the quests button stands in the lower left corner: a guide on the left sits above it.
MAP_LEFT_Y = 660
# Right of the sidebar's column of event icons, at the height of the map's other guides on the left:
# the events' tips stand here, so that the raccoon leaves the icons they speak of in sight wherever it
# rises to keep clear of the markers, however many icons the column holds.
SIDEBAR_TIP_GUIDE = {"x": 380, "y": MAP_LEFT_Y}
# Over the wheel's popup the raccoon stands small in the lower right corner, under the panel of
# tickets and its spin button, with its bubble right of the wheel's rim: the popup's own raccoon
# stands at the left, and the wheel and its pointer stay in sight.
WHEEL_TIP_GUIDE = {"y": 1255, "size": 290}
# The popup's play button lies right under its row of boosters. An arrow pointing up at the left or
# right booster stands this far out, beside the button's end, and one pointing at the whole row
# comes in from its left. The middle booster (the jokers) has no arrow: below it lies the button, above it the
# caption and the goal, and lifted over the shade it stands out alone.
BOOSTER_ARROW_SHIFT = 75


def level_start_boosters():
    # The prestart boosters are introduced in the level start popup, before the deal. Their buttons
    # are named by their path in that popup: other popups, shown or kept hidden, have buttons of the
    # same names.
    return [
        tutorial(21041, "Left", [
            (say("Tutorial_PrestartPinwheel", "The fan hides in the pile and blows up to three cards off the table. Free this time!",
                 "Веер прячется в колоде и сдувает до трёх карт со стола. Сейчас — бесплатно!"), "happy"),
        ], areas=[canvas("PrestartBoosters/BtnPrestartBoosterFan", parent="LevelStartPopup", active=False, arrow="Up", shift=-BOOSTER_ARROW_SHIFT)], end="OnClickAnywhere", at=START_POPUP_GUIDE),
        tutorial(21042, "Left", [
            (say("Tutorial_PrestartLens", "The magnifier shows you what lies under the cards.",
                 "Лупа покажет, что лежит под картами."), "default"),
        ], areas=[canvas("PrestartBoosters/BtnPrestartBoosterPeek", parent="LevelStartPopup", active=False, arrow=None)], end="OnClickAnywhere", at=START_POPUP_GUIDE),
        tutorial(21043, "Left", [
            (say("Tutorial_PrestartPlane", "With the plane every streak needs one card less. Try it now!",
                 "С самолётиком для каждой серии нужно на одну карту меньше. Попробуй!"), "happy"),
        ], areas=[canvas("PrestartBoosters/BtnPrestartBoosterPlane", parent="LevelStartPopup", active=False, arrow="Up", shift=BOOSTER_ARROW_SHIFT)], end="OnClickAnywhere", at=START_POPUP_GUIDE),
        tutorial(21090, "Left", [
            # Folded by hand, so that the bubble stays narrow enough to leave the Play button clear.
            (say("Tutorial_PrestartJokerCap", "Take jokers along:\ntwo cards on the table\nturn into jokers.",
                 "Возьми с собой джокеров:\nдве карты на столе\nстанут джокерами."), "default"),
        ], areas=[canvas("PrestartBoosters/BtnPrestartBoosterJokers", parent="LevelStartPopup", active=False, arrow=None)], end="OnClickAnywhere", at=START_POPUP_GUIDE),
        tutorial(21088, "Left", [
            (say("Tutorial_PreBoostersReminder", "A tricky one? Boosters taken along make it easier.",
                 "Трудный уровень? Бустеры, взятые с собой, помогут."), "surprised"),
        ], areas=[canvas("PrestartBoosters", parent="LevelStartPopup", active=False, arrow="Right")],
            end="OnClickAnywhere", at=START_POPUP_GUIDE),
    ]


def map_tutorials():
    play = canvas("BtnPlay", parent="BtnPlayPanel")
    return [
        # A line to read, then the button to press: a click on the area ends its own tutorial.
        tutorial(21035, "Left", [
            (say("Tutorial_MapWelcome", "Welcome to the island! Every level you win helps us mend it.",
                 "Добро пожаловать на остров! Каждый пройденный уровень помогает его восстановить."), "happy"),
        ], end="OnClickAnywhere", nxt=21040, y=MAP_LEFT_Y),
        tutorial(21040, "Left", [
            (say("Tutorial_MapPlay", "Tap Play to start your first level.",
                 "Нажми «Играть», чтобы начать первый уровень."), "default"),
        ], areas=[play], nxt=21039, y=MAP_LEFT_Y),
        tutorial(21036, "Left", [
            (say("Tutorial_MapPlayAgain", "The cards are waiting. Tap Play!", "Карты ждут. Нажми «Играть»!"),
             "default"),
        ], areas=[play], nxt=21039, anim=True, y=MAP_LEFT_Y),
        # The level start popup's button, once the popup has come in.
        tutorial(21039, "Left", [
            (say("Tutorial_LevelStartPlay", "Here you see\nthe level's goal.\nTap Play and the\ncards are dealt.",
                 "Здесь видна\nцель уровня.\nНажми «Играть» —\nи карты разложат."), "default"),
        # Its arrow points up from under the button: above it lie the boosters. The raccoon stands
        # low, as for the boosters, so that its bubble leaves their labels clear; the line is
        # broken by hand, so that the bubble ends short of the arrow on a 16:9 screen too and the
        # raccoon has no need to rise beside the boosters. It stands a little further left than for
        # the boosters, so that the taller bubble keeps off the frame's lower corner.
        ], areas=[canvas("BtnOk", parent="LevelStartPopup", arrow="Up")], start="OnWaitSecond", wait=0.8,
            at=dict(START_POPUP_GUIDE, x=100)),
        tutorial(21037, "Right", [
            (say("Tutorial_MapAfterFirstLevel", "Well played! The gem you won buys a quest that brings the island back.",
                 "Отлично! За уровень ты получил кристалл, а на кристаллы покупаются задания, которые оживляют остров."), "happy"),
        ], end="OnClickAnywhere", nxt=21045),
        tutorial(21045, "Right", [
            (say("Tutorial_MapOpenQuests", "Open the quests here.", "Задания открываются здесь."), "default"),
        ], areas=[canvas("BtnQuests", parent="BtnQuestsPanel")]),
        tutorial(21038, "Right", [
            (say("Tutorial_QuestsPopupBuy", "Your gem is enough for this quest. Buy it!",
                 "На это задание хватит твоего кристалла. Купи его!"), "happy"),
        # Low on the right, so that the bubble keeps clear of the quest's row and its price.
        # The first row's button: other popups, pooled out of sight, have buttons of that name too.
        ], areas=[canvas("ScrollArea/Content/QuestsPopupItem/BtnBuy", parent="QuestsPopup")], y=1060),
        talk(1, "Left", "Tutorial_Intro", "I'm the island's raccoon. I'll show you around!",
             "Я енот с этого острова. Я тебе всё покажу!", "happy", y=MAP_LEFT_Y),
        talk(1000, "Left", "Tutorial_BattlepassStart", "The season has begun: win levels to climb its track!",
             "Начался сезон: проходи уровни и поднимайся по его дорожке!", "happy", at=SIDEBAR_TIP_GUIDE),
        # On the pass's track the guide sits in the lower right corner, over the later steps, and
        # leaves the first step's reward and the golden ticket at the left edge in sight.
        talk(1001, "Right", "Tutorial_BattlepassReward", "Every step of the track holds a reward. Take it!",
             "На каждом шаге дорожки ждёт награда. Забирай!", y=PASS_TRACK_Y),
        talk(1002, "Right", "Tutorial_BattlepassMissions", "Daily missions move you up the track faster.",
             "Ежедневные задания быстрее продвигают по дорожке.", y=PASS_TRACK_Y),
        # The events' tips on the map stand right of the sidebar that holds their icons; the wheel's
        # own tips are said over the wheel's popup.
        talk(21059, "Left", "Tutorial_AdventureChestsStart", "An adventure! Find keys in the levels and open chests.",
             "Приключение! Находи ключи в уровнях и открывай сундуки.", "surprised", at=SIDEBAR_TIP_GUIDE),
        talk(21060, "Left", "Tutorial_AdventureChestsPopup", "Each chest needs its keys. The bigger, the richer!",
             "Каждому сундуку нужны ключи. Чем больше сундук, тем богаче!", at=SIDEBAR_TIP_GUIDE),
        # Said once the keys held pay for a chest (keys are won in levels, never sold): the chests'
        # icon, where the chest is opened, is lifted and pointed at while the guide speaks of it; any
        # tap goes on.
        tutorial(21061, "Left", [
            (say("Tutorial_AdventureChestsPopupBuy", "You have keys enough for a chest! Open it here.",
                 "Ключей хватает на сундук! Открой его здесь."), "happy"),
        ], areas=[canvas("SidebarIcon_Adventure_Chests", active=False, arrow="Left")], end="OnClickAnywhere",
            skip=True, at=SIDEBAR_TIP_GUIDE),
        talk(21063, "Left", "Tutorial_LevelCapReach", "You have played every level so far! New ones are on their way.",
             "Ты прошёл все уровни! Новые уже в пути.", "surprised", at=SIDEBAR_TIP_GUIDE),
        talk(21064, "Right", "Tutorial_FortuneWheelStart", "The wheel of fortune is here: win levels to earn spins.",
             "Колесо фортуны здесь: проходи уровни и получай вращения.", "happy", at=WHEEL_TIP_GUIDE),
        talk(21065, "Left", "Tutorial_FortuneWheelPanel", "This panel counts your wheel tickets: gather enough for a spin.",
             "Эта панель считает билеты колеса: собери достаточно для вращения.", at=SIDEBAR_TIP_GUIDE),
        talk(21066, "Right", "Tutorial_FortuneWheelSpin", "Tap the wheel and see what it gives!",
             "Нажми на колесо и посмотри, что выпадет!", "happy", at=WHEEL_TIP_GUIDE),
        talk(21067, "Left", "Tutorial_FortuneWheelReminder", "You have a spin waiting on the wheel!",
             "Тебя ждёт вращение колеса!", at=SIDEBAR_TIP_GUIDE),
        # The road's icon on the sidebar is lifted above the shade and pointed at while the guide
        # speaks of it; any tap goes on.
        tutorial(21087, "Left", [
            (say("Tutorial_LevelsRoadStart", "A road of levels! Walk it to the end for the big prize.",
                 "Дорога уровней! Пройди её до конца за большим призом."), "surprised"),
        ], areas=[canvas("SidebarIcon_Adventure_LevelsRoad", active=False, arrow="Left")], end="OnClickAnywhere",
            skip=True, at=SIDEBAR_TIP_GUIDE),
    ]


def heads():
    faces = [{"Name": face, "SpriteName": f"dialogue_head_raccoon_{face}", "OffsetX": 0, "OffsetY": 0}
             for face in FACES]
    return {
        "LocName": "",
        "Animations": [{"Name": RACCOON_ANIM, "Type": "Queue", "Children": [
            {"Type": "Mc", "Mc": "tutorial_raccoon_talk", "Mass": 2},
            {"Type": "Mc", "Mc": "tutorial_raccoon_blink", "Mass": 1}]}],
        "Emotions": [{"Name": RACCOON, "NameText": "Character_Raccoon", "HiddenName": True,
                      "ArrowOffset": {"x": 0, "y": 0}, "SpriteOffset": {"x": 0, "y": 0}, "Emotions": faces}],
    }


def clips():
    # The animated head nods as it talks, and now and then looks surprised for a moment.
    talk_frames = [{"Parts": [{"Sprite": "dialogue_head_raccoon_default" if i % 4 < 2 else "dialogue_head_raccoon_happy",
                               "Y": 0.03 * (1 if i % 2 else 0), "Rotation": (-2, 0, 2, 0)[i % 4]}]} for i in range(8)]
    blink = [{"Parts": [{"Sprite": "dialogue_head_raccoon_default"}]}] * 3 + \
        [{"Parts": [{"Sprite": "dialogue_head_raccoon_surprised"}]}] * 2
    return {"tutorial_raccoon_talk": {"Name": "tutorial_raccoon_talk", "Rate": 6, "Frames": talk_frames},
            "tutorial_raccoon_blink": {"Name": "tutorial_raccoon_blink", "Rate": 4, "Frames": blink}}


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".json"), "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write(SETTINGS, "solitaire_tutorials", {"Tutorials": solitaire() + level_start_boosters()})
    table = texts
    texts = []
    write(TEXTS, "solitaire_tutorials_texts", {"List": table})
    write(SETTINGS, "map_tutorials", {"Tutorials": map_tutorials()})
    write(TEXTS, "map_tutorials_texts", {"List": texts})
    write(SETTINGS, "tutorial_heads_settings", heads())
    # Each story map reads a tutorials file and a text table of its own before the shared ones;
    # every tutorial is in the shared files, so the maps' own are empty.
    for map_name in ("au18", "au19"):
        write(SETTINGS, map_name + "_tutorials", {"Tutorials": []})
        write(TEXTS, map_name + "_tutorials_texts", {"List": []})
    for name, clip in clips().items():
        write(os.path.join(HERE, "..", "clips"), name, clip)
