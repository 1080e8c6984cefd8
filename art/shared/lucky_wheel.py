"""The measures of the lucky wheels, and the parts that their sheet, their animations and the lessons share."""

import math
from dataclasses import dataclass

from drawing import mix, svg, use
from kit import LIGHTS, TONES, fade, paint, placed, stroke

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
# Each wheel's measures, the tone of its rim, the tint of every other segment, and the picture on its hub.
WHEELS = {
    1: (LARGE, "coral", mix("coralLight", "cream", 0.4), "coin"),
    2: (SMALL, "teal", "sky", "gift"),
    3: (SMALL, "plum", mix("plumLight", "cream", 0.3), "star"),
}


def polar(radius, degrees):
    return radius * math.sin(math.radians(degrees)), radius * math.cos(math.radians(degrees))


def around(radius, body):
    """A square document whose origin is its middle."""
    return svg(2 * radius, 2 * radius, placed(radius, radius, body))


def circle(radius, fill, attributes="", x=0, y=0):
    return f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{radius:g}" fill="{fill}" {attributes}/>'


def face(wheel, tone, tint):
    return "".join(
        f'<path d="{wheel.wedge((n + 0.5) * 360 / wheel.segments)}" fill="{paint(tint if n % 2 else "cream")}" '
        f'{stroke(mix(TONES[tone][1], "cream", 0.35), 2.5)}/>'
        for n in range(wheel.segments)
    )


def rim(wheel, tone, picture):
    """What stands still over the turning face: the lit ring, the shade it throws, and the hub."""
    colour, edge = TONES[tone]
    middle, width = (wheel.face + wheel.rim) / 2, wheel.rim - wheel.face
    bulb = width * 0.25
    bulbs = "".join(
        circle(bulb, "url(#lit-gold)", stroke(edge, 2), x, -y) + circle(bulb * 0.35, "#fff", "", x - 1, -y - 2)
        for x, y in wheel.bulb_places()
    )
    ring = (
        fade(f"ring-{tone}", (0, mix(colour, LIGHTS[tone], 0.5)), (0.45, colour), (1, mix(colour, edge, 0.25)))
        + circle(middle, "none", f'{stroke("night", width, 0.4)} filter="url(#blur-3)"', y=7)
        + circle(middle, "none", stroke(edge, width), y=5)
        + circle(middle, "none", stroke(edge, width + 4))
        + circle(middle, "none", stroke(f"url(#ring-{tone})", width - 2))
        + circle(wheel.face, "none", stroke("goldInk", 7))
        + circle(wheel.face, "none", stroke("gold", 4))
    )
    hub = (
        circle(wheel.hub, "var(--night)", 'opacity="0.35" filter="url(#blur-3)"', y=5)
        + circle(wheel.hub, f"url(#lit-{tone})", stroke(edge, 3.5))
        + circle(wheel.hub * 0.8, "var(--cream)", stroke(edge, 2))
        + use(picture, 0, 0, wheel.hub * 1.25)
    )
    return ring + bulbs + hub


def pointer(fill, edge, jewel):
    shape = "M0 44-21 13A25 25 0 1 1 21 13Z"
    return (
        f'<path d="{shape}" fill="var(--night)" opacity="0.4" transform="translate(0 5)" filter="url(#blur-1)"/>'
        f'<path d="{shape}" fill="{fill}" {stroke(edge, 3.5)}/>'
        + circle(11, jewel, stroke(edge, 2.5))
        + f'<path d="M-18-5A19 19 0 0 1-7-18" fill="none" {stroke("white", 3, 0.85)}/>'
    )


def open_pointer(tone):
    return pointer("url(#lit-gold)", "goldInk", f"url(#lit-{tone})")


def cover():
    """The smoked glass over a small wheel that is still locked."""
    return around(SMALL.face + 2, f'<circle r="{SMALL.face + 1}" fill="var(--night)" opacity="0.72"/>')
