"""The five how-to-play pages, and the marks that tell which is shown."""

import lessons
from drawing import mix, svg, use
from facts import FACTS
from kit import RADIUS, box, hollow, placed, slab, text, tile

WIDTH, HEIGHT = 600, 690
MIDDLE = WIDTH / 2
LINE = 35


def lines(words, x, y, size=27, colour="ink", anchor="start"):
    """The lines of `words`, centred on the height `y`."""
    rows = words.split("\n")
    top = y - (len(rows) - 1) * LINE / 2
    return "".join(text(row, x, top + place * LINE, size, colour, anchor) for place, row in enumerate(rows))


def paragraph(words, y, colour="ink"):
    return lines(words, MIDDLE, y, 28, colour, "middle")


def strip(y, height):
    return box(0, y, WIDTH, height, RADIUS, mix("sand", "paper", 0.45))


def page(title, *parts):
    return svg(WIDTH, HEIGHT, text(title, MIDDLE, 26, 40, "tealDeep") + "".join(parts))


def colours():
    guess = lessons.judged(lessons.GUESS, lessons.ANSWER)
    meanings = {
        "green": "In the word, in the right spot.",
        "orange": "In the word, but in another spot.",
        "cream": "Not in the word (or no more of it).",
    }
    legend = ""
    for place, (tone, meaning) in enumerate(meanings.items()):
        y = 460 + place * 94
        char = next(char for char, shown in guess if shown == tone)
        legend += strip(y - 42, 84) + tile(char, tone, 48, y, 70) + lines(meaning, 98, y, 28)
    return page(
        "Find the hidden word",
        paragraph("Tap the keys to spell a guess.\nIts colours are your clues.", 100),
        placed(76, 156, lessons.log([guess, lessons.judged(lessons.ANSWER, lessons.ANSWER)], 448, 104)),
        legend,
    )


def guesses():
    typed = [("S", "green"), ("E", "cream"), ("", "next"), ("", "empty")]
    keys = lessons.greyed_keys()
    # Each picture is 280 wide, and centred on the height 0.
    pictures = (
        placed(24, -28, lessons.counter("GUESSES:7", 232)),
        placed(0, -52, lessons.input_row(lessons.revealed_row(), 280, 60)),
        placed(39, -68, lessons.keyboard([keys[:3], keys[3:]], 220, 52), 0.92),
        placed(0, -58, lessons.input_row(typed, 280, 60) + use("hand", 128, 94, 62)),
    )
    captions = (
        "Each wrong word uses\na guess. Only real\nwords count.",
        "Green letters stay in\nthe row to guide you.\nType them again.",
        "A key turns grey once\nyou know that it is\nnot in the word.",
        "Tap a typed letter\nto take it back.",
    )
    body = ""
    for place, (picture, words) in enumerate(zip(pictures, captions)):
        y = 144 + place * 157
        body += strip(y - 74, 148) + placed(12, y, picture, 0.94) + lines(words, 290, y, 26)
    return page("Every guess helps", body)


def items():
    rows = (
        ("Hint", "Shows the first hidden letter."),
        ("Brush", "Greys out two useless keys."),
        ("Fill", "Shows a letter where you choose."),
        ("Shuffle", "Mixes the keys for a fresh look."),
    )
    body = ""
    for place, (item, words) in enumerate(rows):
        y = 132 + place * 134
        body += strip(y - 62, 124) + placed(14, y - 47, lessons.button(item))
        body += text(item, 124, y - 22, 34, "tealDeep", "start") + lines(words, 124, y + 24)
        if price := FACTS.get(f"{item.lower()}_price"):
            body += text(price, 534, y - 22, 30, anchor="end") + use("coin", 560, y - 22, 38)
        else:
            body += text("Free", 578, y - 22, 30, "greenDeep", "end")
    note = paragraph("Items open as you play. They cost\ncoins only when you have none left.", 650)
    return page("Stuck? Use an item", body, note)


def challenge():
    icons = ("coin", "hint", "brush", "fill")
    prizes = "".join(use(name, 368 + place * 62, 640, 56) for place, name in enumerate(icons))
    return page(
        "The daily challenge",
        paragraph(f"Five new stages every day,\nonce you have won level {FACTS['challenge_open_level']}.", 100),
        placed(28, 156, lessons.challenge_column(544, 86)),
        paragraph("Solve the words from the top down.\nThey all share one keyboard\nand one pool of guesses.", 516),
        strip(594, 92) + lines("Every stage pays.", 28, 640, 30, "tealDeep") + prizes,
    )


def wheels():
    body = ""
    for place, (when, what) in enumerate((("Every day", "Coins"), ("From day 2", "Items"), ("On day 7", "Multiplier"))):
        x, y, radius = ((MIDDLE, 290, 120), (98, 396, 92), (502, 396, 92))[place]
        body += placed(x, y, lessons.wheel(place + 1, radius))
        body += text(what, x, y + radius + 34, 30, "tealDeep") + text(when, x, y + radius + 68, 26)
    return page(
        "The lucky wheel",
        paragraph(f"One free spin every day,\nonce you have won level {FACTS['daily_wheel_open_level']}.", 100),
        body,
        strip(594, 92) + paragraph("Miss a day? Your seven days\ngo on from where you stopped.", 640),
    )


def frames():
    for number, draw in enumerate((colours, guesses, items, challenge, wheels), 1):
        yield f"How_Page_{number}", draw()
    yield "How_Icon_Page_0", svg(40, 40, slab(4, 2, 32, 33, "teal", 16, 3))
    yield "How_Icon_Page_1", svg(40, 40, hollow(9, 8, 22, 22, 11, "sandDeep", mix("sandDeep", "woodDeep", 0.35), 3))
