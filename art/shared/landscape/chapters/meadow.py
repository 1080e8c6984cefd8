"""A windmill above fields and grazing sheep."""

from random import Random

from .. import plants, props, sky
from ..land import Ridge
from ..paper import ORANGE, layer, oval, path, put, ribbon, within


def meadow():
    rng = Random(11)
    far = Ridge(640, 590, 640, 668, 620, 586, 620)
    fields = Ridge(660, 672, 716, 730, 690, 670)
    mill_hill = Ridge(820, 812, 790, 730, 676, 700)
    pasture = Ridge(810, 820, 880, 930, 925, 890)
    near = Ridge(1130, 1150, 1160, 1110, 1050, 1040)
    front = Ridge(1330, 1350, 1420, 1440, 1400, 1350)
    verge = Ridge(1560, 1590, 1660, 1670, 1610, 1550)
    lane = ribbon([(650, 680, 4), (612, 740, 9), (500, 810, 16), (520, 880, 24), (440, 960, 32)])
    return [
        sky.backdrop(100, 680, "#58a9c9", "#86c8d6", "#cbe8d6"),
        put(sky.sun(46), 112, 418),
        sky.clouds([(660, 410, 0.95), (300, 250, 0.9), (40, 500, 0.9), (620, 130, 0.8)]),
        put(sky.flock("#3f7189"), 420, 400, 0.8),
        sky.cloud_bank(rng, 628, "#d7eee4"),
        layer(
            far.row(rng, lambda: plants.poplar("#7dbba8", "#7dbba8"), 480, 580, 22, 0.2),
            far.fill("#86c0ae", "#a9d3b0", 130),
            shade=0.18,
        ),
        layer(
            fields.stand(props.chapel(), 104, 0.62),
            fields.stand(props.cottage(), 52, 0.62, 1),
            fields.stand(props.cottage(ORANGE), 160, 0.52, 1),
            fields.row(rng, lambda: plants.tree(rng, "#6fae7c"), 214, 300, 30, 0.28),
            fields.fill("#c3d277", "#9cc374", 160),
            fields.contours("#e4df8c", 7, 19, 6, 0.5),
        ),
        layer(
            mill_hill.stand(plants.poplar("#4f9a62"), 738, 0.4),
            mill_hill.stand(plants.poplar("#5fa666"), 762, 0.48),
            mill_hill.fill("#9ccb6c", "#6fb069"),
            mill_hill.strew(rng, lambda: plants.tuft("#74b25e"), 20, 130, 0.55),
            within(mill_hill.outline, path(lane, "#d9d48f")),
            oval(688, 687, 50, 7, "#2f7550", 0.2),
            put(props.haystack(), 690, 770, 0.9),
            put(props.haystack(), 734, 754, 0.64),
            mill_hill.stand(props.mill() + put(props.sails(), 0, props.MILL_HUB, 1, 24), 664, 0.92, 8),
        ),
        layer(pasture.hedge(rng, "#5aa363", 26), lift=4, shade=0.2),
        layer(
            props.fence(pasture, 640, 800, "#ecd8b0", 0.8),
            pasture.fill("#8cc56a", "#55a062", 300),
            pasture.strew(rng, lambda: plants.tuft("#5c9f5b"), 22, 200, 0.8),
            put(props.sheep(), 50, 900, 0.95, flip=True),
            put(props.sheep(), 112, 872, 0.75),
            put(props.sheep(), 716, 968, 0.9),
        ),
        layer(near.stand(plants.tree(rng, "#3f8f58"), 34, 1.3, -26), near.hedge(rng, "#3f8c58", 36)),
        layer(
            near.grassy(rng, "#7cbe64", "#408a5b", 12, 340),
            near.strew(rng, lambda: plants.tuft("#458c54"), 24, 240),
            near.strew(rng, lambda: plants.flower(rng, "#3b8050"), 14, 220, 0.75, 110),
            lift=9,
        ),
        layer(
            front.stand(plants.lupin("#a58ad0", "#31754c"), 728, 1.1),
            front.stand(plants.lupin("#f29a8a", "#31754c"), 756, 1.35),
            front.stand(plants.clump("#2f7650", 4), 14, 0.95),
            front.grassy(rng, "#62ac5e", "#378054", 20),
            front.strew(rng, lambda: plants.tuft("#31754c"), 20, 220, 1.2),
            front.strew(rng, lambda: plants.flower(rng, "#2b6b48"), 10, 80, 1, 150),
            lift=10,
        ),
        layer(
            verge.stand(plants.clump("#28694a", 4), 760, 0.9, 14),
            verge.stand(plants.clump("#28694a", 4), 6, 0.8, 14),
            verge.grassy(rng, "#28694a", "#235f44", 30),
            verge.strew(rng, lambda: plants.flower(rng, "#3f8a58"), 12, 170, 1.25, 170),
            lift=11,
        ),
    ]
