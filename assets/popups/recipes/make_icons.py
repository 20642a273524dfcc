#!/usr/bin/env python3
"""Draws the level popups' own pictures: the win vault, the goal cards and the goal tile."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "pictures")
SHADOW = """<filter id="s" x="-20%" y="-20%" width="140%" height="150%">
<feGaussianBlur in="SourceAlpha" stdDeviation="3"/><feOffset dy="4"/>
<feComponentTransfer><feFuncA type="linear" slope="0.3"/></feComponentTransfer>
<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>"""


def svg(name, w, h, body, defs=""):
    with open(os.path.join(PICTURES, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'<defs>{SHADOW}{defs}</defs>\n{body}\n</svg>\n')


# A round-topped wooden chest bound in gold, its lock shining: it bursts open on a win.
svg("level_win_popup_vault_icon", 220, 190,
    '<g filter="url(#s)">'
    '<path d="M 20 80 C 20 30 60 12 110 12 C 160 12 200 30 200 80 Z" fill="url(#lid)" stroke="#6B3A18" stroke-width="6"/>'
    '<rect x="20" y="80" width="180" height="96" rx="12" fill="url(#box)" stroke="#6B3A18" stroke-width="6"/>'
    '<rect x="14" y="72" width="192" height="20" rx="8" fill="url(#gold)" stroke="#A8620F" stroke-width="4"/>'
    '<rect x="46" y="14" width="18" height="162" fill="url(#gold)" stroke="#A8620F" stroke-width="3"/>'
    '<rect x="156" y="14" width="18" height="162" fill="url(#gold)" stroke="#A8620F" stroke-width="3"/>'
    '<rect x="88" y="86" width="44" height="52" rx="10" fill="url(#gold)" stroke="#A8620F" stroke-width="4"/>'
    '<circle cx="110" cy="106" r="8" fill="#6B3A18"/><rect x="106" y="108" width="8" height="18" rx="3" fill="#6B3A18"/>'
    '<path d="M 40 60 C 56 34 84 24 110 24" fill="none" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="8" '
    'stroke-linecap="round"/></g>',
    '<linearGradient id="lid" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#C98A52"/>'
    '<stop offset="1" stop-color="#9A5B2E"/></linearGradient>'
    '<linearGradient id="box" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#B07040"/>'
    '<stop offset="1" stop-color="#7A4420"/></linearGradient>'
    '<linearGradient id="gold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF1B0"/>'
    '<stop offset="0.5" stop-color="#FFC533"/><stop offset="1" stop-color="#D9861A"/></linearGradient>')

CARD = ('<rect x="14" y="8" width="76" height="104" rx="12" fill="url(#face)" stroke="{edge}" stroke-width="5"/>'
        '<rect x="24" y="18" width="56" height="84" rx="8" fill="none" stroke="{inner}" stroke-width="3"/>'
        '<path d="M 52 34 L 58 52 L 77 53 L 62 64 L 67 83 L 52 72 L 37 83 L 42 64 L 27 53 L 46 52 Z" fill="{star}" '
        'stroke="{edge}" stroke-width="3" stroke-linejoin="round"/>'
        '<path d="M 24 26 C 30 18 40 14 52 14" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="5" '
        'stroke-linecap="round"/>')
svg("goals_card_normal_icon", 104, 124,
    f'<g filter="url(#s)">{CARD.format(edge="#0E5A7A", inner="#BFF3FA", star="#FFF6DF")}</g>',
    '<linearGradient id="face" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#5FD6E4"/>'
    '<stop offset="1" stop-color="#1F8FA8"/></linearGradient>')
svg("goals_card_golden_icon", 104, 124,
    f'<g filter="url(#s)">{CARD.format(edge="#A8620F", inner="#FFF1B0", star="#FFF6DF")}</g>',
    '<linearGradient id="face" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#FFE27A"/>'
    '<stop offset="1" stop-color="#E0A21E"/></linearGradient>')
# The tile a goal sits on: a scrap of darker parchment with a torn edge.
svg("paper_card_task_icon", 150, 170,
    '<path d="M 14 10 L 136 10 C 142 10 144 14 143 20 L 140 150 C 140 158 134 162 126 162 L 24 162 C 16 162 10 158 10 150 '
    'L 8 20 C 8 14 10 10 14 10 Z" fill="url(#p)" stroke="#C9A66B" stroke-width="4"/>'
    '<path d="M 20 24 H 130" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"/>',
    '<linearGradient id="p" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FBEBC4"/>'
    '<stop offset="1" stop-color="#EBD09A"/></linearGradient>')
# The little point on the losses' card that shows where they came from.
svg("level_popup_arrow", 64, 34, '<path d="M 4 32 L 32 4 L 60 32 Z" fill="#FFFFFF" stroke="#C9A66B" stroke-width="3"/>')
