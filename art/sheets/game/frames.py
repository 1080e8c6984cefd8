"""The board: letters, tiles, trays, item buttons and the tips of the guess log."""

import math
import string

from board import ITEMS, board_tray, empty_cell, hint_face, input_tray, item_button, keyboard_tray, selector
from drawing import outline, svg, use
from kit import CELL, RADIUS, box, bubble, icon, placed, sign, stroke, text, tile_face, tile_letter

LETTER_TONES = {"Normal": "cream", "Green": "green", "Yellow": "orange", "Gray": "grey"}
LETTER_HEIGHT = 100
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
    yield "game_tile_hint", cell(hint_face())
    yield "game_tile_flash", cell(box(5, 4, 120, 110, RADIUS, "white"))
    yield "game_tile_rim", cell(box(6.5, 5.5, 117, 117, RADIUS - 1.5, "none", stroke("gold", 5)))
    yield "game_tile_selector", svg(146, 146, selector())
    yield "game_tile_spark", sign("spark", 40)
    yield "game_Pieces_Null", cell(empty_cell())


def trays():
    yield "game_tray_board", svg(96, 96, board_tray(96, 96), (40, 40, 40, 40))
    yield "game_tray_input", svg(112, 112, input_tray(112, 112), (44, 44, 44, 44))
    yield "game_tray_keyboard", svg(112, 112, keyboard_tray(112, 112), (44, 44, 44, 44))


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
