"""The pointer that hops over the chapter's next reward."""

from motion import SOFT_DOT, Skeleton, pulse


def animation():
    skeleton = Skeleton("game", "particles")
    skeleton.part("halo", SOFT_DOT, color="gold")
    skeleton.part("pointer", "game_lecel_triangle_1.png")
    clip = skeleton.clip("animation", 0.9)
    clip.move("halo", opacity=pulse(0.9, 190, 70))
    clip.move(
        "pointer",
        at=[(0, (0, -3), "quadOut"), (0.45, (0, 7), "quadIn"), (0.9, (0, -3))],
        scale=[(0, (1.15, 0.85), "quadOut"), (0.2, (1, 1)), (0.8, (0.96, 1.05), "quadIn"), (0.9, (1.15, 0.85))],
        opacity=255,
    )
    return skeleton.json
