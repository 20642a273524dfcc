#!/usr/bin/env python3
"""Writes both maps' dialogues and heads files and their text tables from the script below.

A dialogue is a list of lines (speaker, face, English, Russian); its speakers stand on the side
given with them. Text ids are made here, so the files stay in step. Run from this folder.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SETTINGS = os.path.join(HERE, "..", "settings")
TEXTS = os.path.join(HERE, "..", "texts")
LEFT, RIGHT = 0, 1

# Every head with its faces; each map has sets of its own, over the same pictures.
FACES = {
    "quenla": ["default", "happy", "surprised", "worried"],
    "tamsel": ["default", "happy", "worried"],
    "pelmo": ["default", "happy", "surprised"],
    "raccoon": ["default", "happy", "surprised"],
}
NAMES = {"quenla": ("Quenla", "Квенла"), "tamsel": ("Tamsel", "Тамсель"), "pelmo": ("Pelmo", "Пельмо"),
         "raccoon": ("Raccoon", "Енот")}
# The mascot needs no name plate: everyone knows who he is.
HIDDEN = {"raccoon"}
ARROW_OFFSET = 20

MAPS = {
    "au18": {
        "heads": ["quenla", "tamsel", "raccoon"],
        "dialogues": [
            (92651, 0, [("quenla", LEFT), ("tamsel", RIGHT), ("raccoon", LEFT)], [
                (0, "surprised", "We're here at last! Grandpa, is this really the island where you grew up?",
                 "Наконец-то мы здесь! Дедушка, неужели это тот самый остров, где ты вырос?"),
                (1, "worried", "It is. The storm broke the jetty and the huts, and the jungle took the rest.",
                 "Тот самый. Шторм разбил причал и хижины, а остальное забрали джунгли."),
                (2, "happy", "Don't be sad! Every game of cards we win brings back a piece of home.",
                 "Не грустите! Каждая выигранная партия вернёт кусочек дома."),
                (0, "happy", "Then let's begin. One game, one plank at a time!",
                 "Тогда начнём. Партия за партией, доска за доской!"),
            ]),
            (18101, 0, [("tamsel", LEFT), ("quenla", RIGHT)], [
                (0, "", "The jetty comes first. Without it no boat can bring us anything.",
                 "Сначала причал. Без него ни одна лодка к нам не пристанет."),
                (1, "happy", "I'll find the planks. You tell me where they go!",
                 "Я найду доски, а ты скажешь, куда их класть!"),
            ]),
            (18102, 18103, [("raccoon", LEFT), ("quenla", RIGHT)], [
                (0, "surprised", "Look! Something is shining under the sand!",
                 "Смотрите! Под песком что-то блестит!"),
                (1, "surprised", "An old tackle box... it has Grandpa's sign on the lid!",
                 "Старый ящик для снастей... На крышке знак дедушки!"),
            ]),
            (18103, 0, [("tamsel", RIGHT), ("quenla", LEFT)], [
                (0, "happy", "My lucky hook! I lost it the year of the storm. Thank you, little one.",
                 "Мой счастливый крючок! Я потерял его в год шторма. Спасибо, внучка."),
                (1, "happy", "Then tomorrow we go fishing, like in your stories!",
                 "Значит, завтра идём на рыбалку, как в твоих рассказах!"),
            ]),
        ],
    },
    "au19": {
        "heads": ["quenla", "tamsel", "pelmo", "raccoon"],
        "dialogues": [
            (92651, 0, [("pelmo", RIGHT), ("quenla", LEFT), ("raccoon", LEFT)], [
                (0, "surprised", "So this is the Smoky Valley! Nobody has sailed here since the mountain woke.",
                 "Так вот она, Дымная долина! Сюда никто не плавал с тех пор, как проснулась гора."),
                (1, "default", "Our island is home again. Now we mend this one, bit by bit.",
                 "Наш остров снова стал домом. Теперь починим и этот, понемногу."),
                (2, "happy", "The bridge over the gorge comes first!",
                 "Первым делом — мост через ущелье!"),
                (0, "happy", "Then let's go. Mind the ash on the paths!",
                 "Тогда вперёд. Осторожнее с пеплом на тропинках!"),
            ]),
            (19101, 0, [("pelmo", LEFT), ("quenla", RIGHT)], [
                (0, "", "The old bridge burnt when the mountain woke. Mind the gorge!",
                 "Старый мост сгорел, когда проснулась гора. Осторожно, ущелье!"),
                (1, "happy", "Not for long. A stone bridge, coming up!",
                 "Это ненадолго. Будет каменный мост!"),
            ]),
            (19102, 0, [("tamsel", RIGHT), ("pelmo", LEFT)], [
                (0, "worried", "The miner's hut is deep in ash, and the nights are cold under the cliff.",
                 "Хижину горняка засыпало пеплом, а ночи под скалой холодные."),
                (1, "happy", "Leave the roof to me, Tamsel! Warm and snug by nightfall.",
                 "Крышу я беру на себя, Тамсель! К ночи будет тепло и уютно."),
            ]),
        ],
    },
}


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    common = [{"Id": f"Character_{head.capitalize()}", "En": en, "Ru": ru} for head, (en, ru) in NAMES.items()]
    common += [{"Id": "dialogue_skip_button_label", "En": "Skip", "Ru": "Пропустить"},
               {"Id": "Dialogue_Skip", "En": "Skip", "Ru": "Пропустить"},
               {"Id": "Dialogue_Next", "En": "Next", "Ru": "Дальше"}]
    write(os.path.join(TEXTS, "dialogue_texts.json"), {"List": common})
    for map_name, data in MAPS.items():
        sets = []
        for head in data["heads"]:
            sets.append({"Name": f"{map_name}_{head}", "NameText": f"Character_{head.capitalize()}",
                         "HiddenName": head in HIDDEN, "ArrowOffset": {"x": ARROW_OFFSET, "y": 0},
                         "SpriteOffset": {"x": 0, "y": 0},
                         "Emotions": [{"Name": face, "SpriteName": f"dialogue_head_{head}_{face}"}
                                      for face in FACES[head]]})
        write(os.path.join(SETTINGS, f"{map_name}_dialogues_heads_settings.json"),
              {"LocName": map_name.capitalize(), "Emotions": sets})
        dialogues, texts = [], []
        for dialogue_id, next_id, characters, lines in data["dialogues"]:
            record = {"Id": dialogue_id, "IdNext": next_id,
                      "Characters": [{"Name": f"{map_name}_{who}", "Position": side} for who, side in characters],
                      "Lines": []}
            for index, (speaker, face, en, ru) in enumerate(lines):
                text_id = f"{map_name}_dialogue_{dialogue_id}_{index + 1}"
                line = {"CharacterId": speaker, "Text": text_id}
                if face:
                    line["Emotion"] = face
                record["Lines"].append(line)
                texts.append({"Id": text_id, "En": en, "Ru": ru})
            dialogues.append(record)
        write(os.path.join(SETTINGS, f"{map_name}_dialogues_settings.json"), {"Dialogues": dialogues})
        write(os.path.join(TEXTS, f"{map_name}_dialogue_texts.json"), {"List": texts})


if __name__ == "__main__":
    main()
