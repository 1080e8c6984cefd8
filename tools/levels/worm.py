"""The worm mode's word tables, and the proof that its hand-written track can be run without a hit."""

from itertools import combinations

import chance
import lexicon

WORD_ROWS = 10
MAX_LETTERS = 7

# The game's geometry, in track units and frames.
FRAMES_PER_SECOND = 60
TRACK_WIDTH = 768
ROW_PITCH = 148
SPEED = 5
HEAD_RANGE = (TRACK_WIDTH / 2 - 330, TRACK_WIDTH / 2 + 330)
HEAD_WIDTH, HEAD_HEIGHT = 90, 45
TILE_SHIFT = -12
TILE_HIT_MARGIN, TILE_HIT_HEIGHT = 40, 110
INVULNERABLE_FRAMES = 60

# An unhurried person, who looks at a row only once the one before is behind the worm, and never aims quite true.
REACTION_SECONDS = 0.3
READING_SECONDS_PER_WORD = 0.3
STEERING_PER_SECOND = 600
AIM_ERROR = 40


def tiles(row):
    """The width of a row's tiles and how many fit across the track."""
    return {6: (400, 2), 4: (280, 3)}.get(row["block_size_type"], (217, 4))


def themes():
    """Each theme's title and words, in day order."""
    words = {}
    for line in lexicon.curated_lines("worm-words.txt"):
        if line.startswith("["):
            theme = words[line.strip("[]")] = []
        else:
            theme += line.upper().split()
    return words


def theme_rows():
    return [{"day": day, "word_theme": day, "theme_name": title} for day, title in enumerate(themes(), 1)]


def word_rows(track):
    """Deals each theme's words to the track's word rows, short ones first, so that no run asks for a word twice.

    Wrong words come from the other themes and are about as long as the right one, so length gives nothing away.
    """
    stages = [row for row in track if row["word_stage_id"]]
    all_themes = list(themes().values())
    rows = []
    for number, theme in enumerate(all_themes, 1):
        others = {word for other in all_themes if other is not theme for word in other}
        unused = chance.shuffled(chance.stream("worm", number), others)
        for index, word in enumerate(sorted(theme, key=len)):
            stage = stages[index * len(stages) // len(theme)]
            wrong = sorted(unused, key=lambda other: abs(len(other) - len(word)))[:tiles(stage)[1] - 1]
            unused = [other for other in unused if other not in wrong]
            row = {"word_theme": number, "word_stage_id": stage["word_stage_id"], "correct_word": word}
            rows.append(row | {f"wrong_word{i}": other for i, other in enumerate((wrong + ["", ""])[:3], 1)})
    return rows


def frames_alongside(row):
    """The frames of the run in which a row's tiles are level with the head."""
    centre = row["point"] * ROW_PITCH + ROW_PITCH // 2
    reach = TILE_HIT_HEIGHT // 2
    return range((centre - reach - HEAD_HEIGHT) // SPEED, (centre + reach) // SPEED + 2)


def arrangements(row):
    """Every way a row can be dealt, as the centres of its safe places and of its harmful tiles."""
    width, slots = tiles(row)
    centres = [TRACK_WIDTH * slot / slots + width / 2 + TILE_SHIFT for slot in range(slots)]
    for harmful in combinations(centres, slots - 1 if row["word_stage_id"] else row["block_num"]):
        yield [centre for centre in centres if centre not in harmful], harmful


def pass_row(row, x, goal, harmful, seen_at):
    """Steers from x towards the goal, frame by frame. Returns where the head ends up, or None if the row goes wrong."""
    width, slots = tiles(row)
    is_word_row = row["word_stage_id"] != 0
    reach = (width - TILE_HIT_MARGIN + HEAD_WIDTH) / 2
    thinking = REACTION_SECONDS + (slots * READING_SECONDS_PER_WORD if is_word_row else 0)
    step = STEERING_PER_SECOND / FRAMES_PER_SECOND
    goal = min(max(goal, HEAD_RANGE[0]), HEAD_RANGE[1])
    alongside = frames_alongside(row)
    for frame in range(seen_at, alongside.stop):
        if frame >= seen_at + thinking * FRAMES_PER_SECOND:
            x += min(max(goal - x, -step), step)
        # Hit boxes of neighbouring tiles leave no gap, so a head clear of the wrong words is on the right one.
        if frame in alongside and any(abs(x - centre) <= reach for centre in harmful):
            return None
    return x


def track_faults(track):
    """Runs every row in every arrangement, from every place where the row before can leave the head."""
    if [row["word_stage_id"] for row in track if row["word_stage_id"]] != list(range(1, WORD_ROWS + 1)):
        yield f"worm track: the word rows must be stages 1 to {WORD_ROWS}, in order"
    places = {TRACK_WIDTH / 2}
    seen_at = vulnerable_at = 0
    for row in track:
        alongside = frames_alongside(row)
        if row["word_stage_id"]:
            if alongside.start < vulnerable_at:
                yield f"worm track: the word at point {row['point']} passes while the worm cannot pick it up"
            vulnerable_at = alongside.stop + INVULNERABLE_FRAMES
        places = {
            pass_row(row, x, min(safe, key=lambda centre: abs(centre - x)) + error, harmful, seen_at) if safe else None
            for x in places for safe, harmful in arrangements(row) for error in (-AIM_ERROR, AIM_ERROR)
        }
        if None in places:
            yield f"worm track: the row at point {row['point']} cannot always be passed without a hit"
            return
        seen_at = alongside.stop


def word_faults():
    words = [word for theme in themes().values() for word in theme]
    for word in sorted(set(words)):
        if words.count(word) > 1 or len(word) > MAX_LETTERS:
            yield f"worm words: {word} is listed twice or is too long for a tile"
    for word in lexicon.unfit_answers(words):
        yield f"worm words: {word} is denied or not familiar enough"
