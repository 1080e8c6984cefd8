"""A caravan on its way to a domed town and an oasis."""

from random import Random

from .. import land, plants, props, sky
from ..land import Ridge
from ..paper import CORAL, layer, oval, put, wash


def dunes():
    rng = Random(3)
    trail = Ridge(790, 770, 786, 830, 870, 880)
    oasis = Ridge(1090, 1100, 1120, 1090, 1040, 1030)
    front = Ridge(1350, 1370, 1440, 1450, 1400, 1340)
    verge = Ridge(1560, 1600, 1680, 1680, 1620, 1580)
    mesas = "M-60 680L-20 580H40L52 600H96L130 660L250 668L272 626H320L346 672L830 660V900H-60Z"

    def sand(*art, lift=8):
        return layer(*art, lift=lift, tint="#6b2f34")

    return [
        sky.backdrop(80, 680, "#4f9fae", "#86bfb6", "#e6c998", "#f2aa7a"),
        put(sky.sun(62, "#ffd770"), 136, 468),
        sky.clouds([(660, 400, 0.8), (250, 230, 0.9), (20, 540, 0.7)], "#fdeed6", "#f5d2b0"),
        put(sky.balloon("#2b7486"), 590, 250, 0.7),
        put(sky.flock("#a8705c"), 400, 440, 0.7),
        layer(wash(mesas, 580, 740, "#d99a84", "#eeb488"), shade=0.12),
        sand(
            put(plants.palm("#6a9a74"), 560, 672, 0.45),
            put(props.domed_town("#fbe0b8", "#3a8f9c"), 664, 650, 1.02),
            land.dune(690, 650, 660, 420, "#f2c07c", "#d6905e"),
        ),
        sand(land.dune(190, 690, 380, 700, "#eeb570", "#cc8355")),
        sand(
            *(
                trail.stand(props.camel("#8a4f3c", cloth), x, scale, 2)
                for x, scale, cloth in ((36, 0.8, "#2b7486"), (106, 0.9, CORAL), (174, 0.7, "#6d4b8a"))
            ),
            trail.fill("#eeb46e", "#d08852"),
            trail.contours("#f0bd7c", 4, 26, 2.5, 0.5)
        ),
        sand(land.dune(600, 880, 760, 360, "#e3a060", "#bf744e")),
        sand(
            oasis.stand(plants.palm("#3f8a64"), 770, 1.55, 14, flip=True),
            oasis.stand(plants.palm("#559c68"), 716, 0.95, 14, flip=True),
            oasis.fill("#e2a062", "#c0764e"),
            oval(720, 1102, 128, 34, "#e6ae74"),
            oval(724, 1102, 112, 26, "#4aa5ad"),
            land.glints(rng, 710, 1088, 90, 30, 4, "#c8ece4"),
            put(plants.bush(rng, "#559c68"), 760, 1076, 0.7),
            put(plants.tuft("#4c8a5c"), 618, 1112, 1.5),
            put(props.rock("#b06f52"), 40, 1150, 0.9),
        ),
        sand(land.dune(130, 1180, 360, 760, "#d08752", "#ac6348")),
        sand(
            front.stand(plants.agave("#5a9a80"), 736, 1.2),
            front.fill("#ca8250", "#a55c43"),
            front.contours("#cf8a58", 5, 34, 3, 0.45),
            put(props.rock("#93584a"), 36, 1420, 1.2),
            put(props.rock("#a8684e"), 92, 1432, 0.55),
            lift=10,
        ),
        sand(
            verge.stand(plants.agave("#47836f"), 30, 1.6),
            verge.fill("#9f5740", "#84453a"),
            verge.strew(rng, lambda: plants.tuft("#c28a58"), 8, 130, 1.6, 170),
            lift=11,
        ),
    ]
