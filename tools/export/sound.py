"""Turns the ABC scores of art/sound/ into the files of res/music/.

abc2midi and FluidSynth play a score dry; the room, the level and the loop are made here, and lame
encodes the result. Samples are float arrays of shape (frames, 2) throughout.
"""

import re
import subprocess
import tempfile
import wave
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from fractions import Fraction
from pathlib import Path

import numpy as np

RATE = 44100
SOUNDFONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")

MUSIC_LUFS = -27.0
EFFECT_LUFS = -19.0
# The ear judges a short sound by about this many seconds of it.
EFFECT_WINDOW = 0.2

# Above this the dry sound rolls off gently, which takes the clack out of the mallets.
FELT_HERTZ = 3500

MP3_FRAME = 1152
# How much of a loop's far end the encoder hears on either side of it. With the encoder's own delay
# and padding, this must fit the 12-bit fields of the gapless tag.
LOOP_CONTEXT = 2 * MP3_FRAME


@dataclass(frozen=True)
class Score:
    """One tune of an ABC file, with the file that its `F:` field names under res/."""

    output: str
    text: str
    loops: bool


@dataclass(frozen=True)
class Room:
    """A reverberation: the seconds it takes to fall by 60 dB, and its level beside the dry sound."""

    decay: float
    wet_db: float


HALL = Room(decay=2.6, wet_db=-6.0)
PARLOUR = Room(decay=0.7, wet_db=-15.0)


def export(art: Path, res: Path, only: list[str]) -> None:
    """Writes every sound file whose path under `res` holds one of `only`; all if that is empty."""
    wanted = [
        score
        for score in read_scores(art)
        if not only or any(part in score.output for part in only)
    ]
    with ThreadPoolExecutor(max_workers=3) as pool:
        list(pool.map(lambda score: export_score(score, res / score.output), wanted))


def read_scores(art: Path) -> list[Score]:
    """The tunes of effects.abc are played once; those of every other file are music, and loop."""
    return [
        Score(field(tune, "F"), tune, loops=path.name != "effects.abc")
        for path in sorted((art / "sound").glob("*.abc"))
        for tune in re.split(r"^(?=X:)", path.read_text(), flags=re.MULTILINE)[1:]
    ]


def field(tune: str, letter: str) -> str:
    found = re.search(rf"^{letter}:(.*)$", tune, flags=re.MULTILINE)
    if not found:
        raise ValueError(f"no {letter}: field in the tune that starts {tune[:40]!r}")
    return found[1].strip()


def written_frames(score: Score) -> int:
    """The length of a score by its bar lines, metre and tempo. All its voices must agree."""
    music = re.sub(r"%.*", "", score.text)
    bars = {voice.count("|") for voice in re.split(r"^V:", music, flags=re.MULTILINE)[1:] or [music]}
    if len(bars) != 1:
        raise ValueError(f"{score.output}: the voices differ in length: {sorted(bars)} bars")
    beat, per_minute = field(music, "Q").split("=")
    beats = bars.pop() * Fraction(field(music, "M")) / Fraction(beat)
    return round(beats * 60 * RATE / int(per_minute))


def export_score(score: Score, target: Path) -> None:
    target.parent.mkdir(parents=True, exist_ok=True)
    dry = perform(score)
    if score.loops:
        loop = fold(reverberate(dry, HALL), written_frames(score))
        write_loop(loop * gain(MUSIC_LUFS - music_loudness(loop)), target)
    else:
        effect = crop(reverberate(dry, PARLOUR), written_frames(score))
        write = write_wav if target.suffix == ".wav" else write_mp3
        write(effect * gain(EFFECT_LUFS - effect_loudness(effect)), target)


def run(*command: object, stdin: bytes = b"") -> bytes:
    done = subprocess.run(list(map(str, command)), input=stdin, capture_output=True, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {done.stderr.decode(errors='replace')}")
    return done.stdout


def perform(score: Score) -> np.ndarray:
    """Plays a score without any room. A warning, such as a bar of the wrong length, is an error."""
    if not SOUNDFONT.is_file():
        raise FileNotFoundError(f"{SOUNDFONT}: install timgm6mb-soundfont")
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder) / name for name in ("score.abc", "score.mid", "score.raw"))
        abc.write_text(score.text)
        report = run("abc2midi", abc, "-o", midi).decode()
        if re.search("warning|error", report, flags=re.IGNORECASE):
            raise ValueError(f"{score.output}: {report}")
        # Float output, because FluidSynth dithers its integer formats.
        run("fluidsynth", "-niq", "-R0", "-C0", "-r", RATE, "-T", "raw", "-O", "float",
            "-E", "little", "-F", raw, SOUNDFONT, midi)
        return np.fromfile(raw, "<f4").reshape(-1, 2).astype(float)


def gain(decibels: float) -> float:
    return 10 ** (decibels / 20)


def transform_size(frames: int) -> int:
    return 1 << frames.bit_length()


def impulse_response(room: Room) -> np.ndarray:
    """The dry sound, then decaying noise whose treble dies first, as it does among soft things."""
    time = np.arange(int(room.decay * RATE))[:, None] / RATE
    noise = np.fft.rfft(np.random.RandomState(1).standard_normal((len(time), 2)), axis=0)
    hertz = np.fft.rfftfreq(len(time), 1 / RATE)[:, None]
    tail = np.zeros((len(time), 2))
    for low, high, life in ((150, 1500, 1.0), (1500, 4000, 0.7), (4000, 9000, 0.35)):
        band = np.fft.irfft(noise * ((hertz >= low) & (hertz < high)), len(time), axis=0)
        tail += band * gain(-60 * time / (room.decay * life))
    tail *= np.clip((time - 0.015) / 0.03, 0, 1)
    response = np.abs(np.fft.rfft(tail, axis=0))[(hertz[:, 0] > 200) & (hertz[:, 0] < 1500)]
    tail *= gain(room.wet_db) / np.sqrt(np.mean(response**2))
    felt = np.exp(-2 * np.pi * FELT_HERTZ * time)
    return felt / felt.sum() + tail


def reverberate(dry: np.ndarray, room: Room) -> np.ndarray:
    impulse = impulse_response(room)
    frames = len(dry) + len(impulse)
    size = transform_size(frames)
    spectrum = np.fft.rfft(dry, size, axis=0) * np.fft.rfft(impulse, size, axis=0)
    return np.fft.irfft(spectrum, size, axis=0)[:frames]


def fold(samples: np.ndarray, frames: int) -> np.ndarray:
    """Lays whatever rings on after the last bar over the first, as if the piece had gone round."""
    padded = np.pad(samples, ((0, -len(samples) % frames), (0, 0)))
    return padded.reshape(-1, frames, 2).sum(axis=0)


def crop(samples: np.ndarray, frames: int) -> np.ndarray:
    """Starts an effect at its first sound and lets it die away within its written length."""
    level = np.abs(samples).max(axis=1)
    start = np.argmax(level > level.max() * gain(-50))
    effect = samples[start : start + frames].copy()
    attack, release = RATE // 1000, min(len(effect) // 2, RATE * 6 // 10)
    effect[:attack] *= np.linspace(0, 1, attack)[:, None]
    effect[-release:] *= np.cos(np.linspace(0, np.pi / 2, release))[:, None] ** 2
    return effect


def heard_power(samples: np.ndarray) -> np.ndarray:
    """The power of each frame, weighted as the ear does (close to the K curve of ITU-R BS.1770)."""
    size = transform_size(len(samples))
    hertz = np.fft.rfftfreq(size, 1 / RATE)[:, None]
    low_cut = hertz**2 / (hertz**2 + 38**2)
    shelf = np.sqrt((1 + gain(8) * (hertz / 1682) ** 4) / (1 + (hertz / 1682) ** 4))
    heard = np.fft.irfft(np.fft.rfft(samples, size, axis=0) * low_cut * shelf, size, axis=0)
    return (heard[: len(samples)] ** 2).sum(axis=1)


def lufs(power: float) -> float:
    return -0.691 + 10 * np.log10(max(power, 1e-12))


def music_loudness(samples: np.ndarray) -> float:
    return lufs(heard_power(samples).mean())


def effect_loudness(samples: np.ndarray) -> float:
    """The loudness of the loudest moment."""
    window = int(EFFECT_WINDOW * RATE)
    energy = np.cumsum(np.pad(heard_power(samples), window))
    return lufs((energy[window:] - energy[:-window]).max() / window)


def write_wav(samples: np.ndarray, target: Path) -> None:
    if np.abs(samples).max() >= 1:
        raise ValueError(f"{target.name} would clip")
    with wave.open(str(target), "wb") as file:
        file.setparams((2, 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(samples * 32767).astype("<i2").tobytes())


def write_mp3(samples: np.ndarray, target: Path) -> None:
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder) / f"{target.stem}.wav"
        write_wav(samples, source)
        run("lame", "--quiet", "--noreplaygain", "-V", 4, source, target)


def write_loop(loop: np.ndarray, target: Path) -> None:
    """Encodes a loop so that a gapless decoder gives back exactly its frames, with clean ends.

    An encoder smears a sound that starts from nothing, which would click at the seam. So it is
    given the loop's end before the start and its start after the end, and the gapless tag is
    changed to count both as delay and padding, which the decoder drops.
    """
    write_mp3(np.concatenate([loop[-LOOP_CONTEXT:], loop, loop[:LOOP_CONTEXT]]), target)
    mp3 = bytearray(target.read_bytes())
    delay, padding = (count + LOOP_CONTEXT for count in read_gapless_tag(mp3))
    if max(delay, padding) >= 1 << 12:
        raise ValueError(f"{target.name}: delay {delay} or padding {padding} overflows the tag")
    tag = mp3.index(b"LAME")
    mp3[tag + 21 : tag + 24] = (delay << 12 | padding).to_bytes(3, "big")
    mp3[tag + 34 : tag + 36] = crc16(mp3[: tag + 34]).to_bytes(2, "big")
    target.write_bytes(mp3)


def read_gapless_tag(mp3: bytes) -> tuple[int, int]:
    """How many frames a decoder is to drop from the start and from the end."""
    tag = mp3.index(b"LAME")
    return divmod(int.from_bytes(mp3[tag + 21 : tag + 24], "big"), 1 << 12)


def crc16(data: bytes) -> int:
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc
