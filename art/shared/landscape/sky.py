"""What hangs above the horizon. Things are drawn around the origin, to be placed with `put`."""

from .paper import CORAL, CREAM, GOLD, HEIGHT, WIDTH, box, bumps, dot, glow, layer, line, mix, oval, path, put, shaded
from .paper import wash, within


def backdrop(top, horizon, *colours):
    return wash(f"M0 0H{WIDTH}V{HEIGHT}H0Z", top, horizon, *colours)


def halo(radius, colour, opacity=0.12):
    return "".join(dot(0, 0, radius * ring, colour, opacity) for ring in (3.1, 2.2, 1.5))


def sun(radius, colour="#ffe08a"):
    disc = dot(0, 0, radius, colour) + dot(-radius * 0.06, -radius * 0.06, radius * 0.8, mix(colour, CREAM, 0.4))
    return (
        glow(0, 0, radius * 3.1, "#fff8d8", 0.9)
        + halo(radius, "#fffbe6", 0.11)
        + layer(disc, lift=4, shade=0.2, tint="#b0702a")
    )


def moon():
    crescent = path("M14 -48A50 50 0 1 0 47 17A41 41 0 0 1 14 -48Z", "#ffeeb8")
    craters = dot(-30, 2, 6, "#f3d796") + dot(-12, 30, 4.5, "#f3d796") + dot(-27, -20, 3, "#f3d796")
    return halo(50, "#ffe9d0", 0.05) + layer(crescent, craters, lift=5)


def sparkle(colour):
    return path("M0 -10Q1.5 -1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5 -10 0Q-1.5 -1.5 0 -10Z", colour)


def stars(rng, count, bottom):
    """Stars that pale towards `bottom`."""
    art = ""
    for index in range(count):
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, bottom)
        star = sparkle("#ffeeb8") if index % 6 == 0 else dot(0, 0, 2.2, CREAM)
        art += put(star, x, y, rng.uniform(0.5, 1), opacity=round(1 - 0.8 * (y / bottom) ** 2, 2))
    return art


_CLOUD_TOPS = (
    [(-112, 0), (-82, -24), (-36, -46), (40, -40), (84, -20), (116, 0)],
    [(-130, 0), (-96, -18), (-52, -30), (6, -40), (66, -26), (104, -14), (132, 0)],
    [(-84, 0), (-54, -26), (14, -34), (58, -20), (86, 0)],
)


def cloud(kind, colour="#fffaf0", under="#d9ecee"):
    top = _CLOUD_TOPS[kind]
    left, right = top[0][0], top[-1][0]
    outline = bumps(top) + f"Q{right} 7 {right - 12} 7H{left + 12}Q{left} 7 {left} 0Z"
    belly = bumps([(left * 0.6, 9), (left * 0.25, -6), (right * 0.25, -12), (right * 0.65, -8), (right + 8, 0)], 0.62)
    return path(outline, colour) + within(outline, path(belly + "V12Z", under))


def clouds(places, colour="#fffaf0", under="#d9ecee"):
    """A sheet of clouds at (x, y, scale) places."""
    art = (put(cloud(index % 3, colour, under), *place) for index, place in enumerate(places))
    return layer(*art, lift=6, shade=0.18)


def cloud_bank(rng, y, colour):
    """Heaped cloud along the horizon, highest at the sides."""
    points, x = [], -60
    while x < WIDTH + 140:
        points.append((x, y - 110 * (x / WIDTH * 2 - 1) ** 2 + rng.uniform(-14, 14)))
        x += rng.uniform(48, 104)
    return layer(path(bumps(points) + f"V{y + 300}H-60Z", colour), shade=0.1)


def bird(colour, beat=1):
    """`beat` runs from 1 (wings up) to -1 (wings down)."""
    tip, bend = -8 * beat, -7 - 4 * beat
    return path(f"M-17 {tip}Q-7 {bend} 0 -1Q7 {bend} 17 {tip}Q7 {bend + 6} 0 4Q-7 {bend + 6} -17 {tip}Z", colour)


def flock(colour):
    places = ((0, 0, 1, 1), (44, -24, 0.75, 0.3), (70, 12, 0.6, 0.8))
    return "".join(put(bird(colour, beat), x, y, scale, -8) for x, y, scale, beat in places)


def balloon(colour=CORAL):
    envelope = "M-11 52C-20 34 -44 22 -44 -8A44 44 0 0 1 44 -8C44 22 20 34 11 52Z"
    gores = oval(0, 0, 30, 56, CREAM) + oval(0, 0, 13, 56, colour)
    shade = path("M14 -54C44 -20 30 24 0 56H60V-54Z", shaded(colour, 0.7), 0.2)
    return (
        line("M-9 52L-7 67M9 52L7 67", "#6b4a3a", 1.3)
        + glow(0, 58, 12, GOLD, 0.8)
        + path(envelope, colour)
        + within(envelope, gores, box(-20, 45, 40, 8, GOLD), shade)
        + box(-9, 66, 18, 13, "#a9744a", 3)
        + box(-10.5, 65, 21, 4, "#82563a", 2)
    )
