"""The evening sky and hills in front of which a win is celebrated."""

import math

from drawing import svg
from kit import box, fade

WIDTH, HEIGHT = 400, 200
# Back to front: the colour, the crest's height from the top, its swing and phase, and the pines on it (x, size).
HILLS = (
    ("#4b4888", 52, 20, 0.4, ((58, 26), (78, 34), (300, 24))),
    ("#34376e", 104, 20, 2.9, ((176, 40), (204, 54), (230, 36))),
    ("#222754", 166, 14, 5.2, ((40, 62), (346, 50))),
)


def pine(x, y, size):
    tiers = "".join(f"M0 {top:g}l{half:g} 0.46h{-2 * half:g}Z" for top, half in ((-1, 0.2), (-0.74, 0.28), (-0.48, 0.36)))
    return f'<path d="{tiers}M-0.05 -0.1h0.1v0.3h-0.1Z" transform="translate({x} {y:.1f}) scale({size})"/>'


def hill(colour, level, swing, phase, pines):
    """Its two ends meet, so that a row of them has no seam."""

    def crest(x):
        turn = 2 * math.pi * x / WIDTH
        return level + swing * (math.sin(turn + phase) + 0.25 * math.sin(2 * turn + 2 * phase))

    skyline = "".join(f"L{x} {crest(x):.1f}" for x in range(-4, WIDTH + 8, 4))
    trees = "".join(pine(x, crest(x), size) for x, size in pines)
    return f'<g fill="{colour}"><path d="M-4 {HEIGHT}{skyline}V{HEIGHT}Z"/>{trees}</g>'


def frames():
    sky = fade("sky", (0, "#171b40"), (0.42, "#26336c"), (0.72, "#514a92"), (0.9, "#a9689a"), (1, "#eea283"))
    yield "game_stage_sky", svg(4, 256, sky + box(0, 0, 4, 256, 0, "url(#sky)"))
    yield "game_stage_hills", svg(WIDTH, HEIGHT, "".join(hill(*row) for row in HILLS))
