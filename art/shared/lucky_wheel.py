"""The measures of the lucky wheels, and the parts that their sheet and their animations share."""

import math
from dataclasses import dataclass

from drawing import svg
from kit import placed

# Room around a rim for its shadow or its glow.
MARGIN = 16


@dataclass(frozen=True)
class Wheel:
    segments: int
    face: int
    rim: int
    hub: int
    bulbs: int

    def bulb_places(self):
        """With y up. None stands at the top, where the pointer is."""
        return [polar((self.face + self.rim) / 2, (n + 0.5) * 360 / self.bulbs) for n in range(self.bulbs)]

    def wedge(self, middle):
        """The outline of the segment whose middle lies that many degrees clockwise from the top."""
        (x1, y1), (x2, y2) = (polar(self.face, middle + side * 180 / self.segments) for side in (-1, 1))
        return f"M0 0 {x1:.2f} {-y1:.2f}A{self.face} {self.face} 0 0 1 {x2:.2f} {-y2:.2f}Z"


LARGE = Wheel(segments=8, face=218, rim=246, hub=50, bulbs=16)
SMALL = Wheel(segments=6, face=150, rim=172, hub=33, bulbs=12)


def polar(radius, degrees):
    return radius * math.sin(math.radians(degrees)), radius * math.cos(math.radians(degrees))


def around(radius, body):
    """A square document whose origin is its middle."""
    return svg(2 * radius, 2 * radius, placed(radius, radius, body))


def cover():
    """The smoked glass over a small wheel that is still locked."""
    return around(SMALL.face + 2, f'<circle r="{SMALL.face + 1}" fill="var(--night)" opacity="0.72"/>')
