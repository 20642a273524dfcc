"""What the special card kinds' recipes share: the table's palette, the writers of pictures,
templates and settings into a folder per kind, gradients and the parts of a card template."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

LAGOON, DEEP_SEA, LEAF, JUNGLE = "#1FB5C9", "#0E5A7A", "#5CB947", "#1F6B45"
SAND, PARCHMENT, WOOD, GOLD = "#F6DFA4", "#FFF6DF", "#9A5B2E", "#FFC533"
CORAL, ORCHID, INK = "#F0564A", "#9B59D0", "#3A2A1E"


def out(*parts):
    path = os.path.join(ROOT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def svg(kind, name, w, h, body, defs=""):
    with open(out("pictures", kind, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        if defs:
            f.write(f"<defs>{defs}</defs>\n")
        f.write(body + "\n</svg>\n")


def grad(gid, stops, x2=0, y2=1, x1=0, y1=0):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def rgrad(gid, stops, cx=0.35, cy=0.3, r=0.75):
    """A radial gradient; a stop is (offset, colour) or (offset, colour, opacity)."""
    def stop(o, c, *a):
        return f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a[0]}"/>' if a else f'<stop offset="{o}" stop-color="{c}"/>'
    s = "".join(stop(*st) for st in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def template(kind, name, tree):
    with open(out("templates", kind, name + ".json"), "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def settings(kind, name, value):
    with open(out("settings", kind, name + ".json"), "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def sprite(name, order=1, facing="FrontOnly", **extra):
    c = {"Kind": "SpriteRenderer", "Sprite": {"$sprite": name}, "Facing": facing, "SortingOrder": order}
    c.update(extra)
    return c


_SETS = None


def sprite_sets():
    """The rank and suit pictures of the plain card template, as every card kind lists them."""
    global _SETS
    if _SETS is None:
        with open(os.path.join(ROOT, "templates", "CardView.json")) as f:
            plain = json.load(f)
        _SETS = next(c for c in plain["Components"] if c["Kind"] == "CardSpriteSetsContainer")
    return _SETS
