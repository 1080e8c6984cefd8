from drawing import svg
from kit import box, icon, stroke


def frames():
    yield "daily_gift_box", icon("gift", 96)
    yield "daily_gift_chest", icon("coins-chest", 120)
    shape = (14, 14, 72, 72, 26, "none")
    halo = box(*shape, f'{stroke("gold", 10)} filter="url(#blur-3)"') + box(*shape, stroke("goldDeep", 7))
    yield "daily_gift_frame", svg(100, 100, halo + box(*shape, stroke("gold", 4)), (44, 44, 44, 44))
