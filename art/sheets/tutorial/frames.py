"""The tips of the first two levels, of the items and of the first start, and the pointing finger."""

from drawing import svg, use
from kit import box, bubble, stroke, text, tile

# An item's tip stands on its button, whose middle is this far from the picture's right edge.
BUTTON_INSET = 60


def lines(first, second, x, y, size=30):
    return text(first, x, y, size) + text(second, x, y + size * 1.3, size)


def blank(x, y, size):
    return box(x - 0.43 * size, y - 0.43 * size, 0.86 * size, 0.86 * size, 0.16 * size, "sand", stroke("sandDeep", 2))


def row(cells, x, y, size):
    """Tiles side by side around `x`. A cell is (letter, tone), or None for a blank."""
    left = x - (len(cells) - 1) * size / 2
    return "".join(
        tile(*cell, left + place * size, y, size) if cell else blank(left + place * size, y, size)
        for place, cell in enumerate(cells)
    )


def colour_guide(letter, tone, first, second, tail_x):
    """Its tail is in the middle of its lower edge; the bubble itself leans to where the screen has room."""
    width, left = 2 * max(tail_x, 468 - tail_x) + 8, max(0, 468 - 2 * tail_x) + 4
    words = lines(first, second, left + 288, 54)
    return svg(width, 172, bubble(left, 4, 468, 140, width / 2) + tile(letter, tone, left + 68, 74, 96) + words)


def guesses():
    words = text("Find the hidden word!", 270, 58, 38) + lines(
        "Each wrong word you try", "uses up one of your guesses.", 270, 114
    )
    return svg(540, 198, bubble(4, 12, 532, 176, 270, -10) + words)


def welcome():
    """It has no tail of its own: the lobby adds one on the side where the level button is."""
    words = text("Welcome!", 220, 50, 40) + text("Tap here to start playing.", 220, 100, 30)
    return svg(440, 166, bubble(4, 4, 432, 134) + words)


def item_tip(name, first, second, picture):
    words = text(name, 196, 44, 38, "teal") + lines(first, second, 196, 178, 27)
    return svg(400, 278, bubble(4, 4, 384, 246, 400 - BUTTON_INSET) + words + picture)


def item_tips():
    hint = row([("W", "green"), None, None, None], 196, 111, 72)
    yield "Hint", item_tip("Hint", "Shows the next letter", "of the word. Tap it!", hint)
    brush = row([("W", "cream"), ("X", "grey"), ("O", "cream"), ("Z", "grey")], 196, 111, 72)
    yield "Brush", item_tip("Brush", "Greys out two keys that", "are not in the word. Tap it!", brush)
    fill = row([None, None, ("R", "green"), None], 196, 111, 72)
    yield "Fill", item_tip("Fill", "Shows the letter in a", "space you choose. Tap it!", fill)


def frames():
    yield "tutorial_Tips_Green_Guide", colour_guide("A", "green", "Green: the letter is", "in the right spot.", 234)
    yield "tutorial_Tips_Orange_Guide", colour_guide("O", "orange", "Orange: in the word,", "but in another spot.", 380)
    yield "tutorial_Tips_Green_You_havel", guesses()
    yield "tutorial_Tips_Green_Welcome", welcome()
    for name, tip in item_tips():
        yield f"tutorial_Tip_{name}", tip
    # The fingertip is near the upper left corner, by which the finger is placed.
    yield "tutorial_Icon_Finger", svg(140, 140, f'<g transform="rotate(-28 66 66)">{use("hand", 72, 68, 126)}</g>')
