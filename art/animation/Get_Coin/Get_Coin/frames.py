from drawing import svg
from kit import icon


def shade():
    """Quiets whatever lies behind the pile and its amount."""
    fall = ((0, 0.92), (0.4, 0.86), (0.6, 0.6), (0.8, 0.2), (0.9, 0.06), (1, 0))
    stops = "".join(f'<stop offset="{at}" stop-color="var(--night)" stop-opacity="{opacity}"/>' for at, opacity in fall)
    return svg(128, 128, f'<radialGradient id="shade">{stops}</radialGradient><circle cx="64" cy="64" r="64" fill="url(#shade)"/>')


def frames():
    yield "get_coin_pile", icon("coins-many", 260)
    yield "get_coin_coin", icon("coin", 72)
    yield "get_coin_shade", shade()
