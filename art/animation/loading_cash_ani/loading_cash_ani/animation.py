"""Three tiles hop in turn. Each bone stands at its tile's foot, so that the tile squashes against the ground."""

from landscape.motion import delayed

GROUND, HOP, PITCH = -20, 24, 44


def animation():
    bones, slots, tracks = [], [], {}
    for index, char in enumerate("ABC"):
        x, start, shadow = (index - 1) * PITCH, index * 0.16, f"shadow{char}"
        bones += [{"name": shadow, "at": [x, GROUND - 1]}, {"name": char, "at": [x, GROUND]}]
        slots += [
            {"name": shadow, "bone": shadow, "frame": "busy_shadow.png", "scale": 0.5},
            {"name": char, "bone": char, "frame": f"busy_{char}.png", "at": [0, -GROUND], "scale": 0.5},
        ]
        hop = [[0.1, [x, GROUND], "quadOut"], [0.34, [x, GROUND + HOP], "quadIn"], [0.56, [x, GROUND]]]
        squash = [
            [0, [1, 1], "sineOut"],
            [0.1, [1.1, 0.84], "sineOut"],
            [0.2, [0.94, 1.08], "sineInOut"],
            [0.56, [1, 1], "sineOut"],
            [0.63, [1.12, 0.84], "backOut"],
            [0.82, [1, 1]],
        ]
        tracks[char] = {"at": delayed(hop, start), "scale": delayed(squash, start)}
        tracks[shadow] = {"scale": delayed([[0.1, 1, "quadOut"], [0.34, 0.6, "quadIn"], [0.56, 1]], start)}
    return {"bones": bones, "slots": slots, "clips": {"play_1": {"duration": 1.2, "bones": tracks}}}
