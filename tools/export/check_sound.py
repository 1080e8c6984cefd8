#!/usr/bin/python3
"""Checks the files of res/music/ against their scores; needs only sox and numpy.

Prints the figures of each file, and exits with 1 if one clips, is silent, is too loud or too soft,
starts late, is cut off, or would not loop cleanly.
"""

import sys
from collections.abc import Iterator
from pathlib import Path

import numpy as np

import sound
from sound import RATE

ROOT = Path(__file__).resolve().parents[2]

# Effects sound over the music and over each other, so every file leaves room for that.
MAX_EFFECT_PEAK_DB = -7.5
MAX_MUSIC_PEAK_DB = -9.0
LOUDNESS_TOLERANCE = 1.0
SILENCE_DB = -60.0
MAX_ONSET = 0.01
MAX_SEAM_ERROR_DB = -15.0

# sox knows nothing of the gapless tag: it plays the tag's own frame as silence, and keeps the
# delay that every MP3 decoder adds.
SOX_DELAY = sound.MP3_FRAME + 529


def decibels(amplitude: float) -> float:
    return 20 * np.log10(max(amplitude, 1e-9))


def rms(samples: np.ndarray) -> float:
    return float(np.sqrt(np.mean(samples**2)))


def sox(kind: str, data: bytes) -> np.ndarray:
    raw = sound.run("sox", "-D", "-t", kind, "-", "-t", "f32", "-L", "-c", 2, "-r", RATE, "-", stdin=data)
    return np.frombuffer(raw, "<f4").reshape(-1, 2).astype(float)


def decode(path: Path) -> np.ndarray:
    """The samples of a file from its first true frame on, with any padding still at the end."""
    data = path.read_bytes()
    if path.suffix == ".wav":
        return sox("wav", data)
    delay, _ = sound.read_gapless_tag(data)
    # sox drops an MP3's last frame unless something follows it.
    return sox("mp3", data + bytes(8))[SOX_DELAY + delay :]


def gapless_frames(path: Path) -> int:
    """How many frames a gapless decoder plays before it starts again."""
    mp3 = path.read_bytes()
    count = mp3.index(b"Xing") + 8
    blocks = int.from_bytes(mp3[count : count + 4], "big")
    return blocks * sound.MP3_FRAME - sum(sound.read_gapless_tag(mp3))


def level_faults(name: str, peak: float, max_peak: float, loudness: float, aim: float) -> Iterator[str]:
    print(f"{name:30} {loudness:6.1f} LUFS, peak {peak:5.1f} dB")
    if peak > max_peak:
        yield f"peaks at {peak:.1f} dB, above {max_peak} dB"
    if abs(loudness - aim) > LOUDNESS_TOLERANCE:
        yield f"has {loudness:.1f} LUFS, not {aim}"


def effect_faults(score: sound.Score, path: Path) -> Iterator[str]:
    samples = decode(path)
    if path.suffix == ".mp3":
        samples = samples[: gapless_frames(path)]
    level = np.abs(samples).max(axis=1)
    yield from level_faults(score.output, decibels(level.max()), MAX_EFFECT_PEAK_DB,
                            sound.effect_loudness(samples), sound.EFFECT_LUFS)
    onset = np.argmax(level > level.max() / 20) / RATE
    if onset > MAX_ONSET:
        yield f"starts after {onset * 1000:.0f} ms"
    if decibels(level[-8:].max()) > SILENCE_DB:
        yield "is cut off"


def music_faults(score: sound.Score, path: Path) -> Iterator[str]:
    samples = decode(path)
    frames = gapless_frames(path)
    loop, beyond = samples[:frames], samples[frames : frames + sound.MP3_FRAME // 2]
    yield from level_faults(score.output, decibels(np.abs(loop).max()), MAX_MUSIC_PEAK_DB,
                            sound.music_loudness(loop), sound.MUSIC_LUFS)
    if frames != sound.written_frames(score):
        yield f"loops after {frames} frames, its score after {sound.written_frames(score)}"
    if decibels(min(map(rms, np.array_split(loop, frames * 4 // RATE)))) < SILENCE_DB:
        yield "falls silent"
    # The padding holds how the end would have gone on: the start must be that same sound.
    error = decibels(rms(loop[: len(beyond)] - beyond)) - decibels(rms(beyond))
    print(f"{'':30} {frames / RATE:6.1f} s, seam error {error:.1f} dB")
    if not error <= MAX_SEAM_ERROR_DB:
        yield "does not go on at its start where its end leaves off"


def faults(art: Path, res: Path) -> Iterator[str]:
    scores = sound.read_scores(art)
    if not scores:
        yield f"{art}: no scores"
    for score in scores:
        path = res / score.output
        check = music_faults if score.loops else effect_faults
        for fault in check(score, path) if path.is_file() else ["is missing"]:
            yield f"{score.output} {fault}"
    for path in sorted(set(res.glob("music/*")) - {res / score.output for score in scores}):
        yield f"{path.relative_to(res)} has no score"


def main() -> int:
    found = list(faults(ROOT / "art", ROOT / "res"))
    for fault in found:
        print(f"FAULT: {fault}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
