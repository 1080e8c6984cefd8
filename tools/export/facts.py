"""The figures that lessons and help pages quote, read from the game's own tables so that they stay true."""

import json
from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "res/data"
ITEM_NAMES = {30201: "hint", 30301: "fill", 30401: "brush"}


def table(name):
    return json.loads((DATA / f"{name}.json").read_text())


def _read_facts():
    facts = {row["key_name"]: row["value"] for row in table("common_config")}
    facts |= {f"{ITEM_NAMES[row['item_id']]}_price": row["item_price"] for row in table("item")}
    challenge = {row["key"]: row["value"] for row in table("daily_challenge_config")}
    return facts | {"challenge_revive_coin": challenge[1], "challenge_revive_guesses": challenge[2]}


FACTS = _read_facts()
