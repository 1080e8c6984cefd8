"""The pieces of the board that both the game's own sheet and the lessons are drawn from."""

import random

from drawing import mix, use
from kit import RADIUS, box, fade, glyph, hollow, placed, shadow, slab, stroke

TRAY_RADIUS = RADIUS + 10
PLANK_HEIGHT = 94


def embossed(name, x, size, tone):
    return glyph(name, x, 48, size, f"{tone}Deep") + glyph(name, x, 45, size, "cream")


ITEMS = {
    "Hint": ("teal", use("hint", 48, 45, 60)),
    "Fill": ("teal", use("fill", 48, 44, 58)),
    "Brush": ("teal", use("brush", 48, 44, 58)),
    "Shuffle": ("teal", embossed("shuffle", 48, 52, "teal")),
    "Pause": ("teal", embossed("pause", 48, 46, "teal")),
    "Record": ("teal", use("book", 48, 44, 56)),
    "Ad": ("plum", embossed("video", 49, 64, "plum") + use("coin", 40.5, 45, 27)),
}


def item_button(tone, picture, pressed=False):
    """A cream-rimmed disc 96 across, so that it stands out on every landscape."""
    drop = 2 if pressed else 0
    face = slab(8, 6, 80, 80, tone, 40, 2)
    shade = '<circle cx="48" cy="46" r="40" fill="var(--night)" opacity="0.2"/>' if pressed else ""
    return slab(3, 1, 90, 92, "cream", 45, 2, pressed) + placed(0, drop, face + shade + picture)


def hint_face():
    """A hint is shown see-through, so its face is darker and its rim brighter than they are meant to look.

    The rim is dashed: the letter is known, but has still to be typed.
    """
    dashes = f'{stroke("#8dffa0", 6)} stroke-dasharray="13 11.96" stroke-dashoffset="-8"'
    return box(9, 9, 112, 112, RADIUS - 3, "#00601c") + box(11, 11, 108, 108, RADIUS - 5, "none", dashes)


def selector():
    """The ring around the next blank; with its glow it is 146 across."""
    halo = box(17, 17, 112, 112, RADIUS - 3, "none", f'{stroke("gold", 8, 0.8)} filter="url(#blur-3)"')
    return halo + box(17, 17, 112, 112, RADIUS - 3, "none", stroke("url(#lit-gold)", 6))


def empty_cell():
    recess = fade("recess", (0, "night", 0.62), (0.09, "night", 0.42), (1, "night", 0.36))
    edge = fade("edge", (0, "cream", 0.04), (0.8, "cream", 0.12), (1, "cream", 0.3))
    return recess + edge + box(9, 9, 112, 112, RADIUS - 3, "url(#recess)", stroke("url(#edge)", 2))


def locked_cell():
    """A shutter over the cell. It is quieter than any tile, so that the eye goes to the row in play."""
    face = mix("tealDeep", "teal", 0.3)
    shutter = (
        fade("shutter", (0, mix(face, "tealLight", 0.16)), (1, face))
        + box(9, 9, 112, 112, RADIUS - 3, mix("tealDeep", "night", 0.55))
        + box(9, 9, 112, 107, RADIUS - 3, "url(#shutter)")
        + box(10.5, 10.5, 109, 104, RADIUS - 4.5, "none", stroke("tealLight", 2, 0.3))
    )
    relief = glyph("lock", 65, 65, 58, mix("tealDeep", "night", 0.45))
    return shutter + relief + glyph("lock", 65, 62, 58, mix("sky", face, 0.3))


def board_tray(width, height):
    glass = fade("glass", (0, mix("night", "teal", 0.34), 0.93), (1, mix("night", "teal", 0.48), 0.93))
    return glass + box(2, 2, width - 4, height - 4, TRAY_RADIUS, "url(#glass)", stroke("cream", 4, 0.9))


def input_tray(width, height):
    well = hollow(11, 8, width - 22, height - 22, TRAY_RADIUS - 5, "tealDeep", mix("tealDeep", "night", 0.6))
    return slab(4, 1, width - 8, height - 5, "cream", TRAY_RADIUS + 2, 4) + well


def plank(x, y, width, height, chance):
    """Its grain runs from side to side, so it bears being stretched."""
    wood = mix("woodDeep", "wood", chance.uniform(0.26, 0.44))
    dark, light = mix(wood, "night", 0.4), mix(wood, "goldLight", 0.4)

    def fibre():
        start, length, bend = chance.uniform(-0.2, 0.7) * width, chance.uniform(0.3, 0.7) * width, chance.uniform(-5, 5)
        course = f"M{x + start:.1f} {y + chance.uniform(8, height - 8):.1f}q{length / 4:.1f} {bend:.1f} {length / 2:.1f} 0"
        ink = stroke(chance.choice((dark, dark, light)), round(chance.uniform(1, 2.4), 1), round(chance.uniform(0.14, 0.3), 2))
        return f'<path d="{course}t{length / 2:.1f} 0" fill="none" {ink}/>'

    seams = box(x, y, width, 2, 0, light, 'opacity="0.35"') + box(x, y + height - 3, width, 3, 0, dark, 'opacity="0.8"')
    return box(x, y, width, height, 0, wood) + "".join(fibre() for _ in range(round(height / 7))) + seams


def keyboard_tray(width, height):
    x, y, across, down, radius = 12, 10, width - 24, height - 27, TRAY_RADIUS - 7
    count, chance = max(1, round(down / PLANK_HEIGHT)), random.Random(4)
    planks = "".join(plank(x, y + row * down / count, across, down / count, chance) for row in range(count))
    walls = box(x - 2, y, across + 4, down + 6, radius, "none", f'{stroke("#2a1410", 12, 0.6)} filter="url(#blur-3)"')
    return (
        shadow(4, 4, width - 8, height - 8, TRAY_RADIUS)
        + box(3, 1, width - 6, height - 5, TRAY_RADIUS + 2, "woodDeep")
        + fade("rim", (0, "#e9bb85"), (1, "#c98f58"))
        + box(4, 2, width - 8, height - 12, TRAY_RADIUS + 1, "url(#rim)")
        + f'<clipPath id="floor">{box(x, y, across, down, radius, "white")}</clipPath>'
        + f'<g clip-path="url(#floor)">{planks}{walls}</g>'
        + box(x, y, across, down, radius, "none", stroke("woodDeep", 2))
    )
