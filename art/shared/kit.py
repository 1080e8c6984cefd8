"""The shapes that panels, buttons and tiles are cut from.

Lengths are units, y is down, and a colour is a palette name or any SVG paint.
"""

from drawing import PALETTE, mix, outline, svg, use

RADIUS = 24
CELL = 130
CAP_HEIGHT = 0.7

# The face and the lower edge of everything that can be pressed.
TONES = {
    "green": ("green", "greenDeep"),
    "teal": ("teal", "tealDeep"),
    "gold": ("gold", "orangeDeep"),
    "cream": ("cream", "sandDeep"),
    "coral": ("coral", "coralDeep"),
    "plum": ("plum", "plumDeep"),
    "orange": ("orange", "orangeDeep"),
    "disabled": (mix("grey", "greyDeep", 0.45), mix("greyDeep", "ink", 0.35)),
}
# What the light from above turns each face into; white alone would make the dark ones chalky.
LIGHTS = {"green": "#8fdc7c", "teal": "#6fd6dc", "coral": "#ffa184", "plum": "plumLight", "orange": "goldLight"}
LETTER_COLOURS = {"cream": "ink", "green": "white", "orange": "ink", "grey": "#cbc5cb"}
# Letters whose weight lies to one side look centred only when moved, by these ems, towards their open side.
NUDGES = {"B": 0.01, "D": 0.015, "F": 0.02, "J": -0.02, "K": 0.015, "L": 0.02, "P": 0.02, "Q": 0.03, "R": 0.012}


def paint(colour):
    return PALETTE.get(colour, colour)


def box(x, y, width, height, radius, fill, attributes=""):
    place = f'x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}"'
    return f'<rect {place} rx="{radius:g}" fill="{paint(fill)}" {attributes}/>'


def stroke(colour, width, opacity=1):
    return (
        f'stroke="{paint(colour)}" stroke-width="{width:g}" stroke-opacity="{opacity:g}" '
        'stroke-linejoin="round" stroke-linecap="round"'
    )


def placed(x, y, body, scale=1, rotation=0):
    return f'<g transform="translate({x:g} {y:g}) rotate({rotation:g}) scale({scale:g})">{body}</g>'


def fade(name, *stops):
    """A top-to-bottom gradient for url(#name). A stop is (offset, colour) or (offset, colour, opacity)."""
    rows = "".join(
        f'<stop offset="{offset:g}" stop-color="{paint(colour)}" stop-opacity="{rest[0] if rest else 1:g}"/>'
        for offset, colour, *rest in stops
    )
    return f'<linearGradient id="{name}" x2="0" y2="1">{rows}</linearGradient>'


def shadow(x, y, width, height, radius, blur=1, opacity=0.3):
    return box(x, y, width, height, radius, "night", f'opacity="{opacity:g}" filter="url(#blur-{blur})"')


def slab(x, y, width, height, tone, radius=RADIUS, lip=8, pressed=False):
    """A raised piece, `height` including its lower edge. Its shadow reaches 3 units to the sides and 5 below."""
    face, edge = TONES[tone]
    light = LIGHTS.get(tone, "white")
    if pressed:
        sunk = lip / 2
        y, height, lip, face = y + sunk, height - sunk, lip - sunk, mix(face, edge, 0.25)
    name = f"slab-{tone}-{pressed:d}"
    top = height - lip
    return (
        fade(name, (0, mix(face, light, 0.36)), (0.42, face), (1, mix(face, edge, 0.14)))
        + fade(f"{name}-rim", (0, mix(light, "white", 0.3), 0.85), (0.35, light, 0.16), (1, light, 0.2))
        + shadow(x + 0.5, y + 3, width - 1, height - 1, radius)
        + box(x, y, width, height, radius, edge)
        + box(x + 1, y + 1, width - 2, top - 1, radius - 1, f"url(#{name})")
        + box(x + 2.25, y + 2.25, width - 4.5, top - 3.5, radius - 2.25, "none", stroke(f"url(#{name}-rim)", 2.5))
    )


def disc(size, tone, pressed=False):
    """A round slab in a square of `size`; the middle of its face is at (size / 2, size / 2 - 4)."""
    return slab(4, 1, size - 8, size - 6, tone, (size - 8) / 2, 5, pressed)


def hollow(x, y, width, height, radius, floor, wall, depth=4):
    """A recess, whose upper wall is in shade."""
    return box(x, y, width, height, radius, wall) + box(x, y + depth, width, height - depth, radius, floor)


def pill(width):
    """The dark glass under a counter, 56 high."""
    return box(1.5, 1.5, width - 3, 53, 26.5, "night", f'fill-opacity="0.94" {stroke("cream", 3, 0.9)}')


def glyph(name, x, y, size, colour="white"):
    return use(f"glyph-{name}", x, y, size, f'color="{paint(colour)}"')


def letter(char, x, y, size, colour, weight=0.035):
    """A capital centred on (x, y), with `weight` ems added to its strokes."""
    shape = outline(char)
    left, _, right, _ = shape.bounds
    if char == "Q":
        # Its tail would otherwise hang over the tile's lower edge.
        y, size = y - 0.045 * size, 0.92 * size
    x += (NUDGES.get(char, 0) - (left + right) / 2) * size
    return (
        f'<path d="{shape.path}" transform="translate({x:g} {y + CAP_HEIGHT * size / 2:g}) scale({size:g} {-size:g})" '
        f'fill="{paint(colour)}" {stroke(colour, weight)}/>'
    )


def tile_face(tone):
    """A tile in its 130-unit cell: cream, green or orange stand up; grey lies flat, sunk into the tray."""
    if tone == "grey":
        floor = mix("greyDeep", "ink", 0.6)
        return hollow(9, 9, 112, 112, RADIUS - 3, floor, mix(floor, "night", 0.5), 5)
    return slab(5, 4, 120, 120, tone, lip=10)


def tile_letter(char, tone, x, y):
    relief = {"green": "greenDeep", "cream": "white", "orange": mix("orange", "goldLight", 0.6)}
    below = letter(char, x, y + (3 if tone == "green" else 2), 88, relief[tone]) if tone in relief else ""
    return below + letter(char, x, y, 88, LETTER_COLOURS[tone], 0.02 if tone == "grey" else 0.035)


def tile(char, tone, x, y, size=CELL):
    """A lettered tile exactly as the board shows it, centred on (x, y): for tips and help pictures."""
    body = tile_face(tone) + tile_letter(char, tone, 65, 65 if tone == "grey" else 59)
    return placed(x - size / 2, y - size / 2, body, size / CELL)


def bubble(x, y, width, height, tail_x=None, tail=16, paper="#fffdf8", rim="sandDeep", rim_width=2):
    """A speech bubble whose tail hangs below it at `tail_x`; a negative `tail` stands on top instead."""
    shape = f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{RADIUS}"/>'
    if tail_x is not None:
        base = y + height - 1 if tail > 0 else y + 1
        shape += f'<path d="M{tail_x - 16:g} {base:g}l13 {tail:g}q3 {tail / 6:g} 6 0l13 {-tail:g}Z"/>'
    return (
        f'<g fill="var(--night)" opacity="0.35" transform="translate(0 4)" filter="url(#blur-1)">{shape}</g>'
        f'<g fill="{paint(rim)}" {stroke(rim, 2 * rim_width)}>{shape}</g><g fill="{paint(paper)}">{shape}</g>'
    )


def ribbon(width, tone):
    """A title ribbon 112 high with folded tails; the middle of its band is 46 from the top."""
    face, edge = TONES[tone]
    tail = (
        f'<path d="M70 30H6L22 66 6 102H70Z" fill="{mix(face, edge, 0.55)}" {stroke(edge, 5)}/>'
        f'<path d="M42 84 71 103V84Z" fill="{mix(edge, "night", 0.55)}" {stroke(mix(edge, "night", 0.55), 3)}/>'
    )
    stitch = stroke(mix(LIGHTS.get(tone, "white"), "white", 0.3), 2, 0.55)
    return (
        f'{tail}<g transform="translate({width} 0) scale(-1 1)">{tail}</g>'
        + slab(38, 2, width - 76, 92, tone, 14, 6)
        + f'<path d="M54 14H{width - 54}M54 77H{width - 54}" {stitch}/>'
    )


def text(words, x, y, size, colour="ink", anchor="middle", attributes=""):
    """A line of text whose capitals are centred on the height `y`."""
    return (
        f'<text x="{x:g}" y="{y + CAP_HEIGHT * size / 2:g}" font-size="{size:g}" text-anchor="{anchor}" '
        f'fill="{paint(colour)}" {attributes}>{words}</text>'
    )


def button(tone, pressed=False):
    """A document holding the face of a button of any size."""
    return svg(88, 100, slab(4, 1, 80, 93, tone, pressed=pressed), (30, 31, 30, 39))


def icon(name, size):
    """A document holding one shared drawing."""
    return svg(size, size, use(name, size / 2, size / 2, size))


def sign(name, size, colour="white"):
    """A document holding one glyph."""
    return svg(size, size, glyph(name, size / 2, size / 2, size, colour))


def soft_light(size):
    return svg(size, size, f'<circle cx="{size / 2:g}" cy="{size / 2:g}" r="{size / 2:g}" fill="url(#soft-light)"/>')
