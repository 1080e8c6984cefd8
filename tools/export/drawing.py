"""What the scripts in art/ build their SVG from: documents, palette colours and letter outlines."""

import json
from dataclasses import dataclass
from functools import cache
from pathlib import Path
from threading import Lock

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont

PALETTE = json.loads((Path(__file__).resolve().parents[2] / "res/ui/palette.json").read_text())
TYPEFACE = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"

# fontTools reads its tables lazily, which is not safe from two threads at once.
_typeface_lock = Lock()


def svg(width, height, body, insets=None):
    """A document of that size in units. `insets` (left, top, right, bottom) makes it a nine-slice."""
    sliced = f' data-insets="{" ".join(map(str, insets))}"' if insets else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"{sliced}>{body}</svg>'


def use(drawing, x, y, size=100, attributes=""):
    """A shared drawing, which is 100 units across around its origin, centred on (x, y) at another size."""
    return f'<use href="#{drawing}" transform="translate({x:g} {y:g}) scale({size / 100:g})" {attributes}/>'


def mix(first, second, amount):
    """The colour `amount` (0 to 1) of the way between two others, each a palette name or "#rrggbb"."""
    start, end = (bytes.fromhex(PALETTE.get(colour, colour)[1:]) for colour in (first, second))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in zip(start, end)).hex()


@dataclass(frozen=True)
class Outline:
    """A character of the game's typeface in ems, with y up from the baseline."""

    path: str
    advance: float
    bounds: tuple  # left, bottom, right, top


@cache
def _typeface():
    return TTFont(TYPEFACE)


@cache
def outline(char):
    with _typeface_lock:
        font = _typeface()
        em = font["head"].unitsPerEm
        glyphs = font.getGlyphSet()
        glyph = glyphs[font.getBestCmap()[ord(char)]]
        path, bounds = SVGPathPen(glyphs, ntos=lambda value: f"{value / em:g}"), BoundsPen(glyphs)
        glyph.draw(path)
        glyph.draw(bounds)
        return Outline(path.getCommands(), glyph.width / em, tuple(edge / em for edge in bounds.bounds or (0,) * 4))


@dataclass
class Glyph:
    """A character of a bitmap font. Its SVG is one line high, and the pen stands `origin` units from its left."""

    char: str
    svg: str
    origin: float
    advance: float


@dataclass
class BitmapFont:
    size: float
    line_height: float
    base: float
    glyphs: list
