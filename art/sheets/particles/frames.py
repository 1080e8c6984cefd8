"""White shapes for particle systems to tint."""

from drawing import svg
from kit import box, glyph, sign, soft_light


def frames():
    yield "particle_dot", soft_light(48)
    yield "particle_disc", svg(24, 24, box(1, 1, 22, 22, 11, "white"))
    yield "particle_spark", svg(48, 48, '<circle cx="24" cy="24" r="20" fill="url(#soft-light)" opacity="0.6"/>' + glyph("spark", 24, 24, 48))
    yield "particle_star", sign("star", 40)
    yield "particle_confetti", svg(24, 14, box(1, 1, 22, 12, 3, "white"))
