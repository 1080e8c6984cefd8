"""The game's name: tiles drop onto an arc, two turn over to show their colour, and a ribbon unfurls beneath."""

from drawing import PALETTE, outline

from . import plants, sky
from .lettering import tile_frame
from .motion import delayed, swing
from .paper import CREAM, GOLD, document, layer, line, path, put, shaded

HEIGHT = 420
IDLE = 6
TAGLINE = "Find the hidden word"
# Letter, final colour, width, x, y and tilt.
TILES = (
    ("Q", "green", 132, -281, -2, -8),
    ("U", "cream", 98, -168, 6, 3),
    ("E", "cream", 98, -73, 22, -4),
    ("M", "orange", 98, 22, 18, 3),
    ("B", "cream", 98, 117, 20, -3),
    ("R", "cream", 98, 211, 4, 6),
    ("Y", "cream", 98, 302, -8, 4),
)


def _ribbon():
    colour = PALETTE["coral"]
    tail = path("M170 -14Q214 -8 252 2L232 22L244 48Q206 38 166 34Z", shaded(colour, 0.16)) + path(
        "M166 34L198 24L168 16Z", shaded(colour, 0.5)
    )
    band = path("M-204 -26Q0 -56 204 -26L198 24Q0 -6 -198 24Z", colour)
    stitches = line("M-194 -21Q0 -50 194 -21M-190 16Q0 -12 190 16", "#f0a088", 1.3, 0.7)
    return layer(
        tail,
        put(tail, 0, 0, flip=True),
        band,
        f'<g stroke-dasharray="6 6">{stitches}</g>',
        _tagline(),
        lift=4,
        shade=0.3,
    )


def _tagline():
    """Set letter by letter along the ribbon's curve."""
    size = 30
    glyphs = [outline(char) for char in TAGLINE]
    x, art = -sum(glyph.advance for glyph in glyphs) * size / 2, ""
    for glyph in glyphs:
        middle = x + glyph.advance * size / 2
        shape = f'<path d="{glyph.path}" fill="{CREAM}" transform="scale(1 -1) translate({-glyph.advance / 2:.3f} 0)"/>'
        art += put(shape, middle, -5.5 + 15 * (middle / 200) ** 2, size, middle * 0.043)
        x += glyph.advance * size
    return art


def _garland():
    leaves = put(plants.sprig("#3d8c58", 5), 0, 0, 0.9, 38) + put(plants.sprig("#6dba6a", 4), 0, 0, 0.72, 6)
    return layer(leaves, put(plants.blossom(CREAM), 34, -50, 1.4), put(plants.blossom("#f29a8a"), 66, -46, 1.1), lift=3)


def frames():
    for char, kind, width, *_ in TILES:
        for face in {"cream", kind}:
            yield f"logo_{char}_{face}", tile_frame(char, face, width)
    yield "logo_ribbon", document(_ribbon(), (-270, -64, 540, 128))
    yield "logo_garland", document(_garland(), (-40, -140, 200, 160))
    yield "logo_sparkle", document(put(sky.sparkle(GOLD), 0, 0, 2) + sky.sparkle(CREAM), (-22, -22, 44, 44))


def _drop(index, x, y, tilt, turns):
    """The tracks of a tile's bone, and the moment at which it shows its colour."""
    start, fall, turn = index * 0.06, 0.24, 0.62
    scale = [
        [0, [0.92, 1.1]],
        [fall, [0.92, 1.1], "quadOut"],
        [fall + 0.05, [1.12, 0.84], "sineInOut"],
        [fall + 0.16, [0.97, 1.04], "sineInOut"],
        [fall + 0.28, [1, 1]],
    ]
    if turns:
        scale += [[turn, [1, 1], "sineIn"], [turn + 0.1, [1.04, 0], "backOut"], [turn + 0.3, [1, 1]]]
    at = [
        [0, [x, y + 240], "quadIn"],
        [fall, [x, y], "quadOut"],
        [fall + 0.05, [x, y - 9], "quadOut"],
        [fall + 0.16, [x, y + 14], "quadIn"],
        [fall + 0.28, [x, y]],
    ]
    tracks = {"at": at, "scale": scale, "rotation": [[0, -3 * tilt, "sineOut"], [fall + 0.28, tilt]]}
    return {name: delayed(keys, start) for name, keys in tracks.items()}, start, round(start + turn + 0.1, 3)


def _ripple(index, x, y, tilt):
    start = 1.6 + index * 0.11
    return {
        "at": delayed(
            [
                [0, [x, y], "sineInOut"],
                [0.3, [x, y + 15], "sineInOut"],
                [0.62, [x, y - 3], "sineInOut"],
                [0.85, [x, y]],
            ],
            start,
        ),
        "rotation": swing(tilt, tilt * 0.4, IDLE if index % 2 else IDLE / 2, IDLE),
    }


def animation():
    bones, slots = [{"name": "title", "at": [0, HEIGHT]}], []
    enter, idle = {"duration": 1.1, "bones": {}, "slots": {}}, {"duration": IDLE, "bones": {}, "slots": {}}

    def add(name, frame, bone, **slot):
        bones.append({"name": name, "parent": "title", **bone})
        slots.append({"name": name, "bone": name, "frame": f"logo_{frame}.png", **slot})

    for name, side in (("leftGarland", -1), ("rightGarland", 1)):
        add(name, "garland", {"at": [side * 196, -104], "scale": [side, 1], "rotation": side * 30}, at=[60, 60])
        enter["bones"][name] = {"scale": [[0.7, [0, 0], "backOut"], [1.1, [side, 1]]]}
        idle["bones"][name] = {"rotation": swing(side * 30, side * 34, IDLE / 2, IDLE)}
    add("ribbon", "ribbon", {"at": [0, -98]})
    enter["bones"]["ribbon"] = {"scale": [[0.5, [0, 0.7], "backOut"], [0.9, [1, 1]]]}

    for index, (char, kind, _, x, y, tilt) in reversed(list(enumerate(TILES))):
        add(char, f"{char}_{kind}", {"at": [x, y], "rotation": tilt})
        enter["bones"][char], start, turned = _drop(index, x, y, tilt, kind != "cream")
        enter["slots"][char] = {"opacity": delayed([[0, 0], [0.1, 255]], start)}
        if kind != "cream":
            enter["slots"][char]["frame"] = [[0, f"logo_{char}_cream.png"], [turned, f"logo_{char}_{kind}.png"]]
        idle["bones"][char] = _ripple(index, x, y, tilt)

    for index, at in enumerate(([-222, 66], [66, 72], [342, 38])):
        name = f"sparkle{index}"
        add(name, "sparkle", {"at": at, "scale": 0})
        moment = 0.3 + index * 2.2
        idle["bones"][name] = {
            "scale": delayed([[0, 0, "backOut"], [0.35, 1, "sineIn"], [0.9, 0]], moment),
            "rotation": delayed([[0, -30], [0.9, 60]], moment),
        }
    return {"bones": bones, "slots": slots, "clips": {"in": enter, "loop": idle}}
