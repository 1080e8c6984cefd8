"""Exports the help: each page of art/help/pages/ once for each phone, and the style sheet that they share."""

import re
from pathlib import Path
from string import Template

from drawing import PALETTE
from facts import FACTS
from raster import ArtError

PHONES = ("android", "ios")
# <android>...</android> and <ios>...</ios> hold what is true of that phone only.
PHONE_PART = re.compile(rf"<({'|'.join(PHONES)})>\n?(.*?)</\1>\n?", re.DOTALL)
NOTICE = "Generated from art/help/ by tools/export/export. Do not edit."
HEADING = re.compile(r"<h1>(.*?)</h1>")


def export(art, res, only):
    for path, text in _files(art / "help"):
        if not only or any(part in f"res/{path}" for part in only):
            (res / path).parent.mkdir(parents=True, exist_ok=True)
            (res / path).write_text(text)


def _files(source):
    yield Path("html/style.css"), f"/* {NOTICE} */\n" + _filled(source / "style.css", PALETTE)
    for file in sorted(source.glob("pages/*.html")):
        body = _filled(file, FACTS).rstrip()
        heading = HEADING.search(body)
        if not heading:
            raise ArtError(f"{file}: a page needs an <h1>")
        page = _filled(source / "frame.html", {"name": file.stem, "title": heading[1], "body": body})
        for phone in PHONES:
            yield Path("html", phone, file.name), f"<!-- {NOTICE} -->\n" + _for_phone(page, phone)


def _for_phone(page, phone):
    return PHONE_PART.sub(lambda part: part[2] if part[1] == phone else "", page)


def _filled(file, values):
    try:
        return Template(file.read_text()).substitute(values)
    except (KeyError, ValueError) as error:
        raise ArtError(f"{file}: cannot fill in {error}") from None
