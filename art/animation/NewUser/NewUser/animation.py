"""The tutorial's hand: "hand" taps the origin, and "Lv_<level>_<step>" the key that the lesson wants next."""

from motion import Skeleton

# Each lesson's keyboard, and the letters tapped on it in turn.
LESSONS = {1: ("TACR", "CATCAR"), 2: ("UODG", "DUODOG")}
KEY_SPACING = 155
# Towards the key's lower right corner, so that its letter stays in view.
TOUCH = (26, -26)
FINGERTIP = [0.38, 0.93]
BEAT = 1.1
CONTACT = 0.34


def tap(clip, x, y):
    def beat(raised, pressed):
        return [(0, raised, "backIn"), (CONTACT, pressed), (CONTACT + 0.12, pressed, "sineInOut"), (0.95, raised)]

    clip.move("hand", at=beat((x + 14, y - 20), (x, y)), scale=beat(1, 0.88), rotation=beat(-20, -28), opacity=255)
    for name, delay in (("ring", 0), ("echo", 0.14)):
        clip.move(name, at=(x, y))
        clip.ripple(name, CONTACT + delay, 0.55, 0.2, 1 - 2 * delay)


def animation():
    skeleton = Skeleton("particles")
    for name in ("ring", "echo"):
        skeleton.part(name, "particle_ring.png", color="orange")
    skeleton.part("hand", "newuser_hand.png", anchor=FINGERTIP)
    tap(skeleton.clip("hand", BEAT), 0, 0)
    for level, (keys, letters) in LESSONS.items():
        for step, letter in enumerate(letters, 1):
            x = (keys.index(letter) - (len(keys) - 1) / 2) * KEY_SPACING
            tap(skeleton.clip(f"Lv_{level}_{step}", BEAT), x + TOUCH[0], TOUCH[1])
    return skeleton.json
