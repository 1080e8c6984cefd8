"""Cutting and stacking paper. Every function returns SVG text; y points down and light comes from the upper left."""

import math
import zlib

from drawing import PALETTE, mix

WIDTH, HEIGHT = 768, 1800
CREAM, INK, GOLD, ORANGE = (PALETTE[name] for name in ("cream", "ink", "gold", "orange"))
CORAL = mix("coral", "orange", 0.16)


def lit(colour, amount=0.2):
    """Light is warm, and brightens a dark colour without greying it."""
    bright = bytes(min(255, round(channel * 1.9)) for channel in bytes.fromhex(colour[1:]))
    return mix(colour, mix("#" + bright.hex(), "#fff3a0", 0.5), amount)


def shaded(colour, amount=0.2):
    """Shade is cool."""
    return mix(colour, "#1f2a4d", amount)


def path(outline, fill, opacity=1):
    return f'<path d="{outline}" fill="{fill}" opacity="{opacity}"/>'


def line(outline, colour, width, opacity=1):
    return (
        f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width:.2f}" opacity="{opacity}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def oval(x, y, rx, ry, fill, opacity=1):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.2f}" ry="{ry:.2f}" fill="{fill}" opacity="{opacity:.2f}"/>'


def dot(x, y, radius, fill, opacity=1):
    return oval(x, y, radius, radius, fill, opacity)


def box(x, y, width, height, fill, radius=0, opacity=1):
    return (
        f'<rect x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" height="{height:.1f}" rx="{radius}" fill="{fill}" '
        f'opacity="{opacity}"/>'
    )


def put(art, x, y, scale=1, turn=0, flip=False, opacity=1):
    """Places something that was drawn standing on the origin."""
    scales = f"{-scale if flip else scale:.3f} {scale:.3f}"
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({scales})" opacity="{opacity}">{art}</g>'


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def spline(points, steps=14):
    """Points along a smooth curve through the given ones."""
    padded = [points[0], *points, points[-1]]
    curve = []
    for quad in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            curve.append(
                tuple(
                    b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                    for a, b, c, d in zip(*quad)
                )
            )
    return [*curve, points[-1]]


def ribbon(points):
    """The outline of a road, stream or trunk through (x, y, half width) points."""
    curve = spline(points)
    return polygon([(x - half, y) for x, y, half in curve] + [(x + half, y) for x, y, half in reversed(curve)])


def scallops(rng, x, y, rx, ry, lobes):
    """The outline of a leafy mass: an ellipse edged with uneven lobes."""
    start = rng.uniform(0, math.tau)
    corners = []
    for lobe in range(lobes):
        angle = start + (lobe + rng.uniform(-0.22, 0.22)) * math.tau / lobes
        reach = rng.uniform(0.93, 1.04)
        corners.append((x + math.cos(angle) * rx * reach, y + math.sin(angle) * ry * reach))
    return "M{:.1f} {:.1f}".format(*corners[0]) + _arcs([*corners, corners[0]], 0.6) + "Z"


def bumps(points, roundness=0.58):
    """An open outline that bulges between its points, which run from left to right."""
    return "M{:.1f} {:.1f}".format(*points[0]) + _arcs(points, roundness)


def _arcs(points, roundness):
    radii = (math.dist(a, b) * roundness for a, b in zip(points, points[1:]))
    return "".join(f"A{r:.1f} {r:.1f} 0 0 1 {x:.1f} {y:.1f}" for r, (x, y) in zip(radii, points[1:]))


def _name(*content):
    """An id that follows from what it names, so that equal definitions agree and exports repeat."""
    return f"n{zlib.crc32(repr(content).encode()):x}"


def wash(outline, top, bottom, *colours):
    """A shape that runs through the colours between two heights."""
    name = _name(top, bottom, colours)
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.3f}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return (
        f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" x2="0" '
        f'y1="{top:.0f}" y2="{bottom:.0f}">{stops}</linearGradient>' + path(outline, f"url(#{name})")
    )


def glow(x, y, radius, colour, opacity):
    name = _name("glow", colour)
    stops = "".join(
        f'<stop offset="{i / 8}" stop-color="{colour}" stop-opacity="{(1 - i / 8) ** 2:.3f}"/>' for i in range(9)
    )
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + dot(x, y, radius, f"url(#{name})", opacity)


def within(outline, *art):
    name = _name(outline)
    return f'<clipPath id="{name}"><path d="{outline}"/></clipPath><g clip-path="url(#{name})">{"".join(art)}</g>'


def layer(*art, lift=8, shade=0.38, rim=0.22, tint="#1c2b45"):
    """One sheet of paper: its cut edge catches the light and it casts a soft shadow on the sheets behind."""
    name = _name(lift, shade, rim, tint)
    return f"""<filter id="{name}" filterUnits="userSpaceOnUse" x="-500" y="-500" width="1800" height="2400"
        color-interpolation-filters="sRGB">
      <feGaussianBlur in="SourceAlpha" stdDeviation="{lift}"/>
      <feOffset dx="{lift * 0.5}" dy="{lift * 0.1}" result="blur"/>
      <feFlood flood-color="{tint}" flood-opacity="{shade}"/>
      <feComposite in2="blur" operator="in" result="shadow"/>
      <feOffset in="SourceAlpha" dy="2" result="inner"/>
      <feFlood flood-color="#fffbe8" flood-opacity="{rim}"/>
      <feComposite in2="inner" operator="out"/>
      <feComposite in2="SourceGraphic" operator="atop" result="sheet"/>
      <feMerge><feMergeNode in="shadow"/><feMergeNode in="sheet"/></feMerge>
    </filter><g filter="url(#{name})">{"".join(art)}</g>"""


def document(art, view=(0, 0, WIDTH, HEIGHT), size=None):
    """A whole SVG that shows the `view` (left, top, width, height) of the art, `size` units large."""
    width, height = size or view[2:]
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{" ".join(map(str, view))}">{art}</svg>'
    )
