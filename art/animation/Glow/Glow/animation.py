"""A halo that draws the eye to the guess counter, the level button or today's mark."""

from motion import SPARK, Skeleton, pulse

MARGIN = 28
BEAT = 1.6
# Frame, width, height and the y of the middle. A 420x130 button is a little less than that without its shadow.
TARGETS = {
    "bg": ("glow_pill.png", 260, 64, 0),
    "play": ("glow_box.png", 413, 124, 2),
    "daily": ("glow_box.png", 80, 90, 0),
}


def animation():
    skeleton = Skeleton("particles")
    for name, (frame, width, height, y) in TARGETS.items():
        for part in (name, f"{name}Echo"):
            skeleton.part(part, frame, (0, y), size=[width + 2 * MARGIN, height + 2 * MARGIN])
        clip = skeleton.clip(f"glow_{name}", BEAT)
        spread = min(36, width / 4)
        clip.move(name, opacity=pulse(BEAT, 255, 150))
        clip.ripple(f"{name}Echo", 0, 1.1, (1, 1), (1 + spread / width, 1 + spread / height), 170)
        for number, side in enumerate((1, -1)):
            corner = side * (width / 2 - 8), side * (height / 2 - 6)
            clip.twinkle(f"spark{number}", 0.1 + 0.7 * number, corner, min(0.8, height / 140), 0.7)
    for number in range(2):
        skeleton.part(f"spark{number}", SPARK)
    return skeleton.json
