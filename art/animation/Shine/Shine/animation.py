"""Rays that turn behind a reward ("shine1"), and a gleam that crosses a 400x120 button ("shine2")."""

import math

from motion import RAY_STEP, RAYS, SOFT_DOT, SPARK, Skeleton, pulse, shown

SPARKS = 6
TURN = 4


def behind_reward(clip):
    clip.move("rays", rotation=[(0, 0), (TURN, 2 * RAY_STEP)], opacity=230)
    clip.move("innerRays", rotation=[(0, 0), (TURN, -RAY_STEP)], opacity=pulse(TURN, 110, 200))
    clip.move("halo", scale=pulse(TURN, 1, 1.12), opacity=230)
    for number in range(SPARKS):
        angle, distance = 2.4 * number + 0.6, 120 + 18 * (number % 3)
        at = distance * math.cos(angle), distance * math.sin(angle)
        clip.twinkle(f"spark{number}", 0.6 * number, at, 0.5 + 0.15 * (number % 3), 1)


def over_button(clip):
    clip.move("gleam", at=[(0, (-146, 6), "sineInOut"), (0.8, (146, 6))], opacity=shown(0, 0.8, 0.2, 0.2, 130))
    clip.twinkle("spark0", 0.6, (180, 46), 0.8)


def animation():
    skeleton = Skeleton("particles")
    skeleton.part("rays", RAYS, scale=1.8, color="gold")
    skeleton.part("innerRays", RAYS, scale=1.35, color="goldLight")
    skeleton.part("halo", SOFT_DOT, scale=5, color="goldLight")
    skeleton.part("gleam", "shine_gleam.png")
    for number in range(SPARKS):
        skeleton.part(f"spark{number}", SPARK)
    behind_reward(skeleton.clip("shine1", TURN))
    over_button(skeleton.clip("shine2", 2.2))
    return skeleton.json
