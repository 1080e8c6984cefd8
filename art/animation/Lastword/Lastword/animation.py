"""A warm light that breathes along one edge of the screen. The edge is y = 0, and up is inwards."""

import random

from motion import SPARK, Skeleton, pulse

LENGTH = 1400
BREATH = 2.4
SPARKS = 10


def animation():
    skeleton = Skeleton("particles")
    clip = skeleton.clip("animation", BREATH)
    skeleton.part("glow", "lastword_glow.png", anchor=[0.5, 0], size=[LENGTH, 60])
    clip.move("glow", scale=pulse(BREATH, (1, 0.7), (1, 1)), opacity=pulse(BREATH, 190, 255))
    chance = random.Random(3)
    for number in range(SPARKS):
        x = LENGTH * ((number + chance.random()) / SPARKS - 0.5)
        start = number * 0.618 % 1 * (BREATH - 1)
        skeleton.part(f"spark{number}", SPARK, color="goldLight")
        clip.twinkle(f"spark{number}", start, [(start, (x, 8)), (start + 1, (x, 52))], chance.uniform(0.3, 0.5), 1)
    return skeleton.json
