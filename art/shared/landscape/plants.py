"""Plants, standing on the origin. A tree is about 150 units tall."""

import math

from .paper import CORAL, CREAM, GOLD, dot, line, lit, mix, oval, path, put, ribbon, scallops, shaded, within

BARK = "#7d5640"


def leaf(colour):
    """Forty units long, pointing up, folded along its rib."""
    return path("M0 0C-14 -10 -12 -28 0 -40C12 -28 14 -10 0 0Z", colour) + path(
        "M0 0V-40C12 -28 14 -10 0 0Z", shaded(colour, 0.13)
    )


def foliage(rng, x, y, rx, ry, colour, lobes=11, leaves=9):
    outline = scallops(rng, x, y, rx, ry, lobes)
    light = path(scallops(rng, x - rx * 0.16, y - ry * 0.22, rx * 0.92, ry * 0.86, lobes), colour) + path(
        scallops(rng, x - rx * 0.4, y - ry * 0.52, rx * 0.62, ry * 0.52, lobes - 2), lit(colour, 0.16)
    )
    for index in range(leaves):
        angle, reach = index * 2.4, 0.85 * math.sqrt((index + 0.5) / leaves)
        blade = path("M0 0Q-3.4 -4 0 -9Q3.4 -4 0 0Z", lit(colour, 0.34) if index % 3 else shaded(colour, 0.18))
        light += put(
            blade,
            x + math.cos(angle) * rx * reach,
            y + math.sin(angle) * ry * reach,
            math.sqrt(rx / 60),
            rng.uniform(-60, 60),
        )
    return path(outline, shaded(colour, 0.15)) + within(outline, light)


def tree(rng, colour, bark=BARK):
    return (
        path("M-8 2Q-3 -20 -4 -70H4Q3 -20 8 2Z", bark)
        + foliage(rng, 0, -88, 47, 50, colour)
        + line("M0 -30V-74M0 -46Q-14 -52 -18 -68M0 -54Q12 -60 16 -76", bark, 3.6)
    )


def oak(rng, colour, fruit=None):
    """A tree for the foreground, about 400 units tall."""
    art = foliage(rng, 10, -262, 108, 88, shaded(colour, 0.2), 15, 0)
    art += path(
        "M-36 4Q-14 -16 -15 -80Q-15 -140 -74 -212L-62 -220Q-22 -178 -7 -150L-8 -260H8L11 -162Q34 -186 68 -226"
        "L78 -216Q20 -150 18 -90Q16 -18 40 4Q0 12 -36 4Z",
        BARK,
    )
    art += path("M12 8Q2 -60 8 -118Q24 -166 74 -221L78 -216Q20 -150 18 -90Q16 -18 40 4Z", shaded(BARK, 0.25))
    art += line("M-7 -22Q-4 -44 -6 -62M-4 -84V-108", lit(BARK, 0.22), 2.2)
    for x, y, rx, ry in ((4, -330, 80, 60), (80, -254, 66, 50), (-74, -250, 70, 54), (4, -268, 56, 40)):
        art += foliage(rng, x, y, rx, ry, colour, 13, 13)
    if fruit:
        for x, y in ((-96, -240), (-52, -272), (-30, -344), (34, -326), (16, -256), (70, -270), (106, -238)):
            art += dot(x, y, 7, fruit) + dot(x - 2.2, y - 2.4, 2.2, lit(fruit, 0.6))
    return art


def bush(rng, colour):
    return foliage(rng, 24, -12, 28, 20, shaded(colour, 0.08), 8, 3) + foliage(rng, -10, -18, 36, 27, colour, 9, 6)


def poplar(colour, bark=BARK):
    return (
        path("M0 -160C22 -124 36 -24 0 -18C-36 -24 -22 -124 0 -160Z", colour)
        + path("M0 -160C22 -124 36 -24 0 -18Z", shaded(colour, 0.15))
        + line("M0 2V-30", bark, 5)
        + line("M0 -30V-104M0 -44L-11 -58M0 -60L10 -74M0 -78L-8 -90", bark, 1.8, 0.7)
    )


def pine(rng, colour, snow=None):
    art = path("M-5 3L-4 -30H4L5 3Z", shaded(mix(BARK, colour, 0.4)))
    for tier in range(4):
        half, hem = (46 - tier * 8.5) * rng.uniform(0.94, 1.06), -18 - tier * 31
        top = hem - 62 + tier * 3
        outline = (
            f"M0 {top}Q{half * 0.4} {hem - 22} {half} {hem}Q{half * 0.7} {hem + 6} {half * 0.45} {hem + 1}"
            f"Q0 {hem + 11} {-half * 0.45} {hem + 1}Q{-half * 0.7} {hem + 6} {-half} {hem}"
            f"Q{-half * 0.4} {hem - 22} 0 {top}Z"
        )
        drift = "".join(dot(x, hem - 24 - x / 6, 12, snow) for x in range(-36, 37, 18)) if snow else ""
        if snow:
            drift += path(f"M-50 {hem - 24}H50V{top}H-50Z", snow)
        art += put(path(outline, shaded(colour, 0.3), 0.35 if tier else 0), 0, 4, 1)
        art += path(outline, lit(colour, tier * 0.025))
        art += within(outline, drift, path(f"M0 {top}L5 {hem + 12}H60V{top}Z", "#1f2a4d", 0.17))
    return art


def trunk(rng, colour, half, height):
    """A forest tree whose crown is out of sight."""
    lean = rng.uniform(-22, 22)
    spine = [
        (0, 14, half * 1.9),
        (0, -26, half * 1.2),
        (lean * 0.3, -height * 0.2, half),
        (-lean * 0.4, -height * 0.55, half * 0.88),
        (lean, -height, half * 0.7),
    ]
    art = ""
    for side, level in ((1, rng.uniform(0.5, 0.54)), (-1, rng.uniform(0.56, 0.62))):
        y, reach = -height * level, side * (40 + half * 3)
        art += path(
            f"M0 {y}Q{reach} {y - 50} {reach * 1.2} {y - 330}Q{reach * 0.8} {y - 80} 0 {y - half * 1.5 - 8}Z", colour
        )
    marks = "".join(
        line(
            f"M{rng.uniform(-half, half * 0.4):.1f} {-rng.uniform(0, height):.1f}q3 -20 0 -{rng.randint(30, 70)}",
            lit(colour, 0.13),
            half / 11,
        )
        for _ in range(int(half))
    )
    dark = path(ribbon([(x + width * 1.3, y, width) for x, y, width in spine]), shaded(colour, 0.16))
    return art + path(ribbon(spine), colour) + within(ribbon(spine), marks, dark)


def palm(colour, bark="#96623f"):
    stem = ribbon([(0, 4, 8), (4, -50, 5.5), (14, -104, 4.5), (28, -150, 3.5)])
    rings = "".join(line(f"M-12 {y}l50 5", shaded(bark, 0.22), 1.6) for y in range(-146, 0, 11))
    frond = "M0 0C18 -28 62 -26 84 14L70 4L68 -5L62 1L52 -3L50 -11L44 -4L33 -5L32 -13L26 -4Q12 -4 0 0Z"
    art = path(stem, bark) + within(stem, rings)
    for turn, flip, tone in (
        (38, False, 0.24),
        (-40, True, 0.18),
        (-48, False, 0.1),
        (52, True, 0),
        (-4, False, 0.08),
        (6, True, 0),
    ):
        art += put(path(frond, shaded(colour, tone)), 28, -150, 0.95 - abs(turn) / 260, turn, flip)
    return art + dot(24, -144, 5, shaded(bark, 0.3)) + dot(33, -143, 4.5, shaded(bark, 0.4))


def sprig(colour, pairs=6, slim=False):
    """An arching stem of paired leaves, about 150 units long; with many slim pairs, a fern."""
    art = line("M0 0Q0 -70 30 -130", shaded(colour, 0.12), 2.6)
    for pair in range(1, pairs + 1):
        t = pair / (pairs + 0.4)
        x, y = 30 * t * t, -140 * t + 10 * t * t
        blade = f'<g transform="scale({0.5 if slim else 0.85} 1)">{leaf(colour)}</g>'
        for side in (-1, 1):
            art += put(blade, x, y, 1.05 - t * (0.75 if slim else 0.4), t * 28 + side * (68 if slim else 52))
    return art + put(leaf(colour), 29, -127, 0.35 if slim else 0.65, 28)


def clump(colour, pairs=5, slim=False):
    stems = ((-34, True, 0.8, 0.14), (36, False, 0.78, 0.18), (-8, True, 0.98, 0.06), (8, False, 1.05, 0))
    return "".join(
        put(sprig(shaded(colour, tone), pairs, slim), 0, 0, scale, turn, flip) for turn, flip, scale, tone in stems
    )


def fern(colour):
    return clump(colour, 12, slim=True)


def tuft(colour):
    return path("M-6 0Q-7 -8 -13 -14Q-4 -11 -2 -4Q-3 -14 1 -22Q4 -12 3 -4Q6 -11 13 -14Q8 -7 7 0Z", colour)


def agave(colour):
    return "".join(
        put(
            path("M-6 0Q-11 -36 0 -80Q11 -36 6 0Z", shaded(colour, abs(turn) / 330))
            + path("M0 0V-80Q11 -36 6 0Z", "#1f2a4d", 0.14),
            0,
            0,
            1 - abs(turn) / 260,
            turn,
        )
        for turn in (-72, 70, -48, 46, -24, 22, 0)
    )


def blossom(colour, heart=GOLD, petals=6):
    return "".join(put(oval(0, -6, 3.6, 5.4, colour), 0, 0, 1, 360 * i / petals) for i in range(petals)) + dot(
        0, 0, 3.2, heart
    )


def flower(rng, stem, colours=(CREAM, GOLD, "#f29a8a")):
    lean, height, colour = rng.uniform(-7, 7), rng.uniform(26, 42), rng.choice(colours)
    return (
        line(f"M0 0Q0 {-height / 2} {lean} {-height}", stem, 2)
        + put(leaf(stem), 0, -4, 0.42, rng.choice((-50, 50)))
        + put(blossom(colour, "#e08a2a" if colour == GOLD else GOLD), lean, -height, 0.85, lean * 9)
    )


def lupin(colour, stem):
    buds = "".join(
        oval(
            side * (7 - row * 0.75),
            -50 - row * 8.5,
            6.4 - row * 0.5,
            4.8 - row * 0.2,
            mix(colour, CREAM, row * 0.05) if side < 0 else shaded(colour, 0.1),
        )
        for row in range(8)
        for side in (1, -1)
    )
    return line("M0 0V-108", stem, 2.6) + put(leaf(stem), 0, -10, 0.8, -46) + put(leaf(stem), 0, -20, 0.7, 44) + buds


def toadstool(colour=CORAL):
    cap = "M-26 -24C-26 -54 26 -54 26 -24Q0 -16 -26 -24Z"
    spots = dot(-12, -34, 4.4, CREAM) + dot(4, -41, 3.2, CREAM) + dot(13, -29, 3.6, CREAM) + dot(-1, -27, 2.2, CREAM)
    return (
        path("M-8 0Q-5 -12 -6 -26H6Q5 -12 9 0Q0 4 -8 0Z", "#ecd8b0")
        + path(cap, colour)
        + within(cap, spots, path("M10 -50Q22 -30 6 -16H30V-50Z", "#1f2a4d", 0.15))
    )
