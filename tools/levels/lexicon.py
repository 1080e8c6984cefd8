"""The words: which ones the game accepts, which ones a player knows, and which may be answers.

SCOWL sorts words by how common they are, from size 10 (everyday) to 95 (arcane). WordNet tells base forms from
inflections. Neither knows what is pleasant or what everyone knows, so the lists beside this file have the last word.
"""

import re
import unicodedata
from functools import cache
from pathlib import Path

HERE = Path(__file__).resolve().parent
SCOWL = Path("/usr/share/dict/scowl")
WORDNET = Path("/usr/share/wordnet")

EVERYDAY_SIZE = 20
FAMILIAR_SIZE = 35
DICTIONARY_SIZE = 70

SHARED_SPELLINGS = ("english",)
ALL_SPELLINGS = ("english", "american", "british", "british_z", "variant_1", "variant_2", "british_variant_1",
                 "british_variant_2")

PARTS_OF_SPEECH = ("noun", "verb", "adj", "adv")
# WordNet's classes of nouns for animals, artifacts, the body, food, natural objects, plants and substances.
CONCRETE_CLASSES = {"05", "06", "08", "13", "17", "20", "27"}

PLAIN_WORD = re.compile(r"[a-z]{3,8}")


def curated_lines(name):
    """The lines of one of the hand-kept lists, without its remarks."""
    return [line for line in (HERE / name).read_text().splitlines() if line and not line.startswith("#")]


def curated(name):
    return {word.upper() for line in curated_lines(name) for word in line.split()}


def without_accents(text):
    """The keyboard has no accents, so a player spells café as CAFE."""
    return re.sub("[\u0300-\u036f]", "", unicodedata.normalize("NFD", text))


@cache
def scowl(max_size, spellings=ALL_SPELLINGS):
    """Plain words up to a size. Names, abbreviations and contractions are in other files, which are not read."""
    words = set()
    for spelling in spellings:
        for path in SCOWL.glob(f"{spelling}-words.*"):
            if int(path.suffix[1:]) <= max_size:
                words.update(filter(PLAIN_WORD.fullmatch, without_accents(path.read_text(encoding="utf-8")).split()))
    return frozenset(word.upper() for word in words)


@cache
def wordnet(name):
    """The records of a WordNet file as lists of fields; its indented lines are the licence."""
    return [line.split() for line in (WORDNET / name).read_text().upper().splitlines() if not line.startswith(" ")]


def head_words(*parts):
    return {record[0] for part in parts for record in wordnet(f"index.{part}")}


def base_forms():
    """WordNet's head words, less those that can also be read as a form of another (ARMS, BORED, SAW, SLOWLY)."""
    heads = head_words(*PARTS_OF_SPEECH)
    verbs = head_words("verb")
    adverbs_only = head_words("adv") - head_words("noun", "verb", "adj")
    irregular = {form for part in PARTS_OF_SPEECH for form, *bases in wordnet(f"{part}.exc") if form not in bases}

    def is_derived(word):
        if word.endswith("S") and not word.endswith("SS"):
            return word[:-1] in heads or (word.endswith("ES") and word[:-2] in heads)
        if word.endswith("ED") and not word.endswith("EED"):
            return word[:-1] in verbs or word[:-2] in verbs
        if word.endswith("ING"):
            return len(word) > 5 and (word[:-3] in verbs or word[:-3] + "E" in verbs)
        return word.endswith("LY") and word in adverbs_only

    return {word for word in heads - irregular if not is_derived(word)}


@cache
def concrete_nouns():
    """Nouns whose commonest sense is something one can picture."""
    concrete_senses = {record[0] for record in wordnet("data.noun") if record[1] in CONCRETE_CLASSES}
    # An index record ends with its senses, commonest first; its third field counts them.
    return {record[0] for record in wordnet("index.noun") if record[-int(record[2])] in concrete_senses}


def dictionary():
    """Every word the game accepts as a guess."""
    return scowl(DICTIONARY_SIZE) - curated("stray-words.txt")


def familiar():
    """The simulated player's whole vocabulary, inflections included."""
    return scowl(FAMILIAR_SIZE)


def everyday():
    return scowl(EVERYDAY_SIZE, SHARED_SPELLINGS)


@cache
def answers():
    """Every word that may be an answer. Each is spelt the same in America and in Britain."""
    picked = curated("extra-words.txt") | curated("opening-words.txt")
    return frozenset(((everyday() & base_forms()) | picked) - curated("denied-words.txt"))


def unfit_answers(words):
    """Those of the words that are denied, too rare, or spelt differently across the ocean."""
    return sorted(set(words) - (scowl(FAMILIAR_SIZE, SHARED_SPELLINGS) - curated("denied-words.txt")))
