from drawing import svg
from kit import icon, stroke


def frames():
    yield "item_brush", icon("brush", 112)
    yield "item_pencil", icon("fill", 80)
    scribble = f'<path d="M5 14Q14 0 20 9T34 10 47 10 59 8" fill="none" {stroke("goldLight", 5)}/>'
    yield "item_scribble", svg(64, 20, scribble)
