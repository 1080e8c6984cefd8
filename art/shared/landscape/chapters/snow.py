"""A lamplit cabin under the mountains."""

from random import Random

from .. import land, plants, props, sky
from ..land import Ridge
from ..paper import GOLD, layer, line, oval, put


def snow():
    rng = Random(21)
    far = Ridge(740, 730, 770, 780, 750, 730)
    hamlet = Ridge(880, 870, 880, 850, 810, 800)
    slope = Ridge(960, 975, 1030, 1060, 1040, 1010)
    near = Ridge(1220, 1230, 1250, 1230, 1190, 1170)
    front = Ridge(1380, 1400, 1460, 1470, 1430, 1380)
    verge = Ridge(1590, 1610, 1680, 1690, 1640, 1580)
    white = "#f1f7fc"

    def fir(colour="#3c7482"):
        return plants.pine(rng, colour, white)

    def peaks(places, colour):
        return "".join(
            layer(land.mountain(rng, x, y, 380, 400, colour, "#3d5596", white), shade=0.2) for x, y in places
        )

    smoke = line("M712 738C700 716 728 704 716 682S730 650 738 644", white, 7, 0.55)
    return [
        sky.backdrop(80, 700, "#5479b8", "#8aa9d6", "#ecd3dc"),
        put(sky.sun(36, "#fff0cc"), 220, 390),
        sky.clouds([(640, 320, 0.95), (110, 230, 0.9), (480, 130, 0.8)], "#e9eefa", "#c8d2ee"),
        peaks([(470, 520), (290, 560)], "#adb9e0"),
        peaks([(70, 430), (690, 420)], "#859cce"),
        layer(
            far.row(rng, lambda: plants.pine(rng, "#7398bb"), -10, 800, 24, 0.36),
            far.fill("#c5d7ee", "#a3bde0", 150),
            shade=0.22,
        ),
        layer(
            smoke,
            hamlet.stand(fir(), 760, 0.85),
            hamlet.stand(fir(), 606, 0.55),
            hamlet.row(rng, lambda: fir("#54879b"), 10, 150, 42, 0.62),
            hamlet.stand(props.cottage(white, "#b8644e", GOLD, lamplit=True), 682, 1.05, 2),
            hamlet.fill("#cfe0f3", "#8eadd8"),
            rim=0.6,
        ),
        layer(
            props.fence(slope, 660, 800, "#8a6a5c", 0.85),
            slope.fill("#b7cfea", "#88a8d2"),
            slope.contours("#c9dcf1", 2, 50, 3, 0.4),
            oval(74, 1016, 38, 7, "#5f80b8", 0.35),
            put(props.snowman(), 62, 1016, 1.05),
            rim=0.6,
        ),
        layer(
            near.stand(fir("#2f6675"), 746, 1.45, 18),
            near.fill("#adc8e7", "#7899c8"),
            near.strew(rng, lambda: sky.sparkle("#d5e4f6"), 16, 170, 0.5),
            lift=9,
            rim=0.6,
        ),
        layer(
            front.stand(fir("#2a5c6c"), 14, 1.75, 22),
            front.fill("#97b6dc", "#6887bb"),
            front.strew(rng, lambda: sky.sparkle("#c2d6f0"), 14, 170, 0.6),
            lift=10,
            rim=0.5,
        ),
        layer(
            verge.stand(fir("#244f62"), 750, 1.3, 18),
            verge.fill("#7191c3", "#5672a8"),
            verge.contours("#85a3cf", 3, 44, 3, 0.5),
            lift=11,
            rim=0.4,
        ),
    ]
