"""The proof that no level or challenge stage needs luck or items: the simulated player plays each one many times."""

import math
from collections import Counter
from dataclasses import dataclass
from multiprocessing import Pool

import chance
import player

LAST_GENTLE_LEVEL = 50
GENTLE_WIN_RATE = 0.99
GENTLE_GAMES = 1500
WIN_RATE = 0.90
GAMES = 150
STAGE_GAMES = 4000
CONFIDENCE = 3  # standard deviations between the measured win rate and the one we claim


@dataclass(frozen=True)
class Trial:
    """Many games of one answer or one stage."""

    name: str
    attempts: Counter  # words typed: games that took so many
    guesses: int
    required: float

    def win_rate(self):
        # The answer costs no guess, but one must be left to type it.
        return sum(games for typed, games in self.attempts.items() if typed <= self.guesses) / self.attempts.total()

    def assured_win_rate(self):
        """The lower end of Wilson's interval, so that a lucky sample proves nothing."""
        rate, games = self.win_rate(), self.attempts.total()
        spread = CONFIDENCE**2 / games
        return (rate + spread / 2 - math.sqrt(spread * rate * (1 - rate) + spread**2 / 4)) / (1 + spread)

    def is_fair(self):
        return self.assured_win_rate() >= self.required


def pooled(trials):
    return sum((trial.attempts for trial in trials), Counter())


def mean(attempts):
    return sum(typed * games for typed, games in attempts.items()) / attempts.total()


def percentile(attempts, percent):
    games = 0
    for typed in sorted(attempts):
        games += attempts[typed]
        if games * 100 >= percent * attempts.total():
            return typed


def play_level(level):
    games, required = (GENTLE_GAMES, GENTLE_WIN_RATE) if level.number <= LAST_GENTLE_LEVEL else (GAMES, WIN_RATE)
    trials = []
    for answer, revealed in zip(level.answers, level.revealed):
        rng = chance.stream("level", level.number, answer)
        attempts = Counter(
            player.attempts(rng, answer, player.deal_keyboard(rng, answer, level.keys), revealed, log_rows=len(answer))
            for _ in range(games))
        trials.append(Trial(f"level {level.number}, {answer}", attempts, level.guesses, required))
    return trials


def play_stage(stage, words):
    """A stage's rows share one keyboard and one pool of guesses, and its record window shows every guess."""
    rng = chance.stream("stage", stage["challenge_level"])
    rows = [sorted(word for word in words if len(word) == length) for length in stage["correct_letter_num"]]
    attempts = Counter()
    for _ in range(STAGE_GAMES):
        answers = [row[chance.below(rng, len(row))] for row in rows]
        keys = player.deal_keyboard(rng, "".join(answers), stage["letter_num"])
        attempts[sum(player.attempts(rng, answer, keys) for answer in answers)] += 1
    return Trial(f"challenge stage {stage['challenge_level']}", attempts, stage["guesses"], WIN_RATE)


def play(levels, stages, challenge_words):
    """Returns the trials of each level (one for each answer) and the trial of each stage."""
    with Pool() as pool:
        stage_trials = pool.starmap_async(play_stage, [(stage, challenge_words) for stage in stages])
        return pool.map(play_level, levels, chunksize=5), stage_trials.get()
