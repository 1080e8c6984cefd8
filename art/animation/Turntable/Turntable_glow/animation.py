"""A wheel has stopped: its winning segment stands out and its bulbs chase. "1" fits a small wheel, "2" the large."""

from motion import SOFT_DOT, SPARK, Skeleton, pulse
from lucky_wheel import LARGE, SMALL, polar

BEAT = 1.2


def animation():
    skeleton = Skeleton("particles")
    for name, wheel in (("1", SMALL), ("2", LARGE)):
        clip = skeleton.clip(name, BEAT)
        skeleton.part(f"spot{name}", f"turntable_spot_{name}.png")
        clip.move(f"spot{name}", opacity=pulse(BEAT, 255, 205))
        for number, at in enumerate(wheel.bulb_places()):
            bulb = f"bulb{name}_{number}"
            skeleton.part(bulb, SOFT_DOT, at, scale=(wheel.rim - wheel.face) / 32, color="goldLight", blend="add")
            clip.move(bulb, opacity=pulse(BEAT, *((255, 0) if number % 2 else (0, 255))))
        for number, side in enumerate((-1, 1)):
            spark = f"spark{name}_{number}"
            skeleton.part(spark, SPARK)
            clip.twinkle(spark, 0.55 * number, polar(wheel.face - 10, side * 180 / wheel.segments), 0.8)
    return skeleton.json
