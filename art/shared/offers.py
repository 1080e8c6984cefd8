"""What the shop and the offer windows draw alike: a hoard of coins, and the little night scene behind an offer."""

from drawing import mix, svg, use
from kit import RADIUS, TONES, box, fade, glyph, paint, placed, stroke

STAGE_WIDTH, STAGE_HEIGHT = 564, 360
STARS = [(44, 52, 20), (112, 118, 12), (150, 38, 10), (38, 168, 11), (420, 40, 13), (468, 128, 10), (524, 66, 19)]


def hoard(x, y, size):
    """A chest between towers of coins, `size` across."""
    parts = [
        ("coin-stack-7", -37, 14, 25),
        ("coin-stack-7", 37, 8, 25),
        ("coin-stack-5", 38, 26, 24),
        ("coins-chest", 0, -1, 70),
        ("coin-stack-3", -38, 29, 24),
        ("coin-stack-2", -18, 35, 24),
        ("coin-lying", 5, 37, 24),
        ("coin", 25, 29, 22),
    ]
    sparks = glyph("spark", -39, -26, 13, "gold") + glyph("spark", 36, -32, 10, "gold")
    return placed(x, y, "".join(use(*part) for part in parts) + sparks, size / 100)


def stage(tone):
    """Paper hills under stars, in a recess."""
    face, edge = TONES[tone]
    dark = mix(edge, "night", 0.45)
    whole = 0, 0, STAGE_WIDTH, STAGE_HEIGHT, RADIUS
    hills = [
        ("M0 232Q70 178 160 226T350 232 564 196", mix(face, edge, 0.45)),
        ("M0 250Q110 286 250 262T564 258", edge),
        ("M0 316Q120 270 282 276T564 322", dark),
    ]
    scene = box(*whole, "url(#sky)") + "".join(glyph("spark", *star, mix(face, "cream", 0.7)) for star in STARS)
    for ridge, colour in hills:
        scene += f'<path d="{ridge}V{STAGE_HEIGHT}H0Z" fill="{paint(colour)}"/>'
        scene += f'<path d="{ridge}" fill="none" {stroke(mix(colour, "cream", 0.16), 2.5)}/>'
    return svg(
        STAGE_WIDTH,
        STAGE_HEIGHT,
        fade("sky", (0, edge), (0.45, face), (0.7, mix(face, f"{tone}Light", 0.6)))
        + f'<clipPath id="recess">{box(*whole, "white")}</clipPath><g clip-path="url(#recess)">{scene}'
        + box(0, 2, STAGE_WIDTH, STAGE_HEIGHT, RADIUS, "none", stroke(dark, 7))
        + "</g>",
    )
