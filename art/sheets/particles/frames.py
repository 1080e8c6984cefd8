"""White shapes for particle systems and animations to tint."""

from drawing import svg
from kit import box, glyph, sign, soft_light, stroke
from motion import RAY_STEP


def rays():
    light = (
        '<radialGradient id="light" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="126"><stop stop-color="#fff"/>'
        '<stop offset="0.5" stop-color="#fff" stop-opacity="0.5"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
        "</radialGradient>"
    )
    beams = "".join(f'<path d="M0 0-17-127H17Z" transform="rotate({angle})"/>' for angle in range(0, 360, RAY_STEP))
    return svg(256, 256, f'{light}<g transform="translate(128 128)" fill="url(#light)">{beams}</g>')


def frames():
    halo = '<circle cx="32" cy="32" r="26" fill="url(#soft-light)" opacity="0.6"/>'
    yield "particle_dot", soft_light(64)
    yield "particle_disc", svg(24, 24, box(1, 1, 22, 22, 11, "white"))
    yield "particle_ring", svg(112, 112, box(4, 4, 104, 104, 52, "none", stroke("white", 6)))
    yield "particle_spark", svg(64, 64, halo + glyph("spark", 32, 32, 64))
    yield "particle_star", sign("star", 40)
    yield "particle_confetti", svg(24, 14, box(1, 1, 22, 12, 3, "white"))
    yield "particle_rays", rays()
