"""The padlock in two pieces, so that it can spring open."""

from drawing import svg
from kit import placed, stroke

ZOOM = 1.2


def shackle():
    """Its left leg is the longer one: it stays in the body as the hinge."""
    bow = 'd="M-20 16V-20A20 20 0 0 1 20-20V-6" fill="none"'
    return svg(72, 96, placed(36, 62, f'<path {bow} {stroke("inkSoft", 15)}/><path {bow} {stroke("greyLight", 8)}/>', ZOOM))


def body():
    case = (
        f'<rect x="-36" y="-28" width="72" height="56" rx="13" fill="url(#lit-gold)" {stroke("goldInk", 3.5)}/>'
        f'<circle cy="-5" r="8" fill="var(--goldInk)"/><path d="M0-3V11" {stroke("goldInk", 7)}/>'
        f'<path d="M-28-7V-13Q-28-20-21-20" fill="none" {stroke("white", 4)}/>'
    )
    return svg(96, 76, placed(48, 38, case, ZOOM))


def frames():
    yield "unlock_shackle", shackle()
    yield "unlock_body", body()
