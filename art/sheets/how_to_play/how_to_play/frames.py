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
    rows = (
        (116, placed(24, 30, lessons.counter("GUESSES:7", 232)), "A wrong word costs a\nguess. Letters that\nmake no word are free."),
        (104, lessons.input_row(lessons.revealed_row(), 280, 60), "Green letters stay in\nthe row to guide you.\nType them again."),
        (148, lessons.keyboard([keys[:3], keys[3:]], 280, 52), "A key turns grey once\nyou know that it is\nnot in the word."),
        (104, lessons.input_row(typed, 280, 60) + use("hand", 128, 94, 62), "Tap a typed letter\nto take it back."),
    )
    body = ""
    for place, (height, picture, words) in enumerate(rows):
        y = 144 + place * 157
        body += strip(y - 74, 148) + placed(10, y - height * 0.47, picture, 0.94) + lines(words, 288, y, 26)
    return page("Every guess helps", body)


def items():
    rows = (
        ("Hint", "Shows the first hidden letter."),
        ("Fill", "Shows the letter that you choose."),
        ("Brush", "Greys out two keys you don't need."),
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
    note = paragraph("Items open as you play. They cost\ncoins only when you have none left.", 644)
    return page("Stuck? Use an item", body, note)


def challenge():
    prizes = "".join(use(name, 372 + place * 62, 640, 56) for place, name in enumerate(("coin", "hint", "brush", "fill")))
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
        x, y, radius = ((MIDDLE, 282, 118), (108, 392, 96), (492, 392, 96))[place]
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
