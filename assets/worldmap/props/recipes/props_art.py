"""Drawing helpers for the shared props of the story maps.

A prop is drawn in world units around the middle of its base (x right, y up) and written as an
SVG at 100 pixels a unit with a little room below the base for its shadow. Every shape gets a
two- or three-stop gradient lit from the upper left, an outline in a darker shade of its fill, a
light rim along its top and a darker lip along its bottom.
"""

import colorsys

PX = 100       # pixels per world unit
BELOW = 0.25   # room under the base for the shadow, world units
SIDE = 0.15    # room at each side for outlines


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c * 255))):02X}" for c in rgb)


def shade(hex_colour, lightness=0.0, saturation=0.0):
    """The colour made lighter (positive) or darker (negative) and more or less saturated."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(hex_colour))
    l = max(0.0, min(1.0, l + lightness))
    s = max(0.0, min(1.0, s + saturation))
    return _hex(colorsys.hls_to_rgb(h, l, s))


def weather(hex_colour):
    """The washed-out, greyer tone of a ruin."""
    return shade(hex_colour, -0.06, -0.35)


class Prop:
    def __init__(self, name, width, height):
        self.name, self.width, self.height = name, width, height
        self.defs = []
        self.items = []
        self.count = 0

    # Coordinates: world units around the base's middle to pixels from the picture's top left.
    def x(self, wx):
        return (wx + self.width / 2 + SIDE) * PX

    def y(self, wy):
        return (self.height - wy) * PX

    def pts(self, points):
        return " ".join(f"{self.x(a):.1f},{self.y(b):.1f}" for a, b in points)

    def _gradient(self, colour, vertical=True):
        """A gradient lit from the upper left: light rim, the colour, a darker lip."""
        self.count += 1
        gid = f"g{self.count}"
        x2, y2 = (0.35, 1) if vertical else (1, 0.35)
        stops = [(0, shade(colour, 0.14)), (0.55, colour), (1, shade(colour, -0.12))]
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def _style(self, colour, outline, opacity):
        line = shade(colour, -0.22) if outline is None else outline
        return (f'fill="{self._gradient(colour)}" stroke="{line}" stroke-width="{0.05 * PX:.1f}" '
                f'stroke-linejoin="round" opacity="{opacity}"')

    def shadow(self, width, depth=0.22):
        self.items.append(f'<ellipse cx="{self.x(0):.1f}" cy="{self.y(0.02):.1f}" rx="{width / 2 * PX:.1f}" '
                          f'ry="{depth / 2 * PX:.1f}" fill="#3A2A1E" opacity="0.22"/>')

    def poly(self, points, colour, outline=None, opacity=1):
        self.items.append(f'<polygon points="{self.pts(points)}" {self._style(colour, outline, opacity)}/>')

    def rect(self, left, bottom, width, height, colour, radius=0.08, outline=None, opacity=1, rim=True):
        self.items.append(
            f'<rect x="{self.x(left):.1f}" y="{self.y(bottom + height):.1f}" width="{width * PX:.1f}" '
            f'height="{height * PX:.1f}" rx="{radius * PX:.1f}" {self._style(colour, outline, opacity)}/>')
        if rim and height > 0.15:
            # The light rim on top and the darker lip below.
            self.line([(left + radius, bottom + height - 0.05), (left + width - radius, bottom + height - 0.05)],
                      shade(colour, 0.25), 0.05, 0.8)
            self.line([(left + radius, bottom + 0.05), (left + width - radius, bottom + 0.05)], shade(colour, -0.2),
                      0.05, 0.7)

    def circle(self, cx, cy, r, colour, outline=None, opacity=1):
        self.items.append(f'<circle cx="{self.x(cx):.1f}" cy="{self.y(cy):.1f}" r="{r * PX:.1f}" '
                          f'{self._style(colour, outline, opacity)}/>')

    def ellipse(self, cx, cy, rx, ry, colour, outline=None, opacity=1):
        self.items.append(f'<ellipse cx="{self.x(cx):.1f}" cy="{self.y(cy):.1f}" rx="{rx * PX:.1f}" '
                          f'ry="{ry * PX:.1f}" {self._style(colour, outline, opacity)}/>')

    def line(self, points, colour, width=0.06, opacity=1):
        self.items.append(f'<polyline points="{self.pts(points)}" fill="none" stroke="{colour}" '
                          f'stroke-width="{width * PX:.1f}" stroke-linecap="round" stroke-linejoin="round" '
                          f'opacity="{opacity}"/>')

    def blob(self, cx, cy, r, colour, opacity=1):
        """A soft leafy clump: three overlapping circles."""
        for dx, dy, k in ((-0.45, -0.1, 0.75), (0.45, -0.12, 0.7), (0, 0.2, 0.85)):
            self.circle(cx + dx * r, cy + dy * r, r * k, colour, opacity=opacity)

    def vines(self, points, leaves=True):
        self.line(points, "#1F6B45", 0.07, 0.95)
        if leaves:
            for px, py in points[1:]:
                self.ellipse(px, py, 0.12, 0.07, "#5CB947")

    def rubble(self, left, right, colour="#9C9A92", count=5):
        step = (right - left) / max(1, count - 1)
        for i in range(count):
            cx = left + i * step
            r = 0.12 + 0.06 * ((i * 7) % 3)
            self.ellipse(cx, r * 0.55, r, r * 0.6, colour)

    def svg(self):
        w = (self.width + 2 * SIDE) * PX
        h = (self.height + BELOW) * PX
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:.0f}" height="{h:.0f}" '
                f'viewBox="0 0 {w:.0f} {h:.0f}"><defs>{"".join(self.defs)}</defs>{"".join(self.items)}</svg>\n')

    def pivot(self):
        """The middle of the base, as a share of the picture from its lower left."""
        return [0.5, round(BELOW / (self.height + BELOW), 4)]
