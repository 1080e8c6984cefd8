"""The little landscapes on the mode chooser's two cards."""

from random import Random

from drawing import svg, use
from kit import tile
from landscape.paper import dot, layer, path, put, wash, within
from landscape.plants import flower, toadstool

WIDTH, HEIGHT = 268, 260
WINDOW = f"M18 0H{WIDTH - 18}q18 0 18 18V{HEIGHT - 18}q0 18 -18 18H18q-18 0 -18 -18V18q0 -18 18 -18Z"


def vignette(sky, far, near, *things):
    hills = layer(path("M-9 150Q60 104 140 140T280 126V270H-9Z", far), lift=4, shade=0.2) + layer(
        path("M-9 176Q90 150 170 172T280 168V270H-9Z", near), lift=4, shade=0.25
    )
    return svg(WIDTH, HEIGHT, within(WINDOW, wash(WINDOW, 0, 160, *sky), hills, *things))


def challenge():
    stars = "".join(dot(x, y, r, "#fff6e3") for x, y, r in ((28, 34, 3), (56, 80, 2), (224, 28, 2), (242, 74, 3), (74, 20, 2)))
    word = "".join(tile(char, tone, 53 + 81 * i, 208, 82) for i, (char, tone) in enumerate(zip("DAY", ("green", "orange", "cream"))))
    return vignette(("#6d4b8a", "#f5b58a"), "#8a6aa0", "#4c3363", stars, use("calendar", 134, 92, 140), word)


def worm():
    rng = Random(3)
    flowers = "".join(put(flower(rng, "#3b8050"), x, y, 1.3) for x, y in ((22, 206), (44, 190), (250, 194)))
    return vignette(("#58a9c9", "#cbe8d6"), "#9ccb6c", "#6fb069", dot(42, 44, 24, "#ffe08a"), flowers, put(toadstool(), 236, 244, 0.8))


def frames():
    yield "Chooser_challenge", challenge()
    yield "Chooser_worm", worm()
