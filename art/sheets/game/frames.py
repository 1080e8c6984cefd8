"""The board: letters, tiles, trays, item buttons and the tips of the guess log."""

import math
import string

from board import ITEMS, board_tray, empty_cell, hint_face, input_tray, item_button, keyboard_tray, selector
from drawing import outline, svg, use
from kit import CELL, RADIUS, box, bubble, icon, placed, sign, stroke, text, tile_face, tile_letter

LETTER_TONES = {"Normal": "cream", "Green": "green", "Yellow": "orange", "Gray": "grey"}
LETTER_HEIGHT = 100
TIPS = {
    "Green": ("green", "Right letter,", "right spot", 30),
    "Orange": ("orange", "In the word,", "wrong spot", 30),
    "White": ("cream", "Not in the word", "(or no more of it)", 25),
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
    yield "game_tile_hint", cell(hint_face())
    yield "game_tile_flash", cell(box(5, 4, 120, 110, RADIUS, "white"))
    yield "game_tile_rim", cell(box(6.5, 5.5, 117, 117, RADIUS - 1.5, "none", stroke("gold", 5)))
    yield "game_tile_selector", svg(146, 146, selector())
    yield "game_tile_spark", sign("spark", 40)
    yield "game_Pieces_Null", cell(empty_cell())


def trays():
    yield "game_tray_board", svg(96, 96, board_tray(96, 96), (40, 40, 40, 40))
    yield "game_tray_input", svg(112, 112, input_tray(112, 112), (44, 44, 44, 44))
    yield "game_tray_keyboard", svg(300, 400, keyboard_tray(300, 400), (44, 44, 44, 44))


def items():
    for name, (tone, picture) in ITEMS.items():
        yield f"game_Button_{name}_Normal", svg(96, 96, item_button(tone, picture))
        yield f"game_Button_{name}_Pressed", svg(96, 96, item_button(tone, picture, True))
        faded = f'<g filter="url(#faded)" opacity="0.8">{picture}</g>'
        yield f"game_Button_{name}_Disabled", svg(96, 96, item_button("disabled", faded))
    yield "game_Items_Num", svg(48, 32, box(1.5, 1.5, 45, 29, 14.5, "coral", stroke("cream", 2.5)))
    price = box(8, 1.5, 68, 29, 14.5, "ink", stroke("cream", 2.5))
    yield "game_Item_Coins", svg(80, 32, price + use("coin", 15, 16, 30))


def tip(tone, first, second, second_size):
    """Stands on the middle of a tile, so it ends in clear space and its tail stops short of the letter.

    It is dark, because all around it are light tiles.
    """
    swatch = placed(18, 28, tile_face(tone), 46 / CELL)
    words = text(first, 180, 35, 27 if tone == "cream" else 30, "cream") + text(second, 180, 69, second_size, "cream")
    return svg(304, 148, bubble(5, 5, 294, 94, 152, paper="night", rim="gold", rim_width=3) + swatch + words)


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
