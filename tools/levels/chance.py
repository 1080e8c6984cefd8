"""Seeded draws. They use only Random.random(), the one method whose sequence Python keeps from version to version."""

import random

SEED = "quembry"


def stream(*purpose):
    """A generator of its own for each purpose, so that no result depends on the order of work or on other results."""
    return random.Random(":".join(map(str, (SEED, *purpose))))


def below(rng, count):
    return int(rng.random() * count)


def shuffled(rng, items, weight=lambda item: 1):
    """The items in the order of a weighted draw without replacement: the heavier, the likelier to come early."""
    return sorted(sorted(items), key=lambda item: rng.random() ** (1 / weight(item)), reverse=True)
