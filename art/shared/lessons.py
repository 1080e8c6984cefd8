"""Scenes from a game, for the how-to-play pages and the help pages. Each is drawn from its upper left corner."""

from collections import Counter

import board
import lucky_wheel
from drawing import use
from facts import ITEM_NAMES, table
from kit import CELL, letter, pill, placed, text, tile

# The level that the lessons play.
ANSWER, GUESS, KEYS = "STAR", "SALT", "RLTEAS"
MULTIPLIER = 1


def judged(guess, answer):
    """The guess as (letter, tone) cells, coloured by the game's rule."""
    unmatched = Counter(wanted for given, wanted in zip(guess, answer) if given != wanted)
    cells = []
    for given, wanted in zip(guess, answer):
        tone = "green" if given == wanted else "orange" if unmatched[given] else "cream"
        unmatched[given] -= tone == "orange"
        cells.append((given, tone))
    return cells


def cell(char, look, x, y, size):
    """A tile of that tone, or a cell that is "empty", "next" to be typed in, "locked" or "revealed"."""
    empty = board.empty_cell()
    cells = {
        "empty": empty,
        "next": empty + placed(-8, -8, board.selector()),
        "locked": board.locked_cell(),
        "revealed": f'{empty}<g opacity="0.75">{board.hint_face()}{letter(char or "A", 65, 65, 88, "white")}</g>',
    }
    if look not in cells:
        return tile(char, look, x, y, size)
    return placed(x - size / 2, y - size / 2, cells[look], size / CELL)


def on_tray(tray, rows, width, size, margin):
    """Rows of cells on a tray; `margin` is the room above the first row and below the last."""
    above, below = margin
    body = tray(width, above + len(rows) * size + below)
    for line, cells in enumerate(rows):
        left = width / 2 - (len(cells) - 1) * size / 2
        y = above + (line + 0.5) * size
        body += "".join(cell(*shown, left + place * size, y, size) for place, shown in enumerate(cells))
    return body


def log(rows, width, size):
    """28 higher than its rows."""
    return on_tray(board.board_tray, rows, width, size, (14, 14))


def input_row(cells, width, size):
    """44 higher than its row."""
    return on_tray(board.input_tray, [cells], width, size, (20, 24))


def keyboard(rows, width, size):
    """44 higher than its rows."""
    return on_tray(board.keyboard_tray, rows, width, size, (20, 24))


def revealed_row():
    """The input row after the guess."""
    return [(char, "revealed" if tone == "green" else "empty") for char, tone in judged(GUESS, ANSWER)]


def greyed_keys():
    """The keyboard after the guess."""
    return [(key, "grey" if key in GUESS and key not in ANSWER else "cream") for key in KEYS]


def counter(words, width):
    """The pill above the board, 56 high."""
    return pill(width) + text(words, width / 2, 28, 30, "white")


def button(item):
    return board.item_button(*board.ITEMS[item])


def challenge_column(width, size):
    """A stage of three words, with the first solved and the second being guessed."""
    return log([judged("MOON", "MOON"), judged("STONE", "SHORT"), [("", "locked")] * 6], width, size)


def wheel(number, radius):
    """One of the three wheels with its real prizes, centred on the origin and stopped on its first segment."""
    measures, tone, tint, hub = lucky_wheel.WHEELS[number]
    segments = [row for row in table("daily_wheel") if row["wheel_id"] == number]
    step = 360 / len(segments)
    body = placed(0, 0, lucky_wheel.face(measures, tone, tint), rotation=-step / 2)
    for place, segment in enumerate(segments):
        body += placed(0, 0, _prize(segment), measures.face / 90, step * place)
    body += lucky_wheel.rim(measures, tone, hub) + placed(0, -measures.rim - 8, lucky_wheel.open_pointer(tone))
    return placed(0, 0, body, radius / measures.rim)


def _prize(segment):
    """On the top segment of a face whose radius is 90."""
    kind, count = segment["reward_id"], segment["reward_num"]
    if kind == MULTIPLIER:
        return text(f"x{count}", 0, -58, 32)
    if kind in ITEM_NAMES:
        return use(ITEM_NAMES[kind], 0, -57, 46)
    return text(count, 0, -67, 22) + use("coin", 0, -41, 22)
