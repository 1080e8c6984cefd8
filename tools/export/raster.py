"""Turns one SVG source into pixels: fills in palette colours and shared drawings, then renders it."""

import io
import re
import subprocess
import xml.etree.ElementTree as ET
from dataclasses import dataclass

import numpy as np
from PIL import Image

from drawing import PALETTE

PIXELS_PER_UNIT = 2
BLEED_PIXELS = 4
REFERENCE = re.compile(r'(?:href="|url\()#([\w.-]+)')

ET.register_namespace("", "http://www.w3.org/2000/svg")


class ArtError(Exception):
    """A fault in a source, worded for whoever drew it."""


@dataclass
class Picture:
    image: Image.Image
    insets: list | None = None


def parse(name, text):
    try:
        return ET.fromstring(text)
    except ET.ParseError as error:
        raise ArtError(f"{name}: {error}") from None


class Rasteriser:
    """Renders sources that may refer by id to anything in the <defs> of the SVG files in a shared folder."""

    def __init__(self, shared):
        self._drawings = {}
        for file in sorted(shared.glob("*.svg")):
            for element in parse(file, file.read_text()).findall("{*}defs/*[@id]"):
                if self._drawings.setdefault(element.get("id"), element) is not element:
                    raise ArtError(f"{file}: another shared drawing is called {element.get('id')}")

    def render(self, name, source):
        root = parse(name, source)
        root.attrib.setdefault("font-family", "Quicksand")
        root.attrib.setdefault("font-weight", "bold")
        self._add_shared_drawings(name, root)
        text = re.sub(r"var\(--(\w+)\)", lambda match: _colour(name, match[1]), ET.tostring(root, "unicode"))
        command = ["rsvg-convert", "--zoom", str(PIXELS_PER_UNIT)]
        result = subprocess.run(command, input=text.encode(), capture_output=True, check=False)
        if result.returncode:
            raise ArtError(f"{name}: {result.stderr.decode().strip()}")
        insets = [int(inset) for inset in root.get("data-insets", "").split()]
        if len(insets) not in (0, 4):
            raise ArtError(f"{name}: data-insets takes left, top, right and bottom")
        return Picture(bleed(Image.open(io.BytesIO(result.stdout)).convert("RGBA")), insets or None)

    def _add_shared_drawings(self, name, root):
        defs = ET.SubElement(root, "{http://www.w3.org/2000/svg}defs")
        while missing := _undefined_ids(root):
            if unknown := missing - self._drawings.keys():
                raise ArtError(f"{name}: nothing is called {', '.join(sorted(unknown))}")
            defs.extend(self._drawings[key] for key in sorted(missing))


def _undefined_ids(root):
    return set(REFERENCE.findall(ET.tostring(root, "unicode"))) - {element.get("id") for element in root.iter()}


def _colour(name, colour):
    if colour not in PALETTE:
        raise ArtError(f"{name}: the palette has no colour {colour}")
    return PALETTE[colour]


def bleed(image):
    """Spreads edge colours into the clear pixels around them, so that filtering mixes in no dark fringe."""
    pixels = np.array(image)
    known = pixels[..., 3] > 0
    if known.all():
        return image
    colours = pixels[..., :3].astype(np.uint16) * known[..., None]
    for _ in range(BLEED_PIXELS):
        counts = _neighbour_sums(known[..., None].astype(np.uint16))
        reached = ~known & (counts[..., 0] > 0)
        colours[reached] = _neighbour_sums(colours)[reached] // counts[reached]
        known |= reached
    pixels[..., :3] = colours
    return Image.fromarray(pixels)


def _neighbour_sums(values):
    padded = np.pad(values, ((1, 1), (1, 1), (0, 0)))
    rows = padded[:-2] + padded[1:-1] + padded[2:]
    return rows[:, :-2] + rows[:, 1:-1] + rows[:, 2:]
