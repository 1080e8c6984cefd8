"""Two arrows that nudge the spin button from either side."""

from motion import Skeleton, pulse

BEAT = 0.9
FAR = 256
NEAR = 228


def animation():
    skeleton = Skeleton()
    clip = skeleton.clip("animation", BEAT)
    for name, side in (("left", -1), ("right", 1)):
        skeleton.part(name, "turntable_arrow.png", opacity=255)
        clip.move(name, at=pulse(BEAT, (side * FAR, 0), (side * NEAR, 0)))
        clip.move(name, scale=pulse(BEAT, (-side, 1), (-side * 0.9, 1.08)))
    return skeleton.json
