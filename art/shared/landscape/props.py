"""Buildings, boats and animals, standing on the origin."""

from .paper import CORAL, CREAM, GOLD, INK, ORANGE, box, dot, glow, line, lit, oval, path, put, shaded, within

WOOD = "#82563a"


def _arch(x, y, width, height, colour):
    return path(f"M{x - width / 2} {y}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V{y}Z", colour)


def cottage(roof=CORAL, wall="#fbeed3", window="#4f7f92", lamplit=False):
    art = box(24, -70, 9, 22, shaded(wall, 0.3)) + box(22.5, -73, 12, 4, shaded(wall, 0.45), 1)
    art += box(0, -34, 46, 40, shaded(wall, 0.2)) + path("M-40 6V-33L-18 -60L4 -33V6Z", wall)
    art += path("M-19 -63H31L53 -30H5Z", roof) + line("M-6 -52H32M1 -41H40", shaded(roof, 0.14), 1.4)
    art += (
        line("M-43 -31L-18 -61L5 -32", shaded(roof, 0.2), 4.4) + _arch(-18, 4, 13, 26, WOOD) + dot(-18, -38, 4, window)
    )
    for x in (12, 30):
        art += box(x, -23, 10, 12, window, 1.5) + line(f"M{x + 5} -23v12M{x} -17h10", shaded(wall, 0.2), 1)
    return art + (glow(26, -17, 44, GOLD, 0.5) if lamplit else "")


def chapel(roof="#4f7f92", wall="#fbeed3", window="#4f7f92"):
    return (
        box(-15, -84, 30, 90, wall)
        + box(5, -84, 10, 90, shaded(wall, 0.2))
        + path("M-20 -82Q-6 -102 0 -134Q6 -102 20 -82Z", roof)
        + path("M0 -134Q6 -102 20 -82H5Z", shaded(roof))
        + _arch(-4, -58, 9, 17, window)
        + dot(-4, -42, 5, GOLD)
        + dot(0, -135, 2.6, GOLD)
    )


MILL_HUB = -118


def mill():
    tower = "M-38 6L-23 -108H23L38 6Q0 12 -38 6Z"
    stones = "".join(
        box(x, y, 10, 4.5, "#e6cfa4", 2) for x, y in ((-26, -22), (-20, -15), (-18, -84), (-22, -64), (12, -30))
    )
    return (
        path(tower, "#fbeed3")
        + within(tower, stones, path("M9 -110L17 14H50V-110Z", "#4c3363", 0.2))
        + path("M-29 -104Q-26 -138 0 -146Q26 -138 29 -104Q0 -99 -29 -104Z", CORAL)
        + path("M0 -146Q26 -138 29 -104L11 -102Q13 -128 0 -146Z", shaded(CORAL))
        + _arch(-2, 8, 17, 30, WOOD)
        + _arch(-1, -62, 10, 16, "#4f7f92")
        + line("M-37 -46H37M-37 -38H37" + "".join(f"M{x} -46v8" for x in range(-36, 37, 9)), WOOD, 1.8)
    )


def sails():
    """Centred on the hub."""
    lattice = "M11 -24V-92" + "".join(f"M1 {y}H21" for y in range(-81, -24, 11))
    sail = box(0, -92, 22, 69, CREAM, 2) + line(lattice, "#cfa878", 1.2) + line("M0 0V-96", WOOD, 3.6)
    return "".join(put(sail, 0, 0, 1, turn) for turn in range(0, 360, 90)) + dot(0, 0, 7, WOOD) + dot(0, 0, 3, GOLD)


def lighthouse():
    tower = "M-28 6L-16 -140H16L28 6Z"
    bands = "".join(path(f"M-40 {y}l80 -14v26l-80 14Z", CORAL) for y in (-116, -64, -12))
    return (
        glow(0, -156, 90, "#fff0b0", 0.8)
        + path(tower, CREAM)
        + within(tower, bands, path("M6 -140L11 8H40V-140Z", "#1f2a4d", 0.18))
        + box(-12, -168, 24, 28, GOLD)
        + line("M-12 -168v26M0 -168v26M12 -168v26", "#4a4a66", 1.8)
        + path("M-18 -167Q-12 -184 0 -188Q12 -184 18 -167Z", CORAL)
        + dot(0, -190, 3, "#4a4a66")
        + box(-24, -143, 48, 6, "#4a4a66", 2)
        + line("M-22 -142v-10h44v10M-8 -152v10M8 -152v10", "#4a4a66", 1.4)
        + _arch(-2, 4, 13, 24, "#4a4a66")
        + _arch(-2, -76, 7, 12, "#4a4a66")
    )


def sailboat(hull=CORAL):
    return (
        line("M0 -8V-80", WOOD, 2.2)
        + path("M3 -76Q30 -50 36 -16H3Z", CREAM)
        + path("M3 -36H31L34 -27H3Z", ORANGE)
        + path("M-3 -68Q-14 -38 -30 -16H-3Z", "#f3e2c0")
        + path("M0 -81L15 -85L0 -90Z", hull)
        + path("M-38 -12H42Q36 4 24 4H-22Q-33 4 -38 -12Z", hull)
        + line("M-35 -9H39", lit(hull, 0.5), 1.8)
    )


def whale(colour):
    body = (
        "M-56 14C-62 -46 16 -44 36 -8Q54 0 60 -24Q46 -28 44 -42"
        "Q58 -42 64 -32Q72 -42 86 -38Q82 -26 70 -23Q70 10 44 16Z"
    )
    spout = line("M-22 -40Q-22 -62 -38 -58M-20 -40Q-18 -68 -2 -60M-21 -44V-68", "#e4f6f4", 3)
    return spout + path(body, colour) + dot(-34, -12, 2.4, INK) + line("M-54 -4Q-44 2 -32 -3", shaded(colour, 0.4), 1.6)


def rock(colour):
    return path("M-34 3L-27 -18L-8 -31L16 -26L31 -10L36 3Q0 8 -34 3Z", colour) + path(
        "M-8 -31L16 -26L31 -10L36 3L8 6L6 -14Z", shaded(colour)
    )


def starfish(colour):
    return "".join(
        put(
            path("M-7 0Q-4 -14 -2 -21Q0 -24 2 -21Q4 -14 7 0Z", colour) + dot(0, -8, 1.3, CREAM) + dot(0, -14, 1, CREAM),
            0,
            0,
            1,
            turn,
        )
        for turn in range(0, 360, 72)
    )


def fence(ridge, left, right, colour, scale=1):
    """Unlike the other props, drawn in place: it follows the ridge."""
    posts = [(x, ridge.y(x) + 5) for x in range(left, right, round(30 * scale))]
    rails = "".join("M" + "L".join(f"{x} {y - rise * scale:.1f}" for x, y in posts) for rise in (14, 26))
    return line(rails, shaded(colour, 0.14), 3.4 * scale) + line(
        "".join(f"M{x} {y:.1f}v{-33 * scale}" for x, y in posts), colour, 5.5 * scale
    )


def haystack():
    stack = "M-20 0C-22 -22 -10 -34 0 -36C10 -34 22 -22 20 0Q0 5 -20 0Z"
    straw = line("M-12 -4Q-12 -18 -6 -27M-3 -2V-16M6 -22Q11 -14 11 -4", "#d4a040", 1.3)
    return (
        oval(8, 1, 24, 4, "#1f4a3a", 0.2)
        + line("M0 -30V-42", WOOD, 1.8)
        + path(stack, "#f3cd68")
        + within(stack, straw, path("M2 -38Q12 -18 7 6H30V-38Z", "#b06a2a", 0.3))
    )


def duck():
    return (
        oval(0, 1, 15, 2.4, "#2b7486", 0.3)
        + path("M-9 -7Q2 -10 8 -7L14 -11Q14 1 2 1Q-11 2 -9 -7Z", CREAM)
        + dot(-7, -12, 4.6, CREAM)
        + path("M-11 -13.5L-16 -11.5L-11 -10Z", ORANGE)
        + dot(-8.4, -13, 0.8, INK)
    )


def sheep():
    wool = "".join(
        dot(x, y, 8, CREAM if y < -16 else "#ece0cc")
        for x, y in ((-10, -15), (0, -13), (10, -15), (-13, -21), (-4, -25), (6, -25), (13, -21))
    )
    return (
        oval(4, 0, 20, 3.5, "#1f4a3a", 0.2)
        + line("M-9 -10V0M9 -10V0", "#54465a", 3)
        + wool
        + put(oval(0, 0, 5.4, 7.4, "#54465a") + oval(6, -4, 4, 2, "#54465a"), -21, -22, 1, 24)
        + dot(-19, -29, 4, CREAM)
    )


def deer(colour):
    return (
        path(
            "M-26 -44Q-8 -50 14 -48L20 -72Q24 -80 31 -76L43 -68Q42 -63 31 -64L28 -42Q26 -32 22 -29"
            "L21 0H18L15 -28L11 0H8L9 -28"
            "Q-4 -26 -13 -30L-17 -16L-14 0H-17L-22 -17L-22 -24L-27 -15L-27 0H-30L-31 -18Q-27 -28 -30 -38L-36 -46Z",
            colour,
        )
        + path("M22 -73Q13 -74 11 -82Q20 -82 24 -76Z", colour)
        + line("M25 -77Q18 -90 20 -104M21 -88L12 -96M27 -77Q32 -90 31 -102M31 -88L39 -95", colour, 2)
    )


def owl(colour="#b98a5c"):
    eyes = "".join(dot(x, -33, 7, CREAM) + dot(x, -33, 3.2, INK) for x in (-7, 7))
    return (
        path("M-16 -50L-7 -44H7L16 -50C22 -20 18 0 0 0C-18 0 -22 -20 -16 -50Z", colour)
        + oval(0, -13, 10, 12, lit(colour, 0.5))
        + line("M-5 -16l2 2l2 -2M1 -16l2 2l2 -2M-2 -10l2 2l2 -2", colour, 1.2)
        + eyes
        + path("M-3 -29H3L0 -22Z", ORANGE)
    )


def camel(colour, cloth):
    return (
        path(
            "M-28 -34Q-26 -46 -16 -49Q-6 -66 6 -50Q14 -42 20 -42Q26 -44 26 -58Q28 -66 36 -63L45 -58"
            "Q44 -54 35 -55Q36 -32 16 -28Q-8 -22 -28 -34Z",
            colour,
        )
        + line("M-24 -34L-26 -16L-30 0M-18 -30L-17 -15L-14 0M8 -30L7 -15L3 0M14 -30L18 -16L19 0", colour, 3.4)
        + path("M-16 -50Q-6 -66 6 -51L6 -36H-16Z", cloth)
        + line("M-15 -36H5", GOLD, 2)
    )


def domed_town(wall, dome):
    def tower(x, half, height):
        cupola = (
            f"M{x - half} {-height}C{x - half * 1.5} {-height - half * 1.2} {x - half * 0.3} {-height - half * 1.4} "
            f"{x} {-height - half * 2.1}"
            f"C{x + half * 0.3} {-height - half * 1.4} {x + half * 1.5} {-height - half * 1.2} {x + half} {-height}Z"
        )
        return (
            box(x - half, -height, half * 2, height + 40, wall)
            + box(x + half * 0.4, -height, half * 0.6, height + 40, shaded(wall, 0.14))
            + path(cupola, dome)
            + within(cupola, box(x + half * 0.25, -height - half * 3, half * 2, half * 3, shaded(dome, 0.18)))
            + box(x - half - 2, -height - 1, half * 2 + 4, 4, lit(wall, 0.5), 2)
            + _arch(x - 1, 26 - height, half * 0.6, 16, shaded(wall, 0.45))
        )

    ramparts = box(-74, -26, 148, 70, shaded(wall, 0.07)) + "".join(
        box(x, -32, 7, 8, shaded(wall, 0.07)) for x in range(-74, 74, 14)
    )
    return (
        tower(-52, 9, 92) + tower(0, 26, 62) + tower(52, 13, 54) + ramparts + _arch(0, 12, 18, 30, shaded(wall, 0.45))
    )


def snowman(snow="#f7fbff"):
    return (
        line("M-16 -40L-36 -54M-29 -49L-30 -58M16 -40L35 -50", WOOD, 2.2)
        + dot(0, -20, 24, shaded(snow, 0.14))
        + dot(-2.5, -22, 21, snow)
        + dot(0, -54, 16, snow)
        + line("M-13 -42Q0 -36 13 -42M8 -39L12 -24", CORAL, 6)
        + box(-10, -84, 20, 17, INK, 2)
        + box(-16, -69, 32, 4, INK, 2)
        + dot(-6, -57, 1.7, INK)
        + dot(4, -57, 1.7, INK)
        + path("M-1 -54L-16 -50L-1 -49Z", ORANGE)
        + dot(-2, -27, 2, INK)
        + dot(-2, -17, 2, INK)
    )


def lantern(colour):
    """Hangs from the origin."""
    return (
        glow(0, 22, 60, colour, 0.55)
        + line("M0 0V10", "#27233d", 1.4)
        + oval(0, 23, 12, 14, colour)
        + oval(0, 23, 6, 13, lit(colour, 0.7))
        + box(-5, 7, 10, 3.5, "#27233d", 1)
        + box(-5, 35.5, 10, 3, "#27233d", 1)
    )
