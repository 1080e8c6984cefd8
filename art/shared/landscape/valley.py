"""The living landscape behind the loading screen and the lobby.

The title stands in the sky between y 430 and 730 and the buttons on the ground below y 1150, so the story is told in
the band between them and up the sides.
"""

from dataclasses import dataclass, field
from functools import cache
from random import Random

from . import land, plants, props, sky
from .land import Ridge
from .motion import delayed, swing
from .paper import CORAL, CREAM, GOLD, HEIGHT, INK, ORANGE, WIDTH, document, dot, layer, line, oval, path, put
from .paper import ribbon, wash, within

LOOP = 48
SKY_BOTTOM, LAND_TOP = 900, 660
MILL_X, MILL_Y, MILL_SCALE = 626, 996, 1.15
CHIMNEY = (258, 908)
HAZE = [[0, 70]]  # Clouds that pass behind the title are faint, or its cream tiles would melt into them.


def _sky():
    return sky.backdrop(60, SKY_BOTTOM - 40, "#3f9cc4", "#62b6d2", "#8cd0dc", "#c4e8de")


def _distance(rng):
    far = Ridge(868, 850, 880, 896, 872, 846, 850)
    fields = Ridge(900, 884, 906, 922, 896, 872, 880)
    peaks = ((318, 796, "#a9c8de"), (470, 772, "#a0c2dc"), (150, 744, "#8bb4d4"), (724, 738, "#8bb4d4"))
    return [
        sky.cloud_bank(rng, 842, "#e3f4ec"),
        *(
            layer(land.mountain(rng, x, y, 250, 200, colour, "#5078ac", "#fffdf8"), lift=5, shade=0.24)
            for x, y, colour in peaks
        ),
        layer(
            far.row(rng, lambda: plants.pine(rng, "#74b2a4"), 0, 790, 17, 0.2),
            far.fill("#84bfa6", "#a0cfa6", 70),
            lift=5,
            shade=0.2,
        ),
        layer(
            fields.fill("#d0da80", "#b0cf7a", 90),
            fields.contours("#eee596", 4, 11, 4, 0.6),
            fields.row(rng, lambda: plants.tree(rng, "#74b47c"), 470, 560, 28, 0.22),
            lift=5,
            shade=0.24,
        ),
    ]


def _lakeside(rng):
    village = Ridge(936, 926, 932, 980, 1120, 1200, 1200, 1200)
    hill = Ridge(1040, 1050, 1066, 1078, 1066, 1000, 986, 1010)
    lane = ribbon([(622, 998, 8), (606, 1036, 14), (540, 1078, 20), (548, 1118, 30), (450, 1176, 44)])
    return [
        layer(
            wash(Ridge(940, 936, 942, 938, 940).outline, 936, 1080, "#a4dcdc", "#4fb0c6"),
            land.glints(rng, 450, 948, 220, 120, 14, CREAM, 0.6),
            put(props.duck(), 440, 1048, 0.8),
            put(props.duck(), 464, 1044, 0.5),
            put(props.duck(), 481, 1040, 0.5),
            lift=3,
            shade=0.2,
        ),
        layer(
            village.stand(plants.poplar("#5ba468"), 318, 0.4),
            village.stand(plants.tree(rng, "#6db068"), 288, 0.42),
            village.fill("#b4d676", "#74b468", 130),
            put(props.chapel(), 192, 958, 0.8),
            put(props.cottage(), 238, 964, 0.72),
            put(props.cottage("#4f7f92"), 168, 1006, 0.74),
            put(props.cottage(ORANGE), 276, 1020, 0.68),
            put(plants.bush(rng, "#5ba468"), 218, 1014, 0.42),
            put(plants.bush(rng, "#5ba468"), 322, 1032, 0.36),
            lift=6,
        ),
        layer(hill.hedge(rng, "#4f9c60", 24), lift=4, shade=0.2),
        layer(
            hill.fill("#a2d06a", "#6bb166", 190),
            hill.strew(rng, lambda: plants.tuft("#68ac5a"), 26, 90, 0.55),
            within(hill.outline, path(lane, "#ecdca4")),
            oval(MILL_X + 30, MILL_Y + 6, 62, 9, "#2f7550", 0.22),
            put(props.mill(), MILL_X, MILL_Y, MILL_SCALE),
            put(props.haystack(), 356, 1122, 0.95),
            put(props.haystack(), 402, 1108, 0.66),
            put(props.sheep(), 660, 1062, 0.85),
            put(props.sheep(), 612, 1092, 0.62, flip=True),
            put(props.sheep(), 716, 1088, 0.9, flip=True),
        ),
    ]


def _foreground(rng):
    lawn = Ridge(1100, 1112, 1146, 1164, 1156, 1140)
    front = Ridge(1320, 1350, 1420, 1430, 1380, 1310)
    verge = Ridge(1520, 1560, 1640, 1650, 1580, 1510)
    return [
        layer(
            props.fence(lawn, 150, 320, "#fbeed3", 0.9),
            props.fence(lawn, 590, 800, "#fbeed3", 0.9),
            lawn.grassy(rng, "#90ca66", "#48955e", 10, 320),
            oval(96, 1168, 104, 15, "#2f7550", 0.25),
            lawn.strew(rng, lambda: plants.tuft("#549c58"), 30, 220),
            lawn.strew(rng, lambda: plants.flower(rng, "#448c52"), 20, 190, 0.7, 150),
            lift=9,
        ),
        layer(front.hedge(rng, "#357e54", 40)),
        layer(
            front.grassy(rng, "#68b260", "#388056", 20),
            front.strew(rng, lambda: plants.tuft("#357a4e"), 20, 190, 1.2),
            *(
                put(plants.flower(rng, "#2b6b48"), x, y)
                for x, y in ((96, 1420), (128, 1452), (150, 1430), (640, 1436), (668, 1408), (612, 1462))
            ),
            lift=10,
        ),
        layer(
            verge.stand(plants.clump("#276846", 4), 764, 0.85, 14),
            verge.stand(plants.clump("#276846", 4), 4, 0.8, 14),
            verge.grassy(rng, "#286a4a", "#1d553f", 30),
            verge.strew(rng, lambda: plants.flower(rng, "#43905a"), 14, 190, 1.3, 190),
            put(plants.toadstool(), 214, 1690, 0.8),
            lift=11,
        ),
    ]


def _posy(colour, second):
    stem = "#2b6f4a"
    return (
        put(plants.lupin(second, stem), -22, 0, 0.85, -12)
        + put(plants.lupin(colour, stem), 0, 0, 1.15)
        + put(plants.lupin(colour, stem), 18, 0, 0.75, 16)
        + put(plants.tuft(stem), 0, 4, 2.2)
    )


def _butterfly():
    wing = path("M0 0C2 -16 18 -16 15 -4Q14 0 7 1C16 6 6 16 0 3Z", GOLD) + dot(9, -6, 2.2, CORAL)
    return wing + put(wing, 0, 0, flip=True) + line("M0 -5V6", INK, 2)


@cache
def drawings():
    """Each frame's art and the box (left, top, width, height) that holds it, around its pivot."""
    rng = Random(4)

    def cut(art, shade=0.26):
        return layer(art, lift=4, shade=shade)

    ground = "".join([*_distance(rng), *_lakeside(rng), *_foreground(rng)])
    return {
        "land": (ground, (0, LAND_TOP, WIDTH, HEIGHT - LAND_TOP)),
        "sun": (sky.sun(46), (-146, -146, 292, 292)),
        **{f"cloud{kind}": (cut(sky.cloud(kind), 0.16), (-150, -90, 304, 114)) for kind in range(3)},
        "balloon": (cut(sky.balloon(), 0.18), (-60, -68, 122, 164)),
        "bird": (sky.bird("#3d6a86"), (-20, -14, 40, 22)),
        "sails": (layer(put(props.sails(), 0, 0, MILL_SCALE), lift=2, rim=0), (-122, -122, 244, 244)),
        "boat": (oval(2, 5, 46, 4, "#2b7486", 0.3) + props.sailboat(), (-48, -94, 100, 106)),
        "smoke": (dot(0, 0, 8, CREAM) + dot(6, 3, 5.5, CREAM), (-10, -10, 24, 22)),
        "oak": (
            cut(plants.oak(rng, "#4fa05c", CORAL) + put(plants.tuft("#549c58"), -22, 10, 1.2)),
            (-176, -424, 356, 452),
        ),
        "poplar": (cut(plants.poplar("#47955e")), (-40, -174, 84, 192)),
        "posy": (cut(_posy("#a58ad0", "#f29a8a")), (-78, -150, 156, 170)),
        "butterfly": (_butterfly(), (-18, -16, 36, 30)),
    }


@dataclass
class Actor:
    """A drawing on stage, at a point of the picture, with the tracks of its bone and of its slot."""

    drawing: str
    x: float = 0
    y: float = 0
    scale: float = 1
    tracks: dict = field(default_factory=dict)
    opacity: list = None


def _at(x, y):
    """A point of the picture in the animation's space."""
    return [round(x - WIDTH / 2, 1), round(HEIGHT / 2 - y, 1)]


def _cloud_lane(kind, start, y, scale, opacity=None):
    """Two clouds that each cross half the lane in a loop and end where the other began, which halves their speed."""
    left, span = -160, WIDTH + 320
    for x in (start, start + span / 2):
        end = x + span / 2
        keys = [[0, _at(x, y)], [LOOP, _at(end, y)]]
        if end > left + span:
            wrap = round(LOOP * (left + span - x) / (span / 2), 2)
            keys[1:] = [
                [wrap, _at(left + span, y), "step"],
                [round(wrap + 0.01, 2), _at(left, y)],
                [LOOP, _at(end - span, y)],
            ]
        yield Actor(f"cloud{kind}", x, y, scale, {"at": keys}, opacity)


def _bird(delay, y, scale):
    crossing = 20
    beats = swing([scale, scale], [scale, -scale * 0.6], 0.5, 1.5)
    flaps = [key for burst in range(0, crossing, 4) for key in delayed(beats, delay + burst)]
    flight = [[0, _at(WIDTH + 30, y)], [crossing / 2, _at(WIDTH / 2, y - 14)], [crossing, _at(-30, y - 50)]]
    return Actor("bird", WIDTH + 30, y, scale, {"at": delayed(flight, delay), "scale": flaps})


def _puff(index):
    """Three puffs rise in turn. The one that the loop's end catches in mid-air goes on at its start."""
    x, y = CHIMNEY
    life = 6
    heights = [(time, (time / life + index / 3) % 1) for time in range(0, LOOP + 1, 2)]

    def keys(value):
        track = []
        for time, age in heights:
            if time and age < 0.01:
                track.append([time - 0.01, value(1), "step"])
            track.append([time, value(age)])
        return track

    tracks = {
        "at": keys(lambda age: _at(x + 26 * age * age, y - 54 * age)),
        "scale": keys(lambda age: round(0.3 + 0.8 * age, 2)),
    }
    return Actor("smoke", x, y, 0.3, tracks, keys(lambda age: round(840 * age * (1 - age))))


def _swaying(drawing, x, y, scale, degrees, period):
    return Actor(drawing, x, y, scale, {"rotation": swing(-degrees, degrees, period, LOOP)})


def _fluttering(x, y, reach, period):
    stops = [_at(x, y), _at(x + reach * 0.6, y - 46), _at(x + reach, y - 8), _at(x + reach * 0.4, y + 16)]
    route = [[step * period / 4, stops[step % 4], "sineInOut"] for step in range(LOOP // period * 4 + 1)]
    return Actor("butterfly", x, y, 0.8, {"at": route, "scale": swing([0.8, 0.8], [0.3, 0.8], 0.75, LOOP)})


def cast():
    """Back to front."""
    return [
        Actor("sun", 112, 334, 1, {"scale": swing(1, 1.04, 8, LOOP)}),
        *_cloud_lane(2, 300, 730, 0.55),
        *_cloud_lane(1, 60, 480, 0.9, HAZE),
        *_cloud_lane(1, 240, 200, 0.95),
        *_cloud_lane(0, -130, 366, 0.8),
        Actor(
            "balloon",
            712,
            668,
            0.56,
            {"at": swing(_at(712, 668), _at(718, 650), 12, LOOP), "rotation": swing(-2, 2, 8, LOOP)},
        ),
        Actor("land"),
        _bird(1, 790, 0.8),
        _bird(1.9, 772, 0.62),
        _bird(2.3, 802, 0.55),
        *map(_puff, range(3)),
        Actor(
            "boat",
            410,
            996,
            0.66,
            {"at": swing(_at(410, 996), _at(468, 990), 24, LOOP), "rotation": swing(-2.5, 2.5, 4, LOOP)},
        ),
        _swaying("poplar", 752, 1012, 0.82, 1.6, 6),
        _swaying("poplar", 718, 1004, 0.56, -2, 4.8),
        Actor("sails", MILL_X, MILL_Y + props.MILL_HUB * MILL_SCALE, 1, {"rotation": [[0, 20], [LOOP, 20 + 3 * 360]]}),
        _swaying("oak", 14, 1172, 0.9, 0.7, 8),
        _swaying("posy", 730, 1372, 1.05, 2.5, 4.8),
        _swaying("posy", 40, 1384, 0.9, -3, 6),
        _fluttering(640, 1210, 60, 12),
    ]


def frames():
    yield "valley_sky", document(_sky(), (0, 0, 8, SKY_BOTTOM), (4, SKY_BOTTOM // 2))
    for name, (art, view) in drawings().items():
        yield f"valley_{name}", document(art, view)


def animation():
    bones = [{"name": "sky", "at": _at(WIDTH / 2, SKY_BOTTOM / 2)}]
    slots = [{"name": "sky", "bone": "sky", "frame": "valley_sky.png", "size": [WIDTH, SKY_BOTTOM]}]
    clip = {"duration": LOOP, "bones": {}, "slots": {}}
    for index, actor in enumerate(cast()):
        name = f"{actor.drawing}_{index}"
        left, top, width, height = drawings()[actor.drawing][1]
        bones.append({"name": name, "at": _at(actor.x, actor.y), "scale": actor.scale})
        slots.append(
            {
                "name": name,
                "bone": name,
                "frame": f"valley_{actor.drawing}.png",
                "at": [left + width / 2, -top - height / 2],
            }
        )
        if actor.tracks:
            clip["bones"][name] = actor.tracks
        if actor.opacity:
            clip["slots"][name] = {"opacity": actor.opacity}
    return {"bones": bones, "slots": slots, "clips": {"animation": clip}}


def still():
    """The first moment of the loop, at half size."""
    placed = (
        put(drawings()[actor.drawing][0], actor.x, actor.y, actor.scale, actor.tracks.get("rotation", [[0, 0]])[0][1])
        for actor in cast()
        if not actor.opacity
    )
    return document(_sky() + "".join(placed), size=(WIDTH // 2, HEIGHT // 2))
