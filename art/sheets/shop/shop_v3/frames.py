"""The shop's awning, its six packs and their badges."""

from drawing import svg, use
from kit import TONES, box, fade, glyph, paint, slab, stroke, text
from offers import hoard

ICON = 156
# Each pack is drawn a little larger than the one before.
PACKS = [("coins-few", 112), ("coins-some", 124), ("coins-many", 138), ("coins-bag", 138), ("coins-chest", 142)]

STRIPES, STRIPE = 11, 66
AWNING_TOP, AWNING_FOLD, AWNING_HEM = 4, 70, 86


def pack(picture, size):
    foot = ICON / 2 + 0.36 * size
    ground = f'<ellipse cx="{ICON / 2:g}" cy="{foot:g}" rx="{0.48 * size:g}" ry="13" fill="{paint("sand")}"/>'
    return svg(ICON, ICON, ground + picture)


def awning():
    width = STRIPES * STRIPE + 16

    def foot(edge):
        return 8 + edge * STRIPE

    def head(edge):
        return width / 2 + (foot(edge) - width / 2) * 0.93

    def cloth(first, last):
        scallops = f"a{STRIPE / 2} 26 0 0 1 {-STRIPE} 0" * (last - first)
        return (
            f"M{head(first):g} {AWNING_TOP}H{head(last):g}L{foot(last)} {AWNING_FOLD}V{AWNING_HEM}"
            f"{scallops}V{AWNING_FOLD}Z"
        )

    whole = cloth(0, STRIPES)
    return svg(
        width,
        128,
        fade("light", (0, "white", 0.3), (0.6, "white", 0), (0.61, "coralDeep", 0.16), (1, "coralDeep", 0.2))
        + f'<path d="{whole}" fill="{paint("night")}" opacity="0.25" transform="translate(0 7)" filter="url(#blur-3)"/>'
        + "".join(
            f'<path d="{cloth(n, n + 1)}" fill="{paint("cream" if n % 2 else "coral")}"/>' for n in range(STRIPES)
        )
        + f'<path d="{whole}" fill="url(#light)" {stroke("coralDeep", 4)}/>',
    )


def corner_badge(word, tone, sign):
    colour = "ink" if tone == "gold" else "white"
    body = slab(4, 1, 116, 42, tone, 19, 4) + glyph(sign, 26, 20, 22, colour) + text(word, 74, 20, 24, colour)
    return svg(124, 50, body)


def no_ads():
    face, edge = TONES["plum"]
    return svg(124, 34, box(2, 2, 120, 30, 15, face, stroke(edge, 3)) + text("NO ADS", 62, 17, 23, "white"))


def frames():
    for number, (drawing, size) in enumerate(PACKS, 1):
        yield f"Icon_Goods_{number}", pack(use(drawing, ICON / 2, ICON / 2, size), size)
    yield "Icon_Goods_6", pack(hoard(ICON / 2, ICON / 2, 152), 152)
    yield "Icon_Best", corner_badge("BEST", "gold", "star")
    yield "Icon_Hot", corner_badge("HOT", "coral", "heart")
    yield "shop_no_ads", no_ads()
    yield "shop_awning", awning()
