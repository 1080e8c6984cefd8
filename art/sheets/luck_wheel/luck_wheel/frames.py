"""The three lucky wheels and the strip of days. The rewards on the segments come from the table, not from here."""

from drawing import mix, svg
from kit import box, glyph, hollow, paint, placed, slab, stroke, text
from lucky_wheel import MARGIN, WHEELS, around, circle, cover, face, open_pointer, pointer, polar, rim

FLOOR = (80, 90)
# Where each hangs, how it is turned, and its colour.
FLAGS = ((26, 87, -8, "coralLight"), (70, 76, -19, "gold"), (111, 58, -29, "tealLight"), (149, 32, -40, "cream"))
STARS = ((50, 186, 26), (30, 330, 18), (62, 448, 24))
STAGE = (656, 856)
NIGHT_SKY = mix("tealDeep", "night", 0.55)


def stage():
    """The evening sky behind the wheels."""
    width, height = STAGE
    rays = "".join(
        '<path d="M0 0 {:.1f} {:.1f} {:.1f} {:.1f}Z"/>'.format(*polar(900, angle - 5), *polar(900, angle + 5))
        for angle in range(0, 360, 20)
    )
    light = f'<g fill="var(--tealLight)" opacity="0.1">{rays}</g>' + circle(420, "url(#soft-light)", 'opacity="0.3"')
    body = (
        f'<clipPath id="sky">{box(0, 0, width, height, 26, "white")}</clipPath><g clip-path="url(#sky)">'
        + box(0, 0, width, height, 0, NIGHT_SKY)
        + placed(width / 2, 282, light)
        + bunting()
        + box(0, 0, width, 6, 0, "night", 'opacity="0.6"')
        + "</g>"
    )
    return svg(width, height, body)


def bunting():
    """A string of flags across each upper corner of the stage, with stars below."""
    flags = "".join(
        placed(x, y, f'<path d="M-17 0H17L0 38Z" fill="{paint(colour)}" {stroke(colour, 4)}/>', 1, turn)
        for x, y, turn, colour in FLAGS
    )
    stars = "".join(glyph("spark", x, y, size, "goldLight") for x, y, size in STARS)
    side = f'<path d="M2 88Q100 80 180 2" fill="none" {stroke("cream", 3)}/>{flags}{stars}'
    return f'{side}<g transform="translate({STAGE[0]} 0) scale(-1 1)">{side}</g>'


def mark(body):
    return svg(60, 84, placed(30, 29, body))


def floor(tone):
    return svg(FLOOR[0] + 8, FLOOR[1] + 12, slab(4, 6, *FLOOR, tone, 18, 6))


def spent_floor():
    shade = mix("greyDeep", "ink", 0.3)
    tick = circle(13, "var(--green)", stroke("cream", 2.5), 73, 86) + glyph("tick", 73, 86, 17)
    recess = hollow(4, 8, FLOOR[0], FLOOR[1] - 2, 18, shade, mix(shade, "night", 0.4))
    return svg(FLOOR[0] + 8, FLOOR[1] + 12, recess + tick)


def day_mark(day, colour):
    return svg(56, 68, text("DAY", 28, 13, 20, colour) + text(day, 28, 45, 44, colour, attributes=stroke(colour, 1.2)))


def frames():
    for number, (wheel, tone, tint, picture) in WHEELS.items():
        yield f"luckWheel_face_{number}", around(wheel.face + 2, face(wheel, tone, tint))
        yield f"luckWheel_rim_{number}", around(wheel.rim + MARGIN, rim(wheel, tone, picture))
        yield f"luckWheel_markOpen_{number}", mark(open_pointer(tone))
    yield "luckWheel_stage", stage()
    yield "luckWheel_markClosed", mark(pointer("var(--greyLight)", "inkSoft", "var(--grey)"))
    yield "luckWheel_cover", cover()
    yield "luckWheel_Whitefloor", floor("cream")
    yield "luckWheel_Purple_floor", floor("plum")
    yield "luckWheel_Gray_floor", spent_floor()
    for day in range(1, 8):
        yield f"luckWheel_white{day}", day_mark(day, "white")
        yield f"luckWheel_Brown{day}", day_mark(day, "woodDeep")
