"""The panels, buttons, controls and icons that every window shares."""

from drawing import mix, svg
from kit import RADIUS, box, bubble, button, disc, fade, glyph, hollow, icon, pill, ribbon, shadow, sign, slab, stroke

GLYPHS = (
    "pause play close plus tick left right up down back home gear shop wheel help lock sound music bell shuffle "
    "retry video star heart book mail person clock"
)
ICONS = "coin hint fill brush video star heart book gift trophy calendar lock tick wheel shop"
AMOUNTS = ("coins-few", "coins-some", "coins-many", "coins-bag", "coins-chest")
BUTTON_TONES = ("green", "teal", "gold", "cream", "coral")


def panel():
    outer = RADIUS + 12
    body = (
        fade("paper", (0, "cream"), (1, "paper"))
        + shadow(9, 12, 142, 147, outer, 3, 0.4)
        + box(8, 4, 144, 150, outer, "sandDeep")
        + box(8, 4, 144, 140, outer, "#fffdf8")
        + box(19, 15, 122, 118, RADIUS + 1, "url(#paper)", stroke("sand", 2.5))
    )
    return svg(160, 168, body, (56, 52, 56, 72))


def toggle(on):
    floor, wall = ("green", "greenDeep") if on else ("sandDeep", mix("sandDeep", "woodDeep", 0.35))
    mark = glyph("tick", 34, 33, 32) if on else glyph("close", 87, 33, 28, "woodDeep")
    knob = slab(60 if on else 3, 1, 57, 58, "cream", 28.5, 4)
    return svg(120, 64, hollow(2, 5, 116, 52, 26, floor, wall) + mark + knob)


def surfaces():
    yield "common_panel", panel()
    well = hollow(0, 0, 72, 72, RADIUS, mix("sand", "paper", 0.25), mix("sand", "sandDeep", 0.6))
    yield "common_well", svg(72, 72, well, (28, 30, 28, 28))
    yield "common_card", svg(88, 96, slab(4, 2, 80, 88, "cream", lip=6), (32, 32, 32, 40))
    yield "common_plate", svg(64, 64, box(0, 0, 64, 64, RADIUS, "white"), (26, 26, 26, 26))
    yield "common_divider", svg(24, 4, box(0, 0, 24, 4, 2, "sand"), (4, 0, 4, 0))
    for tone in ("teal", "coral"):
        yield f"common_ribbon_{tone}", svg(200, 112, ribbon(200, tone), (88, 0, 88, 0))
    yield "common_pill", svg(80, 56, pill(80), (30, 27, 30, 27))
    yield "common_badge", svg(48, 40, box(1.5, 1.5, 45, 37, 18.5, "coral", stroke("cream", 3)), (19, 19, 19, 19))
    yield "common_dot", svg(24, 24, box(1, 1, 22, 22, 11, "white"))
    yield "common_bubble", svg(96, 96, bubble(6, 4, 84, 82), (34, 32, 34, 38))
    # The tail is cut from a whole bubble just inside its border, so that laid on one it opens that border.
    yield "common_bubble_tail", svg(40, 32, bubble(-60, -76, 160, 82, 20))
    yield "commonTips_bg", svg(560, 124, bubble(6, 6, 548, 108, rim="coral", rim_width=4))


def controls():
    for tone in BUTTON_TONES:
        for suffix, pressed in (("", False), ("_pressed", True)):
            yield f"common_button_{tone}{suffix}", button(tone, pressed)
            yield f"common_round_{tone}{suffix}", svg(88, 88, disc(88, tone, pressed))
    yield "common_button_disabled", button("disabled")
    yield "common_round_disabled", svg(88, 88, disc(88, "disabled"))
    yield "common_close", svg(80, 80, disc(80, "coral") + glyph("close", 40, 36, 42))
    yield "common_close_pressed", svg(80, 80, disc(80, "coral", True) + glyph("close", 40, 38.5, 42, "paper"))
    yield "common_plus", svg(56, 56, disc(56, "green") + glyph("plus", 28, 24, 30))
    yield "common_toggle_on", toggle(True)
    yield "common_toggle_off", toggle(False)
    track = box(0, 0, 64, 40, 20, "cream") + hollow(3, 3, 58, 34, 17, "tealDeep", mix("tealDeep", "night", 0.6), 3)
    yield "common_bar_track", svg(64, 40, track, (20, 19, 20, 19))
    fill = box(0, 0, 48, 28, 14, "url(#lit-gold)") + box(9, 4, 30, 5, 2.5, "white", 'opacity="0.6"')
    yield "common_bar_fill", svg(48, 28, fill, (14, 13, 14, 13))


def icons():
    for name in GLYPHS.split():
        yield f"common_glyph_{name}", sign(name, 56)
    for name in ICONS.split():
        stem = f"Icon_{name.title()}" if name in ("hint", "fill", "brush") else f"icon_{name}"
        yield f"common_{stem}", icon(name, 56)
        yield f"common_large_{name}", icon(name, 128)
    for number, name in enumerate(AMOUNTS, 1):
        yield f"common_coins_{number}", icon(name, 144)
    yield "common_more_coin", icon("coins-some", 64)


def frames():
    yield from surfaces()
    yield from controls()
    yield from icons()
