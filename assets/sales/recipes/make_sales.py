#!/usr/bin/env python3
"""Writes everything the sales show: the sale settings the game runs, the sidebar icons' and the
sale popups' templates with the child names the code looks up, their pictures and their texts
in English and Russian. Run from this folder after changing a layout, a price or a line.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
sys.path.insert(0, os.path.join(HERE, "..", "..", "popups", "recipes"))
from make_templates import INK, WOOD, close_button, image, node, pill, popup, rect, text, use  # noqa: E402

CORAL, CORAL_DARK = "#F0564A", "#A8302A"
GOLD, GOLD_DARK = "#FFC533", "#B7791F"
ORCHID, ORCHID_DARK = "#9B59D0", "#5E2E8C"
LAGOON, DEEP = "#1FB5C9", "#0E5A7A"
LEAF, JUNGLE = "#5CB947", "#1F6B45"
SAND, PARCHMENT = "#F6DFA4", "#FFF6DF"
WHITE_ON_DEEP = dict(color="#FFFFFF", outline=DEEP)

# Sizes of the pieces, in canvas units.
ITEM = (150, 170)
HUGE_ITEM = (170, 190)
ROW_SPACING = 24
NOVICE_PACK = (540, 700)
TRIPLE_PACK = (430, 620)


def write_json(folder, name, data):
    with open(os.path.join(ROOT, folder, name + ".json"), "w") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def write_template(template):
    write_json("templates", template["Name"], template)


# ---- pictures ----

def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <defs>{defs}</defs>\n{body}\n</svg>\n')


def gradient(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


SHADOW = ('<filter id="s" x="-20%" y="-20%" width="140%" height="150%"><feGaussianBlur in="SourceAlpha" '
          'stdDeviation="3"/><feOffset dy="4"/><feComponentTransfer><feFuncA type="linear" slope="0.35"/>'
          '</feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def card(top, bottom, rim, lip):
    """A rounded card with a light rim on top and a darker lip below; nine-sliced by 48."""
    return svg(160, 160, f"""  <rect x="6" y="10" width="148" height="144" rx="36" fill="{lip}"/>
  <rect x="6" y="6" width="148" height="142" rx="36" fill="url(#g)" stroke="{rim}" stroke-width="6"/>
  <rect x="20" y="14" width="120" height="18" rx="9" fill="#FFFFFF" opacity="0.35"/>""",
               gradient("g", top, bottom))


def pictures():
    out = {
        # Pack cards: parchment for most packs, the orchid treasure card of the one-day sale.
        "sale_pack_card": card("#FFFBEF", SAND, GOLD, WOOD),
        "sale_pack_card_orchid": card("#C58BF0", ORCHID, "#E6C8FF", ORCHID_DARK),
        "sale_pack_card_lagoon": card("#7FE0EC", LAGOON, "#D8F7FB", DEEP),
        "sale_pack_substrate": svg(160, 160, """  <rect x="8" y="8" width="144" height="144" rx="30" fill="#FFF6DF" opacity="0.92"/>
  <rect x="8" y="8" width="144" height="144" rx="30" fill="none" stroke="#E3C27A" stroke-width="4"/>"""),
        # The item plates of the lifebuoy and special offer.
        "sale_item_plate": svg(170, 170, """  <circle cx="85" cy="89" r="78" fill="#C9A45C"/>
  <circle cx="85" cy="85" r="78" fill="url(#g)"/>
  <ellipse cx="85" cy="40" rx="48" ry="16" fill="#FFFFFF" opacity="0.4"/>""", gradient("g", "#FFFBEF", SAND)),
        # A coral rosette that carries the discount.
        "sale_discount_badge": svg(170, 170, "  <g filter=\"url(#s)\">" + "".join(
            f'<rect x="35" y="35" width="100" height="100" rx="18" fill="url(#g)" '
            f'transform="rotate({a} 85 85)"/>' for a in (0, 30, 60)) +
            f'<circle cx="85" cy="85" r="52" fill="none" stroke="#FFD9D4" stroke-width="4"/></g>',
            SHADOW + gradient("g", "#FF8A7A", CORAL_DARK)),
        # The strike across a price before the discount.
        "sale_strike": svg(200, 16, f'  <rect x="2" y="3" width="196" height="10" rx="5" fill="{CORAL}" '
                                    f'stroke="{CORAL_DARK}" stroke-width="2"/>'),
        # A padlock over a pack that is not for sale yet.
        "sale_lock": svg(130, 150, f"""  <g filter="url(#s)">
  <path d="M33 66 V46 a32 32 0 0 1 64 0 V66" fill="none" stroke="#8C8C99" stroke-width="16" stroke-linecap="round"/>
  <path d="M33 66 V46 a32 32 0 0 1 64 0 V66" fill="none" stroke="#D5D7E0" stroke-width="6" stroke-linecap="round"/>
  <rect x="14" y="62" width="102" height="78" rx="18" fill="url(#g)" stroke="{GOLD_DARK}" stroke-width="5"/>
  <circle cx="65" cy="94" r="11" fill="{INK}"/><rect x="60" y="98" width="10" height="24" rx="4" fill="{INK}"/>
  <rect x="26" y="68" width="78" height="12" rx="6" fill="#FFFFFF" opacity="0.35"/></g>""",
            SHADOW + gradient("g", "#FFE27A", GOLD)),
        # The soft ground shadow under a triple pack still to be bought.
        "sale_pack_ground": svg(200, 60, '  <ellipse cx="100" cy="30" rx="96" ry="24" fill="#3A2A1E" opacity="0.35"/>'),
        # The full bank's arrow that carries the discount.
        "sale_safe_bar_fill": svg(780, 46, f"""  <rect x="2" y="2" width="776" height="42" rx="21" fill="url(#g)" stroke="{JUNGLE}" stroke-width="3"/>
  <rect x="12" y="7" width="756" height="11" rx="5.5" fill="#FFFFFF" fill-opacity="0.55"/>""",
                                  '<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#B4EC7C"/>'
                                  f'<stop offset="0.5" stop-color="{LEAF}"/><stop offset="1" stop-color="#3F9A35"/></linearGradient>'),
        "sale_safe_bar_mark": svg(8, 64, f'  <rect x="1" y="1" width="6" height="62" rx="3" fill="{SAND}" stroke="{WOOD}" stroke-width="2"/>'),
        "sale_arrow": svg(420, 130, f"""  <g filter="url(#s)"><path d="M8 30 H330 V8 L412 65 L330 122 V100 H8 Z" fill="url(#g)"
  stroke="{CORAL_DARK}" stroke-width="5" stroke-linejoin="round"/>
  <rect x="22" y="38" width="290" height="14" rx="7" fill="#FFFFFF" opacity="0.3"/></g>""",
            SHADOW + gradient("g", "#FF8A7A", CORAL)),
        # The raccoon's piggy bank: a round gold pig with a coin slot.
        "sale_piggy_bank": svg(340, 300, f"""  <g filter="url(#s)">
  <ellipse cx="170" cy="176" rx="138" ry="104" fill="url(#g)" stroke="{GOLD_DARK}" stroke-width="7"/>
  <path d="M86 92 L104 38 L142 80 Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="6" stroke-linejoin="round"/>
  <rect x="64" y="250" width="44" height="40" rx="12" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="6"/>
  <rect x="232" y="250" width="44" height="40" rx="12" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="6"/>
  <ellipse cx="300" cy="182" rx="34" ry="30" fill="#FFB36B" stroke="{GOLD_DARK}" stroke-width="6"/>
  <ellipse cx="292" cy="182" rx="6" ry="9" fill="{WOOD}"/><ellipse cx="310" cy="182" rx="6" ry="9" fill="{WOOD}"/>
  <circle cx="236" cy="138" r="11" fill="{INK}"/><circle cx="240" cy="134" r="4" fill="#FFFFFF"/>
  <rect x="130" y="82" width="86" height="16" rx="8" fill="{WOOD}"/>
  <ellipse cx="140" cy="120" rx="70" ry="22" fill="#FFFFFF" opacity="0.35"/></g>""",
            SHADOW + gradient("g", "#FFE9A0", "#F2A81D")),
        # A lifebuoy ring with its rope.
        "sale_lifebuoy_ring": svg(280, 280, f"""  <g filter="url(#s)">
  <circle cx="140" cy="140" r="104" fill="none" stroke="#FFFFFF" stroke-width="62"/>
  <circle cx="140" cy="140" r="104" fill="none" stroke="{CORAL}" stroke-width="62" stroke-dasharray="81.7 81.7"/>
  <circle cx="140" cy="140" r="135" fill="none" stroke="#C7B08A" stroke-width="4"/>
  <circle cx="140" cy="140" r="73" fill="none" stroke="#C7B08A" stroke-width="4"/>
  <path d="M70 58 A104 104 0 0 1 210 58" fill="none" stroke="#FFFFFF" stroke-width="10" opacity="0.45"/></g>""",
            SHADOW),
        # A gold burst behind the special offer's coins.
        "sale_burst": svg(300, 300, "".join(
            f'  <path d="M150 150 L{150 + 150 * __import__("math").cos(a * 0.5236 - 0.13):.1f} '
            f'{150 + 150 * __import__("math").sin(a * 0.5236 - 0.13):.1f} L{150 + 150 * __import__("math").cos(a * 0.5236 + 0.13):.1f} '
            f'{150 + 150 * __import__("math").sin(a * 0.5236 + 0.13):.1f} Z" fill="#FFE27A" opacity="0.55"/>\n'
            for a in range(12)) + '  <circle cx="150" cy="150" r="70" fill="#FFF6DF" opacity="0.6"/>'),
        # The three steps of the piggy bank's story.
        "sale_info_step_win": svg(220, 220, f"""  <g filter="url(#s)"><rect x="30" y="26" width="110" height="150" rx="16" fill="#FFFFFF" stroke="{INK}" stroke-width="5" transform="rotate(-10 85 101)"/>
  <rect x="80" y="36" width="110" height="150" rx="16" fill="#FFFFFF" stroke="{INK}" stroke-width="5" transform="rotate(8 135 111)"/>
  <text x="138" y="126" font-family="sans-serif" font-weight="bold" font-size="64" fill="{CORAL}" text-anchor="middle">A</text>
  <path d="M30 196 l14 -28 l14 28 Z" fill="{GOLD}"/><circle cx="180" cy="40" r="20" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="4"/></g>""",
            SHADOW),
        "sale_info_step_fill": svg(220, 220, f"""  <g filter="url(#s)"><ellipse cx="110" cy="140" rx="86" ry="64" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="6"/>
  <rect x="78" y="76" width="64" height="12" rx="6" fill="{WOOD}"/>
  <circle cx="110" cy="40" r="24" fill="#FFE27A" stroke="{GOLD_DARK}" stroke-width="5"/>
  <circle cx="60" cy="70" r="16" fill="#FFE27A" stroke="{GOLD_DARK}" stroke-width="4"/>
  <circle cx="164" cy="64" r="18" fill="#FFE27A" stroke="{GOLD_DARK}" stroke-width="4"/></g>""", SHADOW),
        "sale_info_step_open": svg(220, 220, f"""  <g filter="url(#s)"><ellipse cx="110" cy="150" rx="86" ry="56" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="6"/>
  <path d="M70 110 L110 30 L150 110 Z" fill="#FFE27A" opacity="0.7"/>
  <circle cx="80" cy="80" r="18" fill="#FFE27A" stroke="{GOLD_DARK}" stroke-width="4"/>
  <circle cx="140" cy="60" r="18" fill="#FFE27A" stroke="{GOLD_DARK}" stroke-width="4"/>
  <circle cx="110" cy="100" r="20" fill="#FFE27A" stroke="{GOLD_DARK}" stroke-width="4"/></g>""", SHADOW),
    }
    for name, body in out.items():
        with open(os.path.join(ROOT, "pictures", name + ".svg"), "w") as f:
            f.write(body)
    borders = {name: {"Border": [48, 48, 48, 48]} for name in
               ("sale_pack_card", "sale_pack_card_orchid", "sale_pack_card_lagoon", "sale_pack_substrate")}
    write_json(".", "feature", {"Pictures": borders})


# ---- shared pieces ----

def label(name, pos, size, px, color=INK, outline=None, wrap=False, align=None):
    return node(name, pos, size, [text(px, color, outline=outline, wrap=wrap, align=align)])


def timer(pos):
    """The countdown: a dark pill with the time left."""
    return node("Timer", pos, (260, 70), [image("hud_timer_bg")], children=[
        label("Text", (0, 2), (230, 56), 40, "#FFFFFF", outline="#6B3A19")])


def old_price(pos, color=WOOD, outline=None):
    """The price before the discount, struck through thinly enough to stay legible."""
    return node("OldPrice", pos, (240, 60), children=[
        label("Text", (0, 0), (240, 56), 40, color, outline=outline),
        node("Strike", (0, 0), (210, 8), [image("sale_strike")], scale=None)])


def badge(pos):
    return node("DiscountBadge", pos, (170, 170), [image("sale_discount_badge")], children=[
        label("Text", (0, 2), (130, 80), 46, "#FFFFFF", outline=CORAL_DARK)])


def buy_button(pos, size=(330, 120), color="Green"):
    b = use("BtnPill" + color, "BtnBuy", pos, size)
    b["Overrides"][""]["Components"].append({"Kind": "BtnBuy"})
    return b


def item(name, size, icon=120, count_px=38):
    """One reward item: its sale icon and the amount under it."""
    return node(name, size=size, children=[
        node("Icon", (0, 18), (icon, icon), [image("sale_icon_coins")]),
        label("Count", (0, -size[1] / 2 + 26), (size[0] + 20, 48), count_px, "#FFFFFF", outline=INK),
    ])


def item_places(n, spacing, y=0):
    """The places under "Items" that a pack's items go into, in a centred row."""
    width = spacing * (n - 1)
    return [node(f"Place{i + 1}", (-width / 2 + i * spacing, y), (170, 170), [image("sale_item_plate")])
            for i in range(n)]


# ---- icons ----

def sale_icon(name, with_timer=True, coins=False):
    img_children = [label("Title", (0, 54), (180, 46), 30, "#FFFFFF", outline=CORAL_DARK)]
    if with_timer:
        img_children.append(node("TimerBg", (0, -62), (176, 54), [image("hud_timer_bg")], children=[
            label("Timer", (0, 2), (156, 44), 34, "#FFFFFF", outline="#6B3A19")]))
    if coins:
        img_children.append(node("Coins", (0, -60), (176, 54), [image("hud_timer_bg"), text(34, "#FFE27A", outline="#6B3A19", wrap=False)]))
    return {"Name": name, "Components": [rect((0, 0), (191, 191)), {"Kind": "KivButton"}], "Children": [
        node("Frame", size=(180, 180), comps=[image("hud_sidebar_slot", raycast=True)]),
        node("Image", (0, 12), (140, 140), [image("sale_novice_icon", raycast=True)], children=img_children),
        node("AttentionIcon", (-34, -34), (64, 64), [image("badge_mark")], anchors=([1, 1], [1, 1]), active=False),
    ]}


def icons():
    for name in ("SaleIcon", "SaleNoviceIcon", "SaleOneDayIcon", "SaleTripleIcon", "SaleSpecialOfferIcon",
                 "SaleSafeFullIcon"):
        write_template(sale_icon(name))
    write_template(sale_icon("SaleSafeInProgressIcon", with_timer=False, coins=True))


# ---- packs ----

def pack_items():
    write_template(item("SalePopupPackItem", ITEM))
    write_template(item("SalePopupPackSlightItem", ITEM))
    write_template(item("SalePopupPackHugeItem", HUGE_ITEM, icon=140, count_px=42))
    write_template(node("SalePopupPackItemsRow", size=(4 * HUGE_ITEM[0] + 3 * ROW_SPACING, HUGE_ITEM[1]),
                        comps=[{"Kind": "HorizontalLayout", "Spacing": ROW_SPACING, "ChildAlignment": "MiddleCenter"}]))
    # The triple packs' item layouts, one per item count.
    for count, name in ((1, "SalePopupPackItemsRowTriple1"), (2, "SalePopupPackItemsRowTriple"),
                        (3, "SalePopupPackItemsRowTriple3")):
        step = 130
        slots = []
        for i in range(count):
            x = (i - (count - 1) / 2) * step if count < 3 else (-step / 2 + step * (i % 2) if i < 2 else 0)
            y = 0 if count < 3 else (70 if i < 2 else -110)
            slot = item(f"Item{i + 1}", ITEM)
            slot["Components"][0]["AnchoredPosition"] = [x, y]
            slots.append(slot)
        write_template(node(name, size=(380, 360), comps=[{"Kind": "ItemsPlacer",
                                                           "Views": [f"Item{i + 1}" for i in range(count)]}],
                            children=slots))


def novice_pack(count):
    w, h = NOVICE_PACK
    # Four items in two rows of two, six in two rows of three; the grid fills them in order.
    cols = 2 if count <= 4 else 3
    rows = (count + cols - 1) // cols
    spacing = (40, 16) if cols == 2 else (10, 16)
    grid = (cols * ITEM[0] + (cols - 1) * spacing[0], rows * ITEM[1] + (rows - 1) * spacing[1])
    return node(f"SalePopupPack{count}", size=(w, h), comps=[image("sale_pack_card", "Sliced")], children=[
        node("Substrate", (0, 60), (w - 50, grid[1] + 50), [image("sale_pack_substrate", "Sliced")]),
        node("Items", (0, 60), grid, comps=[{"Kind": "GridLayout", "CellSize": list(ITEM),
                                              "Spacing": list(spacing)}]),
        badge((w / 2 - 40, h / 2 - 40)),
        old_price((0, -h / 2 + 165)),
        buy_button((0, -h / 2 + 80)),
    ])


def huge_pack():
    w, h = 1040, 640
    return node("SalePopupPackHuge", size=(w, h), children=[
        node("Bg", size=(w, h), comps=[image("sale_pack_card_orchid", "Sliced")], children=[
            node("Substrate", (0, 10), (w - 80, 330), [image("sale_pack_substrate", "Sliced")])]),
        node("Coins", (0, h / 2 - 90), (600, 110), children=[
            label("Text", (0, 0), (600, 110), 84, "#FFE27A", outline=ORCHID_DARK)]),
        node("Items", (0, 10), (4 * HUGE_ITEM[0] + 3 * ROW_SPACING, HUGE_ITEM[1])),
        badge((w / 2 - 60, h / 2 - 50)),
        old_price((-200, -h / 2 + 80), "#FFFFFF", ORCHID_DARK),
        buy_button((130, -h / 2 + 80), (360, 124)),
    ])


def slight_pack(name, coins_whole, places):
    w, h = 980, 560
    coins_children = [label("Text", (0, 0), (560, 100), 76, "#FFE27A", outline=WOOD)]
    if coins_whole:
        coins = node("Coins", (0, 150), (560, 120), [image("sale_burst")], children=coins_children, active=False)
    else:
        coins_children[0]["Active"] = False
        coins = node("Coins", (0, 150), (560, 120), children=coins_children)
    return node(name, size=(w, h), comps=[image("sale_pack_card_lagoon", "Sliced")], children=[
        coins,
        node("Items", (0, -10), (w - 100, 200), children=item_places(places, 200)),
        badge((w / 2 - 60, h / 2 - 50)),
        old_price((-190, -h / 2 + 75), "#FFFFFF", WOOD),
        buy_button((130, -h / 2 + 75), (340, 120)),
    ])


def triple_pack():
    w, h = TRIPLE_PACK
    return node("SalePopupPackTriple", size=(w, h), comps=[image("sale_pack_card", "Sliced"), {
        "Kind": "ItemsWrapper", "Prefabs": [
            {"Count": 1, "Prefab": {"$template": "SalePopupPackItemsRowTriple1"}},
            {"Count": 2, "Prefab": {"$template": "SalePopupPackItemsRowTriple"}},
            {"Count": 3, "Prefab": {"$template": "SalePopupPackItemsRowTriple3"}}]}], children=[
        node("Substrate", (0, 60), (w - 50, 380), [image("sale_pack_substrate", "Sliced")]),
        node("Items", (0, 60), (380, 360)),
        badge((w / 2 - 40, h / 2 - 30)),
        old_price((0, -h / 2 + 160)),
        buy_button((0, -h / 2 + 74), (320, 116)),
        node("Lock", (0, 60), (w - 50, 380), [image("sale_pack_substrate", "Sliced", color="#3A2A1E44")], children=[
            node("Padlock", (w / 2 - 90, -130), (104, 120), [image("sale_lock")])]),
    ])


def packs():
    pack_items()
    for count in (4, 6):
        write_template(novice_pack(count))
    write_template(huge_pack())
    write_template(slight_pack("SalePopupPackLifebuoy", coins_whole=False, places=2))
    write_template(slight_pack("SalePopupPackSpecialOffer", coins_whole=True, places=3))
    write_template(triple_pack())


# ---- popups ----

def frame_popup(name, size, children):
    """The kit's frame; its ribbon's "Head/Title" is the popup's title."""
    return popup(name, size, children)


def popups():
    # The raccoon stands beside the frame, as in the level popups. It comes last, so it draws over
    # the frame's paper in the popup's own order and stays under any popup opened above.
    write_template(frame_popup("SaleNovicePopup", (1240, 900), [
        close_button((570, 400)),
        node("Packs", (0, -40), (1120, NOVICE_PACK[1]), [{"Kind": "HorizontalLayout", "Spacing": 30,
                                                        "ChildAlignment": "MiddleCenter"}]),
        timer((-440, 390)),
        node("RaccoonAnim", (-790, -360), (10, 10), scale=(100, 100, 1)),
    ]))
    write_template(node("SaleOneDayPopup", size=(1100, 760), children=[
        node("Pack", (0, -40), (1040, 640)),
        timer((0, 330)),
    ]))
    write_template(frame_popup("SaleSpecialOfferPopup", (1160, 820), [
        node("Pack", (0, -60), (980, 560)),
        timer((0, 270)),
    ]))
    write_template(frame_popup("SaleLifebuoyPopup", (1160, 860), [
        node("Ring", (-470, 300), (220, 220), [image("sale_lifebuoy_ring")]),
        node("Pack", (0, -60), (980, 560)),
    ]))
    safe_common = [
        close_button((500, 380)),
        node("Piggy", (-260, 120), (340, 300), [image("sale_piggy_bank")]),
        use("BtnPillLagoon", "BtnHelp", (-480, 380), (96, 96),
            overrides={"Image/Text": {"Components": [{"Kind": "Text", "Text": "?", "Size": 56}]}}),
    ]
    write_template(frame_popup("SaleSafeEmptyPopup", (1100, 860), safe_common + [
        label("CoinsCurrent", (190, 170), (420, 100), 72, "#FFE27A", outline=WOOD),
        label("TextEmpty", (190, 60), (440, 120), 34, INK, wrap=True),
        # The fill is drawn at the bar's own length, so its rounded start shows whole from the first
        # coins on. The half and full marks stand on the bar, each with its amount of coins below.
        node("ProgressBar", (0, -120), (800, 64), [image("bar_track", "Sliced")], children=[
            node("ProgressColor", (0, 0), (780, 46), [dict(image("sale_safe_bar_fill"), Type="Filled",
                                                           FillMethod="Horizontal", FillAmount=0.5)]),
            node("HalfMark", (0, 0), (8, 64), [image("sale_safe_bar_mark")]),
            node("FullMark", (386, 0), (8, 64), [image("sale_safe_bar_mark")]),
            node("HalfCoin", (-44, -66), (44, 44), [dict(image("icon_coin"), PreserveAspect=True)]),
            label("HalfTarget", (54, -66), (150, 50), 38, WOOD, align="Left"),
            node("FullCoin", (290, -66), (44, 44), [dict(image("icon_coin"), PreserveAspect=True)]),
            label("FullTarget", (390, -66), (150, 50), 38, WOOD, align="Left"),
        ]),
        buy_button((0, -300), (380, 124), "Gold"),
    ]))
    write_template(frame_popup("SaleSafeFullPopup", (1100, 860), safe_common + [
        label("CoinsFull", (190, 170), (420, 100), 72, "#FFE27A", outline=WOOD),
        label("TextFull", (190, 60), (440, 120), 34, INK, wrap=True),
        node("Arrow", (-40, -120), (420, 130), [image("sale_arrow")], children=[
            label("Text", (-30, 0), (320, 80), 46, "#FFFFFF", outline=CORAL_DARK)]),
        buy_button((0, -300), (380, 124)),
        timer((300, -120)),
    ]))
    steps = ("sale_info_step_win", "sale_info_step_fill", "sale_info_step_open")
    write_template(node("SaleSafeInfographic", size=(1500, 700), children=[
        node("Image", (0, 40), (1500, 600), [image("popup_paper", "Sliced")], children=
             [node(f"Step{i + 1}", (-480 + 480 * i, 90), (220, 220), [image(steps[i])]) for i in range(3)] +
             [label(f"Text_{i + 1}", (-480 + 480 * i, -140), (420, 170), 36, INK, wrap=True) for i in range(3)]),
        label("TextTap", (0, -330), (900, 60), 40, "#FFFFFF", outline=INK),
    ]))
    tw = 3 * TRIPLE_PACK[0] + 2 * 40
    write_template(frame_popup("SaleTriplePopup", (1560, 920), [
        close_button((730, 410)),
        node("Shadows", (0, -360), (tw, 60), children=[
            node(f"Shadow{i + 1}", (-(TRIPLE_PACK[0] + 40) + i * (TRIPLE_PACK[0] + 40), 0), (420, 80),
                 [image("sale_pack_ground")]) for i in range(3)]),
        node("Packs", (0, -40), (tw, TRIPLE_PACK[1]), [{"Kind": "HorizontalLayout", "Spacing": 40,
                                                        "ChildAlignment": "MiddleCenter"}]),
        timer((0, 340)),
    ]))


# ---- settings ----

def pack(pid, discount, price, items):
    return {"Id": pid, "Discount": discount, "Buying": {"Price": price, "Reward": {"Items": items}}}


def cash(name):
    return {"Type": "Cash", "Name": name}


def coins(n):
    return {"Type": "Coins", "Count": n}


def booster(bid, n):
    return {"Type": "Booster", "Count": n, "Id": bid}


def prestart(bid, n):
    return {"Type": "PrestartBooster", "Count": n, "Id": bid}


def queued(name, min_levels, gap=True):
    children = [{"Type": "LevelsCompleted", "Min": str(min_levels)}, {"Type": "SaleNextInQueue", "Id": name}]
    if gap:
        children.append({"Type": "TimeSinceStartLastQSale", "Value": "172800"})
    return {"Type": "And", "Children": children}


ONE_DAY_LOOK = {"Background": "sale_pack_card_orchid", "Substrate": "sale_pack_substrate",
                "DiscountBadgePosition": {"x": 460, "y": 270}, "BtnBuyTexture": "btn_pill_green"}
TRIPLE_LOOK = {"DiscountBadgePosition": {"x": 175, "y": 280}, "BtnBuyTexture": "btn_pill_green"}


def ui(icon, title, head, prefab, pack_look=None):
    out = {"Icon": {"Type": "Sale", "Texture": icon, "Title": title}, "Popup": {"HeadText": head, "PrefabName": prefab}}
    if pack_look:
        out["Pack"] = pack_look
    return out


def one_day(name, sid, head, options):
    return {"Type": "OneDaySale", "Name": name, "Id": sid, "IsQueued": True, "Access": queued(name, 20 if name == "Eureka" else 30),
            "Duration": 86400, "UseLimit": -1, "Cooldown": 604800,
            "UI": ui("sale_one_day_icon", "SalesIcon_OneDay", head, "SaleOneDayPopup", ONE_DAY_LOOK),
            "StartTriggers": ["OnMapEnter", "OnPseudoLogin"], "Options": options}


def triple(name, sid, head, min_levels, second, third):
    return {"Type": "Triple", "Name": name, "Id": sid, "IsQueued": True, "Access": queued(name, min_levels),
            "Duration": 86400, "UseLimit": -1, "Cooldown": 604800,
            "UI": ui("sale_triple_icon", "SalesIcon_Triple", head, "SaleTriplePopup", TRIPLE_LOOK),
            "StartTriggers": ["OnMapEnter", "OnPseudoLogin"],
            "Options": [{"Id": 1, "Packs": [pack(1, 100, {"Type": "Free"}, [coins(500)]), second, third]}]}


PRODUCTS = []
# The sales' products are numbered from here in the store's list.
SALE_ITEM_IDS = 200


def product(name, price, category="Sale"):
    PRODUCTS.append({"Name": name, "Price": price, "ItemId": SALE_ITEM_IDS + len(PRODUCTS), "StoreId": "peaks." + name,
                     "Category": category, "SubCategory": name})
    return cash(name)


def settings():
    sales = [
        {"Type": "NovicePack", "Name": "Novice", "Id": 1, "IsQueued": False,
         "Access": {"Type": "LevelsCompleted", "Min": "6"}, "Duration": 172800, "UseLimit": 1, "Cooldown": 0,
         "UI": ui("sale_novice_icon", "SalesIcon_Novice", "Sale_Novice_Head", "SaleNovicePopup"),
         "StartTriggers": ["OnMapEnter"],
         "Options": [{"Id": 1, "Packs": [
             pack(1, 70, product("sale_novice", 1.99), [coins(3000), booster("Joker", 3), booster("Undo", 3),
                                                          {"Type": "LivesInfin", "Count": 3600}]),
             pack(2, 75, product("sale_novice_big", 4.99), [coins(8000), booster("Joker", 5), booster("Undo", 5),
                                                              booster("AdditionalCard", 3), prestart("Fan", 3),
                                                              {"Type": "LivesInfin", "Count": 7200}]),
         ]}]},
        {"Type": "Safe", "Name": "PiggyBank", "Id": 2, "IsQueued": False, "Multiplier": 2,
         "Access": {"Type": "LevelsCompleted", "Min": "15"}, "Duration": 86400, "UseLimit": -1, "Cooldown": 3600,
         "UI": {"Icon": {"Type": "Safe", "Texture": "sale_safe_in_progress_icon", "Title": "SalesIcon_Sale"},
                "Popup": {"HeadText": "Sale_PiggyBank_Head", "PrefabName": "SaleSafeEmptyPopup"}},
         "StartTriggers": ["OnMapEnter", "OnWinLevel"], "ActionsTriggers": ["OnWinLevel"],
         "Options": [{"Id": 1, "Packs": [pack(1, 60, product("sale_piggy_bank", 2.99), [coins(4000)])]}]},
        one_day("Eureka", 3, "Sale_OneDay_Head", [
            {"Id": 1, "Access": {"Type": "LevelsCompleted", "Max": "59"},
             "Packs": [pack(1, 50, product("sale_one_day_small", 2.99), [coins(5000), prestart("Fan", 2)])]},
            {"Id": 2, "Packs": [pack(1, 50, product("sale_one_day_big", 4.99),
                                     [coins(9000), prestart("Fan", 2), prestart("Plane", 2)])]}]),
        triple("Lovely", 4, "Sale_Triple_Head", 25,
               pack(2, 50, product("sale_triple_2", 1.99), [coins(4000), booster("AdditionalCard", 3)]),
               pack(3, 60, product("sale_triple_3", 4.99), [coins(10000), prestart("Jokers", 3)])),
        {"Type": "SpecialOffer", "Name": "TipTop", "Id": 5, "IsQueued": True, "Access": queued("TipTop", 30, gap=False),
         "Duration": 21600, "UseLimit": -1, "Cooldown": 259200, "NotBoughtCooldown": 86400,
         "UI": ui("sale_special_offer_icon", "SalesIcon_Offer", "Sale_SpecialOffer_Head", "SaleSpecialOfferPopup"),
         "StartTriggers": ["OnShopExit"],
         "Options": [{"Id": 1, "Packs": [pack(1, 40, product("sale_special_offer", 3.99),
                                              [coins(7000), booster("Joker", 2), booster("Undo", 2),
                                               prestart("Fan", 2)])]}]},
        one_day("Blueprint", 7, "Sale_Blueprint_Head", [
            {"Id": 1, "Packs": [pack(1, 50, product("sale_blueprint", 3.99),
                                     [coins(6000), booster("Undo", 3), booster("Joker", 2)])]}]),
        triple("Maestro", 8, "Sale_Maestro_Head", 30,
               pack(2, 50, product("sale_maestro_2", 2.99), [coins(5000), booster("Joker", 2)]),
               pack(3, 60, product("sale_maestro_3", 5.99), [coins(12000), prestart("Fan", 3), prestart("Plane", 2)])),
        one_day("Honey", 9, "Sale_Honey_Head", [
            {"Id": 1, "Packs": [pack(1, 50, product("sale_honey", 4.99),
                                     [coins(8000), {"Type": "LivesInfin", "Count": 3600}, prestart("Plane", 2)])]}]),
        {"Type": "Lifebuoy", "Name": "Lifebuoy", "Id": 6, "IsQueued": False,
         "Access": {"Type": "LevelsCompleted", "Min": "10"}, "Duration": 600, "UseLimit": -1, "Cooldown": 86400,
         "NotBoughtCooldown": 1800,
         "UI": {"Icon": {"Type": "Offer", "Texture": "sale_lifebuoy_icon", "Title": "SalesIcon_Lifebuoy"},
                "Popup": {"HeadText": "Sale_Lifebuoy_Head", "PrefabName": "SaleLifebuoyPopup"}},
         "StartTriggers": ["OnLevelExit"], "ActionsTriggers": ["OnLevelExit"],
         "Options": [{"Id": 1, "Packs": [pack(1, 40, product("sale_lifebuoy", 0.99),
                                              [booster("AdditionalCard", 2), booster("Joker", 1)])]}]},
    ]
    write_json("objects", "SalesList_Main", {"List": sales})
    write_json("objects", "SalesListsContainer", {"List": [{"Access": {"Type": "True"}, "List": "SalesList_Main"}]})
    # The store's product list is shared with the shop: only the sales' own entries are replaced.
    products_file = os.path.join(ROOT, "..", "core", "settings", "purchases_android.json")
    with open(products_file) as f:
        listed = json.load(f).get("List", [])
    names = {p["Name"] for p in PRODUCTS}
    listed = [p for p in listed if p["Name"] not in names] + PRODUCTS
    with open(products_file, "w") as f:
        json.dump({"List": listed}, f, indent=2, ensure_ascii=False)
        f.write("\n")


# ---- texts ----

TEXTS = {
    "sales_popups_texts": [
        ("Sale_popup_pack_item_count_text", "x[count]", "x[count]"),
        ("Sale_popup_pack_item_lives_infin_count_text", "[count]", "[count]"),
        ("Sale_popup_pack_discount_text", "-[discount]%", "-[discount]%"),
        ("Sale_pack_bought_text", "Bought", "Куплено"),
        ("Sale_free_button_text", "Free", "Бесплатно"),
        ("Sale_Novice_Head", "A gift for a new explorer", "Подарок новичку"),
        ("Sale_PiggyBank_Head", "Raccoon's piggy bank", "Копилка енота"),
        ("Sale_OneDay_Head", "One-day treasure", "Сокровище на один день"),
        ("Sale_Triple_Head", "Three chests in a row", "Три сундука подряд"),
        ("Sale_SpecialOffer_Head", "Special offer", "Особое предложение"),
        ("Sale_Blueprint_Head", "The explorer's kit", "Набор исследователя"),
        ("Sale_Maestro_Head", "The maestro's three chests", "Три сундука маэстро"),
        ("Sale_Honey_Head", "A pot of honey", "Горшочек мёда"),
        ("Sale_Lifebuoy_Head", "Don't give up yet!", "Не сдавайтесь!"),
    ],
    # The beginner pack's and the one-day sale's words are all in the sale's settings.
    "sale_novice_popup_texts": [],
    "sale_one_day_popup_texts": [],
    "sale_triple_popup_texts": [
        ("Sale_popup_triple_title_text", "Three chests in a row", "Три сундука подряд"),
    ],
    "sale_special_offer_popup_texts": [
        ("Sale_special_offer_title_text", "Special offer", "Особое предложение"),
    ],
    "sale_lifebuoy_popup_texts": [
        ("Sale_lifebuoy_title_text", "Don't give up yet!", "Не сдавайтесь!"),
    ],
    "sale_safe_popup_texts": [
        ("Sale_safe_title", "Raccoon's piggy bank", "Копилка енота"),
        ("Sale_safe_popup_text", "Win levels and the raccoon saves coins for you.",
         "Проходите уровни, и енот копит для вас монеты."),
        ("Sale_safe_full_popup_text", "The bank is full! Break it and take every coin.",
         "Копилка полна! Разбейте её и заберите все монеты."),
        ("Sale_safe_full_popup_arrow_text", "[discount]% off", "Скидка [discount]%"),
    ],
    "sale_safe_infographic_popup_texts": [
        ("Sale_safe_infographic_popup_text_1", "Win levels: part of your coins go into the bank.",
         "Проходите уровни: часть монет попадёт в копилку."),
        ("Sale_safe_infographic_popup_text_2", "Once it is full, it waits for you for a day.",
         "Когда она наполнится, она ждёт вас один день."),
        ("Sale_safe_infographic_popup_text_3", "Buy it at a discount and take all the coins at once.",
         "Купите её со скидкой и заберите все монеты сразу."),
        ("Sale_safe_infographic_popup_text_tap", "Tap to go back", "Нажмите, чтобы вернуться"),
    ],
}


def texts():
    for name, rows in TEXTS.items():
        write_json("texts", name, {"List": [{"Id": i, "En": en, "Ru": ru} for i, en, ru in rows]})


def main():
    for folder in ("pictures", "templates", "texts", "objects"):
        os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
    pictures()
    icons()
    packs()
    popups()
    settings()
    texts()


if __name__ == "__main__":
    main()
