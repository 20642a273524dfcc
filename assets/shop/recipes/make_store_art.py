#!/usr/bin/env python3
"""Draws the shop's pictures and those of the purchase, connection, download, profile and rating
popups: the slot cards and their special backs, the coin piles and packs the slots show, the
title ribbons, the discount badge, the coins plate of a coin item, the avatar frame and the
notices' icons. Run from this folder after changing a picture.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "pictures")

SHADOW = """<filter id="shadow" x="-20%" y="-20%" width="140%" height="150%">
      <feGaussianBlur in="SourceAlpha" stdDeviation="3"/><feOffset dy="4"/>
      <feComponentTransfer><feFuncA type="linear" slope="0.35"/></feComponentTransfer>
      <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>"""


def svg(name, w, h, body, defs=""):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'  <defs>{SHADOW}{defs}</defs>\n{body}\n</svg>\n')


def grad(gid, top, bottom, mid=None):
    stops = f'<stop offset="0" stop-color="{top}"/>'
    if mid:
        stops += f'<stop offset="0.5" stop-color="{mid}"/>'
    stops += f'<stop offset="1" stop-color="{bottom}"/>'
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient>'


def card(name, top, bottom, edge):
    """A slot's card: a rounded board with a lighter inner field; nine-sliced in feature.json."""
    svg(name, 200, 260, f"""  <g filter="url(#shadow)">
    <rect x="8" y="6" width="184" height="240" rx="26" fill="url(#g)" stroke="{edge}" stroke-width="5"/>
  </g>
  <rect x="20" y="18" width="160" height="216" rx="18" fill="#FFFFFF" fill-opacity="0.18"/>
  <rect x="16" y="14" width="168" height="40" rx="16" fill="#FFFFFF" fill-opacity="0.25"/>""",
        grad("g", top, bottom))


def coin(cx, cy, r):
    return (f'<ellipse cx="{cx}" cy="{cy + r * 0.18}" rx="{r}" ry="{r * 0.92}" fill="#B9771A"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#coin)" stroke="#A8650F" stroke-width="{max(2, r / 9):.1f}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.66}" fill="none" stroke="#FFF1B0" stroke-opacity="0.7" '
            f'stroke-width="{max(1.5, r / 12):.1f}"/>'
            f'<ellipse cx="{cx - r * 0.35}" cy="{cy - r * 0.4}" rx="{r * 0.22}" ry="{r * 0.12}" fill="#FFFFFF" '
            f'fill-opacity="0.8" transform="rotate(-30 {cx - r * 0.35} {cy - r * 0.4})"/>')


COIN_DEFS = ('<radialGradient id="coin" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#FFF1B0"/>'
             '<stop offset="0.5" stop-color="#FFC533"/><stop offset="1" stop-color="#D98A14"/></radialGradient>')


def coins_pile(name, rows):
    """A pile of coins, wider and higher with a bigger pack."""
    coins = []
    r = 26
    base = 180
    for row, count in enumerate(rows):
        width = (count - 1) * r * 1.55
        for i in range(count):
            x = 110 - width / 2 + i * r * 1.55
            coins.append(coin(round(x, 1), round(base - row * r * 1.1, 1), r))
    svg(name, 220, 220, "  <g filter=\"url(#shadow)\">" + "".join(coins) + "</g>", COIN_DEFS)


def gift_box(name, lid, body, ribbon, size):
    s = size
    svg(name, 220, 220, f"""  <g filter="url(#shadow)">
    <rect x="{110 - s / 2}" y="{200 - s * 0.78}" width="{s}" height="{s * 0.78}" rx="10" fill="{body}" stroke="#4A2A5E" stroke-width="4"/>
    <rect x="{110 - s / 2 - 10}" y="{200 - s * 0.98}" width="{s + 20}" height="{s * 0.26}" rx="10" fill="{lid}" stroke="#4A2A5E" stroke-width="4"/>
    <rect x="{110 - s * 0.09}" y="{200 - s * 0.98}" width="{s * 0.18}" height="{s * 0.98}" fill="{ribbon}"/>
    <path d="M110 {200 - s * 0.98} C {110 - s * 0.45} {200 - s * 1.3} {110 - s * 0.5} {200 - s * 0.9} 110 {200 - s * 0.98} Z" fill="{ribbon}" stroke="#A8650F" stroke-width="3"/>
    <path d="M110 {200 - s * 0.98} C {110 + s * 0.45} {200 - s * 1.3} {110 + s * 0.5} {200 - s * 0.9} 110 {200 - s * 0.98} Z" fill="{ribbon}" stroke="#A8650F" stroke-width="3"/>
  </g>
  {coin(70, 190, 22)}{coin(160, 186, 20)}""", COIN_DEFS)


def ribbon(name, top, bottom, edge):
    """A title ribbon with folded ends; nine-sliced across."""
    svg(name, 300, 90, f"""  <g filter="url(#shadow)">
    <path d="M6 24 H40 V74 H6 L20 49 Z" fill="{edge}"/>
    <path d="M294 24 H260 V74 H294 L280 49 Z" fill="{edge}"/>
    <rect x="26" y="8" width="248" height="62" rx="12" fill="url(#g)" stroke="{edge}" stroke-width="4"/>
  </g>
  <rect x="36" y="14" width="228" height="18" rx="8" fill="#FFFFFF" fill-opacity="0.3"/>""", grad("g", top, bottom))


def badge():
    points = []
    for i in range(32):
        r = 60 if i % 2 == 0 else 50
        a = math.pi * 2 * i / 32
        points.append(f"{64 + r * math.cos(a):.1f},{64 + r * math.sin(a):.1f}")
    svg("shop_discount_badge", 128, 128, f"""  <g filter="url(#shadow)">
    <polygon points="{' '.join(points)}" fill="url(#g)" stroke="#8E1B2C" stroke-width="4"/>
  </g>
  <circle cx="64" cy="64" r="40" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="3"/>""",
        grad("g", "#FF7A6B", "#D3263A"))


def main():
    os.makedirs(OUT, exist_ok=True)
    card("shop_slot_card", "#FFF4DC", "#F1D7A6", "#9A5B2E")
    card("Shop_Item_Pack_Choice_Bg", "#C9F2A8", "#6DBE4C", "#2F7A2A")
    card("Shop_Item_Pack_Best_Bg", "#FFE58A", "#F2A826", "#A8650F")
    card("shop_pack_card", "#E8F6FF", "#A9D8F2", "#2C6F9A")
    card("shop_pack_huge_card", "#F6E6FF", "#C9A2EE", "#5E2F8A")
    coins_pile("shop_coins_pack_1", [3, 2])
    coins_pile("shop_coins_pack_2", [4, 3, 2])
    coins_pile("shop_coins_pack_3", [5, 4, 3, 2])
    gift_box("shop_pack_slight", "#7CC9F0", "#3D8FC7", "#FFD45A", 120)
    gift_box("shop_pack_huge", "#C68BF0", "#8A4FC7", "#FFD45A", 150)
    ribbon("shop_title_lagoon", "#7FD6F2", "#2E93C2", "#1D5E80")
    ribbon("shop_title_leaf", "#A6E36E", "#4FA63C", "#2F6B22")
    ribbon("shop_title_gold", "#FFE58A", "#E89A1C", "#9A5B14")
    ribbon("shop_title_orchid", "#E3A8F5", "#9B4FC7", "#5E2F8A")
    badge()
    # The arrow at an end of the shop's row: a round lagoon button, lit from the upper left.
    svg("shop_scroll_arrow", 120, 120, f"""  <g filter="url(#shadow)">
    <circle cx="60" cy="58" r="50" fill="url(#g)" stroke="#0E5A7A" stroke-width="5"/>
    <ellipse cx="50" cy="34" rx="28" ry="12" fill="#FFFFFF" fill-opacity="0.35"/>
    <path d="M50 34 L76 58 L50 82" fill="none" stroke="#0E5A7A" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/>
    <path d="M50 34 L76 58 L50 82" fill="none" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>
  </g>""", grad("g", "#7FD6F2", "#1FB5C9", "#2E93C2"))
    # The plate under a coin item's count.
    svg("Shop_coins_bg", 180, 56, """  <rect x="4" y="4" width="172" height="48" rx="24" fill="#3A2A1E" fill-opacity="0.55"/>
  <rect x="8" y="8" width="164" height="16" rx="8" fill="#FFFFFF" fill-opacity="0.15"/>""")
    svg("selected_frame", 150, 150, """  <rect x="6" y="6" width="138" height="138" rx="26" fill="none" stroke="#FFD45A" stroke-width="10"/>
  <rect x="12" y="12" width="126" height="126" rx="20" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="3"/>""")
    svg("sales_purchase_cancelled_icon", 220, 220, f"""  <g filter="url(#shadow)">
    <rect x="40" y="70" width="140" height="110" rx="14" fill="#8FA3AD" stroke="#4C5A61" stroke-width="5"/>
    <rect x="30" y="50" width="160" height="34" rx="10" fill="#B4C4CC" stroke="#4C5A61" stroke-width="5"/>
    <circle cx="150" cy="150" r="40" fill="#D3263A" stroke="#8E1B2C" stroke-width="5"/>
    <path d="M132 132 L168 168 M168 132 L132 168" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>
  </g>""")
    svg("lost_connection_icon", 180, 180, """  <g filter="url(#shadow)" fill="none" stroke-linecap="round">
    <path d="M30 80 A85 85 0 0 1 150 80" stroke="#2E93C2" stroke-width="14"/>
    <path d="M52 104 A55 55 0 0 1 128 104" stroke="#2E93C2" stroke-width="14"/>
    <circle cx="90" cy="132" r="12" fill="#2E93C2" stroke="none"/>
    <path d="M34 34 L146 146" stroke="#D3263A" stroke-width="14"/>
  </g>""")
    # A page of the game with a pasted-address clip: the notice for a page no browser showed.
    svg("page_not_opened_icon", 160, 160, """  <g filter="url(#shadow)">
    <path d="M36 18 H100 L128 46 V140 H36 Z" fill="#FFF6DF" stroke="#9A5B2E" stroke-width="6" stroke-linejoin="round"/>
    <path d="M100 18 V46 H128" fill="#F6DFA4" stroke="#9A5B2E" stroke-width="6" stroke-linejoin="round"/>
    <path d="M54 66 H110 M54 86 H110 M54 106 H92" stroke="#C9A77A" stroke-width="8" stroke-linecap="round"/>
    <circle cx="112" cy="118" r="26" fill="#1FB5C9" stroke="#0E5A7A" stroke-width="5"/>
    <path d="M101 118 H123 M114 109 L123 118 L114 127" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
  </g>""")
    svg("download_content_icon", 180, 180, """  <g filter="url(#shadow)">
    <path d="M40 120 A36 36 0 0 1 52 52 A46 46 0 0 1 136 62 A30 30 0 0 1 140 120 Z" fill="#E8F6FF" stroke="#2C6F9A" stroke-width="6"/>
    <path d="M90 70 V132 M66 110 L90 134 L114 110" fill="none" stroke="#4FA63C" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>
  </g>""")


if __name__ == "__main__":
    main()
