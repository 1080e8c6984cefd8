"""A win: the banner unfurls, an emblem lands on it and confetti bursts. The screen below y 220 is the layout's."""

import math
import random

from motion import RAYS, SOFT_DOT, SPARK, Skeleton, sampled, shown

BANNER = (0, 362)
EMBLEM = (0, 512)
LANDING = 0.45
LENGTH = 8
CONFETTI = 48
CONFETTI_COLOURS = ("gold", "coralLight", "tealLight", "greenLight", "cream", "plumLight")
SPARKS = [(-210, 560), (190, 600), (-104, 622), (262, 480), (-268, 470), (62, 560)]


def throw(clip, number):
    """Air soon stops a piece of confetti; from then on it sinks, swaying and turning over."""
    chance = random.Random(number)
    side = (-1) ** number
    reach, rise = side * chance.uniform(30, 340), chance.uniform(20, 260)
    sinking, phase, life = chance.uniform(130, 230), chance.uniform(0, 6), chance.uniform(1.7, 2.7)

    def position(progress):
        # Squared, to put most keys into the quick first moments.
        time = life * progress**2
        flown = 1 - math.exp(-5 * time)
        x = (reach + 16 * math.sin(4 * time + phase)) * flown
        y = EMBLEM[1] - 40 + rise * flown - sinking * (time - flown / 5)
        return LANDING + time, (x, y)

    turns = chance.randrange(6, 10)
    clip.move(
        f"confetti{number}",
        at=[position(step / 14) for step in range(15)],
        scale=sampled(LANDING, life, turns, lambda t: (1, 0.15 if round(t * turns) % 2 else 1)),
        rotation=[(LANDING, phase * 60), (LANDING + life, phase * 60 + side * chance.uniform(200, 520))],
        opacity=shown(LANDING, LANDING + life, 0.04, 0.5),
    )


def celebrate(clip, banner, emblem, confetti):
    clip.move(
        "banner",
        frame=f"clear_{banner}.png",
        scale=[(0, (0.15, 0.7), "cubicOut"), (0.28, (1.02, 0.96), "sineInOut"), (LANDING, (1, 1))],
        at=[(LANDING, BANNER, "quadOut"), (LANDING + 0.08, (0, BANNER[1] - 12), "backOut"), (LANDING + 0.4, BANNER)],
        opacity=[(0, 0), (0.1, 255)],
    )
    clip.move(
        "emblem",
        frame=f"clear_{emblem}.png",
        scale=[(0.2, 2, "quadIn"), (LANDING, 0.86, "elasticOut"), (1.3, 1)],
        rotation=[(0.2, -35, "quadIn"), (LANDING, 6, "backOut"), (0.9, 0)],
        opacity=[(0.2, 0), (0.34, 255)],
    )
    for name, side in (("laurelLeft", -1), ("laurelRight", 1)):
        clip.move(
            name,
            scale=[(LANDING, 0.3, "backOut"), (0.85, 1)],
            rotation=[(LANDING, side * -50, "backOut"), (0.95, side * 8)],
            opacity=[(LANDING, 0), (LANDING + 0.1, 255)],
        )
    clip.move("rays", scale=[(0.3, 0.3, "cubicOut"), (1, 1)], opacity=[(0.3, 0), (0.6, 190)])
    clip.move("rays", rotation=[(0.3, 0, "sineOut"), (LENGTH, 120)])
    clip.move("halo", opacity=[(0.3, 0), (LANDING + 0.05, 255, "sineOut"), (1.4, 150)])
    clip.ripple("ring", LANDING, 0.5, 1, 3.2, 220)
    for number, at in enumerate(SPARKS):
        clip.twinkle(f"spark{number}", 0.6 + 0.45 * number, at, 0.6 if number % 3 else 0.9, 0.9)
    for number in range(confetti):
        throw(clip, number)


def animation():
    skeleton = Skeleton("particles")
    skeleton.part("rays", RAYS, EMBLEM, scale=2.4, color="gold")
    skeleton.part("halo", SOFT_DOT, EMBLEM, scale=7, color="gold")
    skeleton.part("ring", "particle_ring.png", EMBLEM, color="goldLight")
    for number in range(CONFETTI):
        frame = ("confetti", "confetti", "star", "confetti", "disc")[number % 5]
        size = {"confetti": 1.1, "star": 0.7, "disc": 0.6}[frame]
        colour = CONFETTI_COLOURS[number // 2 % len(CONFETTI_COLOURS)]
        skeleton.part(f"confetti{number}", f"particle_{frame}.png", scale=size, color=colour)
    skeleton.part("laurelLeft", "clear_laurel.png", (-44, 436), anchor=[0.96, 0.11])
    skeleton.part("laurelRight", "clear_laurel.png", (44, 436), anchor=[0.96, 0.11], scale=[-1, 1])
    skeleton.part("banner", "clear_level.png", BANNER)
    skeleton.part("emblem", "clear_star.png", EMBLEM)
    for number in range(len(SPARKS)):
        skeleton.part(f"spark{number}", SPARK, color="goldLight")
    celebrate(skeleton.clip("Level", LENGTH), "level", "star", 30)
    celebrate(skeleton.clip("Chapter", LENGTH), "chapter", "book", CONFETTI)
    celebrate(skeleton.clip("Stage", LENGTH), "stage", "trophy", 40)
    return skeleton.json
