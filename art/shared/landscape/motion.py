"""Keys for animation tracks."""


def swing(first, second, period, duration):
    """To and fro between two values. `period` must divide `duration`, or the loop would jump."""
    halves = round(2 * duration / period)
    return [[round(half * period / 2, 3), second if half % 2 else first, "sineInOut"] for half in range(halves + 1)]


def delayed(keys, delay):
    return [[round(time + delay, 3), *rest] for time, *rest in keys]
