"""Gold, outlined capitals and figures for rewards and prices."""

import math
import string

from drawing import BitmapFont, Glyph, mix, outline, svg
from kit import stroke

CHARACTERS = string.digits + string.ascii_uppercase + "+-x,.%$!/: "
SIZE = 64
LINE_HEIGHT = 76
BASE = 59
MARGIN = 8
TRACKING = 5
EDGE = mix("woodDeep", "night", 0.35)
GOLD = (
    '<linearGradient id="gold" gradientUnits="userSpaceOnUse" x2="0" y1="0.72" y2="0"><stop stop-color="#fffbe0"/>'
    '<stop offset="0.45" stop-color="var(--gold)"/><stop offset="1" stop-color="var(--orange)"/></linearGradient>'
)


def draw(char):
    shape = outline(char)

    def layer(drop, fill, width):
        place = f"translate({MARGIN} {BASE + drop}) scale({SIZE} {-SIZE})"
        return f'<path d="{shape.path}" transform="{place}" fill="{fill}" {stroke(fill, width / SIZE)}/>'

    body = GOLD + layer(3, EDGE, 9) + layer(0, EDGE, 9) + layer(0, "url(#gold)", 2.5)
    advance = shape.advance * SIZE + TRACKING
    return Glyph(char, svg(math.ceil(advance) + 2 * MARGIN, LINE_HEIGHT, body), MARGIN - TRACKING / 2, advance)


def font():
    return BitmapFont(SIZE, LINE_HEIGHT, BASE, [draw(char) for char in CHARACTERS])
