"""The worm, seen from above as it crawls up the screen, and what it meets on its way."""

import math
from random import Random

from drawing import PALETTE, mix, svg, use
from kit import placed, shadow, slab
from landscape.paper import dot, line, oval, path, put, scallops, within
from landscape.plants import tuft

SKIN, SKIN_LIGHT, SKIN_DEEP = "#ff9d9a", "#ffd2c4", "#e8737f"
EDGE = "#8f3348"
INK, NIGHT = PALETTE["ink"], PALETTE["night"]
# A tile is wider than its slot in the row, so its picture keeps this much clear at each side.
TILE_MARGIN = 18
TILE_SIZE = (217, 148)


def circle(radius):
    return f"M{-radius} 0a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def segment(shape, *marks):
    """A piece of the worm, rounded by the light, with its shadow on the ground."""
    return (
        f'<path d="{shape}" fill="{NIGHT}" opacity="0.3" transform="translate(0 5)" filter="url(#blur-3)"/>'
        + path(shape, SKIN_DEEP)
        + within(shape, put(path(shape, SKIN), -3, -5, 0.95), *marks)
        + line(shape, EDGE, 3.5)
    )


def eye(x, hurt):
    white = oval(x, -17, 15, 17, EDGE) + oval(x, -17, 12.5, 14.5, "#fff")
    if hurt:
        return white + line(f"M{x} -16a2.5 2.5 0 1 1 4 -2a5.5 5.5 0 1 1 -8 -4.5a8.5 9 0 0 1 11 0", INK, 2.6)
    return white + oval(x * 0.92, -20, 7.5, 9, INK) + dot(x * 0.92 - 2.5, -23.5, 3, "#fff")


def head(hurt=False):
    cheeks = oval(-28, 10, 9, 6.5, "#f2687c", 0.75) + oval(28, 10, 9, 6.5, "#f2687c", 0.75)
    smile = "M-13 9Q0 13 13 9Q12 26 0 26Q-12 26 -13 9Z"
    mouth = path(smile, EDGE) + within(smile, oval(0, 26, 9, 7, "#ff8d94")) + line(smile, EDGE, 2.5)
    if hurt:
        mouth = line("M-13 19q4 -6 8.6 0t8.6 0t8.6 0", EDGE, 3.5)
    feeler = line("M13 -40Q15 -54 25 -59", EDGE, 4) + dot(26, -60, 8, EDGE) + dot(26, -60, 5, PALETTE["gold"])
    shine = put(oval(0, 0, 9, 4, SKIN_LIGHT), -31, -22, 1, -55)
    return feeler + put(feeler, 0, 0, flip=True) + segment(circle(44), shine, cheeks) + eye(-15, hurt) + eye(15, hurt) + mouth


def rings(*heights):
    return "".join(line(f"M-40 {y - 9}Q0 {y + 9} 40 {y - 9}", SKIN_DEEP, 3) for y in heights)


def body():
    scarf = line("M-42 -4Q0 20 42 -4", PALETTE["tealDeep"], 21) + line("M-42 -4Q0 20 42 -4", PALETTE["tealLight"], 15)
    spots = "".join(dot(x, 8 - x * x / 150, 2.8, PALETTE["cream"]) for x in (-26, -13, 0, 13, 26))
    return segment(circle(38), rings(28), scarf, spots)


def tail():
    return segment("M-32 -2A32 32 0 0 1 32 -2C32 20 14 42 0 42C-14 42 -32 20 -32 -2Z", rings(10, 25))


def centred(width, height, art):
    return svg(width, height, placed(width / 2, height / 2, art))


def burrow():
    earth = "#8a5c3b"
    crumbs = ((-84, 22, 7), (88, 8, 6), (70, 48, 8), (-58, 56, 5), (-78, -22, 5), (20, 66, 5))
    return (
        f'<g filter="url(#blur-3)">{oval(0, 16, 76, 56, NIGHT, 0.25)}</g>'
        + oval(0, 12, 74, 54, earth)
        + oval(0, 7, 72, 51, mix(earth, "sand", 0.25))
        + oval(0, 9, 56, 39, "#3f2a26")
        + "".join(dot(x, y, size, earth) + dot(x - 1, y - 2, size * 0.7, mix(earth, "sand", 0.3)) for x, y, size in crumbs)
    )


def word_tile():
    width, height = TILE_SIZE
    return svg(width, height, slab(TILE_MARGIN, 14, width - 2 * TILE_MARGIN, 120, "cream", lip=10), (56, 0, 56, 0))


def boulder(rng, x, y, rx, ry):
    stone, deep = mix("#9aa0b3", "#a59a9e", rng.random()), "#555a73"
    angles = [(corner + rng.uniform(-0.15, 0.15)) * math.tau / 8 + 0.4 for corner in range(8)]
    corners = [(rx * math.cos(a) * rng.uniform(1, 1.08), ry * min(0.9, math.sin(a) * rng.uniform(1, 1.08))) for a in angles]
    halves = [((ax + bx) / 2, (ay + by) / 2) for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1])]
    shape = "M{:.1f} {:.1f}".format(*halves[-1])
    shape += "".join("Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*corner, *half) for corner, half in zip(corners, halves)) + "Z"
    side = rng.choice((-1, 1))
    moss = path(scallops(rng, side * rx * 0.45, -ry * 0.9, rx * 0.6, ry * 0.42, 9), "#6fb069")
    crack = line(f"M{-side * rx * 0.4:.1f} {ry}l{side * 5} {-ry * 0.5:.1f}l{-side * 9} -11l{side * 4} -10", deep, 2.6)
    faces = put(path(shape, stone), -rx * 0.08, -ry * 0.26) + put(path(shape, mix(stone, "white", 0.22)), -rx * 0.28, -ry * 0.55, 0.7)
    art = path(shape, mix(stone, deep, 0.55)) + within(shape, faces, moss + crack if rx > 40 else "")
    return put(art + line(shape, mix(deep, "night", 0.4), 3.5), x, y)


def block(width):
    """A heap of boulders as large as a word's tile."""
    rng = Random(width)
    span, count = width - 2 * TILE_MARGIN, round(width / 105)
    step = (span - 112) / (count - 1)
    xs = [TILE_MARGIN + 56 + step * index for index in range(count)]
    art = shadow(TILE_MARGIN, 80, span, 58, 28, 3, 0.35)
    for index in sorted(range(count), key=lambda index: index % 2 == 0):
        tall = (58, 47)[index % 2 == 0] + rng.uniform(-2, 2)
        art += boulder(rng, xs[index], 122 - index % 2 * 2 - tall * 0.9, 58, tall)
    for x in xs[:-1]:
        art += boulder(rng, x + step * 0.58, 114, rng.uniform(24, 30), 21)
    return svg(width, TILE_SIZE[1], art + put(tuft("#4f9a62"), 34, 134, 1.2) + put(tuft("#5fa666"), width - 32, 132, 1))


def heart(lost):
    return svg(56, 56, use("heart", 28, 28, 56, 'filter="url(#faded)" opacity="0.5"' if lost else ""))


def portrait(hurt):
    """The whole worm looking out of its burrow, for the windows."""
    worm = placed(-8, 22, segment(circle(38), rings(2, 18))) + placed(2, -22, body(), 1, 8) + placed(4, -70, head(hurt), 1, -12 if hurt else 6)
    ground = placed(-8, 8, burrow(), 1) + put(tuft("#5c9f5b"), -98, 24, 1.3) + put(tuft("#74b25e"), 92, 34, 1.1)
    lip = "M-64 17A56 39 0 0 0 48 17L60 34Q-8 106 -76 34Z"
    front = within(lip, placed(-8, 8, burrow()))
    return svg(300, 290, placed(154, 188, ground + worm + front, 1.2))


def frames():
    yield "Worm_game_head", centred(112, 144, head())
    yield "Worm_game_body", centred(100, 104, body())
    yield "Worm_game_tail", centred(88, 112, tail())
    yield "Worm_game_burrow", centred(200, 168, burrow())
    yield "Worm_game_tile", word_tile()
    for width in (217, 280, 400):
        yield f"Worm_game_block{width}", block(width)
    yield "Worm_game_heart1", heart(lost=False)
    yield "Worm_game_heart2", heart(lost=True)
    yield "Worm_portrait_glad", portrait(hurt=False)
    yield "Worm_portrait_dizzy", portrait(hurt=True)
    yield "Worm_hand", svg(120, 120, use("hand", 60, 60, 112))
