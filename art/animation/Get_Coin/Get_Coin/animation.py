"""A pile of coins that pops up ("idle") and then pours into the coin counter ("get")."""

import math
import random

from motion import RAYS, SOFT_DOT, SPARK, Skeleton, sampled, shown

# A level writes the amount under the pile: at y -336, but on the widest screens as high as -180, across its foot.
PILE = (-15, -65)
PILE_FOOT = (-15, -175)
# The level layout's "Image_Coin", which is 166 right of the middle; the game places this animation at 15.
COUNTER = (151, 643)
COINS = 12
COIN_GAP = 0.05
FLIGHT = 0.58
LENGTH = 1.3
SPARKS = [((-120, -5), 0.9), ((95, 25), 0.7), ((110, -115), 0.55)]


def idle(clip):
    spring = [(0, (0.4, 0.3), "quadOut"), (0.22, (0.96, 1.12), "sineInOut"), (0.36, (1.05, 0.95), "backOut")]
    clip.move("pile", scale=[*spring, (0.6, (1, 1))], opacity=[(0, 0), (0.1, 255)])
    clip.move("rays", scale=[(0, 0.4, "cubicOut"), (0.5, 1)], opacity=[(0, 0), (0.3, 200)])
    clip.move("rays", rotation=[(0, -30), (1, 0)])
    clip.move("halo", opacity=[(0, 0), (0.3, 190)])
    for number, (at, size) in enumerate(SPARKS):
        clip.twinkle(f"spark{number}", 0.15 + 0.12 * number, at, size)


def fly(clip, number, chance):
    """A coin is tossed out sideways, then gathers speed as the counter draws it in."""
    side = (-1) ** number * chance.uniform(130, 330)
    points = [PILE, (PILE[0] + side, PILE[1] + chance.uniform(20, 160)), (COUNTER[0] + side * 0.5, 330), COUNTER]

    def position(t):
        weights = [(1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3]
        return [sum(weight * point[axis] for weight, point in zip(weights, points)) for axis in (0, 1)]

    def spin(t):
        size = 0.72 + 0.4 * math.sin(math.pi * t)
        return size * (0.62 + 0.38 * math.cos(4 * math.pi * t)), size

    start = number * COIN_GAP
    clip.move(
        f"coin{number}",
        at=sampled(start, FLIGHT, 14, position),
        scale=sampled(start, FLIGHT, 12, spin),
        rotation=[(start, side / 8), (start + FLIGHT, 0)],
        opacity=shown(start, start + FLIGHT + 0.05, 0.03, 0.05),
    )


def get(clip):
    last_landing = (COINS - 1) * COIN_GAP + FLIGHT
    squash = [(0, (1, 1), "quadOut"), (0.08, (1.1, 0.86), "backOut"), (0.36, (1, 1))]
    vanish = [(1, (1, 1), "backIn"), (LENGTH, (0.3, 0.3))]
    clip.move("pile", scale=squash + vanish, opacity=[(1.15, 255), (LENGTH, 0)])
    clip.move("rays", rotation=[(0, 0), (LENGTH, 39)], opacity=[(0.9, 200), (LENGTH, 0)])
    clip.move("halo", opacity=[(0.9, 190), (LENGTH, 0)])
    clip.move("shade", opacity=shown(0, LENGTH, 0.12, 0.3))
    chance = random.Random(7)
    for number in range(COINS):
        fly(clip, number, chance)
    clip.move("landing", opacity=shown(FLIGHT - 0.05, LENGTH, 0.1, 0.2, 220))
    clip.ripple("ring", last_landing - 0.2, LENGTH - last_landing + 0.2, 0.4, 1.1)
    for number, (x, y) in enumerate([(-34, 14), (32, -20), (22, 24)]):
        clip.twinkle(f"spark{number}", FLIGHT + 0.16 * number, (COUNTER[0] + x, COUNTER[1] + y), 0.7, 0.38)


def animation():
    skeleton = Skeleton("particles")
    skeleton.part("shade", "get_coin_shade.png", PILE, scale=7.5)
    skeleton.part("rays", RAYS, PILE, scale=2.1, color="gold")
    skeleton.part("halo", SOFT_DOT, PILE, scale=7, color="goldLight")
    skeleton.part("landing", SOFT_DOT, COUNTER, scale=2, color="goldLight")
    for number in range(COINS):
        skeleton.part(f"coin{number}", "get_coin_coin.png")
    skeleton.part("pile", "get_coin_pile.png", PILE_FOOT, anchor=[0.5, 0.07])
    skeleton.part("ring", "particle_ring.png", COUNTER, color="goldLight")
    for number in range(len(SPARKS)):
        skeleton.part(f"spark{number}", SPARK)
    idle(skeleton.clip("idle", 1))
    get(skeleton.clip("get", LENGTH))
    return skeleton.json
