"""The lobby's row of buttons: a cream tile each, with a picture that stands out of it and a caption."""

from drawing import svg, use
from kit import glyph, placed, slab, stroke, text

WIDTH = 168
HEIGHT = 176
ICON = (WIDTH / 2, 58)


def badge(name):
    """A teal medal with a glyph, drawn like the shared icons, for the buttons that have none of those."""
    medal = f'<circle r="43" fill="url(#lit-teal)" {stroke("tealDeep", 3.5)}/>'
    return placed(*ICON, medal + glyph(name, 0, 2.5, 62, "tealDeep") + glyph(name, 0, 0, 62, "cream"), 1.08)


def button(picture, caption):
    tile = slab(5, 36, WIDTH - 10, HEIGHT - 42, "cream", lip=10)
    return svg(WIDTH, HEIGHT, tile + picture + text(caption, WIDTH / 2, 133, 29))


def frames():
    yield "main_Setting_Btn", button(badge("gear"), "Settings")
    yield "main_Shop_Btn", button(use("shop", *ICON, 108), "Shop")
    yield "main_DailyBonus_Btn", button(use("gift", *ICON, 108), "Daily gift")
    yield "main_Help_Btn", button(badge("help"), "Help")
