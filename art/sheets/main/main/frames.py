"""The lobby: the signboard in the meadow that carries the ways into the game, and the row of tiles below it."""

from drawing import mix, svg, use
from kit import box, fade, glyph, placed, shadow, slab, stroke, text
from landscape import plants
from landscape.paper import CREAM, GOLD, layer, line, oval, put

TILE = (168, 176)
ICON = (TILE[0] / 2, 58)
BOARD_WIDTH = 560
# Room for the leaves that grow over the board's edges.
SIDE = 50
HEAD = 60
GRAIN = mix("wood", "woodDeep", 0.4)


def medal(name):
    """A glyph on a teal disc, drawn like the shared icons, for the tiles that have none of those."""
    disc = f'<circle r="43" fill="url(#lit-teal)" {stroke("tealDeep", 3.5)}/>'
    return placed(*ICON, disc + glyph(name, 0, 2.5, 62, "tealDeep") + glyph(name, 0, 0, 62, "cream"), 1.04)


def tile(picture, caption):
    width, height = TILE
    base = slab(5, 36, width - 10, height - 42, "cream", lip=10)
    return svg(*TILE, base + picture + text(caption, width / 2, 134, 28))


def post(x, top, foot):
    grass = "".join(
        put(plants.tuft(colour), x + dx, foot + dy, size)
        for dx, dy, size, colour in ((-24, 2, 1.5, "#3f8f52"), (25, 3, 1.3, "#3f8f52"), (0, 7, 1.5, "#6dba6a"))
    )
    return (
        oval(x + 4, foot, 50, 10, "#1c2b45", 0.22)
        + box(x - 19, top, 38, foot - top, 6, GRAIN, stroke("woodDeep", 3))
        + box(x - 19, top, 38, 42, 0, "woodDeep", 'opacity="0.6"')
        + grass
    )


def planks(height, count):
    face = height - 12
    seams = "".join(
        line(f"M4 {face * n / count:g}H{BOARD_WIDTH - 4}", GRAIN, 3)
        + line(f"M6 {face * n / count + 3:g}H{BOARD_WIDTH - 6}", "#f0c48e", 2, 0.6)
        for n in range(1, count)
    )
    grain = "".join(
        line(f"M{x} {face * (n + 0.35 + 0.3 * (x > 99)) / count:g}q12 -4 26 0", GRAIN, 2, 0.55)
        for n in range(count)
        for x in (12, BOARD_WIDTH - 38)
    )
    nails = "".join(
        f'<circle cx="{x}" cy="{y:g}" r="6" fill="url(#lit-gold)" {stroke("woodDeep", 2.5)}/>'
        for x in (26, BOARD_WIDTH - 26)
        for y in (26, face - 24)
    )
    return (
        fade("planks", (0, "#e3b27a"), (1, mix("wood", "#d69f66", 0.45)))
        + shadow(0, 8, BOARD_WIDTH, height, 36, 3, 0.35)
        + box(0, 0, BOARD_WIDTH, height, 36, "woodDeep", stroke("woodDeep", 4))
        + box(1, 1, BOARD_WIDTH - 2, face, 35, "url(#planks)")
        + seams
        + grain
        + box(3, 3, BOARD_WIDTH - 6, face - 4, 33, "none", stroke("#f7d5a4", 3, 0.6))
        + nails
    )


def garland():
    """Leaves and blossoms for an upper left corner."""
    leaves = put(plants.sprig("#3d8c58", 5), 0, 0, 0.8, 72) + put(plants.sprig("#6dba6a", 4), 0, 0, 0.62, 186, True)
    blossoms = (
        put(plants.blossom("#f29a8a"), 34, -6, 1.3) + put(plants.blossom(GOLD, "#e08a2a"), -6, 30, 1.1)
    ) + put(plants.blossom(CREAM), 4, 2, 1.9)
    return layer(leaves, blossoms, lift=3)


def signboard(height, plank_count, legs):
    foot = height + legs
    body = (
        post(110, height - 24, foot)
        + post(BOARD_WIDTH - 110, height - 24, foot)
        + planks(height, plank_count)
        + put(garland(), 4, 6)
        + put(garland(), BOARD_WIDTH - 4, 6, flip=True)
    )
    return svg(BOARD_WIDTH + 2 * SIDE, HEAD + foot + 14, placed(SIDE, HEAD, body))


def frames():
    yield "main_Panel1", signboard(224, 3, 76)
    yield "main_Panel2", signboard(336, 4, 40)
    yield "main_Setting_Btn", tile(medal("gear"), "Settings")
    yield "main_Shop_Btn", tile(use("shop", *ICON, 108), "Shop")
    yield "main_DailyBonus_Btn", tile(use("gift", *ICON, 108), "Daily gift")
    yield "main_Help_Btn", tile(medal("help"), "Help")
