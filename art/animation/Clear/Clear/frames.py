"""The arched banners of a win, and the emblems that stand on them."""

import math

from drawing import mix, outline, svg
from kit import LIGHTS, TONES, fade, icon, paint, placed, stroke

WIDTH, HEIGHT = 616, 176
ARCH = 1100  # the radius of the band's middle line
MIDDLE = 56  # the height of that line at its crown
WORDS_WIDTH = 452


def on_arch(along, up=0):
    angle = along / ARCH
    return WIDTH / 2 + (ARCH + up) * math.sin(angle), MIDDLE + ARCH - (ARCH + up) * math.cos(angle)


def point(along, up):
    return "{:.1f} {:.1f}".format(*on_arch(along, up))


def arc(start, end, up):
    return f"{point(start, up)}A{ARCH + up} {ARCH + up} 0 0 {int(end > start)} {point(end, up)}"


def band(half, top, bottom, fill, width=10):
    shape = f"M{arc(-half, half, top)}L{arc(half, -half, bottom)}Z"
    return f'<path d="{shape}" fill="{paint(fill)}" {stroke(fill, width)}/>'


def arched_words(words, edge):
    tracking = 0.035
    ems = sum(outline(char).advance + tracking for char in words)
    size = min(56, WORDS_WIDTH / ems)
    along, shapes = -ems * size / 2, ""
    for char in words:
        shape = outline(char)
        step = (shape.advance + tracking) * size
        path = f'<path d="{shape.path}" transform="scale(1 -1) translate({-shape.advance / 2:g} -0.35)"/>'
        shapes += placed(*on_arch(along + step / 2), path, size, math.degrees((along + step / 2) / ARCH))
        along += step
    below = f'<g fill="{paint(edge)}" {stroke(edge, 0.09)} transform="translate(0 3)">{shapes}</g>'
    return f'{below}<g fill="#fff" {stroke("white", 0.03)}>{shapes}</g>'


def banner(words, tone):
    face, edge = TONES[tone]
    body = fade("cloth", (0, mix(face, LIGHTS[tone], 0.3)), (0.45, face), (1, mix(face, edge, 0.2)))
    for side in (-1, 1):
        tail = f"M{arc(side * 205, side * 300, 14)}L{point(side * 281, -26)}L{arc(side * 308, side * 205, -68)}Z"
        fold = f"M{point(side * 250, -46)}L{point(side * 205, -68)}L{point(side * 205, -40)}Z"
        dark = mix(edge, "night", 0.55)
        body += f'<path d="{tail}" fill="{mix(face, edge, 0.5)}" {stroke(edge, 6)}/>'
        body += f'<path d="{fold}" fill="{dark}" {stroke(dark, 6)}/>'
    body += band(246, 44, -48, edge, 12) + band(246, 44, -42, "url(#cloth)")
    for up in (39, -38):
        body += f'<path d="M{arc(-238, 238, up)}" fill="none" {stroke("gold", 3)} stroke-dasharray="12 9"/>'
    return svg(WIDTH, HEIGHT, body + arched_words(words, edge))


def laurel():
    """A sprig that grows from the lower right corner."""
    leaf = f'<path d="M0 0C-15-12-13-34 0-46 13-34 15-12 0 0Z" fill="url(#leaf)" {stroke("greenDeep", 2.5)}/>'
    leaf += f'<path d="M0-3V-28" {stroke("greenDeep", 2, 0.5)}/>'
    body = fade("leaf", (0, "greenLight"), (1, mix("green", "greenLight", 0.25)))
    body += f'<path d="M146 142Q66 128 50 52" fill="none" {stroke("greenDeep", 5)}/>' + placed(50, 54, leaf, 1, -10)
    for x, y, lean in [(57, 77, -22), (75, 106, -42), (103, 128, -62)]:
        body += placed(x, y, leaf, 1, lean - 42) + placed(x, y, leaf, 0.92, lean + 42)
    return svg(152, 160, body)


def frames():
    yield "clear_level", banner("LEVEL COMPLETE!", "coral")
    yield "clear_chapter", banner("CHAPTER COMPLETE!", "plum")
    yield "clear_stage", banner("STAGE COMPLETE!", "teal")
    yield "clear_laurel", laurel()
    for name in ("star", "book", "trophy"):
        yield f"clear_{name}", icon(name, 176)
