"""What only the settings show: the quit glyph, and the faces that the quit button wears on iOS."""

from drawing import svg
from kit import button, glyph, hollow, stroke, text

# The quit button's size in the layout.
WIDTH, HEIGHT = 280, 132


def rated():
    """The button has no caption and no action in this state, so its face says why, and lies flat."""
    recess = hollow(4, 2, WIDTH - 8, HEIGHT - 8, 24, "greyLight", "grey")
    thanks = glyph("heart", WIDTH / 2, 46, 48, "inkSoft") + text("THANK YOU", WIDTH / 2, 94, 30, "inkSoft")
    return svg(WIDTH, HEIGHT, recess + thanks)


def frames():
    power = f'<path d="M17 15A18.5 18.5 0 1 0 39 15M28 7V27" fill="none" {stroke("white", 7.5)}/>'
    yield "setting_glyph_quit", svg(56, 56, power)
    yield "setting_green_btn", button("green")
    yield "setting_green02_btn", button("green", pressed=True)
    yield "setting_rate_gray", rated()
