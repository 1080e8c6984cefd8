"""The picture of the video offer that revives a level."""

from drawing import svg, use
from kit import glyph, placed, tile

WIDTH, HEIGHT = 480, 320
ROW = [("A", "green"), ("G", "cream"), ("A", "orange"), ("I", "cream"), ("N", "green")]


def heart_over_tiles():
    middle = WIDTH / 2
    body = f'<circle cx="{middle}" cy="120" r="120" fill="url(#soft-light)" opacity="0.6"/>'
    body += use("heart", middle, 116, 190)
    body += glyph("spark", middle - 122, 84, 34, "gold") + glyph("spark", middle + 120, 140, 26, "gold")
    for place, (char, tone) in enumerate(ROW, -2):
        body += placed(middle + 88 * place, 256 + 3.5 * place**2, tile(char, tone, 0, 0, 88), rotation=4.5 * place)
    return svg(WIDTH, HEIGHT, body)


def frames():
    yield "offer_revive", heart_over_tiles()
