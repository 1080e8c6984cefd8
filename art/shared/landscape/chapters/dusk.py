"""A village across a lake, just after sunset."""

from random import Random

from .. import land, plants, props, sky
from ..land import Ridge
from ..paper import GOLD, ORANGE, glow, layer, line, oval, put, spline, wash


def dusk():
    rng = Random(14)
    far = Ridge(690, 650, 700, 730, 700, 640, 660)
    town = Ridge(730, 750, 810, 820, 760, 715)
    shore = Ridge(1120, 1150, 1210, 1220, 1170, 1110)
    front = Ridge(1350, 1380, 1450, 1460, 1410, 1350)
    verge = Ridge(1570, 1600, 1680, 1680, 1620, 1570)

    def house():
        return props.cottage("#46386c", "#9474a4", GOLD, lamplit=True)

    def night(*art, lift=8):
        return layer(*art, lift=lift, shade=0.36, rim=0.16, tint="#17122e")

    cord = spline([(622, 946), (662, 984), (716, 994), (770, 974)], 6)
    lanterns = line("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in cord), "#27233d", 1.8) + "".join(
        put(props.lantern(colour), *cord[index]) for index, colour in ((3, ORANGE), (8, "#f28a7a"), (13, GOLD))
    )
    return [
        sky.backdrop(60, 730, "#2c2a5c", "#4a3c7c", "#86548f", "#d67c88", "#fbbb84"),
        sky.stars(rng, 90, 560),
        put(sky.moon(), 116, 440, 0.95),
        sky.clouds([(690, 480, 0.9), (30, 570, 0.85)], "#d590a4", "#eea596"),
        sky.clouds([(580, 250, 0.8)], "#64518f", "#7a5a98"),
        glow(330, 730, 300, "#ffe0a0", 0.5),
        layer(
            far.row(rng, lambda: plants.pine(rng, "#9a6494"), 540, 790, 26, 0.26),
            far.fill("#a56a96", "#bd7a94", 130),
            shade=0.18,
            rim=0.25,
        ),
        night(
            town.stand(props.chapel("#46386c", "#9474a4", GOLD), 700, 0.95),
            town.stand(house(), 640, 0.72),
            town.stand(house(), 756, 0.78),
            town.stand(plants.poplar("#54437e", "#46386c"), 582, 0.45),
            town.stand(house(), 62, 0.8),
            town.row(rng, lambda: plants.poplar("#54437e", "#46386c"), 126, 190, 26, 0.42),
            town.fill("#6c4f8a", "#584480", 150),
        ),
        night(
            wash(Ridge(858, 866, 872, 870, 862, 856).outline, 860, 1200, "#b0749a", "#70568f", "#4c447f"),
            land.glints(rng, 70, 880, 70, 50, 5, GOLD),
            oval(72, 1035, 42, 4, "#352f60", 0.35),
            land.glints(rng, 380, 884, 420, 240, 20, "#e0a0a8", 0.3),
            put(props.sailboat("#46386c"), 70, 1030, 0.85),
            lift=4,
        ),
        night(
            shore.hedge(rng, "#373266", 38),
            line("M770 1010Q720 940 620 944", "#2c2650", 7),
            line("M776 1150Q756 1040 774 920", "#2c2650", 34),
            plants.foliage(rng, 764, 884, 86, 60, "#3d4478", 13, 12),
            plants.foliage(rng, 664, 918, 58, 32, "#3d4478", 11, 7),
        ),
        lanterns,
        night(
            shore.grassy(rng, "#524686", "#352f60", 14), shore.strew(rng, lambda: plants.tuft("#2f2a58"), 20, 190, 1.1)
        ),
        night(
            front.stand(plants.lupin("#8a6cb8", "#5c5c9c"), 26, 1.35),
            front.stand(plants.lupin("#b070a4", "#5c5c9c"), 60, 1),
            front.stand(plants.clump("#50508c"), 756, 1),
            front.grassy(rng, "#40386f", "#2a264e", 20),
            front.strew(rng, lambda: plants.flower(rng, "#5c5c9c", ("#b8a0d8",)), 10, 170, 0.9, 130),
            lift=10,
        ),
        night(verge.stand(plants.fern("#45467c"), 14, 1.2), verge.grassy(rng, "#221f42", "#1c1a36", 30), lift=11),
    ]
