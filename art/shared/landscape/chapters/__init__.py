"""The six chapter backgrounds, each a list of sheets from back to front.

A tablet sees only y 388 to 1412 and the board covers the middle, so landmarks stand at the sides between y 400 and 900,
and the ground below stays calm and darker than a tile.
"""

from ..paper import CREAM, WIDTH, box, document
from .coast import coast
from .dunes import dunes
from .dusk import dusk
from .forest import forest
from .meadow import meadow
from .snow import snow

CHAPTERS = (meadow, coast, forest, dunes, snow, dusk)


def background(scene):
    return document("".join(scene()))


def thumbnail(scene):
    """The part of a background that holds its landmarks, as a rounded card."""
    top, height, radius = 312, 1075, 84
    card = f'<clipPath id="card">{box(0, top, WIDTH, height, CREAM, radius)}</clipPath>'
    return document(f'{card}<g clip-path="url(#card)">{"".join(scene())}</g>', (0, top, WIDTH, height), (200, 280))
