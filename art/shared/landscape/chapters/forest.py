"""A sunlit glade under an arch of leaves."""

from random import Random

from .. import plants, props, sky
from ..land import Ridge
from ..paper import ORANGE, WIDTH, box, glow, layer, line, path, polygon, put, shaded


def forest():
    rng = Random(8)
    far = Ridge(780, 760, 790, 800, 770, 780)
    middle = Ridge(880, 870, 910, 920, 890, 860)
    glade = Ridge(1010, 1030, 1070, 1060, 1020, 1000)
    near = Ridge(1200, 1220, 1270, 1280, 1240, 1190)
    front = Ridge(1380, 1400, 1460, 1470, 1420, 1370)
    verge = Ridge(1590, 1610, 1680, 1680, 1630, 1570)

    def trunks(ridge, places, colour, half):
        return "".join(
            ridge.stand(plants.trunk(rng, colour, half * rng.uniform(0.85, 1.15), ridge.y(x)), x) for x in places
        )

    def canopy(y, droop, colour, leaves):
        masses = (
            plants.foliage(
                rng, x, y + droop * (x / WIDTH * 2 - 1) ** 2 + rng.uniform(-16, 16), 96, 74, colour, 14, leaves
            )
            for x in (384, 250, 518, 120, 648, -10, 778)
        )
        return layer(
            box(-60, -60, 900, y + 60, shaded(colour, 0.15)),
            box(-60, 0, 130, y + droop, shaded(colour, 0.15)),
            box(700, 0, 130, y + droop, shaded(colour, 0.15)),
            *masses,
            lift=6,
            shade=0.35,
            rim=0.2
        )

    rays = "".join(
        path(polygon([(x, 300), (x + width, 300), (x + 430 + width * 2.4, 1300), (x + 430, 1300)]), "#fff3b8", 0.08)
        for x, width in ((40, 46), (150, 24), (230, 60))
    )
    perch = (
        line("M760 640Q700 636 648 612", "#5d4639", 11)
        + put(plants.leaf("#6fae5c"), 652, 614, 0.8, -70)
        + put(props.owl(), 684, 623, 1.05)
    )
    return [
        sky.backdrop(300, 820, "#b9d9a0", "#a5cfa4", "#86bd9e"),
        glow(220, 520, 260, "#fff3b8", 0.7),
        layer(
            trunks(far, (150, 262, 350, 452, 540, 640), "#8dbd9a", 9),
            far.row(rng, lambda: plants.pine(rng, "#7db597"), 0, 800, 56, 0.75),
            far.fill("#79b28f", "#86b98c", 120),
            shade=0.12,
            rim=0.15,
        ),
        layer(
            trunks(middle, (108, 214, 584, 690), "#659c83", 14),
            middle.hedge(rng, "#5c9e78", 34),
            middle.fill("#7db87a", "#58996e", 160),
            shade=0.2,
            rim=0.2,
        ),
        canopy(310, 130, "#6fae72", 0),
        rays,
        layer(
            glade.stand(props.deer("#b9794c"), 112, 1.25, 3),
            glade.row(rng, lambda: plants.bush(rng, "#468a62"), 620, 800, 60, 1),
            glade.grassy(rng, "#6aab64", "#3b7f5a", 9),
            glade.strew(rng, lambda: plants.tuft("#3c7f55"), 22, 170),
        ),
        layer(near.hedge(rng, "#2f7352", 40)),
        layer(
            perch,
            trunks(near, (8, 762), "#74553f", 36),
            near.grassy(rng, "#4a925a", "#2b694f", 14),
            near.stand(plants.fern("#5ca35e"), 722, 0.8, 16),
            near.stand(props.rock("#7f9488"), 60, 1, 16),
            near.strew(rng, lambda: plants.tuft("#2b694a"), 20, 170, 1.1),
            put(plants.toadstool(), 730, 1290, 0.9),
            put(plants.toadstool(ORANGE), 694, 1298, 0.58),
            lift=10,
            rim=0.2,
        ),
        canopy(220, 180, "#468f5c", 12),
        canopy(70, 170, "#2f7350", 12),
        layer(
            front.stand(plants.fern("#43905a"), 20, 1.2),
            front.grassy(rng, "#387d50", "#225a44", 20),
            put(plants.toadstool(), 52, 1470, 1.15),
            put(plants.toadstool(), 96, 1484, 0.7),
            *(
                put(plants.flower(rng, "#4a925a", ("#b7b0e8",)), x, y)
                for x, y in ((640, 1480), (676, 1452), (712, 1446), (140, 1510))
            ),
            lift=10,
            rim=0.2
        ),
        layer(
            verge.stand(plants.fern("#2f7a50"), 746, 1.4),
            verge.stand(plants.clump("#266646"), 10, 1),
            verge.grassy(rng, "#1d513c", "#184536", 30),
            lift=11,
            rim=0.15,
        ),
    ]
