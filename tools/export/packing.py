"""Packs pictures into the smallest sheet it can find."""

import numpy as np
from PIL import Image

from raster import ArtError

MAX_SIDE = 4096
# Each frame's edge pixels are repeated this far, so that filtering never reaches a neighbour.
BORDER = 2
WIDTH_STEP = 32


def pack(name, images):
    """Returns the sheet and each image's [x, y, width, height] in it. Equal images share a place."""
    keys = {key: (image.size, image.tobytes()) for key, image in images.items()}
    unique = {keys[key]: image for key, image in images.items()}
    order = sorted(unique, key=lambda key: (-key[0][1], -key[0][0]))
    boxes = [(width + 2 * BORDER, height + 2 * BORDER) for (width, height), _ in order]

    widest = max(width for width, _ in boxes)
    layouts = [_skyline(boxes, width) for width in range(widest, MAX_SIDE + 1, WIDTH_STEP)]
    layouts = [(size, corners) for size, corners in layouts if size[1] <= MAX_SIDE]
    if not layouts:
        raise ArtError(f"{name}: its frames do not fit {MAX_SIDE} pixels square")
    size, corners = min(layouts, key=lambda layout: (layout[0][0] * layout[0][1], max(layout[0])))

    sheet = Image.new("RGBA", size)
    rects = {}
    for key, (x, y) in zip(order, corners):
        extruded = np.pad(np.array(unique[key]), ((BORDER, BORDER), (BORDER, BORDER), (0, 0)), mode="edge")
        sheet.paste(Image.fromarray(extruded), (x, y))
        rects[key] = [x + BORDER, y + BORDER, *key[0]]
    return sheet, {key: rects[keys[key]] for key in images}


def _skyline(boxes, width):
    """Drops each box where it comes to rest soonest. Returns the size used and the boxes' corners."""
    depths = np.zeros(width, dtype=int)
    corners = []
    for box_width, box_height in boxes:
        steps = [0, *(np.flatnonzero(np.diff(depths[: width - box_width + 1])) + 1)]
        y, x = min((int(depths[x : x + box_width].max()), int(x)) for x in steps)
        depths[x : x + box_width] = y + box_height
        corners.append((x, y))
    return (int(np.flatnonzero(depths)[-1]) + 1, int(depths.max())), corners
