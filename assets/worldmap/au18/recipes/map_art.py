"""Drawing helpers for the story maps' ground and plants, shared by both maps' compose scripts.

A map's ground is one picture in world units (x right, y up), cut into tiles that the map draws
side by side. Everything is drawn at half resolution (50 pixels a unit) and shown at twice the
size: the ground is soft by nature and this keeps a map several screens wide in one atlas page.
"""

import json
import math
import os
import random

PX = 50  # pixels per world unit in the pictures
TILE_OVERLAP = 3  # pixels


class Canvas:
    """The whole ground of a map as SVG elements in world units."""

    def __init__(self, left, top, width, height):
        self.left, self.top, self.width, self.height = left, top, width, height
        self.defs = []
        self.items = []

    def x(self, wx):
        return (wx - self.left) * PX

    def y(self, wy):
        return (self.top - wy) * PX

    def pts(self, points):
        return " ".join(f"{self.x(px):.1f},{self.y(py):.1f}" for px, py in points)

    def smooth(self, points, closed=True):
        """A Catmull-Rom curve through the points as an SVG path."""
        p = [(self.x(a), self.y(b)) for a, b in points]
        n = len(p)
        if n < 3:
            return "M" + " L".join(f"{a:.1f},{b:.1f}" for a, b in p)
        d = f"M{p[0][0]:.1f},{p[0][1]:.1f}"
        count = n if closed else n - 1
        for i in range(count):
            p0 = p[(i - 1) % n] if closed or i > 0 else p[0]
            p1 = p[i]
            p2 = p[(i + 1) % n]
            p3 = p[(i + 2) % n] if closed or i + 2 < n else p2
            c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
            c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
            d += f" C{c1[0]:.1f},{c1[1]:.1f} {c2[0]:.1f},{c2[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}"
        return d + (" Z" if closed else "")

    def gradient(self, gid, stops, x1=0, y1=0, x2=0, y2=1):
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')

    def radial(self, gid, stops):
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}">{s}</radialGradient>')

    def add(self, element):
        self.items.append(element)

    def path(self, d, fill="none", stroke="none", width=0, opacity=1, extra=""):
        self.add(f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width * PX:.1f}" '
                 f'opacity="{opacity}" stroke-linecap="round" stroke-linejoin="round" {extra}/>')

    def ellipse(self, cx, cy, rx, ry, fill, opacity=1):
        self.add(f'<ellipse cx="{self.x(cx):.1f}" cy="{self.y(cy):.1f}" rx="{rx * PX:.1f}" ry="{ry * PX:.1f}" '
                 f'fill="{fill}" opacity="{opacity}"/>')

    def tiles(self, out_dir, prefix, tile_width):
        """Writes the ground as tiles of tile_width units; returns (id, left, top, width, height)."""
        result = []
        count = math.ceil(self.width / tile_width)
        body = "<defs>" + "".join(self.defs) + "</defs>" + "".join(self.items)
        for i in range(count):
            tid = f"{prefix}_ground_{i}"
            w = min(tile_width, self.width - i * tile_width)
            # Each tile reaches a little into its neighbours, so that no seam shows where the
            # filtered edges of two tiles meet.
            pad = TILE_OVERLAP
            vx = i * tile_width * PX - pad
            pw = w * PX + 2 * pad
            svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{pw:.0f}" height="{self.height * PX:.0f}" '
                   f'viewBox="{vx:.0f} 0 {pw:.0f} {self.height * PX:.0f}">{body}</svg>\n')
            with open(os.path.join(out_dir, tid + ".svg"), "w") as f:
                f.write(svg)
            result.append((tid, self.left + i * tile_width - pad / PX, self.top, pw / PX, self.height))
        return result


def blobs(canvas, rng, area, count, radius, colors, opacity=1.0, avoid=()):
    """Round clumps (canopies, bushes) scattered over a polygon's bounding box, skipping spots."""
    xs = [p[0] for p in area]
    ys = [p[1] for p in area]
    placed = 0
    tries = 0
    while placed < count and tries < count * 20:
        tries += 1
        x = rng.uniform(min(xs), max(xs))
        y = rng.uniform(min(ys), max(ys))
        if not inside(area, (x, y)) or any(math.hypot(x - a, y - b) < r for a, b, r in avoid):
            continue
        r = radius * rng.uniform(0.7, 1.3)
        dark, mid, light = colors
        canvas.ellipse(x + 0.08, y - 0.12, r, r * 0.8, "#10301e", 0.35 * opacity)
        canvas.ellipse(x, y, r, r * 0.85, dark, opacity)
        canvas.ellipse(x - r * 0.15, y + r * 0.12, r * 0.75, r * 0.62, mid, opacity)
        canvas.ellipse(x - r * 0.3, y + r * 0.3, r * 0.35, r * 0.25, light, 0.8 * opacity)
        placed += 1


def along(points, step):
    """Points every step units along a polyline."""
    out = []
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        n = max(1, int(math.hypot(bx - ax, by - ay) / step))
        out += [(ax + (bx - ax) * k / n, ay + (by - ay) * k / n) for k in range(n)]
    return out + [points[-1]]


def inside(poly, point):
    x, y = point
    result = False
    n = len(poly)
    for i in range(n):
        ax, ay = poly[i - 1]
        bx, by = poly[i]
        if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
            result = not result
    return result


def waves(canvas, rng, area, count, color="#FFFFFF", avoid=()):
    xs = [p[0] for p in area]
    ys = [p[1] for p in area]
    for _ in range(count * 10):
        if count <= 0:
            break
        x = rng.uniform(min(xs), max(xs))
        y = rng.uniform(min(ys), max(ys))
        if not inside(area, (x, y)) or any(inside(a, (x, y)) for a in avoid):
            continue
        w = rng.uniform(0.4, 0.9)
        d = (f"M{canvas.x(x - w):.1f},{canvas.y(y):.1f} Q{canvas.x(x - w / 2):.1f},{canvas.y(y + 0.12):.1f} "
             f"{canvas.x(x):.1f},{canvas.y(y):.1f} T{canvas.x(x + w):.1f},{canvas.y(y):.1f}")
        canvas.path(d, stroke=color, width=0.07, opacity=0.45)
        count -= 1


def write_json(path, value):
    with open(path, "w") as f:
        json.dump(value, f, indent=1, ensure_ascii=False)
        f.write("\n")
