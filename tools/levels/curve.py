"""The shape of the game: its chapters and how hard each level is. No word is chosen here.

Levels come in runs of five. A run opens with a breather, climbs to a peak, and the peak pays coins. Chapters are whole
runs, and bands of levels set how hard a run is.
"""

from dataclasses import dataclass

LAST_LEVEL = 1000
RUN = 5
BACKGROUNDS = 6
TUNES = 4


@dataclass(frozen=True)
class Band:
    first_level: int
    lengths: tuple  # of the five levels of a run
    decoys: int
    revealed_percent: int  # of the answer's letters, rounded down
    guesses: int


BANDS = (
    Band(1, (3, 3, 3, 3, 3), decoys=1, revealed_percent=50, guesses=8),
    Band(6, (3, 3, 3, 4, 4), decoys=1, revealed_percent=50, guesses=8),
    Band(11, (3, 4, 4, 4, 4), decoys=2, revealed_percent=50, guesses=8),
    Band(21, (4, 3, 4, 4, 5), decoys=3, revealed_percent=40, guesses=8),
    Band(31, (3, 4, 4, 5, 5), decoys=4, revealed_percent=40, guesses=8),
    Band(51, (3, 4, 5, 5, 5), decoys=4, revealed_percent=34, guesses=7),
    Band(101, (4, 4, 5, 5, 6), decoys=5, revealed_percent=30, guesses=7),
    Band(201, (4, 5, 5, 6, 6), decoys=6, revealed_percent=24, guesses=7),
    Band(301, (4, 5, 6, 6, 7), decoys=7, revealed_percent=20, guesses=7),
    Band(451, (4, 5, 6, 7, 7), decoys=7, revealed_percent=18, guesses=7),
    Band(601, (5, 6, 6, 7, 8), decoys=8, revealed_percent=15, guesses=7),
    Band(751, (5, 6, 7, 7, 8), decoys=9, revealed_percent=15, guesses=6),
    Band(901, (5, 6, 7, 8, 8), decoys=9, revealed_percent=13, guesses=6),
)


@dataclass(frozen=True)
class Shape:
    length: int
    decoys: int
    revealed: int
    guesses: int


def is_breather(level):
    return level % RUN == 1


def is_peak(level):
    return level % RUN == 0


def shape(level):
    band = [band for band in BANDS if band.first_level <= level][-1]
    length = band.lengths[(level - 1) % RUN]
    decoys = band.decoys
    revealed = length * band.revealed_percent // 100
    if is_breather(level):
        decoys = max(decoys - 2, min(decoys, 2))
        revealed = min(revealed + 1, length - 2)
    elif is_peak(level):
        decoys += 1
    return Shape(length, decoys, revealed, band.guesses)


# How many chapters there are of a kind, and the coins they pay by place in the chapter. The last place is its length.
CHAPTER_KINDS = (
    (1, {2: 30, 5: 60}),
    (1, {3: 30, 5: 60}),
    (4, {5: 50, 10: 100}),
    (10, {5: 50, 10: 60, 15: 120}),
    (15, {5: 50, 10: 60, 15: 70, 20: 130}),
    (20, {5: 50, 10: 60, 15: 70, 20: 80, 25: 150}),
)


def chapter_rows():
    rows = []
    done = 0
    for count, rewards in CHAPTER_KINDS:
        for _ in range(count):
            rows.append({
                "chapter": len(rows) + 1,
                "start_level": done + 1,
                "end_level": done + max(rewards),
                "reward": list(rewards.values()),
                "reward_level": [done + place for place in rewards],
                "background_id": len(rows) % BACKGROUNDS + 1,
                "music_id": len(rows) % TUNES + 1,
            })
            done += max(rewards)
    return rows
