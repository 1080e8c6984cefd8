"""A row of the daily challenge opens: a padlock rattles, springs open and drops away, and sparks run along the row."""

from motion import SOFT_DOT, SPARK, Skeleton, shown

OPENS = 0.42
LENGTH = 1.25
REST = (0, -16)
HINGE = (-24, 14)
SPARKS = [(side * (70 + 56 * step), 26 * side * (-1) ** step) for step in range(3) for side in (-1, 1)]


def animation():
    skeleton = Skeleton("particles")
    skeleton.part("halo", SOFT_DOT, color="gold")
    skeleton.part("ring", "particle_ring.png", color="goldLight")
    skeleton.part("lock", None, REST)
    skeleton.part("shackle", "unlock_shackle.png", HINGE, "lock", anchor=[0.167, 0.28])
    skeleton.part("body", "unlock_body.png", parent="lock")
    for number in range(len(SPARKS)):
        skeleton.part(f"spark{number}", SPARK, color="goldLight")

    clip = skeleton.clip("animation", LENGTH)
    rattle = [(0.16 + 0.052 * step, lean, "sineInOut") for step, lean in enumerate((0, -12, 12, -9, 7, 0))]
    clip.move(
        "lock",
        scale=[(0, 0.5, "backOut"), (0.2, 1.1), (OPENS, 1.1, "quadOut"), (OPENS + 0.08, 1.25, "sineInOut"), (0.7, 1.15)],
        rotation=[*rattle, (0.85, 0, "quadIn"), (LENGTH, 24)],
        at=[(0.85, REST, "backIn"), (LENGTH, (10, -90))],
    )
    clip.move(
        "shackle",
        at=[(OPENS, HINGE, "backOut"), (OPENS + 0.14, (HINGE[0], HINGE[1] + 18))],
        rotation=[(OPENS + 0.06, 0, "backOut"), (OPENS + 0.3, -32)],
    )
    for piece in ("shackle", "body"):
        clip.move(piece, opacity=shown(0, LENGTH, 0.08, 0.2))
    clip.move("halo", scale=[(OPENS, 2, "cubicOut"), (1, (9, 3))], opacity=shown(OPENS, 1.1, 0.05, 0.5, 220))
    clip.ripple("ring", OPENS, 0.5, 0.6, 1.9)
    for number, at in enumerate(SPARKS):
        clip.twinkle(f"spark{number}", OPENS + 0.09 * (number // 2), at, 0.8)
    return skeleton.json
