"""The pieces of the board that both the game's own sheet and the lessons are drawn from."""

from drawing import mix, use
from kit import RADIUS, box, fade, glyph, hollow, placed, shadow, slab, stroke

TRAY_RADIUS = RADIUS + 10


def embossed(name, x, size, tone):
    return glyph(name, x, 48, size, f"{tone}Deep") + glyph(name, x, 45, size, "cream")


ITEMS = {
    "Hint": ("teal", use("hint", 48, 45, 60)),
    "Fill": ("teal", use("fill", 48, 44, 58)),
    "Brush": ("teal", use("brush", 48, 44, 58)),
    "Shuffle": ("teal", embossed("shuffle", 48, 52, "teal")),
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
    """A hint is shown see-through, so its face is darker and its rim brighter than they are meant to look."""
    return box(11, 11, 108, 108, RADIUS - 5, "#146b38", stroke("#a6ffae", 5))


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
    tint = mix("night", "teal", 0.35)
    return box(1.5, 1.5, width - 3, height - 3, TRAY_RADIUS, tint, f'fill-opacity="0.76" {stroke("cream", 3, 0.7)}')


def input_tray(width, height):
    well = hollow(11, 8, width - 22, height - 22, TRAY_RADIUS - 5, "tealDeep", mix("tealDeep", "night", 0.6))
    return slab(4, 1, width - 8, height - 5, "cream", TRAY_RADIUS + 2, 4) + well


def keyboard_tray(width, height):
    floor, wall = mix("woodDeep", "wood", 0.15), mix("woodDeep", "night", 0.4)
    return (
        shadow(4, 4, width - 8, height - 8, TRAY_RADIUS)
        + box(3, 1, width - 6, height - 5, TRAY_RADIUS + 2, "woodDeep")
        + box(4, 2, width - 8, height - 11, TRAY_RADIUS + 1, "url(#lit-wood)")
        + hollow(11, 9, width - 22, height - 24, TRAY_RADIUS - 6, floor, wall)
    )
