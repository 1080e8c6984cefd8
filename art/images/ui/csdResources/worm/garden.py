"""The garden path that the worm crawls along, the hedge that the rows come out from under, and the finish."""

import math
from random import Random

from drawing import svg
from kit import ribbon, text
from landscape import plants
from landscape.paper import CORAL, CREAM, GOLD, INK, WIDTH, box, dot, layer, line, lit, oval, path, polygon, put, shaded

# The ground repeats after this height. Its picture is a little higher, so that two of them overlap.
PERIOD, OVERLAP = 1024, 4
EARTH = "#c39764"


def repeated(art):
    return "".join(put(art, 0, shift) for shift in (-PERIOD, 0, PERIOD))


def bend(y, reach, phase):
    turn = math.tau * y / PERIOD
    return reach + 16 * math.sin(turn + phase) + 9 * math.sin(3 * turn + 2 * phase)


def verge(side, reach, phase, colour, tooth=0):
    """A strip along the left (-1) or right (1) side, with a wavy edge that `tooth` cuts into blades."""
    edge = [(bend(y, reach, phase) + tooth * (0, 1, 0.1, 0.7)[y // 8 % 4], y + (y // 8 % 2) * -tooth) for y in range(-96, PERIOD + 104, 8)]
    outline = [(-40, -96), *edge, (-40, PERIOD + 96)]
    return path(polygon([(x if side < 0 else WIDTH - x, y) for x, y in outline]), colour)


def pebble(colour):
    return oval(1, 2.5, 10, 7, shaded(EARTH, 0.18)) + oval(0, 0, 10, 7, colour) + oval(-2, -2, 5, 3, lit(colour, 0.2))


def litter(rng):
    """Small things on the path, quiet enough never to be taken for a block."""
    art = ""
    for index in range(64):
        x, y = 130 + (index * 0.618 % 1) * (WIDTH - 260), index * PERIOD / 64
        if index % 8 == 0:
            art += put(plants.leaf(rng.choice(("#d9a441", "#a9b061", "#cf8450"))), x, y, 0.62, rng.uniform(0, 360))
        elif index % 4 == 1:
            art += put(pebble(rng.choice(("#d8bb8e", "#b58a5e"))), x, y, rng.uniform(0.6, 1.1), rng.uniform(-20, 20))
        elif index % 4 == 2:
            art += line(f"M{x:.0f} {y:.0f}q{rng.randint(-5, 5)} 18 0 {rng.randint(30, 56)}", shaded(EARTH, 0.07), 4)
        else:
            art += dot(x, y, 3, shaded(EARTH, 0.13)) + dot(x + 11, y + rng.uniform(-9, 9), 2, shaded(EARTH, 0.13))
    return art


def border(rng, side):
    """What grows on a verge."""
    art = ""
    for index in range(16):
        y = (index + rng.uniform(-0.2, 0.2)) * PERIOD / 16
        inset, plant, scale = (
            (0, plants.bush(rng, "#3f8c58"), 1.3),
            (rng.uniform(60, 76), plants.tuft("#4f9a58"), 1.1),
            (rng.uniform(20, 50), plants.flower(rng, "#2b6b48"), 1.35),
            (rng.uniform(30, 60), plants.flower(rng, "#2b6b48"), 1.1),
            (rng.uniform(60, 76), plants.tuft("#4f9a58"), 1),
            (24, plants.lupin(rng.choice(("#a58ad0", "#f29a8a")), "#2b6b48"), 0.75),
            (rng.uniform(40, 60), plants.flower(rng, "#2b6b48"), 1.2),
            (40, plants.toadstool() if index < 8 else plants.clump("#2f7650", 4), 0.8 if index < 8 else 0.5),
        )[(index + 3 * (side > 0)) % 8]
        art += put(plant, inset if side < 0 else WIDTH - inset, y, scale, flip=side > 0)
    return art


def ground():
    rng = Random(5)
    art = box(0, -9, WIDTH, PERIOD + 30, lit(EARTH, 0.07))
    for side, phase in ((-1, 0.4), (1, 2.9)):
        art += verge(side, 230, phase + 0.5, EARTH) + verge(side, 140, phase + 0.2, shaded(EARTH, 0.06))
    art += repeated(litter(rng))
    for side, phase in ((-1, 0.4), (1, 2.9)):
        art += layer(verge(side, 92, phase, "#7cbe64", 11), lift=6)
        art += layer(verge(side, 38, phase + 1, "#5aa860", 9), lift=5, shade=0.25)
        art += repeated(border(rng, side))
    return svg(WIDTH, PERIOD + OVERLAP, art)


def hedge():
    """Its lower edge is 150 from the top; the rest is shadow."""
    rng = Random(8)
    back = "".join(plants.foliage(rng, x, 104 + rng.uniform(-4, 4), 58, 44, "#3f8c58", 10, 7) for x in range(0, WIDTH + 60, 77))
    front = "".join(plants.foliage(rng, x, 66, 66, 62, "#28694a", 11, 8) for x in range(-38, WIDTH + 60, 77))
    shade = f'<g filter="url(#blur-8)">{box(-40, 60, WIDTH + 80, 96, "#1c2b45", opacity=0.35)}</g>'
    return svg(WIDTH, 180, shade + layer(back, lift=4) + layer(box(-9, -9, WIDTH + 18, 60, "#28694a"), front, lift=5))


def goal():
    """A chequered line, and beyond it bunting with a banner."""
    cell = 32
    squares = "".join(
        box(column * cell, 232 + row * cell, cell, cell, INK if (column + row) % 2 else CREAM)
        for column in range(WIDTH // cell)
        for row in range(2)
    )
    bunting = line(f"M0 30Q{WIDTH / 2} 150 {WIDTH} 30", CREAM, 4)
    for index in range(14):
        t = (index + 0.5) / 14
        flag = path("M-21 0H21L0 52Z", (CORAL, GOLD, "#5cbcc8", CREAM)[index % 4])
        bunting += put(flag, WIDTH * t, 30 + 240 * t * (1 - t), 1, 17 * (1 - 2 * t))
    banner = put(ribbon(380, "coral") + text("FINISH", 190, 46, 52, "white"), (WIDTH - 380) / 2, 62)
    return svg(WIDTH, 300, layer(squares, lift=2) + layer(bunting, lift=4) + banner)


def pictures():
    yield "ground", ground()
    yield "hedge", hedge()
    yield "goal", goal()
