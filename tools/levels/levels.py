"""Fills the curve with words: four answers for each level, and the letters that each one starts with."""

from dataclasses import dataclass

import chance
import curve
import lexicon

ANSWERS_PER_LEVEL = 4
MAX_KEYS = 18
TUTORIAL_ANSWERS = ("CAR", "DOG")
TUTORIAL_GUESSES = ("CAT", "DUO")
TUTORIAL_KEYS = 4
FILL_LESSON_LEVEL = 21  # its lesson has the player fill slot 1
LAST_OPENING_LEVEL = 50
LAST_ANCHORED_LEVEL = 100
CONCRETE_WEIGHT = 5


@dataclass(frozen=True)
class Level:
    number: int
    answers: tuple
    revealed: tuple  # for each answer, its 1-based slots
    keys: int
    guesses: int

    def row(self):
        row = {"level": self.number}
        row.update((f"correct_word{i}", word) for i, word in enumerate(self.answers, 1))
        row.update((f"hint_letter{i}", list(slots)) for i, slots in enumerate(self.revealed, 1))
        return row | {"letter_num": self.keys, "guesses": self.guesses}


def distinct(word):
    return len(set(word))


class WordBag:
    """Hands out each answer once, favouring things one can picture: they are the nicest to find."""

    def __init__(self):
        concrete = lexicon.concrete_nouns()
        self._words = chance.shuffled(chance.stream("answers"), lexicon.answers() - set(TUTORIAL_ANSWERS),
                                      lambda word: CONCRETE_WEIGHT if word in concrete else 1)

    def take(self, length, among, like=None):
        """The next word of a length; with `like`, the next that needs most nearly as many keys as that word."""
        fitting = [word for word in self._words if len(word) == length and word in among]
        if not fitting:
            raise SystemExit(f"out of answers of {length} letters: add some to the word lists, or change the curve")
        word = min(fitting, key=lambda word: abs(distinct(word) - distinct(like))) if like else fitting[0]
        self._words.remove(word)
        return word


def revealed_slots(number, answer, count):
    """A first letter helps most, so early levels and breathers give it. Others may reveal any slot."""
    slots = chance.shuffled(chance.stream("slots", number, answer), range(1, len(answer) + 1))
    if number == FILL_LESSON_LEVEL:
        slots.remove(1)
    elif number <= LAST_ANCHORED_LEVEL or curve.is_breather(number):
        slots.sort(key=lambda slot: slot != 1)
    return tuple(sorted(slots[:count]))


def choose_answers(numbers, among, bag):
    """Most players only ever see a level's first answer, so all first answers are drawn before any other.

    The levels draw in a shuffled order, or the late ones would be left with the dullest words.
    """
    order = chance.shuffled(chance.stream("order", numbers[0]), numbers)
    everyday = among & lexicon.everyday()
    answers = {number: [bag.take(curve.shape(number).length, everyday)] for number in order}
    for words in answers.values():
        words += [bag.take(len(words[0]), among, like=words[0]) for _ in range(ANSWERS_PER_LEVEL - 1)]
    return answers


def tutorial_level(number, answer):
    return Level(number, (answer,) * ANSWERS_PER_LEVEL, ((),) * ANSWERS_PER_LEVEL, TUTORIAL_KEYS,
                 curve.shape(number).guesses)


def puzzle_level(number, answers):
    shape = curve.shape(number)
    revealed = tuple(revealed_slots(number, answer, shape.revealed) for answer in answers)
    return Level(number, tuple(answers), revealed, max(map(distinct, answers)) + shape.decoys, shape.guesses)


def build():
    bag = WordBag()
    opening = range(len(TUTORIAL_ANSWERS) + 1, LAST_OPENING_LEVEL + 1)
    answers = choose_answers(opening, lexicon.curated("opening-words.txt"), bag)
    answers |= choose_answers(range(opening.stop, curve.LAST_LEVEL + 1), lexicon.answers(), bag)
    return ([tutorial_level(number, answer) for number, answer in enumerate(TUTORIAL_ANSWERS, 1)] +
            [puzzle_level(number, answers[number]) for number in sorted(answers)])
