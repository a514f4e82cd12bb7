"""What effects and tunes share: samples as floats, their level, and the way to Ogg."""

import math
from array import array
from operator import add, mul
from pathlib import Path

from .job import Job, digest, run

TABLE = "sounds.tsv"

RATE = 44100
CEILING_DB = -3  # room for the encoder's overshoot
RAW = ["-t", "f32", "-r", RATE]


def job(clip_id, place, inputs, channels, render):
    """A job that encodes the interleaved samples that `render` makes from `inputs`."""

    def make(path):
        run(place, ["sox", "-R", *RAW, "-c", channels, "-", "-C", 5, path], array("f", render()).tobytes())

    key = digest(inputs, Path(__file__).read_bytes())
    return Job(clip_id, f"sounds/{clip_id}.ogg", place, key, make, lambda baked: [_seconds(baked)])


def frames(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def dot(first, second):
    return sum(map(mul, first, second))


def rms(samples):
    return math.sqrt(dot(samples, samples) / len(samples))


def peak(samples):
    return max(max(samples), -min(samples))


def levelled(samples, loudness, target_db):
    """Brings samples of the given loudness to the target, or as near as the ceiling lets them."""
    gain = min(amplitude(target_db) / loudness, amplitude(CEILING_DB) / peak(samples))
    return array("f", (sample * gain for sample in samples))


def mix_into(track, samples, start=0):
    end = start + len(samples)
    track.extend([0] * (end - len(track)))
    track[start:end] = array("f", map(add, track[start:end], samples))


def folded(samples, length):
    """Makes a loop of `length` samples, in which whatever rings on past the end sounds over the start."""
    loop = samples[:length]
    loop.extend([0] * (length - len(loop)))
    for start in range(length, len(samples), length):
        mix_into(loop, samples[start : start + length])
    return loop


def _seconds(ogg):
    """The last page's header holds the count of frames."""
    data = ogg.read_bytes()
    count_at = data.rindex(b"OggS\x00\x04") + 6
    return int.from_bytes(data[count_at : count_at + 8], "little") / RATE
