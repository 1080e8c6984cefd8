"""Ground and water, drawn in place across the whole picture."""

import math

from .paper import HEIGHT, WIDTH, box, bumps, line, mix, path, polygon, put, spline, wash, within

_BLEED = 60  # Sheets run past the picture, so that their edges and shadows never show at its sides.


class Ridge:
    """A hill whose crest passes through evenly spaced heights."""

    def __init__(self, *heights):
        step = (WIDTH + 2 * _BLEED) / (len(heights) - 1)
        self.crest = spline([(index * step - _BLEED, y) for index, y in enumerate(heights)], 24)
        self.top = min(heights)
        self.outline = polygon([*self.crest, (WIDTH + _BLEED, HEIGHT + _BLEED), (-_BLEED, HEIGHT + _BLEED)])

    def y(self, x):
        return min(self.crest, key=lambda point: abs(point[0] - x))[1]

    def fill(self, top, bottom, depth=240):
        return wash(self.outline, self.top, self.top + depth, top, bottom)

    def grassy(self, rng, top, bottom, blade=16, depth=260):
        """The hill with its crest snipped into grass, which grows taller towards the picture's sides."""
        blades, x = "", -10
        while x < WIDTH + 10:
            height = blade * rng.uniform(0.5, 1.2) * (0.55 + 1.1 * (x / WIDTH * 2 - 1) ** 2)
            lean, half, y = rng.uniform(-0.5, 0.6) * height, blade * 0.3, self.y(x) + 5
            blades += (
                f"M{x - half:.1f} {y:.1f}q0 {-height * 0.6:.1f} {half + lean:.1f} {-height - 5:.1f}"
                f"Q{x + half * 0.6:.1f} {y - height * 0.5:.1f} {x + half:.1f} {y:.1f}Z"
            )
            x += half * rng.choice((1, 1.2, 1.4, 1.6, 2.4))
        return wash(blades + self.outline, self.top, self.top + depth, top, bottom)

    def hedge(self, rng, colour, size):
        """A rounded thicket that peeps over the crest at both sides."""
        points, x = [], -_BLEED
        while x < WIDTH + _BLEED:
            points.append((x, self.y(x) + size * (1.5 - 3 * (x / WIDTH * 2 - 1) ** 2 + rng.uniform(-0.2, 0.2))))
            x += size * rng.uniform(0.8, 1.5)
        return path(bumps(points) + f"V{HEIGHT}H{-_BLEED}Z", colour)

    def surf(self, rng, colour, reach):
        """Foam that laps `reach` beyond the crest."""
        points = [
            (x + rng.uniform(-16, 16), self.y(x) - reach + rng.uniform(-5, 5))
            for x in range(-_BLEED, WIDTH + 2 * _BLEED, 70)
        ]
        return path(bumps(points, 0.9) + f"V{HEIGHT}H{-_BLEED}Z", colour)

    def stand(self, art, x, scale=1, sink=5, flip=False):
        return put(art, x, self.y(x) + sink, scale, flip=flip)

    def row(self, rng, draw, left, right, gap, scale):
        """Things from `draw()` along the crest, about `gap` apart."""
        return "".join(
            self.stand(draw(), x + rng.uniform(-gap, gap) / 3, scale * rng.uniform(0.75, 1.2), 12 * scale + 2)
            for x in range(left, right, gap)
        )

    def strew(self, rng, draw, count, depth, scale=1, margin=WIDTH / 2):
        """Things from `draw()` on the slope, within `margin` of the picture's sides."""
        places = []
        for index in range(count):
            inset = (index + rng.random()) / count * margin
            x = inset if index % 2 else WIDTH - inset
            places.append((self.y(x) + rng.uniform(18, depth), x))
        return "".join(put(draw(), x, y, scale * rng.uniform(0.7, 1.15)) for y, x in sorted(places))

    def contours(self, colour, count, gap, width, opacity):
        """Furrows or ripples that follow the crest and fan out to one side."""
        rows = (
            "M" + "L".join(f"{x:.1f} {y + row * gap * (0.7 + 0.6 * x / WIDTH):.1f}" for x, y in self.crest)
            for row in range(1, count + 1)
        )
        return line("".join(rows), colour, width, opacity)


def mountain(rng, x, y, half, height, colour, shade, cap=None):
    """A peak at (x, y), folded down the middle into a lit and a shaded face."""

    def edge(lean, jitter):
        return [
            (x + lean * (step / 6) ** 1.1 + rng.uniform(-jitter, jitter), y + height * step / 6) for step in range(1, 7)
        ]

    left, right, fold = edge(-half, half / 17), edge(half, half / 17), edge(half / 5, half / 9)
    outline = polygon([*reversed(left), (x - 4, y + 2), (x, y), (x + 4, y + 2), *right])
    snow = ""
    if cap:
        hem = [
            (x + half * step / 11, y + height * (0.27 + 0.045 * (-1) ** step + rng.uniform(-0.03, 0.03)))
            for step in range(-6, 7)
        ]
        snow = path(polygon([(x - half, y - 5), *hem, (x + half, y - 5)]), cap)
    dark = path(polygon([(x, y - 2), *fold, (x + half * 2, y + height), (x + half * 2, y)]), shade, 0.3)
    return path(outline, colour) + within(outline, snow, dark)


def dune(x, y, left, right, colour, shade):
    """A dune with its peak at (x, y) and a slip face that curls away from the light."""
    foot = y + 230
    outline = (
        f"M{x - left} {foot - 80}C{x - left * 0.5} {y + 120} {x - left * 0.25} {y + 8} {x} {y}"
        f"C{x + right * 0.2} {y + 6} {x + right * 0.45} {y + 120} {x + right} {foot - 80}V{HEIGHT}H{x - left}Z"
    )
    face = (
        f"M{x} {y - 2}C{x + 50} {y + 40} {x - 70} {y + 70} {x - 20} {y + 120}"
        f"S{x + 120} {foot - 20} {x + 60} {foot + 90}H{x + right}V{y}Z"
    )
    low = mix(colour, shade, 0.45)
    return wash(outline, y, foot, colour, low) + within(outline, wash(face, y, foot + 90, shade, low))


def swell(rng, y, length, height, colour, deep, foam):
    """A row of cusped waves with a line of foam."""
    x = -_BLEED - rng.uniform(0, length)
    crest = f"M{x:.1f} {y}"
    phase = rng.uniform(0, math.tau)
    while x < WIDTH + _BLEED:
        step = length * rng.uniform(0.85, 1.2)
        x += step
        level = y + math.sin(x / 170 + phase) * height * 0.6
        crest += f"C{x - step * 0.75:.1f} {level + height:.1f} {x - step * 0.3:.1f} {level + height:.1f} "
        crest += f"{x:.1f} {level:.1f}"
    return wash(crest + f"V{HEIGHT}H-300Z", y, y + 130, colour, deep) + line(crest, foam, 1.5 + height / 8)


def glints(rng, x, y, width, height, count, colour, opacity=0.5):
    """Strokes of light on water, centred on x."""
    art = ""
    for row in range(count):
        length = rng.uniform(14, 52)
        art += box(
            x + rng.uniform(-width, width) / 2 - length / 2, y + height * row / count, length, 2.6, colour, 1.3, opacity
        )
    return art
