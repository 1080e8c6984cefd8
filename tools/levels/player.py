"""The simulated player: knows the familiar words, uses no item, and guesses at random among the words that fit.

A set of words is one big integer with a bit for each word, so that narrowing thousands of words is a single AND.
"""

from collections import Counter, defaultdict
from functools import cache
from string import ascii_uppercase

import chance
import lexicon
import tables


@cache
def decoy_weights():
    return {row["letter"]: row["chance"] for row in tables.read("letter_chance.json")}


def deal_keyboard(rng, letters, size):
    """As the game deals it: the letters needed, then decoys by weight until there are enough keys."""
    keys = set(letters)
    weights = decoy_weights()
    decoys = chance.shuffled(rng, weights.keys() - keys, weights.get)
    return keys.union(decoys[:max(0, size - len(keys))])


class Vocabulary:
    """The familiar words of one length."""

    def __init__(self, length):
        self._words = sorted(word for word in lexicon.familiar() if len(word) == length)
        self._all = (1 << len(self._words)) - 1
        self._at = defaultdict(int)  # (slot, letter): the words with that letter there
        self._at_least = defaultdict(int)  # (letter, n): the words with n or more of that letter
        for index, word in enumerate(self._words):
            for slot, letter in enumerate(word):
                self._at[slot, letter] |= 1 << index
                self._at_least[letter, word.count(letter, 0, slot + 1)] |= 1 << index

    def spelt_with(self, keys):
        unspellable = 0
        for letter in ascii_uppercase:
            if letter not in keys:
                unspellable |= self._at_least[letter, 1]
        return self._all & ~unspellable

    def matching(self, answer, slots):
        words = self._all
        for slot in slots:
            words &= self._at[slot, answer[slot]]
        return words

    def clues(self, guess, answer):
        """What a wrong guess teaches: the words that fit its revealed slots and grey keys, and that fit its colours."""
        lasting = colours = self._all
        for slot, letter in enumerate(guess):
            if answer[slot] == letter:
                lasting &= self._at[slot, letter]
            else:
                colours &= ~self._at[slot, letter]
        for letter, typed in Counter(guess).items():
            coloured = min(typed, answer.count(letter))
            if coloured == 0:
                lasting &= ~self._at_least[letter, 1]
                continue
            colours &= self._at_least[letter, coloured]
            if coloured < typed:
                colours &= ~self._at_least[letter, coloured + 1]
        return lasting, colours

    def pick(self, rng, words):
        for _ in range(chance.below(rng, words.bit_count())):
            words &= words - 1
        return self._words[(words & -words).bit_length() - 1]


vocabulary = cache(Vocabulary)


def attempts(rng, answer, keys, revealed=(), log_rows=None):
    """How many words the player types, the answer included.

    Revealed slots and grey keys stay on the board. A guess's colours count only while it is among the last `log_rows`
    (None: always), because the player remembers nothing that is no longer shown.
    """
    known = vocabulary(len(answer))
    board = known.spelt_with(keys) & known.matching(answer, [slot - 1 for slot in revealed])
    log = []
    while True:
        fitting = board
        for colours in log[-log_rows:] if log_rows else log:
            fitting &= colours
        guess = known.pick(rng, fitting)
        if guess == answer:
            return len(log) + 1
        lasting, colours = known.clues(guess, answer)
        board &= lasting
        log.append(colours)
