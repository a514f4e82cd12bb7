"""Mixes sound effects from layers that SoX synthesises, as content/sounds/README.md describes."""

import math
import re
from array import array
from dataclasses import dataclass, field
from pathlib import Path

from . import audio
from .job import BakeError, run, sources

TABLE = audio.TABLE

SHOT_DB = -20
LOOP_DB = -23  # a held sound seems louder than a passing one
LOUDNESS_WINDOW = audio.frames(0.15)  # about as long as the ear sums a sound
HEADROOM_DB = 20  # keeps SoX's filters from clipping
ATTACK = audio.frames(0.002)
RELEASE = audio.frames(0.01)
HOLD_EDGE = audio.frames(0.03)
SHORTEST_CROSS_FADE = audio.frames(0.05)

# The gain of sample `at`, of `count`.
SHAPES = {
    "strike": lambda at, count: min(1, at / ATTACK) * math.exp(-5 * at / count) * min(1, 5 * (1 - at / count)),
    "swell": lambda at, count: math.sin(math.pi * at / count) ** 2,
    "rise": lambda at, count: at / count * min(1, (count - at) / RELEASE),
    "hold": lambda at, count: min(1, at / HOLD_EDGE, (count - at) / HOLD_EDGE),
    "bed": lambda at, count: 1,
}

NUMBER = r"\d*\.?\d+"
START = re.compile(rf"({NUMBER})([+-]\d+)?")
HEADING = re.compile(rf"(\w+)(?: loop ({NUMBER}))?(?: level (-?{NUMBER}))?: .+")
LAYER = re.compile(
    rf"(?P<shape>{'|'.join(SHAPES)}) (?P<level>-?{NUMBER})(?: at(?P<starts>(?: {START.pattern})+))?"
    rf" \| (?P<synth>{NUMBER} [^|]+)(?:\| (?P<effects>[^|]+))?"
)


def jobs(content, prefixes):
    code = Path(__file__).read_bytes()
    for group, path in sources(content / "sounds", ".sounds", prefixes):
        for recipe in _parse(path):
            yield audio.job(f"{group}/{recipe.name}", recipe.place, (repr(recipe), code), 1, recipe.render)


def _parse(path):
    recipes = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        place, text = f"{path}:{number}", " ".join(line.split())
        if not text or text.startswith("#"):
            continue
        if not line[0].isspace():
            recipes.append(Recipe.parse(place, text))
        elif recipes:
            recipes[-1].layers.append(Layer.parse(place, text))
        else:
            raise BakeError(place, "a layer needs a recipe's heading above it")
    return recipes


@dataclass
class Layer:
    """One synthesised sound, played once or several times."""

    place: str = field(repr=False)
    shape: str
    level: float
    starts: list  # of (seconds, semitones)
    synth: list
    effects: list

    @staticmethod
    def parse(place, text):
        match = LAYER.fullmatch(text)
        if not match:
            raise BakeError(place, f"expected '{'/'.join(SHAPES)} DB [at TIMES] | SECONDS WAVES [| EFFECTS]'")
        starts = [(float(time), int(shift or 0)) for time, shift in START.findall(match["starts"] or "0")]
        effects = (match["effects"] or "").split()
        return Layer(place, match["shape"], float(match["level"]), starts, match["synth"].split(), effects)

    def render(self, loop_length):
        notes = {shift: self._note(shift) for shift in {shift for _, shift in self.starts}}
        track = array("f")
        for time, shift in self.starts:
            audio.mix_into(track, notes[shift], audio.frames(time))
        if self.shape == "bed":
            if not loop_length or len(track) < loop_length + SHORTEST_CROSS_FADE:
                raise BakeError(self.place, "a bed belongs in a loop, and must outlast it by 0.05 s or more")
            return _cross_faded(track, loop_length)
        return audio.folded(track, loop_length) if loop_length else track

    def _note(self, semitones):
        source = ["-r", audio.RATE, "-n", *audio.RAW, "-c", 1, "-", "synth", *self.synth]
        effects = ["remix", "-", "gain", -HEADROOM_DB, *self.effects, "speed", f"{semitones * 100}c"]
        samples = array("f", run(self.place, ["sox", "-R", "-V1", *source, *effects]))
        if not any(samples):
            raise BakeError(self.place, "the layer is silent")
        gain, shape, count = audio.amplitude(self.level) / audio.rms(samples), SHAPES[self.shape], len(samples)
        return array("f", (sample * gain * shape(at, count) for at, sample in enumerate(samples)))


@dataclass
class Recipe:
    """One clip."""

    place: str = field(repr=False)
    name: str
    loop_length: int  # in samples; 0 for a clip that plays once
    level: float
    layers: list = field(default_factory=list)

    @staticmethod
    def parse(place, text):
        match = HEADING.fullmatch(text)
        if not match:
            raise BakeError(place, "expected 'NAME [loop SECONDS] [level DB]: DESCRIPTION'")
        return Recipe(place, match[1], audio.frames(float(match[2] or 0)), float(match[3] or 0))

    def render(self):
        if not self.layers:
            raise BakeError(self.place, f"'{self.name}' has no layers")
        mix = array("f")
        for layer in self.layers:
            audio.mix_into(mix, layer.render(self.loop_length))
        if not self.loop_length:
            # The shapes have faded both ends, but the encoder smears an attack into the silence beside it.
            silence = array("f", [0] * RELEASE)
            mix = silence + mix + silence
        return audio.levelled(mix, _loudness(mix), (LOOP_DB if self.loop_length else SHOT_DB) + self.level)


def _loudness(samples):
    """The RMS of the loudest stretch."""
    windows = (samples[start : start + LOUDNESS_WINDOW] for start in range(0, len(samples), LOUDNESS_WINDOW // 4))
    return math.sqrt(max(audio.dot(window, window) for window in windows) / LOUDNESS_WINDOW)


def _cross_faded(samples, length):
    """Makes a loop by fading from what lies past its end into its start."""
    loop, tail = samples[:length], samples[length : 2 * length]
    head = loop[: len(tail)]
    # Noise adds by power and a tone in phase by amplitude; allowing for their likeness keeps either steady.
    likeness = max(0, audio.dot(head, tail) / (audio.rms(head) * audio.rms(tail) * len(tail)))
    for at, (rising, falling) in enumerate(zip(head, tail)):
        up = at / len(tail)
        down = 1 - up
        loop[at] = (rising * up + falling * down) / math.sqrt(up * up + down * down + 2 * likeness * up * down)
    return loop
