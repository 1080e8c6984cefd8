"""The sale offer's scene, and the seal that carries its bonus."""

import math

from drawing import svg
from kit import paint, stroke, text
from offers import hoard, stage

SEAL, SCALLOPS = 184, 16


def seal():
    middle, radius = SEAL / 2, SEAL / 2 - 14
    turns = [2 * math.pi * n / SCALLOPS for n in range(SCALLOPS + 1)]
    points = [f"{middle + radius * math.cos(turn):.2f} {middle - 2 + radius * math.sin(turn):.2f}" for turn in turns]
    rim = "M" + "A18 18 0 0 1 ".join(points) + "Z"
    return svg(
        SEAL,
        SEAL,
        f'<path d="{rim}" fill="{paint("coralDeep")}" transform="translate(0 5)" {stroke("coralDeep", 3.5)}/>'
        f'<path d="{rim}" fill="{paint("coral")}" {stroke("coralDeep", 3.5)}/>'
        f'<circle cx="{middle}" cy="{middle - 2}" r="{radius - 5}" fill="none" {stroke("coralLight", 2, 0.7)}/>',
    )


def frames():
    yield "sale_stage", stage("teal")
    yield "sale_hoard", svg(320, 290, hoard(160, 145, 310))
    yield "sale_seal", seal()
    yield "sale_extra", svg(110, 30, text("EXTRA", 55, 15, 27, "white"))
