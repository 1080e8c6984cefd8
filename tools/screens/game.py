"""One run of quembry-drive, and the steps that a scene's script can take in it."""

import json
import os
import subprocess
from functools import cache
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DATA = ROOT / "res" / "data"

# Monday, 2 March 2026, noon in UTC. The clock seeds the game's chance, so every run deals the same keys.
START_TIME = 1_772_452_800
LESSONS = ("tutorial_item_30201", "tutorial_item_30301", "tutorial_item_30401", "tutorial_challenge", "tutorial_snake")
BOOT_SECONDS = 4
SETTLE_SECONDS = 1
JUDGING_SECONDS = 2
STEERING_SECONDS = 0.1
PATIENCE_SECONDS = 60
RIGHT_WORD = 1


class SceneError(Exception):
    """The game refused a step, or reported a fault."""


@cache
def levels():
    return json.loads((DATA / "map_level.json").read_text())


@cache
def familiar_words():
    """The challenge's words first, because the dictionary is full of rare ones."""
    return list(dict.fromkeys(word for name in ("challenge_dict.txt", "dict.txt") for word in (DATA / name).read_text().split()))


def descendants(node):
    yield node
    for child in node["children"]:
        yield from descendants(child)


def safe_x(row, width):
    for tile in row:
        if tile["tag"] == RIGHT_WORD:
            return tile["at"][0]
    places = (width * percent / 100 for percent in range(8, 93))
    return max(places, key=lambda x: min(abs(tile["at"][0] - x) for tile in row))


class Game:
    """Every public method is a step, and takes its arguments as the script's words."""

    def __init__(self, driver, size, options, picture_path):
        self.pictures = {}
        self._picture_path = picture_path
        self._process = subprocess.Popen(
            [driver, "--size", size, "--time", str(START_TIME), *options],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
            env=os.environ | {"TZ": "UTC", "no_proxy": "*"})

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._process.communicate()

    # The saves and the phone

    def player(self, level, coins=1250):
        """Somebody who is past every lesson, and has spun the wheel today."""
        saves = {"level": int(level), "coin": int(coins), "item_30201": 2, "Last_login_day": 20200101,
                 "LastWheelCollectTime": START_TIME, "WheelCollectDayNum": 2} | dict.fromkeys(LESSONS, True)
        for key, value in saves.items():
            self._do("set", key=key, value=value)

    def set(self, key, value):
        self._do("set", key=key, value=json.loads(value))

    def phone(self, switch, value):
        self._do("phone", **{switch: json.loads(value)})

    def stage(self, number, keys, *answers):
        """Today's challenge stands at this stage, with these keys and answers."""
        self.set("challenge_level", number)
        self.set("challenge_guess", "18")
        self._do("set", key="challenge_info", value=json.dumps({"ver": 1, "words": answers, "cards": list(keys)}))

    # Time

    def start(self):
        self._do("start")

    def boot(self):
        self.start()
        self.wait(BOOT_SECONDS)

    def wait(self, seconds):
        self._do("wait", seconds=float(seconds))

    def until(self, path):
        """Real time passes too, for the sake of what comes over the network."""
        for _ in range(PATIENCE_SECONDS * 10):
            if self._ask("tree", node=path)["ok"]:
                return
            self._do("wait", seconds=0.02, realtime=True)
            self.wait(0.08)
        raise SceneError(f"{path} never showed")

    # Touches

    def tap(self, path):
        self._do("tap", node=path)

    def press(self, path):
        """A tap, and the time for what it opens or closes to settle."""
        self.tap(path)
        self.wait(SETTLE_SECONDS)

    def touch(self, x=300, y=300):
        self._do("tap", at=[float(x), float(y)])

    def drag(self, x, y, to_x, to_y):
        self._do("drag", **{"from": [float(x), float(y)], "to": [float(to_x), float(to_y)], "seconds": 0.5})

    def back(self):
        self._do("back")
        self.wait(SETTLE_SECONDS)

    def open(self, window):
        self._do("open", window=window)
        self.wait(SETTLE_SECONDS)

    def exhibit(self, window):
        self._do("exhibit", window=window)
        self.wait(SETTLE_SECONDS)

    # Playing

    def enter(self):
        self.boot()
        self.press("MainWnd/Button_Level")

    def type(self, letters):
        keys = self._keys()
        for letter in letters:
            self.touch(*keys[letter])

    def guess(self, *words):
        for word in words:
            self.type(word)
            self.wait(JUDGING_SECONDS)

    def miss(self, times):
        """Plays wrong words, each sharing more letters with the answer than the one before."""
        answer, keys = self._answer(), set(self._keys())
        words = [word for word in familiar_words() if len(word) == len(answer) and word != answer and set(word) <= keys]
        for word in sorted((words * int(times))[:int(times)], key=lambda word: sum(map(str.__eq__, word, answer))):
            self.guess(word)

    def babble(self):
        self.type(min(self._keys()) * len(self._answer()))

    def begin(self, letters):
        """Types the first letters of the answer."""
        self.type(self._answer()[:int(letters)])

    def solve(self):
        self.type(self._answer())

    def steer(self, seconds):
        """Keeps the worm under the right word of the nearest row, or as far as can be from its rocks."""
        for _ in range(int(float(seconds) / STEERING_SECONDS)):
            screen = {node["name"]: node for node in descendants(self._do("tree", node="ChallengeWormWnd")["tree"])}
            x, y = screen["Sprite_Part1"]["at"]
            ahead = sorted((tile for tile in screen["Node_Tiles"]["children"] if tile["at"][1] > y - 60), key=lambda tile: tile["at"][1])
            row = [tile for tile in ahead if tile["at"][1] - ahead[0]["at"][1] < 1]
            goal = safe_x(row, screen["Panel_Bg"]["box"][2]) if row else x
            self._do("drag", **{"from": [x, y], "to": [goal, y], "seconds": STEERING_SECONDS})

    def shot(self, label):
        self.pictures[label] = self._picture_path(label)
        self._do("shot", file=str(self.pictures[label]))

    def _answer(self):
        level = self._do("get", key="level")["value"] or 1
        return levels()[level - 1][f"correct_word{self._do('get', key='game_dict_index')['value'] or 1}"]

    def _keys(self):
        keyboard = "Node_Cards" if "TutorialWnd" in self._do("windows")["windows"] else "Panel_Cards"
        return {node["char"]: node["at"] for node in descendants(self._do("tree", node=keyboard)["tree"]) if "char" in node}

    def _ask(self, action, **fields):
        print(json.dumps({"do": action, **fields}), file=self._process.stdin, flush=True)
        line = self._process.stdout.readline()
        if not line:
            raise SceneError("the driver ended")
        reply = json.loads(line)
        if reply["faults"]:
            raise SceneError("; ".join(reply["faults"]))
        return reply

    def _do(self, action, **fields):
        reply = self._ask(action, **fields)
        if not reply["ok"]:
            raise SceneError(reply["error"])
        return reply
