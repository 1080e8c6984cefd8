"""Exports sheets, animations, single pictures and bitmap fonts."""

import io
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from packing import MAX_SIDE, pack
from raster import PIXELS_PER_UNIT, ArtError, Rasteriser

LINE_WIDTH = 120
# In pixels. A larger frame gets a picture of its own, which the game need only hold, or wait for, when it shows it.
LARGEST_PACKED_FRAME = 300_000


def export(art, res, only):
    """Writes every output whose path contains one of `only`; all of them if `only` is empty."""
    sys.path.append(str(art / "shared"))
    # Outputs wait for their frames, so each kind of work needs a pool of its own.
    with ThreadPoolExecutor(os.cpu_count()) as frame_pool, ThreadPoolExecutor(os.cpu_count()) as output_pool:
        exporter = _Exporter(art, res, frame_pool)
        jobs = [job for job in exporter.jobs() if not only or any(part in f"res/{job[1]}" for part in only)]
        for running in [output_pool.submit(*job) for job in jobs]:
            running.result()


class _Exporter:
    def __init__(self, art, res, pool):
        self._art = art
        self._res = res
        self._pool = pool
        self._rasteriser = Rasteriser(art / "shared")
        self._sheet_of_frame = {}

    def jobs(self):
        """Yields (function, output path, source) for everything in art/."""
        sheets, images = self._art / "sheets", self._art / "images"
        for folder in _frame_folders(sheets):
            yield self._sheet, Path(f"ui/csdResources/{folder.relative_to(sheets)}.json"), folder
        for folder in _frame_folders(self._art / "animation"):
            yield self._sheet, Path(f"{folder.relative_to(self._art)}.sheet.json"), folder
        for script in sorted(self._art.glob("animation/**/animation.py")):
            yield self._animation, Path(f"{script.parent.relative_to(self._art)}.json"), script
        for file in sorted(images.rglob("*.svg")):
            yield self._image, _picture_name(file.relative_to(images).with_suffix("")), file.read_text()
        for script in sorted(images.rglob("*.py")):
            for name, source in _run(script, "pictures"):
                yield self._image, _picture_name(script.parent.relative_to(images) / name), source
        for script in sorted(self._art.glob("fonts/*.py")):
            yield self._font, Path(f"font/{script.stem}.fnt"), script

    def _sheet(self, path, folder):
        sources = [(file.stem, file.read_text()) for file in sorted(folder.glob("*.svg"))]
        for script in sorted(folder.glob("*frames.py")):
            sources += _run(script, "frames")
        sources = sorted((str(_picture_name(name)), source) for name, source in sources)
        for name, _ in sources:
            if name in self._sheet_of_frame:
                raise ArtError(f"{folder}: {self._sheet_of_frame[name]} has a frame {name} already")
            self._sheet_of_frame[name] = folder

        pictures = self._render_all(folder, sources)
        image = f"{folder.name}.png"
        # The sheet's own picture keeps at least its smallest frame, so that it is never empty.
        largest_packed = max(LARGEST_PACKED_FRAME, min(_area(picture) for picture in pictures.values()))
        packed = {name: picture.image for name, picture in pictures.items() if _area(picture) <= largest_packed}
        sheet, rects = pack(folder, packed)
        self._write_image(path.with_name(image), sheet)

        frames = {}
        for name, picture in pictures.items():
            if name in packed:
                frames[name] = {"rect": rects[name]}
            elif max(picture.image.size) > MAX_SIDE:
                raise ArtError(f"{folder}: {name} does not fit {MAX_SIDE} pixels square")
            else:
                frames[name] = {"image": f"{folder.name}.{name}", "rect": [0, 0, *picture.image.size]}
                self._write_image(path.with_name(frames[name]["image"]), picture.image)
            if picture.insets:
                frames[name]["insets"] = picture.insets
        self._write_json(path, {"image": image, "frames": frames})

    def _animation(self, path, script):
        self._write_json(path, _run(script, "animation"))

    def _image(self, path, source):
        self._write_image(path, self._rasteriser.render(path, source).image)

    def _font(self, path, script):
        font = _run(script, "font")
        pictures = self._render_all(script, [(glyph.char, glyph.svg) for glyph in font.glyphs])
        boxes = {char: picture.image.getchannel("A").getbbox() or (0, 0, 1, 1) for char, picture in pictures.items()}
        sheet, rects = pack(script, {char: pictures[char].image.crop(box) for char, box in boxes.items()})
        lines = [
            f'info face="{path.stem}" size={_pixels(font.size)}',
            f"common lineHeight={_pixels(font.line_height)} base={_pixels(font.base)} "
            f"scaleW={sheet.width} scaleH={sheet.height} pages=1",
            f'page id=0 file="{path.stem}.png"',
        ]
        for glyph in font.glyphs:
            x, y, width, height = rects[glyph.char]
            left, top = boxes[glyph.char][:2]
            lines.append(
                f"char id={ord(glyph.char)} x={x} y={y} width={width} height={height} "
                f"xoffset={left - _pixels(glyph.origin)} yoffset={top} xadvance={_pixels(glyph.advance)} page=0"
            )
        self._write_image(path.with_suffix(".png"), sheet)
        self._write(path, "\n".join([*lines, ""]).encode())

    def _render_all(self, origin, sources):
        running = {name: self._pool.submit(self._rasteriser.render, f"{origin}: {name}", svg) for name, svg in sources}
        return {name: job.result() for name, job in running.items()}

    def _write_image(self, path, image):
        data = io.BytesIO()
        opaque = image.getchannel("A").getextrema()[0] == 255
        (image.convert("RGB") if opaque else image).save(data, "PNG")
        self._write(path, data.getvalue())

    def _write_json(self, path, value):
        self._write(path, (_format_json(value) + "\n").encode())

    def _write(self, path, data):
        file = self._res / path
        if not file.exists() or file.read_bytes() != data:
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_bytes(data)


def _frame_folders(root):
    return sorted({file.parent for pattern in ("*.svg", "*frames.py") for file in root.rglob(pattern)})


def _picture_name(name):
    return Path(name if str(name).endswith(".png") else f"{name}.png")


def _area(picture):
    return picture.image.width * picture.image.height


def _pixels(units):
    return round(units * PIXELS_PER_UNIT)


def _run(script, function):
    names = {"__file__": str(script), "__name__": script.stem}
    exec(compile(script.read_text(), script, "exec"), names)
    if function not in names:
        raise ArtError(f"{script}: it must define {function}()")
    return names[function]()


def _format_json(value, indent=""):
    """JSON with one record or track a line, so that a change to a source shows as a small difference."""
    line = json.dumps(value)
    inner = indent + "  "
    if len(inner + line) > LINE_WIDTH and isinstance(value, dict):
        rows = [f"{inner}{json.dumps(key)}: {_format_json(item, inner)}" for key, item in value.items()]
        return "{\n" + ",\n".join(rows) + f"\n{indent}}}"
    if len(inner + line) > LINE_WIDTH and isinstance(value, list) and isinstance(value[0], dict):
        return "[\n" + ",\n".join(inner + json.dumps(item) for item in value) + f"\n{indent}]"
    return line
