"""The game's data folder: reading the hand-written tables and spelling out the generated files."""

import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DATA = ROOT / "res" / "data"


def read(name):
    return json.loads((DATA / name).read_text())


def table_text(rows):
    """One row a line, so that a change reads well in a diff."""
    return "[\n" + ",\n".join("  " + json.dumps(row) for row in rows) + "\n]\n"


def list_text(words):
    return "".join(word + "\n" for word in sorted(words))
