"""Today's card of the daily bonus: a golden frame around it, and a gift that cannot keep still."""

from motion import RAY_STEP, RAYS, SPARK, Skeleton, pulse

BEAT = 1.6
CARD_Y = 30
CARD_HEIGHT = 244
FRAME_MARGIN = 22
# The gift, where it stands and how large, the card's width, and the scale that the game plays the clip at.
CLIPS = {
    "Day_1": ("box", 44, 1, 180, 1),
    "Day_2": ("box", 64, 0.72, 180, 0.83),
    "Day_7": ("chest", 44, 1, 400, 1),
}


def animation():
    skeleton = Skeleton("particles")
    for name, (picture, y, size, width, played_at) in CLIPS.items():
        y, size = y / played_at, size / played_at
        frame, rays, gift, spark = (f"{part}{name}" for part in ("frame", "rays", "gift", "spark"))
        box = [width + FRAME_MARGIN, CARD_HEIGHT + FRAME_MARGIN]
        skeleton.part(frame, "daily_gift_frame.png", (0, CARD_Y / played_at), size=box)
        skeleton.part(rays, RAYS, (0, y), color="gold")
        skeleton.part(gift, f"daily_gift_{picture}.png", (0, y))
        skeleton.part(spark, SPARK, color="gold")

        clip = skeleton.clip(name, BEAT)
        clip.move(frame, scale=1 / played_at, opacity=pulse(BEAT, 255, 170))
        clip.move(rays, scale=0.62 * size, opacity=200, rotation=[(0, 0), (BEAT, RAY_STEP)])
        wiggle = [(0.12 * n, angle, "sineInOut") for n, angle in enumerate((0, -9, 9, -7, 5, 0))]
        clip.move(gift, opacity=255, rotation=wiggle, scale=pulse(0.6, size, 1.1 * size))
        clip.twinkle(spark, 0.7, (46 * size, y + 30 * size), 0.6)
    return skeleton.json
