"""Helps an animation.py put a skeleton and its clips together. Here y is up, as in the game."""

SPARK = "particle_spark.png"
RAYS = "particle_rays.png"
# The rays look the same again after this many degrees, so a loop that turns them by it has no seam.
RAY_STEP = 30
SOFT_DOT = "particle_dot.png"


def rounded(value):
    if isinstance(value, (list, tuple)):
        return [rounded(item) for item in value]
    if isinstance(value, float):
        value = round(value, 2 if abs(value) < 10 else 0)
        return int(value) if value.is_integer() else value
    return value


def sampled(start, length, steps, value_at):
    """A track that follows `value_at`, a function of the progress from 0 to 1."""
    return [(start + length * step / steps, value_at(step / steps)) for step in range(steps + 1)]


def pulse(length, low, high):
    """A track that swells once and ends where it began."""
    return [(0, low, "sineInOut"), (length / 2, high, "sineInOut"), (length, low)]


def shown(start, end, fade_in=0.1, fade_out=0.2, opacity=255):
    return [(start, 0), (start + fade_in, opacity), (end - fade_out, opacity), (end, 0)]


class Skeleton:
    """Each part is a bone with one slot of the same name, unseen unless a clip gives it an opacity."""

    def __init__(self, *sheets):
        self.json = {"sheets": list(sheets), "bones": [], "slots": [], "clips": {}}

    def part(self, name, frame, at=(0, 0), parent=None, **slot):
        self.json["bones"].append({"name": name, "at": rounded(at), **({"parent": parent} if parent else {})})
        self.json["slots"].append({"name": name, "bone": name, "frame": frame, "opacity": 0, **slot})

    def clip(self, name, duration):
        self.json["clips"][name] = {"duration": duration, "bones": {}, "slots": {}}
        return Clip(self.json["clips"][name])


class Clip:
    def __init__(self, json):
        self._json = json

    def move(self, part, **tracks):
        """Each track is a list of keys, or one value to hold throughout."""
        for field, keys in tracks.items():
            owner = self._json["bones" if field in ("at", "scale", "rotation") else "slots"]
            owner.setdefault(part, {})[field] = rounded(keys if isinstance(keys, list) else [(0, keys)])

    def twinkle(self, part, start, at, size=1, length=0.6):
        end = start + length
        self.move(
            part,
            at=at,
            scale=[(start, 0, "sineOut"), (start + 0.4 * length, size, "sineIn"), (end, 0)],
            rotation=[(start, -30), (end, 60)],
            opacity=[(0, 255, "step"), (end, 0)],
        )

    def ripple(self, part, start, length, first, last, opacity=255):
        self.move(
            part,
            scale=[(start, first, "cubicOut"), (start + length, last)],
            opacity=[(start, 0), (start + 0.05, opacity, "sineInOut"), (start + length, 0)],
        )
