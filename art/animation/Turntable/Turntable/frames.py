from kit import icon
from lucky_wheel import cover


def frames():
    yield "turntable_cover", cover()
    yield "turntable_lock", icon("lock", 128)
