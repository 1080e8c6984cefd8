"""The items at work: a button asking to be used, the brush wiping a key, the pencil marking a blank."""

from motion import SPARK, Skeleton, pulse, shown

BUTTON_MIDDLE = (1, -4)
# When the brush turns back, where, and how it leans.
STROKES = [
    (0, (-30, 50), -37),
    (0.14, (36, 22), 2),
    (0.3, (-38, -4), -34),
    (0.46, (36, -24), 2),
    (0.62, (-30, -40), -30),
    (0.9, (40, 20), -2),
]


def props(clip):
    clip.ripple("ring", 0, 0.8, 0.8, 1.25)
    clip.ripple("echo", 0.35, 0.8, 0.8, 1.25, 180)
    for number, (at, size) in enumerate([((-28, 24), 0.7), ((32, 14), 0.55), ((-18, -28), 0.45)]):
        clip.twinkle(f"spark{number}", 0.1 + 0.22 * number, at, size)


def brush(clip):
    clip.move(
        "brush",
        at=[(time, at, "sineInOut") for time, at, _ in STROKES],
        rotation=[(time, lean, "sineInOut") for time, _, lean in STROKES],
        opacity=shown(0, 0.9, 0.06),
    )
    for number, at in enumerate([(48, 34), (-50, 0), (46, -36)]):
        clip.twinkle(f"spark{number}", 0.14 + 0.16 * number, at, 0.6, 0.42)


def fill(clip):
    writing = [(0.15 + 0.1 * step, (-27 + 9 * step, -24 if step % 2 else -33), "sineInOut") for step in range(7)]
    clip.move("rim", opacity=pulse(1.4, 255, 140))
    clip.move("scribble", scale=[(0.15, (0, 1)), (0.75, (1, 1))], opacity=shown(0.1, 1.25, 0.05, 0.3))
    clip.move(
        "pencil",
        at=[(0, (-27, -22), "quadIn"), *writing, (1, (8, -8), "sineInOut"), (1.4, (-27, -22))],
        rotation=pulse(1.4, -8, -20),
        opacity=255,
    )


def animation():
    skeleton = Skeleton("game", "particles")
    for name in ("ring", "echo"):
        skeleton.part(name, "particle_ring.png", BUTTON_MIDDLE, color="gold")
    skeleton.part("rim", "game_tile_selector.png")
    skeleton.part("scribble", "item_scribble.png", (-32, -30), anchor=[0, 0.5])
    skeleton.part("pencil", "item_pencil.png", anchor=[0.09, 0.09])
    skeleton.part("brush", "item_brush.png", anchor=[0.24, 0.24])
    for number in range(3):
        skeleton.part(f"spark{number}", SPARK, color="goldLight")
    props(skeleton.clip("Props", 1.2))
    brush(skeleton.clip("Brush", 0.9))
    fill(skeleton.clip("Fill", 1.4))
    return skeleton.json
