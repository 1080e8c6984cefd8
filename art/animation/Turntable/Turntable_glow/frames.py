from kit import stroke
from lucky_wheel import LARGE, SMALL, around


def spotlight(wheel):
    """Dims every segment but the one under the pointer, and outlines that one in gold. The hub stays clear."""
    face, wedge = wheel.face - 3, wheel.wedge(0)
    return around(
        wheel.face,
        f'<mask id="ring"><circle r="{face}" fill="#fff"/><circle r="{wheel.hub + 2}"/></mask>'
        f'<mask id="rest"><circle r="{face}" fill="#fff"/><path d="{wedge}"/></mask>'
        f'<g mask="url(#ring)"><circle r="{face}" fill="var(--night)" opacity="0.34" mask="url(#rest)"/>'
        f'<path d="{wedge}" fill="none" {stroke("gold", 14)} filter="url(#blur-3)"/>'
        f'<path d="{wedge}" fill="none" {stroke("white", 5)}/></g>',
    )


def frames():
    yield "turntable_spot_1", spotlight(SMALL)
    yield "turntable_spot_2", spotlight(LARGE)
