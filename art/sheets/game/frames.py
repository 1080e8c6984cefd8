"""The board: letters, tiles, trays, item buttons and the tips of the guess log."""

import math
import string

from drawing import mix, outline, svg, use
from kit import CELL, RADIUS, box, bubble, fade, glyph, hollow, icon, placed, shadow, sign, slab, stroke, text
from kit import tile_face, tile_letter

LETTER_TONES = {"Normal": "cream", "Green": "green", "Yellow": "orange", "Gray": "grey"}
LETTER_HEIGHT = 100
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
TIPS = {
    "Green": ("green", "Right letter,", "right spot", 26),
    "Orange": ("orange", "In the word,", "wrong spot", 26),
    "White": ("cream", "Not in the word", "(or no more of it)", 20),
}


def letters():
    for char in string.ascii_uppercase:
        left, _, right, _ = outline(char).bounds
        width = 2 * math.ceil((right - left) * 44) + 12
        for prefix, tone in LETTER_TONES.items():
            drawn = tile_letter(char, tone, width / 2, LETTER_HEIGHT / 2)
            yield f"Letter{prefix}_{char}", svg(width, LETTER_HEIGHT, drawn)


def cell(body):
    return svg(CELL, CELL, body)


def tiles():
    for tone in LETTER_TONES.values():
        yield f"game_tile_{tone}", cell(tile_face(tone))
    # A hint is shown see-through, so its face is darker and its rim brighter than they are meant to look.
    yield "game_tile_hint", cell(box(11, 11, 108, 108, RADIUS - 5, "#146b38", stroke("#a6ffae", 5)))
    yield "game_tile_flash", cell(box(5, 4, 120, 110, RADIUS, "white"))
    yield "game_tile_rim", cell(box(6.5, 5.5, 117, 117, RADIUS - 1.5, "none", stroke("gold", 5)))
    halo = box(17, 17, 112, 112, RADIUS - 3, "none", f'{stroke("gold", 8, 0.8)} filter="url(#blur-3)"')
    ring = box(17, 17, 112, 112, RADIUS - 3, "none", stroke("url(#lit-gold)", 6))
    yield "game_tile_selector", svg(146, 146, halo + ring)
    yield "game_tile_spark", sign("spark", 40)
    recess = fade("recess", (0, "night", 0.62), (0.09, "night", 0.42), (1, "night", 0.36))
    edge = fade("edge", (0, "cream", 0.04), (0.8, "cream", 0.12), (1, "cream", 0.3))
    blank = box(9, 9, 112, 112, RADIUS - 3, "url(#recess)", stroke("url(#edge)", 2))
    yield "game_Pieces_Null", cell(recess + edge + blank)


def trays():
    tint = mix("night", "teal", 0.35)
    glass = box(1.5, 1.5, 93, 93, TRAY_RADIUS, tint, f'fill-opacity="0.76" {stroke("cream", 3, 0.7)}')
    yield "game_tray_board", svg(96, 96, glass, (40, 40, 40, 40))

    well = hollow(11, 8, 90, 90, TRAY_RADIUS - 5, "tealDeep", mix("tealDeep", "night", 0.6))
    yield "game_tray_input", svg(112, 112, slab(4, 1, 104, 107, "cream", TRAY_RADIUS + 2, 4) + well, (44, 44, 44, 44))

    rack = (
        shadow(4, 4, 104, 104, TRAY_RADIUS)
        + box(3, 1, 106, 107, TRAY_RADIUS + 2, "woodDeep")
        + box(4, 2, 104, 101, TRAY_RADIUS + 1, "url(#lit-wood)")
        + hollow(11, 9, 90, 88, TRAY_RADIUS - 6, mix("woodDeep", "wood", 0.15), mix("woodDeep", "night", 0.4))
    )
    yield "game_tray_keyboard", svg(112, 112, rack, (44, 44, 44, 44))


def item_button(tone, picture, pressed=False):
    """A cream-rimmed disc, so that it stands out on every landscape."""
    drop = 2 if pressed else 0
    face = slab(8, 6, 80, 80, tone, 40, 2)
    shade = '<circle cx="48" cy="46" r="40" fill="var(--night)" opacity="0.2"/>' if pressed else ""
    return svg(96, 96, slab(3, 1, 90, 92, "cream", 45, 2, pressed) + placed(0, drop, face + shade + picture))


def items():
    for name, (tone, picture) in ITEMS.items():
        yield f"game_Button_{name}_Normal", item_button(tone, picture)
        yield f"game_Button_{name}_Pressed", item_button(tone, picture, True)
        faded = f'<g filter="url(#faded)" opacity="0.8">{picture}</g>'
        yield f"game_Button_{name}_Disabled", item_button("disabled", faded)
    yield "game_Items_Num", svg(48, 32, box(1.5, 1.5, 45, 29, 14.5, "coral", stroke("cream", 2.5)))
    price = box(8, 1.5, 68, 29, 14.5, "ink", stroke("cream", 2.5))
    yield "game_Item_Coins", svg(80, 32, price + use("coin", 15, 16, 30))


def tip(tone, first, second, second_size):
    """Stands on the middle of a tile, so it ends in clear space and its tail stops short of the letter."""
    swatch = placed(16, 33, tile_face(tone), 30 / CELL)
    words = text(first, 143, 33, 23 if tone == "cream" else 26) + text(second, 143, 64, second_size)
    return svg(252, 140, bubble(4, 4, 244, 90, 126) + swatch + words)


def frames():
    yield from letters()
    yield from tiles()
    yield from trays()
    yield from items()
    for name, wording in TIPS.items():
        yield f"game_Tips_{name}_Normal", tip(*wording)
    for number, amount in enumerate(("coins-few", "coins-some", "coins-many"), 1):
        yield f"game_Icon_coin{number}", icon(amount, 72)
    pointer = f'<path d="M4 4H24L14 20Z" fill="var(--gold)" {stroke("goldInk", 3)}/>'
    yield "game_lecel_triangle_1", svg(28, 24, pointer)
