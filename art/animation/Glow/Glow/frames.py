"""Nine-slice halos. Each is 28 units larger on every side than what it surrounds, and clear in the middle."""

from drawing import svg
from kit import RADIUS, box, stroke


def halo(radius):
    def ring(grown, colour, width, attributes=""):
        side = 104 + 2 * grown
        return box(28 - grown, 28 - grown, side, side, radius + grown, "none", f"{stroke(colour, width)} {attributes}")

    outside = box(0, 0, 160, 160, 0, "white") + box(28, 28, 104, 104, radius, "black")
    hole = f'<mask id="hole" maskUnits="userSpaceOnUse" x="0" y="0" width="160" height="160">{outside}</mask>'
    light = ring(2, "gold", 18, 'filter="url(#blur-8)"') + ring(2, "gold", 7, 'filter="url(#blur-3)"')
    return svg(160, 160, f'{hole}<g mask="url(#hole)">{light}</g>{ring(1, "goldLight", 4)}', (28 + radius,) * 4)


def frames():
    yield "glow_pill", halo(32)
    yield "glow_box", halo(RADIUS + 2)
