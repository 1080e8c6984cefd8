"""The pictures of the help pages."""

import lessons
from drawing import svg
from kit import icon, placed, sign

WIDTH = 520


def wheels():
    return "".join(placed(87 + place * 173, 100, lessons.wheel(place + 1, 80)) for place in range(3))


def pictures():
    for name in ("book", "hint", "trophy", "wheel", "coin", "heart"):
        yield f"icon_{name}", icon(name, 88)
    yield "next", sign("right", 36, "tealDeep")
    for item in ("Hint", "Fill", "Brush", "Shuffle", "Record"):
        yield f"button_{item.lower()}", svg(96, 96, lessons.button(item))

    guess = lessons.judged(lessons.GUESS, lessons.ANSWER)
    for tone, char in {tone: char for char, tone in reversed(guess)}.items():
        yield f"tile_{tone}", svg(128, 128, lessons.log([[(char, tone)]], 128, 100))
    yield "guess", svg(WIDTH, 128, placed(44, 0, lessons.log([guess], 432, 100)))
    after = placed(52, 0, lessons.input_row(lessons.revealed_row(), 416, 92))
    yield "clues", svg(WIDTH, 272, after + placed(0, 148, lessons.keyboard([lessons.greyed_keys()], WIDTH, 79)))
    yield "challenge", svg(WIDTH, 274, lessons.challenge_column(WIDTH, 82))
    yield "wheels", svg(WIDTH, 192, wheels())
