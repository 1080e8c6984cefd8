"""Scenes from a game, for the how-to-play pages and the help pages. Each is drawn from its upper left corner."""

import math
from collections import Counter

from board import ITEMS, board_tray, empty_cell, hint_face, input_tray, item_button, keyboard_tray, selector
from drawing import mix, use
from facts import ITEM_NAMES, table
from kit import CELL, box, letter, paint, placed, stroke, text, tile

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
    extras = {
        "empty": "",
        "next": placed(-8, -8, selector()),
        "locked": use("lock", 65, 65, 64),
        "revealed": f'<g opacity="0.75">{hint_face()}{letter(char or "A", 65, 65, 88, "white")}</g>',
    }
    if look not in extras:
        return tile(char, look, x, y, size)
    return placed(x - size / 2, y - size / 2, empty_cell() + extras[look], size / CELL)


def blanks(count, look="empty"):
    return [("", look)] * count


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
    return on_tray(board_tray, rows, width, size, (14, 14))


def input_row(cells, width, size):
    """44 higher than its row."""
    return on_tray(input_tray, [cells], width, size, (20, 24))


def keyboard(rows, width, size):
    """44 higher than its rows."""
    return on_tray(keyboard_tray, rows, width, size, (20, 24))


def revealed_row():
    """The input row after the guess."""
    return [(char, "revealed" if tone == "green" else "empty") for char, tone in judged(GUESS, ANSWER)]


def greyed_keys():
    """The keyboard after the guess."""
    return [(key, "grey" if key in GUESS and key not in ANSWER else "cream") for key in KEYS]


def counter(words, width):
    """The pill above the board, 56 high."""
    return box(1, 1, width - 2, 54, 27, "night", 'fill-opacity="0.85"') + text(words, width / 2, 28, 30, "white")


def button(item):
    return item_button(*ITEMS[item])


def challenge_column(width, size):
    """A stage of three words, with the first solved and the second being guessed."""
    return log([judged("MOON", "MOON"), judged("STONE", "SHORT"), blanks(6, "locked")], width, size)


def wheel(number, radius):
    """One of the three wheels with its real prizes, centred on the origin."""
    segments = [row for row in table("daily_wheel") if row["wheel_id"] == number]
    tint = {1: "gold", 2: "tealLight", 3: "plumLight"}[number]
    half = math.pi / len(segments)
    x, y = 90 * math.sin(half), -90 * math.cos(half)
    body = f'<circle cy="4" r="102" fill="var(--woodDeep)"/><circle r="100" fill="url(#lit-wood)" {stroke("woodDeep", 3)}/>'
    for place, segment in enumerate(segments):
        fill = paint("cream") if place % 2 else mix(tint, "cream", 0.25)
        wedge = f'<path d="M0 0L{-x:g} {y:g}A90 90 0 0 1 {x:g} {y:g}Z" fill="{fill}"/>'
        body += placed(0, 0, wedge + _prize(segment), rotation=360 * place / len(segments))
    hub = f'<circle r="90" fill="none" {stroke("woodDeep", 2)}/>' + use("coin", 0, 0, 34)
    pointer = f'<path d="M-11-110H11L0-88Z" fill="var(--coral)" {stroke("coralDeep", 3)}/>'
    return placed(0, 0, body + hub + pointer, radius / 100)


def _prize(segment):
    kind, count = segment["reward_id"], segment["reward_num"]
    if kind == MULTIPLIER:
        return text(f"x{count}", 0, -60, 32)
    if kind in ITEM_NAMES:
        return use(ITEM_NAMES[kind], 0, -59, 46)
    return text(count, 0, -69, 22) + use("coin", 0, -43, 23)
