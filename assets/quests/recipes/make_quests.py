#!/usr/bin/env python3
"""Writes the story maps' quest and chapter settings, their texts and the chapter gift picture.

Each quest restores one upgrade of its map (docs/content.md, "Upgrades"): its reward raises the
upgrade to stage 1, so a scene that is skipped or cut short still leaves the spot restored. The
quest's scene flies the camera to the spot before the map cross-fades the ruin into the restored
view, and lingers on it a moment after. Run it after moving a spot or changing a line.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
WORLD = os.path.join(ROOT, '..', 'worldmap')

# (upgrade, prop, English title, Russian title, English line, Russian line)
AU18 = [
    # Chapter 1: the shore
    (1801, 'pier', 'Mend the Pier', 'Починить причал',
     'Fresh planks, and boats can land again.', 'Новые доски, и лодки снова могут причалить.'),
    (1802, 'hut', 'Rebuild the Beach Hut', 'Отстроить хижину на пляже',
     'A roof of palm leaves keeps the rain out.', 'Крыша из пальмовых листьев спасёт от дождя.'),
    (1803, 'boat', 'Raise the Boat', 'Поднять лодку',
     'Bail her out and give her a sail.', 'Вычерпать воду и поставить парус.'),
    (1804, 'lighthouse', 'Light the Lighthouse', 'Зажечь маяк',
     'Its lamp will guide the fishers home.', 'Его огонь приведёт рыбаков домой.'),
    (1805, 'path', 'Clear the Shore Path', 'Расчистить береговую тропу',
     'Sand and flat stones, easy on the paws.', 'Песок и плоские камни, лапам легко.'),
    (1806, 'nets', 'Mend the Nets', 'Залатать сети',
     'Tamsel will fish again tomorrow.', 'Завтра Тамсель снова выйдет на лов.'),
    (1807, 'garden', 'Plant the Palm Garden', 'Посадить пальмовый сад',
     'Flowers where the storm trampled.', 'Цветы там, где прошла буря.'),
    (1808, 'market', 'Open the Market', 'Открыть рынок',
     'Awnings up, fruit crates out!', 'Навесы натянуты, ящики с фруктами на месте!'),
    # Chapter 2: the village
    (1809, 'hut', 'Rebuild the Village Huts', 'Отстроить деревенские хижины',
     'Every family gets its home back.', 'Каждая семья вернётся в свой дом.'),
    (1810, 'well', 'Dig Out the Well', 'Откопать колодец',
     'Cool water for the whole village.', 'Прохладная вода для всей деревни.'),
    (1811, 'bridge', 'Bridge the Creek', 'Перекинуть мост через ручей',
     'No more wading with the shopping.', 'Больше не придётся брести вброд с покупками.'),
    (1812, 'garden', 'Sow the Vegetable Beds', 'Засеять огород',
     'Beans, yams and sweet peppers.', 'Бобы, ямс и сладкий перец.'),
    (1813, 'wall', 'Set Up the Village Wall', 'Поставить деревенскую стену',
     'Stone on stone, as Quenla shows.', 'Камень к камню, как показывает Квенла.'),
    (1814, 'tower', 'Straighten the Watchtower', 'Выпрямить сторожевую башню',
     'From the top you can see the temple.', 'С её вершины видно храм.'),
    (1815, 'house', "Restore the Elder's House", 'Восстановить дом старейшины',
     'Pelmo gets his porch back.', 'У Пельмо снова будет крыльцо.'),
    (1816, 'path', 'Pave the Village Paths', 'Замостить деревенские тропы',
     'No more mud between the huts.', 'Между хижинами больше никакой грязи.'),
    # Chapter 3: the jungle temple
    (1817, 'path', 'Cut the Jungle Trail', 'Прорубить тропу в джунгли',
     'The vines give way at last.', 'Лианы наконец расступаются.'),
    (1818, 'bridge', 'Hang the Rope Bridge', 'Натянуть верёвочный мост',
     'Hold on tight over the ravine.', 'Держись крепче над ущельем.'),
    (1819, 'stairs', 'Reset the Temple Stairs', 'Уложить ступени храма',
     'One stone at a time, up we go.', 'Камень за камнем, всё выше.'),
    (1820, 'gate', 'Raise the Temple Gate', 'Поднять врата храма',
     'The old arch stands once more.', 'Старая арка снова стоит.'),
    (1821, 'statue', 'Lift the Raccoon Statue', 'Поднять статую енота',
     'Our raccoon looks very proud.', 'Наш енот очень гордится.'),
    (1822, 'garden', 'Wake the Temple Garden', 'Разбудить храмовый сад',
     'The court blooms after years.', 'Двор зацвёл впервые за много лет.'),
    (1823, 'temple', 'Restore the Temple', 'Восстановить храм',
     'A golden roof shines over the jungle.', 'Золотая крыша сияет над джунглями.'),
    (1824, 'shrine', 'Ring the Shrine Bell', 'Зазвонить в колокол святилища',
     'The whole island hears it: home!', 'Весь остров слышит: мы дома!'),
]
AU19 = [
    # Chapter 1: the valley
    (1901, 'gorge_bridge', 'Rebuild the Gorge Bridge', 'Отстроить мост через ущелье',
     'Cool stone where the fire burnt wood.', 'Прочный камень там, где огонь сжёг дерево.'),
    (1902, 'miner_hut', "Rebuild the Miner's Hut", 'Отстроить хижину горняка',
     'Warm and snug under the cliff.', 'Тепло и уютно под скалой.'),
    (1903, 'mill', 'Turn the Water Mill', 'Запустить водяную мельницу',
     'The falls turn the wheel again.', 'Водопад снова крутит колесо.'),
    (1904, 'stone_path', 'Sweep the Stone Path', 'Вымести каменную тропу',
     'Ash off, steps cut, up we climb.', 'Пепел сметён, ступени вырублены, поднимаемся.'),
    (1905, 'baths', 'Wall the Hot Springs', 'Обложить горячие источники',
     'Steaming pools for tired paws.', 'Тёплые купальни для усталых лап.'),
    (1906, 'lookout', 'Rebuild the Lookout', 'Отстроить смотровую площадку',
     'See the whole highland from here.', 'Отсюда видно всё нагорье.'),
    # Chapter 2: the crater
    (1907, 'forge', 'Light the Forge', 'Разжечь кузницу',
     'The anvil rings in the hills.', 'Наковальня звенит в горах.'),
    (1908, 'obsidian_gate', 'Raise the Obsidian Gate', 'Поднять обсидиановые врата',
     'Black glass glints in the sun.', 'Чёрное стекло блестит на солнце.'),
    (1909, 'terraces', 'Green the Terraces', 'Озеленить террасы',
     'Ash makes the best soil.', 'Из пепла выходит лучшая земля.'),
    (1910, 'terrace_wall', 'Build Up the Terrace Walls', 'Укрепить стены террас',
     'Nothing slides down any more.', 'Больше ничего не сползает вниз.'),
    (1911, 'fire_temple', 'Restore the Fire Temple', 'Восстановить храм огня',
     'The rim glows with welcome.', 'Край кратера светится приветом.'),
    (1912, 'beacon', 'Light the Beacon', 'Зажечь сигнальный огонь',
     'A flame on the summit: we made it!', 'Огонь на вершине: у нас получилось!'),
]
CHAPTERS = {
    'Au18': [
        (1, '1', 'The Shore', 'Берег', 'The storm is gone. Let us fix the beach first.',
         'Буря ушла. Сначала приведём в порядок берег.', 8),
        (2, '2', 'The Village', 'Деревня', 'Quenla and Tamsel want their homes back.',
         'Квенла и Тамсель хотят вернуться домой.', 8),
        (3, '3', 'The Jungle Temple', 'Храм в джунглях', 'Pelmo remembers a temple behind the vines.',
         'Пельмо помнит храм за лианами.', 8),
    ],
    'Au19': [
        (14001, '4', 'The Smoky Valley', 'Дымная долина', 'A new land of fire and falls. Where do we start?',
         'Новый край огня и водопадов. С чего начнём?', 6),
        (14002, '5', 'The Crater Rim', 'Край кратера', 'The summit waits. One last climb!',
         'Вершина ждёт. Последний подъём!', 6),
    ],
}
# Quests opened as puzzles; the puzzles are built later, and until then these quests are bought as
# any other.
# The quests whose restoration also lifts a lock: the vines before the jungle, the smoke over the
# crater.
LOCKS = {1817: 1830, 1908: 1930}
PUZZLES = {1806: 'BackPack', 1814: 'Compas', 1821: 'Totem', 1908: 'Ornament'}


def views(map_name):
    with open(os.path.join(WORLD, map_name.lower(), 'settings', f'{map_name.lower()}_views.json')) as f:
        return {v['Id']: v for v in json.load(f)['List']}


# A quest's marker stands at its spot. At the map's top the counters cover the screen's upper
# eighth and the marker is a sixth of the screen's height tall: at the default camera size (5.4,
# 100 pixels a unit on a 1080-high screen) a marker's middle must lie this far below the map's top
# edge to be seen whole under the counters.
MARKER_TOP_CLEARANCE = 2.2


def map_top(map_name):
    with open(os.path.join(WORLD, map_name.lower(), 'settings', f'{map_name.lower()}_world_settings.json')) as f:
        return json.load(f)['FieldSize']['Y']


def upgrade_view(map_name, upgrade):
    with open(os.path.join(WORLD, map_name.lower(), 'settings', f'{map_name.lower()}_upgrades_settings.json')) as f:
        for item in json.load(f)['List']:
            if item['Id'] == upgrade:
                return item['Stages'][1]['Views'][0]
    raise SystemExit(f'no upgrade {upgrade}')


def price(map_name, index):
    # One gem a quest on the first two chapters of the island, two later on: about a quest a level.
    gems = 1 if map_name == 'Au18' and index < 16 else 2
    return {'Type': 'Gems', 'Count': gems}


def scene(x, y, chapter_end=None, next_spot=None):
    before = {'Type': 'Queue', 'Children': [
        {'Type': 'MoveTo', 'Coords': {'x': x, 'y': y, 'z': 0}},
        {'Type': 'Wait', 'Duration': 0.3},
    ]}
    after = [{'Type': 'Wait', 'Duration': 0.8}]
    if next_spot:
        # The camera then goes on to the next quest's spot, so its marker is in view when the map
        # comes back, wherever on the island it stands.
        after.append({'Type': 'MoveTo', 'Coords': {'x': next_spot[0], 'y': next_spot[1], 'z': 0}})
    if chapter_end:
        # The chapter's last quest goes on to the story's pages, written in the map's acts file.
        after.append({'Type': 'CallAct', 'Id': chapter_end})
    return before, after[0] if len(after) == 1 else {'Type': 'Queue', 'Children': after}


def quests(map_name, rows, chapters):
    all_views = views(map_name)
    out = []
    chapter_of = {}
    start = 0
    for chapter in chapters:
        chapter_of.update({row[0]: chapter[0] for row in rows[start:start + chapter[6]]})
        start += chapter[6]
    lowest_top = map_top(map_name) - MARKER_TOP_CLEARANCE

    def spot(upgrade):
        # Over the building's left corner, or on the building where that would be above the
        # camera's reach or under the counters.
        view = all_views[upgrade_view(map_name, upgrade)]
        y = view['Y'] + view['Height'] / 2
        if y <= lowest_top:
            return round(view['X'], 2), round(y, 2)
        # The views file gives a building's left and top edges: lowered, the marker stands on the
        # building's middle, clear of the sidebars at the map's sides.
        return round(view['X'] + view['Width'] / 2, 2), round(lowest_top, 2)

    previous = None
    for index, (upgrade, prop, *_texts) in enumerate(rows):
        view_id = upgrade_view(map_name, upgrade)
        view = all_views[view_id]
        x, y = spot(upgrade)
        last_of_chapter = index + 1 < len(rows) and chapter_of.get(rows[index + 1][0]) != chapter_of[upgrade] \
            or index + 1 == len(rows)
        end = f'{map_name}Chapter{chapter_of[upgrade]}End' if last_of_chapter else None
        before, after = scene(x, y, end, spot(rows[index + 1][0]) if index + 1 < len(rows) else None)
        # One quest after another, so the next chapter opens with the last quest of the one before.
        access = {'Type': 'True'} if previous is None else {'Type': 'QuestCompleted', 'Id': str(previous)}
        items = [{'Type': 'UpgradeStage', 'Id': str(upgrade), 'Value': '1'}]
        if upgrade in LOCKS:
            items.append({'Type': 'UpgradeStage', 'Id': str(LOCKS[upgrade]), 'Value': '1'})
        quest = {
            'Id': upgrade,
            'Name': f'Quest{upgrade}',
            'Icon': f'prop_{prop}_restored',
            'IconAdd': '',
            'Price': price(map_name, index),
            'Reward': {'Items': items},
            'Access': access,
            'CameraPosition': {'x': x, 'y': y},
            'CameraZoom': 0,
            'IconPosition': {'x': x, 'y': round(view['Y'] + view['Height'] + 0.4, 2)},
            'ActBeforeReward': before,
            'ActAfterReward': after,
            'ResPreloadGroup': '',
        }
        if upgrade in PUZZLES:
            quest['InteractiveItemId'] = PUZZLES[upgrade]
        out.append(quest)
        previous = upgrade
    return out


def chapter_records(map_name, rows):
    records = []
    start = 0
    for chapter_id, id_str, _en, _ru, _len, _lru, count in CHAPTERS[map_name]:
        ids = [row[0] for row in rows[start:start + count]]
        start += count
        half = count // 2
        gifts = [
            (1, half, 'QuestsChapterGiftSmall', [{'Type': 'Coins', 'Count': 150}]),
            (2, count, 'QuestsChapterGift', [{'Type': 'Coins', 'Count': 300}, {'Type': 'Lives', 'Count': 1}]),
        ]
        rewards = [{'Id': rid, 'RequireProgress': need, 'View': view, 'Reward': {'Items': items}}
                   for rid, need, view, items in gifts]
        # One act grants each gift, in the scene of the quest that reaches its share exactly, so it
        # never comes twice.
        acts = [{'Type': 'GiveChapterReward', 'Id': str(chapter_id), 'Value': str(rid),
                 'Access': {'Type': 'ChapterQuestsCompleted', 'Id': str(chapter_id), 'Value': str(need)}}
                for rid, need, _v, _i in reversed(gifts)]
        records.append({
            'Id': chapter_id, 'IdStr': id_str, 'Quests': ids, 'Acts': acts, 'Rewards': rewards,
            'ResPreloadGroup': '',
        })
    return records


def texts():
    lines = []
    for rows in (AU18, AU19):
        for upgrade, _prop, en, ru, len_, lru in rows:
            lines.append({'Id': f'Quest{upgrade}', 'En': en, 'Ru': ru})
            lines.append({'Id': f'Quest{upgrade}_Desc', 'En': len_, 'Ru': lru})
    for chapters in CHAPTERS.values():
        for chapter_id, _s, en, ru, len_, lru, _c in chapters:
            lines.append({'Id': f'Chapter{chapter_id}_Title', 'En': en, 'Ru': ru})
            lines.append({'Id': f'Chapter{chapter_id}_Desc', 'En': len_, 'Ru': lru})
    return {'List': lines}


GIFT = '''<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" viewBox="0 0 96 96">
<defs>
<linearGradient id="box" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#F57A6F"/><stop offset="1" stop-color="#C23A30"/></linearGradient>
<linearGradient id="lid" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FF8F84"/><stop offset="1" stop-color="#F0564A"/></linearGradient>
<linearGradient id="rib" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#FFE08A"/><stop offset="1" stop-color="#E6A81F"/></linearGradient>
</defs>
<ellipse cx="48" cy="88" rx="32" ry="5" fill="#3A2A1E" opacity="0.25"/>
<rect x="16" y="42" width="64" height="44" rx="7" fill="url(#box)" stroke="#9E2C23" stroke-width="2"/>
<rect x="11" y="30" width="74" height="16" rx="6" fill="url(#lid)" stroke="#9E2C23" stroke-width="2"/>
<rect x="13" y="31" width="70" height="4" rx="2" fill="#FFFFFF" opacity="0.35"/>
<rect x="42" y="30" width="12" height="56" fill="url(#rib)" stroke="#B8860B" stroke-width="1.5"/>
<path d="M48 30 C36 14 22 18 28 28 C31 32 40 31 48 30 Z" fill="url(#rib)" stroke="#B8860B" stroke-width="1.5"/>
<path d="M48 30 C60 14 74 18 68 28 C65 32 56 31 48 30 Z" fill="url(#rib)" stroke="#B8860B" stroke-width="1.5"/>
<circle cx="48" cy="30" r="5" fill="#FFC533" stroke="#B8860B" stroke-width="1.5"/>
</svg>
'''


def write(path, data):
    with open(os.path.join(ROOT, path), 'w', encoding='utf-8') as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write('\n')


def main():
    for map_name, rows, camera in (('Au18', AU18, (-7.92, 0.46)), ('Au19', AU19, (-8.0, 0.5))):
        prefix = map_name.lower()
        quest_list = quests(map_name, rows, CHAPTERS[map_name])
        write(f'settings/{prefix}_quests_settings.json', {
            'LocName': map_name, 'Version': 1,
            # Above the quest count: the cap only guards against runaway offering.
            'NumEnabled': len(quest_list) + 2,
            'DefaultCameraPosition': {'x': quest_list[0]['CameraPosition']['x'],
                                      'y': quest_list[0]['CameraPosition']['y']},
            'List': quest_list, 'Backups': [], 'Migrations': [],
        })
        write(f'settings/{prefix}_chapters_settings.json',
              {'LocName': map_name, 'List': chapter_records(map_name, rows)})
        # The map's own quest table, loaded with the map; the quests' texts are all in the
        # shared table, which the quests popup of either map reads.
        write(f'texts/{prefix}_quests_texts.json', {'List': []})
    write('texts/quests_texts.json', texts())
    for name, size in (('quests_chapter_gift', 96), ('quests_chapter_gift_small', 72)):
        with open(os.path.join(ROOT, 'pictures', f'{name}.svg'), 'w') as f:
            f.write(GIFT.format(s=size))


if __name__ == '__main__':
    main()
