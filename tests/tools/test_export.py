"""Exports small made-up art folders and looks at what comes out."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/export"))

import pictures
from drawing import PALETTE, svg
from PIL import Image, ImageColor
from raster import ArtError


def flat(width, height, colour, insets=None):
    return svg(width, height, f'<rect width="{width}" height="{height}" fill="{colour}"/>', insets)


class Export(unittest.TestCase):
    def export(self, sources):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in sources.items():
            (root / "art" / name).parent.mkdir(parents=True, exist_ok=True)
            (root / "art" / name).write_text(text)
        pictures.export(root / "art", root / "res", [])
        return root / "res"

    def test_no_frame_shows_a_neighbour_at_its_edge(self):
        shapes = {f"f{n}": (3 + n * 7 % 23, 2 + n * 5 % 17, f"#{n * 8:02x}40c0") for n in range(30)}
        res = self.export({f"sheets/s/{name}.svg": flat(*shape, (1, 0, 1, 0)) for name, shape in shapes.items()})
        frames = json.loads((res / "ui/csdResources/s.json").read_text())["frames"]
        with Image.open(res / "ui/csdResources/s.png") as file:
            sheet = file.convert("RGBA")
        for name, (width, height, colour) in shapes.items():
            x, y, *size = frames[f"{name}.png"]["rect"]
            self.assertEqual(size, [2 * width, 2 * height])
            self.assertEqual(frames[f"{name}.png"]["insets"], [1, 0, 1, 0])
            bordered = sheet.crop((x - 1, y - 1, x + size[0] + 1, y + size[1] + 1))
            self.assertEqual(set(bordered.getdata()), {ImageColor.getcolor(colour, "RGBA")})

    def test_a_large_frame_does_not_swell_its_sheet(self):
        res = self.export({"sheets/s/small.svg": flat(2, 2, "red"), "sheets/s/large.svg": flat(400, 300, "blue")})
        folder = res / "ui/csdResources"
        large = json.loads((folder / "s.json").read_text())["frames"]["large.png"]
        with Image.open(folder / large["image"]) as own, Image.open(folder / "s.png") as sheet:
            self.assertEqual([0, 0, *own.size], large["rect"])
            self.assertLess(sheet.width, 100)

    def test_a_shared_drawing_has_its_palette_colour_and_no_dark_fringe(self):
        shared = '<defs><use id="a" href="#b"/><rect id="b" width="2" height="2" fill="var(--gold)"/></defs>'
        res = self.export({"shared/s.svg": svg(1, 1, shared), "images/i.svg": svg(4, 4, '<use href="#a"/>')})
        gold = ImageColor.getrgb(PALETTE["gold"])
        with Image.open(res / "i.png") as image:
            self.assertEqual(image.getpixel((3, 0)), (*gold, 255))
            self.assertEqual(image.getpixel((4, 0)), (*gold, 0))

    def test_a_faulty_source_is_named_and_not_drawn_wrongly(self):
        red = flat(2, 2, "red")
        for sources, complaint in [
            ({"sheets/s/f.svg": flat(2, 2, "var(--mauve)")}, "f.png.*mauve"),
            ({"sheets/s/f.svg": svg(2, 2, '<use href="#lost"/>')}, "f.png.*lost"),
            ({"sheets/s/f.svg": "<svg"}, "f.png"),
            ({"sheets/s/f.svg": red, "sheets/t/f.svg": red}, "f.png already"),
            ({"sheets/s/f.svg": flat(2048, 1, "red")}, "do not fit"),
            ({"sheets/s/f.svg": red, "sheets/s/g.svg": flat(2049, 50, "red")}, "g.png does not fit"),
        ]:
            with self.subTest(complaint), self.assertRaisesRegex(ArtError, complaint):
                self.export(sources)


if __name__ == "__main__":
    unittest.main()
