"""A lighthouse on its headland, over rows of waves that run up a beach."""

from random import Random

from .. import land, plants, props, sky
from ..land import Ridge
from ..paper import CORAL, CREAM, ORANGE, dot, layer, line, mix, path, put, wash, within


def _headland(rng):
    cliff = "M840 600L640 612L606 628L596 672L606 700L584 748L590 790L560 850L552 900H840Z"
    strata = path("M690 600L668 690L686 750L660 900H840V600Z", "#a57863", 0.55) + line(
        "M590 680L700 672M596 742L650 738M700 722L780 716M570 806L690 796", "#8f675a", 3, 0.4
    )
    turf = "M840 570Q700 566 632 598Q596 612 596 636Q616 646 634 636Q660 650 690 636Q730 652 764 636L840 640Z"
    return layer(
        wash(cliff, 600, 880, "#dcb48c", "#b98c70"),
        within(cliff, strata),
        path(turf, "#7dba72"),
        put(props.cottage("#4f7f92"), 742, 596, 0.62),
        put(props.lighthouse(), 672, 606, 1.02),
        put(plants.bush(rng, "#559c62"), 628, 620, 0.42),
    )


def coast():
    rng = Random(5)
    isle = path("M-40 650Q10 570 70 590Q110 600 140 622Q190 612 250 650Z", "#7fb4bd")
    beach = Ridge(1340, 1390, 1470, 1500, 1470, 1420)
    bank = Ridge(1540, 1580, 1670, 1690, 1640, 1570)

    def waves(y, length, colour, deep):
        return layer(
            land.swell(rng, y, length, length / 6, colour, deep, mix(colour, "#eafcff", 0.42)), shade=0.34, rim=0.1
        )

    return [
        sky.backdrop(100, 650, "#5aa5d2", "#90cbdf", "#f4e6cc"),
        put(sky.sun(44), 120, 440),
        sky.clouds([(50, 512, 0.8), (560, 290, 1.05), (170, 190, 0.95), (790, 400, 0.7)]),
        put(sky.flock(CREAM), 330, 420),
        sky.cloud_bank(rng, 650, "#e6eee6"),
        layer(isle, shade=0.15),
        layer(
            wash("M-60 644H830V1800H-60Z", 644, 780, "#7cc6cc", "#4fadc0"),
            land.glints(rng, 130, 654, 170, 70, 10, CREAM),
            put(props.sailboat("#2b7486"), 400, 668, 0.36),
            shade=0.12,
        ),
        waves(730, 54, "#58b4c4", "#449fb8"),
        _headland(rng),
        put(props.sailboat(), 84, 812, 1.2, -4),
        waves(812, 70, "#49a8be", "#3893b0"),
        put(props.rock("#a98874"), 566, 900, 1.1) + put(props.rock("#94786c"), 740, 904, 1.7),
        waves(892, 86, "#3f9db7", "#3088a8"),
        waves(1000, 102, "#3792af", "#2a7d9f"),
        put(props.whale("#3d5d8c"), 690, 1124, 0.95),
        waves(1120, 118, "#3189a8", "#287a9a"),
        waves(1250, 134, "#2f8ba6", "#46a9b0"),
        layer(beach.surf(rng, "#7cc8c4", 62), lift=5, shade=0.2),
        layer(beach.surf(rng, "#c9ebe2", 20), lift=5, shade=0.2),
        layer(
            beach.fill("#d9b983", "#c39a68", 300),
            beach.strew(rng, lambda: dot(0, 0, 3, "#b38c5e"), 36, 200),
            put(props.starfish(CORAL), 60, 1440, 1.1, 14),
            put(props.rock("#9b8d8c"), 742, 1478, 1.1),
            put(props.rock("#b0a09a"), 696, 1488, 0.55),
            lift=5,
            shade=0.2,
        ),
        layer(
            bank.row(rng, lambda: plants.tuft("#6f9a68"), 0, 110, 26, 3.2),
            bank.row(rng, lambda: plants.tuft("#6f9a68"), 690, 790, 26, 3.2),
            bank.fill("#c49c68", "#a87f58"),
            bank.contours("#d3ae78", 4, 36, 3, 0.5),
            put(props.starfish(ORANGE), 690, 1700, 1, -20),
            lift=10,
        ),
    ]
