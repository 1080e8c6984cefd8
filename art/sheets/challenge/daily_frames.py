"""The daily challenge: a locked cell, the two tips, and the picture of a day well done."""

from board import locked_cell
from drawing import svg, use
from kit import CELL, bubble, glyph, placed, text

TAIL = 16
STAGES = 5


def locked_tip():
    """Stands on the middle of a locked cell, so it ends in clear space above the padlock."""
    words = text("Solve the words", 126, 33, 26) + text("above first", 126, 64, 26)
    return svg(252, 134, bubble(4, 4, 244, 90, 126) + words)


def first_visit_tip():
    rules = ("Solve them from the top down.", "They all share your guesses.")
    words = text("Find every word!", 290, 76, 44, "teal")
    words += "".join(text(rule, 290, 138 + 44 * line, 33) for line, rule in enumerate(rules))
    return svg(580, 232, bubble(4, 4 + TAIL, 572, 202, 290, -TAIL) + words)


def day_done():
    """The trophy, over a star for each stage."""
    body = '<circle cx="260" cy="140" r="140" fill="url(#soft-light)" opacity="0.55"/>' + use("trophy", 260, 132, 224)
    for x, y, size in ((112, 70, 38), (408, 104, 30), (84, 164, 22), (388, 36, 20)):
        body += glyph("spark", x, y, size, "gold")
    for place in range(-(STAGES // 2), STAGES // 2 + 1):
        body += placed(260 + 94 * place, 298 - 9 * place**2, use("star", 0, 0, 88 - 5 * abs(place)), rotation=-8 * place)
    return svg(520, 348, body)


def frames():
    yield "challenge_Pieces_Null2", svg(CELL, CELL, locked_cell())
    yield "challenge_Tips_GreenComplete", locked_tip()
    yield "challenge_Tips_Find", first_visit_tip()
    yield "challenge_day_done", day_done()
