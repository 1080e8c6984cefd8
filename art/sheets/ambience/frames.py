"""What drifts over the landscapes. All are white, for the particle systems to tint."""

from landscape.paper import document, dot, glow, line, path, put
from landscape.sky import sparkle

WHITE, FOLD = "#ffffff", "#dcdcdc"


def frames():
    arm = line("M0 0V-13M-4 -11L0 -7L4 -11", WHITE, 1.8)
    drawings = {
        "petal": path("M0 14C-15 4 -11 -13 -3 -14L0 -10L3 -14C11 -13 15 4 0 14Z", WHITE)
        + path("M0 14Q-4 4 0 -3Q4 4 0 14Z", FOLD),
        "leaf": path("M0 12C-13 4 -9 -8 0 -15C9 -8 13 4 0 12Z", WHITE)
        + path("M0 12V-15C9 -8 13 4 0 12Z", FOLD)
        + line("M0 8V15", FOLD, 1.4),
        "sparkle": put(sparkle(WHITE), 0, 0, 1.5),
        "mote": glow(0, 0, 16, WHITE, 0.8) + dot(0, 0, 7, WHITE),
        "flake": "".join(put(arm, 0, 0, 1, turn) for turn in range(0, 360, 60)),
        "firefly": glow(0, 0, 16, WHITE, 0.9) + dot(0, 0, 2.2, WHITE),
    }
    for name, art in drawings.items():
        yield f"ambience_{name}", document(art, (-16, -16, 32, 32))
