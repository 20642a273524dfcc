#!/usr/bin/env python3
"""Writes the pictures, templates, animators and particles of six special card kinds: bubbles,
ladybugs, unstable cards, magnets, magic balls and powered cards. Each kind keeps its files in a
folder of its own under pictures/, templates/ and settings/. Run it from anywhere; it overwrites
what it wrote before.

Pictures are drawn at 100 pixels per field unit (a card is 165 x 250). Light comes from the upper
left: shapes have two- or three-stop gradients, a light rim on top and a darker lip below, and
outlines are a darker shade of the fill. Every kind keeps the card's very large rank readable and
adds a silhouette of its own around it.
"""

from kind_recipe import (CORAL, DEEP_SEA, GOLD, INK, JUNGLE, LAGOON, LEAF, ORCHID, PARCHMENT, WOOD, grad, rgrad,
                         settings, sprite, sprite_sets, svg, template)


def node(name, components=(), position=None, children=(), active=None, scale=None, layer=None, rotation=None):
    n = {"Name": name}
    if active is not None:
        n["Active"] = active
    if layer is not None:
        n["Layer"] = layer
    if position is not None:
        n["Position"] = position
    if rotation is not None:
        n["Rotation"] = rotation
    if scale is not None:
        n["Scale"] = scale
    if components:
        n["Components"] = list(components)
    if children:
        n["Children"] = list(children)
    return n


def card_tree(name, view_kind, face="card_face", rank=True, suit=True, extra=(), under=()):
    """A card body: face, shadows, back, rank and suit, the kind's own parts, trail and click area."""
    children = [
        node("CardShadow", [sprite("card_shadow", -2)], [0.09, -0.11, 0]),
        node("CardShadowBack", [sprite("card_shadow", -2, "BackOnly")], [-0.09, -0.11, 0]),
        node("CardBack", [sprite("card_back", 0, "BackOnly")]),
    ]
    children += list(under)
    if rank:
        children.append(node("CardRank", [sprite("rank_h_2", 2)], [-0.3, 0.43, 0]))
    if suit:
        children.append(node("CardSuit", [sprite("suit_hearts", 2)], [0.3, -0.62, 0]))
    children += list(extra)
    children.append(node("Trail", [{"Kind": "TrailRenderer", "Settings": "card_trail", "SortingOrder": -3}],
                         active=False))
    children.append(node("InteractiveObject", [{"Kind": "BoxCollider2D", "Size": [1.65, 2.5]},
                                               {"Kind": "CardInteractiveObject"}]))
    components = [sprite(face, 0), {"Kind": "SortingGroup"}, sprite_sets(), {"Kind": view_kind}]
    return {"Name": name, "Components": components, "Children": children}


# ---- animator helpers ------------------------------------------------------------------------------

def curve(path, prop, keys, **extra):
    c = {"Path": path, "Property": prop, "Keys": [list(k) for k in keys]}
    c.update(extra)
    return c


def scale_curves(path, keys):
    return [curve(path, "ScaleX", keys), curve(path, "ScaleY", keys)]


def animator(name, triggers, clips, states, default, transitions, params=()):
    value = {
        "Name": name,
        "Parameters": [{"Name": t, "Type": "Trigger"} for t in triggers] + list(params),
        "Clips": clips,
        "States": states,
        "DefaultState": default,
        "Transitions": transitions,
    }
    return value


def on(trigger, to):
    return {"From": "Any", "To": to, "Conditions": [{"Parameter": trigger, "Mode": "If"}]}


def then(src, to):
    return {"From": src, "To": to, "ExitTime": 1}


def particles(kind, name, **fields):
    base = {"Duration": 1, "Looping": False, "PlayOnAwake": False, "Space": "World", "MaxParticles": 40,
            "Gravity": 0, "ShapeRadius": 0.2, "Direction": 90, "Spread": 360, "Additive": True}
    base.update(fields)
    settings(kind, name, base)


# ---- bubbles -----------------------------------------------------------------------------------------

def bubble_svg(r, tint=LAGOON):
    d = 2 * r + 8
    c = r + 4
    defs = rgrad("b", [(0, "#FFFFFF", 0.05), (0.7, tint, 0.18), (0.93, tint, 0.55), (1, DEEP_SEA, 0.7)], 0.5, 0.5, 0.5)
    body = (f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#b)" stroke="#0E7C8C" stroke-opacity="0.55" stroke-width="2"/>'
            f'<path d="M{c - r * 0.62:.1f} {c - r * 0.15:.1f} A{r * 0.66:.1f} {r * 0.66:.1f} 0 0 1 {c - r * 0.1:.1f} '
            f'{c - r * 0.64:.1f}" stroke="#FFFFFF" stroke-opacity="0.9" stroke-width="{max(2, r * 0.12):.1f}" '
            f'fill="none" stroke-linecap="round"/>'
            f'<circle cx="{c + r * 0.38:.1f}" cy="{c + r * 0.42:.1f}" r="{r * 0.1:.1f}" fill="#FFFFFF" opacity="0.6"/>')
    return d, defs, body


def make_bubbles():
    k = "bubbles"
    d, defs, body = bubble_svg(46)
    svg(k, "bubble", d, d, body, defs)
    # A coin for the coin bubbles: gold with a raccoon paw stamped in it.
    defs = grad("c", [(0, "#FFE9A0"), (0.5, GOLD), (1, "#C98A12")])
    body = ('<circle cx="24" cy="24" r="21" fill="url(#c)" stroke="#A8700C" stroke-width="3"/>'
            '<circle cx="24" cy="24" r="14" fill="none" stroke="#FFF1C2" stroke-width="2" opacity="0.8"/>'
            '<ellipse cx="24" cy="28" rx="6" ry="5" fill="#C98A12"/>'
            '<circle cx="17" cy="20" r="2.6" fill="#C98A12"/><circle cx="22" cy="17" r="2.6" fill="#C98A12"/>'
            '<circle cx="27" cy="17" r="2.6" fill="#C98A12"/><circle cx="31" cy="20" r="2.6" fill="#C98A12"/>'
            '<path d="M12 14 A14 14 0 0 1 24 8" stroke="#FFFFFF" stroke-width="3" fill="none" stroke-linecap="round"/>')
    svg(k, "bubble_coin", 48, 48, body, defs)
    # The wrap: a cluster of bubbles that hugs the card's edges and leaves the rank readable.
    defs = rgrad("w", [(0, "#FFFFFF", 0.0), (0.75, LAGOON, 0.22), (0.94, LAGOON, 0.6), (1, DEEP_SEA, 0.75)], 0.5, 0.5, 0.5)
    body = ""
    ring = [(20, 22, 20), (58, 12, 14), (100, 16, 17), (142, 24, 22), (150, 70, 16), (146, 116, 20),
            (152, 160, 15), (144, 204, 22), (104, 234, 16), (62, 236, 19), (22, 226, 22), (14, 180, 16),
            (18, 132, 20), (12, 88, 15), (80, 190, 24), (112, 150, 13), (120, 60, 11)]
    for x, y, r in ring:
        body += (f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#w)" stroke="#0E7C8C" stroke-opacity="0.5" '
                 f'stroke-width="1.6"/><path d="M{x - r * 0.6:.1f} {y - r * 0.1:.1f} A{r * 0.6:.1f} {r * 0.6:.1f} 0 0 1 '
                 f'{x - r * 0.05:.1f} {y - r * 0.6:.1f}" stroke="#FFFFFF" stroke-opacity="0.9" stroke-width="2.4" '
                 f'fill="none" stroke-linecap="round"/>')
    body += ('<rect x="3" y="3" width="159" height="244" rx="15" fill="#BFF3F8" fill-opacity="0.16" stroke="#7FE3EF" '
             'stroke-width="3" stroke-dasharray="2 7" stroke-linecap="round"/>')
    svg(k, "bubbles_wrap", 165, 250, body, defs)
    # The fan's face: lagoon water with a propeller and a bubble stream.
    defs = grad("f", [(0, "#E8FBFD"), (0.55, "#A8EAF2"), (1, "#5CC9D8")])
    defs += grad("hub", [(0, "#FFE9A0"), (1, "#C98A12")])
    body = ('<rect x="2" y="2" width="161" height="246" rx="16" fill="url(#f)" stroke="#0E7C8C" stroke-width="3"/>'
            '<path d="M18 5 H147" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>'
            '<rect x="10" y="10" width="145" height="230" rx="11" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" '
            'stroke-width="2"/>')
    for i, (x, y, r) in enumerate([(34, 40, 9), (52, 24, 6), (128, 36, 7), (140, 58, 5), (30, 206, 6)]):
        body += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" fill-opacity="0.35" stroke="#0E7C8C" stroke-opacity="0.5"/>'
    svg(k, "bubbles_fan_face", 165, 250, body, defs)
    # The fan itself: three rounded coral blades round a gold hub, in a wooden ring.
    defs = grad("bl", [(0, "#FF9A8C"), (0.5, CORAL), (1, "#B0302A")])
    defs += grad("hub", [(0, "#FFE9A0"), (1, "#C98A12")])
    defs += grad("ring", [(0, "#C98A5A"), (0.5, WOOD), (1, "#6A3A18")])
    body = '<circle cx="60" cy="60" r="55" fill="none" stroke="url(#ring)" stroke-width="8"/>'
    for a in (0, 120, 240):
        body += (f'<path transform="rotate({a} 60 60)" d="M60 60 C52 40 48 18 62 12 C78 8 80 34 66 58 Z" '
                 f'fill="url(#bl)" stroke="#8E231E" stroke-width="2.5" stroke-linejoin="round"/>')
    body += ('<circle cx="60" cy="60" r="11" fill="url(#hub)" stroke="#A8700C" stroke-width="2.5"/>'
             '<circle cx="57" cy="57" r="3.5" fill="#FFFFFF" opacity="0.8"/>')
    svg(k, "bubbles_fan_blades", 120, 120, body, defs)
    for name, stops, stroke in [("bubbles_lamp_off", ["#9AA6A8", "#5E6A6C"], "#3E4849"),
                                ("bubbles_lamp_on", ["#FFF3B0", GOLD], "#B07810")]:
        defs = grad("l", [(0, stops[0]), (1, stops[1])])
        body = (f'<circle cx="14" cy="14" r="11" fill="url(#l)" stroke="{stroke}" stroke-width="2.5"/>'
                '<circle cx="10" cy="10" r="3.5" fill="#FFFFFF" opacity="0.75"/>')
        svg(k, name, 28, 28, body, defs)

    # Bubble views: the click area lies on the bubbles' own pointer layer.
    bubbles_animator = animator(
        "bubble_animator", ["Reset", "Appear", "Disappear"],
        [{"Name": "rest", "Length": 0.1},
         {"Name": "wobble", "Length": 1.6, "Loop": True,
          "Curves": [curve("Body", "ScaleX", [(0, 1), (0.8, 1.06), (1.6, 1)]),
                     curve("Body", "ScaleY", [(0, 1), (0.8, 0.95), (1.6, 1)])]},
         {"Name": "pop", "Length": 0.2,
          "Curves": scale_curves("Body", [(0, 1), (0.1, 1.35), (0.2, 0)]) +
          [curve("Body", "Alpha", [(0, 1), (0.2, 0)])]}],
        [{"Name": "Rest", "Clip": "rest"}, {"Name": "Wobble", "Clip": "wobble"}, {"Name": "Pop", "Clip": "pop"}],
        "Rest", [on("Reset", "Rest"), on("Appear", "Wobble"), on("Disappear", "Pop")])
    settings(k, "bubble_animator", bubbles_animator)
    click = node("InteractiveObject", [{"Kind": "CircleCollider2D", "Radius": 0.45}, {"Kind": "CardInteractiveObject"}],
                 layer=8)
    template(k, "EmptyBubbleView", {
        "Name": "EmptyBubbleView",
        "Components": [{"Kind": "SortingGroup"}, {"Kind": "Animator", "Controller": "bubble_animator"},
                       {"Kind": "BubbleView"}],
        "Children": [node("Body", [sprite("bubble", 1, "Both")])]})
    template(k, "CoinBubbleView", {
        "Name": "CoinBubbleView",
        "Components": [{"Kind": "SortingGroup"}, {"Kind": "Animator", "Controller": "bubble_animator"},
                       {"Kind": "CoinBubbleView"}],
        "Children": [node("Body", [sprite("bubble", 2, "Both")]),
                     node("Coin", [sprite("bubble_coin", 1, "Both"),
                                   {"Kind": "ParticleSystem", "Settings": "coin_bubble_sparkle", "SortingOrder": 3}]),
                     click]})
    particles(k, "coin_bubble_sparkle", Duration=3, Looping=True, MaxParticles=12, RateOverTime=4,
              StartLifetime={"Min": 0.5, "Max": 0.9}, StartSpeed={"Min": 0.1, "Max": 0.4},
              StartSize={"Min": 0.08, "Max": 0.18}, StartColor=["#FFF3B0", "#FFFFFF"], ShapeRadius=0.25,
              ColorOverLifetime=[{"Time": 0, "Color": "#FFFFFF"}, {"Time": 1, "Color": "#FFFFFF00"}],
              Sprite="table_sparkle")

    settings(k, "bubbles_card_animator", animator(
        "bubbles_card_animator", ["Reset", "Appear", "Disappear"],
        [{"Name": "wrapped", "Length": 2.4, "Loop": True,
          "Curves": [curve("", "ScaleX", [(0, 1), (1.2, 1.02), (2.4, 1)]),
                     curve("", "ScaleY", [(0, 1), (1.2, 0.985), (2.4, 1)]), curve("", "Alpha", [(0, 1)])]},
         {"Name": "appear", "Length": 0.4, "Curves": scale_curves("", [(0, 0.6), (0.3, 1.08), (0.4, 1)]) +
          [curve("", "Alpha", [(0, 0), (0.2, 1)])]},
         {"Name": "burst", "Length": 0.35, "Curves": scale_curves("", [(0, 1), (0.15, 1.15), (0.35, 1.3)]) +
          [curve("", "Alpha", [(0, 1), (0.35, 0)]), curve("", "Active", [(0, 1), (0.35, 0)])]}],
        [{"Name": "Wrapped", "Clip": "wrapped"}, {"Name": "Appear", "Clip": "appear"},
         {"Name": "Burst", "Clip": "burst"}],
        "Wrapped", [on("Reset", "Wrapped"), on("Appear", "Appear"), on("Disappear", "Burst"),
                    then("Appear", "Wrapped")]))
    template(k, "BubblesCardView", card_tree("BubblesCardView", "BubblesCardView", extra=[
        node("Bubbles", [sprite("bubbles_wrap", 4), {"Kind": "Animator", "Controller": "bubbles_card_animator"}])]))

    settings(k, "bubbles_fan_animator", animator(
        "bubbles_fan_animator", ["Reset", "Activate", "FakeMatch"],
        [{"Name": "idle", "Length": 6, "Loop": True, "Curves": [curve("", "RotationZ", [(0, 0), (6, -360)])]},
         {"Name": "spin", "Length": 1.2, "Curves": [curve("", "RotationZ", [(0, 0), (1.2, -1080)])]},
         {"Name": "wiggle", "Length": 0.5, "Curves": [curve("", "RotationZ", [(0, 0), (0.12, 25), (0.3, -20),
                                                                               (0.5, 0)])]}],
        [{"Name": "Idle", "Clip": "idle"}, {"Name": "Spin", "Clip": "spin"}, {"Name": "Wiggle", "Clip": "wiggle"}],
        "Idle", [on("Reset", "Idle"), on("Activate", "Spin"), on("FakeMatch", "Wiggle"), then("Spin", "Idle"),
                 then("Wiggle", "Idle")]))
    settings(k, "bubbles_lamp_animator", animator(
        "bubbles_lamp_animator", ["Activate"],
        [{"Name": "off", "Length": 0.1, "Curves": [curve("On", "Active", [(0, 0)])]},
         {"Name": "light", "Length": 0.4, "Curves": [curve("On", "Active", [(0, 1)])] +
          scale_curves("", [(0, 1), (0.2, 1.4), (0.4, 1)])},
         {"Name": "lit", "Length": 0.1, "Curves": [curve("On", "Active", [(0, 1)])]}],
        [{"Name": "Off", "Clip": "off"}, {"Name": "Light", "Clip": "light"}, {"Name": "Lit", "Clip": "lit"}],
        "Off", [on("Activate", "Light"), then("Light", "Lit")]))
    lamps = [node(f"Lamp{i}", [{"Kind": "Animator", "Controller": "bubbles_lamp_animator"}],
                  [i * 0.3, 0, 0], [node("Off", [sprite("bubbles_lamp_off", 3)]),
                                    node("On", [sprite("bubbles_lamp_on", 4)], active=False)])
             for i in range(8)]
    fan = node("Fan", position=[0, 0.1, 0], children=[
        node("FanAnimator", [sprite("bubbles_fan_blades", 2), {"Kind": "Animator", "Controller": "bubbles_fan_animator"}],
             [0, 0.2, 0], scale=[1.1, 1.1, 1]),
        node("LampsContainer", position=[0, -0.85, 0], children=lamps)])
    template(k, "BubblesFanCardView", card_tree("BubblesFanCardView", "BubblesFanCardView", face="bubbles_fan_face",
                                                rank=False, suit=False, extra=[fan]))


# ---- ladybugs ----------------------------------------------------------------------------------------

def make_ladybugs():
    k = "ladybugs"
    # The ladybug, seen from above, heading right (+x): the game turns it to face where it flies.
    defs = grad("shell", [(0, "#FF8A7A"), (0.5, CORAL), (1, "#B0302A")], x2=0.2)
    defs += grad("head", [(0, "#5E4A3A"), (1, "#1A100A")])
    body = ('<ellipse cx="38" cy="44" rx="9" ry="3" fill="#2A1A10" transform="rotate(-30 38 44)"/>'
            '<path d="M22 14 l-8 -8 M40 12 l2 -10 M22 66 l-8 8 M40 68 l2 10 M56 16 l8 -9 M56 64 l8 9" '
            f'stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            '<circle cx="70" cy="40" r="12" fill="url(#head)" stroke="#140C06" stroke-width="2.5"/>'
            '<circle cx="74" cy="34" r="3" fill="#FFFFFF"/><circle cx="74" cy="46" r="3" fill="#FFFFFF"/>'
            '<path d="M78 33 l8 -6 M78 47 l8 6" stroke="#1A100A" stroke-width="2.5" stroke-linecap="round"/>'
            '<ellipse cx="38" cy="40" rx="30" ry="27" fill="url(#shell)" stroke="#8E231E" stroke-width="3"/>'
            '<path d="M10 40 H68" stroke="#3A1A10" stroke-width="3"/>'
            '<circle cx="28" cy="24" r="6" fill="#2A1A10"/><circle cx="50" cy="27" r="5" fill="#2A1A10"/>'
            '<circle cx="28" cy="56" r="6" fill="#2A1A10"/><circle cx="50" cy="53" r="5" fill="#2A1A10"/>'
            '<circle cx="16" cy="40" r="0" fill="none"/>'
            '<path d="M18 22 A26 22 0 0 1 44 14" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="4" fill="none" '
            'stroke-linecap="round"/>')
    svg(k, "ladybug", 92, 82, body, defs)
    # Wings spread in flight.
    defs = grad("wing", [(0, "#FFFFFF"), (1, "#BFE8F0")])
    body = ('<ellipse cx="30" cy="18" rx="26" ry="12" fill="url(#wing)" fill-opacity="0.75" stroke="#7FB8C4" '
            'stroke-width="2" transform="rotate(-20 30 18)"/>'
            '<ellipse cx="30" cy="62" rx="26" ry="12" fill="url(#wing)" fill-opacity="0.75" stroke="#7FB8C4" '
            'stroke-width="2" transform="rotate(20 30 62)"/>')
    svg(k, "ladybug_wings", 70, 80, body, defs)
    # Leaves that frame the card while the ladybug plays.
    defs = grad("lf", [(0, "#A7E58F"), (0.5, LEAF), (1, JUNGLE)])
    body = ""
    spots = [(10, 30, -60), (8, 120, -90), (12, 210, -120), (155, 40, 60), (157, 130, 90), (152, 220, 120),
             (60, 6, -10), (108, 8, 15), (58, 244, 190), (110, 242, 165)]
    for x, y, a in spots:
        body += (f'<g transform="translate({x} {y}) rotate({a})"><path d="M0 0 C8 -10 22 -10 30 0 C22 10 8 10 0 0 Z" '
                 f'fill="url(#lf)" stroke="{JUNGLE}" stroke-width="2"/><path d="M2 0 H26" stroke="#D8F5C8" '
                 f'stroke-width="1.5"/></g>')
    svg(k, "ladybug_leaves", 165, 250, body, defs)
    # The landing pad: a round leaf with a dewdrop, where the ladybug sits.
    defs = grad("pad", [(0, "#C8F0B4"), (0.6, LEAF), (1, JUNGLE)])
    body = ('<ellipse cx="40" cy="30" rx="36" ry="26" fill="url(#pad)" stroke="#1F6B45" stroke-width="3"/>'
            '<path d="M8 30 Q40 22 72 30" stroke="#E4F8D8" stroke-width="2.5" fill="none"/>'
            '<circle cx="58" cy="18" r="4" fill="#FFFFFF" opacity="0.8"/>')
    svg(k, "ladybug_pad", 80, 60, body, defs)

    settings(k, "ladybug_card_animator", animator(
        "ladybug_card_animator", ["Reset", "Appear", "Disappear", "Activate", "Land"],
        [{"Name": "rest", "Length": 0.1, "Curves": scale_curves("Leaves", [(0, 1)]) + [curve("Leaves", "Alpha", [(0, 1)])]},
         {"Name": "appear", "Length": 0.5, "Curves": scale_curves("Leaves", [(0, 0.7), (0.35, 1.06), (0.5, 1)]) +
          [curve("Leaves", "Alpha", [(0, 0), (0.3, 1)])]},
         {"Name": "gone", "Length": 0.5, "Curves": scale_curves("Leaves", [(0, 1), (0.5, 1.2)]) +
          [curve("Leaves", "Alpha", [(0, 1), (0.5, 0)])]},
         {"Name": "land", "Length": 0.4, "Curves": scale_curves("Pad", [(0, 1), (0.12, 0.85), (0.4, 1)])},
         {"Name": "leave", "Length": 0.4, "Curves": scale_curves("Pad", [(0, 1), (0.15, 1.15), (0.4, 1)])}],
        [{"Name": "Rest", "Clip": "rest"}, {"Name": "Appear", "Clip": "appear"}, {"Name": "Gone", "Clip": "gone"},
         {"Name": "Land", "Clip": "land"}, {"Name": "Leave", "Clip": "leave"}],
        "Rest", [on("Reset", "Rest"), on("Appear", "Appear"), on("Disappear", "Gone"), on("Land", "Land"),
                 on("Activate", "Leave"), then("Appear", "Rest"), then("Land", "Rest"), then("Leave", "Rest")]))
    template(k, "LadybugCardView", card_tree("LadybugCardView", "LadybugCardView", extra=[
        node("Animator", [{"Kind": "Animator", "Controller": "ladybug_card_animator"}], children=[
            node("Leaves", [sprite("ladybug_leaves", 3)]),
            node("Pad", [sprite("ladybug_pad", 3)], [0.35, 0.72, 0])]),
        node("LandingPad", position=[0.35, 0.74, 0])]))

    settings(k, "ladybug_animator", animator(
        "ladybug_animator", ["Reset", "Start", "Land", "Idle", "FakeMatch"],
        [{"Name": "sit", "Length": 2.4, "Loop": True,
          "Curves": [curve("Wings", "Active", [(0, 0)])] + scale_curves("Body", [(0, 1), (1.2, 1.04), (2.4, 1)])},
         {"Name": "fly", "Length": 0.12, "Loop": True,
          "Curves": [curve("Wings", "Active", [(0, 1)]), curve("Wings", "ScaleY", [(0, 1), (0.06, 0.6), (0.12, 1)])]},
         {"Name": "land", "Length": 0.3, "Curves": [curve("Wings", "Active", [(0, 0)])] +
          scale_curves("Body", [(0, 1.15), (0.3, 1)])},
         {"Name": "shake", "Length": 0.6, "Curves": [curve("Wings", "Active", [(0, 1), (0.6, 0)]),
                                                     curve("Body", "RotationZ", [(0, 0), (0.1, 18), (0.25, -18),
                                                                                 (0.4, 12), (0.6, 0)])]}],
        [{"Name": "Sit", "Clip": "sit"}, {"Name": "Fly", "Clip": "fly"}, {"Name": "Land", "Clip": "land"},
         {"Name": "Shake", "Clip": "shake"}],
        "Sit", [on("Reset", "Sit"), on("Start", "Fly"), on("Land", "Land"), on("Idle", "Sit"),
                on("FakeMatch", "Shake"), then("Land", "Sit"), then("Shake", "Sit")]))
    template(k, "LadybugView", {
        "Name": "LadybugView",
        "Components": [{"Kind": "SortingGroup", "SortingOrder": 95},
                       {"Kind": "Animator", "Controller": "ladybug_animator"}, {"Kind": "LadybugView"}],
        "Children": [node("Body", [sprite("ladybug", 2, "Both")], scale=[0.7, 0.7, 1]),
                     node("Wings", [sprite("ladybug_wings", 1, "Both")], [-0.1, 0, 0], active=False,
                          scale=[0.7, 0.7, 1])]})


# ---- unstable cards ----------------------------------------------------------------------------------

def make_unstable():
    k = "unstable"
    # A face with a swirl in the corner: the card does not keep still.
    defs = grad("u", [(0, "#FFFFFF"), (0.6, PARCHMENT), (1, "#F2E2F8")])
    body = ('<rect x="2" y="2" width="161" height="246" rx="16" fill="url(#u)" stroke="#B39AC8" stroke-width="3"/>'
            '<path d="M18 5 H147" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>')
    for i in range(3):
        r = 12 + i * 9
        body += (f'<path d="M{140 - r} 228 A{r} {r} 0 0 1 140 {228 - r}" stroke="{ORCHID}" stroke-opacity="{0.6 - i * 0.15}" '
                 f'stroke-width="4" fill="none" stroke-linecap="round"/>')
    svg(k, "unstable_face", 165, 250, body, defs)
    for name, up in [("unstable_arrow_up", True), ("unstable_arrow_down", False)]:
        hi, mid, lo = ("#A7E58F", LEAF, JUNGLE) if up else ("#FF9A8C", CORAL, "#8E231E")
        defs = grad("a", [(0, hi), (0.55, mid), (1, lo)])
        pts = "30,4 56,34 42,34 42,58 18,58 18,34 4,34" if up else "30,58 56,28 42,28 42,4 18,4 18,28 4,28"
        body = (f'<polygon points="{pts}" fill="url(#a)" stroke="{lo}" stroke-width="3" stroke-linejoin="round"/>'
                '<path d="M20 12 L30 6" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>'
                if up else
                f'<polygon points="{pts}" fill="url(#a)" stroke="{lo}" stroke-width="3" stroke-linejoin="round"/>'
                '<path d="M22 8 V24" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>')
        svg(k, name, 60, 62, body, defs)
    settings(k, "unstable_arrow_animator", animator(
        "unstable_arrow_animator", [],
        [{"Name": "bob", "Length": 1.0, "Loop": True, "Curves": [curve("", "PositionY", [(0, 0), (0.5, 0.08), (1, 0)])]}],
        [{"Name": "Bob", "Clip": "bob"}], "Bob", []))
    # Each arrow carries its own picture; its texture set rides along on the template.
    arrow = lambda name, up: node(name, position=[0.5, 0.85, 0], children=[
        node(name + "Sprite", [sprite("unstable_arrow_up" if up else "unstable_arrow_down", 3),
                               {"Kind": "Animator", "Controller": "unstable_arrow_animator"},
                               {"Kind": "UnstableCardNoiseTextureSet", "Flag": up,
                                "UpNoiseTexture": {"$sprite": "unstable_arrow_up"},
                                "DownNoiseTexture": {"$sprite": "unstable_arrow_down"}}],
             scale=[0.8, 0.8, 1])])
    template(k, "UnstableCardView", card_tree("UnstableCardView", "UnstableCardView", face="unstable_face", extra=[
        arrow("ArrowUp", True), arrow("ArrowDown", False)]))


# ---- magnets -----------------------------------------------------------------------------------------

def make_magnets():
    k = "magnets"
    # A horseshoe magnet, poles down: coral with silver tips.
    defs = grad("m", [(0, "#FF9A8C"), (0.5, CORAL), (1, "#B0302A")], x2=1, y2=0)
    defs += grad("tip", [(0, "#FFFFFF"), (0.5, "#C9D3D6"), (1, "#7C8A8E")], x2=1, y2=0)
    body = ('<path d="M10 52 V34 A30 30 0 0 1 70 34 V52 H52 V34 A12 12 0 0 0 28 34 V52 Z" fill="url(#m)" '
            'stroke="#8E231E" stroke-width="3" stroke-linejoin="round"/>'
            '<rect x="10" y="52" width="18" height="16" rx="3" fill="url(#tip)" stroke="#5E6A6C" stroke-width="2.5"/>'
            '<rect x="52" y="52" width="18" height="16" rx="3" fill="url(#tip)" stroke="#5E6A6C" stroke-width="2.5"/>'
            '<path d="M16 30 A24 24 0 0 1 40 10" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="4" fill="none" '
            'stroke-linecap="round"/>')
    svg(k, "magnet", 80, 72, body, defs)
    svg(k, "magnet_shadow", 80, 72,
        '<path d="M10 52 V34 A30 30 0 0 1 70 34 V68 H52 V34 A12 12 0 0 0 28 34 V68 H10 Z" fill="#3A2A1E" '
        'fill-opacity="0.3"/>')
    defs = grad("z", [(0, "#FFFFFF"), (1, "#9FE9F3")])
    svg(k, "magnet_spark", 24, 48,
        '<polygon points="14,0 4,26 12,26 8,48 22,18 13,18 20,0" fill="url(#z)" stroke="#1FB5C9" stroke-width="2" '
        'stroke-linejoin="round"/>', defs)
    # A slot plate on the face where the held card lies.
    defs = grad("s", [(0, "#E8E2D6"), (1, "#B8AE9A")])
    svg(k, "magnet_slot", 90, 70,
        '<rect x="3" y="3" width="84" height="64" rx="10" fill="url(#s)" stroke="#8A7E6A" stroke-width="3" '
        'stroke-dasharray="8 5"/>', defs)
    settings(k, "magnet_animator", animator(
        "magnet_animator", ["Appear", "FlyEnd", "Destroy", "Hidden", "Tap"],
        [{"Name": "hidden", "Length": 0.1, "Curves": scale_curves("Magnet", [(0, 0)])},
         {"Name": "appear", "Length": 0.5, "Curves": scale_curves("Magnet", [(0, 0), (0.3, 1.95), (0.5, 1.65)])},
         {"Name": "idle", "Length": 2, "Loop": True,
          "Curves": [curve("Magnet", "RotationZ", [(0, -4), (1, 4), (2, -4)])] + scale_curves("Magnet", [(0, 1.65)])},
         {"Name": "hold", "Length": 0.3, "Curves": scale_curves("Magnet", [(0, 1.65), (0.1, 1.85), (0.3, 1.65)])},
         {"Name": "release", "Length": 0.7, "Curves": scale_curves("Magnet", [(0, 1.65), (0.35, 1.9), (0.7, 1.65)])},
         {"Name": "tap", "Length": 0.45, "Curves": [curve("Magnet", "RotationZ", [(0, 0), (0.1, 14), (0.25, -12),
                                                                                    (0.45, 0)])]}],
        [{"Name": "Hidden", "Clip": "hidden"}, {"Name": "Appear", "Clip": "appear"}, {"Name": "Idle", "Clip": "idle"},
         {"Name": "Hold", "Clip": "hold"}, {"Name": "Release", "Clip": "release"}, {"Name": "Tap", "Clip": "tap"}],
        "Idle", [on("Appear", "Appear"), on("FlyEnd", "Hold"), on("Destroy", "Release"), on("Hidden", "Hidden"),
                 on("Tap", "Tap"), then("Appear", "Idle"), then("Hold", "Idle"), then("Tap", "Idle")],
        params=[{"Name": "FirstIdle", "Type": "Bool"}]))
    particles(k, "magnet_lightning", Duration=0.3, Looping=True, MaxParticles=16, RateOverTime=40,
              StartLifetime={"Min": 0.08, "Max": 0.16}, StartSpeed={"Min": 0, "Max": 0.2},
              StartSize={"Min": 0.25, "Max": 0.45}, StartColor=["#FFFFFF", "#9FE9F3"], ShapeRadius=0.15,
              ColorOverLifetime=[{"Time": 0, "Color": "#FFFFFF"}, {"Time": 1, "Color": "#FFFFFF00"}],
              Sprite="magnet_spark")
    area = node("MagnetArea", [{"Kind": "Animator", "Controller": "magnet_animator"}], [0, -0.45, 0],
                scale=[0.6, 0.6, 1], children=[
                    node("Card", position=[0, -0.55, 0], children=[
                        node("Slot", [sprite("magnet_slot", 3)], scale=[1.4, 1.4, 1]),
                        node("HeldCard", [sprite("card_back", 4)], rotation=[0, 0, 90], scale=[0.6, 0.6, 1],
                             active=False)]),
                    node("Magnet_shadow", [sprite("magnet_shadow", 4)], [0.06, 0.36, 0], scale=[1.65, 1.65, 1]),
                    node("Magnet", [sprite("magnet", 5)], [0, 0.4, 0], scale=[1.65, 1.65, 1], children=[
                        node("Lightning", [{"Kind": "ParticleSystem", "Settings": "magnet_lightning",
                                            "SortingOrder": 6}], [0, -0.5, 0], active=False)])])
    template(k, "MagnetCardView", card_tree("MagnetCardView", "MagnetCardView", extra=[area]))


# ---- magic balls -------------------------------------------------------------------------------------

def make_magic_balls():
    k = "magic_balls"
    defs = grad("mf", [(0, "#4C3A8E"), (0.6, "#2A2466"), (1, "#141040")])
    body = ('<rect x="2" y="2" width="161" height="246" rx="16" fill="url(#mf)" stroke="#0E0A30" stroke-width="3"/>'
            '<rect x="10" y="10" width="145" height="230" rx="11" fill="none" stroke="#C99AF0" stroke-opacity="0.7" '
            'stroke-width="2"/><path d="M18 5 H147" stroke="#8C7AD8" stroke-width="3" stroke-linecap="round"/>')
    for x, y, r in [(26, 30, 2.5), (134, 26, 3), (40, 212, 2), (126, 220, 3), (20, 120, 2), (146, 112, 2.5),
                    (62, 40, 1.8), (104, 204, 1.8)]:
        body += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFF6DF"/>'
    svg(k, "magic_ball_face", 165, 250, body, defs)
    defs = rgrad("orb", [(0, "#FFFFFF", 1), (0.25, "#E6D2FF", 1), (0.7, ORCHID, 1), (1, "#4A1E78", 1)], 0.38, 0.32, 0.7)
    defs += grad("stand", [(0, "#FFE9A0"), (0.5, GOLD), (1, "#A8700C")])
    body = ('<path d="M24 112 Q60 96 96 112 L88 124 H32 Z" fill="url(#stand)" stroke="#8A5A08" stroke-width="3" '
            'stroke-linejoin="round"/>'
            '<circle cx="60" cy="58" r="50" fill="url(#orb)" stroke="#5A2482" stroke-width="3"/>'
            '<path d="M30 40 A34 34 0 0 1 54 18" stroke="#FFFFFF" stroke-opacity="0.85" stroke-width="6" fill="none" '
            'stroke-linecap="round"/>'
            '<path d="M60 38 l5 12 l12 2 l-9 8 l3 12 l-11 -6 l-11 6 l3 -12 l-9 -8 l12 -2 Z" fill="#FFF3B0" '
            'fill-opacity="0.85"/>')
    svg(k, "magic_ball", 120, 128, body, defs)
    particles(k, "magic_ball_idle", Duration=2, Looping=True, MaxParticles=14, RateOverTime=6,
              StartLifetime={"Min": 0.6, "Max": 1.2}, StartSpeed={"Min": 0.1, "Max": 0.35},
              StartSize={"Min": 0.08, "Max": 0.2}, StartColor=["#E6D2FF", "#FFF3B0"], ShapeRadius=0.5,
              ColorOverLifetime=[{"Time": 0, "Color": "#FFFFFF"}, {"Time": 1, "Color": "#FFFFFF00"}],
              Sprite="table_sparkle")
    settings(k, "magic_ball_animator", animator(
        "magic_ball_animator", [],
        [{"Name": "float", "Length": 2.2, "Loop": True,
          "Curves": [curve("Ball", "PositionY", [(0, 0.05), (1.1, 0.16), (2.2, 0.05)])]}],
        [{"Name": "Float", "Clip": "float"}], "Float", []))
    template(k, "MagicBallCardView", card_tree("MagicBallCardView", "MagicBallCardView", face="magic_ball_face",
                                               rank=False, suit=False, extra=[
        node("Animation", [{"Kind": "Animator", "Controller": "magic_ball_animator"}], children=[
            node("Ball", [sprite("magic_ball", 2)], [0, 0.05, 0], scale=[1.05, 1.05, 1]),
            node("ParticleIdle", [{"Kind": "ParticleSystem", "Settings": "magic_ball_idle", "SortingOrder": 4}])])]))


# ---- powered cards -----------------------------------------------------------------------------------

def ivy_svg(seed, side):
    """A vine of ivy along the card's edges; each layer climbs a different way."""
    defs = grad("lv", [(0, "#A7E58F"), (0.5, LEAF), (1, JUNGLE)])
    path = {
        0: "M8 244 C30 200 4 160 24 120 C40 84 10 50 30 8",
        1: "M157 244 C134 206 160 170 140 130 C124 92 156 56 136 8",
        2: "M6 128 C40 110 60 150 82 128 C104 106 130 146 160 124",
    }[side]
    body = (f'<path d="{path}" stroke="#1F6B45" stroke-width="9" fill="none" stroke-linecap="round"/>'
            f'<path d="{path}" stroke="#5CB947" stroke-width="4" fill="none" stroke-linecap="round"/>')
    leaves = {
        0: [(26, 210, -30), (10, 170, 40), (28, 132, -20), (20, 90, 30), (26, 48, -40), (28, 14, 10)],
        1: [(140, 214, 200), (156, 172, 150), (138, 134, 210), (148, 94, 140), (140, 52, 220), (138, 16, 170)],
        2: [(20, 120, -60), (50, 132, 60), (82, 126, -70), (112, 118, 50), (144, 130, -60)],
    }[side]
    for x, y, a in leaves:
        body += (f'<g transform="translate({x} {y}) rotate({a}) scale(1.5)"><path d="M0 0 C-6 -12 0 -22 10 -24 C14 -14 12 -4 0 0 Z" '
                 f'fill="url(#lv)" stroke="{JUNGLE}" stroke-width="2"/><path d="M10 -24 C14 -14 10 -4 2 0 '
                 f'C8 -12 -4 -14 -2 -26 Z" fill="url(#lv)" stroke="{JUNGLE}" stroke-width="2" '
                 f'transform="rotate(60)"/></g>')
    return defs, body


def make_powered():
    k = "powered"
    for i in range(3):
        defs, body = ivy_svg(i, i)
        svg(k, f"ivy_layer_{i + 1}", 165, 250, body, defs)
    defs = grad("dry", [(0, "#E8C890"), (1, WOOD)])
    svg(k, "ivy_dry_leaf", 30, 30,
        '<path d="M4 26 C2 12 12 2 26 4 C28 18 18 28 4 26 Z" fill="url(#dry)" stroke="#6A3A18" stroke-width="2"/>', defs)
    settings(k, "ivy_animator", animator(
        "ivy_animator", ["Appear", "Disappear", "Idle"],
        [{"Name": "idle", "Length": 3, "Loop": True, "Curves": scale_curves("", [(0, 1), (1.5, 1.015), (3, 1)])},
         {"Name": "grow", "Length": 0.6, "Curves": scale_curves("", [(0, 0.4), (0.45, 1.05), (0.6, 1)]) +
          [curve("", "Alpha", [(0, 0), (0.3, 1)])]},
         {"Name": "wither", "Length": 1.0, "Curves": [curve("", "RotationZ", [(0, 0), (0.1, 3), (0.2, -3), (0.3, 0)])]}],
        [{"Name": "Idle", "Clip": "idle"}, {"Name": "Grow", "Clip": "grow"}, {"Name": "Wither", "Clip": "wither"}],
        "Idle", [on("Appear", "Grow"), on("Disappear", "Wither"), on("Idle", "Idle"), then("Grow", "Idle"),
                 then("Wither", "Idle")],
        params=[{"Name": "Layers", "Type": "Int"}]))
    particles(k, "ivy_wither", Duration=0.8, MaxParticles=14, Bursts=[{"Time": 0, "Count": 10}],
              StartLifetime={"Min": 0.6, "Max": 1.0}, StartSpeed={"Min": 0.6, "Max": 1.6},
              StartSize={"Min": 0.18, "Max": 0.3}, StartColor=["#E8C890", "#C98A5A"], Gravity=-2.5,
              ShapeRadius=0.6, Additive=False,
              ColorOverLifetime=[{"Time": 0, "Color": "#FFFFFF"}, {"Time": 1, "Color": "#FFFFFF00"}],
              Sprite="ivy_dry_leaf")
    layers = [node(f"Layer{i + 1}", [sprite(f"ivy_layer_{i + 1}", 3 + i)]) for i in range(3)]
    template(k, "PoweredCardView", card_tree("PoweredCardView", "PoweredCardView", extra=[
        node("Ivy", [{"Kind": "Animator", "Controller": "ivy_animator"}], children=layers + [
            node("Wither", [{"Kind": "ParticleSystem", "Settings": "ivy_wither", "SortingOrder": 7}])])]))


# ---- wild jokers ------------------------------------------------------------------------------------

def wild_hat(tones):
    """A jester's cap of three points over a band, each point a tone of the colour it stands for."""
    defs = grad("band", [(0, "#FFE7A0"), (0.5, GOLD), (1, "#C98A12")])
    body = ""
    tips = [(16, 24), (65, 6), (114, 24)]
    for i, (tx, ty) in enumerate(tips):
        hi, mid, lo = tones[i % len(tones)]
        defs += grad(f"p{i}", [(0, hi), (0.55, mid), (1, lo)], x2=0.3)
        left = 18 + 94 * i / 3
        right = 18 + 94 * (i + 1) / 3
        body += (f'<path d="M{left:.1f} 84 C{left:.1f} 56 {tx - 4} {ty + 26} {tx} {ty} C{tx + 6} {ty + 30} '
                 f'{right:.1f} 58 {right:.1f} 84 Z" fill="url(#p{i})" stroke="{lo}" stroke-width="3" '
                 f'stroke-linejoin="round"/>')
        body += (f'<circle cx="{tx}" cy="{ty}" r="9" fill="url(#band)" stroke="#B07810" stroke-width="2.5"/>'
                 f'<circle cx="{tx - 3}" cy="{ty - 3}" r="3" fill="#FFFFFF" opacity="0.8"/>')
    body += ('<rect x="12" y="80" width="106" height="22" rx="11" fill="url(#band)" stroke="#B07810" stroke-width="3"/>'
             '<path d="M22 85 H108" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="3" stroke-linecap="round"/>'
             '<path d="M65 108 l8 10 l-8 10 l-8 -10 Z" fill="#FFFFFF" stroke="#B07810" stroke-width="2"/>')
    return defs, body


def make_wild_jokers():
    k = "wild_jokers"
    palettes = {
        "wild_joker_neutral": [("#7FE3EF", LAGOON, "#0E7C8C"), ("#C08BE6", ORCHID, "#6A3096"),
                               ("#A7E58F", LEAF, "#2F7A2A")],
        "wild_joker_red": [("#FF9A8C", CORAL, "#B0302A"), ("#FF7A66", "#E8412F", "#B82A1E"),
                           ("#FF9A8C", CORAL, "#B0302A")],
        "wild_joker_black": [("#6E5A4A", INK, "#1A100A"), ("#5E4A3A", "#4A3828", "#24180F"),
                             ("#6E5A4A", INK, "#1A100A")],
    }
    for name, tones in palettes.items():
        defs, body = wild_hat(tones)
        svg(k, name, 130, 132, body, defs)
    tree = card_tree("WildJokerView", "WildJokerView", face="joker_face", rank=False, suit=False, extra=[
        node("CardRank", [sprite("wild_joker_neutral", 2)], [0, 0.1, 0], scale=[1.15, 1.15, 1]),
        node("NormalRankSprite", [sprite("wild_joker_red", 2)], [0, 0.1, 0], scale=[1.15, 1.15, 1], active=False)])
    view = next(c for c in tree["Components"] if c["Kind"] == "WildJokerView")
    view.update({"NeutralSprite": {"$sprite": "wild_joker_neutral"}, "BlackSprite": {"$sprite": "wild_joker_black"},
                 "RedSprite": {"$sprite": "wild_joker_red"}})
    # The joker's own back.
    back = next(c for c in tree["Children"] if c["Name"] == "CardBack")
    back["Components"] = [sprite("joker_back", 0, "BackOnly")]
    template(k, "WildJokerView", tree)


if __name__ == "__main__":
    make_bubbles()
    make_ladybugs()
    make_unstable()
    make_magnets()
    make_magic_balls()
    make_powered()
    make_wild_jokers()
