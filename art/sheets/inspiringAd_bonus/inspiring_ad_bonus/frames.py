"""The rewards of the video offer: a hint, and coins."""

from kit import icon
from offers import stage


def frames():
    yield "offer_stage", stage("plum")
    yield "offer_hint", icon("hint", 230)
    yield "commo_reward", icon("coins-some", 330)
