"""A small wheel is unlocked: its padlock rattles and bursts, and the smoked glass clears."""

from motion import SPARK, Skeleton
from lucky_wheel import SMALL, polar

# The window has come to rest by then.
RATTLE = 0.45
BURST = 0.95
SPARKS = 6


def animation():
    skeleton = Skeleton("particles")
    skeleton.part("cover", "turntable_cover.png")
    skeleton.part("ring", "particle_ring.png", color="goldLight")
    skeleton.part("lock", "turntable_lock.png", (0, 8))
    clip = skeleton.clip("animation", BURST + 0.9)

    shakes = [(RATTLE + 0.07 * n, angle, "sineInOut") for n, angle in enumerate((0, -9, 11, -13, 15, -15, 12, 0))]
    swell = [(RATTLE, 0.9, "sineIn"), (BURST, 1.1, "quadOut"), (BURST + 0.25, 1.8)]
    clip.move("lock", rotation=shakes, scale=swell, opacity=[(BURST, 255), (BURST + 0.25, 0)])
    clip.move("cover", opacity=[(BURST, 255, "sineOut"), (BURST + 0.4, 0)])
    clip.ripple("ring", BURST, 0.7, 0.6, 3.2)
    for number in range(SPARKS):
        skeleton.part(f"spark{number}", SPARK)
        clip.twinkle(f"spark{number}", BURST + 0.05 * number, polar(SMALL.face - 20, 20 + 130 * number), 0.9)
    return skeleton.json
